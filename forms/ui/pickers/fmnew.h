#pragma once
// fmnew: asks for the number of a new record. The entry box edits the caller's cisX; "Založit"
// leaves it as typed (checked against PRAC when asked), "Storno" and Esc empty it.

#include "forms/ui/frmmodal.h"

class QPushButton;

namespace dufo {

namespace pickers {
class MaskBox;
}

class fmnew : public forms::frmmodal {
    Q_OBJECT
public:
    // cisX: the caller's variable, filled with its suggestion (a number, or a text for a mask
    // of letters).
    fmnew(AppState& app, Value& cisX, QWidget* parent = nullptr);

    pickers::MaskBox* cislo() const { return cislo_; }
    QPushButton* zalozit() const { return zalozit_; }
    QPushButton* storno() const { return storno_; }

protected:
    // params: validate as an employee number, caption, input mask.
    bool Init(const QList<Value>& params) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    // The check of the typed number when the box is left; the free number goes into the box.
    void validate();
    void take();
    void empty();

    Value& cisX_;
    pickers::MaskBox* cislo_ = nullptr;
    QPushButton* zalozit_;
    QPushButton* storno_;
    bool validateNumber_ = false;
    bool checked_ = false;  // the box's text has been checked since it was last edited
};

namespace pickers {
// True for "Založit" (cisX holds the number or text typed); false for "Storno", Esc or the close
// box (cisX emptied: 0, or an empty text).
bool fmnew(AppState& app, bool validate, const QString& caption, const QString& mask, Value& cisX);
}  // namespace pickers

}  // namespace dufo
