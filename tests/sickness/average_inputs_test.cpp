// The stored bases of the averages typed month by month: the months shown, the checks of a save,
// and each value into its one stored row.

#include "tests/sickness/sick_fixture.h"

#include "sickness/average_inputs.h"

using namespace dufo;
using namespace dufo::test;
using sickness::zadani_prumeru;

namespace {

// Works on the stored rows directly, so that a test can see which row a save changed, emptied or
// appended, and not just the sums shown per month.
struct AverageInputsTest : SickFixture {

    // The stored rows of the employee: "period component" -> (days, amount), one entry a row.
    std::vector<std::tuple<int, int, Decimal, Decimal>> storedRows()
    {
        std::vector<std::tuple<int, int, Decimal, Decimal>> out;
        WorkArea& r = area("ROKDATA");
        // Rows of other employees are passed over. An empty table gives an empty list, since goTop
        // is then false.
        for (bool more = r.goTop(); more && !r.eof(); more = r.skip(1))
            if (r.value(u"DPRAC")->integer() == 7)
                out.emplace_back(int(r.value(u"DOBD")->integer()), int(r.value(u"DSLM")->integer()),
                                 r.value(u"DDNU")->number(), r.value(u"DCASTKA")->number());
        return out;
    }
};

// The last month is the one before the given period. For 200805 that is 200804, but for 200801 it
// steps over the year to 200712. Period 200813 simply ends at 200812. An average over zero days is
// 0 and not a division by zero.
TEST(AverageMonths, FromJanuaryOfThePreviousYear)
{
    const struct {
        int dobdz, obd1, obd2;
    } cases[] = {{200801, 200701, 200712}, {200805, 200701, 200804}, {200812, 200701, 200811}, {200813, 200701, 200812}};
    for (const auto& c : cases) {
        const sickness::AverageMonths m = sickness::averageMonths(c.dobdz);
        EXPECT_EQ(m.obd1, c.obd1) << c.dobdz;
        EXPECT_EQ(m.obd2, c.obd2) << c.dobdz;
    }
    EXPECT_EQ(sickness::vypocteny_prumer(1000, 3), dec("333.33"));
    EXPECT_EQ(sickness::vypocteny_prumer(1000, 0), Decimal(0));
}

// Period 200805 shows sixteen months, twelve of 2007 and four of 2008, so index 1 is February
// 2007. Its base of 15000.40 is shown as 15000, and the save writes that whole amount back
// although nobody edited it.
TEST_F(AverageInputsTest, MonthsShownAndStoredBack)
{
    setPeriod(200805);
    put("PRAC", employee(7));
    stored(200702, -10, 28);
    stored(200702, -10, 0);  // a second row of the kind: shown summed, then 0
    stored(200702, 495, 0, dec("15000.40"));
    stored(200703, -9, 3);
    zadani_prumeru z(app, *s, 7);
    ASSERT_TRUE(z.usefiles());
    ASSERT_TRUE(z.nacti());
    // The heading starts with the employee's number, right-aligned to five places, followed by the
    // name.
    EXPECT_EQ(z.hlavicka().left(15), QStringLiteral("    7 Nováková "));
    std::vector<rec::ZAD_PRUM> rows = z.rows();
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(rows[1].obdobi, Decimal(200702));
    EXPECT_EQ(rows[1].dny_obd, Decimal(28));
    EXPECT_EQ(rows[1].dny_celk, Decimal(28));
    EXPECT_EQ(rows[1].zaklad, Decimal(15000));

    // March gets its days in employment; February's first row of -10 takes the sum, the other 0.
    WorkArea& zad = *z.area();
    ASSERT_TRUE(zad.goTop());
    zad.skip(1);
    ASSERT_TRUE(zad.replace(u"DNY_CELK", Value(Decimal(27))));
    zad.skip(1);
    ASSERT_TRUE(zad.replace(u"DNY_CELK", Value(dec("30.25"))));
    dialogs.answerNext(ui::Answer::Yes);
    EXPECT_EQ(z.uloz(), zadani_prumeru::Result::Saved);
    const auto after = storedRows();
    ASSERT_EQ(after.size(), 5u);
    EXPECT_EQ(after[0], std::make_tuple(200702, -10, Decimal(27), Decimal(0)));
    EXPECT_EQ(after[1], std::make_tuple(200702, -10, Decimal(0), Decimal(0)));
    EXPECT_EQ(after[2], std::make_tuple(200702, 495, Decimal(0), Decimal(15000)));
    EXPECT_EQ(after[3], std::make_tuple(200703, -9, Decimal(3), Decimal(0)));
    // March had no row of -10, so one is appended at the end. The typed 30.25 is stored with one
    // decimal, as 30.3.
    EXPECT_EQ(after[4], std::make_tuple(200703, -10, dec("30.3"), Decimal(0)));
}

TEST_F(AverageInputsTest, ChecksOfTheSave)
{
    setPeriod(200801);
    zadani_prumeru z(app, *s, 7);
    ASSERT_TRUE(z.nacti());
    ASSERT_EQ(z.rows().size(), 12u);
    // No employee 7 was added here, so the heading is empty, yet the months still load.
    EXPECT_TRUE(z.hlavicka().isEmpty());
    WorkArea& zad = *z.area();
    zad.goTop();
    zad.skip(3);  // April: 30 days
    ASSERT_TRUE(zad.replace(u"DNY_CELK", Value(Decimal(31))));
    dialogs.answerNext(ui::Answer::Yes);
    EXPECT_EQ(z.uloz(), zadani_prumeru::Result::Invalid);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Celkový počet dnů je větší než počet dnů v měsíci."));
    // With the total back at 0, the first check passes and a single day of absence is enough to
    // exceed the total.
    ASSERT_TRUE(zad.replace(u"DNY_CELK", Value(Decimal(0))));
    ASSERT_TRUE(zad.replace(u"DNY_NEM", Value(Decimal(1))));
    dialogs.answerNext(ui::Answer::Yes);
    EXPECT_EQ(z.uloz(), zadani_prumeru::Result::Invalid);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Absence jsou vyšší než celkový počet dnů."));
    // The absence is still too high, yet the result is Declined and not Invalid: the question
    // comes before the checks, so No ends the save before they run.
    dialogs.answerNext(ui::Answer::No);
    EXPECT_EQ(z.uloz(), zadani_prumeru::Result::Declined);
    EXPECT_TRUE(storedRows().empty());

    // Unchanged months append nothing.
    ASSERT_TRUE(zad.replace(u"DNY_NEM", Value(Decimal(0))));
    dialogs.answerNext(ui::Answer::Yes);
    EXPECT_EQ(z.uloz(), zadani_prumeru::Result::Saved);
    EXPECT_TRUE(storedRows().empty());
}

// The row is turned from -10 into -9 after the window has loaded it. Saving the value for -10 then
// finds its row gone, reports the error and appends no replacement, so one row remains.
TEST_F(AverageInputsTest, ARowChangedMeanwhileIsReported)
{
    setPeriod(200805);
    stored(200702, -10, 28);
    zadani_prumeru z(app, *s, 7);
    ASSERT_TRUE(z.nacti());
    WorkArea& r = area("ROKDATA");
    ASSERT_TRUE(r.goTop());
    ASSERT_TRUE(r.replace(u"DSLM", Value(Decimal(-9))));
    z.uloz_slm(200702, -10, 20);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Chyba při uložení dat."));
    EXPECT_EQ(storedRows().size(), 1u);
}

}  // namespace
