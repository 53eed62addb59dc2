/*
 * Packs files into a ZIP archive and unpacks them again, with libzip for the format, zlib for
 * checksums and POSIX calls where a flush or an exclusive create is needed. checkArchive stands
 * before every extraction: extractArchive and extractEntry start with it, and writeArchive runs it
 * over its own finished temporary file. The list it returns keeps the archive's order, so a
 * position in the list is also the libzip index, and the two go together to extractOne. Calls
 * share no state: each opens its own libzip handles, held in unique_ptr types so that early
 * returns free them.
 */
#include "platform/zip/zip_archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <cerrno>
#include <memory>

namespace dufo::zip {

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Frees the handle without writing pending changes, so leaving writeArchive early cannot produce
// an archive. A handle that zip_close has accepted must be released from the pointer first.
struct ZipCloser {
    void operator()(zip_t* z) const
    {
        if (z)
            zip_discard(z);
    }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;

struct FileCloser {
    void operator()(zip_file_t* f) const
    {
        if (f)
            zip_fclose(f);
    }
};
using ZipFilePtr = std::unique_ptr<zip_file_t, FileCloser>;

// ZIP_CHECKCONS makes libzip compare the archive's headers with each other and refuse the open
// when they disagree. Every cause of failure, a missing file included, gives the same message; the
// result is then null.
ZipPtr openRead(const QString& path, QString* error)
{
    int code = 0;
    const QByteArray native = QFile::encodeName(path);
    zip_t* z = zip_open(native.constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    (void)code;
    if (!z) {
        setError(error, QStringLiteral("Soubor %1 není platný archiv ZIP.").arg(QDir::toNativeSeparators(path)));
    }
    return ZipPtr(z);
}

// CRC-32 of a whole file, read in 64 KiB pieces so that its size does not matter for memory.
// nullopt means it could not be opened or read; an empty file is no failure and gives 0.
std::optional<std::uint32_t> fileCrc(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    uLong crc = crc32(0L, Z_NULL, 0);
    QByteArray buf(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 n = f.read(buf.data(), buf.size());
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        crc = crc32(crc, reinterpret_cast<const Bytef*>(buf.constData()), static_cast<uInt>(n));
    }
    return static_cast<std::uint32_t>(crc);
}

// Flushing a file does not flush its name: the folder's own entry has to reach the disk as well,
// or a new or renamed file may be gone after a power loss.
bool syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Reads one entry into a new file, checking its size and CRC. A write refused for want of space
// is told as such: the archive itself may well be sound.
bool extractOne(zip_t* z, zip_uint64_t index, const Entry& entry, const QString& target, QString* error)
{
    ZipFilePtr in(zip_fopen_index(z, index, 0));
    if (!in) {
        setError(error, QStringLiteral("Soubor %1 archivu nelze číst.").arg(entry.name));
        return false;
    }
    // O_EXCL refuses a target that already exists. This return comes before the removal further
    // down, so a file that was there earlier is never deleted.
    const int fd = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        setError(error, QStringLiteral("Soubor %1 nelze vytvořit.").arg(QDir::toNativeSeparators(target)));
        return false;
    }
    uLong crc = crc32(0L, Z_NULL, 0);
    std::uint64_t total = 0;
    QByteArray buf(1 << 16, Qt::Uninitialized);
    bool damaged = false;    // the entry does not read back as the archive describes it
    int writeErrno = 0;      // the first failed write, fsync or close
    // Keeps the first error, since later ones tend to follow from it. An errno of 0 becomes EIO
    // because 0 in writeErrno means that nothing failed.
    const auto failed = [&] {
        if (writeErrno == 0)
            writeErrno = errno != 0 ? errno : EIO;
    };
    // writeErrno belongs in the condition: the break after a failed write leaves only the inner
    // loop.
    while (!damaged && writeErrno == 0) {
        const zip_int64_t n = zip_fread(in.get(), buf.data(), static_cast<zip_uint64_t>(buf.size()));
        if (n < 0) {
            damaged = true;
            break;
        }
        if (n == 0)
            break;
        total += static_cast<std::uint64_t>(n);
        // Tested before the piece is written, so an entry that unpacks to more than it declares
        // cannot fill the disk. With a declared size of 100 and a first read of 65536 bytes, the
        // loop stops with nothing written.
        if (total > entry.size) {
            damaged = true;
            break;
        }
        crc = crc32(crc, reinterpret_cast<const Bytef*>(buf.constData()), static_cast<uInt>(n));
        const char* p = buf.constData();
        zip_int64_t left = n;
        // write may take fewer bytes than asked: p and left move on by what was taken, and a call
        // interrupted by a signal is repeated.
        while (left > 0) {
            const ssize_t w = ::write(fd, p, static_cast<size_t>(left));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0) {
                // A write of 0 bytes does not set errno, so an old value would otherwise be
                // reported.
                if (w == 0)
                    errno = EIO;
                failed();
                break;
            }
            p += w;
            left -= w;
        }
    }
    // Catches entries that are too short or have wrong content. After a failed write the totals
    // say nothing about the entry, so they are compared only when every write succeeded.
    damaged = damaged || (writeErrno == 0 && (total != entry.size || static_cast<std::uint32_t>(crc) != entry.crc));
    // Delayed write errors, a full disk among them, may show only at fsync or close, so both
    // count. They run for a damaged entry too, as the descriptor must be closed in any case.
    if (::fsync(fd) != 0)
        failed();
    if (::close(fd) != 0)
        failed();
    if (!damaged && writeErrno == 0)
        return true;
    QFile::remove(target);
    // A write error is reported ahead of damage. An exceeded quota is told as lack of space.
    if (writeErrno == ENOSPC || writeErrno == EDQUOT)
        setError(error, QStringLiteral("Na disku není dost místa pro rozbalení souboru %1 ze zálohy.").arg(entry.name));
    else if (writeErrno != 0)
        setError(error, QStringLiteral("Soubor %1 nelze zapsat.").arg(QDir::toNativeSeparators(target)));
    else
        setError(error, QStringLiteral("Soubor %1 archivu je poškozený (kontrolní součet nesouhlasí).")
                            .arg(entry.name));
    return false;
}

}  // namespace

// The names of written and read entries both pass through here, so writeArchive cannot store a
// name that checkArchive would refuse. The colon keeps out drive names such as "C:x", and ".." is
// refused anywhere, so "a..b" fails too.
bool isBareFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20
            || c.unicode() == 0x7f)
            return false;
    }
    return !name.contains(QLatin1String(".."));
}

bool matchesMasks(const QString& name, const QStringList& masks)
{
    if (!isBareFileName(name))
        return false;
    for (const QString& mask : masks) {
        // The converted pattern is anchored at both ends: "*.DBF" accepts "prac.dbf" but not
        // "prac.dbf.bak". An empty mask list accepts no name.
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(mask),
                                    QRegularExpression::CaseInsensitiveOption);
        if (re.match(name).hasMatch())
            return true;
    }
    return false;
}

bool writeArchive(const QString& path, const std::vector<SourceFile>& files, int level, QString* error,
                  const Progress& progress)
{
    if (files.empty()) {
        setError(error, QStringLiteral("Není co zálohovat."));
        return false;
    }
    const QString temp = path + QStringLiteral(".tmp~");
    // A file left by an interrupted run would make the exclusive create below fail.
    QFile::remove(temp);
    const QString shown = QDir::toNativeSeparators(path);
    int code = 0;
    ZipPtr z(zip_open(QFile::encodeName(temp).constData(), ZIP_CREATE | ZIP_EXCL, &code));
    if (!z) {
        setError(error, QStringLiteral("Nepodařilo se vytvořit soubor %1.").arg(shown));
        return false;
    }
    QSet<QString> names;
    std::vector<std::uint32_t> crcs;
    int i = 0;
    for (const SourceFile& f : files) {
        if (progress)
            progress(i, static_cast<int>(files.size()), f.name);
        ++i;
        // Names are compared in capitals, so "prac.dbf" after "PRAC.DBF" is refused here, before
        // checkArchive would reject the finished archive.
        if (!isBareFileName(f.name) || names.contains(f.name.toUpper())) {
            setError(error, QStringLiteral("Neplatný název souboru v záloze: %1").arg(f.name));
            z.reset();
            QFile::remove(temp);
            return false;
        }
        names.insert(f.name.toUpper());
        const auto crc = fileCrc(f.path);
        // The CRC is taken before libzip gets the file. An unreadable file leaves src null and idx
        // at -1, so every failure to add ends in the one branch below.
        zip_source_t* src = crc ? zip_source_file(z.get(), QFile::encodeName(f.path).constData(), 0, -1) : nullptr;
        const QByteArray entry = f.name.toUtf8();
        const zip_int64_t idx = src ? zip_file_add(z.get(), entry.constData(), src, ZIP_FL_ENC_UTF_8) : -1;
        if (idx < 0) {
            // zip_file_add takes over the source only when it succeeds; after a failure it still
            // has to be freed here.
            if (src)
                zip_source_free(src);
            setError(error, QStringLiteral("Soubor %1 nelze přidat do zálohy.").arg(QDir::toNativeSeparators(f.path)));
            z.reset();
            QFile::remove(temp);
            return false;
        }
        zip_set_file_compression(z.get(), static_cast<zip_uint64_t>(idx), ZIP_CM_DEFLATE,
                                 static_cast<zip_uint32_t>(level));
        // One CRC per file in the order of files, so crcs[k], files[k] and archive entry k belong
        // together in the check below.
        crcs.push_back(*crc);
    }
    // libzip reads and compresses the source files only now. A full disk or a source that has
    // vanished therefore shows up here, after the last progress call.
    if (zip_close(z.get()) != 0) {
        setError(error, QStringLiteral("Zálohu %1 nelze zapsat.").arg(shown));
        z.reset();
        QFile::remove(temp);
        return false;
    }
    // A successful zip_close has already freed the handle; letting ZipCloser run on it would free
    // it twice.
    z.release();

    // Read every entry back before the archive takes its name.
    ReadRules all;
    // Accepts any bare name and any total size. maxEntries keeps its default, so an archive of
    // more than 100000 files does not pass.
    all.masks = {QStringLiteral("*")};
    all.maxTotal = ~0ull;
    const auto entries = checkArchive(temp, all, error);
    // Equal counts are what makes indexing files and crcs by k valid below.
    bool ok = entries && entries->size() == files.size();
    if (ok) {
        ZipPtr r = openRead(temp, error);
        ok = r != nullptr;
        for (std::size_t k = 0; ok && k < entries->size(); ++k) {
            const Entry& e = (*entries)[k];
            // A source file that changed between fileCrc and zip_close was stored with a different
            // CRC and is caught here.
            ok = e.name == files[k].name && e.crc == crcs[k];
            ZipFilePtr in(ok ? zip_fopen_index(r.get(), k, 0) : nullptr);
            ok = ok && in;
            QByteArray buf(1 << 16, Qt::Uninitialized);
            uLong crc = crc32(0L, Z_NULL, 0);
            while (ok) {
                const zip_int64_t n = zip_fread(in.get(), buf.data(), static_cast<zip_uint64_t>(buf.size()));
                if (n < 0)
                    ok = false;
                if (n <= 0)
                    break;
                crc = crc32(crc, reinterpret_cast<const Bytef*>(buf.constData()), static_cast<uInt>(n));
            }
            // Unpacks the data itself; the comparison above saw only the CRC recorded in the
            // archive.
            ok = ok && static_cast<std::uint32_t>(crc) == e.crc;
        }
    }
    if (!ok) {
        QFile::remove(temp);
        setError(error, QStringLiteral("Kontrola zálohy %1 se nezdařila.").arg(shown));
        return false;
    }
    {
        // The content goes to disk before the rename, so that a crash does not leave the final
        // name on a file whose data was never written.
        const int fd = ::open(QFile::encodeName(temp).constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
    // The temporary file lies in the same folder, so the rename replaces an older archive in one
    // step: a reader sees either the old one or the new one.
    if (::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(temp);
        setError(error, QStringLiteral("Nepodařilo se vytvořit soubor %1.").arg(shown));
        return false;
    }
    syncFolder(QFileInfo(path).absolutePath());
    return true;
}

std::optional<std::vector<Entry>> checkArchive(const QString& path, const ReadRules& rules, QString* error)
{
    ZipPtr z = openRead(path, error);
    if (!z)
        return std::nullopt;
    const zip_int64_t count = zip_get_num_entries(z.get(), 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > rules.maxEntries) {
        setError(error, QStringLiteral("Archiv obsahuje příliš mnoho souborů."));
        return std::nullopt;
    }
    std::vector<Entry> out;
    QSet<QString> seen;
    std::uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            setError(error, QStringLiteral("Archiv je poškozený."));
            return std::nullopt;
        }
        const QString name = QString::fromUtf8(st.name);
        // Sets the message and yields nullopt, so each check below can refuse the entry in a
        // single return.
        const auto refuse = [&](const QString& why) {
            setError(error, QStringLiteral("Archiv obsahuje nepřípustný soubor „%1“ (%2).").arg(name, why));
            return std::nullopt;
        };
        if (!isBareFileName(name))
            return refuse(QStringLiteral("název se složkou"));
        zip_uint8_t opsys = 0;
        zip_uint32_t attr = 0;
        if (zip_file_get_external_attributes(z.get(), static_cast<zip_uint64_t>(i), 0, &opsys, &attr) != 0)
            return refuse(QStringLiteral("nečitelné atributy"));
        if (opsys == ZIP_OPSYS_UNIX) {
            // Archives made on Unix keep the file mode in the upper 16 bits. A symlink with mode
            // 0120777 is stored there as 0xA1FF; its type bits 0xA000 are not those of a regular
            // file, so it is refused. A mode without type bits passes.
            const mode_t mode = static_cast<mode_t>(attr >> 16);
            if ((mode & S_IFMT) != 0 && !S_ISREG(mode))
                return refuse(QStringLiteral("není obyčejný soubor"));
        }
        if (attr & 0x10)  // the DOS folder bit
            return refuse(QStringLiteral("složka"));
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
            return refuse(QStringLiteral("šifrovaný"));
        if (!matchesMasks(name, rules.masks))
            return refuse(QStringLiteral("nepatří mezi soubory dat"));
        // Two entries with exactly the same name are refused here as well.
        if (seen.contains(name.toUpper()))
            return refuse(QStringLiteral("název se liší jen velikostí písmen"));
        seen.insert(name.toUpper());
        if (!(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_CRC))
            return refuse(QStringLiteral("chybí velikost"));
        total += st.size;
        // The entry's own size is tested too because the sum can wrap around 64 bits: 10 plus 2^64
        // - 5 gives 5, which would pass the second test alone.
        if (st.size > rules.maxTotal || total > rules.maxTotal) {
            setError(error, QStringLiteral("Archiv je po rozbalení příliš velký."));
            return std::nullopt;
        }
        // Any refusal ends the call, so no entry is skipped and out[i] describes archive entry i.
        // Keep it so: the extracting calls use the position as the index.
        out.push_back({name, st.size, st.crc});
    }
    return out;
}

bool extractArchive(const QString& path, const QString& folder, const ReadRules& rules, QString* error,
                    const Progress& progress)
{
    const auto entries = checkArchive(path, rules, error);
    if (!entries)
        return false;
    ZipPtr z = openRead(path, error);
    if (!z)
        return false;
    // Holds only files this call has completed. If the third target already exists, the first two
    // are removed and the existing file stays; extractOne itself removes one it could not finish.
    QStringList made;
    const QDir dir(folder);
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const Entry& e = (*entries)[i];
        if (progress)
            progress(static_cast<int>(i), static_cast<int>(entries->size()), e.name);
        const QString target = dir.filePath(e.name);
        if (!extractOne(z.get(), i, e, target, error)) {
            for (const QString& m : made)
                QFile::remove(m);
            return false;
        }
        made << target;
    }
    syncFolder(folder);
    return true;
}

bool extractEntry(const QString& path, const QString& name, const QString& folder, const ReadRules& rules,
                  QString* error)
{
    // The whole archive is checked even for one file, so a bad entry elsewhere refuses this one
    // too.
    const auto entries = checkArchive(path, rules, error);
    if (!entries)
        return false;
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const Entry& e = (*entries)[i];
        if (e.name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        ZipPtr z = openRead(path, error);
        // The file gets the name as spelled in the archive, not as the caller gave it.
        return z && extractOne(z.get(), i, e, QDir(folder).filePath(e.name), error);
    }
    setError(error, QStringLiteral("Archiv neobsahuje soubor %1.").arg(name));
    return false;
}

}  // namespace dufo::zip
