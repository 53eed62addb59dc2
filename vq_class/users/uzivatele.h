#pragma once
// The user administration: pravap (menu "Uživatelé"), uzivatele, and what the users window
// fm_uziv does to UZIVATEL. Every change is written to the table at once.

#include "dictionary/repair.h"
#include "platform/value/value.h"

#include <QString>
#include <optional>

namespace dufo {

struct AppState;
class WorkArea;

// The windows the user administration opens (the Qt ones in the program, fakes in tests).
class UzivateleWindows {
public:
    virtual ~UzivateleWindows() = default;
    // fm_uziv, modal, over the open UZIVATEL.
    virtual void fm_uziv(AppState& app, const QString& rightsWindow) = 0;
    // frmprava over the current row of UZIVATEL; its OK only when fromAdministration.
    virtual void frmprava(AppState& app, bool fromAdministration) = 0;
};

// pravap: refused while a registered window is open; opens UZIVATEL in data session 1 and runs
// uzivatele for an administrator, frmprava on the own row for anyone else. False when the
// table could not be opened.
bool pravap(AppState& app, UzivateleWindows& windows, const RepairShell& shell = {});

// uzivatele: the users window (administrators only; anyone else is refused with a message).
bool uzivatele(AppState& app, UzivateleWindows& windows, const QString& rightsWindow = QString());

// The logic of fm_uziv over the open UZIVATEL.
class UzivateleSprava {
public:
    explicit UzivateleSprava(AppState& app);

    WorkArea* users() const;

    // "vlož": the question; the number to propose (highest + 1) after Yes, nullopt after No.
    std::optional<qint64> vloz();
    // "OK": appends a row with only that number, unless it is 0 or taken (then nothing, quietly).
    bool pridej(qint64 cislo);
    // Del in the password column: asks, and on Yes empties JM_HESLO and JM_HASH.
    bool zrusHeslo(qint64 recno);
    // Grid edits, written at once.
    bool nastavJmeno(qint64 recno, const QString& jmeno);
    bool nastavAdmin(qint64 recno, bool admin);
    bool nastavZrusen(qint64 recno, bool zrusen);
    // "nastav": loads that user's rights into osecurity; "konec": the signed-in user's again.
    void nactiPrava(qint64 recno);
    void obnovPravaPrihlaseneho();

private:
    bool write(qint64 recno, const char* field, const Value& v);
    AppState& app_;
};

}  // namespace dufo
