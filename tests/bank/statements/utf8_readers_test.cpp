// The UTF-8 statements: the postal account's labelled blocks, the GE XML statement and the
// conversion of UTF-8 text into what windows-1250 holds.

#include "statement_fixture.h"

using namespace dufo;
using namespace dufo::bank;
using namespace dufo::bank::test;

namespace {
// Each test writes a small statement to a file, reads it through readStatement with its format and
// compares the rows: row 0 is the header with the client's account and the later rows are the
// movements. Broken inputs follow the good one in the same test and are judged by the exact error
// text, which names the file. The conversion test calls z_banky directly and needs no file.
struct Utf8Readers : StatementFiles {};
}  // namespace

TEST_F(Utf8Readers, ConversionDecodesUtf8)
{
    EXPECT_EQ(z_banky::utf8_1250("\xC3\xA1"), "á");
    EXPECT_EQ(z_banky::utf8_1250("a\xC2\xA0" "b"), QString("a") + QChar(0xA0) + "b");   // one no-break space
    EXPECT_EQ(z_banky::utf8_1250("\xE2\x80\x93"), QString(QChar(0x2013)));         // the en dash windows-1250 has
    EXPECT_EQ(z_banky::utf8_1250("\xE2\x82\xB9"), "?");                             // a rupee sign it has not
    // Leading blanks are kept and trailing ones dropped.
    EXPECT_EQ(z_banky::utf8_1250("  P\xC5\x99\xC3\xADjem  "), "  Příjem");
}

TEST_F(Utf8Readers, PostalAccountBlocks)
{
    // Blank lines separate the blocks. The second block leaves out the counterparty and the
    // symbols, so the reader has to cope with missing labels and must not carry over values from
    // the block before.
    const QString path = write("era.txt", {
        "Pohyby na účtu: 123456789, 31.03.2025", "Datum   Popis",
        "", "datum zaúčtování: 5.3.2025", "částka: -1500.50", "měna: CZK", "zůstatek: 236500.00",
        "variabilní symbol: 77", "konstantní symbol: 308", "specifický symbol: 9", "označení operace: Platba",
        "název protiúčtu: Dodavatel\u00A0s.r.o.", "protiúčet: 19-123/0800", "poznámka: nic",
        "", "datum zaúčtování: 4.3.2025", "částka: 20000.00", "zůstatek: 256500.00",
    }, CodePage::Utf8);
    ASSERT_TRUE(QFile::exists(path));
    const StatementResult r = readStatement(StatementFormat::era_postovni, path);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    // The last block holds the oldest movement: its balance 256 500.00 less its amount 20 000.00
    // gives the 236 500,00 of the message.
    EXPECT_EQ(r.messages, QStringList{"Zůstatek na počátku: 236 500,00"});
    ASSERT_EQ(r.rows.size(), 3);
    EXPECT_TRUE(r.rows[0].hlavicka);
    // The heading gives just the number. The reader adds /0300, keeps the blank that follows the
    // colon and stops at the comma before the date.
    EXPECT_EQ(r.rows[0].kl_ucet, " 123456789/0300");
    EXPECT_EQ(r.rows[0].kl_nucet, 123456789);
    EXPECT_EQ(r.rows[0].kl_banka, 300);
    // the movements follow their header in date order, the last block without a closing blank line
    EXPECT_EQ(r.rows[1].d_vypisu, QDate(2025, 3, 4));
    EXPECT_EQ(r.rows[1].castka, Decimal(20000));
    EXPECT_TRUE(r.rows[1].ps_ucet.isEmpty());
    EXPECT_EQ(r.rows[1].ps_nucet, 0);
    const ZBankyRow& m = r.rows[2];
    // -1500.50 as hundredths is -150050 with two decimal places.
    EXPECT_EQ(m.castka, Decimal::fromMantissa(-150050, 2));
    // The text carries no statement number of its own; the expected 3 equals the month of its
    // dates, which all lie in March 2025.
    EXPECT_EQ(m.c_vypisu, 3);
    EXPECT_EQ(m.vs, 77);
    EXPECT_EQ(m.ks, 308);
    EXPECT_EQ(m.ss, 9);
    // The no-break space of the name must survive the reading and not turn into a plain blank.
    EXPECT_EQ(m.text1, QString("Dodavatel") + QChar(0xA0) + "s.r.o.");
    EXPECT_EQ(m.text2, "Platba");
    EXPECT_EQ(m.ps_ucet, "19-123/0800");
    EXPECT_EQ(m.ps_predc, 19);
    EXPECT_EQ(m.kl_ucet, " 123456789/0300");

    const QString bad = writeBytes("bad.txt", "Pohyby na \xC3\xBA\xC4\x8Dtu: 1, x\r\n\r\n\r\ndatum za\xFF\r\n");
    EXPECT_EQ(readStatement(StatementFormat::era_postovni, bad).error, "Soubor bad.txt, řádek 4: text není v kódování UTF-8.");
    // Valid UTF-8 without the heading is refused as a wrong format, not as an encoding fault.
    EXPECT_EQ(readStatement(StatementFormat::era_postovni, write("o.txt", {"něco jiného"}, CodePage::Utf8)).error,
              "Soubor o.txt není výpis ve formátu ERA.");
}

TEST_F(Utf8Readers, GeXmlStatement)
{
    // The first trn tag runs over two lines, so its symbols are found only if the reader joins the
    // lines of a tag. The second transaction has no counterparty, symbols or messages.
    const QStringList lines = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<statement>", "<header>",
        "<stm date=\"2025-03-31\" number=\"2025012\"/>", "<stm number=\"4\"/>",
        "<account number=\"1234567\" currency=\"CZK\">", "<stm-bgn-bal>100.00</stm-bgn-bal>",
        "<stm-end-bal>-50.00</stm-end-bal>", "</account>", "</header>", "<transactions>",
        "<transaction>", "<trn amount=\"-150.00\" date-post=\"2025-03-05\" other-account-number=\"19-123/0800\"",
        " var-sym=\"77\" con-sym=\"308\" spec-sym=\"1\"/>",
        "<trn-message position=\"1\">Úhrada</trn-message><trn-message position=\"2\">Dodavatel</trn-message>",
        "</transaction>", "<transaction>", "<trn amount=\"0.50\" date-post=\"2025-03-06\"/>", "</transaction>",
        "</transactions>", "</statement>",
    };
    const StatementResult r = readStatement(StatementFormat::ge_xml, write("ge.xml", lines, CodePage::Utf8));
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    ASSERT_EQ(r.rows.size(), 3);
    // The account element holds no bank code; the reader adds /0600.
    EXPECT_EQ(r.rows[0].kl_ucet, "1234567/0600");
    EXPECT_EQ(r.rows[0].c_vypisu, 4);                     // the line with "date=" sets the date only
    EXPECT_EQ(r.rows[0].d_vypisu, QDate(2025, 3, 31));
    EXPECT_EQ(r.rows[0].konec, Decimal(-50));
    EXPECT_EQ(r.rows[1].castka, Decimal(-150));
    // The prefix and the number come back with a 0 between them: 19-123 becomes 19-0-123.
    EXPECT_EQ(r.rows[1].ps_ucet, "19-0-123/0800");
    // The message at position 2 goes to text1 and the one at position 1 to text2.
    EXPECT_EQ(r.rows[1].text1, "Dodavatel");
    EXPECT_EQ(r.rows[1].text2, "Úhrada");
    EXPECT_EQ(r.rows[1].vs, 77);
    // A transaction has no currency here, so it takes the one of the account element in the
    // header.
    EXPECT_EQ(r.rows[1].mena, "CZK");
    EXPECT_TRUE(r.rows[2].ps_ucet.isEmpty());
    EXPECT_EQ(r.rows[2].castka, Decimal::fromMantissa(5, 1));

    // The first 17 lines end with the second opening transaction tag. One complete movement has
    // been read by then, yet the missing end tag still makes the whole statement an error.
    QStringList cut = lines.mid(0, 17);
    EXPECT_EQ(readStatement(StatementFormat::ge_xml, write("cut.xml", cut, CodePage::Utf8)).error,
              "Soubor cut.xml: Tag </transactions> nebyl nalezen.");
    EXPECT_EQ(readStatement(StatementFormat::ge_xml, write("n.xml", {"<a/>"}, CodePage::Utf8)).error,
              "Soubor n.xml: Tag <header> nebyl nalezen.");
}
