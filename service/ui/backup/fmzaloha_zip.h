#pragma once
// fmzaloha_zip "Uložení dat do zálohy": the folder and the name of the archive, proposed from
// the company settings, and the button that writes it.

#include "forms/ui/frmmodal.h"

class QLineEdit;
class QPushButton;

namespace dufo {

namespace backup { class FolderBox; }

class fmzaloha_zip : public forms::frmmodal {
    Q_OBJECT
public:
    // `cesta_data`: the company folder to archive; `now`: the moment of the proposed name.
    fmzaloha_zip(AppState& app, QString cesta_data, QDateTime now, QWidget* parent = nullptr);

    QString lcslozka;
    QString lcsoubor;

    backup::FolderBox* slozka() const { return slozka_; }
    QLineEdit* soubor() const { return soubor_; }
    QPushButton* vytvorit() const { return vytvorit_; }

protected:
    bool Init(const QList<Value>& params) override;

private:
    void zalohuj();

    QString cesta_data_;
    QDateTime now_;
    backup::FolderBox* slozka_;
    QLineEdit* soubor_;
    QPushButton* vytvorit_;
};

}  // namespace dufo
