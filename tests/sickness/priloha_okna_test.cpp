// What the attachment windows decide apart from their controls: the kinds each lets the clerk
// pay, the layout each prints, the reasons of care one at a time, the probable-income question.

#include "sickness/attachments/priloha_okna.h"

#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::sickness;

// Checks the decision functions of the attachment windows as plain tables of cases, without
// opening a window or a data table. Each function works only from its arguments; zvolDuvodPece()
// alone changes something, the record it is given.
TEST(AttachmentWindowRules, ThePaymentIsOpenForTheWindowsKinds)
{
    const struct {
        PrilohaOkno okno;
        const char* kinds;  // the kinds 1 to 6 that pay: '1' yes, '0' no
    } cases[] = {
        {PrilohaOkno::n09, "000000"}, {PrilohaOkno::n20, "100000"}, {PrilohaOkno::n25, "111111"},
        {PrilohaOkno::os25, "110000"}, {PrilohaOkno::ot25, "110010"}, {PrilohaOkno::pp25, "111011"},
        {PrilohaOkno::dl25, "111011"},
    };
    for (const auto& c : cases)
        for (int druh = 1; druh <= 6; ++druh)
            EXPECT_EQ(platbaPovolena(c.okno, druh), c.kinds[druh - 1] == '1') << kodOkna(c.okno).toStdString() << " " << druh;
}

// The two older windows choose by year and ignore the kind; those of 2025 choose by kind.
TEST(AttachmentWindowRules, TheLayoutFollowsTheYearOrTheKindChosen)
{
    // The last two rows hold kinds without a layout, 0 and 9, where the window falls back to its
    // own. A known kind wins over the window: dl25 with kind 2 prints priloha_o25.
    const struct {
        PrilohaOkno okno;
        int rok, druh;
        const char* layout;
    } cases[] = {
        {PrilohaOkno::n09, 2009, 1, "priloha_n09"}, {PrilohaOkno::n09, 2010, 2, "priloha_n10"},
        {PrilohaOkno::n09, 2011, 1, "priloha_n11"}, {PrilohaOkno::n09, 2013, 1, "priloha_n12"},
        {PrilohaOkno::n09, 2015, 1, "priloha_n16"}, {PrilohaOkno::n20, 2017, 1, "priloha_n16"},
        {PrilohaOkno::n20, 2019, 3, "priloha_n18"}, {PrilohaOkno::n20, 2024, 6, "priloha_n20"},
        {PrilohaOkno::n25, 2025, 1, "priloha_n25"}, {PrilohaOkno::n25, 2025, 4, "priloha_n25"},
        {PrilohaOkno::os25, 2025, 2, "priloha_o25"}, {PrilohaOkno::os25, 2025, 1, "priloha_n25"},
        {PrilohaOkno::pp25, 2025, 3, "priloha_pp25"}, {PrilohaOkno::ot25, 2025, 5, "priloha_ot25"},
        {PrilohaOkno::dl25, 2025, 6, "priloha_dl25"}, {PrilohaOkno::dl25, 2025, 2, "priloha_o25"},
        {PrilohaOkno::dl25, 2025, 0, "priloha_dl25"}, {PrilohaOkno::ot25, 2025, 9, "priloha_ot25"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tiskovaSestava(c.okno, c.rok, c.druh), QString::fromLatin1(c.layout))
            << kodOkna(c.okno).toStdString() << " " << c.rok << " " << c.druh;
}

TEST(AttachmentWindowRules, OneReasonOfCareAndTheProbableIncome)
{
    rec::NEM_PRIL p;
    // Starts with two reasons set at once, to show that choosing one clears the others.
    p.os_osoba = p.os_kar = true;
    p.os_nazza = QStringLiteral("ZŠ Lipová");
    zvolDuvodPece(p, DuvodPece::zarizeni);
    EXPECT_TRUE(p.os_zar);
    EXPECT_FALSE(p.os_osoba || p.os_kar || p.os_nem);
    // Only the flags are reset; the facility's name already typed in survives the choice.
    EXPECT_EQ(p.os_nazza, QStringLiteral("ZŠ Lipová"));

    // The question comes up only when both amounts are non-zero.
    EXPECT_TRUE(varujPPrijem(Decimal(15000), Decimal(100)));
    EXPECT_FALSE(varujPPrijem(Decimal(15000), Decimal(0)));
    EXPECT_FALSE(varujPPrijem(Decimal(0), Decimal(100)));
}
