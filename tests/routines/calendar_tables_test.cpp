/*
 * Checks the calendar routines that are called with app.vq instead of a holiday list. They answer
 * for the session currently selected there, and nastavds switches that selection by session
 * number. The company list comes from the DOD cursor open in the selected session, so one date can
 * get different answers in two sessions. The OBDOBI test follows a wrong argument through to the
 * message box and the log.
 */
#include "routines/tables/calendar_tables.h"

#include "session_fixture.h"

using namespace dufo;
using namespace dufo::testing;

namespace {

struct SessionCalendar : SessionFixture {
    // DOD as a result set of the session with the two fields the calendar reads.
    void openDod(DataSession& s, int dobdz, const QString& dsvat)
    {
        // DOBDZ holds a period as year times 100 plus month. DSVAT has room for sixteen four-digit
        // entries with commas, 79 characters.
        WorkArea* dod = s.createCursor(QStringLiteral("DOD"), {{QStringLiteral("DOBDZ"), 'N', 6, 0},
                                                               {QStringLiteral("DSVAT"), 'C', 80, 0}});
        ASSERT_TRUE(dod);
        ASSERT_TRUE(dod->append({{0, Decimal(dobdz)}, {1, dsvat}}));
    }
};

}  // namespace

TEST_F(SessionCalendar, TheCompanyListRulesItsYearInTheSessionWhereDodIsOpen)
{
    DataSession& first = app.vq->session();
    openDod(first, 202505, QStringLiteral("0101,1804,2104,0105,0507,0607,2809,2810,1711,2412,2512,2612"));  // no 8 May

    struct Case { QDate date; int withDod; int withoutDod; };
    const Case cases[] = {
        {d(18, 4, 2025), kHolidayDay, kHolidayDay},
        {d(8, 5, 2025), kWorkingDay, kHolidayDay},   // the company list, not the built-in one
        {d(29, 3, 2024), kHolidayDay, kHolidayDay},  // another year: built-in
        {d(28, 9, 2024), kWeekendDay, kWeekendDay},
    };
    // DOD is not opened in this second session, so its answers come from the built-in list.
    DataSession& other = app.sessions->create();
    for (const Case& c : cases) {
        ASSERT_TRUE(app.vq->nastavds(Value(1)));
        EXPECT_EQ(ptyp_dne(*app.vq, c.date), c.withDod) << c.date.toString().toStdString();
        ASSERT_TRUE(app.vq->nastavds(Value(other.id())));
        EXPECT_EQ(ptyp_dne(*app.vq, c.date), c.withoutDod) << c.date.toString().toStdString();
    }

    // an empty list makes no weekday of the open year a holiday
    ASSERT_TRUE(app.vq->nastavds(Value(1)));
    openDod(first, 202505, QString());
    EXPECT_EQ(ptyp_dne(*app.vq, d(18, 4, 2025)), kWorkingDay);
    // With nothing listed, all 22 weekdays of May 2025 count. The full list opened next takes out
    // 1 and 8 May and leaves 20.
    EXPECT_EQ(nem_pd(*app.vq, 202505, QDate(), QDate()), 22);
    openDod(first, 202505, kHolidays2025);
    EXPECT_EQ(nem_pd(*app.vq, 202505, QDate(), QDate()), 20);
    EXPECT_EQ(nem_pd(*app.vq, 202505, d(12, 5, 2025), QDate()), 15);
    EXPECT_EQ(nem_pd(*app.vq, 202505, d(1, 6, 2025), QDate()), 0);
}

TEST_F(SessionCalendar, ObdobiOfANonDateIsShownAndLoggedWithNumberZero)
{
    EXPECT_EQ(obdobi(*app.vq, Value(d(15, 3, 2025))), 202503);
    EXPECT_EQ(obdobi(*app.vq, Value(QDate())), 0);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_TRUE(log().isEmpty());

    // 42 is not a date: the result is 0 as for an empty date, but an empty date passes silently
    // while this one is reported.
    EXPECT_EQ(obdobi(*app.vq, Value(42)), 0);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Chyba v použití funkce OBDOBI."));
    EXPECT_EQ(dialogs.messages()[0].box.icon, ui::Icon::Information);
    EXPECT_TRUE(dialogs.errors().isEmpty());
    EXPECT_TRUE(log().endsWith(QStringLiteral("Chyba:    0 - Chyba v použití funkce OBDOBI. PROGRAM: Hlášení nepředáno")))
        << log().toStdString();
}
