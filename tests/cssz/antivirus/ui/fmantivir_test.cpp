// FMANTIVIR on a small company: opened through the registry on the month before the open period,
// the spinner's bounds and month steps, a component typed into its box stored in DOD, and
// "Tisk sestavy" printing the regime's list of that period.

#include "cssz/antivirus/ui/fmantivir.h"
#include "forms/frm_admin.h"
#include "forms/registry.h"
#include "forms/ui/desktop.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "shell/demo/sample_company.h"
#include "shell/ui/program/program_table.h"
#include "tests/outputs/panel_fixture.h"
#include "vq_class/ui/controls/base_controls.h"

#include "ui_application.h"

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>

using namespace dufo;
using namespace dufo::cssz;

namespace {

// The window is run on a whole program desktop, with dialogs, report output and print dialog
// replaced by recording ones. desktop is declared after the objects it works with.
struct FmAntivir : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    test::RecordingPrint printing;
    std::unique_ptr<forms::Desktop> desktop;

    void SetUp() override
    {
        // Qt needs its application object before the first widget is created, so this comes first.
        test::application();
        ASSERT_TRUE(sample::prepareInstallation(app, dir.path()));
        app.dialogs = &dialogs;
        sample::CompanyOptions o;
        o.employees = 3;
        o.wageRows = 2;
        QString err;
        ASSERT_TRUE(sample::makeCompany(app, o, nullptr, &err)) << err.toStdString();
        ASSERT_TRUE(app.vq->session().closeAll());
        auto rok = Table::open(app.ccfcis + QStringLiteral("ROKDATA"), {}, &err);
        ASSERT_TRUE(rok) << err.toStdString();
        // One row in the month before the open period. Its component 297 is not yet assigned to a
        // regime; the test does that by typing it into the window.
        ASSERT_TRUE(rok->append({{rok->fieldIndex(u"DOBD"), Value(Decimal(202502))},
                                 {rok->fieldIndex(u"DPRAC"), Value(Decimal(1))},
                                 {rok->fieldIndex(u"DSLM"), Value(Decimal(297))},
                                 {rok->fieldIndex(u"DCASTKA"), Value(Decimal(20000))}}));
        printing.app = &app;
        // One object stands in for both the output and the print dialog, so printing runs through
        // without a user and each job is kept for checking.
        app.reportOutput = &printing;
        app.tiskwDialog = &printing;
        desktop = std::make_unique<forms::Desktop>(app);
        // The windows must be registered before frm_reg can open one by its name.
        registerProgramWindows(*desktop);
        desktop->mainWindow()->show();
        QApplication::processEvents();
    }
    // The desktop goes first, while app and the recorders it uses are still alive.
    void TearDown() override { desktop.reset(); }
};

TEST_F(FmAntivir, periodComponentsAndPrint)
{
    ASSERT_EQ(app.obdobi.toInt(), 202503);
    // The cast gives null if the registry opened no window or one of another class, and the next
    // line stops the test.
    auto* w = dynamic_cast<fmantivir*>(forms::frm_reg(*desktop, Value(QStringLiteral("FMANTIVIR"))));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->caption(), QStringLiteral("Program Antivirus"));
    AntivirObdobi* p = w->period();
    EXPECT_EQ(p->value(), 202502);
    EXPECT_EQ(p->maximum(), 202502);
    EXPECT_EQ(p->minimum(), kAntivirPrvniPsane);
    // The value already stands at the maximum, so a step up leaves it there.
    p->stepBy(1);
    EXPECT_EQ(p->value(), 202502);
    // Steps count months and not units: two back from 202502 is 202412.
    p->stepBy(-2);
    EXPECT_EQ(p->value(), 202412);
    p->setValue(202004);
    // Five months back from 202004 would be 201911; the steps stop earlier, at
    // kAntivirPrvniSipkou, while the minimum of the spinner is kAntivirPrvniPsane.
    p->stepBy(-5);
    EXPECT_EQ(p->value(), kAntivirPrvniSipkou);
    p->setValue(202502);

    w->box(1)->setText(QStringLiteral("297"));
    // Setting the text from code does not emit editingFinished, so the signal that ends the typing
    // is sent by hand.
    emit w->box(1)->editingFinished();
    {
        // The value is read through a separate opening of DOD, which shows that it was stored and
        // does not only stand in the window.
        auto dod = Table::open(app.ccfcis + QStringLiteral("DOD"));
        ASSERT_TRUE(dod);
        EXPECT_EQ(dod->value(1, dod->fieldIndex(u"A_ANT100"))->number(), Decimal(297));
    }
    w->tisk(AntivirRezim::A)->click();
    ASSERT_EQ(printing.jobs.size(), 1);
    EXPECT_EQ(printing.jobs[0].layout, QStringLiteral("rantivir_a"));
    EXPECT_EQ(printing.jobs[0].variables->find(QStringLiteral("qqqrok"))->text(), QStringLiteral("202502"));
    ASSERT_EQ(printing.jobs[0].rows.size(), 1u);
    // 20 000 with costs of 4 960 and 1 800 is 26 760, and 80 % of it is 21 408.
    EXPECT_EQ(printing.jobs[0].rows[0].num(u"CELKEM"), Decimal(21408));
    w->tisk(AntivirRezim::B)->click();
    ASSERT_EQ(printing.jobs.size(), 2);
    EXPECT_EQ(printing.jobs[1].layout, QStringLiteral("rantivir_b"));
    // A regime without matching rows is still printed, as a job with no rows.
    EXPECT_TRUE(printing.jobs[1].rows.empty());
    w->konec()->click();
    QApplication::processEvents();
    EXPECT_EQ(app.frm_app->posledni(), 0);
}

}  // namespace
