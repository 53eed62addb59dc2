// The levy totals and the tax-advance summary: the columns over their components, who gets a
// row and in which order, and the summaries printed with the employees' names.

#include "outputs/outputs_fixture.h"

#include "outputs/levies/levies.h"

#include <algorithm>

using namespace dufo;
using namespace dufo::outputs;
using namespace dufo::testing;

namespace {

class Levies : public PeriodRows {
protected:
    void SetUp() override
    {
        PeriodRows::SetUp();
        person({1, "Novák", "Jan"});
        person({2, "Dvořáková", "Eva"});
        person({3, "Šťastný", "Petr"});
        // Employee 1: every listed component once, the corrections against their refunds.
        for (const auto& [slm, amount] : std::vector<std::pair<int, const char*>>{
                 {400, "30000"}, {401, "500"}, {459, "1000"}, {579, "2570"}, {490, "30500"}, {497, "30500"},
                 {498, "30500"}, {500, "7564"}, {550, "2166"}, {790, "10"}, {890, "4"}, {795, "20"}, {895, "5"},
                 {510, "2745"}, {560, "1373"}, {791, "30"}, {891, "6"}, {796, "40"}, {896, "7"}, {590, "2000"},
                 {592, "25.50"}, {799, "100"}, {899, "300"}, {591, "150"}, {798, "8"}, {898, "3"}, {596, "200"},
                 {897, "50"}, {580, "1000"}, {582, "2570"}, {586, "60"}, {610, "111"}, {611, "1"}, {620, "10"},
                 {621, "2"}, {100, "30000"}, {-5, "160"}, {900, "20000"}})
            row(1, slm, amount);
        // Employee 2: statistic and unlisted rows only.
        row(2, -5, "120");
        row(2, 0, "1");
        row(2, 100, "5000");
        // Employee 3: withholding tax alone.
        row(3, 591, "600");
    }
};

TEST_F(Levies, ColumnsSumTheirComponentsAndOnlyEmployeesWithOneGetARow)
{
    {
        WorkArea* pom = buildLevySummary(session(), LevySummary::Totals);
        ASSERT_TRUE(pom) << session().lastError().toStdString();
        // poradi prac hruba zakld zakls zaklz spn zpn spm zpm spno spmo zpno zpmo dp dps dpo dp_bonus dpos nezdan
        EXPECT_EQ(rowsOf(*pom), (QStringList{"0|1|30000|30500|30500|30500|7564|2745|2166|1373|6|15|24|33|2025.5|150|-200|250|5|1000",
                                             "0|3|0|0|0|0|0|0|0|0|0|0|0|0|0|600|0|0|0|0"}));
    }
    {
        WorkArea* pom = buildLevySummary(session(), LevySummary::TaxAdvances);
        ASSERT_TRUE(pom);
        // ... dp dps dpo dpos nd nezdan auto dan_zv dp_sleva dp_bonus: 579 is the credit total here
        EXPECT_EQ(rowsOf(*pom).first(),
                  "0|1|30000|30500|30500|30500|7564|2745|2166|1373|6|15|24|33|2025.5|150|-200|5|124|2570|500|1000|2630|250");
    }
}

TEST_F(Levies, RowsFollowTheAlphabeticalPlaceThenTheNumber)
{
    const struct {
        int poradi1, poradi3;
        QStringList order;
    } cases[] = {
        {0, 0, {"1", "3"}},  // sorts by number
        {2, 1, {"3", "1"}},  // by surname: the panel's places
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(vyplaty = cre_cur_v(session(), 2));
        row(1, 400, "100", "0", "0", c.poradi1);
        row(3, 400, "100", "0", "0", c.poradi3);
        WorkArea* pom = buildLevySummary(session(), LevySummary::Totals);
        ASSERT_TRUE(pom);
        QStringList order;
        for (const QString& r : rowsOf(*pom))
            order << r.section(u'|', 1, 1);
        EXPECT_EQ(order, c.order);
    }
}

TEST_F(Levies, SummariesPrintEachEmployeeByNameWithTheTotals)
{
    scope.set("obdobiX", Value(202503));
    for (LevySummary kind : {LevySummary::Totals, LevySummary::TaxAdvances}) {
        SCOPED_TRACE(levyLayout(kind).toStdString());
        WorkArea* pom = buildLevySummary(session(), kind);
        ASSERT_TRUE(pom);
        auto pages = run(levyLayout(kind), pom);
        ASSERT_TRUE(pages);
        const QStringList t = pages->pages[0].texts();
        EXPECT_TRUE(t.contains("Novák Jan") && t.contains("Šťastný Petr")) << joined(t);
        EXPECT_FALSE(t.contains("Dvořáková Eva"));
        // the tax refund against the advance correction
        EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const QString& s) { return s.trimmed() == "-200,00"; }));
        EXPECT_EQ(following(pages->pages[0], "Počet zaměstnanců:", 1), QStringList{"2"});
    }
}

}  // namespace
