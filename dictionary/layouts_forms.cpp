// The saved filters and views of the generic filter and view windows, and the attendance
// tables of the second library's controls (reasons of changes, attendance days).
// One row per field, in the order of the table file: name as declared, type,
// width, decimals, description.

#include "dictionary/layouts.h"

namespace dufo::layouts {
namespace {

// FILTRY: 6 fields
constexpr Row FILTRY[] = {
    {"ID",       'N',  10, 0, "Číslo filtru"},
    {"VLASTNIK", 'N',  10, 0, "Vlastník"},
    {"TABULKA",  'C',  20, 0, "Tabulka"},
    {"TYP",      'C',   1, 0, "Typ S-soukromý, V-veřejný"},
    {"NAZEV",    'C',  50, 0, "Název filtru"},
    {"FILTR",    'M',   4, 0, "Podmínky filtru"},
};

// POHLEDY: 8 fields
constexpr Row POHLEDY[] = {
    {"ID",       'N',  10, 0, "Číslo pohledu"},
    {"VLASTNIK", 'N',  10, 0, "Vlastník"},
    {"TABULKA",  'C',  20, 0, "Tabulka"},
    {"TYP",      'C',   1, 0, "Typ S-soukromý, V-veřejný"},
    {"NAZEV",    'C',  50, 0, "Název pohledu"},
    {"VYBER",    'M',   4, 0, "Vybrané položky"},
    {"TRIDIT",   'M',   4, 0, "Třídící položky"},
    {"SUMA",     'M',   4, 0, "Součtové položky"},
};

// DUVODY: 3 fields
constexpr Row DUVODY[] = {
    {"ID",       'N',  10, 0, "Číslo důvodu"},
    {"DUVOD",    'C',  50, 0, "Důvod změny"},
    {"DOCHAZKA", 'L',   1, 0, "Důvod změny docházky"},
};

// ZAD_DNY: 4 fields
constexpr Row ZAD_DNY[] = {
    {"CCIS",     'N',  10, 0, "Číslo pracovníka"},
    {"DATUM",    'D',   8, 0, "Den"},
    {"ZAVRENO",  'L',   1, 0, "Den uzavřen"},
    {"ZMENA",    'L',   1, 0, "Změny povoleny"},
};

}  // namespace

std::span<const Layout> formsLayouts()
{
    static constexpr Layout all[] = {
        {"FILTRY", FILTRY},
        {"POHLEDY", POHLEDY},
        {"DUVODY", DUVODY},
        {"ZAD_DNY", ZAD_DNY},
    };
    return all;
}

}  // namespace dufo::layouts
