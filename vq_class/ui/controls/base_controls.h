#pragma once
// The base controls from which the windows are built: each adds the one behaviour that all
// windows share for its kind of control.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

#include <functional>

class QBoxLayout;
class QRadioButton;

namespace dufo {

// A text box that selects its whole content when it is entered.
class vq_tbox : public QLineEdit {
    Q_OBJECT
public:
    explicit vq_tbox(QWidget* parent = nullptr);
    bool selectOnEntry() const { return selectOnEntry_; }
    void setSelectOnEntry(bool on) { selectOnEntry_ = on; }

protected:
    void focusInEvent(QFocusEvent* e) override;

private:
    bool selectOnEntry_ = true;
};

class vq_label : public QLabel {
    Q_OBJECT
public:
    explicit vq_label(const QString& text = QString(), QWidget* parent = nullptr);
};

class vq_commandbutton : public QPushButton {
    Q_OBJECT
public:
    explicit vq_commandbutton(const QString& text = QString(), QWidget* parent = nullptr);
};

// A check box that the Tab key passes over.
class vq_checkbox : public QCheckBox {
    Q_OBJECT
public:
    explicit vq_checkbox(const QString& text = QString(), QWidget* parent = nullptr);
};

// A check box, false when created, on which Enter neither toggles the value nor moves the focus.
class vq_cbx : public vq_checkbox {
    Q_OBJECT
public:
    explicit vq_cbx(const QString& text = QString(), QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// A drop-down list: only an item of the list can be chosen.
class vq_combobox : public QComboBox {
    Q_OBJECT
public:
    explicit vq_combobox(QWidget* parent = nullptr);
};

// A group of options; value() is the chosen option's number from 1 (0: none).
class vq_optiongroup : public QWidget {
    Q_OBJECT
public:
    explicit vq_optiongroup(Qt::Orientation orientation = Qt::Vertical, QWidget* parent = nullptr);
    QRadioButton* addOption(const QString& text);
    int value() const;
    void setValue(int value);
    int count() const;

signals:
    void valueChanged(int value);

private:
    QBoxLayout* layout_;
    QButtonGroup group_;
};

class vq_editbox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit vq_editbox(QWidget* parent = nullptr);
};

class vq_listbox : public QListWidget {
    Q_OBJECT
public:
    explicit vq_listbox(QWidget* parent = nullptr);
};

class vq_spinner : public QSpinBox {
    Q_OBJECT
public:
    explicit vq_spinner(QWidget* parent = nullptr);
};

// The window a control belongs to: the nearest dialog, MDI sub-window or top-level window.
QWidget* formOf(QWidget* control);
// Closes that window (a dialog with `result`).
void closeForm(QWidget* control, int result);
// A double click in `control` runs `action` and goes no further (a box that opens a picker).
void onDoubleClick(QWidget* control, std::function<void()> action);

}  // namespace dufo
