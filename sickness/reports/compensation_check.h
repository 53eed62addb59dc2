#pragma once
// The check of the wage compensation (component 641) paid in the closed periods of the current
// period's year: each paid item is recomputed from its own hourly average DPRUM, the year's
// limits and the hours of its plan days paid in its period, and the items whose computed amount
// DCASTKAV differs from the recomputation are listed (NEM1, printed with r_knahrady).
//
// NEM1: every column of NEMDATA, then K_PRUMER1..4 and K_RED1..4 N(10,3) (the average and the
// reduced average the hours of each quarter are paid by), K_HOD1..4 N(10,2) (the hours to pay
// that fall into each quarter of the year) and K_CASTKA N(12,2) (the recomputed compensation).

#include "payroll/compute/rates.h"
#include "records/nemdata.h"
#include "settings/company_settings.h"

#include <array>

namespace dufo {
struct AppState;
class DataSession;
class WorkArea;
}  // namespace dufo

namespace dufo::sickness {

// The daily limits of the check: those the rates table holds for the year of the current period
// DOBDZ, else REDHR1-3 of DOD.
rates::SickLimits limityKontroly(const CompanySettings& cs);

struct NahradaKontrola {
    std::array<Decimal, 4> prumer{}, red{}, hod{};
    Decimal castka;
};

// The recomputation of one paid item: the hours HODnn of its plan days 1 to 22 (day n is
// DEN01 + n - 1) whose state PLACnn is 1 (to pay in the item's period) and whose day lies in the
// year `rok`, by the quarter of the day; for each quarter the 60 % of the reduced average of DPRUM
// (three decimals) times its hours, the sum rounded up to whole crowns.
NahradaKontrola prepocetKontroly(const rec::NEMDATA& item, int rok, const rates::SickLimits& daily);

// NEM1 of the items of component 641 of the year of DOBDZ before DOBDZ. An item without DZAPLAT
// keeps every added column 0; an item whose employee PRAC0 lacks is not recomputed (K_CASTKA 0,
// or DCASTKAV with RUCNE). NEM1 is left current, filtered to the rows whose DCASTKAV differs
// from K_CASTKA; `chyby` their number. Null, with the error through chyba, when not made.
WorkArea* kontrola_nahrad(AppState& app, DataSession& s, const CompanySettings& cs, int* chyby);

}  // namespace dufo::sickness
