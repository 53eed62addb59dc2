#pragma once
// What the certificate hub calls for the dialogs of the earnings certificates (the range
// certificates print at once: prumerny_vydelek and cisty_vydelek of earnings.h):
//     up_2012(hub)      the labour-office confirmation for a year before 2019 (fmup_2012)
//     up_2020(hub)      the same from 2019 (fmup_2019)
//     potvrcssz(hub)    the garnishment data of the social-security confirmation (fmexcssz)
// Each fills the hand-over values, stores the hub's data session in shared_datasession, opens
// its modal dialog and returns when it closes.

#include "certificates/earnings/earnings.h"
#include "forms/ui/window_declaration.h"

namespace dufo::certificates {

void up_2012(HubState& hub);
void up_2020(HubState& hub);
// up_2012 or up_2020 by the hub's year.
void up_rok(HubState& hub);
void potvrcssz(HubState& hub);

// The pictures of fmup_2012, fmup_2019 and fmexcssz.
forms::WindowDeclarations earningsWindows();

}  // namespace dufo::certificates
