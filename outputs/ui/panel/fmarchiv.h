#pragma once
// fmarchiv: "Archiv výplat" (code FMARCHIV), the print panel for a past period in a data session
// of its own. The period spinner runs from 199001 to the month before the open period; every
// change hands the period to the panel, which builds PRAC0 and VYPLATY again at its next output.

#include "forms/ui/frmchild.h"

#include <memory>

class QPushButton;

namespace dufo {
class vq_obdobi;
}

namespace dufo::outputs {

class tiskv;
class PanelWidget;

class fmarchiv : public forms::frmchild {
    Q_OBJECT
public:
    explicit fmarchiv(forms::Desktop& desktop, QWidget* parent = nullptr);
    ~fmarchiv() override;

    tiskv& panel() { return *panel_; }
    PanelWidget* panelWidget() const { return widget_; }
    vq_obdobi* period() const { return period_; }

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;

private:
    std::unique_ptr<tiskv> panel_;
    PanelWidget* widget_ = nullptr;
    vq_obdobi* period_ = nullptr;
    QPushButton* konec_ = nullptr;
};

}  // namespace dufo::outputs
