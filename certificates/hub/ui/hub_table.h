#pragma once
// The one table of what the certificate hub runs per certificate and year.
//
// To wire a certificate: in hub_table.cpp give its entry the operation, a function that takes
// the hub (its employee cprac, year rok, periods obd1..obd2, payroll object prac and month flags
// lnPole) and the parent of the dialogs it opens, e.g.
//     {Kind::Zdanitelne, 2021, 2022, QStringLiteral("potvrz21"), &income::potvrz21},
// The hub has stored its data session in shared_datasession before the operation runs. An entry
// without an operation shows that its certificate is not in the program yet; a year without an
// entry is refused with the kind's message.

#include "certificates/hub/dispatch.h"

namespace dufo::certificates {

const std::vector<HubEntry>& hubTable();

}  // namespace dufo::certificates
