#pragma once
// The reasons list cmbduvodyzmen, the employee box cprac and its picker fmvybprac
// "Výběr pracovníka" (a modal dialog in the caller's data session).

#include "forms/ui/frmmodal.h"
#include "vq_class/ui/controls/base_controls.h"

#include <functional>

class QCheckBox;
class QPushButton;

namespace dufo {
class vq_grid;
class WorkArea;
}

namespace dufo::dochaz {

class cmbduvodyzmen : public vq_combobox {
    Q_OBJECT
public:
    explicit cmbduvodyzmen(AppState& app, QWidget* parent = nullptr);

    QStringList laDuvody;
    // Fills the list from DUVODY; the value becomes 1.
    void Init();
    // The position of the chosen entry, from 1.
    int value() const { return currentIndex() + 1; }
    void setValue(int position) { setCurrentIndex(position - 1); }

private:
    AppState& app_;
};

class cprac : public vq_tbox {
    Q_OBJECT
public:
    explicit cprac(AppState& app, QWidget* parent = nullptr);

    QString lcfiltrlinky;   // a further condition of the picker on PRAC
    QString jmeno;
    qint64 id_prac = 0;     // the employee number; 0 for all employees
    bool povol_nulu = false;
    // The placing window's recomputation after every choice.
    std::function<void()> prepocet;
    // The data session of the placing window (0: vq's current one when the box acts).
    int datasession = 0;

    qint64 number() const { return text().trimmed().toLongLong(); }
    void setNumber(qint64 n) { setText(QString::number(n)); }

    // Leaving the box; the double-click's picker.
    void leave();
    void vyberPrac();

protected:
    void focusOutEvent(QFocusEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    AppState& app_;
    bool picking_ = false;
};

class fmvybprac : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fmvybprac(AppState& app, QWidget* parent = nullptr);

    vq_grid* grid() const { return grid_; }
    QCheckBox* vcetneVyrazenych() const { return vyrazeni_; }
    QPushButton* cmdVyber() const { return vyber_; }
    QPushButton* cmdKonec() const { return konec_; }

    // The current employee's number becomes the answer and the dialog closes.
    void vyber();

protected:
    // params: an optional condition on PRAC.
    bool Init(const QList<Value>& params) override;
    void Activate() override;

private:
    vq_grid* grid_;
    QCheckBox* vyrazeni_;
    QPushButton* vyber_;
    QPushButton* konec_;
    WorkArea* prac_ = nullptr;
};

}  // namespace dufo::dochaz
