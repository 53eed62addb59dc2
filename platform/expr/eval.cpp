// Evaluation of operators, calls, IIF and the work-area functions.

#include "platform/expr/ast.h"
#include "platform/expr/numeric.h"

#include <limits>

namespace dufo::expr::detail {

// Evaluates the node tree by recursion, with composite nodes evaluating their children and
// checking e.failed before relying on the values. An error travels as the failed flag in the
// shared Eval, which keeps the first message and position; a null returned without that flag is an
// ordinary null result. Operators choose their rule from the run-time types of both values, and
// ordering goes through compareValues. The type() methods predict a result type from the children
// without evaluating anything. Name slots and constant work areas must be bound before eval()
// runs.
const char* opName(Op op) {
    switch (op) {
    case Op::Neg: return "-";
    case Op::Pos: return "+";
    case Op::Not: return "NOT";
    case Op::Add: return "+";
    case Op::Sub: return "-";
    case Op::Mul: return "*";
    case Op::Div: return "/";
    case Op::Mod: return "%";
    case Op::Pow: return "^";
    case Op::Eq: return "=";
    case Op::ExactEq: return "==";
    case Op::Ne: return "<>";
    case Op::Lt: return "<";
    case Op::Le: return "<=";
    case Op::Gt: return ">";
    case Op::Ge: return ">=";
    case Op::Contains: return "$";
    case Op::And: return "AND";
    case Op::Or: return "OR";
    }
    return "?";
}

namespace {

using T = Value::Type;

bool isText(const Value& v) { return v.type() == T::Text; }
bool isDate(const Value& v) { return v.type() == T::Date; }
bool isDateTime(const Value& v) { return v.type() == T::DateTime; }
bool isDateLike(T t) { return t == T::Date || t == T::DateTime; }
bool isNumericType(T t) { return t == T::Number || t == T::Integer; }

QString tn(const Value& v) { return QString::fromLatin1(typeName(v.type())); }

Value mismatch(Eval& e, int pos, Op op, const Value& a, const Value& b) {
    return e.fail(pos, QStringLiteral("operator %1 cannot combine %2 and %3")
                           .arg(QLatin1String(opName(op)), tn(a), tn(b)));
}

Value overflow(Eval& e, int pos, Op op) {
    return e.fail(pos, QStringLiteral("numeric overflow in %1").arg(QLatin1String(opName(op))));
}

// Whole days or seconds from a number, towards zero.
bool wholeAmount(const Value& v, qint64& out) {
    const Decimal d = v.number();
    // The bound applies in both directions, so shiftDate can negate the amount without overflow.
    constexpr long long kLimit = 4'000'000'000'000LL;
    const long long n = d.toInt64();
    if (n > kLimit || n < -kLimit)
        return false;
    out = n;
    return true;
}

// The amount counts days for a Date and seconds for a DateTime: adding 60 moves the first by 60
// days and the second by one minute. A blank date stays blank instead of raising an error.
Value shiftDate(Eval& e, int pos, const Value& dateV, const Value& amount, bool minus) {
    qint64 n;
    if (!wholeAmount(amount, n))
        return e.fail(pos, QStringLiteral("date out of range"));
    if (minus)
        n = -n;
    if (isDate(dateV)) {
        const QDate d = dateV.date();
        if (d.isNull())
            return Value(QDate());
        const QDate r = d.addDays(n);
        if (!r.isValid())
            return e.fail(pos, QStringLiteral("date out of range"));
        return Value(r);
    }
    const QDateTime dt = dateV.dateTime();
    if (!dt.isValid())
        return Value(QDateTime());
    const QDateTime r = dt.addSecs(n);
    if (!r.isValid())
        return e.fail(pos, QStringLiteral("date out of range"));
    return Value(r);
}

// Two Integers are computed in 64 bits when the operator allows it; everything else goes through
// Decimal. Division and power skip the integer path, so they give a Number even for 6 / 3. Callers
// have already checked that both values are numeric and not null.
Value numeric(Eval& e, int pos, Op op, const Value& a, const Value& b) {
    if (a.type() == T::Integer && b.type() == T::Integer && op != Op::Div && op != Op::Pow) {
        const qint64 x = a.integer(), y = b.integer();
        qint64 r = 0;
        bool over = false;
        switch (op) {
        case Op::Add: over = __builtin_add_overflow(x, y, &r); break;
        case Op::Sub: over = __builtin_sub_overflow(x, y, &r); break;
        case Op::Mul: over = __builtin_mul_overflow(x, y, &r); break;
        case Op::Mod:
            if (y == 0)
                return e.fail(pos, QStringLiteral("division by zero"));
            // The remainder by -1 is zero for every x, but computing the smallest qint64 % -1
            // overflows in C++, so the division is avoided.
            if (y == -1) {
                r = 0;
            } else {
                r = x % y;
                // C++ gives the remainder the sign of the left side, while here it takes the sign
                // of the right side. For -7 % 3, C++ yields -1, the signs differ, and adding 3
                // gives 2; 7 % -3 goes from 1 to -2.
                if (r != 0 && ((r < 0) != (y < 0)))
                    r += y;
            }
            break;
        default: break;
        }
        // An integer overflow is not an error yet: the same operation is repeated below in
        // Decimal, and the result is then a Number.
        if (!over)
            return Value(r);
    }
    const Decimal x = a.number(), y = b.number();
    Decimal r;
    bool ok = false, byZero = false;
    switch (op) {
    case Op::Add: ok = num::add(x, y, r); break;
    case Op::Sub: ok = num::sub(x, y, r); break;
    case Op::Mul: ok = num::mul(x, y, r); break;
    case Op::Div: ok = num::div(x, y, r, &byZero); break;
    case Op::Mod: ok = num::mod(x, y, r, &byZero); break;
    case Op::Pow: {
        long long n;
        if (!num::toWhole(y, 100000, n))
            return e.fail(pos, QStringLiteral("operator ^ needs a whole exponent"));
        ok = num::pow(x, n, r, &byZero);
        break;
    }
    default: break;
    }
    // Tested before ok, so that a zero divisor is not reported as an overflow.
    if (byZero)
        return e.fail(pos, QStringLiteral("division by zero"));
    if (!ok)
        return overflow(e, pos, op);
    return Value(r);
}

// No operand is converted to text: text plus a number is a mismatch. A date may stand on either
// side of the number.
Value add(Eval& e, int pos, const Value& a, const Value& b) {
    if (isText(a) && isText(b)) {
        QString x = a.text();
        const QString y = b.text();
        // Checked before appending, so the oversized text is never built.
        if (x.size() + y.size() > kMaxText)
            return e.fail(pos, QStringLiteral("text too long"));
        x += y;
        return Value(x);
    }
    if (a.isNumeric() && b.isNumeric())
        return numeric(e, pos, Op::Add, a, b);
    if (isDateLike(a.type()) && b.isNumeric())
        return shiftDate(e, pos, a, b, false);
    if (a.isNumeric() && isDateLike(b.type()))
        return shiftDate(e, pos, b, a, false);
    return mismatch(e, pos, Op::Add, a, b);
}

// For texts, the trailing spaces of the left side move to the end of the result: "ab  " - "cd"
// finds keep = 2 and gives "abcd  ". The length is therefore the same as with +.
Value subtract(Eval& e, int pos, const Value& a, const Value& b) {
    if (isText(a) && isText(b)) {
        const QString l = a.text();
        qsizetype keep = l.size();
        while (keep > 0 && l[keep - 1] == QLatin1Char(' '))
            --keep;
        if (l.size() + b.text().size() > kMaxText)
            return e.fail(pos, QStringLiteral("text too long"));
        return Value(l.left(keep) + b.text() + QString(l.size() - keep, QLatin1Char(' ')));
    }
    if (a.isNumeric() && b.isNumeric())
        return numeric(e, pos, Op::Sub, a, b);
    if (isDateLike(a.type()) && b.isNumeric())
        return shiftDate(e, pos, a, b, true);
    // Two dates give the days between them, and two DateTimes the seconds. If either one is blank
    // the difference is 0, not null. A Date minus a DateTime matches neither case and ends as a
    // mismatch.
    if (isDate(a) && isDate(b)) {
        const QDate x = a.date(), y = b.date();
        if (x.isNull() || y.isNull())
            return Value(Decimal(0));
        // daysTo counts from its object to its argument, so y.daysTo(x) is x - y: 10 January minus
        // 3 January is 7.
        return Value(Decimal(static_cast<long long>(y.daysTo(x))));
    }
    if (isDateTime(a) && isDateTime(b)) {
        const QDateTime x = a.dateTime(), y = b.dateTime();
        if (!x.isValid() || !y.isValid())
            return Value(Decimal(0));
        return Value(Decimal(static_cast<long long>(y.secsTo(x))));
    }
    return mismatch(e, pos, Op::Sub, a, b);
}

// Lets null through, because AND and OR give it a meaning. It also runs after an operand that has
// already failed; that cannot hide the first error, since Eval::fail keeps only the first.
Value logicalOperand(Eval& e, int pos, Op op, const Value& v, bool left) {
    if (v.type() == T::Logical || v.isNull())
        return v;
    return e.fail(pos, QStringLiteral("operator %1 needs Logical on the %2, not %3")
                           .arg(QLatin1String(opName(op)), left ? QStringLiteral("left") : QStringLiteral("right"), tn(v)));
}

}  // namespace

// On success only out is set, on failure only error. The result of compareText is passed on as it
// is, so callers should test the sign and not expect exactly -1 or 1. The exact flag matters for
// texts only.
bool compareValues(const Value& a, const Value& b, Context& ctx, bool exact, int& out, QString& error) {
    const T ta = a.type(), tb = b.type();
    if (ta == T::Integer && tb == T::Integer) {
        const qint64 x = a.integer(), y = b.integer();
        out = x < y ? -1 : (x > y ? 1 : 0);
        return true;
    }
    // An Integer against a Number is compared as Decimal, not as floating point.
    if (isNumericType(ta) && isNumericType(tb)) {
        const auto c = a.number() <=> b.number();
        out = c < 0 ? -1 : (c > 0 ? 1 : 0);
        return true;
    }
    if (ta == T::Text && tb == T::Text) {
        out = ctx.compareText(a.text(), b.text(), exact);
        return true;
    }
    if (ta == T::Date && tb == T::Date) {
        const QDate x = a.date(), y = b.date();
        // A blank date sorts before every real one: blank against a date gives 0 - 1 = -1, and two
        // blanks are equal.
        if (x.isNull() || y.isNull())
            out = (x.isNull() ? 0 : 1) - (y.isNull() ? 0 : 1);
        else
            out = x < y ? -1 : (x > y ? 1 : 0);
        return true;
    }
    if ((isDateLike(ta) && isDateLike(tb)) || (ta == T::Logical && tb == T::Logical)) {
        out = Value::compare(a, b, true);
        out = out < 0 ? -1 : (out > 0 ? 1 : 0);
        return true;
    }
    error = QStringLiteral("cannot compare %1 with %2").arg(tn(a), tn(b));
    return false;
}

// Null is handled before the operand's type is checked, so NOT, + and - all turn null into null.
Value UnaryNode::eval(Eval& e) const {
    const Value v = arg->eval(e);
    if (e.failed || v.isNull())
        return {};
    switch (op) {
    case Op::Not:
        if (v.type() != T::Logical)
            return e.fail(pos, QStringLiteral("operator NOT needs Logical, not %1").arg(tn(v)));
        return Value(!v.logical());
    case Op::Pos:
        if (!v.isNumeric())
            return e.fail(pos, QStringLiteral("unary + needs a number, not %1").arg(tn(v)));
        return v;
    case Op::Neg:
        // The smallest qint64 has no positive counterpart in 64 bits, so it is left to the Decimal
        // negation below and comes back as a Number.
        if (v.type() == T::Integer && v.integer() != std::numeric_limits<qint64>::min())
            return Value(-v.integer());
        if (!v.isNumeric())
            return e.fail(pos, QStringLiteral("unary - needs a number, not %1").arg(tn(v)));
        return Value(-v.number());
    default:
        return e.fail(pos, QStringLiteral("bad unary operator"));
    }
}

// An operand of unknown or non-numeric type gives no static type here; a wrong type is reported
// only when the node is evaluated.
Type UnaryNode::type() const {
    if (op == Op::Not)
        return T::Logical;
    const Type t = arg->type();
    if (t && (*t == T::Integer || *t == T::Number))
        return t;
    return std::nullopt;
}

Value BinaryNode::eval(Eval& e) const {
    if (op == Op::And || op == Op::Or) {
        // Three-valued logic: .F. AND x is .F., .T. OR x is .T. without evaluating x.
        const bool decisive = op == Op::Or;
        // The decisive value is .F. for AND and .T. for OR: one such operand settles the result
        // whatever the other is, even null. The left one settles it before the right side is
        // evaluated, so errors on the right do not appear then.
        const Value a = logicalOperand(e, pos, op, l->eval(e), true);
        if (e.failed)
            return {};
        if (!a.isNull() && a.logical() == decisive)
            return Value(decisive);
        const Value b = logicalOperand(e, pos, op, r->eval(e), false);
        if (e.failed)
            return {};
        // Null on the left does not stop evaluation: null AND .F. is .F., while null AND .T. falls
        // through to the null result below.
        if (!b.isNull() && b.logical() == decisive)
            return Value(decisive);
        if (a.isNull() || b.isNull())
            return {};
        return Value(!decisive);
    }

    // Both sides are evaluated before the null test, so an error on the right is reported even
    // when the left side is null.
    const Value a = l->eval(e);
    if (e.failed)
        return {};
    const Value b = r->eval(e);
    if (e.failed)
        return {};
    if (a.isNull() || b.isNull())
        return {};

    switch (op) {
    case Op::Add:
        return add(e, pos, a, b);
    case Op::Sub:
        return subtract(e, pos, a, b);
    case Op::Mul:
    case Op::Div:
    case Op::Mod:
    case Op::Pow:
        if (!a.isNumeric() || !b.isNumeric())
            return mismatch(e, pos, op, a, b);
        return numeric(e, pos, op, a, b);
    case Op::Contains:
        if (!isText(a) || !isText(b))
            return mismatch(e, pos, op, a, b);
        // The left text is searched for inside the right one, with case respected: "bc" $ "abcd"
        // is true.
        return Value(b.text().contains(a.text()));
    // For texts, == compares the strings directly and bypasses compareText, so a context's own
    // ordering cannot make different texts equal. Other types share the general comparison below.
    case Op::ExactEq:
        if (isText(a) && isText(b))
            return Value(a.text() == b.text());
        [[fallthrough]];
    default: {
        int c = 0;
        QString why;
        // The exact setting is read from the context at each evaluation, so changing it takes
        // effect without binding again. It also reaches <, <= and the other ordering operators on
        // texts.
        if (!compareValues(a, b, e.ctx, op == Op::ExactEq || e.ctx.exact(), c, why))
            return e.fail(pos, QStringLiteral("operator %1: %2").arg(QLatin1String(opName(op)), why));
        switch (op) {
        case Op::Eq:
        case Op::ExactEq: return Value(c == 0);
        case Op::Ne: return Value(c != 0);
        case Op::Lt: return Value(c < 0);
        case Op::Le: return Value(c <= 0);
        case Op::Gt: return Value(c > 0);
        case Op::Ge: return Value(c >= 0);
        default: return e.fail(pos, QStringLiteral("bad operator"));
        }
    }
    }
}

Type BinaryNode::type() const {
    switch (op) {
    case Op::And:
    case Op::Or:
    case Op::Eq:
    case Op::ExactEq:
    case Op::Ne:
    case Op::Lt:
    case Op::Le:
    case Op::Gt:
    case Op::Ge:
    case Op::Contains:
        return T::Logical;
    default:
        break;
    }
    // Arithmetic needs both static types. A variable has none in BasicContext, so a sum containing
    // one has an unknown type until it is evaluated.
    const Type a = l->type(), b = r->type();
    if (!a || !b)
        return std::nullopt;
    if (isNumericType(*a) && isNumericType(*b)) {
        // Matches numeric(), which never takes the integer path for these two operators.
        if (op == Op::Div || op == Op::Pow)
            return T::Number;
        return (*a == T::Integer && *b == T::Integer) ? T::Integer : T::Number;
    }
    if (op == Op::Add || op == Op::Sub) {
        if (*a == T::Text && *b == T::Text)
            return T::Text;
        if (isDateLike(*a) && isNumericType(*b))
            return a;
        if (op == Op::Add && isNumericType(*a) && isDateLike(*b))
            return b;
        if (op == Op::Sub && *a == *b && isDateLike(*a))
            return T::Number;
    }
    return std::nullopt;
}

CallNode::CallNode(int p, std::shared_ptr<const FunctionDef> d, std::vector<NodePtr> a)
    : Node(p), def(std::move(d)), args(std::move(a)) {
    // A call without arguments keeps depth 1; with arguments it is one higher than its deepest
    // argument, so f(a + b) has depth 3.
    for (const NodePtr& n : args)
        depth = std::max(depth, n->depth + 1);
}

// Up to eight arguments live in a local array, which spares a heap allocation on each call; longer
// lists go to the vector. vals points to whichever is in use.
Value CallNode::eval(Eval& e) const {
    constexpr size_t kInline = 8;
    Value inlineArgs[kInline];
    std::vector<Value> heapArgs;
    Value* vals = inlineArgs;
    if (args.size() > kInline) {
        heapArgs.resize(args.size());
        vals = heapArgs.data();
    }
    for (size_t i = 0; i < args.size(); ++i) {
        vals[i] = args[i]->eval(e);
        if (e.failed)
            return {};
        // With nullIn set, the function is not called once an argument is null, so its code need
        // not handle null. Without it, nulls are passed on to the function.
        if (def->nullIn && vals[i].isNull()) {
            // The remaining arguments are still evaluated for their errors.
            for (size_t k = i + 1; k < args.size(); ++k) {
                args[k]->eval(e);
                if (e.failed)
                    return {};
            }
            return {};
        }
    }
    QString why;
    Value v = def->fn(std::span<const Value>(vals, args.size()), e.ctx, why);
    // A non-empty message is the only sign that the function failed; its returned value is then
    // dropped.
    if (!why.isEmpty())
        return e.fail(pos, QStringLiteral("%1(): %2").arg(def->name, why));
    // A function can build text without passing through the operators, so the length limit is
    // applied to its result as well.
    if (v.type() == T::Text && v.text().size() > kMaxText)
        return e.fail(pos, QStringLiteral("%1(): text too long").arg(def->name));
    return v;
}

Type CallNode::type() const {
    if (def->result)
        return def->result;
    // Numeric functions keep the kind of their number.
    if (def->name == u"ROUND" || def->name == u"INT" || def->name == u"ABS" || def->name == u"CEILING" ||
        def->name == u"FLOOR") {
        // Reads the first argument without checking the count, so these functions must be
        // registered with at least one required argument.
        const Type t = args[0]->type();
        return t && isNumericType(*t) ? t : std::nullopt;
    }
    // MIN, MAX and NVL: the common type of the arguments.
    if (def->name == u"MIN" || def->name == u"MAX" || def->name == u"NVL") {
        // Types must match exactly: an Integer beside a Number gives no static type, and neither
        // does a single argument whose type is unknown.
        Type t = args.empty() ? Type() : args[0]->type();
        for (const NodePtr& n : args)
            if (n->type() != t)
                return std::nullopt;
        return t;
    }
    return std::nullopt;
}

IifNode::IifNode(int p, NodePtr c, NodePtr a, NodePtr b)
    : Node(p), cond(std::move(c)), yes(std::move(a)), no(std::move(b)) {
    depth = std::max({cond->depth, yes->depth, no->depth}) + 1;
}

// Only the chosen branch is evaluated, so IIF(x = 0, 0, 1 / x) does not divide when x is 0. A null
// condition selects the last argument, as .F. does.
Value IifNode::eval(Eval& e) const {
    const Value c = cond->eval(e);
    if (e.failed)
        return {};
    if (c.type() == T::Logical && c.logical())
        return yes->eval(e);
    if (c.type() == T::Logical || c.isNull())
        return no->eval(e);
    return e.fail(pos, QStringLiteral("IIF(): the condition must be Logical, not %1").arg(tn(c)));
}

// The branch is unknown before evaluation, so a type is given only when both branches agree on it.
Type IifNode::type() const {
    const Type a = yes->type();
    return a == no->type() ? a : std::nullopt;
}

// Without an argument the constant alias is the empty one, meaning the current work area, so it is
// bound once like a literal alias.
AreaNode::AreaNode(int p, FunctionDef::Kind k, NodePtr a) : Node(p), kind(k), arg(std::move(a)) {
    if (!arg) {
        constAlias = QString();
        return;
    }
    depth = arg->depth + 1;
    // Only a text literal counts as constant. "A" + "B" is looked up at each evaluation, and a
    // literal of another type is left for eval() to refuse.
    if (const auto* lit = dynamic_cast<const LiteralNode*>(arg.get()); lit && lit->value.type() == T::Text)
        constAlias = lit->value.text();
}

Value AreaNode::eval(Eval& e) const {
    const char* fname = kind == FunctionDef::Kind::Deleted ? "DELETED" : "RECNO";
    // A constant alias uses the area stored by Expression::bindAll. Otherwise the lookup below
    // happens on every evaluation, with the same trimming and upper-casing as at bind time.
    int a = area;
    if (!constAlias) {
        const Value v = arg->eval(e);
        if (e.failed)
            return {};
        if (v.type() != T::Text)
            return e.fail(pos, QStringLiteral("%1(): the alias must be text, not %2").arg(QLatin1String(fname), tn(v)));
        a = e.ctx.bindArea(v.text().trimmed().toUpper());
        // The error points at the argument rather than at the function name.
        if (a < 0)
            return e.fail(arg->pos, QStringLiteral("unknown alias %1").arg(v.text().trimmed()));
    }
    if (kind == FunctionDef::Kind::Deleted)
        return Value(e.ctx.deleted(a));
    return Value(e.ctx.recno(a));
}

Type AreaNode::type() const {
    return kind == FunctionDef::Kind::Deleted ? T::Logical : T::Integer;
}

}  // namespace dufo::expr::detail
