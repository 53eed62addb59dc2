#pragma once
// fmuzavm: the working days and paid public holidays of the period a period action opens. OK
// (and Esc) closes it once 0 <= holidays < days <= 23; otherwise a message says what is allowed.

#include "payroll/close/month_close.h"
#include "forms/ui/frmmodal.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace dufo {

class fmuzavm : public forms::frmmodal {
    Q_OBJECT
public:
    fmuzavm(AppState& app, const DayCountRequest& request, QWidget* parent = nullptr);

    QLabel* obdobi() const { return obdobi_; }
    QLineEdit* dnum() const { return dnum_; }
    QLineEdit* dnus() const { return dnus_; }
    QPushButton* ok() const { return ok_; }
    // The counts as typed.
    DayCounts counts() const;

public slots:
    void done(int r) override;

private:
    QLabel* obdobi_;
    QLineEdit* dnum_;
    QLineEdit* dnus_;
    QPushButton* ok_;
};

// The day-count dialog of the program for the period actions.
DayCountDialog fmuzavmDialog(AppState& app);

}  // namespace dufo
