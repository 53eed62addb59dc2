#pragma once
// The statistics of the window FMSTATIS over closed periods and intervals: recapitulations of the
// wage components, wage indicators, overtime analysis, contributions per employee (year and
// interval), line costs, hours in risk categories, one component per employee, and the holiday
// balances. Each prints its layout or, with exportXls, writes its result set to the chosen file
// (statistics without an export ignore the flag). False when nothing was printed or saved
// (refused, given up, no data or a failure, each reported).

namespace dufo::outputs {

class statis;

// "Rekapitulace mzdových složek:" Celkem / Střediska (r0slozky / r0slozks).
bool rek_celk(statis& st, bool exportXls);
bool rek_str(statis& st, bool exportXls);

// "Přehled mzdových ukazatelů:" per employee (r0mzdy) or per employee and period (r0mzdyo).
bool ukazatele(statis& st, bool byPeriod, bool exportXls);
inline bool ukazatele_celkem(statis& st, bool exportXls) { return ukazatele(st, false, exportXls); }
inline bool ukazatele_mesicne(statis& st, bool exportXls) { return ukazatele(st, true, exportXls); }

// "Rozbor přesčasů:" (r0pr_prehl).
bool presc_rozbor(statis& st, bool exportXls);

// Page "Rok", "Odvody pojištění a daní:" Rok (r0mlistr) / Měsíčně (r0mlist); print only.
bool odvody_rok(statis& st, bool exportXls = false);
bool odvody_mes(statis& st, bool exportXls = false);

// "Mzdové náklady linek:" Linky (rvykstr), user columns from the NAST_SEST row id_sestava.
bool nakl_linek(statis& st, bool exportXls);

// "Odpracované hodiny v riziku:" (r_zatizeni).
bool zatizeni(statis& st, bool exportXls);

// Page "Interval období", "Odvody pojištění a daní:" Celkem (r0mlistr) / Měsíčně (r0mlist).
bool odvody_interval(statis& st, bool totals, bool exportXls);
inline bool odvody_celkem(statis& st, bool exportXls) { return odvody_interval(st, true, exportXls); }
inline bool odvody_mesicne(statis& st, bool exportXls) { return odvody_interval(st, false, exportXls); }

// "Mzdová složka č.:" with st.cslm1 and the unit st.stav_prehl1 (r0prehl_sl, r0prehl_slo,
// r0prehl2_sl, r0prehl2_slo). With cslm1 = 0 it shows "Zvolte složku mzdy." and gives false
// with st.cslm1 still 0: the window then moves the focus to the component box.
bool slozka1(statis& st, bool totals, bool exportXls);
inline bool slozka1_celkem(statis& st, bool exportXls) { return slozka1(st, true, exportXls); }
inline bool slozka1_mesicne(statis& st, bool exportXls) { return slozka1(st, false, exportXls); }

// Page "12 měsíců", "Čerpání dovolených:" Tisk rok 2021 (r0dovol21 / r0dovol221), Tisk od 2022
// (r0dovol / r0dovol2); "Nevyč. dovolená minulý rok Kč:" (r0dovolz).
bool dovol21(statis& st, bool exportXls);
bool dovol22(statis& st, bool exportXls);
bool dovol_v_kc(statis& st, bool exportXls);

}  // namespace dufo::outputs
