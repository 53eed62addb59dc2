// libFuzzer target for the table file reader: any bytes as a table and its memo file must give
// an error or work, never crash or hang.
//
// Input: byte 0 picks options (bit 0: exclusive open with writes, pack and copy; bits 1-2: the
// memo file's extension and format), bytes 1-2 the length of the memo part (little-endian), then
// the memo bytes and the table bytes.

#include "platform/table/file/dbf.h"
#include "tests/platform/table/fuzz_seeds.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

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

// Larger seeds than the fixtures: a few hundred rows of every field type with their memos, in
// the visual and the FoxPro 2 format, for reading and for writing. Added to the corpus directory
// when it lacks them.
void writeSeeds(const QString& dirPath)
{
    QDir dir(dirPath);
    QTemporaryDir tmp;
    if (!dir.exists() || !tmp.isValid())
        return;
    const QList<FieldDef> visual = {{"ID", 'I', 4, 0},     {"NAME", 'C', 30, 0}, {"AMOUNT", 'N', 12, 2},
                                    {"DAY", 'D', 8, 0},    {"OK", 'L', 1, 0},    {"AT", 'T', 8, 0},
                                    {"PAY", 'Y', 8, 4},    {"RATE", 'B', 8, 3},  {"NOTE", 'M', 4, 0}};
    const QList<FieldDef> fox2 = {{"ID", 'N', 6, 0}, {"NAME", 'C', 30, 0}, {"AMOUNT", 'N', 12, 2},
                                  {"DAY", 'D', 8, 0}, {"OK", 'L', 1, 0},    {"NOTE", 'M', 10, 0}};
    for (const bool isVisual : {true, false}) {
        const QString path = tmp.filePath(isVisual ? QStringLiteral("v.dbf") : QStringLiteral("f.dbf"));
        QString memoPath;
        {
            CreateOptions o;
            o.format = isVisual ? DbfFormat::Visual : DbfFormat::FoxPro2;
            o.durable = false;
            std::unique_ptr<DbfFile> t = DbfFile::create(path, isVisual ? visual : fox2, o);
            if (!t)
                return;
            const int memo = t->fieldCount() - 1;
            for (int r = 1; r <= 300; ++r) {
                FieldValues row = {{0, qint64(r)},
                                   {1, QStringLiteral("Řádek %1").arg(r)},
                                   {2, *Decimal::parse(QStringLiteral("%1.%2").arg(r * 13).arg(r % 100))},
                                   {3, QDate(2024, 1 + r % 12, 1 + r % 28)},
                                   {4, r % 2 == 0}};
                if (r % 5 == 0)
                    row.push_back({memo, QStringLiteral("poznámka %1").arg(r).repeated(1 + r % 4)});
                if (!t->append(row))
                    return;
                if (r % 17 == 0)
                    t->setDeleted(std::uint32_t(r), true);
            }
            memoPath = t->memoPath();
            if (!t->close())
                return;
        }
        QFile table(path), memo(memoPath);
        if (!table.open(QIODevice::ReadOnly) || !memo.open(QIODevice::ReadOnly))
            return;
        const QByteArray tableBytes = table.readAll();
        const QByteArray memoBytes = memo.readAll();
        if (memoBytes.size() > 0xFFFF)
            return;
        for (const char options : {'\x00', '\x01'}) {
            const QString name = QStringLiteral("gen_%1_%2").arg(isVisual ? "visual" : "fox2").arg(int(options));
            QFile out(dir.filePath(name));
            if (out.exists() || !out.open(QIODevice::WriteOnly))
                continue;
            QByteArray seed(1, options);
            seed.append(char(memoBytes.size() & 0xFF));
            seed.append(char(memoBytes.size() >> 8));
            out.write(seed + memoBytes + tableBytes);
        }
    }
}

}  // namespace

// Adds the generated seeds to the corpus directory given on the command line.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (const char* folder = dufo::fuzz::corpusFolder(*argc, *argv))
        writeSeeds(QString::fromLocal8Bit(folder));
    return 0;
}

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
    static_cast<void>(t->close());  // a hostile file may refuse it; only a crash is a finding
    return 0;
}
