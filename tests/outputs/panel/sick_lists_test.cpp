// The panel's sick-pay lists: the days of an item within the month, and PNEMD as the layouts get it.

#include "outputs/panel/sick_lists.h"
#include "outputs/panel/tiskv.h"
#include "tests/payroll/run_fixture.h"

#include "vq_class/print/looking_dialog.h"
#include "vq_class/print/print_fixture.h"

#include <memory>

using namespace dufo;
using namespace dufo::test;

namespace {

QDate d(int day, int month, int year = 2025) { return QDate(year, month, day); }

TEST(SickDays, DaysWithinTheMonth)
{
    // The calendar and working days are cut to the month at both ends: 20 February to 4 March
    // leaves 1 to 4 March, 4 days, of which only the 3rd and 4th are weekdays. The count from the
    // first compensated day is not cut at the month's start: 23 February to 4 March gives 6 + 4 =
    // 10. An item not marked as ended, or without an end date, runs to the 31st, so 10 March gives
    // 22 days. A missing first day, or one after the end, gives 0 and not a negative count.
    const struct {
        const char* what;
        QDate datod, datdo;
        bool ukon;
        QDate den01;
        int calendar, working, fromFirst;
    } cases[] = {
        {"open item counts to the month's end", d(10, 3), d(20, 3), false, d(13, 3), 22, 16, 19},
        {"ended item counts to its end", d(10, 3), d(20, 3), true, d(13, 3), 11, 9, 8},
        {"no end date is open although ended", d(5, 3), QDate(), true, d(8, 3), 27, 19, 24},
        {"no first compensated day", d(10, 3), d(20, 3), true, QDate(), 11, 9, 0},
        {"from the previous month", d(20, 2), d(4, 3), true, d(23, 2), 4, 2, 10},
        {"ended in the previous month", d(20, 2), d(27, 2), true, d(23, 2), 0, 0, 37},
        {"starts next month", d(2, 4), QDate(), false, d(5, 4), 0, 0, 0},
        {"first compensated day after the end", d(10, 3), d(12, 3), true, d(20, 3), 3, 3, 0},
    };
    for (const auto& c : cases) {
        const outputs::SickDays r = outputs::sickDays(202503, c.datod, c.datdo, c.ukon, c.den01);
        EXPECT_EQ(r.pocet_dnu, c.calendar) << c.what;
        EXPECT_EQ(r.pp_dnu, c.working) << c.what;
        EXPECT_EQ(r.poc_tisk, c.fromFirst) << c.what;
    }
    // Weekday holidays count as working days: 1 May 2025 is a Thursday.
    EXPECT_EQ(outputs::sickDays(202505, d(1, 5), d(4, 5), true, QDate()).pp_dnu, 2);
}

// The lists run on stored NEMDATA rows, and the print dialog is replaced by one whose recorded
// layout, alias and rows the tests compare.
struct SickLists : RunFixture {
    LookingDialog seen;
    std::unique_ptr<outputs::tiskv> panel;

    FakeOutput output;

    void SetUp() override
    {
        // The base comes first, because the lines below already use the application state and the
        // session.
        RunFixture::SetUp();
        seen.app = &app;
        app.tiskwDialog = &seen;
        app.reportOutput = &output;
        put("PRAC", employee(1).with(u"CPRI", Value(QStringLiteral("Zelený"))).with(u"CJME", Value(QStringLiteral("Jan"))));
        put("PRAC", employee(2).with(u"CPRI", Value(QStringLiteral("Adamec"))).with(u"CJME", Value(QStringLiteral("Petr"))));
        item(1, 641, d(10, 3), d(20, 3), false);
        item(2, 641, d(10, 3), d(20, 3), true);
        item(1, 640, d(1, 3), d(5, 3), true);
        item(3, 641, d(2, 3), QDate(), false);  // not in PRAC
        // Stored under 202502, so neither list may show it, although its employee and component
        // match.
        item(2, 641, d(1, 2), d(28, 2), true, 202502);
        panel = std::make_unique<outputs::tiskv>(app, *s);
        panel->Init();
        panel->obdobi = app.obdobi.toInt();
    }

    void item(qint64 ccis, int slm, const QDate& od, const QDate& to, bool ukon, int period = 202503)
    {
        // DEN01 is 13 March in each row, so an open item counts 19 days from it (13 to 31) and one
        // ended on the 20th counts 8.
        put("NEMDATA", FieldRow()
                           .with(u"DOBD", Value(Decimal(period)))
                           .with(u"DPRAC", Value(Decimal(ccis)))
                           .with(u"DSLM", Value(Decimal(slm)))
                           .with(u"DATOD", Value(od))
                           .with(u"DATDO", Value(to))
                           .with(u"UKON", Value(ukon))
                           .with(u"DEN01", Value(d(13, 3))));
    }

    // Switches a logical field in the first row of DOD. It returns void because ASSERT_TRUE needs
    // that, and a failure there leaves only this helper.
    void setDod(const char16_t* field, bool on)
    {
        WorkArea& dod = area("DOD");
        dod.goTop();
        ASSERT_TRUE(dod.replace(field, Value(on)));
    }

    // employee, component, calendar days, working days, name (and days from the first one).
    std::vector<std::tuple<qint64, int, int, int, QString, int>> seenRows() const
    {
        std::vector<std::tuple<qint64, int, int, int, QString, int>> out;
        // Only the compensation list has POC_TISK; -1 marks a result set without the field, as
        // distinct from a count of 0.
        for (const FieldRow& r : seen.rows)
            out.emplace_back(r.integer(u"DPRAC"), int(r.integer(u"DSLM")),
                             int(r.integer(u"POCET_DNU")), int(r.integer(u"PP_DNU")),
                             r.text(u"JMENO").trimmed(),
                             r.has(u"POC_TISK") ? int(r.integer(u"POC_TISK")) : -1);
        return out;
    }
};

TEST_F(SickLists, CompensationListTakesThePeriodsItemsOf641)
{
    setDod(u"A_TRIDIT", false);
    outputs::nemoc_tisk(*panel, true);
    EXPECT_EQ(seen.layout, QStringLiteral("r0nem_nahr"));
    EXPECT_EQ(seen.alias, QStringLiteral("PNEMD"));
    using R = std::tuple<qint64, int, int, int, QString, int>;
    // With A_TRIDIT off the rows go by employee number, and the item of 640 is left out. Employee
    // 3 keeps his row with an empty name. His open item from Sunday 2 March has 30 days, 21 of
    // them weekdays.
    EXPECT_EQ(seenRows(), (std::vector<R>{R{1, 641, 22, 16, QStringLiteral("Zelený Jan"), 19},
                                          R{2, 641, 11, 9, QStringLiteral("Adamec Petr"), 8},
                                          R{3, 641, 30, 21, QString(), 19}}));
    // The result set is closed by the time nemoc_tisk returns, so its rows can be checked only
    // through what the dialog recorded.
    EXPECT_FALSE(s->area(QStringLiteral("PNEMD")));
}

TEST_F(SickLists, ItemListTakesEveryComponentInTheCompanysOrder)
{
    setDod(u"A_TRIDIT", true);
    outputs::nemoc_tisk(*panel, false);
    EXPECT_EQ(seen.layout, QStringLiteral("r0nemoc"));
    EXPECT_EQ(seen.alias, QStringLiteral("PNEMD"));
    using R = std::tuple<qint64, int, int, int, QString, int>;
    // With A_TRIDIT on the rows go by name: the empty name first, then Adamec, then Zelený. His
    // 640 comes before his 641 although it was stored later. The 640 item, 1 to 5 March, begins on
    // a Saturday, hence 5 days but 3 working days.
    EXPECT_EQ(seenRows(), (std::vector<R>{R{3, 641, 30, 21, QString(), -1}, R{2, 641, 11, 9, QStringLiteral("Adamec Petr"), -1},
                                          R{1, 640, 5, 3, QStringLiteral("Zelený Jan"), -1},
                                          R{1, 641, 22, 16, QStringLiteral("Zelený Jan"), -1}}));

    // DMALA changes the layout that is chosen, for the same list and period.
    setDod(u"DMALA", true);
    seen.rows.clear();
    outputs::nemoc_tisk(*panel, false);
    EXPECT_EQ(seen.layout, QStringLiteral("r0nemocm"));
}

}  // namespace
