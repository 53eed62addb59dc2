#pragma once
// The attendance library's window classes: thin subclasses of the shell's, under their own names.

#include "shell/ui/forms/frmchild.h"

namespace dufo::dochaz {

class frmchild : public dufo::forms::frmchild {
    Q_OBJECT
public:
    using dufo::forms::frmchild::frmchild;
};

}  // namespace dufo::dochaz
