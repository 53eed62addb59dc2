#pragma once
// The windows of the FTP progress library.

#include "forms/ui/window_declaration.h"

namespace dufo {

forms::WindowDeclaration fmftpWindow();

// Every window of the library.
forms::WindowDeclarations ftpWindows();

}  // namespace dufo
