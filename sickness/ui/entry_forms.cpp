/*
 * Sends a request to the dialog of the chosen form: the 2009 form takes all four request values,
 * the earlier ones share a runner that takes just novy and pracX.
 */
#include "sickness/ui/entry_forms.h"

#include "platform/table/engine/session.h"
#include "platform/value/value.h"
#include "sickness/ui/fmnem08.h"
#include "sickness/ui/fmnem09.h"
#include "vq_class/app_state.h"

namespace dufo::sickness {

qint64 otevriFormular(AppState& app, DataSession& session, EntryForm form, const EntryRequest& request,
                      QWidget* parent)
{
    switch (form) {
    case EntryForm::Nem09:
        return runFmnem09(app, session, {request.novy, request.pracX, request.zImportu, request.druh});
    case EntryForm::Nem08:
    case EntryForm::Slozkan:
    case EntryForm::Slozkanm:
        return runEarlierForm(app, session, form, request.novy, request.pracX, parent);
    }
    // A form without a case counts as nothing saved.
    return 0;
}

}  // namespace dufo::sickness
