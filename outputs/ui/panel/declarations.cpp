// The windows of the print panel library.
#include "outputs/ui/panel/declarations.h"

namespace dufo::outputs {

forms::WindowDeclarations panelWindows()
{
    return {fmtiskvWindow(), fmarchivWindow()};
}

}  // namespace dufo::outputs
