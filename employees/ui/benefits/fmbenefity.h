#pragma once
// fmbenefity: the benefit-kind catalogue "Zaměstnanecké benefity" over BENEFITY, a code list
// with the number, the description and the wage component recorded with the kind.

#include "settings/ui/codelists/name_list_window.h"

namespace dufo {
class vq_tbox;
}

namespace dufo::employees {

class fmbenefity : public codelists::NameListWindow {
    Q_OBJECT
public:
    explicit fmbenefity(forms::Desktop& desktop);

    vq_tbox* slozka = nullptr;
    // The wage-component picker over 0-399 standing on the box's number.
    void pickComponent();

protected:
    bool usefiles() override;
    void nacti() override;
    bool uloz() override;
};

}  // namespace dufo::employees
