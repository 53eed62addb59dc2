#pragma once
// The logic of the window FMVYUCT_DS "Vyúčtování pojistného na důchodové spoření": for one past
// year each employee's premiums, base and months with pension savings (xDS1) and the month
// totals (xDS2), gathered from ROKDATA and the snapshots OPRAC of the year, corrected by the
// clerk in the window's grids, printed on rvyuct_ds1 / rvyuct_ds2 or written as PDSVD1.
//
// ROKDATA components: 555 premium (adds to the premiums and flags the month), 792 not remitted
// (adds to the supplementary amount), 892 overpaid (subtracts from it), 497 base (added only in
// months flagged for the employee). A snapshot of the year with pension savings flags its month
// and gives the names. Amounts are whole crowns, each addition rounded. Nothing is stored.

#include <QString>

#include <functional>

namespace dufo {
struct AppState;
class WorkArea;
}

namespace dufo::tax::pension {

class fmvyuct_ds_logic {
public:
    explicit fmvyuct_ds_logic(AppState& app) : app_(app) {}

    // The years the window offers.
    static constexpr int kRokOd = 2010;
    static constexpr int kRokDo = 2019;

    // STR (SCIS), SLM (LCIS), DOD, ROKDATA, PRAC (CCIS) and OPRAC in the service object's session,
    // then xDS1 with one blank row and xDS2 with its 12 zero months. False: the window does not
    // open.
    bool usefiles();
    // rok: the year of the current period less 1.
    void Init();

    int rok = 0;

    // " vybrat": xDS1 and xDS2 made anew for `rok` (the grids must be detached first). False
    // with the message shown when a table failed.
    bool vyber();
    // " tisk" (no file wanted) of page 1 "Pracovníci" (rvyuct_ds1 over xDS1) or page 2 "Období"
    // (xDS2 shown by `prohlizeni` first, then rvyuct_ds2); " XML" (file wanted): PDSVD1 from both
    // result sets, proposed as PDSVD1_<year>_<short name>_<date>.xml. True when printed or written.
    bool tiskni(bool soubor, int stranka = 1, const std::function<void(WorkArea&)>& prohlizeni = {});

    WorkArea* xds1() const;
    WorkArea* xds2() const;

private:
    bool vytvor();

    AppState& app_;
};

}  // namespace dufo::tax::pension
