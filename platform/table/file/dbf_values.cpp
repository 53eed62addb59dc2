// DbfFile: field values and memos of records.
#include "platform/table/file/dbf_impl.h"

#include <cstring>

namespace dufo {

using namespace dbfimpl;

// ---------------------------------------------------------------------------------------------
// Impl: values

std::optional<Value> DbfFile::Impl::value(const char* rec, int field)
{
    // Three outcomes must stay apart: an empty Value is a stored null, a filled Value is data, and
    // nullopt is a failure to read the memo.
    const FieldInfo& f = info[std::size_t(field)];
    // nullBit counts bits across the whole flag area: bit 10 is byte 1, bit 2. The test comes
    // before the switch on kind, so a null memo field never has its pointer followed.
    if (f.nullBit >= 0 && (std::uint8_t(rec[nullFlagsOffset + f.nullBit / 8]) >> (f.nullBit % 8)) & 1)
        return Value();
    if (f.kind == Kind::Var) {
        const char* p = rec + f.offset;
        int n = f.def.width;
        // A set length bit means the value is shorter than the field and its last byte holds the
        // length. With width 10, a last byte of 3 gives 3 characters, and a damaged 200 is cut to
        // 9, so the decode never leaves the field. With the bit clear all 10 bytes are text.
        if (f.lengthBit >= 0 && (std::uint8_t(rec[nullFlagsOffset + f.lengthBit / 8]) >> (f.lengthBit % 8)) & 1)
            n = std::min(int(std::uint8_t(p[n - 1])), n - 1);
        return Value(decodeText(f.def.binary || f.def.type == 'Q' ? latin1Table() : *cpt, p, n));
    }
    if (f.kind != Kind::Memo)
        return decodeField(f, rec + f.offset, *cpt);
    const std::optional<QByteArray> bytes = memoBytes(rec, field);
    if (!bytes)
        return std::nullopt;
    return Value(decodeText(f.memoBinary ? latin1Table() : *cpt, bytes->constData(), int(bytes->size())));
}

// Works from the pointer alone; the null flag is not looked at here, so a caller that cares must
// test it first, as value() does.
std::optional<QByteArray> DbfFile::Impl::memoBytes(const char* rec, int field, std::uint32_t* type)
{
    const FieldInfo& f = info[std::size_t(field)];
    if (f.kind != Kind::Memo) {
        failField(field, QStringLiteral("not a memo field"));
        return std::nullopt;
    }
    // Set before the early return below, so the caller has a defined type even for an empty memo.
    if (type)
        *type = MemoFile::kTypeText;
    const std::uint32_t block = memoPointer(f, rec + f.offset);
    // Block 0 means no memo was stored. That is an empty result and not an error, and it needs no
    // memo file.
    if (block == 0)
        return QByteArray();
    if (!memo) {
        failField(field, QStringLiteral("memo file missing"), DbfError::Damaged);
        return std::nullopt;
    }
    QString err;
    std::optional<QByteArray> data = memo->read(block, type, &err);
    if (!data)
        failField(field, err, DbfError::Damaged);
    return data;
}

// Changes only the caller's record buffer, except that memo text goes to the memo file at once,
// before the record itself is saved.
bool DbfFile::Impl::setValue(char* rec, int field, const Value& v)
{
    const FieldInfo& f = info[std::size_t(field)];
    if (v.isNull()) {
        if (f.nullBit < 0)
            return failField(field, QStringLiteral("the field does not accept null"));
        // The flag is set and the field bytes are blanked too, so no old value stays behind under
        // the null.
        rec[nullFlagsOffset + f.nullBit / 8] = char(rec[nullFlagsOffset + f.nullBit / 8] | (1 << (f.nullBit % 8)));
        blankField(f, rec + f.offset);
        return true;
    }
    if (f.kind == Kind::Memo) {
        if (v.type() != Value::Type::Text)
            return failField(field, QStringLiteral("type mismatch: text expected, got %1")
                                        .arg(QLatin1String(typeName(v.type()))));
        const QString s = v.text();
        const CodePageTable& table = f.memoBinary ? latin1Table() : *cpt;
        // In a single-byte code page a character takes at most one byte, so s.size() bytes are
        // enough; the array is then cut to the count encodeText returns. Multi-byte pages go
        // through encode(), which sizes its own result.
        QByteArray bytes = table.multiByte ? encode(s, table.page) : QByteArray(s.size(), Qt::Uninitialized);
        if (!table.multiByte)
            bytes.truncate(encodeText(table, s, bytes.data(), int(bytes.size())));
        if (!setMemo(rec, field, bytes, MemoFile::kTypeText))
            return false;
    } else {
        if (std::optional<QString> err = encodeField(f, rec + f.offset, v, *cpt))
            return failField(field, *err);
    }
    // Cleared only once the value is stored: every failure above returns earlier and leaves the
    // null flag as it was.
    if (f.nullBit >= 0)
        rec[nullFlagsOffset + f.nullBit / 8] = char(rec[nullFlagsOffset + f.nullBit / 8] & ~(1 << (f.nullBit % 8)));
    return true;
}

// Stores the bytes in the memo file first and puts the block number into the record last, so a
// failed write leaves the old pointer in place. The null flag is left to the callers.
bool DbfFile::Impl::setMemo(char* rec, int field, QByteArrayView bytes, std::uint32_t type)
{
    const FieldInfo& f = info[std::size_t(field)];
    if (f.kind != Kind::Memo)
        return failField(field, QStringLiteral("not a memo field"));
    if (!writable())
        return false;
    // Pointer 0 is what memoBytes reads back as empty, so this case needs neither the memo file
    // nor its lock.
    if (bytes.isEmpty()) {
        putMemoPointer(f, rec + f.offset, 0);
        return true;
    }
    if (!memo)
        return failField(field, QStringLiteral("memo file missing"));
    QString err;
    // Shared opens take turns at allocating memo blocks through this one byte. An exclusive open
    // has no rivals and skips the lock.
    if (!exclusive && !ofdLockWait(fd, dbflock::kMemo, 1, LockKind::Write, &err))
        return failField(field, err, DbfError::Io);
    // The cached value is handed over only under an exclusive open; in a shared one another
    // process may have allocated blocks since.
    const std::optional<std::uint32_t> block = memo->write(bytes, type, exclusive ? &memoNextCache : nullptr, &err);
    // Released before the result is checked, so a failed write does not leave other processes
    // waiting.
    if (!exclusive)
        ofdUnlock(fd, dbflock::kMemo, 1);
    if (!block)
        return failField(field, err, DbfError::Io);  // a full disk, not a bad value
    // A pointer kept as digits in fewer than 10 columns cannot hold block 1000000000. Ten columns
    // suffice for any 32-bit number (at most 4294967295).
    if (!f.memoBinaryPointer && *block > 999999999u && f.def.width < 10)
        return failField(field, QStringLiteral("memo file too large for the pointer"));
    putMemoPointer(f, rec + f.offset, *block);
    return true;
}

// ---------------------------------------------------------------------------------------------
// DbfFile: values

std::optional<Value> DbfFile::value(std::uint32_t recno, int field)
{
    return guarded(*d, std::optional<Value>(), [&]() -> std::optional<Value> {
        if (field < 0 || field >= fieldCount()) {
            d->fail(QStringLiteral("no field number %1").arg(field), DbfError::BadField);
            return std::nullopt;
        }
        // Left uninitialized because it is used only after readRecord has succeeded.
        QByteArray rec(d->recordLength, Qt::Uninitialized);
        if (!d->readRecord(recno, rec.data()))
            return std::nullopt;
        return d->value(rec.constData(), field);
    });
}

// Decodes bytes the caller already holds, without reading the record again; a memo field still
// goes to the memo file. A longer buffer is accepted here, while the setters insist on the exact
// length.
std::optional<Value> DbfFile::value(QByteArrayView record, int field)
{
    return guarded(*d, std::optional<Value>(), [&]() -> std::optional<Value> {
        if (field < 0 || field >= fieldCount()) {
            d->fail(QStringLiteral("no field number %1").arg(field), DbfError::BadField);
            return std::nullopt;
        }
        if (record.size() < d->recordLength) {
            d->fail(QStringLiteral("record buffer too short"), DbfError::BadValue);
            return std::nullopt;
        }
        return d->value(record.data(), field);
    });
}

// A view into the caller's buffer, valid only as long as that buffer. It is the raw field at full
// width: null flags are ignored, a variable field includes its length byte, and a memo field gives
// its pointer. Bad arguments give an empty view and record no error.
QByteArrayView DbfFile::fieldBytes(QByteArrayView record, int field) const
{
    if (field < 0 || field >= fieldCount() || record.size() < d->recordLength)
        return {};
    const FieldInfo& f = d->info[std::size_t(field)];
    return QByteArrayView(record.data() + f.offset, f.def.width);
}

std::optional<bool> DbfFile::isDeleted(std::uint32_t recno)
{
    QByteArray rec;
    if (!readRecord(recno, rec))
        return std::nullopt;
    return isDeleted(rec);
}

std::optional<QByteArray> DbfFile::memoBytes(QByteArrayView record, int field)
{
    return guarded(*d, std::optional<QByteArray>(), [&]() -> std::optional<QByteArray> {
        if (field < 0 || field >= fieldCount() || record.size() < d->recordLength) {
            d->fail(QStringLiteral("no field number %1").arg(field), DbfError::BadField);
            return std::nullopt;
        }
        return d->memoBytes(record.data(), field);
    });
}

// Byte 0 stays a space, which marks a record as not deleted.
QByteArray DbfFile::blankRecord() const
{
    QByteArray rec(d->recordLength, ' ');
    for (const FieldInfo& f : d->info)
        blankField(f, rec.data() + f.offset);
    // The fill above would leave 0x20 in each flag byte, that is bit 5 set, and the field owning
    // that bit would read as null or shortened. Hence the zeroing, after all fields are blanked.
    if (d->nullFlagsOffset >= 0)
        std::memset(rec.data() + d->nullFlagsOffset, 0, std::size_t(d->nullFlagsWidth));
    return rec;
}

bool DbfFile::setValue(QByteArray& record, int field, const Value& value)
{
    return guarded(*d, false, [&] {
        if (field < 0 || field >= fieldCount())
            return d->fail(QStringLiteral("no field number %1").arg(field), DbfError::BadField);
        if (record.size() != d->recordLength)
            return d->fail(QStringLiteral("record buffer of a wrong size"), DbfError::BadValue);
        return d->setValue(record.data(), field, value);
    });
}

bool DbfFile::setMemoBytes(QByteArray& record, int field, QByteArrayView bytes)
{
    return guarded(*d, false, [&] {
        if (field < 0 || field >= fieldCount())
            return d->fail(QStringLiteral("no field number %1").arg(field), DbfError::BadField);
        if (record.size() != d->recordLength)
            return d->fail(QStringLiteral("record buffer of a wrong size"), DbfError::BadValue);
        // The field type picks the tag stored with the memo; setValue, which takes text, always
        // tags it as text.
        const char t = d->info[std::size_t(field)].def.type;
        const std::uint32_t type = t == 'G' ? MemoFile::kTypeObject : t == 'P' ? MemoFile::kTypePicture : MemoFile::kTypeText;
        if (!d->setMemo(record.data(), field, bytes, type))
            return false;
        const FieldInfo& f = d->info[std::size_t(field)];
        // An empty memo stored here is therefore a value and no longer null.
        if (f.nullBit >= 0)
            record[d->nullFlagsOffset + f.nullBit / 8] = char(record[d->nullFlagsOffset + f.nullBit / 8] & ~(1 << (f.nullBit % 8)));
        return true;
    });
}

// Fields not named in `values` keep their blank form. The record is built completely in memory and
// appended only when every value was accepted, so a bad value adds no record.
std::optional<std::uint32_t> DbfFile::append(const FieldValues& values)
{
    return guarded(*d, std::optional<std::uint32_t>(), [&]() -> std::optional<std::uint32_t> {
        if (!d->writable())
            return std::nullopt;
        QByteArray rec = blankRecord();
        for (const auto& [field, v] : values) {
            if (field < 0 || field >= fieldCount()) {
                d->fail(QStringLiteral("no field number %1").arg(field), DbfError::BadField);
                return std::nullopt;
            }
            if (!d->setValue(rec.data(), field, v))
                return std::nullopt;
        }
        std::uint32_t recno = 0;
        if (!d->appendRecords(rec.constData(), 1, &recno))
            return std::nullopt;
        return recno;
    });
}

}  // namespace dufo
