// Rows carried between two table layouts: fields paired by name, values converted, rows copied.
#include "platform/table/file/dbf_impl.h"

#include <cstring>

namespace dufo {

using namespace dbfimpl;

namespace dbfimpl {

// ---- mapping fields between two tables by name

enum class Family { Text, Bytes, Number, Date, Logical, Raw };

// Groups field kinds into the families between which values may be carried. Char, Memo and Var
// each split on their binary marking, so a text field and a binary field never pair up even when
// their kinds agree.
Family familyOf(const FieldInfo& f)
{
    switch (f.kind) {
    case Kind::Char: return f.def.binary ? Family::Bytes : Family::Text;
    case Kind::Memo: return f.memoBinary ? Family::Bytes : Family::Text;
    case Kind::Var: return f.def.binary || f.def.type == 'Q' ? Family::Bytes : Family::Text;
    case Kind::Numeric:
    case Kind::Integer:
    case Kind::Currency:
    case Kind::Double: return Family::Number;
    case Kind::Date:
    case Kind::DateTime: return Family::Date;
    case Kind::Logical: return Family::Logical;
    case Kind::Raw: return Family::Raw;
    }
    return Family::Raw;
}

// Pairs the fields of dst with those of src by name. Fields of dst without a partner stay blank.
std::optional<QString> planMapping(const DbfFile::Impl& src, const DbfFile::Impl& dst, std::vector<FieldMap>& out)
{
    // The walk goes over the fields of dst, so a field of src that no dst field names is dropped
    // without a message. Names compare without regard to case, and the first match in src wins.
    // The result is nullopt on success and the error text on failure, in which case out may
    // already hold earlier pairs.
    for (int j = 0; j < int(dst.info.size()); ++j) {
        const FieldInfo& t = dst.info[std::size_t(j)];
        int i = -1;
        for (int k = 0; k < int(src.info.size()); ++k) {
            if (src.info[std::size_t(k)].def.name.compare(t.def.name, Qt::CaseInsensitive) == 0) {
                i = k;
                break;
            }
        }
        if (i < 0)
            continue;
        const FieldInfo& s = src.info[std::size_t(i)];
        const Family fs = familyOf(s);
        const Family ft = familyOf(t);
        const bool sameCp = src.cp == dst.cp;
        // Memo content can move undecoded when both sides are binary, or both are text in one code
        // page. Text memos whose code pages differ fall through to Convert.
        if (s.kind == Kind::Memo && t.kind == Kind::Memo && (fs == Family::Bytes || sameCp) && fs == ft) {
            out.push_back({i, j, FieldMap::MemoRaw});
            continue;
        }
        // A byte copy needs the same type, width, decimals and binary marking, and no null bit on
        // either side, because that bit lies outside the field's own bytes. A memo is excluded
        // since its field holds a pointer into its own table's memo file. Char text also needs
        // equal code pages: a C field of width 10 with differing ones is converted.
        if (s.kind == t.kind && s.kind != Kind::Memo && s.def.type == t.def.type && s.def.width == t.def.width
            && s.def.decimals == t.def.decimals && s.def.binary == t.def.binary && s.nullBit < 0 && t.nullBit < 0
            && (s.kind != Kind::Char || sameCp || s.def.binary)) {
            out.push_back({i, j, FieldMap::Raw});
            continue;
        }
        // Identical unknown types still reach this point when one side has a null bit. Their bytes
        // are copied, and any other pairing leaves the dst field blank instead of failing the
        // plan.
        if (fs == Family::Raw || ft == Family::Raw) {
            if (fs == ft && s.def.width == t.def.width && s.def.type == t.def.type)
                out.push_back({i, j, FieldMap::Raw});
            continue;  // unknown types are not converted
        }
        if (fs != ft)
            return QStringLiteral("%1, field %2: cannot take %3 values from %4")
                .arg(dst.tableName, t.def.name, typeText(s.def), src.tableName);
        out.push_back({i, j, FieldMap::Convert});
    }
    return std::nullopt;
}

// Fills dstRec (a blank record of dst) from srcRec.
bool convertRow(DbfFile::Impl& src, const char* srcRec, DbfFile::Impl& dst, char* dstRec,
                const std::vector<FieldMap>& plan)
{
    // The deletion mark travels with the row; any first byte other than '*' becomes a space.
    dstRec[0] = srcRec[0] == '*' ? '*' : ' ';
    for (const FieldMap& m : plan) {
        const FieldInfo& s = src.info[std::size_t(m.src)];
        const FieldInfo& t = dst.info[std::size_t(m.dst)];
        switch (m.how) {
        case FieldMap::Raw:
            // One width serves for both records because planMapping chooses Raw only where the
            // widths are equal.
            std::memcpy(dstRec + t.offset, srcRec + s.offset, std::size_t(t.def.width));
            break;
        case FieldMap::MemoRaw: {
            // Null bits count from the low bit of each byte: nullBit 10 is bit 2 of byte 1. A null
            // memo is settled here without reading memo content, and becomes null in dst only if
            // the field there has a null bit.
            if (s.nullBit >= 0 && (std::uint8_t(srcRec[src.nullFlagsOffset + s.nullBit / 8]) >> (s.nullBit % 8)) & 1) {
                if (t.nullBit >= 0 && !dst.setValue(dstRec, m.dst, Value()))
                    return false;
                break;
            }
            std::uint32_t type = MemoFile::kTypeText;
            const std::optional<QByteArray> bytes = src.memoBytes(srcRec, m.src, &type);
            if (!bytes) {
                // Errors are handed to dst, since the caller looks for them on the writing side.
                dst.error = src.error;
                return false;
            }
            if (!dst.setMemo(dstRec, m.dst, *bytes, type))
                return false;
            break;
        }
        case FieldMap::Convert: {
            const std::optional<Value> v = src.value(srcRec, m.src);
            if (!v) {
                dst.error = src.error;
                return false;
            }
            if (v->isNull() && t.nullBit < 0)
                break;  // stays blank
            if (!dst.setValue(dstRec, m.dst, *v))
                return false;
            break;
        }
        }
    }
    return true;
}



// Visits rows 1..last of src: the written ones read in large blocks, then those held in memory
// (src has no pending appends).
bool forEachRow(DbfFile::Impl& src, std::uint32_t last, DbfFile::Impl& reportTo,
                const std::function<bool(std::uint32_t, const char*)>& visit)
{
    // At least one row per block, even if a record is longer than 256 KB. With records of 100
    // bytes a block holds 2621 rows.
    const std::uint32_t perBlock = std::uint32_t(std::max(1, (256 * 1024) / src.recordLength));
    const std::uint32_t written = std::min(last, src.count);
    QByteArray block;
    QString err;
    for (std::uint32_t r = 1; r <= written;) {
        // The last block is cut to what remains: for 3000 written rows of 100 bytes, the blocks
        // hold 2621 and 379.
        const std::uint32_t rows = std::min(perBlock, written - r + 1);
        block.resize(qsizetype(rows) * src.recordLength);
        if (!readAt(src.fd, block.data(), std::size_t(block.size()), src.recordOffset(r), &err))
            return reportTo.fail(QStringLiteral("%1, record %2: %3").arg(src.tableName).arg(r).arg(err));
        for (std::uint32_t i = 0; i < rows; ++i) {
            // A false from visit ends the walk at once. No error is set here, so the visitor must
            // have recorded its own.
            if (!visit(r + i, block.constData() + qsizetype(i) * src.recordLength))
                return false;
        }
        r += rows;
    }
    DUFO_ASSERT(last <= src.totalRows(), "rows visited are rows of the table");
    for (std::uint32_t r = written + 1; r <= last; ++r) {
        // Rows past src.count lie back to back in pending. With count 10, row 11 is at offset 0
        // and row 12 at one record length.
        if (!visit(r, src.pending.constData() + qsizetype(r - src.count - 1) * src.recordLength))
            return false;
    }
    return true;
}

// Rows of `src` through `plan` into the writer.
bool copyRows(DbfFile::Impl& src, DbfFile::Impl& w, const std::vector<FieldMap>* plan,
              const RecordFilter& filter, bool dropDeleted)
{
    QByteArray blank(w.recordLength, ' ');
    for (const FieldInfo& f : w.info)
        blankField(f, blank.data() + f.offset);
    // The record was filled with spaces, and a space (0x20) left in the null flags would read as
    // bit 5 set.
    if (w.nullFlagsOffset >= 0)
        std::memset(blank.data() + w.nullFlagsOffset, 0, std::size_t(w.nullFlagsWidth));
    QByteArray out;
    return forEachRow(src, src.totalRows(), w, [&](std::uint32_t recno, const char* rec) {
        // Returning true skips the row and goes on; false would end the whole copy.
        if (dropDeleted && rec[0] == '*')
            return true;
        if (filter && !filter(recno, QByteArrayView(rec, src.recordLength)))
            return true;
        if (plan) {
            // Starting again from the template keeps values of the previous row out of unmapped
            // fields. QByteArray detaches on data(), so writing to out leaves blank untouched.
            out = blank;
            if (!convertRow(src, rec, w, out.data(), *plan))
                return false;
        } else {
            // same structure: the bytes, memos moved to the new memo file
            out = QByteArray(rec, src.recordLength);
            // Without a plan, field f of src must be field f of w, at the same offset. The copied
            // memo pointers still refer to src's memo file, so each nonzero one is replaced by
            // storing its content again through w.
            for (int f = 0; f < int(src.info.size()); ++f) {
                const FieldInfo& fi = src.info[std::size_t(f)];
                if (fi.kind != Kind::Memo || memoPointer(fi, rec + fi.offset) == 0)
                    continue;
                std::uint32_t type = MemoFile::kTypeText;
                const std::optional<QByteArray> bytes = src.memoBytes(rec, f, &type);
                if (!bytes) {
                    w.error = src.error;
                    return false;
                }
                if (!w.setMemo(out.data(), f, *bytes, type))
                    return false;
            }
        }
        std::uint32_t first = 0;
        return w.appendRecords(out.constData(), 1, &first);
    });
}

}  // namespace dbfimpl

}  // namespace dufo
