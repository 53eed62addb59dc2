// The value that table fields and expressions carry.
#include "platform/value/value.h"

#include "platform/value/dates.h"

#include <QTime>

#include <limits>
#include <ostream>

namespace dufo {

// Reads, displays and orders the one value held in the variant v_. The accessors test the stored
// type with get_if and fall back to an empty value, so asking for the wrong type does not throw.
// compare() first sets the type ranks against each other and only for equal ranks goes on to the
// helper for text, numbers or moments; operator== rests on it, so equality and order follow the
// same rules.
QString Value::text() const
{
    if (const auto* s = std::get_if<QString>(&v_))
        return *s;
    return QString();
}

Decimal Value::number() const
{
    if (const auto* d = std::get_if<Decimal>(&v_))
        return *d;
    if (const auto* i = std::get_if<qint64>(&v_))
        return Decimal(static_cast<long long>(*i));
    return Decimal();
}

qint64 Value::integer() const
{
    if (const auto* i = std::get_if<qint64>(&v_))
        return *i;
    if (const auto* d = std::get_if<Decimal>(&v_))
        return d->toInt64();
    return 0;
}

// A date-time gives its calendar day and loses the time: 31.01.2024 08:30 becomes 31.01.2024.
QDate Value::date() const
{
    if (const auto* d = std::get_if<QDate>(&v_))
        return *d;
    if (const auto* dt = std::get_if<QDateTime>(&v_))
        return dt->isValid() ? dt->date() : QDate();
    return QDate();
}

QDateTime Value::dateTime() const
{
    if (const auto* dt = std::get_if<QDateTime>(&v_))
        return *dt;
    // An empty date must become an empty date-time, not a midnight built on an invalid day, since
    // compareMoments() relies on isValid() to find it.
    if (const auto* d = std::get_if<QDate>(&v_))
        return d->isValid() ? QDateTime(*d, QTime(0, 0)) : QDateTime();
    return QDateTime();
}

bool Value::logical() const
{
    if (const auto* b = std::get_if<bool>(&v_))
        return *b;
    return false;
}

QString Value::toText() const
{
    // type() is the variant's index, so the Type enumerators and the variant's alternatives must
    // keep the same order; otherwise std::get would throw here.
    switch (type()) {
    case Type::Null: return QString();
    case Type::Text: return std::get<QString>(v_);
    case Type::Number: return std::get<Decimal>(v_).toString();
    case Type::Integer: return QString::number(std::get<qint64>(v_));
    case Type::Date: return formatDate(std::get<QDate>(v_));
    case Type::DateTime: {
        const QDateTime& dt = std::get<QDateTime>(v_);
        // An empty date-time ends here as "", while an empty date goes to formatDate() and gets
        // its blank pattern.
        if (!dt.isValid())
            return QString();
        return formatDate(dt.date()) + QLatin1Char(' ') + dt.time().toString(QStringLiteral("HH:mm:ss"));
    }
    case Type::Logical: return std::get<bool>(v_) ? QStringLiteral(".T.") : QStringLiteral(".F.");
    }
    return QString();
}

bool Value::isEmpty() const
{
    switch (type()) {
    case Type::Null: return true;
    case Type::Text: {
        // isSpace() covers tabs and line breaks too, unlike compareText(), which ignores trailing
        // blanks only: a lone tab is empty here but does not equal "".
        for (QChar c : std::get<QString>(v_))
            if (!c.isSpace())
                return false;
        return true;
    }
    case Type::Number: return std::get<Decimal>(v_).isZero();
    case Type::Integer: return std::get<qint64>(v_) == 0;
    case Type::Date: return !std::get<QDate>(v_).isValid();
    case Type::DateTime: return !std::get<QDateTime>(v_).isValid();
    case Type::Logical: return !std::get<bool>(v_);
    }
    return true;
}

namespace {

int sgn(int c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); }

qsizetype lengthWithoutTrailingBlanks(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ')
        --n;
    return n;
}

// Code-point order of UTF-16 text: surrogates (code points above U+FFFF) sort after U+E000..U+FFFF.
int compareCodePoints(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x == y)
            continue;
        // Moves surrogates up to F800..FFFF and E000..FFFF down to D800..F7FF. The unit FF5E
        // becomes F75E, and D83D, the first half of U+1F600, becomes F83D, so the higher code
        // point sorts later.
        auto fix = [](char16_t c) -> int {
            if (c >= 0xD800 && c <= 0xDFFF)
                return c + 0x2000;
            if (c >= 0xE000)
                return c - 0x800;
            return c;
        };
        return fix(x) < fix(y) ? -1 : 1;
    }
    // With no difference in the common part, the shorter text comes first.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int compareText(const QString& a, const QString& b, bool exact)
{
    // The order of the arguments matters: with exact false, "Novak" against "Nov" gives 0, but
    // "Nov" against "Novak" falls through and gives -1.
    if (!exact && a.startsWith(b))
        return 0;
    return compareCodePoints(QStringView(a).left(lengthWithoutTrailingBlanks(a)),
                             QStringView(b).left(lengthWithoutTrailingBlanks(b)));
}

// Date and DateTime on one scale: the empty value first, then by local date-time.
int compareMoments(const Value& a, const Value& b)
{
    // Two dates are compared as days, without turning them into local midnights first.
    if (a.type() == Value::Type::Date && b.type() == Value::Type::Date) {
        const QDate x = a.date(), y = b.date();
        if (!x.isValid() || !y.isValid())
            return x.isValid() == y.isValid() ? 0 : (x.isValid() ? 1 : -1);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    const QDateTime x = a.dateTime(), y = b.dateTime();
    const bool ex = !x.isValid(), ey = !y.isValid();
    // Two empty values are equal, and a single empty one comes first; this has to be settled
    // before "<" is used on an invalid date-time.
    if (ex || ey)
        return ex == ey ? 0 : (ex ? -1 : 1);
    return x < y ? -1 : (y < x ? 1 : 0);
}

// The enum order decides between types: null, text, numbers, dates, logicals. Reordering Type
// would change how mixed values sort.
int typeRank(Value::Type t)
{
    // numbers share a rank, as do the two date kinds
    switch (t) {
    case Value::Type::Integer: return int(Value::Type::Number);
    case Value::Type::DateTime: return int(Value::Type::Date);
    default: return int(t);
    }
}

}  // namespace

int Value::compare(const Value& a, const Value& b, bool exact)
{
    const int ra = typeRank(a.type()), rb = typeRank(b.type());
    // After this, both sides belong to the same group, so the std::get calls on b below, chosen by
    // the type of a, cannot throw.
    if (ra != rb)
        return ra < rb ? -1 : 1;
    switch (a.type()) {
    case Type::Null: return 0;
    case Type::Text: return compareText(std::get<QString>(a.v_), std::get<QString>(b.v_), exact);
    case Type::Number:
    case Type::Integer:
        // Two integers are compared directly; as soon as one side is a Number, both go through
        // number().
        if (a.type() == Type::Integer && b.type() == Type::Integer) {
            const qint64 x = std::get<qint64>(a.v_), y = std::get<qint64>(b.v_);
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        {
            const auto c = a.number() <=> b.number();
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
    case Type::Date:
    case Type::DateTime: return sgn(compareMoments(a, b));
    case Type::Logical: return int(std::get<bool>(a.v_)) - int(std::get<bool>(b.v_));
    }
    return 0;
}

const char* typeName(Value::Type t)
{
    switch (t) {
    case Value::Type::Null: return "Null";
    case Value::Type::Text: return "Text";
    case Value::Type::Number: return "Number";
    case Value::Type::Integer: return "Integer";
    case Value::Type::Date: return "Date";
    case Value::Type::DateTime: return "DateTime";
    case Value::Type::Logical: return "Logical";
    }
    // Reached only by a value outside the enumeration; the switch has no default, so a compiler
    // can warn about a new type left out.
    return "?";
}

// Puts the type before the text, so that Integer(42) and Text(42) can be told apart; null prints
// as Null().
std::ostream& operator<<(std::ostream& os, const Value& v)
{
    return os << typeName(v.type()) << '(' << v.toText().toStdString() << ')';
}

}  // namespace dufo
