// What the structure repair works through.
#include "dictionary/repair_data.h"

#include "dictionary/soubory.h"

using namespace Qt::Literals::StringLiterals;

namespace dufo {

// Builds the fixed worklists of the repair anew on each call: the keys of both passes in working
// order, the version stamps, and the defaults for an empty PRG_NAST. The driver writes a stamp
// when the key it has just worked through equals the stamp's key, so that key has to stay in the
// list of its pass.
QStringList settingsPassKeys()
{
    return {u"UZIVATEL"_s, u"PRG_NAST"_s, u"FIRMY"_s};
}

QStringList companyPassKeys()
{
    return {
        u"DOD"_s,
        u"DODM"_s, u"PRAC"_s, u"PRAC_CSSZ"_s, u"ELDP"_s, u"DETI"_s, u"DETI_R"_s,
        u"STR"_s, u"LINKY"_s, u"SLM"_s, u"POJ"_s, u"UCTO"_s, u"MESDATA"_s,
        u"TRVDATA"_s, u"NEMDATA"_s, u"ZALDATA"_s, u"ROKDATA"_s, u"OPRAC"_s,
        u"CSSZ"_s, u"CSSZP"_s, u"SMLOUVY"_s, u"SMLVZORY"_s, u"JPLATBY"_s,
        u"NAST_SEST"_s, u"BENEFITY"_s, u"ZARAZENI"_s, u"BENLIM_PR"_s,
        u"D_CESTY"_s, u"BEN_PRAC"_s, u"NEM_PRIL"_s, u"RIZIKA"_s, u"SLEVY_SP"_s,
        u"FILTRY"_s, u"POHLEDY"_s, u"DUVODY"_s, u"ZAD_DNY"_s,
    };
}

VersionStamp companyVersionStamp()
{
    return {u"DOD"_s, u"VER_STRU"_s, VERZE_STRUKTUR};
}

VersionStamp settingsVersionStamp()
{
    return {u"PRG_NAST"_s, u"STRU_NAST"_s, VERZE_NASTAVENI};
}

// The variant's type decides what is stored: a bool goes in as a logical value, an int as a
// number.
QList<FieldValue> prgNastDefaultRow()
{
    return {
        {u"K_VERZI"_s, true},
        {u"AKTUAL"_s, 2},
        {u"EML_CHYBY"_s, true},
    };
}

}  // namespace dufo
