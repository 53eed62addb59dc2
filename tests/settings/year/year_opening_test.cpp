// The year opening: the body over a company's tables for the years' own rules, and pk2025 as the
// menu runs it, with its refusals.
#include "settings/year/year_fixture.h"

#include "platform/table/engine/transaction.h"
#include "settings/year/year_opening.h"
#include "settings/year/year_program.h"

#include <QFile>

namespace dufo {
namespace {

using test::n;

Value text(const char* s) { return Value(QString::fromUtf8(s)); }

struct YearOpeningTest : test::YearFixture {
    // Runs the body of the opening directly, without the questions and refusals of pk2025, so it
    // can be repeated for the same year. The body gets only the session, therefore the tables are
    // opened in it beforehand.
    void runBody(int year)
    {
        for (const char* alias : {"DOD", "DODM", "TRVDATA", "PRAC", "DETI", "SLM"})
            table(alias);
        QString error;
        ASSERT_TRUE(writeYearOpening(session(), nullptr, year, std::nullopt, &error)) << error.toStdString();
    }

    // Expected values: a number as text ("48.10") or a quoted text ("\"0101,...\"").
    void expectFields(const char* alias, std::uint32_t recno,
                      std::initializer_list<std::pair<const char*, const char*>> expected)
    {
        for (const auto& [field, want] : expected) {
            const Value got = get(alias, recno, field);
            const QString w = QString::fromUtf8(want);
            // A leading quote selects a comparison of trimmed text with the outer quotes cut off,
            // so "\"\"" expects an empty field. Anything else is parsed as a decimal and compared
            // by value.
            if (w.startsWith(QLatin1Char('"')))
                EXPECT_EQ(got.text().trimmed(), w.mid(1, w.size() - 2)) << field;
            else
                EXPECT_EQ(got.number(), *Decimal::parse(w)) << field << " is " << got.number().toString().toStdString();
        }
    }

    // Adds an employee with an 8-hour day, hired in 2010, long before the years tested. Fields in
    // more are written in a second step and so override these defaults.
    std::uint32_t employee(qint64 ccis, test::Fields more = {})
    {
        const std::uint32_t r = add("PRAC", {{"CCIS", n(ccis)}, {"CPRI", text("Nováková")}, {"CHODD", n(8)},
                                             {"CDATZ", Value(QDate(2010, 1, 1))}});
        set("PRAC", r, more);
        return r;
    }
    // Adds a DETI row for the employee numbered ccis, valid from dood to dodo, both given as year
    // and month: 202401 is January 2024. Spouses are rows of the same table with DMANZ set.
    std::uint32_t child(qint64 ccis, const char* name, int dood, int dodo, test::Fields more = {})
    {
        const std::uint32_t r = add("DETI", {{"DCIS", n(ccis)}, {"DJME", text(name)}, {"DOOD", n(dood)},
                                             {"DODO", n(dodo)}, {"DETI_ID", Value(QStringLiteral("D_X%1").arg(ccis))}});
        set("DETI", r, more);
        return r;
    }
};

TEST_F(YearOpeningTest, LegalValuesOfASampleYearReachTheSettingsRow)
{
    // 2012 writes no average wage, no deduction, no child credits and no guaranteed pay
    make(201201);
    // The odd amounts are markers: 2012 has no value for these fields, so 11111, 999, 777 and 555
    // must still be there afterwards. DNU_DOVOL at 0 and a filled DPRAC are the opposite case,
    // expected to become 20 and empty.
    setDod({{"PRUM_MZDA", n(11111)}, {"ZP_ODECET", n(999)}, {"DZV_DITE1", n(777)}, {"DMZAR1", n(555)},
            {"A_ZARUCENA", Value(true)}, {"DNU_DOVOL", n(0)}, {"DPRAC", text("1501")}});
    runBody(2012);
    expectFields("DOD", 1, {{"DOBDZ", "201201"}, {"DNUS", "0"}, {"DNUM", "22"},
                            {"DSVAT", "\"0101,0904,0105,0805,0507,0607,2809,2810,1711,2412,2512,2612\""},
                            {"DPRAC", "\"\""}, {"DMZDAB", "8000"}, {"DMZDA", "8000"}, {"DMZDAH", "48.10"},
                            {"DMZDAR", "8000"}, {"MAX_VZ", "1206576"}, {"MAX_VZ_ZP", "1809864"},
                            {"REDHR1", "838"}, {"REDHR2", "1257"}, {"REDHR3", "2514"}, {"EX_ZM", "3140"},
                            {"EX_NNB", "4863"}, {"DNU_DOVOL", "20"}, {"DNASTAV", "2012"},
                            {"PRUM_MZDA", "11111"}, {"ZP_ODECET", "999"}, {"DZV_DITE1", "777"}, {"DMZAR1", "555"}});
    EXPECT_TRUE(dod("A_ZARUCENA").logical());
}

TEST_F(YearOpeningTest, LegalValuesOf2022WithEightGuaranteedGroups)
{
    make(202201);
    // Unlike in 2012, the marker 999 in ZP_ODECET has to be overwritten, here with 14570.
    // DNU_DOVOL starts at 0 again but becomes 4, since from 2021 on it holds weeks and not days.
    setDod({{"ZP_ODECET", n(999)}, {"A_ZARUCENA", Value(true)}, {"DNU_DOVOL", n(0)}});
    runBody(2022);
    expectFields("DOD", 1, {{"DOBDZ", "202201"}, {"DNUS", "0"}, {"DNUM", "21"},
                            {"DSVAT", "\"0101,1504,1804,0105,0805,0507,0607,2809,2810,1711,2412,2512,2612\""},
                            {"DMZDAB", "16200"}, {"DMZDAH", "96.40"}, {"DMZDAR", "15200"}, {"MAX_VZ", "1867728"},
                            {"MAX_VZ_ZP", "9999999"}, {"PRUM_MZDA", "38911"}, {"ZP_ODECET", "14570"},
                            {"DZV_DITE1", "1267"}, {"DZV_DITE2", "1860"}, {"DZV_DITE3", "2320"},
                            {"REDHR1", "1298"}, {"REDHR2", "1946"}, {"REDHR3", "3892"}, {"EX_ZM", "3860"},
                            {"EX_NNB", "6815"}, {"DMZAR1", "16200"}, {"DMZARH1", "96.40"}, {"DMZAR4", "21800"},
                            {"DMZARH4", "129.80"}, {"DMZAR8", "32400"}, {"DMZARH8", "192.80"},
                            {"DNU_DOVOL", "4"}, {"DNASTAV", "2022"}});
    EXPECT_TRUE(dod("A_ZARUCENA").logical());
}

TEST_F(YearOpeningTest, Pk2025OpensTheYearOnceAndRefusesASecondRun)
{
    make(202501);
    // DNASTAV of 2024 marks the year as not opened yet. The 24100 in DMZAR5 must survive, while
    // the first four groups get new amounts and A_ZARUCENA is switched off.
    setDod({{"DNASTAV", n(2024)}, {"DNU_DOVOL", n(0)}, {"ZP_ODECET", n(0)}, {"A_ZARUCENA", Value(true)},
            {"DMZAR5", n(24100)}});
    // hired in 2024, 40 hours a week, two children and a spouse, a nameless row
    const auto hired = employee(1, {{"CDATZ", Value(QDate(2024, 3, 1))}, {"CHODT", n(40)}, {"CDOVOL", n(100)},
                                    {"K_ZAKL_SP", n(50000)}, {"K_HOD_DPP", n(12)}, {"MVZ_ANO", text("M")},
                                    {"CODPOCS", n(500)}});
    const auto moved = child(1, "Adam", 202401, 202412, {{"PORADI", n(1)}});
    // Ended in the middle of 2023, so its dates must stay, unlike those of the row above, which
    // ran to December 2024 and moves on to 2025.
    const auto ended = child(1, "Bára", 202301, 202306, {{"PORADI", n(2)}});
    const auto spouse = child(1, "Jana", 202401, 202412, {{"DMANZ", Value(true)}, {"PORADI", n(2)}});
    const auto nameless = child(1, "", 202401, 202412);
    // left in 2024: declaration off, credit off, children untouched
    const auto left = employee(2, {{"CVYR", Value(true)}, {"CDATK", Value(QDate(2024, 6, 30))},
                                   {"CDATZ", Value(QDate(2024, 2, 1))}, {"CHODT", n(40)}, {"CDOVOL", n(30)},
                                   {"CDAN_ZV", n(1267)}});
    const auto leftChild = child(2, "Cyril", 202401, 202412, {{"PORADI", n(1)}});
    // an agreement hired in 2023 with an unsigned declaration
    const auto dpp = employee(3, {{"CPOM", n(3)}, {"K_HOD_DPP", n(50)}, {"CZDAN", n(3)}, {"CDOVOL", n(80)},
                                  {"CDATZ", Value(QDate(2023, 5, 1))}, {"CHODT", n(40)}});
    // withholding tax: no credit
    const auto foreign = employee(4, {{"CPOM_SD", Value(true)}, {"CDAN_ZV", n(1267)}});
    // This child is valid through 2026, so the missing credit can only come from the employee's
    // own settings.
    child(4, "Dita", 202401, 202612, {{"PORADI", n(1)}});
    const auto trv = add("TRVDATA", {{"DPRAC", n(1)}, {"DSLM", n(720)}});
    const auto slm498 = rowsWhere("SLM", "LCIS", n(498));
    // The generated SLM may already have component 498, so its row is reused when present and
    // added otherwise. Either way exactly this record is checked later.
    const std::uint32_t old498 = slm498.empty() ? add("SLM", {{"LCIS", n(498)}}) : slm498.front();
    set("SLM", old498, {{"LNAZ", text("Základ ZP (po krácení MVZ)")}, {"LTYP", text("P")}, {"LCAS", n(12.5)}});
    // Renumbers live rows of 551 to 0, so that the deleted one added below is the only 551 left.
    // The opening must then add a live row and not take the deleted one for it.
    for (std::uint32_t r : rowsWhere("SLM", "LCIS", n(551)))
        set("SLM", r, {{"LCIS", n(0)}});
    const auto old551 = add("SLM", {{"LCIS", n(551)}, {"LNAZ", text("zrušená")}});
    ASSERT_TRUE(table("SLM").go(old551) && table("SLM").deleteRecord());
    // With all its rows deleted DODM counts as empty, which is what makes the opening write the
    // default denominations.
    for (std::uint32_t r = 1; r <= table("DODM").recordCount(); ++r)
        ASSERT_TRUE(table("DODM").go(r) && table("DODM").deleteRecord());
    closeAll();

    ASSERT_TRUE(pk2025(app, {}));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Hodnoty roku 2025 byly nastaveny."));
    EXPECT_EQ(dialogs.messages().first().box.text, QStringLiteral("Nastavit počáteční hodnoty pro rok 2025 ?"));
    // No journal may remain once the opening has finished, or a later recovery would find an
    // unfinished transaction.
    EXPECT_FALSE(QFile::exists(Transaction::journalPath(app.ccfcis)));
    EXPECT_EQ(app.obdobi.toInt(), 202501);

    expectFields("DOD", 1, {{"DOBDZ", "202501"}, {"DNUM", "23"}, {"DNUS", "1"}, {"DNU_DOVOL", "4"},
                            {"ZP_ODECET", "0"}, {"DMZDAH", "124.40"}, {"MAX_VZ", "2234736"}, {"EX_NNB", "14680"},
                            {"DMZAR4", "33280"}, {"DMZARH4", "199.10"}, {"DMZAR5", "24100"}, {"DNASTAV", "2025"}});
    EXPECT_FALSE(dod("A_ZARUCENA").logical());
    // an empty DODM gets the default denominations
    const std::vector<std::uint32_t> live = rowsWhere("DODM", "DMINC01", n(5000));
    ASSERT_EQ(live.size(), 1u);
    expectFields("DODM", live.front(), {{"DMINC01", "5000"}, {"DMINC02", "2000"}, {"DMINC11", "2"},
                                        {"DMINC12", "1"}, {"DMINC13", "0"}, {"DMINC15", "0"}});

    // The entitlement is 4 weeks of 40 hours, hence 160 in place of 100. CDETI counts both named
    // children and neither the spouse nor the nameless row, but the credit of 1267 covers only the
    // child still valid in 2025.
    expectFields("PRAC", hired, {{"CDOVOL", "160"}, {"K_ZAKL_SP", "0"}, {"K_HOD_DPP", "12"}, {"CODPOCS", "0"},
                                 {"CDETI", "2"}, {"CDAN_ZV", "1267"}, {"CZDAN", "0"}, {"MVZ_ANO", "\"\""}});
    EXPECT_TRUE(get("PRAC", hired, "PSLEVA_S").logical());
    expectFields("DETI", moved, {{"DOOD", "202501"}, {"DODO", "202512"}, {"PORADI", "1"}});
    expectFields("DETI", ended, {{"DOOD", "202301"}, {"DODO", "202306"}, {"PORADI", "2"}});
    expectFields("DETI", spouse, {{"PORADI", "0"}, {"DODO", "202512"}});
    // go() must succeed before the flag is read, as isDeleted() refers to the current record.
    EXPECT_TRUE(table("DETI").go(nameless) && *table("DETI").isDeleted());
    expectFields("PRAC", left, {{"CZDAN", "1"}, {"CDAN_ZV", "0"}, {"CDOVOL", "30"}});
    expectFields("DETI", leftChild, {{"DOOD", "202401"}, {"DODO", "202412"}});
    expectFields("PRAC", dpp, {{"K_HOD_DPP", "0"}, {"CZDAN", "1"}, {"CDOVOL", "80"}, {"CDAN_ZV", "0"}});
    expectFields("PRAC", foreign, {{"CDAN_ZV", "0"}});
    const QString id = get("TRVDATA", trv, "TRV_ID").text();
    // The row was added without an id; the opening gives it one made of T_ and nine more
    // characters.
    EXPECT_TRUE(id.startsWith(QStringLiteral("T_")) && id.size() == 11) << id.toStdString();
    // LCAS keeps its 12.5, which shows that the old row was renamed in place and not replaced.
    expectFields("SLM", old498, {{"LNAZ", "\"Základ pro zdrav.poj.\""}, {"LTYP", "\"S\""}, {"LCAS", "12.5"}});
    EXPECT_TRUE(table("SLM").go(old551) && *table("SLM").isDeleted());
    const auto new551 = rowsWhere("SLM", "LCIS", n(551));
    // rowsWhere skips deleted rows, so one hit means one live 551 beside the deleted record
    // checked above.
    ASSERT_EQ(new551.size(), 1u);
    expectFields("SLM", new551.front(), {{"LNAZ", "\"Sleva SP 6.5% star.důch. ze mzdy\""}, {"LTYP", "\"S\""}});
    closeAll();

    const auto before = files();
    dialogs.clear();
    // DNASTAV now reads 2025, so the second run is refused, and the files must stay the same byte
    // for byte.
    EXPECT_FALSE(pk2025(app, {}));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Údaje pro rok 2025 již byly dříve nastaveny !"));
    EXPECT_EQ(files(), before);
}

TEST_F(YearOpeningTest, RefusedWhereTheYearCannotBeOpened)
{
    struct Case {
        const char* what;
        int period;
        bool rowOfYear;
        bool declined;
        const char* message;
    };
    const char* onlyJanuary = "Hodnoty roku 2025 lze nastavit jen v období 2025/01";
    // Month 13 in 202413 stands for a closed December whose year has not been opened. The third
    // case is an ordinary January, refused only because ROKDATA already has a row for it.
    const Case cases[] = {
        {"December closed, year not", 202413, false, false, "Nebyla provedena uzávěrka na 2025/01."},
        {"a later month of the year", 202503, false, false, onlyJanuary},
        {"January with stored rows", 202501, true, false, onlyJanuary},
        {"the question declined", 202501, false, true, "Údaje nebyly nastaveny."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // remove() deletes the directory itself, so it is made again under the same path before
        // the next company goes in.
        dir.remove();
        ASSERT_TRUE(QDir().mkpath(dir.path()));
        make(c.period);
        // Keeps DNASTAV at the previous year, so that the refusal comes from the case under test
        // and not from a year already set.
        setDod({{"DNASTAV", n(2024)}});
        if (c.rowOfYear)
            add("ROKDATA", {{"DOBD", n(202501)}, {"DPRAC", n(1)}, {"DSLM", n(110)}});
        closeAll();
        const auto before = files();
        if (c.declined)
            dialogs.answerNext(ui::Answer::No);
        EXPECT_FALSE(pk2025(app, {}));
        // Only the beginning is compared, so a message may go on after the text given in the case.
        EXPECT_TRUE(dialogs.lastText().startsWith(QString::fromUtf8(c.message))) << dialogs.lastText().toStdString();
        EXPECT_EQ(dialogs.messages().last().box.icon, ui::Icon::Stop);
        EXPECT_EQ(files(), before);
    }
}

TEST_F(YearOpeningTest, HolidayWeeksGiveLastYearsHiresTheirEntitlement)
{
    make(202501);
    // The last day of 2024 is the edge: this hire still gets the entitlement, while those of 2023
    // and of January 2025 keep their 120 and 90.
    const auto hired = employee(1, {{"CDATZ", Value(QDate(2024, 12, 31))}, {"CHODT", n(40)}});
    const auto older = employee(2, {{"CDATZ", Value(QDate(2023, 12, 31))}, {"CHODT", n(40)}, {"CDOVOL", n(120)}});
    const auto newer = employee(3, {{"CDATZ", Value(QDate(2025, 1, 2))}, {"CHODT", n(40)}, {"CDOVOL", n(90)}});
    const struct {
        int weeksBefore, weeks, hours;
    } cases[] = {{0, 4, 160}, {5, 5, 200}};
    // A zero in DNU_DOVOL becomes 4 weeks, and 4 times 40 gives 160 hours. A 5 is kept and gives
    // 200. The second round also shows that the 160 from the first is replaced, not added to.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weeksBefore);
        setDod({{"DNU_DOVOL", n(c.weeksBefore)}});
        runBody(2025);
        EXPECT_EQ(dod("DNU_DOVOL").number(), Decimal(c.weeks));
        EXPECT_EQ(get("PRAC", hired, "CDOVOL").number(), Decimal(c.hours));
        EXPECT_EQ(get("PRAC", older, "CDOVOL").number(), Decimal(120));
        EXPECT_EQ(get("PRAC", newer, "CDOVOL").number(), Decimal(90));
    }
}

TEST_F(YearOpeningTest, Year2021TurnsHolidayDaysIntoHours)
{
    make(202101);
    // Days become hours by the length of the working day: 20 times 8 is 160. For the next employee
    // 25 times 7.5 is 187.5, rounded up to 188. No days, or a day of zero hours, gives 0.
    const auto full = employee(1, {{"CDOVOL", n(20)}, {"CODPOC", n(2070)}});
    const auto part = employee(2, {{"CDOVOL", n(25)}, {"CHODD", n(7.5)}, {"CHODT", n(30)}});
    const auto none = employee(3, {{"CDOVOL", n(0)}, {"CODPOC", n(0)}});
    const auto noHours = employee(4, {{"CDOVOL", n(10)}, {"CHODD", n(0)}});
    setDod({{"DNU_DOVOL", n(20)}});
    runBody(2021);
    // CHODT was not filled in and becomes 40, while the 30 of the second employee is kept. CODPOC
    // rises by 250, from 2070 to 2320, but a zero stays zero.
    expectFields("PRAC", full, {{"CDOVOL", "160"}, {"CHODT", "40"}, {"CODPOC", "2320"}});
    expectFields("PRAC", part, {{"CDOVOL", "188"}, {"CHODT", "30"}});
    expectFields("PRAC", none, {{"CDOVOL", "0"}, {"CODPOC", "0"}});
    expectFields("PRAC", noHours, {{"CDOVOL", "0"}});
    // weeks from days: 20 days are 4 weeks, 22 and 25 are 5; weeks stay weeks
    for (const auto r : {full, part, noHours})
        set("PRAC", r, {{"CDOVOL", n(0)}});
    // Values counted in days are divided by 5 and rounded up: 22 gives 4.4 and so 5 weeks. The
    // values 4 and 5 are already weeks, and 0 takes the default of 4.
    const std::pair<int, int> weeks[] = {{20, 4}, {22, 5}, {25, 5}, {4, 4}, {5, 5}, {0, 4}};
    for (const auto& [before, after] : weeks) {
        setDod({{"DNU_DOVOL", n(before)}});
        runBody(2021);
        EXPECT_EQ(dod("DNU_DOVOL").number(), Decimal(after)) << before;
    }
}

TEST_F(YearOpeningTest, Year2020SetsWeeklyHoursAndDaysOfHoliday)
{
    make(202001);
    // In 2020 the weekly hours are set to 40 even over an existing 30, and the entitlement is
    // still in days: 20 replaces the 5, with no conversion to hours.
    const auto hired = employee(1, {{"CDATZ", Value(QDate(2019, 4, 1))}, {"CHODT", n(30)}, {"CDOVOL", n(5)}});
    setDod({{"DNU_DOVOL", n(0)}});
    runBody(2020);
    expectFields("PRAC", hired, {{"CHODT", "40"}, {"CDOVOL", "20"}});
    EXPECT_EQ(dod("DNU_DOVOL").number(), Decimal(20));
}

TEST_F(YearOpeningTest, Year2012ConvertsCreditsAndLeavesEndedEmployees)
{
    make(201201);
    // Two credits of 967 make 1934 and have to become two of 1117, which is 2234. CODPOC goes up
    // by 100, from 1970 to 2070.
    const auto two = employee(1, {{"CDAN_ZV", n(2 * 967)}, {"CODPOC", n(1970)}});
    const auto kid = child(1, "Adam", 201001, 201112);
    // The end date lies in the opened year itself. The credit is still converted from 967 to 1117,
    // but the declaration, the zero in CODPOC and the dates of the child are left alone.
    const auto ended = employee(2, {{"CVYR", Value(true)}, {"CDATK", Value(QDate(2012, 1, 15))}, {"CZDAN", n(0)},
                                    {"CDAN_ZV", n(967)}, {"CODPOC", n(0)}});
    const auto endedKid = child(2, "Bára", 201001, 201112);
    runBody(2012);
    expectFields("PRAC", two, {{"CDAN_ZV", "2234"}, {"CODPOC", "2070"}});
    expectFields("DETI", kid, {{"DOOD", "201201"}, {"DODO", "201212"}});
    expectFields("PRAC", ended, {{"CZDAN", "0"}, {"CDAN_ZV", "1117"}, {"CODPOC", "0"}});
    expectFields("DETI", endedKid, {{"DOOD", "201001"}, {"DODO", "201112"}});
}

TEST_F(YearOpeningTest, Year2015NumbersTheChildren)
{
    make(201501);
    const auto e = employee(1);
    // The earlier numbers 3, none and 1 are deliberately out of order: the children must come out
    // as 1, 2 and 3 in the order they were added, with the spouse in between set to 0.
    const auto first = child(1, "Adam", 201401, 201412, {{"PORADI", n(3)}});
    const auto wife = child(1, "Jana", 201401, 201412, {{"DMANZ", Value(true)}, {"PORADI", n(1)}});
    // This row ended in June 2013, yet the 2015 opening extends it to December 2015 and counts it.
    // The 2025 opening leaves such a row as it is.
    const auto second = child(1, "Bára", 201001, 201306);
    const auto third = child(1, "Cyril", 201401, 201412, {{"PORADI", n(1)}});
    runBody(2015);
    expectFields("DETI", first, {{"PORADI", "1"}, {"DOOD", "201501"}, {"DODO", "201512"}});
    expectFields("DETI", wife, {{"PORADI", "0"}});
    expectFields("DETI", second, {{"PORADI", "2"}, {"DODO", "201512"}});
    expectFields("DETI", third, {{"PORADI", "3"}});
    expectFields("PRAC", e, {{"CDETI", "3"}});
}

}  // namespace
}  // namespace dufo
