#pragma once
// The program-wide settings row PRG_NAST at start-up: the version last run, the error-report
// address, the settings structure version and when to look for a new version.

#include <QDate>
#include <QString>

namespace dufo {

struct AppState;

struct ProgramSettingsCheck {
    bool goOn = true;            // false: the user declined to run an older version
    bool updateDue = false;      // the update window is to be opened
    bool structureDue = false;   // the settings structure message is to be shown
};

// Runs the checks when PRG_NAST exists in ccfnas, opens and has a row (else nothing is due):
// the older-version question (only with K_VERZI), VERZE raised to the running version
// (app.vq_verze), nast_eml_prg and nast_eml_chyby, the structure version against
// VERZE_NASTAVENI and the AKTUAL / POSL_AKT rule. The table is closed afterwards.
ProgramSettingsCheck checkProgramSettings(AppState& app, const QDate& today);

// Whether a check for a new version is due: AKTUAL 1, 2 or 3 and POSL_AKT empty or more than
// 0, 6 or 29 days before today.
bool updateCheckDue(int aktual, const QDate& lastCheck, const QDate& today);

// Stores today in POSL_AKT of PRG_NAST.
bool recordUpdateCheck(AppState& app, const QDate& today);

// The message of a too-low settings structure version.
QString settingsStructureText();

}  // namespace dufo
