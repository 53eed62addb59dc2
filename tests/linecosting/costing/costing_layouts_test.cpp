// The layouts of the costing: rlinky1 over NAKLS with its subtotal groups and the user's
// headings, and zirw_vyr over the month's products.

#include "linecosting/costing/naklady_sets.h"
#include "rep/layout_fixture.h"

using namespace dufo;
using namespace dufo::linecosting;
using dufo::testing::dec;
using dufo::testing::join;

namespace {

// Prints the two costing layouts from small hand-made cursors and looks for the expected texts on
// the first page. Each test fills a cursor, sets the variables the layout reads from the scope,
// runs the layout and compares trimmed strings. The amounts are chosen so that totals and ratios
// can be checked by hand.
struct CostingLayouts : dufo::testing::LayoutFixture {
    QStringList texts(const report::PageList& pages)
    {
        QStringList t = pages.pages[0].texts();
        // The checks compare whole strings, so padding around a printed number would make
        // contains() miss it.
        for (QString& s : t)
            s = s.trimmed();
        return t;
    }
};

// Builds a cost row with fixed counts and amounts, varying only wages, revenue and pieces. Lines
// below 99 go to subtotal group 1, the others to group 2.
NaklsRow line(qint64 linka, const char* nazev, const char* shruba, const char* vynos, const char* kusy)
{
    NaklsRow r;
    r.linka = linka;
    r.msoucet = linka < 99 ? 1 : 2;
    r.nazev = QString::fromUtf8(nazev);
    r.values[Col::Pocet] = Decimal(3);
    r.values[Col::Shruba] = dec(shruba);
    r.values[Col::Kc1] = dec("1000");
    r.values[Col::FaCastka] = dec("20000");
    r.values[Col::VynosKc] = dec(vynos);
    r.values[Col::VynosPoc] = dec(kusy);
    r.sum_kc = dec("1000");
    // The 21000 is the 1000 of Kc1 plus the 20000 of FaCastka set above; change them together or
    // the expected totals no longer hold.
    r.nakl_celk = dec(shruba) + dec("21000");
    r.pomery = pomery(r.nakl_celk, dec(vynos), dec(kusy));
    return r;
}

}  // namespace

TEST_F(CostingLayouts, TheCostsPerLinePrintInTheirSubtotalGroups)
{
    WorkArea* nakls = cursor(QStringLiteral("NAKLS"), naklsFields(), QStringLiteral("CLINKY"));
    ASSERT_TRUE(writeNakls(*nakls, {{5, line(5, "Rohlíky", "99000", "150000", "30000")},
                                    {98, line(98, "Chléb", "1000", "0", "0")},
                                    {120, line(120, "Pekárna celkem", "50000", "71000", "1000")}}));
    scope.set("lcNADPIS", Value(QStringLiteral("SKUTEČNOST")));
    // Both ends of the period are the same month, and the heading is expected to name it just
    // once.
    scope.set("qobd1", Value(Decimal(202502)));
    scope.set("qobd2", Value(Decimal(202502)));
    for (int i = 1; i <= 4; ++i) {
        scope.set(QStringLiteral("nazsl%1a").arg(i), Value(i == 1 ? QStringLiteral("Prémie") : QString()));
        scope.set(QStringLiteral("nazsl%1b").arg(i), Value(i == 1 ? QStringLiteral("ročně") : QString()));
    }
    auto pages = run("rlinky1", nakls);
    ASSERT_TRUE(pages);
    const QStringList t = texts(*pages);
    EXPECT_TRUE(t.contains("KERU - výkony po linkách")) << join(t);
    EXPECT_TRUE(t.contains("SKUTEČNOST   Období: 2025/02")) << join(t);
    EXPECT_TRUE(t.contains("Prémie") && t.contains("ročně")) << join(t);
    EXPECT_TRUE(t.contains("Rohlíky") && t.contains("120 000,00") && t.contains("4,00") && t.contains("1,25000")
                && t.contains("80,00"))
        << "the example line with its total, cost per piece and ratios\n" << join(t);
    // One subtotal for each of the two groups.
    EXPECT_EQ(t.count("Mezisoučet"), 2) << join(t);
    EXPECT_TRUE(t.contains("142 000,00")) << "the total cost of lines 5 and 98\n" << join(t);
    // Grand totals: costs 142000 + 71000 = 213000, revenue 150000 + 0 + 71000 = 221000.
    EXPECT_TRUE(t.contains("Celkem") && t.contains("213 000,00") && t.contains("221 000,00")) << join(t);
}

TEST_F(CostingLayouts, TheProductListShowsEachProductWithItsLines)
{
    // The rows below address these fields by position, so inserting or reordering a field shifts
    // their values.
    WorkArea* z = cursor(QStringLiteral("ZIRW0"), {{"MCIS", 'N', 10, 0},    {"MMNO", 'N', 14, 3},   {"MCAS", 'N', 14, 2},
                                                   {"MDAN", 'N', 14, 2},    {"CAST_SL", 'N', 14, 2}, {"DAN_SL", 'N', 14, 2},
                                                   {"LINKA", 'N', 4, 0},    {"LINKA1", 'N', 4, 0},  {"LINKA2", 'N', 4, 0},
                                                   {"CASTKA", 'N', 14, 2},  {"CEN_NAZ", 'C', 25, 0}});
    // Net amount: 180000 less 30000 tax is 150000.
    ASSERT_TRUE(z->append({{0, Value(Decimal(11))}, {1, Value(dec("30000"))}, {2, Value(dec("180000"))}, {3, Value(dec("30000"))},
                           {6, Value(Decimal(5))}, {7, Value(Decimal(7))}, {9, Value(dec("150000"))},
                           {10, Value(QStringLiteral("Rohlík tukový"))}}));
    // This product has no name. Its sales are 100 + 20 = 120, and less the tax of 4 the net amount
    // is 116.
    ASSERT_TRUE(z->append({{0, Value(Decimal(12))}, {1, Value(dec("2.5"))}, {2, Value(dec("100"))}, {4, Value(dec("20"))},
                           {5, Value(dec("4"))}, {6, Value(Decimal(198))}, {9, Value(dec("116"))}}));
    scope.set("qobd1", Value(Decimal(202503)));
    auto pages = run("zirw_vyr", z);
    ASSERT_TRUE(pages);
    const QStringList t = texts(*pages);
    EXPECT_TRUE(t.contains("Období: 2025/03")) << join(t);
    EXPECT_TRUE(t.contains("Rohlík tukový") && t.contains("150 000,00") && t.contains("198")) << join(t);
    EXPECT_TRUE(t.contains("120,00") && t.contains("116,00")) << "sales and net amount of the second product\n" << join(t);
    // The sum of both net amounts, 150000 + 116.
    EXPECT_TRUE(t.contains("150 116,00")) << join(t);
}
