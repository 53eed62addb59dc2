#pragma once
// fmpoj: the list of health insurers, pension funds and pension-saving companies over POJ.

#include "settings/ui/codelists/codelist_window.h"

class QLabel;

namespace dufo {
class vq_tbox;
class vq_checkbox;
}  // namespace dufo

namespace dufo::codelists {

class NumberBox;

class fmpoj : public CodeListWindow {
    Q_OBJECT
public:
    explicit fmpoj(forms::Desktop& desktop);

    QLabel* cislo = nullptr;
    vq_tbox* nazev = nullptr;
    vq_tbox* ucet = nullptr;
    NumberBox* variabilni = nullptr;
    NumberBox* konstantni = nullptr;
    NumberBox* kod = nullptr;
    vq_tbox* nazev1 = nullptr;
    vq_tbox* nazev2 = nullptr;
    vq_tbox* ulice = nullptr;
    NumberBox* psc = nullptr;
    vq_tbox* mesto = nullptr;
    vq_tbox* telefon = nullptr;
    vq_tbox* fax = nullptr;
    vq_tbox* email = nullptr;
    vq_tbox* osoba = nullptr;
    vq_tbox* export_ = nullptr;
    vq_checkbox* penzijni = nullptr;
    vq_checkbox* duchodove = nullptr;

    // The enabling of the variable symbol and the insurer code by the two kind flags.
    void nastav();
    // The folder dialog of the export folder (a double click on it); a chosen folder is written
    // into the current row at once, a cancelled dialog keeps the stored folder.
    void vyberAdresar();

protected:
    void columns(vq_grid& grid) override;
    void nacti() override;
    bool uloz() override;
    QWidget* nameField() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace dufo::codelists
