#pragma once
// The buttons of the print panel, one row a button: the group caption it stands under (empty:
// none), its caption, or a picture with a tool tip, and what it does with the panel. Outputs not
// built yet show the notice that the function is not available.

#include <QString>
#include <QStyle>

#include <functional>
#include <vector>

class QWidget;

namespace dufo::outputs {

class tiskv;

struct PanelButton {
    QString group;
    QString caption;  // empty: a picture button
    QStyle::StandardPixmap picture = QStyle::SP_CustomBase;
    QString tooltip;
    std::function<void(tiskv& panel, QWidget* parent)> action;
    bool tiskv::*check = nullptr;  // a check box with the caption, bound to this flag of the panel
};

const std::vector<PanelButton>& panelButtons();

// The notice for an output that is not available yet, named by its routine.
void notYet(tiskv& panel, const QString& name);

}  // namespace dufo::outputs
