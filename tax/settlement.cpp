// The settlement record by name, the yearly rules, the captions of the year, the child credit
// and what the settlement pays.
#include "tax/settlement.h"

#include "payroll/compute/rates.h"

#include <algorithm>
#include <array>
#include <utility>

namespace dufo::tax {

namespace {

using Amount = Decimal Settlement::*;
using Count = int Settlement::*;

struct AmountName {
    const char* name;
    Amount field;
};
// Lookup by name and the list of names both read this table, so an amount missing here is unknown
// to property, setProperty and names even though the class has the field.
constexpr AmountName kAmounts[] = {
    {"prijmy0", &Settlement::prijmy0},     {"prij_celk", &Settlement::prij_celk},
    {"pojist0", &Settlement::pojist0},     {"poj_celk", &Settlement::poj_celk},
    {"caszz", &Settlement::caszz},         {"cas7", &Settlement::cas7},
    {"cas8", &Settlement::cas8},           {"cas9", &Settlement::cas9},
    {"cas10", &Settlement::cas10},         {"cas11", &Settlement::cas11},
    {"cas12", &Settlement::cas12},         {"cas13", &Settlement::cas13},
    {"cas14", &Settlement::cas14},         {"casxx", &Settlement::casxx},
    {"zaklad", &Settlement::zaklad},       {"dan", &Settlement::dan},
    {"sleva11", &Settlement::sleva11},     {"sleva1", &Settlement::sleva1},
    {"sleva2", &Settlement::sleva2},       {"sleva3", &Settlement::sleva3},
    {"sleva4", &Settlement::sleva4},       {"sleva5", &Settlement::sleva5},
    {"sleva6", &Settlement::sleva6},       {"sleva7", &Settlement::sleva7},
    {"slevy_dp", &Settlement::slevy_dp},   {"dp_sl19", &Settlement::dp_sl19},
    {"sdp", &Settlement::sdp},             {"preplatek", &Settlement::preplatek},
    {"DZV_580", &Settlement::DZV_580},     {"DZV_586", &Settlement::DZV_586},
    {"DZV_596", &Settlement::DZV_596},     {"dan_po_sl", &Settlement::dan_po_sl},
    {"rozdil_dp", &Settlement::rozdil_dp}, {"bonusy", &Settlement::bonusy},
    {"bon_rozdil", &Settlement::bon_rozdil}, {"kompenzace", &Settlement::kompenzace},
    {"prepl_dp", &Settlement::prepl_dp},   {"dopl_bon", &Settlement::dopl_bon},
    {"zaklad_sp25", &Settlement::zaklad_sp25}, {"zaklad_sp248", &Settlement::zaklad_sp248},
    {"zaklad_sp", &Settlement::zaklad_sp}, {"zaklad_zp", &Settlement::zaklad_zp},
    {"pojist08s25", &Settlement::pojist08s25}, {"pojist08s248", &Settlement::pojist08s248},
    {"pojist08s", &Settlement::pojist08s}, {"pojist08z", &Settlement::pojist08z},
    {"dmzdar", &Settlement::dmzdar},
};

struct CountName {
    const char* name;
    Count field;
};
constexpr CountName kCounts[] = {
    {"qrok", &Settlement::qrok}, {"td1", &Settlement::td1}, {"td2", &Settlement::td2},
    {"td3", &Settlement::td3},   {"deti", &Settlement::deti},
};

// The result is a pointer to member, so the caller can test it for null and then apply it to its
// own record. A valid pointer never compares equal to null, even for the first field of the class.
Amount amountOf(const QString& name)
{
    for (const AmountName& a : kAmounts)
        if (name.compare(QLatin1String(a.name), Qt::CaseInsensitive) == 0)
            return a.field;
    return nullptr;
}

Count countOf(const QString& name)
{
    for (const CountName& c : kCounts)
        if (name.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return c.field;
    return nullptr;
}

// qprac is handled apart from the tables because it is a qint64 and does not fit the int members
// of Count.
bool isQprac(const QString& name) { return name.compare(QLatin1String("qprac"), Qt::CaseInsensitive) == 0; }

}  // namespace

QString member(int year)
{
    if (year >= 2012 && year <= 2020)
        return QStringLiteral("FMDAN2007");
    if (year == 2021)
        return QStringLiteral("FMDAN2021");
    if (year == 2022 || year == 2023)
        return QStringLiteral("FMDAN2022");
    if (year == 2024)
        return QStringLiteral("FMDAN2024");
    if (year == 2025)
        return QStringLiteral("FMDAN2025");
    return {};
}

std::optional<Value> Settlement::property(const QString& name) const
{
    if (const Amount a = amountOf(name))
        return Value(this->*a);
    if (const Count c = countOf(name))
        return Value(Decimal(this->*c));
    if (isQprac(name))
        return Value(Decimal(qprac));
    return std::nullopt;
}

// The value is checked before the name, so a value that is no number leaves the record as it was.
// Only the named field changes: the derived lines keep their old figures until valcas runs again.
bool Settlement::setProperty(const QString& name, const Value& value)
{
    if (!value.isNumeric())
        return false;
    const Decimal d = value.number();
    if (const Amount a = amountOf(name)) {
        this->*a = d;
        return true;
    }
    if (const Count c = countOf(name)) {
        this->*c = d.toInt();
        return true;
    }
    if (isQprac(name)) {
        qprac = d.toInt64();
        return true;
    }
    return false;
}

const QStringList& Settlement::names()
{
    static const QStringList n = [] {
        QStringList l = {QStringLiteral("qrok"), QStringLiteral("qprac")};
        for (const AmountName& a : kAmounts)
            l << QString::fromLatin1(a.name);
        // qrok already stands at the head of the list and is skipped here, so that no name appears
        // twice.
        for (const CountName& c : kCounts)
            if (c.field != &Settlement::qrok)
                l << QString::fromLatin1(c.name);
        return l;
    }();
    return n;
}

const rates::SettlementYear* Settlement::year() const { return rates::settlementYear(qrok); }

namespace {

// The rules every year shares, by the year's row.
void rules(Settlement& r, const rates::SettlementYear& y)
{
    // The tax rates are those of January: 2024 * 100 + 1 asks for 202401.
    const rates::Rates& law = rates::at(y.year * 100 + 1);

    r.caszz = r.prij_celk;
    if (y.premiumsInBase)
        r.caszz += r.poj_celk;

    // The order matters: the loop below takes the first deductionItems entries. With 6 items cas13
    // and cas14 keep their values in the record but do not lower the base. The count must not
    // exceed the 8 entries.
    const std::array<Decimal*, 8> items = {&r.cas7, &r.cas8, &r.cas9, &r.cas10, &r.cas11, &r.cas12, &r.cas13, &r.cas14};
    r.casxx = 0;
    for (int i = 0; i < y.deductionItems; ++i)
        r.casxx += *items[std::size_t(i)];

    r.zaklad = r.caszz - r.casxx;
    // Items larger than the income give a base of 0, not a negative one. Otherwise the base is cut
    // to whole hundreds: 384 560 becomes 384 500.
    r.zaklad = r.zaklad.isNegative() ? Decimal(0) : r.zaklad.floor(-2);

    const Decimal band(y.bandLimit);
    // Only the part of the base above the band is taxed at the higher rate, and the sum is rounded
    // up to whole crowns. A year with no band limit or no high rate, and a base exactly at the
    // limit, take the plain rate without rounding.
    if (y.bandLimit > 0 && law.taxHighRate && r.zaklad > band)
        r.dan = ((r.zaklad - band) * *law.taxHighRate + band * law.taxRate).ceil(0);
    else
        r.dan = r.zaklad * law.taxRate;

    r.slevy_dp = r.sleva1 + r.sleva2 + r.sleva3 + r.sleva4 + r.sleva5;
    if (y.studentCounts)
        r.slevy_dp += r.sleva6;
    if (y.preschoolCredit) {
        // At most one minimum wage for each child.
        const Decimal cap = r.dmzdar * Decimal(std::max(1, r.deti));
        // The cap is written back into the record. With dmzdar 17 000 and two children, a sleva7
        // of 50 000 becomes 34 000, and raising deti later does not bring the typed amount back.
        // With deti at 0 the cap is still one wage.
        if (r.sleva7 > cap)
            r.sleva7 = cap;
        r.slevy_dp += r.sleva7;
    }
    if (y.garnishmentCredit)
        r.slevy_dp += r.sleva11;

    r.dp_sl19 = r.dan - r.slevy_dp;
    if (r.dp_sl19 <= 0)
        r.dp_sl19 = 0;

    // DZV_580 is read here, not computed, so dzv_prepoc has to run before valcas when the child
    // counters change. Without child credit and without paid bonuses the settlement is just
    // advances less tax.
    if (r.DZV_580.isZero() && r.bonusy.isZero()) {
        r.preplatek = r.sdp - r.dp_sl19;
        // The record is recomputed in place, so the lines of the child credit are cleared;
        // otherwise figures from an earlier run with children would remain.
        for (Decimal* d : {&r.DZV_586, &r.DZV_596, &r.dan_po_sl, &r.rozdil_dp, &r.bon_rozdil, &r.kompenzace,
                           &r.prepl_dp, &r.dopl_bon})
            *d = 0;
        return;
    }

    r.preplatek = 0;
    // The credit first lowers the tax to 0 at most and the rest becomes the bonus. Tax 5 000 and
    // credit 15 000 give DZV_586 5 000 and DZV_596 10 000.
    if (r.dp_sl19 >= r.DZV_580) {
        r.DZV_586 = r.DZV_580;
        r.DZV_596 = 0;
    } else {
        r.DZV_586 = r.dp_sl19;
        r.DZV_596 = r.DZV_580 - r.dp_sl19;
    }
    // A year without a fixed income minimum uses six minimum wages; income exactly at the minimum
    // still qualifies for the bonus.
    const Decimal incomeMinimum =
        y.bonusIncomeMinimum > 0 ? Decimal(y.bonusIncomeMinimum) : r.dmzdar * Decimal(6);
    const bool lowIncome = r.prij_celk < incomeMinimum;
    if (lowIncome)
        r.DZV_596 = 0;
    // A bonus below the minimum is dropped whole, while one equal to it stays. The cap that
    // follows applies only when the year has one, 0 meaning none.
    if (r.DZV_596 < Decimal(y.bonusMinimum))
        r.DZV_596 = 0;
    if (y.bonusCap > 0 && r.DZV_596 > Decimal(y.bonusCap))
        r.DZV_596 = y.bonusCap;
    r.dan_po_sl = r.dp_sl19 - r.DZV_586;
    r.rozdil_dp = r.sdp - r.dan_po_sl;
    // With low income the difference is set to 0 rather than to minus bonusy, so bonuses already
    // paid are not set off against the refund.
    r.bon_rozdil = lowIncome ? Decimal(0) : r.DZV_596 - r.bonusy;
    r.kompenzace = r.rozdil_dp + r.bon_rozdil;
    // A bonus overpaid during the year reduces the refund. With rozdil_dp 3 000, a bonus due of 10
    // 000 and 12 000 already paid, bon_rozdil is -2 000, and both kompenzace and prepl_dp are 1
    // 000.
    if (r.rozdil_dp > 0)
        r.prepl_dp = r.bon_rozdil.isNegative() ? r.kompenzace : r.rozdil_dp;
    else
        r.prepl_dp = 0;
    r.dopl_bon = r.bon_rozdil > 0 ? r.bon_rozdil : Decimal(0);
}

void rulesOf(Settlement& r, int year)
{
    if (const rates::SettlementYear* y = rates::settlementYear(year))
        rules(r, *y);
}

}  // namespace

// Serves as the default of valcas too, so the range check is what leaves a record of any other
// year unchanged. The methods below pass their own fixed year and do not look at qrok.
void valcas2008(Settlement& r)
{
    if (r.qrok >= 2012 && r.qrok <= 2020)
        rulesOf(r, r.qrok);
}
void valcas2021(Settlement& r) { rulesOf(r, 2021); }
void valcas2022(Settlement& r) { rulesOf(r, 2022); }
void valcas2023(Settlement& r) { rulesOf(r, 2023); }
void valcas2024(Settlement& r) { rulesOf(r, 2024); }
void valcas2025(Settlement& r) { rulesOf(r, 2025); }

void valcas(Settlement& r)
{
    switch (r.qrok) {
    case 2021: valcas2021(r); break;
    case 2022: valcas2022(r); break;
    case 2023: valcas2023(r); break;
    case 2024: valcas2024(r); break;
    case 2025: valcas2025(r); break;
    default: valcas2008(r); break;
    }
}

namespace {

// A yearly amount as the labels show it: "(24 840)".
QString castka(int amount)
{
    QString digits = QString::number(amount);
    // Spaces go in from the right, so an insertion does not shift the places still to come: 24840
    // gets one at index 2 and becomes 24 840. Three digits or fewer get none.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(' '));
    return QLatin1Char('(') + digits + QLatin1Char(')');
}

}  // namespace

Texty texty(int year)
{
    Texty t;
    const rates::SettlementYear* y = rates::settlementYear(year);
    if (!y)
        return t;
    if (year != 2023)
        t.t2 = castka(y->taxpayerCredit);
    t.t3 = castka(y->spouseCredit);
    t.t4 = castka(y->disabilityCredit);
    t.t5 = castka(y->disability3Credit);
    t.t6 = castka(y->ztppCredit);
    if (y->studentCounts)
        t.t7 = castka(y->studentCredit);
    // t8 belongs to cas7, t9 to cas8 and so on. In the eight-item form cas9 to cas14 share one law
    // section; in the other form t14 to t16 stay empty.
    if (y->deductionItems == 8) {
        t.t8 = QStringLiteral("§15/odst.1");
        t.t9 = QStringLiteral("§15/odst.3,4");
        for (QString* s : {&t.t10, &t.t11, &t.t12, &t.t13, &t.t14, &t.t15})
            *s = QStringLiteral("§15/odst.5 a 6");
        t.t16 = QStringLiteral("§35/odst.4,§35ba odst.1");
    } else {
        t.t8 = QStringLiteral("§15/odst.1");
        t.t9 = QStringLiteral("§15/odst.3,4");
        t.t10 = QStringLiteral("§15/odst.5");
        t.t11 = QStringLiteral("§15/odst.6");
        t.t12 = QStringLiteral("§15/odst.7");
        t.t13 = QStringLiteral("§15/odst.8");
    }
    return t;
}

QString nadLimitem(const Settlement& r)
{
    const rates::SettlementYear* y = r.year();
    // Income exactly at the cap brings no message.
    if (!y || r.prij_celk <= Decimal(y->incomeCap))
        return {};
    if (r.qrok <= 2020)
        return QStringLiteral("Pracovník překroči 48 násobek průměrné mzdy\na musí si podat vlastní přiznání k dani.");
    return QStringLiteral("Pracovník překroči %1 násobek průměrné mzdy. Pokud\n"
                          " však má příjmy pouze od jednoho nebo více\n"
                          " zaměstnavatelů postupně a učinil u nich\n"
                          " Prohlášení k daní,daňové příznání podávat nemusí.")
        .arg(y->incomeCapMultiple);
}

void dzv_prepoc(Settlement& r)
{
    const rates::SettlementYear* y = r.year();
    if (!y)
        return;
    const auto& a = y->childCredit;
    // The limit of 24 is twelve months counted twice. The third counter has no limit because it
    // adds up several children. With td1 = 30, td2 = 12 and td3 = 36, the months paid are 24, 12
    // and 36.
    r.DZV_580 = Decimal(a[0]) * Decimal(std::min(r.td1, 24)) + Decimal(a[1]) * Decimal(std::min(r.td2, 24)) +
                Decimal(a[2]) * Decimal(r.td3);
}

// Reads lines that valcas has filled, so it has to run after it. The first test is the same as in
// the rules, because only that branch fills preplatek; the other two cases use the child credit
// lines.
Vratka vratka(const Settlement& r)
{
    Vratka v;
    if (r.DZV_580.isZero() && r.bonusy.isZero()) {
        v.refund = r.preplatek;
        // The limit itself is not refunded: 50 gives 0 and sets tooSmall, 51 is paid in full.
        if (v.refund <= Decimal(rates::kSettlementRefundMinimum)) {
            v.tooSmall = true;
            v.refund = 0;
        }
    } else if (r.bon_rozdil.isNegative()) {
        // kompenzace may be negative here, when the overpaid bonus exceeds the tax difference; no
        // top-up is set in this case.
        v.refund = r.kompenzace;
    } else {
        v.refund = r.prepl_dp;
        v.topUp = r.dopl_bon;
    }
    return v;
}

QString vratkaMalaZprava()
{
    return QStringLiteral("Přeplatek se poplatníkovi vrací pouze v případě, kdy je vyšší než 50 Kč!");
}

}  // namespace dufo::tax
