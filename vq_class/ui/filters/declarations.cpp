// The windows of the filters and views library.
#include "vq_class/ui/filters/declarations.h"

namespace dufo::filters {

forms::WindowDeclarations filterWindows()
{
    return {fmfiltryWindow(), fmfiltr1Window(), fmpohledyWindow(), fmpohl1Window(), fmzpr_pohlWindow()};
}

}  // namespace dufo::filters
