// The shared routines of the statement reader: account texts, dates, numbers and field splitters.

#include "statement_fixture.h"

#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::bank;

// Calls the helpers of z_banky directly, without a statement file, to pin down how account texts,
// dates, amounts and fields are taken apart. Some are static and return their result; others work
// through the object, with uct1, uct2 and kod_banky holding the account parts and pole_csv the
// split fields.
TEST(StatementRoutines, AccountTextFromItsParts)
{
    struct Case { qint64 prefix, number, bank; bool dashless; const char* text; };
    // Unless konv_uctb is set, a dash stands before the last three digits: 1234567890 becomes
    // 1234567-890. A zero number with no prefix gives an empty text even when a bank is set.
    const Case cases[] = {
        {19, 123, 800, false, "19-0-123/0800"},
        {19, 123, 800, true, "19-123/0800"},
        {0, 123, 100, false, "0-123/0100"},
        {0, 123, 100, true, "123/0100"},
        {0, 0, 100, false, ""},
        {123456, 1234567890, 5500, false, "123456-1234567-890/5500"},
    };
    for (const Case& c : cases) {
        z_banky z;
        z.uct1 = c.prefix, z.uct2 = c.number, z.kod_banky = c.bank, z.konv_uctb = c.dashless;
        EXPECT_EQ(z.ucet(), QString::fromUtf8(c.text)) << c.prefix << " " << c.number;
    }
}

TEST(StatementRoutines, AccountPartsFromText)
{
    struct Case { const char* text; qint64 prefix, number, bank; };
    // Without a dash the last ten digits are the number and the rest the prefix, so 191234567890
    // splits into 19 and 1234567890.
    const Case cases[] = {
        {"19-123/0800", 19, 123, 800},
        {"191234567890/0100", 19, 1234567890, 100},
        {"123", 0, 123, 0},
        {"  000035-0012345678/5500 ", 35, 12345678, 5500},
        {"", 0, 0, 0},
    };
    for (const Case& c : cases) {
        z_banky z;
        // Starting from 9 shows whether a part missing from the text is really set back to 0.
        z.uct1 = z.uct2 = z.kod_banky = 9;
        z.ucet_tx(QString::fromUtf8(c.text));
        EXPECT_EQ(z.uct1, c.prefix) << c.text;
        EXPECT_EQ(z.uct2, c.number) << c.text;
        EXPECT_EQ(z.kod_banky, c.bank) << c.text;
    }
    z_banky z;
    // the ABO internal order: prefix from 11-16, number from 5,6,7,8,9,4,10,2,3,1
    ASSERT_TRUE(z.int_format(u"1234567890000019"));
    EXPECT_EQ(z.uct1, 19);
    EXPECT_EQ(z.uct2, 5678940231ll);
    EXPECT_FALSE(z.int_format(u"12345678900000A9"));
    EXPECT_FALSE(z.int_format(u"123"));
}

TEST(StatementRoutines, DatesAndAmounts)
{
    EXPECT_EQ(z_banky::ddmmrr(u"311299"), QDate(2099, 12, 31));
    EXPECT_EQ(z_banky::ddmmrr(u"05032024"), QDate(2024, 3, 5));
    EXPECT_EQ(z_banky::ddmmrr(u"310224"), QDate());
    EXPECT_EQ(z_banky::rrrrmmdd(u"2024-03-05"), QDate(2024, 3, 5));
    EXPECT_EQ(z_banky::rrrrmmdd(u"20240305"), QDate(2024, 3, 5));
    EXPECT_EQ(z_banky::rrrrmmdd(u"202403051"), QDate());
    EXPECT_EQ(z_banky::val(u"1 000.50"), Decimal::fromMantissa(10005, 1));
    EXPECT_EQ(z_banky::val(u"-12,30"), Decimal::fromMantissa(-123, 1));
    EXPECT_EQ(z_banky::val(u""), Decimal(0));
    EXPECT_EQ(z_banky::val(u" 12abc"), Decimal(12));
}

TEST(StatementRoutines, FieldSplitters)
{
    z_banky z;
    z.txt(u"02,\"A, B\",,x");
    ASSERT_EQ(z.pole_csv.size(), 50);
    EXPECT_EQ(z.pole_csv.mid(0, 5), (QStringList{"02", "A, B", "", "x", ""}));
    // The opening quote drops the b before it and the closing one ends the field, so z becomes a
    // field of its own.
    z.txt(u"a;b\"q;r\"z", u';');
    EXPECT_EQ(z.pole_csv.mid(0, 3), (QStringList{"a", "q;r", "z"}));

    // Only closed quoted texts are collected: the bare 5 is passed over, which moves c up to index
    // 1.
    z.csv(u"\"a\";5;\"c\";\"open");
    EXPECT_EQ(z.pole_csv, (QStringList{"a", "c"}));

    const QString four(QChar(4));
    const QString t = "x" + four + "first" + four + "second" + four + "tail";
    EXPECT_EQ(z_banky::tab_string(t, 2), "first");
    EXPECT_EQ(z_banky::tab_string(t, 3), "second");
    EXPECT_EQ(z_banky::tab_string(t, 4), "");   // no separator after it
    EXPECT_EQ(z_banky::tab_string(t, 9), "");
    // A field of 100 characters comes back empty, as if it were missing.
    EXPECT_EQ(z_banky::tab_string("x" + four + QString(100, u'a') + four, 2), "");

    // The result keeps the opening tag and leaves out the closing one.
    EXPECT_EQ(z_banky::vrat_tag(u"..<A>1</A><A>2</A>", u"<A>", u"</A>", 2), "<A>2");
    EXPECT_EQ(z_banky::vrat_tag(u"<A>1", u"<A>", u"</A>", 1), "");
    EXPECT_EQ(z_banky::vrat_1tag(u"<x><short_name>Firma s.r.o.</SHORT_NAME>", u"short_name"), "Firma s.r.o.");
    EXPECT_EQ(z_banky::vrat_1tag(u"<a x=\"1\">v</a>", u"a"), "");
}

TEST(StatementRoutines, BankCodesAndAccountDigits)
{
    EXPECT_EQ(z_banky::zkr_bank("SUBACA"), "6700");
    EXPECT_EQ(z_banky::zkr_bank("RZBC"), "5500");
    EXPECT_EQ(z_banky::zkr_bank("XYZ"), "XYZ");
    EXPECT_EQ(z_banky::rf_xuct("1234567890"), "1234567890");
    EXPECT_EQ(z_banky::rf_xuct("0000000012345678"), "12345678");
    EXPECT_EQ(z_banky::rf_xuct("0000350012345678"), "350012345678");
}
