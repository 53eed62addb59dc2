// The monthly data window on a company: a component entered through the row dialog changes the
// net pay shown; stepping through the hub by its title.
#include "monthly/ui/entry/fmslozka.h"
#include "monthly/ui/hub/declarations.h"
#include "monthly/ui/hub/fmvyplaty.h"
#include "monthly/ui/info/month_info_panel.h"
#include "monthly/ui/mesdata/declarations.h"
#include "monthly/ui/mesdata/fmmesdata.h"
#include "monthly/mesdata/monthly_data.h"

#include "payroll/tables/prac_tables.h"
#include "payroll/tables/table_rows.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/modal.h"
#include "shell/demo/sample_company.h"
#include "forms/frm_admin.h"
#include "forms/ui/desktop.h"
#include "forms/ui/frmchild.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include "ui_application.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::mesdata;

namespace {

// A hub that steps through a fixed list of employees, as the hub window answers skok.
class FakeHub : public forms::frmchild {
    Q_OBJECT
public:
    explicit FakeHub(forms::Desktop& d) : frmchild(d) {}
    // The test fills this before stepping; while it is empty, every step answers 0.
    std::vector<qint64> list;
    // Index of the current employee. It may also be -1 or list.size(), the places just before the
    // first and just after the last.
    int at = 0;
    // Invokable by name like the real hub's method, so the signature must match it. Direction 1
    // goes forward and any other value goes back; 0 means there is no employee there.
    Q_INVOKABLE qint64 skok(int direction)
    {
        at += direction == 1 ? 1 : -1;
        if (at < 0 || at >= static_cast<int>(list.size())) {
            // The index stops one place outside the list, so a step back returns to its end: with
            // three employees, repeated steps forward stay at 3, and one step back gives index 2,
            // the last.
            at = std::clamp(at, -1, static_cast<int>(list.size()));
            return 0;
        }
        return list[static_cast<std::size_t>(at)];
    }
};

// Replaces the content of a line edit, since all of it is selected before typing. The closing Tab
// moves the focus on, so the box is left as a user would leave it and its value is taken over.
void typeInto(QWidget* box, const QString& text)
{
    box->setFocus(Qt::TabFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(box))
        e->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

}  // namespace

namespace {

// dialogs is declared before app because app keeps a pointer to it, and dir comes first so that
// the folder outlives everything that has files open in it.
struct MonthlyWindow : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    std::unique_ptr<forms::Desktop> desktop;

    void SetUp() override
    {
        test::application();
        // A fatal failure here ends SetUp and the test body is not run; TearDown still is, and
        // resetting an empty desktop does no harm.
        ASSERT_TRUE(sample::prepareInstallation(app, dir.path()));
        app.dialogs = &dialogs;
        sample::CompanyOptions o;
        o.employees = 4;
        QString error;
        ASSERT_TRUE(sample::makeCompany(app, o, nullptr, &error)) << error.toStdString();
        EXPECT_TRUE(app.vq->session().closeAll());
        desktop = std::make_unique<forms::Desktop>(app);
        desktop->declare(fmmesdataWindow());
        desktop->declare(monthly::fmvyplatyWindow());
        // The fake takes the hub's code, so a monthly window that looks for the hub finds the list
        // set by the test.
        desktop->registerWindow<FakeHub>(QStringLiteral("FMVYPLATY"));
        desktop->mainWindow()->resize(1200, 800);
        desktop->mainWindow()->show();
        QApplication::processEvents();
    }
    void TearDown() override { desktop.reset(); }

    // Opens the window for one employee, whose number travels as the only parameter after the
    // code.
    fmmesdata* open(qint64 ccis)
    {
        auto* w = dynamic_cast<fmmesdata*>(forms::frm_reg(*desktop, Value(QStringLiteral("FMMESDATA")), Value(Decimal(ccis))));
        QApplication::processEvents();
        return w;
    }
    // The first employee in employment with monthly rows.
    qint64 employeeWithRows()
    {
        DataSession& s = app.vq->session();
        // The area is opened in the application's own session and stays open;
        // AComponentEnteredChangesTheNetPay later reads the stored row through it.
        vquse(app, QStringLiteral("MESDATA"), QStringLiteral("MESDATA"));
        WorkArea* m = s.area(QStringLiteral("MESDATA"));
        m->goTop();
        return m->value(u"DPRAC")->number().toInt64();
    }
};

}  // namespace

TEST_F(MonthlyWindow, AComponentEnteredChangesTheNetPay)
{
    const qint64 ccis = employeeWithRows();
    fmmesdata* w = open(ccis);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->caption(), QStringLiteral("Měsíční data pracovníka %1").arg(ccis));
    const QString net = w->netBox()->text();
    const QString gross = w->grossBox()->text();
    EXPECT_FALSE(net.isEmpty());
    const int rowsBefore = w->grid()->model()->rowCount();

    // F3 opens the row dialog: a component 320 of 5 000 Kč typed and saved (Ctrl+Enter), then
    // Esc ends the series of new rows.
    int shown = 0;
    // The hook must be in place before F3 is sent, because that key press does not return until
    // the modal dialogs are closed. It runs once for each dialog shown, and shown tells the first
    // from the one that follows the save.
    ui::ScopedModalHook hook([&](QDialog& d) {
        auto* dlg = dynamic_cast<entry::fmslozka*>(&d);
        ASSERT_TRUE(dlg);
        d.activateWindow();
        // Keys and focus reach the boxes reliably only once the dialog is the active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        if (++shown == 1) {
            entry::slozka* r = dlg->radek();
            typeInto(r->tslm(), QStringLiteral("320"));
            typeInto(r->tcastka(), QStringLiteral("5000"));
            QApplication::processEvents();
            QTest::keyClick(dlg, Qt::Key_Return, Qt::ControlModifier);
        } else {
            QTest::keyClick(dlg, Qt::Key_Escape);
        }
    });
    QTest::keyClick(w->grid(), Qt::Key_F3);
    QApplication::processEvents();
    // Two dialogs: the one saved with 320 and the empty one offered next. Only the saved one adds
    // a row to the grid.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(w->grid()->model()->rowCount(), rowsBefore + 1);
    EXPECT_NE(w->netBox()->text(), net);
    EXPECT_NE(w->grossBox()->text(), gross);
    // A changed text alone would not show that it is right, so both boxes are also compared with
    // the computed S400 and S600 in the same format.
    EXPECT_EQ(w->grossBox()->text(), amountBox(w->data().prac().S400));
    EXPECT_EQ(w->netBox()->text(), amountBox(w->data().prac().S600));

    // The row is stored, last.
    DataSession& s = app.vq->session();
    WorkArea* m = s.area(QStringLiteral("MESDATA"));
    // The employee had rows before, so the new one is taken from the end of his record numbers.
    const std::vector<std::uint32_t> rows = rowsOf(m->table(), u"DPRAC", ccis);
    ASSERT_FALSE(rows.empty());
    ASSERT_TRUE(m->go(rows.back()));
    EXPECT_EQ(m->value(u"DSLM")->number(), Decimal(320));
    EXPECT_EQ(m->value(u"DCASTKA")->number(), Decimal(5000));
}

TEST_F(MonthlyWindow, StepsThroughTheHubAndClosesPastItsEnd)
{
    auto* hub = dynamic_cast<FakeHub*>(forms::frm_reg(*desktop, Value(QStringLiteral("FMVYPLATY"))));
    ASSERT_TRUE(hub);
    hub->list = {1, 2, 3};
    // The hub's position has to match the employee opened below: index 0 is employee 1, so the
    // step forward gives 2.
    hub->at = 0;
    fmmesdata* w = open(1);
    ASSERT_TRUE(w);
    w->skok(1);
    EXPECT_EQ(w->caption(), QStringLiteral("Měsíční data pracovníka 2"));
    EXPECT_EQ(w->data().pracX(), 2);
    // The open windows are looked up by caption; an index above 0 means found and 0 means there is
    // none. The caption must therefore follow the employee after a step.
    EXPECT_GT(app.frm_app->index(QStringLiteral("Měsíční data pracovníka 2")), 0);

    // An employee whose window is open already: this one closes.
    fmmesdata* other = open(3);
    ASSERT_TRUE(other);
    // The hub moves to index 2, employee 3, who already has a window. From here w is not touched
    // again, and the checks go through the list of open windows.
    w->skok(1);
    QApplication::processEvents();
    EXPECT_EQ(app.frm_app->index(QStringLiteral("Měsíční data pracovníka 2")), 0);
    EXPECT_GT(app.frm_app->index(QStringLiteral("Měsíční data pracovníka 3")), 0);

    // Past the end of the list.
    other->skok(1);
    // The hub's index becomes 3, outside the list, so it answers 0 and the window closes.
    QApplication::processEvents();
    EXPECT_EQ(app.frm_app->index(QStringLiteral("Měsíční data pracovníka 3")), 0);
}

TEST_F(MonthlyWindow, StepsThroughTheRealHub)
{
    // A second registration under the same code takes the place of the fake hub from SetUp.
    desktop->registerWindow<monthly::fmvyplaty>(QStringLiteral("FMVYPLATY"));
    auto* hub = dynamic_cast<monthly::fmvyplaty*>(forms::frm_reg(*desktop, Value(QStringLiteral("FMVYPLATY"))));
    ASSERT_TRUE(hub);
    QApplication::processEvents();
    WorkArea* list = hub->grid()->recordSource();
    ASSERT_TRUE(list);
    list->goTop();
    const qint64 first = list->value(u"CCIS")->number().toInt64();
    list->skip(1);
    const qint64 second = list->value(u"CCIS")->number().toInt64();
    // Reading the second employee moved the record pointer of the hub's own list. It goes back to
    // the first row, so that one step forward leads to second.
    list->goTop();
    fmmesdata* w = open(first);
    ASSERT_TRUE(w);
    w->skok(1);
    EXPECT_EQ(w->data().pracX(), second);
    EXPECT_EQ(w->caption(), QStringLiteral("Měsíční data pracovníka %1").arg(second));
}

#include "fmmesdata_test.moc"

TEST_F(MonthlyWindow, AReloadOfItsEmployeeShowsRowsWrittenElsewhere)
{
    const qint64 ccis = employeeWithRows();
    fmmesdata* w = open(ccis);
    ASSERT_TRUE(w);
    const int rowsBefore = w->grid()->model()->rowCount();

    // A separate session plays the other writer, so the window cannot see the row merely by
    // sharing a work area.
    DataSession& other = app.sessions->create(SessionSettings::window());
    UseOptions o;
    o.alias = QStringLiteral("MESDATA");
    WorkArea* mes = other.use(app.ccfcis + QStringLiteral("MESDATA"), o);
    ASSERT_TRUE(mes);
    // Without buffering the new record and its fields go straight to the table, where the window's
    // reload can find them.
    mes->setBuffering(Buffering::None);
    ASSERT_TRUE(mes->appendBlank());
    ASSERT_TRUE(mes->replace(u"DPRAC", Value(Decimal(ccis))));
    ASSERT_TRUE(mes->replace(u"DSLM", Value(Decimal(330))));
    ASSERT_TRUE(mes->replace(u"DCASTKA", Value(Decimal(1500))));

    w->iprac(Value(Decimal(ccis + 1)));  // another employee: nothing happens
    // The new row is in the table by now, yet the grid keeps its count until the window is told of
    // its own employee.
    EXPECT_EQ(w->grid()->model()->rowCount(), rowsBefore);
    w->iprac(Value(Decimal(ccis)));
    EXPECT_EQ(w->grid()->model()->rowCount(), rowsBefore + 1);
    EXPECT_EQ(w->grossBox()->text(), amountBox(w->data().prac().S400));
}
