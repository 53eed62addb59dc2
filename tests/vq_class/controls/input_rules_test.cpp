/*
 * Checks the input rules as plain functions, with no widget created: a value, a key or a size goes
 * in and the corrected value or decision comes out. Periods are integers of the form year * 100 +
 * month, so a step has to carry from month 12 to the next year by rule and not by adding one. The
 * pair functions differ from the rest in that they correct the other box through a reference.
 */
#include "vq_class/controls/input_rules.h"

#include <gtest/gtest.h>

using namespace dufo::controls;

TEST(ObdobiStep, DefaultMonthsWrapAcrossYears)
{
    // Default bounds let months run 1 to 12. Months 0 and 13 are accepted as starting points and
    // step into the nearest real month: 202400 goes up to 202401 or down to 202312, and 202413
    // goes down to 202412 or up to 202501.
    const ObdobiBounds d;
    struct Case { int from; bool up; int to; };
    const Case cases[] = {
        {202412, true, 202501}, {202501, false, 202412}, {202413, false, 202412},
        {202400, true, 202401}, {202400, false, 202312}, {202407, true, 202408},
        {202407, false, 202406}, {202413, true, 202501},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.up ? obdobiStepUp(c.from, d) : obdobiStepDown(c.from, d), c.to) << c.from << (c.up ? " up" : " down");
}

TEST(ObdobiStep, MonthBoundsAndPeriodBounds)
{
    // A quarter of months: steps run 4..6 and on into the next year.
    const ObdobiBounds q{4, 6, 0};
    // Month 6 is the upper bound, so the step goes to month 4 of the next year. Stepping down from
    // month 9, which lies above the range, lands on month 6 of the same year.
    EXPECT_EQ(obdobiStepUp(202406, q), 202504);
    EXPECT_EQ(obdobiStepDown(202404, q), 202306);
    EXPECT_EQ(obdobiStepDown(202409, q), 202406);

    // Whole periods: stepping never passes them; obd_poc is where a step down at the bottom goes.
    const ObdobiBounds p{202403, 202502, 0};
    // Six-digit bounds limit the whole period, while the months inside them still wrap at 12.
    EXPECT_EQ(obdobiStepUp(202412, p), 202501);
    EXPECT_EQ(obdobiStepUp(202502, p), 202502);
    // A start below the range is lifted straight to the lower bound, not moved by one month.
    EXPECT_EQ(obdobiStepUp(202401, p), 202403);
    EXPECT_EQ(obdobiStepUp(202513, ObdobiBounds{202403, 202512, 0}), 202512);
    EXPECT_EQ(obdobiStepDown(202501, p), 202412);
    EXPECT_EQ(obdobiStepDown(202403, p), 202403);
    // With a third value of 0 the step at the bottom stays at 202403; here it goes to 202400,
    // which obdobiLowest then also reports as the lowest period.
    EXPECT_EQ(obdobiStepDown(202403, ObdobiBounds{202403, 202502, 202400}), 202400);
    EXPECT_EQ(obdobiStepDown(202401, ObdobiBounds{202312, 202502, 0}), 202312);
    EXPECT_EQ(obdobiLowest(ObdobiBounds{202403, 202502, 202400}), 202400);
    EXPECT_EQ(obdobiHighest(p), 202502);
    EXPECT_EQ(obdobiLowest(ObdobiBounds{}), 0);
    EXPECT_EQ(obdobiHighest(ObdobiBounds{}), kObdobiMax);
}

TEST(Spinners, PlainStepsStopAtTheBounds)
{
    // spinStep is plain addition held within the bounds, so 202512 becomes 202513 here, where
    // obdobiStepUp would go to 202601.
    EXPECT_EQ(spinStep(202512, 1, kObdobiMin, kObdobiMax), 202513);
    EXPECT_EQ(spinStep(199001, -1, kObdobiMin, kObdobiMax), 199001);
    EXPECT_EQ(spinStep(1990, -1, kRokMin, kRokMax), 1990);
    EXPECT_EQ(spinStep(2100, 1, kRokMin, kRokMax), 2100);
    EXPECT_EQ(periodText(202407), QStringLiteral("2024/07"));
    EXPECT_EQ(periodFromText(QStringLiteral("2024/07")), 202407);
    // Text without digits gives -1, which cannot be mistaken for a period.
    EXPECT_EQ(periodFromText(QStringLiteral("/")), -1);
}

TEST(Spinners, YearArrowKeysMoveTheFocusUnlessShiftedOrControlled)
{
    EXPECT_EQ(rokKey(Qt::Key_Down, Qt::NoModifier), RokKey::FocusNext);
    EXPECT_EQ(rokKey(Qt::Key_Up, Qt::NoModifier), RokKey::FocusPrevious);
    EXPECT_EQ(rokKey(Qt::Key_Down, Qt::ControlModifier), RokKey::StepDown);
    EXPECT_EQ(rokKey(Qt::Key_Up, Qt::ShiftModifier), RokKey::StepUp);
    EXPECT_EQ(rokKey(Qt::Key_PageUp, Qt::NoModifier), RokKey::Default);
}

TEST(PeriodPair, KeepsTheFirstNotAfterTheLast)
{
    int last = 202403;
    // Each call may move just the other end. Raising the first to 202405 pulls the last up with
    // it, but lowering the first to 202401 afterwards does not bring the last back.
    pairFirstChanged(202405, last);
    EXPECT_EQ(last, 202405);
    pairFirstChanged(202401, last);
    EXPECT_EQ(last, 202405);
    int first = 202405;
    pairLastChanged(first, 202402);
    EXPECT_EQ(first, 202402);
    pairLastChanged(first, 202409);
    EXPECT_EQ(first, 202402);
}

TEST(Heslo, OnlyAsciiLettersDigitsAndTheEditingKeys)
{
    struct Case { int key; Qt::KeyboardModifiers mods; const char16_t* text; bool allowed; };
    // The key and its modifiers decide together with the text: Delete and Backtab both carry empty
    // text, yet one is allowed and the other is not, and Tab is refused once Shift is held.
    const Case cases[] = {
        {Qt::Key_A, Qt::ShiftModifier, u"A", true},
        {Qt::Key_Z, Qt::NoModifier, u"z", true},
        {Qt::Key_7, Qt::NoModifier, u"7", true},
        {0x010d, Qt::NoModifier, u"č", false},
        {Qt::Key_Space, Qt::NoModifier, u" ", false},
        {Qt::Key_Period, Qt::NoModifier, u".", false},
        {Qt::Key_Backtab, Qt::ShiftModifier, u"", false},
        {Qt::Key_Tab, Qt::ShiftModifier, u"", false},
        {Qt::Key_V, Qt::ControlModifier, u"\x16", false},
        {Qt::Key_Tab, Qt::NoModifier, u"\t", true},
        {Qt::Key_Backspace, Qt::NoModifier, u"\b", true},
        {Qt::Key_Escape, Qt::NoModifier, u"\x1b", true},
        {Qt::Key_Return, Qt::NoModifier, u"\r", true},
        {Qt::Key_Delete, Qt::NoModifier, u"", true},
        {Qt::Key_Home, Qt::NoModifier, u"", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hesloKeyAllowed(c.key, c.mods, QString::fromUtf16(c.text)), c.allowed) << c.key;
    // Ten characters are the longest accepted text. The last sample has seven, so it fails for its
    // characters and not for its length.
    EXPECT_TRUE(hesloTextAllowed(QStringLiteral("Az7Az7Az7A")));
    EXPECT_FALSE(hesloTextAllowed(QStringLiteral("Az7Az7Az7Az")));
    EXPECT_FALSE(hesloTextAllowed(QStringLiteral("heslo č")));
}

TEST(PageFrame, FollowsItsWindowWithMinimums)
{
    // The size is what remains after the offset and the margin: 800 - 10 - 6 = 784 and 600 - 20 -
    // 6 = 574.
    EXPECT_EQ(pageframeSize({800, 600}, 10, 20, 6, 6), QSize(784, 574));
    // 90 pixels below the top: height 80; 40 pixels right of the left: width 34.
    EXPECT_EQ(pageframeSize({800, 600}, 760, 510, 6, 6), QSize(34, 80));
    // Plain subtraction applies again: 800 - 759 - 6 = 35 and 600 - 499 - 6 = 95. In the case
    // before, it would have given a height of 84 instead of 80.
    EXPECT_EQ(pageframeSize({800, 600}, 759, 499, 6, 6), QSize(35, 95));
}
