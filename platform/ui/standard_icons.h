#pragma once
// The style's standard icons, each made once: a style builds them from its pictures at every
// call, which the buttons of every window would otherwise pay for again.

#include <QIcon>
#include <QStyle>

class QWidget;

namespace dufo::ui {

// widget->style()->standardIcon(picture), kept for the style's life.
QIcon standardIcon(const QWidget* widget, QStyle::StandardPixmap picture);
// The same of a style.
QIcon standardIcon(const QStyle* style, QStyle::StandardPixmap picture);

}  // namespace dufo::ui
