/*
 * Checks the monthly tax credit for children. prepoc_dan_zv returns the total for a period and
 * also writes the amount, the order and the ZTPP mark of that month back into the rows it is
 * given. Which of these a row receives depends on its validity, its order and whether it belongs
 * to the spouse.
 */
#include "routines/child_credit.h"

#include <gtest/gtest.h>

#include <vector>

using namespace dufo;

namespace {

// Rates for the first, the second, and the third and later child.
const ChildCreditRates kRates{Decimal(1267), Decimal(1860), Decimal(2320)};

ChildRow child(int poradi, bool ztpp = false, int dood = 202501, int dodo = 202512)
{
    ChildRow c;
    c.poradi = poradi;
    c.ztpp = ztpp;
    c.dood = dood;
    c.dodo = dodo;
    return c;
}

}  // namespace

TEST(ChildCredit, OrdersRatesAndTheDoubling)
{
    std::vector<ChildRow> rows = {child(1), child(2, true)};
    EXPECT_EQ(prepoc_dan_zv(kRates, 202503, rows), Decimal(1267 + 2 * 1860));
    EXPECT_EQ(rows[0].dcastka, Decimal(1267));
    EXPECT_EQ(rows[1].dcastka, Decimal(3720));
    // Month arrays count from zero, so index 2 is March. The ZTPP flag doubles the amount, 2 *
    // 1860 = 3720, and leaves the order alone.
    EXPECT_EQ(rows[0].por[2], 1);
    EXPECT_EQ(rows[1].por[2], 2);
    EXPECT_FALSE(rows[0].ztppMonth[2]);
    EXPECT_TRUE(rows[1].ztppMonth[2]);
    EXPECT_EQ(rows[0].por[1], 0);   // other months untouched

    std::vector<ChildRow> four = {child(1), child(2), child(3), child(4), child(3, true)};
    EXPECT_EQ(prepoc_dan_zv(kRates, 202503, four), Decimal(1267 + 1860 + 2320 + 2320 + 2 * 2320));
    EXPECT_EQ(four[3].dcastka, Decimal(2320));
}

TEST(ChildCredit, ChildOutsideItsValidityOrWithoutOrder)
{
    ChildRow ended = child(1, true, 202401, 202502);
    ended.dcastka = Decimal(2534);
    ended.por[2] = 1;
    ended.ztppMonth[2] = true;
    ChildRow noOrder = child(0, true);
    noOrder.dcastka = Decimal(999);
    ChildRow spouse = child(1);
    spouse.dmanz = true;
    spouse.dcastka = Decimal(5);
    spouse.por[2] = 7;

    std::vector<ChildRow> rows = {ended, noOrder, spouse};
    // The total is 0 although the ended row still holds 2534, so it cannot be had by adding up
    // dcastka.
    EXPECT_EQ(prepoc_dan_zv(kRates, 202503, rows), Decimal(0));

    EXPECT_EQ(rows[0].dcastka, Decimal(2534));   // kept
    EXPECT_EQ(rows[0].por[2], 0);
    EXPECT_FALSE(rows[0].ztppMonth[2]);

    EXPECT_EQ(rows[1].dcastka, Decimal(0));
    EXPECT_EQ(rows[1].por[2], 0);
    EXPECT_TRUE(rows[1].ztppMonth[2]);

    EXPECT_EQ(rows[2].dcastka, Decimal(5));      // the spouse's row is never changed
    EXPECT_EQ(rows[2].por[2], 7);
}

TEST(ChildCredit, ClosedDecemberCountsAsDecemberAndWritesNoMonth)
{
    ChildRow c = child(2, false, 202401, 202412);
    c.por.fill(9);
    std::vector<ChildRow> rows = {c, child(1, false, 202501, 202512)};
    // Validity is tested as if the period were 202412, so a child ending in December still counts
    // and one starting in 202501 does not.
    EXPECT_EQ(prepoc_dan_zv(kRates, 202413, rows), Decimal(1860));
    EXPECT_EQ(rows[0].dcastka, Decimal(1860));
    for (int m = 0; m < 12; ++m)
        EXPECT_EQ(rows[0].por[static_cast<size_t>(m)], 9) << m;
    EXPECT_EQ(rows[1].por, (std::array<int, 12>{}));
}

TEST(ChildCredit, NoChildrenGiveNothing)
{
    std::vector<ChildRow> none;
    EXPECT_EQ(prepoc_dan_zv(kRates, 202503, none), Decimal(0));
}
