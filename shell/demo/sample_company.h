#pragma once
// A generated company for the demo installation, the tests and the benchmarks: every company
// table created in app.ccfcis by the structure repair, then filled, deterministically from a
// seed, with the settings row (the current structure version, the legal values of the period's
// year and its working days and holidays as the year's values and the calendar give them), the
// code lists, N employees of every employment type (main employments most of them, further
// employments of some, agreements, executives, registered-only ...), their children, permanent
// deductions and garnishments, sick-pay items of the period, and for everyone who is paid a
// wage type on the card (monthly or hourly), its standing row and a month of wage rows (about
// 30 per employee) over his working days in the period. Registered-only employees and the one
// who left before the period have no wage rows.

#include <QString>
#include <cstdint>

namespace dufo {

struct AppState;

namespace sample {

struct CompanyOptions {
    int employees = 100;
    std::uint32_t seed = 1;
    int period = 202503;  // DOD.DOBDZ
    int wageRows = 30;    // wage rows of an employee, about
};

struct CompanyFigures {
    int employees = 0;
    int wageRows = 0;
    int sickItems = 0;
    int permanentRows = 0;
    int children = 0;
};

// A scratch installation under `root` for tests and benchmarks: the folders DATA_NAST, DATA and
// PRAC made, app's start folder, ccfnas, ccfcis and search path (PRAC, DATA) set on them. False
// when a folder cannot be made.
bool prepareInstallation(AppState& app, const QString& root);

// Makes the company tables in app.ccfcis (the folder must exist) and fills them; sets
// app.obdobi to the period. False with the reason (also for a period of a year whose legal
// values the program does not hold).
bool makeCompany(AppState& app, const CompanyOptions& options, CompanyFigures* figures = nullptr,
                 QString* error = nullptr);

// Opens, shared, in the service object's data session, the tables the payroll run and the
// period steps read (DOD, PRAC, SLM, MESDATA, NEMDATA, TRVDATA, ROKDATA, OPRAC, POJ, STR, DETI)
// with the orders they are used in (PRAC and OPRAC by CCIS, SLM by LCIS, POJ by JCIS).
bool openCompany(AppState& app, QString* error = nullptr);

}  // namespace sample
}  // namespace dufo
