#pragma once
// How the sick-pay item window opens the attachment windows. Each is modal over the caller's
// attachment object, prepared as the item window prepares it (nova or nacti, the kind, the
// employee by pracovnik, the item's dates and number, the bases in PRIL_ZAKL by vyp_prum or from
// ZAKLADY, the support periods), in the caller's data session: the caller puts its session into
// app.shared_datasession first. A window edits the object and PRIL_ZAKL in place and stores
// nothing; the caller stores the attachment (uloz) when the result says "Uložit" was pressed
// (lbPRILOHA_ANO).
//
//     app.shared_datasession = session.id();
//     if (runPriloha(app, attachmentWindow(druh, startPeriod, itemPeriod), pril)) ... pril.uloz();
//
// The payment-change request (fmpriloha_z20.h) sets no flag: the caller stores after it however
// it was closed.

#include <QString>

namespace dufo {
struct AppState;
}

namespace dufo::sickness {

class nem_pril;

// The window of `code` ("fmpriloha_n09", "fmpriloha_n20", "fmpriloha_n25", "fmpriloha_os25",
// "fmpriloha_ot25", "fmpriloha_pp25", "fmpriloha_dl25", any case) over the attachment; true when
// it was closed with "Uložit". An unknown code opens nothing (false).
bool runPriloha(AppState& app, const QString& code, nem_pril& priloha);

// One window of class D over the attachment; true after "Uložit".
template <class D>
bool runPrilohaDialog(AppState& app, nem_pril& priloha)
{
    bool priloha_ano = false;
    D dialog(app, priloha, priloha_ano);
    dialog.run();
    return priloha_ano;
}

}  // namespace dufo::sickness
