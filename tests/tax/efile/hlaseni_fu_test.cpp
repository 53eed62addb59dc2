// The tax office's documents of hlaseni_fu: the attribute values, the account split, DPZVD6,
// DPSVD2 and DPZMB1 of a generated company against the published schemas, and the documents
// that are refused.

#include "tax/efile/hlaseni_fu.h"

#include "tax/efile/company.h"
#include "platform/codepage/codepage.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::tax;
using namespace dufo::testing;

namespace {

// Builds the documents of hlaseni_fu in memory and compares them with schema verdicts, exact
// fragments and single attributes. The fixture supplies scripted dialogs and the settings of
// taxCompany; a test sets the period and figures on the object and calls generuj, generuj_sr or
// generuj_bo. Success leaves the document in bytes() as windows-1250 and in txt as text, while a
// refusal returns false, leaves bytes() empty and shows a message. The gen_ methods return one
// Veta, so its attributes can be read without the document around it.
Decimal dec(const char* t) { return *Decimal::parse(QString::fromLatin1(t)); }

QString attr(const Veta& v, const char* name)
{
    for (const auto& [n, value] : v.attributes)
        if (n == QLatin1String(name))
            return value;
    return QStringLiteral("<none>");
}

// app holds a pointer to dialogs from SetUp on, so dialogs is declared first and outlives it.
// Tests that alter dod do so before constructing the generator.
struct HlaseniFuDocs : ::testing::Test {
    ui::ScriptedDialogs dialogs;
    AppState app;
    CompanySettings dod = taxCompany();

    void SetUp() override { app.dialogs = &dialogs; }

    // A year: employees in every month, advances, a refund of 50.01 in March, bonuses, a top-up.
    static std::vector<DaneRow> year()
    {
        std::vector<DaneRow> rows;
        // Month m has 10 + m employees and 20000 + m crowns of advances, which add up to 240000 +
        // 78 = 240078. The values differ by month, so a swapped row shows up.
        for (int m = 1; m <= 12; ++m)
            rows.push_back({m, 10 + m, Decimal(20000 + m), {}, Decimal(m % 3 == 0 ? 1500 : 0), {}});
        // Rows start at month 1, so index 2 is March and index 3 April.
        rows[2].vratka = dec("50.01");
        rows[3].bonus_st = Decimal(7524);
        return rows;
    }
};

}  // namespace

TEST(HlaseniFu, AttributeValues)
{
    // Whole amounts lose their decimals and others are rounded to two, so 50.005 becomes 50.01. A
    // null date gives an empty value; text is trimmed and its markup characters are escaped. The
    // expected string ends with a space, which separates it from the next attribute.
    const struct {
        Value value;
        const char* text;
    } cases[] = {
        {Value(Decimal(1350)), "1350"},
        {Value(dec("1350.00")), "1350"},
        {Value(dec("-250")), "-250"},
        {Value(dec("50.01")), "50.01"},
        {Value(dec("50.005")), "50.01"},
        {Value(QDate(2025, 3, 5)), "05.03.2025"},
        {Value(QDate()), ""},
        {Value(QStringLiteral("  A & B \"c\" 'd' <e>  ")), "A &amp; B &quot;c&quot; &apos;d&apos; &lt;e&gt;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hlaseni_fu::pridej_tag(QStringLiteral("x"), c.value), QStringLiteral("x=\"%1\" ").arg(QString::fromUtf8(c.text)))
            << c.text;
}

TEST(HlaseniFu, AccountSplit)
{
    // ok says that the text could be split at the slash; valid also checks the form of the parts.
    // 12a-45/0100 splits but has a letter in the prefix, and 4567890/01 has a bank code of two
    // digits. When the split fails the parts stay empty.
    const struct {
        const char* duct;
        bool ok, valid;
        const char *pbu, *cislo, *banka;
    } cases[] = {
        {"123-4567890/0100", true, true, "123", "4567890", "0100"},
        {"4567890/0800", true, true, "", "4567890", "0800"},
        {" 19-2000145399 / 0800 ", true, true, "19", "2000145399", "0800"},
        {"4567890", false, false, "", "", ""},
        {"/0100", false, false, "", "", ""},
        {"12a-45/0100", true, false, "12a", "45", "0100"},
        {"4567890/01", true, false, "", "4567890", "01"},
    };
    for (const auto& c : cases) {
        const UcetParts u = rozdel_ucet(QString::fromLatin1(c.duct));
        EXPECT_EQ(u.ok, c.ok) << c.duct;
        EXPECT_EQ(u.valid(), c.valid) << c.duct;
        EXPECT_EQ(u.pbu, QString::fromLatin1(c.pbu)) << c.duct;
        EXPECT_EQ(u.c_komds, QString::fromLatin1(c.cislo)) << c.duct;
        EXPECT_EQ(u.k_bank, QString::fromLatin1(c.banka)) << c.duct;
    }
}

TEST_F(HlaseniFuDocs, YearlyStatementOfAdvancesPassesItsSchema)
{
    hlaseni_fu w(app, dod);
    w.rok = 2024;
    ASSERT_TRUE(w.generuj(year())) << w.chyba.toStdString();
    const QByteArray b = w.bytes();
    EXPECT_EQ(schemaVerdict(b, QStringLiteral("dpzvd6.xsd")), "valid");
    EXPECT_TRUE(b.startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n"
                             "<Pisemnost nazevSW=\"VIrizidozu\" verzeSW=\"1.0.0\">\n<DPZVD6 verzePis=\"03.01\">\n<VetaD "));
    EXPECT_TRUE(b.endsWith("/>\n</DPZVD6>\n</Pisemnost>\n"));
    EXPECT_FALSE(b.contains('\r'));
    EXPECT_TRUE(b.contains("zkrobchjm=\"D\xEDlna &amp; &quot;syn&quot; s.r.o.\""));
    // The literal is broken after E8 because the next letter, e, is a hexadecimal digit and would
    // be read as part of the escape.
    EXPECT_TRUE(b.contains("opr_postaveni=\"\xFA\xE8" "etn\xED\""));  // "účetní": č is byte E8
    // the refund of 50.01 in whole crowns, reported in the month after
    EXPECT_TRUE(b.contains("<VetaG mesic_06=\"4\" uhrnprepl_c=\"50\"/>"));
    EXPECT_FALSE(b.contains("50,01"));
    EXPECT_FALSE(b.contains("=\"\""));  // no empty optional attribute
    EXPECT_FALSE(b.contains("kc_dpzii03="));
    EXPECT_TRUE(b.contains("poc_zam1=\"11\""));
    // The headcount here is December's, 10 + 12 = 22, while poc_zam1 above is January's 10 + 1 =
    // 11.
    EXPECT_TRUE(b.contains("<VetaB naz_vykonu=\"Brno\" naz_obce_zuj=\"Brno\" c_obce_zuj=\"582786\" poc_zam=\"22\""));
    EXPECT_EQ(w.txt, decode(b, CodePage::Windows1250));

    const std::vector<DaneRow> rows = year();
    const Veta s = w.gen_vs(rows);
    // D = 240078, V = 50.01, B = 4 × 1500 + 7524
    EXPECT_EQ(attr(s, "s_kc_dpzi01"), "240078");
    EXPECT_EQ(attr(s, "s_kc_dpzi05"), "13524");
    // 240078 - 50.01 - 13524 = 226503.99, which is 226504 in whole crowns.
    EXPECT_EQ(attr(s, "s_kc_dpzi09"), "226504");
    EXPECT_EQ(attr(w.gen_vd(rows), "uhrndopl"), "7524");
}

TEST_F(HlaseniFuDocs, StatementsOfAnEmptyYearAndOfTaxesAboveTheAdvances)
{
    hlaseni_fu w(app, dod);
    w.rok = 2024;
    // An empty vector is a year without taxes and gives a valid document; an absent one,
    // std::nullopt, is refused in MissingTaxesStopTheStatements.
    ASSERT_TRUE(w.generuj(std::vector<DaneRow>{}));
    EXPECT_EQ(schemaVerdict(w.bytes(), QStringLiteral("dpzvd6.xsd")), "valid");
    EXPECT_FALSE(w.txt.contains(QStringLiteral("poc_zam1")));
    EXPECT_FALSE(w.txt.contains(QStringLiteral("<VetaO")));
    EXPECT_TRUE(w.txt.contains(QStringLiteral("poc_zam=\"0\"")));

    // Advances of 1000 less a refund of 800 and a bonus of 900 give -700, and the sign is kept.
    std::vector<DaneRow> november{{11, 3, Decimal(1000), Decimal(800), Decimal(900), {}}};
    ASSERT_TRUE(w.generuj(november));
    EXPECT_EQ(schemaVerdict(w.bytes(), QStringLiteral("dpzvd6.xsd")), "valid");
    EXPECT_TRUE(w.txt.contains(QStringLiteral("kc_dpzii09=\"-700\"")));
    EXPECT_TRUE(w.txt.contains(QStringLiteral("poc_zam=\"0\"")));  // the last row is not December
    // A refund is reported one month later, March as 4, but December stays 12 instead of becoming
    // 13.
    EXPECT_EQ(attr(w.gen_vg({12, 1, {}, Decimal(10), {}, {}}), "mesic_06"), "12");
}

TEST_F(HlaseniFuDocs, YearlyStatementOfWithholdingTaxPassesItsSchema)
{
    std::vector<DaneRow> rows;
    // May alone has tax, yet a VetaO is expected for each of the twelve months, with 0 where
    // nothing was withheld.
    for (int m = 1; m <= 12; ++m)
        rows.push_back({m, 0, m == 5 ? dec("1234.50") : Decimal(0), {}, {}, {}});
    hlaseni_fu w(app, dod);
    w.rok = 2024;
    ASSERT_TRUE(w.generuj_sr(rows));
    EXPECT_EQ(schemaVerdict(w.bytes(), QStringLiteral("dpsvd2.xsd")), "valid");
    EXPECT_EQ(w.txt.count(QStringLiteral("<VetaO ")), 12);
    EXPECT_TRUE(w.txt.contains(QStringLiteral("<VetaO mesic=\"5\" kc_dpsi01=\"1234.50\"")));
    EXPECT_TRUE(w.txt.contains(QStringLiteral("<VetaO mesic=\"6\" kc_dpsi01=\"0\"")));
    EXPECT_TRUE(w.txt.contains(QStringLiteral("c_drp=\"772\"")));
}

TEST_F(HlaseniFuDocs, MissingTaxesStopTheStatements)
{
    hlaseni_fu w(app, dod);
    w.rok = 2024;
    EXPECT_FALSE(w.generuj(std::nullopt));
    EXPECT_FALSE(w.generuj_sr(std::nullopt));
    EXPECT_TRUE(w.bytes().isEmpty());
    EXPECT_TRUE(w.txt.isEmpty());
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.messages()[0].box.text, "Nejsou načteny daně.");
    EXPECT_EQ(dialogs.messages()[0].box.icon, ui::Icon::Stop);
}

TEST_F(HlaseniFuDocs, ACharacterOutsideTheCodePageIsNamed)
{
    // The snowman, U+2603, does not exist in windows-1250. The error names both the attribute that
    // would have carried it and the code point, and the same text is shown to the user.
    dod.xpo_nazev = QStringLiteral("Dílna ☃");
    hlaseni_fu w(app, dod);
    w.rok = 2024;
    EXPECT_FALSE(w.generuj(year()));
    EXPECT_TRUE(w.bytes().isEmpty());
    EXPECT_TRUE(w.chyba.contains(QStringLiteral("zkrobchjm"))) << w.chyba.toStdString();
    EXPECT_TRUE(w.chyba.contains(QStringLiteral("U+2603"))) << w.chyba.toStdString();
    EXPECT_EQ(dialogs.lastText(), w.chyba);
}

TEST_F(HlaseniFuDocs, EmployerAndRepresentative)
{
    // Each call changes a fresh copy of dod, so the cases do not affect one another.
    const auto vp = [this](auto change) {
        CompanySettings d = dod;
        change(d);
        return hlaseni_fu(app, d).gen_vp();
    };
    const Veta legal = vp([](CompanySettings&) {});
    EXPECT_EQ(attr(legal, "dic"), "12345678");
    EXPECT_EQ(attr(legal, "opr_prijmeni"), "Dvořák");
    EXPECT_EQ(attr(legal, "prijmeni"), "<none>");

    // A natural person has a surname instead of a company name, and no opr_prijmeni. The empty
    // title is omitted, whereas the empty typ_ds further down is still written.
    const Veta natural = vp([](CompanySettings& d) {
        d.xtyp_ds = QStringLiteral("F");
        d.xfo_pri = QStringLiteral("Malý");
        d.xfo_jme = QStringLiteral("Jan");
    });
    EXPECT_EQ(attr(natural, "prijmeni"), "Malý");
    EXPECT_EQ(attr(natural, "titul"), "<none>");
    EXPECT_EQ(attr(natural, "opr_prijmeni"), "<none>");
    EXPECT_EQ(attr(natural, "zkrobchjm"), "<none>");

    const Veta blank = vp([](CompanySettings& d) { d.xtyp_ds.clear(); });
    EXPECT_EQ(attr(blank, "typ_ds"), "");

    // For this legal person a natural representative takes the place of the authorised person. The
    // code is trimmed, and the birth date identifies him because xzast_cis is empty.
    const Veta fyzicky = vp([](CompanySettings& d) {
        d.xzast_typ = QStringLiteral("F");
        d.xzast_kod = QStringLiteral(" 1");
        d.xzast_pri = QStringLiteral("Černý");
        d.xzast_dat = QDate(1970, 2, 3);
    });
    EXPECT_EQ(attr(fyzicky, "zast_kod"), "1");
    EXPECT_EQ(attr(fyzicky, "zast_dat_nar"), "03.02.1970");
    EXPECT_EQ(attr(fyzicky, "zast_ev_cislo"), "<none>");
    EXPECT_EQ(attr(fyzicky, "opr_prijmeni"), "<none>");

    // With a legal person as representative the authorised person is listed as well.
    const Veta pravnicky = vp([](CompanySettings& d) {
        d.xzast_typ = QStringLiteral("P");
        d.xzast_kod = QStringLiteral("4c");
        d.xzast_naz = QStringLiteral("Účty s.r.o.");
        d.xzast_ic = QStringLiteral("87654321");
    });
    EXPECT_EQ(attr(pravnicky, "zast_nazev"), "Účty s.r.o.");
    EXPECT_EQ(attr(pravnicky, "opr_prijmeni"), "Dvořák");

    // Code 5a leads to no zast_kod at all, and as the payer is a natural person there is no
    // authorised person to fall back on.
    const Veta jiny = vp([](CompanySettings& d) {
        d.xtyp_ds = QStringLiteral("F");
        d.xzast_typ = QStringLiteral("P");
        d.xzast_kod = QStringLiteral("5a");
    });
    EXPECT_EQ(attr(jiny, "zast_kod"), "<none>");
    EXPECT_EQ(attr(jiny, "opr_prijmeni"), "<none>");
}

TEST_F(HlaseniFuDocs, BonusRequestPassesItsSchema)
{
    hlaseni_fu w(app, dod);
    // The caller supplies the period, the figures and the date, while the account comes from the
    // settings. zad_typ1 is written as a letter: 2 becomes D and 1 becomes B.
    w.obdobi_bo = 202503;
    w.kc_bonus_celk = Decimal(10000);
    w.kc_zalohy = Decimal(6000);
    w.kc_bonus_vl = Decimal(4000);
    w.d_bonus = QDate(2025, 4, 15);
    w.zad_typ1 = 2;
    ASSERT_TRUE(w.generuj_bo()) << w.chyba.toStdString();
    EXPECT_EQ(schemaVerdict(w.bytes(), QStringLiteral("dpzmb1.xsd")), "valid");
    EXPECT_TRUE(w.txt.contains(QStringLiteral("<DPZMB1 verzePis=\"03.02\">")));
    EXPECT_TRUE(w.txt.contains(QStringLiteral("zad_typ=\"D\" d_bonus=\"15.04.2025\" bonus_mesic=\"3\" bonus_rok=\"2025\"")));
    EXPECT_TRUE(w.txt.contains(QStringLiteral("kc_bonus_celk=\"10000\" kc_zalohy=\"6000\" kc_bonus_vl=\"4000\"")));
    // The account 123-4567890/0100 is spread over three attributes, and kc_vraceni repeats
    // kc_bonus_vl.
    EXPECT_TRUE(w.txt.contains(QStringLiteral("vr_pbu=\"123\" vr_k_bank=\"0100\" vr_c_komds=\"4567890\" kc_vraceni=\"4000\"")));
    EXPECT_FALSE(w.txt.contains(QStringLiteral("sest_email")));
    EXPECT_EQ(w.vr_ucet, "123-4567890");

    w.zad_typ1 = 1;
    ASSERT_TRUE(w.generuj_bo());
    EXPECT_TRUE(w.txt.contains(QStringLiteral("zad_typ=\"B\"")));
}

TEST_F(HlaseniFuDocs, BonusRequestsTheTaxOfficeWouldRefuse)
{
    // Each row breaks one condition and leaves the others met, so the expected reason cannot be
    // hidden by another refusal.
    const struct {
        const char* duct;
        int vlastni;
        bool datum;
        const char* reason;
    } cases[] = {
        {"4567890", 4000, true, "účet zaměstnavatele „4567890“"},
        {"", 4000, true, "účet zaměstnavatele „“"},
        {"123-4567890/0100", 0, true, "není o co žádat"},
        {"123-4567890/0100", 4000, false, "datum vyplacení"},
    };
    for (const auto& c : cases) {
        dod.duct = QString::fromUtf8(c.duct);
        hlaseni_fu w(app, dod);
        w.obdobi_bo = 202503;
        w.kc_bonus_celk = Decimal(c.vlastni);
        w.kc_bonus_vl = Decimal(c.vlastni);
        w.d_bonus = c.datum ? QDate(2025, 4, 15) : QDate();
        w.zad_typ1 = 1;
        EXPECT_FALSE(w.generuj_bo()) << c.reason;
        EXPECT_TRUE(w.bytes().isEmpty());
        EXPECT_TRUE(dialogs.lastText().contains(QString::fromUtf8(c.reason))) << dialogs.lastText().toStdString();
    }
}
