// The legal values and component roles of the payroll, taken from the company settings.
#include "payroll/compute/legal_values.h"

namespace dufo {

// Copies the settings the payroll computes with into two plain structures, so that later code
// works on these copies, and answers from the copied roles whether a component counts as paid
// absence.
LegalValues LegalValues::from(const CompanySettings& dod)
{
    LegalValues v;
    v.dobdz = dod.dobdz;
    v.dmzda = dod.dmzda;
    v.dmzdab = dod.dmzdab;
    v.max_vz = dod.max_vz;
    v.prum_mzda = dod.prum_mzda;
    v.zp_odecet = dod.zp_odecet;
    v.ex_zm = dod.ex_zm;
    v.ex_nnb = dod.ex_nnb;
    v.dzv_dite1 = dod.dzv_dite1;
    v.dzv_dite2 = dod.dzv_dite2;
    v.dzv_dite3 = dod.dzv_dite3;
    return v;
}

ComponentRoles ComponentRoles::from(const CompanySettings& dod)
{
    ComponentRoles r;
    r.ddov = dod.ddov;
    r.ddovp = dod.ddovp;
    r.dsva = dod.dsva;
    r.dpren = dod.dpren;
    r.dnaho = dod.dnaho.numbers();
    return r;
}

bool ComponentRoles::isPaidAbsence(int n) const
{
    // Unset role fields are 0, so without this test component 0 would match them.
    if (n == 0)
        return false;
    return n == ddov || n == ddovp || n == dsva || n == dpren || dnaho.contains(n);
}

}  // namespace dufo
