/*
 * Finds the attachment window whose code matches and runs it over the caller's object, passing its
 * result straight back. The codes are not spelled out here but come from kodOkna, so the table
 * only ties each PrilohaOkno to its run function.
 */
#include "sickness/attachments/ui/priloha_windows.h"

#include "sickness/attachments/ui/fmpriloha_dl25.h"
#include "sickness/attachments/ui/fmpriloha_n09.h"
#include "sickness/attachments/ui/fmpriloha_n25.h"
#include "sickness/attachments/ui/fmpriloha_os25.h"
#include "sickness/attachments/ui/fmpriloha_ot25.h"
#include "sickness/attachments/ui/fmpriloha_pp25.h"

namespace dufo::sickness {

bool runPriloha(AppState& app, const QString& code, nem_pril& priloha)
{
    using Run = bool (*)(AppState&, nem_pril&);
    // A window without a row here cannot be opened by its code.
    const struct {
        PrilohaOkno okno;
        Run run;
    } windows[] = {
        {PrilohaOkno::n09, &runFmpriloha_n09},   {PrilohaOkno::n20, &runFmpriloha_n20},
        {PrilohaOkno::n25, &runFmpriloha_n25},   {PrilohaOkno::os25, &runFmpriloha_os25},
        {PrilohaOkno::ot25, &runFmpriloha_ot25}, {PrilohaOkno::pp25, &runFmpriloha_pp25},
        {PrilohaOkno::dl25, &runFmpriloha_dl25},
    };
    // Only the incoming code is trimmed and lowered, so kodOkna has to return lower case for a
    // match.
    const QString c = code.trimmed().toLower();
    for (const auto& w : windows)
        if (c == kodOkna(w.okno))
            return w.run(app, priloha);
    // The caller cannot tell this from a window closed without saving.
    return false;
}

}  // namespace dufo::sickness
