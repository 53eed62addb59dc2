// The windows of the service library.
#include "service/ui/declarations.h"

namespace dufo {

forms::WindowDeclarations serviceWindows()
{
    return {fmprg_nastWindow(), fm_prostrwWindow()};
}

}  // namespace dufo
