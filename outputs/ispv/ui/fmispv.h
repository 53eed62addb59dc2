#pragma once
// fmispv "Export dat pro ISPV" (FMISPV): the year and the quarter, "Export" and "Konec". The logic
// is fmispv_logic; the window adds the folder dialog.

#include "forms/ui/frmchild.h"
#include "forms/ui/window_declaration.h"
#include "outputs/ispv/ispv.h"

class QPushButton;

namespace dufo {
class rok;
}

namespace dufo::outputs {

class fmispv : public forms::frmchild {
    Q_OBJECT
public:
    explicit fmispv(forms::Desktop& desktop);

    fmispv_logic& logic() { return logic_; }
    dufo::rok* rok() const { return rok_; }
    dufo::rok* ctvrtleti() const { return ctvrtleti_; }
    QPushButton* button(const QString& name) const;  // "export", "konec"

    // "Export" with the folder dialog "Zvolte umístění souborů".
    bool exportuj();

protected:
    bool usefiles() override { return logic_.usefiles(); }
    bool Init(const QList<Value>& params) override;

private:
    fmispv_logic logic_;
    dufo::rok* rok_;
    dufo::rok* ctvrtleti_;
};

forms::WindowDeclarations ispvWindows();

}  // namespace dufo::outputs
