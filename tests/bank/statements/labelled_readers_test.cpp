// The labelled, delimited, XML, Raiffeisenbank and cash-on-delivery readers, read as a host
// reads them.

#include "statement_fixture.h"

using namespace dufo;
using namespace dufo::bank;
using namespace dufo::bank::test;

namespace {

// Writes small statement files into the test's temporary folder, reads them back through
// readStatement and compares the rows, messages and error texts. A header row normally comes
// before the movements of a statement, but the Gemini lines give movement rows alone, and the row
// indexes in the checks depend on that. Where a layout lacks an account, a currency or a partner's
// name, a StatementHost callback supplies it. The expected errors give the file name without its
// folder and, for a fault in a line, that line counted from 1.
struct Labelled : StatementFiles {};

// A Raiffeisenbank line: the fixed part, then fields separated by the character of code 4.
QString rfLine(const QString& own, const QString& currency, const QString& code, qint64 hundredths,
               const QString& kind, const QMap<int, QString>& fields)
{
    // The fixed part ends at column 175, so the separated fields begin at column 176. The number
    // field holds 01042, of which the reader is expected to keep 42.
    Record r(175);
    r.put(1, own).put(36, currency).num(44, 48, 1042).put(49, "20250310").put(73, code);
    // The hundredths are padded to 14 digits and cut around a comma: 150000 gives 000000001500 in
    // columns 75 to 86, a comma in 87 and 00 in 88 and 89. The value must not be negative, because
    // a minus would land among the zeros; the sign comes from the movement code.
    const QString amount = QString::number(hundredths).rightJustified(14, u'0');
    r.put(75, amount.left(12)).put(87, ",").put(88, amount.right(2)).put(131, kind);
    QString part;
    // A key missing from the map still gets its separator, so field n ends at the n-th separator
    // whatever the map leaves out.
    for (int n = 1; n <= 30; ++n)
        part += fields.value(n) + QChar(4);
    return r.text + part;
}

}  // namespace

TEST_F(Labelled, CsvOfCeskaSporitelna)
{
    // The unknown label among the known ones and the empty last line must not disturb the reading.
    // The „Odmítnutí inkasa“ line yields no row, so rows[2] is the movement of 2025-03-07.
    const QString path = write("cs.csv", {
        "\"Číslo účtu\";\"19-2000145399/0800\"", "\"Název účtu\";\" Firma s.r.o. \"",
        "\"Počáteční zůstatek\";\"1 000.50\"", "\"Konečný zůstatek\";\"-20,00\"", "\"Jiný řádek\";\"x\"",
        "\"Datum splatnosti\";\"Název\"",
        "\"2025-03-05\";\"Úhrada\";\"123-456/0100\";\"-1 020.50\";\"CZK\";\"\";\"  zpráva \";\"Dodavatel\";\"77\";\"\";\"308\";\"5\"",
        "\"2025-03-06\";\"Odmítnutí inkasa\";\"\";\"5\"",
        "\"2025-03-07\";\"Příjem\";\"\";\"10\";\"CZK\";\"\";\"\";\"\"",
        "",
    });
    const StatementResult r = readStatement(StatementFormat::cs_csv, path);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    ASSERT_EQ(r.rows.size(), 3);
    EXPECT_EQ(r.messages, QStringList{"Počáteční stav: 1000,50 Kč\nKonečný stav: -20,00 Kč\n"});
    EXPECT_EQ(r.rows[0].kl_ucet, "19-2000145399/0800");
    EXPECT_EQ(r.rows[0].kl_nucet, 2000145399);
    EXPECT_EQ(r.rows[0].kl_nazev, "Firma s.r.o.");
    EXPECT_EQ(r.rows[1].castka, Decimal::fromMantissa(-102050, 2));
    EXPECT_EQ(r.rows[1].c_vypisu, 3);
    EXPECT_EQ(r.rows[1].text2, "zpráva");
    EXPECT_EQ(r.rows[1].text1, "Dodavatel");
    EXPECT_EQ(r.rows[1].ps_nucet, 456);
    EXPECT_EQ(r.rows[1].vs, 77);
    EXPECT_EQ(r.rows[1].ks, 308);
    EXPECT_EQ(r.rows[2].text2, "Příjem");   // field 2 when field 7 is empty
    EXPECT_EQ(r.rows[2].kl_ucet, "19-2000145399/0800");

    // One known label is enough to recognise the format. Without balances there is no message, and
    // without movements there is only the header row.
    const StatementResult headerOnly = readStatement(StatementFormat::cs_csv, write("h.csv", {"\"Číslo účtu\";\"1/0800\""}));
    ASSERT_TRUE(headerOnly.ok());
    EXPECT_EQ(headerOnly.rows.size(), 1);
    EXPECT_TRUE(headerOnly.messages.isEmpty());
    EXPECT_EQ(readStatement(StatementFormat::cs_csv, write("x.csv", {"a;b;c"})).error,
              "Soubor x.csv není výpis ve formátu CSV České spořitelny.");
    // The amount ends in the letter O, not a zero. z_banky::val stops at such a character and
    // returns the digits before it, so the refusal has to come from a stricter check.
    EXPECT_EQ(readStatement(StatementFormat::cs_csv, write("y.csv", {"\"Datum splatnosti\"", "\"2025-03-05\";\"x\";\"\";\"1O\""})).error,
              "Soubor y.csv, řádek 2: částka „1O“ není číslo.");
}

TEST_F(Labelled, CommaSeparatedRecords)
{
    // An 01 record opens a statement, 02 is a movement and 03 carries the closing balance. Two 01
    // and three 02 records make the five rows; 03 fills konec of the header before it and adds
    // none.
    const QString path = write("v.dsk", {
        "01,1234567890,\"Firma, a.s.\",05.03.25,12,\"1 500.00\",-,EUR",
        "02,x,\"Platba\",1234567890,190000000123,0800,,250.5,,,,,,,04,,,,,,,77,308,9,\"poznámka\"",
        "02,x,\"Příjem\",1234567890,,,,10,,,,,,,02",
        "03,x,\"2 000.00\",",
        "01,1234567890,\"Firma\",06.03.25,13,0,,CZK",
        "02,x,\"Další\",1234567890,55,0100,,1,,,,,,,01",
    });
    const StatementResult r = readStatement(StatementFormat::cb_dsk, path);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    ASSERT_EQ(r.rows.size(), 5);
    // The sign stands in a field of its own after the amount: 1 500.00 followed by - gives -1500.
    EXPECT_EQ(r.rows[0].pocatek, Decimal(-1500));
    EXPECT_EQ(r.rows[0].konec, Decimal(2000));
    EXPECT_EQ(r.rows[0].menauctu, "EUR");
    EXPECT_EQ(r.rows[0].d_vypisu, QDate(2025, 3, 5));
    EXPECT_EQ(r.rows[1].castka, Decimal::fromMantissa(-2505, 1));   // type 04: negative, no storno
    EXPECT_FALSE(r.rows[1].storno);
    // The account arrives as 190000000123: the last ten digits are the number 123, those before
    // them the prefix 19.
    EXPECT_EQ(r.rows[1].ps_ucet, "19-123/0800");
    EXPECT_EQ(r.rows[1].mena, "EUR");
    EXPECT_EQ(r.rows[1].vs, 77);
    EXPECT_EQ(r.rows[1].text2, "poznámka");
    EXPECT_EQ(r.rows[2].ps_ucet, "0/0000");
    EXPECT_EQ(r.rows[2].castka, Decimal(10));
    EXPECT_EQ(r.rows[3].konec, Decimal(0));    // no "03" after it
    // For CZK both menauctu and the movement's mena stay empty, unlike in the EUR statement above.
    EXPECT_TRUE(r.rows[3].menauctu.isEmpty());
    EXPECT_TRUE(r.rows[4].mena.isEmpty());
    EXPECT_EQ(r.rows[4].castka, Decimal(-1));
    EXPECT_EQ(r.rows[4].c_vypisu, 13);
}

TEST_F(Labelled, XmlOfCsob)
{
    // Tag names are in mixed case (dprocd beside S61_CASTKA), so the reader cannot rely on one
    // spelling. A null accno leaves out the account and its bank together.
    auto item = [](const char* date, const char* amount, const char* accno) {
        return QString("<FINSTA05><dprocd>%1</dprocd><S61_CASTKA>%2</S61_CASTKA><s61_mena>CZK</s61_mena>"
                       "%3<S86_VARSYMPAR>123</S86_VARSYMPAR><PART_ACC_ID>Odběratel</PART_ACC_ID>"
                       "<S61_POST_NAR>Úhrada</S61_POST_NAR></FINSTA05>")
            .arg(date, amount, accno ? QString("<PART_ACCNO>%1</PART_ACCNO><PART_BANK_ID>0100</PART_BANK_ID>").arg(accno) : QString());
    };
    const QString head = "<?xml version=\"1.0\"?><FINSTA><FINSTA03><S25_CISLO_UCTU>123-4567/0300</S25_CISLO_UCTU>"
                         "<short_name>Firma</short_name><S28_CISLO_VYPISU>7</S28_CISLO_VYPISU><S62_DATUM>05.03.2025</S62_DATUM>";
    const QString path = write("c.xml", {head, item("05.03.2025", "-1500,50", "19-123"), item("06.03.2025", "20", nullptr),
                                         item("07.03.2025", "+1.25", "5"), "</FINSTA03></FINSTA>"});
    const StatementResult r = readStatement(StatementFormat::csob_xml1, path);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    ASSERT_EQ(r.rows.size(), 4);
    EXPECT_EQ(r.rows[0].kl_predc, 123);
    EXPECT_EQ(r.rows[0].kl_banka, 300);
    EXPECT_TRUE(r.rows[0].kl_ucet.isEmpty());
    EXPECT_EQ(r.rows[0].kl_nazev, "Firma");
    EXPECT_EQ(r.rows[0].c_vypisu, 7);
    EXPECT_EQ(r.rows[1].castka, Decimal::fromMantissa(-150050, 2));
    EXPECT_EQ(r.rows[1].ps_ucet, "19-123/0100");
    // This text is rebuilt with a dash before the last three digits, so 4567 becomes 4-567, while
    // the counter-account above keeps the plain form.
    EXPECT_EQ(r.rows[1].kl_ucet, "123-4-567/0300");
    EXPECT_EQ(r.rows[1].text1, "Odběratel");
    EXPECT_EQ(r.rows[1].text2, "Úhrada");
    EXPECT_EQ(r.rows[1].vs, 123);
    EXPECT_EQ(r.rows[1].mena, "CZK");
    // This item has no PART_ACCNO, and the account of the item before it must not carry over.
    EXPECT_TRUE(r.rows[2].ps_ucet.isEmpty());
    EXPECT_EQ(r.rows[3].castka, Decimal::fromMantissa(125, 2));
    EXPECT_EQ(r.rows[3].d_vypisu, QDate(2025, 3, 7));

    const QString cut = write("cut.xml", {head, item("05.03.2025", "1", nullptr), "<FINSTA05><DPROCD>06.03.2025"});
    EXPECT_EQ(readStatement(StatementFormat::csob_xml1, cut).error,
              "Soubor cut.xml, řádek 3: položka výpisu nemá konec </FINSTA05> (soubor je neúplný).");
    EXPECT_EQ(readStatement(StatementFormat::csob_xml1, write("o.xml", {"<a/>"})).error,
              "Soubor o.xml není výpis ve formátu XML ČSOB.");
}

TEST_F(Labelled, GeminiOfRaiffeisenbank)
{
    // The 852 bytes are decoded as windows-1250 and write() encodes them as windows-1250 again, so
    // the file holds the 852 bytes. The reader has to undo the same mix-up to get the name back.
    QByteArray name852 = encode(u"Žluťoučký", CodePage::Cp852);
    const QString fromFile = decode(name852, CodePage::Windows1250);   // as the line reads it
    const QStringList lines = {
        rfLine("0000001234567890", "CZK", "RC", 150000, "  ", {{4, "0800"}, {9, "0000190000000123"}, {10, "Dodavatel"}, {16, "456"}, {6, "308"}}),
        rfLine("1234567890", "CZK", "RD", 2500, "  ", {{3, "RZBC"}, {7, "1122334455"}, {8, ""}, {13, fromFile}, {15, "9"}}),
        rfLine("1234567890", "EUR", "C ", 100, "FT", {{3, "25,10"}, {4, "EUR"}, {28, "DE44/BANK"}}),
        rfLine("1234567890", "CZK", "C ", 100, "  ", {{3, "KOMB"}, {7, "77"}}),
    };
    StatementHost host;
    // The lookup uses number and bank code, so KOMB in field 3 must already have become 0100 for
    // „77/0100“ to match.
    host.afm = [](const QString& account) { return account == "77/0100" ? QStringLiteral("Partner z adresáře") : QString(); };
    const StatementResult r = readStatement(StatementFormat::gem_rf, write("rf.txt", lines), host);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    ASSERT_EQ(r.rows.size(), 4);
    EXPECT_EQ(r.rows[0].castka, Decimal(-1500));   // the reversal of a credit
    EXPECT_TRUE(r.rows[0].storno);
    EXPECT_EQ(r.rows[0].ps_ucet, "190000000123/0800");
    EXPECT_EQ(r.rows[0].ps_predc, 19);
    EXPECT_EQ(r.rows[0].ps_nucet, 123);
    EXPECT_EQ(r.rows[0].text1, "Dodavatel");
    EXPECT_EQ(r.rows[0].vs, 456);
    EXPECT_EQ(r.rows[0].ks, 308);
    EXPECT_EQ(r.rows[0].c_vypisu, 42);
    EXPECT_EQ(r.rows[0].kl_ucet, "1234567-890/5500");
    EXPECT_EQ(r.rows[1].castka, Decimal(25));    // the reversal of a debit
    // Field 9 is missing here, so the account comes from field 7, and RZBC in field 3 gives bank
    // 5500.
    EXPECT_EQ(r.rows[1].ps_ucet, "1122334455/5500");
    EXPECT_EQ(r.rows[1].ps_banka, 5500);
    EXPECT_EQ(r.rows[1].text1, "Žluťoučký");      // from code page 852
    EXPECT_EQ(r.rows[1].vs, 9);
    EXPECT_EQ(r.rows[2].text1, "převod v EUR kurz 25,10");
    EXPECT_EQ(r.rows[2].ps_ucet, "DE44/BANK");
    EXPECT_EQ(r.rows[3].text1, "Partner z adresáře");

    // the multi-currency file: the account's currency too, and the fallback name as it stands
    const StatementResult e = readStatement(StatementFormat::rb_ekom, write("e.txt", {lines[1], lines[2]}));
    ASSERT_TRUE(e.ok()) << e.error.toStdString();
    EXPECT_EQ(e.rows[0].text1, fromFile);
    EXPECT_EQ(e.rows[1].mena, "EUR");
    EXPECT_EQ(e.rows[1].menauctu, "EUR");

    QString bad = lines[0];
    bad.replace(72, 2, "XX");
    EXPECT_EQ(readStatement(StatementFormat::gem_rf, write("b.txt", {lines[0], bad})).error,
              "Soubor b.txt, řádek 2: neznámý kód pohybu „XX“.");
}

TEST_F(Labelled, SemicolonStatementOfRaiffeisenbank)
{
    StatementHost host;
    // The movements name no own account, so the key passed to readStatement picks it from the
    // host, together with its currency.
    host.uctyb = [](const QString& key) -> std::optional<HostAccount> {
        if (key != "BU")
            return std::nullopt;
        return HostAccount{0, 1234567890, 5500, true, "EUR"};
    };
    const QString path = write("rb.csv", {
        "Datum;Čas;Poznámka;Název;Účet;...",
        "05.03.2025;10:00;Obchod \"U; Lípy\";PK: 1234 5678;;;;;;;;;-1 250,50;",
        "06.03.2025;;Faktura;Odběratel;19-123/0800;;;;;77;123308;5;100;0,50",
    });
    const StatementResult r = readStatement(StatementFormat::rb_csv, path, host, "BU");
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    ASSERT_EQ(r.rows.size(), 3);
    EXPECT_TRUE(r.rows[0].hlavicka);
    // A name starting with PK: is shortened to PK and its last four digits and put before the
    // note. The note has then moved to text1, so text2 stays empty.
    EXPECT_EQ(r.rows[1].text1, "PK5678 Obchod U; Lípy");
    EXPECT_TRUE(r.rows[1].text2.isEmpty());
    EXPECT_EQ(r.rows[1].castka, Decimal::fromMantissa(-125050, 2));
    EXPECT_EQ(r.rows[1].mena, "EUR");
    EXPECT_EQ(r.rows[1].kl_ucet, "1234567-890/5500");
    // Fields 13 and 14 are added up: 100 + 0,50 = 100,50.
    EXPECT_EQ(r.rows[2].castka, Decimal::fromMantissa(10050, 2));
    EXPECT_EQ(r.rows[2].ks, 3308);
    EXPECT_EQ(r.rows[2].ps_predc, 19);
    EXPECT_EQ(r.rows[2].text2, "Faktura");

    // A key the host does not know is no error: the currency falls back to CZK and the own account
    // stays empty.
    const StatementResult unknown = readStatement(StatementFormat::rb_csv, path, host, "XX");
    ASSERT_TRUE(unknown.ok());
    EXPECT_EQ(unknown.rows[1].mena, "CZK");
    EXPECT_TRUE(unknown.rows[1].kl_ucet.isEmpty());
    EXPECT_EQ(readStatement(StatementFormat::rb_csv, write("one.csv", {"Datum;Čas"})).rows.size(), 1);
    EXPECT_EQ(readStatement(StatementFormat::rb_csv, write("short.csv", {"h", "05.03.2025;x;y"})).error,
              "Soubor short.csv, řádek 2: řádek má 3 polí místo 14.");
}

TEST_F(Labelled, CashOnDeliveryAdvices)
{
    StatementResult r = readStatement(StatementFormat::ppl_txt,
                                      write("ppl.txt", {"PPL;1;2;3;4;5;15.03.2025;x", "B1;100,50;x;9001", "B2;20,00;x;9002"}));
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    ASSERT_EQ(r.rows.size(), 4);
    EXPECT_EQ(r.rows[0].kl_nazev, "IMPORT Z PPL");
    // The statement number is the day of the year: 31 + 28 + 15 = 74 for 15 March 2025.
    EXPECT_EQ(r.rows[0].c_vypisu, 74);
    EXPECT_EQ(r.rows[1].castka, Decimal::fromMantissa(10050, 2));
    EXPECT_EQ(r.rows[1].vs, 9001);
    EXPECT_EQ(r.rows[1].ks, 8);
    EXPECT_EQ(r.rows[1].text1, "Bal.:B1");
    const ZBankyRow& closing = r.rows[3];
    // The reader adds this row itself. It takes back the sum of the parcels, 100,50 + 20,00, so
    // the movements add up to zero.
    EXPECT_EQ(closing.castka, Decimal::fromMantissa(-12050, 2));
    EXPECT_EQ(closing.vs, 9);
    EXPECT_EQ(closing.ks, 8);
    EXPECT_EQ(closing.text1, "Celkem 15.03.2025");
    EXPECT_EQ(closing.kl_nucet, 999999);
    EXPECT_EQ(closing.kl_banka, 9999);

    // The first line ends before its date, which leaves d_vypisu invalid but does not fail the
    // read; the closing row is still written, with zero.
    r = readStatement(StatementFormat::ppl_txt, write("one.txt", {"PPL;1"}));
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    ASSERT_EQ(r.rows.size(), 2);
    EXPECT_EQ(r.rows[1].castka, Decimal(0));
    EXPECT_EQ(r.rows[0].d_vypisu, QDate());
    EXPECT_EQ(readStatement(StatementFormat::ppl_txt, write("bad.txt", {"PPL;1", "B1;sto;x;1"})).error,
              "Soubor bad.txt, řádek 2: částka „sto“ není číslo.");

    // The amount is right-justified in columns 31 to 41 and the variable symbol fills 42 to 51
    // with leading zeros.
    Record item(51);
    item.put(1, "2").put(2, "Zásilka 1").put(31, QString("1 250.50").rightJustified(11)).num(42, 51, 123);
    r = readStatement(StatementFormat::cposta_txt, write("cp.txt", {"101.02.2024", item.text}));
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    ASSERT_EQ(r.rows.size(), 3);
    EXPECT_EQ(r.rows[0].c_vypisu, 32);
    EXPECT_EQ(r.rows[0].kl_nazev, "ČESKÁ POŠTA - DOBÍRKY");
    EXPECT_EQ(r.rows[1].castka, Decimal::fromMantissa(125050, 2));
    EXPECT_EQ(r.rows[1].vs, 123);
    EXPECT_EQ(r.rows[2].castka, Decimal::fromMantissa(-125050, 2));
    EXPECT_EQ(r.rows[2].text1, "Celkem 01.02.2024");
    EXPECT_EQ(r.rows[2].kl_predc, 1);
}
