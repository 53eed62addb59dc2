// The panel's "Odvody:" buttons: the period's rows summed and printed, the result set closed.

#include "outputs/panel_outputs_fixture.h"

#include "outputs/levies/levies.h"

using namespace dufo;
using namespace dufo::testing;

namespace {

// Runs both levy outputs of the panel over stored rows of two employees and checks the period
// variable, the reports started and the rows handed to them.
TEST_F(PanelOutputs, LevyButtonsPrintThePeriodsSummaries)
{
    snapshot(employee(1));
    snapshot(employee(2));
    stored(1, 400, "30000");
    stored(1, 590, "3000");
    stored(2, 400, "1000");
    stored(2, 100, "1000");
    EXPECT_TRUE(outputs::t0souce(*panel));
    EXPECT_EQ(variable("obdobiX"), "202502");
    EXPECT_TRUE(outputs::t0soudp(*panel));
    EXPECT_EQ(runner.reports, (QStringList{"R0SOUHRN", "R1SOUHRN"}));
    ASSERT_EQ(runner.rows.size(), 2);
    // Component 400 lands in the third column and 590 in the fifteenth; employee 2's component 100
    // shows up in none.
    EXPECT_EQ(runner.rows[0], (QStringList{"0|1|30000|0|0|0|0|0|0|0|0|0|0|0|3000|0|0|0|0|0",
                                           "0|2|1000|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0"}));
    EXPECT_FALSE(s->area(QStringLiteral("POM")));
}

}  // namespace
