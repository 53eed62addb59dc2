/*
 * Builds the cursor DETIP1 from the children in DETI and prints it. Both selections work alike:
 * rows are copied into vectors while the tables are walked, sorted by employee number, and only
 * then appended to the new cursor. PRAC's filter and position are put back before the cursor is
 * made, so a failure there does not lose them. The print functions note the current slot first,
 * build the selection and hand both to printList, which closes the cursor; a failed selection
 * gives false with nothing printed.
 */
#include "employees/lists/children_lists.h"

#include "employees/lists/list_print.h"
#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/period.h"
#include "records/prac.h"
#include "vq_class/print/tiskw.h"

#include <algorithm>
#include <map>

namespace dufo::employees {

using PracF = rec::PRAC::F;

// An invalid birth or reference date gives 0. The plain difference of years is one too many until
// the birthday comes: for a birth on 15.9.2010 it is 14 on 14.9.2024 and drops to 13, while on
// 15.9.2024 it stays 14.
int ageOn(const QDate& birth, const QDate& day)
{
    if (!birth.isValid() || !day.isValid())
        return 0;
    int age = day.year() - birth.year();
    if (day.month() < birth.month() || (day.month() == birth.month() && day.day() < birth.day()))
        --age;
    return age;
}

QString childListLayout(ChildList which)
{
    return which == ChildList::ValidInPeriod ? QStringLiteral("r0deti") : QStringLiteral("r1deti");
}

// ValidInPeriod works from DETI alone and succeeds without PRAC open; the other two lists need
// PRAC to know who is retired. It also returns DETI's full set of columns, while the others return
// eight columns ending in the computed age.
WorkArea* selectChildren(DataSession& session, ChildList which, int period, const QDate& today)
{
    WorkArea* deti = session.area(QStringLiteral("DETI"));
    if (!deti)
        return nullptr;
    std::map<qint64, bool> retired;
    if (which != ChildList::ValidInPeriod) {
        WorkArea* prac = session.area(QStringLiteral("PRAC"));
        if (!prac)
            return nullptr;
        // A filter on PRAC would hide employees from the walk, so it is lifted; its text and the
        // record number are kept to restore both afterwards.
        const QString filter = prac->filterText();
        const qint64 recno = prac->recno();
        prac->clearFilter();
        const int ccis = prac->fieldIndex(PracF::ccis), cvyr = prac->fieldIndex(PracF::cvyr);
        // Maps the employee number to the retired flag CVYR; when a number repeats, the last
        // record read decides.
        for (bool more = prac->goTop(); more && !prac->eof(); more = prac->skip(1))
            retired[prac->value(ccis)->integer()] = prac->value(cvyr)->logical();
        if (!filter.isEmpty())
            prac->setFilter(filter);
        if (recno > 0)
            prac->go(recno);
    }
    auto at = [&](const char* name) { return deti->fieldIndex(QString::fromLatin1(name)); };
    const int dcis = at("DCIS"), djme = at("DJME"), drodc = at("DRODC"), dnar = at("DNAR"), dood = at("DOOD"),
              dodo = at("DODO"), dmanz = at("DMANZ"), dcastka = at("DCASTKA");
    std::vector<std::vector<Value>> rows;
    for (bool more = deti->goTop(); more && !deti->eof(); more = deti->skip(1)) {
        const auto v = deti->values();
        if (!v)
            continue;
        const auto& r = *v;
        const qint64 employee = r[dcis].integer();
        // A row needs an employee number and at least a name or a DRODC, whichever list is asked
        // for.
        if (employee == 0 || (r[djme].text().trimmed().isEmpty() && r[drodc].text().trimmed().isEmpty()))
            continue;
        if (which == ChildList::ValidInPeriod) {
            // Plain whole numbers are compared, both ends included: for period 202405 a row
            // 202401..202405 stays and one ending 202404 is dropped. Period 0 turns the test off.
            if (period != 0 && (r[dood].integer() > period || r[dodo].integer() < period))
                continue;
        } else {
            // An employee number not found in PRAC is treated like a retired one, and rows marked
            // DMANZ are left out as well.
            const auto status = retired.find(employee);
            if (r[dmanz].logical() || status == retired.end() || status->second)
                continue;
            if (which == ChildList::Claimed && r[dcastka].number().isZero())
                continue;
        }
        rows.push_back(r);
    }
    // Stable, so the children of one employee keep the order in which DETI delivered them.
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) { return a[dcis].integer() < b[dcis].integer(); });

    if (which == ChildList::ValidInPeriod) {
        WorkArea* out = session.createCursor(QStringLiteral("DETIP1"), deti->fields());
        if (!out)
            return nullptr;
        for (const auto& r : rows) {
            FieldValues fv;
            // The cursor was made with DETI's own fields, so value i belongs to field i.
            for (int i = 0; i < int(r.size()); ++i)
                fv.emplace_back(i, r[i]);
            out->append(fv);
        }
        out->goTop();
        return out;
    }
    const QList<FieldDef> fields = {{"DCIS", 'N', 10, 0}, {"DJME", 'C', 25, 0}, {"DNAR", 'D', 8, 0}, {"DRODC", 'C', 12, 0},
                                    {"DOOD", 'N', 6, 0},  {"DODO", 'N', 6, 0},  {"DMANZ", 'L', 1, 0}, {"VEK", 'N', 3, 0}};
    WorkArea* out = session.createCursor(QStringLiteral("DETIP1"), fields);
    if (!out)
        return nullptr;
    for (const auto& r : rows) {
        // Values meet their columns by position alone, so this list and the field list above must
        // change together. A missing birth date gives VEK 0.
        const Value values[] = {r[dcis], r[djme], r[dnar], r[drodc], r[dood], r[dodo], r[dmanz],
                                Value(Decimal(ageOn(r[dnar].date(), today)))};
        FieldValues fv;
        for (int i = 0; i < int(std::size(values)); ++i)
            fv.emplace_back(i, values[i]);
        out->append(fv);
    }
    out->goTop();
    return out;
}

// Employees are chosen from PRAC first, then the monthly amounts are gathered from OPRAC, and last
// DETI's rows are filtered and joined to both in memory. DETI and PRAC must be open; without
// OPRAC, or without one of the three fields read from it, the twelve monthly columns are 0.
WorkArea* selectCreditOverview(DataSession& session, int dobdz, const CreditOverviewOptions& o)
{
    WorkArea* deti = session.area(QStringLiteral("DETI"));
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    if (!deti || !prac)
        return nullptr;
    const int year = Period(dobdz).year(), month = Period(dobdz).month();
    // The order matters below: row[0] is CCIS, idx[4] the end date CDATK and idx[5] the flag CVYR.
    static const char* const kPracCols[] = {"CCIS", "CJME", "CPRI", "CDATZ", "CDATK", "CVYR"};

    // PRACP1: not retired, or leaving in the year or later
    std::map<qint64, std::vector<Value>> employees;
    {
        const QString filter = prac->filterText();
        const qint64 recno = prac->recno();
        prac->clearFilter();
        std::vector<int> idx;
        for (const char* c : kPracCols)
            idx.push_back(prac->fieldIndex(QString::fromLatin1(c)));
        for (bool more = prac->goTop(); more && !prac->eof(); more = prac->skip(1)) {
            const QDate end = prac->value(idx[4])->date();
            // For 2024 a retired employee with CDATK 31.3.2024 stays, while one with 31.12.2023 or
            // without an end date is left out.
            if (prac->value(idx[5])->logical() && !(end.isValid() && end.year() >= year))
                continue;
            std::vector<Value> row;
            for (int i : idx)
                row.push_back(*prac->value(i));
            employees[row[0].integer()] = row;
        }
        if (!filter.isEmpty())
            prac->setFilter(filter);
        if (recno > 0)
            prac->go(recno);
    }
    // the monthly tax advantage of each employee's snapshots of the year
    std::map<std::pair<qint64, int>, Decimal> advantage;
    if (WorkArea* oprac = session.area(QStringLiteral("OPRAC"))) {
        const int cobdz = oprac->fieldIndex(PracF::cobdz), ccis = oprac->fieldIndex(PracF::ccis),
                  zv = oprac->fieldIndex(PracF::cdan_zv);
        if (cobdz >= 0 && ccis >= 0 && zv >= 0)
            for (bool more = oprac->goTop(); more && !oprac->eof(); more = oprac->skip(1)) {
                const Period p(int(oprac->value(cobdz)->integer()));
                // A later snapshot of the same employee and month replaces the earlier one.
                if (p.year() == year && p.month() >= 1 && p.month() <= 12)
                    advantage[{oprac->value(ccis)->integer(), p.month()}] = oprac->value(zv)->number();
            }
    }

    QList<FieldDef> fields = deti->fields();
    std::vector<int> pracFrom;  // PRAC column per added field
    // A PRAC column whose name DETI already has is not added again, so the number of joined
    // columns depends on DETI; pracFrom remembers which positions of the employee row are to be
    // copied.
    for (int c = 0; c < int(std::size(kPracCols)); ++c)
        if (deti->fieldIndex(QString::fromLatin1(kPracCols[c])) < 0) {
            fields.append(prac->fields().at(prac->fieldIndex(QString::fromLatin1(kPracCols[c]))));
            pracFrom.push_back(c);
        }
    // Two digits with a leading zero, so month 3 gives CDAN_ZV03.
    for (int m = 1; m <= 12; ++m)
        fields.append({QStringLiteral("CDAN_ZV%1").arg(m, 2, 10, QLatin1Char('0')), 'N', 7, 0});
    WorkArea* out = session.createCursor(QStringLiteral("DETIP1"), fields);
    if (!out)
        return nullptr;
    auto at = [&](const char* name) { return deti->fieldIndex(QString::fromLatin1(name)); };
    const int dcis = at("DCIS"), dmanz = at("DMANZ"), dodo = at("DODO"), poradi = at("PORADI"), ztpp = at("ZTPP"),
              dnar = at("DNAR");
    std::vector<std::vector<Value>> rows;
    // Children of employees not chosen above are dropped here, so the lookup in employees further
    // down finds an entry for each remaining row.
    for (bool more = deti->goTop(); more && !deti->eof(); more = deti->skip(1))
        if (auto v = deti->values(); v && !(*v)[dmanz].logical() && employees.count((*v)[dcis].integer()))
            rows.push_back(*v);
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) { return a[dcis].integer() < b[dcis].integer(); });
    for (auto& r : rows) {
        if (o.onlyClaimed && !(Period(int(r[dodo].integer())).year() >= year && r[poradi].integer() >= 1))
            continue;
        // With this option on, a child without a valid birth date is left out.
        if (o.bornUpTo && !(r[dnar].date().isValid() && r[dnar].date().year() <= o.bornYear))
            continue;
        // For a child whose DODO reaches the period, the current PORADI and ZTPP go into that
        // month's columns, for month 5 POR05 and ZTPP05. Just the copied row changes, not DETI,
        // but DETI must have these columns because the row is indexed by them.
        if (month >= 1 && month <= 12 && r[dodo].integer() >= dobdz) {
            const QString mm = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
            r[deti->fieldIndex(QStringLiteral("POR") + mm)] = r[poradi];
            r[deti->fieldIndex(QStringLiteral("ZTPP") + mm)] = r[ztpp];
        }
        const qint64 employee = r[dcis].integer();
        const std::vector<Value>& e = employees[employee];
        FieldValues fv;
        // i runs on through three groups in the order the fields were declared: DETI's columns,
        // the added PRAC columns, then the twelve months. A month without a snapshot is stored as
        // 0.
        int i = 0;
        for (; i < int(r.size()); ++i)
            fv.emplace_back(i, r[i]);
        for (int from : pracFrom)
            fv.emplace_back(i++, e[from]);
        for (int m = 1; m <= 12; ++m) {
            const auto a = advantage.find({employee, m});
            fv.emplace_back(i++, Value(a == advantage.end() ? Decimal(0) : a->second));
        }
        out->append(fv);
    }
    out->goTop();
    return out;
}

bool printCreditOverview(AppState& app, DataSession& session, int dobdz, const CreditOverviewOptions& options)
{
    const int previous = session.currentSlot();
    WorkArea* sel = selectCreditOverview(session, dobdz, options);
    return sel && printList(app, session, *sel, QStringLiteral("r0deti2"), QStringLiteral("qobd"), Value(Decimal(dobdz)),
                            previous);
}

bool printChildren(AppState& app, DataSession& session, ChildList which, int period)
{
    const int previous = session.currentSlot();
    WorkArea* sel = selectChildren(session, which, period, QDate::currentDate());
    if (!sel)
        return false;
    WorkArea* prac = session.area(QStringLiteral("PRAC0"));
    if (!prac)
        prac = session.area(QStringLiteral("PRAC"));
    QString order;
    if (prac) {
        order = prac->order();
        // The relation looks employees up by DCIS, so the related area has to be ordered by
        // employee number. If that order cannot be set, the list is still printed, without the
        // relation.
        if (prac->setOrder(QStringLiteral("CCIS")))
            sel->setRelation(QStringLiteral("DCIS"), *prac);
    }
    const bool printed = printList(app, session, *sel, childListLayout(which), QStringLiteral("qobd"),
                                   Value(Decimal(period)), previous);
    // Put back only after printList, which has dropped the relation by then; sel is closed at this
    // point and must not be used.
    if (prac)
        prac->setOrder(order);
    return printed;
}

}  // namespace dufo::employees
