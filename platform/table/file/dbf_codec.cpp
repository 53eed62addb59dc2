// Field values to and from their bytes in a record.
#include "platform/table/file/dbf_impl.h"

#include <QTime>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace dufo::dbfimpl {

namespace {

using Mantissa = Decimal::Mantissa;

using dbfimpl::le32;
using dbfimpl::putLe32;
// Joins two little-endian 32-bit reads. Both halves are widened to 64 bits before the shift, since
// shifting a 32-bit value by 32 would be undefined. Reads 8 bytes with no bounds check, so callers
// rely on kindOf having fixed the field width at 8.
std::uint64_t le64(const char* p)
{
    return std::uint64_t(le32(p)) | (std::uint64_t(le32(p + 4)) << 32);
}
void putLe64(char* p, std::uint64_t v)
{
    putLe32(p, std::uint32_t(v));
    putLe32(p + 4, std::uint32_t(v >> 32));
}

QString latin1(const char* p, int n)
{
    return QString::fromLatin1(p, n);
}

}  // namespace

// The encoders report through an optional string: nullopt means the bytes were written, text means
// the value was refused. This builds the text for a value of the wrong type.
std::optional<QString> typeMismatch(const char* expected, const Value& v)
{
    return QStringLiteral("type mismatch: %1 expected, got %2").arg(QLatin1String(expected),
                                                                   QLatin1String(typeName(v.type())));
}

// Right-justifies text in the field and fills the left with spaces: "42" in width 5 becomes three
// spaces and 42. Needs len <= width; a longer text would make the memset size wrap to a huge
// number.
void writeDigits(char* p, int width, const char* text, int len)
{
    std::memset(p, ' ', std::size_t(width - len));
    std::memcpy(p + width - len, text, std::size_t(len));
}

namespace {


// Text longer than the field is cut without an error, and shorter text is padded with spaces. A
// character the code page lacks does not fail the write either; in a single-byte page encodeText
// puts a question mark in its place.
std::optional<QString> encodeTextField(const FieldInfo& f, char* p, const Value& v, const CodePageTable& cp)
{
    if (v.type() != Value::Type::Text)
        return typeMismatch("text", v);
    const QString s = v.text();
    // Binary fields take the Latin-1 table, which maps each byte to the character of the same
    // number, so bytes survive a round trip whatever the table's code page.
    const CodePageTable& table = f.def.binary ? latin1Table() : cp;
    const int width = f.def.width;
    const int out = encodeText(table, s, p, width);
    if (out < width)
        std::memset(p + out, ' ', std::size_t(width - out));
    return std::nullopt;
}

std::optional<QString> encodeDate(const FieldInfo& f, char* p, const Value& v)
{
    QDate d;
    if (v.type() == Value::Type::Date)
        d = v.date();
    else if (v.type() == Value::Type::DateTime)
        d = v.dateTime().date();
    else
        return typeMismatch("date", v);
    // An invalid date stands for the empty one and is stored as eight spaces, which plainDate
    // reads back as 0 and decodeField as an empty date.
    if (!d.isValid()) {
        std::memset(p, ' ', 8);
        return std::nullopt;
    }
    int year, month, day;
    d.getDate(&year, &month, &day);
    // The field has four digits for the year, so a larger or negative year has no representation.
    if (year < 1 || year > 9999)
        return QStringLiteral("date %1 outside the years 1..9999").arg(d.toString(Qt::ISODate));
    // yyyymmdd
    for (int k = 7, n = year * 10000 + month * 100 + day; k >= 0; --k, n /= 10)
        p[k] = char('0' + n % 10);
    (void)f;
    // The digits are filled from the right out of one number: 5 March 2024 gives 20240305, and the
    // year 33 keeps its leading zeros as 0033.
    return std::nullopt;
}

// Stores a Julian day number and the milliseconds since midnight, each as a little-endian 32-bit
// integer. 1 January 2000 at 00:00:01 becomes 2451545 and 1000. No time zone is written, just the
// date and clock time the value shows.
std::optional<QString> encodeDateTime(char* p, const Value& v)
{
    QDateTime dt;
    if (v.type() == Value::Type::DateTime) {
        dt = v.dateTime();
    } else if (v.type() == Value::Type::Date) {
        // A plain date is taken as its midnight. An empty date leaves dt invalid, so it falls into
        // the blank case below.
        if (v.date().isValid())
            dt = QDateTime(v.date(), QTime(0, 0));
    } else {
        return typeMismatch("date-time", v);
    }
    if (!dt.isValid() || !dt.date().isValid()) {
        // Eight zero bytes mean no value; decodeField reads them back as an empty date-time.
        std::memset(p, 0, 8);
        return std::nullopt;
    }
    const qint64 jd = dt.date().toJulianDay();
    // The day is read back as a signed 32-bit number and values of zero or less count as empty, so
    // just 1 to 0x7FFFFFFF can be stored.
    if (jd <= 0 || jd > 0x7FFFFFFF)
        return QStringLiteral("date-time outside the range of the field");
    putLe32(p, std::uint32_t(jd));
    putLe32(p + 4, std::uint32_t(dt.time().msecsSinceStartOfDay()));
    return std::nullopt;
}

}  // namespace

namespace {

// The reverse pages of a table whose toUnicode is filled; the first byte of a character wins.
void buildPages(CodePageTable& table)
{
    // slot[h] is the storage index of the page for high byte h, or -1 while no character of the
    // table has that high byte.
    std::array<int, 256> slot{};
    slot.fill(-1);
    int used = 1;  // storage[0]: the page of characters the code page lacks
    for (char16_t c : table.toUnicode)
        if (slot[c >> 8] < 0)
            slot[c >> 8] = used++;
    // The storage gets its final size before pointers into it are taken below. Growing it later
    // would leave table.pages dangling.
    table.storage.resize(std::size_t(used));
    for (auto& page : table.storage)
        page.fill(-1);
    for (int hi = 0; hi < 256; ++hi)
        table.pages[std::size_t(hi)] = table.storage[std::size_t(slot[std::size_t(hi)] < 0 ? 0 : slot[std::size_t(hi)])].data();
    // Bytes are visited in ascending order and an entry already set is kept. If two bytes decode
    // to the same character, encoding it yields the lower byte.
    for (int b = 0; b < 256; ++b) {
        const char16_t c = table.toUnicode[std::size_t(b)];
        std::int16_t& out = table.storage[std::size_t(slot[c >> 8])][c & 0xff];
        if (out < 0)
            out = std::int16_t(b);
    }
}

}  // namespace

const CodePageTable& latin1Table()
{
    // Built once on first use, under the language's guarantee for static locals, and kept for the
    // life of the process, so the returned reference never expires.
    static const CodePageTable* t = [] {
        auto* table = new CodePageTable;
        for (int b = 0; b < 256; ++b)
            table->toUnicode[std::size_t(b)] = char16_t(b);
        buildPages(*table);
        return table;
    }();
    return *t;
}

// Returns the shared table for a code page, building it on first use. Finished tables stay for the
// life of the process, so callers may hold the reference. Safe to call from several threads:
// building may happen twice, but one result is published.
const CodePageTable& codePageTable(CodePage cp)
{
    auto build = [](CodePage page) {
        auto* table = new CodePageTable;
        char bytes[256];
        for (int b = 0; b < 256; ++b)
            bytes[b] = char(b);
        // The 256 single bytes are decoded in one call, and character b of the result is the
        // meaning of byte b. That holds only when the result has exactly 256 characters; otherwise
        // ASCII is kept and the upper half becomes question marks.
        const QString s = decode(QByteArrayView(bytes, 256), page);
        for (int b = 0; b < 256; ++b)
            table->toUnicode[std::size_t(b)] = s.size() == 256 ? s[b].unicode() : char16_t(b < 0x80 ? b : u'?');
        buildPages(*table);
        return table;
    };
    // In a multi-byte page a byte from 0x80 up has no meaning alone, so it maps to the replacement
    // character. The reverse map is not used for such pages: encodeText and decodeText see
    // multiByte and go through the converter with the stored page.
    auto buildMultiByte = [](CodePage page) {
        auto* table = new CodePageTable;
        for (int b = 0; b < 256; ++b)
            table->toUnicode[std::size_t(b)] = b < 0x80 ? char16_t(b) : char16_t(0xFFFD);
        buildPages(*table);
        table->multiByte = true;
        table->page = page;
        return table;
    };
    // Each code page's table is built the first time a table of that page is opened: building
    // one asks the converter for its 256 characters, which loads that page's conversion module;
    // building all of them at the first open cost most of a cold start.
    constexpr int kPages = int(CodePage::Cp950) + 1;
    // UTF-8 and numbers outside the enumeration get the Latin-1 table. The range test also guards
    // the array index below.
    if (int(cp) < 0 || int(cp) >= kPages || cp == CodePage::Utf8)
        return latin1Table();
    static std::array<std::atomic<const CodePageTable*>, kPages> built{};
    std::atomic<const CodePageTable*>& slot = built[std::size_t(cp)];
    // The acquire load pairs with the release in the exchange below: a thread that sees the
    // pointer also sees the completely filled table.
    if (const CodePageTable* ready = slot.load(std::memory_order_acquire))
        return *ready;
    const CodePageTable* made = isMultiByte(cp) ? buildMultiByte(cp) : build(cp);
    const CodePageTable* expected = nullptr;
    // Publishes the table only if the slot is still null. On failure the exchange puts the
    // winner's pointer into expected, which is what gets returned after the local copy is deleted.
    if (!slot.compare_exchange_strong(expected, made, std::memory_order_acq_rel)) {
        delete made;  // another thread built it first
        return *expected;
    }
    return *made;
}

// Turns n bytes into text without trimming, so the padding spaces of a field stay in the result.
QString decodeText(const CodePageTable& table, const char* p, int n)
{
    if (table.multiByte)
        return decode(QByteArrayView(p, n), table.page);
    QString s(n, Qt::Uninitialized);
    QChar* out = s.data();
    // The cast to an unsigned byte is needed because char may be signed: byte 0xE4 would otherwise
    // index the table at -28.
    for (int i = 0; i < n; ++i)
        out[i] = QChar(table.toUnicode[std::uint8_t(p[i])]);
    return s;
}

// Writes at most width bytes and returns how many were used. The rest of the buffer is left
// untouched, so the caller pads it, as encodeTextField does.
int encodeText(const CodePageTable& table, QStringView s, char* p, int width)
{
    int out = 0;
    const qsizetype n = s.size();
    if (table.multiByte) {
        for (qsizetype i = 0; i < n && out < width; ++i) {
            // A surrogate pair is handed to the converter as one character; each half alone could
            // not be converted.
            const bool pair = s[i].isHighSurrogate() && i + 1 < n && s[i + 1].isLowSurrogate();
            const QByteArray b = encode(s.mid(i, pair ? 2 : 1), table.page);
            // With width 5 and two-byte characters, two fit and the fifth byte is left for
            // padding. Encoding stops there even if a later, narrower character would fit.
            if (out + b.size() > width)
                break;  // a character is never cut
            std::memcpy(p + out, b.constData(), std::size_t(b.size()));
            out += int(b.size());
            if (pair)
                ++i;
        }
        return out;
    }
    for (qsizetype i = 0; i < n && out < width; ++i) {
        const char16_t c = s[i].unicode();
        const std::int16_t b = table.fromUnicode(c);
        // Skips the second half of a surrogate pair, so a character outside the code page costs
        // one question mark and not two.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1].unicode()))
            ++i;
        p[out++] = b < 0 ? '?' : char(b);
    }
    return out;
}

// Picks how a field is read and written from its type letter, width and table format. The width
// tests matter for safety: the decoders read fixed sizes, such as 4 bytes for an integer, without
// checking. A field whose width does not match becomes Raw, which can be shown as Latin-1 text but
// not written.
Kind kindOf(char type, int width, bool visual)
{
    switch (type) {
    case 'C': return Kind::Char;
    case 'N':
    case 'F': return width >= 1 ? Kind::Numeric : Kind::Raw;
    case 'D': return width == 8 ? Kind::Date : Kind::Raw;
    case 'L': return width >= 1 ? Kind::Logical : Kind::Raw;
    case 'I': return width == 4 ? Kind::Integer : Kind::Raw;
    case 'T': return width == 8 ? Kind::DateTime : Kind::Raw;
    case 'Y': return width == 8 ? Kind::Currency : Kind::Raw;
    case 'B':
        // B has two meanings: an 8-byte double in the visual format, a memo pointer in the others.
        if (visual)
            return width == 8 ? Kind::Double : Kind::Raw;
        return width == 4 || width == 10 ? Kind::Memo : Kind::Raw;
    // Memo pointers are 4 bytes wide or 10 wide; memoPointer and putMemoPointer choose the form by
    // the field's memoBinaryPointer.
    case 'M':
    case 'G':
    case 'P': return width == 4 || width == 10 ? Kind::Memo : Kind::Raw;
    case 'W': return visual && width == 4 ? Kind::Memo : Kind::Raw;
    case 'V':
    case 'Q': return visual && width >= 1 ? Kind::Var : Kind::Raw;
    default: return Kind::Raw;
    }
}

QString typeText(const FieldDef& f)
{
    if (f.type == 'N' || f.type == 'F')
        return QStringLiteral("%1(%2,%3)").arg(QChar::fromLatin1(f.type)).arg(f.width).arg(f.decimals);
    if (f.type == 'C')
        return QStringLiteral("C(%1)").arg(f.width);
    return QString(QChar::fromLatin1(f.type));
}

// Zero bytes count as blank alongside spaces, because some field kinds are blanked with zeros and
// others with spaces. An empty range is blank.
bool allBlank(const char* p, int n)
{
    for (int i = 0; i < n; ++i) {
        if (p[i] != ' ' && p[i] != '\0')
            return false;
    }
    return true;
}

// Returns false for anything that is neither blank nor a real calendar date, and leaves yyyymmdd
// untouched then. Blank succeeds with 0, which no real date can produce.
bool plainDate(const char* p, int& yyyymmdd)
{
    if (allBlank(p, 8)) {
        yyyymmdd = 0;
        return true;
    }
    int v = 0;
    for (int i = 0; i < 8; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return false;
        v = v * 10 + (p[i] - '0');
    }
    // 20240229 splits into 2024, 2 and 29 and passes; 20230229 fails because that year has no such
    // day.
    const int y = v / 10000, m = v / 100 % 100, d = v % 100;
    if (y <= 0 || !QDate::isValid(y, m, d))
        return false;
    yyyymmdd = v;
    return true;
}

// Damaged or blank dates and date-times come back as empty values and not as errors, so one bad
// field does not stop the reading of a record.
Value decodeField(const FieldInfo& f, const char* p, const CodePageTable& cp)
{
    const int w = f.def.width;
    switch (f.kind) {
    case Kind::Char: {
        const CodePageTable& table = f.def.binary ? latin1Table() : cp;
        if (table.multiByte)
            return Value(decodeText(table, p, w));
        QString s(w, Qt::Uninitialized);
        QChar* out = s.data();
        for (int i = 0; i < w; ++i)
            out[i] = QChar(table.toUnicode[std::uint8_t(p[i])]);
        return Value(s);
    }
    case Kind::Numeric: {
        const int decimals = std::min(f.def.decimals, int(Decimal::kMaxScale));
        std::int64_t m;
        // plainNumber gets the first try and yields a 64-bit mantissa directly; whatever it
        // declines goes to parseNumber.
        if (plainNumber(p, w, decimals, m))
            return Value(Decimal::fromMantissa(m, decimals));
        return Value(parseNumber(p, w, decimals));
    }
    case Kind::Date: {
        int d;
        if (!plainDate(p, d) || d == 0)
            return Value(QDate());
        return Value(QDate(d / 10000, d / 100 % 100, d % 100));
    }
    case Kind::Logical:
        return Value(plainLogical(p[0]));
    case Kind::Integer:
        return Value(qint64(std::int32_t(le32(p))));
    case Kind::DateTime: {
        if (allBlank(p, 8))
            return Value(QDateTime());
        const std::int32_t jd = std::int32_t(le32(p));
        const std::int32_t ms = std::int32_t(le32(p + 4));
        // A day has 86400000 milliseconds, so the last valid time is 86399999.
        if (jd <= 0 || ms < 0 || ms >= 86400000)
            return Value(QDateTime());
        const QDate d = QDate::fromJulianDay(jd);
        if (!d.isValid() || d.year() < 1 || d.year() > 9999)
            return Value(QDateTime());
        return Value(QDateTime(d, QTime::fromMSecsSinceStartOfDay(ms)));
    }
    case Kind::Currency:
        // Currency is a 64-bit integer counting ten-thousandths: a stored 125000 is 12.5000.
        return Value(Decimal::fromMantissa(Mantissa(std::int64_t(le64(p))), 4));
    case Kind::Double: {
        double x;
        const std::uint64_t bits = le64(p);
        std::memcpy(&x, &bits, 8);
        // the value as its shortest decimal text, never fewer decimals than the field shows
        const int places = std::min(std::max(f.def.decimals, 0), int(Decimal::kMaxScale));
        // Infinities, NaN and magnitudes from 1e36 up are shown as zero with the field's decimals.
        if (!std::isfinite(x) || std::fabs(x) >= 1e36)
            return Value(Decimal::fromMantissa(0, places));
        // From 1e19 up the conversion asks for no decimals. Normalizing drops trailing zeros, and
        // the next line puts back as many as the field shows: 2.5 in a field with 2 decimals
        // becomes 2.50.
        const Decimal d = Decimal::fromDoubleAtEdge(x, std::fabs(x) < 1e19 ? int(Decimal::kMaxScale) : 0).normalized();
        return Value(d.scale() < places ? d.withScale(places) : d);
    }
    case Kind::Var: {  // the whole width; DbfFile::Impl::value reads the length
        return Value(decodeText(f.def.binary || f.def.type == 'Q' ? latin1Table() : cp, p, w));
    }
    case Kind::Memo:   // read by the caller
    case Kind::Raw:
        break;
    }
    return Value(latin1(p, w));
}

// Returns nullopt once the bytes are in place. The checks for type and range come before the
// writes, so a refused value leaves the field as it was.
std::optional<QString> encodeField(const FieldInfo& f, char* p, const Value& v, const CodePageTable& cp)
{
    switch (f.kind) {
    case Kind::Char:
        return encodeTextField(f, p, v, cp);
    case Kind::Numeric:
        return encodeNumber(f, p, v);
    case Kind::Date:
        return encodeDate(f, p, v);
    case Kind::Logical:
        if (v.type() != Value::Type::Logical)
            return typeMismatch("logical", v);
        p[0] = v.logical() ? 'T' : 'F';
        if (f.def.width > 1)
            std::memset(p + 1, ' ', std::size_t(f.def.width - 1));
        return std::nullopt;
    case Kind::Integer: {
        if (!v.isNumeric())
            return typeMismatch("number", v);
        qint64 i;
        if (v.type() == Value::Type::Integer) {
            i = v.integer();
        } else {
            // Fractions are rounded first. The result may still carry a scale, so dividing by its
            // power of ten gives the whole number. The range is tested on the wide mantissa,
            // before narrowing to 64 bits could change the value.
            const Decimal r = v.number().round(0);
            const Mantissa m = r.mantissa() / Decimal::pow10(r.scale());
            if (m > 0x7FFFFFFF || m < -Mantissa(0x80000000LL))
                return QStringLiteral("value %1 does not fit an integer field").arg(v.number().toString());
            i = qint64(m);
        }
        if (i > 0x7FFFFFFFLL || i < -0x80000000LL)
            return QStringLiteral("value %1 does not fit an integer field").arg(i);
        putLe32(p, std::uint32_t(std::int32_t(i)));
        return std::nullopt;
    }
    case Kind::DateTime:
        return encodeDateTime(p, v);
    case Kind::Currency: {
        if (!v.isNumeric())
            return typeMismatch("number", v);
        const Decimal d = v.number();
        const Mantissa whole = d.mantissa() / Decimal::pow10(d.scale());
        if (whole > Mantissa(922337203685477LL) || whole < -Mantissa(922337203685477LL))
            return QStringLiteral("value %1 does not fit a currency field").arg(d.toString());
        const Decimal r = d.round(4);
        Mantissa m = r.mantissa();
        // Rounding to 4 places may leave a smaller scale, while the field always counts
        // ten-thousandths. 12.5 as mantissa 125 with scale 1 is multiplied by 1000 to give 125000.
        if (r.scale() < 4)
            m *= Decimal::pow10(4 - r.scale());
        putLe64(p, std::uint64_t(std::int64_t(m)));
        return std::nullopt;
    }
    case Kind::Double: {
        if (!v.isNumeric())
            return typeMismatch("number", v);
        const double x = v.number().toDoubleAtEdge();
        std::uint64_t bits;
        std::memcpy(&bits, &x, 8);
        putLe64(p, bits);
        return std::nullopt;
    }
    case Kind::Memo:
        return QStringLiteral("memo fields are written through the memo file");
    case Kind::Var:
    case Kind::Raw:
        break;
    }
    return QStringLiteral("fields of type %1 cannot be written").arg(QChar::fromLatin1(f.def.type));
}

// Numbers stored in binary are blanked with zero bytes, because spaces would read back as a
// number: four spaces are 538976288 in an integer field. The kinds stored as characters take
// spaces.
void blankField(const FieldInfo& f, char* p)
{
    switch (f.kind) {
    case Kind::Integer:
    case Kind::DateTime:
    case Kind::Currency:
    case Kind::Double:
        std::memset(p, 0, std::size_t(f.def.width));
        return;
    case Kind::Memo:
        std::memset(p, f.memoBinaryPointer ? 0 : ' ', std::size_t(f.def.width));
        return;
    default:
        std::memset(p, ' ', std::size_t(f.def.width));
        return;
    }
}

// Returns the block number of a memo, or 0 for none. In the digit form blanks are skipped wherever
// they stand, and any other character makes the whole pointer 0.
std::uint32_t memoPointer(const FieldInfo& f, const char* p)
{
    if (f.memoBinaryPointer)
        return le32(p);
    std::uint64_t v = 0;
    for (int i = 0; i < f.def.width; ++i) {
        const char c = p[i];
        if (c >= '0' && c <= '9') {
            v = v * 10 + std::uint64_t(c - '0');
            // Tested after each digit, so v stays far below the 64-bit limit however wide the
            // field is.
            if (v > 0xFFFFFFFFull)
                return 0;
        } else if (c != ' ' && c != '\0') {
            return 0;
        }
    }
    return std::uint32_t(v);
}

void putMemoPointer(const FieldInfo& f, char* p, std::uint32_t block)
{
    if (f.memoBinaryPointer) {
        putLe32(p, block);
        return;
    }
    // Block 0 means no memo and is written as blanks, which memoPointer reads back as 0.
    if (block == 0) {
        std::memset(p, ' ', std::size_t(f.def.width));
        return;
    }
    char buf[16];
    // The largest block number, 4294967295, has 10 digits, which just fills a pointer field of
    // width 10.
    const int len = std::snprintf(buf, sizeof buf, "%u", block);
    writeDigits(p, f.def.width, buf, len);
}

}  // namespace dufo::dbfimpl
