#pragma once
// The password change dialog fm_zheslo and the first administrator's dialog.

#include "forms/ui/frmmodal.h"

class QLineEdit;
class QPushButton;

namespace dufo {
struct AppState;
class vq_heslo;
}

namespace dufo::users {

class fm_zheslo : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fm_zheslo(AppState& app, QWidget* parent = nullptr);

    vq_heslo* puvodni() const { return puvodni_; }
    vq_heslo* nove() const { return nove_; }
    vq_heslo* znovu() const { return znovu_; }
    QPushButton* ulozit() const { return ulozit_; }
    QPushButton* konec() const { return konec_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    vq_heslo* puvodni_;
    vq_heslo* nove_;
    vq_heslo* znovu_;
    QPushButton* ulozit_;
    QPushButton* konec_;
};

// Asks for the name and password of the first administrator of an empty users table and creates
// that user (zaloz_prvniho_spravce); accepted when created.
class fm_prvni_spravce : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fm_prvni_spravce(AppState& app, QWidget* parent = nullptr);

    QLineEdit* jmeno() const { return jmeno_; }
    vq_heslo* heslo() const { return heslo_; }
    vq_heslo* znovu() const { return znovu_; }
    QPushButton* zalozit() const { return zalozit_; }

private:
    AppState& app_;
    QLineEdit* jmeno_;
    vq_heslo* heslo_;
    vq_heslo* znovu_;
    QPushButton* zalozit_;
};

}  // namespace dufo::users
