#pragma once
// Access rights. Ordinary work is open to every signed-in user (pravo_pristupu answers full
// access); the destructive and installation-wide actions are for administrators only: the
// signed-in user's ADMIN flag, read from UZIVATEL at the moment of asking. Every entry point of
// such an action calls smi_spravovat first.

#include "dictionary/repair.h"

#include <QString>
#include <optional>

namespace dufo {

struct AppState;

enum class Sprava {
    OpravaStruktur,      // structure repair
    Reindexace,          // reindex
    Zaloha,              // backup
    Obnova,              // restore
    Precislovani,        // employee renumbering (FMADMIN)
    EditorMzdovehoListu, // wage-sheet editor
    NastaveniProgramu,   // program settings (right 20)
    Uzivatele,           // user administration
    RocniHodnoty,        // year values
    VzdalenaPodpora,     // remote-support program
    KontrolaVerze,       // update check
    DalsiCesty,          // folders of other programs' data (FM_DCESTY)
    OpravaAntivirus,     // data repair for the support programme's reports
};

// The action's name as the refusal names it.
QString nazevSpravy(Sprava what);

// The administrator action behind a program of the main menu (its name as the menu runs it);
// nullopt for a program open to every user. (An administrator's window names its action in its
// declaration; the registry checks it before it opens or brings forward the window.)
std::optional<Sprava> spravaProgramu(const QString& name);

// Whether the signed-in user (uz_cislo) has ADMIN set in UZIVATEL now. False when the table or
// the row cannot be read, or the row is deleted or dismissed.
bool je_admin(const AppState& app);

// The check of every administrator entry point: true for an administrator; otherwise the user
// is told why and the answer is false.
bool smi_spravovat(AppState& app, Sprava what);

// The access level of a right: 2 (full) for every right, except right 20 (the program
// settings), which is 2 only for an administrator and 1 for anyone else.
inline constexpr int kPravoNastaveniProgramu = 20;
int pravo_pristupu(const AppState& app, int right);

// The administrator entry points that exist so far, each behind smi_spravovat: the structure
// repair and the reindex of the menu Správa. nullopt when refused.
std::optional<RepairReport> sprava_opravas(AppState& app, int kind = COMPANY_TABLES, const RepairShell& shell = {});
std::optional<RepairReport> sprava_opravai(AppState& app, const RepairShell& shell = {});
}  // namespace dufo
