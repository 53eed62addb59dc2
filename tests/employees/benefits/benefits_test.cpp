// Benefit kinds, remaining limits, the drawing checks and the benefit account text.

#include "employees/benefits/benefits_fixture.h"
#include "employees/benefits/benefity.h"
#include "employees/benefits/drawings.h"

namespace dufo::test {
namespace {

using namespace employees::benefits;

// The tests share the three tables filled in SetUp and call the benefit functions on the session
// that holds them. Their expected amounts are worked out from these rows, so changing one amount
// or date shifts results in several tests at once.
struct Benefits : BenefitsFixture {
    // Employee 7: a 2025 limit of 5000, drawings of 3000 in 2025 (one of them 1000, "_D2"),
    // 400 in 2024, a deleted drawing; employee 8 draws too.
    void SetUp() override
    {
        // The base SetUp goes first, ahead of the table calls that build on the fixture.
        BenefitsFixture::SetUp();
        // Kind _K2 is marked VYRAZENO, yet its drawing _D2 still counts against the limit and
        // still shows the name Sport in the page test.
        table("BENEFITY", {{{"ID", "_K1"}, {"CISLO", 1}, {"POPIS", "Stravenky"}},
                           {{"ID", "_K2"}, {"CISLO", 2}, {"POPIS", "Sport"}, {"VYRAZENO", true}}});
        // The 900 of employee 8 equals the single drawing _D5, which gives a remainder of exactly
        // zero.
        table("BENLIM_PR", {{{"ID", "_L1"}, {"BCIS", 7}, {"ROK", 2025}, {"BENEFIT", 5000}},
                            {{"ID", "_L2"}, {"BCIS", 8}, {"ROK", 2025}, {"BENEFIT", 900}}});
        // The dates sit on edges: 31 March closes period 202503 and 31 December 2024 is the last
        // day of the previous year. _D3 points to a kind that BENEFITY does not hold. The 9 of the
        // deleted _D4 is an odd amount, so a sum that took it in would show 3009 instead of 3000.
        table("BEN_PRAC", {{{"ID", "_D1"}, {"ID_BEN", "_K1"}, {"CISP", 7}, {"DATUM", QDate(2025, 1, 10)}, {"CASTKA", 2000}, {"DOKLAD", "A1"}},
                           {{"ID", "_D2"}, {"ID_BEN", "_K2"}, {"CISP", 7}, {"DATUM", QDate(2025, 3, 31)}, {"CASTKA", 1000}, {"DOKLAD", "A2"}},
                           {{"ID", "_D3"}, {"ID_BEN", "_XX"}, {"CISP", 7}, {"DATUM", QDate(2024, 12, 31)}, {"CASTKA", 400}, {"DOKLAD", "A3"}},
                           {{"ID", "_D4"}, {"ID_BEN", "_K1"}, {"CISP", 7}, {"DATUM", QDate(2025, 4, 1)}, {"CASTKA", 9}, {"DOKLAD", "A4"}, {"DELETED", true}},
                           {{"ID", "_D5"}, {"ID_BEN", "_K1"}, {"CISP", 8}, {"DATUM", QDate(2025, 2, 1)}, {"CASTKA", 900}, {"DOKLAD", "B1"}}});
    }
};

// For employee 7 the sum is 5000 - (2000 + 1000) = 2000: _D3 falls out by its year and _D4 by its
// DELETED flag.
TEST_F(Benefits, RemainingLimitIsTheYearsLimitLessItsDrawings)
{
    // The selected area and the position in BEN_PRAC are set to known values here, so that the
    // checks after the calls can tell whether remainingLimit moved either of them.
    session().select(QStringLiteral("BENLIM_PR"));
    session().area(QStringLiteral("BEN_PRAC"))->go(2);
    EXPECT_EQ(remainingLimit(session(), 7, 2025), Decimal(2000));
    // Without a limit row the result is 0, not 0 - 400 = -400.
    EXPECT_EQ(remainingLimit(session(), 7, 2024), Decimal(0));  // drawings but no limit row
    EXPECT_EQ(remainingLimit(session(), 9, 2025), Decimal(0));
    EXPECT_EQ(remainingLimit(session(), 8, 2025), Decimal(0));
    // the tables stay where they were
    EXPECT_EQ(session().current()->alias(), QStringLiteral("BENLIM_PR"));
    EXPECT_EQ(session().area(QStringLiteral("BEN_PRAC"))->recno(), 2);

    // a lowered limit gives a negative remainder
    WorkArea* l = session().area(QStringLiteral("BENLIM_PR"));
    l->goTop();
    // After goTop the row is _L1. The remainder is 2500 - 3000 = -500, so it is not cut off at
    // zero.
    l->replace(u"BENEFIT", Value(Decimal(2500)));
    ASSERT_TRUE(l->write().ok());
    EXPECT_EQ(remainingLimit(session(), 7, 2025), Decimal(-500));
}

// The fourth argument names a drawing to leave out of the sum. Without it, saving an existing
// drawing unchanged would compare its 1000 with a remainder of 0 and be refused.
TEST_F(Benefits, TheDrawingUnderEditDoesNotCountAgainstItself)
{
    // This replaces the limits from SetUp; 3000 is exactly the sum of _D1 and _D2.
    table("BENLIM_PR", {{{"ID", "_L1"}, {"BCIS", 7}, {"ROK", 2025}, {"BENEFIT", 3000}}});
    // the limit is fully drawn; the drawing of 1000 saved again with 1000 passes, 1000.01 not
    EXPECT_EQ(remainingLimit(session(), 7, 2025), Decimal(0));
    const Decimal own = remainingLimit(session(), 7, 2025, QStringLiteral("_D2"));
    EXPECT_EQ(own, Decimal(1000));
    // The kind id is left empty and the drawing still passes, so checkDrawing does not ask for a
    // kind. A false result means that no problem was found.
    Drawing d{QStringLiteral("_D2"), QString(), 7, QDate(2025, 3, 31), Decimal(1000), QStringLiteral("A2"), {}};
    EXPECT_FALSE(checkDrawing(d, own));
    d.castka = dec("1000.01");
    EXPECT_TRUE(checkDrawing(d, own));
}

// The rows remove one obstacle after another, so they fix the order of the checks: date, amount,
// document number, remaining limit. No table is needed, because the remainder is passed in.
TEST(BenefitChecks, SaveChecksInOrder)
{
    const QDate day(2025, 6, 1);
    // The first row breaks the date, amount and document rules at once and must report the date.
    // Three blanks count as a missing document number. An amount equal to the remainder passes,
    // 2000 against 2000, and -5 passes with nothing left because it is neither zero nor above 0.
    struct Case {
        QDate datum;
        const char* castka;
        const char* doklad;
        const char* remaining;
        const char* message;  // null: passes
        // Not compared for rows that pass, so its value there has no meaning.
        DrawingField field;
    } cases[] = {
        {QDate(), "0", "", "0", "Musíte zadat datum čerpání benefitu.", DrawingField::Datum},
        {day, "0", "", "0", "Musíte zadat částku benefitu.", DrawingField::Castka},
        {day, "10", "   ", "0", "Musíte zadat číslo dokladu benefitu.", DrawingField::Doklad},
        {day, "10", "X", "0", "Zadaná částka benefitu je vyšší než zbývající částka benefitů na rok 2025.", DrawingField::Castka},
        {day, "2000.01", "X", "2000", "Zadaná částka benefitu je vyšší než zbývající částka benefitů na rok 2025.", DrawingField::Castka},
        {day, "2000", "X", "2000", nullptr, DrawingField::Datum},
        {day, "-5", "X", "0", nullptr, DrawingField::Datum},
    };
    for (const Case& c : cases) {
        const Drawing d{{}, {}, 7, c.datum, dec(c.castka), QString::fromUtf8(c.doklad), {}};
        const auto problem = checkDrawing(d, dec(c.remaining));
        SCOPED_TRACE(c.castka);
        if (!c.message) {
            EXPECT_FALSE(problem);
            continue;
        }
        // Stops the test before an empty result is dereferenced below.
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->text, QString::fromUtf8(c.message));
        EXPECT_EQ(problem->field, c.field);
    }
    // The amount gets a dot between thousands and always two decimals after a comma: 12345.5
    // becomes 12.345,50.
    EXPECT_EQ(remainingText(dec("12345.5")), QStringLiteral("Zbývající limit: 12.345,50 Kč"));
    EXPECT_EQ(remainingText(Decimal(0)), QStringLiteral("Zbývající limit: 0,00 Kč"));
}

// The drawn sum runs from 1 January to the last day of the period's month. For 202502 that takes
// in _D1 alone, 2000; 202503 adds the 1000 of 31 March.
TEST_F(Benefits, AccountTextSpansTheYearToThePeriodsMonth)
{
    // Unlike remainingText, this text has no separator between thousands.
    EXPECT_EQ(accountText(Decimal(1500), Decimal(5000)),
              QStringLiteral("Konto benefitů: vyčerpáno -  1500,00 z částky: 5000,00 Kč"));
    // A period is the year times 100 plus the month. Period 202412 reports 400 drawn although the
    // year has no limit row, whereas remainingLimit gives 0 for that year. Period 202513 reaches
    // past 1 April and still gives 3000, so the deleted _D4 is left out here as well.
    struct Case { qint64 employee; int period; const char* text; } cases[] = {
        {7, 202503, "Konto benefitů: vyčerpáno -  3000,00 z částky: 5000,00 Kč"},  // 31 March counted
        {7, 202502, "Konto benefitů: vyčerpáno -  2000,00 z částky: 5000,00 Kč"},
        {7, 202513, "Konto benefitů: vyčerpáno -  3000,00 z částky: 5000,00 Kč"},  // month 13: the year
        {7, 202412, "Konto benefitů: vyčerpáno -  400,00 z částky: 0,00 Kč"},
        {9, 202503, "Konto benefitů: vyčerpáno -  0,00 z částky: 0,00 Kč"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sum_benf(app, c.employee, c.period), QString::fromUtf8(c.text)) << c.period;
    // Month 13 is no calendar month, so it has to be mapped to 31 December before a date can be
    // built from it.
    EXPECT_EQ(periodEnd(202513), QDate(2025, 12, 31));
}

TEST_F(Benefits, SumBenfOpensTheTablesItNeeds)
{
    // With the areas closed, sum_benf cannot lean on what SetUp left open; the last check finds
    // BEN_PRAC open after the call.
    EXPECT_TRUE(session().closeAll());
    create(QStringLiteral("BENLIM_PR"), fieldsOf("BENLIM_PR"), {{{"ID", "_L1"}, {"BCIS", 7}, {"ROK", 2025}, {"BENEFIT", 5000}}});
    // The drawing falls on the first day of the period's month and names no kind; the sum counts
    // it all the same.
    create(QStringLiteral("BEN_PRAC"), fieldsOf("BEN_PRAC"), {{{"ID", "_D1"}, {"CISP", 7}, {"DATUM", QDate(2025, 4, 1)}, {"CASTKA", 1500}}});
    EXPECT_EQ(sum_benf(app, 7, 202504), QStringLiteral("Konto benefitů: vyčerpáno -  1500,00 z částky: 5000,00 Kč"));
    EXPECT_TRUE(session().area(QStringLiteral("BEN_PRAC")));
}

// A Benefity object holds one BENEFITY row, found by its id. Property changes stay in the object
// until ulozeni writes them, which the test proves by loading a second object with the same id.
TEST_F(Benefits, RecordClassNeedsItsTableAndKnowsTheTaxKinds)
{
    auto b = Benefity::create(app, session(), QStringLiteral("_K1"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->property(QStringLiteral("POPIS")).text().trimmed(), QStringLiteral("Stravenky"));
    EXPECT_EQ(b->vratTypPopis(2), QStringLiteral("Zaměstnanec zdaňuje, firma jako uznatelný základ"));
    // An unknown tax kind gives a text with its number rather than an empty one.
    EXPECT_EQ(b->vratTypPopis(7), QStringLiteral("Neznámý typ č. 7"));
    EXPECT_EQ(b->nactiZbyvajiciLimit(7, 2025), Decimal(2000));

    b->setProperty(QStringLiteral("POPIS"), Value(QStringLiteral("Obědy")));
    ASSERT_TRUE(b->ulozeni());
    auto again = Benefity::create(app, session(), QStringLiteral("_K1"));
    EXPECT_EQ(again->property(QStringLiteral("POPIS")).text().trimmed(), QStringLiteral("Obědy"));
    // An unknown id still yields an object, with zero and false for its values, but ulozeni then
    // returns false.
    auto none = Benefity::create(app, session(), QStringLiteral("_NONE"));
    EXPECT_EQ(none->property(QStringLiteral("CISLO")).number(), Decimal(0));
    EXPECT_EQ(none->property(QStringLiteral("VYRAZENO")).logical(), false);
    EXPECT_FALSE(none->ulozeni());

    EXPECT_TRUE(session().close(QStringLiteral("BENEFITY")));
    EXPECT_FALSE(Benefity::create(app, session()));
    // A count of one also shows that the calls above, the refused ulozeni among them, raised no
    // dialog.
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Není otevřena tabulka BENEFITY.DBF !!!"));
    EXPECT_EQ(dialogs.messages().last().box.icon, ui::Icon::Stop);
}

// nastav_benefity fills two work tables for one employee: POM_BENLIM with limits by rising year
// and POM_BENPR with drawings by falling date.
TEST_F(Benefits, PageListsLimitsWithRemaindersAndDrawingsNewestFirst)
{
    table("BENLIM_PR", {{{"ID", "_L1"}, {"BCIS", 7}, {"ROK", 2025}, {"BENEFIT", 10000}},
                        {{"ID", "_L0"}, {"BCIS", 7}, {"ROK", 2023}, {"BENEFIT", 100}},
                        {{"ID", "_L9"}, {"BCIS", 8}, {"ROK", 2025}, {"BENEFIT", 1}}});
    ASSERT_TRUE(nastav_benefity(session(), 7));
    // 2025 leaves 10000 - 3000 = 7000. The year 2024 has a drawing but no limit, so it gets no row
    // here.
    EXPECT_EQ(rows(session().area(QStringLiteral("POM_BENLIM")), {"ROK", "BENEFIT", "ZBYVA"}),
              QStringList({"2023|100|100", "2025|10000|7000"}));
    // An unknown kind leaves the name empty but keeps the drawing in the list.
    EXPECT_EQ(rows(session().area(QStringLiteral("POM_BENPR")), {"DATUM", "BEN_POPIS", "CASTKA", "DOKLAD"}),
              QStringList({"2025-03-31|Sport|1000|A2", "2025-01-10|Stravenky|2000|A1", "2024-12-31||400|A3"}));

    // deleting the year's drawings brings the remainder back to the limit
    ASSERT_TRUE(deleteDrawing(session(), QStringLiteral("_D1")));
    ASSERT_TRUE(deleteDrawing(session(), QStringLiteral("_D2")));
    // The work tables are filled again after the deletions, so that the remainder is taken from
    // the current drawings.
    ASSERT_TRUE(nastav_benefity(session(), 7));
    EXPECT_EQ(rows(session().area(QStringLiteral("POM_BENLIM")), {"ROK", "ZBYVA"}), QStringList({"2023|100", "2025|10000"}));
}

TEST_F(Benefits, DrawingsAreStoredAtOnce)
{
    // The empty id makes storeDrawing add a row and put the new id into d. The last text is not
    // used: the question further down names the kind Stravenky, taken by way of _K1.
    Drawing d{{}, QStringLiteral("_K1"), 7, QDate(2025, 5, 2), Decimal(250), QStringLiteral("C9"), QStringLiteral("ignored")};
    ASSERT_TRUE(storeDrawing(session(), d));
    EXPECT_TRUE(d.id.startsWith(QLatin1Char('_')));
    EXPECT_EQ(d.id.size(), 10);
    EXPECT_EQ(remainingLimit(session(), 7, 2025), Decimal(1750));

    // Now that d carries an id, the second store changes the same row instead of adding one.
    d.castka = Decimal(100);
    d.datum = QDate(2026, 1, 1);
    ASSERT_TRUE(storeDrawing(session(), d));
    // Moved to 2026, the drawing no longer counts in 2025, and the remainder goes from 1750 back
    // to 2000.
    EXPECT_EQ(remainingLimit(session(), 7, 2025), Decimal(2000));
    ASSERT_TRUE(nastav_benefity(session(), 7));
    WorkArea* p = session().area(QStringLiteral("POM_BENPR"));
    const auto first = drawingAt(*p);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id, d.id);
    EXPECT_EQ(first->castka, Decimal(100));
    EXPECT_EQ(deleteQuestion(*first), QStringLiteral("Opravdu chcete smazat benefit: Stravenky ze dne 01.01.2026?"));

    // stored for another process at once
    EXPECT_TRUE(session().closeAll());
    auto t = Table::open(dir.filePath(QStringLiteral("BEN_PRAC.dbf")));
    ASSERT_TRUE(t);
    // Five rows from SetUp, the one flagged DELETED included, and one new row; a second row from
    // the repeated store would make seven.
    EXPECT_EQ(t->recordCount(), 6u);
}

}  // namespace
}  // namespace dufo::test
