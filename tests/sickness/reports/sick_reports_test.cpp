// The sickness reports of fmnemoc: the days of sickness per month of a year, the items of a range
// of periods and the items of the employees, as their layouts get them.

#include "reports_fixture.h"

using namespace dufo;
using namespace dufo::test;

namespace {

struct SickReports : ReportsFixture {
    void SetUp() override
    {
        ReportsFixture::SetUp();
        ASSERT_EQ(area("NEMDATA").recordCount(), 0u);
        person(1, "Zelený", "Jan");
        person(2, "Adamec", "Petr");
        person(3, "Bílá", "Eva");
    }
};

// employee, name, total, the twelve months
using DaysRow = std::tuple<qint64, QString, int, std::vector<int>>;

std::vector<DaysRow> daysOf(const std::vector<FieldRow>& rows)
{
    std::vector<DaysRow> out;
    for (const FieldRow& r : rows) {
        std::vector<int> months;
        for (int m = 1; m <= 12; ++m)
            months.push_back(int(r.integer(QStringLiteral("M%1").arg(m, 2, 10, QLatin1Char('0')))));
        out.emplace_back(r.integer(u"PRAC"), r.text(u"JMENO").trimmed(), int(r.integer(u"CELKEM")), months);
    }
    return out;
}

}  // namespace

TEST_F(SickReports, DaysOfSicknessCountEachDayOnceWithinTheYear)
{
    put("NEMDATA", item(1, 641, 202501, d(28, 12, 2024), d(3, 1)));   // from the previous year
    put("NEMDATA", item(1, 641, 202503, d(24, 3), QDate(), false));    // open: to the end of March
    put("NEMDATA", item(1, 641, 202504, d(24, 3), d(2, 4)));           // its copy in April
    put("NEMDATA", item(2, 642, 202503, d(8, 3), d(8, 3)));            // a Saturday
    put("NEMDATA", item(2, 641, 202510, d(28, 10), d(28, 10)));        // a public holiday on a Tuesday
    put("NEMDATA", item(2, 641, 202412, d(30, 12, 2024), d(31, 12, 2024)));  // an item of 2024
    put("NEMDATA", item(3, 643, 202501, d(1, 1), d(30, 4)));           // a hundred and twenty days

    logic->rok = 2025;
    logic->dny(false);
    EXPECT_EQ(seen.layout, QStringLiteral("R2NEMOC"));
    EXPECT_EQ(seen.alias, QStringLiteral("POMD1"));
    const std::vector<int> none(12, 0);
    auto months = [](std::initializer_list<std::pair<int, int>> m) {
        std::vector<int> v(12, 0);
        for (const auto& [month, days] : m)
            v[std::size_t(month - 1)] = days;
        return v;
    };
    EXPECT_EQ(daysOf(seen.rows), (std::vector<DaysRow>{{1, QString(), 13, months({{1, 3}, {3, 8}, {4, 2}})},
                                                       {2, QString(), 2, months({{3, 1}, {10, 1}})},
                                                       {3, QString(), 120, months({{1, 31}, {2, 28}, {3, 31}, {4, 30}})}}));
    EXPECT_FALSE(s->area(QStringLiteral("POMD1")));

    // Working days: Monday to Friday, the holiday on Tuesday with them; by name when the company sorts so.
    setDod(u"A_TRIDIT", Value(true));
    logic->dny(true);
    EXPECT_EQ(daysOf(seen.rows),
              (std::vector<DaysRow>{{2, QStringLiteral("Adamec Petr"), 1, months({{10, 1}})},
                                    {3, QStringLiteral("Bílá Eva"), 86, months({{1, 23}, {2, 20}, {3, 21}, {4, 22}})},
                                    {1, QStringLiteral("Zelený Jan"), 11, months({{1, 3}, {3, 6}, {4, 2}})}}));
    EXPECT_EQ(dialogs.waitTexts().value(0), QStringLiteral("Připravuji data ..."));
}

namespace {

// employee, component, period, calendar days, working days
using ItemRow = std::tuple<qint64, int, int, int, int>;

std::vector<ItemRow> itemsOf(const std::vector<FieldRow>& rows)
{
    std::vector<ItemRow> out;
    for (const FieldRow& r : rows)
        out.emplace_back(r.integer(u"DPRAC"), int(r.integer(u"DSLM")), int(r.integer(u"DOBD")),
                         int(r.integer(u"POCET_DNU")), int(r.integer(u"PP_DNU")));
    return out;
}

}  // namespace

TEST_F(SickReports, ItemsOfThePeriodsAndOfTheEmployees)
{
    put("NEMDATA", item(2, 641, 202502, d(10, 2), d(20, 2)));          // 1
    put("NEMDATA", item(1, 641, 202503, d(10, 3), d(20, 3), false));   // 2: not ended, its end in March
    put("NEMDATA", item(1, 601, 202503, d(3, 3), d(5, 3)));            // 3: below the sickness components
    put("NEMDATA", item(2, 650, 202503, d(3, 3), d(4, 3)));            // 4: above them
    put("NEMDATA", item(1, 610, 202501, d(6, 1), d(8, 1)));            // 5: before the range
    put("NEMDATA", item(4, 642, 202503, d(3, 3), QDate(), false));     // 6: an employee PRAC lacks

    logic->obd1 = 202502;
    logic->obd2 = 202503;
    logic->prehled();
    EXPECT_EQ(seen.layout, QStringLiteral("r0nemocm"));
    EXPECT_EQ(seen.alias, QStringLiteral("PNEMD"));
    // An item that has not ended counts to the end of its period.
    EXPECT_EQ(itemsOf(seen.rows), (std::vector<ItemRow>{{1, 601, 202503, 3, 3},
                                                        {2, 641, 202502, 11, 9},
                                                        {1, 641, 202503, 22, 16},
                                                        {4, 642, 202503, 29, 21},
                                                        {2, 650, 202503, 2, 2}}));
    EXPECT_FALSE(s->area(QStringLiteral("PNEMD")));

    // The employees' list: sickness-insurance components only, the days to DATDO, the row numbers.
    logic->interval = true;
    logic->prac1 = 1;
    logic->prac2 = 4;
    logic->pracovnici();
    EXPECT_EQ(seen.layout, QStringLiteral("r1nemocm"));
    EXPECT_EQ(itemsOf(seen.rows), (std::vector<ItemRow>{{1, 641, 202503, 11, 9},
                                                        {2, 641, 202502, 11, 9},
                                                        {4, 642, 202503, 29, 21}}));
    std::vector<qint64> recn;
    for (const FieldRow& r : seen.rows)
        recn.push_back(r.integer(u"RECN"));
    EXPECT_EQ(recn, (std::vector<qint64>{2, 1, 6}));

    // By name, and for the one employee of "Pracovník".
    setDod(u"A_TRIDIT", Value(true));
    logic->interval = false;
    logic->prac = 2;
    logic->pracovnici();
    EXPECT_EQ(itemsOf(seen.rows), (std::vector<ItemRow>{{2, 641, 202502, 11, 9}}));
    logic->interval = true;
    logic->pracovnici();
    std::vector<QString> names;
    for (const FieldRow& r : seen.rows)
        names.push_back(r.text(u"JMENO").trimmed());
    EXPECT_EQ(names, (std::vector<QString>{QString(), QStringLiteral("Adamec Petr"), QStringLiteral("Zelený Jan")}));
}

TEST_F(SickReports, WindowStartsOnTheCurrentPeriodAndFindsNames)
{
    EXPECT_EQ(logic->rok, 2025);
    EXPECT_EQ(logic->obd1, 202503);
    EXPECT_EQ(logic->obd2, 202503);
    EXPECT_FALSE(logic->interval);
    EXPECT_EQ(logic->prac, 0);
    EXPECT_EQ(logic->prac1, 0);
    EXPECT_EQ(logic->prac2, sickness::kLastEmployee);
    EXPECT_EQ(logic->jmeno(2), QStringLiteral("Adamec Petr"));
    EXPECT_EQ(logic->jmeno(9), std::nullopt);
}
