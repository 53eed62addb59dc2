// The panel's recapitulation with its dialog.
#include "outputs/panel/tiskv.h"
#include "outputs/ui/recap/fmtisk_rek.h"

namespace dufo::outputs {

bool rekapitulace(tiskv& panel, QWidget* parent)
{
    return rekapitulace(panel, [&panel, parent](RecapChoice& choice) {
        fmtisk_rek dialog(panel.app, choice, parent);
        dialog.run();
        choice = dialog.choice();
    });
}

}  // namespace dufo::outputs
