#pragma once
// fmzaloha_unzip "Obnovení dat ze zálohy": the folder of the archives, the list of the newest of
// them and the button that restores the chosen one over the company's data.

#include "service/backup/backup.h"
#include "forms/ui/frmmodal.h"

class QComboBox;
class QPushButton;

namespace dufo {

namespace backup { class FolderBox; }

class fmzaloha_unzip : public forms::frmmodal {
    Q_OBJECT
public:
    fmzaloha_unzip(AppState& app, QString cesta_data, QWidget* parent = nullptr);

    QString lcslozka;
    QString lcsoubor;
    QString lcsoubor1;  // the prefix of the listed archives
    QList<backup::Listed> zalohy;

    // Reads the list of archives of lcslozka again.
    void nacti_zalohy();

    backup::FolderBox* slozka() const { return slozka_; }
    QComboBox* soubor() const { return soubor_; }
    QPushButton* obnovit() const { return obnovit_; }

protected:
    bool Init(const QList<Value>& params) override;

private:
    void obnov();

    QString cesta_data_;
    backup::FolderBox* slozka_;
    QComboBox* soubor_;
    QPushButton* obnovit_;
};

}  // namespace dufo
