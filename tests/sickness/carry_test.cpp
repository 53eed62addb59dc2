// A sick note that ends after its month: the month close carries the item, and the next month
// pays the rest of its fourteen days.

#include "tests/payroll/close/close_fixture.h"

#include "sickness/day_plan.h"
#include "sickness/nemoc2009.h"

using namespace dufo;
using namespace dufo::test;

namespace {

struct CarryTest : CloseFixture {};

TEST_F(CarryTest, AnEndedNoteReachingIntoTheNextMonthPaysThere)
{
    setDod({{"REDHR1", n(1552)}, {"REDHR2", n(2328)}, {"REDHR3", n(4656)}, {"DOBDZ", n(202503)}});
    add("PRAC", employee(7).with(u"CPRUH1", n(250)).with(u"CPRUH2", n(250)));
    {
        sickness::DayPlan plan(app, *s);
        auto item = sickness::nemoc2009::create(app, *s);
        ASSERT_TRUE(item);
        item->nova();
        item->dprac = 7;
        item->datod = QDate(2025, 3, 20);
        item->datdo = QDate(2025, 4, 10);
        item->ukon = true;
        item->dzaplat = true;
        plan.prepoc_hod(*item);
        EXPECT_EQ(item->hod_celkem, Decimal(64));  // 20.3. to 31.3.: eight working days
        ASSERT_TRUE(item->uloz());
        ASSERT_TRUE(s->close(QStringLiteral("PLAN_HOD")));
    }
    ASSERT_TRUE(close());

    const std::vector<StoredRow> march = rowsWhere("NEMDATA", "DOBD", n(202503));
    ASSERT_EQ(march.size(), 1u);
    EXPECT_FALSE(march[0].at(QStringLiteral("UZAV")).logical());
    const std::vector<StoredRow> april = rowsWhere("NEMDATA", "DOBD", n(202504));
    ASSERT_EQ(april.size(), 1u);
    EXPECT_EQ(april[0].at(QStringLiteral("DATDO")).date(), QDate(2025, 4, 10));

    for (const char* t : {"DOD", "PRAC", "SLM", "NEMDATA"})
        open(t);
    s->area(QStringLiteral("PRAC"))->setOrder(QStringLiteral("CCIS"));
    // The close of March computes the second quarter's averages anew: this one is typed.
    ASSERT_TRUE(seekInTag(*s->area(QStringLiteral("PRAC")), QStringLiteral("CCIS"), n(7)));
    ASSERT_TRUE(s->area(QStringLiteral("PRAC"))->replace(u"CPRUH2", n(250)));
    s->area(QStringLiteral("SLM"))->setOrder(QStringLiteral("LCIS"));
    WorkArea& nem = *s->area(QStringLiteral("NEMDATA"));
    for (bool more = nem.goTop(); more && !nem.eof(); more = nem.skip(1))
        if (nem.value(u"DOBD")->integer() == 202504)
            break;
    sickness::DayPlan plan(app, *s);
    auto item = sickness::nemoc2009::create(app, *s);
    ASSERT_TRUE(item->nacti());
    EXPECT_EQ(item->datzod, QDate(2025, 4, 1));
    // The clerk pays the month: to the note's end.
    item->dzaplat = true;
    item->datzdo = QDate();
    plan.prepoc_hod(*item);
    EXPECT_EQ(item->datzdo, QDate(2025, 4, 10));
    EXPECT_EQ(item->hod_celkem, Decimal(16));  // 1.4. and 2.4., days 13 and 14
    EXPECT_EQ(item->ddnu, Decimal(10));
    EXPECT_EQ(item->dcastka, Decimal(2160));
    int earlier = 0;
    for (const rec::PLAN_HOD& day : plan.days())
        earlier += day.placeno ? 1 : 0;
    EXPECT_EQ(earlier, 12);
}

}  // namespace
