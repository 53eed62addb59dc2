// The windows of the shared pickers.
#include "forms/ui/pickers/declarations.h"

namespace dufo {

forms::WindowDeclarations pickerWindows()
{
    return {fmvyberWindow(), fmvypracWindow(), fmvybstrWindow(), fmkalendarWindow(),
            fmnewWindow(),   fmdatumWindow(),  fmpozorWindow()};
}

}  // namespace dufo
