/*
 * Gathers the declarations of the three agreement windows into the one list the program can
 * register.
 */
#include "cssz/agreements/ui/declarations.h"

#include "cssz/agreements/ui/fmosdpp.h"
#include "cssz/agreements/ui/fmvpdpp24.h"
#include "cssz/agreements/ui/fmvypr_dpp.h"

namespace dufo::cssz {

forms::WindowDeclarations agreementWindows()
{
    return {fmosdppWindow(), fmvpdpp24Window(), fmvypr_dppWindow()};
}

}  // namespace dufo::cssz
