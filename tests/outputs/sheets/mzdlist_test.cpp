// The payroll sheets: dependants, the month-by-month lines, the derived lines, the insurer and
// the sort, and the four layouts.

#include "outputs/sheets/mzdlist.h"
#include "period_rows_fixture.h"
#include "vq_class/print/print_fixture.h"

using namespace dufo;
using namespace dufo::testing;

namespace {

// Fills a small payroll database row by row, runs mzdlist_pomp or mzdlist_pom over it and compares
// the areas POMP and POM with expected rows. SetUp opens the tables and adds the company, insurer
// and component rows; employee, stored and child add what a single test needs. The options in
// volby go into each run and keep their values until the test changes them. Source rows have to be
// in place before the run, and sheet can read POM only after a run has succeeded. The last test
// calls only mzdlistLayout and needs no data.
class Sheets : public PeriodRows {
protected:
    void SetUp() override
    {
        // gtest calls only the most derived SetUp, so the base one has to be called here, before
        // the tables are opened.
        PeriodRows::SetUp();
        rokdata = table("ROKDATA", "ROKDATA");
        prac = table("PRAC", "PRAC", "CCIS");
        deti = table("DETI", "DETI");
        dod = table("DOD", "DOD");
        poj = table("POJ", "POJ", "JCIS");
        slm = table("SLM", "SLM", "LCIS");
        cssz = table("PRAC_CSSZ", "PRAC_CSSZ", "CCIS");
        add(dod, {{"DOBDZ", num(202503)}, {"DDOV", 110}, {"DDOVP", 115}, {"DPRES", "310, 320"}});
        add(poj, {{"JCIS", 11}, {"JNAZ", "VZP"}});
        add(poj, {{"JCIS", 7}, {"JNAZ", "VoZP"}});
        // Only components 100 and 400 get a name. Tests also store others, such as 551, and still
        // expect their lines, so a line does not depend on a row in SLM.
        add(slm, {{"LCIS", 100}, {"LNAZ", "Mzda"}});
        add(slm, {{"LCIS", 400}, {"LNAZ", "Hrubá mzda"}});
        volby.rok = 2024;
    }
    void employee(qint64 ccis, const char* cpri, const char* cjme, int cpoj = 11)
    {
        add(prac, {{"CCIS", num(ccis)}, {"CPRI", cpri}, {"CJME", cjme}, {"CPOJ", cpoj}, {"CRODC", "8001011234"}});
        // The PRAC_CSSZ row carries the same number as the PRAC row; the two are added together so
        // that no test has one without the other.
        add(cssz, {{"CCIS", num(ccis)}});
    }
    // The parameters prac and slm hide the areas of the same names, so here they are plain
    // numbers. obd is year * 100 + month: 202403 ends up in the columns M03 and M03D. dovolS
    // decides whether holiday is shown in days or in hours.
    void stored(int obd, qint64 prac, int slm, const char* castka, const char* hod = "0", const char* dnu = "0",
                bool dovolS = false)
    {
        add(rokdata, {{"DOBD", obd}, {"DPRAC", num(prac)}, {"DSLM", slm}, {"DCASTKA", dec(castka)},
                      {"DHOD", dec(hod)}, {"DDNU", dec(dnu)}, {"DOVOL_S", dovolS}});
    }
    // od and doo are year * 100 + month, and doo = 0 leaves the claim open. Only DETI is written,
    // so a child may belong to a number that has no employee row.
    void child(qint64 dcis, const char* jmeno, int od, int doo, bool manz = false)
    {
        add(deti, {{"DCIS", num(dcis)}, {"DJME", jmeno}, {"DRODC", "1501011234"}, {"DOOD", od}, {"DODO", doo},
                   {"DMANZ", manz}});
    }
    outputs::MzdlistNastaveni nastaveni() const
    {
        // The same components as in the DOD row of SetUp: the overtime list, then holiday, then
        // paid-out holiday.
        return {ComponentList::parse("310, 320"), 110, 115};
    }
    // The sheet rows: employee, line, then the given months (value, and with days its days).
    QList<QStringList> sheet(std::initializer_list<const char*> months)
    {
        QList<QStringList> out;
        // The area is looked up by its alias on each call, so a test that runs mzdlist_pom twice
        // reads the later result. It is used without a null check, hence the ASSERT_TRUE on the
        // run before each call.
        WorkArea* pom = session().area("POM");
        // Rows are taken in the order of the area, so a comparison with the result checks the
        // sorting as well as the values.
        for (bool more = pom->goTop(); more && !pom->eof(); more = pom->skip(1)) {
            QStringList r{pom->value(u"PRAC")->toText().trimmed(), pom->value(u"DSLM")->toText().trimmed()};
            for (const char* m : months)
                r << pom->value(QString::fromLatin1(m))->toText().trimmed();
            out << r;
        }
        return out;
    }
    WorkArea *rokdata = nullptr, *prac = nullptr, *deti = nullptr, *dod = nullptr, *poj = nullptr, *slm = nullptr,
             *cssz = nullptr;
    // gtest makes a new fixture for each test, so changes here do not reach other tests, but
    // within a test they last from one run to the next.
    outputs::MzdlistVolby volby;
};

}  // namespace

TEST_F(Sheets, SpouseAndFourChildrenFillTheSlotsTheRestOverflows)
{
    child(1, "Jana", 202301, 202412, true);
    for (const char* j : {"Adam", "Bára", "Cyril"})
        child(1, j, 202401, 202412);
    child(1, "Dana", 202101, 202312);  // the claim ended before the year: not hers this year
    child(1, "Emil", 202406, 0);       // open to this day
    // The fifth child valid in 2024. The spouse has slot 1 and Adam, Bára, Cyril and Emil have
    // slots 2 to 5, so slot 6 shows the notice instead of Filip's name.
    child(1, "Filip", 202409, 202412);
    child(1, "Jana Nová", 202407, 202412, true);  // a later spouse row replaces the earlier one
    child(2, "Gita", 202501, 202512);  // claims of the next year only
    child(3, "Hana", 202401, 202412);  // outside the range
    volby.prac2 = 2;
    // No PRAC rows exist in this test; the dependants' area is built without them.
    ASSERT_TRUE(outputs::mzdlist_pomp(session(), volby));
    WorkArea* pomp = session().area("POMP");
    // Moves to the row of employee 1, from which all the slot values below are read.
    ASSERT_TRUE(pomp->seek(num(1)));
    QStringList names, periods;
    for (int i = 1; i <= 6; ++i) {
        names << pomp->value(QStringLiteral("OSOBA%1").arg(i))->text().trimmed();
        periods << pomp->value(QStringLiteral("OBD%1").arg(i))->text().trimmed();
    }
    EXPECT_EQ(names, (QStringList{"Jana Nová", "Adam", "Bára", "Cyril", "Emil", "Více než čtyři děti"}));
    EXPECT_EQ(periods, (QStringList{"2024/07-2024/12", "2024/01-2024/12", "2024/01-2024/12", "2024/01-2024/12",
                                    "2024/06-0000/00", "doplňte ručně !"}));
    EXPECT_EQ(pomp->value(u"RC6")->text().trimmed(), "-");
    EXPECT_EQ(rows(pomp, {"CISPRAC"}), (QList<QStringList>{{"1"}})) << "employee 2 claims nothing in 2024";
}

TEST_F(Sheets, MonthColumnsTakeHoursDaysOrAmountByComponent)
{
    employee(1, "Novák", "Jan");
    const std::pair<int, QList<QStringList>> years[] = {
        {2020, {{"1", "-10", "31.00"}, {"1", "-6", "2.00"}, {"1", "-5", "160.00"}, {"1", "-4", "3.00"},
                {"1", "-2", "4.00"}, {"1", "100", "25000.00"}}},
        // from 2021 the holiday statistic row is left out and the paid-out one is 0
        {2021, {{"1", "-10", "31.00"}, {"1", "-6", "0.00"}, {"1", "-5", "160.00"}, {"1", "-2", "4.00"},
                {"1", "100", "25000.00"}}},
    };
    for (const auto& [rok, expected] : years) {
        // Removes the rows of the previous round, so each year is judged on its own six
        // components.
        rokdata->table().zap();
        // Amount, hours and days differ within each component, so the expected number tells which
        // was taken: -10 has 248 hours and 31 days and must show 31.00, while -5 has 160 hours and
        // 20 days and must show 160.00.
        for (const auto& [slm, castka, hod, dnu] :
             std::initializer_list<std::tuple<int, const char*, const char*, const char*>>{
                 {-10, "0", "248", "31"}, {-6, "1500", "16", "2"}, {-5, "0", "160", "20"},
                 {-4, "2000", "24", "3"}, {-2, "900", "4", "0.5"}, {100, "25000", "160", "20"}})
            stored(rok * 100 + 2, 1, slm, castka, hod, dnu);
        volby.rok = rok;
        outputs::MzdlistNastaveni n;  // no holiday or overtime components
        ASSERT_TRUE(outputs::mzdlist_pom(session(), volby, n));
        EXPECT_EQ(sheet({"M02"}), expected) << rok;
    }
}

TEST_F(Sheets, BeforeTwoThousandEightTheTaxBaseIsGrossLessEmployeeInsurance)
{
    employee(1, "Novák", "Jan");
    stored(200701, 1, 400, "20000");
    stored(200701, 1, 551, "2500");
    stored(200702, 1, 439, "100");
    stored(200801, 1, 400, "99999");  // another year
    volby.rok = 2007;
    ASSERT_TRUE(outputs::mzdlist_pom(session(), volby, {}));
    EXPECT_EQ(sheet({"M01", "M02"}), (QList<QStringList>{{"1", "400", "20000.00", "0.00"},
                                                         {"1", "439", "0.00", "100.00"},
                                                         {"1", "440", "20000.00", "100.00"},
                                                         {"1", "450", "17500.00", "100.00"},
                                                         {"1", "551", "2500.00", "0.00"}}));
    volby.rok = 2008;
    ASSERT_TRUE(outputs::mzdlist_pom(session(), volby, {}));
    EXPECT_EQ(sheet({"M01"}), (QList<QStringList>{{"1", "400", "99999.00"}, {"1", "440", "99999.00"}}));
}

TEST_F(Sheets, FromTwentyTwentyOneHolidayLinesInDaysOrHoursAndOvertime)
{
    employee(1, "Novák", "Jan");
    employee(2, "Dvořák", "Petr");
    stored(202403, 1, 110, "4500", "24", "3", true);   // holiday counted in days
    stored(202404, 1, 110, "3000", "16", "2", false);  // counted in hours
    stored(202405, 1, 115, "1500", "8", "1", true);    // paid out
    stored(202403, 1, 310, "800", "5");                 // overtime
    stored(202403, 2, 100, "20000", "160", "20");
    ASSERT_TRUE(outputs::mzdlist_pom(session(), volby, nastaveni()));
    EXPECT_EQ(sheet({"M03", "M03D", "M04", "M04D", "M05", "M05D"}),
              (QList<QStringList>{
                  {"1", "-6", "0.00", "0.00", "0.00", "0.00", "0.00", "1.00"},
                  {"1", "-4", "0.00", "3.00", "16.00", "0.00", "0.00", "0.00"},
                  {"1", "0", "5.00", "0.00", "0.00", "0.00", "0.00", "0.00"},
                  {"1", "110", "4500.00", "0.00", "3000.00", "0.00", "0.00", "0.00"},
                  {"1", "115", "0.00", "0.00", "0.00", "0.00", "1500.00", "0.00"},
                  {"1", "310", "800.00", "0.00", "0.00", "0.00", "0.00", "0.00"},
                  {"2", "-6", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"},
                  {"2", "-4", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"},
                  {"2", "100", "20000.00", "0.00", "0.00", "0.00", "0.00", "0.00"},
              }));
    // Without an overtime list there is no line 0.
    ASSERT_TRUE(outputs::mzdlist_pom(session(), volby, {ComponentList(), 110, 115}));
    // With no months given, each row holds only the employee and the line, so r[1] is the line
    // number.
    for (const QStringList& r : sheet({}))
        EXPECT_NE(r[1], "0");
}

TEST_F(Sheets, TheCurrentInsurerChoosesAndTheSurnameSorts)
{
    employee(1, "Šimek", "Jan", 7);
    employee(2, "Svoboda", "Petr", 11);
    employee(3, "Čapek", "Karel", 11);
    for (qint64 n : {1, 2, 3})
        stored(202401, n, 100, "1000");
    volby.prijmeni = true;
    ASSERT_TRUE(outputs::mzdlist_pom(session(), volby, {}));
    // Czech alphabetical order is expected. By plain character codes Č and Š both come after S,
    // which would put Svoboda first.
    EXPECT_EQ(rows(session().area("POM"), {"JMENO", "PRAC", "CPOJ"}),
              (QList<QStringList>{{"Čapek Karel", "3", "11"}, {"Svoboda Petr", "2", "11"}, {"Šimek Jan", "1", "7"}}));
    volby.prijmeni = false;
    volby.pojistovna = 11;
    ASSERT_TRUE(outputs::mzdlist_pom(session(), volby, {}));
    // Without the surname sort JMENO stays empty and the rows follow the employee number.
    EXPECT_EQ(rows(session().area("POM"), {"JMENO", "PRAC"}), (QList<QStringList>{{"", "2"}, {"", "3"}}));
    // Zero switches the insurer filter off: employee 2, insured with 11, is still found below. The
    // range includes both ends, so 2 to 2 leaves one employee.
    volby.pojistovna = 0;
    volby.prac1 = 2;
    volby.prac2 = 2;
    ASSERT_TRUE(outputs::mzdlist_pom(session(), volby, {}));
    EXPECT_EQ(rows(session().area("POM"), {"PRAC"}), (QList<QStringList>{{"2"}}));
}

TEST_F(Sheets, TheLayoutOfTheYearAndTheButton)
{
    // 2020 is the last year of the older layouts and 2021 the first with the suffix 1; true
    // chooses r1, false r2.
    EXPECT_EQ(outputs::mzdlistLayout(2020, true), "r1mlist");
    EXPECT_EQ(outputs::mzdlistLayout(2020, false), "r2mlist");
    EXPECT_EQ(outputs::mzdlistLayout(2021, true), "r1mlist1");
    EXPECT_EQ(outputs::mzdlistLayout(2025, false), "r2mlist1");
}
