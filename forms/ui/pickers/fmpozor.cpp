// The empty on-top window.
#include "forms/ui/pickers/fmpozor.h"

#include "forms/ui/pickers/declarations.h"
#include "forms/ui/screen_stage.h"

namespace dufo {

// Makes a bare 375 by 250 window that stays above other windows, and declares it as a screen whose
// stage owns it.
fmpozor::fmpozor(AppState& app, QWidget* parent) : frmmodal(app, parent)
{
    setWindowTitle(QStringLiteral("Form1"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(375, 250);
}

forms::WindowDeclaration fmpozorWindow()
{
    return forms::pictures(QStringLiteral("fmpozor"), [](forms::ScreenStage& s) -> QWidget* {
        auto* w = s.own(new fmpozor(s.app(), &s.mainWindow()));
        // Opened with show(), which returns at once, so the stage gets a window that is still
        // open.
        w->show();
        return w;
    });
}

}  // namespace dufo
