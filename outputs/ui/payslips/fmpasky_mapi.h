#pragma once
// fmpasky_mapi: the payslips prepared for mailing (ODESLAT_EML of the caller's session) in a
// read-only grid; " odeslat pásky" sends them row by row over the installation's SMTP server,
// showing the progress and each row's result, " konec" closes the window.

#include "outputs/payslips/payslips.h"
#include "forms/ui/frmmodal.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace dufo {
class vq_grid;
}

namespace dufo::outputs {

class fmpasky_mapi : public forms::frmmodal {
    Q_OBJECT
public:
    fmpasky_mapi(AppState& app, PayslipBatch& batch, QWidget* parent = nullptr);

    QPushButton* odeslat() const { return odeslat_; }
    QPushButton* konec() const { return konec_; }
    vq_grid* grid() const { return grid_; }
    QProgressBar* progress() const { return progress_; }
    QLabel* stav() const { return stav_; }

    // " odeslat pásky": every row not yet tried.
    void odeslatPasky();

protected:
    bool Init(const QList<Value>& params) override;

private:
    PayslipBatch& batch_;
    vq_grid* grid_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* stav_ = nullptr;
    QPushButton* odeslat_ = nullptr;
    QPushButton* konec_ = nullptr;
};

// The batch window over the batch, run modally in `session` (the panel's).
BatchWindow batchWindow(AppState& app, int session, QWidget* parent = nullptr);

// The window shown (not run) over three example rows in the service object's session, for its
// picture; nothing can be sent from it. Null when it would not open.
fmpasky_mapi* exampleBatchWindow(AppState& app, QWidget* parent);

}  // namespace dufo::outputs
