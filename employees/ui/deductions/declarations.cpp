// The windows of the permanent deductions library.
#include "employees/ui/deductions/declarations.h"

namespace dufo::deductions {

forms::WindowDeclarations deductionWindows()
{
    return {fmtrvsrazWindow(), fmslozkatWindow()};
}

}  // namespace dufo::deductions
