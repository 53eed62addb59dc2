// The saved filters and views of the generic filter and view windows.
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

}  // namespace

std::span<const Layout> formsLayouts()
{
    static constexpr Layout all[] = {
        {"FILTRY", FILTRY},
        {"POHLEDY", POHLEDY},
    };
    return all;
}

}  // namespace dufo::layouts
