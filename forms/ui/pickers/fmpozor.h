#pragma once
// fmpozor: an empty window "Form1" that stays on top; nothing opens it.

#include "forms/ui/frmmodal.h"

namespace dufo {

class fmpozor : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fmpozor(AppState& app, QWidget* parent = nullptr);
};

}  // namespace dufo
