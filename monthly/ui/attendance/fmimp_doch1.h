#pragma once
// fmimp_doch1: "Oprava nastavení importu z docházky" of one employee: his import type, wage and
// the components up to and above the month's fund (the picker offers 100 to 199). " uložit"
// answers "A", " zpět" "N"; the caller writes back on "A".

#include "monthly/attendance/import_data.h"
#include "forms/ui/frmmodal.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dufo::attendance {

class fmimp_doch1 : public forms::frmmodal {
    Q_OBJECT
public:
    fmimp_doch1(AppState& app, const ImportEmployee& employee, QWidget* parent = nullptr);

    // The edited setting (read after "A").
    EmployeeSetting setting() const;

    QComboBox* typ() const { return typ_; }
    QLineEdit* castka() const { return cast_; }
    QLineEdit* slozka() const { return slm_; }
    QLineEdit* slozkaPres() const { return slmp_; }
    QPushButton* ulozit() const { return ulozit_; }
    QPushButton* zpet() const { return zpet_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pick(QLineEdit* box);

    QComboBox* typ_;
    QLineEdit *cast_, *slm_, *slmp_;
    QPushButton *ulozit_, *zpet_;
};

// A component box of the import dialogs (three digits, right-aligned).
QLineEdit* componentBox(QWidget* parent, int value);
int componentOf(const QLineEdit* box);
// The wage-component picker over `range` ("100-199") standing on the box's number; a choice goes
// into the box.
void pickComponent(forms::frmmodal& dialog, QLineEdit* box, const QString& range);

}  // namespace dufo::attendance
