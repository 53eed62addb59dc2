#pragma once
// The card's "Mzda, doprava" page: how the attendance imports turn attendance into wage rows,
// the variable-pay bound, and the vehicle assigned in the transport program.

#include "employees/transport/vehicles.h"
#include "employees/ui/card/card_page.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace dufo {

class vq_combobox;
class vq_datum;
class vq_tbox;

namespace employees {

class page_mzda : public CardPage {
public:
    page_mzda(CardContext& context, QWidget* parent = nullptr);

    void load() override;
    void activated() override;
    void beforeSave() override;

    vq_combobox* typ() const { return typ_; }
    vq_tbox* castka() const { return castka_; }
    vq_tbox* slm() const { return slm_; }
    vq_tbox* slmp() const { return slmp_; }
    QLabel* slmNazev() const { return slmNazev_; }
    QLabel* slmpNazev() const { return slmpNazev_; }
    vq_tbox* pohyblivy() const { return pohyblivy_; }
    vq_combobox* vozidlo() const { return vozidlo_; }
    vq_datum* datum() const { return datum_; }
    QPushButton* zapsat() const { return zapsat_; }

    // A component number typed or picked: its name, and (for the fund box) the wage type.
    void componentChosen(bool fund, int number);
    void pickComponent(bool fund);

private:
    WorkArea* prac() const;
    void write();

    vq_combobox* typ_;
    vq_tbox* castka_;
    vq_tbox* slm_;
    vq_tbox* slmp_;
    QLabel* slmNazev_;
    QLabel* slmpNazev_;
    QCheckBox* neimport_;
    vq_tbox* pohyblivy_;
    vq_combobox* vozidlo_;
    vq_datum* datum_;
    QPushButton* zapsat_;
    transport::VehicleList vehicles_;
};

CardPage* makeMzdaPage(CardContext& context, QWidget* parent);

}  // namespace employees
}  // namespace dufo
