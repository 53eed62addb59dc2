#pragma once
// The plain picture buttons cmdbutton and cmdrunbutton, the button strip `buttons` and the
// code-list strip `ciselnik`. Windows give the buttons their picture, tool tip and click.

#include <QToolButton>
#include <QWidget>

class QFrame;
class QLineEdit;
class QLabel;

namespace dufo::forms {

// A text button of a window's tool strip: its tool tip is also its object name, and it takes no
// focus from the window's grid.
QToolButton* toolButton(QWidget* parent, const QString& text, const QString& tip);

// A command button with an empty caption.
class cmdbutton : public QToolButton {
    Q_OBJECT
public:
    explicit cmdbutton(QWidget* parent = nullptr);
};

class cmdrunbutton : public cmdbutton {
    Q_OBJECT
public:
    explicit cmdrunbutton(QWidget* parent = nullptr);
};

// A borderless strip with the line Shape1 (the strip's width less 4) and the save button
// Cmdbutton1. Windows add further buttons to layout().
class buttons : public QWidget {
    Q_OBJECT
public:
    explicit buttons(QWidget* parent = nullptr);

    QFrame* Shape1 = nullptr;
    cmdbutton* Cmdbutton1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// "Kontejner pro opravu číselníků": the strip of a code-list editor; the window that places it
// supplies every handler.
class ciselnik : public buttons {
    Q_OBJECT
public:
    explicit ciselnik(QWidget* parent = nullptr);

    cmdbutton* cmdAbeceda = nullptr;
    cmdbutton* cmdCisla = nullptr;
    QLineEdit* txtCislo = nullptr;
    QLineEdit* txtNazev = nullptr;
    cmdbutton* cmdZrusit = nullptr;
    QLabel* imgNova = nullptr;
    cmdrunbutton* cmdTisk = nullptr;
};

}  // namespace dufo::forms
