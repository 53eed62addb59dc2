// The attachment NEMPRI20 and the payment-change request ZZVDPN25: their bytes against golden
// files written from the documents' element tables, read back by xmllint, and their choices.

#include "tests/sickness/attachments/attachment_doc.h"

#include "sickness/hzupn20/cssz_file.h"

using namespace dufo;
using namespace dufo::test;
using namespace dufo::sickness;

// Builds NEMPRI20 and ZZVDPN25 documents from a prepared Attachment and compares them with stored
// bytes. A test changes the fields that matter to it, passes doc() to the writer and looks at
// ok(), chyba and bytes of the result. Where the content is read back, Written puts the bytes in a
// temporary file that xmllint opens by path, so that object has to outlive the queries. The
// remaining tests cover refusals, characters that need special treatment and the file names, which
// need no document at all.
TEST(Nempri20, SicknessAsTheGoldenFile)
{
    Attachment a;
    a.p.ucet_h = true;  // cash besides the account
    a.p.sdeleni = QStringLiteral("Nepl. volno:     202406 - 2dnů,");
    const XmlVysledek x = nempri20Xml(a.doc());
    ASSERT_TRUE(x.ok()) << x.chyba.toStdString();
    EXPECT_EQ(x.bytes, fixture("nempri20_nem.xml"));
    // Kept apart from the golden comparison, so that a regenerated golden file cannot bring a line
    // feed in unnoticed.
    EXPECT_FALSE(x.bytes.contains('\n'));

    Written f(x.bytes);
    // An assertion, because the queries below would give only empty texts for a file that does not
    // parse.
    ASSERT_EQ(wellFormed(f.path), QString());
    // The paths built by n() match local names and ignore the namespace, so a wrong one would pass
    // the table below; it is therefore checked here.
    EXPECT_EQ(xpath(f.path, QStringLiteral("namespace-uri(/*)")), kNempri20Namespace);
    // Money loses its fraction after the sum is made: 100.60 is written as 100 for a month, but
    // the total is 100.60 + 100.60 = 201.20, written as 201, not 200. A path that matches several
    // elements yields the first one. The helper trims what it reads, so blanks before specSymbol
    // would show up in the golden comparison, not here.
    const struct {
        const char* path;
        const char* value;
    } values[] = {
        {"NEMPRI/datovaVeta/dokument/druhDavky", "NEM"},
        {"NEMPRI/datovaVeta/zamestnani/nazevZamestnavatel", "Novák & syn s.r.o."},
        {"NEMPRI/datovaVeta/pojistenec/rodneCislo", "8551011234"},
        {"NEMPRI/datovaVeta/rozhodneObdobi/polozky/polozka/zapocitatelnyPrijem", "100"},
        {"NEMPRI/datovaVeta/rozhodneObdobi/zapocitatelnyPrijemCelkem", "201"},
        {"NEMPRI/datovaVeta/potvrzeniZamestnavatele/pocetOdpracovanychHodin", "7.50"},
        {"NEMPRI/datovaVeta/potvrzeniZamestnavatele/pracovniDoba", "8.00"},
        {"NEMPRI/datovaVeta/prilohaStrana2/pracoval", "A"},
        {"NEMPRI/datovaVeta/prilohaStrana2/dalsiSdeleni", "Nepl. volno:     202406 - 2dnů,"},
        {"NEMPRI/datovaVeta/prilohaStrana2/platebniSpojeni/ucetCZ/specSymbol", "123"},
    };
    for (const auto& v : values)
        EXPECT_EQ(text(f.path, QString::fromLatin1(v.path)), QString::fromUtf8(v.value)) << v.path;
    // The attachment carries twelve rows, two months and ten blank ones; blank rows must not
    // become items.
    EXPECT_EQ(count(f.path, QStringLiteral("NEMPRI/datovaVeta/rozhodneObdobi/polozky/polozka")), 2);
    EXPECT_EQ(count(f.path, QStringLiteral("NEMPRI/datovaVeta/rozhodneObdobi/pravdepodobnaVysePrijmu")), 0);
}

// No bases, a probable income, care allowance, a first day not worked, the maternity points not
// to be filled: the empty list as a container of two lines, the kind "OCR", no payment block, "N".
TEST(Nempri20, CareWithoutBasesAsTheGoldenFile)
{
    Attachment a(2);
    // Replaces the two months of the constructor too. Having no bases means twelve blank rows
    // here, not an empty list.
    a.zakl.assign(12, rec::PRIL_ZAKL{});
    a.p.pprijem = dec("25000.90");
    a.p.pden_ano = false;
    a.p.ppm_ano = a.p.ppm_prevod = true;
    a.p.ppm_nar = d(1, 5, 2021);
    a.p.zahr_ano = true;
    a.u.cislo_pn.clear();
    a.u.cdatk = d(30, 6, 2024);
    a.p.volno_od = d(2, 9, 2024);  // written though BEZNH_ANO is not set
    // The employer's name then comes from dna1 alone, without the part that the first test joins
    // to it with a blank.
    a.dod.dna2.clear();
    const XmlVysledek x = nempri20Xml(a.doc());
    ASSERT_TRUE(x.ok());
    EXPECT_EQ(x.bytes, fixture("nempri20_ocr.xml"));
    Written f(x.bytes);
    EXPECT_EQ(wellFormed(f.path), QString());
}

// A refused document comes back with a message in chyba and no bytes, so a caller cannot store
// half of one.
TEST(Nempri20, KindOutsideOneToSixAndMoreThanTwelveMonthsAreRefused)
{
    Attachment a(7);
    EXPECT_EQ(nempri20Xml(a.doc()).chyba, QStringLiteral("Nevyplněný druh dávky."));
    a.p.druh = 1;
    a.zakl.clear();
    // Counting up by one is right for periods written as year and month only while the year stays
    // the same. These twelve and 202401 below make 13, one over the limit.
    for (int m = 202301; m <= 202312; ++m)
        a.month(m, "1000");
    a.month(202401, "1000");
    const XmlVysledek x = nempri20Xml(a.doc());
    EXPECT_TRUE(x.bytes.isEmpty());
    EXPECT_TRUE(x.chyba.startsWith(QStringLiteral("Rozhodné období má 13 měsíců"))) << x.chyba.toStdString();
}

// What windows-1250 lacks becomes a character reference, what XML cannot carry is left out, in
// every document.
TEST(AttachmentDocuments, CharactersOutsideTheCodePageAndControls)
{
    Attachment a;
    // Three characters with three fates: U+0001 is dropped, so "a" and "b" meet; U+4E2D has no
    // place in windows-1250 and becomes its decimal reference, 0x4E2D = 20013; "ř" has one and is
    // written as the single byte F8.
    a.p.sdeleni = QStringLiteral("a") + QChar(0x01) + QStringLiteral("b ") + QChar(0x4E2D) + QStringLiteral(" ř");
    for (const XmlVysledek& x : {nempri20Xml(a.doc()), nempri25Xml(a.doc())}) {
        ASSERT_TRUE(x.ok());
        EXPECT_TRUE(x.bytes.contains("<dalsiSdeleni>ab &#20013; \xF8</dalsiSdeleni>")) << x.bytes.constData();
    }
    // The title is tested in ZZVDPN25, showing that the same treatment reaches a short field as
    // well as the free text.
    a.u.titul = QStringLiteral("Ing.") + QChar(0x4E2D);
    EXPECT_TRUE(zzvdpn25Xml(a.doc()).bytes.contains("<titul>Ing.&#20013;</titul>"));
}

TEST(Zzvdpn25, PostalOrderAsTheGoldenFile)
{
    Attachment a;
    // The constructor ticks the domestic account, so it has to be unticked for the postal order to
    // stand alone.
    a.p.ucet_cz_an = false;
    a.p.ucet_adr = true;
    a.p.ulice_a = QStringLiteral("Dlouhá");
    a.p.cislo_d_d = QStringLiteral("12");
    a.p.obec_d = QStringLiteral("Brno");
    a.p.psc_d = QStringLiteral("60200");
    // Differs on purpose from p.datum, which stays 14 March 2025: the date of issue expected
    // below, 2025-01-02, shows that it is taken from uz_datum.
    a.uz_datum = d(2, 1, 2025);
    const XmlVysledek x = zzvdpn25Xml(a.doc());
    ASSERT_TRUE(x.ok());
    EXPECT_EQ(x.bytes, fixture("zzvdpn25_adresa.xml"));

    Written f(x.bytes);
    ASSERT_EQ(wellFormed(f.path), QString());
    EXPECT_EQ(xpath(f.path, QStringLiteral("namespace-uri(/*)")), kZzvdpnNamespace);
    EXPECT_EQ(xpath(f.path, QStringLiteral("string(/*/@version)")), QStringLiteral("2025.0"));
    EXPECT_EQ(text(f.path, QStringLiteral("PodaniZZVDPN/FormularZZVDPN/dokument/datumVystaveni")), u"2025-01-02");
    // The title is not filled in, yet its element must be there. Counting is needed, since text()
    // gives an empty string both for an empty element and for a missing one.
    EXPECT_EQ(count(f.path, QStringLiteral("PodaniZZVDPN/FormularZZVDPN/pojistenec/titul")), 1);
}

TEST(Zzvdpn25, FlagsAndDetailsOfEachWay)
{
    // The flags read in the order of the four bools, A for yes and N for no: account, address and
    // cash without a foreign account give "ANAA". Cash has a flag but no container of details, and
    // choosing no way at all still gives a document, with "NNNN".
    const struct {
        bool cz, ci, adr, h;
        const char* flags;
        const char* containers;
    } cases[] = {
        {true, false, false, false, "ANNN", "ucetCZ"},
        {false, true, false, false, "NANN", "ucetZahranicni"},
        {false, false, false, true, "NNNA", ""},
        {false, false, false, false, "NNNN", ""},
        {true, false, true, true, "ANAA", "ucetCZ adresa"},
    };
    for (const auto& c : cases) {
        Attachment a(2);
        a.p.ucet_cz_an = c.cz;
        a.p.ucet_ci_an = c.ci;
        a.p.ucet_adr = c.adr;
        a.p.ucet_h = c.h;
        // No ok() check is needed: a refusal would leave an empty file, and the empty flags read
        // from it would not match any row.
        Written f(zzvdpn25Xml(a.doc()).bytes);
        const QString spojeni = QStringLiteral("PodaniZZVDPN/FormularZZVDPN/platebniSpojeni/");
        QString flags;
        for (const char* e : {"vyplatitUcetCR", "vyplatitUcetCizina", "vyplatitAdresa", "vyplatitHotovost"})
            flags += text(f.path, spojeni + QLatin1String(e));
        EXPECT_EQ(flags, QLatin1String(c.flags));
        QStringList containers;
        // The order of these names is the order in which the containers column of the table has to
        // list them.
        for (const char* e : {"ucetCZ", "ucetZahranicni", "adresa"})
            if (count(f.path, spojeni + QLatin1String(e)) == 1)
                containers << QLatin1String(e);
        EXPECT_EQ(containers.join(u' '), QLatin1String(c.containers)) << c.flags;
        // Kind 2 is "OSE" here, while NEMPRI20 writes the same kind as "OCR".
        EXPECT_EQ(text(f.path, QStringLiteral("PodaniZZVDPN/FormularZZVDPN/dokument/druhDavky")), u"OSE");
    }
}

TEST(AttachmentFiles, NamesOfEveryDocument)
{
    CompanySettings dod;
    dod.zkr_fm = QStringLiteral("ABC");
    const QDate day = d(14, 3, 2025);
    EXPECT_EQ(csszFileName(kNempri20Prefix, dod, QStringLiteral("Šťastná"), day), u"NEM_PRIL_ABC_2025-03-14_Stastna.xml");
    EXPECT_EQ(csszFileName(nempri25Prefix(4), dod, QStringLiteral("Šťastná"), day), u"VPM_PRIL_ABC_2025-03-14_Stastna.xml");
    EXPECT_EQ(csszFileName(kZzvdpnPrefix, dod, QStringLiteral("Šťastná"), day), u"ZZVDPN25_ABC_2025-03-14_Stastna.xml");
    // Kinds count from 1 and the array from 0, hence the index druh - 1; kind 4, for example,
    // takes the fourth entry, "VPM_PRIL_".
    const char* const prefixes[] = {"NEM_PRIL_", "OSE_PRIL_", "PPM_PRIL_", "VPM_PRIL_", "OPP_PRIL_", "DLO_PRIL_"};
    for (int druh = 1; druh <= 6; ++druh)
        EXPECT_EQ(nempri25Prefix(druh), QLatin1String(prefixes[druh - 1]));
    // Data never reaches the path: a short name and a surname with separators.
    dod.zkr_fm = QStringLiteral("../A/B");
    EXPECT_EQ(csszFileName(kNempri20Prefix, dod, QStringLiteral("x/../Nová"), day), u"NEM_PRIL_AB_2025-03-14_xNova.xml");
    dod.zkr_fm.clear();
    // Without a short name its underscore goes too, so the prefix is followed directly by the date
    // and not by a second underscore.
    EXPECT_EQ(csszFileName(kNempri20Prefix, dod, QStringLiteral("Šťastná"), day), u"NEM_PRIL_2025-03-14_Stastna.xml");
}
