#pragma once
// The functions an expression may call. A registry starts with the built-ins; the system adds
// its own. Built-in names may be shortened to any prefix of at least four letters ("ALLT",
// "SUBS", "TRAN"); added functions are called by their full name.
//
// Built-ins: STR VAL SUBSTR LEFT RIGHT ALLTRIM LTRIM RTRIM TRIM UPPER LOWER PADL PADR PADC LEN
// SPACE REPLICATE AT STRTRAN CHR ASC (windows-1250 codes) TRANSFORM DTOS DTOC CTOD YEAR MONTH DAY
// DATE ROUND INT CEILING FLOOR ABS MOD MIN MAX BETWEEN INLIST EMPTY ISNULL NVL IIF DELETED RECNO.
// Most give .NULL. for a .NULL. argument; EMPTY, ISNULL, NVL, INLIST and IIF look at it.

#include "platform/expr/context.h"
#include "platform/value/value.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace dufo::expr {

// A function receives its evaluated arguments. To fail it sets `error` (the evaluator adds the
// function's name and position) and returns anything.
using Function = std::function<Value(std::span<const Value> args, Context& context, QString& error)>;

struct FunctionDef {
    enum class Kind { Plain, Iif, Deleted, Recno };

    QString name;                        // upper-case
    int minArgs = 0;
    int maxArgs = 0;                     // -1: any number
    Function fn;                         // empty for the kinds the evaluator handles itself
    std::optional<Value::Type> result;   // the result type when fixed
    bool nullIn = false;                 // when true a .NULL. argument gives .NULL. without a call
    bool abbreviable = false;            // callable by a prefix of four letters or more
    Kind kind = Kind::Plain;
};

class FunctionRegistry {
public:
    // A registry holding the built-ins.
    FunctionRegistry();
    // A shared registry of the built-ins only.
    static const FunctionRegistry& builtins();

    // Adds a function; refuses (false, *error) a name that is not an identifier or is taken.
    // maxArgs -1 accepts any number of arguments from minArgs on.
    bool add(const QString& name, int minArgs, int maxArgs, Function fn, QString* error = nullptr,
             std::optional<Value::Type> result = std::nullopt);

    // By the full name, or by an abbreviation of a built-in. Null and *error when unknown or
    // ambiguous.
    std::shared_ptr<const FunctionDef> find(const QString& name, QString* error = nullptr) const;

private:
    void addBuiltin(FunctionDef def);
    QHash<QString, std::shared_ptr<const FunctionDef>> defs_;
};

}  // namespace dufo::expr
