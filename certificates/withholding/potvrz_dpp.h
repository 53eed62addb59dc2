#pragma once
// The certificate of income taxed by the final withholding (agreements to perform work, small
// employments under the month's limit, non-residents taxed by withholding) of one employee and
// year: the taken months of RDP1, their sums and the dialog of the year, which prints the form.
// Nothing is stored.

#include "payroll/yearly/yearly_summary.h"
#include "platform/value/decimal.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <span>

namespace dufo {
struct AppState;
class DataSession;
class PracTables;
namespace expr {
class Variables;
}
}  // namespace dufo

namespace dufo::certificates {

// What the dialog shows and the layout reads while the certificate is open.
struct PotvrzDpp {
    qint64 qcislo = 0;
    int qrok = 0;
    int qrezident = 1;
    Decimal pzakl, pzakl1, pupoj, pdp;
    QString txx_mesice;
    std::array<bool, 12> mesice{};  // the taken months

    std::shared_ptr<expr::Variables> variables() const;
};

// True when the row of RDP1 is taxed by the final withholding of its month.
bool srazkovaDan(const Rdp1Row& row);

// The figures over the rows of RDP1 for `employee` and `year`.
PotvrzDpp spocitej_dpp(qint64 employee, int year, std::span<const Rdp1Row> rows);

// The month list of twelve flags: single months and ranges joined by commas ("1-3,6,9").
QString tx_mesice(const std::array<bool, 12>& flags);

// The dialog and the layout of a year (from 2014).
QString dppDialog(int year);
QString dppLayout(int year);
// The edition label of the dialog ("Vzor 12 (2025)").
QString dppVzor(int year);

// The rows of RDP1 as the summary left them in the session.
std::vector<Rdp1Row> rdp1Dpp(DataSession& session);

// "Tisk" of the dialog: the layout of the year over a one-row POM_TISK, closed afterwards.
bool dpp_tisk(AppState& app, DataSession& session, const PotvrzDpp& p);

// Opens the dialog of the year on the figures; it ends when the dialog closes.
using DppDialog = std::function<void(PotvrzDpp&)>;

// The certificate hub's members, one per range of years: each loads `prac` with the employee
// (the employee's PRAC row current), builds RDP1 of `rok`, sums the taken months and opens
// `dialog`. `lnPole` (elements 1 to 12), when given, gets the month flags (potvrz_dpp25).
void potvrz_dpp(PracTables& prac, qint64 cprac, int rok, const DppDialog& dialog);
void potvrz_dpp18(PracTables& prac, qint64 cprac, int rok, const DppDialog& dialog);
void potvrz_dpp21(PracTables& prac, qint64 cprac, int rok, const DppDialog& dialog);
void potvrz_dpp23(PracTables& prac, qint64 cprac, int rok, const DppDialog& dialog);
void potvrz_dpp25(PracTables& prac, qint64 cprac, int rok, const DppDialog& dialog,
                  std::array<bool, 13>* lnPole = nullptr);

// The member of `rok` (2014 and later); false for an earlier year, where nothing runs.
bool potvrz_dpp_roku(PracTables& prac, qint64 cprac, int rok, const DppDialog& dialog,
                     std::array<bool, 13>* lnPole = nullptr);

}  // namespace dufo::certificates
