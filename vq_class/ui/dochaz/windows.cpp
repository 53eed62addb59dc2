/*
 * Puts a picture with a caption beside it on the save and cancel buttons that the base window's
 * constructor has already set up.
 */
#include "vq_class/ui/dochaz/windows.h"

#include "forms/ui/buttons.h"
#include "platform/ui/standard_icons.h"

#include <QStyle>

namespace dufo::dochaz {

namespace {

void captioned(QToolButton* b, QStyle::StandardPixmap picture, const QString& caption, const QString& tip)
{
    b->setIcon(ui::standardIcon(b, picture));
    b->setText(caption);
    b->setToolTip(tip);
    // A QToolButton shows only its icon by default, so without this style the caption set above
    // would stay hidden.
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

}  // namespace

frmedit_child::frmedit_child(forms::Desktop& desktop, QWidget* parent) : forms::frmedit_child(desktop, parent)
{
    captioned(Buttons1->Cmdbutton1, QStyle::SP_DialogSaveButton, QStringLiteral(" Uložení"),
              QStringLiteral("Uložení provedených změn."));
    captioned(Cmdbutton2, QStyle::SP_DialogCancelButton, QStringLiteral(" Konec bez uložení"),
              QStringLiteral("Ukončení formuláře bez uložení provedených změn."));
}

}  // namespace dufo::dochaz
