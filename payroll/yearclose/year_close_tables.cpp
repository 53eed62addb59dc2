/*
 * Carries out the writes of the year close on tables the caller has already opened. writeYearClose
 * takes the closed year from DOD, then carries holidays, claims and children over, moves the
 * period to January, creates January's wage rows and, if asked, opens the new year. The order
 * matters, because old values must be read or archived before they are overwritten. The first
 * failing step stops the rest with its message in *error; undoing earlier steps is left to the
 * caller's transaction.
 */
#include "payroll/yearclose/year_close.h"

#include "payroll/period/new_month_rows.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/transaction.h"
#include "records/dod.h"
#include "records/prac.h"
#include "records/trvdata.h"
#include "settings/company_settings.h"
#include "settings/year/table_steps.h"
#include "settings/year/year_opening.h"
#include "settings/year/year_values.h"

namespace dufo {

using PracF = rec::PRAC::F;
using TrvF = rec::TRVDATA::F;
using DodF = rec::DOD::F;

using namespace yearsteps;

namespace {

Value num(const Decimal& d) { return Value(d); }

// The remainder carried into the new year: this year's entitlement less what was taken and paid
// out, plus the earlier remainder less what was taken of it; then the year's holiday fields 0.
bool holidayStep(WorkArea& prac, QString* error)
{
    static constexpr QStringView cleared[] = {PracF::cdovolv, PracF::cnemoc,   PracF::cdovolm, PracF::codprd,
                                              PracF::codprh,  PracF::cdovolvs, PracF::cdovolms};
    const bool ok = forEachLive(prac, [&] {
        const auto n = [&](QStringView f) { return number(prac, f); };
        // With 20 days of entitlement, 12 in CDOVOLV and 3 in CDOVOLM, 5 remain; an earlier
        // remainder of 4 with 4 in CDOVOLVS adds 0, so CDOVOLZ becomes 5. There is no lower limit:
        // 22 days taken out of 20 carry over as -2.
        const Decimal rest = (n(PracF::cdovol) - n(PracF::cdovolv) - n(PracF::cdovolm) - n(PracF::cdovolp))
                           + (n(PracF::cdovolz) - n(PracF::cdovolvs) - n(PracF::cdovolms) - n(PracF::cdovolps));
        RowChanges c(prac);
        c.set(PracF::cdovolz, num(rest));
        for (QStringView f : cleared)
            c.set(f, num(0));
        return c.write();
    });
    return ok || failed(error, prac);
}

// Claims (TRV_TYP 2 and more) computed from the net pay start the year at what remains of them.
bool claimsStep(WorkArea& trv, QString* error)
{
    const bool ok = forEachLive(trv, [&] {
        // Returning true skips the row and keeps the walk going; false would end it as an error.
        if (!field(trv, TrvF::pocitat).logical() || number(trv, TrvF::trv_typ).toInt() < 2)
            return true;
        // A claim with 3500 left in POHL_ZBYT gets 3500 as its new POHL_POCR, while POHL_ZBYT
        // itself is not touched.
        return RowChanges(trv).set(TrvF::pohl_pocr, num(number(trv, TrvF::pohl_zbyt))).write();
    });
    return ok || failed(error, trv);
}

// Every child row archived in DETI_R with the closed year, then its month flags cleared.
bool childrenStep(WorkArea& deti, WorkArea& detiR, int year, QString* error)
{
    // Columns are paired by name once, before the walk, so the two tables may differ in field
    // order. A DETI field with no namesake in DETI_R is not archived.
    std::vector<std::pair<int, int>> columns;  // DETI field -> DETI_R field
    for (int i = 0; i < deti.fieldCount(); ++i)
        if (const int to = detiR.fieldIndex(deti.fields().at(i).name); to >= 0)
            columns.emplace_back(i, to);
    // ROK is kept out of the copied columns and set from the closed year, so a ROK field in DETI
    // could not override it. A negative index means DETI_R has no such field.
    const int rok = detiR.fieldIndex(u"ROK");
    // Tells a failed append from a failed update, so that the error is taken from the table where
    // it arose.
    bool archived = true;
    const bool ok = forEachLive(deti, [&] {
        FieldValues row;
        for (const auto& [from, to] : columns)
            if (to != rok)
                row.emplace_back(to, deti.value(from).value_or(Value()));
        if (rok >= 0)
            row.emplace_back(rok, num(year));
        // The archive row must be appended before the flags below are cleared, and a failed append
        // leaves this child's flags as they were.
        if (!detiR.append(row)) {
            archived = false;
            return false;
        }
        RowChanges c(deti);
        for (int m = 1; m <= 12; ++m) {
            // The month is padded to two digits: 3 gives POR03 and ZTPP03, 12 gives POR12 and
            // ZTPP12.
            c.set(QStringLiteral("POR%1").arg(m, 2, 10, QLatin1Char('0')), num(0));
            c.set(QStringLiteral("ZTPP%1").arg(m, 2, 10, QLatin1Char('0')), Value(false));
        }
        return c.write();
    });
    if (!archived)
        return failed(error, detiR);
    return ok || failed(error, deti);
}

}  // namespace

WorkingDays januaryDays(int year)
{
    const int period = Period::of(year, 1).toInt();
    const std::optional<YearValues> v = yearValues(year);
    // January has 31 days, so the last day is the first plus 30; both ends belong to the range.
    const QDate first = datum1(period), last = first.addDays(dny_obd(period) - 1);
    WorkingDays wd;
    wd.dnum = pracdnu(period);
    if (v) {
        const Holidays list = Holidays::fromSettings(period, v->dsvat);
        wd.dnus = pdnu(first, last, kHolidayDay, &list);
    } else {
        wd.dnus = pdnu(first, last, kHolidayDay);
    }
    return wd;
}

bool writeYearClose(DataSession& session, Transaction* txn, const WorkingDays& days, bool openYear, QString* error)
{
    WorkArea* dod = session.area(QStringLiteral("DOD"));
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    WorkArea* deti = session.area(QStringLiteral("DETI"));
    WorkArea* detiR = session.area(QStringLiteral("DETI_R"));
    WorkArea* trv = session.area(QStringLiteral("TRVDATA"));
    if (!dod || !prac || !deti || !detiR || !trv)
        return failed(error, QStringLiteral("Tabulky DOD, PRAC, DETI, DETI_R a TRVDATA musí být otevřeny."));
    if (!dod->goTop() || dod->eof())
        return failed(error, QStringLiteral("DOD: chybí řádek nastavení firmy."));
    // Taken before DOBDZ is rewritten below. From 202313 it is 2023, which goes into the
    // children's archive, while the new period becomes 202401 and the opening runs for 2024.
    const int year = Period(CompanySettings::read(*dod).dobdz).year();
    // Tables whose existing rows are rewritten go through journalAll before the first step changes
    // them. Since txn may be null, its error text is asked for only when there is one.
    for (WorkArea* a : {dod, prac, deti, trv}) {
        a->setOrder(QString());
        if (!journalAll(txn, *a))
            return failed(error, a->alias() + QStringLiteral(": ") + (txn ? txn->lastError() : QString()));
    }
    if (!holidayStep(*prac, error) || !claimsStep(*trv, error) || !childrenStep(*deti, *detiR, year, error))
        return false;
    dod->goTop();
    RowChanges period(*dod);
    period.set(DodF::dobdz, num(Period::of(year + 1, 1).toInt()))
        .set(DodF::dnum, num(days.dnum))
        .set(DodF::dnus, num(days.dnus));
    if (!period.write())
        return failed(error, *dod);
    // Runs after the period has moved and the holiday and claim balances are carried, so January's
    // rows are made from the new year's state.
    if (!fillNewMonthRows(session, days.dnum, NewMonth::January, error))
        return false;
    return !openYear || writeYearOpening(session, txn, year + 1, days, error);
}

}  // namespace dufo
