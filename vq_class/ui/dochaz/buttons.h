#pragma once
// The attendance library's buttons: cmdbutton, a plain command button whose window gives it a
// caption and a picture (drawn left of the caption), and the button strip `buttons` of the
// shell.

#include "shell/ui/forms/buttons.h"

#include <QPushButton>
#include <QStyle>

namespace dufo::dochaz {

class cmdbutton : public QPushButton {
    Q_OBJECT
public:
    explicit cmdbutton(QWidget* parent = nullptr);
    cmdbutton(const QString& caption, QStyle::StandardPixmap picture, QWidget* parent = nullptr);
    cmdbutton(const QString& caption, const QIcon& picture, QWidget* parent = nullptr);
};

class buttons : public forms::buttons {
    Q_OBJECT
public:
    using forms::buttons::buttons;
};

}  // namespace dufo::dochaz
