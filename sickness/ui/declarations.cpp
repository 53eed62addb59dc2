// The windows of sick notes and sick pay.
#include "sickness/ui/declarations.h"

namespace dufo::sickness {

forms::WindowDeclarations sicknessWindows()
{
    return {fmnemdataWindow()};
}

}  // namespace dufo::sickness
