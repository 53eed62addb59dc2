// The windows of the ledger export library.
#include "payroll/ui/ledger/declarations.h"

namespace dufo {

forms::WindowDeclarations ledgerWindows()
{
    return {fmexportWindow(), fmhlakWindow(), fmexpobdWindow()};
}

}  // namespace dufo
