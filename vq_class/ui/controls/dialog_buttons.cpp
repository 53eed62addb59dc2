// The dialog buttons.
#include "vq_class/ui/controls/dialog_buttons.h"

#include "forms/ui/escape.h"

#include <QDialog>
#include <QHBoxLayout>

namespace dufo {

namespace {

// Made once the window is known (when the button is first shown): Esc that no control of the
// window took presses the button (the window's cancel button).
QObject* escapeFor(QAbstractButton* button)
{
    QWidget* form = formOf(button);
    return form ? forms::escapeClicks(*form, *button) : nullptr;
}

}  // namespace

vq_konec::vq_konec(QWidget* parent) : vq_commandbutton(QStringLiteral("K O N E C"), parent)
{
    setToolTip(QStringLiteral("Návrat do hlavního menu."));
    connect(this, &QPushButton::clicked, this, [this] { closeForm(this, QDialog::Rejected); });
}

void vq_konec::showEvent(QShowEvent* e)
{
    vq_commandbutton::showEvent(e);
    if (!esc_)
        esc_ = escapeFor(this);
}

ano_ne::ano_ne(int& volba, QWidget* parent)
    : QWidget(parent),
      tisk(new vq_commandbutton(QStringLiteral(" ano"), this)),
      konec(new vq_commandbutton(QStringLiteral(" ne"), this)),
      volba_(volba)
{
    tisk->setToolTip(QStringLiteral("Souhlas s volbou"));
    konec->setToolTip(QStringLiteral("Nesouhlas s volbou"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tisk);
    layout->addWidget(konec);
    connect(tisk, &QPushButton::clicked, this, [this] {
        volba_ = 1;
        closeForm(this, QDialog::Accepted);
    });
    connect(konec, &QPushButton::clicked, this, [this] {
        volba_ = 2;
        closeForm(this, QDialog::Rejected);
    });
}

void ano_ne::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!esc_)
        esc_ = escapeFor(konec);
}

}  // namespace dufo
