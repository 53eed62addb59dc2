#pragma once
// The claim lists of the 2020 wage-compensation programme ("Antivirus") for one closed period,
// from the stored rows ROKDATA, the sick-pay items NEMDATA and the employees PRAC: regime A
// (quarantine and closure by government order), regime B (related economic difficulties) and
// regime A PLUS (closure from 1 October 2020). The printed set antivir_c, one row per employee.
//
// The programme caps the refund per employee and month (39 000 in A, 29 000 in B, 50 000 in
// A PLUS): every regime gathers the employee's lines of the period into one line with the sums
// (HRUBA_C, ZP_NAKL_C, SP_NAKL_C, also copied into HRUBA, ZP_NAKLAD, SP_NAKLAD) and caps
// that line's claim once, so that an employee with several stored rows of a component cannot
// claim the cap more than once.

#include "platform/value/decimal.h"

#include <QString>

#include <optional>
#include <vector>

namespace dufo {
struct AppState;
struct CompanySettings;
class DataSession;
class WorkArea;
}

namespace dufo::cssz {

enum class AntivirRezim { A, B, APlus };

// One line of a claim list (the columns of antivir_a, antivir_b and antivir_c).
struct AntivirRadek {
    qint64 ccis = 0;
    QString cjme, cpri, crod, ctitl;
    Decimal hruba, sp_naklad, zp_naklad;
    bool karantena = false;
    int cpom = 0;
    int obdobi = 0;
    Decimal celkem;
    Decimal hruba_c, zp_naklad_c, sp_naklad_c;
};

// The first period that the window offers (typed) and that its arrows reach.
inline constexpr int kAntivirPrvniPsane = 202002;
inline constexpr int kAntivirPrvniSipkou = 202003;

// The window's period on opening: the month before the company's open period `dobdz`.
int antivirObdobi(int dobdz);
// A period moved by `kroky` months (month 13 is January of the next year, 00 December before).
int antivirKrok(int obdobi, int kroky);

// The claim of one line: (compensation + health + social costs) times the regime's share,
// rounded to two decimals, capped.
Decimal antivirNarok(AntivirRezim rezim, const Decimal& hruba, const Decimal& zp, const Decimal& sp);
// The employer's social (24.8 %) and health (9 %) insurance on a compensation.
Decimal antivirSpNaklad(const Decimal& hruba);
Decimal antivirZpNaklad(const Decimal& hruba);

// The claim list of `rezim` for `obdobi` from ROKDATA, NEMDATA and PRAC open in `session`, in
// the printed order (by surname; in A and A PLUS lines without quarantine first). nullopt, with
// the session's error set, when one of the tables is not open.
std::optional<std::vector<AntivirRadek>> antivirSeznam(DataSession& session, AntivirRezim rezim, int obdobi,
                                                       const CompanySettings& dod);

// The printed set antivir_c (an open one is closed first), in the order of `radky`.
WorkArea* vytvorAntivirC(DataSession& session, const std::vector<AntivirRadek>& radky);

// The layout of the regime: rantivir_a, rantivir_b, rantivir_a10.
QString antivirSestava(AntivirRezim rezim);

// "Tisk sestavy": the list built, antivir_c printed through tiskw with qqqrok (YYYYMM as text),
// then closed. The service object works in `session`. False when a table was missing.
bool tiskAntivir(AppState& app, DataSession& session, AntivirRezim rezim, int obdobi, const CompanySettings& dod);

}  // namespace dufo::cssz
