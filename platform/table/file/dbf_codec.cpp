// Field values to and from their bytes in a record.
#include "platform/table/file/dbf_impl.h"

#include <QTime>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace dufo::dbfimpl {

namespace {

using Mantissa = Decimal::Mantissa;

using dbfimpl::le32;
using dbfimpl::putLe32;
std::uint64_t le64(const char* p)
{
    return std::uint64_t(le32(p)) | (std::uint64_t(le32(p + 4)) << 32);
}
void putLe64(char* p, std::uint64_t v)
{
    putLe32(p, std::uint32_t(v));
    putLe32(p + 4, std::uint32_t(v >> 32));
}

Mantissa pow10(int e)
{
    static const std::array<Mantissa, 39> table = [] {
        std::array<Mantissa, 39> t{};
        t[0] = 1;
        for (std::size_t i = 1; i < t.size(); ++i)
            t[i] = t[i - 1] * 10;
        return t;
    }();
    return table[std::size_t(e)];
}

// Text of a number field: blanks around, optional sign, digits, point, exponent (F fields of
// other programs). Garbage ends the number; nothing readable is 0.
Decimal parseNumber(const char* p, int n, int decimals)
{
    int i = 0;
    while (i < n && (p[i] == ' ' || p[i] == '\0'))
        ++i;
    bool neg = false;
    if (i < n && (p[i] == '-' || p[i] == '+')) {
        neg = p[i] == '-';
        ++i;
    }
    Mantissa m = 0;
    int digits = 0;
    int frac = 0;
    bool inFrac = false;
    int exponent = 0;
    for (; i < n; ++i) {
        const char c = p[i];
        if (c >= '0' && c <= '9') {
            if (digits == 0 && c == '0') {
                if (inFrac)
                    ++frac;
                continue;
            }
            if (digits >= 36) {
                if (!inFrac)
                    return Decimal::fromMantissa(0, decimals);  // beyond range: unreadable
                continue;  // further decimals dropped
            }
            m = m * 10 + (c - '0');
            ++digits;
            if (inFrac)
                ++frac;
        } else if (c == '.' && !inFrac) {
            inFrac = true;
        } else if ((c == 'e' || c == 'E') && i + 1 < n) {
            int j = i + 1;
            bool eneg = false;
            if (p[j] == '-' || p[j] == '+') {
                eneg = p[j] == '-';
                ++j;
            }
            int e = 0;
            for (; j < n && p[j] >= '0' && p[j] <= '9'; ++j) {
                if (e < 1000)
                    e = e * 10 + (p[j] - '0');
            }
            exponent = eneg ? -e : e;
            break;
        } else {
            break;
        }
    }
    int scale = frac - exponent;
    if (scale < 0) {
        if (m != 0 && (digits - scale > 36))
            return Decimal::fromMantissa(0, decimals);
        if (m != 0)
            m *= pow10(-scale);
        scale = 0;
    }
    if (scale > Decimal::kMaxScale) {
        const int drop = scale - Decimal::kMaxScale;
        if (drop > 36) {
            m = 0;
        } else {
            const Mantissa div = pow10(drop);
            Mantissa q = m / div;
            if ((m % div) * 2 >= div)
                ++q;
            m = q;
        }
        scale = Decimal::kMaxScale;
    }
    const int target = std::min(std::max(scale, decimals), int(Decimal::kMaxScale));
    if (target > scale) {
        if (digits + (target - scale) > 37)
            return Decimal::fromMantissa(0, decimals);
        m *= pow10(target - scale);
        scale = target;
    }
    return Decimal::fromMantissa(neg ? -m : m, scale);
}

QString latin1(const char* p, int n)
{
    return QString::fromLatin1(p, n);
}

std::optional<QString> mismatch(const char* expected, const Value& v)
{
    return QStringLiteral("type mismatch: %1 expected, got %2").arg(QLatin1String(expected),
                                                                   QLatin1String(typeName(v.type())));
}

void writeDigits(char* p, int width, const char* text, int len)
{
    std::memset(p, ' ', std::size_t(width - len));
    std::memcpy(p + width - len, text, std::size_t(len));
}

// mantissa * 10^-scale (0 <= scale <= dec) written with 64-bit arithmetic. False when the
// general way must do it (larger values, or a value too wide, whose error it words).
bool encodeNumber64(int width, int dec, std::int64_t m, int s, char* p)
{
    static constexpr std::uint64_t kPow10u[19] = {1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL,
        1000000ULL, 10000000ULL, 100000000ULL, 1000000000ULL, 10000000000ULL, 100000000000ULL,
        1000000000000ULL, 10000000000000ULL, 100000000000000ULL, 1000000000000000ULL,
        10000000000000000ULL, 100000000000000000ULL, 1000000000000000000ULL};
    if (m == INT64_MIN || s < 0 || s > dec || dec > 18)
        return false;
    const bool neg = m < 0;
    std::uint64_t a = neg ? std::uint64_t(-m) : std::uint64_t(m);
    const std::uint64_t up = kPow10u[dec - s];
    if (a > UINT64_MAX / up)
        return false;
    a *= up;
    char buf[48];
    int pos = sizeof buf;
    const std::uint64_t unit = kPow10u[dec];
    std::uint64_t whole = a / unit;
    std::uint64_t fracPart = a - whole * unit;
    if (dec > 0) {
        for (int i = 0; i < dec; ++i) {
            buf[--pos] = char('0' + int(fracPart % 10));
            fracPart /= 10;
        }
        buf[--pos] = '.';
    }
    const int intStart = pos;
    do {
        buf[--pos] = char('0' + int(whole % 10));
        whole /= 10;
    } while (whole != 0);
    if (neg)
        buf[--pos] = '-';
    int len = int(sizeof buf) - pos;
    if (len > width && dec > 0 && buf[intStart - 1] == '0' && intStart - 1 == pos + (neg ? 1 : 0)) {
        if (neg)
            buf[intStart - 1] = '-';
        ++pos;
        --len;
    }
    if (len > width)
        return false;
    writeDigits(p, width, buf + pos, len);
    return true;
}

bool encodeNumber64(int width, int dec, const Value& v, char* p)
{
    if (v.type() == Value::Type::Integer)
        return encodeNumber64(width, dec, v.integer(), 0, p);
    return encodePlainNumber(width, dec, v.number(), p);
}

std::optional<QString> encodeNumber(const FieldInfo& f, char* p, const Value& v)
{
    if (!v.isNumeric())
        return mismatch("number", v);
    const int width = f.def.width;
    const int dec = std::min(f.def.decimals, int(Decimal::kMaxScale));
    if (encodeNumber64(width, dec, v, p))
        return std::nullopt;
    const Decimal d = v.number();
    // the value at the field's decimals, rounded half away from zero; values far beyond any
    // field width are refused first
    Mantissa m = d.mantissa();
    const int s = d.scale();
    const Mantissa abs = m < 0 ? -m : m;
    if (s > 38 - 20 || abs >= pow10(20 + s))
        return QStringLiteral("value %1 does not fit %2").arg(d.toString(), typeText(f.def));
    if (s > dec) {
        const Mantissa div = pow10(s - dec);
        Mantissa q = abs / div;
        if ((abs - q * div) * 2 >= div)
            ++q;
        m = m < 0 ? -q : q;
    } else if (s < dec) {
        m *= pow10(dec - s);
    }
    const bool neg = m < 0;
    if (neg)
        m = -m;
    char buf[64];
    int pos = sizeof buf;
    const Mantissa unit = pow10(dec);
    Mantissa whole = m / unit;
    std::uint64_t fracPart = std::uint64_t(m - whole * unit);
    if (dec > 0) {
        for (int i = 0; i < dec; ++i) {
            buf[--pos] = char('0' + int(fracPart % 10));
            fracPart /= 10;
        }
        buf[--pos] = '.';
    }
    const int intStart = pos;
    while (whole > Mantissa(~std::uint64_t(0))) {  // beyond 64 bits: the slow way
        buf[--pos] = char('0' + int(whole % 10));
        whole /= 10;
    }
    std::uint64_t intPart = std::uint64_t(whole);
    do {
        buf[--pos] = char('0' + int(intPart % 10));
        intPart /= 10;
    } while (intPart != 0);
    if (neg)
        buf[--pos] = '-';
    int len = int(sizeof buf) - pos;
    if (len > width && dec > 0 && buf[intStart - 1] == '0' && intStart - 1 == pos + (neg ? 1 : 0)) {
        // "0.50" -> ".50" when only the leading zero is too much
        if (neg) {
            buf[intStart - 1] = '-';
        }
        ++pos;
        --len;
    }
    if (len > width)
        return QStringLiteral("value %1 does not fit %2").arg(Decimal::fromMantissa(neg ? -m : m, dec).toString(),
                                                              typeText(f.def));
    writeDigits(p, width, buf + pos, len);
    return std::nullopt;
}

std::optional<QString> encodeText(const FieldInfo& f, char* p, const Value& v, const CodePageTable& cp)
{
    if (v.type() != Value::Type::Text)
        return mismatch("text", v);
    const QString s = v.text();
    const CodePageTable& table = f.def.binary ? latin1Table() : cp;
    const int width = f.def.width;
    int out = 0;
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n && out < width; ++i) {
        const char16_t c = s[i].unicode();
        std::int16_t b = table.fromUnicode(c);
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1].unicode()))
            ++i;
        p[out++] = b < 0 ? '?' : char(b);
    }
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
        return mismatch("date", v);
    if (!d.isValid()) {
        std::memset(p, ' ', 8);
        return std::nullopt;
    }
    if (d.year() < 1 || d.year() > 9999)
        return QStringLiteral("date %1 outside the years 1..9999").arg(d.toString(Qt::ISODate));
    char buf[9];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", d.year(), d.month(), d.day());
    std::memcpy(p, buf, 8);
    (void)f;
    return std::nullopt;
}

std::optional<QString> encodeDateTime(char* p, const Value& v)
{
    QDateTime dt;
    if (v.type() == Value::Type::DateTime) {
        dt = v.dateTime();
    } else if (v.type() == Value::Type::Date) {
        if (v.date().isValid())
            dt = QDateTime(v.date(), QTime(0, 0));
    } else {
        return mismatch("date-time", v);
    }
    if (!dt.isValid() || !dt.date().isValid()) {
        std::memset(p, 0, 8);
        return std::nullopt;
    }
    const qint64 jd = dt.date().toJulianDay();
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
    std::array<int, 256> slot{};
    slot.fill(-1);
    int used = 1;  // storage[0]: the page of characters the code page lacks
    for (char16_t c : table.toUnicode)
        if (slot[c >> 8] < 0)
            slot[c >> 8] = used++;
    table.storage.resize(std::size_t(used));
    for (auto& page : table.storage)
        page.fill(-1);
    for (int hi = 0; hi < 256; ++hi)
        table.pages[std::size_t(hi)] = table.storage[std::size_t(slot[std::size_t(hi)] < 0 ? 0 : slot[std::size_t(hi)])].data();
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
    static const CodePageTable* t = [] {
        auto* table = new CodePageTable;
        for (int b = 0; b < 256; ++b)
            table->toUnicode[std::size_t(b)] = char16_t(b);
        buildPages(*table);
        return table;
    }();
    return *t;
}

const CodePageTable& codePageTable(CodePage cp)
{
    auto build = [](CodePage page) {
        auto* table = new CodePageTable;
        char bytes[256];
        for (int b = 0; b < 256; ++b)
            bytes[b] = char(b);
        const QString s = decode(QByteArrayView(bytes, 256), page);
        for (int b = 0; b < 256; ++b)
            table->toUnicode[std::size_t(b)] = s.size() == 256 ? s[b].unicode() : char16_t(b < 0x80 ? b : u'?');
        buildPages(*table);
        return table;
    };
    switch (cp) {
    case CodePage::Windows1250: {
        static const CodePageTable* t = build(CodePage::Windows1250);
        return *t;
    }
    case CodePage::Cp852: {
        static const CodePageTable* t = build(CodePage::Cp852);
        return *t;
    }
    case CodePage::Utf8:
        break;
    }
    return latin1Table();
}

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
        if (visual)
            return width == 8 ? Kind::Double : Kind::Raw;
        return width == 4 || width == 10 ? Kind::Memo : Kind::Raw;
    case 'M':
    case 'G':
    case 'P': return width == 4 || width == 10 ? Kind::Memo : Kind::Raw;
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

bool allBlank(const char* p, int n)
{
    for (int i = 0; i < n; ++i) {
        if (p[i] != ' ' && p[i] != '\0')
            return false;
    }
    return true;
}

bool plainNumber(const char* p, int width, int decimals, std::int64_t& mantissa)
{
    static constexpr std::int64_t kPow10[19] = {1LL, 10LL, 100LL, 1000LL, 10000LL, 100000LL, 1000000LL,
        10000000LL, 100000000LL, 1000000000LL, 10000000000LL, 100000000000LL, 1000000000000LL,
        10000000000000LL, 100000000000000LL, 1000000000000000LL, 10000000000000000LL,
        100000000000000000LL, 1000000000000000000LL};
    int i = 0;
    while (i < width && (p[i] == ' ' || p[i] == '\0'))
        ++i;
    if (i == width) {
        mantissa = 0;
        return true;
    }
    const bool negative = p[i] == '-';
    if (negative)
        ++i;
    std::int64_t m = 0;
    int digits = 0, significant = 0, frac = -1;
    for (; i < width; ++i) {
        const char c = p[i];
        if (c >= '0' && c <= '9') {
            ++digits;
            if (m != 0 || c != '0')
                ++significant;
            if (significant > 18)
                return false;
            m = m * 10 + (c - '0');
            if (frac >= 0)
                ++frac;
        } else if (c == '.' && frac < 0) {
            frac = 0;
        } else {
            break;
        }
    }
    for (; i < width; ++i) {
        if (p[i] != ' ' && p[i] != '\0')
            return false;
    }
    if (frac < 0)
        frac = 0;
    if (digits == 0 || decimals < 0 || decimals > 18 || frac > decimals
        || significant + decimals - frac > 18)
        return false;
    m *= kPow10[decimals - frac];
    mantissa = negative ? -m : m;
    return true;
}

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
    const int y = v / 10000, m = v / 100 % 100, d = v % 100;
    if (y <= 0 || !QDate::isValid(y, m, d))
        return false;
    yyyymmdd = v;
    return true;
}

bool encodePlainNumber(int width, int decimals, const Decimal& value, char* p)
{
    const Mantissa dm = value.mantissa();
    if (dm <= -(Mantissa(1) << 62) || dm >= (Mantissa(1) << 62))
        return false;
    return encodeNumber64(width, std::min(decimals, int(Decimal::kMaxScale)), std::int64_t(dm), value.scale(), p);
}

Value decodeField(const FieldInfo& f, const char* p, const CodePageTable& cp)
{
    const int w = f.def.width;
    switch (f.kind) {
    case Kind::Char: {
        const CodePageTable& table = f.def.binary ? latin1Table() : cp;
        QString s(w, Qt::Uninitialized);
        QChar* out = s.data();
        for (int i = 0; i < w; ++i)
            out[i] = QChar(table.toUnicode[std::uint8_t(p[i])]);
        return Value(s);
    }
    case Kind::Numeric: {
        const int decimals = std::min(f.def.decimals, int(Decimal::kMaxScale));
        std::int64_t m;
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
        if (jd <= 0 || ms < 0 || ms >= 86400000)
            return Value(QDateTime());
        const QDate d = QDate::fromJulianDay(jd);
        if (!d.isValid() || d.year() < 1 || d.year() > 9999)
            return Value(QDateTime());
        return Value(QDateTime(d, QTime::fromMSecsSinceStartOfDay(ms)));
    }
    case Kind::Currency:
        return Value(Decimal::fromMantissa(Mantissa(std::int64_t(le64(p))), 4));
    case Kind::Double: {
        double x;
        const std::uint64_t bits = le64(p);
        std::memcpy(&x, &bits, 8);
        const int places = std::min(std::max(f.def.decimals, 0), int(Decimal::kMaxScale));
        if (!std::isfinite(x) || std::fabs(x) >= 1e19)
            return Value(Decimal::fromMantissa(0, places));
        return Value(Decimal::fromDoubleAtEdge(x, places));
    }
    case Kind::Memo:   // read by the caller
    case Kind::Raw:
        break;
    }
    return Value(latin1(p, w));
}

std::optional<QString> encodeField(const FieldInfo& f, char* p, const Value& v, const CodePageTable& cp)
{
    switch (f.kind) {
    case Kind::Char:
        return encodeText(f, p, v, cp);
    case Kind::Numeric:
        return encodeNumber(f, p, v);
    case Kind::Date:
        return encodeDate(f, p, v);
    case Kind::Logical:
        if (v.type() != Value::Type::Logical)
            return mismatch("logical", v);
        p[0] = v.logical() ? 'T' : 'F';
        if (f.def.width > 1)
            std::memset(p + 1, ' ', std::size_t(f.def.width - 1));
        return std::nullopt;
    case Kind::Integer: {
        if (!v.isNumeric())
            return mismatch("number", v);
        qint64 i;
        if (v.type() == Value::Type::Integer) {
            i = v.integer();
        } else {
            const Decimal r = v.number().round(0);
            const Mantissa m = r.mantissa() / pow10(r.scale());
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
            return mismatch("number", v);
        const Decimal d = v.number();
        const Mantissa whole = d.mantissa() / pow10(d.scale());
        if (whole > Mantissa(922337203685477LL) || whole < -Mantissa(922337203685477LL))
            return QStringLiteral("value %1 does not fit a currency field").arg(d.toString());
        const Decimal r = d.round(4);
        Mantissa m = r.mantissa();
        if (r.scale() < 4)
            m *= pow10(4 - r.scale());
        putLe64(p, std::uint64_t(std::int64_t(m)));
        return std::nullopt;
    }
    case Kind::Double: {
        if (!v.isNumeric())
            return mismatch("number", v);
        const double x = v.number().toDoubleAtEdge();
        std::uint64_t bits;
        std::memcpy(&bits, &x, 8);
        putLe64(p, bits);
        return std::nullopt;
    }
    case Kind::Memo:
        return QStringLiteral("memo fields are written through the memo file");
    case Kind::Raw:
        break;
    }
    return QStringLiteral("fields of type %1 cannot be written").arg(QChar::fromLatin1(f.def.type));
}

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

std::uint32_t memoPointer(const FieldInfo& f, const char* p)
{
    if (f.memoBinaryPointer)
        return le32(p);
    std::uint64_t v = 0;
    for (int i = 0; i < f.def.width; ++i) {
        const char c = p[i];
        if (c >= '0' && c <= '9') {
            v = v * 10 + std::uint64_t(c - '0');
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
    if (block == 0) {
        std::memset(p, ' ', std::size_t(f.def.width));
        return;
    }
    char buf[16];
    const int len = std::snprintf(buf, sizeof buf, "%u", block);
    writeDigits(p, f.def.width, buf, len);
}

}  // namespace dufo::dbfimpl
