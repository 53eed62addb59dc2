#pragma once
// fmpozor: an empty window "Form1" that stays on top; nothing opens it.

#include "shell/ui/forms/frmmodal.h"

namespace dufo {

class fmpozor : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fmpozor(AppState& app, QWidget* parent = nullptr);
};

}  // namespace dufo
