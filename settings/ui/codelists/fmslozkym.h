#pragma once
// fmslozkym: the wage-component list "Složky mzdy" over SLM.

#include "settings/ui/codelists/codelist_window.h"

class QLabel;
class QGroupBox;

namespace dufo {
class vq_tbox;
class vq_checkbox;
class vq_combobox;
class vq_optiongroup;
}  // namespace dufo

namespace dufo::codelists {

class NumberBox;

class fmslozkym : public CodeListWindow {
    Q_OBJECT
public:
    explicit fmslozkym(forms::Desktop& desktop);

    // The detail page's controls, for tests.
    QLabel* cislo = nullptr;
    vq_tbox* nazev = nullptr;
    vq_optiongroup* typ = nullptr;
    vq_optiongroup* procenta = nullptr;
    NumberBox* sazba = nullptr;
    QLabel* jednotkaTypu = nullptr;
    NumberBox* md = nullptr;
    NumberBox* dal = nullptr;
    QLabel* ucty2Label = nullptr;
    NumberBox* md2 = nullptr;
    NumberBox* dal2 = nullptr;
    vq_checkbox* netisk = nullptr;
    vq_checkbox* otazka = nullptr;
    vq_checkbox* natp = nullptr;
    vq_checkbox* dp = nullptr;
    vq_checkbox* sp = nullptr;
    vq_checkbox* zp = nullptr;
    vq_combobox* odmena = nullptr;
    vq_checkbox* prumerNe = nullptr;
    vq_checkbox* zaruceAno = nullptr;
    vq_tbox* jednotka = nullptr;

    // The dependent state of the detail page (after a load and a change of the type).
    void nastav();

protected:
    void columns(vq_grid& grid) override;
    void nacti() override;
    bool uloz() override;
    QWidget* nameField() const override;

private:
    int lcis_ = 0;
};

}  // namespace dufo::codelists
