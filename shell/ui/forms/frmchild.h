#pragma once
// frmchild: frmparent under the name most registered windows are built on, with tool_ref.

#include "shell/ui/forms/frmparent.h"

namespace dufo::forms {

class frmchild : public frmparent {
    Q_OBJECT
public:
    explicit frmchild(Desktop& desktop, QWidget* parent = nullptr) : frmparent(desktop, parent)
    {
        setWindowTitle(QStringLiteral("frmChild"));
    }

    QString tool_ref;
};

}  // namespace dufo::forms
