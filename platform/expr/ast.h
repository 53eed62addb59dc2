#pragma once
// The compiled form of an expression: a tree of nodes evaluated recursively.

#include "platform/expr/context.h"
#include "platform/expr/functions.h"
#include "platform/value/value.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace dufo::expr::detail {

// Limits that bound the recursion of parsing, evaluation and destruction: nesting of parentheses,
// calls and unary operators, and the height of the tree (a chain a+b+c... adds one per operator).
constexpr int kMaxNesting = 100;
constexpr int kMaxDepth = 1000;
// Longest text a value may reach.
constexpr qsizetype kMaxText = 16'777'184;

struct Eval {
    explicit Eval(Context& c) : ctx(c) {}
    Context& ctx;
    bool failed = false;
    QString message;
    int position = -1;

    Value fail(int pos, const QString& msg) {
        if (!failed) {
            failed = true;
            message = msg;
            position = pos;
        }
        return {};
    }
};

using Type = std::optional<Value::Type>;

struct Node {
    explicit Node(int p) : pos(p) {}
    virtual ~Node() = default;
    virtual Value eval(Eval& e) const = 0;
    virtual Type type() const { return std::nullopt; }
    int pos;
    int depth = 1;
};
using NodePtr = std::unique_ptr<Node>;

struct LiteralNode : Node {
    LiteralNode(int p, Value v) : Node(p), value(std::move(v)) {}
    Value eval(Eval&) const override { return value; }
    Type type() const override { return value.type(); }
    Value value;
};

struct NameNode : Node {
    NameNode(int p, QString a, QString n) : Node(p), alias(std::move(a)), name(std::move(n)) {}
    Value eval(Eval& e) const override { return e.ctx.get(slot); }
    Type type() const override { return slotType; }
    QString alias, name;
    int slot = -1;
    Type slotType;
};

enum class Op {
    Neg, Pos, Not,
    Add, Sub, Mul, Div, Mod, Pow,
    Eq, ExactEq, Ne, Lt, Le, Gt, Ge, Contains,
    And, Or,
};
const char* opName(Op op);

struct UnaryNode : Node {
    UnaryNode(int p, Op o, NodePtr a) : Node(p), op(o), arg(std::move(a)) { depth = arg->depth + 1; }
    Value eval(Eval& e) const override;
    Type type() const override;
    Op op;
    NodePtr arg;
};

struct BinaryNode : Node {
    BinaryNode(int p, Op o, NodePtr a, NodePtr b) : Node(p), op(o), l(std::move(a)), r(std::move(b)) {
        depth = std::max(l->depth, r->depth) + 1;
    }
    Value eval(Eval& e) const override;
    Type type() const override;
    Op op;
    NodePtr l, r;
};

struct CallNode : Node {
    CallNode(int p, std::shared_ptr<const FunctionDef> d, std::vector<NodePtr> a);
    Value eval(Eval& e) const override;
    Type type() const override;
    std::shared_ptr<const FunctionDef> def;
    std::vector<NodePtr> args;
};

struct IifNode : Node {
    IifNode(int p, NodePtr c, NodePtr a, NodePtr b);
    Value eval(Eval& e) const override;
    Type type() const override;
    NodePtr cond, yes, no;
};

// DELETED([alias]) and RECNO([alias]). A literal alias is bound once; any other argument is
// looked up at each evaluation.
struct AreaNode : Node {
    AreaNode(int p, FunctionDef::Kind k, NodePtr a);
    Value eval(Eval& e) const override;
    Type type() const override;
    FunctionDef::Kind kind;
    NodePtr arg;                // null for the current work area
    std::optional<QString> constAlias;
    int area = -1;              // bound area when constAlias
};

// Comparison shared by operators and functions: <0, 0, >0 in *out, or an error message for
// values that cannot be compared. Null is handled by the callers.
bool compareValues(const Value& a, const Value& b, Context& ctx, bool exact, int& out, QString& error);

}  // namespace dufo::expr::detail
