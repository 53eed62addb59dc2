#pragma once
// Inside the query helpers: the recorded description (Query::Spec), the joined row, compiled
// operands and conditions, and the byte encodings used for grouping, joins and sorting.

#include "platform/expr/expression.h"
#include "platform/table/query/query.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dufo::query {

struct CondNode {
    enum class Op { Eq, Ne, Lt, Le, Gt, Ge, Between, In, StartsWith, Empty, Null, Test, Expr, And, Or, Not };
    Op op = Op::Eq;
    QString field;                // comparisons
    std::vector<Value> values;    // comparisons: targets (Between: low, high)
    RowPredicate predicate;       // Test
    QString text;                 // Expr
    const expr::Variables* variables = nullptr;
    std::vector<std::shared_ptr<const CondNode>> kids;  // And, Or, Not
};

struct Query::Spec {
    Source from;
    DataSession* session = nullptr;
    struct JoinSpec {
        Source source;
        JoinOn on;
        JoinKind kind;
    };
    std::vector<JoinSpec> joins;
    std::vector<Cond> where;
    std::vector<Column> columns;
    bool columnsGiven = false;
    QStringList groupBy;
    RowPredicate having;
    bool distinct = false;
    std::vector<OrderKey> order;
    std::optional<TextOrder> textOrder;
    const expr::Variables* variables = nullptr;
    bool scanOnly = false;
};

namespace detail {

// One source of the joined row.
struct Part {
    Table* table = nullptr;
    QString alias;  // upper-case
    bool hideDeleted = true;
    bool optional = false;  // the right side of a left join
    int recordLength = 0;
    CodePage codePage = CodePage::Windows1250;
    QByteArray blank;  // a blank record (field widths, result records)
};

// A field of a part with what the raw readers need.
struct FieldRef {
    int part = -1;
    int field = -1;
    int offset = 0;
    int width = 0;
    int decimals = 0;
    char type = 'C';
    bool nullable = false;
    bool binary = false;
    bool valid() const { return part >= 0; }
};

// The current joined row: one record per part (null: no partner).
struct JoinedRow {
    std::vector<const char*> rec;
    std::vector<std::uint32_t> recno;
};

// Shared state of one run: parts, names, settings, the first error.
class Run {
public:
    std::vector<Part> parts;
    JoinedRow row;
    TextOrder textOrder = TextOrder::Czech;
    bool exact = false;
    const expr::Variables* variables = nullptr;
    mutable QString error;

    bool fail(const QString& text) const
    {
        if (error.isEmpty())
            error = text;
        return false;
    }
    bool failed() const { return !error.isEmpty(); }

    // "FIELD", "ALIAS.FIELD", "ALIAS->FIELD" among parts [0, limit); invalid ref when unknown.
    FieldRef resolve(QStringView name, int limit) const { return resolve(name, 0, limit); }
    // The same among parts [first, limit).
    FieldRef resolve(QStringView name, int first, int limit) const;
    int partOf(QStringView alias) const;  // -1 when unknown
    // The value of a field in the current row (.NULL. without a partner).
    Value value(const FieldRef& f) const;
    Value valueIn(const FieldRef& f, const char* record) const;
};

// Compiled value source: a field, an expression or a callable over the joined row.
class Operand {
public:
    // A field or an expression over parts [first, limit).
    bool compile(Run& run, const QString& text, int first, int limit,
                 const expr::Variables* variables, const QString& what);
    void setCallable(Run& run, RowFunction fn);
    Value evaluate(Run& run) const;
    bool isField() const { return field_.valid(); }
    const FieldRef& field() const { return field_; }
    // Parts referenced (bit mask; all bits for callables).
    std::uint64_t parts() const { return parts_; }
    // Numeric value of a numeric field read straight from the record; nullopt for .NULL.
    std::optional<Decimal> number(Run& run) const;

private:
    FieldRef field_;
    std::shared_ptr<expr::Expression> expr_;
    std::shared_ptr<expr::Context> context_;
    RowFunction fn_;
    std::uint64_t parts_ = 0;
    QString text_;
};

// A compiled condition.
class CompiledCond {
public:
    virtual ~CompiledCond() = default;
    virtual bool test(Run& run) const = 0;
    std::uint64_t parts = 0;  // parts referenced
};

// Compiles a condition tree against the parts [0, limit).
std::unique_ptr<CompiledCond> compileCond(Run& run, const CondNode& node, int limit);

// Appends a canonical identity of a value (equal values give equal bytes: text without trailing
// blanks, numbers whatever their scale). False for .NULL. (which matches nothing in a join).
bool appendIdentity(const Value& v, std::string& out);
// Appends a sort key component of a value: prefix-free, bytewise order = the value order (text
// by the collation, trailing blanks ignored; .NULL. first); complemented when descending.
void appendSortKey(const Value& v, TextOrder order, bool descending, std::string& out);

// An expression context over the joined row of a run.
class RowContext : public expr::Context {
public:
    RowContext(Run& run, int first, int limit, const expr::Variables* variables)
        : run_(run), first_(first), limit_(limit), variables_(variables) {}
    int bind(const QString& alias, const QString& name) override;
    Value get(int slot) override;
    std::optional<Value::Type> typeOf(int slot) const override;
    int bindArea(const QString& alias) override;
    bool deleted(int area) override;
    qint64 recno(int area) override;
    bool exact() const override;
    int compareText(const QString& a, const QString& b, bool exact) const override;
    std::uint64_t parts() const { return parts_; }

private:
    struct Slot {
        FieldRef field;
        int variable = -1;
    };
    Run& run_;
    int first_;
    int limit_;
    const expr::Variables* variables_;
    std::vector<Slot> slots_;
    std::uint64_t parts_ = 0;
};

// Row over the joined row of a run (for callables).
class JoinedAccess;

}  // namespace detail

// What Row reads; implemented over the joined row and over a result record.
class RowAccess {
public:
    virtual ~RowAccess() = default;
    virtual Value value(QStringView name) const = 0;
    virtual bool has(QStringView alias) const = 0;
    virtual std::uint32_t recno(QStringView alias) const = 0;
    virtual bool deleted(QStringView alias) const = 0;
};

namespace detail {

class JoinedAccess : public RowAccess {
public:
    explicit JoinedAccess(Run& run) : run_(run) {}
    Value value(QStringView name) const override;
    bool has(QStringView alias) const override;
    std::uint32_t recno(QStringView alias) const override;
    bool deleted(QStringView alias) const override;

private:
    Run& run_;
};

// Czech or machine comparison of two texts, trailing blanks ignored.
int compareTexts(const QString& a, const QString& b, TextOrder order);

}  // namespace detail
}  // namespace dufo::query
