#pragma once
// The sign-in dialog fm_login: the boxes and buttons over the sign-in state machine, which
// decides everything; the dialog forwards focus changes, Enter and the buttons to it.

#include "forms/ui/frmmodal.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace dufo {
struct AppState;
class vq_datum;
class vq_heslo;
}

namespace dufo::users {

class SignIn;

class fm_login : public forms::frmmodal {
    Q_OBJECT
public:
    fm_login(AppState& app, SignIn& signIn, QWidget* parent = nullptr);

    vq_datum* datum() const { return datum_; }
    QLineEdit* jmeno() const { return jmeno_; }
    QLineEdit* cislo() const { return cislo_; }
    vq_heslo* heslo() const { return heslo_; }
    QPushButton* prihlasit() const { return prihlasit_; }
    QPushButton* konec() const { return konec_; }

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showSelection();
    void closeLater(int result);
    void onPrihlasit();

    SignIn& signIn_;
    vq_datum* datum_;
    QLineEdit* jmeno_;
    QLineEdit* cislo_;
    vq_heslo* heslo_;
    QPushButton* prihlasit_;
    QPushButton* konec_;
    bool closing_ = false;
    bool refocusing_ = false;
};

}  // namespace dufo::users
