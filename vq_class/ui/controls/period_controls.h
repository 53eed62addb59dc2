#pragma once
// The year and period spinners: rok (a year; the arrow keys move the focus, with Shift or Ctrl
// they step), obdobi (a period YYYYMM shown as 9999/99, stepping by 1 without regard to months),
// vq_obdobi (a period stepping through the months and on across years from its working value
// hodnota) and vq_2obdobi (a from-to pair of vq_obdobi that keeps the first not after the last).

#include "vq_class/controls/input_rules.h"
#include "vq_class/ui/controls/base_controls.h"

namespace dufo {

class rok : public QSpinBox {
    Q_OBJECT
public:
    explicit rok(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// A period spinner: 199001 to 210012 (a window may lower the maximum).
class obdobi : public QSpinBox {
    Q_OBJECT
public:
    explicit obdobi(QWidget* parent = nullptr);

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& input, int& pos) const override;
};

class vq_obdobi : public obdobi {
    Q_OBJECT
public:
    explicit vq_obdobi(QWidget* parent = nullptr);

    int obd_min = 1;
    int obd_max = 12;
    int obd_poc = 0;
    // The working value each step starts from: the displayed value when the control got the
    // focus, then the value of each step.
    int hodnota = 0;

    void stepBy(int steps) override;
    // The control's refresh (inside vq_2obdobi it applies the pair's rule).
    void refresh();

signals:
    void stepped();
    void left();
    void refreshed();

protected:
    StepEnabled stepEnabled() const override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    controls::ObdobiBounds bounds() const { return {obd_min, obd_max, obd_poc}; }
};

class vq_2obdobi : public QWidget {
    Q_OBJECT
public:
    explicit vq_2obdobi(QWidget* parent = nullptr);

    vq_obdobi* vq_obdobi1;
    QLabel* label;
    vq_obdobi* vq_obdobi2;

    // Refreshes the first member, then the last.
    void refresh();

private:
    void firstChanged();
    void lastChanged();
};

// The wage library's drop-down list.
class combo : public vq_combobox {
    Q_OBJECT
public:
    explicit combo(QWidget* parent = nullptr);
};

}  // namespace dufo
