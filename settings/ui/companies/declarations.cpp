// The windows of the company list library.
#include "settings/ui/companies/declarations.h"

namespace dufo {

forms::WindowDeclarations companyListWindows()
{
    return {fmfirmyWindow(), fmfeditWindow()};
}

}  // namespace dufo
