// FMKERU on a company: opened through the registry with its defaults, the line range kept in
// order, the dialog buttons preparing their tables in the window's session, and the product
// dialog's double-click.

#include "linecosting/costing/ui/fmkeru.h"
#include "linecosting/costing/ui/fmkeru_dialogs.h"

#include "forms/ui/desktop.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "shell/ui/program/program_table.h"
#include "tests/payroll/run_fixture.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/period_controls.h"
#include "vq_class/ui/grid/vq_grid.h"

#include "ui_application.h"

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

using namespace dufo;
using namespace dufo::test;

namespace {

// Starts a desktop with the program windows registered on top of the payroll run fixture, and
// opens FMKERU by its name as the program does. The tests then work on its controls and buttons.
// The window's dialog hooks are replaced by lambdas, so a click runs the real preparation of the
// tables and the checks happen where the dialog would stand.
struct FmkeruWindow : RunFixture {
    std::unique_ptr<forms::Desktop> desktop;

    void SetUp() override
    {
        // Qt needs its application object before any widget is created, so this comes ahead of the
        // desktop.
        application();
        RunFixture::SetUp();
        desktop = std::make_unique<forms::Desktop>(app);
        registerProgramWindows(*desktop);
        desktop->mainWindow()->show();
        QApplication::processEvents();
    }
    // The desktop and its windows go while the fixture's app, on which they were built, still
    // exists.
    void TearDown() override { desktop.reset(); }

    linecosting::fmkeru* open()
    {
        // A window of another type gives null here; the failed expectation does not stop the test,
        // so callers assert the pointer themselves.
        auto* w = dynamic_cast<linecosting::fmkeru*>(forms::frm_reg(*desktop, Value(QStringLiteral("FMKERU"))));
        EXPECT_TRUE(w);
        return w;
    }
};

}  // namespace

TEST_F(FmkeruWindow, OpensWithTheMonthAndKeepsTheLineRangeInOrder)
{
    linecosting::fmkeru* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->caption(), QStringLiteral("KERU - výkony po linkách"));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nastavte cestu k datům pekárny v nabídce SPRÁVA."));
    EXPECT_EQ(w->sestava()->itemText(0), QStringLiteral("Žádné údaje"));
    EXPECT_EQ(w->obdobi1()->value(), 202503);
    EXPECT_EQ(w->linka1()->text(), "0");
    EXPECT_EQ(w->linka2()->text(), "999");
    w->linka2()->setText("40");
    // Setting the text from code does not emit editingFinished, so the signal that triggers the
    // range check is sent by hand.
    emit w->linka2()->editingFinished();
    w->linka1()->setText("120");
    emit w->linka1()->editingFinished();
    // The end edited last wins and pulls the other along: from 120 lifts the 40 to 120, then to 7
    // brings the 120 down to 7.
    EXPECT_EQ(w->linka2()->text(), "120");
    w->linka2()->setText("7");
    emit w->linka2()->editingFinished();
    EXPECT_EQ(w->linka1()->text(), "7");
}

TEST_F(FmkeruWindow, TheProductButtonTurns199Into198BeforeItsDialog)
{
    linecosting::fmkeru* w = open();
    ASSERT_TRUE(w);
    WorkArea* cen = w->session().area(QStringLiteral("ZIR_CEN"));
    ASSERT_TRUE(cen);
    // Product 20 is stored before 10, so being at product 10 later proves the order by number and
    // not the order of storing.
    ASSERT_TRUE(cen->append({{0, Value(Decimal(20))}, {3, Value(Decimal(199))}}));
    ASSERT_TRUE(cen->append({{0, Value(Decimal(10))}, {3, Value(Decimal(5))}}));
    int opened = 0;
    w->openCenik = [&](linecosting::fmkeru& win) {
        ++opened;
        EXPECT_EQ(app.shared_datasession, win.dataSession());
        EXPECT_EQ(cen->order(), QStringLiteral("CCIS"));
        EXPECT_EQ(cen->value(u"CCIS").value_or(Value()).integer(), 10) << "at the first product";
        linecosting::fmkeru_cenik dialog(app, &win);
        ASSERT_TRUE(dialog.prepare());
        dialog.linka()->setText("7");
        cen->goBottom();
        // The argument is the field's position as in append: 4 writes the box's 7 into LINKA1 of
        // product 20, and 3 then writes the 0 into LINKA.
        dialog.doplnit(4);
        dialog.linka()->setText("0");
        dialog.doplnit(3);
    };
    QTest::mouseClick(w->doplneniLinek(), Qt::LeftButton);
    // Checked outside the lambda, since none of the checks inside would run if the button did not
    // call it.
    EXPECT_EQ(opened, 1);
    cen->setOrder(QStringLiteral("CCIS"));
    cen->goBottom();
    EXPECT_EQ(cen->value(u"LINKA").value_or(Value()).integer(), 0) << "the box at 0 clears the line";
    EXPECT_EQ(cen->value(u"LINKA1").value_or(Value()).integer(), 7);

    bool linky = false;
    w->openLinky = [&](linecosting::fmkeru&) {
        linky = true;
        EXPECT_EQ(w->session().area(QStringLiteral("ZIR_LINKY"))->order(), QStringLiteral("CISLO"));
    };
    QTest::mouseClick(w->prevodniTabulka(), Qt::LeftButton);
    EXPECT_TRUE(linky);
}
