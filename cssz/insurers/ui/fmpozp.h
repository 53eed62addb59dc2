#pragma once
// fmpozp "Přihlášky a odhlášky zaměstnanců - zdravotní pojištění": the registrations and
// deregistrations with the health insurers of the current period and later, a modal dialog in the
// employee list's data session (PRAC, POJ, DOD open there). The list lives while the dialog is
// open; nothing is stored.

#include "forms/ui/frmmodal.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace dufo {
class vq_combobox;
class vq_datum;
class vq_grid;
class WorkArea;
}

namespace dufo::cssz {

class fmpozp : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fmpozp(AppState& app, QWidget* parent = nullptr);

    int jcis = 0;
    bool partlink = false;

    vq_grid* grid() const { return grid_; }
    vq_combobox* pojistovna() const { return poj_; }
    QCheckBox* zmeny() const { return zmeny_; }
    QCheckBox* partlinkBox() const { return partlink_; }
    QLineEdit* tmesic() const { return tmesic_; }
    vq_datum* tdate() const { return tdate_; }
    QPushButton* tisk() const { return tisk_; }
    QPushButton* exportButton() const { return export_; }
    WorkArea* list() const;

    void chooseInsurer(int index);
    void setOnlyChanges(bool on);
    void print();
    void exportFile();
    void addRow();
    void untickAll();

protected:
    bool Init(const QList<Value>& params) override;

private:
    void applyFilter();
    vq_grid* grid_ = nullptr;
    vq_combobox* poj_ = nullptr;
    QCheckBox *zmeny_ = nullptr, *partlink_ = nullptr;
    QLineEdit* tmesic_ = nullptr;
    vq_datum* tdate_ = nullptr;
    QPushButton *tisk_ = nullptr, *export_ = nullptr;
};

}  // namespace dufo::cssz
