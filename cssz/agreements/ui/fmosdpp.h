#pragma once
// FMOSDPP "Oprav, storno výkaz příjmů DPP": the report on agreements built by hand, row by row,
// mainly for corrections and cancellations, for the period shown; printed with rvpzzdpp and
// sent as the VPDPP file. Its rows live in POM_DPP of its own session and go with the window.

#include "cssz/agreements/fmosdpp_logic.h"
#include "forms/ui/frmparent.h"
#include "forms/ui/window_declaration.h"
#include "vq_class/ui/controls/period_controls.h"

class QPushButton;

namespace dufo::cssz {

class DppRowsView;

// "Pro období:": the arrows step by one month across years; 202407 to 210012. A typed period
// before 202407 is refused with "Období až od 202407".
class DppObdobi : public obdobi {
    Q_OBJECT
public:
    explicit DppObdobi(QWidget* parent = nullptr);
    void stepBy(int steps) override;
    std::function<void()> refused;

protected:
    void fixup(QString& input) const override;
};

class fmosdpp : public forms::frmparent {
    Q_OBJECT
public:
    explicit fmosdpp(forms::Desktop& desktop);

    DppRowsView* rows() const { return rows_; }
    DppObdobi* period() const { return obd_; }
    QPushButton* ulozButton() const { return uloz_; }
    QPushButton* vymazButton() const { return vymaz_; }
    QPushButton* tiskButton() const { return tisk_; }
    QPushButton* odeslaniButton() const { return odeslani_; }

    int obdobi() const;
    // The worker of the number box: looked up, else the picker on it.
    void pracovnik(bool picker);
    void uloz();
    void vymaz();
    void tisk();
    void odeslani();
    // Ticking an action box: its check.
    void akce(DppBox box);

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;

private:
    void takeWorker();

    DppRowsView* rows_;
    DppObdobi* obd_;
    QPushButton *uloz_, *vymaz_, *tisk_, *odeslani_, *konec_;
};

forms::WindowDeclaration fmosdppWindow();

}  // namespace dufo::cssz
