#pragma once
// The windows of the backup library.

#include "forms/ui/window_declaration.h"

namespace dufo {

forms::WindowDeclaration fmzaloha_zipWindow();
forms::WindowDeclaration fmzaloha_unzipWindow();

// Every window of the library.
forms::WindowDeclarations backupWindows();

}  // namespace dufo
