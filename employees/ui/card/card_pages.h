#pragma once
// The nine pages of the employee card in the order of their tabs.

#include "employees/ui/card/card_page.h"

#include <vector>

namespace dufo::employees {

struct CardPageEntry {
    int page;            // the page number (1 to 9)
    QString caption;     // the tab's caption
    CardPageFactory make;  // null: the page is not built yet
};

const std::vector<CardPageEntry>& cardPages();

// Stands in for a page that is not built yet.
CardPage* makeMissingPage(CardContext& context, QWidget* parent);

}  // namespace dufo::employees
