/*
 * Checks how sick notes become days of a month and how the counts reach the employee records. A
 * note is a start, an end and an ended flag; days are marked one by one and then counted, so
 * overlaps do not add up. The first tests use plain lists of notes. The company tests store
 * NEMDATA rows, let prepoc write CNEMOC for each live PRAC record, and then read the values back.
 */
#include "monthly/hub/sick_days.h"

#include "employees/employees_fixture.h"
#include "platform/table/engine/workarea.h"

#include <gtest/gtest.h>

namespace dufo {
namespace {

QDate d(int y, int m, int day)
{
    return QDate(y, m, day);
}

TEST(SickDays, OneRuleForEveryRowOfThePeriod)
{
    // The period is March 2025, 31 days. Notes are cut to it at both ends: 20 February to 4 March
    // counts 4 days, 20 March to 10 April counts 12.
    const struct {
        const char* what;
        // The last member says whether the sickness has ended. If not, the end date is ignored and
        // the note runs to the month's end, 5 to 31 March = 27 days, but an empty end date still
        // gives 0.
        QList<SickNote> notes;
        // Days are calendar days with both ends included: 3 to 10 March is 8. Adding 8 to 12 March
        // gives 10, not 13, since 8 to 10 March are already marked.
        int days;
    } cases[] = {
        {"none", {}, 0},
        {"ended inside the month", {{d(2025, 3, 3), d(2025, 3, 10), true}}, 8},
        {"overlapping rows count a day once", {{d(2025, 3, 3), d(2025, 3, 10), true}, {d(2025, 3, 8), d(2025, 3, 12), true}}, 10},
        {"not ended: to the month's end, whatever its end date", {{d(2025, 3, 5), d(2025, 3, 8), false}}, 27},
        {"empty end date", {{d(2025, 3, 5), QDate(), false}}, 0},
        {"end before the month", {{d(2025, 2, 5), d(2025, 2, 20), true}}, 0},
        {"started before the month", {{d(2025, 2, 20), d(2025, 3, 4), true}}, 4},
        {"runs over the month's end", {{d(2025, 3, 20), d(2025, 4, 10), true}}, 12},
        {"end before its start", {{d(2025, 3, 10), d(2025, 3, 5), true}}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sickDayCount(202503, c.notes), c.days) << c.what;
}

TEST(SickDays, FlagsStopAtTheMonthsLength)
{
    // Flags are indexed by day minus one. The open note from 28 April marks indexes 27 to 29, and
    // index 30 must stay clear in a month of 30 days.
    const auto flags = sickDayFlags(202504, {{d(2025, 4, 28), d(2025, 4, 28), false}});
    EXPECT_TRUE(flags[27]);
    EXPECT_TRUE(flags[29]);   // 30 April
    EXPECT_FALSE(flags[30]);  // no 31 April
    EXPECT_FALSE(flags[26]);
}

struct SickCompany : ::testing::Test {
    test::EmployeeCompany c;
    void SetUp() override
    {
        c.make(0, 202503);
        using test::num;
        // Adam has no note, so the stale 9 has to be reset to 0: prepoc must also write employees
        // for whom it finds nothing.
        c.append("PRAC", {{"CCIS", num(1)}, {"CPRI", Value("Adam")}, {"CNEMOC", num(9)}});
        c.append("PRAC", {{"CCIS", num(2)}, {"CPRI", Value("Bára")}, {"CVYR", Value(true)}});
        c.append("PRAC", {{"CCIS", num(3)}, {"CPRI", Value("Cyril")}, {"AGENTURA", Value(true)}});
        c.append("PRAC", {{"CCIS", num(4)}, {"CPRI", Value("Dana")}, {"CNEMOC", num(5)}});
        // Bára: not ended, end date earlier in the month, a component outside the old list
        c.append("NEMDATA", {{"DOBD", num(202503)}, {"DPRAC", num(2)}, {"DSLM", num(650)},
                             {"DATOD", Value(d(2025, 3, 25))}, {"DATDO", Value(d(2025, 3, 26))}, {"UKON", Value(false)}});
        // Closed note of two days for the agency worker, who is counted like the others.
        c.append("NEMDATA", {{"DOBD", num(202503)}, {"DPRAC", num(3)}, {"DSLM", num(610)},
                             {"DATOD", Value(d(2025, 3, 1))}, {"DATDO", Value(d(2025, 3, 2))}, {"UKON", Value(true)}});
        // another period's row of Dana counts nothing
        c.append("NEMDATA", {{"DOBD", num(202502)}, {"DPRAC", num(4)}, {"DSLM", num(610)},
                             {"DATOD", Value(d(2025, 2, 1))}, {"DATDO", Value(d(2025, 3, 9))}, {"UKON", Value(true)}});
    }
};

TEST_F(SickCompany, PrepocWritesEveryEmployeeRetiredAndAgencyIncluded)
{
    ASSERT_TRUE(vquse(c.app, QStringLiteral("PRAC"), QStringLiteral("PRAC")));
    ASSERT_TRUE(vquse(c.app, QStringLiteral("NEMDATA"), QStringLiteral("NEMDATA")));
    DataSession& s = c.app.vq->session();
    ASSERT_TRUE(prepoc(c.app, *s.area(QStringLiteral("PRAC")), *s.area(QStringLiteral("NEMDATA")), 202503));
    EXPECT_TRUE(s.closeAll());
    // In order of number: Adam 0, Bára 25 to 31 March = 7, Cyril 2, and Dana 0. Dana's note
    // reaches 9 March, but its row belongs to period 202502, so her old 5 is cleared.
    const int expected[] = {0, 7, 2, 0};
    for (int n = 1; n <= 4; ++n) {
        const auto v = c.rowsOf("PRAC", "CCIS", n, "CNEMOC");
        ASSERT_EQ(v.size(), 1);
        EXPECT_EQ(v[0].integer(), expected[n - 1]) << n;
    }

    // The same rows read for one employee, as the monthly data window asks.
    ASSERT_TRUE(vquse(c.app, QStringLiteral("NEMDATA"), QStringLiteral("NEMDATA")));
    EXPECT_EQ(sickDayCount(202503, sickNotes(*s.area(QStringLiteral("NEMDATA")), 2, 202503)), 7);
    EXPECT_TRUE(sickNotes(*s.area(QStringLiteral("NEMDATA")), 4, 202503).isEmpty());
}

// As the hub's window has PRAC: row buffering, the pointer on a row that gets written. The row
// shows its new count at once; a deleted row is left as it is.
TEST_F(SickCompany, PrepocInABufferedAreaShowsTheWrittenRow)
{
    // This becomes record 5, a second record with number 2. Once deleted it must keep its 1,
    // although the number matches Bára's note.
    c.append("PRAC", {{"CCIS", test::num(2)}, {"CPRI", Value("Smazaná")}, {"CNEMOC", test::num(1)}});
    ASSERT_TRUE(vquse(c.app, QStringLiteral("PRAC"), QStringLiteral("PRAC")));
    ASSERT_TRUE(vquse(c.app, QStringLiteral("NEMDATA"), QStringLiteral("NEMDATA")));
    DataSession& s = c.app.vq->session();
    WorkArea* prac = s.area(QStringLiteral("PRAC"));
    ASSERT_TRUE(prac->go(5));
    ASSERT_TRUE(prac->deleteRecord());
    // Switched on after the deletion, so the buffer holds no change when prepoc starts.
    ASSERT_TRUE(prac->setBuffering(Buffering::OptimisticRow));
    // Bára's record is both the current one and one that gets written, the case in which a
    // buffered copy could go on showing the old count.
    ASSERT_TRUE(prac->go(2));
    ASSERT_TRUE(prepoc(c.app, *prac, *s.area(QStringLiteral("NEMDATA")), 202503));
    // The pointer has to come back to the user's row after prepoc has written all the others.
    EXPECT_EQ(prac->recno(), 2);
    EXPECT_EQ(prac->value(u"CNEMOC")->integer(), 7);
    // The new count must not remain as a pending edit, or the window would later take it for the
    // user's own change.
    EXPECT_FALSE(prac->hasChanges());
    // A separate handle reads what is really stored, past the buffer of the work area.
    auto t = c.table("PRAC");
    EXPECT_EQ(t->value(5, t->fieldIndex(u"CNEMOC"))->integer(), 1) << "the deleted row";
    EXPECT_EQ(t->value(1, t->fieldIndex(u"CNEMOC"))->integer(), 0);
}

}  // namespace
}  // namespace dufo
