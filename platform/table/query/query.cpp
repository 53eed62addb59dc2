// Query helpers: sources, columns and the builder. The run is in query_exec.cpp.
#include "platform/table/query/query_impl.h"

namespace dufo::query {

// --- sources --------------------------------------------------------------------------------

Source::Source(DataSession& session, const QString& alias) : alias_(alias.toUpper())
{
    WorkArea* a = session.area(alias);
    if (!a) {
        // An unknown alias is not reported here. The source keeps a null table, the reason in
        // error_ and the requested alias in upper case, and a query built on it can still be
        // chained.
        error_ = QStringLiteral("no work area %1 in data session %2").arg(alias).arg(session.id());
        return;
    }
    table_ = &a->table();
    alias_ = a->alias().toUpper();
    // The setting is copied now, so changing the session's deletedHidden later does not alter this
    // source; withDeleted() still overrides it.
    hideDeleted_ = session.settings().deletedHidden;
}

Source::Source(WorkArea& area)
    : table_(&area.table()), alias_(area.alias().toUpper()),
      hideDeleted_(area.session().settings().deletedHidden)
{
}

// No session is consulted here, so hideDeleted_ keeps its member default of true until
// withDeleted() is called.
Source::Source(Table& table, const QString& alias)
    : table_(&table), alias_((alias.isEmpty() ? table.alias() : alias).toUpper())
{
}

Source& Source::withDeleted(bool include)
{
    hideDeleted_ = !include;
    return *this;
}

Source& Source::as(const QString& alias)
{
    alias_ = alias.toUpper();
    return *this;
}

// --- columns --------------------------------------------------------------------------------

Column& Column::as(const QString& name)
{
    name_ = name.trimmed().toUpper();
    return *this;
}

Column& Column::type(char type, int width, int decimals)
{
    // The whole definition is replaced: a second call that omits width or decimals sets them to 0
    // instead of keeping the earlier ones.
    FieldDef d;
    d.type = type;
    d.width = width;
    d.decimals = decimals;
    def_ = d;
    return *this;
}

Column col(const QString& field)
{
    Column c;
    c.kind_ = Column::Kind::Field;
    c.source_ = field.trimmed();
    QString n = c.source_;
    const qsizetype arrow = n.indexOf(u"->");
    const qsizetype dot = n.indexOf(u'.');
    // source_ keeps the qualified text for lookup and only the result name loses its alias:
    // "POJ.NAZEV" and "poj->nazev" both give NAZEV. The arrow is looked for first and is two
    // characters long, hence arrow + 2.
    if (arrow >= 0)
        n = n.mid(arrow + 2);
    else if (dot >= 0)
        n = n.mid(dot + 1);
    c.name_ = n.trimmed().toUpper();
    return c;
}

Column computed(const QString& name, char type, int width, int decimals, const QString& expression,
                const expr::Variables* variables)
{
    Column c;
    c.kind_ = Column::Kind::Expression;
    c.source_ = expression;
    // Only the pointer is kept, so the Variables must stay alive as long as a query using this
    // column may run.
    c.vars_ = variables;
    c.as(name);
    c.type(type, width, decimals);
    return c;
}

Column computed(const QString& name, char type, int width, int decimals, RowFunction function)
{
    Column c;
    c.kind_ = Column::Kind::Callable;
    c.fn_ = std::move(function);
    c.as(name);
    c.type(type, width, decimals);
    return c;
}

Column makeAggregate(Aggregate kind, const QString& operand, const expr::Variables* variables)
{
    Column c;
    c.kind_ = Column::Kind::Expression;
    c.agg_ = kind;
    c.source_ = operand.trimmed();
    c.vars_ = variables;
    return c;  // the default name is given when the query is planned
}

// --- the builder ----------------------------------------------------------------------------

Query::Query() : spec_(std::make_shared<Spec>()) {}

// Copying a Query copies only the pointer to its Spec. Setters write through here, so the first
// change after a copy clones the Spec and later changes find a single owner and write in place.
Query::Spec& Query::edit()
{
    // Copies share nothing once changed: a query kept as a template stays as it was.
    if (spec_.use_count() > 1)
        spec_ = std::make_shared<Spec>(*spec_);
    return *spec_;
}

Query Query::from(DataSession& session, const QString& alias)
{
    Query q;
    // Written without edit(), since a freshly made query is the only owner of its Spec.
    q.spec_->from = Source(session, alias);
    q.spec_->session = &session;
    return q;
}

Query Query::from(Source source)
{
    Query q;
    q.spec_->from = std::move(source);
    return q;
}

Query& Query::join(Source source, JoinOn on, JoinKind kind)
{
    edit().joins.push_back({std::move(source), std::move(on), kind});
    return *this;
}

Query& Query::where(Cond condition)
{
    // A condition that is always true is not stored, so it also causes no cloning of a shared
    // Spec. Conditions add up over calls, while select(), groupBy(), having() and orderBy()
    // replace what was set before.
    if (!condition.isTrue())
        edit().where.push_back(std::move(condition));
    return *this;
}

Query& Query::select(std::vector<Column> columns)
{
    Spec& s = edit();
    s.columns = std::move(columns);
    // Keeps select() with an empty list apart from select() not called at all.
    s.columnsGiven = true;
    return *this;
}

Query& Query::groupBy(const QStringList& names)
{
    edit().groupBy = names;
    return *this;
}

Query& Query::having(RowPredicate predicate)
{
    edit().having = std::move(predicate);
    return *this;
}

Query& Query::distinct(bool on)
{
    edit().distinct = on;
    return *this;
}

Query& Query::orderBy(std::vector<OrderKey> keys)
{
    edit().order = std::move(keys);
    return *this;
}

Query& Query::textOrder(TextOrder order)
{
    edit().textOrder = order;
    return *this;
}

Query& Query::variables(const expr::Variables* variables)
{
    edit().variables = variables;
    return *this;
}

Query& Query::scanOnly(bool on)
{
    edit().scanOnly = on;
    return *this;
}

}  // namespace dufo::query
