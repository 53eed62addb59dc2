// Plain monthly wages of 2025 against figures worked out by hand from the law's rates:
// employee social 7.1 % rounded up, health 13.5 % rounded up of which the employee pays a third,
// employer social 24.8 %, tax advance 15 % of the base rounded up to hundreds and 23 % above
// 3 x 46557 = 139671, the basic credit 2570 and the children's credits 1267 and 1860.

#include "payroll_fixture.h"
#include "routines/child_credit.h"

using namespace dufo;
using namespace dufo::test;

namespace {

struct HandFigures {
    int gross;
    int socialEmployee, healthEmployee, socialEmployer, healthEmployer;
    int advance, net;                         // no children
    int advanceTwoChildren, bonusTwoChildren, netTwoChildren;
};

// 20800: SP 1476.80 -> 1477; ZP 2808 / 3 = 936; SP employer 5158.40 -> 5158; tax 3120 - 2570 = 550;
//        two children 3127: 550 used, bonus 2577.
// 35000: tax 5250 - 2570 = 2680; bonus 3127 - 2680 = 447.
// 46557: SP 3305.55 -> 3306; ZP 6285.20 -> 6286, a third 2095.33 -> 2095; base 46600, tax 6990.
// 120000: tax 18000 - 2570 = 15430.
// 200000: 20950.65 + 23 % of 60329 = 13875.67, 34826.32 -> 34827; less 2570 = 32257.
const HandFigures kFigures[] = {
    {20800, 1477, 936, 5158, 1872, 550, 17837, 0, 2577, 20964},
    {35000, 2485, 1575, 8680, 3150, 2680, 28260, 0, 447, 31387},
    {46557, 3306, 2095, 11546, 4191, 4420, 36736, 1293, 0, 39863},
    {120000, 8520, 5400, 29760, 10800, 15430, 90650, 12303, 0, 93777},
    {200000, 14200, 9000, 49600, 18000, 32257, 144543, 29130, 0, 147670},
};

Decimal twoChildren()
{
    ChildRow first, second;
    first.poradi = 1;
    first.dood = 202501;
    first.dodo = 202512;
    second = first;
    second.poradi = 2;
    std::vector<ChildRow> rows = {first, second};
    const LegalValues v = legal2025();
    return prepoc_dan_zv({v.dzv_dite1, v.dzv_dite2, v.dzv_dite3}, 202503, rows);
}

}  // namespace

TEST(CrossCheck2025, PlainMonthlyWages)
{
    const Decimal children = twoChildren();
    ASSERT_EQ(children, Decimal(3127));

    for (const HandFigures& f : kFigures) {
        SCOPED_TRACE(f.gross);
        Company c;
        const MonthResult r = runMonth(c, {"", {}, {wage(1, 100, f.gross)}, {}});
        EXPECT_EQ(r.record.S550, Decimal(f.socialEmployee));
        EXPECT_EQ(r.record.S560, Decimal(f.healthEmployee));
        EXPECT_EQ(r.record.S500, Decimal(f.socialEmployer));
        EXPECT_EQ(r.record.S510, Decimal(f.healthEmployer));
        EXPECT_EQ(r.record.S590, Decimal(f.advance));
        EXPECT_EQ(r.record.S596, Decimal(0));
        EXPECT_EQ(r.record.S600, Decimal(f.net));
        EXPECT_EQ(r.kVyplate, Decimal(f.net));

        Company k;
        const MonthResult t = runMonth(k, {"", {{"CDAN_ZV", Value(children)}}, {wage(1, 100, f.gross)}, {}});
        EXPECT_EQ(t.record.S550, Decimal(f.socialEmployee));
        EXPECT_EQ(t.record.S560, Decimal(f.healthEmployee));
        EXPECT_EQ(t.record.S590, Decimal(f.advanceTwoChildren));
        EXPECT_EQ(t.record.S596, Decimal(f.bonusTwoChildren));
        EXPECT_EQ(t.record.S600, Decimal(f.netTwoChildren));
    }
}
