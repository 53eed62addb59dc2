#pragma once
// fmvyplaty: the payroll entry hub "Zadání a výpočet výplat" (code FMVYPLATY). The employees of
// the open period with their month so far (sick days, leave, worked days and hours, gross, amount
// to pay); from it open the windows that change one employee's month, the entry of one component
// for all, the copies between standing and monthly rows and the print panel. Closing it runs the
// payroll of the month when the company asks for it.

#include "forms/ui/shapes/employee_list.h"

#include <QDate>

namespace dufo::monthly {

class fmvyplaty : public forms::EmployeeListWindow {
    Q_OBJECT
public:
    explicit fmvyplaty(forms::Desktop& desktop, QWidget* parent = nullptr);

    // The period the hub works on, its first and last day, and the print panel's sort key.
    int obdobi = 0;
    QDate dat1, dat2;
    QString tridit = QStringLiteral("CCIS");

    // The previous (0) or next (1) employee of the list, 0 when there is none; the list follows.
    Q_INVOKABLE qint64 skok(int direction);
    void prepoc();
    void edit();
    void tiskVyplat();

protected:
    bool tablesOpened() override;
    bool prepare(const QList<Value>& params) override;
    void gridReady() override;
    void choose() override;
    void headerClicked(int section) override;
    void applyFilter(WorkArea& list, bool all) override;
    bool currentRetired() override;
    void Activate() override;
    void Release() override;

private:
    bool listEmpty();
    // A modal window of the hub's data session by its code; a code the registry does not know
    // yet shows the notice that the window is not available.
    void modal(const QString& code, const QString& title, const Value& argument = {});
    // "Do měs.dat" (true) or "Do st.složek" (false) for all employees.
    void kopie(bool toMonthly);
    void readPortal();
};

}  // namespace dufo::monthly
