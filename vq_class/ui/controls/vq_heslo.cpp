// The password box.
#include "vq_class/ui/controls/vq_heslo.h"

#include "vq_class/controls/input_rules.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QValidator>

namespace dufo {

namespace {

// The application's style with "*" as the password character.
class StarStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* ret) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }
};

QStyle* starStyle()
{
    static QStyle* style = [] {
        auto* s = new StarStyle;
        s->setParent(qApp);
        return s;
    }();
    return style;
}

// Guards what reaches the text by other ways than keys (a paste, an input method).
class HesloValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        return controls::hesloTextAllowed(input) ? Acceptable : Invalid;
    }
};

}  // namespace

vq_heslo::vq_heslo(QWidget* parent) : vq_tbox(parent)
{
    setStyle(starStyle());
    setEchoMode(QLineEdit::Password);
    setMaxLength(controls::kHesloMaxLength);
    setValidator(new HesloValidator(this));
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

bool vq_heslo::event(QEvent* e)
{
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (!controls::hesloKeyAllowed(k->key(), k->modifiers(), k->text())) {
            // A swallowed key: neither typed nor passed on (Shift+Tab stays in the box).
            e->accept();
            return true;
        }
    }
    return vq_tbox::event(e);
}

}  // namespace dufo
