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

TEST_F(Payslips, TheLayoutsOfEarlierPeriodsShowTheSamePayslipsWithTheirTaxNote)
{
    const struct {
        const char* layout;
        int pages;
        const char* note;
    } cases[] = {
        {"R0PASKYS", 3, "Základ daně: superhrubá mzda"},
        {"R0PASKY2021", 3, "Základ daně: hrubá mzda, záloha 15 % a 23 %"},
        {"R2PASKYS", 2, "Základ daně: superhrubá mzda"},
        {"R2PASKY2021", 2, "Základ daně: hrubá mzda, záloha 15 % a 23 %"},
    };
    for (const auto& c : cases) {
        auto pages = run(QString::fromLatin1(c.layout), pom);
        ASSERT_TRUE(pages) << c.layout;
        EXPECT_EQ(pages->pageCount(), c.pages) << c.layout;
        const QStringList p1 = pages->pages[0].texts();
        for (const char* t : {"VÝPLATNÍ PÁSKA", "Zaměstnanec: 7  Nováková Jana", "Částka k výplatě z účtu", "      5 766,50"})
            EXPECT_TRUE(p1.contains(QString::fromUtf8(t))) << c.layout << " " << t << "\n" << join(p1);
        const bool noted = std::any_of(p1.begin(), p1.end(), [&](const QString& t) { return t.startsWith(QString::fromUtf8(c.note)); });
        EXPECT_TRUE(noted) << c.layout << "\n" << join(p1);
    }
}

namespace {

const char* const kOverviewSums[] = {"S400", "S459", "S490", "S497", "S498", "S550", "S551", "S560",
                                     "S579", "S580", "S590", "S600", "S641", "S651", "S596", "S900"};

// The overview of 45 employees: a line each with its sums.
struct Overview : LayoutFixture {
    WorkArea* pom = nullptr;

    void SetUp() override
    {
        LayoutFixture::SetUp();
        QList<FieldDef> fields{{"CCIS", 'N', 10, 0}, {"CNAZ", 'C', 30, 0}, {"CSTR", 'N', 3, 0}};
        for (const char* s : kOverviewSums)
            fields.push_back({QString::fromLatin1(s), 'N', 12, 2});
        pom = cursor("POM", fields);
        ASSERT_TRUE(pom);
        for (int i = 1; i <= 45; ++i) {
            const QString name = i == 1 ? QStringLiteral("Nováková Jana") : QStringLiteral("Pracovník %1").arg(i);
            FieldValues v{{0, Value(qint64(i))}, {1, Value(name)}, {2, Value(qint64(i % 3))}};
            v.push_back({3, Value(Decimal(30000 + i) + dec("0.50"))});           // S400
            v.push_back({14, Value(Decimal(23000 + i))});                        // S600
            v.push_back({17, Value(i == 7 ? dec("1234") : Decimal())});          // S596
            v.push_back({18, Value(Decimal(23000 + i))});                        // S900
            ASSERT_TRUE(pom->append(v));
        }
        pom->goTop();
        session().select("POM");
        scope.set("obdobiX", Value(qint64(202503)));
        scope.set("qstr", Value(qint64(0)));
    }
    static QStringList trimmed(const report::Page& p)
    {
        QStringList t = p.texts();
        for (QString& s : t)
            s = s.trimmed();
        t.removeAll(QString());
        return t;
    }
};

}  // namespace

TEST_F(Overview, OneLineAnEmployeeWithHeadingsOnEveryPageAndTotalsAtTheEnd)
{
    auto pages = run("R1PASKY", pom);
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 3);
    EXPECT_GT(pages->width, pages->height) << "landscape";

    // Every employee once, in order: 20 under the title, 21 on a full page, the rest on the last.
    const int perPage[] = {20, 21, 4};
    int next = 1;
    for (int p = 0; p < 3; ++p) {
        const QStringList t = trimmed(pages->pages[size_t(p)]);
        for (const char* caption : {"Číslo", "Příjmení a jméno", "Hrubá mzda", "Vym. základ ZP", "Záloha na daň",
                                    "Daňový bonus", "K výplatě"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(caption))) << p << caption;
        EXPECT_TRUE(t.contains(QStringLiteral("Strana %1 z 3").arg(p + 1))) << join(t);
        int names = 0;
        for (const QString& s : t)
            if (s.startsWith(QStringLiteral("Pracovník ")) || s == QStringLiteral("Nováková Jana")) {
                const QString expected = next == 1 ? QStringLiteral("Nováková Jana") : QStringLiteral("Pracovník %1").arg(next);
                EXPECT_EQ(s, expected) << "page " << p + 1;
                ++next;
                ++names;
            }
        EXPECT_EQ(names, perPage[p]) << "page " << p + 1;
    }
    EXPECT_EQ(next, 46);

    const QStringList p1 = trimmed(pages->pages[0]);
    for (const char* t : {"Přehled výplatních pásek", "Období: 03/2025", "Středisko: všechna"})
        EXPECT_TRUE(p1.contains(QString::fromUtf8(t))) << t << "\n" << join(p1);
    // The first line: number, name, gross, net and the amount to pay; empty sums stay blank.
    const int at = int(p1.indexOf(QStringLiteral("Nováková Jana")));
    ASSERT_GT(at, 0);
    EXPECT_EQ(p1.mid(at - 1, 5), (QStringList{"1", "Nováková Jana", "1", "30 001,50", "23 001,00"})) << join(p1);
    EXPECT_FALSE(p1.contains(QStringLiteral("0,00"))) << join(p1);
    EXPECT_TRUE(p1.contains(QStringLiteral("1 234,00")));
    EXPECT_FALSE(p1.contains(QStringLiteral("Celkem")));

    const QStringList p3 = trimmed(pages->pages[2]);
    const int total = int(p3.indexOf(QStringLiteral("Celkem")));
    ASSERT_GT(total, 0) << join(p3);
    // Gross 45 x 30,000.50 + (1 + ... + 45); pay 45 x 23,000 + the same; the one bonus.
    EXPECT_EQ(p3.mid(total + 1, 8), (QStringList{"1 351 057,50", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}))
        << join(p3);
    EXPECT_EQ(p3.mid(total + 9, 9), (QStringList{"Počet zaměstnanců: 45", "0,00", "0,00", "0,00", "1 036 035,00", "0,00",
                                                 "0,00", "1 234,00", "1 036 035,00"}))
        << join(p3);

    // Ten-digit employee numbers are printed whole beside the name.
    pom->goTop();
    ASSERT_TRUE(pom->replace(0, Value(qint64(1234567890))));
    pages = run("R1PASKY", pom);
    ASSERT_TRUE(pages);
    const QStringList first = trimmed(pages->pages[0]);
    EXPECT_EQ(first.mid(int(first.indexOf(QStringLiteral("Nováková Jana"))) - 1, 2),
              (QStringList{"1234567890", "Nováková Jana"}))
        << join(first);

    scope.set("qstr", Value(qint64(5)));
    pages = run("R1PASKY", pom);
    ASSERT_TRUE(pages);
    EXPECT_TRUE(trimmed(pages->pages[0]).contains(QStringLiteral("Středisko: 5")));
}
