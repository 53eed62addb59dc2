#pragma once
// The printed notice: the layout (RCSSZ1, RCSSZ2, RCSSZ3) driven by the one-row cursor tisk1,
// reading the notice through `in` (every property of the record by name, and `cinnost`, the
// kind of activity spelt out); and the printed list of a batch's notices (rcsszh3 over POM1).

#include "vq_class/print/report_output.h"

#include <QString>

#include <memory>

namespace dufo {
struct AppState;
class DataSession;
}  // namespace dufo

namespace dufo::onz {
class cssz;
}

namespace dufo::cssz {

// The layout of a notice of layout version `verze`.
QString noticeLayout(int verze);
std::shared_ptr<const print::ReportObject> noticeObject(const onz::cssz& zaznam);

// Prints the notice as it stands; the selected work area is kept.
bool tiskNotice(AppState& app, DataSession& session, const onz::cssz& zaznam);
// Prints the list of the batch (the current row of POM1 kept).
bool tiskSeznamu(AppState& app, DataSession& session);

}  // namespace dufo::cssz
