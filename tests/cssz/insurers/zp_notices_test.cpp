// The health insurers' notices over a company of the period 2025/03: the list and its codes, the
// selection, the insurer's fixed records read back by an independent decoder (python3 with its own
// cp852 codec, slicing by the field table), the B2B XML parsed by xmllint, the export's checks,
// file names and report, and the collective notice list.

#include "tests/payroll/run_fixture.h"

#include "cssz/insurers/zp_notices.h"
#include "tests/vq_class/print/looking_dialog.h"
#include "tests/vq_class/print/print_fixture.h"
#include "vq_class/export/authority/checked_write.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

using namespace dufo;
using namespace dufo::cssz;
using dufo::test::RunFixture;

namespace {

// Day first, unlike QDate's own constructor, so that the dates in the tests read in the same order
// as the expected "d.M." texts.
QDate d(int day, int month, int year) { return QDate(year, month, day); }

// A company with two coded insurers, 11 and 21, one known insurer without a code, 13, and a
// pension fund, 90. Each test adds its own employees, builds the list with buildZpPrac and mostly
// narrows it to one insurer with buildZpPrac1 before looking at the records, the XML, the files or
// the print.
struct ZpNotices : RunFixture {
    // Folder that both coded insurers export to. It lies inside the fixture's directory and is
    // created in SetUp.
    QString exsoub;

    void SetUp() override
    {
        RunFixture::SetUp();
        exsoub = dir.path() + QStringLiteral("/zp");
        QDir().mkpath(exsoub);
        // The exported files are named after this number, for example "12345678.00".
        ASSERT_TRUE(area("DOD").replace(u"DICO", Value(QStringLiteral("12345678"))));
        // the demo insurers 11 (VZP) and 21 (OZP) get their codes; 13 stays without one
        setInsurer(11, 111, 1234567890, exsoub);
        setInsurer(21, 207, 555, exsoub);
        // JDPP is what sets this row apart from the health insurers; the insurer list must leave
        // it out.
        put("POJ", FieldRow().with(u"JCIS", Value(Decimal(90))).with(u"JNAZ", Value("Penzijní fond")).with(u"JDPP", Value(true)));
    }

    // Writes all three fields to the first row with this number and stops there. A number that POJ
    // lacks fails the test, but FAIL() returns from this helper only, so the calling test runs on.
    void setInsurer(int jcis, int jkod, qint64 jvar, const QString& folder)
    {
        WorkArea& poj = area("POJ");
        for (bool more = poj.goTop(); more && !poj.eof(); more = poj.skip(1))
            if (poj.value(u"JCIS")->number().toInt() == jcis) {
                ASSERT_TRUE(poj.replace({{poj.fieldIndex(u"JKOD"), Value(Decimal(jkod))},
                                         {poj.fieldIndex(u"JVAR"), Value(Decimal(jvar))},
                                         {poj.fieldIndex(u"EXSOUB"), Value(folder)}}));
                return;
            }
        FAIL() << "no insurer " << jcis;
    }

    // A null end means the employment goes on. Employees share one birth number unless the test
    // gives another, so where the list's order by insured's number matters, the test passes a
    // different one.
    void person(qint64 ccis, const char* pri, const char* jme, int cpoj, const QDate& start, const QDate& end = {},
                const char* rodc = "8001011238")
    {
        put("PRAC", employee(ccis)
                        .with(u"CPRI", Value(QString::fromUtf8(pri)))
                        .with(u"CJME", Value(QString::fromUtf8(jme)))
                        .with(u"CPOJ", Value(Decimal(cpoj)))
                        .with(u"CRODC", Value(QString::fromLatin1(rodc)))
                        .with(u"CULI", Value(QStringLiteral("Dlouhá")))
                        .with(u"CULIC", Value(QStringLiteral("12")))
                        .with(u"COBE", Value(QStringLiteral("Praha")))
                        .with(u"CPSC", Value(Decimal(11000)))
                        .with(u"CDATZ", Value(start))
                        .with(u"CDATK", Value(end)));
    }

    // An employee of insurer 11 with a nine-digit birth number and a street that with its house
    // number is longer than a fixed record's field.
    void longAddress(qint64 ccis, const char* pri, const char* jme, const QDate& start, const QDate& end = {})
    {
        // The street alone is 30 characters, exactly the width of the fixed field. With a blank
        // and "1000/12a" it comes to 39, so the fixed record loses the whole house number while
        // the XML keeps it.
        put("PRAC", employee(ccis)
                        .with(u"CPRI", Value(QString::fromUtf8(pri)))
                        .with(u"CJME", Value(QString::fromUtf8(jme)))
                        .with(u"CPOJ", Value(Decimal(11)))
                        .with(u"CRODC", Value("530101/123"))
                        .with(u"CULI", Value("Nábřeží Kapitána Jaroše a spol"))
                        .with(u"CULIC", Value("1000/12a"))
                        .with(u"COBE", Value("Ústí nad Labem"))
                        .with(u"CPSC", Value(Decimal(40001)))
                        .with(u"CDATZ", Value(start))
                        .with(u"CDATK", Value(end)));
    }

    // The rows of an area as "ccis kod date tick" texts.
    static QStringList rows(WorkArea& a)
    {
        // A ticked start gives "1 P 3.3. x". A row without a code gives its number and two blanks,
        // as in "2  ", and a padding row gives "0  ". The walk sees only rows that the area's
        // filter shows, and it moves the record pointer to the end.
        QStringList out;
        for (bool more = a.goTop(); more && !a.eof(); more = a.skip(1))
            out << QStringLiteral("%1 %2 %3%4")
                       .arg(a.value(u"CCIS")->number().toInt())
                       .arg(a.value(u"KOD")->text().trimmed(), a.value(u"DATUMZM")->date().toString(QStringLiteral("d.M.")),
                            a.value(u"TISK")->logical() ? QStringLiteral(" x") : QString());
        return out;
    }

    QStringList texts() const
    {
        // Message texts in the order shown since the last dialogs.clear().
        QStringList out;
        for (const auto& m : dialogs.messages())
            out << m.box.text;
        return out;
    }

    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        // A file that cannot be opened reads as empty, so a size or prefix check on it fails
        // instead of crashing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(ZpNotices, codesOfAnEmploymentRowByItsDates)
{
    // Periods are written as year and month, and 202513 is the closing period after December. A
    // start in December 2025 (202512) lies before it and gives nothing, while one in January 2026
    // (202601) lies after it and gives P. An end in a later month than the start is not reported
    // yet in 202503, but an end in the start's own month is.
    const struct {
        QDate start, end;
        int period;
        const char* expected;
    } cases[] = {
        {d(3, 3, 2025), {}, 202503, "P 3.3."},
        {d(1, 5, 2025), {}, 202503, "P 1.5."},                       // a later period counts too
        {d(1, 1, 2020), d(31, 3, 2025), 202503, "O 31.3."},
        {d(1, 1, 2020), d(28, 2, 2025), 202503, ""},                 // ended before the period
        {d(3, 3, 2025), d(20, 3, 2025), 202503, "P 3.3. O 20.3."},   // starts and ends in the period
        {d(3, 3, 2025), d(30, 6, 2025), 202503, "P 3.3."},           // the end is due in its own period
        {d(1, 6, 2025), d(10, 6, 2025), 202503, "P 1.6. O 10.6."},   // both in one later period
        {d(1, 12, 2025), {}, 202513, ""},                            // the closing period: later years only
        {d(2, 1, 2026), {}, 202513, "P 2.1."},
    };
    for (const auto& c : cases) {
        QStringList got;
        // The codes are joined in the order returned, so the start must come before the end when a
        // row has both.
        for (const ZpChange& z : zpChanges(c.start, c.end, c.period))
            got << z.kod + QLatin1Char(' ') + z.datum.toString(QStringLiteral("d.M."));
        EXPECT_EQ(got.join(u' ').toStdString(), c.expected) << c.start.toString().toStdString();
    }
}

TEST_F(ZpNotices, listHoldsEveryEmploymentTickedWhenItHasACode)
{
    person(1, "Adamová", "Jana", 11, d(3, 3, 2025), d(20, 3, 2025));
    person(2, "Bílý", "Petr", 11, d(1, 1, 2010));
    person(3, "Černá", "Eva", 21, d(1, 1, 2010), d(31, 3, 2025), "7001010050");
    // This employee has both an ordinary birth number and a separate insured's number. The list
    // must take CRODC_ZP, which also sorts the row last, where goBottom() finds it.
    put("PRAC", employee(4).with(u"CPOJ", Value(Decimal(11))).with(u"CRODC", Value("8001011238"))
                    .with(u"CRODC_ZP", Value("9999999999")).with(u"CDATZ", Value(d(10, 3, 2025))));
    WorkArea* zp = buildZpPrac(*s, 202503);
    ASSERT_TRUE(zp);
    // ordered by the insured's number; the one who starts and ends in March twice
    EXPECT_EQ(rows(*zp).join(u',').toStdString(), "3 O 31.3. x,1 P 3.3. x,1 O 20.3. x,2  ,4 P 10.3. x");
    zp->goBottom();
    EXPECT_EQ(zp->value(u"CRODC")->text().trimmed(), QStringLiteral("9999999999"));
    EXPECT_EQ(zp->value(u"NAZPOJ")->text().trimmed(), QStringLiteral("VZP ČR"));

    // the view: insurer and "only changes"; hidden rows keep their tick
    setZpFilter(*zp, 0, true);
    // Five rows stand in the list, and employee 2 has no code, so "only changes" leaves four.
    EXPECT_EQ(rows(*zp).size(), 4);
    setZpFilter(*zp, 0, false);
    EXPECT_EQ(rows(*zp).size(), 5);
    setZpFilter(*zp, 21, false);
    EXPECT_EQ(rows(*zp).join(u',').toStdString(), "3 O 31.3. x");
    // The filter still shows insurer 21 alone, so just that one row loses its tick.
    untickShown(*zp);
    setZpFilter(*zp, 0, true);
    // Row 3 is unticked but still shown: "only changes" goes by the code, not by the tick. The
    // other rows kept their ticks while they were hidden.
    EXPECT_EQ(rows(*zp).join(u',').toStdString(), "3 O 31.3.,1 P 3.3. x,1 O 20.3. x,4 P 10.3. x");
}

TEST_F(ZpNotices, selectionOrderedByCodeAndNameAndPaddedToFourForPrint)
{
    person(1, "Šebek", "Jan", 11, d(3, 3, 2025));
    person(2, "Čech", "Jan", 11, d(4, 3, 2025));
    person(3, "Adam", "Jan", 11, d(1, 1, 2010), d(31, 3, 2025));
    person(4, "Cihla", "Jan", 11, d(5, 3, 2025));
    person(5, "Hora", "Jan", 11, d(6, 3, 2025));
    person(6, "Jiný", "Jan", 21, d(6, 3, 2025));
    WorkArea* zp = buildZpPrac(*s, 202503);
    ASSERT_TRUE(zp);
    // The third argument picks the insurer, so employee 6 of insurer 21 is left out. The last one
    // asks for padding: five notices become eight rows, the added ones with number 0 and no code.
    WorkArea* sel = buildZpPrac1(*s, *zp, 11, true, true);
    ASSERT_TRUE(sel);
    // Czech collation: C before Č, H after Č (ch after h), Š after S
    EXPECT_EQ(rows(*sel).join(u',').toStdString(), "3 O 31.3. x,4 P 5.3. x,2 P 4.3. x,5 P 6.3. x,1 P 3.3. x,0  ,0  ,0  ");
    // four rows stay four; none give none; the export pads nothing
    for (bool more = zp->goTop(); more && zp->value(u"CCIS")->number().toInt() != 5; more = zp->skip(1)) {
    }
    ASSERT_TRUE(zp->replace(u"TISK", Value(false)));
    EXPECT_EQ(buildZpPrac1(*s, *zp, 11, true, true)->recordCount(), 4u);
    EXPECT_EQ(buildZpPrac1(*s, *zp, 13, true, true)->recordCount(), 0u);
    EXPECT_EQ(buildZpPrac1(*s, *zp, 11, true, false)->recordCount(), 4u);
    // a copied row is a second notice of the same person
    ASSERT_TRUE(zp->goTop());
    // Copies the row the list stands on, here the first, and raises the count from six to seven.
    ASSERT_TRUE(copyZpRow(*zp));
    EXPECT_EQ(zp->recordCount(), 7u);
}

// The fixed records read back by python3: 138 bytes a record, each field sliced by the table.
TEST_F(ZpNotices, fixedRecordsAre138BytesInCodePage852)
{
    person(1, "Šťastná", "Žofie", 11, d(3, 3, 2025));
    longAddress(2, "Novák & syn", "Jan", d(1, 1, 2010), d(31, 3, 2025));
    // Has neither a house number nor a postcode, to show what the address fields hold when a part
    // is missing.
    put("PRAC", employee(3).with(u"CPRI", Value("Bez")).with(u"CJME", Value("Adresy")).with(u"CPOJ", Value(Decimal(11)))
                    .with(u"CRODC", Value("8001011238")).with(u"CULI", Value("Krátká")).with(u"CDATZ", Value(d(2, 3, 2025))));
    WorkArea* zp = buildZpPrac(*s, 202503);
    WorkArea* sel = buildZpPrac1(*s, *zp, 11, true, false);
    QString error;
    const QByteArray bytes = zpFixedRecords(*sel, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const QString file = dir.path() + QStringLiteral("/records.00");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();

    // The widths add up as 1 + 10 + 30 + 24 + 8 + 30 + 30 + 5 = 138. Code page 852 has one byte
    // per character, so slicing the bytes and slicing the characters give the same fields. The
    // JSON goes out as plain ASCII with escapes, so the Czech letters do not depend on the locale
    // of the process.
    const char* decoder = R"(
import json, sys
data = open(sys.argv[1], 'rb').read()
widths = [('kod', 1), ('rc', 10), ('prijmeni', 30), ('jmeno', 24), ('datum', 8), ('ulice', 30), ('obec', 30), ('psc', 5)]
assert sum(w for _, w in widths) == 138
out = {'length': len(data), 'records': []}
for at in range(0, len(data), 138):
    rec, pos, fields = data[at:at + 138], 0, {}
    for name, w in widths:
        fields[name] = rec[pos:pos + w].decode('cp852')
        pos += w
    out['records'].append(fields)
print(json.dumps(out))
)";
    QProcess py;
    // With "-c" the program text is an argument of its own, so the file's path arrives as
    // sys.argv[1].
    py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(decoder), file});
    ASSERT_TRUE(py.waitForFinished(20000));
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    const QJsonObject o = QJsonDocument::fromJson(py.readAllStandardOutput()).object();
    // 414 bytes for three records leaves no room for a line end or a separator between them.
    EXPECT_EQ(o.value(u"length").toInt(), 3 * 138);
    const QJsonArray recs = o.value(u"records").toArray();
    ASSERT_EQ(recs.size(), 3);
    // A name missing from the record gives an empty string, which differs from a blank field of
    // full width.
    const auto field = [&](int r, const char* name) { return recs[r].toObject().value(QLatin1String(name)).toString(); };
    // O first, then the P rows by surname: Bez, Šťastná
    EXPECT_EQ(field(0, "kod"), u"O");
    EXPECT_EQ(field(0, "rc"), u"530101123 ");  // nine digits: a trailing blank
    // The ampersand stays one character in the fixed record; the same character is escaped in the
    // XML.
    EXPECT_EQ(field(0, "prijmeni"), QStringLiteral("Novák & syn").leftJustified(30));  // no entity here
    EXPECT_EQ(field(0, "datum"), u"31032025");
    EXPECT_EQ(field(0, "ulice"), QStringLiteral("Nábřeží Kapitána Jaroše a spol"));  // cut at 30
    EXPECT_EQ(field(0, "obec"), QStringLiteral("Ústí nad Labem").leftJustified(30));
    EXPECT_EQ(field(0, "psc"), u"40001");
    EXPECT_EQ(field(1, "ulice"), QStringLiteral("Krátká").leftJustified(30));  // no house number: no blank after
    EXPECT_EQ(field(1, "psc"), u"     ");  // postcode 0 is none
    EXPECT_EQ(field(2, "prijmeni"), QStringLiteral("Šťastná").leftJustified(30));
    EXPECT_EQ(field(2, "jmeno"), QStringLiteral("Žofie").leftJustified(24));
    EXPECT_EQ(field(2, "datum"), u"03032025");
    EXPECT_EQ(field(2, "ulice"), QStringLiteral("Dlouhá 12").leftJustified(30));
    EXPECT_EQ(field(2, "psc"), u"11000");
    // the bytes of code page 852 themselves: Š is 0xE6, ť 0x9C
    EXPECT_EQ(bytes.mid(2 * 138 + 11, 2), QByteArray("\xE6\x9C"));

    // an empty selection is an empty file
    EXPECT_TRUE(zpFixedRecords(*buildZpPrac1(*s, *zp, 13, true, false)).isEmpty());
}

TEST_F(ZpNotices, b2bXmlDeclaresItsCodePageAndEscapes)
{
    longAddress(2, "Šťastná & <syn>", "Žofie", d(3, 3, 2025));
    WorkArea* zp = buildZpPrac(*s, 202503);
    WorkArea* sel = buildZpPrac1(*s, *zp, 11, true, false);
    // The moment is passed in rather than read from the clock, so the message id checked below is
    // the same at every run.
    const QByteArray xml = zpB2bXml(*sel, 1234567890, QDateTime(d(7, 3, 2025), QTime(14, 5, 9)));
    // Lines end with a carriage return alone, which is why the text is split at that character.
    EXPECT_FALSE(xml.contains('\n'));
    // Latin-1 garbles the Czech letters of code page 852, but the lines compared below are pure
    // ASCII, which both encodings share.
    const QStringList lines = QString::fromLatin1(xml).split(u'\r', Qt::SkipEmptyParts);
    // A fatal check, because the indexes up to 12 below would run past the end of a shorter list.
    ASSERT_GE(lines.size(), 20);
    EXPECT_EQ(lines[0], QStringLiteral("<?xml version=\"1.0\" encoding=\"IBM852\"?>"));
    EXPECT_EQ(lines[2], QStringLiteral("<idZpravy>03.2025 14</idZpravy>"));
    EXPECT_EQ(lines[3], QStringLiteral("<idSubjektu>1234567890</idSubjektu>"));
    EXPECT_EQ(lines[9], QStringLiteral("\t<kodZmeny>P</kodZmeny>"));
    EXPECT_EQ(lines[10], QStringLiteral("\t<datumZmeny>2025-03-03</datumZmeny>"));
    // The slash is removed as in the fixed record, but nine digits get no trailing blank here.
    EXPECT_EQ(lines[11], QStringLiteral("\t<cisloPojistence>530101123</cisloPojistence>"));

    // parsed by libxml2 from the declared code page: the Czech texts come back whole
    const QString file = dir.path() + QStringLiteral("/b2b.xml");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(xml);
    f.close();
    QProcess lint;
    // "--encode UTF-8" makes xmllint write its output in UTF-8 whatever the input declares, so the
    // result can be read with fromUtf8.
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--encode"), QStringLiteral("UTF-8"), file});
    ASSERT_TRUE(lint.waitForFinished(20000));
    ASSERT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
    const QString parsed = QString::fromUtf8(lint.readAllStandardOutput());
    // xmllint escapes the text again when it writes it out. Seeing a single "&amp;" therefore
    // means the XML was escaped once; a double escape would show as "&amp;amp;".
    EXPECT_TRUE(parsed.contains(QStringLiteral("<prijmeni>Šťastná &amp; &lt;syn&gt;</prijmeni>"))) << parsed.toStdString();
    EXPECT_TRUE(parsed.contains(QStringLiteral("<ulice>Nábřeží Kapitána Jaroše a spol 1000/12a</ulice>")));
    EXPECT_TRUE(parsed.contains(QStringLiteral("<obec>Ústí nad Labem</obec>")));

    // without rows: the message without employee lines
    const QByteArray empty = zpB2bXml(*buildZpPrac1(*s, *zp, 13, true, false), 1, QDateTime::currentDateTime());
    EXPECT_FALSE(empty.contains("kodZmeny"));
    // The employer's element is still written, opened and closed with nothing but the line end
    // between.
    EXPECT_TRUE(empty.contains("<oznameniZamestnavatele>\r</oznameniZamestnavatele>"));
}

TEST_F(ZpNotices, fileNamesByInsurerAndPartnerlink)
{
    // The Partnerlink flag changes the name in two ways: codes 111 and 211 switch to the XML
    // extension, and the others get a prefix with their short name and keep ".00". "{HOZ}" is part
    // of the expected name as it stands. The number is passed with blanks around it, which must
    // not reach the name.
    const struct {
        int jkod;
        bool partlink;
        const char* name;
    } cases[] = {
        {111, false, "12345678.00"},  {111, true, "12345678.XML"},           {211, true, "12345678.XML"},
        {201, true, "(VOZP)-{HOZ}-12345678.00"}, {205, true, "(CPZP)-{HOZ}-12345678.00"},
        {207, true, "(OZP)-{HOZ}-12345678.00"},  {209, true, "(ZPS)-{HOZ}-12345678.00"},
        {213, true, "(RBP)-{HOZ}-12345678.00"},  {213, false, "12345678.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zpFileName(c.jkod, c.partlink, QStringLiteral(" 12345678 ")).toStdString(), c.name) << c.jkod;
    // a name from data keeps letters, digits, blank, "_" and "-" only
    EXPECT_EQ(zpFileName(111, false, QStringLiteral("../12\\34/5:6*")), QStringLiteral("123456.00"));
    // Dropping the slash leaves the blanks on both sides of it, hence the two in a row.
    EXPECT_EQ(zpSafeName(QStringLiteral("Firma s.r.o. / Praha_1-x")), QStringLiteral("Firma sro  Praha_1-x"));
    EXPECT_TRUE(zpExportable(209));
    EXPECT_FALSE(zpExportable(333));
    EXPECT_EQ(zpLayout(211), QStringLiteral("r0zpzpmvcr"));
    // A code without a form of its own falls back to the general form, although it cannot be
    // exported.
    EXPECT_EQ(zpLayout(333), QStringLiteral("r0zp1"));
}

TEST_F(ZpNotices, exportRefusesAndReportsOnlyAVerifiedWrite)
{
    person(1, "Adamová", "Jana", 11, d(3, 3, 2025));
    person(2, "Bílý", "Petr", 13, d(4, 3, 2025));
    WorkArea* zp = buildZpPrac(*s, 202503);
    const QString portal =
        QStringLiteral("Přihlašovací údaje na jednotlivé pojištovny je třeba řešit na portálech jednotlivých pojišťoven.");

    // Insurer 55 is not in POJ. The notice about the portals comes first and the reason for the
    // refusal second, so the later checks read the message at index 1.
    EXPECT_FALSE(zpExport(app, *s, *zp, 55, true, false));
    EXPECT_EQ(texts(), (QStringList{portal, QStringLiteral("Neznámá pojišťovna nebo není nastaven kód.")}));
    EXPECT_EQ(dialogs.messages().front().box.icon, ui::Icon::Stop);
    dialogs.clear();
    EXPECT_FALSE(zpExport(app, *s, *zp, 13, true, false));
    EXPECT_EQ(texts().value(1), QStringLiteral("Export je možný pouze pro pojistovny, které maji vyplněný kód "
                                               "111,207,201,211,205,213,209."));
    dialogs.clear();
    // Insurer 21 keeps its code but loses its folder, so the export gets past the code check and
    // stops at the folder.
    setInsurer(21, 207, 555, QString());
    EXPECT_FALSE(zpExport(app, *s, *zp, 21, true, false));
    EXPECT_EQ(texts().value(1),
              QStringLiteral("V nastavení číselníku zdr. pojištoven není nastavena cesta na ukládaní souborů!"));

    // a write that fails: no success message, no file
    dialogs.clear();
    // Replaces the write call with one that fails as a full disk does, so the failure can be
    // tested without filling a real one.
    authority::setWriteCall([](int, const void*, size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    });
    QString written;
    EXPECT_FALSE(zpExport(app, *s, *zp, 11, true, false, &written));
    // Must be reset before the export below, or that one would fail as well.
    authority::setWriteCall({});
    EXPECT_FALSE(QFile::exists(exsoub + QStringLiteral("/12345678.00")));
    for (const QString& t : texts())
        EXPECT_FALSE(t.startsWith(QStringLiteral("Hlášení bylo uloženo do souboru"))) << t.toStdString();

    // written: the report after the write, the file in the insurer's folder
    dialogs.clear();
    ASSERT_TRUE(zpExport(app, *s, *zp, 11, true, false, &written));
    EXPECT_EQ(written, exsoub + QStringLiteral("/12345678.00"));
    // One record of 138 bytes: the other employee belongs to insurer 13 and is not in the
    // selection.
    EXPECT_EQ(readFile(written).size(), 138);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Hlášení bylo uloženo do souboru \n") + written);
    EXPECT_EQ(dialogs.messages().last().box.icon, ui::Icon::Information);
    // with Partnerlink VZP gets the XML
    ASSERT_TRUE(zpExport(app, *s, *zp, 11, true, true, &written));
    EXPECT_TRUE(written.endsWith(QStringLiteral("/12345678.XML")));
    EXPECT_TRUE(readFile(written).startsWith("<?xml version=\"1.0\" encoding=\"IBM852\"?>\r"));
}

TEST_F(ZpNotices, collectiveListHasBothNoticesAndFillsTypedEmployees)
{
    person(1, "Adamová", "Jana", 11, d(3, 3, 2025), d(20, 3, 2025));
    person(2, "Bílý", "Petr", 11, d(1, 1, 2010), d(31, 3, 2025), "7001010050");
    person(3, "Černá", "Eva", 21, d(5, 3, 2025));
    // Both notices of employee 1 are listed, the start before the end. Employee 2 has only an end
    // in the period, and employee 3 belongs to insurer 21, so three rows come out.
    WorkArea* pzp = buildPzp(*s, 11, 202503);
    ASSERT_TRUE(pzp);
    QStringList got;
    for (bool more = pzp->goTop(); more && !pzp->eof(); more = pzp->skip(1))
        got << QStringLiteral("%1 %2 %3 %4").arg(pzp->value(u"ZPCIS")->number().toInt())
                   .arg(pzp->value(u"KOD")->text(), pzp->value(u"ZPJME")->text().trimmed(),
                        pzp->value(u"DATZ")->date().toString(QStringLiteral("d.M.")));
    EXPECT_EQ(got.join(u',').toStdString(), "1 P Adamová Jana 3.3.,1 O Adamová Jana 20.3.,2 O Bílý Petr 31.3.");
    EXPECT_TRUE(pzpHasEmployee(*pzp));
    // printed through r0zp1's columns
    WorkArea* sel = pzpForPrint(*s, *pzp, QStringLiteral("VZP ČR"));
    ASSERT_EQ(sel->recordCount(), 3u);
    sel->goTop();
    EXPECT_EQ(sel->value(u"CPRI")->text().trimmed(), QStringLiteral("Adamová Jana"));
    EXPECT_EQ(sel->value(u"NAZPOJ")->text().trimmed(), QStringLiteral("VZP ČR"));
    // nobody of insurer 13: one blank row
    WorkArea* none = buildPzp(*s, 13, 202503);
    EXPECT_EQ(none->recordCount(), 1u);
    EXPECT_FALSE(pzpHasEmployee(*none));
    // typing an employee: name, insured's number and today's date; 0 clears; unknown refused
    none->goTop();
    EXPECT_FALSE(fillPzpRow(*s, *none, 77, d(7, 3, 2025)));
    ASSERT_TRUE(fillPzpRow(*s, *none, 3, d(7, 3, 2025)));
    EXPECT_EQ(none->value(u"ZPJME")->text().trimmed(), QStringLiteral("Černá Eva"));
    EXPECT_EQ(none->value(u"ZPRC")->text().trimmed(), QStringLiteral("8001011238"));
    // The date is the one passed in, 7 March, not the start of the employment on 5 March.
    EXPECT_EQ(none->value(u"DATZ")->date(), d(7, 3, 2025));
    // Number 0 counts as a success and empties the row again, whereas the unknown 77 above
    // returned false.
    ASSERT_TRUE(fillPzpRow(*s, *none, 0, d(7, 3, 2025)));
    EXPECT_TRUE(none->value(u"ZPJME")->text().trimmed().isEmpty());
    EXPECT_TRUE(none->value(u"DATZ")->date().isNull());
}

TEST_F(ZpNotices, printTakesTheInsurersFormOverTheSelectionPaddedToFour)
{
    test::LookingDialog seen;
    test::FakeOutput output;
    seen.app = &app;
    // The application keeps plain pointers to these two local objects, so they are cleared at the
    // end of the test before the objects go out of scope.
    app.tiskwDialog = &seen;
    app.reportOutput = &output;
    person(1, "Adamová", "Jana", 11, d(3, 3, 2025), d(20, 3, 2025));
    person(2, "Bílý", "Petr", 11, d(4, 3, 2025));
    person(3, "Černá", "Eva", 13, d(5, 3, 2025));
    WorkArea* zp = buildZpPrac(*s, 202503);
    const auto printed = [&](int jcis) {
        zpPrint(app, *s, *zp, jcis, true, d(7, 3, 2025), QStringLiteral("03/2025"));
        // The form, the alias and each row's code are joined by blanks. A padding row adds an
        // empty code, which shows as one more blank at the end: three notices end in one, a single
        // notice in three.
        QStringList out{seen.layout, seen.alias};
        for (const FieldRow& r : seen.rows)
            out << r.text(u"KOD").trimmed();
        return out.join(u' ');
    };
    EXPECT_EQ(printed(11), QStringLiteral("r0zpvzp ZP_PRAC1 O P P "));
    EXPECT_EQ(printed(13), QStringLiteral("r0zp1 ZP_PRAC1 P   "));  // no code of its own
    // Insurer 0 takes the notices of all insurers on the general form. There are four of them, so
    // nothing is padded.
    EXPECT_EQ(printed(0), QStringLiteral("r0zp1 ZP_PRAC1 O P P P"));
    app.tiskwDialog = nullptr;
    app.reportOutput = nullptr;
}

TEST_F(ZpNotices, insurerListLeavesOutPensionFunds)
{
    const auto list = zpInsurers(*s);
    ASSERT_FALSE(list.isEmpty());
    // Number 0 is the value that setZpFilter() and the print take as all insurers, so the first
    // entry can be passed on unchanged.
    EXPECT_EQ(list.front(), (std::pair<QString, int>{QStringLiteral("Všechny"), 0}));
    EXPECT_EQ(list.size(), 6);  // the five demo insurers after "Všechny"
    for (const auto& [name, number] : list)
        EXPECT_NE(number, 90) << name.toStdString();
}

}  // namespace
