// The window of the sickness reports on a small company: what it starts with, the choice between
// one employee and a range, the employee box with its picker, and what its buttons print.

#include "sickness/reports/ui/fmnemoc.h"

#include "forms/desktop_fixture.h"
#include "forms/pickers/new_number.h"
#include "forms/ui/pickers/fmvyprac.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/modal.h"
#include "sickness/reports/ui/declarations.h"
#include "vq_class/print/print_fixture.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/period_controls.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace dufo;
using namespace dufo::test;

namespace {

// Two employees and one ended item of March 2025, the current period, are enough for the reports
// to have something to print. The rows are stored before the desktop with its single window is
// shown.
struct NemocWindow : DesktopFixture {
    void SetUp() override
    {
        DesktopFixture::SetUp();
        // Number 7 is stored first, and the picker test relies on that: an unknown number makes
        // the picker start on the first row. The second employee keeps the name that employee()
        // gives.
        put("PRAC", employee(7).with(u"CPRI", Value(QStringLiteral("Dvořák"))).with(u"CJME", Value(QStringLiteral("Petr"))));
        put("PRAC", employee(1234567890));
        put("NEMDATA", FieldRow()
                           .with(u"DOBD", Value(Decimal(202503)))
                           .with(u"DPRAC", Value(Decimal(7)))
                           .with(u"DSLM", Value(Decimal(641)))
                           .with(u"DATOD", Value(QDate(2025, 3, 3)))
                           .with(u"DATDO", Value(QDate(2025, 3, 7)))
                           .with(u"UKON", Value(true)));
        showDesktop({sickness::fmnemocWindow()}, QSize(900, 650));
    }
    // The base class must be named here, because this open() hides the template of the same name.
    // The result can be null, so each test asserts it before use.
    sickness::fmnemoc* open() { return DesktopFixture::open<sickness::fmnemoc>(QStringLiteral("FMNEMOC")); }
};

}  // namespace

TEST_F(NemocWindow, OpensOnTheCurrentPeriodForOneEmployee)
{
    auto* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->caption(), QStringLiteral("Dočasné pracovní neschopnosti"));
    EXPECT_EQ(w->rok()->value(), 2025);
    EXPECT_EQ(w->obdobi()->vq_obdobi1->value(), 202503);
    EXPECT_EQ(w->obdobi()->vq_obdobi2->value(), 202503);
    // 1 stands for one employee and 2 for a range; the choice decides which number boxes are
    // enabled.
    EXPECT_EQ(w->volba()->value(), 1);
    EXPECT_EQ(w->prac()->text(), "0");
    EXPECT_EQ(w->prac1()->text(), "0");
    EXPECT_EQ(w->prac2()->text(), "9999999999");
    EXPECT_TRUE(w->prac()->isEnabled());
    // Neither end of the range may be enabled: one enabled box is enough to fail this.
    EXPECT_FALSE(w->prac1()->isEnabled() || w->prac2()->isEnabled());
    EXPECT_TRUE(w->jmeno()->isReadOnly());

    w->volba()->setValue(2);
    EXPECT_FALSE(w->prac()->isEnabled());
    EXPECT_TRUE(w->prac1()->isEnabled() && w->prac2()->isEnabled());
    // Going back checks that the switch works in both directions and not only from the initial
    // state.
    w->volba()->setValue(1);
    EXPECT_TRUE(w->prac()->isEnabled());

    // The picture is written only when the variable names a folder; it does not affect the result
    // of the test.
    const QString png = qEnvironmentVariable("DUFO_LAYOUT_PNG");
    if (!png.isEmpty())
        w->host()->grab().save(png + QStringLiteral("/FMNEMOC.png"));
}

TEST_F(NemocWindow, AnEmployeeIsNamedOrPickedWhenTheNumberIsUnknown)
{
    auto* w = open();
    ASSERT_TRUE(w);
    // The number is set by code, so the test calls pracLeft itself to run the lookup that fills in
    // the name.
    w->prac()->setText(QStringLiteral("7"));
    w->pracLeft();
    EXPECT_EQ(w->jmeno()->text(), QStringLiteral("Dvořák Petr"));

    PickedEmployee picked;
    {
        // The hook has to be in place before pracLeft, since it answers the picker while that is
        // open. It ends with the block, so events still pending are processed inside it.
        ui::ScopedModalHook hook(choosingEmployee(picked, QStringLiteral("PRAC0"), 1234567890));
        w->prac()->setText(QStringLiteral("55"));
        w->pracLeft();
        QApplication::processEvents();
    }
    EXPECT_EQ(picked.shown, 1);
    EXPECT_EQ(picked.startedAt, 7);  // not found: the first row
    // The picked number replaces the 55 in the box and reaches the logic object too, so the
    // reports use the choice.
    EXPECT_EQ(w->prac()->text(), QStringLiteral("1234567890"));
    EXPECT_EQ(w->jmeno()->text(), QStringLiteral("Nováková Eva"));
    EXPECT_EQ(w->logic().prac, 1234567890);
}

TEST_F(NemocWindow, TheButtonsPrintTheirLayouts)
{
    PrintAtOnce runner;
    FakeOutput output;
    app.reportOutput = &output;
    app.tiskwDialog = &runner;
    auto* w = open();
    ASSERT_TRUE(w);
    w->prac()->setText(QStringLiteral("7"));
    // The order of the clicks fixes the indexes below: call 0 is working days, 1 calendar days, 2
    // the list of items and 3 the employees.
    for (const char* b : {"pracovni", "kalendarni", "prehled", "pracovnici"})
        QTest::mouseClick(w->button(QString::fromLatin1(b)), Qt::LeftButton);
    // An assertion that stops the test, because the lines below index into the four calls.
    ASSERT_EQ(output.calls.size(), 4) << dialogs.lastText().toStdString();
    EXPECT_EQ(output.calls[0].job.layout, "R2NEMOC");
    EXPECT_EQ(output.calls[0].job.variables->find(QStringLiteral("qtext"))->text(), "pracovní dny");
    EXPECT_EQ(output.calls[1].job.variables->find(QStringLiteral("qtext"))->text(), "kalendářní dny");
    EXPECT_EQ(output.calls[2].job.layout, "r0nemocm");
    EXPECT_EQ(output.calls[3].job.layout, "r1nemocm");
    // One employee is printed as a range whose two ends are the same number.
    EXPECT_EQ(output.calls[3].job.variables->find(QStringLiteral("qprac1"))->integer(), 7);
    EXPECT_EQ(output.calls[3].job.variables->find(QStringLiteral("qprac2"))->integer(), 7);

    // The check of the compensation finds nothing in a company without closed periods of the year.
    QTest::mouseClick(w->button(QStringLiteral("kontrola")), Qt::LeftButton);
    // Still four calls: the check gave its message and printed nothing.
    EXPECT_EQ(output.calls.size(), 4);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Žádné chyby nebyly nalezeny."));

    // The pointer turns null when the window is deleted. Closing may delete it at once or only
    // mark it released, and both count as closed.
    QPointer<sickness::fmnemoc> alive(w);
    QTest::mouseClick(w->button(QStringLiteral("konec")), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(alive.isNull() || alive->isReleased());
    // The output and the dialog are locals of this test, so the application must drop its pointers
    // before they go out of scope.
    app.reportOutput = nullptr;
    app.tiskwDialog = nullptr;
}
