/*
 * Decides from the item, the open period and the NEMDATA row alone what the entry form offers,
 * which inputs it opens and whether closing asks about the amount. Both editable and amountChanged
 * start from isCurrentItem, so the main inputs and the closing question are limited to items of
 * the open period.
 */
#include "sickness/entry/nem09_rules.h"

#include "platform/table/engine/workarea.h"
#include "platform/value/runtime.h"

namespace dufo::sickness {

using NemF = rec::NEMDATA::F;

const Components& slozky()
{
    // The two lists are paired by position: "Ošetřování" at index 1 goes with 642. An entry is
    // added to both at the same place.
    static const Components list{
        {QStringLiteral("Nemocenská"), QStringLiteral("Ošetřování"), QStringLiteral("Pen.pom v mateřství"),
         QStringLiteral("Vyrovnávací přísp. v těh."), QStringLiteral("Otcovská popor. péče"),
         QStringLiteral("Dlouhodobé ošetřovné")},
        {641, 642, 643, 644, 645, 646}};
    return list;
}

BenefitKind benefitKindOf(const QString& druh)
{
    const QString d = druh.trimmed().toUpper();
    if (d == QLatin1String("OSE"))
        return BenefitKind::Care;
    if (d == QLatin1String("PPM"))
        return BenefitKind::Maternity;
    return BenefitKind::None;
}

bool isCurrentItem(const rec::NEMDATA& item, int dobdz)
{
    return item.dobd.toInt64() == dobdz;
}

Editable editable(const rec::NEMDATA& item, int dobdz)
{
    const bool current = isCurrentItem(item, dobdz);
    const bool sick = item.dslm.toInt64() == kNemoc;
    Editable e;
    e.dprac = e.dslm = e.datod = e.datdo = e.dcislo = e.ukon = e.ulozit = current;
    e.dcastka = current && sick && item.rucne;
    // The isolation inputs follow the item's own flags and do not depend on the period.
    e.vypocet_iz = item.izolacka;
    e.dcastka_iz = item.izolacka && item.rucne_iz && sick;
    return e;
}

bool amountChanged(const rec::NEMDATA& item, int dobdz, WorkArea& nemdata)
{
    if (!isCurrentItem(item, dobdz) || rt::rtrimBlanks(item.id).isEmpty() || nemdata.eof())
        return false;
    const QString rowId = nemdata.value(NemF::id).value_or(Value()).text();
    // NEMDATA may stand on another item's row, whose amount must not be compared; trailing blanks
    // do not count as a difference.
    if (rt::rtrimBlanks(rowId) != rt::rtrimBlanks(item.id))
        return false;
    if (nemdata.value(NemF::dslm).value_or(Value()).number().toInt64() != kNemoc)
        return false;
    return nemdata.value(NemF::dcastka).value_or(Value()).number() != item.dcastka;
}

}  // namespace dufo::sickness
