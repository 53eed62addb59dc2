// libFuzzer target: any text compiles to an expression or an error, and evaluating whatever
// compiles gives a value or an error, never a crash.

#include "platform/expr/expression.h"
#include "row_context.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace dufo;
    using namespace dufo::expr;
    static Variables* vars = [] {
        auto* v = new Variables;
        v->set("X", Value(5));
        v->set("S", Value(QStringLiteral("abc")));
        v->set("D", Value(QDate(2025, 1, 31)));
        v->set("N", Value());
        return v;
    }();
    test::RowContext ctx(vars);
    ctx.set("CPRI", Value(QStringLiteral("Novák").leftJustified(30)));
    ctx.set("CCIS", Value(Decimal(42)));
    ctx.set("ROK", Value(qint64(2024)));
    ctx.set("DNAR", Value(QDate(1990, 5, 17)));
    ctx.set("OK", Value(true));

    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Error err;
    auto e = Expression::compile(text, &err);
    if (!e)
        return 0;
    (void)e->names();
    (void)e->resultType();
    if (e->bind(ctx, &err)) {
        (void)e->evaluate(ctx, &err);
        (void)e->resultType();
    }
    return 0;
}
