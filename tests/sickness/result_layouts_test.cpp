// The yearly days of sickness hold a whole year of days, which the five characters of the months
// cannot.

#include "records/pomd1.h"

#include "platform/table/engine/session.h"

#include <gtest/gtest.h>

using namespace dufo;

TEST(YearlySicknessDays, TheTotalHoldsAWholeYear)
{
    DataSessions sessions;
    WorkArea* pomd1 = sessions.defaultSession().createCursor(QStringLiteral("POMD1"), rec::tableFields<rec::POMD1>());
    ASSERT_TRUE(pomd1);
    rec::POMD1 r;
    r.prac = 1234567890LL;
    r.celkem = Decimal(366);
    r.m01 = 31;
    ASSERT_TRUE(rec::append(*pomd1, r));
    ASSERT_TRUE(pomd1->goTop());
    rec::POMD1 back;
    ASSERT_TRUE(rec::read(back, *pomd1));
    EXPECT_EQ(back.celkem, Decimal(366));
    EXPECT_EQ(back.prac, Decimal(1234567890LL));
}
