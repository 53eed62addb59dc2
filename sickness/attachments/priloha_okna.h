#pragma once
// What the attachment windows decide apart from their controls: which kinds a window lets the
// clerk pay, which layout " tisk" prints, and when the probable income is questioned.
//
// The windows (sickness/attachments/ui):
//   fmpriloha_n09  items of a period before 202001             NEMPRI20 (gen_xml)
//   fmpriloha_n20  items of 202001 on that start before 2025   NEMPRI20 (gen_xml)
//   fmpriloha_n25  kinds 1 and 4 from 2025                    NEMPRI25
//   fmpriloha_os25 kind 2, fmpriloha_pp25 kind 3, fmpriloha_ot25 kind 5, fmpriloha_dl25 kind 6
// The 2025 windows write the document of the kind the clerk has chosen on page 1 (the record's
// writer follows DRUH), and print that kind's layout too: a kind changed in a window is the kind
// its print and its file carry.

#include "platform/value/decimal.h"
#include "records/nem_pril.h"

#include <QString>

namespace dufo::sickness {

enum class PrilohaOkno { n09, n20, n25, os25, ot25, pp25, dl25 };

// The window's code as the sick-pay form names it ("fmpriloha_n25" ...).
QString kodOkna(PrilohaOkno okno);

// The four payment boxes and the fill button of the payment page are enabled for `druh`:
// fmpriloha_n20 kind 1 only; fmpriloha_n25 every kind; fmpriloha_os25 kinds 1 and 2;
// fmpriloha_ot25 kinds 1, 2 and 5; fmpriloha_pp25 and fmpriloha_dl25 every kind but 4.
// fmpriloha_n09 has no payment page (false).
bool platbaPovolena(PrilohaOkno okno, int druh);

// The layout " tisk" prints. fmpriloha_n09 and fmpriloha_n20 by `rok`, the year of the item's
// first day: 2020 on priloha_n20, 2018-2019 priloha_n18, 2015-2017 priloha_n16, 2012-2014
// priloha_n12, 2011 priloha_n11, 2010 priloha_n10, before priloha_n09. The 2025 windows by the
// kind chosen: 1 and 4 priloha_n25, 2 priloha_o25, 3 priloha_pp25, 5 priloha_ot25, 6 priloha_dl25;
// another kind the window's own layout.
QString tiskovaSestava(PrilohaOkno okno, int rok, int druh);

// The layout of the payment-change request.
inline const QString kSestavaZmeny = QStringLiteral("priloha_z20");

// On leaving the probable income: a probable income other than zero beside a base of the month
// the grid stands on other than zero is questioned with kPPrijemVarovani (the typed value stays).
bool varujPPrijem(const Decimal& pprijem, const Decimal& zakladMesice);
inline const QString kPPrijemVarovani =
    QStringLiteral("Pokud chcete zadat částku prav. příjmu, musíte mít vyměřovací základ nulový ! ");
inline const QString kPPrijemTitulek = QStringLiteral("Upozornění...");

// The reasons of care of a care-allowance claim: the document gives one reason, so the clerk
// ticks one at a time. Ticking `duvod` unticks the other three (OS_OSOBA, OS_KAR, OS_ZAR, OS_NEM);
// the closed facility's name and number stay as typed.
enum class DuvodPece { osoba, karantena, zarizeni, onemocnela };
void zvolDuvodPece(rec::NEM_PRIL& p, DuvodPece duvod);

}  // namespace dufo::sickness
