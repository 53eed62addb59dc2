// The payroll sheets window on a small company: what it starts with, the insurers it offers,
// the ten-digit range boxes and the print of the button.

#include "outputs/ui/sheets/fmmzdlist.h"
#include "forms/desktop_fixture.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/modal.h"
#include "forms/pickers/new_number.h"
#include "forms/ui/pickers/fmvyprac.h"
#include "forms/ui/desktop.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "vq_class/print/print_fixture.h"
#include "vq_class/ui/controls/base_controls.h"
#include "outputs/ui/sheets/declarations.h"

#include "ui_application.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace dufo;
using namespace dufo::test;

namespace {

// Fills the company's tables and then shows a desktop that declares the payroll sheets window;
// each test gets its window through open(). The employee numbers 5 and 1234567890 cover a short
// number and a full ten-digit one. The window is driven through its controls, and the results are
// read from its option values, the fake output or the boxes themselves.
struct SheetsWindow : DesktopFixture {
    void SetUp() override
    {
        DesktopFixture::SetUp();
        put("PRAC", employee(1234567890));
        put("PRAC", employee(5).with(u"CPRI", Value(QStringLiteral("Dvořák"))));
        // The only stored row added here belongs to 2024, the year the printing test chooses.
        put("ROKDATA", FieldRow()
                           .with(u"DOBD", Value(Decimal(202401)))
                           .with(u"DPRAC", Value(Decimal(1234567890)))
                           .with(u"DSLM", Value(Decimal(100)))
                           .with(u"DCASTKA", Value(Decimal(30000))));
        // supplementary pension and pension saving are no health insurers
        WorkArea& poj = area("POJ");
        // The two rows carry different flags, JDPP here and DUCH_SP below, so each ground for
        // leaving an insurer out is tried separately. Codes 50 and 60 must then be missing from
        // the offered list.
        ASSERT_TRUE(poj.append({{poj.fieldIndex(u"JCIS"), Value(Decimal(50))},
                                {poj.fieldIndex(u"JNAZ"), Value(QStringLiteral("Penzijní fond"))},
                                {poj.fieldIndex(u"JDPP"), Value(true)}}));
        ASSERT_TRUE(poj.append({{poj.fieldIndex(u"JCIS"), Value(Decimal(60))},
                                {poj.fieldIndex(u"JNAZ"), Value(QStringLiteral("Spořitelna"))},
                                {poj.fieldIndex(u"DUCH_SP"), Value(true)}}));
        showDesktop({outputs::fmmzdlistWindow()});
    }
    outputs::fmmzdlist* open() { return DesktopFixture::open<outputs::fmmzdlist>(QStringLiteral("FMMZDLIST")); }
};

}  // namespace

TEST_F(SheetsWindow, OpensOnTheYearOfTheCurrentPeriodForEveryone)
{
    auto* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->caption(), QStringLiteral("Mzdové listy"));
    // The stored row added in SetUp is of 2024, so 2025 cannot have come from it.
    EXPECT_EQ(w->rok()->value(), 2025);
    EXPECT_EQ(w->prac1()->text(), "0");
    // From 0 to 9999999999 the range covers every number of up to ten digits.
    EXPECT_EQ(w->prac2()->text(), "9999999999");
    EXPECT_EQ(w->tridit()->value(), 1);
    QStringList offered;
    // Each pair holds the name first and the code second; they are swapped here to read as "11 VZP
    // ČR".
    for (const auto& p : w->pojistovny)
        offered << QStringLiteral("%1 %2").arg(p.second).arg(p.first);
    EXPECT_EQ(offered, (QStringList{"0 Všechny", "11 VZP ČR", "13 VOZP", "17 ČPZP", "21 OZP", "27 ZPŠ"}));

    // A picture of the window is saved only when the variable names a folder; the checks do not
    // depend on it.
    const QString png = qEnvironmentVariable("DUFO_LAYOUT_PNG");
    if (!png.isEmpty())
        w->host()->grab().save(png + QStringLiteral("/FMMZDLIST.png"));
}

TEST_F(SheetsWindow, TheRangeBoxesTakeTenDigits)
{
    auto* w = open();
    ASSERT_TRUE(w);
    for (pickers::MaskBox* box : {w->prac1(), w->prac2()}) {
        // With the text selected, the first key replaces the starting value instead of adding to
        // it.
        box->selectAll();
        // Eleven digits are typed and the last 1 must be dropped, which leaves 1234567890.
        QTest::keyClicks(box, QStringLiteral("12345678901"));
        EXPECT_EQ(box->text(), "1234567890");
    }
    EXPECT_EQ(w->volby().prac1, 1234567890);
    EXPECT_EQ(w->volby().prac2, 1234567890);
}

TEST_F(SheetsWindow, TheButtonsPrintTheSheetsOfTheChosenYear)
{
    PrintAtOnce runner;
    FakeOutput output;
    app.reportOutput = &output;
    app.tiskwDialog = &runner;
    app.ccfrep = QStringLiteral("REP\\");
    QDir(dir.path()).mkpath(QStringLiteral("REP"));
    // Each layout the buttons should print gets a file with an empty JSON object; the test
    // compares layout names and variables, not drawn pages.
    for (const char* n : {"r1mlist1", "r2mlist1"}) {
        QFile f(dir.path() + QStringLiteral("/REP/") + QString::fromLatin1(n) + QStringLiteral(".json"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{}");
    }
    auto* w = open();
    ASSERT_TRUE(w);
    // Differs from the opening year 2025, so qrok = 2024 below proves that the box's value reaches
    // the report.
    w->rok()->setValue(2024);
    QTest::mouseClick(w->mesice(), Qt::LeftButton);
    QTest::mouseClick(w->ctvrtleti(), Qt::LeftButton);
    // Must stop the test on a wrong count, because the calls are indexed next; the last message
    // helps to tell why nothing was printed.
    ASSERT_EQ(output.calls.size(), 2) << dialogs.lastText().toStdString();
    EXPECT_EQ(output.calls[0].job.layout, "r1mlist1");
    EXPECT_EQ(output.calls[1].job.layout, "r2mlist1");
    EXPECT_EQ(output.calls[0].job.variables->find(QStringLiteral("qrok"))->integer(), 2024);
    // Becomes null if the window is deleted, so the check after closing accepts both a deleted
    // window and one that is only released.
    QPointer<outputs::fmmzdlist> alive(w);
    QTest::mouseClick(w->konec(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(alive.isNull() || alive->isReleased());
    // The application holds pointers to locals of this test, so they are cleared before those
    // locals go away.
    app.reportOutput = nullptr;
    app.tiskwDialog = nullptr;
}

TEST_F(SheetsWindow, ADoubleClickPicksTheEmployeeStartingAtTheFirstBox)
{
    auto* w = open();
    ASSERT_TRUE(w);
    w->prac1()->setText(QStringLiteral("5"));
    PickedEmployee picked;
    {
        // The hook must be in place before the double click, which opens the modal picker.
        ui::ScopedModalHook hook(choosingEmployee(picked, QStringLiteral("PRAC"), 1234567890));
        QTest::mouseDClick(w->prac2(), Qt::LeftButton);
        QApplication::processEvents();
    }
    EXPECT_EQ(picked.shown, 1);
    // The click was on the second box, yet the picker starts at 5, the number in the first; only
    // the second box takes the choice.
    EXPECT_EQ(picked.startedAt, 5);
    EXPECT_EQ(w->prac2()->text(), QStringLiteral("1234567890"));
    EXPECT_EQ(w->prac1()->text(), QStringLiteral("5"));
}
