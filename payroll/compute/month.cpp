// One employee's month computed from rows in memory.
#include "payroll/compute/month.h"

#include "payroll/compute/components.h"
#include "platform/value/checks.h"
#include "platform/value/dates.h"

#include <algorithm>

namespace dufo {

namespace {

// What the rows after the net pay take from it: the deductions less the supplements.
[[maybe_unused]] Decimal afterNet(const std::vector<TrvResult>& rows)
{
    Decimal taken;
    // A deduction of 500 and a supplement of 200 give 300.
    for (const TrvResult& r : rows)
        taken += slm::isDeduction(r.dslm) ? r.dcastka : -r.dcastka;
    return taken;
}

}  // namespace

MonthResult vypocti_mesic(qint64 ccis, PayrollEnv& env, MonthInput input)
{
    DUFO_ASSERT(period::isValid(env.obdobi), "the computed period is a month 1 to 13");
    MonthResult result;
    WorkingRows prac_v;
    if (!prac_v.create(ccis, env, true))
        return result;
    result.found = true;

    // The employer-paid life insurance of the permanent rows enters the sums.
    for (const TrvRow& t : input.trv)
        if (t.dprac == ccis && slm::isLifeInsurance(t.dslm) && !t.neplat && !t.dcastka.isZero()) {
            // The copy only feeds the sums; the permanent row stays in input.trv and goes to
            // napln_trv as well.
            WageRow w;
            w.dprac = ccis;
            w.dslm = t.dslm;
            w.dhod = t.dhod;
            w.ddnu = t.ddnu;
            w.dproc = t.dproc;
            w.dcastka = t.dcastka;
            input.rows.push_back(w);
        }
    // Rows of other employees must go before the summing, as the assertion below compares S400
    // with the gross of all the rows left.
    std::erase_if(input.rows, [ccis](const WageRow& w) { return w.dprac != ccis; });
    std::stable_sort(input.rows.begin(), input.rows.end(),
                     [](const WageRow& a, const WageRow& b) { return a.dslm < b.dslm; });
    nacti_slm(input.rows, true, prac_v, env, input.components);

    prac p(env);
    const FieldRow row = prac_v.find(ccis)->toRow();
    // Loading must follow nacti_slm, which fills the working row, and precede vypocet, which
    // starts from the inputs saved here.
    p.nacti(&row);
    p.vypocet();
    // The record is copied before S900 is set below, so the running amount is returned only in
    // s900.
    result.record = p;
    DUFO_ASSERT(p.S400 == grossOf(input.rows), "the gross wage is the sum of its rows");

    // napln_trv works S900 down or up from the net pay, so it has to start there.
    p.S900 = p.S600;
    result.deductions = napln_trv(p, input.trv, &result.figures);
    result.s900 = p.S900;
    DUFO_ASSERT(result.s900 == p.S600 - afterNet(result.deductions),
                "the amount after the deductions is the net pay less their rows");
    // With 25 000 left, pripl of 300 and nedoplc of 1 200, 24 100 is paid.
    result.kVyplate = p.S900 + p.pripl - p.nedoplc;
    return result;
}

}  // namespace dufo
