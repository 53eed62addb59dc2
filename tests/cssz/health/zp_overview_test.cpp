// The health-insurance overview over a print panel of 2025/03 made in memory: who is reported to
// which insurer (POM), the totals of one insurer, the insurers' files byte for byte (fixed records
// sliced by their field tables, the XML read back by xmllint), where they are written, the write
// that fails, and the print of the overview and of the list.

#include "tests/outputs/panel_fixture.h"

#include "cssz/health/zp_overview.h"
#include "payroll/compute/rates.h"
#include "vq_class/export/authority/checked_write.h"

#include <QFile>
#include <QProcess>

using namespace dufo;
using namespace dufo::cssz;
using dufo::test::money;

namespace {

// Tests the health-insurance overview from wage rows to files and print. The fixture adds insurers
// to the print panel, and each test adds the employees it needs and builds POM, from which the
// totals of one insurer are summed. The file builders are also called directly with given totals
// and compared by bytes, while the export and print tests go through the whole path and check
// paths, messages and recorded jobs. POM has to be built after the employees and rows are in and
// before totals, export or print use it.
QString xmllintErrors(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file});
    // waitForFinished is false both after 30 seconds and when xmllint could not be started, so
    // either case gives this text and fails the test instead of passing unchecked.
    if (!p.waitForFinished(30000))
        return QStringLiteral("xmllint did not finish");
    // An empty string means a well-formed file; otherwise the parser's own messages are returned
    // for the failure output.
    return p.exitCode() == 0 ? QString() : QString::fromUtf8(p.readAllStandardError());
}

// A file that cannot be opened reads as empty, just like a file without content, so the export
// test checks for a non-empty result.
QByteArray readAll(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The panel with a company and six rows in the insurer table. An insurer is chosen by its JCIS,
// such as 21, while files and forms carry its JKOD, such as 211. The employees are left to the
// tests, because each needs its own.
struct ZpOverview : test::PanelFixture {
    void SetUp() override
    {
        PanelFixture::SetUp();
        settings({{"DICO", Value("12345678")},
                  {"DNA1", Value("Novák & syn <s.r.o.>")},
                  {"DULI", Value("Dlouhá")},
                  {"DULIC", Value("12")},
                  {"DOBE", Value("Praha")},
                  {"DPSC", Value(Decimal(11000))},
                  {"DTEL", Value("222/333 444")}});
        insurer(11, 111, "VZP");
        insurer(21, 211, "ZPMV");
        insurer(31, 207, "OZP");
        insurer(41, 205, "ČPZP");
        // Code 999 has neither a form nor a file format of its own, so this insurer gets the
        // general overview in print and a refusal on export.
        insurer(51, 999, "Neznámá");
        // The row with JDPP set must not be offered: the insurer list is expected to have six
        // entries, its heading and the five insurers above.
        ASSERT_TRUE(appendRow(*poj, FieldRow().with(u"JCIS", Value(Decimal(90))).with(u"JNAZ", Value("Penzijní fond")).with(u"JDPP", Value(true))));
    }

    void insurer(int jcis, int jkod, const char* jnaz, const QString& exsoub = {})
    {
        ASSERT_TRUE(appendRow(*poj, FieldRow()
                                        .with(u"JCIS", Value(Decimal(jcis)))
                                        .with(u"JKOD", Value(Decimal(jkod)))
                                        .with(u"JNAZ", Value(QString::fromUtf8(jnaz)))
                                        .with(u"JVAR", Value(Decimal(1234567890LL)))
                                        .with(u"EXSOUB", Value(exsoub))));
    }

    // An employee of insurer `cpoj`, kind `cpom`, with a health base and (unless 0) premiums.
    void person(qint64 ccis, int cpoj, int cpom, const char* base, const char* zpn = "0", const char* zpm = "0",
                std::initializer_list<std::pair<const char*, Value>> more = {})
    {
        employee(ccis, "Nováková", "Eva", {{"CPOJ", Value(Decimal(cpoj))}, {"CPOM", Value(Decimal(cpom))}, {"CRODC", Value("8551011234")}});
        for (const auto& [name, value] : more) {
            // The extra fields go to the last record, which relies on employee having just
            // appended it.
            ASSERT_TRUE(prac0->goBottom());
            ASSERT_TRUE(prac0->replace(QString::fromLatin1(name), value));
        }
        // Both rows carry the base. A premium of zero gets no row, and that matters, since a
        // premium makes a person reported whatever the base is.
        row(ccis, 400, money(base));
        row(ccis, 498, money(base));
        if (money(zpn) != 0)
            row(ccis, 510, money(zpn));
        if (money(zpm) != 0)
            row(ccis, 560, money(zpm));
    }

    // POM as "prac|poj|zaklz|zpno|ccish".
    QStringList pom()
    {
        EXPECT_TRUE(buildZpPom(*panel));
        // Without the area an empty list is returned, so the comparison in the test fails and no
        // null pointer is followed.
        WorkArea* p = session().area(kPom);
        return p ? rowsOf(*p, {"PRAC", "POJ", "ZAKLZ", "ZPNO", "CCISH"}) : QStringList();
    }

    ZpVolby volby(int jcis, bool partlink = false, bool opravny = false)
    {
        ZpVolby v;
        // The dates are constants, so names and contents come out the same on each run: due on
        // 20.4.2025, corrected on 2.5.2025 and made on 8.4.2025 at 14:30.
        v.obdobi = 202503;
        v.jcis = jcis;
        v.partlink = partlink;
        v.opravny = opravny;
        v.splatnost = QDate(2025, 4, 20);
        v.oprava = QDate(2025, 5, 2);
        v.ted = QDateTime(QDate(2025, 4, 8), QTime(14, 30));
        return v;
    }

    // The texts in the order they were shown, so that a test can compare the whole list and also
    // notice a message too many.
    QStringList texts() const
    {
        QStringList out;
        for (const auto& m : dialogs.messages())
            out << m.box.text;
        return out;
    }
};

TEST_F(ZpOverview, whoIsReportedFollowsTheKindAndTheYearsSmallExtentLimit)
{
    using namespace dufo::rates::cpom;
    // The cases below are placed around 4500. With another limit for this month the test stops
    // here, where the cause is plain.
    ASSERT_EQ(rates::at(202503).smallExtentLimit, 4500);
    // 4499.99 shows that the base is compared without rounding, and 4500 that the limit itself
    // already counts. In the last two cases cpom_zp alone differs, and it turns a base of 8000
    // from not reported to reported.
    const struct {
        int cpom;
        const char* base;
        bool premium, agency, cpom_zp, reported;
    } cases[] = {
        {kWorkActivity, "4499", false, false, false, false},  // below the 2025 limit
        {kWorkActivity, "4500", false, false, false, true},
        {kShortTerm, "4499.99", false, false, false, false},
        {kShortTerm, "4500", false, false, false, true},
        {kWorkActivity, "1000", true, false, false, true},    // a premium reports whatever the base
        {kMain, "0", false, false, false, true},
        {kMain, "30000", true, true, false, false},           // an agency worker never
        {kJobAgreement, "20000", false, false, false, false},
        {kStudent, "8000", false, false, false, false},
        {kContractual, "8000", false, false, false, false},
        {kContractual, "8000", false, false, true, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zpHlasen(202503, c.cpom, c.agency, c.cpom_zp, money(c.base), c.premium), c.reported)
            << c.cpom << " " << c.base;
    // up to 2008 the kind alone, an agency worker too
    EXPECT_TRUE(zpHlasen(200812, kWorkActivity, true, false, money("100"), false));
    // In 2008 kShortTerm is not reported even with a base of 9000, twice the limit that is enough
    // in 2025.
    EXPECT_FALSE(zpHlasen(200812, kShortTerm, false, false, money("9000"), true));

    // the same through POM: a DPČ base of 4,499 is not reported, 4,500 is
    person(1, 11, kWorkActivity, "4499");
    person(2, 11, kWorkActivity, "4500");
    person(3, 11, kMain, "30000", "2700", "1350");
    // An employee who is not reported stays in POM with insurer 0 and keeps the base, here 4499,
    // so the printed list can still show the person.
    EXPECT_EQ(pom(), QStringList({"1|0|4499|0|0", "2|11|4500|0|0", "3|11|30000|0|0"}));
}

TEST_F(ZpOverview, employeesWithoutRowsAreListedAndCorrectionsNet)
{
    using namespace dufo::rates::cpom;
    person(1, 11, kMain, "30000", "2700", "1350");
    // Row 891 is taken off and row 791 added, so ZPNO becomes 100 - 150 = -50, apart from the
    // regular premiums.
    row(1, 891, money("150"));
    row(1, 791, money("100"));
    // no wage rows: listed when employed and of a kind that counts
    employee(2, "Bez", "Mzdy", {{"CPOJ", Value(Decimal(11))}});
    // Employees 3, 4 and 5 each fail on one point: the kind kJobAgreement, an employment that
    // ended in February, before the month of the overview, and the agency flag.
    employee(3, "Dohoda", "DPP", {{"CPOJ", Value(Decimal(11))}, {"CPOM", Value(Decimal(kJobAgreement))}});
    employee(4, "Odešel", "Dřív", {{"CPOJ", Value(Decimal(11))}, {"CDATK", Value(QDate(2025, 2, 28))}, {"CVYR", Value(true)}});
    employee(5, "Agentura", "A", {{"CPOJ", Value(Decimal(11))}, {"AGENTURA", Value(true)}});
    // Employee 2 is listed with zeros. The last three have no line at all, unlike an unreported
    // person with wage rows, who would get one with insurer 0.
    EXPECT_EQ(pom(), QStringList({"1|11|30000|-50|0", "2|11|0|0|0"}));
}

TEST_F(ZpOverview, aFurtherEmploymentCountsOnceAndTheSumsAreWholeCrowns)
{
    using namespace dufo::rates::cpom;
    // The fractions show where rounding happens: 30000.40 + 5000.40 = 35000.80 gives 35001, while
    // rounding both bases first would give 35000.
    person(1, 11, kMain, "30000.40", "2700", "1350");
    // CCISH 1 ties this employment to employee 1, so one person is counted, while the money is
    // added up: 2700 + 1350 + 450 + 225 = 4725.
    person(2, 11, kFurther, "5000.40", "450", "225", {{"CCISH", Value(Decimal(1))}});
    person(3, 21, kMain, "20000", "1800", "900");
    // Row 796 adds to the premiums of insurer 21: 1800 + 900 + 10.50 makes the half crown that the
    // last check needs.
    row(3, 796, money("10.50"));
    // Called just to build POM; the returned rows are not needed here.
    pom();
    const ZpSoucty t = zpSoucty(*session().area(kPom), 11);
    EXPECT_EQ(t.pocet, 1);
    EXPECT_EQ(t.zaklad, money("35001"));
    EXPECT_EQ(t.pojist, money("4725"));
    const ZpSoucty t21 = zpSoucty(*session().area(kPom), 21);
    EXPECT_EQ(t21.pocet, 1);
    EXPECT_EQ(t21.pojist, money("2711"));  // 2,710.50 rounded
}

// The fixed records of March 2025, each field where its table puts it.
TEST_F(ZpOverview, theFixedRecordsOfMarch2025)
{
    // dico is the one company value that these records and their file names carry, so the rest
    // stays empty.
    ZpFirma f;
    f.dico = QStringLiteral("12345678");
    const ZpSoucty t{3, money("61500"), money("8303")};

    const ZpSoubor zpmv = zpSouborZpmv(f, t, volby(21), 211);
    EXPECT_EQ(zpmv.name, QStringLiteral("ZP-202503-211-12345678.txt"));
    // The length is asserted before the slices, which would come back short or empty from a record
    // that is cut off.
    ASSERT_EQ(zpmv.bytes.size(), 51);
    // The month takes two places from byte 16, filled with a space, and the year follows at 18.
    // From 22 come five places for the count and twelve for each sum with two decimals: 22 + 5 +
    // 12 + 12 = 51.
    EXPECT_EQ(zpmv.bytes, QByteArray("%H76R12345678    32025    3    61500.00     8303.00"));
    EXPECT_EQ(zpmv.bytes.mid(16, 2), QByteArray(" 3"));
    EXPECT_EQ(zpmv.bytes.mid(18, 4), QByteArray("2025"));
    // The fifth character tells the kind of overview: R for a regular one, O for a correction.
    EXPECT_EQ(zpSouborZpmv(f, t, volby(21, false, true), 211).bytes.left(5), QByteArray("%H76O"));

    const ZpSoubor vzp = zpSouborVzp(f, t, volby(11));
    EXPECT_EQ(vzp.name, QStringLiteral("12345678.00p"));
    ASSERT_EQ(vzp.bytes.size(), 50);
    // In this format the month is filled with a zero and the sums have no decimals. After the
    // first 16 bytes come ten places for the count and twelve for each sum: 16 + 10 + 12 + 12 =
    // 50.
    EXPECT_EQ(vzp.bytes, QByteArray("1234567800032025         3       61500        8303"));
    EXPECT_EQ(vzp.bytes.mid(10, 2) + vzp.bytes.mid(12, 4), QByteArray("032025"));

    const ZpSoubor portal = zpSouborPortal(f, t, volby(31), 207);
    EXPECT_EQ(portal.name, QStringLiteral("12345678.H00"));
    ASSERT_EQ(portal.bytes.size(), 61);
    // Insurer code, year and month start at byte 10, followed by five places for the count, ten
    // for each sum and the due date 20042025. The last nine bytes are blank in a regular overview
    // and bring the record to 61.
    EXPECT_EQ(portal.bytes, QByteArray("1234567800207202503    3     61500      830320042025         "));
    EXPECT_EQ(portal.bytes.mid(13, 4) + portal.bytes.mid(17, 2), QByteArray("202503"));
    // With partlink the file name gets a prefix with the insurer's short name. As a correction,
    // the record fills its last nine bytes with O and the correction date.
    const ZpSoubor opravny = zpSouborPortal(f, t, volby(31, true, true), 207);
    EXPECT_EQ(opravny.name, QStringLiteral("(OZP)-{PPPZ}-12345678.H00"));
    EXPECT_EQ(opravny.bytes.mid(52), QByteArray("O02052025"));
    EXPECT_EQ(zpSouborPortal(f, t, volby(41, true), 205).name, QStringLiteral("(CPZP)-{PPPZ}-12345678.H00"));

    // a figure that does not fit its field is refused, not cut
    const ZpSoubor tooBig = zpSouborZpmv(f, {3, money("1234567890"), money("1")}, volby(21), 211);
    // 1234567890.00 takes 13 characters and the field has 12. The bytes are then empty and the
    // error names the field, so there is no half-made record to write.
    EXPECT_TRUE(tooBig.bytes.isEmpty());
    EXPECT_TRUE(tooBig.error.contains(QStringLiteral("soucet zakladu"))) << tooBig.error.toStdString();
    // a name from data keeps only letters, digits, "_" and "-"
    f.dico = QStringLiteral("../x/1");
    // From ../x/1 the dots and slashes are dropped, which leaves x1 and no path in the name.
    EXPECT_EQ(zpSouborVzp(f, t, volby(11)).name, QStringLiteral("x1.00p"));
}

TEST_F(ZpOverview, theXmlFilesAreWellFormedWithTheirLinesInOrder)
{
    ZpFirma f;
    f.dico = QStringLiteral("12345678");
    f.dna1 = QStringLiteral("Novák & syn <s.r.o.>");
    f.duli = QStringLiteral("Dlouhá");
    f.dulic = QStringLiteral("12");
    f.dobe = QStringLiteral("Praha");
    f.dpsc = 11000;
    f.dtel = QStringLiteral("222/333 444");
    // The premiums can be negative, and both files must carry the sign.
    const ZpSoucty t{3, money("61500"), money("-50")};

    const ZpSoubor b2b = zpSouborVzpXml(f, t, volby(11, true), 111, 1234567890);
    EXPECT_EQ(b2b.name, QStringLiteral("ZP-202503-111-12345678.xml"));
    // Compared whole, because the lines end with a bare \r and the month is filled with a space.
    // idZpravy joins day, month, year and hour of the making, so 8.4.2025 14:30 gives 0804202514.
    const QByteArray expected =
        "<prehledPlatbyZamestnavateleB2BPozadavek\r"
        "xmlns=\"http://xmlns.gemsystem.cz/B2B/PrehledPlatbyZamestnavateleB2B/1\">\r"
        "<idZpravy>0804202514</idZpravy>\r<idSubjektu>1234567890</idSubjektu>\r<typSubjektu>zam</typSubjektu>\r"
        "<prehledPlatbyZamestnavatele>\r<prehled>\r<mesic> 3</mesic>\r<rok>2025</rok>\r"
        "<pocetZamestnancu>3</pocetZamestnancu>\r<soucetZakladu>61500</soucetZakladu>\r"
        "<soucetPojistneho>-50</soucetPojistneho>\r<datumSplatnosti>2025-04-20</datumSplatnosti>\r"
        "<datumPredani>2025-04-08</datumPredani>\r</prehled>\r</prehledPlatbyZamestnavatele>\r"
        "</prehledPlatbyZamestnavateleB2BPozadavek>\r";
    EXPECT_EQ(b2b.bytes, expected);

    const ZpSoubor xdp = zpSouborCpzp(f, t, volby(41, false, true), 205);
    EXPECT_EQ(xdp.name, QStringLiteral("ZP-202503-205-12345678.xml"));
    const QString text = QString::fromLatin1(xdp.bytes);
    EXPECT_TRUE(xdp.bytes.startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r<?xfa generator=\"XFA2_4\" APIVersion=\"2.6.7120.0\"?>\r"));
    // Lines are separated by \r alone in this file too.
    EXPECT_FALSE(xdp.bytes.contains('\n'));
    // The text is in windows-1250, where á is the single byte e1. Markup characters in the name
    // are escaped, and the slash in the phone number is dropped while its space stays. A
    // correction gives Typ 2 and the correction date as DatVyp.
    for (const char* part : {"<Typ>2</Typ>", "<ZamNaz>Nov\xe1k &amp; syn &lt;s.r.o.&gt;</ZamNaz>", "<ZamPSC>11000</ZamPSC>",
                             "<ZamTel>222333 444</ZamTel>", "<ObdHla>03/2025</ObdHla>", "<PocZam>3</PocZam>",
                             "<VymZak>61500</VymZak>", "<SumPoj>-50</SumPoj>", "<DatVyp>02.05.2025</DatVyp>",
                             "<pdf href=\"PPZ_2011_v30_CPZP_web.pdf\" xmlns=\"http://ns.adobe.com/xdp/pdf/\"/>\r</xdp:xdp>\r"})
        EXPECT_TRUE(xdp.bytes.contains(part)) << part;
    // A regular overview has Typ 1 instead, and its DatVyp is the due date.
    EXPECT_TRUE(zpSouborCpzp(f, t, volby(41), 205).bytes.contains("<Typ>1</Typ>\r"));
    EXPECT_TRUE(zpSouborCpzp(f, t, volby(41), 205).bytes.contains("<DatVyp>20.04.2025</DatVyp>"));

    for (const ZpSoubor* file : {&b2b, &xdp}) {
        const QString path = dir.filePath(file->name);
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file->bytes);
        // Closed before xmllint starts, so that no bytes are still in the buffer when the other
        // process reads the file.
        out.close();
        EXPECT_EQ(xmllintErrors(path), QString()) << file->name.toStdString();
    }
}

TEST_F(ZpOverview, theExportWritesIntoTheInsurersFolderAndReportsOnlyAWrittenFile)
{
    using namespace dufo::rates::cpom;
    person(1, 11, kMain, "30000", "2700", "1350");
    person(2, 21, kMain, "20000", "1800", "900");
    person(3, 31, kMain, "20000", "1800", "900");
    ASSERT_TRUE(buildZpPom(*panel));
    const QString zp = dir.filePath(QStringLiteral("ZPMV"));
    QDir().mkpath(zp);
    ASSERT_TRUE(poj->goTop());
    // The folder is stored relative and with a trailing backslash; the expected path has it under
    // the start folder with a forward slash.
    for (bool more = poj->goTop(); more && !poj->eof(); more = poj->skip())
        if (poj->value(u"JCIS")->number() == 21)
            ASSERT_TRUE(poj->replace(u"EXSOUB", Value(QStringLiteral("ZPMV\\"))));
    QDir().mkpath(dir.filePath(QStringLiteral("EXPORT")));

    const struct {
        int jcis;
        bool partlink;
        QString path;
    } cases[] = {
        {21, false, zp + QStringLiteral("/ZP-202503-211-12345678.txt")},       // the insurer's folder
        {31, false, dir.filePath(QStringLiteral("EXPORT/12345678.H00"))},      // the export folder
        {11, false, dir.filePath(QStringLiteral("12345678.00p"))},            // VZP text: the start folder
        {11, true, dir.filePath(QStringLiteral("EXPORT/ZP-202503-111-12345678.xml"))},
    };
    for (const auto& c : cases) {
        // Cleared in each round, so the texts compared at its end belong to this export alone.
        dialogs.clear();
        QString written;
        EXPECT_TRUE(zpExportPrehledu(app, session(), volby(c.jcis, c.partlink), &written)) << c.jcis;
        EXPECT_EQ(written, c.path);
        EXPECT_FALSE(readAll(c.path).isEmpty()) << c.path.toStdString();
        EXPECT_EQ(texts(), QStringList{QStringLiteral("Hlášení bylo uloženo do souboru \n") + c.path});
    }
    // Twelve bytes from 27 are the base field of this record. Employee 2 is the only one of
    // insurer 21, so it holds 20000.00.
    EXPECT_EQ(readAll(zp + QStringLiteral("/ZP-202503-211-12345678.txt")).mid(27, 12), QByteArray("    20000.00"));

    // a write that fails: a stop message, no success text, the old file unchanged
    const QByteArray before = readAll(cases[0].path);
    // Plays a full disk: the replaced write call reports ENOSPC and writes nothing.
    authority::setWriteCall([](int, const void*, size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    });
    dialogs.clear();
    settings({{"DICO", Value("12345678")}});
    // This export is a correction, whose fifth byte would be O and not R, so a file replaced in
    // spite of the error would differ from the bytes kept in before.
    EXPECT_FALSE(zpExportPrehledu(app, session(), volby(21, false, true)));
    // Put back right after the export, ahead of an ASSERT that could leave the test with the
    // failing call still in force for later ones.
    authority::setWriteCall({});
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].box.icon, ui::Icon::Stop);
    EXPECT_FALSE(texts().join(u' ').contains(QStringLiteral("uloženo")));
    EXPECT_EQ(readAll(cases[0].path), before);

    // a folder that does not exist is not created
    for (bool more = poj->goTop(); more && !poj->eof(); more = poj->skip())
        if (poj->value(u"JCIS")->number() == 31)
            ASSERT_TRUE(poj->replace(u"EXSOUB", Value(QStringLiteral("NENI"))));
    dialogs.clear();
    EXPECT_FALSE(zpExportPrehledu(app, session(), volby(31)));
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("NENI"))).exists());
    EXPECT_FALSE(texts().join(u' ').contains(QStringLiteral("uloženo")));

    // refusals
    const struct {
        int jcis;
        const char* text;
    } refused[] = {{0, "Vyberte zdravotní pojišťovnu."},
                   {51, "Pro zadanou pojišťovnu není export možný.\nOvěřte číslo ZP v nastavení pojišťoven."}};
    // 0 is the number of the heading in the insurer list, and 51 the insurer whose code 999 has no
    // file format. Both get exactly one message and no file.
    for (const auto& r : refused) {
        dialogs.clear();
        EXPECT_FALSE(zpExportPrehledu(app, session(), volby(r.jcis)));
        EXPECT_EQ(texts(), QStringList{QString::fromUtf8(r.text)});
    }
}

TEST_F(ZpOverview, theOverviewAndTheListArePrintedWithTheirData)
{
    using namespace dufo::rates::cpom;
    person(1, 11, kMain, "30000", "2700", "1350");
    employee(2, "Adamová", "Jana", {{"CPOJ", Value(Decimal(11))}, {"CPOM", Value(Decimal(kWorkActivity))}});
    // A base of 3000 without a premium is under the limit of 4500, so employee 2 is not reported,
    // although CPOJ names insurer 11.
    row(2, 498, money("3000"));
    person(3, 21, kMain, "20000", "1800", "900");
    ASSERT_TRUE(buildZpPom(*panel));

    // Without an insurer the print ends in a message, and no job is recorded.
    EXPECT_FALSE(zpTiskPrehledu(app, session(), volby(0)));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Zvolte pojišťovnu pro tisk přehledu.")});
    EXPECT_TRUE(printing.jobs.isEmpty());

    ZpVolby v = volby(11, false, true);
    zpTiskPrehledu(app, session(), v);
    ASSERT_EQ(printing.jobs.size(), 1);
    // A reference into printing.jobs, so it is read only before the next print adds to that list.
    const auto& job = printing.jobs[0];
    EXPECT_EQ(job.layout, QStringLiteral("R_VZP2011"));
    EXPECT_EQ(job.alias.toUpper(), QStringLiteral("XTISK"));
    // The single record just makes the form print once; the figures travel in the variables
    // checked next.
    EXPECT_EQ(job.rows.size(), 1u);
    EXPECT_EQ(job.variables->find(QStringLiteral("pocet"))->number(), 1);
    EXPECT_EQ(job.variables->find(QStringLiteral("zaklad"))->number(), money("30000"));
    // 2700 + 1350 of employee 1 alone; the unreported employee 2 adds nothing to count, base or
    // premiums.
    EXPECT_EQ(job.variables->find(QStringLiteral("pojist"))->number(), money("4050"));
    EXPECT_FALSE(job.variables->find(QStringLiteral("lbRadny"))->logical());
    // the general overview for another code, or when chosen
    zpTiskPrehledu(app, session(), volby(51));
    // The general overview is the last form, so this index picks it even for insurer 11, which has
    // a form of its own.
    v.tiskopis = int(zpTiskopisy().size()) - 1;
    zpTiskPrehledu(app, session(), v);
    ASSERT_EQ(printing.jobs.size(), 3);
    EXPECT_EQ(printing.jobs[1].layout, QStringLiteral("R3VZP"));
    EXPECT_EQ(printing.jobs[2].layout, QStringLiteral("R3VZP"));

    // "Všechny": the employees not reported first, then by insurer and name
    ZpVolby list = volby(0);
    zpTiskSestavy(app, session(), list);
    ASSERT_EQ(printing.jobs.size(), 4);
    EXPECT_EQ(printing.jobs[3].layout, QStringLiteral("r3souhrn"));
    QStringList rows;
    for (const FieldRow& r : printing.jobs[3].rows)
        rows << r.num(u"PRAC").toString() + QLatin1Char('|') + r.num(u"POJ").toString() + QLatin1Char('|') +
                    r.text(u"JNAZ").trimmed();
    // Employee 2 has insurer 0 in POM, so the insurer's name is empty and the row comes first.
    EXPECT_EQ(rows, QStringList({"2|0|", "1|11|VZP", "3|21|ZPMV"}));
    list.jcis = 21;
    zpTiskSestavy(app, session(), list);
    EXPECT_EQ(printing.jobs[4].rows.size(), 1u);
    // Both working cursors are closed after printing; the recorded rows are still readable because
    // the job keeps them itself.
    EXPECT_FALSE(session().area(kPomx));
    EXPECT_FALSE(session().area(kXtisk));
}

TEST_F(ZpOverview, theInsurerListAndTheForms)
{
    // The flag decides the heading: false asks the user to choose an insurer, true offers all of
    // them. The number beside a name is the JCIS, with 0 for the heading, the value that the
    // overview's print and the export refuse.
    const auto overview = zpPojistovny(session(), false);
    ASSERT_EQ(overview.size(), 6);
    EXPECT_EQ(overview[0], std::make_pair(QStringLiteral("Zvolte pojišťovnu"), 0));
    EXPECT_EQ(overview[1], std::make_pair(QStringLiteral("VZP"), 11));
    EXPECT_EQ(zpPojistovny(session(), true)[0].first, QStringLiteral("Všechny"));
    // zpTiskopis turns an insurer's code into an index into zpTiskopisy. A code without a form of
    // its own, such as 999, gets the general one.
    EXPECT_EQ(zpTiskopisy()[zpTiskopis(211)].layout, QStringLiteral("R_ZPMV2010"));
    EXPECT_EQ(zpTiskopisy()[zpTiskopis(999)].popis, QStringLiteral("Obecný přehled"));
}

TEST_F(ZpOverview, theButtonOpensTheWindowOverPomAndClosesItAfter)
{
    using namespace dufo::rates::cpom;
    person(1, 11, kMain, "30000", "2700", "1350");
    bool opened = false;
    // The callback takes the place of the window. While it runs, POM is open and
    // shared_datasession names the session that holds it, so the window can find the data.
    t0souzp(*panel, true, [&](bool sestava, int obdobi) {
        opened = true;
        EXPECT_TRUE(sestava);
        EXPECT_EQ(obdobi, 202503);
        EXPECT_TRUE(session().area(kPom));
        EXPECT_EQ(app.shared_datasession, session().id());
    });
    // The expectations inside the callback mean something only if it ran.
    EXPECT_TRUE(opened);
    // POM is closed once t0souzp returns, so a window has to finish with it before the callback
    // ends.
    EXPECT_FALSE(session().area(kPom));
    EXPECT_FALSE(session().area(kPom4));
}

}  // namespace
