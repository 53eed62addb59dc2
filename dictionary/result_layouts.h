#pragma once
// The layouts of the system's own result sets, as layout rows like the dictionary's. The record
// generator makes a record of each (rec::VYPLATY, rec::PLAN_HOD ...).
//   payroll:  VYPLATY (the working rows VYPLATC, the result VYPLATY and MESIC.DBF);
//             vyplatyFields() is built from its record.
//   sickness: PLAN_HOD (the day plan of a sick-pay item), PRIL_ZAKL and PRIL_PODP (the bases and
//             earlier spells of a benefit attachment), PRUM1 (the months behind an average of the
//             rules before 2009), ZAD_PRUM (the typed bases of those averages), POMD1 (the days of
//             sickness of a year by month).

#include "dictionary/layouts.h"

namespace dufo::layouts {

std::span<const Layout> payrollResultLayouts();
std::span<const Layout> sicknessResultLayouts();

}  // namespace dufo::layouts
