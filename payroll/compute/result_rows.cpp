// The result rows of one computed employee, as rows of the run's working set VYPLATC.
#include "payroll/compute/result_rows.h"

#include "payroll/compute/components.h"
#include "payroll/compute/prac.h"
#include "payroll/compute/rates.h"
#include "records/prac.h"

#include <algorithm>

namespace dufo {

using PracF = rec::PRAC::F;

namespace {

// Value of dsku for the rows that are passed it; the rest are filled with an empty group.
const QString kT = QStringLiteral("T");

}  // namespace

// Shared writer of the computed rows: both row functions below go through it, so the zero test and
// the bank details are decided in one place. Days and hours are not looked at by the zero test:
// with a component above 0 other than gross, an amount of 0 drops the row even when they are set.
void napln_slm(const prac& p, std::vector<VyplRow>& out, int component, const Decimal& amount,
               const QString& group, const Decimal& days, const Decimal& hours)
{
    if (component > 0 && component != slm::kGross && amount.isZero())
        return;
    // The reference stays valid because nothing more is appended to out before the function
    // returns.
    VyplRow& r = out.emplace_back();
    r.dstr = p.cstr.toInt();
    r.dnakl = p.cnakl.toInt();
    r.dprac = p.ccis.toInt64();
    r.dsku = group;
    r.dslm = component;
    r.dcastka = amount;
    r.ddnu = days;
    r.dhod = hours;
    if (component == slm::kToPay) {
        // The cast is there because env() cannot be called on a const object; it is used just to
        // look up the employee record.
        PayrollEnv& env = const_cast<prac&>(p).env();
        // With employee number 0, no PRAC table or no matching record, the row is kept but its
        // account fields and constant symbol stay at their defaults.
        if (const FieldRow* e = (r.dprac != 0 && env.prac) ? env.prac->najdi(r.dprac) : nullptr) {
            r.dsru = e->text(PracF::cuct);
            r.dsrs = e->integer(PracF::cspe);
            r.dsrv = e->integer(PracF::cvar);
            r.dsrk = slm::kToPayConstantSymbol;
        }
    }
}

void resultRowsBeforeDeductions(prac& p, std::vector<VyplRow>& out)
{
    auto row = [&](int n, const Decimal& amount, const QString& group = {}) {
        napln_slm(p, out, n, amount, group);
    };
    // The zero test has to come before the minimum. Without it, an amount of 0 would count as
    // below the minimum and be raised to it, giving a benefit row to an employee who has none.
    if (!p.cpripoc.isZero())
        row(slm::kCarBenefit, p.cpripoc < rates::kCarBenefitMinimum ? Decimal(rates::kCarBenefitMinimum)
                                                                    : p.cpripoc);
    row(460, p.dppcas);
    row(465, p.dppzak);

    row(495, p.S495);
    row(497, p.S497);
    row(500, p.S500);
    row(501, p.sleva_sp);
    row(551, p.S551, kT);
    row(550, p.S550, kT);
    row(496, p.S496);
    row(498, p.S498);
    row(510, p.S510);
    row(560, p.S560, kT);
    row(555, p.S555, kT);

    // The rows of this block are left out as a whole when the employee does not claim the reliefs,
    // even if the amounts are filled.
    if (p.uplatnuje_slevy()) {
        row(571, p.codpoc);
        row(572, p.codpocc);
        row(573, p.codpoci);
        row(574, p.codpocp);
        row(575, p.codpocs);
        row(579, p.S579);
        row(580, p.cdan_zv);
    }

    row(490, p.S490);
    row(492, p.S492);
    row(493, p.S493);
    row(494, p.S494);
    row(480, p.S480);
    row(581, p.S581);
    row(582, p.S582);
    row(585, p.S585);
    row(586, p.S586);
    // The component number itself comes from the employee here. Without this test a number of 0
    // would reach napln_slm, which drops zero amounts just for components above 0, and a row with
    // component 0 would be appended.
    if (!p.slm_DP.isZero())
        row(p.slm_DP.toInt(), p.S590, kT);
    row(596, p.S596);

    row(slm::kGross, p.S400);
    row(slm::kNet, p.S600);
    row(slm::kAdvance, p.czal, kT);
    row(781, p.S781);
    row(782, p.S782);
    row(788, p.S788);

    // Net pay is the starting value for the amount to pay. It must be set before the deduction
    // step, because row 900 is worked out from S900 afterwards.
    p.S900 = p.S600;
}

void resultRowsAfterDeductions(const prac& p, std::vector<VyplRow>& out)
{
    // With S900 at 20000, a PRIPL of 500 and a NEDOPLC of 300 the row carries 20200. A negative
    // result is not zero, so it gives a row as well.
    napln_slm(p, out, slm::kToPay, p.S900 + p.pripl - p.nedoplc, kT);
    for (const StatisticValues& s : statisticRows(p))
        napln_slm(p, out, s.component, s.amount, kT, s.days, s.hours);
}

// The group dsku is not filled here, unlike in napln_slm, and the row's neplat and dat_dor, which
// napln_trv4 uses to choose and sort, are not carried over.
VyplRow vyplRowOf(const TrvRow& t)
{
    VyplRow r;
    r.dprac = t.dprac;
    r.dstr = t.dstr;
    r.dslm = t.dslm;
    r.dnakl = t.dnakl;
    r.dhod = t.dhod;
    r.ddnu = t.ddnu;
    r.dproc = t.dproc;
    r.dcena = t.dcena;
    r.dcastka = t.dcastka;
    r.dsru = t.dsru;
    r.dsrs = t.dsrs;
    r.dsrv = t.dsrv;
    r.dsrk = t.dsrk;
    r.pocitat = t.pocitat;
    r.trv_typ = t.trv_typ;
    r.trv_id = t.trv_id;
    r.rucne = t.rucne;
    return r;
}

// The three steps depend on each other through S900: the first sets it to net pay, the garnishment
// step works on the object next, and the last reads it for row 900. Swapping them would change the
// amount to pay as well as the row order.
void napln_vps(prac& p, std::span<const TrvRow> trv, std::vector<VyplRow>& out,
               GarnishmentFigures* figures)
{
    resultRowsBeforeDeductions(p, out);
    for (const TrvResult& t : napln_trv(p, trv, figures))
        out.push_back(vyplRowOf(t));
    resultRowsAfterDeductions(p, out);
}

std::vector<VyplRow> napln_trv4(qint64 ccis, std::span<const TrvRow> trv)
{
    // Pointers into trv are sorted instead of copies; they are used within this call, and the
    // returned rows are copies.
    std::vector<const TrvRow*> rows;
    for (const TrvRow& t : trv)
        if (t.dprac == ccis && slm::isLifeInsurance(t.dslm) && !t.neplat)
            rows.push_back(&t);
    std::stable_sort(rows.begin(), rows.end(), [](const TrvRow* a, const TrvRow* b) {
        if (a->pocitat != b->pocitat)
            return !a->pocitat;
        // A row without a valid date goes before a dated one, so the order is no date, 1 January,
        // 1 March. Rows equal in all four keys keep their input order because the sort is stable.
        if (a->dat_dor != b->dat_dor)
            return !a->dat_dor.isValid() || (b->dat_dor.isValid() && a->dat_dor < b->dat_dor);
        if (a->trv_typ != b->trv_typ)
            return a->trv_typ < b->trv_typ;
        return a->dslm < b->dslm;
    });
    std::vector<VyplRow> out;
    for (const TrvRow* t : rows)
        if (!t->dcastka.isZero())
            out.push_back(vyplRowOf(*t));
    return out;
}

QList<std::pair<QString, Value>> monthTotals(const prac& p, bool run)
{
    QList<std::pair<QString, Value>> f;
    // 13 fields are appended in both cases and 2 more for a run. A new field should raise these
    // numbers, though they affect the allocation and not the result.
    f.reserve(run ? 15 : 13);  // the totals of a run in one piece
    f.append({QStringLiteral("CODPRH"), p.odprh});
    f.append({QStringLiteral("CODPRD"), p.odprd});
    f.append({QStringLiteral("CNEMOC"), p.dny_nem});
    f.append({QStringLiteral("CDOVOLM"), p.dovolmh});
    f.append({QStringLiteral("CDOVOLP"), p.dovolph});
    f.append({QStringLiteral("MVZ_ANO"), p.mvz_ano});
    f.append({QStringLiteral("DNY_PP"), p.dny_pp});
    f.append({QStringLiteral("DNY_NEM"), p.dny_nem});
    f.append({QStringLiteral("ZAKL_SP"), p.S495 + p.S495V});
    f.append({QStringLiteral("ZAKL_ZP"), p.S496 + p.S496V});
    f.append({QStringLiteral("PENZ_PRIP"), p.dppcas});
    f.append({QStringLiteral("ZIV_POJ"), p.s470});
    f.append({QStringLiteral("ZAKL_DP"), p.zakl_dp});
    if (run) {
        f.append({QStringLiteral("MVZ_ZP"), p.mvz_zp});
        // Same sum as row 900 in resultRowsAfterDeductions; the two must change together. It needs
        // S900 as the deduction step left it, so a run has to call this after napln_vps.
        f.append({QStringLiteral("K_VYPLATE"), p.S900 + p.pripl - p.nedoplc});
    }
    return f;
}

// Both warnings can come back for one employee, since the two conditions are tested separately.
// Without a payment the list is empty.
QStringList paidWarnings(const prac& p)
{
    QStringList out;
    if (!p.vyplata)
        return out;
    const QString who = QStringLiteral("Pracovník ") + p.ccis.toString(0) + QLatin1Char(' ')
        + p.cpri.trimmed() + QLatin1Char(' ') + p.cjme.trimmed();
    const QString tail = QStringLiteral("\n\nPokud to není správně, vymažte jeho data z měsíčních dat\n"
                                        "a trvalých srážek a opakujte výpočet !");
    if (!p.ve_stavu)
        out << who + QStringLiteral(" není ve stavu a má zadánu výplatu !") + tail;
    if (p.cpom == rates::cpom::kRegistered)
        out << who + QStringLiteral(" má nastaven pracovní poměr EVIDOVÁN a má zadánu výplatu !") + tail;
    return out;
}

}  // namespace dufo
