#pragma once
// What the payroll computation takes of the company settings (DOD, read by CompanySettings): the
// legal values of the year and the roles of chosen wage components.

#include "platform/value/decimal.h"
#include "settings/company_settings.h"

#include <QList>
#include <QString>

namespace dufo {

struct LegalValues {
    int dobdz = 0;        // DOBDZ, the current period
    Decimal dmzda;        // DMZDA, monthly minimum wage, the minimum health base
    Decimal dmzdab;       // DMZDAB, minimum wage at 1 January, for the tax bonus
    Decimal max_vz;       // MAX_VZ, yearly maximum social base; 0 no cap
    Decimal prum_mzda;    // PRUM_MZDA, the average wage for the 23 % band
    Decimal zp_odecet;    // ZP_ODECET, the state amount deducted from a health base
    Decimal ex_zm;        // EX_ZM, subsistence minimum
    Decimal ex_nnb;       // EX_NNB, normative housing costs
    Decimal dzv_dite1, dzv_dite2, dzv_dite3;  // DZV_DITE1..3, child credits

    static LegalValues from(const CompanySettings& dod);
};

// The company roles of wage components (a number field at 0 names no component).
struct ComponentRoles {
    int ddov = 0;         // DDOV, holiday
    int ddovp = 0;        // DDOVP, paid-out holiday
    int dsva = 0;         // DSVA, public holiday
    int dpren = 0;        // DPREN, paid obstacles
    QList<int> dnaho;     // DNAHO, other paid compensations

    static ComponentRoles from(const CompanySettings& dod);
    bool isOtherCompensation(int n) const { return n != 0 && dnaho.contains(n); }
    // The number is one of the roles that make a 100-199 component paid absence.
    bool isPaidAbsence(int n) const;
};

}  // namespace dufo
