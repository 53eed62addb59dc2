// The year close: its refusals, and the close from 202413 with the year opening of 2025 in the
// same run.
#include "settings/year/year_fixture.h"

#include "payroll/period/period_action.h"
#include "payroll/yearclose/year_close.h"
#include "platform/table/engine/transaction.h"

#include <QFile>

namespace dufo {
namespace {

using test::n;

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
struct YearCloseTest : test::YearFixture {};

TEST_F(YearCloseTest, RefusedUntilDecemberIsClosed)
{
    // Period 12 is still an ordinary month. The close starts only from 13, the state after
    // December's monthly close.
    make(202412);
    const auto before = files();
    EXPECT_FALSE(puzavr(app, app.obdobi, {}));
    // Comparing the whole list also proves that no question was asked before the refusal.
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Ještě nebyl uzavřen prosinec - proveďte měsíční závěrku !")});
    EXPECT_EQ(files(), before);
}

TEST_F(YearCloseTest, RefusedIntoAYearWhoseValuesTheProgramLacks)
{
    // 202513 would lead into 2026 with the caps, totals and holidays of 2025
    make(202513);
    const auto before = files();
    // Stays false only if the refusal comes before the day counts are requested.
    bool asked = false;
    EXPECT_FALSE(puzavr(app, app.obdobi, {}, [&](const DayCountRequest& r) { asked = true; return r.proposed; }));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("hodnoty roku 2026"))) << dialogs.lastText().toStdString();
    EXPECT_FALSE(asked);
    EXPECT_EQ(files(), before);
}

TEST_F(YearCloseTest, DeclinedYearOpeningLeavesTheYearUnclosed)
{
    make(202413);
    const auto before = files();
    dialogs.answerNext(ui::Answer::Yes);
    dialogs.answerNext(ui::Answer::Yes);
    // The first two answers agree to the close, the third declines the year opening. The two
    // belong together, so the year must then stay unclosed with every file unchanged.
    dialogs.answerNext(ui::Answer::No);
    EXPECT_FALSE(puzavr(app, app.obdobi, {}));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Údaje nebyly nastaveny.\nRoční závěrka nebyla provedena."));
    EXPECT_EQ(files(), before);
}

TEST_F(YearCloseTest, ClosesTheYearAndOpensTheNextInOneRun)
{
    make(202413);
    // Adds an employee with common values, then writes the given fields over them, and returns the
    // record number by which the row is read back after the close.
    auto employee = [&](qint64 ccis, test::Fields more) {
        const auto r = add("PRAC", {{"CCIS", n(ccis)}, {"CPRI", Value(QStringLiteral("Novák"))}, {"CHODD", n(8)},
                                    {"CHODT", n(40)}, {"CDATZ", Value(QDate(2010, 1, 1))}});
        set("PRAC", r, more);
        return r;
    };
    // The fields for holiday taken, CNEMOC and CODPRD start at values other than zero, so that the
    // clearing checked below is visible.
    const auto worker = employee(1, {{"CDOVOL", n(160)}, {"CDOVOLV", n(120)}, {"CDOVOLP", n(8)}, {"CDOVOLZ", n(16)},
                                     {"CNEMOC", n(3)}, {"CODPRD", n(2)}});
    // Ended in November 2024, yet his standing rows below are still expected in January.
    employee(2, {{"CVYR", Value(true)}, {"CDATK", Value(QDate(2024, 11, 30))}});
    // The size is read before each child is added, so it counts 0, 1, 2: the identifiers run from
    // D_KID0 to D_KID2, POR05 from 1 to 3, and only the second child, Bára, has ZTPP05 set.
    std::vector<std::uint32_t> kids;
    for (const char* name : {"Adam", "Bára", "Cyril"})
        kids.push_back(add("DETI", {{"DCIS", n(1)}, {"DJME", Value(QString::fromUtf8(name))}, {"DOOD", n(201001)},
                                    {"DODO", n(203012)}, {"PORADI", n(kids.size() + 1)}, {"POR05", n(kids.size() + 1)},
                                    {"ZTPP05", Value(kids.size() == 1)},
                                    {"DETI_ID", Value(QStringLiteral("D_KID%1").arg(kids.size()))}}));
    // The two claims differ in TRV_TYP. For type 2 the starting figure of 20000 must fall to the
    // remaining 12000; for type 0 the 500 must stay although 100 remains.
    const auto claim = add("TRVDATA", {{"TRV_ID", Value(QStringLiteral("T_CLAIM")) }, {"DPRAC", n(1)}, {"TRV_TYP", n(2)},
                                       {"POCITAT", Value(true)}, {"POHL_ZBYT", n(12000)}, {"POHL_POCR", n(20000)}});
    const auto maintenance = add("TRVDATA", {{"TRV_ID", Value(QStringLiteral("T_VYZ"))}, {"DPRAC", n(1)},
                                             {"TRV_TYP", n(0)}, {"POCITAT", Value(true)}, {"POHL_ZBYT", n(100)},
                                             {"POHL_POCR", n(500)}});
    add("ZALDATA", {{"DPRAC", n(1)}, {"DSLM", n(100)}, {"DCENA", n(30000)}, {"DHOD", n(160)}, {"DDNU", n(20)}});
    add("ZALDATA", {{"DPRAC", n(1)}, {"DSLM", n(110)}, {"DHOD", n(10)}, {"DCENA", n(200)}, {"DCASTKA", n(2000)}});
    add("ZALDATA", {{"DPRAC", n(2)}, {"DSLM", n(110)}, {"DHOD", n(10)}, {"DCENA", n(200)}, {"DCASTKA", n(2000)}});
    // The amount of 1 is deliberately far from the price of 25000, so a result of 25000 proves
    // that the amount was set anew and not copied.
    add("ZALDATA", {{"DPRAC", n(2)}, {"DSLM", n(100)}, {"DCENA", n(25000)}, {"DCASTKA", n(1)}});
    // A row of the old month. Its 99 hours occur in no standing row, so they would show up in the
    // comparison if January kept them.
    add("MESDATA", {{"DPRAC", n(1)}, {"DSLM", n(110)}, {"DHOD", n(99)}});
    closeAll();
    // a company without DETI_R: the close creates it
    for (const QString& f : QDir(app.ccfcis).entryList({QStringLiteral("DETI_R.*")}, QDir::Files))
        ASSERT_TRUE(QFile::remove(app.ccfcis + f));

    dialogs.answerNext(ui::Answer::Yes);
    dialogs.answerNext(ui::Answer::Yes);
    std::vector<int> shown;
    // The callback stands for the user confirming the day counts. It returns 22 where 23 is
    // proposed, so the stored value shows which of the two was used.
    ASSERT_TRUE(puzavr(app, app.obdobi, {}, [&](const DayCountRequest& r) {
        shown = {r.period.toInt(), r.proposed.dnum, r.proposed.dnus};
        EXPECT_TRUE(r.yearClose);
        return DayCounts{22, r.proposed.dnus};  // the user's own count
    }));
    // January 2025 has 23 weekdays, and one of them is a holiday.
    EXPECT_EQ(shown, (std::vector<int>{202501, 23, 1}));
    const QStringList t = texts();
    EXPECT_TRUE(t.contains(QStringLiteral("Rok byl uzavřen - nové období 2025/01 !!!"))) << t.join('|').toStdString();
    EXPECT_EQ(t.last(), QStringLiteral("Hodnoty roku 2025 byly nastaveny."));
    // The journal must be gone after a commit, or the next opening would find a transaction to
    // recover.
    EXPECT_FALSE(QFile::exists(Transaction::journalPath(app.ccfcis)));
    // The period is moved in memory as well as in the tables.
    EXPECT_EQ(app.obdobi.toInt(), 202501);

    // the period and the year's values
    EXPECT_EQ(dod("DOBDZ").number(), Decimal(202501));
    EXPECT_EQ(dod("DNUM").number(), Decimal(22));
    EXPECT_EQ(dod("DNUS").number(), Decimal(1));
    EXPECT_EQ(dod("DNASTAV").number(), Decimal(2025));
    // 48 times the average wage of 46557 that the tax tests use for 2025.
    EXPECT_EQ(dod("MAX_VZ").number(), Decimal(2234736));
    // holiday: 160 - 120 - 8 + 16
    EXPECT_EQ(get("PRAC", worker, "CDOVOLZ").number(), Decimal(48));
    for (const char* f : {"CDOVOLV", "CNEMOC", "CODPRD", "K_ZAKL_SP"})
        EXPECT_EQ(get("PRAC", worker, f).number(), Decimal(0)) << f;
    // claims start the year at what remains; maintenance keeps its figure
    EXPECT_EQ(get("TRVDATA", claim, "POHL_POCR").number(), Decimal(12000));
    EXPECT_EQ(get("TRVDATA", maintenance, "POHL_POCR").number(), Decimal(500));
    // the children of 2024 archived with their flags, cleared in DETI
    const auto archived = rowsWhere("DETI_R", "ROK", n(2024));
    // Asserted, since the lines below index into the list.
    ASSERT_EQ(archived.size(), 3u);
    EXPECT_EQ(get("DETI_R", archived[1], "POR05").number(), Decimal(2));
    EXPECT_TRUE(get("DETI_R", archived[1], "ZTPP05").logical());
    EXPECT_EQ(get("DETI_R", archived[2], "DETI_ID").text().trimmed(), QStringLiteral("D_KID2"));
    for (std::uint32_t k : kids) {
        EXPECT_EQ(get("DETI", k, "POR05").number(), Decimal(0));
        EXPECT_FALSE(get("DETI", k, "ZTPP05").logical());
    }
    // January's rows: every standing row, the ended employee's too; a monthly wage gets its
    // price and the confirmed days but keeps the standing row's hours (8 h x 22 days would be 176)
    WorkArea& mes = table("MESDATA");
    // The map is compared as a whole, so a missing or an additional pair of employee and component
    // fails too.
    std::map<std::pair<int, int>, std::vector<Decimal>> rows;  // (employee, component) -> hours, days, amount
    for (bool ok = mes.goTop(); ok && !mes.eof(); ok = mes.skip(1))
        rows[{mes.value(u"DPRAC")->number().toInt(), mes.value(u"DSLM")->number().toInt()}] = {
            mes.value(u"DHOD")->number(), mes.value(u"DDNU")->number(), mes.value(u"DCASTKA")->number()};
    // Rows of component 100 take the 22 confirmed days, also in place of the 20 of the standing
    // row, and their price as the amount. Rows of component 110 keep 10 hours and 10 x 200 = 2000,
    // with no days. Employee 2 has no hours on his monthly wage, so they stay 0.
    const std::map<std::pair<int, int>, std::vector<Decimal>> january{
        {{1, 100}, {Decimal(160), Decimal(22), Decimal(30000)}},
        {{1, 110}, {Decimal(10), Decimal(0), Decimal(2000)}},
        {{2, 100}, {Decimal(0), Decimal(22), Decimal(25000)}},
        {{2, 110}, {Decimal(10), Decimal(0), Decimal(2000)}},
    };
    EXPECT_EQ(rows, january);

    // a second run finds January
    closeAll();
    // Drops the messages of the first run, so that the list below holds only those of the second.
    dialogs.clear();
    EXPECT_FALSE(puzavr(app, app.obdobi, {}));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Ještě nebyl uzavřen prosinec - proveďte měsíční závěrku !")});
}

TEST_F(YearCloseTest, ASecondClerkStillIn13IsRefusedOnceTheYearIsClosed)
{
    make(202413);
    // It shares the folders with the first but has its own dialogs and its own copy of the period,
    // which still says 202413 after the first one has closed the year.
    AppState second;  // another workstation that opened the company in 2024/13
    ui::ScriptedDialogs secondDialogs;
    second.startFolder = app.startFolder;
    second.ccfnas = app.ccfnas;
    second.ccfcis = app.ccfcis;
    second.searchPath = app.searchPath;
    second.obdobi = app.obdobi;
    second.dialogs = &secondDialogs;
    dialogs.answerNext(ui::Answer::Yes);
    dialogs.answerNext(ui::Answer::Yes);
    ASSERT_TRUE(puzavr(app, app.obdobi, {})) << dialogs.lastText().toStdString();
    closeAll();
    // Taken after the first close, so the comparison below shows that the refused second run wrote
    // nothing.
    const auto closed = files();
    // The period in memory would allow the close; the refusal has to come from the period stored
    // with the company.
    EXPECT_FALSE(puzavr(second, second.obdobi, {}));
    ASSERT_EQ(secondDialogs.messages().size(), 1);
    EXPECT_EQ(secondDialogs.lastText(), periodMovedText(QStringLiteral("Roční závěrka"), Period(202413), Period(202501)));
    EXPECT_EQ(files(), closed);
    // The refusal also brings the second workstation's period up to the stored one.
    EXPECT_EQ(second.obdobi.toInt(), 202501);
}

TEST_F(YearCloseTest, AWriteThatFailsLateRollsTheWholeCloseBack)
{
    make(202413);
    // These rows give the close work to do in several tables before the failing write, so that
    // there is something to roll back.
    add("PRAC", {{"CCIS", n(1)}, {"CHODD", n(8)}, {"CDOVOL", n(160)}, {"CDOVOLZ", n(16)}});
    add("DETI", {{"DCIS", n(1)}, {"DJME", Value(QStringLiteral("Adam"))}, {"DETI_ID", Value(QStringLiteral("D_A"))}});
    add("ZALDATA", {{"DPRAC", n(1)}, {"DSLM", n(110)}, {"DHOD", n(10)}});
    // hired in 2024 with 300 hours a week: the year opening's entitlement does not fit CDOVOL
    add("PRAC", {{"CCIS", n(2)}, {"CDATZ", Value(QDate(2024, 5, 1))}, {"CHODT", n(300)}});
    closeAll();
    const auto before = files();
    // The same answers as in a successful run, so that only the write can stop it.
    dialogs.answerNext(ui::Answer::Yes);
    dialogs.answerNext(ui::Answer::Yes);
    EXPECT_FALSE(puzavr(app, app.obdobi, {}));
    // The message names the table whose write failed.
    EXPECT_TRUE(dialogs.lastText().startsWith(QStringLiteral("Roční závěrka – chyba:\nPRAC")))
        << dialogs.lastText().toStdString();
    // The success message may appear only once everything is written, including the year opening.
    EXPECT_FALSE(texts().contains(QStringLiteral("Rok byl uzavřen - nové období 2025/01 !!!")));
    // Rolled back means equal byte for byte, with no journal left behind and the period in memory
    // still 13.
    EXPECT_EQ(files(), before);
    EXPECT_FALSE(QFile::exists(Transaction::journalPath(app.ccfcis)));
    EXPECT_EQ(app.obdobi.toInt(), 202413);
}

}  // namespace
}  // namespace dufo
