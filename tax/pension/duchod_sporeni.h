#pragma once
// duchod_sporeni: the monthly report of pension-savings premiums PDSHL1 or, as a subsequent
// report, PDSNA1, built from the rows of xDUCH_SPOR (in their current order) and the company
// settings into `txt`, the bytes of the file.

#include "tax/pension/pds_document.h"

#include "platform/value/decimal.h"

#include <vector>

namespace dufo {
class WorkArea;
}

namespace dufo::tax::pension {

// One row of xDUCH_SPOR.
struct DuchSporRow {
    int poradi = 0;
    qint64 ccis = 0;
    QString crodc, prijmeni, jmeno, duch_sml;
    Decimal zaklad, zaloha, preplatek;  // whole crowns
};

// The rows of xDUCH_SPOR in its current order.
std::vector<DuchSporRow> radky(WorkArea& xDuchSpor);

class duchod_sporeni {
public:
    QByteArray txt;
    int rok = 0;
    int mesic = 0;
    bool nasledne = false;
    QString hlas_typ = QStringLiteral("B");
    Decimal kc_pojcelk;
    Decimal kc_pojzaklcelk;

    // Builds the document into txt; false with `error` (the character that cannot be written
    // and its attribute) when it cannot be written, txt then empty.
    bool generuj(const std::vector<DuchSporRow>& rows, const CompanySettings& dod, QString* error = nullptr);
    void vymaz() { txt.clear(); }

    Attributes gen_vd(const CompanySettings& dod) const;
    Attributes gen_vc(const DuchSporRow& row) const;
    Attributes gen_vs() const;
};

}  // namespace dufo::tax::pension
