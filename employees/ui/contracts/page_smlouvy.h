#pragma once
// The card's page "Smlouvy ": the employee's contracts (SMLPRAC), a new contract from a
// template, the contract window and the print of the stored contract.

#include "employees/contracts/contracts.h"
#include "employees/ui/card/card_page.h"
#include "forms/ui/fields/field_controls.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace dufo {
class vq_grid;
}

namespace dufo::employees {

class page_smlouvy : public CardPage {
public:
    page_smlouvy(CardContext& context, QWidget* parent = nullptr);

    void load() override;
    void activated() override;
    void beforeSave() override;

    void zalozit();
    void otevrit();
    void tisk();
    // The chosen template number.
    int chosenTemplate() const;

    vq_grid* grid() const { return grid_; }
    QComboBox* templates() const { return templates_; }
    QPlainTextEdit* text1() const { return text1_; }
    QCheckBox* podpisNe() const { return podpisNe_; }
    QLabel* datum() const { return datum_; }
    QLineEdit* nadpis() const { return nadpis_; }

    // How " Otevřít" opens the contract window (frm_reg "FMSMLOUVAPR", employee, ID); the
    // program's registry unless set.
    std::function<void(qint64 prac, qint64 id)> openContract;

private:
    void refreshCurrent();
    void showChosen();
    void showCurrent();
    WorkArea* list() const;
    Table* smlouvy() const;

    FieldControls fields_;
    vq_grid* grid_;
    QLabel* datum_;
    QLineEdit* nadpis_;
    QPlainTextEdit* text1_;
    QPlainTextEdit* text2_;
    QCheckBox* podpisNe_;
    QCheckBox* datumNe_;
    QComboBox* templates_;
    QMetaObject::Connection rowChanged_;
};

CardPage* makeSmlouvyPage(CardContext& context, QWidget* parent);

}  // namespace dufo::employees
