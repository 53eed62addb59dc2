// The texts and labels routines as functions of report expressions.
#include "routines/report/report_texts.h"

#include "platform/expr/functions.h"
#include "routines/tables/routines_tables.h"
#include "routines/texts.h"

#include <algorithm>
#include <span>

namespace dufo {

namespace {

using T = Value::Type;
using Args = std::span<const Value>;
using Body = std::function<Value(Args, QString&)>;   // a routine that needs no context

// Returns false in every case, so a check can end with "return wrong(...)". The index is
// zero-based but the message counts from one: i = 1 gives "2. argument musí být ...".
bool wrong(size_t i, const char* what, QString& error)
{
    error = QStringLiteral("%1. argument musí být %2").arg(i + 1).arg(QString::fromUtf8(what));
    return false;
}

// Reads a[i] without a bounds check, so i must lie below the function's minArgs or be tested
// against a.size() first, as VQ does for its second argument. On failure out keeps its old value.
bool amountArg(Args a, size_t i, Decimal& out, QString& error)
{
    if (!a[i].isNumeric())
        return wrong(i, "číslo", error);
    out = a[i].number();
    return true;
}

// A component or employment number: its whole part, held within the range of int.
bool wholeArg(Args a, size_t i, int& out, QString& error)
{
    Decimal d;
    if (!amountArg(a, i, d, error))
        return false;
    // The clamp runs in long long before the narrowing cast: 5000000000 becomes 1000000000 instead
    // of a wrapped int.
    out = static_cast<int>(std::clamp<long long>(d.toInt64(), -1'000'000'000LL, 1'000'000'000LL));
    return true;
}

// A flag: false when omitted.
bool flagArg(Args a, size_t i, bool& out, QString& error)
{
    // Set before the size test, so an omitted flag leaves a defined false.
    out = false;
    if (i >= a.size())
        return true;
    // A number does not pass for a flag: NAZEVSL(5, 1) is refused with the message for argument 2.
    if (a[i].type() != T::Logical)
        return wrong(i, "logická hodnota", error);
    out = a[i].logical();
    return true;
}

bool anyNull(Args a)
{
    return std::any_of(a.begin(), a.end(), [](const Value& v) { return v.isNull(); });
}

// A body that sees no .NULL.: a .NULL. argument gives .NULL.
Body nullPropagating(Body body)
{
    return [body = std::move(body)](Args a, QString& error) -> Value {
        // The null test runs before the body's type checks, so a .NULL. in any place, an optional
        // flag included, ends the call without an error text.
        if (anyNull(a))
            return {};
        return body(a, error);
    };
}

struct Def {
    const char* name;
    int minArgs;
    int maxArgs;
    // nullopt when the result type depends on the argument, as for WINNIC; otherwise the fixed
    // type handed to the registry.
    std::optional<T> result;
    expr::Function fn;
};

expr::Function plain(Body body)
{
    // Adapts a Body to the registry's signature by dropping the context. The body is moved into
    // the closure, which then owns it.
    return [body = std::move(body)](Args a, expr::Context&, QString& error) { return body(a, error); };
}

// A statistic row name routine: (n [, recap]).
Body statRowName(QString (*routine)(int, bool))
{
    // The routine is captured as a plain function pointer by value, so the closure stays valid
    // after statRowName has returned.
    return nullPropagating([routine](Args a, QString& error) -> Value {
        int n = 0;
        bool recap = false;
        if (!wholeArg(a, 0, n, error) || !flagArg(a, 1, recap, error))
            return {};
        return routine(n, recap);
    });
}

}  // namespace

bool registerReportTexts(expr::FunctionRegistry& registry, vq_proc& vq, QString* error)
{
    // The lambdas copy this pointer, so a registered function does not depend on the locals of
    // this call.
    vq_proc* service = &vq;
    const Def defs[] = {
        // VYPLTEXT and PROCENT read the context's variables at each call.
        {"VYPLTEXT", 0, 0, T::Text, [service](Args, expr::Context& context, QString&) -> Value {
             std::optional<int> pocetDnum;
             const std::optional<Value> v = context.variable(QStringLiteral("POCET_DNUM"));
             // The test is on the type, not the value: a numeric 0 is passed on as 0 days, while a
             // missing or non-numeric variable leaves nullopt and vypltext turns to DOD.
             if (v && v->isNumeric())
                 pocetDnum = v->number().toInt();
             return vypltext(*service, pocetDnum);
         }},
        {"PROCENT", 1, 1, T::Text, [service](Args a, expr::Context& context, QString& e) -> Value {
             // Not wrapped in nullPropagating, because that would give .NULL. here instead of the
             // empty text.
             if (a[0].isNull())
                 return QString();
             int recno = 0;
             if (!wholeArg(a, 0, recno, e))
                 return {};
             // Without a CCREC variable an empty Value is passed in its place, so the call needs
             // no separate branch for it.
             return procent(*service, recno, context.variable(QStringLiteral("CCREC")).value_or(Value()));
         }},
        {"CSLOVY", 1, 1, T::Text, plain(nullPropagating([](Args a, QString& e) -> Value {
             Decimal amount;
             return amountArg(a, 0, amount, e) ? Value(cslovy(amount)) : Value();
         }))},
        {"NAZEVSL", 1, 2, T::Text, plain(statRowName(&nazevsl))},
        {"NAZEVSL1", 1, 2, T::Text, plain(statRowName(&nazevsl1))},
        {"PSLMP", 2, 2, T::Text, plain(nullPropagating([](Args a, QString& e) -> Value {
             int n = 0;
             // Only the second argument is checked. pslmp itself takes a letter or a number and
             // answers a single blank for anything else.
             return wholeArg(a, 1, n, e) ? Value(pslmp(a[0], n)) : Value();
         }))},
        {"LSKU", 1, 1, T::Text, plain(nullPropagating([](Args a, QString& e) -> Value {
             int base = 0;
             return wholeArg(a, 0, base, e) ? Value(lsku(base)) : Value();
         }))},
        {"DPOM", 1, 2, T::Text, plain(nullPropagating([](Args a, QString& e) -> Value {
             int cpom = 0;
             bool small = false;
             if (!wholeArg(a, 0, cpom, e) || !flagArg(a, 1, small, e))
                 return {};
             return dpom(cpom, small);
         }))},
        {"DDAN", 1, 3, T::Text, plain(nullPropagating([](Args a, QString& e) -> Value {
             int czdan = 0;
             bool longForm = false, nonresident = false;
             // The chain stops at the first failing check, so the message names the leftmost wrong
             // argument: DDAN(0, .F., 1) reports argument 3.
             if (!wholeArg(a, 0, czdan, e) || !flagArg(a, 1, longForm, e) || !flagArg(a, 2, nonresident, e))
                 return {};
             return ddan(czdan, longForm, nonresident);
         }))},
        {"DRUHCIN", 1, 1, T::Text, plain(nullPropagating([](Args a, QString& e) -> Value {
             int cpom = 0;
             return wholeArg(a, 0, cpom, e) ? Value(druhcin(cpom)) : Value();
         }))},
        {"PODTRH", 1, 1, T::Integer, plain(nullPropagating([](Args a, QString& e) -> Value {
             int n = 0;
             return wholeArg(a, 0, n, e) ? Value(podtrh(n)) : Value();
         }))},
        {"VQ", 1, 2, T::Text, plain(nullPropagating([](Args a, QString& e) -> Value {
             Decimal amount;
             if (!amountArg(a, 0, amount, e))
                 return {};
             // Stays nullopt when the second argument is omitted, which rpt::vq treats differently
             // from 0: no decimals against two.
             std::optional<int> component;
             if (a.size() > 1) {
                 int n = 0;
                 if (!wholeArg(a, 1, n, e))
                     return {};
                 component = n;
             }
             // The qualifier is needed, since plain vq names the vq_proc parameter of the
             // enclosing function.
             return rpt::vq(amount, component);
         }))},
        {"WINNIC", 1, 1, std::nullopt, plain([](Args a, QString&) -> Value { return winnic(a[0]); })},
        {"WHELP", 0, 0, T::Logical, plain([](Args, QString&) -> Value {
             whelp();
             return true;
         })},
    };
    for (const Def& d : defs) {
        // Entries are registered in table order and the first refusal ends the loop. error may be
        // null and is handed on as it came.
        if (!registry.add(QString::fromLatin1(d.name), d.minArgs, d.maxArgs, d.fn, error, d.result))
            return false;
    }
    return true;
}

}  // namespace dufo
