/*
 * Checks that sort keys of text, compared as bytes, follow Czech order: "ch" is a letter of its
 * own after "h", and "č", "ř", "š" and "ž" come after their plain forms. Spaces count and sort
 * before digits, which keeps right-aligned numbers in numeric order. The last test uses keys as
 * the two ends of a prefix search.
 */
#include "platform/table/collation.h"
#include "platform/table/keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace dufo {
namespace {

QByteArray key(const QString& s) { return keys::encodeText(s); }

TEST(Collation, CzechOrder)
{
    // Each row: a sorts strictly before b.
    const struct {
        // Some differences count only when the rest is equal: "Novak" sorts before "Novák", and
        // "novák" before "Novák", yet both accent and case give way to a further letter, as in
        // "Nováková".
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
    const QByteArray hi = c.prefixUpperBound(u"Nov");
    // The range runs from lo up to but not including hi, and takes in upper-case texts and
    // trailing spaces.
    for (const char* s : {"Nov", "Novák", "NOVÁK     ", "Nováková", "Novotný"}) {
        const QByteArray k = c.sortKey(QString::fromUtf8(s));
        EXPECT_LE(lo, k) << s;
        EXPECT_LT(k, hi) << s;
    }
    EXPECT_GT(c.sortKey(u"Novy"), lo);
    // The neighbours "Nou" and "Np" must fall outside, so hi may not be set too high.
    EXPECT_GT(c.sortKey(u"Np"), hi);
    EXPECT_LT(c.sortKey(u"Nou"), lo);
}

}  // namespace
}  // namespace dufo
