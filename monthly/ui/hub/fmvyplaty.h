#pragma once
// fmvyplaty: the payroll entry hub "Zadání a výpočet výplat" (code FMVYPLATY). The employees of
// the open period with their month so far (sick days, leave, worked days and hours, gross, amount
// to pay); from it open the windows that change one employee's month, the entry of one component
// for all, the copies between standing and monthly rows and the print panel. Closing it runs the
// payroll of the month when the company asks for it.

#include "forms/ui/frmchild.h"

#include <QDate>

class QComboBox;
class QLabel;
class QToolButton;

namespace dufo {
class vq_grid;
class WorkArea;
}

namespace dufo::monthly {

class fmvyplaty : public forms::frmchild {
    Q_OBJECT
public:
    explicit fmvyplaty(forms::Desktop& desktop, QWidget* parent = nullptr);
    ~fmvyplaty() override;

    // The period the hub works on, its first and last day, and the print panel's sort key.
    int obdobi = 0;
    QDate dat1, dat2;
    QString tridit = QStringLiteral("CCIS");

    vq_grid* grid() const { return grid_; }
    QComboBox* filtr() const { return filtr_; }
    QToolButton* button(const QString& tip) const;

    // The previous (0) or next (1) employee of the list, 0 when there is none; the list follows.
    Q_INVOKABLE qint64 skok(int direction);
    // The rows read again (the month fields as other windows left them).
    Q_INVOKABLE void obnov();
    void nastav();
    void prepoc();
    void edit();
    void tiskVyplat();

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;
    void Activate() override;
    void Release() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WorkArea* list();
    bool listEmpty();
    bool currentRetired();
    bool refusedForRetired();
    // Opens a window by its registry code with the selected employee (or 0 without one).
    void registry(const QString& code, bool needsRow);
    // A modal window of the hub's data session by its code; a code the registry does not know
    // yet shows the notice that the window is not available.
    void modal(const QString& code, const QString& title, const Value& argument = {});
    // "Do měs.dat" (true) or "Do st.složek" (false) for all employees.
    void kopie(bool toMonthly);
    void setFilter(int index);
    void headerClicked(int section);
    void readPortal();

    vq_grid* grid_ = nullptr;
    QComboBox* filtr_ = nullptr;
    QLabel* hint_ = nullptr;
    QList<QToolButton*> buttons_;
};

}  // namespace dufo::monthly
