#pragma once
// fmtiskv: the print panel for the open period, "Tisk výplat za období YYYY/MM". Opened modally
// by the payroll entry hub in the hub's data session (code FMTISKV); its parameter is the sort
// key of the hub's list ("CSTR", "CPRI" or another text). Tables the hub has not opened are
// opened here and closed again with the window.

#include "forms/ui/frmparent.h"

#include <QStringList>
#include <memory>

class QPushButton;

namespace dufo::outputs {

class tiskv;
class PanelWidget;

class fmtiskv : public forms::frmparent {
    Q_OBJECT
public:
    explicit fmtiskv(forms::Desktop& desktop, QWidget* parent = nullptr);
    ~fmtiskv() override;
    // The window in its caller's data session (app.shared_datasession).
    static forms::frmparent* create(forms::Desktop& desktop);

    tiskv& panel() { return *panel_; }
    PanelWidget* panelWidget() const { return widget_; }

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;
    void Release() override;

private:
    std::unique_ptr<tiskv> panel_;
    PanelWidget* widget_ = nullptr;
    QPushButton* konec_ = nullptr;
    QStringList opened_;
};

// The tables the panel works with: alias and file, the open period's ones last.
const QStringList& panelTables(bool openPeriod);

}  // namespace dufo::outputs
