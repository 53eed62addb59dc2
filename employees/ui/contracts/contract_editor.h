#pragma once
// The template editor fmsmlouva (SMLVZORY, with its print button) and the contract editor
// fmsmlouvapr (SMLOUVY): the same controls over one buffered table, saved through the edit
// window's protocol without record stamps.

#include "forms/ui/fields/field_controls.h"
#include "forms/ui/frmedit_child.h"

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace dufo {
class vq_optiongroup;
}

namespace dufo::employees {

class ContractEditor : public forms::frmedit_child {
    Q_OBJECT
public:
    void ulozeni_dat(int kind) override;

    QLineEdit* popis() const { return popis_; }
    QPlainTextEdit* text1() const { return text1_; }
    vq_optiongroup* druh() const { return druh_; }

protected:
    ContractEditor(forms::Desktop& desktop, const QString& alias, const QString& popisCaption);
    // The bar's read-only fields ("Číslo:", or "ID:" and "Pracovník:").
    QHBoxLayout* bar() const { return bar_; }
    FieldControls& fields() { return fields_; }
    bool openTables(const QStringList& tables);

    QString alias_;

private:
    FieldControls fields_;
    QLineEdit* popis_;
    QPlainTextEdit* text1_;
    vq_optiongroup* druh_;
    QHBoxLayout* bar_;
};

class fmsmlouva : public ContractEditor {
    Q_OBJECT
public:
    explicit fmsmlouva(forms::Desktop& desktop);
    // Prints the template as it stands in the editor, unsaved changes included.
    void tisk();
    QToolButton* printButton() const { return print_; }

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;

private:
    QLabel* cislo_;
    QToolButton* print_;
};

class fmsmlouvapr : public ContractEditor {
    Q_OBJECT
public:
    explicit fmsmlouvapr(forms::Desktop& desktop);
    QLabel* employee() const { return employee_; }

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;

private:
    QLabel* id_;
    QLabel* employee_;
};

}  // namespace dufo::employees
