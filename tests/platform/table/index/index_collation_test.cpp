/*
 * Builds sort keys from texts and expects plain byte comparison of the keys to give Czech text
 * order. The first three tests go through keys::encodeText, once with fixed pairs, once with a
 * sorted list and once with random number texts. The last one asks Collation::czech() directly and
 * checks the key range that a prefix search needs.
 */
#include "platform/table/index/collation.h"
#include "platform/table/index/keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace dufo {
namespace {

QByteArray key(const QString& s) { return keys::encodeText(s); }

// Ch is a letter after H, hence "Hudec" before "Chudý". Trailing blanks count, and a blank sorts
// before any letter: "Novák" < "Novák     " < "Nováková". Numbers compare as characters, so "  -5"
// comes before " -10", because its second character is a blank against a minus.
TEST(Collation, CzechOrder)
{
    // Each row: a sorts strictly before b.
    const struct {
        const char* a;
        const char* b;
    } cases[] = {
        {"Cech", "Čech"},          {"Čech", "Dvořák"},         {"Hrubý", "Chalupa"},
        {"Sýkora", "Šťastná"},     {"Chalupa", "Ivan"},        {"Hudec", "Chudý"},
        {"Rybář", "Řehoř"},        {"Zeman", "Žák"},           {"Novak", "Novák"},
        {"novák", "Novák"},        {"Novák", "Nováková"},      {"Novák", "Novák     "},
        {"Novák     ", "Nováková"}, {"Novák     ", "Novákx"},  {"  42", " 100"},
        {"    ", "   1"},          {"  -5", " -10"},           {" 9.5", "10.5"},
        {"202501        42", "202501       100"},              {"", " "},
        {" ", "0"},                {"9", "A"},                 {"a", "á"},
    };
    for (const auto& c : cases) {
        const QString a = QString::fromUtf8(c.a);
        const QString b = QString::fromUtf8(c.b);
        EXPECT_LT(key(a), key(b)) << c.a << " < " << c.b;
    }
}

TEST(Collation, SortsAListCzechly)
{
    std::vector<QString> names = {"Šťastná", "Dvořák", "Chalupa", "Čech", "Sýkora", "Hrubý", "Cech", "Adam"};
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return key(a) < key(b); });
    const std::vector<QString> want = {"Adam", "Cech", "Čech", "Dvořák", "Hrubý", "Chalupa", "Sýkora", "Šťastná"};
    EXPECT_EQ(names, want);
}

// Keys made of STR() output (digits, blanks, minus, point) and DTOS() dates order exactly as the
// plain character comparison orders the texts.
TEST(Collation, NumberTextsOrderAsCharacters)
{
    // The fixed seed repeats the same texts on each run. Duplicates do no harm: equal texts look
    // the same in whichever order std::sort leaves them.
    std::mt19937 rng(3);
    const QString alphabet = QStringLiteral(" 0123456789-.");
    std::vector<QString> texts;
    for (int i = 0; i < 3000; ++i) {
        QString s;
        const int width = i % 3 == 0 ? 10 : 6;
        for (int j = 0; j < width; ++j)
            s += alphabet[std::uniform_int_distribution<int>(0, int(alphabet.size()) - 1)(rng)];
        texts.push_back(s);
    }
    for (int v : {-100, -42, -5, 0, 5, 42, 100, 2025, 202501})
        texts.push_back(QString::number(v).rightJustified(10, u' '));
    std::vector<QString> byKey = texts;
    std::sort(texts.begin(), texts.end());
    std::sort(byKey.begin(), byKey.end(), [](const QString& a, const QString& b) { return key(a) < key(b); });
    EXPECT_EQ(texts, byKey);
}

TEST(Collation, EqualTextsGiveEqualKeysAndNoZeroBytes)
{
    EXPECT_EQ(key("Žluťoučký kůň"), key(QString::fromUtf8("Žluťoučký kůň")));
    EXPECT_FALSE(key("Žluťoučký kůň").contains('\0'));
    EXPECT_EQ(Collation::czech().version().size(), 4);
}

TEST(Collation, PrefixUpperBoundCoversTextsWithThePrefix)
{
    Collation& c = Collation::czech();
    const QByteArray lo = c.sortKey(u"Nov");
    // The range is half open: lo itself belongs to it, hi does not. Upper case, accents and
    // trailing blanks after the prefix must stay inside, while "Nou" falls below lo and "Np" above
    // hi.
    const QByteArray hi = c.prefixUpperBound(u"Nov");
    for (const char* s : {"Nov", "Novák", "NOVÁK     ", "Nováková", "Novotný"}) {
        const QByteArray k = c.sortKey(QString::fromUtf8(s));
        EXPECT_LE(lo, k) << s;
        EXPECT_LT(k, hi) << s;
    }
    EXPECT_GT(c.sortKey(u"Novy"), lo);
    EXPECT_GT(c.sortKey(u"Np"), hi);
    EXPECT_LT(c.sortKey(u"Nou"), lo);
}

}  // namespace
}  // namespace dufo
