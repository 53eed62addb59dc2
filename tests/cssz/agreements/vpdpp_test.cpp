// The report on agreements to perform work: the actions of a row, the rows of a period from the
// panel's result sets, the VPDPP file against golden bytes (and xmllint's reading), the sending
// and MESIC_DPP.DBF, which the month close reads, written only once the file was saved.

#include "cssz/agreements/mesic_dpp.h"
#include "cssz/agreements/t0soupdpp.h"
#include "cssz/agreements/vpdpp.h"
#include "period_rows_fixture.h"
#include "tests/cssz/xmllint.h"

#include "platform/table/engine/table.h"

#include <QDir>
#include <QFile>

using namespace dufo;
using namespace dufo::cssz;
using namespace dufo::testing;

namespace {

// Builds dates for checks that follow the report from its rules to the stored result. akce_dpp
// sets a row's action flags, radky_obdobi gathers the rows of the period from the panel's tables,
// generuj_vpzzdpp turns them into XML, and t0soupdpp runs the dialog around these steps.
// MESIC_DPP.DBF comes last and depends on a saved file, so the failure cases check both the return
// value and that no such table was left.
QDate d(int day, int month, int year = 2025) { return QDate(year, month, day); }

// Joins the set flags in a fixed order, so a row with both a start and an end reads nv+sv and a
// row with none gives an empty text. The correction flag o_dpp is not shown.
QString actions(const DppRow& r)
{
    QStringList a;
    if (r.nv_dpp)
        a << "nv";
    if (r.v_dpp)
        a << "v";
    if (r.sv_dpp)
        a << "sv";
    if (r.ps_dpp)
        a << "ps";
    return a.join(u'+');
}

}  // namespace

TEST(DppActions, DerivedFromTheDatesAndTheReportedStart)
{
    // The period is March 2025, and both of its days count as inside.
    const QDate f = d(1, 3), l = d(31, 3);
    struct Case {
        QDate start, end;
        bool reported;
        const char* hruba;
        const char* expected;  // "removed" when the row goes
    } cases[] = {
        {d(1, 1), {}, false, "0", "nv"},
        {d(1, 1), {}, true, "0", "v"},
        {d(1, 4), {}, false, "0", ""},          // starts after the period
        {d(1, 1), d(30, 4), false, "0", "nv"},  // ends after the period
        {d(1, 1), d(30, 4), true, "0", "v"},
        {d(3, 3), d(20, 3), false, "0", "nv+sv"},  // start and end inside the period
        {d(1, 1), d(20, 3), true, "0", "sv"},
        {d(1, 1), d(28, 2), false, "100", "v+ps"},  // ended before, paid in the period
        {d(1, 1), d(28, 2), true, "0", "removed"},
    };
    for (const Case& c : cases) {
        DppRow r;
        r.cdatz = c.start;
        r.cdatk = c.end;
        r.ozn = c.reported;
        r.hruba = dec(c.hruba);
        // akce_dpp writes the flags into the row and returns false when the row should be dropped.
        // A worker who ended on 28 February stays with 100 paid in March, as v+ps, but goes with
        // 0.
        const bool kept = akce_dpp(r, f, l);
        // An empty text and removed differ: a start on 1 April keeps the row, just without any
        // action.
        EXPECT_EQ(kept ? actions(r) : QStringLiteral("removed"), QString::fromLatin1(c.expected))
            << c.start.toString().toStdString() << " " << c.end.toString().toStdString() << " " << c.reported;
    }
}

TEST(DppActions, CodeLetterOfTheCardsList)
{
    // 3, 4 and 8 have letters of their own; the other tested numbers, 9 included, fall back to T.
    const std::pair<int, const char*> cases[] = {{0, "T"}, {1, "T"}, {2, "T"}, {3, "U"}, {4, "V"}, {8, "Z"}, {9, "T"}};
    for (const auto& [ckod, letter] : cases)
        EXPECT_EQ(kod_dpp(ckod), QString::fromLatin1(letter)) << ckod;
}

namespace {

// Fills a panel with the tables that radky_obdobi and t0soupdpp read. A test adds its workers and
// payments through worker() and gross(); insurer, employer and period are the same for all tests
// unless one changes them.
class DppReport : public PeriodRows {
protected:
    void SetUp() override
    {
        PeriodRows::SetUp();
        panel->obdobi = panel->obdobi_o = panel->obdobi_v = 202503;
        // The company's folder becomes the test's own directory, the same one in which mesicDpp()
        // looks for the table.
        app.ccfcis = dir.path() + QStringLiteral("/");
        prac0 = table("PRAC0", "PRAC", "CCIS");
        cssz = table("PRAC_CSSZ", "PRAC_CSSZ", "CCIS");
        poj = table("POJ", "POJ", "JCIS");
        dod = table("DOD", "DOD");
        vyplaty = cursor("VYPLATY", {{"DPRAC", 'N', 10, 0}, {"DSLM", 'N', 3, 0}, {"DCASTKA", 'N', 12, 2}});
        // Workers point to this row by CPOJ 1, and its JKOD 111 is the insurer code that reaches
        // the report. CPOJ 9 finds no row.
        add(poj, {{"JCIS", num(1)}, {"JKOD", num(111)}});
        add(dod, {{"DOBDZ", num(202503)}, {"DNA1", Value(QStringLiteral("Dílna & syn"))}, {"DICO", Value(QStringLiteral("12345678"))},
                  {"DVARS", num(1234567890)}, {"OSSZ_DEP", num(111)}, {"ZKR_FM", Value(QStringLiteral("DS"))}});
        // Read after the DOD row has been added, so that dodValues carries the employer.
        dodValues = CompanySettings::read(*dod);
    }
    // Adds an agreement worker (CPOM 3) insured under CPOJ 1. Entries in extra overwrite these
    // defaults afterwards, so {"CPOM", 1} turns him into an ordinary employee.
    void worker(qint64 ccis, const char* cpri, QDate start, QDate end, Named extra = {})
    {
        add(prac0, {{"CCIS", num(ccis)}, {"CPRI", Value(QString::fromUtf8(cpri))}, {"CJME", Value(QStringLiteral("Jan"))},
                    {"CPOM", num(3)}, {"CPOJ", num(1)}, {"CDATZ", Value(start)}, {"CDATK", Value(end)},
                    {"CNAR", Value(d(2, 5, 1990))}, {"CRODC", Value(QStringLiteral("900502/1234"))},
                    {"IS_POHLAVI", Value(QStringLiteral("M"))}, {"CSTATP", Value(QStringLiteral("CZ"))}});
        for (const auto& [name, value] : extra)
            ASSERT_TRUE(prac0->replace(QString::fromLatin1(name), value)) << name;
    }
    // One payment row; 400 is the item number that counts as gross pay, and a test passes another
    // to get a row that must be ignored.
    void gross(qint64 ccis, const char* amount, int slm = 400)
    {
        add(vyplaty, {{"DPRAC", num(ccis)}, {"DSLM", num(slm)}, {"DCASTKA", Value(dec(amount))}});
    }
    QStringList texts() const
    {
        QStringList t;
        for (const auto& m : dialogs.messages())
            t << m.box.text;
        return t;
    }
    QString mesicDpp() const { return dir.filePath(QStringLiteral("MESIC_DPP.DBF")); }

    // Null until SetUp() has opened the tables and the cursor.
    WorkArea *prac0 = nullptr, *cssz = nullptr, *poj = nullptr, *dod = nullptr, *vyplaty = nullptr;
    CompanySettings dodValues;
};

}  // namespace

TEST_F(DppReport, RowsOfThePeriodSumTheGrossRowsOfAgreementWorkersOnly)
{
    // CNS_DPP says that the start was already reported, so this worker gets v and not nv.
    worker(1, "Novák", d(1, 1), {}, {{"CKOD_DPP", num(4)}, {"CNS_DPP", Value(true)}});
    gross(1, "1000");
    gross(1, "500.5");
    gross(1, "300", 200);  // not gross pay
    worker(2, "Šťastný", d(3, 3), d(20, 3));  // no gross row: income 0
    worker(3, "Konec", d(1, 1), d(28, 2));   // ended before the period, nothing paid: no row
    worker(4, "Poměr", d(1, 1), {}, {{"CPOM", num(1)}});  // an employee, not an agreement
    gross(4, "20000");
    // Worker 2 alone has a PRAC_CSSZ row; it is matched by CCIS and supplies his cnarm.
    add(cssz, {{"CCIS", num(2)}, {"CNARM", Value(QStringLiteral("Brno"))}});

    const std::vector<DppRow> rows = radky_obdobi(*panel);
    // Of four workers two remain: the third ended on 28 February with nothing paid, and the fourth
    // has CPOM 1.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].prac, 1);
    // 1000 + 500.5; the 300 paid under item 200 is left out.
    EXPECT_EQ(rows[0].hruba, dec("1500.5"));
    EXPECT_EQ(actions(rows[0]), "v");
    EXPECT_EQ(rows[0].ckod_dpp, "V");
    EXPECT_EQ(rows[0].cpojz, 111);
    EXPECT_EQ(rows[1].prac, 2);
    EXPECT_EQ(rows[1].hruba, dec("0"));
    EXPECT_EQ(actions(rows[1]), "nv+sv");
    EXPECT_EQ(rows[1].ckod_dpp, "T");  // CKOD_DPP 0
    EXPECT_EQ(rows[1].cnarm, "Brno");
    EXPECT_TRUE(dialogs.messages().isEmpty()) << join(texts());

    // Amounts are written with two decimals, 1500.5 as 1500.50, while an income of zero is a bare
    // 0.
    const QString text = generuj_vpzzdpp(rows, "3", "2025", dodValues);
    EXPECT_TRUE(text.contains("<prijmyZuctovane>1500.50</prijmyZuctovane>")) << text.toStdString();
    EXPECT_TRUE(text.contains("<kodDpp>V</kodDpp>"));
    EXPECT_TRUE(text.contains("<prijmyZuctovane>0</prijmyZuctovane>"));
}

TEST_F(DppReport, MissingInsurerIsToldAndTheRowKept)
{
    // No POJ row has JCIS 9, so the insurer code becomes 0. This step warns about it and keeps the
    // row; the sending is what refuses it.
    worker(1, "Bez", d(1, 1), {}, {{"CPOJ", num(9)}});
    const auto rows = radky_obdobi(*panel);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].cpojz, 0);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Pracovník: Bez Jan nemá zadanou zdravotní pojišťovnu!"));
}

TEST(VpdppFile, GoldenBytesOfAStartAndEndInsideThePeriod)
{
    CompanySettings dod;
    dod.dna1 = QStringLiteral("Dílna & syn <s.r.o.>");
    dod.dico = QStringLiteral("12345678");
    dod.dvars = 1234567890;
    dod.ossz_dep = 111;
    DppRow r;
    // The record number becomes poradoveCislo: the one row passed in is written as 2, not as 1.
    r.recno = 2;
    r.prac = 7;
    // The spaces around the surname are trimmed in the file, just as the birth number loses its
    // slash.
    r.prijmeni = QStringLiteral(" Šťastný ");
    r.jmeno = QStringLiteral("Jan");
    r.crodc = QStringLiteral("900502/1234");
    r.cnar = d(2, 5, 1990);
    r.id_pohlavi = QStringLiteral("M");
    r.cpojz = 111;
    r.cstatp = QStringLiteral("CZ");
    r.cdatz = d(3, 3);
    r.cdatk = d(20, 3);
    // Start and end together are written as the single action 2.
    r.nv_dpp = r.sv_dpp = true;
    r.hruba = dec("1500.5");
    // The comparison is exact: lines end in a bare carriage return, the month 3 is padded to 03,
    // and in the employer's name & and < are escaped while > stays as it is.
    const QString expected = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r"
        "<podaniVpdpp xmlns=\"http://schemas.cssz.cz/POJ/VPDPP2024\">\r"
        "<formularVpdpp poradoveCislo=\"2\">\r"
        "<hlavicka>\r"
        "\t\t<obdobiMesic>03</obdobiMesic>\r"
        "\t\t<obdobiRok>2025</obdobiRok>\r"
        "\t\t<kodOssz>111</kodOssz>\r"
        "</hlavicka>\r"
        "<zamestnavatel>\r"
        "    <nazev>Dílna &amp; syn &lt;s.r.o.></nazev>\r"
        "    <ico>12345678</ico>\r"
        "    <vs>1234567890</vs>\r"
        "</zamestnavatel>\r"
        "<zamestnanec>\r"
        "    <prijmeni>Šťastný</prijmeni>\r"
        "    <jmeno>Jan</jmeno>\r"
        "    <rodneCislo>9005021234</rodneCislo>\r"
        "    <datumNarozeni>1990-05-02</datumNarozeni>\r"
        "    <pohlavi>M</pohlavi>\r"
        "    <kodZdravotniPojistovny>111</kodZdravotniPojistovny>\r"
        "    <statniObcanstvi>CZ</statniObcanstvi>\r"
        "</zamestnanec>\r"
        "<vykazPrijmu>\r"
        "    <akce>2</akce>\r"
        "    <zamestnaniOd>2025-03-03</zamestnaniOd>\r"
        "    <zamestnaniDo>2025-03-20</zamestnaniDo>\r"
        "    <kodDpp>T</kodDpp>\r"
        "    <prijmyZuctovane>1500.50</prijmyZuctovane>\r"
        "</vykazPrijmu>\r"
        "</formularVpdpp>\r"
        "</podaniVpdpp>\r");
    const QString text = generuj_vpzzdpp({r}, "3", "2025", dod);
    EXPECT_EQ(text, expected);

    // ended before the period, paid in it: action 1, both dates once, the income after the end
    r.nv_dpp = r.sv_dpp = false;
    // ps_dpp does not change the action number, which stays 1 for v_dpp; it adds prijemPoSkonceni
    // after the income.
    r.v_dpp = r.ps_dpp = true;
    const QString after = generuj_vpzzdpp({r}, "3", "2025", dod);
    EXPECT_TRUE(after.contains("    <akce>1</akce>\r    <zamestnaniOd>2025-03-03</zamestnaniOd>\r"
                               "    <zamestnaniDo>2025-03-20</zamestnaniDo>\r    <kodDpp>T</kodDpp>\r"
                               "    <prijmyZuctovane>1500.50</prijmyZuctovane>\r"
                               "    <prijemPoSkonceni>1</prijemPoSkonceni>\r"))
        << after.toStdString();
    // a correction with an end date writes zamestnaniDo once
    r.v_dpp = false;
    // ps_dpp is still set here, so the correction and the income after the end could each bring an
    // end date.
    r.o_dpp = true;
    EXPECT_EQ(generuj_vpzzdpp({r}, "3", "2025", dod).count("<zamestnaniDo>"), 1);
    // Without rows the result is still a complete document with an empty root element.
    EXPECT_EQ(generuj_vpzzdpp({}, "3", "2025", dod),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r"
                             "<podaniVpdpp xmlns=\"http://schemas.cssz.cz/POJ/VPDPP2024\">\r</podaniVpdpp>\r"));
}

TEST(VpdppFile, NameCarriesOnlySafeCharacters)
{
    CompanySettings dod;
    // With no zkr_fm its part of the name is left out together with the underscore.
    EXPECT_EQ(vpdppFileName(202503, dod, d(5, 4)), "VPDPP_202503_2025-04-05.xml");
    dod.zkr_fm = QStringLiteral(" ../Dílna/x ");
    // Spaces, dots and slashes disappear and í becomes i, so the text cannot add a folder to the
    // path.
    EXPECT_EQ(vpdppFileName(202503, dod, d(5, 4)), "VPDPP_202503_Dilnax_2025-04-05.xml");
}

TEST_F(DppReport, SentFileIsReadBackAndMesicDppFollowsOnlyASavedFile)
{
    worker(1, "Novák", d(3, 3), d(20, 3));
    gross(1, "1000");
    gross(1, "500.5");
    const QString target = dir.filePath(QStringLiteral("vykaz.xml"));

    // the dialog closed without sending: nothing stored for the month close
    int shown = 0;
    // The callback returns without calling odeslani(), which counts as not sent and makes
    // t0soupdpp return false.
    EXPECT_FALSE(t0soupdpp(*panel, [&](VpdppDialog& dlg) {
        ++shown;
        EXPECT_EQ(dlg.obdobix, 202503);
        EXPECT_NE(session().area(QStringLiteral("POM_DPP")), nullptr);
    }));
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(QFile::exists(mesicDpp()));
    // POM_DPP exists while the dialog is shown and is closed again afterwards, even when nothing
    // was sent.
    EXPECT_EQ(session().area(QStringLiteral("POM_DPP")), nullptr);

    // sent: the file, the message, then MESIC_DPP.DBF with the period in every row
    dialogs.fileNext(target);
    EXPECT_TRUE(t0soupdpp(*panel, [&](VpdppDialog& dlg) { EXPECT_TRUE(dlg.odeslani()); }));
    ASSERT_EQ(dialogs.saveQuestions().size(), 1);
    // The middle part DS is ZKR_FM from the DOD row, and the date is the day of sending, not one
    // from the period.
    EXPECT_EQ(dialogs.saveQuestions()[0].proposed,
              QStringLiteral("VPDPP_202503_DS_") + QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(".xml"));
    EXPECT_TRUE(texts().contains(QStringLiteral("Byl uložen soubor:\n") + QDir::toNativeSeparators(target))) << join(texts());
    ASSERT_TRUE(xmllintWellFormed(target));
    // The elements lie in a default namespace, which a plain XPath name would not match;
    // local-name() compares them without it.
    const QString ns = QStringLiteral("/*[local-name()='podaniVpdpp']/*[local-name()='formularVpdpp']/*[local-name()='vykazPrijmu']/*[local-name()='%1']/text()");
    EXPECT_EQ(xmllintXpath(target, ns.arg("prijmyZuctovane")), "1500.50");
    EXPECT_EQ(xmllintXpath(target, ns.arg("akce")), "2");
    EXPECT_EQ(xmllintXpath(target, ns.arg("zamestnaniDo")), "2025-03-20");

    QString error;
    // The table is opened from disk on its own, so the checks see what was really written and not
    // a work area.
    auto t = Table::open(mesicDpp(), {}, &error);
    ASSERT_TRUE(t) << error.toStdString();
    ASSERT_EQ(t->recordCount(), 1u);
    const auto fields = t->fields();
    // Both the number and the order of the columns are checked, with OBDOBI third and OZN last.
    ASSERT_EQ(fields.size(), 23);
    EXPECT_EQ(fields[0].name, "PRAC");
    EXPECT_EQ(fields[2].name, "OBDOBI");
    EXPECT_EQ(fields[22].name, "OZN");
    // value() may come back empty; value_or() turns that into a blank Value, so the comparison
    // fails instead of reading an empty optional.
    EXPECT_EQ(t->value(1, t->fieldIndex(u"OBDOBI")).value_or(Value()).integer(), 202503);
    EXPECT_EQ(t->value(1, t->fieldIndex(u"PRAC")).value_or(Value()).integer(), 1);
    EXPECT_TRUE(t->value(1, t->fieldIndex(u"NV_DPP")).value_or(Value()).logical());
}

TEST_F(DppReport, FailuresAreStopsWithoutSuccessOrStoredRows)
{
    worker(1, "Novák", d(3, 3), d(20, 3));
    // One worker without an insurer is enough to stop the whole sending, although the first
    // worker's row is complete.
    worker(2, "Bez", d(1, 1), {}, {{"CPOJ", num(9)}});  // insurer 0

    // rows that cannot be reported: refused and named, nothing offered
    EXPECT_FALSE(t0soupdpp(*panel, [&](VpdppDialog& dlg) { EXPECT_FALSE(dlg.odeslani()); }));
    EXPECT_TRUE(dialogs.saveQuestions().isEmpty());
    EXPECT_EQ(dialogs.messages().last().box.icon, ui::Icon::Stop);
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("2 – Bez Jan: nemá zadanou zdravotní pojišťovnu"))) << dialogs.lastText().toStdString();
    EXPECT_FALSE(QFile::exists(mesicDpp()));

    // a file that cannot be written: a stop, no success text, no MESIC_DPP
    ASSERT_TRUE(prac0->seek(num(2)));
    ASSERT_TRUE(prac0->replace(QStringLiteral("CPOJ"), num(1)));
    // The folder chybi is never created, so the file cannot be opened for writing.
    dialogs.fileNext(dir.filePath(QStringLiteral("chybi/vykaz.xml")));
    EXPECT_FALSE(t0soupdpp(*panel, [&](VpdppDialog& dlg) { EXPECT_FALSE(dlg.odeslani()); }));
    EXPECT_FALSE(texts().join(u' ').contains(QStringLiteral("Byl uložen"))) << join(texts());
    EXPECT_FALSE(QFile::exists(mesicDpp()));

    // MESIC_DPP.DBF that cannot be written: the stop message and false
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("MESIC_DPP.DBF")));
    dialogs.fileNext(dir.filePath(QStringLiteral("vykaz.xml")));
    // The two results differ here: odeslani() is true because the XML was saved, while t0soupdpp
    // is false because the rows for the month close were not stored.
    EXPECT_FALSE(t0soupdpp(*panel, [&](VpdppDialog& dlg) { EXPECT_TRUE(dlg.odeslani()); }));
    EXPECT_EQ(dialogs.messages().last().box.icon, ui::Icon::Stop);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Kopírování do souboru MESIC_DPP.DBF se nezdařilo.\nTato chyba má vliv na správný výpočet DPP ."));
}

TEST_F(DppReport, PeriodsBeforeJuly2024AreRefused)
{
    // 202406 is the last month before the limit of 202407, so this tests the boundary itself.
    panel->obdobi = panel->obdobi_o = panel->obdobi_v = 202406;
    bool shown = false;
    EXPECT_FALSE(t0soupdpp(*panel, [&](VpdppDialog&) { shown = true; }));
    // The refusal comes before the dialog is opened, so the callback is never reached.
    EXPECT_FALSE(shown);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Až od období 202407!"));
}
