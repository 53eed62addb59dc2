#pragma once
// fmdovol and fmdovold: "Info dovolená", the leave entitlement of an employee and of an
// agreement, in the card's data session; each writes CDOVOL of the card's buffered PRAC row.
// prepocitatDovolenou is the card's "< přepočítat": computes, shows the dialog, then the note.

#include "employees/leave/leave.h"
#include "forms/ui/frmmodal.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace dufo::leave {

class fmdovol : public forms::frmmodal {
    Q_OBJECT
public:
    fmdovol(AppState& app, const EmployeeFigures& figures, QWidget* parent = nullptr);

    QLabel* verdict() const { return verdict_; }
    QLabel* obstacleNote() const { return note_; }
    QLineEdit* weeksOfLeave() const { return weeks_; }
    QLineEdit* parental() const { return parental_; }
    QLabel* leave() const { return v_; }
    QLabel* leaveSoFar() const { return vo_; }
    const DialogFigures& shown() const { return shown_; }

protected:
    bool Init(const QList<Value>& params) override;

private:
    void prepocet();

    EmployeeFigures f_;
    DialogFigures shown_;
    QLabel *verdict_, *note_, *tc_, *n_, *vo_, *tr_, *nr_, *v_;
    QLineEdit *weeks_, *parental_;
};

class fmdovold : public forms::frmmodal {
    Q_OBJECT
public:
    fmdovold(AppState& app, const AgreementFigures& figures, QWidget* parent = nullptr);
    QLabel* verdict() const { return verdict_; }
    QLabel* leave() const { return v_; }

protected:
    bool Init(const QList<Value>& params) override;

private:
    AgreementFigures f_;
    QLabel *verdict_, *v_;
};

// Writes CDOVOL into the current PRAC row of the session (the card's buffer).
void zapisNarok(DataSession& session, const Decimal& hours);

// The card's button for its current employee in data session `session`.
void prepocitatDovolenou(AppState& app, int session);

}  // namespace dufo::leave
