#pragma once
// The company at start-up and at a change of company: the companies list FIRMY of the settings
// folder, the choice from it, the opening of the company (nastav_firmu) and the period that the
// background window stores back into the list.

#include <QString>

#include <functional>

namespace dufo {

struct AppState;
class WorkArea;

// The company's payroll year of this version and the periods that open without a question.
inline constexpr int kPayrollYear = 2025;
inline constexpr int kFirstPeriod = 202413;
inline constexpr int kLastPeriod = 202513;

// Whether a CESTA of the companies list names a company folder: after trimming, 1 to 20
// characters 0-9, A-Z (either case) and "_". Anything else (empty, "..\x", "C:\x", "/x") is not
// a folder of the list.
bool isCompanyFolderName(const QString& cesta);
// The company folder of a valid CESTA: cesta_h + CESTA trimmed + "\"; "" for an invalid one.
QString companyFolderOf(const AppState& app, const QString& cesta);

// The companies list of the settings folder: "FIRMY", or "FIRMY" + ccfcfi when that is 1 to 9,
// with ccfnas before it.
QString companyListFile(const AppState& app);
inline const QString kCompanyListAlias = QStringLiteral("FIRMY");

enum class CompanyChoice {
    Skipped,     // no list, or an empty one: ccfcis stays as configured
    Chosen,      // firma and ccfcis were set from the chosen row
    NoneChosen,  // the list stood on no live row with a valid folder: ccfcis stays as configured
    EndProgram,  // the user ended the program from the list (ikonec)
};

// The choice of start-up in multi-company mode. Opens the list under the alias FIRMY in the
// service object's session, gives it the column OBDOBI N(6) when missing (when the exclusive
// reopening fails it goes on without it), fills each OBDOBI of 0 from DOBDZ of that company's
// DOD, and, when the list has rows, sets ikonec false and calls `choose`, which leaves the list
// on the chosen row and sets ikonec to end the program. The list is closed afterwards.
CompanyChoice chooseCompany(AppState& app, const std::function<void(AppState&)>& choose);

// Opens the company whose folder is ccfcis and sets the company globals. False when DOD cannot be
// opened (exit_x set) or the user declines its period (je_to_ok false); then the company state is
// cleared: obdobi 0, firma "", xxheslo_pdf "", dnu 0, tdnu "", cfg_keru_ma false and the main
// caption without a company. On success exit_x is false.
bool nastav_firmu(AppState& app);

// The main caption before a company is open: "VQ-DUFO  verze " + the version.
QString programCaption(const AppState& app);

// What the background window does when its period is set in multi-company mode: the list row
// of the open company, found by its folder (CESTA against ccfcis), takes DOBDZ of DOD (from the
// DOD open in the service object's session, else read from ccfcis). Nothing happens when the mode
// is off, the list or DOD cannot be opened, or no row has the company's folder. True when a row
// was written.
bool storePeriodInCompanyList(AppState& app);

}  // namespace dufo
