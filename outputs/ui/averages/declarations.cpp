// The windows of the hourly averages library.
#include "outputs/ui/averages/declarations.h"

namespace dufo::outputs {

forms::WindowDeclarations averagesWindows()
{
    return {fmprumWindow(), fmkonpruWindow()};
}

}  // namespace dufo::outputs
