// The panel's buttons of the cash lists, the coin breakdowns and the payment items on a generated
// company: the hub opens the panel, each button prints its layout over the open period's payroll.

#include "bank/payment_order.h"
#include "bank/ui/fmvypr.h"
#include "outputs/panel/tiskv.h"
#include "outputs/ui/panel/fmtiskv.h"
#include "outputs/ui/panel/panel_widget.h"
#include "monthly/ui/hub/fmvyplaty.h"

#include "employees/employees_fixture.h"
#include "panel_fixture.h"
#include "platform/report/layout.h"
#include "platform/report/render.h"
#include "platform/report/runner.h"
#include "platform/table/engine/record_io.h"
#include "platform/ui/modal.h"
#include "forms/ui/desktop.h"
#include "monthly/ui/hub/declarations.h"
#include "outputs/ui/panel/declarations.h"

#include "ui_application.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMainWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace dufo {
namespace {

// DUFO_LAYOUT_PNG=<folder>: the first page of each printed output, drawn from the real result
// set, to look at.
struct DrawingPrint : test::RecordingPrint {
    // The picture is an extra. If the variable is not set, or the session, layout or pages are not
    // there, drawing is skipped and the job still reaches the recording at the end, so the test's
    // results do not depend on it. The app pointer must be set before the first print when
    // pictures are wanted.
    print::OutputResult preview(const print::ReportJob& job, const QString& caption) override
    {
        const QString folder = qEnvironmentVariable("DUFO_LAYOUT_PNG");
        if (!folder.isEmpty()) {
            DataSession* s = app->sessions->session(job.session);
            auto layout = report::Layout::load(job.layoutFile);
            if (s && layout) {
                report::RunInput in;
                in.session = s;
                // The report is driven by the area named in the job, in the job's own session,
                // with the job's variables as its scope, so the picture shows the data the button
                // prepared.
                in.driving = s->area(job.alias);
                in.scope = job.variables.get();
                auto pages = report::runReport(*layout, in);
                if (pages && pages->pageCount() > 0)
                    report::renderPage(*pages, 0, 60).save(QStringLiteral("%1/%2_%3.png").arg(folder, job.layout).arg(jobs.size()));
            }
        }
        return RecordingPrint::preview(job, caption);
    }
};

TEST(CashButtons, EachButtonPrintsItsLayoutOverTheOpenPeriod)
{
    test::application();
    test::EmployeeCompany c;
    c.make(6, 202503);
    EXPECT_TRUE(c.app.vq->session().closeAll());
    DrawingPrint printing;
    printing.app = &c.app;
    // Both pointers refer to this local, so it is declared before the desktop: locals are
    // destroyed in reverse order, and the desktop goes first.
    c.app.reportOutput = &printing;
    c.app.tiskwDialog = &printing;
    forms::Desktop desktop(c.app);
    desktop.declare(monthly::fmvyplatyWindow());
    desktop.declare(outputs::fmtiskvWindow());
    desktop.mainWindow()->show();
    auto* hub = dynamic_cast<forms::frmparent*>(forms::frm_reg(desktop, Value(QStringLiteral("FMVYPLATY"))));
    ASSERT_TRUE(hub);
    QAbstractButton* tisk = nullptr;
    // The button is known by its text or its tooltip, whichever carries the caption. The loop does
    // not stop at a match, so the last one found is used.
    for (auto* b : hub->findChildren<QAbstractButton*>())
        if (b->text() == QStringLiteral("Tisk výplat") || b->toolTip() == QStringLiteral("Tisk výplat"))
            tisk = b;
    ASSERT_TRUE(tisk);

    // The order here is the order of the clicks and so the index into printing.jobs: 0 is the
    // first pay-out list, 4 the total for "Dobírka", 6 the deductions. The captions repeat, so a
    // button is found only by group and caption together.
    const struct {
        const char* group;
        const char* caption;
        const char* layout;
    } buttons[] = {
        {"Výplatnice:", "Dobírka", "r0vyplat"}, {"Výplatnice:", "Záloha", "r1vyplat"},
        {"Mincovky:", "Dobírka", "r0minc"},     {"Mincovky:", "Záloha", "r0minc"},
        {"Celkem:", "Dobírka", "r1minc"},       {"Celkem:", "Záloha", "r1minc"},
        {"Srážky příkazem k úhradě:", "Tisk", "r0srazky"},
    };
    // The start value of -1 cannot pass the checks for more than 0 at the end, so a hook that
    // never got as far as counting makes the test fail.
    qint64 cashPayOuts = -1;
    QStringList notices;
    int orderItems = -1;
    // The hook is entered twice, once inside the other. The first call gets the panel; its click
    // on "Příkazy" opens the payment order, which comes back here as the second dialog. That one
    // is counted and rejected at once, so that the click can return to the panel's part.
    ui::ScopedModalHook hook([&](QDialog& d) {
        if (auto* order = dynamic_cast<bank::fmvypr*>(&d)) {
            orderItems = int(order->order().pomss1()->recordCount());
            d.reject();
            return;
        }
        auto* w = d.findChild<outputs::fmtiskv*>();
        ASSERT_TRUE(w);
        outputs::PanelWidget* pw = w->panelWidget();
        c.dialogs.clear();
        for (const auto& b : buttons) {
            QAbstractButton* button = pw->button(QString::fromUtf8(b.group), QString::fromUtf8(b.caption));
            ASSERT_TRUE(button) << b.group << b.caption;
            button->click();
        }
        // The pay-outs in cash that the run of the period left.
        WorkArea* vyplaty = w->session().area(QStringLiteral("VYPLATY"));
        WorkArea* prac0 = w->session().area(QStringLiteral("PRAC0"));
        ASSERT_TRUE(vyplaty && prac0);
        // The expected count takes two passes. The first collects the numbers of employees with
        // CVYU set, the second counts the rows of VYPLATY with DSLM 900 whose DPRAC is not among
        // them.
        QSet<qint64> account;
        // The positions in a FieldSet follow the list of names: pf[0] is CCIS and pf[1] is CVYU.
        // Reordering the names would swap the fields read below.
        const FieldSet pf(prac0->table(), {"CCIS", "CVYU"});
        scanRows(prac0->table(), [&](std::uint32_t, const RecordView& r) {
            if (r.logical(pf[1]))
                account.insert(r.integer(pf[0]));
        });
        cashPayOuts = 0;
        const FieldSet vf(vyplaty->table(), {"DPRAC", "DSLM"});
        scanRows(vyplaty->table(), [&](std::uint32_t, const RecordView& r) {
            // The condition is a bool added to a number, so a matching row adds 1 and any other
            // row adds 0.
            cashPayOuts += r.integer(vf[1]) == 900 && !account.contains(r.integer(vf[0]));
        });
        pw->button(QStringLiteral("Srážky příkazem k úhradě:"), QStringLiteral("Příkazy"))->click();
        // The notices are kept only to explain a failure: they are printed if the payment order
        // has no items or never opened.
        for (const auto& m : c.dialogs.messages())
            notices << m.box.text;
        // Escape ends the panel's modal loop. The click on tisk that opened it returns only after
        // this.
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    tisk->click();
    QApplication::processEvents();

    // The count is asserted first because the loop and the checks below index into jobs; a missing
    // print must stop the test here.
    ASSERT_EQ(printing.jobs.size(), int(std::size(buttons)));
    for (int i = 0; i < int(std::size(buttons)); ++i)
        EXPECT_EQ(printing.jobs[i].layout, QString::fromLatin1(buttons[i].layout)) << i;
    EXPECT_GT(cashPayOuts, 0);
    // The first list has one row for each cash pay-out, so its length is compared with the count
    // taken from the tables, not with a fixed number.
    EXPECT_EQ(qint64(printing.jobs[0].rows.size()), cashPayOuts);
    EXPECT_EQ(printing.jobs[4].rows.size(), 15u);
    EXPECT_FALSE(printing.jobs[6].rows.empty());
    // The payment-order window opens over the period's items.
    EXPECT_GT(orderItems, 0) << notices.join("; ").toStdString();
}

}  // namespace
}  // namespace dufo
