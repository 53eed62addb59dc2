#pragma once
// An xBase expression compiled once and evaluated many times.
//
//   Error err;
//   auto e = Expression::compile("str(DOBD,6)+str(DPRAC,10)", &err);
//   if (!e || !e->bind(context, &err)) ... err.message, err.position
//   for (each row) { auto key = e->evaluate(context, &err); ... }
//
// Syntax: literals 'x' "x" [x], numbers (exact decimals), dates {^2025-01-31} and
// {^2025-01-31 08:30[:00]} and the empty date {}, .T. .F. .NULL.; names NAME, ALIAS.NAME,
// ALIAS->NAME, M.NAME for a variable; function calls; ( ).
// Operators from the tightest: ^ and ** (left to right), unary - +, * / %, + -,
// comparisons = == <> # != < > <= >= $, NOT and !, AND, OR (.AND. .OR. .NOT. too).
//
// Semantics:
// - Numbers are exact. + - * % keep every decimal (a product beyond 18 decimals is rounded half
//   away from zero); / rounds half away from zero to max(8, decimals of either operand) places
//   (at most 18) and drops trailing zeros. Integer op Integer stays Integer for + - * %.
//   ^ takes a whole exponent. Division by zero and overflow are errors.
// - Text + text concatenates as the values are (padded fields stay padded); text - text moves
//   the trailing blanks of the left side to the end. Texts longer than 16,777,184 characters
//   are an error.
// - Date + n and n + date add days, date - n subtracts them, date - date gives days; an empty
//   date stays empty, a difference with an empty date is 0. Date-times count in seconds.
// - "=" on texts follows SET EXACT of the context (off: the left side starting with the right
//   side is equal); "==" is identity of the two texts. <> # != negate "=". $ is "contained in".
// - .NULL. makes comparisons and arithmetic .NULL.; AND/OR follow three-valued logic, and
//   AND, OR and IIF evaluate only what they need.
// - Names are case-insensitive; a bare name is resolved by the context (fields before
//   variables in BasicContext).
//
// Failures never throw: compile() and bind() return null/false, evaluate() returns nullopt,
// each with an Error holding the message and the 0-based position in the text.

#include "platform/expr/context.h"
#include "platform/expr/functions.h"
#include "platform/value/value.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace dufo::expr {

struct Error {
    QString message;
    int position = -1;  // 0-based index into the expression text; -1 when there is none

    bool isSet() const { return !message.isEmpty(); }
    // "message (at 5)"
    QString toString() const;
};

// A name the expression refers to: alias empty for a bare name, "M" for a variable.
struct NameRef {
    QString alias;
    QString name;
    int position = 0;
};

namespace detail {
struct Node;
struct NameNode;
struct AreaNode;
class Parser;
}  // namespace detail

class Expression {
public:
    ~Expression();
    Expression(const Expression&) = delete;
    Expression& operator=(const Expression&) = delete;

    // Parses `text`. Function names are resolved in `functions` (the built-ins when null), which
    // must stay alive while the expression is used only if it is not builtins().
    static std::unique_ptr<Expression> compile(const QString& text, Error* error = nullptr,
                                               const FunctionRegistry* functions = nullptr);

    const QString& text() const { return text_; }

    // Every distinct name, in order of first appearance, upper-case.
    const std::vector<NameRef>& names() const { return names_; }
    // The names that are not "M." variables, as the index layer needs them: "CPRI" or "ALIAS.CPRI".
    QStringList fieldNames() const;

    // DELETED() or RECNO() occur: the value depends on the row's deletion mark or number.
    bool usesDeleted() const;
    bool usesRecno() const;
    // The expression is one name alone (a field, a variable): its value is read, never computed,
    // and its evaluation does not fail once it is bound.
    bool isName() const;

    // Resolves every name and alias through `context`. An unknown name fails with its position.
    // Bind again when the context's names change (a table reopened with another structure); the
    // binding is remembered by the context's address only.
    bool bind(Context& context, Error* error = nullptr);
    bool isBoundTo(const Context& context) const { return bound_ == &context; }

    // Evaluates against the current state of `context`, binding first when the expression is not
    // bound to it. `error` is written only on failure. One thread at a time per expression.
    std::optional<Value> evaluate(Context& context, Error* error = nullptr) const;

    // The type of the result when it follows from the text (and, once bound, from the types the
    // context gives its slots); nullopt when it depends on data.
    std::optional<Value::Type> resultType() const;

private:
    Expression() = default;

    QString text_;
    std::unique_ptr<detail::Node> root_;
    std::vector<NameRef> names_;
    std::vector<detail::NameNode*> nameNodes_;
    std::vector<detail::AreaNode*> areaNodes_;
    mutable const Context* bound_ = nullptr;
    bool bindAll(Context& context, Error* error) const;
    friend class detail::Parser;
};

}  // namespace dufo::expr
