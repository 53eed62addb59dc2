#pragma once
// The rules of the sick-pay entry form fmnem09 that need no window: the components it offers,
// which of its inputs can be changed for an item, and when its closing asks about the amount.

#include "records/nemdata.h"
#include "sickness/nemoc2009.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace dufo {
class WorkArea;
}

namespace dufo::sickness {

// The component drop-down: names shown and the components they stand for.
struct Components {
    QStringList names;
    QList<int> codes;
};
const Components& slozky();

// How the form was asked to fill an item: typed, from an e-sick-note notification, or from a
// 2025 notification of the care allowance ("OSE") or of the maternity benefit ("PPM").
enum class BenefitKind { None, Care, Maternity };
BenefitKind benefitKindOf(const QString& druh);

// An item of the company's current period: only it is edited and saved.
bool isCurrentItem(const rec::NEMDATA& item, int dobdz);

// Which inputs of the item itself can be changed; the compensation inputs follow the recompute
// of the day plan (sickness/day_plan.h, PlanInputs).
struct Editable {
    bool dprac = false, dslm = false, datod = false, datdo = false, dcislo = false, ukon = false;
    bool ulozit = false;
    bool dcastka = false;                          // the amount, corrected by hand
    bool dcastka_iz = false, vypocet_iz = false;  // the isolation allowance and its button

    friend bool operator==(const Editable&, const Editable&) = default;
};
Editable editable(const rec::NEMDATA& item, int dobdz);

// Whether closing the form asks "Došlo ke změně dat v částce, uložit ?": the item belongs to the
// open period `dobdz` and has an ID, `nemdata` stands on its row (the same ID) of component 641,
// and the item's amount differs from the row's. The amounts of a row of another period are never
// written again.
bool amountChanged(const rec::NEMDATA& item, int dobdz, WorkArea& nemdata);

}  // namespace dufo::sickness
