// The windows of the classification library.
#include "employees/ui/classification/declarations.h"

namespace dufo::employees {

forms::WindowDeclarations classificationWindows()
{
    return {fmzarazeniWindow(), fmvyzarWindow()};
}

}  // namespace dufo::employees
