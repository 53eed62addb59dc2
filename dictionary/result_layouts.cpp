// The columns of the result sets in their order: name, type, width, decimals, description.
// VYPLATY of the payroll; the day plan, the attachment bases, the averages of the earlier rules
// and the yearly sickness days of the sick-pay items.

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

// PLAN_HOD: the day plan of a sick-pay item, one row per calendar day from its first day.
constexpr Row PLAN_HOD[] = {
    {"PORADI",    'N',   4, 0, "Poř."},
    {"DATUM",     'D',   8, 0, "Datum"},
    {"TYPDNE",    'N',   1, 0, "Typ dne"},
    {"DEN",       'C',   2, 0, "Den"},
    {"HODINY",    'N',   5, 2, "Hodiny"},
    {"PROPLATIT", 'L',   1, 0, "Propl."},
    {"PLACENO",   'L',   1, 0, "Dříve"},
    {"PROPL_HOD", 'N',   5, 2, "Propl.hod."},
};

// PRIL_ZAKL: the bases of the decisive period of an attachment, one row per month.
constexpr Row PRIL_ZAKL[] = {
    {"OBDOBI",    'N',   6, 0, "Období"},
    {"ZAKLAD",    'N',  14, 2, "Základ"},
    {"VYL_DOBY",  'N',   3, 0, "Vyloučené doby"},
};

// PRIL_PODP: the earlier sickness spells of an attachment.
constexpr Row PRIL_PODP[] = {
    {"DATOD",     'D',   8, 0, "Od"},
    {"DATDO",     'D',   8, 0, "Do"},
    {"PODP_DOBY", 'N',   3, 0, "Dnů"},
};

// PRUM1: the months behind an average daily earnings of the rules before 2009.
constexpr Row PRUM1[] = {
    {"OBDOBI",    'N',   6, 0, "Období"},
    {"CELKDNY",   'N',   5, 0, "Počet dnů"},
    {"NEMOCDNY",  'N',   5, 0, "Dnů nemoci"},
    {"DNY",       'N',   5, 0, "Dny"},
    {"ZAKLAD",    'N',  12, 2, "Částka"},
};

// ZAD_PRUM: the stored bases of an employee's averages, one row per month, as they are typed.
constexpr Row ZAD_PRUM[] = {
    {"OBDOBI",    'N',   6, 0, "Období"},
    {"ZAKLAD",    'N',   8, 0, "Základ v Kč"},
    {"DNY_OBD",   'N',   2, 0, "Poč.dnů"},
    {"DNY_CELK",  'N',   6, 2, "Celk.dny"},
    {"DNY_NEM",   'N',   6, 2, "Dny nemoci"},
    {"DNY_NEPLAC",'N',   6, 2, "Dny neplac."},
};

// POMD1: the days of sickness of each employee by month of a year. CELKEM holds a whole year of
// days (up to 366), the months at most 31.
constexpr Row POMD1[] = {
    {"PRAC",      'N',  10, 0, "Pracovník"},
    {"JMENO",     'C',  30, 0, "Jméno"},
    {"CELKEM",    'N',   6, 2, "Celkem"},
    {"M01",       'N',   5, 2, ""},
    {"M02",       'N',   5, 2, ""},
    {"M03",       'N',   5, 2, ""},
    {"M04",       'N',   5, 2, ""},
    {"M05",       'N',   5, 2, ""},
    {"M06",       'N',   5, 2, ""},
    {"M07",       'N',   5, 2, ""},
    {"M08",       'N',   5, 2, ""},
    {"M09",       'N',   5, 2, ""},
    {"M10",       'N',   5, 2, ""},
    {"M11",       'N',   5, 2, ""},
    {"M12",       'N',   5, 2, ""},
};

}  // namespace

std::span<const Layout> sicknessResultLayouts()
{
    static constexpr Layout all[] = {
        {"PLAN_HOD", PLAN_HOD},
        {"PRIL_ZAKL", PRIL_ZAKL},
        {"PRIL_PODP", PRIL_PODP},
        {"PRUM1", PRUM1},
        {"ZAD_PRUM", ZAD_PRUM},
        {"POMD1", POMD1},
    };
    return all;
}

std::span<const Layout> payrollResultLayouts()
{
    static constexpr Layout all[] = {
        {"VYPLATY", VYPLATY},
    };
    return all;
}

}  // namespace dufo::layouts
