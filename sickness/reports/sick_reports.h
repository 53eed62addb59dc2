#pragma once
// The sickness reports of the window fmnemoc "Nemocenské dávky", over the sick-pay items NEMDATA
// of the window's data session (with PRAC under the alias PRAC0, SLM and DOD):
//   - the days of sickness per employee and month of a year, in working or calendar days:
//     POMD1 (PRAC, JMENO, CELKEM, M01..M12), printed with R2NEMOC and the variables qrok, qtext;
//   - every item of a range of periods: PNEMD, printed with r0nemocm (qobd1, qobd2);
//   - the sickness-insurance items (components 610 to 646) of one employee or a range of
//     employees within a range of periods: PNEMD with RECN, printed with r1nemocm (qobd1, qobd2,
//     qprac1, qprac2);
//   - the check of the wage compensation of the year (compensation_check.h).
//
// A day of sickness is a day from DATOD to DATDO; an item without DATDO has not ended and counts
// to the last day of its period. CELKEM holds a whole year (N 6,2).

#include "settings/company_settings.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace dufo {
struct AppState;
class DataSession;
class WorkArea;
namespace expr {
class Variables;
}
}  // namespace dufo

namespace dufo::sickness {

inline constexpr qint64 kLastEmployee = 9999999999LL;  // employee numbers are ten digits

// POMD1 of the year `rok`: one row per employee with an item whose period lies in the year;
// each month counts the days of sickness that fall into it once, however many items cover them
// (with `pracovni` only Monday to Friday, public holidays included). Ordered by JMENO and PRAC when
// the company sorts by name (JMENO then filled from PRAC0), else by PRAC; related to PRAC0.
// Null with `error` set when it could not be made.
WorkArea* dny_nemoci(DataSession& s, int rok, bool pracovni, const CompanySettings& cs, QString* error = nullptr);

// The items of the periods obd1..obd2 in PNEMD for r0nemocm: ordered by component, period and
// employee (by name: component, period and JMENO); an open item counts to its period's end.
WorkArea* polozky_obdobi(AppState& app, DataSession& s, int obd1, int obd2, const CompanySettings& cs);

// The items of components 610 to 646 of the employees prac1..prac2 in the periods obd1..obd2 in
// PNEMD for r1nemocm, with RECN: ordered by employee and RECN (by name: JMENO and RECN); the days
// end at DATDO whenever it lies within the period.
WorkArea* polozky_pracovniku(AppState& app, DataSession& s, int obd1, int obd2, qint64 prac1, qint64 prac2,
                             const CompanySettings& cs);

// The logic of fmnemoc: its tables, its inputs and its four outputs.
class fmnemoc_logic {
public:
    explicit fmnemoc_logic(AppState& app) : app_(app) {}

    // Opens STR (SCIS), SLM (LCIS), DOD, NEMDATA and PRAC as PRAC0 (CCIS) in the service object's
    // session; false (the window does not open) when one of them cannot be opened.
    bool usefiles();
    // The year and both periods from the current period; one employee, 0; the range everyone.
    void Init();

    int rok = 0;
    int obd1 = 0;
    int obd2 = 0;
    bool interval = false;  // "Interval" (else "Pracovník")
    qint64 prac = 0;
    qint64 prac1 = 0;
    qint64 prac2 = kLastEmployee;

    // Surname and first name of an employee of PRAC0; nullopt when there is none of that number.
    std::optional<QString> jmeno(qint64 ccis);

    // "Pracovní" (true) and "Kalendářní": R2NEMOC of the year.
    bool dny(bool pracovni);
    // "Tisk" of the items of the periods: r0nemocm.
    bool prehled();
    // "Tisk" of the employees: r1nemocm for the one employee or the range.
    bool pracovnici();
    // "Tisk" of the check: r_knahrady with the differences, else "Žádné chyby nebyly nalezeny.".
    bool kontrola();

private:
    CompanySettings settings();
    // qobd1 and qobd2.
    std::shared_ptr<expr::Variables> periods() const;
    // Runs `build` under the wait window "Připravuji data ...".
    bool prepared(const std::function<bool()>& build);
    // Prints `layout` over `alias` (made the current work area) with the variables, then closes it.
    bool print(const QString& layout, const QString& alias, std::shared_ptr<expr::Variables> variables);

    AppState& app_;
};

}  // namespace dufo::sickness
