#pragma once
// fmfedit: "Editace údajů firmy", a new company of the companies list or the new name of the
// list's current row. It works in the caller's session, on the list open under FIRMY.

#include "forms/ui/frmmodal.h"

class QLineEdit;
class QPushButton;

namespace dufo {

class obdobi;

class fmfedit : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fmfedit(AppState& app, QWidget* parent = nullptr);

    QLineEdit* nazev() const { return nazev_; }
    QLineEdit* adresar() const { return adresar_; }
    class obdobi* pocatek() const { return obdobi_; }
    QPushButton* ulozit() const { return ulozit_; }
    QPushButton* konec() const { return konec_; }
    bool isNew() const { return new_; }

    void save();

protected:
    // Argument 1: true for a new company, false to rename the list's current row.
    bool Init(const QList<Value>& params) override;

private:
    QLineEdit* nazev_;
    QLineEdit* adresar_;
    class obdobi* obdobi_;
    QPushButton* ulozit_;
    QPushButton* konec_;
    bool new_ = true;
};

}  // namespace dufo
