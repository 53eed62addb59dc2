#pragma once
// fmkeru_agent "Zadání fakturace za pracovníky po linkách": the agency workers' hours of one
// month per line, edited, imported from attendance data and saved.

#include "forms/ui/frmmodal.h"

class QLineEdit;
class QPushButton;

namespace dufo {
struct AppState;
class vq_grid;
}  // namespace dufo

namespace dufo::linecosting {

// The button "Doplnění fakturovaných hodin" of both costing windows: prepares ZIR_AGENT1 and
// CELK_AGENT1 of `obdobi` in the window's session `dataSession` (LINKY, PRAC, ZIR_AGENT,
// D_CESTY, DOD and ZIR_LINKY open there) and opens the dialog on them; returns when it closes.
void doplneniFakturovanychHodin(AppState& app, int dataSession, int obdobi);

class fmkeru_agent : public forms::frmmodal {
    Q_OBJECT
public:
    fmkeru_agent(AppState& app, int obdobi, QWidget* parent = nullptr);

    vq_grid* horni() const { return horni_; }
    vq_grid* dolni() const { return dolni_; }
    QPushButton* ulozitButton() const { return ulozit_; }
    QPushButton* importButton() const { return import_; }
    QLineEdit* obdobiBox() const { return obdobiBox_; }

    int poc_linek = 0;
    QList<int> pole_linek;

    void spocti(bool vse);
    void ulozit();
    void importDochazky();

protected:
    bool Init(const QList<Value>& params) override;

private:
    void sloupce();

    int obdobi_;
    QLineEdit* obdobiBox_;
    vq_grid* horni_;
    vq_grid* dolni_;
    QPushButton* ulozit_;
    QPushButton* import_;
};

}  // namespace dufo::linecosting
