/*
 * Checks the hub's tables on a generated company: opening them, stepping through the employees,
 * refreshing the working days, restoring the tables after printing and the run at closing. The
 * fixture writes the company's single DOD record, then opens the hub's tables in the session.
 * Settings have to be written before the hub opens, and a test that reads DOD back or changes it
 * again closes the session's tables first.
 */
#include "monthly/hub/hub_tables.h"

#include "employees/employees_fixture.h"
#include "platform/table/engine/workarea.h"

#include <gtest/gtest.h>

namespace dufo {
namespace {

using test::num;

struct HubCompany : ::testing::Test {
    test::EmployeeCompany c;
    DataSession& s() { return c.app.vq->session(); }
    void setDod(test::Named values)
    {
        // Opens its own handle, changes record 1 and closes it again, so the session reads the new
        // settings when it opens DOD.
        auto t = c.table("DOD");
        ASSERT_TRUE(t);
        FieldValues row;
        for (const auto& [name, v] : values)
            row.emplace_back(t->fieldIndex(QString::fromLatin1(name)), v);
        ASSERT_TRUE(t->replace(1, row));
        EXPECT_TRUE(t->close());
    }
    Value dod(const char* field)
    {
        auto t = c.table("DOD");
        // A table that does not open, or a value that cannot be read, gives an empty Value, so the
        // test fails on its comparison instead of crashing.
        return t ? t->value(1, t->fieldIndex(QString::fromLatin1(field))).value_or(Value()) : Value();
    }
    void openHub()
    {
        bool ok = false;
        openMissing(c.app, s(), hubTables(), &ok);
        // A failed ASSERT leaves only this helper, not the calling test. The message count hints
        // whether a dialog reported the trouble.
        ASSERT_TRUE(ok) << c.dialogs.messages().size();
    }
};

TEST_F(HubCompany, SteppingFollowsTheFilterAndStopsAtBothEnds)
{
    c.make(0, 202503);
    c.append("PRAC", {{"CCIS", num(1)}, {"CPRI", Value("A")}});
    c.append("PRAC", {{"CCIS", num(2)}, {"CPRI", Value("B")}, {"CVYR", Value(true)}});
    c.append("PRAC", {{"CCIS", num(3)}, {"CPRI", Value("C")}, {"AGENTURA", Value(true)}});
    c.append("PRAC", {{"CCIS", num(4)}, {"CPRI", Value("D")}});
    openHub();
    WorkArea& list = *s().area(QStringLiteral("PRACZ"));
    // Steps follow this order, so next means the next higher employee number.
    ASSERT_TRUE(list.setOrder(QStringLiteral("CCIS")));

    setHubFilter(list, false);
    list.goTop();
    // skok returns the number of the employee it lands on, or 0 when there is none; the second
    // argument is 0 for back and 1 for forward.
    EXPECT_EQ(skok(list, 0), 0);   // before the first
    list.goTop();
    EXPECT_EQ(skok(list, 1), 4);   // retired 2 and agency 3 skipped
    EXPECT_EQ(skok(list, 1), 0);   // after the last
    EXPECT_EQ(skok(list, 1), 0);

    setHubFilter(list, true);
    list.goTop();
    EXPECT_EQ(skok(list, 1), 2);
    EXPECT_TRUE(isRetired(list));
    EXPECT_EQ(skok(list, 1), 4);   // the agency worker never shows
    EXPECT_EQ(skok(list, 0), 2);
    EXPECT_EQ(skok(list, 0), 1);
    EXPECT_EQ(skok(list, 0), 0);
}

TEST_F(HubCompany, OpeningRefreshesTheWorkingDaysOfThePeriod)
{
    c.make(0, 202505);
    // Deliberately wrong counts, so the expected 22 and 2 can only come from the refresh.
    setDod({{"DOBDZ", num(202505)}, {"DNUM", num(3)}, {"DNUS", num(9)},
            {"DSVAT", Value("0101,1804,2104,0105,0805,0507,0607,2809,2810,1711,2412,2512,2612")}});
    openHub();
    ASSERT_TRUE(refreshWorkingDays(c.app, *s().area(QStringLiteral("DOD"))));
    // Closes the session's tables before dod reads the record through a handle of its own.
    EXPECT_TRUE(s().closeAll());
    EXPECT_EQ(dod("DNUM").integer(), 22);  // May 2025: 22 weekdays
    EXPECT_EQ(dod("DNUS").integer(), 2);   // 1 and 8 May fall on Thursdays
}

TEST_F(HubCompany, AfterThePrintPanelTheHubsTablesAreOpenAgain)
{
    c.make(2, 202503);
    openHub();
    bool ok = false;
    const QStringList opened = openMissing(c.app, s(), printTables(), &ok);
    ASSERT_TRUE(ok);
    // Only aliases that were not open yet are reported. Tables the hub already had are missing
    // from the list, so they are not taken for the panel's own.
    EXPECT_EQ(opened, (QStringList{QStringLiteral("DODM"), QStringLiteral("SLEVY_SP"), QStringLiteral("JPLATBY")}));
    // what a print run may leave behind
    EXPECT_TRUE(s().close(QStringLiteral("MESDATA")));
    EXPECT_TRUE(s().close(QStringLiteral("PRAC")));
    ASSERT_TRUE(afterPrint(c.app, s()));
    // Both directions count: the hub's closed tables come back, and the three opened for printing
    // go away.
    for (const auto& [alias, file] : hubTables())
        EXPECT_TRUE(s().area(alias)) << alias.toStdString();
    for (const char* gone : {"DODM", "SLEVY_SP", "JPLATBY"})
        EXPECT_FALSE(s().area(QString::fromLatin1(gone))) << gone;
}

TEST_F(HubCompany, ClosingRunsThePayrollOnlyWhenTheCompanyAsks)
{
    c.make(3, 202503);
    setDod({{"GEN_MES", Value(false)}});
    openHub();
    EXPECT_FALSE(closingRun(c.app, s()));
    EXPECT_FALSE(s().area(QStringLiteral("VYPLATY")));
    // DOD is released before setDod changes it for the second half.
    EXPECT_TRUE(s().closeAll());

    setDod({{"GEN_MES", Value(true)}});
    openHub();
    EXPECT_TRUE(closingRun(c.app, s()));
    EXPECT_TRUE(s().area(QStringLiteral("VYPLATY")));
    for (const auto& m : c.dialogs.messages())
        EXPECT_EQ(m.box.text.indexOf(QStringLiteral("není ve stavu")), -1) << m.box.text.toStdString();
}

}  // namespace
}  // namespace dufo
