#pragma once
// fmcssz2p: "Oznámení o nástupu do zaměstnání", a notice of the 2009 layout: the 2022 dialog's
// chapters 1 to 8 with the actions 7 and 8, without chapter 9 and its computations.

#include "cssz/ui/fmcssz3p.h"

namespace dufo::cssz {

class fmcssz2p : public fmcssz3p {
    Q_OBJECT
public:
    fmcssz2p(AppState& app, onz::cssz& zaznam, QWidget* parent = nullptr);
};

}  // namespace dufo::cssz
