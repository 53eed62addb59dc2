// The empty on-top window.
#include "forms/ui/pickers/fmpozor.h"

namespace dufo {

fmpozor::fmpozor(AppState& app, QWidget* parent) : frmmodal(app, parent)
{
    setWindowTitle(QStringLiteral("Form1"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(375, 250);
}

}  // namespace dufo
