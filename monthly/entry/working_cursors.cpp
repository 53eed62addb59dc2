/*
 * Copies one employee's wage rows from a session table into a temporary cursor, adds what SLM
 * knows of each component, and writes the edited rows back. Both fill functions go through fill,
 * which relies on the cursor's fields starting with the table's own in the same order. writeBack
 * instead matches fields by name, so columns that only the cursor has are dropped. Between the
 * two, readRow and writeRow carry the current cursor row to and from the RowValues that the amount
 * rules work on.
 */
#include "monthly/entry/working_cursors.h"

#include "monthly/entry/entry_values.h"
#include "payroll/tables/table_rows.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "records/slm.h"

#include <QHash>
#include <algorithm>

namespace dufo::entry {

using SlmF = rec::SLM::F;

namespace {

// Every live component of SLM by number (the first row of a number wins).
QHash<int, ComponentInfo> components(DataSession& session)
{
    QHash<int, ComponentInfo> out;
    WorkArea* slm = session.area(QStringLiteral("SLM"));
    if (!slm)
        return out;
    Table& t = slm->table();
    const int lcis = t.fieldIndex(SlmF::lcis), lnaz = t.fieldIndex(SlmF::lnaz), ltyp = t.fieldIndex(SlmF::ltyp),
              lsku = t.fieldIndex(SlmF::lsku), lcas = t.fieldIndex(SlmF::lcas), zaruce = t.fieldIndex(SlmF::zaruce_ano);
    // Without the number there is nothing to key the map by. The other fields are optional, and a
    // missing one leaves the default of ComponentInfo.
    if (lcis < 0)
        return out;
    t.scan(1, 0, [&](std::uint32_t, QByteArrayView rec) {
        if (DbfFile::isDeleted(rec))
            return true;
        ComponentInfo c;
        c.lcis = num(t.value(rec, lcis)).toInt();
        // Keeps the first live row of a number; a later duplicate is passed over and the scan goes
        // on.
        if (out.contains(c.lcis))
            return true;
        if (lnaz >= 0)
            c.lnaz = t.value(rec, lnaz).value_or(Value(QString())).text().trimmed();
        if (ltyp >= 0)
            c.ltyp = t.value(rec, ltyp).value_or(Value(QString())).text().trimmed();
        if (lsku >= 0)
            c.lsku = num(t.value(rec, lsku)).toInt();
        if (lcas >= 0)
            c.lcas = num(t.value(rec, lcas));
        if (zaruce >= 0)
            c.zaruce = t.value(rec, zaruce).value_or(Value(false)).logical();
        out.insert(c.lcis, c);
        return true;
    });
    return out;
}

// A tag of the table whose whole key is `expr` (case-insensitive) and that has no filter.
QString tagOn(Table& table, QStringView expr)
{
    // A tag with a filter could leave out rows the caller needs, so it is not accepted even when
    // its key matches.
    for (const TagDef& d : table.tags())
        if (d.forExpr.trimmed().isEmpty() && d.keyExpr.trimmed().compare(expr, Qt::CaseInsensitive) == 0)
            return d.name;
    return QString();
}

// The cursor `alias` emptied, or created with `fields`.
WorkArea* freshCursor(DataSession& session, const QString& alias, const QList<FieldDef>& fields, QString* error)
{
    // The fields must be equal, not just the alias: fill stores values by field position, so a
    // cursor built for another table structure would take them into the wrong columns.
    if (WorkArea* c = session.area(alias); c && c->isCursor() && c->fields() == fields) {
        if (!c->table().zap()) {
            fail(error, c->table().lastError());
            return nullptr;
        }
        c->goTop();
        return c;
    }
    WorkArea* c = session.createCursor(alias, fields);
    if (!c)
        fail(error, session.lastError());
    return c;
}

// Fills `alias` from the employee's rows of `source`.
WorkArea* fill(DataSession& session, const QString& source, const QString& alias, qint64 employee,
               bool monthly, QString* error)
{
    WorkArea* src = session.area(source);
    if (!src) {
        fail(error, QStringLiteral("Soubor %1 není otevřen.").arg(source));
        return nullptr;
    }
    // Creating the cursor may change the current work area, so the slot is remembered here and
    // selected again at the end.
    const int before = session.currentSlot();
    const QList<FieldDef> fields = monthly ? mesdataPFields(src->fields()) : zaldataPFields(src->fields());
    WorkArea* c = freshCursor(session, alias, fields, error);
    if (!c)
        return nullptr;
    if (monthly) {
        Table& ct = c->table();
        // A cursor that was emptied and reused may already have the tags, so each is created only
        // when it is missing.
        if (!ct.tagDef(u"DSLM"))
            ct.createTag({QStringLiteral("DSLM"), QStringLiteral("DSLM"), {}, false, false});
        if (!ct.tagDef(u"DPOR"))
            ct.createTag({QStringLiteral("DPOR"), QStringLiteral("DPOR"), {}, false, false});
    }
    const QHash<int, ComponentInfo> slm = components(session);
    Table& t = src->table();
    Table& out = c->table();
    const int n = t.fieldCount();
    const int dslm = t.fieldIndex(u"DSLM");
    const int dsln = out.fieldIndex(u"DSLN"), dtyp = out.fieldIndex(u"DTYP"), dsku = out.fieldIndex(u"DSKU");
    // Both indexes are negative for ZALDATAP, which lacks these fields; the checks in the loop
    // below then leave them out.
    const int dpor = out.fieldIndex(u"DPOR"), zaruce = out.fieldIndex(u"ZARUCE_ANO");
    int pos = 0;
    QByteArray rec;
    for (std::uint32_t r : employeeRows(t, employee)) {
        if (!t.readRecord(r, rec)) {
            fail(error, t.lastError());
            return nullptr;
        }
        FieldValues row;
        // Index i is valid on both sides because the cursor's extra fields come after those of the
        // table.
        for (int i = 0; i < n; ++i)
            row.emplace_back(i, t.value(rec, i).value_or(Value()));
        // A component missing from SLM does not stop the fill. Its row keeps a blank kind, which
        // kindOf reads as S, so vypoc would keep its amount and only round it.
        const auto comp = slm.constFind(num(t.value(rec, dslm)).toInt());
        if (comp != slm.constEnd()) {
            row.emplace_back(dsln, Value(comp->lnaz.left(25)));
            row.emplace_back(dtyp, Value(comp->ltyp.left(1)));
            row.emplace_back(dsku, Value(Decimal(comp->lsku)));
            if (zaruce >= 0)
                row.emplace_back(zaruce, Value(comp->zaruce));
        }
        if (dpor >= 0)
            row.emplace_back(dpor, Value(Decimal(++pos)));
        if (!out.append(row)) {
            fail(error, out.lastError());
            return nullptr;
        }
    }
    // The rows were appended through the table and not through the work area, so the work area is
    // refreshed before its order and position are set.
    c->refresh();
    c->setOrder(monthly ? QStringLiteral("DPOR") : QString());
    c->goTop();
    if (before > 0)
        session.select(before);
    return c;
}

}  // namespace

std::optional<ComponentInfo> findComponent(DataSession& session, int n)
{
    // Each call reads SLM through again to build the whole map; for many lookups in a row, one map
    // is cheaper, as in fill.
    const QHash<int, ComponentInfo> all = components(session);
    const auto it = all.constFind(n);
    if (it == all.constEnd())
        return std::nullopt;
    return *it;
}

QList<FieldDef> mesdataPFields(const QList<FieldDef>& mesdata)
{
    // New fields must go at the end: one put in front of the table's own would shift the positions
    // that fill copies by.
    QList<FieldDef> f = mesdata;
    f << FieldDef{QStringLiteral("DSLN"), 'C', 25, 0} << FieldDef{QStringLiteral("DTYP"), 'C', 1, 0}
      << FieldDef{QStringLiteral("DSKU"), 'N', 1, 0} << FieldDef{QStringLiteral("DPOR"), 'N', 3, 0}
      << FieldDef{QStringLiteral("DPORP"), 'N', 3, 0} << FieldDef{QStringLiteral("ZARUCE_ANO"), 'L', 1, 0}
      << FieldDef{kDcastkaZar, 'N', 12, 2} << FieldDef{kDcastkaV, 'N', 12, 2};
    return f;
}

QList<FieldDef> zaldataPFields(const QList<FieldDef>& zaldata)
{
    QList<FieldDef> f = zaldata;
    f << FieldDef{QStringLiteral("DSLN"), 'C', 25, 0} << FieldDef{QStringLiteral("DTYP"), 'C', 1, 0}
      << FieldDef{QStringLiteral("DSKU"), 'N', 1, 0};
    return f;
}

WorkArea* fillMesdataP(DataSession& session, qint64 employee, QString* error)
{
    return fill(session, QStringLiteral("MESDATA"), kMesdataP, employee, true, error);
}

WorkArea* fillZaldataP(DataSession& session, qint64 employee, QString* error)
{
    return fill(session, QStringLiteral("ZALDATA"), kZaldataP, employee, false, error);
}

std::vector<std::uint32_t> deletedRows(Table& table)
{
    std::vector<std::uint32_t> out;
    const QString del = tagOn(table, u"deleted()");
    if (!del.isEmpty()) {
        // The same key serves as lower and upper bound, so just the entries for deleted rows are
        // collected.
        const QByteArray key = table.seekKey(del, Value(true));
        if (table.collect(del, key, key, out)) {
            // The tag only proposes candidates; the mark on the record itself decides, and a
            // record whose mark cannot be read is left out. Sorting then gives the ascending
            // record order that writeBack relies on.
            std::erase_if(out, [&](std::uint32_t r) { return !table.isDeleted(r).value_or(false); });
            std::sort(out.begin(), out.end());
            return out;
        }
        // A failed collect may have left some numbers behind, which the scan below would add a
        // second time.
        out.clear();
    }
    table.scan(1, 0, [&](std::uint32_t recno, QByteArrayView rec) {
        if (DbfFile::isDeleted(rec))
            out.push_back(recno);
        return true;
    });
    return out;
}

std::vector<std::uint32_t> employeeRows(Table& table, qint64 employee)
{
    return rowsOf(table, u"DPRAC", employee);
}

bool writeBack(WorkArea& cursor, Table& table, qint64 employee, QString* error)
{
    const int dprac = table.fieldIndex(u"DPRAC");
    if (dprac < 0)
        return fail(error, QStringLiteral("Tabulka nemá pole DPRAC."));
    std::vector<std::pair<int, int>> columns;  // cursor field -> table field
    for (int i = 0; i < cursor.fieldCount(); ++i) {
        // DPRAC is left out because it is set from the employee argument, whatever the cursor
        // holds.
        const int to = table.fieldIndex(cursor.fields().at(i).name);
        if (to >= 0 && to != dprac)
            columns.emplace_back(i, to);
    }
    for (std::uint32_t r : employeeRows(table, employee))
        if (!table.setDeleted(r, true))
            return fail(error, table.lastError());
    // This list has to be read after the deletion above, so that the employee's own old records
    // can be used again. If record 2 was already deleted and his rows were 5 and 9, the list is 2,
    // 5, 9: three cursor rows fill them in that order and a fourth is appended. A single row takes
    // record 2, and 5 and 9 stay deleted.
    std::vector<std::uint32_t> free = deletedRows(table);
    auto next = free.begin();

    const qint64 at = cursor.recno();
    bool ok = true;
    for (cursor.goTop(); ok && !cursor.eof(); cursor.skip(1)) {
        if (cursor.isDeleted().value_or(false))
            continue;
        // Starting from a blank record keeps old contents of a reused one from showing through in
        // fields the cursor does not have.
        QByteArray rec = table.blankRecord();
        table.setValue(rec, dprac, Value(Decimal(employee)));
        for (const auto& [from, to] : columns)
            if (!table.setValue(rec, to, cursor.value(from).value_or(Value()))) {
                ok = fail(error, table.lastError());
                break;
            }
        if (!ok)
            break;
        if (next != free.end()) {
            const std::uint32_t r = *next++;
            // The record is recalled only if the write succeeded.
            ok = table.writeRecord(r, rec) && table.setDeleted(r, false);
        } else {
            ok = table.appendRecord(rec).has_value();
        }
        if (!ok)
            fail(error, table.lastError());
    }
    // The loop has moved the cursor, so its former row is sought again, after a failed write too.
    if (at != 0)
        cursor.go(at);
    return ok;
}

RowValues readRow(WorkArea& c)
{
    RowValues r;
    auto n = [&](QStringView f) { return num(c.value(f)); };
    // A cursor without the date fields gives empty dates.
    auto d = [&](QStringView f) { return c.fieldIndex(f) >= 0 ? c.value(f).value_or(Value()).date() : QDate(); };
    r.slm = n(u"DSLM").toInt();
    r.sln = c.value(u"DSLN").value_or(Value(QString())).text().trimmed();
    r.typ = c.value(u"DTYP").value_or(Value(QString())).text().trimmed();
    r.sku = n(u"DSKU").toInt();
    r.datod = d(u"DATOD");
    r.datdo = d(u"DATDO");
    r.hod = n(u"DHOD");
    r.dnu = n(u"DDNU");
    r.cena = n(u"DCENA");
    r.proc = n(u"DPROC");
    r.castka = n(u"DCASTKA");
    return r;
}

bool writeRow(WorkArea& c, const RowValues& r, bool withSku)
{
    FieldValues v;
    auto put = [&](QStringView f, const Value& value) {
        // Fields the cursor lacks are skipped, so one function serves cursors with and without
        // dates. With withSku false, DSKU keeps its stored value.
        const int i = c.fieldIndex(f);
        if (i >= 0)
            v.emplace_back(i, value);
    };
    put(u"DSLM", Value(Decimal(r.slm)));
    put(u"DSLN", Value(r.sln.left(25)));
    put(u"DTYP", Value(r.typ.left(1)));
    if (withSku)
        put(u"DSKU", Value(Decimal(r.sku)));
    put(u"DATOD", Value(r.datod));
    put(u"DATDO", Value(r.datdo));
    put(u"DHOD", Value(r.hod));
    put(u"DDNU", Value(r.dnu));
    put(u"DCENA", Value(r.cena));
    put(u"DPROC", Value(r.proc));
    put(u"DCASTKA", Value(r.castka));
    return c.replace(v);
}

Decimal quarterAverage(WorkArea& prac, int period)
{
    // A field that cannot be read gives 0, and vypoc then gives an amount of 0 for kind N.
    return num(prac.value(quarterAverageField(period)));
}

}  // namespace dufo::entry
