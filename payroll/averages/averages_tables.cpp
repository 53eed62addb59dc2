// The average hourly earnings over the tables of a data session.
#include "payroll/averages/averages_tables.h"

#include "payroll/run/run_steps.h"
#include "payroll/tables/prac_tables.h"
#include "payroll/tables/table_rows.h"

#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/query/query.h"
#include "records/prac.h"
#include "vq_class/app_state.h"

namespace dufo {

namespace {

using PracField = rec::PRAC::F;

// Copies the six fields into a plain struct, so the result no longer depends on where PRAC stands
// afterwards.
AverageEmployee employeeOf(const FieldRow& row)
{
    AverageEmployee e;
    e.ccis = rec::get(row, PracField::ccis).toInt64();
    e.chodd = rec::get(row, PracField::chodd);
    e.cdatz = rec::get(row, PracField::cdatz);
    e.cdatk = rec::get(row, PracField::cdatk);
    e.cvyr = rec::get(row, PracField::cvyr);
    e.cpom = rec::get(row, PracField::cpom).toInt();
    return e;
}

// Gives nothing both when PRAC is not open and when the CCIS tag has no such number, so a caller
// cannot tell the two apart. vrat_fond turns that into 0, hodinovy_prumer into an employee with
// the number only.
std::optional<AverageEmployee> findEmployee(DataSession& session, qint64 ccis)
{
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    if (!prac || !seekInTag(*prac, QStringLiteral("CCIS"), Value(Decimal(ccis))))
        return std::nullopt;
    return employeeOf(rowOf(*prac));
}

// The stored rows of the periods from..to (of one employee when given), through the tags.
std::vector<StoredRow> storedRows(DataSession& session, int from, int to, qint64 employee = 0)
{
    std::vector<StoredRow> rows;
    query::Query q = query::Query::from(session, QStringLiteral("ROKDATA"))
                         .where(query::between(QStringLiteral("DOBD"), Value(Decimal(from)), Value(Decimal(to))));
    // Employee 0 means everyone: vypprum leaves the argument out and gets the rows of all
    // employees in one pass.
    if (employee != 0)
        q.where(query::eq(QStringLiteral("DPRAC"), Value(Decimal(employee))));
    // The column order is fixed in three places that must change together: this list, the
    // positions 0 to 5 read in the callback, and the member order of StoredRow that the braces
    // fill.
    q.select({query::col(QStringLiteral("DOBD")), query::col(QStringLiteral("DPRAC")),
              query::col(QStringLiteral("DSLM")), query::col(QStringLiteral("DHOD")),
              query::col(QStringLiteral("DDNU")), query::col(QStringLiteral("DCASTKA"))});
    // (the fields by their place in the columns above)
    q.forEachRecord([&](const RecordView& r) {
        rows.push_back({static_cast<int>(r.integer(0)), r.integer(1), static_cast<int>(r.integer(2)), r.num(3),
                        r.num(4), r.num(5)});
        return true;
    });
    return rows;
}

// Numeric fields from (name, width, decimals). Their order in the list becomes the column index
// that the setNumber calls below count on.
QList<FieldDef> numbers(std::initializer_list<std::tuple<const char*, int, int>> list)
{
    QList<FieldDef> out;
    for (const auto& [name, width, decimals] : list)
        out << FieldDef{QString::fromLatin1(name), 'N', width, decimals};
    return out;
}

}  // namespace

AverageRules averageRules(DataSession& session)
{
    AverageRules rules;
    LegalValues dod;
    // The settings reader fills the legal values as well; only the roles are kept for the
    // averages.
    readSettings(session, dod, rules.roles);
    // Without SLM the map of components stays empty and the rules consist of the roles alone.
    if (WorkArea* slm = session.area(QStringLiteral("SLM"))) {
        const FieldSet f(slm->table(), {"LCIS", "ODMENA_OBD", "PRUMER_NE"});
        scanRows(slm->table(), [&](std::uint32_t, const RecordView& r) {
            const int lcis = static_cast<int>(r.integer(f[0]));
            // The first row met for a number wins. With two rows of LCIS 150, ODMENA_OBD 1 and
            // then 3, the component keeps 1.
            if (!rules.components.contains(lcis))
                rules.components.insert(lcis, {static_cast<int>(r.integer(f[1])), r.logical(f[2])});
        });
    }
    return rules;
}

bool vypprum(AppState& app, DataSession& session, int period)
{
    // All four tables are checked before anything is read or created, so a refusal leaves no
    // half-made POMPRUM. The PRAC area is kept because its rows are scanned directly below.
    WorkArea* prac = run::needArea(app, session, "PRAC");
    if (!prac || !run::needArea(app, session, "ROKDATA") || !run::needArea(app, session, "SLM")
        || !run::needArea(app, session, "DOD"))
        return false;
    std::vector<AverageEmployee> employees;
    // The field order here is the member order of AverageEmployee, since the braces in the scan
    // fill the struct by position.
    const FieldSet f(prac->table(), {PracField::ccis.name, PracField::chodd.name, PracField::cdatz.name,
                                     PracField::cdatk.name, PracField::cvyr.name, PracField::cpom.name});
    scanRows(prac->table(), [&](std::uint32_t, const RecordView& r) {
        employees.push_back({r.integer(f[0]), r.num(f[1]), r.date(f[2]), r.date(f[3]), r.logical(f[4]),
                             static_cast<int>(r.integer(f[5]))});
    });
    // The window comes from the same module as the calculation, so the rows fetched and the rows
    // the calculation looks at cannot drift apart.
    const auto [from, to] = vypprumWindow(period);
    // The four-argument overload calculates from plain values; this one only collects its input
    // and stores its result.
    const std::vector<QuarterAverage> result =
        dufo::vypprum(period, employees, storedRows(session, from, to), averageRules(session));

    // The rows below are written by position in this list, so a field inserted in the middle
    // shifts every later index.
    QList<FieldDef> fields = numbers({{"CCIS", 10, 0}, {"CHODD", 6, 2}, {"CELKDNY", 5, 1}, {"NEMD1", 5, 1},
                                      {"NEMD2", 5, 1}, {"NEMD3", 5, 1}, {"KCN1", 12, 2}, {"KCN2", 12, 2},
                                      {"KCN3", 12, 2}, {"HOD1", 7, 2}, {"HOD2", 7, 2}, {"HOD3", 7, 2},
                                      {"KCH1", 12, 2}, {"KCH2", 12, 2}, {"KCH3", 12, 2}, {"CPRUH", 7, 2},
                                      {"PRHOD", 7, 2}, {"ODMENA_KC", 12, 3}});
    WorkArea* out = session.createCursor(QStringLiteral("POMPRUM"), fields);
    if (!out)
        return false;
    RecordBuilder b(out->table());
    for (const QuarterAverage& a : result) {
        b.start();
        b.setNumber(0, Decimal(a.ccis));
        b.setNumber(1, a.chodd);
        b.setNumber(2, a.celkdny);
        // Month m of the quarter goes to HOD1 to HOD3 at positions 9 to 11 and to KCH1 to KCH3 at
        // 12 to 14; for m = 2 these are HOD3 and KCH3.
        for (int m = 0; m < 3; ++m) {
            b.setNumber(9 + m, a.hod[m]);
            b.setNumber(12 + m, a.kch[m]);
        }
        b.setNumber(15, a.cpruh);
        b.setNumber(17, a.odmena_kc);
        b.append();
    }
    out->table().createTag(TagDef{QStringLiteral("CCIS"), QStringLiteral("CCIS"), {}, false, false});
    // The order has to be set before going to the top; otherwise the top would be the first record
    // appended, not the lowest CCIS.
    out->setOrder(QStringLiteral("CCIS"));
    out->goTop();
    return true;
}

Decimal hodinovy_prumer(PracTables& p, qint64 employee, int p1, int p2)
{
    DataSession& session = p.session();
    // An employee no longer in PRAC is averaged from the stored rows all the same, without hours
    // a day (rows of days only count no hours) and without funds.
    AverageEmployee missing;
    // The number must be set even for an employee who was not found, because the calculation
    // leaves out rows of other employees and would otherwise drop all of them.
    missing.ccis = employee;
    const AverageEmployee e = findEmployee(session, employee).value_or(missing);
    const auto [from, to] = hodinovyPrumerWindow(p1, p2);
    const OneAverage a =
        dufo::hodinovy_prumer(e, p1, p2, storedRows(session, from, to, employee), averageRules(session));

    // Creating the two cursors below moves the selection, so the caller's work area is remembered
    // here and selected again at the end.
    const int current = session.currentSlot();
    // A cursor that cannot be created is simply skipped; the average is still returned.
    if (WorkArea* odmeny = session.createCursor(QStringLiteral("ODMENY"),
                                                numbers({{"OBDOBI", 6, 0}, {"ODMENA", 14, 2}}))) {
        RecordBuilder b(odmeny->table());
        // The shares are a std::map keyed by period, so ODMENY is filled in ascending order of
        // months without sorting.
        for (const auto& [month, share] : a.shares) {
            b.start();
            b.setNumber(0, Decimal(month));
            b.setNumber(1, share);
            b.append();
        }
        odmeny->goTop();
    }
    if (WorkArea* months = session.createCursor(
            QStringLiteral("VYPOC_PRUM"),
            numbers({{"OBDOBI", 6, 0}, {"HRUBA", 14, 2}, {"NAHRADY", 14, 2}, {"DELSI_OBD", 14, 2},
                     {"DO_PODIL", 14, 2}, {"NEPOCITAT", 14, 2}, {"CASTKA", 14, 2}, {"HODINY", 10, 2}}))) {
        RecordBuilder b(months->table());
        for (const MonthAverage& m : a.months) {
            b.start();
            // The values stand in the order of the field list above, and the loop bound 8 is the
            // length of both; a new column needs all three changed.
            const Decimal values[] = {Decimal(m.obdobi), m.hruba, m.nahrady, m.delsi_obd,
                                      m.do_podil, m.nepocitat, m.castka, m.hodiny};
            for (int i = 0; i < 8; ++i)
                b.setNumber(i, values[i]);
            b.append();
        }
        months->goTop();
    }
    // The slot is selected again only if it still holds an area, as the caller may have stood in a
    // result set that has just been replaced.
    if (current > 0 && session.area(current))
        session.select(current);
    return a.average;
}

// An employee not found gives 0, the same result as an employee whose range is empty.
Decimal vrat_fond(DataSession& session, qint64 employee, const QDate& first, const QDate& last)
{
    const std::optional<AverageEmployee> e = findEmployee(session, employee);
    return e ? dufo::vrat_fond(*e, first, last) : Decimal(0);
}

// The quarter becomes its first and last day before the lookup: 20241 asks for 1 January to 31
// March 2024.
Decimal pracd_q(DataSession& session, qint64 employee, int quarter)
{
    return vrat_fond(session, employee, quarterFirstDay(quarter), quarterLastDay(quarter));
}

}  // namespace dufo
