#pragma once
// The layouts of the payroll's own result sets, as layout rows like the dictionary's: VYPLATY
// (the working rows VYPLATC, the result VYPLATY and MESIC.DBF). The record generator makes the
// record rec::VYPLATY from them; vyplatyFields() is built from that record.

#include "dictionary/layouts.h"

namespace dufo::layouts {

std::span<const Layout> payrollResultLayouts();

}  // namespace dufo::layouts
