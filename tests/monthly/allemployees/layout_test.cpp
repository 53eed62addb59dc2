// The grid's print R0ZADEJ_SL over two lines of ZADEJ_SL: the component in the title, the lines,
// the total of the amounts.

#include "platform/report/layout_run_fixture.h"

using namespace dufo;
using namespace dufo::testing;

namespace {

// Adds nothing to LayoutRun; it only gives the test a suite name of its own.
struct ZadejLayout : LayoutRun {};

}  // namespace

TEST_F(ZadejLayout, LinesAndTheirTotal)
{
    // The second line has empty dates and zero days, hours and rate, so the print also has to cope
    // with a line that carries just an amount.
    WorkArea* c = cursor(QStringLiteral("ZADEJ_SL"),
                         {{"CSTR", 'N', 3, 0}, {"CCIS", 'N', 10, 0}, {"CJME", 'C', 15, 0}, {"CPRI", 'C', 22, 0},
                          {"CHODD", 'N', 6, 2}, {"DATOD", 'D', 0, 0}, {"DATDO", 'D', 0, 0}, {"DHOD", 'N', 7, 2},
                          {"DDNU", 'N', 6, 1}, {"DPROC", 'N', 6, 2}, {"DCENA", 'N', 10, 2}, {"DCASTKA", 'N', 12, 2},
                          {"ZAZNAM", 'N', 10, 0}},
                         {{Value(Decimal(2)), Value(Decimal(17)), Value(QStringLiteral("Jiří")), Value(QStringLiteral("Svoboda")),
                           dec("8"), Value(QDate(2025, 3, 3)), Value(QDate(2025, 3, 3)), dec("8"), dec("1"), dec("0"),
                           dec("187.40"), dec("1499"), Value(Decimal(1))},
                          {Value(Decimal(3)), Value(Decimal(18)), Value(QStringLiteral("Hana")), Value(QStringLiteral("Pokorná")),
                           dec("8"), Value(QDate()), Value(QDate()), dec("0"), dec("0"), dec("0"), dec("0"), dec("250.50"),
                           Value(Decimal(0))}});
    ASSERT_TRUE(c);
    // The title is put together from these two variables, so they must be in scope before run().
    scope.set(QStringLiteral("lc_cslm"), Value(Decimal(160)));
    scope.set(QStringLiteral("lc_nslm"), Value(QStringLiteral("Svátek")));
    const auto pages = run(QStringLiteral("r0zadej_sl"), c);
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 1);
    const QStringList texts = pages->pages[0].texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Mzdová složka 160 Svátek"))) << joined(texts);
    // The two texts after the surname are the first name and the start date, so their order on the
    // page is checked too.
    EXPECT_EQ(following(pages->pages[0], QStringLiteral("Svoboda"), 2), (QStringList{QStringLiteral("Jiří"), QStringLiteral("03.03.2025")}));
    // 1499 + 250.50 = 1749.50, printed with grouped thousands and a decimal comma.
    EXPECT_EQ(following(pages->pages[0], QStringLiteral("Celkem:"), 1), QStringList{QStringLiteral("1 749,50")}) << joined(texts);
}
