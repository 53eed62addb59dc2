// Conditions: built from typed values, compiled against the sources, tested on record bytes.
#include "platform/table/file/dbf_impl.h"
#include "platform/table/index/collation.h"
#include "platform/table/query/query_impl.h"

#include <cstring>

namespace dufo::query {

using detail::CompiledCond;
using detail::FieldRef;
using detail::Run;

namespace {

using Op = CondNode::Op;

// Nothing is checked here: the field name, the number of values and their types can only be judged
// against the sources, in compileCond() and compileCompare().
Cond leaf(Op op, const QString& field, std::vector<Value> values)
{
    auto n = std::make_shared<CondNode>();
    n->op = op;
    n->field = field;
    n->values = std::move(values);
    return Cond(n);
}

// A side without a node means true and is dropped, which is right for And only (true && x is x).
// operator|| therefore deals with true sides before it calls this.
Cond combine(Op op, const Cond& a, const Cond& b)
{
    if (a.isTrue())
        return b;
    if (b.isTrue())
        return a;
    auto n = std::make_shared<CondNode>();
    n->op = op;
    n->kids = {a.node(), b.node()};
    return Cond(n);
}

// Turns a three-way result (field against target) into the answer of the operator. Between needs
// two results and is decided in Compare::decide(); here it would fall to the default and give
// false.
bool holds(Op op, int c)
{
    switch (op) {
    case Op::Eq:
    case Op::In: return c == 0;
    case Op::Ne: return c != 0;
    case Op::Lt: return c < 0;
    case Op::Le: return c <= 0;
    case Op::Gt: return c > 0;
    case Op::Ge: return c >= 0;
    default: return false;
    }
}

// Only the blank U+0020 is removed; tabs and other white space stay significant.
QStringView rtrimmed(QStringView s)
{
    while (!s.isEmpty() && s.back() == u' ')
        s.chop(1);
    return s;
}

int sign(int c)
{
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Bytes compare as unsigned values, and when one key is the start of the other the shorter one
// sorts first: "AB" comes before "ABC".
int compareBytes(const QByteArray& a, const QByteArray& b)
{
    const int c = std::memcmp(a.constData(), b.constData(), size_t(std::min(a.size(), b.size())));
    if (c != 0)
        return c < 0 ? -1 : 1;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

template <class T>
int cmp3(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

QString opName(Op op)
{
    switch (op) {
    case Op::Eq: return QStringLiteral("eq");
    case Op::Ne: return QStringLiteral("ne");
    case Op::Lt: return QStringLiteral("lt");
    case Op::Le: return QStringLiteral("le");
    case Op::Gt: return QStringLiteral("gt");
    case Op::Ge: return QStringLiteral("ge");
    case Op::Between: return QStringLiteral("between");
    case Op::In: return QStringLiteral("in");
    case Op::StartsWith: return QStringLiteral("startsWith");
    case Op::Empty: return QStringLiteral("isEmpty");
    default: return QStringLiteral("condition");
    }
}

// A field compared with typed targets.
class Compare : public CompiledCond {
public:
    // Chosen once in compileCompare(). Generic decodes the field into a Value for each row; the
    // others work on the record bytes, turning to the decoded value for number or date bytes that
    // cannot be read plainly and for text ordering.
    enum class Kind { Number, Date, Logical, Text, Generic };

    Op op;
    FieldRef f;
    Kind kind = Kind::Generic;
    std::vector<Value> targets;
    // Number: targets at scale `scale`, the field's mantissa multiplied by `factor`.
    std::vector<__int128> nums;
    int scale = 0;
    __int128 factor = 1;
    std::vector<int> dates;
    std::vector<bool> logicals;
    // Text: targets in the field's code page, trailing blanks removed; unmatchable ones marked.
    std::vector<QByteArray> texts;
    // Marks targets with characters the field's code page cannot hold. No stored text can equal
    // them, so their bytes in texts must not be compared.
    std::vector<bool> lost;
    std::vector<QByteArray> textKeys;  // collation keys for ordering
    std::vector<QString> plain;        // targets without trailing blanks, for machine order
    TextOrder order = TextOrder::Czech;

    // A null record pointer means that a left join found no partner. The answer is then false for
    // every operator, ne included.
    bool test(Run& run) const override
    {
        const char* rec = run.row.rec[size_t(f.part)];
        if (!rec)
            return false;
        const char* p = rec + f.offset;
        switch (kind) {
        case Kind::Number: {
            std::int64_t plain;
            if (!dbfimpl::plainNumber(p, f.width, f.decimals, plain))
                return generic(run);
            // Widened to 128 bits before the multiplication, because the scaled mantissa may not
            // fit 64 bits. compileCompare() limits the digits so that the product fits.
            const __int128 m = __int128(plain) * factor;
            return decide([&](size_t i) { return cmp3(m, nums[i]); });
        }
        case Kind::Date: {
            int d;
            if (!dbfimpl::plainDate(p, d))
                return generic(run);
            return decide([&](size_t i) { return cmp3(d, dates[i]); });
        }
        case Kind::Logical: {
            const bool b = dbfimpl::plainLogical(p[0]);
            // The element of a vector<bool> is a proxy object; the cast gives cmp3 the same type
            // on both sides.
            return decide([&](size_t i) { return cmp3(b, bool(logicals[i])); });
        }
        case Kind::Text:
            return text(run, p);
        case Kind::Generic:
            return generic(run);
        }
        return false;
    }

private:
    // c(i) compares the field with target i and gives a negative, zero or positive number. Between
    // takes target 0 as the low end and target 1 as the high end, both included, so a low end
    // above the high end matches nothing. In with an empty list is false.
    template <class F>
    bool decide(F&& c) const
    {
        if (op == Op::Between)
            return c(0) >= 0 && c(1) <= 0;
        if (op == Op::In) {
            for (size_t i = 0; i < targets.size(); ++i) {
                if (c(i) == 0)
                    return true;
            }
            return false;
        }
        return holds(op, c(0));
    }

    bool text(Run& run, const char* p) const
    {
        // The targets lost their trailing blanks at compile time, so the field's padding must go
        // too before lengths are compared: "AB   " in a field of width 5 gives n = 2 and equals
        // the target "AB".
        int n = f.width;
        while (n > 0 && p[n - 1] == ' ')
            --n;
        if (op == Op::Eq || op == Op::Ne || op == Op::In) {
            bool eq = false;
            for (size_t i = 0; i < texts.size() && !eq; ++i) {
                // A lost target leaves eq false, so eq and in do not match it while ne holds for
                // the row.
                eq = !lost[i] && texts[i].size() == n &&
                     std::memcmp(texts[i].constData(), p, size_t(n)) == 0;
            }
            return op == Op::Ne ? !eq : eq;
        }
        if (op == Op::StartsWith) {
            const QByteArray& t = texts[0];
            // The prefix is compared with the padded field, not the trimmed one. The prefix "AB "
            // therefore matches a stored "AB   " but not "ABC  ", and an empty prefix matches any
            // text. The length test keeps memcmp inside the field.
            if (lost[0] || t.size() > f.width)
                return false;
            return std::memcmp(t.constData(), p, size_t(t.size())) == 0;
        }
        // ordering: decode and compare in the collation
        const QString s = run.value(f).text();
        const QStringView x = rtrimmed(s);
        if (order == TextOrder::Machine)
            return decide([&](size_t i) { return sign(x.compare(QStringView(plain[i]))); });
        // Built once outside the lambda, since decide() may compare it with two targets for
        // between.
        const QByteArray k = Collation::czech().sortKey(x);
        return decide([&](size_t i) { return compareBytes(k, textKeys[i]); });
    }

    bool generic(Run& run) const
    {
        const Value v = run.value(f);
        // As with a missing partner, .NULL. makes each comparison false, so ne does not hold for
        // it either.
        if (v.isNull())
            return false;
        if (v.type() == Value::Type::Text) {
            // Memo fields and nullable texts come here. decide() has no rule for StartsWith, so it
            // must be answered before.
            if (op == Op::StartsWith)
                return v.text().startsWith(targets[0].text());
            return decide([&](size_t i) {
                return detail::compareTexts(v.text(), targets[i].text(), order);
            });
        }
        return decide([&](size_t i) { return Value::compare(v, targets[i], true); });
    }
};

class NullTest : public CompiledCond {
public:
    FieldRef f;
    bool test(Run& run) const override
    {
        if (!run.row.rec[size_t(f.part)])
            return true;
        // The value is decoded only when the field can hold .NULL. at all; other fields answer
        // from the flag alone.
        return f.nullable && run.value(f).isNull();
    }
};

class EmptyTest : public CompiledCond {
public:
    FieldRef f;
    bool test(Run& run) const override
    {
        const char* rec = run.row.rec[size_t(f.part)];
        if (!rec)
            return false;
        const char* p = rec + f.offset;
        // The shortcuts below read only the field's bytes, so a nullable field skips them and is
        // decoded, where .NULL. can be told from an empty value.
        if (!f.nullable) {
            switch (f.type) {
            case 'C': {
                bool plain = true;
                for (int i = 0; i < f.width; ++i) {
                    if (p[i] != ' ') {
                        plain = false;
                        break;
                    }
                }
                if (plain)
                    return true;
                // All bytes above the blank means certainly not empty. A mixture is left to the
                // decoded value: in width 5 "ABCDE" is answered here, while "AB   " is decoded.
                bool printable = true;
                for (int i = 0; i < f.width && printable; ++i)
                    printable = static_cast<unsigned char>(p[i]) > ' ';
                if (printable)
                    return false;
                break;
            }
            case 'N':
            case 'F': {
                std::int64_t m;
                if (dbfimpl::plainNumber(p, f.width, f.decimals, m))
                    return m == 0;
                break;
            }
            case 'D': {
                int d;
                if (dbfimpl::plainDate(p, d))
                    return d == 0;
                break;
            }
            case 'L': return !dbfimpl::plainLogical(p[0]);
            default: break;
            }
        }
        const Value v = run.value(f);
        return !v.isNull() && v.isEmpty();
    }
};

class PredicateTest : public CompiledCond {
public:
    RowPredicate predicate;
    bool test(Run& run) const override
    {
        // The access object lives on the stack for this one row, so the callable must not keep the
        // Row it is given.
        detail::JoinedAccess access(run);
        return predicate(Row(&access));
    }
};

class ExprTest : public CompiledCond {
public:
    // The expression is bound to this context when it is compiled, so the two have to be kept
    // together for the whole run.
    std::unique_ptr<expr::Expression> e;
    std::unique_ptr<detail::RowContext> context;
    bool test(Run& run) const override
    {
        expr::Error err;
        const std::optional<Value> v = e->evaluate(*context, &err);
        if (!v)
            return run.fail(QStringLiteral("condition \"%1\": %2").arg(e->text(), err.toString()));
        // .NULL. counts as not fulfilled, whereas a value of another type is an error. That error
        // appears only when a row is evaluated, not at compile time.
        if (v->isNull())
            return false;
        if (v->type() != Value::Type::Logical)
            return run.fail(QStringLiteral("condition \"%1\" does not give a logical value").arg(e->text()));
        return v->logical();
    }
};

class Logic : public CompiledCond {
public:
    Op op;
    std::vector<std::unique_ptr<CompiledCond>> kids;
    // And and Or stop at the first child that settles the result, in the order the conditions were
    // written, so a later callable or expression may not run for a row. An Or without children
    // gives false; operator! relies on that.
    bool test(Run& run) const override
    {
        switch (op) {
        case Op::And:
            for (const auto& k : kids) {
                if (!k->test(run))
                    return false;
            }
            return true;
        case Op::Or:
            for (const auto& k : kids) {
                if (k->test(run))
                    return true;
            }
            return false;
        default:
            // Plain two-valued negation: for a row without a join partner !eq(...) is true,
            // although ne(...) is false there.
            return !kids.front()->test(run);
        }
    }
};

bool isNumericType(char t)
{
    return t == 'N' || t == 'F' || t == 'I' || t == 'Y' || t == 'B';
}

// Checks the values against the field's type, then prepares the targets in the form in which the
// field is stored, so that test() converts as little as possible per row. On a mismatch it records
// the error in the run and returns null.
std::unique_ptr<CompiledCond> compileCompare(Run& run, const CondNode& node, const FieldRef& f)
{
    const Op op = node.op;
    const QString what = QStringLiteral("%1(%2)").arg(opName(op), node.field);
    // In takes its own count, so an empty list passes and simply matches no row.
    const size_t need = op == Op::Between ? 2 : (op == Op::In ? node.values.size() : 1);
    if (node.values.size() != need) {
        run.fail(what + QStringLiteral(": wrong number of values"));
        return nullptr;
    }
    const bool text = f.type == 'C' || f.type == 'M';
    for (const Value& v : node.values) {
        bool ok;
        // Refused instead of compared, because a comparison with .NULL. would silently match
        // nothing.
        if (v.isNull()) {
            run.fail(what + QStringLiteral(": a .NULL. value (use isNull())"));
            return nullptr;
        }
        if (text)
            ok = v.type() == Value::Type::Text;
        else if (isNumericType(f.type))
            ok = v.isNumeric();
        else if (f.type == 'D' || f.type == 'T')
            ok = v.type() == Value::Type::Date || v.type() == Value::Type::DateTime;
        else if (f.type == 'L')
            ok = v.type() == Value::Type::Logical;
        else
            ok = true;
        if (!ok) {
            run.fail(QStringLiteral("%1: field %2 of type %3 compared with a %4 value")
                         .arg(what, node.field, QString(QChar::fromLatin1(f.type)),
                              QString::fromLatin1(typeName(v.type()))));
            return nullptr;
        }
    }
    if (op == Op::StartsWith && !text) {
        run.fail(what + QStringLiteral(": not a text field"));
        return nullptr;
    }

    auto c = std::make_unique<Compare>();
    c->op = op;
    c->f = f;
    c->targets = node.values;
    c->order = run.textOrder;
    // One bit for each source in a 64-bit mask, so f.part must stay below 64.
    c->parts = std::uint64_t(1) << f.part;
    // Stays Generic: the field's bytes alone do not tell whether the value is .NULL.
    if (f.nullable)
        return c;
    const CodePage cp = run.parts[size_t(f.part)].codePage;
    switch (f.type) {
    case 'N':
    case 'F': {
        // Field and targets are brought to the largest scale among them, so no target digit is
        // lost. For a field with 2 decimals against 12.345 the scale is 3 and the factor 10: a
        // stored 12.34 has mantissa 1234, becomes 12340 and compares below 12345.
        int scale = f.decimals;
        for (const Value& v : c->targets)
            scale = std::max(scale, v.number().scale());
        // A signed 128-bit integer holds any number of 36 digits. A field of width 20 with 2
        // decimals still passes with a target of scale 18 (20 + 16 = 36); scale 19 gives 37 and
        // leaves the comparison Generic.
        if (f.width + (scale - f.decimals) > 36)
            break;
        c->kind = Compare::Kind::Number;
        c->scale = scale;
        c->factor = Decimal::pow10(scale - f.decimals);
        for (const Value& v : c->targets)
            c->nums.push_back(v.number().withScale(scale).mantissa());
        break;
    }
    case 'D': {
        bool dates = true;
        for (const Value& v : c->targets) {
            // One DateTime target is enough to leave the whole comparison Generic, since its time
            // of day has no place in the day number.
            if (v.type() != Value::Type::Date) {
                dates = false;
                break;
            }
            const QDate d = v.date();
            // Year, month and day in one integer sort in calendar order: 15 March 2024 becomes
            // 20240315. An empty date becomes 0 and so sorts before all real dates.
            c->dates.push_back(d.isValid() ? d.year() * 10000 + d.month() * 100 + d.day() : 0);
        }
        if (dates)
            c->kind = Compare::Kind::Date;
        break;
    }
    case 'L':
        c->kind = Compare::Kind::Logical;
        for (const Value& v : c->targets)
            c->logicals.push_back(v.logical());
        break;
    case 'C': {
        c->kind = Compare::Kind::Text;
        for (const Value& v : c->targets) {
            const QString t = v.text();
            // A prefix keeps its trailing blanks because they are part of what is searched for;
            // other targets are trimmed to match the trimmed field.
            const QStringView s = op == Op::StartsWith ? QStringView(t) : rtrimmed(t);
            bool lost = false;
            QByteArray bytes;
            if (f.binary) {
                // Binary fields store a character as one byte without a code page, so anything
                // above 0xff is marked lost before toLatin1() replaces it.
                for (QChar ch : s)
                    lost = lost || ch.unicode() > 0xff;
                bytes = s.toLatin1();
            } else {
                bytes = encode(s, cp, &lost);
            }
            // The four lists are filled together because test() uses one index i for all of them.
            c->texts.push_back(bytes);
            c->lost.push_back(lost);
            c->plain.push_back(s.toString());
            c->textKeys.push_back(Collation::czech().sortKey(rtrimmed(t)));
        }
        break;
    }
    default: break;
    }
    return c;
}

}  // namespace

namespace detail {

// Builds the tree of tests for one run, children first. A null result means that the error is
// already recorded in the run, so callers only pass it on.
std::unique_ptr<CompiledCond> compileCond(Run& run, const CondNode& node, int limit)
{
    switch (node.op) {
    case Op::And:
    case Op::Or:
    case Op::Not: {
        auto l = std::make_unique<Logic>();
        l->op = node.op;
        for (const auto& k : node.kids) {
            auto c = compileCond(run, *k, limit);
            if (!c)
                return nullptr;
            // A combined condition needs the sources of all its children, so it cannot be tested
            // before the last of them is joined.
            l->parts |= c->parts;
            l->kids.push_back(std::move(c));
        }
        return l;
    }
    case Op::Test: {
        auto t = std::make_unique<PredicateTest>();
        t->predicate = node.predicate;
        // The names a callable will ask for cannot be known in advance, so it is taken to need all
        // sources.
        t->parts = ~std::uint64_t(0);
        if (!t->predicate) {
            run.fail(QStringLiteral("test(): no callable"));
            return nullptr;
        }
        return t;
    }
    case Op::Expr: {
        auto t = std::make_unique<ExprTest>();
        expr::Error err;
        t->e = expr::Expression::compile(node.text, &err);
        if (!t->e) {
            run.fail(QStringLiteral("condition \"%1\": %2").arg(node.text, err.toString()));
            return nullptr;
        }
        // Variables given with the condition take precedence over those of the query.
        t->context = std::make_unique<RowContext>(run, 0, limit,
                                                  node.variables ? node.variables : run.variables);
        if (!t->e->bind(*t->context, &err)) {
            run.fail(QStringLiteral("condition \"%1\": %2").arg(node.text, err.toString()));
            return nullptr;
        }
        // Read after bind(), because the sources in use are known only once the names in the
        // expression are resolved.
        t->parts = t->context->parts();
        return t;
    }
    default: break;
    }
    const FieldRef f = run.resolve(node.field, limit);
    if (!f.valid()) {
        run.fail(QStringLiteral("%1: unknown field %2").arg(opName(node.op), node.field));
        return nullptr;
    }
    // Null and Empty carry no values, so they must be taken out before compileCompare(), which
    // would refuse them for a wrong number of values.
    if (node.op == Op::Null) {
        auto t = std::make_unique<NullTest>();
        t->f = f;
        t->parts = std::uint64_t(1) << f.part;
        return t;
    }
    if (node.op == Op::Empty) {
        auto t = std::make_unique<EmptyTest>();
        t->f = f;
        t->parts = std::uint64_t(1) << f.part;
        return t;
    }
    return compileCompare(run, node, f);
}

}  // namespace detail

Cond eq(const QString& field, const Value& value) { return leaf(Op::Eq, field, {value}); }
Cond ne(const QString& field, const Value& value) { return leaf(Op::Ne, field, {value}); }
Cond lt(const QString& field, const Value& value) { return leaf(Op::Lt, field, {value}); }
Cond le(const QString& field, const Value& value) { return leaf(Op::Le, field, {value}); }
Cond gt(const QString& field, const Value& value) { return leaf(Op::Gt, field, {value}); }
Cond ge(const QString& field, const Value& value) { return leaf(Op::Ge, field, {value}); }
Cond between(const QString& field, const Value& low, const Value& high)
{
    return leaf(Op::Between, field, {low, high});
}
Cond in(const QString& field, const QList<Value>& values)
{
    return leaf(Op::In, field, std::vector<Value>(values.begin(), values.end()));
}
Cond startsWith(const QString& field, const QString& prefix) { return leaf(Op::StartsWith, field, {Value(prefix)}); }
Cond isEmpty(const QString& field) { return leaf(Op::Empty, field, {}); }
Cond isNull(const QString& field) { return leaf(Op::Null, field, {}); }

Cond test(RowPredicate predicate)
{
    auto n = std::make_shared<CondNode>();
    n->op = Op::Test;
    // An empty callable is accepted here and reported when the condition is compiled.
    n->predicate = std::move(predicate);
    return Cond(n);
}

Cond expression(const QString& text, const expr::Variables* variables)
{
    auto n = std::make_shared<CondNode>();
    n->op = Op::Expr;
    n->text = text;
    // The pointer is not owned: the Variables must outlive each run of a query that uses the
    // condition.
    n->variables = variables;
    return Cond(n);
}

Cond operator&&(const Cond& a, const Cond& b) { return combine(Op::And, a, b); }
Cond operator||(const Cond& a, const Cond& b)
{
    // A true side makes the whole Or true. combine() would return the other side instead and
    // wrongly narrow the result.
    if (a.isTrue() || b.isTrue())
        return Cond();
    return combine(Op::Or, a, b);
}
Cond operator!(const Cond& a)
{
    auto n = std::make_shared<CondNode>();
    n->op = Op::Not;
    // An empty Cond can only mean true, so false needs a node of its own.
    if (a.isTrue()) {
        n->op = Op::Or;  // with no alternatives: false
        return Cond(n);
    }
    n->kids = {a.node()};
    return Cond(n);
}

}  // namespace dufo::query
