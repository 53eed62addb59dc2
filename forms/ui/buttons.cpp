// Picture buttons and button strips.
#include "forms/ui/buttons.h"
#include "platform/ui/standard_icons.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QStyle>

namespace dufo::forms {

QToolButton* toolButton(QWidget* parent, const QString& text, const QString& tip)
{
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(tip);
    b->setObjectName(tip);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

cmdbutton::cmdbutton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(false);
    // Only the picture is drawn, even if a window sets a text on the button.
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

cmdrunbutton::cmdrunbutton(QWidget* parent) : cmdbutton(parent) {}

buttons::buttons(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    // The top margin of 4 keeps the buttons clear of Shape1, which takes the upper 3 pixels.
    row->setContentsMargins(2, 4, 2, 2);
    row->setSpacing(2);
    // The line is placed by hand and is not in the layout, so resizeEvent has to keep its width.
    Shape1 = new QFrame(this);
    Shape1->setFrameShape(QFrame::HLine);
    Shape1->setFrameShadow(QFrame::Sunken);
    Shape1->move(2, 0);
    // A strip narrower than 4 pixels would give a negative width; qMax stops at 0.
    Shape1->resize(qMax(0, width() - 4), 3);
    Cmdbutton1 = new cmdbutton(this);
    Cmdbutton1->setObjectName(QStringLiteral("Cmdbutton1"));
    Cmdbutton1->setIcon(ui::standardIcon(this, QStyle::SP_DialogSaveButton));
    row->addWidget(Cmdbutton1);
    // This stretch pushes the buttons to the left and stays the last item. The ciselnik
    // constructor counts on finding it there.
    row->addStretch(1);
}

void buttons::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A strip 300 wide gets a line of 296, which starts at x = 2 and so leaves 2 free on either
    // side.
    Shape1->resize(qMax(0, event->size().width() - 4), Shape1->height());
}

ciselnik::ciselnik(QWidget* parent) : buttons(parent)
{
    // The cast is unchecked and relies on the base constructor having installed a QHBoxLayout.
    // Another layout there would break this without a compile error.
    auto* row = static_cast<QHBoxLayout*>(layout());
    const auto button = [this](QStyle::StandardPixmap pixmap, const QString& tip) {
        auto* b = new cmdbutton(this);
        b->setIcon(ui::standardIcon(this, pixmap));
        b->setToolTip(tip);
        // A click on the button leaves the keyboard focus in the field being edited.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    cmdAbeceda = button(QStyle::SP_ArrowUp, QStringLiteral("Setřídit podle abecedy."));
    cmdCisla = button(QStyle::SP_ArrowDown, QStringLiteral("Setřídit podle čísel."));
    txtCislo = new QLineEdit(QStringLiteral("0"), this);
    txtCislo->setToolTip(QStringLiteral("Číslo položky pro hledání nebo zavedení nové položky."));
    // The upper bound agrees with the maximum length of five digits set below. The validator is a
    // child of the field and goes with it.
    txtCislo->setValidator(new QIntValidator(0, 99999, txtCislo));
    txtCislo->setMaxLength(5);
    // The field takes focus from a mouse click, while the Tab key passes over it.
    txtCislo->setFocusPolicy(Qt::ClickFocus);
    // Measured for six digits although five can be typed, which leaves some room beside the
    // number.
    txtCislo->setFixedWidth(txtCislo->fontMetrics().horizontalAdvance(QStringLiteral("999999")) + 12);
    txtNazev = new QLineEdit(this);
    txtNazev->setToolTip(QStringLiteral("Název položky"));
    cmdZrusit = button(QStyle::SP_DialogCancelButton, QStringLiteral("Zrušit položku."));
    imgNova = new QLabel(this);
    imgNova->setPixmap(ui::standardIcon(this, QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    imgNova->setToolTip(
        QStringLiteral("Nová položka - zadejte nové číslo do pole vpravo od této pomůcky."));
    cmdTisk = new cmdrunbutton(this);
    cmdTisk->setIcon(ui::standardIcon(this, QStyle::SP_FileDialogDetailedView));
    // After the save button: sorting, the balloon, the number, the name, cancel, print.
    int at = 1;
    // Position 0 holds the save button, so these seven take 1 to 7 and push the base strip's
    // stretch to 8.
    for (QWidget* w : {static_cast<QWidget*>(cmdAbeceda), static_cast<QWidget*>(cmdCisla),
                       static_cast<QWidget*>(imgNova), static_cast<QWidget*>(txtCislo),
                       static_cast<QWidget*>(txtNazev), static_cast<QWidget*>(cmdZrusit),
                       static_cast<QWidget*>(cmdTisk)})
        row->insertWidget(at++, w, w == txtNazev ? 1 : 0);
    // The last item is that stretch, still with factor 1 from the base class. Left so, it would
    // share the free width equally with txtNazev.
    row->setStretch(row->count() - 1, 0);  // the name takes the free width
}

}  // namespace dufo::forms
