// The benefit reports over the result sets the reports window builds.

#include "layout_fixture.h"

using namespace dufo;
using namespace dufo::testing;

namespace {

// Adds two helpers to the shared fixture and no state of its own, so each test builds its TISK
// cursor and sets the title variables in scope before it calls run.
struct BenefitLayouts : LayoutFixture {
    // The parse result is dereferenced unchecked, so the text must be a well-formed number with a
    // decimal point.
    static Value n(const char* t) { return Value(*Decimal::parse(QString::fromLatin1(t))); }
    // The texts of a page without the blanks that align numbers.
    static QStringList trimmed(const report::Page& page)
    {
        // Blank texts stay in the list as empty strings, so offsets such as total + 1 count them
        // too.
        QStringList out;
        for (const QString& t : page.texts())
            out << t.trimmed();
        return out;
    }
};

TEST_F(BenefitLayouts, LimitsOfTheYearWithTotals)
{
    WorkArea* t = cursor("TISK", {{"ID", 'C', 10, 0}, {"BCIS", 'N', 10, 0}, {"ROK", 'N', 4, 0}, {"BENEFIT", 'N', 12, 2},
                                  {"CISLO_PR", 'N', 10, 0}, {"JMENO_PR", 'C', 50, 0}, {"BEN_ZBYVA", 'N', 12, 2},
                                  {"BEN_VYC", 'N', 12, 2}});
    // The keys are positions in the field list above: 3 is the limit, 7 what was drawn and 6 what
    // remains, here 12000 - 2499.5 = 9500.5.
    ASSERT_TRUE(t->append({{4, Value(qint64(1))}, {5, Value("Malá Eva")}, {3, n("12000")}, {6, n("9500.5")}, {7, n("2499.5")}}));
    // Drawn beyond the limit: 5000 - 5200 leaves -200, which has to lower the total of the
    // remainders.
    ASSERT_TRUE(t->append({{4, Value(qint64(3))}, {5, Value("Novák Jan")}, {3, n("5000")}, {6, n("-200")}, {7, n("5200")}}));
    t->goTop();
    scope.set("lcNadpis", Value("Nastavení benefitů pro rok 2025, středisko: 1-Výroba"));
    scope.set("llPracovnik", Value(false));
    auto pages = run("RBENROK", t);
    ASSERT_TRUE(pages);
    const QStringList texts = trimmed(pages->pages[0]);
    EXPECT_EQ(texts.value(0), QStringLiteral("Nastavení benefitů pro rok 2025, středisko: 1-Výroba"));
    const int at = texts.indexOf(QStringLiteral("Malá Eva"));
    ASSERT_GE(at, 0) << join(texts);
    // The layout prints the drawn amount before the remainder, the reverse of the field order.
    EXPECT_EQ(texts.mid(at, 4), (QStringList{"Malá Eva", "12 000,00", "2 499,50", "9 500,50"})) << join(texts);
    const int total = texts.indexOf(QStringLiteral("Celkem:"));
    ASSERT_GE(total, 0) << join(texts);
    // The sums are 12000 + 5000, 2499.5 + 5200 and 9500.5 - 200.
    EXPECT_EQ(texts.mid(total + 1, 3), (QStringList{"17 000,00", "7 699,50", "9 300,50"})) << join(texts);
}

TEST_F(BenefitLayouts, DrawingsByKindAndEmployee)
{
    WorkArea* t = cursor("TISK", {{"ID_BEN", 'C', 10, 0}, {"CISP", 'N', 10, 0}, {"CISLO_PR", 'N', 10, 0},
                                  {"JMENO_PR", 'C', 50, 0}, {"CASTKA", 'N', 12, 2}, {"CISLO", 'N', 10, 0},
                                  {"POPIS", 'C', 100, 0}});
    // The rows are appended in order of CISLO, so the two rows of 20 stand together for their
    // group.
    ASSERT_TRUE(t->append({{2, Value(qint64(1))}, {3, Value("Malá Eva")}, {4, n("50")}, {5, Value(qint64(10))}, {6, Value("Stravenky")}}));
    ASSERT_TRUE(t->append({{2, Value(qint64(1))}, {3, Value("Malá Eva")}, {4, n("225")}, {5, Value(qint64(20))}, {6, Value("Sport")}}));
    ASSERT_TRUE(t->append({{2, Value(qint64(3))}, {3, Value("Novák Jan")}, {4, n("300")}, {5, Value(qint64(20))}, {6, Value("Sport")}}));
    t->goTop();
    scope.set("lcNadpis", Value("Čerpání po benefitech za rok 2025"));
    scope.set("llPracovnik", Value(true));
    auto pages = run("RBENCERP1", t);
    ASSERT_TRUE(pages);
    const QStringList texts = trimmed(pages->pages[0]);
    const int sport = texts.indexOf(QStringLiteral("20 - Sport"));
    ASSERT_GE(sport, 0) << join(texts);
    EXPECT_TRUE(texts.mid(sport).contains(QStringLiteral("Celkem za benefit 20"))) << join(texts);
    // 225 + 300 for the two employees. Were the caption missing, indexOf would give -1 and the
    // comparison would fail on the first text of the page.
    EXPECT_EQ(texts.value(texts.indexOf(QStringLiteral("Celkem za benefit 20")) + 1), QStringLiteral("525,00")) << join(texts);
    EXPECT_EQ(texts.value(texts.indexOf(QStringLiteral("Celkem:")) + 1), QStringLiteral("575,00")) << join(texts);

    t->goTop();
    // The same rows and title variables serve a second layout.
    auto kinds = run("RBENCERP", t);
    ASSERT_TRUE(kinds);
    EXPECT_TRUE(trimmed(kinds->pages[0]).contains(QStringLiteral("Stravenky")));
}

}  // namespace
