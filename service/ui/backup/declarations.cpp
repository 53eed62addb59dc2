// The windows of the backup library.
#include "service/ui/backup/declarations.h"

namespace dufo {

forms::WindowDeclarations backupWindows()
{
    return {fmzaloha_zipWindow(), fmzaloha_unzipWindow()};
}

}  // namespace dufo
