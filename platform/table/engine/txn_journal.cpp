// The transaction journal: records framed with a checksum, written and synced one by one.
#include "platform/table/engine/transaction_impl.h"

#include "platform/table/file/dbf_impl.h"
#include "platform/table/file/filelock.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dufo {

using dbfimpl::errnoText;

namespace txnimpl {

namespace {

// Turns undo data into framed journal records and reads them back, and looks after the journal
// file itself. The encode functions lay out payloads, frame wraps them with magic, type, length
// and checksum, and parse takes both apart through Reader, so a change of layout has to be made on
// both sides. TxnJournal holds the locked descriptor and keeps in end_ the length of the synced
// records: appending writes there, and reading back goes no further.
constexpr char kMagic[4] = {'D', 'T', 'X', '1'};
// Magic, type and length make 9 bytes. With the checksum after the payload, an empty record such
// as Commit takes 13.
constexpr qsizetype kFrameHead = 4 + 1 + 4;
// 64 MiB. parse takes a greater length for damage before it uses it to find the checksum.
constexpr std::uint32_t kMaxPayload = 64u << 20;

void putU32(QByteArray& b, std::uint32_t v)
{
    char c[4];
    dbfimpl::putLe32(c, v);
    b.append(c, 4);
}
void putU64(QByteArray& b, std::uint64_t v)
{
    putU32(b, std::uint32_t(v));
    putU32(b, std::uint32_t(v >> 32));
}
// The length goes first, so an empty value is just four zero bytes; that is how a table without a
// memo file is stored.
void putBytes(QByteArray& b, QByteArrayView v)
{
    putU32(b, std::uint32_t(v.size()));
    b.append(v.data(), v.size());
}
void putText(QByteArray& b, const QString& s) { putBytes(b, s.toUtf8()); }

// Reads the payload; every read past its end fails the reader.
struct Reader {
    QByteArrayView b;
    qsizetype at = 0;
    // Once false it stays false, and later reads give zero or empty values. A caller can read a
    // whole payload and check once at the end.
    bool ok = true;
    std::uint32_t u32()
    {
        if (!ok || b.size() - at < 4)
            return ok = false, 0;
        const std::uint32_t v = dbfimpl::le32(b.data() + at);
        at += 4;
        return v;
    }
    std::uint64_t u64()
    {
        // Read in a statement of its own: the operands of | have no fixed order of evaluation, and
        // the low half comes first.
        const std::uint64_t lo = u32();
        return lo | (std::uint64_t(u32()) << 32);
    }
    std::uint8_t u8()
    {
        if (!ok || b.size() - at < 1)
            return ok = false, 0;
        return std::uint8_t(b[at++]);
    }
    QByteArray bytes()
    {
        const std::uint32_t n = u32();
        // The length is compared with what remains, not added to `at`, so a huge value cannot
        // overflow the position.
        if (!ok || std::uint64_t(b.size() - at) < n)
            return ok = false, QByteArray();
        QByteArray v(b.data() + at, qsizetype(n));
        at += qsizetype(n);
        return v;
    }
    // A file name of the folder: no folders, no parent.
    QString name()
    {
        // The names are later joined to the folder, so a separator would lead out of it. An empty
        // name passes; parse refuses it where one is required.
        const QString s = QString::fromUtf8(bytes());
        if (s.contains(QLatin1Char('/')) || s.contains(QLatin1Char('\\')) || s == QLatin1String("..")
            || s == QLatin1String("."))
            ok = false;
        return s;
    }
};

}  // namespace

// These three read the table header's little-endian fields: record count at byte 4, header length
// at 8, record length at 10. A short header gives 0, which parse refuses for both lengths.
int TableState::headerLength() const
{
    return header.size() >= kHeaderPrefix ? dbfimpl::le16(header.constData() + 8) : 0;
}
int TableState::recordLength() const
{
    return header.size() >= kHeaderPrefix ? dbfimpl::le16(header.constData() + 10) : 0;
}
std::uint32_t TableState::count() const
{
    return header.size() >= kHeaderPrefix ? dbfimpl::le32(header.constData() + 4) : 0;
}

// The pointer goes into a vector, so it holds only until the next table is added.
TableState* Parsed::byId(int id)
{
    for (TableState& t : tables)
        if (t.id == id)
            return &t;
    return nullptr;
}

// The fields carry no tags: parse relies on this exact order.
QByteArray encodeTable(const TableState& t)
{
    QByteArray b;
    putU32(b, std::uint32_t(t.id));
    putText(b, t.name);
    putText(b, t.memoName);
    putText(b, t.indexName);
    putBytes(b, t.header);
    putU64(b, std::uint64_t(t.size));
    putBytes(b, t.tail);
    putU64(b, std::uint64_t(t.memoSize));
    putBytes(b, t.memoHead);
    b.append(char(t.hadIndex ? 1 : 0));
    putU32(b, std::uint32_t(t.tags.size()));
    for (const TagDef& d : t.tags) {
        putText(b, d.name);
        putText(b, d.keyExpr);
        putText(b, d.forExpr);
        b.append(char((d.unique ? 1 : 0) | (d.descending ? 2 : 0)));
    }
    return b;
}

QByteArray encodeRow(int id, std::uint32_t recno, QByteArrayView image)
{
    QByteArray b;
    putU32(b, std::uint32_t(id));
    putU32(b, recno);
    putBytes(b, image);
    return b;
}

QByteArray encodeMark(int id, std::uint32_t recno, char mark)
{
    QByteArray b;
    putU32(b, std::uint32_t(id));
    putU32(b, recno);
    b.append(mark);
    return b;
}

QByteArray encodeRewrite(int id, const QString& backup, const QString& memoBackup)
{
    QByteArray b;
    putU32(b, std::uint32_t(id));
    putText(b, backup);
    putText(b, memoBackup);
    return b;
}

QByteArray frame(RecordType type, QByteArrayView payload)
{
    QByteArray b;
    b.reserve(kFrameHead + payload.size() + 4);
    b.append(kMagic, 4);
    b.append(char(type));
    putU32(b, std::uint32_t(payload.size()));
    b.append(payload.data(), payload.size());
    // The checksum covers type, length and payload, not the magic. A Mark has a payload of 9
    // bytes, so 14 are summed and the record is 9 + 9 + 4 = 22 long.
    putU32(b, dbfimpl::crc32(b.constData() + 4, std::size_t(b.size() - 4)));
    return b;
}

Parsed parse(QByteArrayView bytes)
{
    Parsed p;
    qsizetype at = 0;
    while (bytes.size() - at >= kFrameHead + 4) {
        const char* h = bytes.data() + at;
        if (std::memcmp(h, kMagic, 4) != 0)
            break;
        const auto type = RecordType(std::uint8_t(h[4]));
        const std::uint32_t len = dbfimpl::le32(h + 5);
        // The length is not yet covered by a checked sum, so it is tested against the bytes left
        // before the checksum behind it is read.
        if (len > kMaxPayload || bytes.size() - at - kFrameHead - 4 < qsizetype(len))
            break;  // torn
        const std::uint32_t crc = dbfimpl::le32(h + kFrameHead + len);
        if (crc != dbfimpl::crc32(h + 4, std::size_t(kFrameHead - 4 + qsizetype(len))))
            break;  // torn or damaged
        Reader r{QByteArrayView(h + kFrameHead, qsizetype(len))};
        bool sound = true;
        if (!p.begun) {
            // The first record has to be Begin. Otherwise the result stays empty, with begun false
            // and goodEnd 0.
            if (type != RecordType::Begin)
                break;
            p.begun = true;
        } else if (type == RecordType::Table) {
            TableState t;
            t.id = int(r.u32());
            t.name = r.name();
            t.memoName = r.name();
            t.indexName = r.name();
            t.header = r.bytes();
            t.size = std::int64_t(r.u64());
            t.tail = r.bytes();
            t.memoSize = std::int64_t(r.u64());
            t.memoHead = r.bytes();
            t.hadIndex = r.u8() != 0;
            const std::uint32_t n = r.u32();
            for (std::uint32_t i = 0; r.ok && i < n; ++i) {
                TagDef d;
                d.name = QString::fromUtf8(r.bytes());
                d.keyExpr = QString::fromUtf8(r.bytes());
                d.forExpr = QString::fromUtf8(r.bytes());
                const std::uint8_t f = r.u8();
                d.unique = f & 1;
                d.descending = f & 2;
                t.tags.push_back(d);
            }
            // Both lengths have to be positive, since row positions are worked out from them, and
            // a second Table record for the same id is refused.
            sound = r.ok && !t.name.isEmpty() && t.header.size() == kHeaderPrefix && t.headerLength() > 0
                && t.recordLength() > 0 && !p.byId(t.id);
            if (sound)
                p.tables.push_back(std::move(t));
        } else if (type == RecordType::Row || type == RecordType::Mark) {
            TableState* t = p.byId(int(r.u32()));
            TableState::Undo u;
            u.recno = r.u32();
            if (type == RecordType::Row)
                u.image = r.bytes();
            else
                u.mark = char(r.u8());
            // An image of another length than the table's records would not fit its place in the
            // file.
            sound = r.ok && t && u.recno >= 1
                && (type == RecordType::Mark || u.image.size() == t->recordLength());
            // Rows after the rewrite concern the new file, which the kept one replaces. They are
            // sound, so reading goes on, but are not stored.
            if (sound && !t->rewritten)
                t->undo.push_back(std::move(u));
        } else if (type == RecordType::Rewrite) {
            TableState* t = p.byId(int(r.u32()));
            const QString backup = r.name();
            const QString memoBackup = r.name();
            sound = r.ok && t && !backup.isEmpty();
            if (sound && !t->rewritten) {
                t->rewritten = true;
                t->backup = backup;
                t->memoBackup = memoBackup;
            }
        } else if (type == RecordType::Commit) {
            p.committed = true;
        } else {
            sound = false;
        }
        // `at` and goodEnd have not moved yet, so the refused record and what follows stay outside
        // the good part.
        if (!sound)
            break;
        at += kFrameHead + qsizetype(len) + 4;
        p.goodEnd = at;
        if (p.committed)
            break;
    }
    return p;
}

bool syncFolder(const QString& folder, QString* error)
{
    return dbfimpl::syncDirectoryOf(folder + QStringLiteral("/x"), error);
}

}  // namespace txnimpl

// ---------------------------------------------------------------- TxnJournal

TxnJournal::~TxnJournal()
{
    // Closes without unlinking: the file stays for a recovery, and the lock goes with the
    // descriptor.
    if (fd_ >= 0)
        ::close(fd_);
}

std::unique_ptr<TxnJournal> TxnJournal::create(const QString& folder, QString* error)
{
    std::unique_ptr<TxnJournal> j(new TxnJournal);
    j->folder_ = folder;
    j->path_ = Transaction::journalPath(folder);
    // an unnamed file of the folder where the system has them, else a name of its own
    QString temp;
    // An O_TMPFILE file has no name, so a failure before the link leaves nothing behind in the
    // folder.
    j->fd_ = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (j->fd_ < 0) {
        temp = QStringLiteral("%1.%2~").arg(j->path_).arg(QRandomGenerator::global()->generate64(), 0, 16);
        j->fd_ = ::open(QFile::encodeName(temp).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    }
    if (j->fd_ < 0) {
        dbfimpl::setOut(error, QStringLiteral("cannot create the transaction journal in %1: %2").arg(folder, errnoText()));
        return nullptr;
    }
    QString why;
    // parse does not look at this payload. The record is 9 + 8 + 4 = 21 bytes long, which is where
    // end_ starts.
    const QByteArray begin = txnimpl::frame(txnimpl::RecordType::Begin, QByteArray(8, '\0'));
    bool ok = ofdLock(j->fd_, 0, 1, LockKind::Write, LockOptions{1, 0}, &why)
        && dbfimpl::writeAt(j->fd_, begin.constData(), std::size_t(begin.size()), 0, &why);
    if (ok && ::fdatasync(j->fd_) != 0) {
        why = errnoText();
        ok = false;
    }
    // a journal that is there is locked by its live writer, or its writer is gone
    if (ok) {
        const QByteArray target = QFile::encodeName(j->path_);
        const QByteArray from = temp.isEmpty() ? "/proc/self/fd/" + QByteArray::number(j->fd_) : QFile::encodeName(temp);
        // Linking fails if the name exists, where a rename would replace it, so of two writers
        // starting together only one gets the journal. The path under /proc is a symbolic link to
        // the unnamed file and has to be followed.
        if (::linkat(AT_FDCWD, from.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) != 0) {
            why = errno == EEXIST ? QStringLiteral("another transaction is under way") : errnoText();
            ok = false;
        }
    }
    if (!temp.isEmpty())
        ::unlink(QFile::encodeName(temp).constData());
    if (ok)
        ok = txnimpl::syncFolder(folder, &why);
    if (!ok) {
        dbfimpl::setOut(error, QStringLiteral("transaction journal in %1: %2").arg(folder, why));
        return nullptr;
    }
    j->end_ = begin.size();
    return j;
}

bool TxnJournal::append(txnimpl::RecordType type, QByteArrayView payload, QString* error)
{
    return appendAll(txnimpl::frame(type, payload), error);
}

bool TxnJournal::appendAll(const QByteArray& framed, QString* error)
{
    QString why;
    // Written at end_, which moves only after the sync: from 21, a record of 22 bytes takes it to
    // 43.
    bool ok = dbfimpl::writeAt(fd_, framed.constData(), std::size_t(framed.size()), end_, &why);
    if (ok && ::fdatasync(fd_) != 0) {
        why = errnoText();
        ok = false;
    }
    if (!ok) {
        // end_ still marks the last good record, so the next append starts there and readAll
        // leaves out the failed bytes even if the cut does not succeed.
        if (::ftruncate(fd_, off_t(end_)) == 0)
            ::fdatasync(fd_);
        dbfimpl::setOut(error, QStringLiteral("the transaction journal cannot be written: %1").arg(why));
        return false;
    }
    end_ += framed.size();
    return true;
}

bool TxnJournal::readAll(QByteArray& out, QString* error) const
{
    out.resize(qsizetype(end_));
    return dbfimpl::readAt(fd_, out.data(), std::size_t(end_), 0, error);
}

bool TxnJournal::remove(QString* error)
{
    if (::unlink(QFile::encodeName(path_).constData()) != 0 && errno != ENOENT) {
        dbfimpl::setOut(error, QStringLiteral("cannot remove the transaction journal: %1").arg(errnoText()));
        return false;
    }
    // The name goes while the lock is still held, so nobody finds the journal unlocked and takes
    // its writer for gone.
    txnimpl::syncFolder(folder_, nullptr);
    ::close(fd_);
    // Keeps the destructor from closing a number that the system may have given to another file
    // since.
    fd_ = -1;
    return true;
}

}  // namespace dufo
