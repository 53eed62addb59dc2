// The payment-file writers against files made by hand from the layouts' tables, the grouping of
// ABO, and the account splitter and its check.

#include "bank/bank_formats.h"
#include "bank/do_banky.h"
#include "bank/ucet.h"
#include "platform/codepage/codepage.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::bank;

namespace {

// Most of these tests fill a do_banky with the payer's data, call one of its layout methods on a
// list of payments and look at the result as bytes, as text lines or as an error. The layouts are
// picked through bankFormat, which returns the method as a member pointer together with the
// av_pole setting, and that setting goes into the writer before the call. The account tests need
// no payments and work from tables of texts.
Decimal money(const char* t) { return *Decimal::parse(QString::fromLatin1(t)); }

// Three payments of one due date: a prefixed account, one with VS 0 and Czech letters, a zero amount.
std::vector<BankPayment> payments()
{
    const QDate due(2025, 12, 15);
    return {{due, money("12345.67"), QStringLiteral("19-2000145399/0800"), 1234567890, 558, 0, QStringLiteral("Sociální pojištění")},
            {due, money("1000.50"), QStringLiteral("2000145399/0800"), 0, 138, 77, QStringLiteral("Výplata Žluťoučký Kůň")},
            {due, money("0"), QStringLiteral("2000145399/0800"), 5, 0, 0, QStringLiteral("Nula")}};
}

do_banky writer()
{
    do_banky w;
    w.kl_ucet = QStringLiteral("43-1234567890/0100");
    w.uc_soub = 1;
    w.dna1 = QStringLiteral("Účetní firma s.r.o.");
    w.dna2 = QStringLiteral("Praha");
    // A fixed day, so that the files don't change with the date of the test run.
    w.dnes = QDate(2025, 12, 10);
    return w;
}

QByteArray golden(const char* name)
{
    QFile f(QStringLiteral(DUFO_BANK_FIXTURES "/") + QString::fromLatin1(name));
    // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value. A
    // file that doesn't open gives an empty array, and the comparison of the bytes then fails as
    // well.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

}  // namespace

TEST(BankWriters, EachLayoutWritesItsFileByteForByte)
{
    const struct {
        int banka;
        const char* file;
    } cases[] = {{1, "abo.KPC"}, {6, "abo_av.KPC"}, {2, "best.IKM"}, {5, "citi.IMP"}, {4, "csob.CFD"}, {7, "unicredit.CFD"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto format = bankFormat(c.banka);
        ASSERT_TRUE(format);
        // A new writer for each layout, so no text or setting of the previous one gets into the
        // next file.
        do_banky w = writer();
        w.av_pole = format->av_pole;
        // The layout method is called through its pointer on this writer; false means refused, and
        // error() then tells why.
        ASSERT_TRUE((w.*(format->writer))(payments())) << w.error().toStdString();
        EXPECT_EQ(w.bytes(), golden(c.file));
    }
    // CitiDirect with VS 0: field 3 is "9", fields 7 and 14 are left out.
    do_banky w = writer();
    ASSERT_TRUE(w.citidirect({payments()[1]}));
    // The text alternates between a line with the field number and a line with its value, so the
    // two lines from index 6 are the fourth pair: field 3 with the value "9".
    const QStringList lines = w.hodnota().split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.mid(6, 2), (QStringList{"3", "9"}));
    // Steps by two to look at field numbers alone, since a value may well be "7". The bound leaves
    // out the empty piece after the last CR LF.
    for (int i = 0; i + 1 < lines.size(); i += 2)
        EXPECT_NE(lines[i], "7") << "field 7 written";
    EXPECT_FALSE(lines.contains("14"));
}

TEST(BankWriters, AboGroupsFifteenPaymentsOfOneDateAndDatesInOrder)
{
    // Sixteen payments of 1 to 16 crowns fall on 20 December, one more than a group holds. The
    // payment of 5 December is added last, so its group can come first only by sorting.
    std::vector<BankPayment> list;
    for (int i = 0; i < 16; ++i)
        list.push_back({QDate(2025, 12, 20), Decimal(i + 1), QStringLiteral("2000145399/0800"), i + 1, 0, 0, QStringLiteral("x")});
    list.push_back({QDate(2025, 12, 5), Decimal(7), QStringLiteral("2000145399/0800"), 99, 0, 0, QStringLiteral("x")});
    do_banky w = writer();
    ASSERT_TRUE(w.kb_km(list));
    QStringList heads, ends;
    const QStringList lines = w.hodnota().split(QStringLiteral("\r\n"));
    for (const QString& l : lines) {
        if (l.startsWith(QLatin1String("2 ")))
            heads << l;
        if (l.startsWith(QLatin1String("3 ")) || l.startsWith(QLatin1String("5 ")))
            ends << l;
    }
    // The earlier date first; 1+...+15 = 120 hundred-hundredths, then the sixteenth alone.
    EXPECT_EQ(heads, (QStringList{"2 43-1234567890 700 051225", "2 43-1234567890 12000 201225", "2 43-1234567890 1600 201225"}));
    EXPECT_EQ(ends, (QStringList{"3 +", "3 +", "3 +", "5 +"}));
    EXPECT_EQ(lines.size(), 2 + 3 + 17 + 3 + 1 + 1);  // label, header, group heads, payments, ends, "5 +", after the last CR LF
    EXPECT_TRUE(w.bytes().endsWith("5 +\r\n"));
}

TEST(BankWriters, AccountTextsSplitIntoPrefixNumberAndBankCode)
{
    // Without a dash the last ten digits are the number and those before them the prefix:
    // 123456789012 gives 12 and 3456789012. With two dashes the first one ends the prefix.
    // "1234/0100" has just the nine characters needed, and a bank code of three digits makes the
    // whole account zero.
    const struct {
        const char* text;
        Account account;
    } cases[] = {
        {"12-345678-901/0100", {12, 345678901, 100}},
        {"345678-901/0100", {345678, 901, 100}},
        {"123456789012/0100", {12, 3456789012, 100}},
        {"1234/0100", {0, 1234, 100}},
        {"123/0100", {0, 0, 0}},  // shorter than nine characters
        {"123456789/010", {0, 0, 0}},
        {"19-484/0800", {19, 484, 800}},  // one dash: the prefix, never part of the number
        {"123-456/0100", {123, 456, 100}},
        {" 19-2000145399/0800 ", {19, 2000145399, 800}},
        {"-123456789/0710", {0, 123456789, 710}},
        {"2000145399/0800", {0, 2000145399, 800}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(splitAccount(QString::fromLatin1(c.text)), c.account);
        // The writer's own splitting must leave the same three parts in its fields as the free
        // function returns.
        do_banky w;
        w.ucet(QString::fromLatin1(c.text));
        EXPECT_EQ(Account({w.uc_predc, w.uc_nucet, w.uc_kodbanky}), c.account);
    }
}

TEST(BankWriters, AnAccountIsCheckedBeforeItIsPaid)
{
    // The weighted digits of a Czech account number must add up to a multiple of 11. For
    // 2000145399 they give 121; with 8 as the last digit they give 120. Prefix 19 gives 11 and 18
    // gives 10. The other refused texts have a wrong length, a zero bank code, a blank inside or a
    // prefix of seven digits.
    const struct {
        const char* text;
        bool ok;
    } cases[] = {
        {"19-2000145399/0800", true}, {"2000145399/0800", true}, {"-2000145399/0800", true},
        {"", false}, {"0/0000", false}, {"2000145398/0800", false},   // check digits of the number
        {"18-2000145399/0800", false},                                 // of the prefix
        {"2000145399/080", false}, {"2000145399/08000", false}, {"2000145399/0000", false},
        {"20001 45399/0800", false}, {"1234567-2000145399/0800", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // accountFault returns the fault it found, so an empty result means the account may be
        // paid.
        EXPECT_EQ(!accountFault(QString::fromLatin1(c.text)).has_value(), c.ok);
    }
}

TEST(BankWriters, ATextOutsideTheCodePageRefusesTheFile)
{
    do_banky w = writer();
    std::vector<BankPayment> list = payments();
    // windows-1250 has no snowman. The Czech letters of the other payments are in it, so this one
    // character is what must stop the file.
    list[0].popis1 = QStringLiteral("Platba ☃");
    w.av_pole = true;
    EXPECT_FALSE(w.kb_km(list));
    EXPECT_FALSE(w.error().isEmpty());
}
