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
    const QString c = code.trimmed().toLower();
    if (c == kodOkna(PrilohaOkno::n09))
        return runFmpriloha_n09(app, priloha);
    if (c == kodOkna(PrilohaOkno::n20))
        return runFmpriloha_n20(app, priloha);
    if (c == kodOkna(PrilohaOkno::n25))
        return runFmpriloha_n25(app, priloha);
    if (c == kodOkna(PrilohaOkno::os25))
        return runFmpriloha_os25(app, priloha);
    if (c == kodOkna(PrilohaOkno::ot25))
        return runFmpriloha_ot25(app, priloha);
    if (c == kodOkna(PrilohaOkno::pp25))
        return runFmpriloha_pp25(app, priloha);
    if (c == kodOkna(PrilohaOkno::dl25))
        return runFmpriloha_dl25(app, priloha);
    return false;
}

}  // namespace dufo::sickness
