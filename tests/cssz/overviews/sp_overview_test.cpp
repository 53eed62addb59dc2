// The overview of 2023 to 2025 from the panel's period: its lines, the discount list and its
// warnings, the printed form, the file (validated, named, written, refused) and the dispatch.

#include "cssz/overviews/sp_members.h"
#include "tests/cssz/overviews/overview_fixture.h"

#include <QDir>

using namespace dufo;
using namespace dufo::cssz;
using namespace dufo::test;

namespace {

// Tests fill the tables through the fixture's helpers, then either call spocitej() to look at the
// figures or t0sousp() to go the whole way to a file or a printout. Dialogs and print jobs are
// recorded by the fixture and read back from there.
struct SpOverview : OverviewFixture {
    SpPrehled spocitej()
    {
        // The period comes from the panel, so a test for another year has to call period() first.
        // A failed calculation is reported with its error text and yields empty figures; ASSERT
        // cannot be used in a function that returns a value.
        std::optional<SpPrehled> p = spocitejPrehled(session(), panel->obdobi, QDate(2025, 4, 8));
        EXPECT_TRUE(p) << session().lastError().toStdString();
        return p ? *p : SpPrehled{};
    }
    // Two discount employees with bases of 10 001 (group B with 20 hours a week, group G), a
    // fourth-category base of 3 750 and a general one of 12 500.
    void company2025()
    {
        // Only the flags and wage types matter for the lines: the general base is 10 001 + 10 001
        // + 12 500 = 32 502, and the flagged 3 750 stays apart from it in 2025.
        discountEmployee(1, "Bílá", "B", "20", "600501/1234");
        discountEmployee(2, "Černý", "G", "5", "0505011235");
        employee(3, "Dvořák", "Petr", {{"CPSP_IV", Value(true)}});
        employee(4, "Fiala", "Josef");
        row(1, 497, 10001);
        row(1, 501, 500);
        row(2, 497, 10001);
        // One more than for employee 1, so that the booked discounts add up to 1 001, the same as
        // 5 % of 20 002 rounded up once.
        row(2, 501, 501);
        row(3, 497, 3750);
        row(4, 497, 12500);
    }
};

TEST_F(SpOverview, linesOf2025)
{
    company2025();
    // The employees' premium is put together from three wage types: 887 + 20 − 7 = 900, checked as
    // sp23_06.
    row(4, 550, 887);
    row(4, 795, 20);
    row(4, 895, 7);
    // The pair 790 and 890 corrects the employer's premium instead, by 120 − 20 = 100, which is
    // added after the rounding.
    row(4, 790, 120);
    row(4, 890, 20);
    const SpPrehled p = spocitej();
    const SpHodnoty& h = p.h;
    EXPECT_EQ(h.sp23_09, Decimal(20002));
    EXPECT_EQ(h.sp23_10, Decimal(1001));  // 1 000.1 rounded up
    EXPECT_EQ(h.sp23_08, Decimal(2));
    EXPECT_EQ(h.sp25_03, Decimal(3750));
    EXPECT_EQ(h.sp25_04, Decimal(1005));
    EXPECT_EQ(h.sp23_01, Decimal(32502));
    EXPECT_EQ(h.sp23_02, Decimal(8061 + 100));  // 32 502 × 24.8 % = 8 060.496 up, then 120 − 20
    EXPECT_EQ(h.sp23_06, Decimal(900));
    // Nobody here is flagged as a rescuer, so the employer's total is 8 161 + 1 005 = 9 166. With
    // the employees' 900 that makes 10 066, and less the discount 9 065.
    EXPECT_EQ(h.sp23_05, h.sp23_02 + h.sp25_04);
    EXPECT_EQ(h.sp23_07, h.sp23_05 + h.sp23_06);
    EXPECT_EQ(h.sp23_11, h.sp23_07 - Decimal(1001));
    ASSERT_EQ(p.slsp.size(), 2u);
    EXPECT_EQ(p.slsp[0].czaklad, Decimal(10001));
}

TEST_F(SpOverview, ratesOfEachGroupRoundedUp)
{
    const struct {
        int obdobi;
        const char* flag;
        // The line number says where the premium is expected; the premium is the base times that
        // year's rate, as in 3 750 × 26.8 % = 1 005 in 2025 but 3 750 × 24.8 % = 930 in 2024.
        int base, line, premium;  // line 1 (A), 3 (B) or 5 (C)
    } cases[] = {
        {202503, nullptr, 12500, 1, 3100},     {202503, "CPSP_IV", 3750, 5, 1005}, {202503, "CPZACHSP", 1500, 3, 432},
        {202403, "CPZACHSP", 1500, 3, 417},    {202303, "CPZACHSP", 1500, 3, 402},
        {202403, "CPSP_IV", 3750, 1, 930},  // no line of the fourth category before 2025
    };
    for (const auto& c : cases) {
        // Every case uses employee 1 again, so both tables are emptied first; otherwise the bases
        // of earlier cases would add up.
        ASSERT_TRUE(prac0->table().zap() && vyplaty->table().zap());
        period(c.obdobi);
        if (c.flag)
            employee(1, "Fiala", "Josef", {{c.flag, Value(true)}});
        else
            employee(1, "Fiala", "Josef");
        row(1, 497, c.base);
        const SpHodnoty h = spocitej().h;
        const Decimal& premium = c.line == 1 ? h.sp23_02 : c.line == 3 ? h.sp23_04 : h.sp25_04;
        EXPECT_EQ(premium, Decimal(c.premium)) << c.obdobi << " " << (c.flag ? c.flag : "");
        // The three base lines together must give exactly the one base booked, which catches a
        // base that is lost or counted on two lines.
        EXPECT_EQ(h.sp23_01 + h.sp23_03 + h.sp25_03, Decimal(c.base)) << c.obdobi;
    }
}

TEST_F(SpOverview, bothFlagsTakeOneRateRiskyWorkFirst)
{
    // Employee 1 carries both flags. The whole base must go to the fourth category at 26.8 %,
    // giving 2 680; the rescuers' 28.8 % would give 2 880. Employee 2 adds 5 000 × 24.8 % = 1 240.
    employee(1, "Fiala", "Josef", {{"CPSP_IV", Value(true)}, {"CPZACHSP", Value(true)}});
    employee(2, "Malý", "Jan");
    row(1, 497, 10000);
    row(2, 497, 5000);
    const SpHodnoty h = spocitej().h;
    EXPECT_EQ(h.sp23_01, Decimal(5000));
    EXPECT_EQ(h.sp23_03, Decimal(0));
    EXPECT_EQ(h.sp25_03, Decimal(10000));
    EXPECT_EQ(h.sp23_05, Decimal(1240 + 2680));
}

TEST_F(SpOverview, theListHoldsExactlyTheEmployeesOfLineEightWithTheirHoursAndPay)
{
    discountEmployee(1, "Bílá", "B", "20", "600501/1234");
    discountEmployee(2, "Černý", "B", "20", "650101/2222");  // base 0, no discount: not counted
    // A further employment of the first person, and an ended one that adds nothing.
    employee(5, "Bílá", "Jan", {{"CRODC", Value("600501/1234")}, {"CPOM", Value(Decimal(1))}, {"CHODT", Value(Decimal(10))}});
    employee(6, "Bílá", "Jan", {{"CRODC", Value("600501/1234")}, {"CVYR", Value(true)}, {"CHODT", Value(Decimal(40))}});
    employee(7, "Nový", "Karel");  // discount row but missing flag: still counted on line 8
    row(1, 497, 10000);
    row(1, 501, 500);
    // Hours are taken from DHOD of the 100 rows and pay from the 400 rows, so the 8 000 here must
    // not show up in the expected pay.
    row(1, 100, 8000, {{"DHOD", Value(money("80"))}});
    row(1, 400, 10000);
    row(5, 100, 3000, {{"DHOD", Value(money("40"))}});
    row(5, 400, 3000);
    row(6, 400, 9999);
    row(2, 497, 0);
    row(2, 501, 0);
    row(9, 497, 700);  // not in PRAC0: line A only
    const SpPrehled p = spocitej();
    EXPECT_EQ(p.h.sp23_08, Decimal(1));
    EXPECT_EQ(p.h.sp23_09, Decimal(10000));
    EXPECT_EQ(p.h.sp23_01, Decimal(10700));
    ASSERT_EQ(p.slsp.size(), 1u);
    EXPECT_EQ(p.slsp[0].ccis, 1);
    // The employments are joined under one birth number: 20 + 10 weekly hours, 80 + 40 hours
    // worked and 10 000 + 3 000 of pay. The ended employment would have added 40 hours and 9 999.
    EXPECT_EQ(p.slsp[0].chodt, Decimal(30));
    EXPECT_EQ(p.slsp[0].celkem, Decimal(120));
    EXPECT_EQ(p.slsp[0].castka, Decimal(13000));
}

TEST_F(SpOverview, warningsOfTheDiscountEmployees)
{
    // The cases sit on the limits: 138 hours a month, 8 and 30 hours a week still pass, 138.5 and
    // 7.5 do not. Group G has neither limit but is held to the pay limits.
    const struct {
        const char* okruh;
        const char* chodt;
        const char* hodiny;
        int hruba;
        std::vector<const char*> warnings;
    } cases[] = {
        {"B", "20", "138", 20000, {}},
        {"B", "20", "138.5", 20000, {"odpracovaná doba musí být max 138 hod./měsíc! (za všechny pracovní pomery)"}},
        {"B", "8", "100", 20000, {}},
        {"B", "30", "100", 20000, {}},
        {"B", "7.5", "100", 20000, {"odpracovaná doba musí být v rozmezí 8-30 hod. týdně! (za všechny pracovní pomery)"}},
        {"G", "5", "150", 20000, {}},
        {"G", "5", "100", 70000,
         {"částka je vetší než 1.5 prumerne mzdy/měsíc! (za všechny pracovní pomery)", "hodinová mzda je vetší než 1.15% prům. mzdy!"}},
        {"B", "20", "0", 20000, {}},  // no hours: no hourly check
    };
    for (const auto& c : cases) {
        SlspRow r;
        r.ccis = 12;
        r.cpri = QStringLiteral("Bílá ");
        r.sl_okruh = QString::fromLatin1(c.okruh);
        r.chodt = money(c.chodt);
        r.celkem = money(c.hodiny);
        r.castka = c.hruba;
        QStringList expected;
        for (const char* w : c.warnings)
            expected << QStringLiteral("12-Bílá ") + QString::fromUtf8(w);
        // The second argument is the average wage. 70 000 exceeds 1.5 × 43 967 = 65 950.5, and 70
        // 000 / 100 hours = 700 exceeds 1.15 % of 43 967, about 505.6. The comparison of whole
        // lists also fixes the order of the warnings.
        EXPECT_EQ(kontrolySlevy({r}, 43967), expected) << c.okruh << " " << c.chodt << " " << c.hodiny;
    }
}

TEST_F(SpOverview, theFileOf2025IsValidatedWrittenAndAnnounced)
{
    company2025();
    // Half an hour over the monthly limit brings up one warning for employee 1. It must not stop
    // the file, only come before the success message.
    row(1, 100, 1000, {{"DHOD", Value(money("138.5"))}});
    // The save dialog proposes this folder when it exists; the test of the refused file runs
    // without it and expects no folder.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("CSSZ")));
    const QString file = dir.filePath(QStringLiteral("CSSZ/prehled.xml"));
    dialogs.fileNext(file);
    bool shown = false;
    // The third argument chooses the file instead of the printed form. The callback gets the
    // figures before they are written and may change them.
    t0sousp(*panel, false, true, [&](SpHodnoty& h) {
        shown = true;
        EXPECT_EQ(h.sp23_09, Decimal(20002));
        h.sp23_datum = QDate(2000, 1, 1);  // the file takes today all the same
    });
    EXPECT_TRUE(shown);
    ASSERT_EQ(dialogs.saveQuestions().size(), 1);
    EXPECT_EQ(dialogs.saveQuestions()[0].caption, QStringLiteral("Exportní soubor"));
    EXPECT_EQ(dialogs.saveQuestions()[0].proposed,
              QStringLiteral("prehled_202503_ABC_") + QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(".xml"));
    EXPECT_EQ(QDir(dialogs.saveQuestions()[0].folder).canonicalPath(), QDir(dir.filePath("CSSZ")).canonicalPath());
    // Comparing with an empty text, rather than testing a flag, makes a failure print the schema
    // errors themselves.
    EXPECT_EQ(schemaErrors(file, kPvpoj25Schema).toStdString(), "");
    const QString text = QString::fromLatin1(readAll(file));
    // Lines in the file end with a bare carriage return. Weekly hours are written for group B
    // only; the element of the G employee closes right after its reason.
    EXPECT_NE(text.indexOf(QStringLiteral("<duvodSlevy>B</duvodSlevy>\r      <kratsiPracovniDoba>20.00</kratsiPracovniDoba>")), -1);
    EXPECT_NE(text.indexOf(QStringLiteral("<duvodSlevy>G</duvodSlevy>\r    </zamestnanec>")), -1);
    EXPECT_NE(text.indexOf(QStringLiteral("<datumVyplneni>") + QDate::currentDate().toString(Qt::ISODate)), -1);
    const QStringList t = texts();
    ASSERT_EQ(t.size(), 2) << t.join(" / ").toStdString();
    EXPECT_EQ(t[0], QStringLiteral("1-Bílá odpracovaná doba musí být max 138 hod./měsíc! (za všechny pracovní pomery)"));
    EXPECT_EQ(dialogs.messages()[0].box.caption, QStringLiteral("Informace"));
    EXPECT_EQ(dialogs.messages()[0].box.icon, ui::Icon::Exclamation);
    EXPECT_EQ(t[1], QStringLiteral("Byl uložen soubor:\n") + QDir::toNativeSeparators(file));
}

TEST_F(SpOverview, aRefusedOrFailedFileIsNotAnnounced)
{
    // A negative employees' premium: refused by name before any question.
    company2025();
    // With no 550 row to set it against, the deduction alone makes the employees' premium 0 − 300
    // = −300.
    row(4, 895, 300);
    t0sousp(*panel, false, true);
    EXPECT_TRUE(dialogs.saveQuestions().isEmpty());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].box.icon, ui::Icon::Stop);
    EXPECT_NE(dialogs.lastText().indexOf(QStringLiteral("Prvek pojistneZamestnance: záporná částka -300")), -1)
        << dialogs.lastText().toStdString();

    // A file that cannot be written: a stop message and no success text.
    dialogs.clear();
    // The earlier rows stay in place, so the premium is now 1 000 − 300 = 700. The figures pass
    // and the failure comes from the target folder, which does not exist.
    row(4, 550, 1000);
    dialogs.fileNext(dir.filePath(QStringLiteral("chybi/prehled.xml")));
    t0sousp(*panel, false, true);
    ASSERT_EQ(dialogs.messages().size(), 1) << texts().join(" / ").toStdString();
    EXPECT_EQ(dialogs.messages()[0].box.icon, ui::Icon::Stop);
    EXPECT_EQ(dialogs.lastText().indexOf(QStringLiteral("Byl uložen")), -1);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("chybi/prehled.xml"))));

    // Cancelled: nothing written, nothing shown; without the folder the name has none.
    dialogs.clear();
    // No answer was queued after clear(), and the dialog then counts as cancelled.
    t0sousp(*panel, false, true);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    ASSERT_EQ(dialogs.saveQuestions().size(), 1);
    EXPECT_TRUE(dialogs.saveQuestions()[0].folder.isEmpty());
}

TEST_F(SpOverview, theFileOf2024IsThe2023Document)
{
    // The period decides the shape of the document, not the data: the rows of the 2025 company
    // give a 2024 file in the 2023 namespace. Its general base is 32 502 + 3 750 = 36 252, because
    // the fourth category has no line of its own yet.
    period(202403);
    company2025();
    const QString file = dir.filePath(QStringLiteral("prehled24.xml"));
    dialogs.fileNext(file);
    t0sousp(*panel, false, true);
    EXPECT_EQ(wellFormedErrors(file).toStdString(), "");
    const QByteArray bytes = readAll(file);
    EXPECT_TRUE(bytes.contains("xmlns=\"http://schemas.cssz.cz/POJ/PVPOJ2023\""));
    EXPECT_TRUE(bytes.contains("<uhrnVymerovacichZakladuBezni>36252</uhrnVymerovacichZakladuBezni>"));
    EXPECT_TRUE(bytes.contains("<mesic>03</mesic>\r    <rok>2024</rok>"));
}

TEST_F(SpOverview, theFormIsPrintedWithTheListPaddedToTen)
{
    company2025();
    // A 610 row only brings up a notice naming the employee; the form is printed all the same.
    row(3, 610, 100);
    t0sousp(*panel, false, false);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Pracovník č.:         3\nStaré nemocenské se již na tiskopis nepočítají!"));
    ASSERT_EQ(printing.jobs.size(), 1);
    const auto& job = printing.jobs[0];
    EXPECT_EQ(job.layout, QStringLiteral("prehl_sp25"));
    EXPECT_EQ(job.alias, QStringLiteral("PRAC_SLSP"));
    // Two discount employees and eight blank rows, to fill the ten lines of the form.
    ASSERT_EQ(job.rows.size(), 10u);
    EXPECT_EQ(job.variables->find(QStringLiteral("sp23_09"))->number(), Decimal(20002));
    EXPECT_EQ(job.variables->find(QStringLiteral("sp25_04"))->number(), Decimal(1005));

    printing.jobs.clear();
    // The employees and rows stay, only the period moves back to 2023. That must switch the layout
    // and leave the fourth-category figure unpublished, which is why the lookup has to return
    // null.
    period(202312);
    t0sousp(*panel, false, false);
    ASSERT_EQ(printing.jobs.size(), 1);
    EXPECT_EQ(printing.jobs[0].layout, QStringLiteral("prehl_sp23"));
    EXPECT_EQ(printing.jobs[0].variables->find(QStringLiteral("sp25_04")), nullptr);
}

TEST_F(SpOverview, periodsWithoutAMember)
{
    // For a period without rules the run ends with a stop message, before any question about a
    // file and before any print job.
    period(202601);
    t0sousp(*panel, false, true);
    EXPECT_EQ(dialogs.lastText(), bezPravidelText(202601));
    EXPECT_EQ(dialogs.messages().last().box.icon, ui::Icon::Stop);
    EXPECT_TRUE(dialogs.saveQuestions().isEmpty());
    EXPECT_TRUE(printing.jobs.isEmpty());
}

}  // namespace
