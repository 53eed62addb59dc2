// The windows of the pension contributions, the liability insurance and the earnings survey
// export on a small company in 2025/03: what they open with, the employee boxes that keep the
// range in order, the insurer box and its picker, and the export's folder dialog.

#include "outputs/ispv/ui/fmispv.h"
#include "outputs/liability/ui/fmpovruc.h"
#include "outputs/pension/ui/fmdpp.h"
#include "forms/desktop_fixture.h"
#include "forms/ui/pickers/fmvybstr.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/modal.h"
#include "vq_class/ui/controls/period_controls.h"

#include "ui_application.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

using namespace dufo;
using namespace dufo::test;

namespace {

// Adds a pension insurer and the liability insurance settings to the company, then shows one
// desktop that declares the windows of all three areas. The tests open a window by its name, set
// its boxes and call the methods that handle leaving a box, such as prac1Left() and pojLeft().
// Modal dialogs are answered by hooks, while message texts are read from the fixture's dialogs.
struct StatutoryWindows : DesktopFixture {
    void SetUp() override
    {
        DesktopFixture::SetUp();
        put("POJ", FieldRow().with(u"JCIS", Value(Decimal(51))).with(u"JNAZ", Value(QStringLiteral("Penzijní Alfa"))).with(u"JDPP", Value(true)));
        WorkArea& dod = area("DOD");
        // replace() writes to the current record, so the table is placed on its first one
        // beforehand.
        dod.goTop();
        ASSERT_TRUE(dod.replace(u"POVRUC_PO", Value(QStringLiteral("Kooperativa"))));
        // 42 divided by 10 at two decimals gives 4.20, which the window must show as "4,20".
        ASSERT_TRUE(dod.replace(u"POVRUC_PR", Value(Decimal(42).divide(Decimal(10), 2))));
        forms::WindowDeclarations all = outputs::pensionWindows();
        forms::append(all, outputs::liabilityWindows());
        forms::append(all, outputs::ispvWindows());
        showDesktop(all);
    }
};

}  // namespace

TEST_F(StatutoryWindows, PensionWindowKeepsTheRangeAndPicksAnInsurer)
{
    auto* w = open<outputs::fmdpp>("FMDPP");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->caption(), QStringLiteral("Příspěvky na penzijní připojištění"));
    // The month before the current period 202503.
    EXPECT_EQ(w->obdobi()->vq_obdobi1->value(), 202502);
    EXPECT_EQ(w->prac2()->text(), QStringLiteral("9999999999"));
    EXPECT_EQ(w->nazev()->text(), QStringLiteral("Všechny pojišťovny"));

    w->prac1()->setText(QStringLiteral("7"));
    w->prac2()->setText(QStringLiteral("5"));
    // The box just left wins: 7 is above the upper bound 5, so the upper bound is raised to 7.
    w->prac1Left();
    EXPECT_EQ(w->prac2()->text(), QStringLiteral("7"));
    w->prac1()->setText(QStringLiteral("9"));
    w->prac2()->setText(QStringLiteral("3"));
    // The other direction: 3 is below the lower bound 9, so the lower bound drops to 3.
    w->prac2Left();
    EXPECT_EQ(w->prac1()->text(), QStringLiteral("3"));

    w->poj()->setText(QStringLiteral("51"));
    // Code 51 is a pension insurer, so its name is filled in directly; no hook is waiting for a
    // picker yet.
    w->pojLeft();
    EXPECT_EQ(w->nazev()->text(), QStringLiteral("Penzijní Alfa"));

    // a code that is no pension insurer opens the picker over the pension insurers
    int shown = 0;
    ui::ScopedModalHook hook([&](QDialog& d) {
        ++shown;
        auto& picker = dynamic_cast<fmvybstr&>(d);
        WorkArea* p = picker.session().area(QStringLiteral("POJ"));
        // A failure here returns from the hook only, not from the test.
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->value(u"JDPP")->logical());
        // Accepts without moving, so the record the picker stands on is taken; the box must then
        // change from 7 to 51.
        d.accept();
    });
    w->poj()->setText(QStringLiteral("7"));
    w->pojLeft();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(w->poj()->text(), QStringLiteral("51"));
    EXPECT_EQ(w->nazev()->text(), QStringLiteral("Penzijní Alfa"));
}

TEST_F(StatutoryWindows, LiabilityAndSurveyWindowsOpenWithTheirValues)
{
    auto* p = open<outputs::fmpovruc>("FMPOVRUC");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->caption(), QStringLiteral("Výpočet zákonného pojištění"));
    EXPECT_EQ(p->obdobi()->vq_obdobi2->value(), 202503);
    EXPECT_EQ(p->pojistovna()->text(), QStringLiteral("Kooperativa"));
    EXPECT_EQ(p->promile()->text(), QStringLiteral("4,20"));
    p->promile()->setText(QStringLiteral("3,75"));
    // Carries the typed text into the window's logic, where "3,75" with a decimal comma must
    // arrive as 375 / 100 = 3.75.
    p->takeInputs();
    EXPECT_EQ(p->logic().povruc_pr, Decimal(375).divide(Decimal(100), 2));
    // right after opening both periods are the current one
    p->button(QStringLiteral("tisk"))->click();
    // The period 202503 is still open, so the click must end in this message.
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Sestavu lze tisknout pouze z uzavřeného období !"));

    auto* i = open<outputs::fmispv>("FMISPV");
    ASSERT_TRUE(i);
    EXPECT_EQ(i->caption(), QStringLiteral("Export dat pro ISPV"));
    EXPECT_EQ(i->rok()->value(), 2025);
    // Month 3 of the current period falls in the first quarter.
    EXPECT_EQ(i->ctvrtleti()->value(), 1);
    EXPECT_EQ(i->ctvrtleti()->maximum(), 4);
    // the open quarter is refused before the folder dialog
    int dialogsShown = 0;
    // Counts any modal dialog without answering it; the refusal message is recorded in dialogs and
    // does not add to the count.
    ui::ScopedModalHook hook([&](QDialog&) { ++dialogsShown; });
    i->button(QStringLiteral("export"))->click();
    EXPECT_EQ(dialogsShown, 0);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Lze vytisknout pouze za uzavřené období."));
}
