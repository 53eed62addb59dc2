#pragma once
// The employee lists and their spreadsheet export (fmpract): the selection of employees by the
// dialog's filters into PRAC0P, the heading text txpodm, the layout of each choice, and the
// export set PRAC_EXP of 25 columns written by copytoxls.

#include "vq_class/export/copytoxls.h"

#include <QDate>
#include <QString>

namespace dufo {
struct AppState;
class DataSession;
class WorkArea;
}

namespace dufo::employees {

struct EmployeeFilter {
    qint64 prac1 = 0, prac2 = 99999;
    int pstr = 0, pnakl = 0;
    int aktivni = 1;           // 1 active, 2 retired, 3 all
    bool bez_agentur = true;
    int vyber = 1;             // refinement 1..8
    QString stobcan = QStringLiteral("CZ");
    int qdat = 1;              // date rule 1..4
    QDate qdat1, qdat2;
    int jcis = 0;              // health insurer, 0 all
    int sestava = 1;           // layout option 1..7
    QString order = QStringLiteral("CCIS");  // the list's current order field
};

// The refinement's and the date rule's heading, joined by " & ".
QString txpodm(const EmployeeFilter& f);

// The layout file's name of the filter's layout option.
QString employeeListLayout(const EmployeeFilter& f);

// PRAC0P in `session` (PRAC's columns and TISK_ANO) with the selected employees of PRAC, in the
// filter's order; PRAC_CSSZ is read for the pensioners when open. Null when it cannot be made.
WorkArea* selectEmployees(DataSession& session, const EmployeeFilter& f);

// PRAC_EXP from PRAC0P, ordered by employee number (POJ gives the insurer's name).
WorkArea* buildEmployeeExport(DataSession& session, WorkArea& prac0p);

// Selection related to POJ by CPOJ, printed through tiskw with txpodm; PRAC0P closed afterwards.
// True when something was printed or exported.
bool printEmployees(AppState& app, DataSession& session, const EmployeeFilter& f);

// Selection, export set and copytoxls to `file`; the result sets are closed afterwards.
CopyToXlsResult exportEmployees(AppState& app, DataSession& session, const EmployeeFilter& f, const QString& file);

}  // namespace dufo::employees
