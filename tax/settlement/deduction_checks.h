#pragma once
// The checks of the non-taxable items of a settlement dialog when the clerk leaves one of them
// (gifts, interest, the contributions): a warning only, the value is used as typed. The limits
// differ by the member of the dialog (its window code, tax::member).

#include "tax/settlement.h"

#include <QString>

namespace dufo::tax {

struct KontrolaOdpoctu {
    bool runs = false;  // the field has a check and its value is positive: its colour is set anew
    QString message;    // empty: the value passes; else the field turns red and this is shown
};

// The check of item `field` ("cas7" ... "cas14") of `r` in the dialog `member`; `caszz` is line 1
// as it stood before the recomputation that follows.
KontrolaOdpoctu kontrolaOdpoctu(const QString& member, const QString& field, const Settlement& r, const Decimal& caszz);

}  // namespace dufo::tax
