#pragma once
// frmchild: frmparent under the name most registered windows are built on, with tool_ref.

#include "forms/ui/frmparent.h"

namespace dufo::forms {

class frmchild : public frmparent {
    Q_OBJECT
public:
    explicit frmchild(Desktop& desktop, QWidget* parent = nullptr) : frmparent(desktop, parent)
    {
        setWindowTitle(QStringLiteral("frmChild"));
    }

    QString tool_ref;

protected:
    // For a window's application-wide key filter: the widget of this window that a key press went
    // to; null for other events, other windows, a released window, or while a modal dialog or a
    // popup is up.
    QWidget* keyTarget(QObject* watched, QEvent* event) const;
};

}  // namespace dufo::forms
