#pragma once
// "Pracovní zařazení": the catalogue of job classifications (ZARAZENI) on the code-list window.

#include "settings/ui/codelists/name_list_window.h"

namespace dufo::employees {

class fmzarazeni : public codelists::NameListWindow {
    Q_OBJECT
public:
    explicit fmzarazeni(forms::Desktop& desktop);

protected:
    void columns(vq_grid& grid) override;
};

}  // namespace dufo::employees
