#pragma once
// The figures of the year when a settlement dialog opens: which months of the year count, what
// they add up to, the children's credit months of the year (nacti_detir), the employer's
// premiums, the default credits and the first run of the rules.
//
// Over the tables of the choice window's data session (PRAC, DOD, DETI_R, OPRAC, ROKDATA); the
// result set RDP1 of the year stays in the session.

#include "tax/settlement.h"

#include "payroll/yearly/yearly_summary.h"

#include <QString>

#include <array>
#include <span>

namespace dufo {
struct AppState;
class DataSession;
}  // namespace dufo

namespace dufo::tax {

// Whether a month of RDP1 counts in the settlement of its year: a signed month always; an
// unsigned one unless its income was taxed by the final withholding tax.
bool mesicSeZapocita(const Rdp1Row& row);
// Adds a counted month to the record's sums.
void sectiMesic(const Rdp1Row& row, Settlement& r);

// The employer's premiums of the year into pojist0 and poj_celk, by the employment's current
// type (recomputed from the bases for types 0, 7 and 10, the booked ones otherwise).
void pojistne(Settlement& r, int cpom);

// The credits the employee record claims (any non-zero field claims).
struct Prohlaseni {
    bool codpoc = false, codpocm = false, codpocc = false, codpoci = false, codpocp = false, codpocs = false;
    bool psleva_s = false;
};
// The default credits of the year (sleva1 to sleva6, sleva11) and the cleared items cas7 to
// cas12.
void vychoziSlevy(Settlement& r, const Prohlaseni& p);

// One child (or spouse) row of DETI_R of the year: its order and ZTP/P flag month by month.
struct DetiRok {
    std::array<int, 12> por{};
    std::array<bool, 12> ztpp{};
};
// The counters and the number of children with a credit month from the year's rows; true when a
// row was seen.
bool nacti_detir(std::span<const DetiRok> rows, Settlement& r);
// The four lines of the 2015 message, joined by "\n".
QString detiZprava2015();
// nacti_detir over DETI_R of the session: the rows of the employee and qrok; in 2015 with rows
// the message and counters of 0.
void nacti_detir(AppState& app, DataSession& session, Settlement& r);

// Opens the settlement of `ccis` for `year` into `r` (created at 0 by the caller): the employee
// sought in PRAC (false without a message when missing; PRAC stays on the employee), the title
// "Výpočet daně - " and the name into *title, RDP1 built, the months summed, the children, the
// caps' message, the premiums, the default credits and the rules. Messages through vq.
bool otevri(AppState& app, DataSession& session, qint64 ccis, int year, Settlement& r, QString* title = nullptr);

}  // namespace dufo::tax
