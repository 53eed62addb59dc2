#pragma once
// FMEDIT_MZDY "Úprava mzdového listu pracovníka": one employee's stored rows of one closed
// period, edited in memory, recomputed and saved back into ROKDATA (service/wagesheet).

#include "service/wagesheet/wage_sheet.h"
#include "forms/ui/frmchild.h"

#include <memory>

class QLabel;
class QLineEdit;
class QTableView;

namespace dufo {

class vq_checkbox;
class vq_commandbutton;
class WageSheetModel;

class fmedit_mzdy : public forms::frmchild {
    Q_OBJECT
public:
    explicit fmedit_mzdy(forms::Desktop& desktop, QWidget* parent = nullptr);
    ~fmedit_mzdy() override;

    wagesheet::WageSheet* sheet() const { return sheet_.get(); }
    QTableView* grid() const { return grid_; }
    QLineEdit* componentField() const { return slozka_; }
    vq_checkbox* dppBox() const { return dpp_; }
    vq_commandbutton* button(const QString& caption) const;

    // The buttons' work, also for tests.
    void spocti();
    void nuluj();
    void pridatPolozku();
    void smazatPolozku();
    void aktualizovat();
    void prepocitat();
    void nastav();
    void ulozitZmeny();

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;

private:
    void refresh(bool toFirst);
    int currentRow() const;
    Decimal averageWage(int period);

    std::unique_ptr<wagesheet::WageSheet> sheet_;
    WageSheetModel* model_ = nullptr;
    QLabel* cislo_;
    QLabel* jmeno_;
    QLabel* obdobi_;
    QTableView* grid_;
    QLineEdit* slozka_;
    vq_checkbox* dpp_;
    QList<vq_commandbutton*> buttons_;
};

}  // namespace dufo
