#pragma once
// fmprac: the employee list "Pracovníci" (code FMPRAC). A grid over PRAC, by default only the
// active employees, from which the card and the employee's other windows open; new employees,
// retirement, the copy of the standing components into the month, and the employee import.

#include "employees/import/employee_import.h"
#include "forms/ui/frmchild.h"

class QComboBox;
class QLabel;
class QAbstractButton;
class QToolButton;

namespace dufo {
class vq_grid;
class WorkArea;
}

namespace dufo::employees {

class fmprac : public forms::frmchild {
    Q_OBJECT
public:
    explicit fmprac(forms::Desktop& desktop, QWidget* parent = nullptr);
    ~fmprac() override;

    vq_grid* grid() const { return grid_; }
    QComboBox* filtr() const { return filtr_; }
    QAbstractButton* button(const QString& tip) const;

    // The actions of the buttons and keys.
    void edit();
    void novy();
    void vyrad();
    void doMesicnichDat();
    // The employee import from the attendance system: one modal card per worker.
    void dochazka();
    // What the import runs with (the FTP port, the time-out).
    ImportOptions importOptions;
    // Rows read again (after the card saved, a retirement ...).
    Q_INVOKABLE void obnov();
    // The per-row buttons for the current row.
    void nastav();

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;
    void Activate() override;
    void Release() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WorkArea* prac();
    bool currentRetired();
    bool refusedForRetired();
    void registry(const QString& code, bool needsRow);
    // The notice for a function of the list that is not available yet.
    void notYet(const QString& name);
    void setFilter(int index);
    void headerClicked(int section);

    vq_grid* grid_ = nullptr;
    QComboBox* filtr_ = nullptr;
    QLabel* hint_ = nullptr;
    QList<QAbstractButton*> buttons_;
    QToolButton* prum_ = nullptr;
    QSize design_;
};

}  // namespace dufo::employees
