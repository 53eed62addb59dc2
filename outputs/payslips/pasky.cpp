// The panel's entry points: the file question of an export, the period's rows, then the work.
#include "outputs/panel/tiskv.h"
#include "outputs/payslips/payslips.h"

namespace dufo::outputs {

bool pasky_tisk(tiskv& panel, bool export_, bool email, const BatchWindow& window)
{
    if (export_) {
        panel.vyb_soubor();
        if (panel.soubor.isEmpty())
            return false;
    }
    if (!panel.vyplaty())
        return false;
    if (export_)
        return paskyExport(panel);
    if (email) {
        paskyMail(panel, window);
        return true;
    }
    return paskyPrint(panel);
}

bool pasky_prehled(tiskv& panel, bool export_)
{
    if (export_) {
        panel.vyb_soubor();
        if (panel.soubor.isEmpty())
            return false;
    }
    if (!panel.vyplaty())
        return false;
    return paskyOverview(panel, export_);
}

}  // namespace dufo::outputs
