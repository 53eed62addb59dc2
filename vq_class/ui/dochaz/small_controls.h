#pragma once
// The library's smaller controls: the from-to condition vq_podm, the record stamps panel
// aktualizace, the colour chooser barva, and chk_grid, tx_dis, auto_timer and vq_pgfm.

#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/vq_pageframe.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QObject>
#include <QSpacerItem>
#include <QTimer>
#include <QToolButton>

namespace dufo {
struct AppState;
}

namespace dufo::dochaz {

// A condition: a toggle and one or two bound boxes that are enabled while it is pressed.
class vq_podm : public QWidget {
    Q_OBJECT
public:
    explicit vq_podm(QWidget* parent = nullptr);

    int tx_pocet = 2;   // bound boxes shown: 0, 1 or 2
    QString tx_imask;   // input mask of the bound boxes
    int tx_width = 100;

    QToolButton* check1 = nullptr;
    vq_tbox* text1 = nullptr;
    QLabel* label1 = nullptr;
    vq_tbox* text2 = nullptr;

    // Lays the boxes out by tx_pocet, tx_imask and tx_width (after setting them).
    void Init();
    void Refresh();

protected:
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void enableBoxes();

    QSpacerItem* shift_ = nullptr;
};

// Who created and last changed the current row of `alias`, and when.
class aktualizace : public QWidget {
    Q_OBJECT
public:
    explicit aktualizace(AppState& app, QWidget* parent = nullptr);

    QString alias;
    vq_tbox* uzivzal = nullptr;
    vq_tbox* datzal = nullptr;
    vq_tbox* uzivakt = nullptr;
    vq_tbox* datakt = nullptr;

    void nacti();

private:
    AppState& app_;
};

// A shape that shows a colour.
class vq_shape : public QFrame {
    Q_OBJECT
public:
    explicit vq_shape(QWidget* parent = nullptr);
    void setColor(const QColor& c);
};

class barva : public QWidget {
    Q_OBJECT
public:
    explicit barva(QWidget* parent = nullptr);

    vq_shape* shape = nullptr;
    vq_spinner* red = nullptr;
    vq_spinner* green = nullptr;
    vq_spinner* blue = nullptr;
    qint64 hodnota = 0;

    // The colour from the spinners, shown.
    void nastav();
    // The spinners from a colour value.
    void setHodnota(qint64 value);

signals:
    void changed(qint64 hodnota);
};

// The check box of a grid column over the attendance days: it changes only while the current
// row of ZAD_DNY (in vq's current data session) is open and allows changes.
class chk_grid : public QCheckBox {
    Q_OBJECT
public:
    explicit chk_grid(AppState& app, QWidget* parent = nullptr);

protected:
    void nextCheckState() override;

private:
    AppState& app_;
};

// A text box for display only: it never takes the focus.
class tx_dis : public QLineEdit {
    Q_OBJECT
public:
    explicit tx_dis(QWidget* parent = nullptr);
};

// Shows "Timer." at each tick and counts again; it ticks only once an interval is set.
class auto_timer : public QObject {
    Q_OBJECT
public:
    explicit auto_timer(AppState& app, QObject* parent = nullptr);
    // Milliseconds; 0 stops it.
    void setInterval(int ms);
    int interval() const { return timer_.isActive() ? timer_.interval() : 0; }

private:
    void tick();

    AppState& app_;
    QTimer timer_;
};

// The page frame of the library: the main page frame with two pages.
class vq_pgfm : public vq_pageframe {
    Q_OBJECT
public:
    explicit vq_pgfm(QWidget* parent = nullptr);
};

}  // namespace dufo::dochaz
