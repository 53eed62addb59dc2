// Recursive-descent parser from tokens to the node tree.

#include "platform/expr/ast.h"
#include "platform/expr/expression.h"
#include "platform/expr/lexer.h"

#include <algorithm>

namespace dufo::expr::detail {

namespace {
// Compiles text into a node tree and runs that tree against a context. The parser descends one
// method per precedence level, from OR down to literals, names and calls, and reports a syntax
// error by throwing, which run() turns into an Error. While parsing, it collects raw pointers to
// the name and area nodes on the Expression that owns the tree, so that bindAll() can fill in
// their slots without walking it. evaluate() binds first when the context is not the one last
// bound, then evaluates from the root.
struct ParseError {
    QString message;
    int position;
};
}  // namespace

// Serves one run() only: the token list, position and nesting count are never reset. It writes
// straight into the Expression, so after a failure that object holds pointers to destroyed nodes
// and must be discarded, as compile() does.
class Parser {
public:
    Parser(Expression& x, const FunctionRegistry& fns) : x_(x), fns_(fns) {}

    bool run(const QString& text, Error* error) {
        QString msg;
        int pos = 0;
        if (!tokenize(text, toks_, msg, pos))
            return fail(error, msg, pos);
        try {
            if (peek().kind == Tok::End)
                throw ParseError{QStringLiteral("empty expression"), 0};
            NodePtr root = parseOr();
            // parseOr stops at the first token it cannot use, so a leftover such as the second
            // number in "1 2" has to be refused here.
            if (peek().kind != Tok::End)
                unexpected();
            x_.root_ = std::move(root);
        } catch (const ParseError& e) {
            return fail(error, e.message, e.position);
        }
        return true;
    }

private:
    static bool fail(Error* error, const QString& msg, int pos) {
        if (error) {
            error->message = msg;
            error->position = pos;
        }
        return false;
    }

    const Token& peek() const { return toks_[k_]; }
    // The position never moves past the last token, so peek() stays in range however often this is
    // called. The token list must not be empty. Returned references stay valid because the list
    // does not change after tokenizing.
    const Token& take() { return toks_[k_ < toks_.size() - 1 ? k_++ : k_]; }
    bool accept(Tok t) {
        if (peek().kind != t)
            return false;
        take();
        return true;
    }
    [[noreturn]] void unexpected() const {
        const Token& t = peek();
        if (t.kind == Tok::End)
            throw ParseError{QStringLiteral("unexpected end of expression"), t.pos};
        throw ParseError{QStringLiteral("unexpected %1").arg(QLatin1String(tokenName(t.kind))), t.pos};
    }
    void expect(Tok t) {
        if (!accept(t)) {
            // At the end of the text the missing token is named, as for "(1 + 2"; elsewhere the
            // token found instead is reported.
            if (peek().kind == Tok::End)
                throw ParseError{QStringLiteral("missing %1").arg(QLatin1String(tokenName(t))), peek().pos};
            unexpected();
        }
    }

    // Nodes that grow the tree pass through here, so the height is checked after each addition. A
    // chain a+b+c has depth 3, since every operator puts the previous result one level lower. The
    // nesting count cannot catch this, because such chains are built in a loop.
    NodePtr checked(NodePtr n) {
        if (n->depth > kMaxDepth)
            throw ParseError{QStringLiteral("expression too deeply nested"), n->pos};
        return n;
    }

    // Counts the levels of recursion open in the parser and gives each back when its scope ends.
    // If the constructor throws, the destructor does not run and the count stays raised, which is
    // harmless because the exception ends the parse.
    struct Nest {
        explicit Nest(Parser& p) : p_(p) {
            if (++p_.nesting_ > kMaxNesting)
                throw ParseError{QStringLiteral("expression too deeply nested"), p_.peek().pos};
        }
        ~Nest() { --p_.nesting_; }
        Parser& p_;
    };

    NodePtr binary(int pos, Op op, NodePtr a, NodePtr b) {
        return checked(std::make_unique<BinaryNode>(pos, op, std::move(a), std::move(b)));
    }

    // Entered for the whole expression, for each parenthesis and for each call argument, so it is
    // counted as nesting. A call counts once more in parseCall, and each nested call therefore
    // uses two levels.
    NodePtr parseOr() {
        Nest nest(*this);
        NodePtr n = parseAnd();
        while (peek().kind == Tok::Or) {
            const int pos = take().pos;
            n = binary(pos, Op::Or, std::move(n), parseAnd());
        }
        return n;
    }

    NodePtr parseAnd() {
        NodePtr n = parseNot();
        while (peek().kind == Tok::And) {
            const int pos = take().pos;
            n = binary(pos, Op::And, std::move(n), parseNot());
        }
        return n;
    }

    // NOT binds looser than comparison and tighter than AND: NOT a = b AND c means (NOT (a = b))
    // AND c. Each repeated NOT recurses, so it counts as nesting.
    NodePtr parseNot() {
        if (peek().kind == Tok::Not) {
            Nest nest(*this);
            const int pos = take().pos;
            return checked(std::make_unique<UnaryNode>(pos, Op::Not, parseNot()));
        }
        return parseCompare();
    }

    static bool compareOp(Tok t, Op& op) {
        switch (t) {
        case Tok::Eq: op = Op::Eq; return true;
        case Tok::ExactEq: op = Op::ExactEq; return true;
        case Tok::Ne: op = Op::Ne; return true;
        case Tok::Lt: op = Op::Lt; return true;
        case Tok::Le: op = Op::Le; return true;
        case Tok::Gt: op = Op::Gt; return true;
        case Tok::Ge: op = Op::Ge; return true;
        case Tok::Dollar: op = Op::Contains; return true;
        default: return false;
        }
    }

    // Comparisons chain to the left, so 1 < 2 < 3 becomes (1 < 2) < 3. It parses, but evaluation
    // then fails because a Logical cannot be compared with a number.
    NodePtr parseCompare() {
        NodePtr n = parseAdditive();
        Op op;
        while (compareOp(peek().kind, op)) {
            const int pos = take().pos;
            n = binary(pos, op, std::move(n), parseAdditive());
        }
        return n;
    }

    // The loop makes operators of equal rank group to the left: 10 - 4 - 3 is (10 - 4) - 3 = 3.
    // Recursing on the right side instead would give 9.
    NodePtr parseAdditive() {
        NodePtr n = parseMultiplicative();
        while (peek().kind == Tok::Plus || peek().kind == Tok::Minus) {
            const Token& t = take();
            const Op op = t.kind == Tok::Plus ? Op::Add : Op::Sub;
            n = binary(t.pos, op, std::move(n), parseMultiplicative());
        }
        return n;
    }

    NodePtr parseMultiplicative() {
        NodePtr n = parseUnary();
        while (peek().kind == Tok::Star || peek().kind == Tok::Slash || peek().kind == Tok::Percent) {
            const Token& t = take();
            const Op op = t.kind == Tok::Star ? Op::Mul : t.kind == Tok::Slash ? Op::Div : Op::Mod;
            n = binary(t.pos, op, std::move(n), parseUnary());
        }
        return n;
    }

    // Unary minus and plus bind looser than ^: -2^2 is -4.
    NodePtr parseUnary() {
        if (peek().kind == Tok::Minus || peek().kind == Tok::Plus) {
            Nest nest(*this);
            const Token& t = take();
            const Op op = t.kind == Tok::Minus ? Op::Neg : Op::Pos;
            return checked(std::make_unique<UnaryNode>(t.pos, op, parseUnary()));
        }
        return parsePower();
    }

    // Powers also group to the left: 2^3^2 is (2^3)^2 = 64, not 2^9.
    NodePtr parsePower() {
        NodePtr n = parsePrimary();
        while (peek().kind == Tok::Power) {
            const int pos = take().pos;
            n = binary(pos, Op::Pow, std::move(n), parseExponent());
        }
        return n;
    }

    // The right side of ^ may carry a sign: 2^-1.
    NodePtr parseExponent() {
        if (peek().kind == Tok::Minus || peek().kind == Tok::Plus) {
            Nest nest(*this);
            const Token& t = take();
            const Op op = t.kind == Tok::Minus ? Op::Neg : Op::Pos;
            // The sign covers only the operand that follows it, because this method does not look
            // for another ^. So 2^-1^2 is read as (2^-1)^2.
            return checked(std::make_unique<UnaryNode>(t.pos, op, parseExponent()));
        }
        return parsePrimary();
    }

    NodePtr parsePrimary() {
        // The reference still names this token after take(), which only advances the position.
        const Token& t = peek();
        switch (t.kind) {
        case Tok::Number:
        case Tok::String:
        case Tok::Date:
            take();
            return std::make_unique<LiteralNode>(t.pos, t.value);
        case Tok::True:
            take();
            return std::make_unique<LiteralNode>(t.pos, Value(true));
        case Tok::False:
            take();
            return std::make_unique<LiteralNode>(t.pos, Value(false));
        case Tok::Null:
            take();
            return std::make_unique<LiteralNode>(t.pos, Value());
        case Tok::LParen: {
            take();
            // Parentheses leave no node behind; they only steer how the tree is built.
            NodePtr n = parseOr();
            expect(Tok::RParen);
            return n;
        }
        case Tok::Ident:
            return parseName();
        default:
            unexpected();
        }
    }

    // A name followed by a parenthesis is a call; one followed by a dot or arrow is an alias and
    // needs a second name. Both separators give the same node, so A.X and A->X bind alike.
    NodePtr parseName() {
        const Token& t = take();
        const int pos = t.pos;
        const QString first = t.text;
        if (peek().kind == Tok::LParen)
            return parseCall(pos, first);
        if (peek().kind == Tok::Dot || peek().kind == Tok::Arrow) {
            take();
            if (peek().kind != Tok::Ident) {
                if (peek().kind == Tok::End)
                    throw ParseError{QStringLiteral("missing name after %1").arg(first), peek().pos};
                unexpected();
            }
            return name(pos, first, take().text);
        }
        return name(pos, QString(), first);
    }

    NodePtr name(int pos, const QString& alias, const QString& nm) {
        auto node = std::make_unique<NameNode>(pos, alias, nm);
        // Every occurrence is recorded for binding, while names_ below keeps only the first of
        // each alias and name pair. For x + x there are two nodes to bind but one listed name.
        x_.nameNodes_.push_back(node.get());
        bool known = false;
        for (const NameRef& r : x_.names_)
            known = known || (r.alias == alias && r.name == nm);
        if (!known)
            x_.names_.push_back(NameRef{alias, nm, pos});
        return node;
    }

    NodePtr parseCall(int pos, const QString& fname) {
        Nest nest(*this);
        take();  // (
        std::vector<NodePtr> args;
        if (peek().kind != Tok::RParen) {
            args.push_back(parseOr());
            while (accept(Tok::Comma))
                args.push_back(parseOr());
        }
        expect(Tok::RParen);

        QString why;
        // The lookup comes after the arguments have been parsed, so a syntax error inside them is
        // reported before an unknown function or a wrong argument count.
        auto def = fns_.find(fname, &why);
        if (!def)
            throw ParseError{why, pos};
        const int n = static_cast<int>(args.size());
        // A negative maxArgs means there is no upper limit. The check also guards the indexing
        // below: IIF reads three arguments, so its definition has to require three.
        if (n < def->minArgs || (def->maxArgs >= 0 && n > def->maxArgs)) {
            QString expected;
            if (def->minArgs == def->maxArgs)
                expected = QString::number(def->minArgs);
            else if (def->maxArgs < 0)
                expected = QStringLiteral("at least %1").arg(def->minArgs);
            else
                expected = QStringLiteral("%1 to %2").arg(def->minArgs).arg(def->maxArgs);
            // The first arg() call fills %1 to %3 in one pass, so a percent sign in an inserted
            // text is not taken for a placeholder. The plural is dropped only when exactly one
            // argument is allowed.
            throw ParseError{QStringLiteral("%1() takes %2 argument%3, not %4")
                                 .arg(def->name, expected,
                                      def->minArgs == 1 && def->maxArgs == 1 ? QString() : QStringLiteral("s"))
                                 .arg(n),
                             pos};
        }
        switch (def->kind) {
        // IIF gets its own node because a CallNode would evaluate both branches before the choice
        // is made.
        case FunctionDef::Kind::Iif:
            return checked(std::make_unique<IifNode>(pos, std::move(args[0]), std::move(args[1]), std::move(args[2])));
        case FunctionDef::Kind::Deleted:
        case FunctionDef::Kind::Recno: {
            auto node = std::make_unique<AreaNode>(pos, def->kind, args.empty() ? nullptr : std::move(args[0]));
            // Recorded even when the alias is not constant, because usesDeleted() and usesRecno()
            // rely on this list.
            x_.areaNodes_.push_back(node.get());
            return checked(std::move(node));
        }
        case FunctionDef::Kind::Plain:
            break;
        }
        return checked(std::make_unique<CallNode>(pos, std::move(def), std::move(args)));
    }

    Expression& x_;
    const FunctionRegistry& fns_;
    std::vector<Token> toks_;
    size_t k_ = 0;
    int nesting_ = 0;
};

}  // namespace dufo::expr::detail

namespace dufo::expr {

QString Error::toString() const {
    if (position < 0)
        return message;
    return QStringLiteral("%1 (at %2)").arg(message).arg(position);
}

// Defined here, where ast.h makes Node a complete type, as destroying the tree requires.
Expression::~Expression() = default;

// Returns null on failure and lets no exception out. Syntax errors arrive through run() with a
// position; other exceptions, such as running out of memory, get position -1, which toString()
// leaves out. Without a registry of its own the caller gets the built-in functions.
std::unique_ptr<Expression> Expression::compile(const QString& text, Error* error, const FunctionRegistry* functions) {
    if (error)
        *error = Error{};
    try {
        std::unique_ptr<Expression> x(new Expression);
        x->text_ = text;
        detail::Parser p(*x, functions ? *functions : FunctionRegistry::builtins());
        if (!p.run(text, error))
            return nullptr;
        return x;
    } catch (const std::exception& e) {
        if (error)
            *error = Error{QStringLiteral("cannot compile: %1").arg(QString::fromUtf8(e.what())), -1};
    } catch (...) {
        if (error)
            *error = Error{QStringLiteral("cannot compile"), -1};
    }
    return nullptr;
}

// Names come in order of first appearance, without repeats. Binding is not consulted, so a bare
// name is listed even if it later resolves to a variable; only M names are known to be variables.
QStringList Expression::fieldNames() const {
    QStringList out;
    for (const NameRef& r : names_) {
        if (r.alias == u"M")
            continue;
        out << (r.alias.isEmpty() ? r.name : r.alias + QLatin1Char('.') + r.name);
    }
    return out;
}

// Tells whether the call appears in the text, not whether it will run: one inside an IIF branch
// that is never chosen still counts.
bool Expression::usesDeleted() const {
    return std::any_of(areaNodes_.begin(), areaNodes_.end(),
                       [](const detail::AreaNode* a) { return a->kind == FunctionDef::Kind::Deleted; });
}

bool Expression::usesRecno() const {
    return std::any_of(areaNodes_.begin(), areaNodes_.end(),
                       [](const detail::AreaNode* a) { return a->kind == FunctionDef::Kind::Recno; });
}

// Since parentheses leave no node, (x) also counts as a plain name, while +x does not.
bool Expression::isName() const {
    return dynamic_cast<const detail::NameNode*>(root_.get()) != nullptr;
}

bool Expression::bind(Context& context, Error* error) {
    if (error)
        *error = Error{};
    return bindAll(context, error);
}

// The method is const, yet it writes slots and areas into the nodes, so an expression is bound to
// one context at a time and binding another replaces those slots.
bool Expression::bindAll(Context& context, Error* error) const {
    // Cleared first, because a failure halfway leaves slots from two contexts mixed; evaluate()
    // then binds again instead of using them.
    bound_ = nullptr;
    try {
        for (detail::NameNode* n : nameNodes_) {
            n->slot = context.bind(n->alias, n->name);
            if (n->slot < 0) {
                if (error) {
                    const QString full = n->alias.isEmpty() ? n->name : n->alias + QLatin1Char('.') + n->name;
                    *error = Error{QStringLiteral("unknown name %1").arg(full), n->pos};
                }
                return false;
            }
            // Static types come from the context, so resultType() can know a field's type only
            // after binding.
            n->slotType = context.typeOf(n->slot);
        }
        for (detail::AreaNode* a : areaNodes_) {
            // Other aliases are resolved in AreaNode::eval, so an unknown one there is an
            // evaluation error rather than a binding error.
            if (!a->constAlias)
                continue;
            a->area = context.bindArea(a->constAlias->trimmed().toUpper());
            if (a->area < 0) {
                if (error)
                    *error = Error{QStringLiteral("unknown alias %1").arg(a->constAlias->trimmed()), a->arg ? a->arg->pos : a->pos};
                return false;
            }
        }
    } catch (const std::exception& e) {
        if (error)
            *error = Error{QStringLiteral("cannot bind: %1").arg(QString::fromUtf8(e.what())), -1};
        return false;
    } catch (...) {
        if (error)
            *error = Error{QStringLiteral("cannot bind"), -1};
        return false;
    }
    // Only the address is remembered, so the context has to stay the same object, and a new one
    // placed at the same address would pass for the old one. Call bind() explicitly in that case.
    bound_ = &context;
    return true;
}

// No value means an error; a null result is a Value that is present and null. When the context is
// already bound, no names are looked up again, which keeps repeated evaluation over many rows
// cheap. On success the caller's error is not reset.
std::optional<Value> Expression::evaluate(Context& context, Error* error) const {
    if (bound_ != &context && !bindAll(context, error))
        return std::nullopt;
    detail::Eval e(context);
    try {
        Value v = root_->eval(e);
        if (!e.failed)
            return v;
    } catch (const std::exception& ex) {
        // Eval::fail ignores later errors, so the flag is cleared first to let the exception's
        // message replace one already recorded.
        e.failed = false;
        e.fail(-1, QStringLiteral("evaluation failed: %1").arg(QString::fromUtf8(ex.what())));
    } catch (...) {
        e.failed = false;
        e.fail(-1, QStringLiteral("evaluation failed"));
    }
    if (error)
        *error = Error{e.message, e.position};
    return std::nullopt;
}

std::optional<Value::Type> Expression::resultType() const {
    return root_ ? root_->type() : std::nullopt;
}

}  // namespace dufo::expr
