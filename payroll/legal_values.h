#pragma once
// What the payroll computation reads of the settings row DOD: the legal values of the year and
// the roles of chosen wage components. Read in one place, from the row.

#include "platform/value/decimal.h"
#include "records/field_row.h"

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

    static LegalValues fromDod(const FieldRow& dod);
};

// The company roles of wage components (a number field at 0 names no component).
struct ComponentRoles {
    int ddov = 0;         // DDOV, holiday
    int ddovp = 0;        // DDOVP, paid-out holiday
    int dsva = 0;         // DSVA, public holiday
    int dpren = 0;        // DPREN, paid obstacles
    QList<int> dnaho;     // DNAHO, other paid compensations

    static ComponentRoles fromDod(const FieldRow& dod);
    bool isOtherCompensation(int n) const { return n != 0 && dnaho.contains(n); }
    // The number is one of the roles that make a 100-199 component paid absence.
    bool isPaidAbsence(int n) const;
};

// A list of component numbers ("310, 320,330"): split at commas, each part trimmed and read as a
// whole number; empty parts and parts that are not whole numbers are left out. Never evaluated.
QList<int> parseComponentList(const QString& text);

}  // namespace dufo
