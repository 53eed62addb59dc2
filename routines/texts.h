#pragma once
// Texts and labels for payslips, lists and reports: the describing text of a pay row, an amount
// in words, names of the statistic rows, unit labels of component types, labels of employment
// types and of the tax declaration, subtotal groups, numbers as text, progress, diacritics.
// Pure functions; table rows are handed in as small structs.

#include "platform/value/decimal.h"
#include "platform/value/value.h"

#include <QDate>
#include <QString>
#include <optional>

namespace dufo {

// Short label of an employment type (PRAC.CPOM_TX, C 12): 0 "HLAVNÍ" ... 10 "JEDN.EU,...",
// "??" for any other; `small` (small-scope employment) gives "DALŠÍ-MR" / "DPČ-MR" for 1 / 2.
QString dpom(int cpom, bool small = false);

// Label of the tax declaration (PRAC.CZDAN_TX, C 12): state 0 = signed.
// Short "ANO-prohl" / "NE-prohl ", long "Pracovník podepsal prohlášení  " / "Pracovník nepodepsal
// prohlášení"; `nonresident` appends " (daň. nerezident)".
QString ddan(int czdan, bool longForm = false, bool nonresident = false);

// Name of a statistic row (components -10..0 and 901); any other number gives 20 blanks.
// `recap` picks the short recapitulation wording. nazevsl1 words holidays in hours.
QString nazevsl(int component, bool recap = false);
QString nazevsl1(int component, bool recap = false);

// Unit label of a component type, given as its letter (SLM.LTYP) or its number 1..7:
// "Kč", "%ZM"/"%HM"/"%ČM" (by component: below 400, 400-599, 600 and above), "Kč/H", "Kč/D",
// "Kč/M", "prům", "Kč/F"; one blank for anything else.
QString pslmp(const Value& type, int component);

// Caption of the base kind of a percentage component (SLM.LSKU): 1 "Ze základu", 2 "Z průměrné
// mzdy", 3 "Ze zadané částky"; the empty text for 0 and anything else.
QString lsku(int base);

// One-character activity code of the old social-insurance overview: "0" for types 0, 6, 9,
// "1" for 1, "3" for 2, "?" otherwise.
QString druhcin(int cpom);

// Subtotal group of a component for reports.
int podtrh(int component);

// Progress text "%3d %" of record `recno` out of `ccrec`; the empty text (show nothing) when
// ccrec is not a number or is 0. Layouts that call it get the empty text back; the caller shows
// this text as a wait text that does not wait.
QString procent_text(int recno, const Value& ccrec);

// Czech diacritics removed from a text ("Účetní období" -> "Ucetni obdobi"); other values
// unchanged.
QString winnic(const QString& text);
Value winnic(const Value& v);

// An amount in Czech words, pieces joined without blanks: 1234.56 ->
// "jedentisícdvěstětřicetčtyři56/100", 0 -> "nula", 0.50 -> "50/100". The amount is taken at two
// decimals (rounded half away). Groups of thousands of millions are written as "miliarda",
// "miliardy", "miliard".
QString cslovy(const Decimal& amount);

// One pay row (ROKDATA layout: the payslip rows) and what its describing text reads of it.
struct PayRowText {
    int dslm = 0;      // DSLM component
    Decimal ddnu;      // DDNU days
    Decimal dhod;      // DHOD hours
    Decimal dcena;     // DCENA rate
    Decimal dproc;     // DPROC percent
    QString dsru;      // DSRU payee account
    qint64 dsrs = 0;   // DSRS specific symbol
    QDate datod;       // DATOD
    QDate datdo;       // DATDO
};

// What the describing text reads of the SLM row of the component.
struct ComponentText {
    QString ltyp;      // LTYP type letter
    int lsku = 0;      // LSKU percent base
    QString jednotka;  // JEDNOTKA unit
};

// Describing text of a pay row. `daysOfMonth` is the N of monthly rates: the variable pocet_dnum
// when the payslip print set it, otherwise DOD.DNUM. Numbers are written with a decimal comma.
QString vypltext(const PayRowText& row, const ComponentText& component, int daysOfMonth);

// An empty routine kept for the layouts that name it.
inline void whelp() {}

// Routines that report layouts call by name.
namespace rpt {
// A number as text for layouts: two decimals when `component` is given and is 0 or below (the
// statistic rows), a whole number otherwise; no blanks, no thousands separator, decimal comma.
QString vq(const Decimal& amount, std::optional<int> component = std::nullopt);
}  // namespace rpt

}  // namespace dufo
