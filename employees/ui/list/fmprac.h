#pragma once
// fmprac: the employee list "Pracovníci" (code FMPRAC). A grid over PRAC, by default only the
// active employees, from which the card and the employee's other windows open; new employees,
// retirement, the copy of the standing components into the month, and the employee import.

#include "employees/import/employee_import.h"
#include "forms/ui/shapes/employee_list.h"

class QAbstractButton;

namespace dufo::employees {

class fmprac : public forms::EmployeeListWindow {
    Q_OBJECT
public:
    explicit fmprac(forms::Desktop& desktop, QWidget* parent = nullptr);

    // The actions of the buttons and keys.
    void edit();
    void novy();
    void vyrad();
    void doMesicnichDat();
    // The employee import from the attendance system: one modal card per worker.
    void dochazka();
    // What the import runs with (the FTP port, the time-out).
    ImportOptions importOptions;

protected:
    bool tablesOpened() override;
    void gridReady() override;
    void choose() override { edit(); }
    void headerClicked(int section) override;
    void applyFilter(WorkArea& list, bool all) override;
    bool currentRetired() override;

private:
    // Enter in the editable column "Linka" stays in the grid.
    bool inLinka(QWidget* target) const;

    QAbstractButton* prum_ = nullptr;
};

}  // namespace dufo::employees
