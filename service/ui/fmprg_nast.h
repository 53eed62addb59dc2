#pragma once
// FMPRG_NAST "Nastavení programu": the program-wide settings row PRG_NAST of the settings folder,
// edited in a buffer and written by the save bar.

#include "forms/ui/frmedit_child.h"

class QLineEdit;

namespace dufo {

class vq_checkbox;
class vq_optiongroup;

class fmprg_nast : public forms::frmedit_child {
    Q_OBJECT
public:
    explicit fmprg_nast(forms::Desktop& desktop, QWidget* parent = nullptr);

    QLineEdit* verze() const { return verze_; }
    vq_checkbox* kVerzi() const { return kVerzi_; }
    vq_optiongroup* aktual() const { return aktual_; }
    QLineEdit* poslAkt() const { return poslAkt_; }
    QLineEdit* emlPrg() const { return emlPrg_; }
    vq_checkbox* emlChyby() const { return emlChyby_; }

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;

private:
    void load();
    void put(const QString& field, const Value& value);

    QLineEdit* verze_;
    vq_checkbox* kVerzi_;
    vq_optiongroup* aktual_;
    QLineEdit* poslAkt_;
    QLineEdit* emlPrg_;
    vq_checkbox* emlChyby_;
    bool loading_ = false;
};

}  // namespace dufo
