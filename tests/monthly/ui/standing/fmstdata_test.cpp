// The standing components window on a generated company: a row added through the row dialog and
// written to ZALDATA at once, a row deleted, and "Do měsíčních dat" rewriting the employee's
// monthly rows, reloading his open monthly data window and closing itself.

#include "monthly/ui/standing/fmstdata.h"

#include "employees/employees_fixture.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/modal.h"
#include "forms/ui/desktop.h"
#include "forms/ui/frmchild.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "monthly/ui/mesdata/declarations.h"
#include "monthly/ui/standing/declarations.h"

#include "ui_application.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::standing;

namespace {

// Stands in for the monthly data window: counts the reloads of its employee.
int reloads = 0;
class MonthlyStandIn : public forms::frmchild {
public:
    explicit MonthlyStandIn(forms::Desktop& d) : frmchild(d) {}
    // The employee number is ignored; the count shows only that a reload was asked for.
    void iprac(const Value&) override { ++reloads; }
};

struct StandingWindow : ::testing::Test {
    test::EmployeeCompany co;
    std::unique_ptr<forms::Desktop> desktop;
    // Read from the generated PRAC table in SetUp, so no test relies on a particular number.
    qint64 ccis = 0;

    void SetUp() override
    {
        test::application();
        co.make(1, 202505);
        co.app.obdobi = Period(202505);
        {
            // The handle lives only in this block, so PRAC is released before the window opens.
            // The 8 hours a day set here enter the monthly hours expected later.
            auto prac = co.table("PRAC");
            ccis = prac->value(1, prac->fieldIndex(u"CCIS"))->integer();
            prac->replace(1, {{prac->fieldIndex(u"CHODD"), Value(Decimal(8))}});
        }
        // This amount is what a row of component 100 receives as its DCENA when only the code is
        // typed in the dialog.
        co.writeElsewhere("SLM", "LCIS", 100, {{"LCAS", Value(Decimal(30000))}});
        // The employee's standing rows are the test's own.
        {
            // Zap removes all records for good and needs the table exclusively. The block ends
            // before the append below, so the exclusive handle is gone by then.
            TableOptions exclusive;
            exclusive.share = ShareMode::Exclusive;
            auto zaldata = Table::open(*paths::resolveExisting(QStringLiteral("ZALDATA.dbf"), co.app.ccfcis), exclusive);
            ASSERT_TRUE(zaldata && zaldata->zap());
        }
        co.append("ZALDATA", {{"DPRAC", test::num(ccis)}, {"DSLM", test::num(110)}, {"DCENA", Value(Decimal(200))}});
        EXPECT_TRUE(co.app.vq->session().closeAll());
        desktop = std::make_unique<forms::Desktop>(co.app);
        desktop->declare(fmstdataWindow());
        desktop->declare(mesdata::fmmesdataWindow());
        desktop->registerWindow<MonthlyStandIn>(QStringLiteral("FMMESDATA"));
        desktop->mainWindow()->resize(1000, 700);
        desktop->mainWindow()->show();
        QApplication::setActiveWindow(desktop->mainWindow());
        QApplication::processEvents();
        // The counter is global and would otherwise carry over from an earlier test.
        reloads = 0;
    }
    void TearDown() override { desktop.reset(); }

    // Asks the registry for the window of ccis. If that window is already open, the same one is
    // brought forward instead of a second being created.
    fmstdata* open()
    {
        auto* w = dynamic_cast<fmstdata*>(forms::frm_reg(*desktop, Value(QStringLiteral("FMSTDATA")), Value(Decimal(ccis))));
        QApplication::processEvents();
        return w;
    }
    // Reads the employee's rows from the table itself, not from the window's cursor, and gives one
    // field as whole-number text in table order. What it returns has really been written.
    QStringList rows(const char* table, const char* field)
    {
        QStringList out;
        for (const Value& v : co.rowsOf(table, "DPRAC", ccis, field))
            out << v.number().toString(0);
        return out;
    }
};

}  // namespace

TEST_F(StandingWindow, EditsAreWrittenAtOnce)
{
    fmstdata* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->caption(), QStringLiteral("Stálé složky mzdy pracovníka %1").arg(ccis));
    EXPECT_FALSE(w->jmeno()->text().isEmpty());

    // Unlike the F3 series in the monthly window, edit(true) shows the dialog once, so the hook
    // needs no counter and no Esc.
    ui::ScopedModalHook hook([&](QDialog& d) {
        auto* dlg = dynamic_cast<entry::fmslozka*>(&d);
        ASSERT_TRUE(dlg);
        d.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        dlg->radek()->tslm()->setFocus();
        QTest::keyClicks(dlg->radek()->tslm(), QStringLiteral("100"));
        QTest::keyClick(dlg->radek()->tslm(), Qt::Key_Tab);
        QTest::keyClick(dlg, Qt::Key_Return, Qt::ControlModifier);
    });
    w->edit(true);
    // No save is called on the window between the dialog and this reading, so the row must already
    // be in ZALDATA.
    EXPECT_EQ(rows("ZALDATA", "DSLM"), (QStringList{QStringLiteral("110"), QStringLiteral("100")}));
    EXPECT_EQ(rows("ZALDATA", "DCENA"), (QStringList{QStringLiteral("200"), QStringLiteral("30000")}));

    // Deleting the first row: asked, then written.
    w->cursor()->goTop();
    co.dialogs.answerNext(ui::Answer::Yes);
    w->smaz();
    EXPECT_EQ(co.dialogs.messages().back().box.text, QStringLiteral("Opravdu chcete odstranit položku 110  Hodinová mzda"));
    EXPECT_EQ(rows("ZALDATA", "DSLM"), (QStringList{QStringLiteral("100")}));
}

TEST_F(StandingWindow, IntoTheMonthReloadsTheMonthlyWindow)
{
    // Component 999 has no standing row, so its disappearance shows that the month's rows are
    // rewritten and not added to.
    co.append("MESDATA", {{"DPRAC", test::num(ccis)}, {"DSLM", test::num(999)}});
    co.append("ZALDATA", {{"DPRAC", test::num(ccis)}, {"DSLM", test::num(100)}, {"DCENA", Value(Decimal(30000))}});
    const QStringList before = rows("MESDATA", "DSLM");
    fmstdata* w = open();
    ASSERT_TRUE(w);

    co.dialogs.answerNext(ui::Answer::Yes);
    co.dialogs.answerNext(ui::Answer::No);  // the second question stops it
    w->doMesDat();
    EXPECT_EQ(rows("MESDATA", "DSLM"), before);

    co.dialogs.answerNext(ui::Answer::Yes);
    co.dialogs.answerNext(ui::Answer::Yes);
    w->doMesDat();  // no monthly window open: the window stays
    EXPECT_EQ(rows("MESDATA", "DSLM"), (QStringList{QStringLiteral("110"), QStringLiteral("100")}));
    // The hourly component 110 has a rate of 200 but no hours, so its amount is 0; component 100
    // brings its 30000 over whole.
    EXPECT_EQ(rows("MESDATA", "DCASTKA"), (QStringList{QStringLiteral("0"), QStringLiteral("30000")}));
    // 22 weekdays in May 2025 of 8 hours.
    EXPECT_EQ(rows("MESDATA", "DHOD"), (QStringList{QStringLiteral("0"), QStringLiteral("176")}));
    EXPECT_EQ(co.dialogs.messages().back().box.text,
              QStringLiteral("Stálé složky mzdy pracovníka byly uloženy do měsíčních dat!"));
    // With no monthly data window to reload, the copy succeeds but this window stays open.
    EXPECT_FALSE(w->isReleased());
    EXPECT_EQ(reloads, 0);

    ASSERT_TRUE(forms::frm_reg(*desktop, Value(QStringLiteral("FMMESDATA")), Value(Decimal(ccis))));
    w = open();  // brought forward
    co.dialogs.answerNext(ui::Answer::Yes);
    co.dialogs.answerNext(ui::Answer::Yes);
    w->doMesDat();
    // One reload for one copy, after which the standing window closes itself.
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(w->isReleased());
}
