// The windows of the code-list library.
#include "settings/ui/codelists/declarations.h"

namespace dufo::codelists {

forms::WindowDeclarations codeListWindows()
{
    return {fmslozkymWindow(), fmpojWindow(), fmstredWindow(), fmrizikaWindow()};
}

}  // namespace dufo::codelists
