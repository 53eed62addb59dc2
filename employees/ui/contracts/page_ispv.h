#pragma once
// The card's page "ISPV": the employee's classification for the earnings statistics.

#include "employees/ui/card/card_page.h"
#include "forms/ui/fields/field_controls.h"

namespace dufo::employees {

class page_ispv : public CardPage {
public:
    page_ispv(CardContext& context, QWidget* parent = nullptr);

    void load() override;
    void beforeSave() override;

    // Leaving the CZ-ISCO box (the first page shows it beside the classification).
    std::function<void()> czIscoLeft;

private:
    FieldControls fields_;
};

CardPage* makeIspvPage(CardContext& context, QWidget* parent);

}  // namespace dufo::employees
