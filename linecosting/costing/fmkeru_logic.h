#pragma once
// The line costing run of the window FMKERU: one month's wage costs per production line from
// the payroll run, the revenues of the accounting program and of the bakery program, the
// agency workers' invoiced hours, the sum lines of LINKY, totals and ratios, printed with
// "rlinky1" or written to a spreadsheet. The window holds this object and calls it; every
// result set lives in the window's data session.
//
// Result sets of a run: PRAC0 and VYPLATY (kept while the month stays), NAKL1 (one row per
// contribution of a pay row), NAKLADY0 (one row per line and source: "DUFO", "ORVA", "ZIRW"),
// NAKLS (one row per line, ordered by line, the transport lines 400-499 and 600-699 filtered
// out), C_SUMY (the last sums of a sum line), UCTO1, ZIRW0 and ZIRW1S. They are private to the
// session, so two workstations running at once never share them; each run replaces the
// previous one's whole.

#include "outputs/linecosts/nakl_linek.h"
#include "outputs/panel/tiskv.h"
#include "platform/table/file/dbf.h"

#include <QList>
#include <QString>

#include <functional>
#include <utility>

namespace dufo {
struct AppState;
class DataSession;
}  // namespace dufo

namespace dufo::linecosting {

// The ratios of one line: cost per piece (2 places), revenue per unit of cost (5 places) and
// cost in percent of revenue (2 places); a ratio whose divisor is not above 0 stays 0.
struct Pomery {
    Decimal nakl_ks, fakt_nakl, nakl_fakt;
};
Pomery pomery(const Decimal& nakl_celk, const Decimal& vynos_kc, const Decimal& kusy);

// The account number as the ledger step compares it: with leading zeros to 3 + the analytic
// digits (dpau; 0 counts as 2), and asterisks when it has more digits than that.
QString textUctu(qint64 ucet, int dpau);

// Whether an account prefix of LINKY.u_vynosy names revenue accounts: its leading number is
// not 0.
bool platnaPredpona(const QString& prefix);

class fmkeru_logic {
public:
    fmkeru_logic(AppState& app, DataSession& session);

    // The window's tables in its session (the first group through openTable, then the ZIR
    // tables of the company folder, created when missing), the refresh of ZIR_LINKY and the
    // orders of STR, SLM and POJ. False when a table could not be opened: what was opened is
    // closed again.
    bool usefiles();
    // The first group of the window's tables (DOD to D_CESTY) and the orders of STR, SLM and
    // POJ; false (what was opened closed again) when one could not be opened.
    bool otevriTabulky();
    // The defaults: the open month, lines 0-999, the layout list and its first layout.
    void Init();

    // The run; with `_export` the file is asked for first and the rows go to it, otherwise the
    // layout rlinky1 prints. False when nothing was computed or the output failed.
    bool naklady_linek(bool _export);
    // The costing of the transport lines of the shop variant's window: the run with its
    // differences (no discount of component 501, the bakery step without its message and
    // question, only the lines 400-499 and 600-699 shown), over the LINKY open at the time.
    bool naklady_linekvos(bool _export);

    // PRAC0 and VYPLATY of the month (built once per month).
    bool vyplaty();
    bool prac0();
    // The export file of the run into `soubor` (empty: none).
    void vyb_soubor();
    // The ledger step and the bakery step: their rows appended to NAKLADY0.
    void t_ucto();
    void t_zirw(bool tiche = false);

    // The ledger step with its variations: the periods from `od` to the run's month, the
    // account numbers a DPAU reads (empty: every account), the line a row of a period goes to.
    struct UctoVolby {
        int od = 0;
        std::function<bool(qint64 ucet, int dpau)> ucty;
        std::function<qint64(qint64 linka, int obdobi)> linka;
    };
    void t_ucto(const UctoVolby& volby);

    // Steps 4 to 12 of the run over PRAC0 and VYPLATY, without output: NAKL1, NAKLADY0 (with the
    // ledger and bakery steps), NAKLS. False when a result set could not be made.
    bool vypocet(const outputs::SestavaColumns& columns, bool doprava = false);

    // The line range kept in order when one of its inputs is left.
    void opustLinka1();
    void opustLinka2();
    // Before the product dialog: every linka 199 of ZIR_CEN becomes 198, ordered by product at
    // its first row. Before the line transfer dialog: ZIR_LINKY by bakery line at its first row.
    void pripravCenik();
    void pripravLinky();

    AppState& app;
    DataSession& session;

    int obdobi = 0;
    qint64 id_sestava = 0;
    QList<std::pair<QString, qint64>> sestavy;
    int linka1 = 0;
    int linka2 = 999;
    QString soubor;
    int obdobi_o() const { return panel_.obdobi_o; }
    int obdobi_v() const { return panel_.obdobi_v; }
    // The export file question (prompt, button, type); empty: cancelled.
    std::function<QString(const QString&, const QString&, const QString&)> chooseFile;

    // One row of a source appended to NAKLADY0.
    bool appendNaklady(const QString& puvod, qint64 linka, const FieldValues& values);
    // The output of NAKLS (open, its shown rows in line order): the file `soubor` with its
    // message, or `layout` printed with the run's variables; NAKL1 and NAKLS closed afterwards.
    bool tiskniNakls(bool _export, const outputs::SestavaColumns& columns, const QString& layout);
    // The panel that holds PRAC0 and VYPLATY of the month (and the session switch).
    outputs::tiskv& panel() { return panel_; }

private:
    bool vystup(bool _export, bool doprava, const QString& layout);
    outputs::tiskv panel_;
};

}  // namespace dufo::linecosting
