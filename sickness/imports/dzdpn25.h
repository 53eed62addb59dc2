#pragma once
// dzdpn25: the import of the 2025 benefit notifications (care allowance, maternity benefit) of the
// folder DCES_DPN25, an operation of the sick-note list ("Import ozn. DPN25 ostatni "). The same
// course as the e-sick-note import (dzdpn.h), with these differences:
//  - XML_DATA has the benefit layout, in the order read;
//  - before the period check, every notification gets its employee: a maternity notification by
//    the mother's names (after the not-found message it takes no further part; among several the
//    clerk picks one), then the clerk gives its first day (fmdavky25p); a care notification names
//    only the cared-for person, so the clerk names the employee (fmdavky25);
//  - a notification is filed into the item of its employee and decision number of the open
//    period: a start of care and a maternity benefit without one open a new item, a continuation
//    or end without one is refused; a notification left without an employee is not filed.

#include "sickness/imports/dzdpn.h"

namespace dufo::sickness {

ImportResult dzdpn25(AppState& app, DataSession& session, ImportHost& host);

// The period remark of a benefit event for the current period: " Notifikace Ose-Vznik nepatří do
// období:202511-NEULOŽENA !".
QString benefitPeriodRemark(const QString& podani, int dobdz);

}  // namespace dufo::sickness
