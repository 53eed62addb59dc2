#pragma once
// The quarterly earnings survey export of fmispv "Export dat pro ISPV": MI.DBF, the employer's row
// with the totals of the chosen quarter, and MP.DBF, one row per employee in a main or further
// employment cumulated from January to the end of the chosen quarter (ascending CCIS). Computed
// from the stored rows of closed periods (ROKDATA), the sick-pay items (NEMDATA), the employee
// records (PRAC) and their period snapshots (OPRAC) of the service object's data session.
//
// Both files are dBase III tables in code page 1250. They are built in a private temporary folder
// and each is written to the chosen folder by a checked write, so that two workstations never
// share a work file and a failed write is never reported as written.

#include "platform/value/decimal.h"
#include "settings/company_settings.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <map>
#include <optional>

namespace dufo {
struct AppState;
struct FieldDef;
}  // namespace dufo

namespace dufo::outputs {

// A range of consecutive periods of one year: one quarter.
struct IspvRange {
    int first = 0;  // YYYYMM
    int last = 0;
    QDate firstDay() const;
    QDate lastDay() const;
    int periods() const { return last - first + 1; }
};
IspvRange ispvQuarter(int rok, int ctvrtleti);

// Working days of a range for the head-counts: Monday to Friday that are no public holiday of the
// calendar (the fixed days, Easter Monday of every year, Good Friday from 2016).
int ispvWorkingDays(const IspvRange& range);
// "Počet prac dnů: " and "  hodin: " with the working days and eight times them.
QString ispvDaysText(int days);
// The floor of the average hourly earnings: the hourly minimum wage of the year from the legal
// values the program holds, else DMZDAH of the company settings.
Decimal ispvHourlyFloor(int rok, const Decimal& dmzdah);

// One employee row of a quarter (MP1): the fields of MP and the kind of employment.
struct IspvRow {
    qint64 ccis = 0;
    int cpom = 0;
    // "last": the values of the chosen quarter
    QString ico, idzam, pohlavi, stobc, vzdelani, oborvzd, invald, mistovp, czicse, zamest, czisco, nazpoz, vedouci,
        kontopd;
    int roknar = 0;
    int konecep = 0;
    Decimal dobazam, prumvyd;
    // "sum": added quarter by quarter
    Decimal evid_dny, fondsta, fondsje, odpracd, prescas, abscelk, absplac, absdovol, absnemoc, absnemz;
    Decimal mzda, poprav, poneprav, prippcas, priplat, nahrady, nahrnemz, pohotov;
};

// The totals of a computed range outside the employee rows.
struct IspvTotals {
    Decimal odstupne, odmdpcq, hoddpcq, odmdppq, hoddppq, odmstatq;
    int pocfyz = 0;
    int pocfyzp = 0;
    int workingDays = 0;
};

// The field lists of MI and MP as the survey takes them.
QList<FieldDef> miFields();
QList<FieldDef> mpFields();

class fmispv_logic {
public:
    explicit fmispv_logic(AppState& app) : app_(app) {}

    // Opens DOD, PRAC, OPRAC, ROKDATA and NEMDATA in the service object's session; false at the
    // first that fails (the service object has reported it).
    bool usefiles();
    // The year of the open period, quarter 1.
    void Init();

    int rok = 0;
    int ctvrtleti = 1;
    int mesic = 0;  // the last month of the chosen quarter, set by the export
    IspvTotals totals;  // of the last computed range

    // Asks for the folder the files go to: the start folder given, the chosen one back, or an
    // empty text when the user gave up.
    using FolderQuestion = std::function<QString(const QString& start)>;

    // "Export": refuses a quarter that is not closed; computes MI and MP, asks for the folder and
    // writes MI.DBF and MP.DBF there. True when both files were written.
    bool exportuj(const FolderQuestion& folder);

    // The folder the question starts at: the export folder ccfexp when it exists, else the home
    // folder.
    QString startFolder() const;

    // What the export computes, for the window's tests: the rows of the chosen quarter (MP1 of the
    // chosen quarter) and the cumulated MP rows by CCIS. Both need the tables of usefiles.
    bool compute(QList<IspvRow>* quarter, std::map<qint64, IspvRow>* cumulated);

private:
    struct Data;
    bool load(Data& d);
    IspvTotals headCounts(const Data& d, const IspvRange& range, bool show);
    QList<IspvRow> rows(const Data& d, const IspvRange& range, IspvTotals& totals);
    bool writeTables(const QString& folder, const QList<IspvRow>& quarter, const std::map<qint64, IspvRow>& mp,
                     QString* miPath, QString* mpPath, QString* error);

    AppState& app_;
    CompanySettings cs_;
};

}  // namespace dufo::outputs
