#pragma once
// The annual tax settlement of one employment and one year: the settlement record (one field per
// line of the computation form, by the names the dialogs and the layouts use), the yearly rules
// that fill its derived lines (valcas and its members by year), the captions of the year (texty),
// the child credit of the year from the child counters (dzv_prepoc) and the refund and bonus
// top-up that the settlement pays.
//
// The record lives as long as its dialog and is never stored. Every amount is a Decimal in
// crowns with hundredths.

#include "platform/value/decimal.h"
#include "platform/value/value.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace dufo::rates {
struct SettlementYear;
}

namespace dufo::tax {

// The member of the settlement dialog that serves a year, by its window code: "FMDAN2007"
// (2012 to 2020), "FMDAN2021", "FMDAN2022" (2022, 2023), "FMDAN2024", "FMDAN2025"; empty for a
// year the settlement does not compute.
QString member(int year);

class Settlement {
public:
    // --- fixed for the dialog's life
    int qrok = 0;        // the settlement year
    qint64 qprac = 0;    // the employment (CCIS)

    // --- the lines of the form
    Decimal prijmy0;     // income of the counted months at this employer
    Decimal prij_celk;   // line 1's source: taxable income from all payers
    Decimal pojist0;     // employer premiums of the year as computed at opening
    Decimal poj_celk;    // employer premiums from all payers (the base up to 2020)
    Decimal caszz;       // partial tax base from all payers
    Decimal cas7, cas8, cas9, cas10, cas11, cas12, cas13, cas14;  // the non-taxable items
    Decimal casxx;       // the non-taxable items in total
    Decimal zaklad;      // the tax base less the items, whole hundreds
    Decimal dan;         // the computed tax
    Decimal sleva11;     // credit for a ceased garnishment
    Decimal sleva1, sleva2, sleva3, sleva4, sleva5, sleva6, sleva7;  // the credits
    Decimal slevy_dp;    // the credits in total
    Decimal dp_sl19;     // tax after the credits, never below 0
    Decimal sdp;         // tax advances withheld
    Decimal preplatek;   // overpayment (+) or underpayment (-) without child credit
    Decimal DZV_580;     // child credit of the year
    Decimal DZV_586;     // its part that reduces the tax
    Decimal DZV_596;     // its part paid as tax bonus
    Decimal dan_po_sl;   // tax after the child reduction
    Decimal rozdil_dp;   // advances less that tax
    Decimal bonusy;      // monthly bonuses paid by all payers
    Decimal bon_rozdil;  // bonus due less bonuses paid
    Decimal kompenzace;  // the two differences together
    Decimal prepl_dp;    // refund of tax after the credits (line 32 a)
    Decimal dopl_bon;    // top-up of the tax bonus (line 32 b)

    // --- working sums of the opening, not shown
    Decimal zaklad_sp25, zaklad_sp248, zaklad_sp, zaklad_zp;
    Decimal pojist08s25, pojist08s248, pojist08s, pojist08z;

    // --- the child counters beside "Děti/poč.měs.:" (0 to 99): months of the first child, of the
    // second, of the third and further together; a ZTP/P month counts twice
    int td1 = 0, td2 = 0, td3 = 0;
    // The children with a credit month in the year (the pre-school credit's cap counts them).
    int deti = 0;

    // --- the company's minimum monthly wage for the settlement (DMZDAR of DOD), read at opening
    Decimal dmzdar;

    // Every property by its name (case ignored): the fields above, the amounts as numbers, qrok,
    // qprac, td1 to td3 and deti as whole numbers. nullopt for an unknown name.
    std::optional<Value> property(const QString& name) const;
    // Sets a property by name from a number; false for an unknown name or a value that is no
    // number.
    bool setProperty(const QString& name, const Value& value);
    // The names of every property, in the order of the form.
    static const QStringList& names();

    // The rules of the year (null for a year without them).
    const rates::SettlementYear* year() const;
};

// --- the yearly rules

// Runs the rule method of qrok; a year without rules changes nothing.
void valcas(Settlement& r);
// The rule methods: 2012 to 2020, 2021, 2022, 2023, 2024 and 2025.
void valcas2008(Settlement& r);
void valcas2021(Settlement& r);
void valcas2022(Settlement& r);
void valcas2023(Settlement& r);
void valcas2024(Settlement& r);
void valcas2025(Settlement& r);

// The captions of the year: t2 to t7 the yearly amounts beside sleva1 to sleva6 (t7 empty when
// the dialog has no student credit; t2 empty in 2023, where the label keeps "30840"), t8 to t16
// the law sections beside cas7 to cas14 and the child credit (empty where the member has none).
struct Texty {
    QString t2, t3, t4, t5, t6, t7;
    QString t8, t9, t10, t11, t12, t13, t14, t15, t16;
};
Texty texty(int year);

// The message shown when prij_celk exceeds the income cap of the year (its lines joined by
// "\n"); empty when it does not.
QString nadLimitem(const Settlement& r);

// --- children

// DZV_580 from the counters: the first two counters at most 24 months each, the third without a
// limit, each at the month's amount of its order in the year.
void dzv_prepoc(Settlement& r);

// --- what the settlement pays (after the print)

struct Vratka {
    Decimal refund;   // component 899 (negative: an underpayment set off)
    Decimal topUp;    // component 897
    // No child credit and no bonuses and an overpayment of 50 Kč or less: it is not refunded
    // and the clerk is told so.
    bool tooSmall = false;
};
Vratka vratka(const Settlement& r);
// "Přeplatek se poplatníkovi vrací pouze v případě, kdy je vyšší než 50 Kč!"
QString vratkaMalaZprava();

}  // namespace dufo::tax
