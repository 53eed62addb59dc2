// The statistics the window's buttons run. The statistics over closed periods of the other
// library are reached through one function each below.
#include "outputs/statistics/ui/statis_buttons.h"

#include "outputs/statistics/headcounts.h"
#include "outputs/statistics/overviews.h"
#include "outputs/statistics/statis.h"

#include "outputs/statistics/periods/periods.h"

namespace dufo::outputs {

namespace {

// Defines a forwarding function with the exact signature a table row's run member takes, and
// passes the routine's result back unchanged. DUFO_PERIOD_STAT(linky, nakl_linek) becomes bool
// linky(statis& st, bool exportXls) { return nakl_linek(st, exportXls); }. The two names must
// differ: a wrapper named like its routine would stand in the way of the call it makes.
#define DUFO_PERIOD_STAT(button, routine) \
    bool button(statis& st, bool exportXls) { return routine(st, exportXls); }

// The left name is used only in the table below, the right one is the routine that does the work.
// In the table, the row's object name equals the right-hand name, so linky appears there as
// "nakl_linek" and rizika as "zatizeni". odvodyRok and odvodyMes take the export flag like the
// others, although their rows offer no export button. The unnamed namespace keeps the wrappers out
// of other translation units.
DUFO_PERIOD_STAT(odvodyCelkem, odvody_celkem)
DUFO_PERIOD_STAT(odvodyMesicne, odvody_mesicne)
DUFO_PERIOD_STAT(ukazateleCelkem, ukazatele_celkem)
DUFO_PERIOD_STAT(ukazateleMesicne, ukazatele_mesicne)
DUFO_PERIOD_STAT(slozka1Celkem, slozka1_celkem)
DUFO_PERIOD_STAT(slozka1Mesicne, slozka1_mesicne)
DUFO_PERIOD_STAT(linky, nakl_linek)
DUFO_PERIOD_STAT(rizika, zatizeni)
DUFO_PERIOD_STAT(rekapitulace, rek_celk)
DUFO_PERIOD_STAT(rekapitulaceStrediska, rek_str)
DUFO_PERIOD_STAT(rozborPrescasu, presc_rozbor)
DUFO_PERIOD_STAT(odvodyRok, odvody_rok)
DUFO_PERIOD_STAT(odvodyMes, odvody_mes)
DUFO_PERIOD_STAT(dovolena2021, dovol21)
DUFO_PERIOD_STAT(dovolenaOd2022, dovol22)
DUFO_PERIOD_STAT(dovolenaKc, dovol_v_kc)

#undef DUFO_PERIOD_STAT

QString s(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// Row order carries meaning: a row with an empty group belongs to the group of the row above it,
// so "Střediska" must stay directly under the "Celkem" row of "Rekapitulace mzdových složek:".
// Moving or inserting a row between them would put it under the wrong label, and the first row of
// a page needs a group of its own. Names must stay unique, because the window finds its buttons by
// them, and no name may equal another one with "_xls" added.
const std::vector<StatisButton>& statisButtons()
{
    using P = StatisPage;
    // Built once, on the first call. Statistics that take no export flag are wrapped in lambdas
    // that drop it, and their rows have exports set to false. Three rows share slozka3 and differ
    // only in the number passed: "Hrubé mzdy" gives 400, "Čisté mzdy" gives 600, and "Mzdová
    // složka číslo" gives st.cslm3. That field is read when the statistic runs, not when the table
    // is built, so the inputs have to be taken into the state first.
    static const std::vector<StatisButton> buttons = {
        // Interval období
        {P::Interval, s("Odvody pojištění a daní:"), s("Celkem"), s("Přehled odvodů po pracovnících za vybrané období celkem"),
         odvodyCelkem, true, s("Export přehledu odvodů po pracovnících za vybrané období celkem do XLS"), s("odvody_celkem")},
        {P::Interval, {}, s("Měsíčně"), s("Přehled odvodů po pracovnících za vybrané období po měsících"), odvodyMesicne, true,
         s("Export přehled uodvodů po pracovnících za vybrané období po měsících do XLS"), s("odvody_mesicne")},
        {P::Interval, s("Přehled mzdových ukazatelů:"), s("Celkem"), s("Tisk hlavních mzdových ukazatelů za zvolené období"),
         ukazateleCelkem, true, s("Export hlavních mzdových ukazatelů za zvolené období do XLS"), s("ukazatele_celkem")},
        {P::Interval, {}, s("Měsíčně"), s("Tisk hlavních mzdových ukazatelů za zvolené období po měsících"), ukazateleMesicne,
         true, s("Export hlavních mzdových ukazatelů za zvolené období do XLS"), s("ukazatele_mesicne")},
        {P::Interval, s("Mzdová složka č.:"), s("Celkem"), {}, slozka1Celkem, true, {}, s("slozka1_celkem")},
        {P::Interval, {}, s("Měsíčně"), {}, slozka1Mesicne, true, {}, s("slozka1_mesicne")},
        {P::Interval, s("Mzdové náklady linek:"), s("Linky"), s("Tisk mzdových nákladů po linkách"), linky, true, {},
         s("nakl_linek")},
        {P::Interval, s("Počty pracovníků za období:"), s("Průměrný"),
         s("Průměrný přepočtený počet zaměstnanců za zadaný interval období"),
         [](statis& st, bool) { return prum_poc2(st); }, false, {}, s("prum_poc2")},
        {P::Interval, s("Odpracované hodiny v riziku:"), s("Tisk"), {}, rizika, true, s("Export tabulky zatížení pracovníků"),
         s("zatizeni")},
        {P::Interval, s("Rekapitulace mzdových složek:"), s("Celkem"), s("Tisk rekapitulace mzdových složek za zvolené období"),
         rekapitulace, true, s("Export rekapitulace mzdových složek za zvolené období do XLS"), s("rek_celk")},
        {P::Interval, {}, s("Střediska"), s("Tisk rekapitulace mzdových složek za zvolené období po střediscích"),
         rekapitulaceStrediska, true, s("Export rekapitulace mzdových složek za zvolené období po střediscích do XLS"),
         s("rek_str")},
        {P::Interval, s("Rozbor přesčasů:"), s("Tisk"), {}, rozborPrescasu, true, {}, s("presc_rozbor")},
        // Rok
        {P::Rok, s("Počty pracovníků:"), s("Tisk"), s("Počty pracovníků v měsících"), [](statis& st, bool) { return poc_prac(st); },
         false, {}, s("poc_prac")},
        {P::Rok, {}, s("Průměrný"), s("Průměrný roční přepočtený počet zaměstnanců"), [](statis& st, bool) { return prum_poc(st); },
         false, {}, s("prum_poc")},
        {P::Rok, s("Odvody pojištění a daní:"), s("Rok"), s("Přehledy odvodů po pracovnících za rok"), odvodyRok, false, {},
         s("odvody_rok")},
        {P::Rok, {}, s("Měsíčně"), s("Přehledy odvodů pracovníků po měsících"), odvodyMes, false, {}, s("odvody_mes")},
        // 12 měsíců
        {P::Mesice12, s("Mzdová složka číslo:"), s("Tisk"), s("Přehled částek za mzdovou složku po měsících - aktivní pracovníci"),
         [](statis& st, bool x) { return slozka3(st, st.cslm3, x); }, true, {}, s("slozka3")},
        {P::Mesice12, s("Hrubé mzdy:"), s("Tisk"), s("Přehled hrubých mezd po měsících - aktivní pracovníci"),
         [](statis& st, bool x) { return slozka3(st, 400, x); }, true, {}, s("hrube_mzdy")},
        {P::Mesice12, s("Čisté mzdy:"), s("Tisk"), s("Přehled čistých mezd po měsících - aktivní pracovníci"),
         [](statis& st, bool x) { return slozka3(st, 600, x); }, true, {}, s("ciste_mzdy")},
        {P::Mesice12, s("Přesčasy:"), s("Tisk"), s("Přehled přesčasů po měsících - aktivní pracovníci"), presc, true, {},
         s("presc")},
        {P::Mesice12, s("Čerpání dovolených:"), s("Tisk do 2020"), s("Přehled čerpání dovolených po měsících - aktivní pracovníci"),
         dovol, true, {}, s("dovol")},
        {P::Mesice12, {}, s("Tisk rok 2021"), s("Přehled čerpání dovolených po měsících - aktivní pracovníci"), dovolena2021,
         true, {}, s("dovol21")},
        {P::Mesice12, {}, s("Tisk od 2022"), s("Přehled čerpání dovolených po měsících - aktivní pracovníci"), dovolenaOd2022,
         true, {}, s("dovol22")},
        {P::Mesice12, s("Nevyč. dovolená minulý rok Kč:"), s("Tisk"), {}, dovolenaKc, true, {}, s("dovol_v_kc")},
    };
    // The reference stays valid until the program ends and the rows never change, so callers may
    // keep pointers to them instead of copying the strings and functions.
    return buttons;
}

}  // namespace dufo::outputs
