// The yearly rules of the settlement, the child credit of the counters, the refund the settlement
// pays, the captions of the year and the record by name.

#include "tax/opening.h"
#include "tax/settlement.h"

#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::tax;

namespace {

Decimal d(const char* text) { return *Decimal::parse(QString::fromLatin1(text)); }

Settlement of(int year, const Decimal& prij_celk, int sleva1, const Decimal& sdp, int td1 = 0, int td2 = 0,
              const Decimal& bonusy = 0)
{
    Settlement r;
    r.qrok = year;
    r.dmzdar = 18900;
    r.prij_celk = prij_celk;
    r.sleva1 = sleva1;
    r.sdp = sdp;
    r.td1 = td1;
    r.td2 = td2;
    r.bonusy = bonusy;
    dzv_prepoc(r);
    valcas(r);
    return r;
}

}  // namespace

TEST(SettlementRules, OneChild2024)
{
    const Settlement r = of(2024, 600000, 30840, 62000, 12);
    EXPECT_EQ(r.zaklad, Decimal(600000));
    EXPECT_EQ(r.dan, Decimal(90000));
    EXPECT_EQ(r.dp_sl19, Decimal(59160));
    EXPECT_EQ(r.DZV_580, Decimal(15204));
    EXPECT_EQ(r.DZV_586, Decimal(15204));
    EXPECT_EQ(r.DZV_596, Decimal(0));
    EXPECT_EQ(r.dan_po_sl, Decimal(43956));
    EXPECT_EQ(r.rozdil_dp, Decimal(18044));
    EXPECT_EQ(r.prepl_dp, Decimal(18044));
    EXPECT_EQ(r.dopl_bon, Decimal(0));
    EXPECT_EQ(r.preplatek, Decimal(0));
    const Vratka v = vratka(r);
    EXPECT_EQ(v.refund, Decimal(18044));
    EXPECT_EQ(v.topUp, Decimal(0));
    EXPECT_FALSE(v.tooSmall);
}

// The bonus of the year: its income minimum (6 x DMZDAR up to 2024, 124 800 in 2025), its
// minimum of 100 and, up to 2020, its cap.
TEST(SettlementRules, BonusTopUpAndItsLimits)
{
    struct Case {
        int year;
        Decimal prij;
        int td1, td2, td3;
        Decimal bonusy;
        Decimal dzv596, dopl;
    };
    const Case cases[] = {
        {2024, 150000, 12, 12, 0, 30000, 37524, 7524},
        {2024, 113400, 12, 12, 0, 30000, 37524, 7524},  // six minimum wages exactly keep it
        {2024, 113399, 12, 12, 0, 30000, 0, 0},         // one crown less: no bonus, none reclaimed
        {2025, 124800, 12, 12, 0, 30000, 37524, 7524},
        {2025, 124799, 12, 12, 0, 30000, 0, 0},         // 2025 does not read DMZDAR
        {2017, 150000, 0, 0, 60, 0, 52200, 52200},      // 60 x 2017 = 121 020, capped
        {2018, 150000, 0, 0, 60, 0, 60300, 60300},      // 2018 to 2020 the higher cap
        {2021, 150000, 0, 0, 60, 0, 139200, 139200},    // no cap from 2021
    };
    for (const Case& c : cases) {
        Settlement r;
        r.qrok = c.year;
        r.dmzdar = 18900;
        r.prij_celk = c.prij;
        r.sleva1 = 30840;
        r.td1 = c.td1;
        r.td2 = c.td2;
        r.td3 = c.td3;
        r.bonusy = c.bonusy;
        dzv_prepoc(r);
        valcas(r);
        SCOPED_TRACE(testing::Message() << c.year << " " << c.prij);
        EXPECT_EQ(r.DZV_596, c.dzv596);
        EXPECT_EQ(r.dopl_bon, c.dopl);
        EXPECT_EQ(vratka(r).topUp, c.dopl);
    }
}

TEST(SettlementRules, BonusBelowHundredIsNotPaid)
{
    for (const auto& [credit, bonus] : {std::pair{d("99.99"), d("0")}, std::pair{d("100"), d("100")}}) {
        Settlement r;
        r.qrok = 2024;
        r.dmzdar = 18900;
        r.prij_celk = 200000;
        r.sleva1 = 30000;  // tax 30 000 all taken by the credit
        r.DZV_580 = credit;
        valcas(r);
        EXPECT_EQ(r.dp_sl19, Decimal(0));
        EXPECT_EQ(r.DZV_596, bonus);
    }
}

TEST(SettlementRules, UpperBand)
{
    EXPECT_EQ(of(2024, 2000000, 0, 0).dan, Decimal(333376));
    EXPECT_EQ(of(2025, 2000000, 0, 0).dan, Decimal(325916));
    // The whole hundreds of 1 582 899 do not exceed T: 15 % alone.
    EXPECT_EQ(of(2024, 1582899, 0, 0).dan, Decimal(237420));
    // 1 582 900: 88 x 23 % + T x 15 %, rounded up.
    EXPECT_EQ(of(2024, 1582900, 0, 0).dan, Decimal(237443));
    // No band up to 2020; the premiums enter the base then.
    Settlement r;
    r.qrok = 2020;
    r.prij_celk = 2000000;
    r.poj_celk = 676000;
    valcas(r);
    EXPECT_EQ(r.caszz, Decimal(2676000));
    EXPECT_EQ(r.dan, Decimal(401400));
    r.qrok = 2021;
    valcas(r);
    EXPECT_EQ(r.caszz, Decimal(2000000));
}

TEST(SettlementRules, CapMessageAboveTheIncomeCap)
{
    Settlement r;
    r.qrok = 2024;
    r.prij_celk = 1582812;
    EXPECT_TRUE(nadLimitem(r).isEmpty());
    r.prij_celk = d("1582812.01");
    EXPECT_EQ(nadLimitem(r), QStringLiteral("Pracovník překroči 36 násobek průměrné mzdy. Pokud\n"
                                            " však má příjmy pouze od jednoho nebo více\n"
                                            " zaměstnavatelů postupně a učinil u nich\n"
                                            " Prohlášení k daní,daňové příznání podávat nemusí."));
    r.qrok = 2023;
    r.prij_celk = d("1935552.01");
    EXPECT_TRUE(nadLimitem(r).contains(QStringLiteral("48 násobek průměrné mzdy. Pokud")));
    r.qrok = 2019;
    r.prij_celk = d("1569552.01");
    EXPECT_EQ(nadLimitem(r),
              QStringLiteral("Pracovník překroči 48 násobek průměrné mzdy\na musí si podat vlastní přiznání k dani."));
}

// Which credits count in which year; the pre-school credit at most a minimum wage a child.
TEST(SettlementRules, CreditsOfTheYear)
{
    const auto credits = [](int year, int deti) {
        Settlement r;
        r.qrok = year;
        r.dmzdar = 18900;
        r.deti = deti;
        r.prij_celk = 1000000;
        r.sleva6 = 4020;
        r.sleva7 = 50000;
        r.sleva11 = 1000;
        valcas(r);
        return std::pair{r.slevy_dp, r.sleva7};
    };
    EXPECT_EQ(credits(2013, 1), (std::pair{Decimal(4020), Decimal(50000)}));  // no pre-school credit yet
    EXPECT_EQ(credits(2014, 1), (std::pair{Decimal(4020 + 18900), Decimal(18900)}));
    EXPECT_EQ(credits(2019, 2), (std::pair{Decimal(4020 + 37800), Decimal(37800)}));
    EXPECT_EQ(credits(2019, 3), (std::pair{Decimal(4020 + 50000), Decimal(50000)}));
    EXPECT_EQ(credits(2021, 0), (std::pair{Decimal(4020 + 18900), Decimal(18900)}));
    EXPECT_EQ(credits(2022, 1), (std::pair{Decimal(4020 + 18900 + 1000), Decimal(18900)}));
    EXPECT_EQ(credits(2024, 1), (std::pair{Decimal(1000), Decimal(50000)}));  // neither 6 nor 7
    EXPECT_EQ(credits(2025, 1), (std::pair{Decimal(1000), Decimal(50000)}));
}

TEST(SettlementRules, ChildCreditOfTheCounters)
{
    struct Case {
        int year, td1, td2, td3;
        Decimal dzv;
    };
    const Case cases[] = {
        {2016, 12, 12, 12, Decimal(12 * (1117 + 1417 + 1717))},
        {2017, 12, 12, 12, Decimal(12 * (1117 + 1617 + 2017))},
        {2018, 12, 12, 12, Decimal(12 * (1267 + 1617 + 2017))},
        {2024, 12, 12, 12, Decimal(12 * (1267 + 1860 + 2320))},
        {2025, 12, 12, 12, Decimal(12 * (1267 + 1860 + 2320))},
        {2024, 30, 30, 30, Decimal(24 * 1267 + 24 * 1860 + 30 * 2320)},  // the first two at most 24
    };
    for (const Case& c : cases) {
        Settlement r;
        r.qrok = c.year;
        r.td1 = c.td1;
        r.td2 = c.td2;
        r.td3 = c.td3;
        dzv_prepoc(r);
        EXPECT_EQ(r.DZV_580, c.dzv) << c.year;
    }
}

// Without child credit and bonuses an overpayment of 50 Kč or less is not refunded; with child
// credit any refund is; a bonus paid in excess is set off against the refund.
TEST(SettlementRules, WhatTheSettlementPays)
{
    Settlement r;
    r.qrok = 2024;
    r.prij_celk = 100000;  // tax 15 000
    r.sleva1 = 15000;
    r.sdp = d("50.00");
    valcas(r);
    EXPECT_EQ(r.preplatek, d("50.00"));
    EXPECT_TRUE(vratka(r).tooSmall);
    EXPECT_EQ(vratka(r).refund, Decimal(0));
    r.sdp = d("50.01");
    valcas(r);
    EXPECT_FALSE(vratka(r).tooSmall);
    EXPECT_EQ(vratka(r).refund, d("50.01"));
    r.sdp = -10;
    valcas(r);
    EXPECT_EQ(r.preplatek, Decimal(-10));
    EXPECT_TRUE(vratka(r).tooSmall);

    r = of(2024, 600000, 30840, 43968, 12);  // refund 12 with child credit
    EXPECT_EQ(vratka(r).refund, Decimal(12));
    EXPECT_FALSE(vratka(r).tooSmall);

    // Bonuses paid 20 000, due 0 (income under six minimum wages is not reclaimed; above it is).
    r = of(2024, 200000, 30840, 5000, 0, 0, 20000);
    EXPECT_EQ(r.bon_rozdil, Decimal(-20000));
    EXPECT_EQ(r.rozdil_dp, Decimal(5000));
    EXPECT_EQ(r.prepl_dp, Decimal(-15000));
    EXPECT_EQ(vratka(r).refund, Decimal(-15000));
    EXPECT_EQ(vratka(r).topUp, Decimal(0));

    // The child credit cleared: the case without it again, every result of it 0.
    r = of(2024, 150000, 30840, 0, 12, 12, 30000);
    r.DZV_580 = 0;
    r.bonusy = 0;
    valcas(r);
    EXPECT_EQ(r.dopl_bon, Decimal(0));
    EXPECT_EQ(r.prepl_dp, Decimal(0));
    EXPECT_EQ(r.DZV_596, Decimal(0));
}

TEST(SettlementRules, NegativeBaseAndRepeatedRuns)
{
    Settlement r;
    r.qrok = 2024;
    r.prij_celk = 10000;
    r.cas13 = 8000;
    r.cas14 = 8000;  // both count from 2024
    valcas(r);
    EXPECT_EQ(r.casxx, Decimal(16000));
    EXPECT_EQ(r.zaklad, Decimal(0));
    r.qrok = 2023;  // up to 2023 only cas7 to cas12
    valcas(r);
    EXPECT_EQ(r.casxx, Decimal(0));
    EXPECT_EQ(r.zaklad, Decimal(10000));
    const Settlement once = r;
    valcas(r);
    EXPECT_EQ(r.dan, once.dan);
    EXPECT_EQ(r.preplatek, once.preplatek);
}

TEST(SettlementRecord, PropertiesByName)
{
    Settlement r;
    EXPECT_TRUE(r.setProperty(QStringLiteral("PRIJ_CELK"), Value(Decimal(600000))));
    EXPECT_TRUE(r.setProperty(QStringLiteral("dzv_580"), Value(Decimal(15204))));
    EXPECT_TRUE(r.setProperty(QStringLiteral("td1"), Value(Decimal(12))));
    EXPECT_TRUE(r.setProperty(QStringLiteral("qprac"), Value(Decimal(4711))));
    EXPECT_FALSE(r.setProperty(QStringLiteral("nic"), Value(Decimal(1))));
    EXPECT_FALSE(r.setProperty(QStringLiteral("sdp"), Value(QStringLiteral("x"))));
    EXPECT_EQ(r.prij_celk, Decimal(600000));
    EXPECT_EQ(r.DZV_580, Decimal(15204));
    EXPECT_EQ(r.td1, 12);
    EXPECT_EQ(r.property(QStringLiteral("QPRAC"))->number(), Decimal(4711));
    EXPECT_FALSE(r.property(QStringLiteral("nic")));
    for (const QString& n : Settlement::names())
        EXPECT_TRUE(r.property(n)) << n.toStdString();
}

TEST(SettlementTexts, CaptionsOfTheYear)
{
    const Texty t2019 = texty(2019);
    EXPECT_EQ(t2019.t2, QStringLiteral("(24 840)"));
    EXPECT_EQ(t2019.t7, QStringLiteral("(4 020)"));
    EXPECT_EQ(t2019.t13, QStringLiteral("§15/odst.8"));
    EXPECT_TRUE(t2019.t14.isEmpty());
    EXPECT_EQ(texty(2021).t2, QStringLiteral("(27 840)"));
    EXPECT_TRUE(texty(2023).t2.isEmpty());
    const Texty t2024 = texty(2024);
    EXPECT_EQ(t2024.t2, QStringLiteral("(30 840)"));
    EXPECT_TRUE(t2024.t7.isEmpty());
    EXPECT_EQ(t2024.t15, QStringLiteral("§15/odst.5 a 6"));
    EXPECT_EQ(t2024.t16, QStringLiteral("§35/odst.4,§35ba odst.1"));
    EXPECT_EQ(texty(2025).t6, QStringLiteral("(16 140)"));
    EXPECT_EQ(member(2011), QString());
    EXPECT_EQ(member(2012), QStringLiteral("FMDAN2007"));
    EXPECT_EQ(member(2023), QStringLiteral("FMDAN2022"));
    EXPECT_EQ(member(2025), QStringLiteral("FMDAN2025"));
}

// An unsigned month is left out when its income was taxed by the final withholding tax: the
// limits the withholding certificate takes, so the income is never taxed twice.
TEST(SettlementMonths, FinalWithholdingLeavesUnsignedMonthsOut)
{
    struct Case {
        int period, cpom;
        const char* zaklad;
        bool counts;
    };
    const Case cases[] = {
        {201305, 0, "5000", false},     {201305, 8, "5000", true},       {201305, 0, "5000.01", true},
        {201605, 3, "10000", false},    {201605, 3, "10000.01", true},   {201605, 1, "2000", true},
        {201605, 6, "50000", false},    {201904, 1, "2500", false},      {201904, 1, "2600", true},
        {201905, 1, "2600", false},     {202012, 0, "3000", false},      {202106, 1, "3500", false},
        {202206, 1, "3500.01", true},   {202406, 1, "4000", false},      {202406, 1, "4000.01", true},
        {202406, 3, "10000", false},    {202406, 3, "10000.01", true},   {202506, 3, "11499.99", false},
        {202506, 3, "11500", true},     {202506, 1, "4499.99", false},   {202506, 1, "4500", true},
    };
    for (const Case& c : cases) {
        Rdp1Row row;
        row.dobd = c.period;
        row.cpom = c.cpom;
        row.czdan = 1;
        row.zaklad = d(c.zaklad);
        EXPECT_EQ(mesicSeZapocita(row), c.counts) << c.period << " " << c.cpom << " " << c.zaklad;
        row.czdan = 0;
        EXPECT_TRUE(mesicSeZapocita(row));
    }
}

TEST(SettlementChildren, CountersFromTheYearsRows)
{
    DetiRok first, second, spouse;
    for (int m = 0; m < 12; ++m) {
        first.por[std::size_t(m)] = 1;
        second.por[std::size_t(m)] = m < 6 ? 2 : 3;  // the order changes in July
    }
    first.ztpp[0] = true;  // a ZTP/P month counts twice
    const std::vector<DetiRok> rows = {first, second, spouse};
    Settlement r;
    r.qrok = 2024;
    EXPECT_TRUE(nacti_detir(rows, r));
    EXPECT_EQ(r.td1, 13);
    EXPECT_EQ(r.td2, 6);
    EXPECT_EQ(r.td3, 6);
    EXPECT_EQ(r.deti, 2);
    Settlement none;
    EXPECT_FALSE(nacti_detir({}, none));
    EXPECT_EQ(none.td1 + none.td2 + none.td3, 0);
}
