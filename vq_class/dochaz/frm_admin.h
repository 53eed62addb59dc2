#pragma once
// The attendance library's form manager: the shell's frm_admin with the field-property lookup
// of the database container. It does not make itself the program's frm_app.

#include "forms/frm_admin.h"
#include "vq_class/app_state.h"

#include <QString>

namespace dufo {
class WorkArea;
}

namespace dufo::dochaz {

class frm_admin : public forms::frm_admin {
public:
    explicit frm_admin(AppState& app);

    // A property of table.field as the database container describes it ("" or "caption": the
    // caption, "inputmask", "type", "comment"), read in the data session shared_datasession with
    // the table open there (opened as TAB_VL for the call when no area of that name is open).
    // Empty text when either name is empty (after a message), or the table cannot be opened or
    // is not in the container. The service object's data session and the session's selected area
    // are as before afterwards.
    QString vrat_vl_pol(const QString& table, const QString& field, const QString& property = {});

    // The container's relations as the temporary result set RELACE in shared_datasession.
    WorkArea* zjisti_relace();

    // This manager grants every right: nothing to disable.
    void set_security() {}

private:
    frm_admin(AppState& app, forms::frm_admin* previous);
    AppState& app_;
};

}  // namespace dufo::dochaz
