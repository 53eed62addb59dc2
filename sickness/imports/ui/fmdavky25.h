#pragma once
// fmdavky25: the employee of a care-allowance notification. Works on the current XML_DATA row of
// the caller's data session (benefit layout): shows the cared-for person, the reason of the care,
// the event and the dates; the clerk gives the employee number (a double click, or a number that
// is no employee's, opens the employee picker). "Uložit" writes the employee into the row; closing
// otherwise leaves the row without one.

#include "forms/ui/frmmodal.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dufo::pickers {
class MaskBox;
}

namespace dufo::sickness {

class fmdavky25 : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fmdavky25(AppState& app, QWidget* parent = nullptr);
    ~fmdavky25() override;

    pickers::MaskBox* pracovnik() const { return number_; }
    QLineEdit* jmeno() const { return name_; }
    QPushButton* ulozit() const { return ulozit_; }
    QCheckBox* mark(int i) const { return marks_[i]; }
    QCheckBox* event(int i) const { return events_[i]; }

    // Leaving the number: an unknown number goes through the picker; the name follows.
    void takeNumber();
    void pick();
    void save();

protected:
    // params: the row's benefit kind.
    bool Init(const QList<Value>& params) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int r) override;

private:
    void showEmployee();

    pickers::MaskBox* number_;
    QLineEdit* name_;
    QPushButton* ulozit_;
    QCheckBox* marks_[3];
    QCheckBox* events_[3];
    QWidget* values_;
    bool closing_ = false;
};

}  // namespace dufo::sickness
