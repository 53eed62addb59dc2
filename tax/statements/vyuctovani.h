#pragma once
// The employer's yearly tax statements (window FMVYUC "Vyúčtování daně z příjmů FO") over the
// stored rows of closed periods: the headcount of each month from the employee snapshots OPRAC
// and the tax bases (component 490) of ROKDATA; the month rows of the tax advances (590 and 592),
// refunds (899), bonuses (596) and bonus top-ups (897); the month rows of the withholding tax
// (591), by the period stored or by the month it was paid. Each is printed (r0vyuctd, r0vyuctds
// over xDANE with NADPIS and qrok) or saved as DPZVD6 or DPSVD2.

#include "tax/efile/hlaseni_fu.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace dufo {
struct AppState;
class DataSession;
class WorkArea;
}  // namespace dufo

namespace dufo::tax {

inline constexpr int kPrvniRok = 2010;
inline constexpr int kPosledniRok = 2025;

// Employees counted in each month of `rok` (month -> count; months without any are absent): a
// snapshot of a main employment or an agreement on work activity in employment on the month's
// last day, or a nonzero tax base stored for the month. Nullopt with `error` when a table failed.
std::optional<std::map<int, int>> poc_zam(DataSession& s, int rok, QString* error = nullptr);

// The month rows of the advances: every month with counted employees or with an amount, in
// month order.
std::optional<std::vector<DaneRow>> dane_zaloh(DataSession& s, int rok, const std::map<int, int>& pocty,
                                               QString* error = nullptr);

// The twelve month rows of the withholding tax; with `zapls` the periods from December of the
// year before to November, each counted in the month after it.
std::optional<std::vector<DaneRow>> dane_srazek(DataSession& s, int rok, bool zapls, QString* error = nullptr);

// xDANE of `s` made anew from the rows (MESIC, POCET, DAN and, unless `srazky`, VRATKA, BONUS,
// BONUS_ST), selected at its first row; null with `error` when it could not be made.
WorkArea* vytvor_xdane(DataSession& s, const std::vector<DaneRow>& rows, bool srazky, QString* error = nullptr);

// The logic of FMVYUC in the service object's current session.
class fmvyuc_logic {
public:
    explicit fmvyuc_logic(AppState& app) : app_(app) {}

    // STR (SCIS), SLM (LCIS), DOD, ROKDATA, PRAC (CCIS) and OPRAC; false at the first that fails.
    bool usefiles();
    // The year before the current period's, and its payment-date range.
    void Init();
    // A year within 2010 to 2025; t_rok1 and t_rok2 follow it.
    void setRok(int year);

    int rok = 0;
    int t_rok1 = 0;
    int t_rok2 = 0;
    bool chk_zapls = false;

    // " zálohy": r0vyuctd, or with `soubor` DPZVD6 saved. True when printed or written.
    bool zalohy(bool soubor);
    // " srážky": r0vyuctds, or with `soubor` DPSVD2 saved.
    bool srazky(bool soubor);

private:
    CompanySettings settings();
    bool tisk(const QString& layout, const QString& nadpis);

    AppState& app_;
};

}  // namespace dufo::tax
