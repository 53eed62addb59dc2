// Index key expressions, binding, referenced names, static types and added functions.

#include "platform/expr/expression.h"
#include "platform/value/decimal.h"
#include "row_context.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace dufo;
using namespace dufo::expr;
using dufo::expr::test::RowContext;

namespace {

Value N(const char* text) { return Value(Decimal::parse(QString::fromLatin1(text)).value()); }
// leftJustified only adds blanks and never cuts, so a text longer than width comes back at its
// full length.
QString pad(const char* s, int width) { return QString::fromUtf8(s).leftJustified(width, QLatin1Char(' ')); }

// Returns the key, or the failure as text, so that a comparison in a test prints the reason.
QString key(const char* text, RowContext& ctx) {
    Error err;
    auto e = Expression::compile(QString::fromUtf8(text), &err);
    if (!e)
        return QStringLiteral("compile: ") + err.toString();
    auto v = e->evaluate(ctx, &err);
    if (!v)
        return QStringLiteral("evaluate: ") + err.toString();
    // A key that is not text comes back as the name of its type, so a number cannot pass for the
    // text that looks the same.
    return v->type() == Value::Type::Text ? v->text() : QStringLiteral("type ") + QLatin1String(typeName(v->type()));
}

}  // namespace

TEST(ExprKeys, DictionaryKeyForms) {
    RowContext ctx;
    // The fields are filled to their full width, because the joined key relies on it: CJME starts
    // at character 30 however short the surname is, and the whole key has 45.
    ctx.set("CPRI", Value(pad("Dvořák", 30)));
    ctx.set("CJME", Value(pad("Jan", 15)));
    ctx.set("COBDZ", N("202412"));
    ctx.set("CCIS", N("7"));
    ctx.set("DOBD", N("202501"));
    ctx.set("DPRAC", N("42"));
    ctx.set("DAVKA", N("3"));
    ctx.set("PRAC", N("15"));
    ctx.set("ROK", N("2024"));
    ctx.set("DETI_ID", Value(pad("D1", 10)));
    ctx.set("BCIS", N("12"));

    EXPECT_EQ(key("CPRI+CJME", ctx), pad("Dvořák", 30) + pad("Jan", 15));
    EXPECT_EQ(key("CPRI+CJME", ctx).size(), 45);
    // Numbers are set to the right in a fixed width, so comparing keys as text gives the order of
    // the numbers. Here 6 characters for 202501 are followed by eight blanks and 42, 16 in all.
    EXPECT_EQ(key("str(DOBD,6)+str(DPRAC,10)", ctx), QStringLiteral("202501        42"));
    EXPECT_EQ(key("str(COBDZ,6)+str(CCIS,10)", ctx), QStringLiteral("202412         7"));
    EXPECT_EQ(key("str(DAVKA)+STR(PRAC)", ctx), QStringLiteral("         3        15"));
    EXPECT_EQ(key("STR(ROK,4)+DETI_ID", ctx), QStringLiteral("2024D1        "));
    EXPECT_EQ(key("str(rok,4)+str(prac,10)", ctx), QStringLiteral("2024        15"));
    EXPECT_EQ(key("str(bcis,10)+str(rok,4)", ctx), QStringLiteral("        122024"));

    // An empty year keeps its width, so empty keys sort together.
    ctx.set("ROK", N("0"));
    EXPECT_EQ(key("STR(ROK,4)+DETI_ID", ctx), QStringLiteral("   0D1        "));

    Error err;
    auto bare = Expression::compile(QStringLiteral("CCIS"), &err);
    ASSERT_TRUE(bare);
    // A bare field gives its number and not a text, so this key is compared as a number.
    EXPECT_EQ(bare->evaluate(ctx, &err)->number(), Decimal(7));

    auto del = Expression::compile(QStringLiteral("deleted()"), &err);
    ASSERT_TRUE(del);
    EXPECT_FALSE(del->evaluate(ctx)->logical());
    // The expression is already compiled and bound; the flag is read again at each evaluation, so
    // the same object now gives true.
    ctx.deletedRow[0] = true;
    EXPECT_TRUE(del->evaluate(ctx)->logical());
    EXPECT_EQ(del->resultType(), Value::Type::Logical);
    EXPECT_TRUE(del->usesDeleted());
    EXPECT_FALSE(del->usesRecno());
    EXPECT_FALSE(bare->usesDeleted());
}

TEST(ExprKeys, WorkAreaFunctions) {
    RowContext ctx;
    // Index 0 is the row used when no alias is given, and index 1 is the row of POJ. The alias is
    // found in either case of letters, so 'poj' reads 3 and 'POJ' its deleted flag.
    ctx.recnoRow[0] = 17;
    ctx.recnoRow[1] = 3;
    ctx.deletedRow[1] = true;
    Error err;
    auto e = Expression::compile(QStringLiteral("STR(RECNO()) + STR(RECN('poj')) + IIF(DELE('POJ'), 'D', ' ')"), &err);
    ASSERT_TRUE(e) << err.toString().toStdString();
    EXPECT_EQ(e->evaluate(ctx, &err)->text(), QStringLiteral("        17         3D"));

    // An alias computed from data is resolved at each evaluation.
    Variables vars;
    vars.set("which", Value(QStringLiteral("nowhere")));
    RowContext withVars(&vars);
    auto dyn = Expression::compile(QStringLiteral("RECNO(which)"), &err);
    ASSERT_TRUE(dyn);
    // The text compiles because the alias is only a value so far. The failure comes from
    // evaluating, and position 6 is where the argument starts.
    EXPECT_FALSE(dyn->evaluate(withVars, &err));
    EXPECT_EQ(err.message, QStringLiteral("unknown alias nowhere"));
    EXPECT_EQ(err.position, 6);
    // The context sees a variable changed after it was built, so the same compiled expression now
    // finds the alias.
    vars.set("which", Value(QStringLiteral("poj")));
    withVars.recnoRow[1] = 9;
    EXPECT_EQ(dyn->evaluate(withVars, &err)->integer(), 9);
}

TEST(ExprKeys, NamesBindOnceAndEvaluationOnlyReadsSlots) {
    RowContext ctx;
    ctx.set("DOBD", N("202501"));
    ctx.set("DPRAC", N("1"));
    Error err;
    auto e = Expression::compile(QStringLiteral("str(DOBD,6)+str(DPRAC,10)+str(dobd,6)"), &err);
    ASSERT_TRUE(e);
    ASSERT_TRUE(e->bind(ctx, &err));
    // Three names stand in the text, but DOBD and dobd are one field and share one binding.
    EXPECT_EQ(ctx.binds, 2);
    for (int row = 1; row <= 1000; ++row) {
        ctx.set("DPRAC", Value(row));
        auto v = e->evaluate(ctx, &err);
        ASSERT_TRUE(v);
        // Skips the six characters of DOBD and checks that DPRAC shows the new value of this row,
        // not the one present at binding.
        ASSERT_EQ(v->text().mid(6, 10), QStringLiteral("%1").arg(row, 10));
    }
    EXPECT_EQ(ctx.binds, 2);
    // Three reads in each of 1000 evaluations: the repeated field shares its binding but is read
    // at each place it stands.
    EXPECT_EQ(ctx.reads, 3000);

    // Another context gets its own binding on first use.
    RowContext other;
    other.set("DOBD", N("199912"));
    other.set("DPRAC", N("5"));
    EXPECT_FALSE(e->isBoundTo(other));
    // No bind is called for this context; evaluate does it and must not use the slots of the first
    // one.
    EXPECT_EQ(e->evaluate(other, &err)->text(), QStringLiteral("199912         5199912"));
    EXPECT_TRUE(e->isBoundTo(other));
}

TEST(ExprKeys, ReferencedNamesAndStaticTypes) {
    Error err;
    auto e = Expression::compile(QStringLiteral("cpri + CJME + m.x + prac.CCIS + a->b + CPRI + M->x"), &err);
    ASSERT_TRUE(e);
    QStringList names;
    // Writes each name as alias.name@position. Names are in capitals, -> counts as a dot, and a
    // repeated name appears once with its first position, so the later CPRI and M->x add nothing.
    for (const NameRef& r : e->names())
        names << (r.alias.isEmpty() ? r.name : r.alias + u'.' + r.name) + u'@' + QString::number(r.position);
    EXPECT_EQ(names, (QStringList{"CPRI@0", "CJME@7", "M.X@14", "PRAC.CCIS@20", "A.B@32"}));
    // Variables are left out, so M.X is missing here.
    EXPECT_EQ(e->fieldNames(), (QStringList{"CPRI", "CJME", "PRAC.CCIS", "A.B"}));

    struct TypeCase {
        const char* text;
        // Empty means that the type cannot be told before evaluation. That holds for a variable,
        // which may take another type later, and for an IIF whose branches differ. A comparison is
        // Logical whatever x turns out to be.
        std::optional<Value::Type> type;
    };
    const TypeCase cases[] = {
        {"str(x)", Value::Type::Text},
        {"1 + 1", Value::Type::Number},
        {"x > 1", Value::Type::Logical},
        {"{^2025-01-01} + 1", Value::Type::Date},
        {"{^2025-01-01} - {}", Value::Type::Number},
        {"CPRI + CJME", Value::Type::Text},
        {"CPRI", Value::Type::Text},
        {"x", std::nullopt},
        {"IIF(x > 1, 1, 'a')", std::nullopt},
        {"IIF(x > 1, 1, 2)", Value::Type::Number},
        {"MAX(CCIS, 2)", Value::Type::Number},
        {"ROUND(x, 0)", std::nullopt},
        {"ROUND(CCIS / 3, 2)", Value::Type::Number},
        {"RECNO()", Value::Type::Integer},
    };
    Variables vars;
    vars.set("x", Value(1));
    RowContext ctx(&vars);
    ctx.set("CPRI", Value(pad("A", 30)));
    ctx.set("CJME", Value(pad("B", 15)));
    ctx.set("CCIS", N("1"));
    for (const TypeCase& c : cases) {
        auto t = Expression::compile(QString::fromUtf8(c.text), &err);
        ASSERT_TRUE(t) << c.text;
        // Binding comes first because the type of a field such as CPRI is known only from the
        // context.
        ASSERT_TRUE(t->bind(ctx, &err)) << c.text << err.toString().toStdString();
        EXPECT_EQ(t->resultType(), c.type) << c.text;
    }
}

TEST(ExprFunctionsRegistry, AddedFunctionsAreCalledByFullName) {
    FunctionRegistry reg;
    QString why;
    // The numbers are the fewest and the most arguments allowed, and the last argument declares
    // the result type, which resultType reports below.
    ASSERT_TRUE(reg.add("dpom", 1, 2, [](std::span<const Value> a, Context&, QString& err) -> Value {
        if (!a[0].isNumeric()) {
            // A function fails by filling err; the value returned with it is ignored. The
            // evaluator puts the name in front and adds the position of the call, as the checks on
            // dpom('a') show.
            err = QStringLiteral("type must be a number");
            return {};
        }
        return Value(a[0].number().toInt() == 0 ? QStringLiteral("HLAVNÍ") : QStringLiteral("??"));
    }, &why, Value::Type::Text)) << why.toStdString();
    ASSERT_TRUE(reg.add("boom", 0, 0, [](std::span<const Value>, Context&, QString&) -> Value {
        // An exception from an added function must end as an ordinary evaluation error that
        // carries its text.
        throw std::runtime_error("bad");
    }));
    EXPECT_FALSE(reg.add("STR", 1, 1, [](std::span<const Value>, Context&, QString&) { return Value(); }, &why));
    EXPECT_EQ(why, QStringLiteral("function STR exists already"));
    // A name cannot begin with a digit, since the text would then be read as a number.
    EXPECT_FALSE(reg.add("1x", 1, 1, [](std::span<const Value>, Context&, QString&) { return Value(); }, &why));

    RowContext ctx;
    Error err;
    // The registry is handed over when compiling. It still knows the built-ins, including their
    // short forms such as ALLT.
    auto e = Expression::compile(QStringLiteral("DPOM(0) + ALLT(' x')"), &err, &reg);
    ASSERT_TRUE(e) << err.toString().toStdString();
    EXPECT_EQ(e->evaluate(ctx)->text(), QStringLiteral("HLAVNÍx"));
    EXPECT_EQ(e->resultType(), Value::Type::Text);

    // The built-ins alone do not know it; an added function takes no abbreviation.
    EXPECT_FALSE(Expression::compile(QStringLiteral("DPOM(0)"), &err));
    EXPECT_FALSE(Expression::compile(QStringLiteral("DPO(0)"), &err, &reg));

    auto bad = Expression::compile(QStringLiteral("1 + dpom('a')"), &err, &reg);
    // Argument types are checked by the function itself, so a text compiles and fails only when
    // evaluated. Position 4 is where dpom starts.
    ASSERT_TRUE(bad);
    EXPECT_FALSE(bad->evaluate(ctx, &err));
    EXPECT_EQ(err.message, QStringLiteral("DPOM(): type must be a number"));
    EXPECT_EQ(err.position, 4);

    auto thrown = Expression::compile(QStringLiteral("boom()"), &err, &reg);
    ASSERT_TRUE(thrown);
    EXPECT_FALSE(thrown->evaluate(ctx, &err));
    EXPECT_TRUE(err.message.contains(QStringLiteral("bad")));

    // The number of arguments is known from the text alone, so this is already refused when
    // compiling.
    auto count = Expression::compile(QStringLiteral("dpom(1, 2, 3)"), &err, &reg);
    EXPECT_FALSE(count);
    EXPECT_EQ(err.message, QStringLiteral("DPOM() takes 1 to 2 arguments, not 3"));
}
