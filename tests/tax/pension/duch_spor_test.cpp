// The pension-savings reports of a period: who is listed and with which figures, the documents
// PDSHL1 and PDSNA1 against golden bytes, the attribute texts, the payer's sentence, the print's
// order and date, and the save (cancelled, written, refused, failed).

#include "tax/pension/duch_spor.h"
#include "tax/pension/duchod_sporeni.h"

#include "period_rows_fixture.h"
#include "tests/cssz/xmllint.h"

#include "settings/company_settings.h"
#include "vq_class/export/authority/checked_write.h"
#include "vq_class/print/print_fixture.h"

#include <QDir>
#include <QFile>

#include <cerrno>

using namespace dufo;
using namespace dufo::tax::pension;
using namespace dufo::testing;

namespace {

// Checks the pension-savings reports from the wage rows to the saved file and the print. SetUp
// writes seven employees and their components for March 2015; vytvorDuchSpor turns them into the
// XDUCH_SPOR cursor, radky reads that into rows, and generuj writes the document's bytes into txt.
// duch_spor starts from the panel and either saves or prints. This constant is the PDSHL1 expected
// for those employees, in windows-1250 bytes, so a change to the data in SetUp has to be matched
// here.
const QByteArray kPdshl1 =
    "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n"
    "<Pisemnost nazevSW=\"VIrizidozu\" verzeSW=\"1.0.0\">\n"
    "<PDSHL1 verzePis=\"01.01\">\n"
    "<VetaD dokument=\"HL1\" k_uladis=\"PDS\" c_ufo_cil=\"451\" hlas_typ=\"B\" rok=\"2015\" mesic=\"3\" kc_pojzaklcelk=\"24001\" "
    "kc_pojcelk=\"1200\"/>\n"
    "<VetaP c_pracufo=\"2001\" dic=\"12345678\" typ_ds=\"P\" zkrobchjm=\"D\xEDlna &amp; syn &quot;Kovo&quot;\" naz_obce=\"Praha\" "
    "psc=\"11000\" ulice=\"Lu\xE8n\xE1\" c_pop=\"12\" c_orient=\"\" sest_prijmeni=\"Mal\xE1\" sest_jmeno=\"Eva\" sest_titul=\"\" "
    "sest_telef=\"222333444\" sest_email=\"mala@example.cz\" opr_prijmeni=\"Velk\xFD\" opr_jmeno=\"Petr\" "
    "opr_postaveni=\"jednatel\"/>\n"
    "<VetaC c_rad=\"1\" c_popl=\"1234567\" prijmeni=\"Nov\xE1k\" jmeno=\"Jan\" ozn_vz=\"1\" kc_pojzaklad=\"10000\" "
    "kc_pojzaloha=\"500\" kc_srazaloha=\"600\"/>\n"
    "<VetaC c_rad=\"2\" c_popl=\"7654321\" prijmeni=\"Agentov\xE1\" jmeno=\"Ida\" ozn_vz=\"1\" kc_pojzaklad=\"6001\" "
    "kc_pojzaloha=\"300\" kc_srazaloha=\"300\"/>\n"
    "<VetaC c_rad=\"3\" c_popl=\"\" prijmeni=\"Pr\xE1zdn\xE1\" jmeno=\"Olga\" ozn_vz=\"1\" kc_pojzaklad=\"0\" kc_pojzaloha=\"0\" "
    "kc_srazaloha=\"0\"/>\n"
    "<VetaC c_rad=\"4\" c_popl=\"5550001\" prijmeni=\"\xC8" "erm\xE1k\" jmeno=\"Ale\x9A\" ozn_vz=\"1\" kc_pojzaklad=\"8000\" "
    "kc_pojzaloha=\"400\" kc_srazaloha=\"350\"/>\n"
    "</PDSHL1>\n"
    "</Pisemnost>\n";

// The employees cover the cases of the selection, and 1, 3, 5 and 7 are the ones listed. Component
// 497 is the base and 555 the advance; 792 lowers PREPLATEK and 892 raises it. The totals are
// 10000 + 6001 + 0 + 8000 = 24001 and 500 + 300 + 0 + 400 = 1200.
struct DuchSpor : PeriodRows {
    void SetUp() override
    {
        PeriodRows::SetUp();
        app.obdobi = Period(201503);
        panel->obdobi = panel->obdobi_o = panel->obdobi_v = 201503;
        prac0 = table("PRAC0", "PRAC", "CCIS");
        dod = table("DOD", "DOD");
        vyplaty = cursor("VYPLATY", {{"DPRAC", 'N', 10, 0}, {"DSLM", 'N', 3, 0}, {"DCASTKA", 'N', 12, 2}});
        // ZKR_FM holds dots, slashes and an accented letter, and has to come out as Dilnax in the
        // proposed file name, so that it cannot lead into another folder.
        add(dod, {{"DOBDZ", num(201503)}, {"XC_UFO", num(451)}, {"XC_UFO_UP", num(2001)}, {"DDIC", Value("CZ12345678")},
                  {"XTYP_DS", Value("P")}, {"XPO_NAZEV", Value(QString::fromUtf8("Dílna & syn \"Kovo\""))},
                  {"DOBE", Value("Praha")}, {"DPSC", num(11000)}, {"DULI", Value(QString::fromUtf8("Lučná"))},
                  {"DULIC", Value("12")}, {"DJME", Value(QString::fromUtf8("Malá"))}, {"DJME_JM", Value("Eva")},
                  {"DTEL", Value("222333444")}, {"DEMAIL", Value("mala@example.cz")},
                  {"XOPR_PRI", Value(QString::fromUtf8("Velký"))}, {"XOPR_JME", Value("Petr")},
                  {"XOPR_POST", Value("jednatel")}, {"ZKR_FM", Value(QString::fromUtf8("../Dílna/x"))}});
        person(1, "Novák", "Jan", "1234567", true);
        pay(1, 400, "10000");
        pay(1, 497, "10000");
        pay(1, 555, "500");
        // In the document this makes kc_srazaloha 500 + 100 = 600. For employee 7 the 50 overpaid
        // works the other way, 400 - 50 = 350.
        pay(1, 792, "100");  // not remitted: PREPLATEK -100
        person(2, "Agent", "Bez", "1111111", true, {{"AGENTURA", Value(true)}});  // agency, no rows: not listed
        person(3, "Agentová", "Ida", "7654321", true, {{"AGENTURA", Value(true)}});
        pay(3, 497, "6000.50");  // whole crowns
        pay(3, 555, "300");
        person(4, "Bezspoření", "Karel", "", false);  // no pension savings, whatever his rows
        pay(4, 497, "20000");
        pay(4, 555, "1000");
        person(5, "Prázdná", "Olga", "", true);  // employed, no rows: zeros
        // He left on 28 February, before the period starts, so he is not listed although he has
        // pension savings.
        person(6, "Odešlý", "Petr", "2222222", true, {{"CDATK", Value(QDate(2015, 2, 28))}, {"CVYR", Value(true)}});
        person(7, "Čermák", "Aleš", "5550001", true);
        pay(7, 497, "8000");
        pay(7, 555, "400");
        pay(7, 892, "50");  // overpaid
        pay(7, 792, "0");   // a zero row counts for nothing
    }
    // ccis also forms the end of CRODC, padded to four digits: 3 gives 750101/0003. The values in
    // more are written by replace after the row is added, so they rely on the new row being the
    // current one.
    void person(qint64 ccis, const char* cpri, const char* cjme, const char* sml, bool spori, Named more = {})
    {
        add(prac0, {{"CCIS", num(ccis)}, {"CPRI", Value(QString::fromUtf8(cpri))}, {"CJME", Value(QString::fromUtf8(cjme))},
                    {"CRODC", Value(QStringLiteral("750101/%1").arg(ccis, 4, 10, QLatin1Char('0')))},
                    {"DUCH_SML", Value(QString::fromLatin1(sml))}, {"DUCH_SPOR", Value(spori)},
                    {"CDATZ", Value(QDate(2010, 1, 1))}});
        for (const auto& [name, value] : more)
            ASSERT_TRUE(prac0->replace(QString::fromLatin1(name), value)) << name;
    }
    void pay(qint64 ccis, int slm, const char* amount)
    {
        add(vyplaty, {{"DPRAC", num(ccis)}, {"DSLM", num(slm)}, {"DCASTKA", Value(dec(amount))}});
    }
    // CompanySettings::read is given the table and no record number, so the table is first moved
    // to its top record, the one filled in SetUp.
    CompanySettings settings()
    {
        dod->goTop();
        return CompanySettings::read(*dod);
    }
    QStringList texts() const
    {
        QStringList t;
        for (const auto& m : dialogs.messages())
            t << m.box.text;
        return t;
    }
    // A file that cannot be opened reads as empty, which then fails the comparison with the golden
    // bytes.
    static QByteArray read(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Null until SetUp has assigned them; person, pay and settings use them without a check.
    WorkArea *prac0 = nullptr, *dod = nullptr, *vyplaty = nullptr;
};

}  // namespace

TEST_F(DuchSpor, ListsEveryoneWithPensionSavingsOfThePeriodInEmployeeOrder)
{
    WorkArea* x = vytvorDuchSpor(*panel);
    ASSERT_TRUE(x);
    EXPECT_EQ(x->alias(), "XDUCH_SPOR");
    // PORADI counts the listed people without gaps, so employee 3 is number 2. Employee 2, from an
    // agency and without rows, is left out, while employee 5 has no rows either but is listed with
    // zeros.
    EXPECT_EQ(rows(x, {"PORADI", "CCIS", "PRIJMENI", "JMENO", "CRODC", "DUCH_SML", "ZAKLAD", "ZALOHA", "PREPLATEK"}),
              (QList<QStringList>{{"1", "1", "Novák", "Jan", "750101/0001", "1234567", "10000", "500", "-100"},
                                  {"2", "3", "Agentová", "Ida", "750101/0003", "7654321", "6001", "300", "0"},
                                  {"3", "5", "Prázdná", "Olga", "750101/0005", "", "0", "0", "0"},
                                  {"4", "7", "Čermák", "Aleš", "750101/0007", "5550001", "8000", "400", "50"}}));
    EXPECT_TRUE(dialogs.messages().isEmpty()) << join(texts());
}

TEST_F(DuchSpor, MonthlyAndSubsequentReportsAgainstGoldenBytes)
{
    WorkArea* x = vytvorDuchSpor(*panel);
    ASSERT_TRUE(x);
    duchod_sporeni w;
    w.rok = 2015;
    w.mesic = 3;
    ASSERT_TRUE(w.generuj(radky(*x), settings()));
    EXPECT_EQ(w.txt, kPdshl1);
    EXPECT_EQ(w.kc_pojcelk, Decimal(1200));
    EXPECT_EQ(w.kc_pojzaklcelk, Decimal(24001));

    duchod_sporeni na;
    na.rok = 2015;
    na.mesic = 3;
    na.nasledne = true;
    ASSERT_TRUE(na.generuj(radky(*x), settings()));
    // Latin-1 maps each byte to one character, which is enough for the ASCII fragments searched
    // for in t. The name with a Czech letter is looked up in the raw bytes of na.txt.
    const QString t = QString::fromLatin1(na.txt);
    EXPECT_TRUE(t.contains("<PDSNA1 verzePis=\"01.01\">\n<VetaD dokument=\"NA1\" k_uladis=\"PDS\" c_ufo_cil=\"451\" rok=\"2015\"/>\n"))
        << t.toStdString();
    // kc_zalohapopl is 0, so the difference is the whole advance, 500 - 0 = 500. VetaS does the
    // same with the total, 1200 - 0 = 1200.
    EXPECT_TRUE(na.txt.contains("<VetaC prijmeni=\"Nov\xE1k\" jmeno=\"Jan\" c_popl=\"1234567\" mesic=\"3\" ozn_vz=\"1\" "
                                "kc_pojzaklad=\"10000\" kc_pojzaloha=\"500\" kc_zalohapopl=\"0\" kc_rozdilpopl=\"500\"/>\n"));
    EXPECT_TRUE(t.endsWith("<VetaS s_mesic=\"3\" kc_poslzaloha=\"0\" kc_pojcelk=\"1200\" kc_rozdil=\"1200\"/>\n</PDSNA1>\n</Pisemnost>\n"))
        << t.toStdString();
    EXPECT_EQ(na.txt.count("<VetaC "), 4);

    // a character windows-1250 cannot hold: refused with its attribute named
    std::vector<DuchSporRow> cizi = radky(*x);
    // One Cyrillic surname in the first row fails the document as a whole. w still holds the text
    // of the first run, so the empty txt also shows that a failure clears the earlier result.
    cizi[0].prijmeni = QString::fromUtf8("Жук");
    QString error;
    EXPECT_FALSE(w.generuj(cizi, settings(), &error));
    EXPECT_TRUE(w.txt.isEmpty());
    EXPECT_TRUE(error.contains("v poli prijmeni")) << error.toStdString();

    // nobody to list: both totals 0 and no VetaC
    duchod_sporeni empty;
    empty.rok = 2015;
    empty.mesic = 3;
    ASSERT_TRUE(empty.generuj({}, settings()));
    EXPECT_TRUE(empty.txt.contains("kc_pojzaklcelk=\"0\" kc_pojcelk=\"0\"/>\n"));
    EXPECT_FALSE(empty.txt.contains("<VetaC"));
}

TEST(PdsAttributes, ValueTexts)
{
    // Whole amounts lose their decimals and others are rounded to two places, 1234.567 giving
    // 1234.57. An invalid date gives an empty text.
    const std::pair<Value, const char*> cases[] = {
        {Value(Decimal(50)), "50"},
        {Value(dec("50.00")), "50"},
        {Value(dec("50.01")), "50.01"},  // a point, never a decimal comma
        {Value(dec("-100")), "-100"},
        {Value(dec("1234.567")), "1234.57"},
        {Value(QDate(1980, 2, 3)), "03.02.1980"},
        {Value(QDate()), ""},
        {Value(QStringLiteral("  Jan  ")), "Jan"},
    };
    for (const auto& [v, expected] : cases)
        EXPECT_EQ(hodnota(v), QString::fromLatin1(expected)) << v.toText().toStdString();
}

TEST(PdsAttributes, PayerSentenceCases)
{
    // The settings start out empty, so c_pracufo appears as 0 and unset texts as attributes with
    // an empty value rather than being left out.
    CompanySettings dod;
    dod.ddic = QStringLiteral("CZ12345678");
    dod.xtyp_ds = QStringLiteral("F");
    dod.xfo_pri = QStringLiteral("Dvořák");
    // Joining the attributes into one line lets the checks cover their order as well as their
    // values.
    const auto names = [](const Attributes& a) {
        QStringList n;
        for (const auto& [name, value] : a)
            n << name + u'=' + value;
        return n.join(u' ');
    };
    // a natural person without a representative: his names, no authorised person
    QString t = names(gen_vp(dod));
    EXPECT_TRUE(t.startsWith("c_pracufo=0 dic=12345678 typ_ds=F prijmeni=Dvořák jmeno= titul= naz_obce=")) << t.toStdString();
    EXPECT_FALSE(t.contains("opr_"));
    // the pension-savings variable symbol in place of the tax number
    dod.dvar_duch = 1234567890;
    EXPECT_TRUE(names(gen_vp(dod)).contains("dic=1234567890 "));
    // a natural representative with a listed code
    dod.xzast_typ = QStringLiteral("F");
    // The trailing space is dropped, and 1 counts as a listed code.
    dod.xzast_kod = QStringLiteral("1 ");
    dod.xzast_pri = QStringLiteral("Zástupce");
    dod.xzast_dat = QDate(1970, 5, 6);
    EXPECT_TRUE(names(gen_vp(dod)).endsWith("sest_email= zast_kod=1 zast_typ=F zast_prijmeni=Zástupce zast_jmeno= "
                                            "zast_dat_nar=06.05.1970 zast_ev_cislo="))
        << names(gen_vp(dod)).toStdString();
    // a legal person whose representative's code is not listed: the authorised person only
    dod.xtyp_ds = QStringLiteral("L");
    dod.xzast_typ = QStringLiteral("P");
    // The other data of the representative are still set in dod, yet the unlisted code keeps out
    // the zast_ attributes. The payer being a legal person brings in the opr_ ones, even with
    // empty values.
    dod.xzast_kod = QStringLiteral("5a");
    EXPECT_TRUE(names(gen_vp(dod)).endsWith("sest_email= opr_prijmeni= opr_jmeno= opr_postaveni="));
    EXPECT_FALSE(names(gen_vp(dod)).contains("zast_"));
}

TEST_F(DuchSpor, PrintFollowsTheCompanysSortAndCarriesTheReportDate)
{
    dufo::test::FakeOutput output;
    dufo::test::PrintAtOnce atOnce;
    app.reportOutput = &output;
    app.tiskwDialog = &atOnce;
    // This setting switches the print to surname order. In Czech collation Č comes right after C,
    // so that surname stands between those in A and N; by character code it would be the last.
    ASSERT_TRUE(dod->replace(u"A_TRIDIT", Value(true)));
    int asked = 0;
    EXPECT_TRUE(duch_spor(*panel, false, [&] {
        ++asked;
        return QDate(2015, 4, 10);
    }));
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(output.calls.size(), 1);
    // job refers into output.calls, so it is read before the second print adds another call.
    const print::ReportJob& job = output.calls[0].job;
    EXPECT_EQ(job.layout, "R1DUCH_SPOR");
    EXPECT_EQ(job.alias, "XDUCH_SPOR");
    ASSERT_TRUE(job.variables && job.variables->find("ldDatum1"));
    EXPECT_EQ(job.variables->find("ldDatum1")->date(), QDate(2015, 4, 10));
    EXPECT_EQ(job.variables->find("obdobiX")->integer(), 201503);
    // by surname in Czech order; the running numbers stay those of the employee order
    EXPECT_EQ(rows(panel->session.area("xDUCH_SPOR"), {"PRIJMENI", "PORADI"}),
              (QList<QStringList>{{"Agentová", "2"}, {"Čermák", "4"}, {"Novák", "1"}, {"Prázdná", "3"}}));

    // " ne" in the date dialog: printed with an empty date; by number without the sort setting
    ASSERT_TRUE(dod->replace(u"A_TRIDIT", Value(false)));
    EXPECT_TRUE(duch_spor(*panel, false, [] { return QDate(); }));
    ASSERT_EQ(output.calls.size(), 2);
    EXPECT_FALSE(output.calls[1].job.variables->find("ldDatum1")->date().isValid());
    EXPECT_EQ(rows(panel->session.area("xDUCH_SPOR"), {"CCIS"}), (QList<QStringList>{{"1"}, {"3"}, {"5"}, {"7"}}));
}

TEST_F(DuchSpor, TheFileIsSavedOnlyWhenWrittenWhole)
{
    const QString proposed = QStringLiteral("PDSHL1_201503_Dilnax_") + QDate::currentDate().toString(Qt::ISODate) + ".xml";

    // cancelled: no file, no message
    EXPECT_FALSE(duch_spor(*panel, true));
    ASSERT_EQ(dialogs.saveQuestions().size(), 1);
    EXPECT_EQ(dialogs.saveQuestions()[0].caption, "Vytvořit soubor");
    EXPECT_EQ(dialogs.saveQuestions()[0].proposed, proposed);
    EXPECT_EQ(dialogs.saveQuestions()[0].type, "xml");
    EXPECT_TRUE(dialogs.messages().isEmpty()) << join(texts());

    // written: the golden bytes, then the message; "č" is byte E8
    const QString target = dir.filePath("hlaseni.xml");
    // A queued path answers the next save question; without one, as in the call above, the
    // question counts as cancelled.
    dialogs.fileNext(target);
    EXPECT_TRUE(duch_spor(*panel, true));
    EXPECT_EQ(read(target), kPdshl1);
    EXPECT_TRUE(read(target).contains("ulice=\"Lu\xE8n\xE1\""));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Byl uložen soubor:\n") + QDir::toNativeSeparators(target));
    EXPECT_TRUE(xmllintWellFormed(target));

    // a subsequent report is proposed under its own name
    panel->chk_nasledne = true;
    EXPECT_FALSE(duch_spor(*panel, true));
    EXPECT_TRUE(dialogs.saveQuestions().last().proposed.startsWith("PDSNA1_201503_Dilnax_"));
    // Cleared again so that the failing save below is a PDSHL1 to the same target.
    panel->chk_nasledne = false;

    // a full disk: the failure shown, no success message, the old file kept
    dialogs.clear();
    dialogs.fileNext(target);
    // The replacement reports failure through -1 and errno, as the system call does. It stays in
    // force until it is reset, so the check in between is an EXPECT: an ASSERT would return early
    // and leave later saves failing.
    authority::setWriteCall([](int, const void*, size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    });
    EXPECT_FALSE(duch_spor(*panel, true));
    authority::setWriteCall({});
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_FALSE(dialogs.lastText().startsWith("Byl uložen soubor:")) << dialogs.lastText().toStdString();
    // The target still holds the bytes of the successful save, so a failed write must neither
    // truncate nor replace it.
    EXPECT_EQ(read(target), kPdshl1);
}
