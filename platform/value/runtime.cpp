// The runtime's text and number functions that stored keys, files and reports depend on.
#include "platform/value/runtime.h"

#include "platform/value/dates.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace dufo::rt {

// Turns numbers into fixed-width text and back, pads, trims and cuts strings, strips diacritics,
// and applies pictures to values. transform() takes a picture already split into functions and
// mask from a small per-thread cache, then sends numbers with digit positions through
// numberByMask() and masked texts through textByMask(). Trouble shows in the result instead of an
// error: a number too wide for its place becomes asterisks, and text without a readable number
// becomes 0.
QString str(const Decimal& n, int width, int decimals)
{
    if (width <= 0)
        return QString();
    decimals = std::clamp(decimals, 0, int(Decimal::kMaxScale));
    // Fewer decimals before giving up: STR(12345.67, 6, 2) = " 12346".
    for (int k = decimals; k >= 0; --k) {
        // Each pass rounds the original n, so roundings do not pile up: 1.45 at width 1 gives "1",
        // not 1.5 rounded on to "2".
        const QString s = n.toString(k);
        if (s.size() <= width)
            return padl(s, width);
    }
    // Even the whole part is too wide: 12345 at width 4 gives "****".
    return QString(width, QLatin1Char('*'));
}

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
// The last two are the no-break and the narrow no-break space, found as thousands separators in
// formatted numbers.
bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == QChar(0x00A0) || c == QChar(0x202F); }

// Reads digits from `i`, skipping single runs of blanks that stand between two digits.
void readDigits(QStringView t, qsizetype& i, QString& out)
{
    while (i < t.size()) {
        if (isDigit(t[i])) {
            out += t[i++];
            continue;
        }
        // A non-empty out guarantees that t[i - 1] exists. The jump to j happens only when a digit
        // follows: "1 000" reads as 1000, while "12 kg" stops with i on the blank.
        if (isBlank(t[i]) && !out.isEmpty() && isDigit(t[i - 1])) {
            qsizetype j = i;
            while (j < t.size() && isBlank(t[j]))
                ++j;
            if (j < t.size() && isDigit(t[j])) {
                i = j;
                continue;
            }
        }
        break;
    }
}

}  // namespace

// Reads the leading number and ignores the rest: "12,5 kg" gives 12.5. The first separator is the
// decimal one and a second ends the reading, so "1.234,50" gives 1.234, unlike Decimal::parse.
Decimal val(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool neg = false;
    // The digits must follow the sign directly; "- 5" gives 0.
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        neg = text[i] == u'-';
        ++i;
    }
    QString whole, frac;
    readDigits(text, i, whole);
    if (i < text.size() && (text[i] == u'.' || text[i] == u',')) {
        ++i;
        readDigits(text, i, frac);
    }
    if (whole.isEmpty() && frac.isEmpty())
        return Decimal();
    // Rebuilt without blanks and with at most one point, so parse() cannot take a separator for
    // grouping; ",5" becomes "0.5".
    QString canonical;
    if (neg)
        canonical += u'-';
    canonical += whole.isEmpty() ? QStringLiteral("0") : whole;
    if (!frac.isEmpty())
        canonical += u'.' + frac;
    // beyond Decimal's range reads as 0
    return Decimal::parse(canonical).value_or(Decimal());
}

QString padl(const QString& s, int width, QChar fill)
{
    if (width <= 0)
        return QString();
    // Too long a text keeps its left part although the fill goes on the left: "12345" at width 3
    // is "123". str() checks the size first, so its numbers are not cut here.
    if (s.size() >= width)
        return s.left(width);
    return QString(width - s.size(), fill) + s;
}

QString padr(const QString& s, int width, QChar fill)
{
    if (width <= 0)
        return QString();
    if (s.size() >= width)
        return s.left(width);
    return s + QString(width - s.size(), fill);
}

QString padc(const QString& s, int width, QChar fill)
{
    if (width <= 0)
        return QString();
    if (s.size() >= width)
        return s.left(width);
    const qsizetype extra = width - s.size();
    // An odd leftover goes to the right: "ab" at width 5 gets one fill before and two after.
    const qsizetype before = extra / 2;
    return QString(before, fill) + s + QString(extra - before, fill);
}

namespace {
// Narrower than isBlank: no-break spaces survive trimming.
bool isTrimmed(QChar c) { return c == u' ' || c == u'\t'; }
}  // namespace

QString ltrim(const QString& s)
{
    qsizetype b = 0;
    while (b < s.size() && isTrimmed(s[b]))
        ++b;
    return s.mid(b);
}

QString rtrim(const QString& s)
{
    qsizetype e = s.size();
    while (e > 0 && isTrimmed(s[e - 1]))
        --e;
    return s.left(e);
}

// Unlike rtrim, stops at a tab.
QString rtrimBlanks(const QString& s)
{
    qsizetype e = s.size();
    while (e > 0 && s[e - 1] == u' ')
        --e;
    return s.left(e);
}

QString alltrim(const QString& s) { return ltrim(rtrim(s)); }

// Letter by letter, so the length never changes (stored keys rely on it).
QString upper(const QString& s)
{
    // QChar maps one character to one, so "ß" stays as it is, where QString::toUpper would make it
    // "SS".
    QString r = s;
    for (QChar& c : r)
        c = c.toUpper();
    return r;
}

QString lower(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        c = c.toLower();
    return r;
}

QString replicate(const QString& s, int times)
{
    return times > 0 ? s.repeated(times) : QString();
}

QString space(int n) { return n > 0 ? QString(n, QLatin1Char(' ')) : QString(); }

QString substr(const QString& s, int start1, int length)
{
    // A start below 1 counts as 1 without shortening the length: substr("abc", -1, 2) is "ab". A
    // negative length takes the rest of the text.
    const qsizetype from = std::max(start1, 1) - 1;
    if (from >= s.size() || length == 0)
        return QString();
    return length < 0 ? s.mid(from) : s.mid(from, length);
}

// The guard matters because QString::left and right return the whole string for a negative count.
QString left(const QString& s, int n) { return n > 0 ? s.left(n) : QString(); }
QString right(const QString& s, int n) { return n > 0 ? s.right(n) : QString(); }

namespace {

const QHash<char16_t, char16_t>& czechSlovakBase()
{
    static const QHash<char16_t, char16_t> map = [] {
        // The two strings pair up by index, so a letter added to one needs its counterpart at the
        // same place in the other.
        const char16_t* from = u"áäčďéěíĺľňóôŕřšťúůýžÁÄČĎÉĚÍĹĽŇÓÔŔŘŠŤÚŮÝŽ";
        const char16_t* to = u"aacdeeillnoorrstuuyzAACDEEILLNOORRSTUUYZ";
        QHash<char16_t, char16_t> m;
        for (int i = 0; from[i]; ++i)
            m.insert(from[i], to[i]);
        return m;
    }();
    return map;
}

}  // namespace

QString withoutDiacritics(const QString& s)
{
    const auto& map = czechSlovakBase();
    QString r = s;
    for (QChar& c : r) {
        const auto it = map.constFind(c.unicode());
        if (it != map.constEnd()) {
            c = QChar(*it);
            continue;
        }
        // other accented Latin letters (ö, ü, ę ...): their canonical base letter
        if (c.unicode() >= 0x00C0 && c.decompositionTag() == QChar::Canonical) {
            // Letters with no canonical decomposition, such as "ł" or "ø", stay unchanged. Taking
            // one character for one keeps the length.
            const QString d = c.decomposition();
            if (!d.isEmpty() && d[0].unicode() < 0x0080 && d[0].isLetter())
                c = d[0];
        }
    }
    return r;
}

namespace {

bool isDigitPosition(QChar c) { return c == u'9' || c == u'#'; }

// What a numeric mask asks for, found once per mask.
struct NumberMask {
    qsizetype pointAt = -1;  // the decimal point, when the mask has exactly one "."
    qsizetype intEnd = 0;    // where the whole part's positions end
    // A minus sign also uses up one of intPositions.
    int intPositions = 0, fracPositions = 0;

    static NumberMask of(const QString& mask)
    {
        NumberMask m;
        const qsizetype points = mask.count(u'.');
        // With two or more points none is decimal: in "99.99.9999" the eight positions form one
        // whole number and the points are literals.
        m.pointAt = points == 1 ? mask.indexOf(u'.') : -1;
        m.intEnd = m.pointAt >= 0 ? m.pointAt : mask.size();
        for (qsizetype i = 0; i < mask.size(); ++i)
            if (isDigitPosition(mask[i]))
                (i < m.intEnd ? m.intPositions : m.fracPositions) += 1;
        return m;
    }
};

// The digits of a non-negative mantissa into `out` (room for 40), at least `atLeast` of them
// (leading zeros); their count.
int digitsOf(Decimal::Mantissa value, int atLeast, char16_t* out)
{
    char16_t buf[48];
    int n = 0;
    auto u = static_cast<unsigned __int128>(value);
    // Digits come out lowest first; 128-bit division is used just until the rest fits 64 bits.
    while (u > std::numeric_limits<std::uint64_t>::max()) {
        buf[n++] = char16_t(u'0' + int(u % 10));
        u /= 10;
    }
    for (auto v = static_cast<std::uint64_t>(u); v != 0; v /= 10)
        buf[n++] = char16_t(u'0' + int(v % 10));
    // Zero yields no digits in the loops above, so this padding supplies them.
    while (n < atLeast)
        buf[n++] = u'0';
    for (int i = 0; i < n; ++i)
        out[i] = buf[n - 1 - i];
    return n;
}

// A numeric picture applied to a number; see the header.
QString numberByMask(const Decimal& n, const QString& mask, const NumberMask& m, bool czech)
{
    // Rounding comes before the width check because a carry can add a digit: 99.96 in "99.9"
    // becomes 100.0 and ends as asterisks.
    const Decimal r = n.round(m.fracPositions);
    // The digits of |r| with fracPositions decimals ("1234" "50"); a whole part of at least "0".
    char16_t digits[48];
    // whole and frac are views into digits or plain, so both buffers must outlive the filling of
    // the mask.
    QString plain;
    QStringView whole, frac;
    if (r.scale() == m.fracPositions) {
        const Decimal::Mantissa mantissa = r.mantissa();
        // The extra digit guarantees a whole part: 0.05 with two decimals has mantissa 5, padded
        // to "005" and split into "0" and "05".
        const int count = digitsOf(mantissa < 0 ? -mantissa : mantissa, m.fracPositions + 1, digits);
        whole = QStringView(digits, count - m.fracPositions);
        frac = QStringView(digits + whole.size(), m.fracPositions);
    } else {
        // round() caps the scale at 18, so a mask with more decimals comes this way.
        plain = r.abs().toString(m.fracPositions);  // "1234.50"
        const qsizetype dot = plain.indexOf(u'.');
        whole = dot >= 0 ? QStringView(plain).left(dot) : QStringView(plain);
        frac = dot >= 0 ? QStringView(plain).mid(dot + 1) : QStringView();
    }
    // A mask such as ".99" has no place for the zero; 0.5 comes out as ".50".
    if (whole == u"0" && m.intPositions == 0)
        whole = {};
    const bool negative = r.isNegative();
    const auto stars = [&] { return QString(mask.size(), QLatin1Char('*')); };
    // -12 gives "**" in "99" but fits "999".
    if (whole.size() + (negative ? 1 : 0) > m.intPositions)
        return stars();

    QString text(mask.size(), QLatin1Char(' '));
    QChar* out = text.data();
    const QChar* in = mask.constData();
    // The whole part is filled from the right, so spare positions end up as blanks on the left:
    // 1234.5 in "999,999.99" gives "  1.234,50" when czech is set.
    qsizetype k = whole.size() - 1;
    qsizetype first = m.intEnd;  // the leftmost digit placed
    for (qsizetype i = m.intEnd - 1; i >= 0; --i) {
        const QChar c = in[i];
        if (isDigitPosition(c)) {
            if (k >= 0) {
                out[i] = whole[k--];
                first = i;
            }
        } else if (k >= 0) {  // literals and group marks left of the number stay blank
            out[i] = c == u',' ? QChar(czech ? u'.' : u',') : c;
        }
    }
    if (negative) {  // the sign goes right before the first digit, never after a group mark
        if (first == 0)
            return stars();
        // This may be a group mark's place, still blank since no digit lies left of it: -123 in
        // "999,999" gives "   -123".
        out[first - 1] = u'-';
    }
    // Literals after the point are copied whatever the number, so "99.9 %" keeps its " %".
    if (m.pointAt >= 0) {
        out[m.pointAt] = czech ? u',' : u'.';
        qsizetype f = 0;
        for (qsizetype i = m.pointAt + 1; i < mask.size(); ++i) {
            const QChar c = in[i];
            if (isDigitPosition(c))
                out[i] = f < frac.size() ? frac[f++] : QChar(u'0');
            else
                out[i] = c == u',' ? QChar(czech ? u'.' : u',') : c;
        }
    }
    return text;
}

QString textByMask(const QString& s, const QString& mask)
{
    // A lone "!" covers the whole text; inside a longer mask it uppercases just its own position.
    if (mask == u"!")
        return upper(s);
    QString out;
    qsizetype k = 0;
    for (QChar m : mask) {
        switch (m.unicode()) {
        case u'!':
        case u'X':
        case u'x':
        case u'9':
        case u'#':
        case u'A':
        case u'a':
        case u'N':
        case u'n': {
            // The result is as long as the mask: missing characters become blanks and surplus ones
            // are dropped. Literals use up no input, so "123456" in "999 999" gives "123 456". The
            // kind of character is not checked; a "9" lets a letter through.
            const QChar c = k < s.size() ? s[k] : QChar(u' ');
            ++k;
            out += m == u'!' ? c.toUpper() : c;
            break;
        }
        default:
            out += m;
        }
    }
    return out;
}

bool hasDigitPositions(const QString& mask)
{
    return std::any_of(mask.begin(), mask.end(), isDigitPosition);
}

// A picture taken apart: its functions ("@Z", "@!") and its mask.
struct Picture {
    // The full original text, which pictureOf() compares to find a kept entry.
    QString picture;
    QString mask;
    bool blankWhenZero = false, upperAll = false;
    bool digits = false;  // the mask has digit positions
    NumberMask number;

    static Picture of(const QString& picture)
    {
        Picture p;
        p.picture = picture;
        QString functions;
        p.mask = picture;
        if (picture.startsWith(u'@')) {
            // The first blank ends the functions: "@Z 999" gives "Z" and the mask "999". Without a
            // blank, as in "@!", the mask is empty.
            const qsizetype blank = picture.indexOf(u' ');
            functions = picture.mid(1, blank < 0 ? -1 : blank - 1).toUpper();
            p.mask = blank < 0 ? QString() : picture.mid(blank + 1);
        }
        p.blankWhenZero = functions.contains(u'Z');
        p.upperAll = functions.contains(u'!');
        p.digits = hasDigitPositions(p.mask);
        p.number = NumberMask::of(p.mask);
        return p;
    }
};

// The pictures last used (a report or a column applies a few of them over and over), per thread.
const Picture& pictureOf(const QString& picture)
{
    constexpr std::size_t kKept = 16;
    // Per thread, so no lock is needed. The returned reference holds until its slot is refilled,
    // so it must not be stored beyond the current use.
    thread_local std::array<std::optional<Picture>, kKept> kept;
    thread_local std::size_t next = 0;
    for (const std::optional<Picture>& p : kept)
        if (p && p->picture == picture)
            return *p;
    // Slots are refilled in turn, however recently their picture was used.
    std::optional<Picture>& slot = kept[next];
    next = (next + 1) % kKept;
    slot = Picture::of(picture);
    return *slot;
}

}  // namespace

QString transform(const Value& v, const QString& picture, bool czech)
{
    const Picture& p = pictureOf(picture);
    const QString& mask = p.mask;

    QString out;
    switch (v.type()) {
    // Null keeps the width of the mask, so columns stay aligned.
    case Value::Type::Null: out = QString(mask.size(), QLatin1Char(' ')); break;
    case Value::Type::Number:
    case Value::Type::Integer: {
        const Decimal n = v.number();
        // A mask without digit positions is ignored for numbers, which then print in their natural
        // form and width.
        if (p.digits)
            out = numberByMask(n, mask, p.number, czech);
        else if (v.type() == Value::Type::Integer)
            out = QString::number(v.integer());
        else
            out = czech ? n.format(-1, false) : n.toString();
        // Tests the value before rounding: 0.004 in "@Z 9.99" prints "0.00", while a true 0
        // becomes four blanks.
        if (p.blankWhenZero && n.isZero())
            out.fill(u' ');
        break;
    }
    case Value::Type::Date:
        // Dates do not use the mask; just the functions Z and ! affect them.
        out = formatDate(v.date());
        if (p.blankWhenZero && v.isEmpty())
            out.fill(u' ');
        break;
    case Value::Type::DateTime:
    case Value::Type::Logical: out = v.toText(); break;
    case Value::Type::Text: out = mask.isEmpty() ? v.text() : textByMask(v.text(), mask); break;
    }
    // Applied last, so it also uppercases literals that came from the mask.
    return p.upperAll ? upper(out) : out;
}

}  // namespace dufo::rt
