// The window of the yearly tax statements on a small company: the year it starts on and its
// range, the payment-date boxes, and what its buttons print.

#include "tax/statements/ui/fmvyuc.h"

#include "forms/desktop_fixture.h"
#include "tax/statements/ui/declarations.h"
#include "vq_class/print/print_fixture.h"
#include "vq_class/ui/controls/period_controls.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace dufo;
using namespace dufo::test;

namespace {

// Drives the statements window through its own widgets on a desktop that offers only the statement
// windows. One test follows the year from the box into the read-only fields and the window's
// logic. The other clicks the two print buttons and reads the print jobs caught by a fake output.
// Both start from the window as open() gives it.
struct VyucWindow : DesktopFixture {
    void SetUp() override
    {
        DesktopFixture::SetUp();
        showDesktop(tax::statementWindows(), QSize(900, 650));
    }
    tax::fmvyuc* open() { return DesktopFixture::open<tax::fmvyuc>(QStringLiteral("FMVYUC")); }
};

}  // namespace

TEST_F(VyucWindow, StartsOnThePastYear)
{
    auto* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->caption(), QStringLiteral("Vyúčtování daně z příjmů FO"));
    EXPECT_EQ(w->helpTopic(), 300);
    // The start year hangs on the company's period, not on the clock: a period in 2025 gives 2024
    // here and 2023 in tRok1.
    const int year = app.obdobi.year() - 1;
    EXPECT_EQ(w->rok()->value(), year);
    EXPECT_EQ(w->tRok1()->text(), QString::number(year - 1));
    EXPECT_EQ(w->tRok2()->text(), QString::number(year));
    EXPECT_TRUE(w->tRok1()->isReadOnly() && w->tRok2()->isReadOnly());
    EXPECT_FALSE(w->zapls()->isChecked());
    EXPECT_EQ(w->rok()->maximum(), 2025);
    EXPECT_EQ(w->rok()->minimum(), 2010);

    w->rok()->setValue(2025);
    EXPECT_EQ(w->tRok1()->text(), "2024");
    EXPECT_EQ(w->tRok2()->text(), "2025");
    EXPECT_EQ(w->logic().rok, 2025);
    w->zapls()->setChecked(true);
    EXPECT_TRUE(w->logic().chk_zapls);
    EXPECT_EQ(w->button(QStringLiteral("xml_zalohy"))->toolTip(), "Uložit soubor ve tvaru XML");

    // The picture is taken only when the variable names a directory; an ordinary run skips it.
    const QString png = qEnvironmentVariable("DUFO_LAYOUT_PNG");
    if (!png.isEmpty())
        w->host()->grab().save(png + QStringLiteral("/FMVYUC.png"));
}

TEST_F(VyucWindow, TheButtonsPrintTheirStatements)
{
    PrintAtOnce runner;
    FakeOutput output;
    // Both helpers must be in app before the clicks, or the jobs would not reach output.calls.
    app.reportOutput = &output;
    app.tiskwDialog = &runner;
    auto* w = open();
    ASSERT_TRUE(w);
    QTest::mouseClick(w->button(QStringLiteral("tisk_zalohy")), Qt::LeftButton);
    QTest::mouseClick(w->button(QStringLiteral("tisk_srazky")), Qt::LeftButton);
    // Stops the test here, since calls[0] and calls[1] are indexed below.
    ASSERT_EQ(output.calls.size(), 2) << dialogs.lastText().toStdString();
    EXPECT_EQ(output.calls[0].job.layout, "r0vyuctd");
    EXPECT_EQ(output.calls[0].job.variables->find(QStringLiteral("NADPIS"))->text(), "Zálohy na DPZČ");
    EXPECT_EQ(output.calls[0].job.variables->find(QStringLiteral("qrok"))->integer(), app.obdobi.year() - 1);
    EXPECT_EQ(output.calls[1].job.layout, "r0vyuctds");
    EXPECT_EQ(output.calls[1].job.variables->find(QStringLiteral("NADPIS"))->text(), "Daň vybíraná srážkou");
}
