// Esc in a window.
#include "forms/ui/escape.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace dufo::forms {

namespace {

// Watches the window (ControlsFirst: the key presses its controls leave to it) or every key
// press of the program (WindowFirst). `take` false: the key goes on.
class EscapeKey : public QObject {
public:
    EscapeKey(QWidget& window, std::function<bool()> take, EscapeOrder order, bool plainOnly)
        : QObject(&window), window_(&window), take_(std::move(take)), order_(order), plainOnly_(plainOnly)
    {
        if (order_ == EscapeOrder::WindowFirst)
            qApp->installEventFilter(this);
        else
            window.installEventFilter(this);
    }
    ~EscapeKey() override
    {
        if (order_ == EscapeOrder::WindowFirst)
            qApp->removeEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || (plainOnly_ && key->modifiers() != Qt::NoModifier))
            return false;
        if (order_ == EscapeOrder::WindowFirst && !inWindow(watched))
            return false;
        return take_();
    }

private:
    // The key went to the window or one of its controls, and no dialog (other than the one the
    // window is shown in) or popup is up.
    bool inWindow(QObject* watched) const
    {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !window_ || (w != window_ && !window_->isAncestorOf(w)))
            return false;
        if (QApplication::activePopupWidget())
            return false;
        QWidget* modal = QApplication::activeModalWidget();
        return !modal || modal == window_->window();
    }

    QPointer<QWidget> window_;
    std::function<bool()> take_;
    EscapeOrder order_;
    bool plainOnly_;
};

}  // namespace

QObject* onEscape(QWidget& window, std::function<void()> action, EscapeOrder order)
{
    return new EscapeKey(
        window,
        [action = std::move(action)] {
            action();
            return true;
        },
        order, false);
}

QObject* escapeClicks(QWidget& window, QAbstractButton& button)
{
    return new EscapeKey(
        window,
        [b = QPointer<QAbstractButton>(&button)] {
            if (!b || !b->isEnabled() || !b->isVisible())
                return false;
            b->click();
            return true;
        },
        EscapeOrder::ControlsFirst, true);
}

}  // namespace dufo::forms
