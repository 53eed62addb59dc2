#pragma once
// The taxable-income certificate of one employee and year (2012 and later): the figures from the
// year summary RDP1, the children on the certificate (DETIP), the dialog of the year and its
// print. The hub calls potvrzeniDp with its employee and year; the figures live until the
// dialog, opened through the runner the hub hands in, closes.

#include "certificates/income/income_figures.h"
#include "payroll/yearly/yearly_summary.h"

#include <QStringList>
#include <functional>
#include <span>
#include <vector>

namespace dufo {
struct AppState;
class DataSession;
class PracTables;
class WorkArea;
}  // namespace dufo

namespace dufo::certificates {

// What the computation reads of the loaded employment besides RDP1.
struct IncomeInput {
    qint64 qcislo = 0;
    int qrok = 0;
    QDate cdatz;       // start of the employment (empty: every row is in it)
    int cpom = 0;      // present employment type (the premiums up to 2020 follow it)
    int prisp_15 = 0;  // kind of the employer's contribution to old-age products, 0 not set
    QDate dat_15;      // date of that contract
};

struct IncomeResult {
    IncomeFigures figures;
    QStringList messages;  // information messages, in the order shown
};

// Whether a row of RDP1 counts on the certificate of `year` (the rest goes to the withholding
// certificate): a signed declaration counts (from 2021 not for a non-resident taxed by
// withholding), an unsigned month counts above the limits of its period, student practice never
// counts from 2014.
bool radekPocita(const Rdp1Row& row, int year);

// The figures of the certificate, the children aside (potvrz09 up to 2020, potvrz21, potvrz23,
// potvrz24, potvrz25 by the year). A year before 2012 gives empty figures.
IncomeResult spocitejPotvrzeni(const IncomeInput& in, std::span<const Rdp1Row> rows);

// One child of DETI or DETI_R as the certificate reads it.
struct ChildInput {
    QString djme, drodc;
    int dood = 0, dodo = 0;  // first and last period of the claim
    bool ztpp = false;
    std::array<int, 12> por{};    // order in each month, 0 not claimed
    std::array<bool, 12> ztppm{}; // the card in each month
};

// A row of DETIP.
struct ChildRow {
    QString djme, drodc, dobd, dobd1, dobd2, dobd3, dobdztp;
};

// The children's rows of the certificate of `year`, then the blank rows (one after children,
// two without). dobd is the claim clamped to the year; dobdztp the months claimed with the card.
// Up to 2014 the name holds the birth number; in 2018 the month columns stay empty.
std::vector<ChildRow> detiPotvrzeni(std::span<const ChildInput> children, int year);

// DETIP in the session, replaced by the rows; null when it cannot be made.
WorkArea* vytvorDetip(DataSession& s, const std::vector<ChildRow>& rows);

// The children of the employee for the year: DETI when it is the company's current year, else
// DETI_R of that year; the spouse left out, in stored order.
std::vector<ChildInput> detiZaRok(DataSession& s, qint64 employee, int year, int currentYear);

// The dialog of the year over the figures (the session is the hub's, stored as
// shared_datasession); it returns when the dialog closes.
using IncomeDialogRunner = std::function<void(IncomeFigures& figures)>;

// The certificate of the hub's employee `cprac` for `rok`: loads him into the hub's payroll
// object, builds RDP1 and DETIP in the hub's session, shows the messages and opens the dialog.
// A year before 2012 is refused with a stop message. The employee's PRAC row is left current.
void potvrzeniDp(AppState& app, DataSession& s, PracTables& prac, qint64 cprac, int rok,
                 const IncomeDialogRunner& openDialog);

// "Tisk" of the dialogs: DETIP padded with blank rows (detipRadky), selected at its first row, and the
// layout of the year printed through tiskw with the figures as its variables.
void tiskPotvrzeniDp(AppState& app, DataSession& s, const IncomeFigures& figures);

}  // namespace dufo::certificates
