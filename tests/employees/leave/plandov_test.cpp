// The leave plan: read, stored and given an ID by the table; its overlap check against the
// employee's own plans and the plans of colleagues of the same leave group.

#include "employees/leave/plandov.h"
#include "tests/employees/employees_fixture.h"

#include "platform/table/engine/workarea.h"

using namespace dufo;
using namespace dufo::employees;
using dufo::test::num;

namespace {

// Takes the day first and then the month, as Czech dates are written; the year is fixed at 2025.
QDate d(int day, int month) { return QDate(2025, month, day); }

// app is a reference into company, so company has to be declared before it. plans points to a work
// area that belongs to the session and must not be used once PLAN_DOV is closed.
struct Plans : ::testing::Test {
    test::EmployeeCompany company;
    AppState& app = company.app;
    WorkArea* plans = nullptr;

    void SetUp() override
    {
        company.make();
        app.uz_datum = d(14, 3);
        const QString folder = app.ccfcis;
        // The two tables are created here with just the fields the checks use, and they are filled
        // through company before the session opens PLAN_DOV.
        ASSERT_TRUE(Table::create(folder + QStringLiteral("PLAN_DOV.DBF"),
                                  {{QStringLiteral("ID"), 'I', 0}, {QStringLiteral("ID_PRAC"), 'N', 10},
                                   {QStringLiteral("DATUM_OD"), 'D', 0}, {QStringLiteral("DATUM_DO"), 'D', 0},
                                   {QStringLiteral("VYRAZENO"), 'L', 0}, {QStringLiteral("FAZE"), 'N', 1},
                                   {QStringLiteral("UZIVZAL"), 'N', 10}, {QStringLiteral("DATZAL"), 'T', 0},
                                   {QStringLiteral("POZN"), 'C', 40}}));
        ASSERT_TRUE(Table::create(folder + QStringLiteral("SKDOV_PR.DBF"),
                                  {{QStringLiteral("ID_PRAC"), 'N', 10}, {QStringLiteral("ID_SKDOV"), 'N', 10}}));
        // Employees 1 and 2 share group 7, which makes them colleagues. Employee 1 is also alone
        // in group 9, and employee 3 is only in group 8, so his plans never concern employee 1.
        for (const auto& [who, group] : {std::pair{1, 7}, {2, 7}, {3, 8}, {1, 9}})
            company.append("SKDOV_PR", {{"ID_PRAC", num(who)}, {"ID_SKDOV", num(group)}});
        company.append("PRAC", {{"CCIS", num(1)}, {"CPRI", Value(QStringLiteral("Malá"))}, {"CJME", Value(QStringLiteral("Eva"))}});
        company.append("PRAC", {{"CCIS", num(2)}, {"CPRI", Value(QStringLiteral("Veselý"))}, {"CJME", Value(QStringLiteral("Jan"))}});
        plan(1, 1, d(1, 7), d(10, 7));
        plan(2, 2, d(20, 7), d(31, 7));
        plan(3, 3, d(1, 7), d(31, 7));             // another group
        plan(4, 2, d(1, 8), d(5, 8), true);        // withdrawn
        plan(5, 1, d(15, 8), d(16, 8), false, 2);  // a phase the check never changes
        DataSession& s = app.vq->session();
        UseOptions o;
        o.alias = QStringLiteral("PLAN_DOV");
        // PLANDOV::Init works on the area open under this alias and fails without it, as the last
        // test shows.
        plans = s.use(app.ccfcis + QStringLiteral("PLAN_DOV.DBF"), o);
        ASSERT_TRUE(plans);
    }
    void plan(int id, int who, QDate from, QDate to, bool withdrawn = false, int phase = 0)
    {
        // ID is an integer field and gets a qint64 value; the numeric fields get decimals through
        // num.
        company.append("PLAN_DOV", {{"ID", Value(qint64(id))}, {"ID_PRAC", num(who)}, {"DATUM_OD", Value(from)},
                                    {"DATUM_DO", Value(to)}, {"VYRAZENO", Value(withdrawn)}, {"FAZE", num(phase)}});
    }
    // Gives a plan that has not been stored, so the table still holds only the five plans from
    // SetUp.
    PLANDOV fresh(int who, QDate from, QDate to)
    {
        auto p = PLANDOV::Init(app, app.vq->session());
        EXPECT_TRUE(p);
        p->set(u"ID_PRAC", num(who));
        p->set(u"DATUM_OD", Value(from));
        p->set(u"DATUM_DO", Value(to));
        return *p;
    }
    qint64 phase(qint64 id) { return company.rowsOf("PLAN_DOV", "ID", id, "FAZE").value(0).integer(); }
};

// Both ends of a plan belong to it. Plan 1 ends on 10 July and plan 2 starts on 20 July, so 11 to
// 19 July is free, while 10 to 12 July meets plan 1 and 19 to 20 July meets plan 2.
TEST_F(Plans, OverlapsWithOwnPlansAndTheLeaveGroup)
{
    const struct {
        QDate from, to;
        const char* ids;
        const char* why;
    } cases[] = {
        {d(11, 7), d(19, 7), "", "touching the own plan's end and the colleague's start"},
        {d(10, 7), d(12, 7), "1", "the own plan's last day"},
        {d(19, 7), d(20, 7), "2", "the colleague's first day"},
        {d(2, 8), d(3, 8), "", "a withdrawn plan"},
        {d(5, 7), d(25, 7), "1,2", "both; the other group's plan does not count"},
        {d(14, 8), d(17, 8), "1", "an own plan inside this one"},
    };
    // With true the check only returns the IDs found, joined by commas; it shows no message and
    // changes no phase.
    for (const auto& c : cases)
        EXPECT_EQ(fresh(1, c.from, c.to).KontrolaPrekryvu(true), QString::fromLatin1(c.ids)) << c.why;

    // Plan 1 is in the table with the very dates being checked, so it has to be left out by its
    // own ID.
    PLANDOV stored = *PLANDOV::Init(app, app.vq->session(), 1);
    EXPECT_EQ(stored.KontrolaPrekryvu(true), QString()) << "a plan does not collide with itself";
    // The same dates gave "1,2" above; a plan that is itself withdrawn collides with nothing.
    PLANDOV off = fresh(1, d(5, 7), d(25, 7));
    off.set(u"VYRAZENO", Value(true));
    EXPECT_EQ(off.KontrolaPrekryvu(true), QString());
    EXPECT_EQ(phase(1), 0) << "the ids-only check writes nothing";
    EXPECT_TRUE(company.dialogs.messages().isEmpty());
}

TEST_F(Plans, TheCheckShowsTheCollisionsAndMarksThePhases)
{
    DataSession& s = app.vq->session();
    ASSERT_TRUE(vquse(app, QStringLiteral("DOD"), QStringLiteral("DOD")));
    // The check opens and searches other tables, so the selected work area is noted here and must
    // be the same afterwards.
    const int selected = s.currentSlot();
    // 5 July to 16 August takes in plans 1, 2 and 5. Plan 3 is left out for its group and plan 4
    // because it is withdrawn.
    PLANDOV p = fresh(1, d(5, 7), d(16, 8));
    // In this mode the result stays empty; the collisions go into one message box, one line for
    // each plan.
    EXPECT_EQ(p.KontrolaPrekryvu(), QString());
    ASSERT_EQ(company.dialogs.messages().size(), 1);
    const auto& box = company.dialogs.messages()[0].box;
    EXPECT_EQ(box.caption, QStringLiteral("Upozornění ..."));
    EXPECT_EQ(box.text, QStringLiteral("Pracovník č. 1 Malá Eva v období: 01.07.2025 - 10.07.2025\r\n"
                                       "Pracovník č. 2 Veselý Jan v období: 20.07.2025 - 31.07.2025\r\n"
                                       "Pracovník č. 1 Malá Eva v období: 15.08.2025 - 16.08.2025\r\n"));
    // Phase 0 rises to 1 for the plans that collide, a plan already in phase 2 keeps it, and the
    // checked plan itself gets phase 1 in memory.
    EXPECT_EQ(phase(1), 1);
    EXPECT_EQ(phase(2), 1);
    EXPECT_EQ(phase(5), 2);
    EXPECT_EQ(phase(3), 0);
    EXPECT_EQ(p.get(u"FAZE").integer(), 1);
    EXPECT_EQ(s.currentSlot(), selected);
    EXPECT_FALSE(s.area(QStringLiteral("SKDOV_PR"))) << "opened for the check only";
}

TEST_F(Plans, InitReadAndStore)
{
    // Field 0 is ID. The highest live ID is 5, but the deleted row holds 9, so the next plan
    // stored must get 10.
    plans->table().append({{0, Value(qint64(9))}});
    plans->table().setDeleted(plans->table().recordCount(), true);  // its ID is not given again

    PLANDOV p = *PLANDOV::Init(app, app.vq->session());
    EXPECT_EQ(p.get(u"DATUM_OD").date(), d(14, 3)) << "empty dates are the working date";
    EXPECT_EQ(p.get(u"POZN").text(), QString());
    EXPECT_FALSE(p.get(u"VYRAZENO").logical());
    p.set(u"ID_PRAC", num(2));
    p.set(u"POZN", Value(QStringLiteral("léto")));
    ASSERT_TRUE(p.Ulozeni());
    EXPECT_EQ(p.get(u"ID").integer(), 10);
    // The storing user is app.uz_cislo, which make sets to 7.
    EXPECT_EQ(company.rowsOf("PLAN_DOV", "ID", 10, "UZIVZAL").value(0).integer(), 7);
    EXPECT_TRUE(company.rowsOf("PLAN_DOV", "ID", 10, "DATZAL").value(0).dateTime().isValid());

    // Storing a plan that was loaded by its ID must rewrite its row; an unchanged record count
    // shows that nothing was appended.
    const std::uint32_t rows = plans->table().recordCount();
    PLANDOV again = *PLANDOV::Init(app, app.vq->session(), 10);
    EXPECT_EQ(again.get(u"POZN").text().trimmed(), QStringLiteral("léto"));
    again.set(u"VYRAZENO", Value(true));
    ASSERT_TRUE(again.Ulozeni());
    EXPECT_EQ(plans->table().recordCount(), rows);
    EXPECT_TRUE(company.rowsOf("PLAN_DOV", "ID", 10, "VYRAZENO").value(0).logical());

    // Nacti succeeds even when no plan has the number, so a caller has to look at ID, which is
    // then 0. It fails only when the table is not open, as checked below.
    EXPECT_TRUE(again.Nacti(777));
    EXPECT_EQ(again.get(u"ID").integer(), 0) << "no such plan: the empty values";

    // From here on plans is no longer valid.
    EXPECT_TRUE(app.vq->session().close(QStringLiteral("PLAN_DOV")));
    EXPECT_FALSE(PLANDOV::Init(app, app.vq->session()));
    EXPECT_FALSE(again.Nacti(1));
    EXPECT_EQ(company.dialogs.lastText(), QStringLiteral("Není otevřena tabulka PLAN_DOV.DBF !!!"));
}

}  // namespace
