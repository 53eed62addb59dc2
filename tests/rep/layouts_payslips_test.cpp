// The payslips over a small period: one a page, two a page.

#include "layout_fixture.h"

using namespace dufo;
using namespace dufo::testing;

namespace {

struct Payslips : LayoutFixture {
    WorkArea* pom = nullptr;

    void SetUp() override
    {
        LayoutFixture::SetUp();
        WorkArea* prac = cursor("PRAC0", {{"CCIS", 'N', 5, 0}, {"CPRI", 'C', 30, 0}, {"CJME", 'C', 15, 0}}, "CCIS");
        WorkArea* str = cursor("STR", {{"SCIS", 'N', 3, 0}, {"SNAZ", 'C', 20, 0}}, "SCIS");
        WorkArea* slm = cursor("SLM", {{"LCIS", 'N', 3, 0}, {"LNAZ", 'C', 40, 0}}, "LCIS");
        WorkArea* poj = cursor("POJ", {{"JCIS", 'N', 2, 0}, {"JNAZ", 'C', 20, 0}}, "JCIS");
        ASSERT_TRUE(prac && str && slm && poj);
        ASSERT_TRUE(prac->append({{0, Value(qint64(7))}, {1, Value("Nováková")}, {2, Value("Jana")}}));
        ASSERT_TRUE(prac->append({{0, Value(qint64(12))}, {1, Value("Černý")}, {2, Value("Petr")}}));
        ASSERT_TRUE(prac->append({{0, Value(qint64(15))}, {1, Value("Řezníček")}, {2, Value("Jiří")}}));
        ASSERT_TRUE(str->append({{0, Value(qint64(1))}, {1, Value("Výroba")}}));
        ASSERT_TRUE(poj->append({{0, Value(qint64(11))}, {1, Value("VZP")}}));
        for (auto [n, name] : {std::pair{1, "Základní mzda"}, {400, "Hrubá mzda"}, {900, "K výplatě"}})
            ASSERT_TRUE(slm->append({{0, Value(qint64(n))}, {1, Value(QString::fromUtf8(name))}}));

        pom = cursor("POM", {{"DSTR", 'N', 3, 0}, {"DPRAC", 'N', 10, 0}, {"DPOJ", 'N', 3, 0}, {"DSLM", 'N', 3, 0},
                             {"DDNU", 'N', 6, 1}, {"DHOD", 'N', 7, 2}, {"DCENA", 'N', 10, 2}, {"DCASTKA", 'N', 12, 2},
                             {"SKUP", 'N', 1, 0}});
        ASSERT_TRUE(pom);
        for (qint64 prac : {7, 12, 15}) {
            const Decimal wage = Decimal(prac * 1000) + dec("0.50");
            row(prac, 1, wage, dec("20"), dec("160"), 1);
            row(prac, 400, wage, {}, {}, 2);
            row(prac, 901, dec("1234.00"), {}, {}, 5);  // not in SLM: its name comes from NAZEVSL
            row(prac, 900, wage - dec("1234"), {}, {}, 9);
        }
        ASSERT_TRUE(pom->setRelation("DPRAC", *prac));
        ASSERT_TRUE(pom->setRelation("DSTR", *str));
        ASSERT_TRUE(pom->setRelation("DSLM", *slm));
        ASSERT_TRUE(pom->setRelation("DPOJ", *poj));
        session().select("POM");
        scope.set("obdobiX", Value(qint64(202503)));
    }
    void row(qint64 prac, int slm, const Decimal& amount, const Decimal& days, const Decimal& hours, int skup)
    {
        ASSERT_TRUE(pom->append({{0, Value(qint64(1))}, {1, Value(prac)}, {2, Value(qint64(11))}, {3, Value(qint64(slm))},
                                 {4, Value(days)}, {5, Value(hours)}, {6, Value(Decimal())}, {7, Value(amount)},
                                 {8, Value(qint64(skup))}}));
    }
    static int yOf(const report::Page& p, const QString& text)
    {
        for (const report::Item& it : p.items)
            if (it.text == text)
                return it.rect.y();
        return -1;
    }
};

}  // namespace

TEST_F(Payslips, OnePayslipAPageWithHeadingsNamesAndAmounts)
{
    auto pages = run("R0PASKY", pom);
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 3);
    const QStringList p1 = pages->pages[0].texts();
    for (const char* t : {"VÝPLATNÍ PÁSKA", "Období: 03/2025", "Zaměstnanec: 7  Nováková Jana", "Středisko: 1  Výroba",
                          "Zdrav. pojišťovna: 11  VZP", "Základní mzda", "Hrubá mzda", "Částka k výplatě z účtu",
                          "K výplatě", "      7 000,50", "      5 766,50", "   20,0", "  160,00", "Strana 1 z 3"})
        EXPECT_TRUE(p1.contains(QString::fromUtf8(t))) << t << "\n" << join(p1);
    EXPECT_FALSE(p1.contains("Zaměstnanec: 12  Černý Petr")) << join(p1);
    EXPECT_TRUE(pages->pages[2].texts().contains(QString::fromUtf8("Zaměstnanec: 15  Řezníček Jiří")));
    EXPECT_TRUE(pages->pages[2].texts().contains("     13 766,50"));
}

TEST_F(Payslips, TwoPayslipsShareAPageTheSecondInTheLowerHalf)
{
    auto pages = run("R2PASKY", pom);
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 2);
    const report::Page& p1 = pages->pages[0];
    const int first = yOf(p1, "Zaměstnanec: 7  Nováková Jana");
    const int second = yOf(p1, QString::fromUtf8("Zaměstnanec: 12  Černý Petr"));
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    const int body = 116929 - 2 * 3937;
    EXPECT_EQ(second - first, body / 2);
    const QStringList p2 = pages->pages[1].texts();
    EXPECT_TRUE(p2.contains(QString::fromUtf8("Zaměstnanec: 15  Řezníček Jiří"))) << join(p2);
    EXPECT_EQ(yOf(pages->pages[1], QString::fromUtf8("Zaměstnanec: 15  Řezníček Jiří")), first);
}
