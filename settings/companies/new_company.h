#pragma once
// A new company of the companies list: the checks of its name, folder and first period, the
// filling of its folder from the defaults (copy, structure repair, DOD and the built-in wage
// components), the list row; and the renaming of a listed company. Messages go through vq.

#include "platform/value/value.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace dufo {

struct AppState;
class WorkArea;

// The last year whose legal values this program holds.
inline constexpr int kLastValuesYear = 2025;

// The legal values written into DOD of a new company (DSVAT to DMZARH4), field by field in
// writing order. One place, so that it can come from the table of the years' values instead.
QList<std::pair<QString, Value>> newCompanyValues();

// The fields of the defaults' DOD copied into a new company's row.
QStringList copiedDefaultFields();

// Folder names that belong to the program (the template, settings and work folders, the default
// company folder and the last part of each configured folder), never a new company's folder.
QStringList reservedFolderNames(const AppState& app);

// What the dialog holds.
struct CompanyForm {
    QString name;    // "Název firmy:"
    QString folder;  // "Adresář firmy:"
    int period = 0;  // "Počáteční období:"
};

// Where the dialog puts the focus after a refusal.
enum class CompanyField { None, Name, Folder, Period };

// The trimmed folder name checked against the list open under FIRMY, the reserved names and the
// allowed characters; the folder created when missing. True with *fullPath = cesta_h + the name.
bool valadr(AppState& app, const QString& folderName, QString* fullPath);

// Copies the files of one table (its name, a dot and any extension; no .BAK or .TBK) from ccfdef
// into `folder` (as settings store it); an existing file is never overwritten. The count copied.
int copy_file(AppState& app, const QString& table, const QString& folder);

// Puts one wage component into the open SLM: a live row with the number gets the name, kind and
// not-printed flag; otherwise a row with these four fields is appended.
bool pridej_slm(WorkArea& slm, int lcis, const QString& lnaz, const QString& ltyp, bool lnetisk);

// Fills the company folder `fullPath`: the templates copied, the structures repaired, DOD with
// the name, the defaults' fields, the legal values and the working days of `form.period`, the
// built-in components in SLM. Closes every table of the session; ccfcis and the search path are
// as before afterwards.
void dopdata(AppState& app, const CompanyForm& form, const QString& fullPath);

// "Uložit" of a new company: name, period and folder checked, the folder filled when it holds no
// DOD.DBF, the row appended to the list (opened under FIRMY when not open). CompanyField::None
// when the dialog may close, else the field that takes the focus.
CompanyField saveNewCompany(AppState& app, CompanyForm form);

// "Uložit" of a rename: the current row of FIRMY gets the name. CompanyField::None when done.
CompanyField saveRename(AppState& app, const QString& name);

// Whether a live row of FIRMY other than `exceptRecno` (0: none) bears the name (trimmed, as
// stored in 40 characters, either case). The list's position is kept.
bool companyNameTaken(WorkArea& list, const QString& name, qint64 exceptRecno = 0);

}  // namespace dufo
