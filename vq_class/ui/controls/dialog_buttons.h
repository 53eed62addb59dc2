#pragma once
// The dialog buttons: vq_konec closes its window (Esc presses it); ano_ne writes the caller's
// answer 1 (" ano") or 2 (" ne", also Esc) and closes the window. Closing the window by its frame
// leaves the answer as the caller set it.

#include "vq_class/ui/controls/base_controls.h"

namespace dufo {

class vq_konec : public vq_commandbutton {
    Q_OBJECT
public:
    explicit vq_konec(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;

private:
    QObject* esc_ = nullptr;
};

class ano_ne : public QWidget {
    Q_OBJECT
public:
    // volba: the caller's answer variable; it outlives the dialog.
    explicit ano_ne(int& volba, QWidget* parent = nullptr);

    vq_commandbutton* tisk;
    vq_commandbutton* konec;

protected:
    void showEvent(QShowEvent* e) override;

private:
    int& volba_;
    QObject* esc_ = nullptr;
};

}  // namespace dufo
