// The sick-pay items of the rules of 2004 and 2008: the average from the stored months, the
// reduced bases, the benefit counted day by day, and the small organisation's days only.

#include "tests/sickness/sick_fixture.h"

#include "sickness/earlier_rules.h"

using namespace dufo;
using namespace dufo::test;
using sickness::nemoc;
using sickness::nemoc2008;

namespace {

struct EarlierRulesTest : SickFixture {
    void SetUp() override
    {
        SickFixture::SetUp();
        setDod(u"DMAXZ", Value(Decimal(480)));
        setDod(u"DMAXZH", Value(Decimal(690)));
        put("PRAC", employee(7));
    }

    template <class Item> Item sickness(int period, const QDate& from, const QDate& to, const char* average)
    {
        setPeriod(period);
        Item item(app, *s);
        item.n_prac = 7;
        item.n_slm = 610;
        item.n_datod = from;
        item.n_datdo = to;
        item.n_ukon = true;
        item.n_zaplat = true;
        item.n_datzod = from;
        item.n_datzdo = to;
        item.n_prum = dec(average);
        return item;
    }

};

TEST(ReducedBases, ByTheTwoLimits)
{
    const struct {
        int average, vz90, vz100;
    } cases[] = {{400, 360, 400}, {480, 432, 480}, {600, 504, 552}, {800, 558, 606}, {2000, 558, 606}};
    for (const auto& c : cases) {
        const sickness::ReducedBases b = sickness::reducedBases(c.average, 480, 690);
        EXPECT_EQ(b.vz90, Decimal(c.vz90)) << c.average;
        EXPECT_EQ(b.vz100, Decimal(c.vz100)) << c.average;
    }
    EXPECT_EQ(sickness::reducedBases(600, 0, 0).vz90, Decimal(0));
}

TEST_F(EarlierRulesTest, Rules2004)
{
    auto item = sickness<nemoc>(200403, d(1, 3, 2004), d(20, 3, 2004), "600");
    item.prepocet();
    EXPECT_EQ(item.n_vz90, Decimal(504));
    EXPECT_EQ(item.n_cas25, Decimal(126));
    EXPECT_EQ(item.n_cas69, Decimal(348));
    EXPECT_EQ(item.n_cas691, Decimal(381));
    EXPECT_EQ(item.n_castka, Decimal(6492));  // 3 x 126 + 11 x 348 + 6 x 381
    EXPECT_EQ(item.n_dnu_plac, Decimal(20));
    EXPECT_EQ(item.n_dnu, Decimal(20));

    // Four hours worked of an eight-hour first day: half of it.
    item.n_hodp = 4;
    item.prepocet();
    EXPECT_EQ(item.n_castka, Decimal(6492 - 63));
    EXPECT_EQ(item.n_dnu_plac, dec("19.5"));
    // Worked in full: the first day pays nothing.
    item.n_hodp = 8;
    item.prepocet();
    EXPECT_EQ(item.n_castka, Decimal(6492 - 126));
    // Paid from the fifth day: order 5 and on, no partial day.
    item.n_datzod = d(5, 3, 2004);
    item.prepocet();
    EXPECT_EQ(item.n_castka, Decimal(10 * 348 + 6 * 381));
}

TEST_F(EarlierRulesTest, Rules2008)
{
    setDod(u"DMAXZ", Value(Decimal(550)));
    setDod(u"DMAXZH", Value(Decimal(790)));
    auto item = sickness<nemoc2008>(200809, d(1, 9, 2008), d(30, 9, 2008), "600");
    item.prepocet();
    EXPECT_EQ(item.n_vz90, Decimal(525));
    EXPECT_EQ(item.n_castka, Decimal(8901));  // 3 x 132 + 27 x 315
    EXPECT_EQ(item.n_dnu_plac, Decimal(27));
    EXPECT_EQ(item.n_dnu25, Decimal(3));

    // Hours worked on the first day: it pays nothing, days 2 and 3 at 25 %.
    item.n_hodp = 2;
    item.prepocet();
    EXPECT_EQ(item.n_castka, Decimal(2 * 132 + 27 * 315));
    EXPECT_EQ(item.n_dnu0, Decimal(1));

    // Before 30 June the first three days are unpaid; from then on they pay 60 %.
    auto june = sickness<nemoc2008>(200806, d(28, 6, 2008), d(30, 6, 2008), "600");
    june.prepocet();
    EXPECT_EQ(june.n_dnu0, Decimal(2));
    EXPECT_EQ(june.n_dnu60, Decimal(1));
    EXPECT_EQ(june.n_castka, Decimal(315));

    // A continuation of 10 days: the first day has order 11.
    auto cont = sickness<nemoc2008>(200810, d(1, 10, 2008), d(1, 10, 2008), "600");
    cont.n_pokrac = true;
    cont.n_pokrd = 10;
    cont.prepocet();
    EXPECT_EQ(cont.n_dnu60, Decimal(1));
}

TEST_F(EarlierRulesTest, CareMaternityAndTypedAmounts)
{
    const struct {
        const char* what;
        int component;
        bool alone;
        int paidDays;
    } cases[] = {{"care", 611, false, 9}, {"care of a lone person", 611, true, 16}, {"maternity", 621, false, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(seekInTag(area("PRAC"), QStringLiteral("CCIS"), Value(Decimal(7))));
        ASSERT_TRUE(area("PRAC").replace(u"COSAM", Value(c.alone)));
        auto item = sickness<nemoc>(200403, d(1, 3, 2004), d(20, 3, 2004), "600");
        item.n_slm = c.component;
        item.prepocet();
        EXPECT_EQ(item.n_dnu_plac, Decimal(c.paidDays));
    }
    // Care of a lone person under the rules of 2004: days 15 and 16 from the 100 % base.
    ASSERT_TRUE(area("PRAC").replace(u"COSAM", Value(true)));
    auto care = sickness<nemoc>(200403, d(1, 3, 2004), d(20, 3, 2004), "600");
    care.n_slm = 611;
    care.prepocet();
    EXPECT_EQ(care.n_castka, Decimal(14 * 348 + 2 * 381));

    // A typed amount stays while it is to be paid; not to be paid it is 0.
    auto typed = sickness<nemoc>(200403, d(1, 3, 2004), d(20, 3, 2004), "600");
    typed.n_slm = 630;
    typed.n_castka = 1234;
    typed.prepocet();
    EXPECT_EQ(typed.n_castka, Decimal(1234));
    typed.n_zaplat = false;
    typed.prepocet();
    EXPECT_EQ(typed.n_castka, Decimal(0));
}

TEST_F(EarlierRulesTest, DaysOfTheIllnessAndLongRanges)
{
    // Not ended: stored to the period's end; wholly outside: no days.
    auto open = sickness<nemoc>(200403, d(20, 2, 2004), d(10, 3, 2004), "600");
    open.n_ukon = false;
    open.prepocet();
    EXPECT_EQ(open.n_datdo, d(31, 3, 2004));
    EXPECT_EQ(open.n_dnu, Decimal(31));
    auto before = sickness<nemoc>(200403, d(1, 2, 2004), d(20, 2, 2004), "600");
    before.prepocet();
    EXPECT_EQ(before.n_dnu, Decimal(0));

    auto longRange = sickness<nemoc>(200403, d(1, 3, 2004), d(20, 3, 2004), "600");
    longRange.n_ukon = false;
    longRange.n_datzdo = d(1, 6, 2005);
    longRange.n_castka = 77;
    longRange.prepocet();
    EXPECT_EQ(longRange.n_castka, Decimal(77));
    EXPECT_EQ(longRange.n_dnu_plac, Decimal(0));
    EXPECT_TRUE(dialogs.waitTexts().contains(QStringLiteral("Více než 366 dnů - to nepočítám !!!")));
}

TEST_F(EarlierRulesTest, AverageFromTheTwelveMonthsBefore)
{
    stored(200704, 495, 0, 99999);  // before the range
    stored(200705, -10, 31);
    stored(200705, -9, 5);
    stored(200705, -7, 2);
    stored(200705, 495, 0, 12000);
    stored(200705, 497, 0, 5000);   // a further base takes no part
    stored(200804, -10, 30);
    stored(200804, 495, 0, 18000);
    stored(200805, 495, 0, 99999);  // the item's own month
    setPeriod(200805);
    nemoc2008 item(app, *s);
    item.n_prac = 7;
    item.prumer();
    EXPECT_EQ(item.n_prumcas, Decimal(30000));
    EXPECT_EQ(item.n_prumdny, Decimal(54));
    EXPECT_EQ(item.n_prum.round(4), dec("555.5556"));
    EXPECT_TRUE(dialogs.waitTexts().contains(QStringLiteral("Počítám průměr za období 2007/05 - 2008/04")));
    WorkArea& prum1 = area("PRUM1");
    ASSERT_TRUE(prum1.goTop());
    EXPECT_EQ(prum1.value(u"OBDOBI")->number(), Decimal(200705));
    EXPECT_EQ(prum1.value(u"CELKDNY")->number(), Decimal(31));
    EXPECT_EQ(prum1.value(u"NEMOCDNY")->number(), Decimal(7));
    EXPECT_EQ(prum1.value(u"DNY")->number(), Decimal(24));
    EXPECT_EQ(prum1.value(u"ZAKLAD")->number(), Decimal(12000));

    item.n_mala_org = true;
    item.n_prum = 1;
    item.prumer();
    EXPECT_EQ(item.n_prum, Decimal(1));
}

TEST_F(EarlierRulesTest, StoredAndLoaded)
{
    auto item = sickness<nemoc>(200403, d(1, 3, 2004), d(20, 3, 2004), "600");
    item.n_cislo = QStringLiteral("A123");
    item.prepocet();
    ASSERT_TRUE(item.uloz());
    ASSERT_EQ(item.n_precn, 1u);
    ASSERT_TRUE(item.uloz());
    ASSERT_EQ(nemdata().size(), 1u);

    // Small organisation: dates and days are written, the amounts stay as stored.
    nemoc small(app, *s);
    area("NEMDATA").goTop();
    ASSERT_TRUE(small.nacti());
    EXPECT_EQ(small.n_castka, Decimal(6492));
    small.n_mala_org = true;
    small.n_castka = 1;
    small.n_datdo = d(15, 3, 2004);
    small.prepocet();
    ASSERT_TRUE(small.uloz());
    const FieldRow r = nemdata().at(0);
    EXPECT_EQ(r.num(u"DCASTKA"), Decimal(6492));
    EXPECT_EQ(r.num(u"DDNU"), Decimal(15));
    EXPECT_EQ(r.text(u"DCISLO").trimmed(), QStringLiteral("A123"));
    EXPECT_TRUE(r.text(u"ID").trimmed().isEmpty());
}

}  // namespace
