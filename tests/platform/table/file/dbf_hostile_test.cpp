// Table files under hostile conditions: the umask of created files, memo files whose header or
// blocks lie, outside names that lead out of their folder, a disk that fills up.
#include "file_bytes.h"
#include "platform/table/file/dbf.h"
#include "platform/table/file/dbf_io.h"
#include "platform/table/file/paths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace dufo {
namespace {

// Returns the permission bits alone, without the file type. A file that cannot be examined gives
// 0, which matches none of the expected modes.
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
        // What remains of 0666 under the mask: 022 leaves 0644, 077 leaves 0600 and 027 leaves
        // 0640.
        unsigned expected;
    };
    const Case cases[] = {{022, true, 0644}, {077, true, 0600}, {027, false, 0640}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        // The umask belongs to the whole process. It is put back right after create, before any
        // ASSERT can leave the test with the mask still changed.
        const mode_t old = ::umask(c.mask);
        const QString name = QStringLiteral("u%1%2.dbf").arg(c.mask).arg(c.durable);
        CreateOptions o;
        o.durable = c.durable;
        QString err;
        auto t = DbfFile::create(path(name), {{"ID", 'N', 3, 0}, {"NOTE", 'M', 0, 0}}, o, &err);
        ::umask(old);
        ASSERT_TRUE(t) << err.toStdString();
        EXPECT_EQ(modeOf(t->path()), c.expected);
        // The memo file is created along with the table and must not be more open than it.
        EXPECT_EQ(modeOf(t->memoPath()), c.expected);
    }
}

TEST_F(DbfHostileTest, MemoNextFreePointerBeyondTheFileIsNotFollowed)
{
    // Kept outside the block because the memo file is changed only after the table that wrote it
    // is gone.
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
    // The first four bytes are the number of the next free block, high byte first. This makes it
    // 0xFFFFFF00, or 4294967040, far beyond the end of the file.
    fpt[0] = char(0xFF);
    fpt[1] = char(0xFF);
    fpt[2] = char(0xFF);
    fpt[3] = char(0x00);
    writeFile(memo, fpt);

    auto t = DbfFile::open(path("m.dbf"), {ShareMode::Exclusive});
    ASSERT_TRUE(t);
    ASSERT_TRUE(t->append({{0, QStringLiteral("second")}})) << t->lastError().toStdString();
    // Flushed first because the size below is taken from the file on disk.
    ASSERT_TRUE(t->flush());
    // The new memo must land near the old end. Following the pointer would leave a huge file, with
    // a hole in it where the system allows that.
    EXPECT_LT(QFile(memo).size(), before + 4096);
    // Ignoring the pointer must not mean starting over at the front either: the memo already there
    // has to survive.
    EXPECT_EQ(t->value(1, 0)->text(), QStringLiteral("first"));
    EXPECT_EQ(t->value(2, 0)->text(), QStringLiteral("second"));
}

// A dBase III table whose memo file holds a memo with its end mark and, after it, one without.
TEST_F(DbfHostileTest, DBaseIIIMemoWithoutEndMarkIsBounded)
{
    {
        CreateOptions o;
        // Chosen because its memo pointers are ten digits of text, the form patched in below, so
        // the table can be turned into the other kind by changing its version byte.
        o.format = DbfFormat::FoxPro2;
        QString err;
        auto t = DbfFile::create(path("d3.dbf"), {{"ID", 'N', 3, 0}, {"NOTE", 'M', 0, 0}}, o, &err);
        ASSERT_TRUE(t) << err.toStdString();
        ASSERT_TRUE(t->append({{0, qint64(1)}}));
        ASSERT_TRUE(t->append({{0, qint64(2)}}));
    }
    // The memos are to come from the handmade d3.dbt alone.
    QFile::remove(path("d3.fpt"));
    QByteArray dbf = readFile(path("d3.dbf"));
    dbf[0] = char(0x83);
    const int headerLength = std::uint8_t(dbf[8]) | (std::uint8_t(dbf[9]) << 8);
    // Block 0 is the header, block 1 the memo with its end mark, and block 2 begins 3 MiB of text
    // in which no end mark ever comes.
    QByteArray dbt(512, '\0');
    dbt += QByteArray("kept\x1A\x1A").leftJustified(512, '\0');
    dbt += QByteArray(3 << 20, 'x');
    dbt[0] = char(0);
    dbt[1] = char(0);
    dbt[2] = char((dbt.size() / 512) & 0xFF);
    dbt[3] = char((dbt.size() / 512) >> 8);
    // A record is 1 + 3 + 10 = 14 bytes: the deleted mark, ID, then NOTE at offset 4. The second
    // record's pointer is therefore 14 bytes further on.
    dbf.replace(headerLength + 4, 10, QByteArray::number(1).rightJustified(10, ' '));
    dbf.replace(headerLength + 14 + 4, 10, QByteArray::number(2).rightJustified(10, ' '));
    writeFile(path("d3.dbf"), dbf);
    writeFile(path("d3.dbt"), dbt);

    auto t = DbfFile::open(path("d3.dbf"), {ShareMode::Exclusive});
    ASSERT_TRUE(t);
    EXPECT_EQ(t->value(1, 1)->text(), QStringLiteral("kept"));
    // The search for the end mark has to give up at some bound and report damage, not return the 3
    // MiB as if they were the memo.
    EXPECT_FALSE(t->value(2, 1));
    EXPECT_EQ(t->lastErrorKind(), DbfError::Damaged);
    // what is written can be read back
    EXPECT_FALSE(t->writeValues(1, {{1, QString(2 << 20, QLatin1Char('y'))}}));
    // Follows a refused write of 2 Mi characters: that one must leave the record usable, so a memo
    // of ordinary size still goes in.
    ASSERT_TRUE(t->writeValues(1, {{1, QString(1000, QLatin1Char('y'))}})) << t->lastError().toStdString();
    EXPECT_EQ(t->value(1, 1)->text(), QString(1000, QLatin1Char('y')));
}

// Names from outside input resolve inside their base folder only, whatever links lie on the way.
TEST_F(DbfHostileTest, OutsideNamesDoNotFollowLinksOutOfTheirFolder)
{
    // A second folder beside the test's own, so that anything reached in it is outside base beyond
    // doubt.
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    writeFile(outside.filePath("secret.dbf"), "x");
    const QString base = path("base");
    ASSERT_TRUE(QDir().mkpath(base + "/Data"));
    writeFile(base + "/Data/PRAC.DBF", "x");
    ASSERT_TRUE(QFile::link(outside.path(), base + "/Data/out"));
    ASSERT_TRUE(QFile::link(outside.filePath("secret.dbf"), base + "/Data/link.dbf"));
    // The target does not exist. Creating through this link would make the file in the outside
    // folder, so the name must be refused for creation too.
    ASSERT_TRUE(QFile::link(outside.filePath("none.dbf"), base + "/Data/dangling.dbf"));
    // A link that stays inside base is allowed, and the result keeps the name of the link instead
    // of its target.
    ASSERT_TRUE(QFile::link(base + "/Data", base + "/alias"));

    struct Case {
        const char* name;
        const char* existing;  // resolveInside; null: refused
        const char* created;   // resolveForCreateInside; null: refused
    };
    // Names match whatever their case, with either slash, and get the extension added: data\prac
    // finds /Data/PRAC.DBF. For a new file the folder takes its spelling on disk, while the file
    // keeps the one asked for.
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
        // By default this signal ends the process. With it ignored, a write past the limit fails
        // with an error, as the test needs.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // Starts from the old values so that only the soft limit drops. The hard one stays, and an
        // unprivileged process may raise the soft limit back up to it.
        rlimit r = old_;
        r.rlim_cur = bytes;
        ok_ = ::setrlimit(RLIMIT_FSIZE, &r) == 0;
    }
    // The limit goes back first: were the old handler back while the low limit still held, a write
    // could end the process.
    ~DiskLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // A constructor cannot use ASSERT, so the test asks here whether the limit took hold.
    bool ok() const { return ok_; }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
    bool ok_ = false;
};

// A disk that fills up, to the byte: the layer's space limit for tests, or the file size limit
// of the process. Every append that returned a record number is in the file when it is opened
// again; the one that did not fit failed itself, and so do those after it.
TEST_F(DbfHostileTest, FullDiskFailsTheAppendThatDoesNotFitAndLosesNoAcknowledgedRow)
{
    struct Case {
        const char* name;
        ShareMode share;
        bool memo;
        int spare;             // bytes of space beyond whole rows (-1: the file size limit instead)
    };
    const Case cases[] = {
        {"exclusive, cut inside a row", ShareMode::Exclusive, false, 17},
        {"exclusive, room for whole rows only", ShareMode::Exclusive, false, 0},
        {"exclusive, file size limit", ShareMode::Exclusive, false, -1},
        {"shared, cut inside a row", ShareMode::Shared, false, 17},
        {"shared, file size limit", ShareMode::Shared, false, -1},
        {"exclusive, with memos", ShareMode::Exclusive, true, 5},
        {"shared, with memos", ShareMode::Shared, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QStringLiteral("full%1.dbf").arg(&c - cases));
        QList<FieldDef> fields = {{"ID", 'N', 8, 0}, {"NAME", 'C', 40, 0}};
        if (c.memo)
            fields.append({"POZN", 'M', 0, 0});
        QString err;
        // Creates the table and closes it at once; it is opened again below in the share mode
        // under test.
        ASSERT_TRUE(DbfFile::create(file, fields, {}, &err)) << err.toStdString();
        OpenMode mode;
        mode.share = c.share;
        auto t = DbfFile::open(file, mode, &err);
        ASSERT_TRUE(t) << err.toStdString();
        const std::int64_t rows = 2500;  // fit; the next one does not
        // Without a memo a record is 1 + 8 + 40 = 49 bytes, so the room is 122500 bytes. A spare
        // of 17 lets the next row begin but not end.
        const std::int64_t room = rows * t->recordLength() + std::max(c.spare, 0);
        auto text = [](qint64 i) { return QStringLiteral("řádek %1").arg(i); };
        // Repeated one to seven times, so that the memos differ in length.
        auto memo = [](qint64 i) { return QStringLiteral("poznámka %1 ").arg(i).repeated(int(i % 7) + 1); };
        std::uint32_t acknowledged = 0;
        {
            std::optional<DiskLimit> sizeLimit;
            if (c.spare < 0) {
                // This limit counts from the start of the file, so the header is added, and one
                // byte for the end mark.
                sizeLimit.emplace(rlim_t(t->headerLength() + room + 1));
                ASSERT_TRUE(sizeLimit->ok());
            } else {
                // Rows and memos draw on the same space, so with memos it is doubled and the
                // number of rows that fit is not known beforehand.
                dbfimpl::setSpaceLimitForTests(c.memo ? room * 2 : room);
            }
            // The upper bound only keeps the loop finite if the limit never takes effect; the
            // count checked below would then be wrong.
            for (qint64 i = 1; i <= 100000; ++i) {
                FieldValues v = {{0, i}, {1, text(i)}};
                if (c.memo)
                    v.push_back({2, memo(i)});
                const auto r = t->append(v);
                if (!r)
                    break;
                ASSERT_EQ(*r, std::uint32_t(i));
                acknowledged = *r;
            }
            // Exactly the whole rows that fit: the spare bytes must not let a partial row count as
            // taken.
            if (!c.memo)
                EXPECT_EQ(acknowledged, std::uint32_t(rows));
            EXPECT_GT(acknowledged, 100u);
            EXPECT_FALSE(t->append({{0, qint64(0)}, {1, text(0)}}));
            // the rows taken are written whole: overwriting them needs no new space
            EXPECT_TRUE(t->writeValues(1, {{1, QStringLiteral("jiný")}})) << t->lastError().toStdString();
            // Flush and close run while the limit still holds, so the failed append must not have
            // left anything waiting to be written.
            EXPECT_TRUE(t->flush()) << t->lastError().toStdString();
            EXPECT_TRUE(t->close()) << t->lastError().toStdString();
            // Lifted before the file is opened again, as the append at the end needs room.
            dbfimpl::setSpaceLimitForTests(std::nullopt);
        }
        t = DbfFile::open(file, mode, &err);
        ASSERT_TRUE(t) << err.toStdString();
        // Neither fewer rows than were acknowledged nor a trace of the one that was cut off.
        ASSERT_EQ(t->recordCount(), acknowledged);
        EXPECT_EQ(t->value(1, 1)->text().trimmed(), QStringLiteral("jiný"));
        // Begins at 2 because the name in row 1 was overwritten above.
        for (std::uint32_t r = 2; r <= acknowledged; ++r) {
            ASSERT_EQ(t->value(r, 0)->number(), Decimal(r)) << r;
            ASSERT_EQ(t->value(r, 1)->text().trimmed(), text(r)) << r;
            if (c.memo)
                ASSERT_EQ(t->value(r, 2)->text(), memo(r)) << r;
        }
        // the table takes rows again once the disk does
        ASSERT_TRUE(t->append({{0, qint64(acknowledged + 1)}}));
        ASSERT_TRUE(t->close());
    }
}

}  // namespace
}  // namespace dufo
