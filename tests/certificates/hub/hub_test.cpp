// The certificate hub's rules: the sums of the social-support confirmation, the month text, the
// years of the forms and the year table of the certificates, and the employment certificate's
// texts and sickness rows.

#include "certificates/hub/dispatch.h"
#include "certificates/hub/hub.h"
#include "certificates/hub/zapocet.h"

#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::certificates;

// The amounts of 100, 10 and 1,000 keep the groups apart, so a component booked to the wrong sum
// shows in the digits. The components from 550 to 592 are taken off d400 instead of being added to
// any sum.
TEST(SocialSums, EachComponentCountsByTheFirstRuleThatMatches)
{
    SocialSums s;
    for (int slm : {400, 402, 449, 895, 896, 898, 899})
        s.add(slm, Decimal(100));
    // Several of these sit right beside a code that counts: 600 is ignored but 601 counts, 631 but
    // not 630, 639 but not 640, 647 but not 646.
    for (int slm : {401, 897, 450, 600, 631, 639, 647})  // ignored: 897 the bonus top-up among them
        s.add(slm, Decimal(1000));
    for (int slm : {550, 560, 590, 591, 592})
        s.add(slm, Decimal(10));
    s.add(601, Decimal(5));
    s.add(630, Decimal(5));
    s.add(640, Decimal(7));
    s.add(646, Decimal(7));
    // Seven times 100 gives 700, and five times 10 taken off leaves 650.
    EXPECT_EQ(s.d400, Decimal(650));
    EXPECT_EQ(s.d600, Decimal(10));
    EXPECT_EQ(s.d640, Decimal(14));
}

TEST(HubTexts, MonthsAndTheFormsOfEachYear)
{
    // Month m is kept at index m - 1, so the thirteenth element stays false throughout.
    std::array<bool, 13> f{};
    EXPECT_EQ(tx_mesice(f), QString());
    for (int m : {1, 2, 3, 6, 9})
        f[size_t(m - 1)] = true;
    EXPECT_EQ(tx_mesice(f), QStringLiteral("1-3,6,9"));
    f.fill(false);
    f[11] = true;
    f[10] = true;
    // Two neighbouring months are already written as a run with a dash, not as a list.
    EXPECT_EQ(tx_mesice(f), QStringLiteral("11-12"));

    // An empty name means that the year has no form.
    EXPECT_EQ(prohlaseniLayout(2017), QString());
    EXPECT_EQ(prohlaseniLayout(2018), "Prohlas26");
    EXPECT_EQ(prohlaseniLayout(2023), "Prohlas26");
    EXPECT_EQ(prohlaseniLayout(2025), "Prohlas27");
    EXPECT_EQ(prohlaseniLayout(2026), QString());
    EXPECT_EQ(zadostLayout(2017), QString());
    EXPECT_EQ(zadostLayout(2018), "Zadost4");
    EXPECT_EQ(zadostLayout(2026), "Zadost4");
}

TEST(HubTable, TheYearPicksTheEntryAndAYearWithoutOneIsRefused)
{
    // The first number is the year an entry starts in and the second the year it ends in; kAnyYear
    // leaves the end open, which is why 2026 finds the entries of 2025.
    const std::vector<HubEntry> table = {
        {Kind::Zdanitelne, 2012, 2020, "potvrz09", {}}, {Kind::Zdanitelne, 2025, kAnyYear, "potvrz25", {}},
        {Kind::Srazkova, 2014, 2017, "potvrz_dpp", {}},  {Kind::Srazkova, 2025, kAnyYear, "potvrz_dpp25", {}},
    };
    EXPECT_FALSE(entryFor(table, Kind::Zdanitelne, 2011));
    EXPECT_FALSE(entryFor(table, Kind::Srazkova, 2011));
    EXPECT_EQ(entryFor(table, Kind::Zdanitelne, 2013)->name, "potvrz09");
    // Kind and year must both match: 2013 has an entry of the other kind, but this kind starts in
    // 2014.
    EXPECT_FALSE(entryFor(table, Kind::Srazkova, 2013));
    EXPECT_EQ(entryFor(table, Kind::Zdanitelne, 2026)->name, "potvrz25");
    EXPECT_EQ(entryFor(table, Kind::Srazkova, 2026)->name, "potvrz_dpp25");
    EXPECT_EQ(refusal(Kind::Srazkova), QStringLiteral("Potvrzení za toto období nelze vytisknout."));
    EXPECT_FALSE(needsEmployee(Kind::UradPrace));
    EXPECT_TRUE(needsEmployee(Kind::Zdanitelne));
}

TEST(ZapocetTexts, WorkingTimeQuarterAndManner)
{
    EXPECT_EQ(uvazek(*Decimal::parse(u"7.5")), QStringLiteral("plná"));
    EXPECT_EQ(uvazek(*Decimal::parse(u"7.25")), QStringLiteral("zkrácená na 7,25 hod."));
    // A month number of 13 runs over into the first quarter.
    EXPECT_EQ(ctvrtleti(202513), 1);
    EXPECT_EQ(ctvrtleti(202503), 1);
    EXPECT_EQ(ctvrtleti(202504), 2);
    EXPECT_EQ(ctvrtleti(202512), 4);
    EXPECT_EQ(ukonct_text(1), QStringLiteral("dohodou"));
    EXPECT_EQ(ukonct_text(4), QStringLiteral("zrušením ve zkušební době"));
}

TEST(ZapocetSickness, DaysOfARowAndDeletingARow)
{
    AppState app;
    ZapocetValues z;
    fmzapoc_logic l(app, app.vq->session(), z);
    for (int i = 0; i < 5; ++i)
        z.nemoc[size_t(i)] = {QDate(2025, 1, 1 + i * 5), QDate(2025, 1, 3 + i * 5), 3};
    // The row number counts from zero. The rows start on January 1, 6, 11, 16 and 21; deleting row
    // 2 drops the 11th and moves the 16th and 21st up one place.
    l.vym_nemoc(2);
    EXPECT_EQ(z.nemoc[1].od, QDate(2025, 1, 6));
    EXPECT_EQ(z.nemoc[2].od, QDate(2025, 1, 16));
    EXPECT_EQ(z.nemoc[3].od, QDate(2025, 1, 21));
    for (int i = 4; i < 8; ++i)
        EXPECT_FALSE(z.nemoc[size_t(i)].od.isValid()) << i;
    // The last row has no row after it to move up.
    l.vym_nemoc(7);
    EXPECT_EQ(z.nemoc[7].dny, 0);

    z.nemoc[0] = {QDate(2025, 2, 10), QDate(2025, 2, 1), 5};
    l.nemdny(0);
    EXPECT_EQ(z.nemoc[0].dny, 0);  // the first day after the last
    // Both end days count: February 10 to 28 is 19 days, and March 1 makes 20.
    z.nemoc[0].doo = QDate(2025, 3, 1);
    l.nemdny(0);
    EXPECT_EQ(z.nemoc[0].dny, 20);
}
