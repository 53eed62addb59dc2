// The table of rates by period: the row in force on each side of every change, month 13 of a
// year with its year's rates, and the engine's rates of a period.

#include "payroll/compute/rates.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace dufo;

namespace {

// Rates are written as text so that 0.268 is compared as an exact decimal and not through a binary
// double. The parse result is dereferenced without a check, so the text has to be a valid number.
Decimal dec(const char* t) { return *Decimal::parse(QString::fromLatin1(t)); }

// A null pointer becomes an empty optional. The table can thus tell a rate that does not exist in
// a period (nullptr) from one that exists and is zero ("0", as the refund from 201501).
std::optional<Decimal> opt(const char* t) { return t ? std::optional<Decimal>(dec(t)) : std::nullopt; }

}  // namespace

// Periods are year * 100 + month, so plain integer order is enough to find the row: 201013 lies
// below 201101 and still takes the rates of 2010. Period 0 lies before every change and gets the
// first row.
TEST(Rates, RowInForceOnEachSideOfTheChanges)
{
    // The periods mostly come in pairs around a change, such as 201906 and 201907, so a boundary
    // moved by one month fails on one side. When a new rate is added, add the last period before
    // it and the first one with it.
    const struct {
        int period;
        const char *employer, *executives, *employee, *risky, *rescuer, *refund, *refunding, *superGross, *high;
    } cases[] = {
        {0, "0.26", "0.26", "0.065", nullptr, nullptr, "0", nullptr, "1.34", nullptr},
        {200812, "0.26", "0.26", "0.065", nullptr, nullptr, "0", nullptr, "1.34", nullptr},
        {200901, "0.25", "0.215", "0.065", nullptr, nullptr, "0.5", nullptr, "1.34", nullptr},
        {201013, "0.25", "0.215", "0.065", nullptr, nullptr, "0.5", nullptr, "1.34", nullptr},
        {201101, "0.25", "0.215", "0.065", nullptr, nullptr, "0.5", "0.26", "1.34", nullptr},
        {201201, "0.25", nullptr, "0.065", nullptr, nullptr, "0.5", "0.26", "1.34", nullptr},
        {201412, "0.25", nullptr, "0.065", nullptr, nullptr, "0.5", "0.26", "1.34", nullptr},
        {201501, "0.25", nullptr, "0.065", nullptr, nullptr, "0", nullptr, "1.34", nullptr},
        {201906, "0.25", nullptr, "0.065", nullptr, nullptr, "0", nullptr, "1.34", nullptr},
        {201907, "0.248", nullptr, "0.065", "0.268", nullptr, "0", nullptr, "1.338", nullptr},
        {202013, "0.248", nullptr, "0.065", "0.268", nullptr, "0", nullptr, "1.338", nullptr},
        {202101, "0.248", nullptr, "0.065", "0.268", nullptr, "0", nullptr, nullptr, "0.23"},
        {202212, "0.248", nullptr, "0.065", "0.268", nullptr, "0", nullptr, nullptr, "0.23"},
        {202301, "0.248", nullptr, "0.065", "0.268", "0.268", "0", nullptr, nullptr, "0.23"},
        {202313, "0.248", nullptr, "0.065", "0.268", "0.268", "0", nullptr, nullptr, "0.23"},
        {202401, "0.248", nullptr, "0.071", "0.268", "0.278", "0", nullptr, nullptr, "0.23"},
        {202412, "0.248", nullptr, "0.071", "0.268", "0.278", "0", nullptr, nullptr, "0.23"},
        {202501, "0.248", nullptr, "0.071", "0.268", "0.288", "0", nullptr, nullptr, "0.23"},
        {209912, "0.248", nullptr, "0.071", "0.268", "0.288", "0", nullptr, nullptr, "0.23"},
    };
    for (const auto& c : cases) {
        const rates::Rates& r = rates::at(c.period);
        const std::string at = std::to_string(c.period);
        EXPECT_EQ(r.socialEmployer, dec(c.employer)) << at;
        EXPECT_EQ(r.socialExecutives, opt(c.executives)) << at;
        EXPECT_EQ(r.socialEmployee, dec(c.employee)) << at;
        EXPECT_EQ(r.socialRiskyWork, opt(c.risky)) << at;
        EXPECT_EQ(r.socialRescuer, opt(c.rescuer)) << at;
        EXPECT_EQ(r.compensationRefund, dec(c.refund)) << at;
        EXPECT_EQ(r.socialRefunding, opt(c.refunding)) << at;
        EXPECT_EQ(r.superGross, opt(c.superGross)) << at;
        EXPECT_EQ(r.taxHighRate, opt(c.high)) << at;
        // the rescuers' rate and the risky-work rate fall back to the general one
        EXPECT_EQ(r.rescuerRate(), dec(c.rescuer ? c.rescuer : c.employer)) << at;
        // In 202212 there is a risky-work rate but none for rescuers, so the first gives 0.268 and
        // the second falls back to 0.248; neither borrows from the other.
        EXPECT_EQ(r.riskyWorkRate(), dec(c.risky ? c.risky : c.employer)) << at;
    }
    // Addresses are compared, not values: both calls have to return a reference to the same row of
    // the table, not an equal copy.
    EXPECT_EQ(&rates::current(), &rates::at(209912));
}

// The engine computes by today's rates in any period, but for the rescuers' step.
TEST(Rates, EngineRatesOfAPeriod)
{
    for (const int period : {201907, 202212, 202301, 202401, 202503}) {
        const rates::Rates& r = rates::engine(period);
        EXPECT_EQ(r.socialEmployee, dec("0.071")) << period;
        EXPECT_EQ(r.taxHighRate, opt("0.23")) << period;
        // Only this rate follows the period: none in 201907 and 202212, then 0.268, 0.278 and
        // 0.288. The employee's rate is 0.071 even for 201907, where the table itself has 0.065.
        EXPECT_EQ(r.socialRescuer, rates::at(period).socialRescuer) << period;
    }
    // The first flag is the rescuer, the second risky work. Without a rescuers' rate in the period
    // the rescuer gets the basic one; with both flags set risky work wins.
    EXPECT_EQ(rates::employerSocialRate(true, false, rates::engine(202212)), rates::EmployerSocialRate::Basic);
    EXPECT_EQ(rates::employerSocialRate(true, false, rates::engine(202301)), rates::EmployerSocialRate::Rescuer);
    EXPECT_EQ(rates::employerSocialRate(true, true, rates::engine(202301)), rates::EmployerSocialRate::RiskyWork);
}

TEST(SickLimits, DailyLimitsOfTheYearsTheTableHolds)
{
    const struct {
        int period;
        int l1, l2, l3;  // 0: not in the table
    } cases[] = {
        {200912, 0, 0, 0},          {201001, 791, 1186, 2371},  {201013, 791, 1186, 2371},
        {201906, 1090, 1635, 3270}, {202112, 1182, 1773, 3545}, {202401, 1466, 2199, 4397},
        {202413, 1466, 2199, 4397}, {202501, 0, 0, 0},          {202612, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const auto l = rates::sickDailyLimits(c.period);
        // The zero marks a year for which an empty result is expected; the loop must go on here,
        // as there is nothing to dereference below.
        if (c.l1 == 0) {
            EXPECT_FALSE(l) << c.period;
            continue;
        }
        ASSERT_TRUE(l) << c.period;
        // The extra parentheses keep the commas of the braces from being read as separate macro
        // arguments.
        EXPECT_EQ(*l, (rates::SickLimits{c.l1, c.l2, c.l3})) << c.period;
    }
}

