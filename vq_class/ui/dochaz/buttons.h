#pragma once
// The attendance library's buttons: cmdbutton, a plain command button whose window gives it a
// caption and a picture (left of the caption), and the button strip `buttons` of the shell.

#include "forms/ui/buttons.h"

#include <QStyle>
#include <QToolButton>

namespace dufo::dochaz {

class cmdbutton : public QToolButton {
    Q_OBJECT
public:
    explicit cmdbutton(QWidget* parent = nullptr);
    // A button with a caption and a standard picture beside it.
    cmdbutton(const QString& caption, QStyle::StandardPixmap picture, QWidget* parent = nullptr);
    cmdbutton(const QString& caption, const QIcon& picture, QWidget* parent = nullptr);
};

class buttons : public forms::buttons {
    Q_OBJECT
public:
    using forms::buttons::buttons;
};

}  // namespace dufo::dochaz
