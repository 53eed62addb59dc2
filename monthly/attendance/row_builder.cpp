/*
 * Builds working rows record by record: buildRows finds the employee, sets the builder to him and
 * lets the callback add rows, and each added row passes through computeAmount. The builder holds
 * the current employee and his fund, and every add() reads both, so setEmployee must come first.
 * All rows go into one shared list, which is why buildRows can mark a record's rows afterwards by
 * their position.
 */
#include "monthly/attendance/row_builder.h"

#include "platform/value/period.h"

namespace dufo::attendance {

DochRows buildRows(const SourceRecords& records, const ImportContext& context, const QString& employeeField,
                   const std::function<void(RowBuilder&, const SourceRecord&)>& add)
{
    DochRows rows;
    RowBuilder b(context, rows);
    for (const SourceRecord& rec : records) {
        // A record whose employee is unknown or not imported is passed over without a message and
        // leaves no rows.
        const auto found = context.employees.constFind(rec.employee(employeeField));
        if (found == context.employees.constEnd() || !found->imported())
            continue;
        const qsizetype first = rows.size();
        b.setEmployee(*found);
        add(b, rec);
        for (qsizetype i = first; i < rows.size(); ++i)
            rows[i].source = rec.number;
    }
    return rows;
}

Decimal ImportEmployee::average(int period) const
{
    const int month = Period(period).month();
    if (month < 1 || month > 12)
        return Decimal(0);
    // Integer division picks the quarter: months 4 to 6 give index 1, month 12 gives 3.
    return cpruh[std::size_t((month - 1) / 3)];
}

void RowBuilder::setEmployee(const ImportEmployee& employee)
{
    emp_ = employee;
    fund_ = ctx_.fund(emp_);
}

QString RowBuilder::kindOf(int component) const
{
    if (const Component* c = ctx_.component(component))
        return c->ltyp.trimmed().toUpper();
    return emp_.doch_typm;
}

Decimal RowBuilder::aboveFundRate(int component) const
{
    // A monthly wage of 40000 with a fund of 160 hours gives 250.00; a zero fund keeps the wage
    // itself and avoids the division.
    if (emp_.doch_typm == QLatin1String("M") && kindOf(component) != QLatin1String("M") && !fund_.isZero())
        return emp_.doch_cast.divide(fund_, 2);
    return emp_.doch_cast;
}

void computeAmount(DochRow& row, const Decimal& fund)
{
    const QString& k = row.slm_typ;
    const Decimal zero(0);
    // The rate moves into the amount, so it must be copied before it is cleared.
    if (k.isEmpty() || k == QLatin1String("S")) {
        row.dcastka = row.dcena;
        row.dproc = zero;
        row.dcena = zero;
    } else if (k == QLatin1String("D")) {
        row.dcastka = (row.dcena * row.ddnu).round(0);
        row.dproc = zero;
    } else if (k == QLatin1String("M")) {
        // Hours at or over the fund earn the full rate, fewer a share: 32000 for 120 of 160 hours
        // gives 24000. With a fund of 0, hours from 0 up take the first branch, so nothing is
        // divided by it.
        row.dcastka = (row.dhod >= fund ? row.dcena : (row.dcena * row.dhod).divide(fund, 6)).round(0);
        row.dproc = zero;
    } else if (k == QLatin1String("H")) {
        row.dcastka = (row.dcena * row.dhod).round(0);
        row.dproc = zero;
    } else if (k == QLatin1String("N")) {
        row.dcastka = (row.dcena * row.dhod).round(0);
    } else if (k == QLatin1String("P") || k == QLatin1String("F")) {
        row.dcastka = (row.dcena * row.dhod * row.dproc).divide(100, 6).round(0);
        row.ddnu = zero;
    } else {
        row.dcastka = row.dcena;
    }
}

void RowBuilder::add(int component, const Decimal& days, const Decimal& hours, const Decimal& rate, bool main,
                     const Decimal& percent)
{
    if (component == 0)
        return;
    DochRow r;
    r.ccis = emp_.ccis;
    r.jmeno = emp_.jmeno();
    r.prvni = main;
    r.dslm = component;
    r.ddnu = days.round(1);
    // Tests the days already rounded: 0.04 days become 0.0 and bring no hours, while 2.5 days at 8
    // hours give 20.00.
    r.dhod = (hours.isZero() && !r.ddnu.isZero() ? r.ddnu * emp_.chodd : hours).round(2);
    r.dcena = rate.round(2);
    if (const Component* c = ctx_.component(component)) {
        r.slm_naz = c->lnaz.trimmed();
        r.slm_typ = c->ltyp.trimmed().toUpper();
        if (r.slm_typ == QLatin1String("P")) {
            r.dproc = c->lcas.round(2);
            if (ctx_.dod.dftp_tolben && component == ctx_.dod.d_premie)
                r.dproc = percent.round(2);
        }
    } else {
        r.slm_typ = emp_.doch_typm;
    }
    // Must follow the kind and the percent, since both enter the amount; it works on the rounded
    // values, so the amount agrees with the row.
    computeAmount(r, fund_);
    rows_.push_back(r);
}

}  // namespace dufo::attendance
