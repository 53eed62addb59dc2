#pragma once
// Page 2 of the employee card: tax and insurance.

#include "employees/ui/card/card_page.h"
#include "platform/value/value.h"

#include <functional>
#include <map>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace dufo {

class FieldControls;
class vq_optiongroup;
namespace forms {
class PageLayout;
}

namespace employees {

class page_dane : public CardPage {
public:
    page_dane(CardContext& context, QWidget* parent = nullptr);
    ~page_dane() override;

    void load() override;
    void activated() override;

    // The notice dialog of the employer's discount (typ 1 to 3), opened when its date is set.
    std::function<void(int typ)> fmsl_sp;

    int zdanX() const;
    QLineEdit* box(const QString& field) const;
    QCheckBox* checkBox(const QString& field) const;
    vq_optiongroup* declaration() const { return zdan_; }
    QComboBox* okruhList() const { return okruh_; }
    QLineEdit* zp50Box() const { return zp50_; }
    QLineEdit* dppInsurerName() const { return dppName_; }
    QLineEdit* savingsInsurerName() const { return duchName_; }
    // The set label or zero mark beside a field ("2570", " X ").
    QLabel* setLabel(const QString& field) const;
    QLabel* zeroLabel(const QString& field) const;
    void sleva_sp(int typ);
    // The pension insurer picker (rows of POJ with JDPP); preset: on the current number.
    void pickDppInsurer(bool preset);
    // While the picker of a double click is up, leaving the field looks nothing up.
    bool db_cl = false;
    void declarationSwitched(int option);

private:
    struct Ui;
    void enableDeclaration();
    void enableDpp(bool on);
    void enableAccount(bool on);
    void discountChanged(bool on);
    void showDppInsurer();
    void dppInsurerLeft();
    void pickDate(const QString& field);
    void putField(const QString& field, const Value& value);

    std::unique_ptr<FieldControls> fields_;
    std::unique_ptr<forms::PageLayout> layout_;
    vq_optiongroup* zdan_ = nullptr;
    QComboBox* okruh_ = nullptr;
    QLineEdit* zp50_ = nullptr;
    QLineEdit* dppName_ = nullptr;
    QLineEdit* duchName_ = nullptr;
    std::map<QString, QLabel*> setLabels_, zeroLabels_;
    QList<QWidget*> dppControls_, discountControls_;
    bool discountEnabled_ = false;
};

CardPage* makePageDane(CardContext& context, QWidget* parent);

}  // namespace employees
}  // namespace dufo
