// libFuzzer target for the table file reader: any bytes as a table and its memo file must give
// an error or work, never crash or hang.
//
// Input: byte 0 picks options (bit 0: exclusive open with writes, pack and copy; bits 1-2: the
// memo file's extension and format), bytes 1-2 the length of the memo part (little-endian), then
// the memo bytes and the table bytes.

#include "platform/table/file/dbf.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

using namespace dufo;

namespace {

const QString& workDir()
{
    static const QString dir = [] {
        QByteArray tmpl = QFile::exists("/dev/shm") ? QByteArray("/dev/shm/fuzz_dbf_XXXXXX") : QByteArray("/tmp/fuzz_dbf_XXXXXX");
        const char* made = ::mkdtemp(tmpl.data());
        return made ? QString::fromLocal8Bit(made) : QDir::tempPath();
    }();
    return dir;
}

void put(const QString& path, const std::uint8_t* data, std::size_t size)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(reinterpret_cast<const char*>(data), qint64(size));
}

void readAll(DbfFile& t)
{
    const std::uint32_t count = std::min<std::uint32_t>(t.recordCount(), 200);
    QByteArray rec;
    for (std::uint32_t r = 1; r <= count; ++r) {
        if (!t.readRecord(r, rec))
            continue;
        for (int f = 0; f < t.fieldCount(); ++f) {
            const std::optional<Value> v = t.value(rec, f);
            if (v)
                (void)v->toText();
            (void)t.fieldBytes(rec, f);
            if (t.fields()[f].type == 'M')
                (void)t.memoBytes(rec, f);
        }
    }
    int rows = 0;
    t.scan(1, 0, [&](std::uint32_t, QByteArrayView) { return ++rows < 500; });
    (void)t.stamp();
    t.refresh();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const std::uint8_t options = data[0];
    const std::size_t memoSize = std::min<std::size_t>(std::size_t(data[1]) | (std::size_t(data[2]) << 8), size - 3);
    const std::uint8_t* memo = data + 3;
    const std::uint8_t* table = memo + memoSize;
    const std::size_t tableSize = size - 3 - memoSize;

    const QString dir = workDir();
    for (const QString& f : QDir(dir).entryList(QDir::Files))
        QFile::remove(dir + QLatin1Char('/') + f);
    const QString path = dir + QStringLiteral("/t.dbf");
    put(path, table, tableSize);
    put(dir + ((options & 2) ? QStringLiteral("/t.dbt") : QStringLiteral("/t.fpt")), memo, memoSize);

    OpenMode mode;
    const bool writes = (options & 1) != 0;
    mode.share = writes ? ShareMode::Exclusive : ShareMode::Shared;
    mode.readOnly = !writes;
    std::unique_ptr<DbfFile> t = DbfFile::open(path, mode);
    if (!t)
        return 0;
    readAll(*t);
    if (writes) {
        const QByteArray blank = t->blankRecord();
        (void)t->appendRecord(blank);
        if (t->recordCount() > 0 && t->fieldCount() > 0) {
            QByteArray rec;
            if (t->readRecord(1, rec)) {
                const std::optional<Value> v = t->value(rec, 0);
                if (v)
                    t->writeValues(1, {{0, *v}});
            }
            t->setDeleted(1, true);
        }
        t->copyTo(dir + QStringLiteral("/copy.dbf"));
        t->pack();
        readAll(*t);
        t->zap();
    }
    t->close();
    return 0;
}
