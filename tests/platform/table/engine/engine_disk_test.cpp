// Tables with tags on a disk that fills up: a real small file system (tmpfs, mounted by the test
// where it may mount), and the file layer's exact space limit. Appends go on until the disk
// refuses one; the table then opens again on the full disk with every acknowledged row, and its
// tags agree with the rows.
#include "engine_test_support.h"

#include "platform/table/file/dbf_io.h"

#include <QDir>

#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/mount.h>

namespace dufo {
namespace {

using enginetest::expectTagsAgree;
using enginetest::num;

// A tmpfs of `bytes` mounted on a folder of its own; unmounted at the end. Mounting needs root
// (CI runs so); elsewhere mounted() is false and why() says so.
class SmallDisk {
public:
    explicit SmallDisk(std::int64_t bytes)
    {
        point_ = dir_.filePath(QStringLiteral("disk"));
        if (!dir_.isValid() || !QDir().mkpath(point_)) {
            why_ = "no temporary folder";
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
        if (::mount("tmpfs", QFile::encodeName(point_).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    options.constData()) != 0) {
            why_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(point_).constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }
    QString filePath(const QString& name) const { return point_ + QLatin1Char('/') + name; }

private:
    QTemporaryDir dir_;
    QString point_;
    bool mounted_ = false;
    std::string why_;
};

QString nameOf(int i) { return QStringLiteral("Řezníček %1").arg(i * 7919 % 100003); }
QString noteOf(int i) { return QStringLiteral("poznámka k řádku %1; ").arg(i).repeated(i % 5 + 1); }

// Appends rows 1, 2 ... until the table refuses one (a few more tries after it, which may go
// through where the refused one was the larger); the rows acknowledged, in order.
std::vector<int> appendUntilFull(Table& t)
{
    std::vector<int> acknowledged;
    int refused = 0;
    for (int i = 1; i <= 200000 && refused < 3; ++i) {
        const auto r = t.append({{0, num(i)}, {1, Value(nameOf(i))}, {2, Value(noteOf(i))}});
        if (!r) {
            ++refused;
            EXPECT_EQ(t.errorKind(), TableError::Io) << t.lastError().toStdString();
            continue;
        }
        EXPECT_EQ(*r, acknowledged.size() + 1);
        acknowledged.push_back(i);
    }
    EXPECT_EQ(refused, 3) << "the disk never filled up";
    return acknowledged;
}

// The table holds exactly the acknowledged rows, and every tag finds each of them by its key.
void expectAcknowledgedRows(Table& t, const std::vector<int>& acknowledged)
{
    ASSERT_EQ(t.recordCount(), acknowledged.size());
    auto byId = t.order(u"ID");
    auto byName = t.order(u"JMENO");
    ASSERT_TRUE(byId && byName) << t.lastError().toStdString();
    for (std::uint32_t r = 1; r <= acknowledged.size(); ++r) {
        const int i = acknowledged[r - 1];
        ASSERT_EQ(t.value(r, 0)->number(), Decimal(i)) << r;
        ASSERT_EQ(t.value(r, 1)->text().trimmed(), nameOf(i)) << r;
        ASSERT_EQ(t.value(r, 2)->text(), noteOf(i)) << r;
        ASSERT_TRUE(byId->seekExact(t.seekKey(u"ID", num(i)))) << i;
        EXPECT_EQ(byId->recno(), r);
        ASSERT_TRUE(byName->seekExact(t.seekKey(u"JMENO", Value(nameOf(i).leftJustified(30))))) << i;
        EXPECT_EQ(byName->recno(), r);
    }
    EXPECT_EQ(expectTagsAgree(t), 2);
}

// Fills the disk under a new table at path opened so, then opens it again: first with the disk
// still full (the rows are all there; an index that never reached the disk cannot be rebuilt
// yet, and the open says so), then once `filler` is removed and the disk has room.
void fillAndReopen(const QString& path, ShareMode share, std::optional<std::int64_t> spaceLimit,
                   const QString& filler = {})
{
    if (!filler.isEmpty()) {
        QFile f(filler);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(QByteArray(512 * 1024, 'x')), 512 * 1024);
    }
    TableCreateOptions co;
    co.tags = {{"ID", "ID", "", true, false}, {"JMENO", "NAME", "", false, false}};
    QString err;
    ASSERT_TRUE(Table::create(path, {{"ID", 'N', 8, 0}, {"NAME", 'C', 30, 0}, {"POZN", 'M', 0, 0}}, co, &err))
        << err.toStdString();
    TableOptions o;
    o.share = share;
    auto t = Table::open(path, o, &err);
    ASSERT_TRUE(t) << err.toStdString();
    dbfimpl::setSpaceLimitForTests(spaceLimit);
    const std::vector<int> acknowledged = appendUntilFull(*t);
    EXPECT_GT(acknowledged.size(), 500u);
    // The index may not fit any more: a failed flush or close says so, and the next open
    // rebuilds the tags.
    const bool flushed = t->flush();
    const bool closed = t->close();
    if (!flushed || !closed)
        EXPECT_FALSE(t->lastError().isEmpty());
    t.reset();
    {
        OpenMode ro;
        ro.readOnly = true;
        auto rows = DbfFile::open(path, ro, &err);
        ASSERT_TRUE(rows) << err.toStdString();
        EXPECT_EQ(rows->recordCount(), acknowledged.size());
    }
    t = Table::open(path, o, &err);
    if (!t) {
        EXPECT_FALSE(filler.isEmpty()) << err.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("No space left"))) << err.toStdString();
        ASSERT_TRUE(QFile::remove(filler));
        t = Table::open(path, o, &err);
    }
    ASSERT_TRUE(t) << err.toStdString();
    expectAcknowledgedRows(*t, acknowledged);
    EXPECT_TRUE(t->close()) << t->lastError().toStdString();
    dbfimpl::setSpaceLimitForTests(std::nullopt);
}

TEST(EngineDisk, FullFileSystemKeepsEveryAcknowledgedRowAndTagsThatAgree)
{
    for (ShareMode share : {ShareMode::Exclusive, ShareMode::Shared}) {
        SCOPED_TRACE(share == ShareMode::Exclusive ? "exclusive" : "shared");
        SmallDisk disk(1 << 20);
        if (!disk.mounted())
            GTEST_SKIP() << disk.why() << " (needs root)";
        fillAndReopen(disk.filePath("plne.dbf"), share, std::nullopt, disk.filePath("misto.bin"));
    }
}

// The same to the byte, with the file layer's space limit (the index file is not limited).
TEST(EngineDisk, SpaceLimitKeepsEveryAcknowledgedRowAndTagsThatAgree)
{
    for (ShareMode share : {ShareMode::Exclusive, ShareMode::Shared}) {
        SCOPED_TRACE(share == ShareMode::Exclusive ? "exclusive" : "shared");
        QTemporaryDir dir;
        fillAndReopen(dir.filePath("plne.dbf"), share, 400000);
    }
}

}  // namespace
}  // namespace dufo
