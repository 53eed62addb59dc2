// The windows of the employee benefits library.
#include "employees/ui/benefits/declarations.h"

namespace dufo::employees {

forms::WindowDeclarations benefitWindows()
{
    return {fmbenefityWindow(), fmbenlimprWindow(), fmtiskbenWindow()};
}

}  // namespace dufo::employees
