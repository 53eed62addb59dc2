// The sick-pay item: its compensation from the quarter's average, its row in NEMDATA with the day
// plan, the refusals, the sick note's own end kept, and the rows of closed periods left alone.

#include "tests/sickness/sick_fixture.h"

#include "records/prac.h"
#include "tests/table_rows.h"

using namespace dufo;
using namespace dufo::test;
using sickness::DayPlan;
using sickness::nemoc2009;

namespace {

// Runs sick-pay items through their life against real tables: an item is filled in,
// DayPlan::prepoc_hod() spreads its dates into days and puts the paid hours and the amounts into
// the item, and uloz() writes item and days as one NEMDATA row, which is then read back.
// prepocet() recalculates the item alone, without touching the plan. The open period is March
// 2025, so limits and employee have to be in place before the first calculation. Warnings and
// questions go to scripted dialogs, where the tests count them and queue answers.
struct ItemTest : SickFixture {};

TEST_F(ItemTest, CompensationOfTheOpenPeriodAndItsRow)
{
    // The expected 261.48 can be followed by hand: the first hourly limit is 1552 × 0.175 =
    // 271.60, of which 90 % is 244.44, and 60 % of the remaining 28.40 adds 17.04.
    setLimits(1552, 2328, 4656);
    addEmployee(7, dec("300.00"));
    auto item = newItem(7, d(3, 3, 2025), d(31, 3, 2025));
    DayPlan plan(app, *s);
    plan.prepoc_hod(*item);
    // 3 March 2025 is a Monday, so the first fourteen days hold ten working days of 8 hours.
    ASSERT_EQ(item->hod_celkem, Decimal(80));
    EXPECT_EQ(item->dprum, dec("300.00"));
    EXPECT_EQ(item->dprum_red, dec("261.48"));
    // 60 % of 261.48 for 80 hours is 12551.04, and the amount goes up to the next whole crown.
    EXPECT_EQ(item->dcastkav, Decimal(12552));
    EXPECT_EQ(item->dcastka, Decimal(12552));
    // Calendar days, both ends included and not cut at fourteen: 3 to 31 March.
    EXPECT_EQ(item->ddnu, Decimal(29));

    ASSERT_TRUE(item->uloz());
    std::vector<FieldRow> rows = nemdata();
    ASSERT_EQ(rows.size(), 1u);
    const FieldRow& r = rows[0];
    EXPECT_TRUE(r.text(u"ID").startsWith(u'_'));
    EXPECT_EQ(r.text(u"ID").size(), 10);
    EXPECT_EQ(r.text(u"DSLN").trimmed(), QStringLiteral("Nemoc"));
    EXPECT_EQ(r.date(u"DEN01"), d(3, 3, 2025));
    EXPECT_EQ(r.num(u"DCASTKA"), Decimal(12552));
    EXPECT_EQ(r.num(u"HOD_CELKEM"), Decimal(80));
    // 3.3. paid, the weekend 8./9.3. not, 17.3. (day 15) beyond the fourteen days.
    EXPECT_EQ(r.num(u"HOD01"), Decimal(8));
    EXPECT_EQ(r.num(u"PLAC01"), Decimal(1));
    EXPECT_EQ(r.num(u"HOD06"), Decimal(0));
    EXPECT_EQ(r.num(u"PLAC06"), Decimal(0));
    EXPECT_EQ(r.num(u"HOD15"), Decimal(8));
    EXPECT_EQ(r.num(u"PLAC15"), Decimal(0));

    // A second save rewrites the same row; an amount corrected by hand is kept.
    item->rucne = true;
    // Only DCASTKA takes the manual figure. DCASTKAV keeps the calculated one, so the row shows
    // both after the recalculation.
    item->dcastka = 12000;
    item->prepocet();
    ASSERT_TRUE(item->uloz());
    rows = nemdata();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].num(u"DCASTKA"), Decimal(12000));
    EXPECT_EQ(rows[0].num(u"DCASTKAV"), Decimal(12552));
}

// Two ends are kept apart: datzdo is cut to the period and drives the day count, while datdo is
// stored as entered. Saving the cut date would lose the April part of the sickness.
TEST_F(ItemTest, TheSickNotesEndIsKept)
{
    setLimits(1552, 2328, 4656);
    addEmployee(7, dec("250.00"));
    // Ended 10.4.: March counts 20.3. to 31.3., the end stays for April.
    auto item = newItem(7, d(20, 3, 2025), d(10, 4, 2025));
    item->ukon = true;
    DayPlan plan(app, *s);
    plan.prepoc_hod(*item);
    EXPECT_EQ(item->ddnu, Decimal(12));
    EXPECT_EQ(item->datzdo, d(31, 3, 2025));
    ASSERT_TRUE(item->uloz());
    EXPECT_EQ(nemdata().at(0).date(u"DATDO"), d(10, 4, 2025));
    // Without an end the item counts to the period's end as well.
    item->datdo = QDate();
    item->prepocet();
    EXPECT_EQ(item->ddnu, Decimal(12));
    // A start after the period, an end before it: no days.
    item->datod = d(1, 4, 2025);
    // datdo is still empty here, so the start alone, one day past the period, has to bring the
    // count to zero rather than below it.
    item->prepocet();
    EXPECT_EQ(item->ddnu, Decimal(0));
}

// Number 0 stands for nothing entered and 99 for a number absent from PRAC. Both are refused with
// the same message, once per attempt, and no row is left behind.
TEST_F(ItemTest, AnUnknownEmployeeIsRefused)
{
    auto item = newItem(0, d(3, 3, 2025), d(5, 3, 2025));
    EXPECT_FALSE(item->uloz());
    item->dprac = 99;
    EXPECT_FALSE(item->uloz());
    EXPECT_TRUE(nemdata().empty());
    EXPECT_EQ(messages(), (QStringList{sickness::neznamyPracovnik(), sickness::neznamyPracovnik()}));
    EXPECT_EQ(dialogs.messages().at(0).box.icon, ui::Icon::Stop);
    EXPECT_FALSE(item->pracovnik());
}

// The stored figures are chosen so that a recalculation would show: the employee's average is now
// 300.00 against the stored 200.00, and 10 to 20 February has nine working days, 72 hours at 8 a
// day, against the stored 56.
TEST_F(ItemTest, ARowOfAnEarlierPeriodKeepsItsAmounts)
{
    setLimits(1552, 2328, 4656);
    addEmployee(7, dec("300.00"));
    put("NEMDATA", FieldRow()
                       .with(u"ID", Value(QStringLiteral("_OLDITEM01")))
                       .with(u"DOBD", Value(Decimal(202502)))
                       .with(u"DPRAC", Value(Decimal(7)))
                       .with(u"DSLM", Value(Decimal(641)))
                       .with(u"DATOD", Value(d(10, 2, 2025)))
                       .with(u"DATDO", Value(d(20, 2, 2025)))
                       .with(u"DDNU", Value(Decimal(11)))
                       .with(u"DPRUM", Value(dec("200.00")))
                       .with(u"DPRUM_RED", Value(dec("180.00")))
                       .with(u"HOD_CELKEM", Value(Decimal(56)))
                       .with(u"DCASTKAV", Value(Decimal(6048)))
                       .with(u"DCASTKA", Value(Decimal(6048)))
                       .with(u"DEN01", Value(d(10, 2, 2025)))
                       .with(u"HOD01", Value(Decimal(8)))
                       .with(u"PLAC01", Value(Decimal(1))));
    auto item = nemoc2009::create(app, *s);
    ASSERT_TRUE(item);
    // nacti() loads the row the area stands on, so the position is set first.
    area("NEMDATA").goTop();
    ASSERT_TRUE(item->nacti());
    DayPlan plan(app, *s);
    plan.prepoc_hod(*item);
    // 180.00 is the row's own DPRUM_RED; the current average would give 261.48.
    EXPECT_EQ(item->prepocet(), dec("180.00"));
    EXPECT_EQ(item->dcastka, Decimal(6048));
    EXPECT_EQ(item->hod_celkem, Decimal(56));
    // The plan shows the stored day.
    ASSERT_FALSE(plan.days().empty());
    EXPECT_TRUE(plan.days().front().proplatit);
    EXPECT_EQ(plan.days().front().propl_hod, Decimal(8));

    // The end-of-incapacity report of the item is stored; its amounts are not.
    item->hla_ano = true;
    item->poznamka = QStringLiteral("hlášení podáno");
    // Both figures are spoilt on purpose. The save has to leave the row's amounts as they were and
    // also bring the item's dcastka back to 6048, so that the object and the row agree again.
    item->dcastka = 1;
    item->hod_celkem = 1;
    ASSERT_TRUE(item->uloz());
    const std::vector<FieldRow> rows = nemdata();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].logical(u"HLA_ANO"));
    EXPECT_EQ(rows[0].text(u"POZNAMKA").trimmed(), QStringLiteral("hlášení podáno"));
    EXPECT_EQ(rows[0].num(u"DCASTKA"), Decimal(6048));
    EXPECT_EQ(rows[0].num(u"HOD_CELKEM"), Decimal(56));
    EXPECT_EQ(rows[0].num(u"PLAC01"), Decimal(1));
    EXPECT_EQ(item->dcastka, Decimal(6048));
}

// An average under the guaranteed wage raises a question that can change the employee's record, so
// both answers are played. Each has to be queued before the prepocet() that asks.
TEST_F(ItemTest, GuaranteedHourlyWage)
{
    setLimits(1552, 2328, 4656);
    setDod(u"A_ZARUCENA", Value(true));
    setDod(u"DMZARH1", Value(dec("110.00")));
    put("PRAC", employee(7).with(u"CHODT", Value(Decimal(40))).with(u"ZARM_SK", Value(Decimal(1)))
                    .with(u"CPRUH1", Value(dec("95.00"))));
    auto item = newItem(7, d(3, 3, 2025), d(5, 3, 2025));

    // Refusing leaves 95.00 in use and settles nothing for later: the next prepocet() asks again.
    dialogs.answerNext(ui::Answer::No);
    item->prepocet();
    EXPECT_EQ(item->dprum, dec("95.00"));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].box.text,
              QStringLiteral("Hodinový průměr  95,00kč/hod je menší než zaručená \nhodinová mzda  110,00kč/hod\n\n"
                             "Opravit pruměr na zaručený ?"));
    EXPECT_EQ(dialogs.messages()[0].box.defaultAnswer, ui::Answer::Yes);

    dialogs.answerNext(ui::Answer::Yes);
    item->prepocet();
    EXPECT_EQ(item->dprum, dec("110.00"));
    // Consent also rewrites the average in PRAC, in the first quarter's field because the item
    // starts in March. Other items of the employee may rest on the old value, hence the closing
    // message.
    ASSERT_TRUE(seekInTag(area("PRAC"), QStringLiteral("CCIS"), Value(Decimal(7))));
    EXPECT_EQ(rec::get(area("PRAC"), rec::PRAC::F::cpruh1), dec("110.00"));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Průmer byl opraven na zaručený, je potřeba provest opravu položek s náhradami!"));
    const int shown = int(dialogs.messages().size());
    // The average now equals the guaranteed wage, so there is nothing left to ask.
    item->prepocet();
    EXPECT_EQ(int(dialogs.messages().size()), shown);
}

TEST_F(ItemTest, AMissingQuarterAverageIsWarnedOnce)
{
    setLimits(1552, 2328, 4656);
    addEmployee(7, 0);
    auto item = newItem(7, d(3, 3, 2025), d(5, 3, 2025));
    // No day plan runs here, so the hours of three 8-hour days are set by hand. The zero amount
    // then comes from the missing average and not from missing hours.
    item->hod_celkem = 24;
    item->prepocet();
    item->prepocet();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].box.icon, ui::Icon::Exclamation);
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("1. čtvrtletí")));
    EXPECT_EQ(item->dcastka, Decimal(0));
}

TEST_F(ItemTest, ADayPlanOfASavedItemComesBack)
{
    addEmployee(7, dec("200.00"));
    DayPlan plan(app, *s);
    auto item = newItem(7, d(3, 3, 2025), d(31, 3, 2025));
    plan.prepoc_hod(*item);
    area("PLAN_HOD").goTop();
    // Halves the first day, 3 March, as an edit in the grid would. The GRID call has to count the
    // edited rows instead of building the plan anew: 80 − 4 = 76.
    ASSERT_TRUE(area("PLAN_HOD").replace(u"HODINY", Value(Decimal(4))));
    plan.prepoc_hod(*item, u"GRID");
    ASSERT_EQ(item->hod_celkem, Decimal(76));
    ASSERT_TRUE(item->uloz());

    auto again = nemoc2009::create(app, *s);
    area("NEMDATA").goTop();
    ASSERT_TRUE(again->nacti());
    // The plan is empty at this point, so the 76 hours and the 4-hour day below can only come from
    // the saved row.
    EXPECT_TRUE(plan.days().empty());
    plan.prepoc_hod(*again);
    EXPECT_EQ(again->hod_celkem, Decimal(76));
    EXPECT_EQ(plan.days().front().hodiny, Decimal(4));
    // A start moved a day on: the same dates keep their stored hours.
    again->datod = d(4, 3, 2025);
    plan.prepoc_hod(*again, u"DATOD");
    EXPECT_EQ(plan.days().front().datum, d(4, 3, 2025));
    EXPECT_EQ(plan.days().front().hodiny, Decimal(8));
}

TEST_F(ItemTest, SavedFromAWindowsDataSession)
{
    addEmployee(7, dec("250.00"));
    // The entry form's session buffers its rows: a save still reaches the file.
    DataSession& window = app.sessions->create(SessionSettings::window());
    // Makes the new session current before the tables are opened, so that they open in it and not
    // in the fixture's.
    ASSERT_TRUE(app.vq->nastavds(Value(qint64(window.id()))));
    for (const char* t : {"DOD", "PRAC", "SLM", "NEMDATA"})
        ASSERT_TRUE(openTable(app, QString::fromLatin1(t), {.inCompanyFolder = true}));
    // The item finds the employee by CCIS and the component by LCIS, so this session needs its own
    // orders set.
    window.area(QStringLiteral("PRAC"))->setOrder(QStringLiteral("CCIS"));
    window.area(QStringLiteral("SLM"))->setOrder(QStringLiteral("LCIS"));
    DayPlan plan(app, window);
    auto item = nemoc2009::create(app, window);
    item->nova();
    item->dprac = 7;
    item->dslm = 699;  // not among the components
    item->datod = d(3, 3, 2025);
    item->datdo = d(7, 3, 2025);
    plan.prepoc_hod(*item);
    ASSERT_TRUE(item->uloz());
    EXPECT_GT(item->recno(), 0u);
    item->poznamka = QStringLiteral("druhé uložení");
    ASSERT_TRUE(item->uloz());
    // Reads the file itself, since the session's area would show a buffered row even if it had
    // never been written. One row after two saves means the second one updated the first.
    const auto rows = storedRows(app.ccfcis + QStringLiteral("NEMDATA.DBF"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at(QStringLiteral("DSLN")).text().trimmed(), QStringLiteral("???"));
    EXPECT_EQ(rows[0].at(QStringLiteral("POZNAMKA")).text().trimmed(), QStringLiteral("druhé uložení"));
}

// Names are accepted in lower and upper case alike, and an unknown name gives a null value instead
// of an error.
TEST_F(ItemTest, PropertiesByName)
{
    auto item = newItem(7, d(3, 3, 2025));
    item->jmeno = QStringLiteral("Eva");
    EXPECT_EQ(item->property(u"jmeno").text(), QStringLiteral("Eva"));
    EXPECT_EQ(item->property(u"DSLM").number(), Decimal(641));
    EXPECT_EQ(item->property(u"DATOD").date(), d(3, 3, 2025));
    EXPECT_TRUE(item->property(u"NIC").isNull());
}

// Uses a bare AppState without the fixture, so that NEMDATA is not open. create() then returns
// nothing and names the table in a message.
TEST(ItemCreation, NeedsNemdata)
{
    ui::ScriptedDialogs dialogs;
    AppState app;
    app.dialogs = &dialogs;
    EXPECT_FALSE(nemoc2009::create(app, app.vq->session()));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Třída NEMOC2009.NASTAV_PROP(): není otevřena tabulka NEMDATA.DBF."));
}

}  // namespace
