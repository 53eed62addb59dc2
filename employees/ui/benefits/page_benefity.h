#pragma once
// The card's "Benefity" page: the employee's yearly limits with what remains of them, the
// drawings, and the buttons that add, edit and delete a drawing (stored at once).

#include "employees/ui/card/card_page.h"
#include "vq_class/ui/dochaz/buttons.h"

namespace dufo {

class vq_grid;

namespace employees {

namespace benefits {
struct Drawing;
}

class page_benefity : public CardPage {
public:
    page_benefity(CardContext& context, QWidget* parent = nullptr);

    void load() override;

    // Rebuilds both lists; true.
    bool nastav_benefity();

    vq_grid* limity() const { return limity_; }
    vq_grid* cerpani() const { return cerpani_; }
    dochaz::cmdbutton* novy() const { return novy_; }
    dochaz::cmdbutton* editace() const { return editace_; }
    dochaz::cmdbutton* smazani() const { return smazani_; }

private:
    void newDrawing();
    void editDrawing();
    // The drawing dialog over `zaznam`; a saved drawing is stored and the page refilled.
    void runDrawing(benefits::Drawing& zaznam);
    void deleteDrawing();

    vq_grid* limity_;
    vq_grid* cerpani_;
    dochaz::cmdbutton* novy_;
    dochaz::cmdbutton* editace_;
    dochaz::cmdbutton* smazani_;
};

CardPage* makeBenefityPage(CardContext& context, QWidget* parent);

}  // namespace employees
}  // namespace dufo
