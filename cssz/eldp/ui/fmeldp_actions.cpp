// The sheet list's actions before their work is there: nothing done, nothing shown.
#include "cssz/eldp/ui/fmeldp_actions.h"

namespace dufo::cssz {

void oprava_eldp(fmeldp&) {}
void tisk_eldp(fmeldp&) {}
void email_eldp(fmeldp&) {}

}  // namespace dufo::cssz
