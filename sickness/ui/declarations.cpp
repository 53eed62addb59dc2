// The windows of the sick notes and sick pay.
#include "sickness/ui/declarations.h"

namespace dufo::sickness {

forms::WindowDeclarations sicknessWindows()
{
    return {fmnem09Window(), fmnemdataWindow(), fmprnemWindow()};
}

}  // namespace dufo::sickness
