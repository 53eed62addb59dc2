// The layout rlinky1ma over the shop variant's NAKLS: opening and paid hours, the shops' total
// and the period rows in the second subtotal group.

#include "linecosting/costing/naklady_sets.h"
#include "linecosting/shop/fmkeru_ma_logic.h"
#include "rep/layout_fixture.h"

using namespace dufo;
using namespace dufo::linecosting;
using dufo::testing::dec;
using dufo::testing::join;

namespace {

using ShopLayout = dufo::testing::LayoutFixture;

NaklsRow line(qint64 linka, const char* nazev, const char* shruba, const char* vynos, const char* ot, const char* hod)
{
    NaklsRow r;
    r.linka = linka;
    r.msoucet = linka < 99 ? 1 : 2;
    r.nazev = QString::fromUtf8(nazev);
    r.soucet = linka == 1000;
    r.values[Col::Shruba] = dec(shruba);
    r.values[Col::VynosKc] = dec(vynos);
    r.values[Col::Hodiny] = dec(hod);
    r.ot_doba = dec(ot);
    r.nakl_celk = dec(shruba);
    r.pomery = pomery(r.nakl_celk, dec(vynos), Decimal());
    return r;
}

}  // namespace

TEST_F(ShopLayout, ShopCostsWithHoursTotalAndPeriodRows)
{
    WorkArea* nakls = cursor(QStringLiteral("NAKLS"), naklsMaFields(), QStringLiteral("CLINKY"));
    // Row 1000 has to carry finished sums, 13 380 + 20 000 = 33 380, because it is written as data
    // and not added up here.
    ASSERT_TRUE(writeNakls(*nakls, {{5, line(5, "Most", "13380", "2200", "310.5", "100")},
                                    {7, line(7, "Teplice", "20000", "0", "0", "0")},
                                    {1000, line(1000, "Prodejny(SUMA)", "33380", "2200", "310.5", "100")},
                                    {1001, line(1001, "Období: 2013/04", "9000", "350", "0", "10")}}));
    scope.set("lcNADPIS", Value(QStringLiteral("PŘEDBĚŽNĚ")));
    scope.set("qobd1", Value(Decimal(201305)));
    scope.set("qobd2", Value(Decimal(201305)));
    for (int i = 1; i <= 4; ++i) {
        scope.set(QStringLiteral("nazsl%1a").arg(i), Value(QString()));
        scope.set(QStringLiteral("nazsl%1b").arg(i), Value(QString()));
    }
    auto pages = run("rlinky1ma", nakls);
    ASSERT_TRUE(pages);
    QStringList t = pages->pages[0].texts();
    // The checks below compare whole texts, so padding blanks are cut first.
    for (QString& s : t)
        s = s.trimmed();
    EXPECT_TRUE(t.contains("KERU - výkony po linkách z TORGELU")) << join(t);
    EXPECT_TRUE(t.contains("Otevřeno") && t.contains("Placené")) << join(t);
    EXPECT_TRUE(t.contains("Prodejny(SUMA)") && t.contains("Období: 2013/04")) << join(t);
    EXPECT_TRUE(t.contains("310,5") && t.contains("33 380,00")) << join(t);
    // One subtotal for the shops 5 and 7 and one for the group of rows 1000 and 1001.
    EXPECT_EQ(t.count("Mezisoučet"), 2) << join(t);
}
