// The windows of the monthly row entry library.
#include "monthly/ui/entry/declarations.h"

namespace dufo::entry {

forms::WindowDeclarations entryWindows()
{
    return {fmslozkaWindow(), fmslozkyWindow()};
}

}  // namespace dufo::entry
