#pragma once
// fmvyzar: the job-classification picker of the card. It joins the caller's data session and
// leaves the classification table on the chosen row; there is no cancel.

#include "forms/ui/frmmodal.h"

namespace dufo {
class vq_grid;
}

namespace dufo::employees {

class fmvyzar : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fmvyzar(AppState& app, QWidget* parent = nullptr);

    vq_grid* grid() const { return grid_; }

protected:
    // params: the text to preselect (the employee's CZAR), the alias of the classification table.
    bool Init(const QList<Value>& params) override;
    void done(int r) override;

private:
    vq_grid* grid_;
    QString alias_;
};

// Opens the picker on `alias` (the card's "zarazeni"); false when it did not open.
bool vyberZarazeni(AppState& app, const QString& czar, const QString& alias = QStringLiteral("zarazeni"));

}  // namespace dufo::employees
