// The day plan of a sickness item: the days and hours paid by the period's rules, the first day
// partly or wholly worked, a continuation, days paid earlier, and the plan kept or rebuilt.

#include "tests/sickness/sick_fixture.h"

#include <map>

using namespace dufo;
using namespace dufo::test;
using sickness::DayPlan;

namespace {

struct DayPlanTest : SickFixture {
    // Hours paid per day of the plan.
    static std::map<QDate, Decimal> paid(const DayPlan& plan)
    {
        std::map<QDate, Decimal> out;
        for (const rec::PLAN_HOD& day : plan.days())
            out[day.datum] = day.proplatit ? day.propl_hod : Decimal(-1);
        return out;
    }
};

TEST_F(DayPlanTest, HoursPaidByThePeriodsRules)
{
    const struct {
        const char* what;
        int period;
        QDate start;
        Decimal daily;
        bool quarantine;
        Decimal firstDayWorked;
        int hours;
        QDate unpaid, partDay;  // a day not paid; a day paid in part
        Decimal partHours;
    } cases[] = {
        {"2019: three waiting days", 201903, d(4, 3, 2019), 8, false, 0, 56, d(6, 3, 2019), {}, 0},
        {"2019: ten-hour days pay 6 h on the third", 201903, d(4, 3, 2019), 10, false, 0, 76, d(5, 3, 2019),
         d(6, 3, 2019), 6},
        {"2019: a quarantine from the first day", 201903, d(4, 3, 2019), 8, true, 0, 80, d(18, 3, 2019), {}, 0},
        {"2024: from the first day", 202403, d(4, 3, 2024), 8, false, 0, 80, d(18, 3, 2024), {}, 0},
        {"2024: first day worked in full", 202403, d(4, 3, 2024), 8, false, 8, 80, d(4, 3, 2024), {}, 0},
        {"2024: first day worked 3 h", 202403, d(4, 3, 2024), 8, false, 3, 77, d(18, 3, 2024), d(4, 3, 2024), 5},
        {"2012: 22 days, 21 paid", 201203, d(5, 3, 2012), 8, false, 0, 96, d(26, 3, 2012), {}, 0},
    };
    qint64 ccis = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setPeriod(c.period);
        addEmployee(++ccis, 200, c.daily);
        auto item = newItem(ccis, c.start, period::lastDay(c.period));
        item->karantena = c.quarantine;
        item->dhodp = c.firstDayWorked;
        DayPlan plan(app, *s);
        plan.prepoc_hod(*item);
        EXPECT_EQ(item->hod_celkem, Decimal(c.hours));
        const auto byDay = paid(plan);
        EXPECT_EQ(byDay.at(c.unpaid), Decimal(-1));
        if (c.partDay.isValid()) {
            EXPECT_EQ(byDay.at(c.partDay), c.partHours);
        }
        const int length = c.period == 201203 ? 22 : 15;
        EXPECT_EQ(int(byDay.size()), length);
    }
}

TEST_F(DayPlanTest, WorkedFirstDayMovesTheFourteenDays)
{
    setPeriod(202403);
    addEmployee(7, 200);
    auto item = newItem(7, d(4, 3, 2024), d(31, 3, 2024));
    item->dhodp = 8;
    DayPlan plan(app, *s);
    plan.prepoc_hod(*item);
    const auto byDay = paid(plan);
    EXPECT_EQ(byDay.at(d(4, 3, 2024)), Decimal(-1));
    EXPECT_EQ(byDay.at(d(18, 3, 2024)), Decimal(8));
    EXPECT_EQ(plan.days().front().hodiny, Decimal(0));

    // Fewer hours worked on the first day: its default follows, the plan stays otherwise.
    item->dhodp = 2;
    plan.prepoc_hod(*item);
    EXPECT_EQ(plan.days().front().hodiny, Decimal(6));
    EXPECT_EQ(item->hod_celkem, Decimal(78));
}

TEST_F(DayPlanTest, ContinuationAndDaysPaidEarlier)
{
    setPeriod(202403);
    addEmployee(7, 200);
    DayPlan plan(app, *s);

    // 10 calendar and 3 working days of the earlier spell: four calendar days remain.
    auto cont = newItem(7, d(4, 3, 2024), d(31, 3, 2024));
    cont->dpokrac = true;
    cont->dpokrd = 10;
    cont->dpokrpd = 3;
    const sickness::PlanInputs in = plan.prepoc_hod(*cont);
    EXPECT_EQ(cont->hod_celkem, Decimal(32));
    EXPECT_TRUE(in.continuationCounts);
    EXPECT_FALSE(in.firstDayHours);

    // Paid up to 8.3.: those days are marked earlier, the pay starts the next day, the limit counts them.
    auto earlier = newItem(7, d(4, 3, 2024), d(31, 3, 2024));
    earlier->datzapl = d(8, 3, 2024);
    plan.prepoc_hod(*earlier);
    EXPECT_EQ(earlier->datzod, d(9, 3, 2024));
    EXPECT_EQ(earlier->hod_celkem, Decimal(40));
    int before = 0;
    for (const rec::PLAN_HOD& day : plan.days())
        before += day.placeno ? 1 : 0;
    EXPECT_EQ(before, 5);

    // A paid-until date outside the item is dropped.
    earlier->datzapl = d(1, 3, 2024);
    earlier->datzod = QDate();
    plan.prepoc_hod(*earlier);
    EXPECT_FALSE(earlier->datzapl.isValid());
    EXPECT_EQ(earlier->hod_celkem, Decimal(80));
}

TEST_F(DayPlanTest, PayRangeDefaultsAndTheEmployment)
{
    setPeriod(202503);
    addEmployee(7, 200);
    // Started working on 6.3.: pay-from is moved with a message.
    ASSERT_TRUE(seekInTag(area("PRAC"), QStringLiteral("CCIS"), Value(Decimal(7))));
    ASSERT_TRUE(area("PRAC").replace(u"CDATZ", Value(d(6, 3, 2025))));
    // Open end: the plan runs its 15 days and the pay to the period's last day.
    auto item = newItem(7, d(3, 3, 2025));
    DayPlan plan(app, *s);
    plan.prepoc_hod(*item);
    EXPECT_EQ(plan.days().size(), 15u);
    EXPECT_EQ(item->datzod, d(6, 3, 2025));
    EXPECT_EQ(item->datzdo, d(31, 3, 2025));
    EXPECT_TRUE(messages().contains(QStringLiteral("Datum OD upraven podle začátku pracovního poměru.")));
    EXPECT_EQ(item->hod_celkem, Decimal(7 * 8));  // 6.3. to 14.3.; 17.3. is the 15th day
    // The same employee and dates keep the plan, typed hours included.
    area("PLAN_HOD").goTop();
    area("PLAN_HOD").skip(4);  // 7.3.
    ASSERT_TRUE(area("PLAN_HOD").replace(u"HODINY", Value(Decimal(4))));
    plan.prepoc_hod(*item, u"GRID");
    EXPECT_EQ(item->hod_celkem, Decimal(7 * 8 - 4));
}

TEST_F(DayPlanTest, OtherComponentsHaveNoPlan)
{
    setPeriod(202503);
    addEmployee(7, 200);
    auto item = newItem(7, d(3, 3, 2025), d(20, 3, 2025));
    DayPlan plan(app, *s);
    plan.prepoc_hod(*item);
    ASSERT_GT(item->hod_celkem, Decimal(0));
    item->dslm = 642;
    item->karantena = true;
    item->rucne = true;
    const sickness::PlanInputs in = plan.prepoc_hod(*item);
    EXPECT_TRUE(plan.days().empty());
    EXPECT_EQ(item->hod_celkem, Decimal(0));
    EXPECT_EQ(item->dcastka, Decimal(0));
    EXPECT_FALSE(item->karantena || item->rucne || item->dzaplat);
    EXPECT_FALSE(in.sickness || in.payRange || in.byHand);
}

TEST_F(DayPlanTest, DatesBeforeTheRulesAndBeforeTheStart)
{
    setPeriod(202503);
    addEmployee(7, 200);
    auto item = newItem(7, d(20, 12, 2008), d(10, 3, 2025));
    DayPlan plan(app, *s);
    plan.prepoc_hod(*item);
    EXPECT_EQ(item->datod, d(1, 1, 2009));
    item->datod = d(10, 3, 2025);
    item->datdo = d(5, 3, 2025);
    plan.prepoc_hod(*item, u"DATDO");
    EXPECT_EQ(item->datdo, d(10, 3, 2025));
    EXPECT_EQ(messages(), (QStringList{QStringLiteral("Pouze pro nemoci od 1.1.2009 !"), QStringLiteral("Opravil jsem datum !")}));
}

TEST(DayNames, FullAndShort)
{
    EXPECT_EQ(sickness::vrat_den(QDate(2025, 3, 3)), QStringLiteral("pondělí"));
    EXPECT_EQ(sickness::vrat_den(QDate(2025, 3, 6), true), QStringLiteral("ČT"));
    EXPECT_EQ(sickness::vrat_den(QDate(2025, 3, 9), true), QStringLiteral("NE"));
    EXPECT_EQ(sickness::vrat_den(QDate()), QString());
}

}  // namespace
