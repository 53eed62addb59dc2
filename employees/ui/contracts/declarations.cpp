// The windows of the contracts library.
#include "employees/ui/contracts/declarations.h"

namespace dufo::employees {

forms::WindowDeclarations contractWindows()
{
    return {fmsmlouvyWindow(), fmsmlouvaWindow(), fmsmlouvaprWindow()};
}

}  // namespace dufo::employees
