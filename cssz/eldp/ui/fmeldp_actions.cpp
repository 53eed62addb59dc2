// The sheet list's buttons "Oprava ELDP", "Tisk" and "E-mail": the correction in the editor of
// the list's year, the print and the mail of the marked sheets.
#include "cssz/eldp/ui/fmeldp_actions.h"

#include "cssz/eldp/eldp09.h"
#include "cssz/eldp/print/eldp_print.h"
#include "cssz/eldp/print/sheet_rows.h"
#include "cssz/eldp/ui/fmeldp.h"
#include "cssz/eldp/ui/fmeldp09.h"
#include "cssz/eldp/ui/fmeldpe.h"

#include "forms/ui/pickers/fmdatum.h"
#include "platform/table/engine/session.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::cssz {

namespace {

eldp::SheetRange rangeOf(fmeldp& list) { return {list.rok(), list.prac1(), list.prac2()}; }

// The editor D over the sheet, in the list's data session; its okX.
template <class D>
bool edit(fmeldp& list, eldp09& sheet)
{
    AppState& app = list.app();
    app.shared_datasession = list.dataSession();
    D dialog(app, sheet, &list);
    dialog.run();
    return dialog.okX;
}

}  // namespace

void oprava_eldp(fmeldp& list)
{
    if (!list.eldp())
        return;
    if (list.rok() >= 2009)
        eldp::oprav_09(list.app(), list.session(), [&](eldp09& sheet) { return edit<fmeldp09>(list, sheet); });
    else
        eldp::oprav_08(list.app(), list.session(), [&](eldp09& sheet) { return edit<fmeldpe>(list, sheet); });
}

void tisk_eldp(fmeldp& list)
{
    AppState& app = list.app();
    app.vq->nastavds(Value(list.dataSession()));  // the print reads the list's tables
    eldp::tiskEldp(app, rangeOf(list), [&app](const QString& prompt, const QDate& byDefault) {
        return pickers::fmdatum(app, prompt, byDefault);
    });
}

void email_eldp(fmeldp& list)
{
    list.app().vq->nastavds(Value(list.dataSession()));
    eldp::mailEldp(list.app(), rangeOf(list));
}

}  // namespace dufo::cssz
