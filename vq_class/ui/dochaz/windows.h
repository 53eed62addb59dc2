#pragma once
// The attendance library's window classes: the shell's classes under their own names. A window
// on them behaves as one on the shell's classes; only the save strip of frmedit_child shows
// captions beside its pictures.

#include "forms/ui/frmchild.h"
#include "forms/ui/frmedit_child.h"
#include "forms/ui/frmmodal.h"
#include "forms/ui/frmparent.h"

namespace dufo::dochaz {

class frmparent : public forms::frmparent {
    Q_OBJECT
public:
    using forms::frmparent::frmparent;
};

class frmchild : public forms::frmchild {
    Q_OBJECT
public:
    using forms::frmchild::frmchild;
};

class frmmodal : public forms::frmmodal {
    Q_OBJECT
public:
    using forms::frmmodal::frmmodal;
};

// The save button " Uložení" and the cancel button " Konec bez uložení", pictures left of the
// captions.
class frmedit_child : public forms::frmedit_child {
    Q_OBJECT
public:
    explicit frmedit_child(forms::Desktop& desktop, QWidget* parent = nullptr);
};

}  // namespace dufo::dochaz
