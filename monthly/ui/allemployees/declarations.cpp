// The windows of the all-employees entry library.
#include "monthly/ui/allemployees/declarations.h"

namespace dufo::allemployees {

forms::WindowDeclarations allEmployeesWindows()
{
    return {fmzadejslWindow(), fmzal_slWindow(), fmimp_slWindow()};
}

}  // namespace dufo::allemployees
