// The PVPOJ writer: the whole 2025 and 2023 documents byte for byte, the 2025 one valid against
// the administration's schema, the groups that depend on their counts, alltstr, and the figures
// refused before a file is offered, each with its element named.

#include "cssz/overviews/prehled_sp.h"
#include "tests/cssz/overviews/overview_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace dufo;
using namespace dufo::cssz;
using dufo::test::money;

namespace {

// Settings shared by every writer in these tests. The values sit inside the limits that chyba_2025
// enforces further down: a ten-digit dvars and an ossz_dep between 100 and 999. Changing one of
// them alters the expected documents of both filled() and earlier().
CompanySettings company()
{
    CompanySettings d;
    d.ossz_dep = 135;
    d.dsocm = QStringLiteral("OSSZ Praha-východ");
    d.dvars = 1234567890LL;
    d.dico = QStringLiteral("12345678");
    // The ampersand and angle brackets are here to exercise escaping: the documents must carry
    // Novák &amp; syn &lt;CZ&gt;.
    d.dna1 = QStringLiteral("Novák & syn <CZ>");
    d.duli = QStringLiteral("Dlouhá");
    d.dulic = QStringLiteral("12");
    d.dobe = QStringLiteral("Praha");
    d.dpsc = 11000;
    d.co_cnt = QStringLiteral("CZ");
    d.duct = QStringLiteral("123456789/0100");
    d.djme_jm = QStringLiteral("Eva");
    d.djme = QStringLiteral("Malá");
    d.dtel = QStringLiteral("222333444");
    return d;  // no e-mail: an empty element
}

// One row of the discount list. rc and rc_zp feed two separate birth number fields, so a caller
// can leave the first empty and let the second be the only source of rodneCislo. The surname is
// decoded as UTF-8 because callers pass Czech letters; the Latin-1 arguments are plain ASCII.
SlspRow person(qint64 ccis, const char* cpri, const char* okruh, const char* chodt, const char* rc, const char* rc_zp = "")
{
    SlspRow r;
    r.ccis = ccis;
    r.cjme = QStringLiteral("Jan");
    r.cpri = QString::fromUtf8(cpri);
    r.sl_okruh = QString::fromLatin1(okruh);
    r.chodt = money(chodt);
    r.crodc = QString::fromLatin1(rc);
    r.crodc_zp = QString::fromLatin1(rc_zp);
    r.cnar = QDate(1960, 5, 1);
    // Two such rows add up to the 20002 that filled() puts in p_sp23_09, so change them together.
    r.czaklad = 10001;
    return r;
}

// A consistent set of figures for the 2023 and 2025 documents. The employer's parts 3100 + 288 +
// 1005 give 4393, the employees' 1500 brings that to 5893, and taking off the discount of 1001
// leaves 4892 to pay. Tests start from this and change one thing at a time. The p_sp25_08 to
// p_sp25_10 figures stay unset, which keeps slevyZamestnancu out of the document.
prehled_sp filled()
{
    prehled_sp w(company());
    // A single digit on purpose: the 2025 document has to pad it to 03.
    w.mesic = QStringLiteral("3");
    w.rok = QStringLiteral("2025");
    w.dnes = QDate(2025, 4, 8);
    w.p_sp23_01 = 12500;
    w.p_sp23_02 = 3100;
    w.p_sp23_03 = 1000;
    w.p_sp23_04 = 288;
    w.p_sp25_03 = 3750;
    w.p_sp25_04 = 1005;
    w.p_sp23_05 = 4393;
    w.p_sp23_06 = 1500;
    w.p_sp23_07 = 5893;
    w.p_sp23_08 = 2;
    w.p_sp23_09 = 20002;
    w.p_sp23_10 = 1001;
    w.p_sp23_11 = 4892;
    // The two rows cover different branches. The first has a slash in its birth number, which must
    // disappear in the output, and is in group B, so its hours are written. The second has no
    // crodc, so crodc_zp is used instead, and is in group G, so its 5 hours are left out.
    w.prac_slsp = {person(1, "Bílá", "B", "20", "600501/1234"), person(2, "Černý", "G", "5", "", "6005011235")};
    return w;
}

// Builds the expected text with a bare carriage return after each line, the last one included,
// because that is the line ending the writer uses. The literals are decoded as UTF-8 so that Czech
// letters compare correctly with the writer's QString.
QString lines(std::initializer_list<const char*> l)
{
    QString out;
    for (const char* s : l)
        out += QString::fromUtf8(s) + u'\r';
    return out;
}

TEST(PrehledSp, the2025DocumentLineByLineAndValidAgainstTheSchema)
{
    prehled_sp w = filled();
    w.generuj_2025();
    // Compares the text before it is encoded; the windows-1250 bytes are checked separately below.
    // Both sides become UTF-8 std::string, so a failure prints readable text.
    EXPECT_EQ(w.xml.toStdString(),
              lines({"<?xml version=\"1.0\" encoding=\"windows-1250\"?>",
                     "<pvpoj xmlns=\"http://schemas.cssz.cz/POJ/PVPOJ2025\">",
                     "<prehled typPrehledu=\"N\" verze=\"2025.0\">",
                     "  <okres>", "    <kodOSSZ>135</kodOSSZ>", "    <nazevOSSZ>OSSZ Praha-východ</nazevOSSZ>", "  </okres>",
                     "  <obdobi>", "    <mesic>03</mesic>", "    <rok>2025</rok>", "  </obdobi>",
                     "  <zamestnavatel>", "    <vs>1234567890</vs>", "    <IC>12345678</IC>",
                     "    <nazev>Novák &amp; syn &lt;CZ&gt;</nazev>", "    <adresa>", "      <ulice>Dlouhá</ulice>",
                     "      <cisloDomu>12</cisloDomu>", "      <obec>Praha</obec>", "      <PSC>11000</PSC>",
                     "      <stat>CZ</stat>", "    </adresa>", "  </zamestnavatel>",
                     "  <pojistne>", "    <zakladZamestnavateleA>12500</zakladZamestnavateleA>",
                     "    <pojistneZamestnavateleA>3100</pojistneZamestnavateleA>",
                     "    <zakladZamestnavateleB>1000</zakladZamestnavateleB>",
                     "    <pojistneZamestnavateleB>288</pojistneZamestnavateleB>",
                     "    <zakladZamestnavateleC>3750</zakladZamestnavateleC>",
                     "    <pojistneZamestnavateleC>1005</pojistneZamestnavateleC>",
                     "    <pojistneZamestnavateleCelkem>4393</pojistneZamestnavateleCelkem>",
                     "    <pojistneZamestnance>1500</pojistneZamestnance>", "    <pojistneCelkem>5893</pojistneCelkem>",
                     "  </pojistne>",
                     "  <slevaZamestnavatele>", "    <pocetZamestnancu>2</pocetZamestnancu>",
                     "    <uhrnVymerovacichZakladu>20002</uhrnVymerovacichZakladu>", "    <pojistneSleva>1001</pojistneSleva>",
                     "  </slevaZamestnavatele>",
                     "  <pojistneUhrada>4892</pojistneUhrada>",
                     "  <platebniUdaje>", "    <bankaCisloUctu>123456789/0100</bankaCisloUctu>", "  </platebniUdaje>",
                     "  <pracovnik>", "    <jmeno>Eva</jmeno>", "    <prijmeni>Malá</prijmeni>",
                     "    <telefon>222333444</telefon>", "    <email></email>", "  </pracovnik>",
                     "  <datumVyplneni>2025-04-08</datumVyplneni>",
                     "  <slevaZamestnanci>",
                     "    <zamestnanec>", "      <jmeno>Jan</jmeno>", "      <prijmeni>Bílá</prijmeni>",
                     "      <rodneCislo>6005011234</rodneCislo>", "      <datumNarozeni>1960-05-01</datumNarozeni>",
                     "      <vymerovaciZaklad>10001</vymerovaciZaklad>", "      <duvodSlevy>B</duvodSlevy>",
                     "      <kratsiPracovniDoba>20.00</kratsiPracovniDoba>", "    </zamestnanec>",
                     "    <zamestnanec>", "      <jmeno>Jan</jmeno>", "      <prijmeni>Černý</prijmeni>",
                     "      <rodneCislo>6005011235</rodneCislo>", "      <datumNarozeni>1960-05-01</datumNarozeni>",
                     "      <vymerovaciZaklad>10001</vymerovaciZaklad>", "      <duvodSlevy>G</duvodSlevy>",
                     "    </zamestnanec>",
                     "  </slevaZamestnanci>",
                     "</prehled>", "</pvpoj>"})
                  .toStdString());
    EXPECT_TRUE(w.chyba_2025().isEmpty()) << w.chyba_2025().toStdString();
    // 45 is the exact length of the XML declaration, so this also proves that nothing, such as a
    // byte order mark, comes before it.
    EXPECT_EQ(w.bytes().left(45), QByteArray("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"));
    // Č is C8 and ý is FD in windows-1250. The literal is split after \xC8 because the following e
    // is a hexadecimal digit and would otherwise be read as part of the escape.
    EXPECT_TRUE(w.bytes().contains("<prijmeni>\xC8""ern\xFD</prijmeni>"));  // windows-1250
    EXPECT_FALSE(w.bytes().contains('\n'));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("prehled.xml"));
    QFile f(file);
    // ASSERT rather than EXPECT: without an open file the schema check below would report a
    // misleading error.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(w.bytes());
    // Closing flushes the data. xmllint is a separate process and could otherwise read an
    // incomplete file.
    f.close();
    // An empty string means xmllint exited with code 0. When the program can't be started the
    // helper returns a message instead, so a machine without xmllint fails here rather than
    // passing silently.
    EXPECT_EQ(dufo::test::schemaErrors(file, kPvpoj25Schema).toStdString(), "");
}

// Checks fragments instead of the whole text. The member called, not rok, decides the version
// here: rok is 2024 and the root is still PVPOJ2023.
TEST(PrehledSp, the2023DocumentHasItsOwnNamesAndNoGroupC)
{
    prehled_sp w = filled();
    w.rok = QStringLiteral("2024");
    w.p_sp25_08 = 3;  // not written in 2023
    w.generuj_2023();
    const QString x = w.xml;
    EXPECT_TRUE(x.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r<pvpoj xmlns=\"http://schemas.cssz.cz/POJ/PVPOJ2023\">\r<prehled typPrehledu=\"N\" verze=\"2023.0\">\r")));
    // The first entry is five adjacent literals joined into one string, so it checks the order and
    // indentation of those lines as well as their presence. A comma between them would turn it
    // into separate, weaker checks.
    for (const char* s : {"    <uhrnVymerovacichZakladuBezni>12500</uhrnVymerovacichZakladuBezni>\r"
                          "    <pojistneZamestnavateleBezni>3100</pojistneZamestnavateleBezni>\r"
                          "    <uhrnVymerovacichZakladuZachranari>1000</uhrnVymerovacichZakladuZachranari>\r"
                          "    <pojistneZamestnavateleZachranari>288</pojistneZamestnavateleZachranari>\r"
                          "    <pojistneZamestnavateleCelkem>4393</pojistneZamestnavateleCelkem>\r",
                          "  <sleva>\r    <pocetZamestnancu>2</pocetZamestnancu>\r", "  <pojistneUhrada>4892</pojistneUhrada>\r"})
        EXPECT_NE(x.indexOf(QString::fromUtf8(s)), -1) << s;
    // The closing bracket in pojistneZamestnavateleC> matters: without it the search would hit
    // pojistneZamestnavateleCelkem, which the 2023 document does contain.
    for (const char* s : {"zakladZamestnavateleC", "pojistneZamestnavateleC>", "slevyZamestnancu", "slevaZamestnavatele>"})
        EXPECT_EQ(x.indexOf(QString::fromLatin1(s)), -1) << s;

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("prehled23.xml"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(w.bytes());
    f.close();
    // Only well-formedness is checked for this version, not validity against a schema.
    EXPECT_EQ(dufo::test::wellFormedErrors(file).toStdString(), "");
}

// Each optional group is switched by its own count, and the employee list also needs rows. The
// three parts each take a new filled() so that no change carries over.
TEST(PrehledSp, groupsFollowTheirCounts)
{
    // No employer's discount, three employees' discounts: only slevyZamestnancu, no list.
    prehled_sp w = filled();
    // prac_slsp still holds two people at this point; the zero count alone must suppress both the
    // employer's discount and the list.
    w.p_sp23_08 = 0;
    w.p_sp25_08 = 3;
    w.p_sp25_09 = 30000;
    w.p_sp25_10 = 1950;
    w.generuj_2025();
    EXPECT_NE(w.xml.indexOf(QStringLiteral("  <slevyZamestnancu>\r    <pocetZamestnancu>3</pocetZamestnancu>\r")), -1);
    // Searching for the bare name, without brackets, catches an opening, closing or empty tag
    // alike.
    EXPECT_EQ(w.xml.indexOf(QStringLiteral("slevaZamestnavatele")), -1);
    EXPECT_EQ(w.xml.indexOf(QStringLiteral("slevaZamestnanci")), -1);

    // A count without employees: the group of the discount, no empty list (the schema needs one).
    w = filled();
    // The count stays at 2 while the rows are gone, so the two conditions are tested apart.
    w.prac_slsp.clear();
    w.generuj_2025();
    EXPECT_NE(w.xml.indexOf(QStringLiteral("<slevaZamestnavatele>")), -1);
    EXPECT_EQ(w.xml.indexOf(QStringLiteral("slevaZamestnanci")), -1);

    // December; an employee without any birth number leaves rodneCislo out.
    w = filled();
    w.mesic = QStringLiteral("12");
    // The second person has only crodc_zp, so clearing it leaves no number at all. The single
    // rodneCislo counted below belongs to the first person.
    w.prac_slsp[1].crodc_zp.clear();
    w.generuj_2025();
    EXPECT_NE(w.xml.indexOf(QStringLiteral("<mesic>12</mesic>")), -1);
    EXPECT_EQ(w.xml.count(QStringLiteral("<rodneCislo>")), 1);
}

// Whole numbers come out without decimals and others with two. The value 5.001 gives 5.00 and not
// 5, so whether a number is whole is decided before rounding. Text is trimmed, logical values
// become ANO or NE, and dates are written day first.
TEST(PrehledSp, alltstr)
{
    const struct {
        Value in;
        const char* out;
    } cases[] = {
        {Value(money("1234")), "1234"},     {Value(money("1234.5")), "1234.50"}, {Value(money("-15")), "-15"},
        {Value(money("5.001")), "5.00"},    {Value(money("0")), "0"},            {Value(money("1234.00")), "1234"},
        {Value(QStringLiteral("  text  ")), "text"}, {Value(true), "ANO"},       {Value(false), "NE"},
        {Value(QDate(2025, 3, 1)), "01.03.2025"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(alltstr(c.in).toStdString(), c.out) << c.out;
}

TEST(PrehledSp, figuresTheSchemaRefusesAreNamedBeforeWriting)
{
    // Each change breaks one rule in an otherwise accepted writer. Company settings enter through
    // the constructor, so those cases replace the whole writer and lose the figures from filled().
    const struct {
        const char* name;
        std::function<void(prehled_sp&)> change;
        const char* element;
        const char* reason;
    } cases[] = {
        {"nine-digit VS", [](prehled_sp& w) { CompanySettings d = company(); d.dvars = 123456789; w = prehled_sp(d); w.p_sp23_08 = 0; }, "Prvek vs:", "deset číslic"},
        {"office code 99", [](prehled_sp& w) { CompanySettings d = company(); d.ossz_dep = 99; w = prehled_sp(d); }, "Prvek kodOSSZ:", "100 do 999"},
        {"base with haléře", [](prehled_sp& w) { w.p_sp23_01 = money("25000.50"); }, "Prvek zakladZamestnavateleA:", "haléře"},
        {"negative premium", [](prehled_sp& w) { w.p_sp23_06 = -252; }, "Prvek pojistneZamestnance:", "záporná částka -252"},
        {"group H", [](prehled_sp& w) { w.prac_slsp[0].sl_okruh = QStringLiteral("H"); }, "Prvek duvodSlevy:", "okruh osob A až G"},
        {"empty group", [](prehled_sp& w) { w.prac_slsp[0].sl_okruh.clear(); }, "Prvek duvodSlevy:", "okruh osob A až G"},
        {"short birth number", [](prehled_sp& w) { w.prac_slsp[0].crodc = QStringLiteral("12/345"); }, "Prvek rodneCislo:", "9 nebo 10"},
        {"employee's base with haléře", [](prehled_sp& w) { w.prac_slsp[1].czaklad = money("100.10"); }, "Prvek vymerovaciZaklad:", "Černý"},
        {"hours over 99.99", [](prehled_sp& w) { w.prac_slsp[0].chodt = 120; }, "Prvek kratsiPracovniDoba:", "99.99"},
    };
    for (const auto& c : cases) {
        prehled_sp w = filled();
        c.change(w);
        // The check reads the figures directly; no document has to be generated first.
        const QString e = w.chyba_2025();
        // The message must begin with the element, so the fault introduced has to be the first one
        // reported. The reason may stand anywhere after it.
        EXPECT_TRUE(e.startsWith(QString::fromUtf8(c.element))) << c.name << ": " << e.toStdString();
        EXPECT_NE(e.indexOf(QString::fromUtf8(c.reason)), -1) << c.name << ": " << e.toStdString();
    }
    // Hours of a group G person are not written, so not checked; a list not written is not checked.
    prehled_sp w = filled();
    // The same 120 hours are refused in the table above for the first person, who is in group B.
    w.prac_slsp[1].chodt = 120;
    EXPECT_TRUE(w.chyba_2025().isEmpty());
    // With a zero count the list is not written, so the wrong group H, and the 120 hours left from
    // above, must not be reported.
    w.p_sp23_08 = 0;
    w.prac_slsp[0].sl_okruh = QStringLiteral("H");
    EXPECT_TRUE(w.chyba_2023().isEmpty());
}

}  // namespace

namespace {

// Figures for the documents before 2023, which use another set of members. 1300 + 4961 gives 6261,
// and the deduction of 7000 turns that into -739 to pay. The deduction is filled in for every
// year, so its absence from the other documents comes from the version and not from empty figures.
prehled_sp earlier(const char* rok)
{
    prehled_sp w(company());
    w.mesic = QStringLiteral("3");
    w.rok = QString::fromLatin1(rok);
    // A fixed date, because it is written as datumVyplneni and the bytes must not depend on the
    // day of the run.
    w.dnes = QDate(2021, 4, 8);
    w.pocet_zam = 2;
    w.uhrn_vz = 20001;
    w.poj_zamestnance = 1300;
    w.poj_zamestnavatele = 4961;
    w.uhrn_poj = 4961;
    w.celk_poj = 6261;
    w.poc_iz = 1;
    w.celk_iz = 7000;
    return w;
}

TEST(PrehledSpEarlier, the2021DocumentByteForByte)
{
    prehled_sp w = earlier("2021");
    w.generuj_2021();
    // Written directly in windows-1250 bytes: FD is ý and E1 is á. The literal is broken after
    // \xfd because the c of chod would be taken as another hexadecimal digit.
    const QByteArray expected =
        "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r"
        "<pvpoj xmlns=\"http://schemas.cssz.cz/POJ/PVPOJ2021\">\r"
        "<prehled typPrehledu=\"N\" verze=\"2021.0\">\r"
        "  <okres>\r    <kodOSSZ>135</kodOSSZ>\r    <nazevOSSZ>OSSZ Praha-v\xfd" "chod</nazevOSSZ>\r  </okres>\r"
        "  <obdobi>\r    <mesic>03</mesic>\r    <rok>2021</rok>\r  </obdobi>\r"
        "  <zamestnavatel>\r    <vs>1234567890</vs>\r    <IC>12345678</IC>\r    <nazev>Nov\xe1k &amp; syn &lt;CZ&gt;</nazev>\r"
        "    <adresa>\r      <ulice>Dlouh\xe1</ulice>\r      <cisloDomu>12</cisloDomu>\r      <obec>Praha</obec>\r"
        "      <PSC>11000</PSC>\r      <stat>CZ</stat>\r    </adresa>\r  </zamestnavatel>\r"
        "  <pojistne>\r    <uhrnVymerovacichZakladu>20001</uhrnVymerovacichZakladu>\r"
        "    <pojistneZamestnance>1300</pojistneZamestnance>\r    <pojistneZamestnavatele>4961</pojistneZamestnavatele>\r"
        "    <pojistneCelkem>6261</pojistneCelkem>\r  </pojistne>\r"
        "  <odecty>\r    <pocetZamestnancu>1</pocetZamestnancu>\r"
        "    <uhrnOdecitanychKarantennichPrispevku>7000</uhrnOdecitanychKarantennichPrispevku>\r  </odecty>\r"
        "  <pojistneUhrada>-739</pojistneUhrada>\r"
        "  <platebniUdaje>\r    <bankaCisloUctu>123456789/0100</bankaCisloUctu>\r  </platebniUdaje>\r"
        "  <pracovnik>\r    <jmeno>Eva</jmeno>\r    <prijmeni>Mal\xe1</prijmeni>\r    <telefon>222333444</telefon>\r"
        "    <email></email>\r  </pracovnik>\r"
        "  <datumVyplneni>2021-04-08</datumVyplneni>\r  <poznamka/>\r</prehled>\r</pvpoj>\r";
    EXPECT_EQ(w.bytes().toStdString(), expected.toStdString());
    // The copy has to be taken before the next call, which writes to xml again. Equality
    // afterwards shows both that the two members give the same text and that generating replaces
    // the earlier text instead of appending to it.
    const QString text = w.xml;
    w.generuj_b22();
    EXPECT_EQ(w.xml, text);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("p.xml"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(w.bytes());
    f.close();
    EXPECT_EQ(dufo::test::wellFormedErrors(file).toStdString(), "");
}

// Covers what differs between the versions at the start of the document. The month is unpadded up
// to the 2013 case and padded from the 2015 case on, and corrIDStorna appears only with generuj().
TEST(PrehledSpEarlier, eachMembersMonthRootAndStartTag)
{
    // generuj() serves two versions and picks by rok: 2011 gives the PVPOJ2010 root and 2012 gives
    // PVPOJ2012. The other members are each called with the year in their name.
    const struct {
        const char* rok;
        std::function<void(prehled_sp&)> member;
        const char* start;
        const char* mesic;
    } cases[] = {
        {"2011", [](prehled_sp& w) { w.generuj(); }, "PVPOJ2010\">\r<prehled typPrehledu=\"N\" verze=\"2010.1\" corrIDStorna=\"\" >\r", "<mesic>3</mesic>"},
        {"2012", [](prehled_sp& w) { w.generuj(); }, "PVPOJ2012\">\r<prehled typPrehledu=\"N\" verze=\"2012.0\" corrIDStorna=\"\" >\r", "<mesic>3</mesic>"},
        {"2013", [](prehled_sp& w) { w.generuj_2013(); }, "PVPOJ2013\">\r<prehled typPrehledu=\"N\" verze=\"2013.0\">\r", "<mesic>3</mesic>"},
        {"2015", [](prehled_sp& w) { w.generuj_2015(); }, "PVPOJ2015\">\r<prehled typPrehledu=\"N\" verze=\"2015.0\">\r", "<mesic>03</mesic>"},
        {"2016", [](prehled_sp& w) { w.generuj_2016(); }, "PVPOJ2016\">\r<prehled typPrehledu=\"N\" verze=\"2016.0\">\r", "<mesic>03</mesic>"},
        {"2020", [](prehled_sp& w) { w.generuj_2020(); }, "PVPOJ2020\">\r<prehled typPrehledu=\"N\" verze=\"2020.0\">\r", "<mesic>03</mesic>"},
    };
    for (const auto& c : cases) {
        prehled_sp w = earlier(c.rok);
        c.member(w);
        // Searching the encoded bytes with plain literals works because the fragments are pure
        // ASCII, which windows-1250 leaves unchanged.
        const QByteArray b = w.bytes();
        EXPECT_TRUE(b.contains(c.start)) << c.rok << "\n" << b.toStdString();
        EXPECT_TRUE(b.contains(c.mesic)) << c.rok;
        // Only 2021 has the deductions and, with them, the amount to pay.
        EXPECT_FALSE(b.contains("<odecty>")) << c.rok;
        EXPECT_FALSE(b.contains("pojistneUhrada")) << c.rok;
        // Pins the end of the document too: an empty poznamka, then both closing tags, with a
        // carriage return after the last one.
        EXPECT_TRUE(b.endsWith("<poznamka/>\r</prehled>\r</pvpoj>\r")) << c.rok;
    }
}

// The schema is passed as an argument, so one writer can be checked against several versions
// whatever its rok says. Each figure of the first two faults is put back before the next check, to
// keep the faults apart.
TEST(PrehledSpEarlier, figuresTheSchemaRefuses)
{
    prehled_sp w = earlier("2021");
    EXPECT_EQ(w.chyba(prehled_sp::Schema::v2021), QString());  // a negative amount to pay is fine
    // Amounts must be whole crowns, and the message quotes the refused amount with its two
    // decimals.
    w.uhrn_vz = money("25000.50");
    EXPECT_NE(w.chyba(prehled_sp::Schema::v2016).indexOf(QStringLiteral("Prvek uhrnVymerovacichZakladu: částka 25000.50")), -1);
    w.uhrn_vz = 25000;
    w.poj_zamestnance = -252;
    EXPECT_NE(w.chyba(prehled_sp::Schema::v2020).indexOf(QStringLiteral("Prvek pojistneZamestnance: záporná částka -252")), -1);
    w.poj_zamestnance = 0;
    w.rozdil_poj = -10;  // the difference after the compensations may be negative
    EXPECT_EQ(w.chyba(prehled_sp::Schema::v2013), QString());
    // A fraction again, this time in a figure that the 2010 check reports under the element
    // uhrnPojistnehoDuchodove.
    w.duch_poj = money("0.5");
    EXPECT_NE(w.chyba(prehled_sp::Schema::v2010).indexOf(QStringLiteral("Prvek uhrnPojistnehoDuchodove")), -1);
}

}  // namespace
