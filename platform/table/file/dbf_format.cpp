// Table headers: versions, field validation, building a new header.
#include "platform/table/file/dbf_impl.h"

#include <QDate>
#include <QSet>
#include <cstring>

namespace dufo::dbfimpl {

// These versions are also part of isKnownVersion; a new visual version has to be added in both
// places.
bool isVisualVersion(std::uint8_t v)
{
    return v == 0x30 || v == 0x31 || v == 0x32;
}

bool isKnownVersion(std::uint8_t v)
{
    switch (v) {
    case 0x03: case 0x04: case 0x05:             // dBase III/IV/V, FoxPro without memo
    case 0x30: case 0x31: case 0x32:             // visual format
    case 0x43: case 0x63: case 0x83: case 0x8B:  // dBase with memo
    case 0x8E: case 0xCB: case 0xF5: case 0xFB:  // dBase IV SQL, FoxPro 2 / FoxBASE with memo
        return true;
    default:
        return false;
    }
}

namespace {

// Returns the width a type dictates, or 0 where the caller chooses it, as for C, N and F. Only the
// memo pointer depends on the format: 4 bytes in the visual one, 10 in the others.
int fixedWidth(char type, DbfFormat format)
{
    switch (type) {
    case 'D': return 8;
    case 'L': return 1;
    case 'M': return format == DbfFormat::Visual ? 4 : 10;
    case 'I': return 4;
    case 'T': return 8;
    case 'Y': return 8;
    case 'B': return 8;
    default: return 0;
    }
}

// The letters are upper case, so the type must have gone through normalizedFields first. An F
// field, for example, is refused in dBase III.
bool typeAllowed(char type, DbfFormat format)
{
    switch (format) {
    case DbfFormat::Visual: return QByteArrayView("CNFDLMITYB").contains(type);
    case DbfFormat::FoxPro2: return QByteArrayView("CNFDLM").contains(type);
    case DbfFormat::DBase3: return QByteArrayView("CNDL").contains(type);
    }
    return false;
}

// Low byte first, as the header wants it: 300 is 0x012C and is stored as 2C 01.
void put16(char* p, int v)
{
    p[0] = char(v & 0xFF);
    p[1] = char((v >> 8) & 0xFF);
}

}  // namespace

// Brings field definitions to the one form the other functions here expect. It changes what is
// merely loose and leaves real mistakes for validateFields to report.
QList<FieldDef> normalizedFields(const QList<FieldDef>& fields, DbfFormat format)
{
    QList<FieldDef> out;
    out.reserve(fields.size());
    for (FieldDef f : fields) {
        f.name = f.name.trimmed().toUpper();
        f.type = char(QChar::fromLatin1(f.type).toUpper().toLatin1());
        const int fixed = fixedWidth(f.type, format);
        // Only a width of 0 is filled in. A date given with width 10 keeps it, so that validation
        // can refuse it.
        if (fixed != 0 && f.width == 0)
            f.width = fixed;
        // Decimals mean something for N, F and B alone; for other types they are dropped and not
        // reported.
        if (f.type != 'N' && f.type != 'F' && f.type != 'B')
            f.decimals = 0;
        out.append(f);
    }
    return out;
}

// Looks for the upper-case M only, so it needs normalized fields.
bool formatHasMemo(const QList<FieldDef>& fields)
{
    for (const FieldDef& f : fields) {
        if (f.type == 'M')
            return true;
    }
    return false;
}

// FoxPro 2 marks the presence of a memo file in the version byte itself. The visual format keeps
// one version and sets a flag at byte 28, which buildHeader does.
std::uint8_t versionFor(const QList<FieldDef>& fields, DbfFormat format)
{
    switch (format) {
    case DbfFormat::Visual: return 0x30;
    case DbfFormat::FoxPro2: return formatHasMemo(fields) ? 0xF5 : 0x03;
    case DbfFormat::DBase3: return 0x03;
    }
    return 0x30;
}

// Expects fields that passed validateFields and were normalized; it checks nothing itself. The
// layout is 32 fixed bytes, 32 for each field, an end mark and, in the visual format, the backlink
// area. The record count stays 0, and the caller appends the end-of-file mark.
QByteArray buildHeader(const QList<FieldDef>& fields, DbfFormat format, CodePage cp, std::uint64_t stamp)
{
    const bool visual = format == DbfFormat::Visual;
    int nullable = 0;
    for (const FieldDef& f : fields)
        nullable += f.nullable ? 1 : 0;
    // One bit for each nullable field, rounded up to whole bytes: 8 fields need 1 byte, 9 need 2.
    // These bytes form an extra hidden field, which also takes a descriptor.
    const int nullWidth = nullable ? (nullable + 7) / 8 : 0;
    const int descriptors = int(fields.size()) + (nullable ? 1 : 0);
    const int headerLength = 32 + 32 * descriptors + 1 + (visual ? kBacklinkSize : 0);
    // Starts at 1 for the deletion mark in front of each record. C(10) and a nullable N(8,2) give
    // 1 + 1 + 10 + 8 = 20.
    int recordLength = 1 + nullWidth;
    for (const FieldDef& f : fields)
        recordLength += f.width;

    // Zero filling matters: bytes not set below, such as the record count, the end of short field
    // names and the backlink, must be zero.
    QByteArray h(headerLength, '\0');
    char* p = h.data();
    p[0] = char(versionFor(fields, format));
    const QDate today = QDate::currentDate();
    // The year is one byte counted from 1900, so 2024 is stored as 124.
    p[1] = char(today.year() - 1900);
    p[2] = char(today.month());
    p[3] = char(today.day());
    put16(p + 8, headerLength);
    put16(p + 10, recordLength);
    for (int i = 0; i < 8; ++i)
        p[kStampOffset + i] = char((stamp >> (8 * i)) & 0xFF);
    if (visual && formatHasMemo(fields))
        p[28] = 0x02;
    p[29] = char(dbfCodePageMark(cp));

    // Field offsets count from the start of the record, whose byte 0 is the deletion mark.
    int offset = 1;
    char* d = p + 32;
    // Writes one descriptor and moves both d and offset on, so calls must come in the order of the
    // fields in the record.
    auto descriptor = [&](const QByteArray& name, char type, int width, int decimals, std::uint8_t flags) {
        // At most 10 of the 11 name bytes are copied, which keeps the last one zero as the
        // terminator.
        std::memcpy(d, name.constData(), std::size_t(std::min<qsizetype>(name.size(), 10)));
        d[11] = type;
        if (visual) {
            d[12] = char(offset & 0xFF);
            d[13] = char((offset >> 8) & 0xFF);
            d[14] = char((offset >> 16) & 0xFF);
            d[15] = char((offset >> 24) & 0xFF);
        }
        d[16] = char(width);
        d[17] = char(decimals);
        if (visual)
            d[18] = char(flags);
        offset += width;
        d += 32;
    };
    for (const FieldDef& f : fields) {
        std::uint8_t flags = 0;
        if (f.nullable)
            flags |= 0x02;
        if (f.binary)
            flags |= 0x04;
        descriptor(f.name.toLatin1(), f.type, f.width, f.decimals, flags);
    }
    // The null bits come after the user's fields. Their width is already counted in recordLength,
    // so the offsets end exactly at the record length.
    if (nullable)
        descriptor(QByteArrayLiteral("_NullFlags"), '0', nullWidth, 0, 0x05);
    *d = 0x0D;
    return h;
}

}  // namespace dufo::dbfimpl

namespace dufo {

// Returns nullopt when the fields can make a table, else the first problem found. Everything is
// checked on the normalized copy, so lower-case names, surrounding spaces and fixed widths left at
// 0 are accepted. create calls it before it touches the disk.
std::optional<QString> DbfFile::validateFields(const QList<FieldDef>& input, DbfFormat format)
{
    using namespace dbfimpl;
    if (input.isEmpty())
        return QStringLiteral("a table needs at least one field");
    if (input.size() > 255)
        return QStringLiteral("too many fields (%1, at most 255)").arg(input.size());
    const QList<FieldDef> fields = normalizedFields(input, format);
    QSet<QString> names;
    int recordLength = 1;
    int nullable = 0;
    for (const FieldDef& f : fields) {
        const QString& n = f.name;
        if (n.isEmpty() || n.size() > 10)
            return QStringLiteral("field name \"%1\": 1 to 10 characters").arg(n);
        for (qsizetype i = 0; i < n.size(); ++i) {
            const QChar c = n[i];
            // The comparison is with plain A to Z, so accented letters are refused. Digits are
            // allowed from the second character on.
            const bool ok = (c >= u'A' && c <= u'Z') || c == u'_' || (i > 0 && c >= u'0' && c <= u'9');
            if (!ok)
                return QStringLiteral("field name \"%1\": letters, digits and _ only, starting with a letter").arg(n);
        }
        // buildHeader gives this name to its hidden field. The comparison is in upper case because
        // names were normalized.
        if (n == QLatin1String("_NULLFLAGS"))
            return QStringLiteral("field name \"%1\" is reserved").arg(n);
        // Names are already in upper case here, so Name and NAME count as the same.
        if (names.contains(n))
            return QStringLiteral("field name \"%1\" appears twice").arg(n);
        names.insert(n);
        if (!typeAllowed(f.type, format))
            return QStringLiteral("field %1: type %2 is not available in this table format")
                .arg(n, QChar::fromLatin1(f.type));
        const int fixed = fixedWidth(f.type, format);
        if (fixed != 0 && f.width != fixed)
            return QStringLiteral("field %1: type %2 has width %3").arg(n, QChar::fromLatin1(f.type)).arg(fixed);
        switch (f.type) {
        case 'C':
            if (f.width < 1 || f.width > 254)
                return QStringLiteral("field %1: text width 1 to 254").arg(n);
            break;
        case 'N':
        case 'F':
            if (f.width < 1 || f.width > 20)
                return QStringLiteral("field %1: numeric width 1 to 20").arg(n);
            // Decimals need room for the point and one digit before it: width 5 allows 3 decimals,
            // as in 1.234, but not 4.
            if (f.decimals < 0 || f.decimals > 18 || (f.decimals > 0 && f.decimals > f.width - 2))
                return QStringLiteral("field %1: %2 decimals do not fit width %3").arg(n).arg(f.decimals).arg(f.width);
            break;
        case 'B':
            if (f.decimals < 0 || f.decimals > 18)
                return QStringLiteral("field %1: 0 to 18 decimals").arg(n);
            break;
        default:
            break;
        }
        if (f.nullable && format != DbfFormat::Visual)
            return QStringLiteral("field %1: null values need the visual table format").arg(n);
        if (f.binary && (format != DbfFormat::Visual || (f.type != 'C' && f.type != 'M')))
            return QStringLiteral("field %1: binary applies to C and M fields of the visual format").arg(n);
        nullable += f.nullable ? 1 : 0;
        recordLength += f.width;
    }
    // Counts the hidden null bytes in the same way as buildHeader; the two sums must stay equal.
    recordLength += nullable ? (nullable + 7) / 8 : 0;
    // The header keeps the record length in 16 bits, so it could not hold more than 65535.
    if (recordLength > 65500)
        return QStringLiteral("record length %1 exceeds 65500").arg(recordLength);
    return std::nullopt;
}

}  // namespace dufo
