#pragma once
// The result sets of the costing run: their layouts, the value columns of a line, and the steps
// that fill NAKL1, NAKLADY0 and NAKLS.

#include "outputs/linecosts/nakl_linek.h"
#include "linecosting/costing/fmkeru_logic.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/file/dbf.h"
#include "platform/value/decimal.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <map>

namespace dufo {
class WorkArea;
}

namespace dufo::linecosting {

// The value columns of a line, in the order of NAKLS; SocpojS, which NAKLS lacks, last.
enum class Col {
    Pocet, Hodiny, Hruba, Socpoj, Zdrpoj, Shruba, Cista, Kc1, Kc2, Kc3, Kc4, Nahrady,
    FaPocet, FaHodiny, FaCastka, NaklOst, VynosKc, VynosPoc, VynosKc1, VynosPoc1, VynosKc2, VynosPoc2,
    SocpojS,
};
constexpr int kCols = int(Col::SocpojS) + 1;

struct LineValues {
    std::array<Decimal, kCols> v{};
    Decimal& operator[](Col c) { return v[size_t(c)]; }
    const Decimal& operator[](Col c) const { return v[size_t(c)]; }
};

// The field of a value column (name, type, width, decimals).
FieldDef colField(Col c);

QList<FieldDef> nakl1Fields();
QList<FieldDef> naklady0Fields();
QList<FieldDef> naklsFields();
// The value columns alone (C_SUMY).
QList<FieldDef> lineValueFields();

// Which pay rows a run takes into NAKL1. Fmkeru: every fixed component (641, 400, 500, 501, 510,
// 600 and -5 with its hours) and each layout list that holds the component. BezSlevy: the same
// without 501, whose discount then lowers no costs. Prodejny: 641, 400, 500, 510 and 600, and a
// component that a layout list holds; -5 counts (pocet 1, its amount as the hours) only when a
// list holds it.
enum class Nakl1Rezim { Fmkeru, BezSlevy, Prodejny };

// Appends the NAKL1 rows of pay amounts in batches.
class Nakl1Pridej {
public:
    Nakl1Pridej(WorkArea& nakl1, const outputs::SestavaColumns& columns, Nakl1Rezim rezim);
    // The rows of one pay amount on `linka`: its fixed column and each list column.
    void pridej(qint64 linka, qint64 ccis, int slm, const Decimal& castka, const Decimal& hodiny);
    // The rows written; false when one could not be.
    bool dokonci();

private:
    void add(qint64 linka, qint64 ccis, std::initializer_list<std::pair<Col, Decimal>> values);
    const outputs::SestavaColumns& columns_;
    Nakl1Rezim rezim_;
    RecordBuilder b_;
    std::array<int, kCols> idx_{};
    int fLinka_ = -1, fCcis_ = -1;
    bool ok_ = true;
};

// NAKL1 from the pay rows (DPRAC, DSLM, DHOD, DCASTKA) as `rezim` takes them, on the line that
// `lineOf` gives the employee.
bool fillNakl1(WorkArea& vyplaty, WorkArea& nakl1, const outputs::SestavaColumns& columns,
               const std::function<qint64(qint64 ccis)>& lineOf, Nakl1Rezim rezim = Nakl1Rezim::Fmkeru);
// NAKL1 summed per line into NAKLADY0, source "DUFO".
bool sumNakl1(WorkArea& nakl1, WorkArea& naklady0);
// NAKLADY0 summed per line over every source.
std::map<qint64, LineValues> sumNaklady0(WorkArea& naklady0);
// The values into the current row of an area with the value columns.
void writeLineValues(WorkArea& area, const LineValues& values);

struct NaklsRow {
    qint64 linka = 0;
    int msoucet = 0;
    QString nazev;
    LineValues values;
    Decimal nakl_celk, sum_kc;
    Pomery pomery;
    // Written where the result set has the columns OT_DOBA, PLAN_HOD and SOUCET.
    Decimal ot_doba, plan_hod;
    bool soucet = false;
};
bool writeNakls(WorkArea& nakls, const std::map<qint64, NaklsRow>& rows);

// The transport lines, 400 to 499 and 600 to 699, which the costing does not show.
constexpr bool jeDopravniLinka(qint64 linka) { return (linka >= 400 && linka <= 499) || (linka >= 600 && linka <= 699); }

}  // namespace dufo::linecosting
