#pragma once
// The choice of the settlement (FMDANE): the two wage components of the settlement in SLM, the
// year proposed and allowed, and the checks of "Výpočet" before the dialog of the year opens.

#include <QString>

namespace dufo {
struct AppState;
class DataSession;
}  // namespace dufo

namespace dufo::tax {

inline constexpr int kDoplatekBonusu = 897;  // "Doplatek daň.bonusu"
inline constexpr int kPreplatekDp = 899;     // "Přeplatek na DP"

// Components 897 and 899 in SLM with their names and kind "S": a row found is overwritten in
// those two fields, a missing one appended. False when a row could not be written.
bool zajistiSlozky(AppState& app, DataSession& session);

// The year proposed: the year before the company's current period (DOBDZ), at most the last
// year the settlement computes.
int navrhRoku(int dobdz);
// "Přípustné rozmezí 2012 - 2025"
QString rozmeziRoku();
bool rokPovolen(int year);

// The checks of "Výpočet" for employee `ccis` and `year`, in order (no employee, no request, the
// solidarity increase of 2013, a tax non-resident, a year without a member), each refusal shown
// through vq. The member's window code when the settlement may open, else empty. PRAC is left
// on the employee.
QString kontrolaVypoctu(AppState& app, DataSession& session, qint64 ccis, int year);

}  // namespace dufo::tax
