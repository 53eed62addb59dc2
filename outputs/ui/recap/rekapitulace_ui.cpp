// The panel's recapitulation with its dialog.
#include "outputs/panel/tiskv.h"
#include "outputs/ui/recap/fmtisk_rek.h"

namespace dufo::outputs {

bool rekapitulace(tiskv& panel)
{
    return rekapitulace(panel, [&panel](RecapChoice& choice) {
        fmtisk_rek dialog(panel.app, choice);
        dialog.run();
        choice = dialog.choice();
    });
}

}  // namespace dufo::outputs
