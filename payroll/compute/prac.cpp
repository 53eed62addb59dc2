// The payroll computation of one employee for the current period.
#include "payroll/compute/prac.h"

#include "payroll/compute/money.h"
#include "payroll/compute/rates.h"
#include "platform/value/dates.h"
#include "records/prac.h"

namespace dufo {

using PracF = rec::PRAC::F;

// Loads one employee's record and computes the month up to the net pay. Both forms of nacti end in
// afterLoad, which derives the values of the period, reads the employee row and saves in vstup the
// fields that the computation overwrites. vypocet starts by restoring those, prepares the
// contributions and the car benefit, runs the social, health and tax steps and adds up the result.
// A load therefore has to come before vypocet.
prac::prac(PayrollEnv& env) : env_(env)
{
    nuluj();
}

void prac::nuluj()
{
    PracRecord::clear();
    nacti_prac();
    takeInputs();
}

bool prac::nacti(const FieldRow* row)
{
    nuluj();
    if (row)
        readFrom(*row);
    afterLoad();
    return true;
}

bool prac::nacti(const PracRecord& stored)
{
    static_cast<PracRecord&>(*this) = stored;
    afterLoad();
    return true;
}

void prac::afterLoad()
{
    cobdz = env_.obdobi;
    dat1 = period::firstDay(env_.obdobi);
    dat2 = period::lastDay(env_.obdobi);
    dny_mes = dat2.isValid() ? dat2.day() : 0;

    // A row linked to another one and without a declaration leaves its tax to the main row. This
    // is settled at load, before vypocdp may change czdan.
    vyp_d = !(ccish > 0 && czdan != 0);

    if (czdan == 0) {
        codpocd = 0;
    } else {
        codpoc = 0;
        codpocd = 0;
        codpocc = 0;
        codpoci = 0;
        codpocp = 0;
        codpocs = 0;
        cdan_zv = 0;
    }

    dmzda = env_.dod.dmzda;
    dmzdab = env_.dod.dmzdab;
    mden = dny_mes.isZero() ? Decimal(0) : dmzda.divide(dny_mes, 2);

    vpp_info.clear();
    nacti_prac();
    // Must stay after the adjustments above, so that vstup holds the values as loaded.
    takeInputs();
}

void prac::uloz(FieldRow& row) const
{
    writeTo(row);
}

void prac::nacti_prac()
{
    const FieldRow* e = (ccis != 0 && env_.prac) ? env_.prac->najdi(ccis.toInt64()) : nullptr;
    if (e && personalData) {
        ctitl = rec::get(*e, PracF::ctitl);
        crodc = rec::get(*e, PracF::crodc);
        crpri = rec::get(*e, PracF::crpri);
        cnar = rec::get(*e, PracF::cnar);
        culi = rec::get(*e, PracF::culi);
        culic = rec::get(*e, PracF::culic);
        cobe = rec::get(*e, PracF::cobe);
        cpsc = rec::get(*e, PracF::cpsc);
        cstatp = rec::get(*e, PracF::cstatp);
        ctel = rec::get(*e, PracF::ctel);
        cis_pasu = rec::get(*e, PracF::cis_pasu);
        sml_ozn = rec::get(*e, PracF::sml_ozn);
        cdpppoj = rec::get(*e, PracF::cdpppoj);
        prisp_15 = rec::get(*e, PracF::prisp_15);
        dat_15 = rec::get(*e, PracF::dat_15);
        doch_slm = rec::get(*e, PracF::doch_slm);
        doch_cast = rec::get(*e, PracF::doch_cast);
        zp_odecet = rec::get(*e, PracF::zp_odecet);
        ctyri_n = rec::get(*e, PracF::ctyri_n);
    } else {
        ctitl.clear();
        crodc.clear();
        crpri.clear();
        cnar = QDate();
        culi.clear();
        culic.clear();
        cobe.clear();
        cpsc = 0;
        cstatp.clear();
        ctel.clear();
        cis_pasu.clear();
        sml_ozn.clear();
        cdpppoj = 0;
        prisp_15 = 0;
        dat_15 = QDate();
        doch_slm = 0;
        doch_cast = 0;
        // This flag is read even without the personal data, because vypoczp lowers the health base
        // by it.
        zp_odecet = e && rec::get(*e, PracF::zp_odecet);
        ctyri_n = e && rec::get(*e, PracF::ctyri_n);
    }
    // Both flags are cleared at each load, so a value set before nacti is lost.
    duch_spor = false;
    jen_potvrzeni = false;
}

int prac::kal_dny() const
{
    if (ccis == 0)
        return dny_mes.toInt();
    // The employment is cut to the period and both end days count: a start on 10 April with no end
    // gives 10 to 30 April, 21 days.
    const QDate first = (cdatz.isValid() && (!dat1.isValid() || cdatz > dat1)) ? cdatz : dat1;
    const QDate last = (cdatk.isValid() && (!dat2.isValid() || cdatk < dat2)) ? cdatk : dat2;
    if (!first.isValid() || !last.isValid() || last < first)
        return 0;
    return static_cast<int>(first.daysTo(last)) + 1;
}

void prac::vypocet()
{
    const rates::Rates& r = rates::engine(env_.obdobi);

    // The insurance steps add to these bases in place, and the tax step may set czdan, so a second
    // run without the restore would count the extras twice.
    S495 = vstup.S495;
    S496 = vstup.S496;
    czdan = vstup.czdan;
    mvz_ano = vstup.mvz_ano;

    const FieldRow* e = (ccis != 0 && env_.prac) ? env_.prac->najdi(ccis.toInt64()) : nullptr;
    if (e)
        dny_pp = kal_dny();
    // Zero days make vypocdp treat the declaration as not signed, unless jen_potvrzeni is set.
    ve_stavu = dny_pp != 0;

    // The employer's contribution to the old-age product.
    if (cdpp && e) {
        const Decimal percent = rec::get(*e, PracF::cdpppr);
        const Decimal minimum = rec::get(*e, PracF::cdppmin);
        const Decimal oneOff = rec::get(*e, PracF::cdppminj);
        const Decimal maximum = rec::get(*e, PracF::cdppmax);
        if (percent > 0) {
            // With S400 of 30 150, 3 % and a one-off 500, 904.50 goes down to 904 and the sum is 1
            // 404. The maximum cuts that first; the minimum plus the one-off is applied last and
            // so prevails over it.
            dppcas = floorQuotient(S400 * percent, 100) + oneOff;
            if (maximum > 0 && dppcas > maximum)
                dppcas = maximum;
        }
        if (dppcas < minimum + oneOff)
            dppcas = minimum + oneOff;
    }

    // The part of old-age contributions and exempt life insurance above the yearly limit.
    const Decimal limit = rates::kPensionYearLimit;
    const Decimal total = dppcas + k_penz_pr + s470;
    if (total > limit)
        dppzak = k_penz_pr < limit ? total - limit : dppcas + s470;
    else
        dppzak = 0;

    // The car benefit is at least the minimum.
    if (!cpripoc.isZero() && cpripoc < rates::kCarBenefitMinimum)
        cpripoc = rates::kCarBenefitMinimum;

    // dppzak and cpripoc must be final here, as all three steps add them to their bases.
    vypocsp(r);
    vypoczp(r);
    vypocdp(r);

    S600 = S600p + S400 - S550 + S551 - S560 - S555 - S590 + S596;
    // S782 is the health top-up just computed; it does not lower S600 but is taken from the amount
    // to pay in vypocti_mesic.
    nedoplc = nedopl + czal + S781 + S788 + S782;
}

void prac::takeInputs()
{
    vstup = {S495, S496, czdan, mvz_ano};
}

}  // namespace dufo
