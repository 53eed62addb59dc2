// Wage rows, code lists, contracts and benefits.
// One row per field, in the order of the table file: name as declared, type,
// width, decimals, description.

#include "dictionary/layouts.h"

namespace dufo::layouts {
namespace {

// SLM: 19 fields
constexpr Row SLM[] = {
    {"LCIS",       'N',   3, 0, ""},
    {"LNAZ",       'C',  40, 0, ""},
    {"LTYP",       'C',   1, 0, ""},
    {"LSKU",       'N',   1, 0, ""},
    {"LCAS",       'N',  12, 2, ""},
    {"LUMDA",      'N',   6, 0, ""},
    {"LUDAL",      'N',   6, 0, ""},
    {"LUMDA2",     'N',   6, 0, ""},
    {"LUDAL2",     'N',   6, 0, ""},
    {"LNETISK",    'L',   1, 0, ""},
    {"SL_NATP",    'L',   1, 0, "Naturální plnění"},
    {"SL_DP",      'L',   1, 0, "Vstupuje do základu DP"},
    {"SL_SP",      'L',   1, 0, "Vstupuje do základu SP"},
    {"SL_ZP",      'L',   1, 0, "Vstupuje do základu ZP"},
    {"SL_OTAZKA",  'L',   1, 0, "ZDa ulozit do mesdata"},
    {"ODMENA_OBD", 'N',   1, 0, "Odměna za více období - 1-Q, 2-půlrok, 3-rok"},
    {"PRUMER_NE",  'L',   1, 0, "Nezahrnovat do průměru"},
    {"ZARUCE_ANO", 'L',   1, 0, "Zahrnovat do zarucene mzdy"},
    {"JEDNOTKA",   'C',  10, 0, "Nestandardní jednotka"},
};

// POJ: 18 fields
constexpr Row POJ[] = {
    {"JCIS",     'N',   2, 0, ""},
    {"JNAZ",     'C',  20, 0, ""},
    {"JUCT",     'C',  23, 0, ""},
    {"JVAR",     'N',  10, 0, ""},
    {"JKON",     'N',   4, 0, ""},
    {"JKOD",     'N',   4, 0, ""},
    {"JNAZEV1",  'C',  30, 0, ""},
    {"JNAZEV2",  'C',  30, 0, ""},
    {"JULICE",   'C',  30, 0, ""},
    {"JPSC",     'N',   5, 0, ""},
    {"JMESTO",   'C',  30, 0, ""},
    {"JTELEFON", 'C',  30, 0, ""},
    {"JFAX",     'C',  30, 0, ""},
    {"JEMAIL",   'C',  30, 0, ""},
    {"JOSOBA",   'C',  30, 0, ""},
    {"EXSOUB",   'C', 100, 0, ""},
    {"JDPP",     'L',   1, 0, "pro penzijní připojištění"},
    {"DUCH_SP",  'L',   1, 0, "pro důchodové spoření"},
};

// UCTO: 8 fields
constexpr Row UCTO[] = {
    {"DAT",    'D',   8, 0, ""},
    {"OBDOBI", 'N',   6, 0, ""},
    {"UCET",   'N',   6, 0, ""},
    {"STR",    'N',   3, 0, ""},
    {"MD",     'N',  14, 2, ""},
    {"DAL",    'N',  14, 2, ""},
    {"POZN",   'C',  40, 0, ""},
    {"EXPORT", 'L',   1, 0, ""},
};

// MESDATA: 14 fields
constexpr Row MESDATA[] = {
    {"DPRAC",   'N',  10, 0, ""},
    {"DSTR",    'N',   3, 0, ""},
    {"DSLM",    'N',   3, 0, ""},
    {"DNAKL",   'N',   3, 0, ""},
    {"DATOD",   'D',   8, 0, ""},
    {"DATDO",   'D',   8, 0, ""},
    {"DHOD",    'N',   7, 2, ""},
    {"DDNU",    'N',   6, 1, ""},
    {"DOVOL_S", 'L',   1, 0, ""},
    {"DPROC",   'N',   6, 2, ""},
    {"DCENA",   'N',  10, 2, ""},
    {"DCASTKA", 'N',  12, 2, ""},
    {"DATZOD",  'D',   8, 0, ""},
    {"DATZDO",  'D',   8, 0, ""},
};

// ROKDATA: 26 fields
constexpr Row ROKDATA[] = {
    {"TYP",     'N',   1, 0, ""},
    {"DOBD",    'N',   6, 0, ""},
    {"DPRAC",   'N',  10, 0, ""},
    {"DSTR",    'N',   3, 0, ""},
    {"DSLM",    'N',   3, 0, ""},
    {"DATOD",   'D',   8, 0, ""},
    {"DATDO",   'D',   8, 0, ""},
    {"DNAKL",   'N',   3, 0, ""},
    {"DHOD",    'N',   7, 2, ""},
    {"DDNU",    'N',   6, 1, ""},
    {"DOVOL_S", 'L',   1, 0, ""},
    {"DPROC",   'N',   6, 2, ""},
    {"DCENA",   'N',  10, 2, ""},
    {"DCASTKA", 'N',  12, 2, ""},
    {"DSRU",    'C',  23, 0, ""},
    {"DSRS",    'N',  10, 0, ""},
    {"DSRV",    'N',  10, 0, ""},
    {"DSRK",    'N',  10, 0, ""},
    {"DATZOD",  'D',   8, 0, ""},
    {"DATZDO",  'D',   8, 0, ""},
    {"DDNUZ",   'N',   6, 1, ""},
    {"TRV_ID",  'C',  11, 0, "2015 - trvalá strážka"},
    {"RUCNE",   'L',   1, 0, ""},
    {"TRV_TYP", 'N',   1, 0, "Typ řádku srážky (1 - nedoplatek výživného)"},
    {"TRV_ZMENA", 'N', 12, 2, "Změna zůstatku trvalé srážky závěrkou"},
    {"TRV_CAST", 'N',  12, 2, "Částka trvalé srážky před závěrkou"},
};

// ZALDATA: 11 fields
constexpr Row ZALDATA[] = {
    {"DPRAC",   'N',  10, 0, ""},
    {"DSTR",    'N',   3, 0, ""},
    {"DSLM",    'N',   3, 0, ""},
    {"DNAKL",   'N',   3, 0, ""},
    {"DATOD",   'D',   8, 0, ""},
    {"DATDO",   'D',   8, 0, ""},
    {"DHOD",    'N',   7, 2, ""},
    {"DDNU",    'N',   6, 1, ""},
    {"DPROC",   'N',   6, 2, ""},
    {"DCENA",   'N',  10, 2, ""},
    {"DCASTKA", 'N',  12, 2, ""},
};

// TRVDATA: 30 fields
constexpr Row TRVDATA[] = {
    {"TRV_ID",     'C',  11, 0, "ID záznamu"},
    {"NEPLAT",     'L',   1, 0, "Neplatný záznam"},
    {"POPIS",      'C',  30, 0, "Popis záznamu"},
    {"DPRAC",      'N',  10, 0, ""},
    {"DSTR",       'N',   3, 0, ""},
    {"DSLM",       'N',   3, 0, ""},
    {"DNAKL",      'N',   3, 0, ""},
    {"DHOD",       'N',   7, 2, ""},
    {"DDNU",       'N',   6, 1, ""},
    {"DPROC",      'N',   6, 2, ""},
    {"DCENA",      'N',  10, 2, ""},
    {"DCASTKA",    'N',  12, 2, ""},
    {"DSRU",       'C',  23, 0, ""},
    {"DSRS",       'N',  10, 0, ""},
    {"DSRV",       'N',  10, 0, ""},
    {"DSRK",       'N',   4, 0, ""},
    {"POCITAT",    'L',   1, 0, "Počítat částku z čisté mzdy"},
    {"TRV_TYP",    'N',   1, 0, "Typ pohledávky 0-běžné výživné, , 1-výživ. - nedoplatek, 2-předn., 3-nepřed."},
    {"DAT_DOR",    'D',   8, 0, "Datum doručení"},
    {"TITUL",      'C',  30, 0, "Exekuční titul,..."},
    {"VERITEL",    'C',  30, 0, ""},
    {"VYZ_BEZNE",  'N',  14, 2, "Částka výživného - běžné"},
    {"VYZ_NEDOPL", 'N',  14, 2, "Částka výživného - nedoplatek"},
    {"POHL_CELK",  'N',  14, 2, "Celková pohledávka"},
    {"POHL_POCR",  'N',  14, 2, "Pohledávka na počátku roku"},
    {"POHL_ZBYT",  'N',  14, 2, ""},
    {"VYDAL",      'C',  30, 0, "Rozhodnutí vydal"},
    {"CISLO_J",    'C',  30, 0, "Číslo jednací"},
    {"EXEKUCE",    'L',   1, 0, "Uvádět jako exekuci na zápočtový list"},
    {"RUCNE",      'L',   1, 0, "V tomto měsíci strhnout zadanou částku"},
};

// PSC: 2 fields
constexpr Row PSC[] = {
    {"PSC",     'N',   5, 0, ""},
    {"NAZPOST", 'C',  40, 0, ""},
};

// SMLOUVY: 11 fields
constexpr Row SMLOUVY[] = {
    {"ID",        'N',  10, 0, "ID smlouvy"},
    {"PRAC",      'N',  10, 0, "Číslo pracovníka"},
    {"DAT",       'D',   8, 0, "Datum"},
    {"CISLO",     'N',   3, 0, "Číslo smlouvy"},
    {"DRUH",      'N',   2, 0, "Druh formuláře"},
    {"POPIS",     'C',  40, 0, "Popis smlouvy"},
    {"NADPIS",    'C',  40, 0, "Nadpis smlouvy"},
    {"TEXT1",     'M',   4, 0, "Text1 smlouvy"},
    {"TEXT2",     'M',   4, 0, "Text2 smlouvy"},
    {"PODPIS_NE", 'L',   1, 0, "Netisknout podpisy"},
    {"DATUM_NE",  'L',   1, 0, "Netisknout datum"},
};

// SMLVZORY: 9 fields
constexpr Row SMLVZORY[] = {
    {"DAT",       'D',   8, 0, "Datum"},
    {"CISLO",     'N',   3, 0, "Číslo smlouvy"},
    {"DRUH",      'N',   2, 0, "Druh formuláře"},
    {"POPIS",     'C',  40, 0, "Popis smlouvy"},
    {"NADPIS",    'C',  40, 0, "Nadpis smlouvy"},
    {"TEXT1",     'M',   4, 0, "Text1 smlouvy"},
    {"TEXT2",     'M',   4, 0, "Text2 smlouvy"},
    {"PODPIS_NE", 'L',   1, 0, "Netisknout podpisy"},
    {"DATUM_NE",  'L',   1, 0, "Netisknout datum"},
};

// JPLATBY: 6 fields
constexpr Row JPLATBY[] = {
    {"POPIS",  'C',  30, 0, "Popis platby"},
    {"UCET",   'C',  23, 0, "Číslo účtu"},
    {"CASTKA", 'N',  14, 2, "ČÁSTKA"},
    {"VS",     'N',  10, 0, "VS"},
    {"KS",     'N',   4, 0, "KS"},
    {"SS",     'N',  10, 0, "SS"},
};

// NAST_SEST: 14 fields
constexpr Row NAST_SEST[] = {
    {"ID",    'I',   4, 0, "ID sestavy"},
    {"POPIS", 'C',  30, 0, "Popis sestavy"},
    {"CSL1",  'C',  30, 0, "Číslo složky"},
    {"NSL1A", 'C',  10, 0, "Text"},
    {"NSL1B", 'C',  10, 0, "Text"},
    {"CSL2",  'C',  30, 0, "Číslo složky"},
    {"NSL2A", 'C',  10, 0, "Text"},
    {"NSL2B", 'C',  10, 0, "Text"},
    {"CSL3",  'C',  30, 0, "Číslo složky"},
    {"NSL3A", 'C',  10, 0, "Text"},
    {"NSL3B", 'C',  10, 0, "Text"},
    {"CSL4",  'C',  30, 0, "Číslo složky"},
    {"NSL4A", 'C',  10, 0, "Text"},
    {"NSL4B", 'C',  10, 0, "Text"},
};

// BENEFITY: 5 fields
constexpr Row BENEFITY[] = {
    {"ID",       'C',  10, 0, "ID"},
    {"CISLO",    'N',  10, 0, "Číslo benefitu"},
    {"POPIS",    'C', 100, 0, "Popis benefitu"},
    {"SLOZKA",   'N',   3, 0, "Slozka mzdy"},
    {"VYRAZENO", 'L',   1, 0, "Vyřazeno"},
};

// ZARAZENI: 4 fields
constexpr Row ZARAZENI[] = {
    {"ID",       'C',  10, 0, "ID"},
    {"CISLO",    'N',  10, 0, "Číslo zařazení"},
    {"POPIS",    'C', 100, 0, "Popis zařazení"},
    {"VYRAZENO", 'L',   1, 0, "Vyřazeno"},
};

// BENLIM_PR: 4 fields
constexpr Row BENLIM_PR[] = {
    {"ID",      'C',  10, 0, "ID"},
    {"BCIS",    'N',  10, 0, "Číslo pracovníka"},
    {"ROK",     'N',   4, 0, "Rok limitu benefitu"},
    {"BENEFIT", 'N',  12, 2, "Částka benefitu"},
};

// BEN_PRAC: 6 fields
constexpr Row BEN_PRAC[] = {
    {"ID",     'C',  10, 0, "ID"},
    {"ID_BEN", 'C',  10, 0, "ID benefitu"},
    {"CISP",   'N',  10, 0, "Číslo pracovníka"},
    {"DATUM",  'D',   8, 0, "Datum benefitu"},
    {"CASTKA", 'N',  12, 2, "Částka benefitu"},
    {"DOKLAD", 'C',  20, 0, "Doklad benefitu"},
};

// LINKY: 10 fields
constexpr Row LINKY[] = {
    {"CISLO",      'N',   4, 0, ""},
    {"NAZEV",      'C',  30, 0, ""},
    {"U_VYNOSY",   'C',   6, 0, "KERU-výnosy z účetnictví"},
    {"U_NAKLADY",  'C',   6, 0, "KERU-náklady z účetnictví"},
    {"P_VYNOSY",   'N',   4, 0, "KERU-linka výnosů"},
    {"P_NAKLADY",  'N',   4, 0, "KERU-linka nákladů - agentury"},
    {"O_VZDROJ",   'C',   1, 0, ""},
    {"AGENTURA",   'L',   1, 0, "KERU-zadávat zaměstnance agentur"},
    {"SUMA_LINEK", 'C',  80, 0, "KERU-součet linek - výčet - výnos"},
    {"SUMA_NAKL",  'C',  80, 0, "KERU-součet linek - výčet - náklad"},
};

// D_CESTY: 8 fields
constexpr Row D_CESTY[] = {
    {"ORVA",     'C',  60, 0, "ORVA\\CIS"},
    {"TORGEL",   'C',  60, 0, "TORGEL\\DATAC"},
    {"P_DBFS",   'C',  60, 0, "ZIRW\\DBFS"},
    {"P_DATA",   'C',  60, 0, "ZIRW\\DATA"},
    {"VOLMA",    'C',  60, 0, "VOLMA\\DATA"},
    {"KARVELO",  'C',  60, 0, "KARVELO\\DATA"},
    {"DOCHAZKA", 'C',  60, 0, "DOCHAZKA\\DATA"},
    {"DUFOVOS",  'C',  60, 0, "DUFO\\DATA"},
};

// RIZIKA: 2 fields
constexpr Row RIZIKA[] = {
    {"KOD",   'C',   1, 0, "KOD"},
    {"NAZEV", 'C',  30, 0, "Název"},
};

// SLEVY_SP: 4 fields
constexpr Row SLEVY_SP[] = {
    {"ID",         'C',  10, 0, "ID"},
    {"OBDOBI",     'N',   6, 0, "Obdobi"},
    {"SP_SNIZANO", 'L',   1, 0, "Sniženi ANO"},
    {"SP_SNIZVZZ", 'N',  12, 2, "Snížený VZ"},
};

}  // namespace

// Gives access to the tables of this group. The row arrays above sit in an unnamed namespace, so
// other source files reach them through this function alone, and an array that is not entered in
// the list below stays invisible to them. The result is a read-only view: nothing is copied, and
// the caller has nothing to free. A field name is unique only within its table, so look a field up
// by table and name together: ID is N 10 in SMLOUVY, I 4 in NAST_SEST and C 10 in BENEFITY.
std::span<const Layout> wagesLayouts()
{
    // The array has to be static because the function returns a view of it; a local array would be
    // gone on return and leave the span dangling. Each entry pairs a table name with its rows, and
    // the span takes its length from the array type, so PSC yields 2 rows and SLM 19 without a
    // count being written anywhere. Adding a field to a table therefore needs no change here,
    // while a new table needs its own entry. The name is a separate string that the compiler does
    // not compare with the array beside it, so keep the two in step.
    static constexpr Layout all[] = {
        {"SLM", SLM},
        {"POJ", POJ},
        {"UCTO", UCTO},
        {"MESDATA", MESDATA},
        {"ROKDATA", ROKDATA},
        {"ZALDATA", ZALDATA},
        {"TRVDATA", TRVDATA},
        {"PSC", PSC},
        {"SMLOUVY", SMLOUVY},
        {"SMLVZORY", SMLVZORY},
        {"JPLATBY", JPLATBY},
        {"NAST_SEST", NAST_SEST},
        {"BENEFITY", BENEFITY},
        {"ZARAZENI", ZARAZENI},
        {"BENLIM_PR", BENLIM_PR},
        {"BEN_PRAC", BEN_PRAC},
        {"LINKY", LINKY},
        {"D_CESTY", D_CESTY},
        {"RIZIKA", RIZIKA},
        {"SLEVY_SP", SLEVY_SP},
    };
    // The array converts to a span whose size comes from its type, at present 20 layouts, so a new
    // entry is included without further edits. Both the array and the rows it points to live until
    // the program ends, so callers may keep the span or any row from it. Iteration follows the
    // order written above, starting with SLM and ending with SLEVY_SP.
    return all;
}

}  // namespace dufo::layouts
