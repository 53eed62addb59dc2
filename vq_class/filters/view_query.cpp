/*
 * Turns a saved view and an optional saved filter into one query and stores its rows in XDATA. The
 * memo texts are split into upper-cased names, the names decide which relations are joined, and
 * the tables are opened before the condition is built and the query composed. A failing step ends
 * runView with xdata still null, so a caller tests xdata first; columns may already be partly
 * filled by then.
 */
#include "vq_class/filters/view_query.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/filters/saved_list.h"

namespace dufo::filters {
namespace {

using namespace dufo::query;

QStringList memoLines(const QString& memo)
{
    QString all = memo;
    // CR, LF and CRLF all end a line; the empty piece a CRLF leaves between its two characters
    // falls to the length test below.
    all.replace(u'\n', u'\r');
    QStringList out;
    for (const QString& line : all.split(u'\r'))
        if (line.trimmed().size() > 1)
            out << line.trimmed().toUpper();
    return out;
}

QString tablePart(const QString& qualified)
{
    const qsizetype dot = qualified.indexOf(u'.');
    // "OSOBY.JMENO" gives OSOBY; a name without a dot gives an empty string.
    return dot < 0 ? QString() : qualified.left(dot).trimmed().toUpper();
}


// A result name: the field's own, made unique within ten characters.
QString uniqueName(const QString& field, const QStringList& taken)
{
    if (!taken.contains(field))
        return field;
    for (int n = 2;; ++n) {
        // The suffix takes its room from the field name: with STREDISKO1 taken, n = 2 keeps eight
        // characters and gives STREDISK_2; at n = 10 seven remain.
        const QString suffix = u'_' + QString::number(n);
        const QString name = field.left(10 - suffix.size()) + suffix;
        if (!taken.contains(name))
            return name;
    }
}

}  // namespace

QStringList gen_pohl(const Saved* view) { return view ? memoLines(view->vyber) : QStringList(); }

QStringList gen_trid(const Saved* view) { return view ? memoLines(view->tridit) : QStringList(); }

QList<container::Relation> sloz_from(const QString& table, const QStringList& columns, const QList<FilterLine>& filter)
{
    QStringList named;
    for (const QString& c : columns)
        named << tablePart(c);
    for (const FilterLine& l : filter)
        named << tablePart(l.pole);
    QList<container::Relation> used;
    // Going through the relations rather than the names adds a relation once, however many lines
    // name its table.
    for (const container::Relation& r : container::relationsOf(table))
        if (named.contains(r.relatedTable))
            used << r;
    return used;
}

ViewResult runView(DataSession& s, const OpenTable& open, const Saved& view, const Saved* filter, const AskValue& ask)
{
    ViewResult out;
    const QString table = view.tabulka.trimmed().toUpper();
    const TableEntry* entry = container::table(table);
    if (!entry) {
        out.error = QStringLiteral("Neznámá tabulka pohledu: %1").arg(table);
        return out;
    }
    const QStringList columns = gen_pohl(&view);
    const QStringList order = gen_trid(&view);
    const QList<FilterLine> lines = filter ? readLines(filter->filtr) : QList<FilterLine>();
    const QList<container::Relation> joins = sloz_from(table, columns, lines);

    Scope used{table, {}};
    for (const container::Relation& r : joins)
        used.related << r.relatedTable;

    // A table already open in the session is not opened again. A failed open leaves error empty,
    // since open tells the user itself.
    if (!s.area(table) && !(open && open(table)))
        return out;
    for (const container::Relation& r : joins)
        if (!s.area(r.relatedTable) && !(open && open(r.relatedTable)))
            return out;

    // The filter first: its questions come before any work.
    const Built cond = gen_filtr(lines, scopeOf(table), ask, &s);
    if (!cond.ok()) {
        out.error = cond.error;
        return out;
    }

    Query q = Query::from(s, table);
    for (const container::Relation& r : joins)
        q.join(Source(s, r.relatedTable), on(table + u'.' + r.field, r.relatedField));
    q.where(*cond.cond);

    QStringList taken;
    std::vector<Column> select;
    if (columns.isEmpty()) {
        // No select is set in this branch; the table's own field list describes the result, so
        // sort lines can still be matched against it.
        for (const FieldSpec& f : entry->fields) {
            out.columns << ResultColumn{f.name, table, f.name};
            taken << f.name;
        }
    } else {
        for (const QString& c : columns) {
            const std::optional<container::QualifiedField> f = container::qualified(c);
            // A known field is not enough: its table must be the view's own or one joined above.
            if (!f || !used.allows(f->table)) {
                out.error = QStringLiteral("Neznámá položka pohledu: %1").arg(c);
                return out;
            }
            const QString name = uniqueName(f->field, taken);
            taken << name;
            out.columns << ResultColumn{name, f->table, f->field};
            select.push_back(col(f->qualified()).as(name));
        }
        q.select(std::move(select));
    }

    std::vector<OrderKey> keys;
    for (const QString& o : order) {
        const std::optional<container::QualifiedField> f = container::qualified(o);
        QString name;
        // Sorting goes by result names, so a sort field has to be among the columns. Without a
        // break the last match counts: if a field was chosen twice, as NAZEV and NAZEV_2, the sort
        // uses NAZEV_2, which holds the same values.
        for (const ResultColumn& c : out.columns)
            if (f && c.table == f->table && c.field == f->field)
                name = c.name;
        if (name.isEmpty()) {
            out.error = QStringLiteral("Neznámá třídící položka pohledu: %1").arg(o);
            return out;
        }
        keys.push_back(asc(name));
    }
    if (!keys.empty())
        q.orderBy(std::move(keys)).textOrder(TextOrder::Czech);

    QString error;
    out.xdata = q.into(s, QStringLiteral("XDATA"), &error);
    if (!out.xdata) {
        out.error = QStringLiteral("Výběr nelze provést: %1").arg(error);
        return out;
    }
    out.rows = int(out.xdata->recordCount());
    out.xdata->goTop();
    return out;
}

}  // namespace dufo::filters
