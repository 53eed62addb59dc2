/*
 * Opens the window for items of earlier periods by passing the Earlier tag to fmpriloha_n20, which
 * builds the pages and also supplies zapis.
 */
#include "sickness/attachments/ui/fmpriloha_n09.h"

#include "sickness/attachments/ui/priloha_windows.h"

namespace dufo::sickness {

fmpriloha_n09::fmpriloha_n09(AppState& app, nem_pril& priloha, bool& priloha_ano, QWidget* parent)
    : fmpriloha_n20(app, priloha, priloha_ano, Earlier{}, parent)
{
}

bool runFmpriloha_n09(AppState& app, nem_pril& priloha)
{
    return runPrilohaDialog<fmpriloha_n09>(app, priloha);
}

}  // namespace dufo::sickness
