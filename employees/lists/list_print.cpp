/*
 * Makes the list the current area for tiskw, which is not given it directly, then cleans up and
 * returns to the caller's slot whether or not printing worked.
 */
#include "employees/lists/list_print.h"

#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

namespace dufo::employees {

bool printList(AppState& app, DataSession& session, WorkArea& list, const QString& layout, const QString& variable,
               const Value& value, int previous)
{
    // Copied now because the area is looked up again by name after printing.
    const QString alias = list.alias();
    list.goTop();
    session.select(list.slot());
    auto vars = std::make_shared<expr::Variables>();
    vars->set(variable, value);
    const bool printed = print::tiskw(app, layout, {vars, nullptr});
    if (WorkArea* a = session.area(alias))
        a->clearRelations();
    const bool closed = app.vq->closeReported(session, alias, QStringLiteral("TISK"));
    session.select(previous);
    return printed && closed;
}

}  // namespace dufo::employees
