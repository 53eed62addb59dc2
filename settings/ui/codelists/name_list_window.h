#pragma once
// A code list whose detail is its code and its name: the cost centres (fmstred) and the risk
// factors (fmrizika).

#include "settings/ui/codelists/codelist_window.h"

class QLabel;

namespace dufo {
class vq_tbox;
}

namespace dufo::codelists {

struct NameListSetup {
    WindowSetup window;
    QString codeCaption, nameCaption;  // the detail's labels
    QString codeHeader, nameHeader;    // the list's headers
    int nameLength = 20;
};

class NameListWindow : public CodeListWindow {
    Q_OBJECT
public:
    NameListWindow(forms::Desktop& desktop, const NameListSetup& setup);

    QLabel* kod = nullptr;
    vq_tbox* nazev = nullptr;

protected:
    void columns(vq_grid& grid) override;
    void nacti() override;
    bool uloz() override;
    QWidget* nameField() const override;

private:
    QString codeHeader_, nameHeader_;
};

// "Seznam středisek" over STR.
class fmstred : public NameListWindow {
    Q_OBJECT
public:
    explicit fmstred(forms::Desktop& desktop);
};

// "Rizikové faktory" over RIZIKA: one capital letter as the code.
class fmrizika : public NameListWindow {
    Q_OBJECT
public:
    explicit fmrizika(forms::Desktop& desktop);
};

}  // namespace dufo::codelists
