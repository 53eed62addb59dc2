#pragma once
// The windows of the benefit-claim attachments: pictures of every page of each (the sick-pay
// item window opens them, priloha_windows.h), staged on an attachment prepared on the demo's
// first sickness item of the open period.

#include "forms/ui/window_declaration.h"

#include <QDate>
#include <memory>

namespace dufo {
struct AppState;
class DataSession;
}

namespace dufo::sickness {

class nem_pril;

// A new attachment of kind `druh` for the employee's item from `datod` to `datdo`, prepared as
// the item window prepares one: the kind, the day of filling (the user's working date), the
// employee, the item's dates, year and number, the decisive period computed and the support
// periods listed, in the session that holds NEM_PRIL, PRAC, PRAC_CSSZ, ROKDATA and NEMDATA. Null
// when the record cannot be made.
std::unique_ptr<nem_pril> preparedAttachment(AppState& app, DataSession& session, qint64 ccis, const QDate& datod,
                                             const QDate& datdo, int druh, const QString& cislo = QString());

// Every window of the library.
forms::WindowDeclarations attachmentWindows();

}  // namespace dufo::sickness
