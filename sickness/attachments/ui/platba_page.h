#pragma once
// The payment of the benefit as the attachment windows and the payment-change request show it:
// the button "načti bankovní spojení z pracovníka" and the four ways (an account in the Czech
// Republic, an account with a bank abroad, a postal order to an address, cash), each a tick box
// with its fields. The fields stay editable whatever is ticked; ticking a way unticks the others
// and empties their fields as the attachment's zvol_platbu says, the button fills the Czech
// account from the employee (nacti_ucet); both then show the attachment again.

#include <QString>
#include <QWidget>

#include <functional>

class QCheckBox;
class QPushButton;

namespace dufo {
class RecordControls;
}

namespace dufo::sickness {

class nem_pril;

class platba_page : public QWidget {
    Q_OBJECT
public:
    struct Captions {
        QString heading;  // above the button; empty: none
        QString ucetCz, ucetCizina, adresa;
        QString hotovost;  // empty: no cash box
    };
    // The attachment windows' page (`heading` above it) and the request's captions.
    static Captions attachment(const QString& heading);
    static Captions request();

    // `zadost`: the payment-change request, whose choices empty the address's country too.
    // `refresh` shows the attachment again after a choice or the fill.
    platba_page(RecordControls& controls, nem_pril& priloha, const Captions& captions, bool zadost,
                std::function<void()> refresh, QWidget* parent);

    QCheckBox* ucet_cz() const { return ucet_cz_; }
    QCheckBox* ucet_ci() const { return ucet_ci_; }
    QCheckBox* ucet_adr() const { return ucet_adr_; }
    QCheckBox* ucet_h() const { return ucet_h_; }  // null without the cash box
    QPushButton* nacti() const { return nacti_; }

    // The four boxes and the button (the text boxes are never disabled).
    void setChoicesEnabled(bool on);

private:
    QCheckBox* ucet_cz_ = nullptr;
    QCheckBox* ucet_ci_ = nullptr;
    QCheckBox* ucet_adr_ = nullptr;
    QCheckBox* ucet_h_ = nullptr;
    QPushButton* nacti_ = nullptr;
};

}  // namespace dufo::sickness
