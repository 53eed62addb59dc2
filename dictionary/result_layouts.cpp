// The columns of VYPLATY in their order: name, type, width, decimals, description.

#include "dictionary/result_layouts.h"

namespace dufo::layouts {
namespace {

// VYPLATY: 37 fields
constexpr Row VYPLATY[] = {
    {"PORADI",    'N',   5, 0, ""},
    {"TYP",       'N',   1, 0, ""},
    {"DOBD",      'N',   6, 0, ""},
    {"DPRAC",     'N',  10, 0, ""},
    {"DSTR",      'N',   3, 0, ""},
    {"DPOJ",      'N',   3, 0, ""},
    {"DNAKL",     'N',   3, 0, ""},
    {"DSLM",      'N',   3, 0, ""},
    {"DATOD",     'D',   8, 0, ""},
    {"DATDO",     'D',   8, 0, ""},
    {"DHOD",      'N',   7, 2, ""},
    {"DDNU",      'N',   6, 1, ""},
    {"DOVOL_S",   'L',   1, 0, ""},
    {"DPROC",     'N',   6, 2, ""},
    {"DCENA",     'N',  10, 2, ""},
    {"DCASTKA",   'N',  12, 2, ""},
    {"DSRU",      'C',  23, 0, ""},
    {"DSRS",      'N',  10, 0, ""},
    {"DSRV",      'N',  10, 0, ""},
    {"DSRK",      'N',   4, 0, ""},
    {"DSKU",      'C',   1, 0, ""},
    {"UKON",      'L',   1, 0, ""},
    {"UZAV",      'L',   1, 0, ""},
    {"DPRUM",     'N',  10, 2, ""},
    {"DZAPLAT",   'L',   1, 0, ""},
    {"DATZAPL",   'D',   8, 0, ""},
    {"DPOKRAC",   'L',   1, 0, ""},
    {"DPOKRD",    'N',   3, 0, ""},
    {"DHODP",     'N',   5, 2, ""},
    {"DATZOD",    'D',   8, 0, ""},
    {"DATZDO",    'D',   8, 0, ""},
    {"SLEVA_SP",  'N',  10, 2, ""},
    {"SLV_65_SP", 'N',  14, 2, ""},
    {"POCITAT",   'L',   1, 0, ""},
    {"TRV_TYP",   'N',   1, 0, ""},
    {"TRV_ID",    'C',  11, 0, ""},
    {"RUCNE",     'L',   1, 0, ""},
};

}  // namespace

std::span<const Layout> payrollResultLayouts()
{
    static constexpr Layout all[] = {
        {"VYPLATY", VYPLATY},
    };
    return all;
}

}  // namespace dufo::layouts
