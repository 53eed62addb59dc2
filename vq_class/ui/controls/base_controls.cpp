// The base controls.
#include "vq_class/ui/controls/base_controls.h"

#include <QBoxLayout>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTimer>

namespace dufo {

// Adapts Qt's widgets to the keyboard and focus behaviour the forms expect, and gives controls a
// way to reach and close the form they sit in. The option group wraps a button group whose ids run
// from 1 and serve as its value, with 0 for no choice. closeForm relies on formOf to climb from a
// control to its dialog, subwindow or window.
vq_tbox::vq_tbox(QWidget* parent) : QLineEdit(parent) {}

void vq_tbox::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    // After the mouse press that may have brought the focus has placed the cursor.
    if (selectOnEntry_)
        QTimer::singleShot(0, this, [this] {
            // The focus may have moved on before the timer fires, and a box left meanwhile must
            // not be selected. With the box as context, the call is dropped if the box is
            // destroyed first.
            if (hasFocus())
                selectAll();
        });
}

vq_label::vq_label(const QString& text, QWidget* parent) : QLabel(text, parent) {}

vq_commandbutton::vq_commandbutton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    // Inside a dialog Qt makes push buttons auto-default, so Enter could press whichever has the
    // focus; this turns that off.
    setAutoDefault(false);
}

vq_checkbox::vq_checkbox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    // Tab passes over the box; a click still gives it the focus.
    setFocusPolicy(Qt::ClickFocus);
}

vq_cbx::vq_cbx(const QString& text, QWidget* parent) : vq_checkbox(text, parent)
{
    setChecked(false);
}

void vq_cbx::keyPressEvent(QKeyEvent* e)
{
    // Accepting the key without acting on it keeps it from travelling up to a dialog, where Enter
    // would press the default button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    vq_checkbox::keyPressEvent(e);
}

vq_combobox::vq_combobox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
}

vq_optiongroup::vq_optiongroup(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent),
      layout_(new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this))
{
    layout_->setContentsMargins(0, 0, 0, 0);
    // Switching options toggles two buttons, one off and one on; reporting the second alone gives
    // one signal per change, and none when the choice is cleared.
    connect(&group_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            emit valueChanged(id);
    });
}

QRadioButton* vq_optiongroup::addOption(const QString& text)
{
    auto* b = new QRadioButton(text, this);
    // The size is read before the button joins, so the first option gets id 1, the second 2.
    group_.addButton(b, group_.buttons().size() + 1);
    layout_->addWidget(b);
    return b;
}

int vq_optiongroup::value() const
{
    // Without a checked button checkedId is -1, which becomes 0.
    return std::max(0, group_.checkedId());
}

void vq_optiongroup::setValue(int value)
{
    if (QAbstractButton* b = group_.button(value)) {
        b->setChecked(true);
        return;
    }
    if (QAbstractButton* b = group_.checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for that moment. This path serves 0 and any other value without an option.
        group_.setExclusive(false);
        b->setChecked(false);
        group_.setExclusive(true);
    }
}

int vq_optiongroup::count() const
{
    return int(group_.buttons().size());
}

vq_editbox::vq_editbox(QWidget* parent) : QPlainTextEdit(parent) {}
vq_listbox::vq_listbox(QWidget* parent) : QListWidget(parent) {}
vq_spinner::vq_spinner(QWidget* parent) : QSpinBox(parent) {}

QWidget* formOf(QWidget* control)
{
    for (QWidget* w = control; w; w = w->parentWidget()) {
        if (qobject_cast<QDialog*>(w) || qobject_cast<QMdiSubWindow*>(w) || w->isWindow())
            return w;
        if (qobject_cast<QMdiSubWindow*>(w->parentWidget()))
            return w->parentWidget();
    }
    return nullptr;
}

namespace {

class DoubleClick : public QObject {
public:
    DoubleClick(QWidget* control, std::function<void()> action) : QObject(control), action_(std::move(action))
    {
        // The filter is a child of the control and is deleted with it.
        control->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick) {
            action_();
            // Stops the event here, so the control's own double-click handling does not run as
            // well.
            return true;
        }
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> action_;
};

}  // namespace

void onDoubleClick(QWidget* control, std::function<void()> action)
{
    // Each call adds another filter. Qt asks the newest first and that one consumes the event, so
    // a second action on the same control replaces the first in effect.
    new DoubleClick(control, std::move(action));
}

void closeForm(QWidget* control, int result)
{
    QWidget* form = formOf(control);
    // The result reaches dialogs alone; a subwindow or plain window is just closed. A null control
    // has no form, and nothing happens.
    if (auto* d = qobject_cast<QDialog*>(form))
        d->done(result);
    else if (form)
        form->close();
}

}  // namespace dufo
