/*
 * Sets up a raised tool button with its picture beside the caption; the other two constructors end
 * in the plain one.
 */
#include "vq_class/ui/dochaz/buttons.h"
#include "platform/ui/standard_icons.h"

namespace dufo::dochaz {

cmdbutton::cmdbutton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(false);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

cmdbutton::cmdbutton(const QString& caption, QStyle::StandardPixmap picture, QWidget* parent)
    : cmdbutton(caption, QIcon(), parent)
{
    // The picture is set last because standardIcon is given the button itself.
    setIcon(ui::standardIcon(this, picture));
}

cmdbutton::cmdbutton(const QString& caption, const QIcon& picture, QWidget* parent) : cmdbutton(parent)
{
    setText(caption);
    setIcon(picture);
}

}  // namespace dufo::dochaz
