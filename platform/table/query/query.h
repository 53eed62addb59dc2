#pragma once
// Query helpers: rows of a table or result set chosen, joined, grouped, ordered and written
// into a new temporary result set, in C++ (no SQL text, values always typed).
//
//   using namespace dufo::query;
//   // rows of one employee ordered by component
//   Query::from(s, "MESDATA").where(eq("MPRAC", prac)).orderBy({asc("MSLM")}).into("C_MES");
//   // sums by employee and component between two periods
//   Query::from(s, "ROKDATA")
//       .where(between("DOBD", from, to))
//       .select({col("DPRAC"), col("DSLM"), sum("DCASTKA").as("CASTKA")})
//       .groupBy({"DPRAC", "DSLM"})
//       .into("C_SUM");
//   // employees with their insurer (missing insurer: .NULL. columns)
//   Query::from(s, "PRAC")
//       .leftJoin(Source(s, "POJ"), on("PPOJ", "CPOJ"))
//       .select({col("CPRI"), col("PRIJMENI"), col("POJ.NAZEV").as("POJNAZEV")})
//       .orderBy({asc("PRIJMENI")})
//       .into("C_PRAC");
//
// Pipeline: the rows of the first source (record order, deleted rows hidden as the source says)
// -> joins, each in turn -> conditions -> columns (or groups) -> DISTINCT -> order -> result.
//
// Names. A field of the first source is named bare ("DPRAC") or with its alias; a field of a
// joined source as "ALIAS.FIELD" (bare when no earlier source has that name). Names are
// case-insensitive. Expressions (expression(), computed columns, join keys) use the same names
// and the xBase syntax of dufo::expr; "M.NAME" reads the Variables given to the query. Values are
// passed typed (conditions) or through Variables: never put into the text of an expression.
//
// Conditions. eq/ne/lt/le/gt/ge/between/in compare a field with typed values. Text compares
// ignoring trailing blanks ("Novák" equals a padded "Novák   "); lt/le/gt/ge/between on text
// use the query's collation. startsWith compares the start of a text field. A comparison with a
// missing join partner (or a .NULL. value) is false; isNull() tests for it. Conditions on fields
// of the first source are tested on the stored record bytes before the row is decoded; eq, in and
// between on a field that a tag of the first source indexes on its own (key = the bare field, no
// FOR filter) read only the rows the tag lists, unless it lists more than about 1/512 of the table
// (then a scan is cheaper and the table is scanned). Top-level conditions are ANDed; each is tested
// as soon as the sources it names are joined. Text "=" inside expression() follows the session's
// exact setting (off for a query without a session).
//
// Columns. Without select() every field of the first source. col() copies a field with its type;
// computed() gives a name and a type (C width, N width and decimals, D, L, ...) to an expression
// or a C++ callable. Result field names are upper-case, at most 10 characters, unique.
//
// Grouping (groupBy: names of result columns, or of source fields not in the result). Aggregates:
//   SUM    N(min(width + 6, 20), decimals) of the operand; exact; .NULL. when every value is
//   COUNT  N(10, 0); count() counts rows, count(x) the rows where x is not .NULL.
//   MIN/MAX the operand's type; texts compare in the query's collation
//   AVG    N(min(width + 4, 20), min(decimals + 4, 18)), rounded half away from zero
// .NULL. values (missing join partners) are left out of every aggregate. Columns that are neither
// grouped nor aggregated take the value of the group's last row in source order (the older rule
// of the runtime's query engine). Aggregates without groupBy make one row over all rows (also
// when there are none: COUNT 0, the others .NULL.). having() filters groups by result values.
// Grouped results without orderBy come in ascending order of the group columns.
//
// DISTINCT drops result rows equal in every column (as stored: padded, rounded); without orderBy
// the rows then come in ascending order of all columns.
//
// Order. orderBy keys name result columns, each ascending or descending. Text sorts by the
// collation: Czech by default, or the session's collation setting for a query on a session
// (textOrder() overrides); trailing blanks do not count. .NULL. sorts first (ascending). Rows with
// equal keys keep their source order. Sort keys are built once per row and sorted as bytes.
//
// Joins. on("LEFT", "RIGHT") joins on equal values: the left side an expression over the sources
// so far (usually a field), the right side a field or expression of the joined source; several
// pairs with on({...}, {...}). Text compares ignoring trailing blanks; numbers by value. The
// right side is read once into a hash table. onTag("LEFTEXPR", "TAG") seeks the left value in a
// tag of the joined source instead (nothing read in advance: for a large source and few left
// rows); the value must be what the tag's key expression gives (for a tag on a bare text field it
// is padded or cut to the field's width). Inner joins drop rows without a partner; left joins
// keep them with .NULL. in the partner's columns (result columns from a left-joined source are
// nullable). Rows with several partners repeat.
//
// Result. into() creates a temporary result set in the query's session under the alias
// (replacing a result set of that name, also when it is one of the sources) and makes it the
// current work area, positioned on its first row; when the query fails after the old result set
// was replaced, the alias is left free. toTable() makes a free-standing temporary table;
// forEach() and rows() hand the result rows over without a work area (through a private table in
// a memory-backed folder when the system has one).
//
// Errors: run functions return null / false / nullopt and set the error text (unknown names,
// invalid expressions, a value too wide for its result column, table errors). Nothing throws.

#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/file/dbf.h"
#include "platform/value/value.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

namespace dufo {
class RecordView;
}

namespace dufo::query {

// --- rows as callables see them -------------------------------------------------------------

class RowAccess;

// One row of the pipeline: the joined source rows (before columns are made) or a result row
// (in having() and forEach()). Valid only during the call it is handed to.
class Row {
public:
    explicit Row(const RowAccess* access) : a_(access) {}
    // "FIELD" or "ALIAS.FIELD"; .NULL. for a missing join partner; an unknown name gives .NULL.
    // and records the error (the query then fails).
    Value value(QStringView name) const;
    Decimal number(QStringView name) const { return value(name).number(); }
    QString text(QStringView name) const { return value(name).text(); }
    QDate date(QStringView name) const { return value(name).date(); }
    bool logical(QStringView name) const { return value(name).logical(); }
    qint64 integer(QStringView name) const { return value(name).integer(); }
    // Whether the source of that alias has a row here (false: a left join found no partner).
    bool has(QStringView alias) const;
    // The record number of the alias's row (0 when missing); the first source when empty.
    std::uint32_t recno(QStringView alias = {}) const;
    bool deleted(QStringView alias = {}) const;

private:
    const RowAccess* a_;
};

using RowPredicate = std::function<bool(const Row&)>;
using RowFunction = std::function<Value(const Row&)>;

// --- sources --------------------------------------------------------------------------------

// A source holds the table it names when it is made: build and run a query while the work areas
// it names stay open.
class Source {
public:
    Source() = default;  // none (a query on it fails)
    // A work area of a session by alias (its table as stored: buffered edits and the area's
    // filter are not seen); deleted rows follow the session's setting.
    Source(DataSession& session, const QString& alias);
    explicit Source(WorkArea& area);
    // A table (or temporary result set) under an alias (the table's own when empty); deleted
    // rows hidden unless withDeleted().
    Source(Table& table, const QString& alias = {});

    Source& withDeleted(bool include = true);
    Source& as(const QString& alias);

    Table* table() const { return table_; }
    QString alias() const { return alias_; }
    bool hidesDeleted() const { return hideDeleted_; }
    const QString& error() const { return error_; }

private:
    Table* table_ = nullptr;
    QString alias_;
    bool hideDeleted_ = true;
    QString error_;
};

// --- conditions -----------------------------------------------------------------------------

struct CondNode;

class Cond {
public:
    Cond() = default;  // true
    explicit Cond(std::shared_ptr<const CondNode> node) : node_(std::move(node)) {}
    const std::shared_ptr<const CondNode>& node() const { return node_; }
    bool isTrue() const { return !node_; }

private:
    std::shared_ptr<const CondNode> node_;
};

Cond eq(const QString& field, const Value& value);
Cond ne(const QString& field, const Value& value);
Cond lt(const QString& field, const Value& value);
Cond le(const QString& field, const Value& value);
Cond gt(const QString& field, const Value& value);
Cond ge(const QString& field, const Value& value);
Cond between(const QString& field, const Value& low, const Value& high);  // both ends included
Cond in(const QString& field, const QList<Value>& values);
Cond startsWith(const QString& field, const QString& prefix);
Cond isEmpty(const QString& field);  // EMPTY(): blank text, zero, empty date, .F.
Cond isNull(const QString& field);   // .NULL. or a missing join partner
Cond test(RowPredicate predicate);   // a C++ callable over the joined row
// An xBase expression over the joined row (logical result); variables for "M." names.
Cond expression(const QString& text, const expr::Variables* variables = nullptr);
Cond operator&&(const Cond& a, const Cond& b);
Cond operator||(const Cond& a, const Cond& b);
Cond operator!(const Cond& a);

// --- columns --------------------------------------------------------------------------------

enum class Aggregate { None, Sum, Count, Min, Max, Avg };

class Column {
public:
    enum class Kind { Field, Expression, Callable };

    Column& as(const QString& name);
    // The result field's type; for fields and aggregates it replaces the default.
    Column& type(char type, int width = 0, int decimals = 0);

    Kind kind() const { return kind_; }
    Aggregate aggregate() const { return agg_; }
    const QString& name() const { return name_; }
    const QString& source() const { return source_; }  // field name or expression text
    const std::optional<FieldDef>& def() const { return def_; }
    const RowFunction& function() const { return fn_; }
    const expr::Variables* variables() const { return vars_; }

private:
    friend Column col(const QString&);
    friend Column computed(const QString&, char, int, int, const QString&, const expr::Variables*);
    friend Column computed(const QString&, char, int, int, RowFunction);
    friend Column makeAggregate(Aggregate, const QString&, const expr::Variables*);
    Kind kind_ = Kind::Field;
    Aggregate agg_ = Aggregate::None;
    QString name_;
    QString source_;
    std::optional<FieldDef> def_;
    RowFunction fn_;
    const expr::Variables* vars_ = nullptr;
};

// A field copied with its type; the result name is the field name (without alias).
Column col(const QString& field);
// An expression or callable under a name with a type (width/decimals as the type needs).
Column computed(const QString& name, char type, int width, int decimals, const QString& expression,
                const expr::Variables* variables = nullptr);
Column computed(const QString& name, char type, int width, int decimals, RowFunction function);
// Aggregates of a field or an expression; default names SUM_<X>, MAX_<X>, MIN_<X>, AVG_<X>,
// CNT_<X> (<X> the field, or the column's position for an expression; cut to 10) and CNT.
Column makeAggregate(Aggregate kind, const QString& operand,
                     const expr::Variables* variables = nullptr);
inline Column sum(const QString& x, const expr::Variables* v = nullptr)
{
    return makeAggregate(Aggregate::Sum, x, v);
}
inline Column min(const QString& x, const expr::Variables* v = nullptr)
{
    return makeAggregate(Aggregate::Min, x, v);
}
inline Column max(const QString& x, const expr::Variables* v = nullptr)
{
    return makeAggregate(Aggregate::Max, x, v);
}
inline Column avg(const QString& x, const expr::Variables* v = nullptr)
{
    return makeAggregate(Aggregate::Avg, x, v);
}
inline Column count(const QString& x = {}, const expr::Variables* v = nullptr)
{
    return makeAggregate(Aggregate::Count, x, v);
}

// --- order and joins ------------------------------------------------------------------------

struct OrderKey {
    QString column;
    bool descending = false;
};
inline OrderKey asc(const QString& column) { return {column, false}; }
inline OrderKey desc(const QString& column) { return {column, true}; }

struct JoinOn {
    QStringList left;   // expressions over the sources so far
    QStringList right;  // expressions over the joined source (hash join)
    QString tag;        // index join: seek left[0] in this tag of the joined source
};
inline JoinOn on(const QString& left, const QString& right) { return {{left}, {right}, {}}; }
inline JoinOn on(const QStringList& left, const QStringList& right) { return {left, right, {}}; }
inline JoinOn onTag(const QString& left, const QString& tag) { return {{left}, {}, tag}; }

enum class JoinKind { Inner, Left };

enum class TextOrder { Czech, Machine };

// --- the query ------------------------------------------------------------------------------

class Query {
public:
    // A query on a work area of a session (into() then makes its result there).
    static Query from(DataSession& session, const QString& alias);
    static Query from(Source source);

    Query& join(Source source, JoinOn on, JoinKind kind = JoinKind::Inner);
    Query& leftJoin(Source source, JoinOn on)
    {
        return join(std::move(source), std::move(on), JoinKind::Left);
    }
    Query& where(Cond condition);  // ANDed with the conditions before
    Query& select(std::vector<Column> columns);
    Query& groupBy(const QStringList& names);
    Query& having(RowPredicate predicate);  // over result columns of each group
    Query& distinct(bool on = true);
    Query& orderBy(std::vector<OrderKey> keys);
    Query& textOrder(TextOrder order);
    Query& variables(const expr::Variables* variables);  // for "M." names of expressions
    // Never read rows through a tag for conditions (the same rows, read by a scan).
    Query& scanOnly(bool on = true);

    // A new temporary result set in the session (of from(session, ...) or the one given).
    WorkArea* into(const QString& alias, QString* error = nullptr) const;
    WorkArea* into(DataSession& session, const QString& alias, QString* error = nullptr) const;
    // A free-standing temporary table in `folder`.
    std::unique_ptr<Table> toTable(const QString& folder, const QString& alias,
                                   QString* error = nullptr) const;
    // Each result row in turn (return false to stop).
    bool forEach(const std::function<bool(const Row&)>& visit, QString* error = nullptr) const;
    // Each result row as a record of the result, its fields by position in the order of
    // select() (return false to stop): many rows read without a lookup by name per value.
    bool forEachRecord(const std::function<bool(const RecordView&)>& visit, QString* error = nullptr) const;
    // All result rows as values, in result field order.
    std::optional<std::vector<std::vector<Value>>> rows(QString* error = nullptr) const;
    // The result structure (nothing is read).
    std::optional<QList<FieldDef>> resultFields(QString* error = nullptr) const;

    struct Spec;
    const Spec& spec() const { return *spec_; }

private:
    Query();
    std::shared_ptr<Spec> spec_;
    Spec& edit();
};

}  // namespace dufo::query
