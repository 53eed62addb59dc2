#pragma once
// The rules of the sick-pay entry form fmnem09 that need no window: the components it offers,
// which of its inputs can be changed for an item, and when its closing asks about the amount.

#include "records/nemdata.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace dufo {
class WorkArea;
}

namespace dufo::sickness {

// The wage compensation of sickness or quarantine; the other components are the benefits of
// the social-security administration, without an amount of the employer.
inline constexpr int kSickness = 641;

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

// Which of the form's inputs can be changed (the others show their value only).
struct Editable {
    bool dprac = false, dslm = false, datod = false, datdo = false, dcislo = false, ukon = false;
    bool ulozit = false;
    bool pr_uraz = false, karantena = false;  // and the two further injury flags
    bool dpokrac = false, dpokrd = false, dhodp = false;  // dpokrd: both continuation counts
    bool dzaplat = false, datzod = false, datzapl = false;  // datzod: pay-from and pay-to
    bool rucne = false, dcastka = false;
    bool dcastka_iz = false, vypocet_iz = false;

    friend bool operator==(const Editable&, const Editable&) = default;
};
Editable editable(const rec::NEMDATA& item, int dobdz);

// Whether closing the form asks "Došlo ke změně dat v částce, uložit ?": the item has an ID,
// `nemdata` stands on its row (the same ID) of component 641, and the item's amount differs from
// the row's.
bool amountChanged(const rec::NEMDATA& item, WorkArea& nemdata);

}  // namespace dufo::sickness
