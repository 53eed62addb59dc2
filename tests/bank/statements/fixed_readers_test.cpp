// The fixed-record readers: ABO of both banks, BEST, the Gemini file, the old .DAT file and the
// file with debit and credit codes, read as a host reads them.

#include "statement_fixture.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"

using namespace dufo;
using namespace dufo::bank;
using namespace dufo::bank::test;

namespace {

// KB writes accounts in its internal order: 19-123456789 is "7891234560000019" ... built here.
QString internalOrder(qint64 prefix, qint64 number)
{
    // Padding comes first, because the places are fixed: 123456789 becomes 0123456789, is
    // reordered to 9785012346 and with prefix 19 gives "9785012346000019". The number may have at
    // most ten digits and the prefix six, since padding does not shorten.
    const QString n = QString::number(number).rightJustified(10, u'0');   // n1..n10
    // c5..c9 = n1..n5, c4 = n6, c10 = n7, c2 = n8, c3 = n9, c1 = n10
    QString c(10, u'0');
    c[4] = n[0], c[5] = n[1], c[6] = n[2], c[7] = n[3], c[8] = n[4];
    c[3] = n[5], c[9] = n[6], c[1] = n[7], c[2] = n[8], c[0] = n[9];
    return c + QString::number(prefix).rightJustified(6, u'0');
}

// Adds nothing to StatementFiles; it only gives these tests their own suite name.
struct FixedReaders : StatementFiles {};

}  // namespace

// Takes one item of each posting code through the KB reader. Amounts in the records are whole
// hundredths without a sign; the sign comes from the code, 1 and 5 negative, 2 and 4 positive.
TEST_F(FixedReaders, AboOfKbReadsHeaderItemsAndCancellations)
{
    const QString own = internalOrder(19, 123456789);
    Item debit = item(100000, '1');
    debit.own = own, debit.counter = internalOrder(0, 987654321), debit.vs = 2025001, debit.ks = 308;
    debit.ss = 77, debit.bank = 800, debit.text = "Nájem";
    Item credit = debit;
    credit.amount = 250050, credit.code = '2', credit.text = "Faktura 12";
    // Each item is a copy of an earlier one with a few fields changed, so accounts, symbols and
    // bank are the same in all four.
    Item cancelDebit = debit;
    cancelDebit.amount = 150, cancelDebit.code = '4';
    Item cancelCredit = cancelDebit;
    cancelCredit.code = '5';
    // The balances have to agree with the items or the file is refused. The two cancellations,
    // +150 and -150, offset each other, so the closing balance needs only the debit and the
    // credit: -500 - 100000 + 250050 = 149550, that is 1495.50.
    const QString path = write("vypis.abo", {abo074(own, "Firma s.r.o.", -500, -500 - 100000 + 250050, 7, "310125"),
                                             abo075(debit), abo075(credit), abo075(cancelDebit), abo075(cancelCredit)});
    const StatementResult r = readStatement(StatementFormat::kb_km, path);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    ASSERT_EQ(r.rows.size(), 5);
    const ZBankyRow& h = r.rows[0];
    EXPECT_TRUE(h.hlavicka);
    EXPECT_EQ(h.kl_predc, 19);
    EXPECT_EQ(h.kl_nucet, 123456789);
    EXPECT_EQ(h.kl_banka, 100);
    // The account text sets a hyphen before the last three digits of the number: 123456789 is
    // shown as 123456-789, after the prefix and before the four-digit bank code.
    EXPECT_EQ(h.kl_ucet, "19-123456-789/0100");
    EXPECT_EQ(h.kl_nazev, "Firma s.r.o.");
    EXPECT_EQ(h.pocatek, Decimal::fromMantissa(-500, 2));
    EXPECT_EQ(h.konec, Decimal::fromMantissa(-500 - 100000 + 250050, 2));
    EXPECT_EQ(h.c_vypisu, 7);
    EXPECT_EQ(h.d_vypisu, QDate(2025, 1, 31));

    const ZBankyRow& d = r.rows[1];
    EXPECT_FALSE(d.hlavicka);
    EXPECT_EQ(d.castka, Decimal(-1000));
    EXPECT_FALSE(d.storno);
    EXPECT_EQ(d.ps_nucet, 987654321);
    EXPECT_EQ(d.ps_banka, 800);
    // A zero prefix is left out of the text together with its hyphen.
    EXPECT_EQ(d.ps_ucet, "987654-321/0800");
    EXPECT_EQ(d.vs, 2025001);
    EXPECT_EQ(d.ks, 308);
    EXPECT_EQ(d.ss, 77);
    EXPECT_EQ(d.text1, "Nájem");
    // Items take the statement number from the header before them; the same goes for the date and
    // the own account text checked below.
    EXPECT_EQ(d.c_vypisu, 7);
    EXPECT_EQ(d.d_vypisu, QDate(2025, 1, 31));
    EXPECT_EQ(d.kl_ucet, "19-123456-789/0100");
    EXPECT_EQ(r.rows[2].castka, Decimal::fromMantissa(250050, 2));
    // code 4: the cancellation of a debit gives money back; code 5 takes a credit back
    EXPECT_EQ(r.rows[3].castka, Decimal::fromMantissa(150, 2));
    EXPECT_TRUE(r.rows[3].storno);
    EXPECT_EQ(r.rows[4].castka, Decimal::fromMantissa(-150, 2));
    EXPECT_TRUE(r.rows[4].storno);
}

// Covers the edges of the header and item sequence, using one z_banky for two files to show what
// it keeps between calls.
TEST_F(FixedReaders, AboItemBeforeAnyHeaderAndLoneHeader)
{
    z_banky z;
    z.imp_soubor = write("a.abo", {abo075(item(100, '2'))});
    ASSERT_TRUE(z.csob_abo());
    ASSERT_EQ(z.rows().size(), 1);
    // With no header read yet the number is 0 and the date is null, but the item is still
    // accepted. Its own account comes from the item record and bank 300 from the chosen format.
    EXPECT_EQ(z.rows()[0].c_vypisu, 0);
    EXPECT_EQ(z.rows()[0].d_vypisu, QDate());
    EXPECT_EQ(z.rows()[0].kl_banka, 300);
    EXPECT_EQ(z.rows()[0].kl_ucet, "123456-789/0300");

    // a second call appends; the kept statement number passes on to later items
    z.imp_soubor = write("b.abo", {abo074("0000000123456789", "Účet", 100, 300, 4, "010225"),
                                   abo075(item(200, '2'))});
    ASSERT_TRUE(z.csob_abo());
    ASSERT_EQ(z.rows().size(), 3);
    EXPECT_TRUE(z.rows()[1].kl_ucet.isEmpty());   // ČSOB's header row has no account text
    EXPECT_EQ(z.rows()[2].c_vypisu, 4);

    // The balances 100 and 900 differ although no item explains it, and the file is still
    // accepted: a header without items is not checked against its balances.
    const StatementResult lone = readStatement(StatementFormat::csob_abo,
                                               write("c.abo", {abo074("0000000123456789", "Účet", 100, 900, 1, "010225")}));
    ASSERT_TRUE(lone.ok());
    EXPECT_EQ(lone.rows.size(), 1);
}

// Every case starts from the same valid header and item and spoils one thing, so the message has
// to name exactly that fault and its line.
TEST_F(FixedReaders, AboRefusesWhatDoesNotRead)
{
    const QString head = abo074("0000000123456789", "Účet", 0, 100, 1, "010225");
    const QString good = abo075(item(100, '2'));
    QString code3 = good;
    // Index 60 is the posting code, directly after the twelve amount digits at indexes 48 to 59;
    // the letter below goes to index 55, the eighth of them.
    code3[60] = u'3';
    QString letters = good;
    letters[55] = u'X';
    struct Case { QStringList lines; const char* error; };
    const Case cases[] = {
        {{head, code3}, "Soubor x.abo, řádek 2: neznámý kód účtování „3“."},
        {{head, letters}, "Soubor x.abo, řádek 2: částka „0000000X0100“ není číslo."},
        {{head, good.left(80)}, "Soubor x.abo, řádek 2: záznam 075 je zkrácený."},
        {{head}, nullptr},
        {{head, good, good}, "Soubor x.abo, řádek 1: položky výpisu č. 1 nesouhlasí s jeho zůstatky (soubor je neúplný)."},
        {{head, "XYZ"}, "Soubor x.abo, řádek 2: neznámý druh záznamu „XYZ“."},
        {{":20:REF", ":25:2010/123"}, "Soubor x.abo není výpis ve formátu ABO."},
    };
    for (const Case& c : cases) {
        // A new object for each case, because rows and the statement number are kept between
        // calls.
        z_banky k;
        k.imp_soubor = write("x.abo", c.lines);
        const bool ok = k.csob_abo();
        // A null text marks the one file that must be accepted, the header alone.
        if (!c.error) {
            EXPECT_TRUE(ok) << k.lastError().toStdString();
            continue;
        }
        EXPECT_FALSE(ok);
        EXPECT_EQ(k.lastError(), QString::fromUtf8(c.error));
        EXPECT_TRUE(k.rows().isEmpty());   // nothing of a refused file is kept
    }
    // These refusals come before any record is read. A missing file is named with its full path,
    // an empty one only by its file name.
    EXPECT_EQ(readStatement(StatementFormat::kb_km, QString()).error, "Není zadán soubor výpisu.");
    const QString missing = QDir(dir.path()).filePath("nic.abo");
    EXPECT_EQ(readStatement(StatementFormat::kb_km, missing).error, "Soubor " + missing + " nebyl nalezen.");
    EXPECT_EQ(readStatement(StatementFormat::kb_km, write("e.abo", {})).error, "Soubor e.abo je prázdný.");
}

// At Fio an item carries its own date, which goes before the header's, while the statement number
// still comes from the header.
TEST_F(FixedReaders, GpcOfFioTakesTheItemsOwnDateAndItsBank)
{
    // Code 5 takes 1500 away, which matches the header's fall from 200000 to 50000. The item
    // before the header belongs to no statement and does not enter that sum.
    Item storno = item(150000, '5', "Vrácení");
    storno.own = "0000002900123456", storno.counter = "0000000000001234", storno.vs = 456;
    storno.bank = 2010, storno.date = "030425";
    Item before = storno;
    before.code = '2', before.amount = 20000, before.date = "010425";
    z_banky z;
    z.imp_soubor = write("fio.gpc", {abo075(before), abo074("0000002900123456", "FIO účet", 200000, 50000, 12, "020425"),
                                     abo075(storno)});
    ASSERT_TRUE(z.fio_gpc()) << z.lastError().toStdString();
    ASSERT_EQ(z.rows().size(), 3);
    EXPECT_EQ(z.rows()[0].c_vypisu, 0);   // before the first header on a new object
    const ZBankyRow& h = z.rows()[1];
    EXPECT_EQ(h.kl_banka, 2010);
    EXPECT_TRUE(h.kl_ucet.isEmpty());
    const ZBankyRow& m = z.rows()[2];
    EXPECT_EQ(m.castka, Decimal(-1500));
    EXPECT_TRUE(m.storno);
    EXPECT_EQ(m.kl_banka, 2010);
    EXPECT_EQ(m.kl_ucet, "2900123-456/2010");
    // The item is dated 3 April and its header 2 April; the item's date is kept.
    EXPECT_EQ(m.d_vypisu, QDate(2025, 4, 3));
    EXPECT_EQ(m.c_vypisu, 12);
    // Here the account digits stand in their plain order, unlike in the KB file: 1234 with a zero
    // prefix gives "1-234".
    EXPECT_EQ(m.ps_ucet, "1-234/2010");
}

// BEST ends with a TO record. What follows it is not read, and a file without it counts as cut
// off.
TEST_F(FixedReaders, BestReadsUpToItsTrailer)
{
    Record r51(136);
    r51.put(1, "51").num(3, 8, 35).num(9, 18, 1234567890).put(19, "20250305").num(27, 29, 9);
    // The sign stands in its own column after each balance, so 500 with "-" is -5. The items do
    // not lead from -5 to 15 and the file is still accepted: the balances are not compared here.
    r51.num(43, 57, 500).put(58, "-").num(59, 73, 1500).put(74, "+").put(107, "Provozní účet");
    // Builds an item that differs only in transaction type, amount and the text at column 440.
    // Type 0 is read as a debit, 3 as a cancellation that takes money away.
    auto r52 = [](char type, qint64 amount, const char* t1) {
        Record r(459);
        r.put(1, "52").num(8, 13, 35).num(14, 23, 1234567890).num(24, 29, 0).num(30, 39, 4455)
            .num(43, 46, 300).put(47, QString(QChar(type))).put(48, "CZK").num(51, 65, amount)
            .num(118, 127, 11).num(144, 147, 558).num(158, 167, 3).put(210, "prvni").put(240, "druhy")
            .put(440, t1);
        return r.text;
    };
    const QString path = write("best.txt", {"HO", r51.text, r52('0', 1000, "x"), r52('3', 250, "storno"),
                                            "TO", r52('1', 999, "po konci")});
    const StatementResult r = readStatement(StatementFormat::kb_best, path);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    // The header and two items; the one after TO is missing from the result.
    ASSERT_EQ(r.rows.size(), 3);
    EXPECT_EQ(r.rows[0].pocatek, Decimal(-5));
    EXPECT_EQ(r.rows[0].kl_ucet, "35-1234567-890/0100");
    EXPECT_EQ(r.rows[0].kl_nazev, "Provozní účet");
    EXPECT_EQ(r.rows[1].castka, Decimal(-10));
    EXPECT_EQ(r.rows[1].text1, "prvni");
    EXPECT_EQ(r.rows[1].text2, "druhy");
    EXPECT_EQ(r.rows[1].d_vypisu, QDate(2025, 3, 5));
    EXPECT_EQ(r.rows[1].ps_ucet, "4-455/0300");
    EXPECT_EQ(r.rows[2].castka, Decimal::fromMantissa(-250, 2));
    EXPECT_TRUE(r.rows[2].storno);
    // In the cancellation the text from column 440 comes first and "prvni" moves to the second
    // place, whereas the debit's "x" from the same column is not used.
    EXPECT_EQ(r.rows[2].text1, "storno");
    EXPECT_EQ(r.rows[2].text2, "prvni");

    const StatementResult cut = readStatement(StatementFormat::kb_best, write("cut.txt", {"HO", r51.text, r52('0', 1000, "x")}));
    EXPECT_EQ(cut.error, "Soubor cut.txt je neúplný: chybí závěrečný záznam TO.");
    // The type is unknown, so the whole file is refused although its header and trailer are in
    // order.
    const StatementResult bad = readStatement(StatementFormat::kb_best, write("bad.txt", {"HO", r51.text, r52('7', 1, ""), "TO"}));
    EXPECT_EQ(bad.error, "Soubor bad.txt, řádek 3: neznámý druh transakce „7“.");
}

// These layouts have no header record: each line is a complete item that also carries the own
// account, so the first item is rows[0].
TEST_F(FixedReaders, OneItemALineLayouts)
{
    // Gemini of Interbanka
    Record g(426);
    // The amount is text with a decimal point, and D in column 178 makes it negative.
    g.num(1, 4, 5100).num(26, 31, 0).num(33, 42, 7788990011).put(43, "EUR").num(50, 54, 12345)
        .put(159, QString("1234.56").rightJustified(19)).put(178, "D").put(227, "20250214")
        .num(262, 267, 0).num(268, 277, 55).num(309, 312, 100)
        .put(317, "  Text o třiceti pěti znacích navíc ").num(358, 361, 8).num(362, 371, 99).num(372, 381, 1);
    StatementResult r = readStatement(StatementFormat::gem_intb, write("g.txt", {g.text}));
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    ASSERT_EQ(r.rows.size(), 1);
    EXPECT_EQ(r.rows[0].castka, Decimal::fromMantissa(-123456, 2));
    // Only the last three digits of 12345 are kept as the statement number.
    EXPECT_EQ(r.rows[0].c_vypisu, 345);
    // The outer spaces are removed before the cut; otherwise the two leading ones would use up
    // part of the 30 characters.
    EXPECT_EQ(r.rows[0].text1, "Text o třiceti pěti znacích na");   // cut to 30
    EXPECT_EQ(r.rows[0].mena, "EUR");
    EXPECT_EQ(r.rows[0].d_vypisu, QDate(2025, 2, 14));
    // The same record with only the sign changed. The message shows amount and sign together,
    // since either could be wrong.
    g.put(178, "X");
    EXPECT_EQ(readStatement(StatementFormat::gem_intb, write("g2.txt", {g.text})).error,
              "Soubor g2.txt, řádek 1: částka „1234.56X“ nemá platný tvar ani znaménko.");

    // the old .DAT file
    Record d(228);
    // Whole crowns and hundredths stand in separate fields: 150 and 25 are joined to 150.25.
    d.num(1, 6, 0).num(7, 16, 1234).put(18, "Platba").put(55, QString("150").rightJustified(10)).put(66, "25")
        .put(84, "05032025").num(92, 95, 100).num(96, 101, 0).num(102, 111, 98765).num(112, 121, 10)
        .num(128, 131, 308).num(132, 141, 0).put(142, "poznámka").put(192, "12").num(222, 228, 2001);
    r = readStatement(StatementFormat::cs_dat, write("d.dat", {d.text}));
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.rows[0].castka, Decimal::fromMantissa(-15025, 2));
    EXPECT_EQ(r.rows[0].c_vypisu, 1);
    EXPECT_EQ(r.rows[0].kl_ucet, "1-234/0800");
    EXPECT_EQ(r.rows[0].text2, "poznámka");

    // debit and credit codes with the cancellation flag
    auto z = [](const char* direction, const char* flag, const char* vs, const char* reference) {
        Record l(381);
        l.num(1, 10, 4455).put(19, "CZK").put(61, "14.02.2025").put(82, QString("99,50").rightJustified(20))
            .put(103, direction).put(105, flag).put(108, "  19-123  ").put(190, "0800").put(154, "Text")
            .put(237, vs).put(248, reference);
        return l.text;
    };
    r = readStatement(StatementFormat::ziba, write("z.txt", {z("CR", "S", "0000000000", "FA 12/3"), z("DT", " ", "0000000042", "")}));
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    ASSERT_EQ(r.rows.size(), 2);
    // A credit flagged S is a cancellation and turns negative, so it ends at the same -99.50 as
    // the plain debit in the second line.
    EXPECT_EQ(r.rows[0].castka, Decimal::fromMantissa(-995, 1));
    // A variable symbol of zeros only is replaced by the digits of the reference, "FA 12/3" giving
    // 123. The second line has its own symbol, 42, which is kept.
    EXPECT_EQ(r.rows[0].vs, 123);
    EXPECT_EQ(r.rows[0].ps_ucet, "19-123/0800");
    EXPECT_EQ(r.rows[0].c_vypisu, 2);
    EXPECT_EQ(r.rows[0].kl_ucet, "4-455/0000");
    EXPECT_EQ(r.rows[1].castka, Decimal::fromMantissa(-995, 1));
    EXPECT_EQ(r.rows[1].vs, 42);
    EXPECT_EQ(readStatement(StatementFormat::ziba, write("z2.txt", {z("DT", " ", "0", ""), z("XX", " ", "0", "")})).error,
              "Soubor z2.txt, řádek 2: řádek nemá kód DT ani CR (je zkrácený?).");
}

// Writes the rows into a work area and reads them back. Comparing whole rows catches any field
// that is lost, shortened or put in the wrong column, for the header row as well as the item.
TEST_F(FixedReaders, RowsGoIntoTheResultSetOfASession)
{
    const StatementResult r = readStatement(StatementFormat::csob_abo,
                                            write("a.abo", {abo074("0000000123456789", "Účet s dlouhým jménem", 0, 100, 1, "010225"),
                                                            abo075(item(100, '2', "Příchozí"))}));
    ASSERT_TRUE(r.ok());
    DataSessions sessions;
    // The work area lives in the default session, so sessions has to stay alive while set is used.
    WorkArea* set = createZBanky(sessions.defaultSession());
    ASSERT_NE(set, nullptr);
    ASSERT_TRUE(appendRows(*set, r.rows));
    ASSERT_TRUE(set->goTop());
    EXPECT_EQ(readRow(*set), r.rows[0]);
    ASSERT_TRUE(set->skip(1));
    EXPECT_EQ(readRow(*set), r.rows[1]);
    EXPECT_EQ(zBankyFields().size(), 23);
}
