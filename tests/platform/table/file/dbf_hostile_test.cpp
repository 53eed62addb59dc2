// Table files under hostile conditions: the umask of created files, memo files whose header or
// blocks lie, outside names that lead out of their folder, a disk that fills up.
#include "file_bytes.h"
#include "platform/table/file/dbf.h"
#include "platform/table/file/paths.h"

#include <gtest/gtest.h>

#include <cstring>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace dufo {
namespace {

unsigned modeOf(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return unsigned(st.st_mode & 0777);
}

class DbfHostileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString path(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

TEST_F(DbfHostileTest, CreatedFilesTakeTheUmask)
{
    struct Case {
        mode_t mask;
        bool durable;
        unsigned expected;
    };
    const Case cases[] = {{022, true, 0644}, {077, true, 0600}, {027, false, 0640}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        const mode_t old = ::umask(c.mask);
        const QString name = QStringLiteral("u%1%2.dbf").arg(c.mask).arg(c.durable);
        CreateOptions o;
        o.durable = c.durable;
        QString err;
        auto t = DbfFile::create(path(name), {{"ID", 'N', 3, 0}, {"NOTE", 'M', 0, 0}}, o, &err);
        ::umask(old);
        ASSERT_TRUE(t) << err.toStdString();
        EXPECT_EQ(modeOf(t->path()), c.expected);
        EXPECT_EQ(modeOf(t->memoPath()), c.expected);
    }
}

TEST_F(DbfHostileTest, MemoNextFreePointerBeyondTheFileIsNotFollowed)
{
    QString memo;
    {
        QString err;
        auto t = DbfFile::create(path("m.dbf"), {{"NOTE", 'M', 0, 0}}, {}, &err);
        ASSERT_TRUE(t) << err.toStdString();
        ASSERT_TRUE(t->append({{0, QStringLiteral("first")}}));
        memo = t->memoPath();
    }
    QByteArray fpt = readFile(memo);
    const qint64 before = fpt.size();
    fpt[0] = char(0xFF);
    fpt[1] = char(0xFF);
    fpt[2] = char(0xFF);
    fpt[3] = char(0x00);
    writeFile(memo, fpt);

    auto t = DbfFile::open(path("m.dbf"), {ShareMode::Exclusive});
    ASSERT_TRUE(t);
    ASSERT_TRUE(t->append({{0, QStringLiteral("second")}})) << t->lastError().toStdString();
    ASSERT_TRUE(t->flush());
    EXPECT_LT(QFile(memo).size(), before + 4096);
    EXPECT_EQ(t->value(1, 0)->text(), QStringLiteral("first"));
    EXPECT_EQ(t->value(2, 0)->text(), QStringLiteral("second"));
}

// A dBase III table whose memo file holds a memo with its end mark and, after it, one without.
TEST_F(DbfHostileTest, DBaseIIIMemoWithoutEndMarkIsBounded)
{
    {
        CreateOptions o;
        o.format = DbfFormat::FoxPro2;
        QString err;
        auto t = DbfFile::create(path("d3.dbf"), {{"ID", 'N', 3, 0}, {"NOTE", 'M', 0, 0}}, o, &err);
        ASSERT_TRUE(t) << err.toStdString();
        ASSERT_TRUE(t->append({{0, qint64(1)}}));
        ASSERT_TRUE(t->append({{0, qint64(2)}}));
    }
    QFile::remove(path("d3.fpt"));
    QByteArray dbf = readFile(path("d3.dbf"));
    dbf[0] = char(0x83);
    const int headerLength = std::uint8_t(dbf[8]) | (std::uint8_t(dbf[9]) << 8);
    QByteArray dbt(512, '\0');
    dbt += QByteArray("kept\x1A\x1A").leftJustified(512, '\0');
    dbt += QByteArray(3 << 20, 'x');
    dbt[0] = char(0);
    dbt[1] = char(0);
    dbt[2] = char((dbt.size() / 512) & 0xFF);
    dbt[3] = char((dbt.size() / 512) >> 8);
    dbf.replace(headerLength + 4, 10, QByteArray::number(1).rightJustified(10, ' '));
    dbf.replace(headerLength + 14 + 4, 10, QByteArray::number(2).rightJustified(10, ' '));
    writeFile(path("d3.dbf"), dbf);
    writeFile(path("d3.dbt"), dbt);

    auto t = DbfFile::open(path("d3.dbf"), {ShareMode::Exclusive});
    ASSERT_TRUE(t);
    EXPECT_EQ(t->value(1, 1)->text(), QStringLiteral("kept"));
    EXPECT_FALSE(t->value(2, 1));
    EXPECT_EQ(t->lastErrorKind(), DbfError::Damaged);
    // what is written can be read back
    EXPECT_FALSE(t->writeValues(1, {{1, QString(2 << 20, QLatin1Char('y'))}}));
    ASSERT_TRUE(t->writeValues(1, {{1, QString(1000, QLatin1Char('y'))}})) << t->lastError().toStdString();
    EXPECT_EQ(t->value(1, 1)->text(), QString(1000, QLatin1Char('y')));
}

// Names from outside input resolve inside their base folder only, whatever links lie on the way.
TEST_F(DbfHostileTest, OutsideNamesDoNotFollowLinksOutOfTheirFolder)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    writeFile(outside.filePath("secret.dbf"), "x");
    const QString base = path("base");
    ASSERT_TRUE(QDir().mkpath(base + "/Data"));
    writeFile(base + "/Data/PRAC.DBF", "x");
    ASSERT_TRUE(QFile::link(outside.path(), base + "/Data/out"));
    ASSERT_TRUE(QFile::link(outside.filePath("secret.dbf"), base + "/Data/link.dbf"));
    ASSERT_TRUE(QFile::link(outside.filePath("none.dbf"), base + "/Data/dangling.dbf"));
    ASSERT_TRUE(QFile::link(base + "/Data", base + "/alias"));

    struct Case {
        const char* name;
        const char* existing;  // resolveInside; null: refused
        const char* created;   // resolveForCreateInside; null: refused
    };
    const Case cases[] = {
        {"data\\prac", "/Data/PRAC.DBF", "/Data/PRAC.DBF"},
        {"alias/prac", "/alias/PRAC.DBF", "/alias/PRAC.DBF"},
        {"data/new", nullptr, "/Data/new.dbf"},
        {"data/out/secret", nullptr, nullptr},
        {"data/out/new", nullptr, nullptr},
        {"data/link", nullptr, nullptr},
        {"data/dangling", nullptr, nullptr},
        {"data/../../x", nullptr, nullptr},
        {"/etc/passwd", nullptr, nullptr},
        {"C:\\DATA\\PRAC", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto existing = paths::resolveInside(base, QString::fromLatin1(c.name), "dbf");
        const auto created = paths::resolveForCreateInside(base, QString::fromLatin1(c.name), "dbf");
        EXPECT_EQ(existing, c.existing ? std::optional<QString>(base + c.existing) : std::nullopt);
        EXPECT_EQ(created, c.created ? std::optional<QString>(base + c.created) : std::nullopt);
    }
}

// A full disk, as the file size limit of the process gives it: writes past `bytes` fail.
class DiskLimit {
public:
    explicit DiskLimit(rlim_t bytes)
    {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit r = old_;
        r.rlim_cur = bytes;
        ok_ = ::setrlimit(RLIMIT_FSIZE, &r) == 0;
    }
    ~DiskLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    bool ok() const { return ok_; }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
    bool ok_ = false;
};

TEST_F(DbfHostileTest, FullDiskKeepsTheRowsWrittenWholeAndFailsEveryLaterWrite)
{
    QString err;
    {
        auto t = DbfFile::create(path("full.dbf"), {{"ID", 'N', 8, 0}, {"NAME", 'C', 40, 0}}, {}, &err);
        ASSERT_TRUE(t) << err.toStdString();
    }
    auto t = DbfFile::open(path("full.dbf"), {ShareMode::Exclusive}, &err);
    ASSERT_TRUE(t) << err.toStdString();
    const int headerLength = t->headerLength();
    const int recordLength = t->recordLength();
    const rlim_t limit = rlim_t(headerLength) + 300000;
    std::uint32_t reported = 0;
    {
        DiskLimit full(limit);
        ASSERT_TRUE(full.ok());
        for (qint64 i = 1; i <= 100000; ++i) {
            if (!t->append({{0, i}, {1, QStringLiteral("řádek %1").arg(i)}}))
                break;
            ++reported;
        }
        EXPECT_LT(reported, 100000u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(t->append({{0, qint64(1)}}));
            EXPECT_TRUE(t->lastError().contains(QStringLiteral("earlier write failed"))) << t->lastError().toStdString();
        }
        EXPECT_FALSE(t->writeValues(1, {{1, QStringLiteral("jiný")}}));
        EXPECT_FALSE(t->flush());
        EXPECT_FALSE(t->close());
    }
    const std::uint32_t whole = std::uint32_t((limit - rlim_t(headerLength)) / rlim_t(recordLength));
    ASSERT_GT(whole, 0u);
    ASSERT_LT(whole, reported);
    t = DbfFile::open(path("full.dbf"), {ShareMode::Exclusive}, &err);
    ASSERT_TRUE(t) << err.toStdString();
    ASSERT_EQ(t->recordCount(), whole);
    for (std::uint32_t r : {1u, whole / 2, whole})
        EXPECT_EQ(t->value(r, 1)->text().trimmed(), QStringLiteral("řádek %1").arg(r));
    // the table takes rows again once the disk does
    ASSERT_TRUE(t->append({{0, qint64(whole + 1)}}));
    ASSERT_TRUE(t->close());
}

}  // namespace
}  // namespace dufo
