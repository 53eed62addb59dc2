// The yearly limits of the limits window and the benefit reports' result sets.

#include "employees/benefits/benefits_fixture.h"
#include "employees/benefits/limits.h"

namespace dufo::test {
namespace {

using namespace employees::benefits;

// A year counts once its anniversary has been reached by 1 January of the given year. Entry on 1
// January 2020 gives 5 for 2025, entry one day later gives 4. An entry date after that day, or
// none at all, gives 0 and not a negative number.
TEST(YearsOfService, CompletedYearsOnTheFirstOfJanuary)
{
    struct Case { QDate entry; int year; int years; } cases[] = {
        {QDate(2020, 1, 1), 2025, 5},
        {QDate(2020, 1, 2), 2025, 4},
        {QDate(2020, 1, 3), 2025, 4},  // 1825 days, yet the fifth year ends on 3 January
        {QDate(2019, 12, 31), 2025, 5},
        {QDate(2016, 2, 29), 2025, 8},
        {QDate(2025, 1, 1), 2025, 0},
        {QDate(2025, 3, 1), 2025, 0},
        {QDate(), 2025, 0},
    };
    // The entry date is added to the message to identify the failing row; the row without a date
    // prints an empty text.
    for (const Case& c : cases)
        EXPECT_EQ(yearsOfService(c.entry, c.year), c.years) << c.entry.toString(Qt::ISODate).toStdString();
}

// loadLimits fills the work table POM_DATA from PRAC and BENLIM_PR, the edits happen there, and
// saveLimits writes them back. The tests therefore compare two places: data() for what is listed
// and stored() for what BENLIM_PR holds.
struct Limits : BenefitsFixture {
    void SetUp() override
    {
        BenefitsFixture::SetUp();
        // The employees are out of number order and two name parts carry stray blanks, so the
        // lists must sort and trim. CDATK, the leaving date, is compared with the year, while CVYR
        // excludes Petr from the limits list in both years tested.
        table("PRAC", {{{"CCIS", 3}, {"CPRI", "Novák "}, {"CJME", " Jan"}, {"CDATZ", QDate(2020, 1, 3)}, {"CSTR", 1}},
                       {{"CCIS", 1}, {"CPRI", "Malá"}, {"CJME", "Eva"}, {"CDATK", QDate(2025, 12, 31)}, {"CSTR", 2}},
                       {{"CCIS", 2}, {"CPRI", "Odešel"}, {"CJME", "Petr"}, {"CVYR", true}},
                       {{"CCIS", 4}, {"CPRI", "Loňský"}, {"CJME", "Jiří"}, {"CDATK", QDate(2024, 12, 31)}}});
        // Petr's 700 belongs to someone who is not listed for 2025, which lets the save test show
        // that such a row is left alone.
        table("BENLIM_PR", {{{"ID", "_L1"}, {"BCIS", 3}, {"ROK", 2024}, {"BENEFIT", 4000}},
                            {{"ID", "_L2"}, {"BCIS", 2}, {"ROK", 2025}, {"BENEFIT", 700}},
                            {{"ID", "_L3"}, {"BCIS", 1}, {"ROK", 2025}, {"BENEFIT", 1200}}});
    }
    WorkArea* data() { return session().area(QStringLiteral("POM_DATA")); }
    // Gives the stored limits of one year as "employee|year|limit". The year is searched with a
    // bar on both sides, so a limit that happens to equal the year is not matched: it stands last
    // and has no closing bar.
    QStringList stored(int year)
    {
        QStringList out;
        WorkArea* l = session().area(QStringLiteral("BENLIM_PR"));
        for (const QString& r : rows(l, {"BCIS", "ROK", "BENEFIT"}))
            if (r.contains(QLatin1Char('|') + QString::number(year) + QLatin1Char('|')))
                out << r;
        // Sorted, so that the result does not depend on where a save puts new rows.
        out.sort();
        return out;
    }
};

TEST_F(Limits, ListsTheEmployeesOfTheYearWithTheirLimits)
{
    // Novák has no limit for 2025 and is listed with 0. His entry on 3 January 2020 gives 4
    // completed years; Malá has no entry date and gets 0.
    ASSERT_TRUE(loadLimits(session(), 2025));
    // the one leaving on 31 December is listed; the one marked as left and last year's leaver not
    EXPECT_EQ(rows(data(), {"CISLO_PR", "JMENO_PR", "ROK", "BENEFIT", "POCET_LET"}),
              QStringList({"1|Malá Eva|2025|1200|0", "3|Novák Jan|2025|0|4"}));
    // Loading another year replaces the listed rows. Loňský, who left on 31 December 2024, now
    // appears.
    ASSERT_TRUE(loadLimits(session(), 2024));
    EXPECT_EQ(rows(data(), {"CISLO_PR", "BENEFIT"}), QStringList({"1|0", "3|4000", "4|0"}));
}

TEST_F(Limits, SaveWritesEveryListedRowAndCopyTakesLastYear)
{
    ASSERT_TRUE(loadLimits(session(), 2025));
    EXPECT_FALSE(limitsChanged(session()));
    // The copy overwrites what is listed, even with nothing: Malá has no limit for 2024, so her
    // 1200 becomes 0, while Novák gets his 4000.
    copyPreviousYear(session(), 2025);
    EXPECT_EQ(rows(data(), {"CISLO_PR", "BENEFIT"}), QStringList({"1|0", "3|4000"}));
    EXPECT_TRUE(limitsChanged(session()));
    EXPECT_EQ(stored(2025), QStringList({"1|2025|1200", "2|2025|700"}));  // nothing stored yet

    // Saving changes Malá's row to 0 instead of removing it, adds a row for Novák and leaves
    // Petr's 700 as it was. Afterwards the list counts as unchanged again.
    ASSERT_TRUE(saveLimits(session()));
    EXPECT_FALSE(limitsChanged(session()));
    EXPECT_EQ(stored(2025), QStringList({"1|2025|0", "2|2025|700", "3|2025|4000"}));
    WorkArea* l = session().area(QStringLiteral("BENLIM_PR"));
    // The ids are read untrimmed, so the short ones from SetUp have to come out at the full length
    // too.
    for (l->goTop(); !l->eof(); l->skip(1))
        EXPECT_EQ(get(l, "ID").text().size(), 10);

    EXPECT_EQ(copyQuestion(2025),
              QStringLiteral("Opravdu chcete načíst výši benefitů k pracovníkům z roku 2024?\n\nStávající výše benefitů bude smazána."));
}

TEST_F(Limits, ReportsOfTheYear)
{
    // Of these four kinds, _K3 is marked VYRAZENO and _K4 DELETED; reportList leaves both out.
    table("BENEFITY", {{{"ID", "_K1"}, {"CISLO", 20}, {"POPIS", "Sport"}},
                       {{"ID", "_K2"}, {"CISLO", 10}, {"POPIS", "Stravenky"}},
                       {{"ID", "_K3"}, {"CISLO", 30}, {"POPIS", "Kultura"}, {"VYRAZENO", true}},
                       {{"ID", "_K4"}, {"CISLO", 40}, {"POPIS", "Zrušený"}, {"DELETED", true}}});
    // The special cases carry the amounts 1, 2, 4 and 8, so a wrong total tells which of them
    // slipped in: no kind, a deleted kind, an unknown employee and another year.
    table("BEN_PRAC", {{{"ID", "_D1"}, {"ID_BEN", "_K1"}, {"CISP", 1}, {"DATUM", QDate(2025, 1, 10)}, {"CASTKA", 200}},
                       {{"ID", "_D2"}, {"ID_BEN", "_K1"}, {"CISP", 3}, {"DATUM", QDate(2025, 2, 10)}, {"CASTKA", 300}},
                       {{"ID", "_D3"}, {"ID_BEN", "_K2"}, {"CISP", 1}, {"DATUM", QDate(2025, 3, 10)}, {"CASTKA", 50}},
                       {{"ID", "_D4"}, {"ID_BEN", "_K1"}, {"CISP", 1}, {"DATUM", QDate(2025, 4, 10)}, {"CASTKA", 25}},
                       {{"ID", "_D5"}, {"ID_BEN", ""}, {"CISP", 1}, {"DATUM", QDate(2025, 4, 10)}, {"CASTKA", 1}},
                       {{"ID", "_D6"}, {"ID_BEN", "_K4"}, {"CISP", 1}, {"DATUM", QDate(2025, 4, 10)}, {"CASTKA", 2}},
                       {{"ID", "_D7"}, {"ID_BEN", "_K1"}, {"CISP", 99}, {"DATUM", QDate(2025, 4, 10)}, {"CASTKA", 4}},
                       {{"ID", "_D8"}, {"ID_BEN", "_K1"}, {"CISP", 1}, {"DATUM", QDate(2024, 4, 10)}, {"CASTKA", 8}}});

    EXPECT_EQ(rows(reportList(session()), {"CISLO", "POPIS"}), QStringList({"20|Sport", "10|Stravenky"}));

    // The rows come from the year's limits, so Petr is included although he left, and Novák is not
    // despite his drawing. Malá has drawn 200 + 50 + 25 + 1 + 2 = 278: drawings without a kind or
    // with a deleted kind still use up the limit, and 1200 - 278 = 922.
    EXPECT_EQ(rows(reportYear(session(), 2025, 0), {"CISLO_PR", "JMENO_PR", "BENEFIT", "BEN_ZBYVA", "BEN_VYC"}),
              QStringList({"1|Malá Eva|1200|922|278", "2|Odešel Petr|700|700|0"}));
    // The last argument selects by CSTR, with 0 for no selection; Malá alone has 2.
    EXPECT_EQ(rows(reportYear(session(), 2025, 2), {"CISLO_PR"}), QStringList({"1"}));

    // Here a drawing needs a kind that is not deleted and a known employee: Sport is 200 + 300 +
    // 25 = 525, without the 1, 2 and 4. The rows are ordered by the kind's number.
    EXPECT_EQ(rows(reportDrawings(session(), 2025, 0, 0, false), {"CISLO", "POPIS", "CASTKA"}),
              QStringList({"10|Stravenky|50", "20|Sport|525"}));
    // The last argument splits each kind by employee: 525 becomes 225 for Malá and 300 for Novák.
    EXPECT_EQ(rows(reportDrawings(session(), 2025, 0, 0, true), {"CISLO", "CISLO_PR", "JMENO_PR", "CASTKA"}),
              QStringList({"10|1|Malá Eva|50", "20|1|Malá Eva|225", "20|3|Novák Jan|300"}));
    // CSTR 1 and kind number 20 are applied together, which leaves Novák's 300.
    EXPECT_EQ(rows(reportDrawings(session(), 2025, 1, 20, true), {"CISLO", "CISLO_PR", "CASTKA"}),
              QStringList({"20|3|300"}));
    EXPECT_TRUE(rows(reportDrawings(session(), 2023, 0, 0, false), {"CISLO"}).isEmpty());
}

}  // namespace
}  // namespace dufo::test
