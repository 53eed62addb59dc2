// The windows of the sick notes and sick pay.
#include "sickness/ui/declarations.h"

namespace dufo::sickness {

forms::WindowDeclarations sicknessWindows()
{
    return {fmnem09Window(),   fmnemdataWindow(), fmprnemWindow(),   fmvypprumWindow(),
            fmnem08Window(),   fmslozkanWindow(), fmslozkanmWindow()};
}

}  // namespace dufo::sickness
