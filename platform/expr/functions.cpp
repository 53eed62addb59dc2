// The function registry and the built-in functions.

#include "platform/expr/functions.h"

#include "platform/codepage/codepage.h"
#include "platform/expr/ast.h"
#include "platform/expr/numeric.h"
#include "platform/value/dates.h"
#include "platform/value/runtime.h"

#include <QRegularExpression>
#include <algorithm>

namespace dufo::expr {

namespace {

using T = Value::Type;
using detail::kMaxText;

// Largest position or count that whole() lets through by default. 1 << 30 fits an int, so the
// bodies can narrow the result with static_cast<int> and keep its value.
constexpr long long kMaxPos = 1LL << 30;

// Argument access with type checks; each getter sets the error and returns false on a wrong type.
class Args {
public:
    // Keeps a view of the caller's values and a reference to the caller's error text, so an Args
    // must not outlive the call it was made for. Nothing here checks an index: a body may read a
    // required argument directly because its table row sets the minimum count, but must ask has()
    // before an optional one.
    Args(std::span<const Value> v, QString& err) : v_(v), err_(err) {}

    size_t size() const { return v_.size(); }
    bool has(size_t i) const { return i < v_.size(); }
    const Value& operator[](size_t i) const { return v_[i]; }

    bool text(size_t i, QString& out) {
        if (v_[i].type() != T::Text)
            return bad(i, "text");
        out = v_[i].text();
        return true;
    }
    bool number(size_t i, Decimal& out) {
        if (!v_[i].isNumeric())
            return bad(i, "a number");
        out = v_[i].number();
        return true;
    }
    // Whole part towards zero, clamped to [lo, hi].
    bool whole(size_t i, long long& out, long long lo = -kMaxPos, long long hi = kMaxPos) {
        // An Integer is read directly, a Number through its whole part, and both are then clamped
        // without an error: 5000000000 becomes 1073741824 under the default limits. A body that
        // must reject large values has to pass limits one step outside its valid range, as
        // length() and fnChr do.
        if (!v_[i].isNumeric())
            return bad(i, "a number");
        out = std::clamp(v_[i].type() == T::Integer ? v_[i].integer() : v_[i].number().toInt64(), lo, hi);
        return true;
    }
    bool length(size_t i, long long& out) {
        // The limits reach one past each end of the valid range, so a value that is too long still
        // shows after clamping: anything above kMaxText arrives as kMaxText + 1 and fails, while
        // -5 arrives as -1 and becomes 0.
        if (!whole(i, out, -1, kMaxText + 1))
            return false;
        if (out > kMaxText)
            return fail(QStringLiteral("result too long"));
        out = std::max(out, 0LL);
        return true;
    }
    bool date(size_t i, QDate& out) {
        // A date-time is accepted too and only its date part is kept, so the date functions ignore
        // the time of day.
        if (v_[i].type() == T::Date || v_[i].type() == T::DateTime) {
            out = v_[i].date();
            return true;
        }
        return bad(i, "a date");
    }

    // Returns false so that a getter can report and leave in one statement. The error text is what
    // tells a failure from a null result: bodies return an empty Value in both cases, and fnInlist
    // does so without any error.
    bool fail(const QString& message) {
        err_ = message;
        return false;
    }

private:
    bool bad(size_t i, const char* what) {
        // Argument numbers in messages count from 1, the indexes here from 0.
        return fail(QStringLiteral("argument %1 must be %2, not %3")
                        .arg(i + 1)
                        .arg(QLatin1String(what), QLatin1String(typeName(v_[i].type()))));
    }

    std::span<const Value> v_;
    QString& err_;
};

// Text of a value for the padding functions: texts as they are, others in display form.
QString asText(const Value& v) {
    return v.type() == T::Text ? v.text() : v.toText();
}

// Keeps an Integer argument's result Integer, so ROUND(1234, -2) gives the Integer 1200. When the
// result does not fit, it stays a Number instead of failing.
Value numberResult(const Value& like, const Decimal& d) {
    if (like.type() == T::Integer) {
        long long n = 0;
        if (num::toWhole(d, std::numeric_limits<qint64>::max(), n))
            return Value(static_cast<qint64>(n));
    }
    return Value(d);
}

using Body = Value (*)(Args& a, Context& ctx);

// Turns a plain function pointer into the registry's Function type. Each call gets its own Args,
// so the bodies share no state between calls.
Function wrap(Body body) {
    return [body](std::span<const Value> v, Context& ctx, QString& err) -> Value {
        Args a(v, err);
        return body(a, ctx);
    };
}

// --- text ---

Value fnStr(Args& a, Context&) {
    Decimal n;
    long long width = 10, decimals = 0;
    if (!a.number(0, n))
        return {};
    if (a.has(1) && !a.whole(1, width))
        return {};
    if (a.has(2) && !a.whole(2, decimals))
        return {};
    // The width is checked and an odd one is an error, whereas decimals outside the scale are
    // silently pulled into range: STR(2.5, 0) fails, but STR(2.5, 5, -3) is computed with 0
    // decimals.
    if (width < 1 || width > 255) {
        a.fail(QStringLiteral("width must be 1 to 255"));
        return {};
    }
    decimals = std::clamp(decimals, 0LL, static_cast<long long>(Decimal::kMaxScale));
    return Value(rt::str(n, static_cast<int>(width), static_cast<int>(decimals)));
}

Value fnVal(Args& a, Context&) {
    QString s;
    if (!a.text(0, s))
        return {};
    return Value(rt::val(s));
}

Value fnSubstr(Args& a, Context&) {
    QString s;
    // A length of -1 stands for "no third argument". A negative length given by the caller is
    // raised to 0 below, so it cannot be mistaken for the missing one.
    long long start = 0, len = -1;
    if (!a.text(0, s) || !a.whole(1, start))
        return {};
    if (a.has(2)) {
        if (!a.whole(2, len))
            return {};
        len = std::max(len, 0LL);
    }
    return Value(rt::substr(s, static_cast<int>(start), static_cast<int>(len)));
}

Value fnLeft(Args& a, Context&) {
    QString s;
    long long n = 0;
    // The lower limit 0 makes a negative count behave like zero instead of reaching rt::left.
    if (!a.text(0, s) || !a.whole(1, n, 0))
        return {};
    return Value(rt::left(s, static_cast<int>(n)));
}

Value fnRight(Args& a, Context&) {
    QString s;
    long long n = 0;
    if (!a.text(0, s) || !a.whole(1, n, 0))
        return {};
    return Value(rt::right(s, static_cast<int>(n)));
}

// The text function is a template argument, not a captured value, so each instance is an ordinary
// function whose address fits in the Body column of the table.
template <QString (*F)(const QString&)>
Value fnText1(Args& a, Context&) {
    QString s;
    if (!a.text(0, s))
        return {};
    return Value(F(s));
}

template <QString (*F)(const QString&, int, QChar)>
Value fnPad(Args& a, Context&) {
    long long n = 0;
    QChar fill = QLatin1Char(' ');
    // The length is checked before any text is built. The first argument may be of any type
    // because asText() converts it.
    if (!a.length(1, n))
        return {};
    if (a.has(2)) {
        QString f;
        if (!a.text(2, f))
            return {};
        // Only the first character fills, and an empty fill text leaves the blank in place:
        // PADL('7', 3, '0x') pads with '0'.
        if (!f.isEmpty())
            fill = f[0];
    }
    return Value(F(asText(a[0]), static_cast<int>(n), fill));
}

Value fnLen(Args& a, Context&) {
    QString s;
    if (!a.text(0, s))
        return {};
    // Built from a Decimal, so the result is a Number as the table declares for LEN; a qint64
    // would make it an Integer.
    return Value(Decimal(static_cast<long long>(s.size())));
}

Value fnSpace(Args& a, Context&) {
    long long n = 0;
    if (!a.length(0, n))
        return {};
    return Value(rt::space(static_cast<int>(n)));
}

Value fnReplicate(Args& a, Context&) {
    QString s;
    long long n = 0;
    if (!a.text(0, s) || !a.whole(1, n, 0))
        return {};
    // The quotient rounds down, so it is the exact largest count: with a limit of 10 and 3
    // characters, 3 copies pass and 4 fail. The empty text is tested first because it would divide
    // by zero; its result is empty for any count.
    if (!s.isEmpty() && n > kMaxText / s.size()) {
        a.fail(QStringLiteral("result too long"));
        return {};
    }
    return Value(rt::replicate(s, static_cast<int>(n)));
}

Value fnAt(Args& a, Context&) {
    QString needle, hay;
    long long occurrence = 1;
    if (!a.text(0, needle) || !a.text(1, hay))
        return {};
    if (a.has(2) && !a.whole(2, occurrence))
        return {};
    // An empty search text or an occurrence below 1 counts as not found and gives 0, not an error.
    if (needle.isEmpty() || occurrence < 1)
        return Value(Decimal(0));
    qsizetype from = 0, at = -1;
    for (long long k = 0; k < occurrence; ++k) {
        at = hay.indexOf(needle, from);
        if (at < 0)
            return Value(Decimal(0));
        // The search resumes one character after the last hit, not after its end, so overlapping
        // occurrences count: AT('aa', 'aaa', 2) finds index 0, then index 1, and returns 2 as the
        // 1-based position.
        from = at + 1;
    }
    return Value(Decimal(static_cast<long long>(at + 1)));
}

Value fnStrtran(Args& a, Context&) {
    QString s, search, repl;
    if (!a.text(0, s) || !a.text(1, search))
        return {};
    // Without a third argument repl stays empty, so the matches are deleted.
    if (a.has(2) && !a.text(2, repl))
        return {};
    if (search.isEmpty())
        return Value(s);
    const qsizetype count = s.count(search);
    // The resulting length is worked out before replacing, so an oversized text is never built.
    // For 'a,b,c' with ',' replaced by '; ' it is 5 + 2 * (2 - 1) = 7.
    if (s.size() + count * (repl.size() - search.size()) > kMaxText) {
        a.fail(QStringLiteral("result too long"));
        return {};
    }
    return Value(s.replace(search, repl));
}

Value fnChr(Args& a, Context&) {
    long long n = 0;
    // The limits -1 and 256 keep bad codes recognisable after clamping: 1000 arrives as 256 and is
    // refused below.
    if (!a.whole(0, n, -1, 256))
        return {};
    if (n < 0 || n > 255) {
        a.fail(QStringLiteral("code must be 0 to 255"));
        return {};
    }
    const char byte = static_cast<char>(n);
    // The code is a Windows-1250 byte, not a Unicode number: CHR(138) is 'Š', and ASC('Š') gives
    // 138 back.
    return Value(decode(QByteArrayView(&byte, 1), CodePage::Windows1250));
}

Value fnAsc(Args& a, Context&) {
    QString s;
    if (!a.text(0, s))
        return {};
    if (s.isEmpty())
        return Value(Decimal(0));
    const QByteArray b = encode(QStringView(s).left(1), CodePage::Windows1250);
    // The cast through unsigned char matters where char is signed: byte 138 would otherwise come
    // out as -118.
    return Value(Decimal(b.isEmpty() ? 0 : static_cast<int>(static_cast<unsigned char>(b[0]))));
}

Value fnTransform(Args& a, Context&) {
    QString picture;
    if (a.has(1) && !a.text(1, picture))
        return {};
    return Value(rt::transform(a[0], picture));
}

// --- dates ---

Value fnDtos(Args& a, Context&) {
    QDate d;
    if (!a.date(0, d))
        return {};
    return Value(dtos(d));
}

Value fnDtoc(Args& a, Context&) {
    QDate d;
    long long form = 0;
    if (!a.date(0, d))
        return {};
    if (a.has(1) && !a.whole(1, form))
        return {};
    // Form 1 gives the same text as DTOS; every other value, 0 included, gives the display format.
    return Value(form == 1 ? dtos(d) : formatDate(d));
}

Value fnCtod(Args& a, Context&) {
    QString s;
    if (!a.text(0, s))
        return {};
    return Value(parseDate(s));
}

template <int Part>
Value fnDatePart(Args& a, Context&) {
    QDate d;
    if (!a.date(0, d))
        return {};
    // An empty date has year, month and day 0; it is not an error.
    if (d.isNull())
        return Value(Decimal(0));
    return Value(Decimal(Part == 0 ? d.year() : Part == 1 ? d.month() : d.day()));
}

Value fnDate(Args& a, Context& ctx) {
    // Today comes from the context, not from the system clock directly, so the context decides
    // what DATE() returns.
    if (a.size() == 0)
        return Value(ctx.today());
    // The table can only state a range of 0 to 3 arguments, so one or two must be refused here.
    if (a.size() != 3) {
        a.fail(QStringLiteral("takes no arguments or year, month and day"));
        return {};
    }
    long long y = 0, m = 0, d = 0;
    if (!a.whole(0, y) || !a.whole(1, m) || !a.whole(2, d))
        return {};
    // Clamping keeps a bad part bad: month 14 becomes 13 and day -1 becomes 0, both of which QDate
    // rejects, as it does DATE(2025, 2, 30). The year is tested separately because QDate also
    // accepts years beyond 9999.
    const QDate date(static_cast<int>(std::clamp(y, 0LL, 99999LL)), static_cast<int>(std::clamp(m, 0LL, 13LL)),
                     static_cast<int>(std::clamp(d, 0LL, 32LL)));
    if (!date.isValid() || y < 1 || y > 9999) {
        a.fail(QStringLiteral("invalid date"));
        return {};
    }
    return Value(date);
}

// --- numbers ---

Value fnRound(Args& a, Context&) {
    Decimal n;
    long long places = 0;
    if (!a.number(0, n) || !a.whole(1, places))
        return {};
    if (places < -18 || places > 18) {
        a.fail(QStringLiteral("places must be -18 to 18"));
        return {};
    }
    return numberResult(a[0], n.round(static_cast<int>(places)));
}

Value fnInt(Args& a, Context&) {
    Decimal n;
    if (!a.number(0, n))
        return {};
    // Cuts towards zero, unlike FLOOR: INT(-2.5) is -2 while FLOOR(-2.5) is -3.
    return numberResult(a[0], n.trunc(0));
}

Value fnCeiling(Args& a, Context&) {
    Decimal n;
    if (!a.number(0, n))
        return {};
    return numberResult(a[0], n.ceil(0));
}

Value fnFloor(Args& a, Context&) {
    Decimal n;
    if (!a.number(0, n))
        return {};
    return numberResult(a[0], n.floor(0));
}

Value fnAbs(Args& a, Context&) {
    Decimal n;
    if (!a.number(0, n))
        return {};
    return numberResult(a[0], n.abs());
}

Value fnMod(Args& a, Context&) {
    Decimal x, y, r;
    if (!a.number(0, x) || !a.number(1, y))
        return {};
    // num::mod reports both of its failures with false; byZero tells them apart for the message.
    bool byZero = false;
    if (!num::mod(x, y, r, &byZero)) {
        a.fail(byZero ? QStringLiteral("division by zero") : QStringLiteral("numeric overflow"));
        return {};
    }
    // Integer only when both arguments are, the same rule as for the % operator.
    if (a[0].type() == T::Integer && a[1].type() == T::Integer)
        return numberResult(a[0], r);
    return Value(r);
}

// --- comparisons and logic ---

template <bool Max>
Value fnMinMax(Args& a, Context& ctx) {
    size_t best = 0;
    for (size_t i = 1; i < a.size(); ++i) {
        int c = 0;
        QString why;
        // Compares texts exactly whatever SET EXACT says. With the prefix rule 'abc' would equal
        // 'ab', and MAX('ab', 'abc') would keep 'ab'.
        if (!detail::compareValues(a[i], a[best], ctx, true, c, why)) {
            a.fail(why);
            return {};
        }
        // The comparison is strict, so the first of several equal arguments wins, and it is
        // returned unchanged with its own type.
        if (Max ? c > 0 : c < 0)
            best = i;
    }
    return a[best];
}

Value fnBetween(Args& a, Context& ctx) {
    int lo = 0, hi = 0;
    QString why;
    // Both ends are included. Texts follow SET EXACT here: when it is off, BETWEEN('abcd', 'a',
    // 'abc') is true because 'abcd' starts with 'abc' and so counts as equal to it.
    if (!detail::compareValues(a[0], a[1], ctx, ctx.exact(), lo, why) ||
        !detail::compareValues(a[0], a[2], ctx, ctx.exact(), hi, why)) {
        a.fail(why);
        return {};
    }
    return Value(lo >= 0 && hi <= 0);
}

// Follows three-valued logic. A match wins even after a null: INLIST(2, 1, .NULL., 2) is true, but
// INLIST(3, 1, .NULL.) is null since the unknown item might have matched. Comparison stops at the
// first match, so an incomparable item after it causes no error.
Value fnInlist(Args& a, Context& ctx) {
    if (a[0].isNull())
        return {};
    bool sawNull = false;
    for (size_t i = 1; i < a.size(); ++i) {
        if (a[i].isNull()) {
            sawNull = true;
            continue;
        }
        int c = 0;
        QString why;
        if (!detail::compareValues(a[0], a[i], ctx, ctx.exact(), c, why)) {
            a.fail(why);
            return {};
        }
        if (c == 0)
            return Value(true);
    }
    return sawNull ? Value() : Value(false);
}

Value fnEmpty(Args& a, Context&) { return Value(a[0].isEmpty()); }
Value fnIsnull(Args& a, Context&) { return Value(a[0].isNull()); }
// Both arguments are already evaluated when this runs, so an error in the second one is not
// avoided by a non-null first one; IIF differs in this.
Value fnNvl(Args& a, Context&) { return a[0].isNull() ? a[1] : a[0]; }

bool isIdentifier(const QString& name) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(name).hasMatch();
}

}  // namespace

void FunctionRegistry::addBuiltin(FunctionDef def) {
    def.abbreviable = true;
    // The key is copied before def is moved into the shared definition. Inserting replaces an
    // entry with the same name, so a name repeated in the tables below would silently keep the
    // last row.
    const QString key = def.name;
    defs_.insert(key, std::make_shared<const FunctionDef>(std::move(def)));
}

FunctionRegistry::FunctionRegistry() {
    // One ordinary function. A max of -1 means no upper limit. A result of nullopt means the type
    // depends on the arguments, as when ROUND keeps an Integer. nullIn is false for the bodies
    // that look at nulls themselves; the others mostly use getters that would report a null as a
    // wrong type.
    struct Row {
        const char* name;
        int min, max;
        Body body;
        std::optional<T> result;
        bool nullIn;
    };
    const Row rows[] = {
        {"STR", 1, 3, fnStr, T::Text, true},
        {"VAL", 1, 1, fnVal, T::Number, true},
        {"SUBSTR", 2, 3, fnSubstr, T::Text, true},
        {"LEFT", 2, 2, fnLeft, T::Text, true},
        {"RIGHT", 2, 2, fnRight, T::Text, true},
        {"ALLTRIM", 1, 1, fnText1<rt::alltrim>, T::Text, true},
        {"LTRIM", 1, 1, fnText1<rt::ltrim>, T::Text, true},
        {"RTRIM", 1, 1, fnText1<rt::rtrim>, T::Text, true},
        {"TRIM", 1, 1, fnText1<rt::rtrim>, T::Text, true},
        {"UPPER", 1, 1, fnText1<rt::upper>, T::Text, true},
        {"LOWER", 1, 1, fnText1<rt::lower>, T::Text, true},
        {"PADL", 2, 3, fnPad<rt::padl>, T::Text, true},
        {"PADR", 2, 3, fnPad<rt::padr>, T::Text, true},
        {"PADC", 2, 3, fnPad<rt::padc>, T::Text, true},
        {"LEN", 1, 1, fnLen, T::Number, true},
        {"SPACE", 1, 1, fnSpace, T::Text, true},
        {"REPLICATE", 2, 2, fnReplicate, T::Text, true},
        {"AT", 2, 3, fnAt, T::Number, true},
        {"STRTRAN", 2, 3, fnStrtran, T::Text, true},
        {"CHR", 1, 1, fnChr, T::Text, true},
        {"ASC", 1, 1, fnAsc, T::Number, true},
        {"TRANSFORM", 1, 2, fnTransform, T::Text, true},
        {"DTOS", 1, 1, fnDtos, T::Text, true},
        {"DTOC", 1, 2, fnDtoc, T::Text, true},
        {"CTOD", 1, 1, fnCtod, T::Date, true},
        {"YEAR", 1, 1, fnDatePart<0>, T::Number, true},
        {"MONTH", 1, 1, fnDatePart<1>, T::Number, true},
        {"DAY", 1, 1, fnDatePart<2>, T::Number, true},
        {"DATE", 0, 3, fnDate, T::Date, true},
        {"ROUND", 2, 2, fnRound, std::nullopt, true},
        {"INT", 1, 1, fnInt, std::nullopt, true},
        {"CEILING", 1, 1, fnCeiling, std::nullopt, true},
        {"FLOOR", 1, 1, fnFloor, std::nullopt, true},
        {"ABS", 1, 1, fnAbs, std::nullopt, true},
        {"MOD", 2, 2, fnMod, std::nullopt, true},
        {"MIN", 2, -1, fnMinMax<false>, std::nullopt, true},
        {"MAX", 2, -1, fnMinMax<true>, std::nullopt, true},
        {"BETWEEN", 3, 3, fnBetween, T::Logical, true},
        {"INLIST", 2, -1, fnInlist, T::Logical, false},
        {"EMPTY", 1, 1, fnEmpty, T::Logical, false},
        {"ISNULL", 1, 1, fnIsnull, T::Logical, false},
        {"NVL", 2, 2, fnNvl, std::nullopt, false},
    };
    for (const Row& r : rows) {
        FunctionDef d;
        d.name = QString::fromLatin1(r.name);
        d.minArgs = r.min;
        d.maxArgs = r.max;
        d.fn = wrap(r.body);
        d.result = r.result;
        d.nullIn = r.nullIn;
        addBuiltin(std::move(d));
    }
    // Functions without a body: fn stays empty, so evaluation must go by kind. IIF has to leave
    // one branch unevaluated, and DELETED and RECNO depend on the current row, none of which a
    // list of ready values can express.
    struct Special {
        const char* name;
        int min, max;
        FunctionDef::Kind kind;
        T result;
    };
    const Special specials[] = {
        {"IIF", 3, 3, FunctionDef::Kind::Iif, T::Null},
        {"DELETED", 0, 1, FunctionDef::Kind::Deleted, T::Logical},
        {"RECNO", 0, 1, FunctionDef::Kind::Recno, T::Integer},
    };
    for (const Special& s : specials) {
        FunctionDef d;
        d.name = QString::fromLatin1(s.name);
        d.minArgs = s.min;
        d.maxArgs = s.max;
        d.kind = s.kind;
        // The type of IIF depends on the branch taken, so its result stays unset; the T::Null in
        // its row is only a filler.
        if (s.kind != FunctionDef::Kind::Iif)
            d.result = s.result;
        addBuiltin(std::move(d));
    }
}

const FunctionRegistry& FunctionRegistry::builtins() {
    // Built on the first call and shared from then on; C++ makes that initialisation thread-safe.
    // It is const, so callers who want their own functions need a separate registry, which the
    // constructor also fills with the built-ins.
    static const FunctionRegistry registry;
    return registry;
}

bool FunctionRegistry::add(const QString& name, int minArgs, int maxArgs, Function fn, QString* error,
                           std::optional<Value::Type> result) {
    auto refuse = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (!isIdentifier(name))
        return refuse(QStringLiteral("'%1' is not a function name").arg(name));
    const QString key = name.toUpper();
    // These words are operators in the expression syntax and cannot double as function names.
    if (key == u"AND" || key == u"OR" || key == u"NOT")
        return refuse(QStringLiteral("'%1' is not a function name").arg(name));
    // Only the full name is compared, so a built-in cannot be replaced, but SUBS can be added
    // beside SUBSTR. find() tries exact names first, so SUBS then means the added function.
    if (defs_.contains(key))
        return refuse(QStringLiteral("function %1 exists already").arg(key));
    // A negative maxArgs means no upper limit and is therefore not compared with minArgs.
    if (minArgs < 0 || (maxArgs >= 0 && maxArgs < minArgs))
        return refuse(QStringLiteral("bad argument counts for %1").arg(key));
    if (!fn)
        return refuse(QStringLiteral("no body for %1").arg(key));
    FunctionDef d;
    d.name = key;
    d.minArgs = minArgs;
    d.maxArgs = maxArgs;
    d.fn = std::move(fn);
    d.result = result;
    defs_.insert(key, std::make_shared<const FunctionDef>(std::move(d)));
    return true;
}

// Returns shared ownership, so the definition stays valid for its holder independently of the
// registry.
std::shared_ptr<const FunctionDef> FunctionRegistry::find(const QString& name, QString* error) const {
    const QString key = name.toUpper();
    if (auto it = defs_.constFind(key); it != defs_.constEnd())
        return it.value();
    std::shared_ptr<const FunctionDef> hit;
    QStringList all;
    // Abbreviations need at least four characters: REPL finds REPLICATE, REP is unknown. All
    // candidates are collected, because hit holds just the latest one and is valid only when it is
    // the sole match.
    if (key.size() >= 4) {
        for (const auto& d : defs_) {
            if (d->abbreviable && d->name.startsWith(key)) {
                hit = d;
                all << d->name;
            }
        }
    }
    if (all.size() == 1)
        return hit;
    if (error) {
        if (all.size() > 1) {
            // Sorted so that the message lists the candidates in a fixed order, whatever order
            // defs_ is walked in.
            all.sort();
            *error = QStringLiteral("ambiguous function name %1 (%2)").arg(key, all.join(QStringLiteral(", ")));
        } else {
            *error = QStringLiteral("unknown function %1").arg(key);
        }
    }
    return nullptr;
}

}  // namespace dufo::expr
