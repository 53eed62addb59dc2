#pragma once
// fmvypracdpn: "Výběr pracovníka" among the employees of one surname, for a notification whose
// names fit several of them. Works on the caller's employee alias ("prac") in the caller's data
// session; the row current when it closes is the choice, whichever way it closes.

#include "forms/ui/frmmodal.h"

class QPushButton;

namespace dufo {
class vq_grid;
class WorkArea;
}

namespace dufo::sickness {

class fmvypracdpn : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fmvypracdpn(AppState& app, QWidget* parent = nullptr);

    vq_grid* grid() const { return grid_; }
    QPushButton* vyber() const { return vyber_; }

protected:
    // params: the employee number to stand on, the alias of the employee table, the surname.
    bool Init(const QList<Value>& params) override;
    void done(int r) override;

private:
    vq_grid* grid_;
    QPushButton* vyber_;
    WorkArea* prac_ = nullptr;
};

// Opens the picker; the number of the employee chosen (0 when it could not open).
qint64 pickEmployeeOfSurname(AppState& app, qint64 first, const QString& surname,
                             const QString& alias = QStringLiteral("prac"));

}  // namespace dufo::sickness
