/*
 * Maps a window, a year and a kind of benefit to names and yes-or-no answers, without keeping any
 * state between calls. The print layout is found in two ways: the two older windows go by year
 * alone, the 2025 windows by kind first and by window only when the kind is none of 1 to 6. The
 * one function that changes data is the choice of the reason of care, which writes into the
 * caller's record.
 */
#include "sickness/attachments/priloha_okna.h"

namespace dufo::sickness {

QString kodOkna(PrilohaOkno okno)
{
    switch (okno) {
    case PrilohaOkno::n09: return QStringLiteral("fmpriloha_n09");
    case PrilohaOkno::n20: return QStringLiteral("fmpriloha_n20");
    case PrilohaOkno::n25: return QStringLiteral("fmpriloha_n25");
    case PrilohaOkno::os25: return QStringLiteral("fmpriloha_os25");
    case PrilohaOkno::ot25: return QStringLiteral("fmpriloha_ot25");
    case PrilohaOkno::pp25: return QStringLiteral("fmpriloha_pp25");
    case PrilohaOkno::dl25: return QStringLiteral("fmpriloha_dl25");
    }
    return {};
}

bool platbaPovolena(PrilohaOkno okno, int druh)
{
    switch (okno) {
    case PrilohaOkno::n09: return false;
    case PrilohaOkno::n20: return druh == 1;
    case PrilohaOkno::n25: return true;
    case PrilohaOkno::os25: return druh == 1 || druh == 2;
    case PrilohaOkno::ot25: return druh == 1 || druh == 2 || druh == 5;
    case PrilohaOkno::pp25:
    case PrilohaOkno::dl25: return druh != 4;
    }
    return false;
}

namespace {

// The limits run downwards and the first one met wins, so the order of the tests matters: 2019
// fails the first and stops at 2018, giving priloha_n18. A year of 0 ends at priloha_n09.
QString sestavaRoku(int rok)
{
    if (rok >= 2020)
        return QStringLiteral("priloha_n20");
    if (rok >= 2018)
        return QStringLiteral("priloha_n18");
    if (rok >= 2015)
        return QStringLiteral("priloha_n16");
    if (rok >= 2012)
        return QStringLiteral("priloha_n12");
    if (rok == 2011)
        return QStringLiteral("priloha_n11");
    if (rok == 2010)
        return QStringLiteral("priloha_n10");
    return QStringLiteral("priloha_n09");
}

QString sestavaOkna(PrilohaOkno okno)
{
    switch (okno) {
    case PrilohaOkno::os25: return QStringLiteral("priloha_o25");
    case PrilohaOkno::ot25: return QStringLiteral("priloha_ot25");
    case PrilohaOkno::pp25: return QStringLiteral("priloha_pp25");
    case PrilohaOkno::dl25: return QStringLiteral("priloha_dl25");
    default: return QStringLiteral("priloha_n25");
    }
}

}  // namespace

QString tiskovaSestava(PrilohaOkno okno, int rok, int druh)
{
    if (okno == PrilohaOkno::n09 || okno == PrilohaOkno::n20)
        return sestavaRoku(rok);
    // The kind is asked before the window, so kind 2 chosen in fmpriloha_n25 prints priloha_o25.
    switch (druh) {
    case 1:
    case 4: return QStringLiteral("priloha_n25");
    case 2: return QStringLiteral("priloha_o25");
    case 3: return QStringLiteral("priloha_pp25");
    case 5: return QStringLiteral("priloha_ot25");
    case 6: return QStringLiteral("priloha_dl25");
    default: return sestavaOkna(okno);
    }
}

bool varujPPrijem(const Decimal& pprijem, const Decimal& zakladMesice)
{
    return !pprijem.isZero() && !zakladMesice.isZero();
}

// All four flags are rewritten from one value, so exactly one is true afterwards, whatever was
// ticked before.
void zvolDuvodPece(rec::NEM_PRIL& p, DuvodPece duvod)
{
    p.os_osoba = duvod == DuvodPece::osoba;
    p.os_kar = duvod == DuvodPece::karantena;
    p.os_zar = duvod == DuvodPece::zarizeni;
    p.os_nem = duvod == DuvodPece::onemocnela;
}

}  // namespace dufo::sickness
