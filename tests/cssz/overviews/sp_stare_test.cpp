// The overview of the years up to 2022 from the panel's period: the premiums by each year's
// rules, the headcount, the reduced base of 2020 kept in SLEVY_SP, the dialogs chosen, the forms
// and lists printed, the PVPOJ files of 2010 to 2021 (golden lines, well-formed, refused, failed)
// and the extraordinary discount of 2009.

#include "cssz/overviews/sp_members.h"
#include "tests/cssz/overviews/overview_fixture.h"

#include <QDir>

using namespace dufo;
using namespace dufo::cssz;
using namespace dufo::test;

namespace {

// Drives the old overviews in two ways: spocitej() calls the calculation alone and returns its
// figures, while run() goes through t0sousp with recording dialogs, so that forms, files and
// stored settings can be checked too. The tables, the settings and the printed jobs are kept
// between the steps of one test, which is why the loops clear what they must not inherit.
struct SpStareTest : OverviewFixture {
    // Makes the period both the panel's and the company's current one. A past period is made by
    // calling period() alone or by moving DOBDZ on afterwards; the dialogs then get zmeny as
    // false.
    void at(int obdobi)
    {
        period(obdobi);
        settings({{"DOBDZ", Value(Decimal(obdobi))}});
    }
    // The settings are read anew on each call, so a change of SP26_11 takes effect on the next
    // one. A failed calculation is recorded as a test failure and gives an empty SpStare, which
    // lets the caller's comparisons run on without reading an empty optional.
    SpStare spocitej()
    {
        const CompanySettings dod = CompanySettings::read(*this->dod);
        std::optional<SpStaryPrehled> p = spocitejStary(session(), panel->obdobi, {dod.dobdz, dod.sp26_11}, QDate(2021, 4, 8));
        EXPECT_TRUE(p) << session().lastError().toStdString();
        return p ? p->h : SpStare{};
    }
    // Empties the employees and their rows only: the period, the settings and the rows of SLEVY_SP
    // stay. ASSERT_TRUE leaves just this helper, so the calling test continues even after a
    // failure.
    void clearRows()
    {
        ASSERT_TRUE(prac0->table().zap() && vyplaty->table().zap());
    }
    // Runs the dispatch with dialogs that record which one opened and may change the values.
    struct Seen {
        // Both lists grow together: zmeny[i] tells whether the dialog in dialogs[i] was allowed to
        // change the values.
        QList<SpDoplneni> dialogs;
        QList<bool> zmeny;
    };
    // The edit gets the same SpStare the overview goes on with, so what it sets reaches the
    // printed form, the file and the stored values. Only doplneni is supplied; tests that need
    // datumPlatby or pvz build their own SpDialogy.
    Seen run(bool xml, const std::function<void(SpDoplneni, SpStare&)>& edit = {})
    {
        Seen seen;
        SpDialogy d;
        d.doplneni = [&](SpDoplneni which, SpStare& h, bool zmeny) {
            seen.dialogs << which;
            seen.zmeny << zmeny;
            if (edit)
                edit(which, h);
        };
        t0sousp(*panel, false, xml, d);
        return seen;
    }
    // Without a job the failure is recorded and an empty static job is returned, so that the
    // reference stays valid and the test can go on.
    const RecordingPrint::Job& lastJob()
    {
        EXPECT_FALSE(printing.jobs.isEmpty());
        static RecordingPrint::Job none;
        return printing.jobs.isEmpty() ? none : printing.jobs.last();
    }
    // A missing variable gives -999999 besides the recorded failure, so it cannot pass for an
    // expected 0.
    Decimal var(const char* name)
    {
        const Value* v = lastJob().variables ? lastJob().variables->find(QString::fromLatin1(name)) : nullptr;
        EXPECT_TRUE(v) << name;
        return v ? v->number() : Decimal(-999999);
    }
    int slevyRows() { return int(slevy->table().recordCount()); }
};

TEST_F(SpStareTest, theEmployersPremiumOf2016To2022ByThePeriodsRate)
{
    // The rate changes between June and July 2019: 25 % of 10 001 is 2 500.25, rounded up to 2
    // 501, and 24.8 % is 2 480.248, rounded up to 2 481. The base of 10 000 gives exactly 2 480
    // and shows that a whole amount is not raised.
    const struct {
        int obdobi, base;
        int premium;
    } cases[] = {{201906, 10001, 2501}, {201907, 10001, 2481}, {201907, 10000, 2480}, {202203, 10001, 2481}};
    for (const auto& c : cases) {
        clearRows();
        at(c.obdobi);
        employee(1, "Fiala", "Josef");
        row(1, 497, c.base);
        const SpStare h = spocitej();
        EXPECT_EQ(h.s500, Decimal(c.premium)) << c.obdobi << " " << c.base;
        EXPECT_EQ(h.sp09_pojcelk, h.s500 + h.suma_poj) << c.obdobi;
    }
}

TEST_F(SpStareTest, correctionsAndEmployeesPremiumsOf2016)
{
    at(201907);
    employee(1, "Fiala", "Josef");
    row(1, 497, 10000);
    row(1, 550, 650);
    row(1, 795, 20);
    row(1, 895, 5);
    row(1, 790, money("12.50"));
    const SpStare h = spocitej();
    EXPECT_EQ(h.s500, money("2492.50"));  // 2 480 + 12.50, the correction unrounded
    // The employees' side is 650 + 20 - 5: row 795 adds to the premium withheld in row 550 and row
    // 895 lowers it.
    EXPECT_EQ(h.suma_poj, Decimal(665));
    EXPECT_EQ(h.sp09_pojcelk, money("3157.50"));

    clearRows();
    employee(1, "Fiala", "Josef");
    row(1, 497, 10000);
    row(1, 890, money("12.50"));
    // Row 890 is the opposite of 790: 2 480 - 12.50, again without rounding.
    EXPECT_EQ(spocitej().s500, money("2467.50"));
}

TEST_F(SpStareTest, theHeadcount)
{
    at(202003);
    // 642 of 0 counts; a 495 of 0 of one who left before the current period does not; a kind 4
    // with a positive 495 counts (the kind rules apply to the walk alone); an agreement worker
    // without rows does not; an employee on leave without rows does.
    employee(1, "A", "A", {{"CDATK", Value(QDate(2019, 12, 31))}});
    employee(2, "B", "B", {{"CDATK", Value(QDate(2019, 12, 31))}});
    employee(3, "C", "C", {{"CPOM", Value(Decimal(4))}});
    // Employees 4 and 6 have no rows and are of kinds 3 and 7, so they stay out. Employee 7
    // differs from 6 only by CPOM_SP, and that flag brings the count in.
    employee(4, "D", "D", {{"CPOM", Value(Decimal(3))}});
    employee(5, "E", "E");
    employee(6, "F", "F", {{"CPOM", Value(Decimal(7))}});
    employee(7, "G", "G", {{"CPOM", Value(Decimal(7))}, {"CPOM_SP", Value(true)}});
    row(1, 642, 0);
    row(2, 495, 0);
    row(3, 495, 5000);
    row(5, 501, 100);
    row(5, 501, 100);
    row(8, 651, -300);  // lowers the allowances, not counted among them
    row(9, 651, 500);
    const SpStare h = spocitej();
    // Numbers 8 and 9 have rows but no employee record here, and they do not raise the headcount.
    EXPECT_EQ(h.sp09_celkpoc, Decimal(4));  // 1, 3, 5 and 7
    // Counts the rows 501, not the people: both belong to employee 5.
    EXPECT_EQ(h.s501_pocet, Decimal(2));
    EXPECT_EQ(h.sp_poc_iz, Decimal(1));
    // 500 - 300: the negative row lowers the sum although sp_poc_iz leaves it out.
    EXPECT_EQ(h.sp_celk_iz, Decimal(200));
}

TEST_F(SpStareTest, theReducedBaseOf2020IsKeptAndHonoured)
{
    at(202007);
    employee(1, "Fiala", "Josef");
    row(1, 497, 80000);
    row(1, 550, 5200);
    row(1, 790, 100);
    // The dialog's answer replaces the base of 80 000 by 50 000, and the correction of 100 in row
    // 790 is dropped with it. The employees' 5 200 is untouched by the reduction.
    Seen seen = run(false, [](SpDoplneni, SpStare& h) {
        h.sp_snizeni = true;
        h.sp_snizvz = 50000;
    });
    ASSERT_EQ(seen.dialogs, QList<SpDoplneni>{SpDoplneni::fmprehlsp11});
    EXPECT_TRUE(seen.zmeny[0]);
    EXPECT_EQ(lastJob().layout, QStringLiteral("prehl_sp20"));
    EXPECT_EQ(var("s500"), Decimal(12400));  // 24.8 % of 50 000, without the correction
    EXPECT_EQ(var("sp09_kuhrade"), Decimal(12400 + 5200));
    ASSERT_EQ(slevyRows(), 1);
    // The base is kept under its period, which is how the second opening below finds the 50 000
    // again.
    EXPECT_EQ(snizenyZaklad(session(), 202007), std::optional<Decimal>(Decimal(50000)));

    // Opened again and answered "Ne": the row goes, the whole base is used.
    seen = run(false, [](SpDoplneni, SpStare& h) {
        EXPECT_TRUE(h.sp_snizeni);
        EXPECT_EQ(h.sp_snizvz, Decimal(50000));
        h.sp_snizeni = false;
        h.sp_snizvz = 0;
    });
    EXPECT_EQ(lastJob().layout, QStringLiteral("prehl_sp16"));
    // 24.8 % of the whole 80 000 is 19 840, and the correction of 100 counts again.
    EXPECT_EQ(var("s500"), Decimal(19840 + 100));
    EXPECT_FALSE(snizenyZaklad(session(), 202007));

    // A past period with a stored row: the dialog may not change it, the stored base is used.
    ASSERT_TRUE(ulozSnizeni(session(), 202006, true, 40000));
    // Only the panel's period moves; DOBDZ stays at 202007, which makes June a past period.
    period(202006);
    seen = run(true);
    // The stored 40 000 has to survive this run: a closed period must not lose its row just
    // because the overview is opened again.
    EXPECT_FALSE(seen.zmeny[0]);
    EXPECT_EQ(snizenyZaklad(session(), 202006), std::optional<Decimal>(Decimal(40000)));
}

TEST_F(SpStareTest, theDialogAndFormOfEachPeriod)
{
    // The cases stand on both sides of the changes. February and March 2021 differ in dialog and
    // form, while May 2020 still has fmprehlsp10; the fmprehlsp11 of the reduced base is covered
    // by the test above. The dialog and the form change independently: one dialog serves the forms
    // prehl_sp10 to prehl_sp16.
    const struct {
        int obdobi;
        SpDoplneni dialog;
        const char* layout;
    } cases[] = {
        {202005, SpDoplneni::fmprehlsp10, "prehl_sp16"}, {202102, SpDoplneni::fmprehlsp10, "prehl_sp16"},
        {202103, SpDoplneni::fmprehlsp21, "prehl_sp21"}, {202212, SpDoplneni::fmprehlsp21, "prehl_sp21"},
        {201403, SpDoplneni::fmprehlsp10, "prehl_sp13"}, {201503, SpDoplneni::fmprehlsp10, "prehl_sp15"},
        {201203, SpDoplneni::fmprehlsp10, "prehl_sp12"}, {201103, SpDoplneni::fmprehlsp10, "prehl_sp11"},
        {201003, SpDoplneni::fmprehlsp10, "prehl_sp10"}, {200909, SpDoplneni::fmprehlsp09, "prehl_sp09a"},
    };
    for (const auto& c : cases) {
        clearRows();
        at(c.obdobi);
        employee(1, "Fiala", "Josef");
        row(1, 497, 10000);
        const Seen seen = run(false);
        EXPECT_EQ(seen.dialogs, QList<SpDoplneni>{c.dialog}) << c.obdobi;
        EXPECT_EQ(lastJob().layout, QString::fromLatin1(c.layout)) << c.obdobi;
        // The form is printed over POM0 with a single record; the figures travel as variables of
        // the job.
        EXPECT_EQ(lastJob().alias, QStringLiteral("POM0")) << c.obdobi;
        EXPECT_EQ(lastJob().rows.size(), 1u) << c.obdobi;
    }
    // A 2011 period printed while the company stands in 2012: the form of 2012.
    at(201103);
    settings({{"DOBDZ", Value(Decimal(201201))}});
    run(false);
    EXPECT_EQ(lastJob().layout, QStringLiteral("prehl_sp12"));
}

TEST_F(SpStareTest, theRulesOf2009To2015)
{
    // 2011: an executive's base on the pension-only lines; the special regime's rate and half of
    // the compensations.
    at(201103);
    employee(1, "Fiala", "Josef");
    // Kind 8 is the executive: the base goes to the line at 21.5 %, where 10 001 gives 2 150.215,
    // rounded up to 2 151. Employee 1's equal base at 25 % gives 2 501.
    employee(2, "Vedoucí", "Jan", {{"CPOM", Value(Decimal(8))}});
    row(1, 497, 10001);
    row(2, 497, 10001);
    row(1, 641, 1001);
    SpStare h = spocitej();
    EXPECT_EQ(h.s500, Decimal(2501));
    EXPECT_EQ(h.s500d, Decimal(2151));
    EXPECT_EQ(h.s641, Decimal(0));
    EXPECT_EQ(h.s641_2, Decimal(0));
    // From here the special regime stays set to the end of the test, as neither at() nor
    // clearRows() resets it; the later parts rely on that. It raises the rate to 26 %, so 10 001
    // gives 2 600.26, rounded up to 2 601, and half of 1 001 is 500.5, rounded up to 501.
    settings({{"SP26_11", Value(true)}});
    h = spocitej();
    EXPECT_EQ(h.s500, Decimal(2601));
    EXPECT_EQ(h.s641_2, Decimal(501));
    // The amount to pay takes both premiums together and deducts the half of the compensations: 2
    // 601 + 2 151 - 501 = 4 251.
    EXPECT_EQ(h.s500s, Decimal(2601 + 2151 - 501));

    // 2010: half of the compensations always; an overpaid correction of 12.50 rounds to -12.
    clearRows();
    at(201003);
    employee(1, "Fiala", "Josef");
    row(1, 497, 10000);
    row(1, 641, 1001);
    row(1, 890, money("12.50"));
    h = spocitej();
    EXPECT_EQ(h.s641_2, Decimal(501));
    // The premium is 25 % of 10 000 although SP26_11 is still set. The correction is rounded here,
    // unlike under the rules of 2016, and upwards: -12.50 becomes -12, not -13.
    EXPECT_EQ(h.s500, Decimal(2500 - 12));

    // 2013: the bases and employees' premiums split by pension savings.
    clearRows();
    at(201403);
    // DUCH_SPOR decides the side: this employee's base and premium go to suma_zakld and suma_pojd,
    // those of the other to suma_zaklb and suma_pojb. The employer's premium is still taken from
    // the 30 000 together.
    employee(1, "Fiala", "Josef", {{"DUCH_SPOR", Value(true)}});
    employee(2, "Malý", "Jan");
    row(1, 497, 10000);
    row(1, 550, 500);
    row(2, 497, 20000);
    row(2, 550, 1300);
    h = spocitej();
    EXPECT_EQ(h.suma_zakld, Decimal(10000));
    EXPECT_EQ(h.suma_pojd, Decimal(500));
    EXPECT_EQ(h.suma_zaklb, Decimal(20000));
    EXPECT_EQ(h.suma_pojb, Decimal(1300));
    EXPECT_EQ(h.s500, Decimal(7800));  // 26 % with the special regime up to 2014
    EXPECT_EQ(h.sp09_pojcelk, Decimal(7800 + 1800));
    at(201503);
    // The same rows and the same SP26_11 at 25 %: in 2015 the special regime no longer raises the
    // rate.
    EXPECT_EQ(spocitej().s500, Decimal(7500));

    // 2009: old benefits give no message; 794 and 894 go to sx94 and the amount to pay.
    clearRows();
    at(200909);
    employee(1, "Fiala", "Josef");
    row(1, 497, 10000);
    row(1, 894, 300);
    row(1, 794, 100);
    row(1, 610, 50);
    h = spocitej();
    // 300 of row 894 less 100 of row 794. The 50 of row 610 enters neither figure.
    EXPECT_EQ(h.sx94, Decimal(200));
    EXPECT_EQ(h.s600, Decimal(200));
}

TEST_F(SpStareTest, oldSicknessRowsAreRefusedOnTheFormsOf2010On)
{
    at(201503);
    employee(3, "Fiala", "Josef");
    row(3, 497, 10000);
    // Row 610 and row 894 each give a message, hence two for one employee.
    row(3, 610, 100);
    row(3, 894, 10);
    run(false);
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.messages()[0].box.text,
              QStringLiteral("Pracovník č.:         3\nStaré nemocenské se již na tiskopis nepočítají!"));
    EXPECT_EQ(dialogs.messages()[0].box.icon, ui::Icon::Stop);
    // The refusal does not stop the overview: the form is printed with its base, without the old
    // benefits.
    EXPECT_EQ(var("s497"), Decimal(10000));
}

TEST_F(SpStareTest, theFilesOf2016To2021)
{
    // The expected pieces span neighbouring elements on purpose, so that the order and the
    // indentation are checked with the amounts. Lines end with a bare carriage return. {D} stands
    // for the day of the run and is filled in before comparing.
    const struct {
        int obdobi;
        bool snizeni;
        const char* ns;
        std::vector<const char*> lines;
    } cases[] = {
        {201907, false, "PVPOJ2016",
         {"<prehled typPrehledu=\"N\" verze=\"2016.0\">", "<mesic>07</mesic>",
          "<pojistne>\r    <uhrnVymerovacichZakladu>10001</uhrnVymerovacichZakladu>\r    <pojistneZamestnance>650</pojistneZamestnance>\r"
          "    <pojistneZamestnavatele>2481</pojistneZamestnavatele>\r    <pojistneCelkem>3131</pojistneCelkem>\r  </pojistne>\r"
          "  <platebniUdaje>",
          "<datumVyplneni>{D}</datumVyplneni>\r  <poznamka/>\r</prehled>\r</pvpoj>\r"}},
        {202007, true, "PVPOJ2020",
         {"<pojistneZamestnance>650</pojistneZamestnance>\r    <uplatneniSnizeniVymerovacihoZakladu>A</uplatneniSnizeniVymerovacihoZakladu>\r"
          "    <snizenyVymerovaciZakladZamestnavatele>5000</snizenyVymerovaciZakladZamestnavatele>\r"
          "    <pojistneZamestnavatele>1240</pojistneZamestnavatele>"}},
        {202103, false, "PVPOJ2021",
         {"</pojistne>\r  <odecty>\r    <pocetZamestnancu>1</pocetZamestnancu>\r"
          "    <uhrnOdecitanychKarantennichPrispevku>4000</uhrnOdecitanychKarantennichPrispevku>\r  </odecty>\r"
          "  <pojistneUhrada>-869</pojistneUhrada>\r"}},
    };
    for (const auto& c : cases) {
        // A reduced base stored by the 2020 case stays in SLEVY_SP, but under 202007, so the 2021
        // case does not meet it.
        clearRows();
        dialogs.clear();
        at(c.obdobi);
        employee(1, "Fiala", "Josef");
        row(1, 497, 10001);
        row(1, 550, 650);
        if (c.obdobi >= 202103)
            row(1, 651, 4000);
        const QString file = dir.filePath(QStringLiteral("p%1.xml").arg(c.obdobi));
        // The answer to the save question has to be queued before run(), since the question is
        // asked inside it.
        dialogs.fileNext(file);
        run(true, [&](SpDoplneni, SpStare& h) {
            if (c.snizeni) {
                h.sp_snizeni = true;
                h.sp_snizvz = 5000;
            }
        });
        ASSERT_EQ(dialogs.saveQuestions().size(), 1) << c.obdobi;
        EXPECT_EQ(dialogs.saveQuestions()[0].caption, QStringLiteral("Exportní soubor"));
        // The proposed name and the date in the file come from the current day, so they are
        // computed here instead of being written as constants.
        EXPECT_EQ(dialogs.saveQuestions()[0].proposed, nazevPrehledu(c.obdobi, "ABC", QDate::currentDate()));
        EXPECT_EQ(wellFormedErrors(file).toStdString(), "") << c.obdobi;
        const QByteArray bytes = readAll(file);
        EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r<pvpoj xmlns=\"http://schemas.cssz.cz/POJ/"
                                     + QByteArray(c.ns) + "\">\r<prehled"))
            << bytes.left(200).toStdString();
        // Guards the line ends: a line feed slipping in, for example by writing in text mode on
        // Windows, would fail here.
        EXPECT_FALSE(bytes.contains('\n'));
        for (const char* l : c.lines) {
            QByteArray want(l);
            want.replace("{D}", QDate::currentDate().toString(Qt::ISODate).toLatin1());
            EXPECT_TRUE(bytes.contains(want)) << c.obdobi << ": " << l << "\n" << bytes.toStdString();
        }
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("Byl uložen soubor:\n") + QDir::toNativeSeparators(file));
    }
}

TEST_F(SpStareTest, theFilesOf2011To2015)
{
    // 25 % of 10 001 is 2 501, and with the employee's 650 the total is 3 151. The same element
    // changes meaning: uhrnPojistneho is the total of 3 151 in the 2011 file but the employer's 2
    // 501 in that of 2014. The month is written without a leading zero up to 2014 and with one in
    // 2015.
    const struct {
        int obdobi;
        const char* caption;
        std::vector<const char*> lines;
    } cases[] = {
        {201103, "Vytvořit soubor",
         {"<pvpoj xmlns=\"http://schemas.cssz.cz/POJ/PVPOJ2010\">\r<prehled typPrehledu=\"N\" verze=\"2010.1\" corrIDStorna=\"\" >\r",
          "<mesic>3</mesic>", "</adresa>\r    <sazba>1</sazba>\r    <pocetZamestnancu>1</pocetZamestnancu>\r  </zamestnavatel>",
          "<uhrnVymerovacichZakladu>10001</uhrnVymerovacichZakladu>\r    <uhrnPojistneho>3151</uhrnPojistneho>\r"
          "    <uhrnVymerovacichZakladuDuchodove>0</uhrnVymerovacichZakladuDuchodove>",
          "<rozdilPojistneNahrady>3151</rozdilPojistneNahrady>\r  <platebniUdaje>",
          "<telefon>222333444</telefon>\r    <datumVyplneni>{D}</datumVyplneni>\r  </pracovnik>\r  <poznamka/>\r"}},
        {201203, "Vytvořit soubor",
         {"PVPOJ2012\">\r<prehled typPrehledu=\"N\" verze=\"2012.0\" corrIDStorna=\"\" >\r",
          "<pojistne>\r    <uhrnVymerovacichZakladu>10001</uhrnVymerovacichZakladu>\r    <pojistneCelkem>3151</pojistneCelkem>\r  </pojistne>"}},
        {201403, "Exportní soubor",
         {"PVPOJ2013\">\r<prehled typPrehledu=\"N\" verze=\"2013.0\">\r", "<mesic>3</mesic>",
          "<uhrnVymerovacichZakladuPbezDS>10001</uhrnVymerovacichZakladuPbezDS>\r    <uhrnPojistnehoPbezDS>650</uhrnPojistnehoPbezDS>",
          "<uhrnPojistneho>2501</uhrnPojistneho>\r    <pojistneCelkem>3151</pojistneCelkem>"}},
        {201503, "Exportní soubor",
         {"PVPOJ2015\">\r<prehled typPrehledu=\"N\" verze=\"2015.0\">\r", "<mesic>03</mesic>",
          "<email>mzdy@firma.cz</email>\r  </pracovnik>\r  <datumVyplneni>{D}</datumVyplneni>\r  <poznamka/>"}},
    };
    for (const auto& c : cases) {
        clearRows();
        dialogs.clear();
        at(c.obdobi);
        employee(1, "Fiala", "Josef");
        row(1, 497, 10001);
        row(1, 550, 650);
        const QString file = dir.filePath(QStringLiteral("p%1.xml").arg(c.obdobi));
        dialogs.fileNext(file);
        run(true);
        ASSERT_EQ(dialogs.saveQuestions().size(), 1) << c.obdobi;
        EXPECT_EQ(dialogs.saveQuestions()[0].caption, QString::fromUtf8(c.caption)) << c.obdobi;
        // 201300 lies between December 2012 and January 2013: up to there the proposed name
        // depends on the day alone, as the fixed example at the end shows.
        if (c.obdobi < 201300)
            EXPECT_EQ(dialogs.saveQuestions()[0].proposed, nazevPrehledu11(QDate::currentDate()));
        EXPECT_EQ(wellFormedErrors(file).toStdString(), "") << c.obdobi;
        const QByteArray bytes = readAll(file);
        for (const char* l : c.lines) {
            QByteArray want(l);
            want.replace("{D}", QDate::currentDate().toString(Qt::ISODate).toLatin1());
            EXPECT_TRUE(bytes.contains(want)) << c.obdobi << ": " << l << "\n" << bytes.toStdString();
        }
    }
    EXPECT_EQ(nazevPrehledu11(QDate(2011, 3, 15)), QStringLiteral("prehl20110315.xml"));
}

TEST_F(SpStareTest, aRefusedOrFailedFileIsNotAnnounced)
{
    // A correction with haléře makes the employer's premium a sum the schema refuses.
    at(201907);
    employee(1, "Fiala", "Josef");
    row(1, 497, 10000);
    row(1, 790, money("12.50"));
    run(true);
    // The sums are checked before the save question, so a refused file never asks for a name.
    EXPECT_TRUE(dialogs.saveQuestions().isEmpty());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].box.icon, ui::Icon::Stop);
    EXPECT_NE(dialogs.lastText().indexOf(QStringLiteral("Prvek pojistneZamestnavatele: částka 2492.50")), -1)
        << dialogs.lastText().toStdString();

    // A negative employees' premium.
    clearRows();
    dialogs.clear();
    employee(1, "Fiala", "Josef");
    row(1, 497, 10000);
    // With no premium in row 550, the 300 of row 895 takes the employees' side below zero.
    row(1, 895, 300);
    run(true);
    EXPECT_NE(dialogs.lastText().indexOf(QStringLiteral("Prvek pojistneZamestnance: záporná částka -300")), -1);

    // A variable symbol the schema refuses.
    clearRows();
    dialogs.clear();
    employee(1, "Fiala", "Josef");
    row(1, 497, 10000);
    // The period is still 201907 and the rows are valid, so the five-digit symbol is the one thing
    // left to refuse. It is put back to ten digits below, or the remaining parts would stop on it
    // too.
    settings({{"DVARS", Value(Decimal(12345))}});
    run(true);
    EXPECT_NE(dialogs.lastText().indexOf(QStringLiteral("Prvek vs:")), -1);
    settings({{"DVARS", Value(Decimal(1234567890LL))}});

    // A write that fails: a stop message, no success text, no file.
    clearRows();
    dialogs.clear();
    employee(1, "Fiala", "Josef");
    row(1, 497, 10000);
    // The folder chybi was not created, so the file cannot be opened for writing.
    dialogs.fileNext(dir.filePath(QStringLiteral("chybi/prehled.xml")));
    run(true);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].box.icon, ui::Icon::Stop);
    EXPECT_EQ(dialogs.lastText().indexOf(QStringLiteral("Byl uložen")), -1);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("chybi/prehled.xml"))));

    // The 2011 file cancelled: nothing written, nothing shown.
    clearRows();
    dialogs.clear();
    at(201103);
    employee(1, "Fiala", "Josef");
    row(1, 497, 10000);
    // No file name is queued, which the recorded dialogs treat as a cancelled question: it is
    // asked once and nothing follows.
    run(true);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    ASSERT_EQ(dialogs.saveQuestions().size(), 1);
}

TEST_F(SpStareTest, theYearsBefore2011PrintForOdeslani)
{
    at(201003);
    employee(1, "Fiala", "Josef");
    row(1, 497, 10000);
    // The file flag has no effect for 2010: the form is printed as without it and no file name is
    // asked for.
    run(true);
    EXPECT_TRUE(dialogs.saveQuestions().isEmpty());
    EXPECT_EQ(lastJob().layout, QStringLiteral("prehl_sp10"));
}

TEST_F(SpStareTest, theExtraordinaryDiscountOf2009)
{
    at(200908);
    settings({{"SP09_MSL", Value(Decimal(5000))}});
    employee(1, "Fiala", "Josef");
    row(1, 497, 100000);
    row(1, 501, 3000);
    row(1, 641, 1001);
    // The dialog starts with the 5 000 from SP09_MSL, and the 4 500 entered is written back to
    // that setting.
    Seen seen = run(false, [](SpDoplneni, SpStare& h) {
        EXPECT_EQ(h.sp09_msleva, Decimal(5000));
        h.sp09_msleva = 4500;
    });
    EXPECT_TRUE(seen.zmeny[0]);
    EXPECT_EQ(CompanySettings::read(*dod).sp09_msl, Decimal(4500));
    EXPECT_EQ(lastJob().layout, QStringLiteral("prehl_sp09a"));
    EXPECT_EQ(var("sp09_rozdil"), Decimal(25000 - 3000 - 4500));
    // The premium is 25 % of 100 000 = 25 000. Less row 501 and the discount that is 17 500, and
    // less half of the compensations, 500.5 rounded up to 501, it is 16 999.
    EXPECT_EQ(var("sp09_kuhrade"), Decimal(25000 - 3000 - 4500 - 501));
    EXPECT_EQ(session().area(QStringLiteral("POM0")), nullptr);

    // Later, from the archive: shown read-only and stored again unchanged.
    settings({{"DOBDZ", Value(Decimal(200911))}});
    // No edit is passed, so the 4 500 checked below is what the run itself leaves in the settings.
    seen = run(false);
    EXPECT_FALSE(seen.zmeny[0]);
    EXPECT_EQ(CompanySettings::read(*dod).sp09_msl, Decimal(4500));

    // September: no extraordinary discount.
    at(200909);
    // SP09_MSL still holds 4 500, yet the dialog gets 0: the period decides, not the stored
    // amount.
    run(false, [](SpDoplneni, SpStare& h) { EXPECT_EQ(h.sp09_msleva, Decimal(0)); });

    // May: the payment date is asked, no dialog, prehl_sp09.
    at(200905);
    // run() always installs a recording doplneni, so this case needs dialogs of its own: one that
    // notes the question for the date and one that fails if it opens.
    SpDialogy d;
    bool asked = false;
    d.datumPlatby = [&] {
        asked = true;
        return QDate();
    };
    d.doplneni = [](SpDoplneni, SpStare&, bool) { ADD_FAILURE() << "no dialog in May 2009"; };
    t0sousp(*panel, false, false, d);
    EXPECT_TRUE(asked);
    EXPECT_EQ(lastJob().layout, QStringLiteral("prehl_sp09"));
}

TEST_F(SpStareTest, theListsOfTheOldYears)
{
    const struct {
        int obdobi;
        const char* layout;
    } cases[] = {{201907, "R2SOUHRN13"}, {201403, "R2SOUHRN13"}, {201103, "R2SOUHRN09"}, {200803, "R2SOUHRN"}};
    for (const auto& c : cases) {
        clearRows();
        printing.jobs.clear();
        at(c.obdobi);
        employee(1, "Zelený", "Josef", {{"DUCH_SPOR", Value(true)}});
        // Kind 8 is set only for the years up to 2011, where the list separates executives; later
        // both employees are of the common kind.
        employee(2, "Vedoucí", "Jan", {{"CPOM", Value(Decimal(c.obdobi < 201200 ? 8 : 0))}});
        employee(3, "Agentura", "Eva", {{"AGENTURA", Value(true)}});
        row(1, 497, c.obdobi >= 201400 && c.obdobi < 201500 ? 10000 : 10001);
        row(1, 790, 5);
        row(2, 497, 10000);
        t0sousp(*panel, true);
        ASSERT_EQ(printing.jobs.size(), 1) << c.obdobi;
        EXPECT_EQ(lastJob().layout, QString::fromLatin1(c.layout));
        EXPECT_EQ(lastJob().alias, QStringLiteral("POM"));
        // The agency worker without rows is not listed.
        EXPECT_EQ(lastJob().rows.size(), 2u) << c.obdobi;
        if (c.obdobi >= 201900) {
            // 24.8 % of 20 001 is 4 960.248; the 5 of row 790 is added after the rounding.
            EXPECT_EQ(var("suma_poj"), Decimal(4961 + 5));  // 24.8 % of 20 001 rounded up
        } else if (c.obdobi >= 201400) {
            EXPECT_EQ(var("suma_poj"), Decimal(5000 + 5));
            EXPECT_EQ(var("suma_zakld"), Decimal(10000));
            // Pension savers first.
            EXPECT_EQ(lastJob().rows[0].get(u"PRAC").number(), Decimal(1));
        } else if (c.obdobi >= 201100) {
            // Two roundings, one per rate: 25 % of 10 001 gives 2 501 and 21.5 % of 10 000 gives
            // exactly 2 150. The 5 of row 790 is not in this sum, nor in that of 2008.
            EXPECT_EQ(var("suma_poj"), Decimal(2501 + 2150));
            EXPECT_EQ(var("suma_zakl2"), Decimal(10000));
            // Executives after the others.
            EXPECT_EQ(lastJob().rows[1].get(u"DRUH").text(), QStringLiteral("D"));
        } else {
            // 5 200.26 rounded up; the executive's base shares the one rate here.
            EXPECT_EQ(var("suma_poj"), Decimal(5201));  // 26 % of 20 001
        }
        EXPECT_EQ(session().area(QStringLiteral("POM")), nullptr);
    }
}

TEST_F(SpStareTest, theOverviewsUpTo2008)
{
    at(200803);
    employee(1, "Zelený", "Josef");
    employee(2, "Malý", "Jan", {{"CPOM", Value(Decimal(2))}});
    employee(3, "Dohoda", "Eva", {{"CPOM", Value(Decimal(3))}});
    employee(4, "Vedoucí", "Jan", {{"CPOM", Value(Decimal(8))}});
    employee(5, "Odešlý", "Petr", {{"CPOM", Value(Decimal(9))}, {"CVYR", Value(true)}});
    for (int c : {1, 2, 3, 4, 5})
        row(c, -10, 31);
    row(1, 497, 10000);
    row(2, 497, 5000);
    row(1, 550, 800);
    row(1, 610, 100, {{"DDNU", Value(Decimal(5))}});
    row(1, 894, 40);

    // Others: r2socv over DOD.
    t0sousp(*panel, false);
    EXPECT_EQ(lastJob().layout, QStringLiteral("r2socv"));
    EXPECT_EQ(lastJob().alias, QStringLiteral("DOD"));
    EXPECT_EQ(var("pocprac"), Decimal(2));  // kinds 0 and 2; 3, 8 and the ended kind 9 not
    // The employee's 800 and the employer's 26 % of 15 000 = 3 900 in one sum.
    EXPECT_EQ(var("s500"), Decimal(800 + 3900));
    EXPECT_EQ(var("s600"), Decimal(40));
    // The print must leave the company table on a record, because the next overview reads its
    // settings from there.
    EXPECT_FALSE(dod->eof());

    // A small organisation: fmpvz over POMM, then r2socm over PPOM.
    settings({{"DMALA", Value(true)}});
    SpDialogy d;
    int shown = 0;
    // The dialog gets the work area itself. Its rows are collected by employee number, so the
    // checks do not depend on their order.
    d.pvz = [&](WorkArea& pomm) {
        ++shown;
        std::map<qint64, std::tuple<QString, Decimal, Decimal>> rows;
        for (bool on = pomm.goTop(); on && !pomm.eof(); on = pomm.skip())
            rows[pomm.value(u"PRAC")->number().toInt64()] = {pomm.value(u"DRUH")->text(), pomm.value(u"OMLUV")->number(),
                                                              pomm.value(u"VYLOUC")->number()};
        EXPECT_EQ(rows.size(), 3u);  // 1, 2 and 5; the executive and the agreement worker left out
        EXPECT_EQ(std::get<0>(rows[2]), QStringLiteral("3"));
        // The 5 of DDNU in row 610 appears both in OMLUV and in VYLOUC.
        EXPECT_EQ(std::get<1>(rows[1]), Decimal(5));
        EXPECT_EQ(std::get<2>(rows[1]), Decimal(5));
    };
    t0sousp(*panel, false, false, d);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(lastJob().layout, QStringLiteral("r2socm"));
    EXPECT_EQ(lastJob().alias, QStringLiteral("PPOM"));
    // The employer's part alone, 26 % of 15 000; the 800 of row 550 is not in it, unlike in s500
    // of the other form.
    EXPECT_EQ(var("suma_poj"), Decimal(3900));
    EXPECT_EQ(session().area(QStringLiteral("POMM")), nullptr);
}

}  // namespace
