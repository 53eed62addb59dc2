#pragma once
// vyuctovani_ds: the yearly statement of pension-savings premiums PDSVD1, built from the rows of
// xDS1 (one per employee, in employee order) and xDS2 (the 12 months) and the year into `txt`,
// the bytes of the file. A month whose base, premiums and supplementary amount are all 0 has no
// sentence.

#include "tax/pension/pds_document.h"

#include "platform/value/decimal.h"

#include <array>
#include <vector>

namespace dufo {
class WorkArea;
}

namespace dufo::tax::pension {

// One row of xDS1.
struct Ds1Row {
    qint64 ccis = 0;
    QString cpri, cjme, duch_sml;
    std::array<bool, 12> m{};  // m01 .. m12
    Decimal zaklad, zalohy, dodatecne;
};

// One row of xDS2.
struct Ds2Row {
    int mesic = 0;
    Decimal zaklad, zalohy, dodatecne;
};

std::vector<Ds1Row> radkyDs1(WorkArea& xDs1);
std::vector<Ds2Row> radkyDs2(WorkArea& xDs2);

class vyuctovani_ds {
public:
    QByteArray txt;
    int rok = 0;

    // Builds the document into txt; false with `error` (the character that cannot be written
    // and its attribute) when it cannot be written, txt then empty.
    bool generuj(const std::vector<Ds1Row>& ds1, const std::vector<Ds2Row>& ds2, const CompanySettings& dod,
                 QString* error = nullptr);
    void vymaz() { txt.clear(); }

    Attributes gen_vd(const CompanySettings& dod) const;
    static Attributes gen_vc(const Ds1Row& row);
    static Attributes gen_vs(const Ds2Row& row);
};

}  // namespace dufo::tax::pension
