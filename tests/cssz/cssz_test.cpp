// The ONZ notice record over a company's tables: filled from an employee, stored and loaded, its
// checks, and its employee element read back and validated against the 2022 schema.
#include "cssz/cssz.h"

#include "tests/payroll/run_fixture.h"
#include "tests/table_rows.h"

#include "records/psc.h"

#include "platform/codepage/codepage.h"
#include "vq_class/vq_proc.h"

#include <QFile>
#include <QProcess>

namespace dufo::test {
namespace {

using onz::cssz;

inline QDate d(int day, int month, int year) { return QDate(year, month, day); }

// A company with one complete employee, number 5, whose notice passes the checks as it stands.
// Each test spoils or extends a copy from filled(), so a failure points at the field it changed.
struct CsszTest : RunFixture {
    void SetUp() override
    {
        RunFixture::SetUp();
        // The postcode list comes with the installation's data, not with the company's tables.
        makeTable(tableFile(app, u"PSC"_qs, true), rec::tableFields<rec::PSC>(), {TagDef{u"PSC"_qs, u"PSC"_qs}}, {});
        for (const char* t : {"PRAC_CSSZ", "CSSZP", "PSC"})
            ASSERT_TRUE(openTable(app, QString::fromLatin1(t), {.inCompanyFolder = true})) << t;
        // Both tables are sought by key, the employee number and the postcode, so their orders
        // must be set before a record is filled.
        area("PRAC_CSSZ").setOrder(u"CCIS"_qs);
        area("PSC").setOrder(u"PSC"_qs);
        put("PSC", FieldRow().with(u"PSC", Value(Decimal(50002))).with(u"NAZPOST", Value(u"Hradec Králové 2"_qs)));
        put("POJ", FieldRow().with(u"JCIS", Value(Decimal(1))).with(u"JKOD", Value(Decimal(111))));
        WorkArea& dod = area("DOD");
        dod.goTop();
        // DULI is left empty on purpose of the fall-back: the employer's street is then taken from
        // the town. DNA1 and DNA2 together make the employer's name.
        for (const auto& [f, v] : std::initializer_list<std::pair<const char16_t*, Value>>{
                 {u"OSSZ_DEP", Value(Decimal(601))}, {u"DVARS", Value(Decimal(12345678))},
                 {u"DICO", Value(u"25596641"_qs)}, {u"DNA1", Value(u"Novák & syn"_qs)}, {u"DNA2", Value(u"s.r.o."_qs)},
                 {u"DULI", Value(u""_qs)}, {u"DOBE", Value(u"Hradec Králové"_qs)}, {u"DULIC", Value(u"12"_qs)},
                 {u"DPSC", Value(Decimal(50002))}, {u"CO_CNI", Value(u"CZ"_qs)}, {u"CO_CNT", Value(u"CZ"_qs)}})
            ASSERT_TRUE(dod.replace(QStringView(f), v));
        app.uz_datum = d(7, 3, 2025);
        addEmployee(5);
        // Messages from the set-up are dropped, so tests can demand that none were shown.
        dialogs.clear();
    }

    // The house number is a parameter so that a test can pass one longer than its field.
    void addEmployee(qint64 ccis, const QString& culic = u"1234"_qs)
    {
        put("PRAC", employee(ccis)
                        .with(u"CRODC", Value(u"800101/1238"_qs))
                        .with(u"CPRI", Value(u"Novák"_qs))
                        .with(u"CJME", Value(u"Jan"_qs))
                        .with(u"CRPRI", Value(u"Novák"_qs))
                        .with(u"CNAR", Value(d(1, 1, 1980)))
                        .with(u"CSTAV", Value(u"ženatý"_qs))
                        .with(u"CSTATP", Value(u"CZ"_qs))
                        .with(u"CULI", Value(u"Dlouhá"_qs))
                        .with(u"CULIC", Value(culic))
                        .with(u"CPSC", Value(Decimal(50002)))
                        .with(u"COBE", Value(u"Hradec Králové"_qs))
                        .with(u"CDATZ", Value(d(1, 2, 2025)))
                        .with(u"CPOJ", Value(Decimal(1))));
        put("PRAC_CSSZ", FieldRow()
                             .with(u"CCIS", Value(Decimal(ccis)))
                             .with(u"CNARM", Value(u"Jičín"_qs))
                             .with(u"JB_REL", Value(u"1"_qs))
                             .with(u"JB_PER", Value(u"CZ"_qs)));
    }

    // A notice of a start of employee 5, filled and ready for the 2022 schema.
    cssz filled(int act = 1)
    {
        cssz r(app, *s);
        // The kind of notice is set before filling, and napln leaves it in place.
        r.act = act;
        EXPECT_TRUE(r.napln(5));
        // Version 3 selects the 2022 rules in kontrola and is the version gen_xml accepts;
        // gen_xml9 takes version 2.
        r.verze = 3;
        r.sqnr = 1;
        return r;
    }

    QStringList messages() const
    {
        QStringList out;
        for (const auto& m : dialogs.messages())
            out << m.box.text;
        return out;
    }
};

TEST_F(CsszTest, FillsFromTheEmployeeAndTheEmployer)
{
    cssz r = filled();
    // The slash of 800101/1238 is dropped.
    EXPECT_EQ(r.cl_bno, u"8001011238"_qs);
    EXPECT_EQ(r.cls_mal, u"M"_qs);
    EXPECT_EQ(r.cls_sta, Decimal(2));
    EXPECT_EQ(r.cla_str, u"Dlouhá"_qs);
    EXPECT_EQ(r.cla_pnu, u"50002"_qs);
    // The post office is looked up by postcode and cut to five characters: "Hradec Králové 2"
    // becomes "Hrade".
    EXPECT_EQ(r.cla_pos, u"Hrade"_qs);
    EXPECT_EQ(r.cla_cnt, u"CZ"_qs);
    EXPECT_EQ(r.ins_cnr, Decimal(111));
    EXPECT_EQ(r.act, Decimal(1));
    EXPECT_EQ(r.dat, d(7, 3, 2025));
    EXPECT_EQ(r.dep, Decimal(601));
    // The two name fields are joined with one space.
    EXPECT_EQ(r.co_nam, u"Novák & syn s.r.o."_qs);
    EXPECT_EQ(r.co_str, u"Hradec Králové"_qs);  // no street: the town
    // No contact address: no postcode 0 looked up, no message.
    EXPECT_EQ(r.clc_pos, QString());
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
    EXPECT_EQ(r.apocet, 98);
    EXPECT_TRUE(r.kontrola()) << r.chyba.toStdString();
}

// A failed fill must leave the record as it was, so a value set beforehand has to survive. A null
// object is refused with its own message even though employee 5 exists.
TEST_F(CsszTest, StopsBeforeChangingAnything)
{
    cssz r(app, *s);
    r.cln_sur = u"x"_qs;
    EXPECT_FALSE(r.napln(77));
    EXPECT_EQ(dialogs.lastText(), u"Nenašel v PRAC."_qs);
    EXPECT_EQ(r.cln_sur, u"x"_qs);
    EXPECT_FALSE(r.napln(nullptr, 5));
    EXPECT_EQ(dialogs.lastText(), u"Nebyl předán parametr OBJEKT."_qs);
}

TEST_F(CsszTest, LongHouseNumberIsKeptWholeAndStoredCut)
{
    addEmployee(9, u"123456789"_qs);
    cssz r(app, *s);
    ASSERT_TRUE(r.napln(9));
    // Too long a house number is a warning, not a failure: napln has returned true and the record
    // keeps all nine digits. The cut to eight happens in the table field.
    EXPECT_TRUE(dialogs.lastText().endsWith(u"číslo popisné je delší než 8 míst - dojde k odříznutí pole !"_qs));
    EXPECT_EQ(r.cla_num, u"123456789"_qs);
    WorkArea& p = area("CSSZP");
    // uloz and nacti work on the current row of the named area, so the blank row appended here is
    // the one written and then read back.
    ASSERT_TRUE(p.appendBlank());
    ASSERT_TRUE(r.uloz(u"CSSZP"_qs));
    cssz back(app, *s);
    back.nacti(u"CSSZP"_qs);
    // Character fields come back padded with spaces, hence the trimming.
    EXPECT_EQ(back.cla_num.trimmed(), u"12345678"_qs);
    EXPECT_EQ(back.cl_bno.trimmed(), u"8001011238"_qs);
    EXPECT_EQ(back.co_str, QString());  // loaded: no fall-back to the town
}

TEST_F(CsszTest, BirthNumbers)
{
    // Four ways to be valid: 8001011238 divides by 11; the first nine digits of 7001010050 leave
    // 10, which is written as check digit 0; 530101123 has nine digits and so no check digit;
    // 0472011243 has month 72, a woman born in February with the extra 20 allowed from 2004.
    for (const char* ok : {"8001011238", "7001010050", "530101123", "0472011243"})
        EXPECT_TRUE(cssz::k_rc(Value(QString::fromLatin1(ok)))) << ok;
    // 8001011234 leaves a remainder of 7. 8022011239 does divide by 11, but its month 22 uses the
    // extra 20, which a birth in 1980 can't have.
    for (const char* bad : {"8001011234", "8022011239"})
        EXPECT_FALSE(cssz::k_rc(Value(QString::fromLatin1(bad)))) << bad;
    // One employee of remainder 10 no longer blocks his notice.
    cssz r = filled();
    r.cl_bno = u"7001010050"_qs;
    EXPECT_TRUE(r.kontrola()) << r.chyba.toStdString();
}

TEST_F(CsszTest, KindsOfActivityTToZAreAgreements)
{
    cssz r = filled();
    for (const char* kind : {"X", "Z", "T", "1", "A"}) {
        r.jb_rel = QString::fromLatin1(kind);
        EXPECT_TRUE(r.kontrola()) << kind << r.chyba.toStdString();
    }
    // An empty or blank kind, a digit without a meaning and a lower-case letter are all refused.
    // The record is reused, so the exact message also proves that kontrola starts chyba afresh
    // instead of adding to it.
    for (const char* kind : {"", " ", "0", "7", "x"}) {
        r.jb_rel = QString::fromLatin1(kind);
        EXPECT_FALSE(r.kontrola()) << kind;
        EXPECT_EQ(r.chyba, u"Chybně vyplněn druh činnosti!"_qs);
    }
}

TEST_F(CsszTest, ChecksGatherEveryFailedRule)
{
    cssz r = filled();
    r.dep = 0;
    // A name of spaces counts as missing.
    r.cln_fir = u"   "_qs;
    EXPECT_FALSE(r.kontrola());
    // kontrola does not stop at the first failure. The messages are separated by a carriage
    // return, with none after the last.
    EXPECT_EQ(r.chyba, u"Doplňte číslo okresu do informací o firmě!\rNení vyplněno jméno!"_qs);
    // Citizenship SK without a birth number passes the 2022 rules, never the 2008 ones.
    cssz k = filled();
    k.cl_bno.clear();
    k.cls_cnt = u"SK"_qs;
    EXPECT_TRUE(k.kontrola()) << k.chyba.toStdString();
    // Version 0 switches the same record to the 2008 rules. With jb_tim and jb_day filled, the
    // birth number is the one rule left to fail.
    k.verze = 0;
    k.jb_tim = 40;
    k.jb_day = 5;
    EXPECT_FALSE(k.kontrola());
    EXPECT_EQ(k.chyba, u"Chybné rodné číslo!"_qs);
}

// The rules depend on the end date: 31 March 2022 needs no unemployment data, one day later four
// messages appear. Filling un_rsn and un_typeemp settles all four, although the earnings stay
// empty.
TEST_F(CsszTest, UnemploymentRulesFromAprilTwentyTwentyTwo)
{
    cssz r = filled(2);
    r.jb_fro = d(1, 2, 2020);
    r.jb_to = d(31, 3, 2022);
    EXPECT_TRUE(r.kontrola()) << r.chyba.toStdString();
    r.jb_to = d(1, 4, 2022);
    EXPECT_FALSE(r.kontrola());
    EXPECT_EQ(r.chyba, u"Není nebo je neplatný kod druh zaměstnání!\rNení vypočítán čistý měsíční výdělek!\r"
                       u"Není vybráno, zda naleží odchodné/odbytné/odstupné!\rNení vybráno, zda bylo vyplaceno v plné výši!"_qs);
    r.un_rsn = u"1"_qs;
    r.un_typeemp = u"1"_qs;
    EXPECT_TRUE(r.kontrola()) << r.chyba.toStdString();
}

// All three rows fit rate × hours × 21.74, brought to a whole number. For example 175.25 × 7.5 ×
// 21.74 = 28574.51 gives 28575. fromMantissa(17525, 2) is 175.25 and fromMantissa(75, 1) is 7.5.
TEST(MonthlyGross, FromTheHourlyAverage)
{
    EXPECT_EQ(onz::mesicniHruba(Decimal::fromMantissa(20000, 2), Decimal(8)), Decimal(34784));
    EXPECT_EQ(onz::mesicniHruba(Decimal::fromMantissa(17525, 2), Decimal::fromMantissa(75, 1)), Decimal(28575));  // 28 574.51
    EXPECT_EQ(onz::mesicniHruba(Decimal::fromMantissa(25050, 2), Decimal(8)), Decimal(43567));  // 43 566.96
}

// The element wrapped in the batch root as the batch file has it, in windows-1250.
QString writeBatch(const QString& dir, const QString& element)
{
    // The name is fixed, so a second call in the same test replaces the first file.
    const QString path = dir + u"/onz.xml"_qs;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // The bytes must really be windows-1250, as the XML declaration says, or the parser would
    // misread the accented letters. The file is closed, and so flushed, when f goes out of scope
    // on return.
    f.write(encode(u"<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r"_qs + onz::rootStart(3) + element
                       + onz::rootEnd(3),
                   CodePage::Windows1250));
    return path;
}

// Returns an empty string for a valid file, otherwise what xmllint reported.
QString schemaErrors(const QString& file)
{
    QString dir = QStringLiteral(DUFO_SCHEMAS_DIR);
    // The schema folder set by the build is tried first, then the one beside the sources.
    if (!QFile::exists(dir + u"/ONZ2022_20230616.xsd"_qs))
        dir = QStringLiteral(DUFO_SOURCE_DIR "/../../shared/schemas");
    QProcess p;
    p.start(u"xmllint"_qs, {u"--noout"_qs, u"--schema"_qs, dir + u"/ONZ2022_20230616.xsd"_qs, file});
    p.waitForFinished();
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        return {};
    // The prefix keeps the result non-empty even if xmllint failed without writing a word, so a
    // failure can't pass for success.
    return u"xmllint: "_qs + QString::fromUtf8(p.readAllStandardError());
}

TEST_F(CsszTest, EveryFieldFilledValidatesAgainstTheSchema)
{
    // Kind 3 is a change. The optional addresses, the foreign insurer, the pension and the other
    // insurers are all filled, so every optional element listed below has to appear and still
    // satisfy the schema.
    cssz r = filled(3);
    r.fro = d(1, 3, 2022);  // a change valid before April 2022 carries the insurer
    r.cln_ona = u"Dvořák"_qs;
    r.cln_tit = u"Ing."_qs;
    r.cla_cnt = u"SK"_qs;
    r.clf_str = u"Dlouhá"_qs;
    r.clf_num = u"12"_qs;
    r.clf_pnu = u"50002"_qs;
    r.clf_cit = u"Hradec Králové"_qs;
    r.clf_pos = u"Hrade"_qs;
    r.clc_str = u"Krátká"_qs;
    r.clc_num = u"3"_qs;
    r.clc_pnu = u"11000"_qs;
    r.clc_cit = u"Praha"_qs;
    r.clc_cnt = u"CZ"_qs;
    r.clc_pos = u"Praha"_qs;
    r.jb_to = d(31, 12, 2025);
    r.jb_sme = true;
    r.fr_nam = u"Sociálna poisťovňa"_qs;
    r.fr_str = u"Ulica"_qs;
    r.fr_num = u"8"_qs;
    r.fr_pnu = u"81101"_qs;
    r.fr_cit = u"Bratislava"_qs;
    r.fr_cnt = u"SK"_qs;
    r.fr_id = u"12345"_qs;
    r.ps_typ = u"1"_qs;
    r.ps_tak = d(1, 1, 2021);
    r.inso_nam = u"Jiný orgán"_qs;
    r.insp_nam = u"Předchozí orgán"_qs;
    ASSERT_TRUE(r.gen_xml()) << r.chyba.toStdString();
    for (const char* e : {"<fdr ", "<cdr ", "<forin ", "<pens ", "<insh cnr=\"111\"/>", "<inso ", "<insp ",
                          " fro=\"2022-03-01\"", " sme=\"A\"", " ona=\"Dvořák\""})
        EXPECT_TRUE(r.xml.contains(QString::fromUtf8(e))) << e;
    // Lines end in a carriage return alone.
    EXPECT_FALSE(r.xml.contains(u'\n'));
    // Pins the order of the attributes and the indentation of five spaces a level.
    EXPECT_TRUE(r.xml.startsWith(u"<employee sqnr=\"1\" dep=\"601\" act=\"3\" dat=\"2025-03-07\" fro=\"2022-03-01\">\r"
                                 u"     <client bno=\"8001011238\">\r          <name sur=\"Novák\""_qs))
        << r.xml.toStdString();
    const QString path = writeBatch(dir.path(), r.xml);
    EXPECT_EQ(schemaErrors(path), QString());

    // An end from April 2022 with its unemployment information validates too.
    cssz e = filled(2);
    e.jb_fro = d(1, 2, 2020);
    e.jb_to = d(30, 6, 2025);
    e.un_typeemp = u"1"_qs;
    // The choices are numbers in the record and letters in the file: 1 is written as A and 2 as N.
    e.un_belong = 1;
    e.un_fullpay = 2;
    e.un_mltzpa = u"2"_qs;
    e.un_avgmone = 28500;
    e.un_rsnterr = 3;
    // The first pair of dates becomes one pensionperiod element, with un_penod01 as its start and
    // un_pendo01 as its end.
    e.un_penod01 = d(1, 2, 2020);
    e.un_pendo01 = d(30, 6, 2025);
    ASSERT_TRUE(e.gen_xml()) << e.chyba.toStdString();
    EXPECT_TRUE(e.xml.contains(u"<unemplcomp typeempl=\"1\" belong=\"A\" fullpay=\"N\" mltincomeZPA=\"2\" avgmonear=\"28500\" rsnterempl=\"3\">\r"
                               u"     <pensionperiod fro=\"2020-02-01\" to=\"2025-06-30\"/>\r     </unemplcomp>\r"_qs))
        << e.xml.toStdString();
    EXPECT_EQ(schemaErrors(writeBatch(dir.path(), e.xml)), QString());
}

TEST_F(CsszTest, EndBeforeAprilTwentyTwentyTwoHasNoUnemploymentElement)
{
    cssz r = filled(2);
    r.jb_to = d(31, 3, 2022);
    // A filled period does not bring the element back: the end date decides, and 31 March 2022 is
    // a day too early.
    r.un_penod01 = d(1, 1, 2020);
    ASSERT_TRUE(r.gen_xml()) << r.chyba.toStdString();
    EXPECT_FALSE(r.xml.contains(u"unemplcomp"_qs));
    // Empty optional values leave out the whole element or attribute rather than writing it empty.
    EXPECT_FALSE(r.xml.contains(u"<stat"_qs));
    EXPECT_FALSE(r.xml.contains(u" ona="_qs));
    EXPECT_TRUE(r.xml.contains(u"<job fro=\"2025-02-01\" to=\"2022-03-31\" rel=\"1\" sme=\"N\"/>"_qs)) << r.xml.toStdString();
    // One day later the same record gets its unemployment element, now with the reason alone.
    // un_penod01 is still set, but without an end date, and no period is written.
    r.jb_to = d(1, 4, 2022);
    r.un_rsn = u"1"_qs;
    ASSERT_TRUE(r.gen_xml());
    EXPECT_TRUE(r.xml.contains(u"     <unemplcomp rsn=\"1\">\r     </unemplcomp>\r"_qs)) << r.xml.toStdString();
}

// The five characters reserved in XML are replaced by entities in the output. That is not a
// refusal, so gen_xml succeeds and no message is shown.
TEST_F(CsszTest, ReservedCharactersAreEscaped)
{
    cssz r = filled();
    r.cln_sur = u"O'Brien"_qs;
    r.cln_tit = u"<Dr.> \"x\""_qs;
    ASSERT_TRUE(r.gen_xml()) << r.chyba.toStdString();
    EXPECT_TRUE(r.xml.contains(u"sur=\"O&apos;Brien\""_qs));
    EXPECT_TRUE(r.xml.contains(u"nam=\"Novák &amp; syn s.r.o.\""_qs));
    EXPECT_TRUE(r.xml.contains(u"tit=\"&lt;Dr.&gt; &quot;x&quot;\""_qs));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(CsszTest, RefusedOrMissingValuesFailTheNotice)
{
    cssz r = filled();
    r.dep = 0;
    EXPECT_FALSE(r.gen_xml());
    EXPECT_EQ(r.chyba, u"Chybí povinný údaj: dep\r"_qs);
    // The text is still built without the missing attribute, so a caller must go by the result of
    // gen_xml, not by whether xml is filled.
    EXPECT_TRUE(r.xml.startsWith(u"<employee sqnr=\"1\" act=\"1\""_qs)) << r.xml.toStdString();

    cssz c = filled();
    c.cln_sur = u"Novák 汉"_qs;  // cannot be written in windows-1250
    // An unwritable character drops the whole attribute, names it in chyba and also shows a
    // message with the employee's number and the value.
    EXPECT_FALSE(c.gen_xml());
    EXPECT_EQ(c.chyba, u"Nepřípustné znaky: sur\r"_qs);
    EXPECT_FALSE(c.xml.contains(u" sur="_qs));
    EXPECT_EQ(dialogs.lastText(), u"Pracovník:         5Nepřípustné znaky! Novák 汉"_qs);

    cssz v = filled();
    // A wrong version is refused before any text is made: xml stays empty, unlike in the two cases
    // above.
    v.verze = 2;
    EXPECT_FALSE(v.gen_xml());
    EXPECT_EQ(v.xml, QString());
    EXPECT_EQ(dialogs.lastText(), u"Věta verze 2008 - vygenerování neproběhlo."_qs);
}

// The older element is written by gen_xml9 for version 2 alone. It keeps an empty birth number as
// bno="" and an empty pens element, and it adds the ver attribute after the date.
TEST_F(CsszTest, TheTwoThousandNineElement)
{
    cssz r = filled();
    r.verze = 2;
    r.cl_bno.clear();
    ASSERT_TRUE(r.gen_xml9()) << r.chyba.toStdString();
    EXPECT_TRUE(r.xml.startsWith(u"<employee sqnr=\"1\" dep=\"601\" act=\"1\" dat=\"2025-03-07\" ver=\"2\">\r"
                                 u"     <client bno=\"\">\r"_qs))
        << r.xml.toStdString();
    EXPECT_TRUE(r.xml.contains(u"     <pens/>\r     <insh cnr=\"111\"/>\r"_qs)) << r.xml.toStdString();
    r.verze = 3;
    EXPECT_FALSE(r.gen_xml9());
    EXPECT_EQ(dialogs.lastText(), u"Věta verze do roku 2008 - vygenerování neproběhlo."_qs);
}

}  // namespace
}  // namespace dufo::test
