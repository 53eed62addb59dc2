// The four sheet layouts over the result sets of a small year, and the print's layout and
// variables.

#include "outputs/sheets/mzdlist.h"
#include "period_rows_fixture.h"
#include "vq_class/print/print_fixture.h"

using namespace dufo;
using namespace dufo::testing;

namespace {

// Prints the payroll sheet of one employee through each of the four layouts and searches the first
// page for expected texts, then checks the job that mzdlist_tisk hands to the output. SetUp adds
// the fixed rows and year replaces the stored payroll rows with twelve equal months. In the layout
// test, variables sets by hand what the layouts read from the scope, and mzdlist_data must run
// after year and before the layout is printed from POM. The print test leaves both the data and
// the variables to mzdlist_tisk.
class SheetLayouts : public PeriodRows {
protected:
    void SetUp() override
    {
        PeriodRows::SetUp();
        rokdata = table("ROKDATA", "ROKDATA");
        WorkArea* prac = table("PRAC", "PRAC", "CCIS");
        WorkArea* deti = table("DETI", "DETI");
        dod = table("DOD", "DOD");
        WorkArea* poj = table("POJ", "POJ", "JCIS");
        WorkArea* slm = table("SLM", "SLM", "LCIS");
        WorkArea* cssz = table("PRAC_CSSZ", "PRAC_CSSZ", "CCIS");
        add(dod, {{"DNA1", "Strojírny Kovo s.r.o."}, {"DOBDZ", num(202503)}, {"DDOV", 110}, {"DDOVP", 115},
                  {"DPRES", "310"}});
        add(poj, {{"JCIS", 11}, {"JNAZ", "VZP"}});
        for (const auto& [c, n] : std::initializer_list<std::pair<int, const char*>>{
                 {100, "Mzda"}, {110, "Dovolená"}, {115, "Proplacená dovolená"}, {310, "Přesčas"}, {400, "Hrubá mzda"},
                 {551, "Zdravotní pojištění zaměstnanec"}, {600, "Čistá mzda"}})
            add(slm, {{"LCIS", c}, {"LNAZ", n}});
        add(prac, {{"CCIS", num(1234567890)}, {"CPRI", "Dvořáková"}, {"CJME", "Eva"}, {"CRODC", "8551011234"},
                   {"CNAR", QDate(1985, 1, 1)}, {"CULI", "Dlouhá"}, {"CULIC", "12"}, {"CPSC", num(11000)},
                   {"COBE", "Praha 1"}, {"CPOJ", 11}, {"CDATZ", QDate(2010, 9, 1)}});
        add(cssz, {{"CCIS", num(1234567890)}});
        // Both claims start in 2000 and end after 2024, so the spouse and the child appear in the
        // 2007 sheets as well as in the 2024 ones.
        add(deti, {{"DCIS", num(1234567890)}, {"DJME", "Petr Dvořák"}, {"DRODC", "8001011234"}, {"DOOD", 200001},
                   {"DODO", 209912}, {"DMANZ", true}});
        add(deti, {{"DCIS", num(1234567890)}, {"DJME", "Adam Dvořák"}, {"DRODC", "1501011234"}, {"DOOD", 200001},
                   {"DODO", 203312}});
    }
    void year(int rok)
    {
        // Without emptying the table, the rows of the previous case would remain beside the new
        // year.
        rokdata->table().zap();
        for (int m = 1; m <= 12; ++m) {
            const int obd = rok * 100 + m;
            // The months are all alike, so a quarter is three times and a year twelve times these
            // values. Gross 400 is the sum of the three paid components: 30000 + 4500 + 800 =
            // 35300.
            for (const auto& [slm, castka, hod, dnu, s] :
                 std::initializer_list<std::tuple<int, const char*, const char*, const char*, bool>>{
                     {-10, "0", "0", "31", false}, {-4, "0", "24", "3", false}, {-5, "0", "160", "20", false}, {100, "30000", "160", "20", false},
                     {110, "4500", "24", "3", true}, {310, "800", "5", "0", false}, {400, "35300", "0", "0", false},
                     {551, "1589", "0", "0", false}, {600, "27000", "0", "0", false}})
                add(rokdata, {{"DOBD", obd}, {"DPRAC", num(1234567890)}, {"DSLM", slm}, {"DCASTKA", dec(castka)},
                              {"DHOD", dec(hod)}, {"DDNU", dec(dnu)}, {"DOVOL_S", s}});
        }
    }
    void variables(int rok)
    {
        // The values must agree with the DOD row of SetUp (310, 110, 115), and the range has to
        // include employee 1234567890.
        scope.set("qrok", num(rok));
        scope.set("prac1", num(0));
        scope.set("prac2", num(9999999999LL));
        scope.set("ppres", Value("310"));
        scope.set("ddov", num(110));
        scope.set("ddovp", num(115));
    }
    // Kept after SetUp because year empties and refills it.
    WorkArea* rokdata = nullptr;
    WorkArea* dod = nullptr;
};

}  // namespace

TEST_F(SheetLayouts, EachLayoutPrintsTheEmployeesSheet)
{
    struct Case {
        int rok;
        // True prints columns by month, false by quarter.
        bool mesice;
        QStringList wanted;  // texts on the first page
    };
    // For 2007 the tax base is 35300 - 1589 = 33711 a month, 101133 a quarter and 404532 a year.
    // For 2024 the 3 holiday days a month make 9 a quarter and 36 a year, and the 5 overtime hours
    // make 15 and 60.
    const Case cases[] = {
        {2007, true, {"Mzdový list za rok 2007", "Leden", "Prosinec", "Úhrn zúčtovaných mezd", "Základ daně z příjmů",
                      "33 711,00", "404 532,00", "Počet dnů dovolené", "Přesčasy-hod."}},
        {2007, false, {"Mzdový list za rok 2007 - čtvrtletí", "1. čtvrtletí", "4. čtvrtletí", "101 133,00"}},
        {2024, true, {"Mzdový list za rok 2024", "Počet hodin dovolené", "z toho dnů", "3,0", "36,0", "60,00"}},
        {2024, false, {"Mzdový list za rok 2024 - čtvrtletí", "z toho dnů", "9,0", "15,00"}},
    };
    for (const Case& c : cases) {
        year(c.rok);
        variables(c.rok);
        outputs::MzdlistVolby volby;
        volby.rok = c.rok;
        ASSERT_TRUE(outputs::mzdlist_data(session(), volby));
        const QString name = outputs::mzdlistLayout(c.rok, c.mesice);
        auto pages = run(name, session().area("POM"));
        ASSERT_TRUE(pages) << name.toStdString();
        // Guards the access to pages[0] below.
        ASSERT_GE(pages->pageCount(), 1);
        QStringList t = pages->pages[0].texts();
        // QStringList::contains compares whole items, not parts of them, so padding around a
        // printed text would hide a match.
        for (QString& s : t)
            s = s.trimmed();
        for (const QString& w : c.wanted)
            EXPECT_TRUE(t.contains(w)) << name.toStdString() << ": " << w.toStdString() << "\n" << join(t);
        // These texts join several columns: the address line is built from CULI, CULIC, CPSC and
        // COBE, with 11000 printed as 110 00. They hold Czech letters, so they are converted with
        // fromUtf8.
        for (const char* w : {"1234567890  Dvořáková Eva", "8551011234", "Dlouhá 12, 110 00 Praha 1", "11  VZP",
                              "Petr Dvořák", "Adam Dvořák", "2000/01-2033/12", "Strojírny Kovo s.r.o."})
            EXPECT_TRUE(t.contains(QString::fromUtf8(w))) << name.toStdString() << ": " << w << "\n" << join(t);
    }
}

TEST_F(SheetLayouts, ThePrintHandsTheYearRangeAndSettingsToTheLayoutOfTheButton)
{
    test::PrintAtOnce runner;
    test::FakeOutput output;
    app.reportOutput = &output;
    app.tiskwDialog = &runner;
    app.ccfrep = "REP\\";
    QDir(dir.path()).mkpath("rep");
    // Both layouts of the year exist, so getting r2mlist1 shows the choice made by the button and
    // not the only file available. Each QFile is closed at the end of its round, which puts the
    // content on disk before the print.
    for (const char* n : {"r1mlist1", "r2mlist1"}) {
        QFile f(dir.path() + "/rep/" + n + ".json");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{}");
    }
    year(2024);
    outputs::MzdlistVolby volby;
    volby.rok = 2024;
    volby.prac1 = 5;
    volby.prac2 = 1234567890;
    ASSERT_TRUE(outputs::mzdlist_tisk(app, session(), volby, false));
    // Stops the test before calls[0] is read from an empty list.
    ASSERT_EQ(output.calls.size(), 1);
    const print::ReportJob& job = output.calls[0].job;
    EXPECT_EQ(job.layout, "r2mlist1");
    EXPECT_EQ(job.alias, "POM");
    QStringList got;
    for (const char* n : {"qrok", "prac1", "prac2", "ppres", "ddov", "ddovp"})
        got << job.variables->find(n)->toText().trimmed();
    // The year and the range come from volby, the last three values from the DOD row; this test
    // never calls variables.
    EXPECT_EQ(got, (QStringList{"2024", "5", "1234567890", "310", "110", "115"}));
    EXPECT_EQ(session().area("POM"), nullptr) << "closed after the print";
    // runner and output are local objects, so app must let go of both pointers before they are
    // destroyed.
    app.tiskwDialog = nullptr;
    app.reportOutput = nullptr;
}
