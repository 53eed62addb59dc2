// The rows of a payroll run.
#include "payroll/tables/vyplaty_layout.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/vyplaty.h"

namespace dufo {

const QList<FieldDef>& vyplatyFields()
{
    // Built at the first call and kept for the whole run, so the reference returned stays valid.
    static const QList<FieldDef> fields = rec::tableFields<rec::VYPLATY>();
    return fields;
}

WorkArea* cre_cur_v(DataSession& session, int kind)
{
    // Any other kind is refused before a cursor of that name could be replaced.
    if (kind != 1 && kind != 2)
        return nullptr;
    return session.createCursor(kind == 1 ? QStringLiteral("VYPLATC") : QStringLiteral("VYPLATY"),
                                vyplatyFields());
}

}  // namespace dufo
