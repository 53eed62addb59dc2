#pragma once
// The entry forms of a sick-pay item as the sick-note list opens them: modal dialogs in the list's
// data session, which they are handed; for a stored item or an imported notification the caller
// leaves NEMDATA on the item's row. Each form hands back as its result
// (frmmodal::vysledek) the record number of the NEMDATA row that it saved (recnX), 0 when it saved
// nothing, and takes its arguments in this order: new item, the list's employee (0: all), and for
// the form from 2009 also "filed from a notification" and the benefit kind ("OSE", "PPM" or empty).

#include "sickness/list/nemdata_list.h"

#include <QString>

class QWidget;

namespace dufo {
class DataSession;
struct AppState;
}

namespace dufo::sickness {

struct EntryRequest {
    bool novy = false;
    qint64 pracX = 0;
    bool zImportu = false;
    QString druh;
};

// Opens the form and returns recnX (0 when nothing was saved or the form did not open).
qint64 otevriFormular(AppState& app, DataSession& session, EntryForm form, const EntryRequest& request,
                      QWidget* parent = nullptr);

}  // namespace dufo::sickness
