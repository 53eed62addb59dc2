#include "payroll_fixture.h"

#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::test;

TEST(Smoke, PlainMonth)
{
    Company c;
    c.employee(1);
    MonthInput in;
    in.rows = {wage(1, 100, 35000)};
    MonthResult r = vypocti_mesic(1, c.env, in);
    ASSERT_TRUE(r.found);
    EXPECT_EQ(r.record.S550, Decimal(2485));
    EXPECT_EQ(r.record.S560, Decimal(1575));
    EXPECT_EQ(r.record.S590, Decimal(2680));
    EXPECT_EQ(r.record.S600, Decimal(28260));
}
