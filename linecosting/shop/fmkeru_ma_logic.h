#pragma once
// The line costing of a company whose lines include its shops (window FMKERU_MA): the costing
// run of FMKERU with period rows of the earlier months of the year (lines 1000 + k), the shop
// program's takings and the ledger in place of the bakery, the attendance hours per shop, the
// line 1000 as the total of the shops, sum lines kept out of every other sum, and the layout
// "rlinky1ma". The transport lines run through the shared run over the second company's LINKY.

#include "linecosting/costing/fmkeru_logic.h"

#include "platform/table/file/dbf.h"

#include <QDate>
#include <QList>
#include <QString>

namespace dufo::linecosting {

// NAKLS of the variant: MSOUCET, CLINKY, POCET, OT_DOBA, PLAN_HOD, HODINY (N 11,2), the columns
// of FMKERU's NAKLS from HRUBA to SUM_KC, and SOUCET (true on a sum line).
QList<FieldDef> naklsMaFields();

// "Období: 2013/04" for the period row `linka` (1000 + k) of a run of `obdobi`.
QString nazevObdobi(int obdobi, qint64 linka);

class fmkeru_ma_logic {
public:
    fmkeru_ma_logic(AppState& app, DataSession& session);

    // The tables of FMKERU's first group, then the second company's ZIR_CEN (folder dufovos of
    // D_CESTY, created when missing; skipped while that folder is not set) and ZIR_AGENT of
    // the company folder. False when one could not be opened.
    bool usefiles();
    // The defaults of FMKERU and the shop names of the shop program's DODC taken into LINKY.
    void Init();
    void datumy();

    // The run; false prints with "rlinky1ma", true exports. False when nothing was output.
    bool naklady_linek(bool _export);
    // The transport lines from the second company's LINKY.DBF, printed with "rlinky1" or
    // exported.
    bool naklady_dopravy(bool _export);

    // The steps of the run over PRAC0 and VYPLATY: NAKL1 with the earlier months, NAKLADY0 with
    // the ledger and the shop takings, NAKLS with the attendance, sum lines and ratios.
    bool vypocet(const outputs::SestavaColumns& columns);
    void t_torgel();
    void t_ucto();

    fmkeru_logic zaklad;  // the month, layout, line range, the export file and the shared steps
    QString sl1, sl2, sl3, sl4;
    QDate dat0, dat1, dat2;

private:
    AppState& app_;
    DataSession& s_;
};

}  // namespace dufo::linecosting
