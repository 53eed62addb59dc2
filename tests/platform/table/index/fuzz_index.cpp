// libFuzzer target for the index reader: any bytes as an index file must give an error or
// work, never crash or hang. The first input byte picks options; with bit 0 set the pages are
// resealed with valid checksums first, so that the structure checks behind them get exercised.
// Run: fuzz_index CORPUS_DIR -max_total_time=60 (an empty CORPUS_DIR is seeded with valid files).

#include "platform/table/index/index_file.h"
#include "platform/table/index/index_page.h"
#include "tests/platform/table/fuzz_seeds.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

using namespace dufo;

namespace {

QString memFile(const std::uint8_t* data, std::size_t size, int& fd)
{
    fd = memfd_create("fuzz_index", 0);
    if (fd < 0)
        return {};
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

void walk(IndexFile& f)
{
    for (const TagDef& def : f.tags()) {
        std::optional<IndexTag> tag = f.tag(def.name);
        if (!tag)
            continue;
        for (bool desc : {false, true}) {
            IndexCursor c = tag->cursor(desc);
            int steps = 0;
            for (bool on = c.first(); on && steps < 400; on = c.next())
                ++steps;
            steps = 0;
            for (bool on = c.last(); on && steps < 400; on = c.prev())
                ++steps;
            for (const char* k : {"", "a", "M", "\x7f\x7f", "zzzz"}) {
                c.seek(k);
                c.seekExact(k);
                c.next();
                c.prev();
            }
        }
    }
}

void change(IndexFile& f)
{
    for (const TagDef& def : f.tags()) {
        std::optional<IndexTag> tag = f.tag(def.name);
        if (!tag)
            continue;
        IndexCursor c = tag->cursor();
        for (std::uint32_t r = 1; r <= 40; ++r) {
            const QByteArray k = QByteArray::number(r * 37 % 11) + QByteArray(int(r % 5) * 30, 'k');
            tag->insert(k, r);
            if (r % 3 == 0) {
                c.seek(k);
                c.next();
                tag->remove(k, r - 1);
            }
        }
        if (c.first())
            tag->remove(c.key(), c.recno());
        tag->replace("3", "4", 3);
        c.prev();
    }
    if (!f.tags().empty())
        f.dropTag(f.tags().front().name);
    static_cast<void>(f.flush());  // a hostile file may refuse it; only a crash is a finding
    f.refresh();
    walk(f);
}

}  // namespace

namespace {

// Valid files for an empty corpus directory: empty tags, one-page tags, multi-level trees, a
// file with freed pages and a deep tree of a few thousand rows. Each goes in twice: with and
// without resealing.
void writeSeeds(const QString& dirPath)
{
    QDir dir(dirPath);
    if (!dir.exists() || !dir.entryList(QDir::Files).isEmpty())
        return;
    QTemporaryDir tmp;
    if (!tmp.isValid())
        return;
    const QString file = tmp.filePath("seed.tix");
    int n = 0;
    for (int variant = 0; variant < 5; ++variant) {
        {
            IndexFile f;
            if (!f.create(file, 4096))
                return;
            f.setDurable(false);
            IndexTag a = *f.createTag({"A", "K", "X>1", false, false});
            IndexTag u = *f.createTag({"U", "K2", "", true, true});
            const int count = variant == 0 ? 0 : variant == 1 ? 20 : variant == 4 ? 3000 : 400;
            for (int r = 1; r <= count; ++r) {
                a.insert(QByteArray::number(r * 7 % 100) + QByteArray(r % 9 * 20, 'x'), static_cast<std::uint32_t>(r));
                u.insert(QByteArray::number(r), static_cast<std::uint32_t>(r));
            }
            if (variant == 3) {
                for (int r = 1; r <= 300; ++r)
                    a.remove(QByteArray::number(r * 7 % 100) + QByteArray(r % 9 * 20, 'x'), static_cast<std::uint32_t>(r));
                f.createTag({"C", "K", "", false, false});
                f.dropTag(u"U");
            }
        }
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            return;
        const QByteArray bytes = in.readAll();
        for (char flag : {'\x01', '\x00'}) {
            QFile out(dir.filePath(QStringLiteral("seed%1").arg(n++)));
            if (out.open(QIODevice::WriteOnly))
                out.write(QByteArray(1, flag) + bytes);
        }
    }
}

}  // namespace

// Seeds an empty corpus directory given on the command line.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (const char* folder = dufo::fuzz::corpusFolder(*argc, *argv))
        writeSeeds(QString::fromLocal8Bit(folder));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::uint8_t flags = data[0];
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    if ((flags & 1) && bytes.size() >= 24) {
        const int pageSize = static_cast<int>(indexfmt::rd32(reinterpret_cast<const std::uint8_t*>(bytes.constData()) + 16));
        if (pageSize >= 4096 && pageSize <= 32768 && (pageSize & (pageSize - 1)) == 0) {
            for (qsizetype off = 0; off + pageSize <= bytes.size(); off += pageSize)
                indexfmt::sealPage(reinterpret_cast<std::uint8_t*>(bytes.data()) + off, pageSize,
                                   static_cast<std::uint32_t>(off / pageSize));
        }
    }
    int fd = -1;
    const QString path = memFile(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                 static_cast<std::size_t>(bytes.size()), fd);
    if (path.isEmpty())
        return 0;
    {
        IndexFile f;
        f.setDurable(false);
        const bool readOnly = (flags & 2) != 0;
        if (f.open(path, readOnly)) {
            walk(f);
            if (!readOnly)
                change(f);
        } else if (f.definitionsAvailable() && !readOnly) {
            const std::vector<TagDef> defs = f.tags();
            if (f.dropAll()) {
                for (const TagDef& d : defs)
                    f.createTag(d);
                change(f);
            }
        }
        static_cast<void>(f.close());  // a hostile file may refuse it; only a crash is a finding
    }
    ::close(fd);
    return 0;
}
