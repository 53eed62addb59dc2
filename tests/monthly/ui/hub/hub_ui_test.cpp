// The payroll entry hub on a generated company: the list with the month's figures, the windows
// it opens by their registry codes, stepping for the monthly data window, and the retired rows.

#include "monthly/ui/hub/fmvyplaty.h"

#include "employees/employees_fixture.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "forms/ui/desktop.h"
#include "forms/ui/frmchild.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "monthly/ui/hub/declarations.h"
#include "monthly/ui/mesdata/declarations.h"

#include "ui_application.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMetaObject>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace dufo {
namespace {

using test::num;

// Stands in for the monthly data window: remembers the employee it was opened for.
struct OpenedWith {
    // Holds the parameters of the latest opening only, since every Init replaces the list; count
    // is what shows how often a window was opened.
    QList<Value> params;
    int count = 0;
};
OpenedWith g_opened;

class StandIn : public forms::frmchild {
public:
    explicit StandIn(forms::Desktop& d) : frmchild(d) {}

protected:
    // Returning true accepts the opening. No table is read, so a test sees only what the hub
    // passed on.
    bool Init(const QList<Value>& params) override
    {
        g_opened.params = params;
        ++g_opened.count;
        return true;
    }
};

struct HubWindow : ::testing::Test {
    test::EmployeeCompany c;
    std::unique_ptr<forms::Desktop> desktop;

    // The order matters: the company's rows are written first, the session's tables are closed,
    // and only then is the desktop built and shown, so the hub opens on finished data.
    void SetUp() override
    {
        test::application();
        c.make(6, 202503);
        // Employee 1 starts with 4 sick days but gets no NEMDATA row, so the recount at opening
        // has to bring the figure down to 0.
        c.writeElsewhere("PRAC", "CCIS", 1, {{"HRUBA", Value(Decimal(1234567))}, {"K_VYPLATE", Value(Decimal(25000))},
                                             {"CODPRD", Value(Decimal(20))}, {"CNEMOC", num(4)}});
        c.writeElsewhere("PRAC", "CCIS", 2, {{"CVYR", Value(true)}});
        c.writeElsewhere("PRAC", "CCIS", 5, {{"K_VYPLATE", Value(Decimal(-1357))}});
        c.writeElsewhere("PRAC", "CCIS", 3, {{"AGENTURA", Value(true)}});
        // The sickness of employee 4 runs from 10 to 12 March 2025 with both ends counted, which
        // gives the 3,0 days expected in the list.
        c.append("NEMDATA", {{"DOBD", num(202503)}, {"DPRAC", num(4)}, {"DSLM", num(610)},
                             {"DATOD", Value(QDate(2025, 3, 10))}, {"DATDO", Value(QDate(2025, 3, 12))}, {"UKON", Value(true)}});
        EXPECT_TRUE(c.app.vq->session().closeAll());
        g_opened = {};
        desktop = std::make_unique<forms::Desktop>(c.app);
        desktop->declare(monthly::fmvyplatyWindow());
        desktop->declare(mesdata::fmmesdataWindow());
        desktop->registerWindow<StandIn>(QStringLiteral("FMMESDATA"));
        desktop->mainWindow()->resize(1280, 760);
        desktop->mainWindow()->show();
        // Qt gives keyboard focus only within an active window, and the tests below send keys to
        // the grid.
        QApplication::setActiveWindow(desktop->mainWindow());
        QApplication::processEvents();
    }
    // The desktop was built on c.app, so its windows go while the company still exists.
    void TearDown() override { desktop.reset(); }

    // Opens the hub through the registry, as the program does. The result is null if the window
    // created is of another class, so callers assert on it first. Events are processed so that the
    // grid is filled before it is read.
    monthly::fmvyplaty* open()
    {
        auto* w = dynamic_cast<monthly::fmvyplaty*>(forms::frm_reg(*desktop, Value(QStringLiteral("FMVYPLATY"))));
        QApplication::processEvents();
        return w;
    }
    static QString cell(monthly::fmvyplaty* w, int row, int column)
    {
        return w->grid()->model()->index(row, column).data().toString().trimmed();
    }
    // Searches column 1 for the employee number as text. The -1 for a number not found is itself
    // used by the tests as proof that the filter left the employee out.
    static int rowOf(monthly::fmvyplaty* w, qint64 ccis)
    {
        for (int r = 0; r < w->grid()->model()->rowCount(); ++r)
            if (cell(w, r, 1) == QString::number(ccis))
                return r;
        return -1;
    }
};

TEST_F(HubWindow, ListsTheActiveEmployeesWithTheirMonth)
{
    auto* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zadání a výpočet výplat"));
    EXPECT_EQ(w->obdobi, 202503);
    EXPECT_EQ(w->grid()->model()->columnCount(), 14);
    EXPECT_EQ(w->grid()->model()->headerData(12, Qt::Horizontal).toString(), QStringLiteral("Hrubá z měs.dat"));
    // the five sortable headers in dark blue
    for (int col = 0; col < 6; ++col)
        EXPECT_EQ(w->grid()->model()->headerData(col, Qt::Horizontal, Qt::ForegroundRole).isValid(), col < 5) << col;
    EXPECT_EQ(w->grid()->model()->rowCount(), 4);  // retired 2 and agency 3 left out
    EXPECT_EQ(rowOf(w, 2), -1);
    EXPECT_EQ(rowOf(w, 3), -1);
    const int first = rowOf(w, 1);
    ASSERT_GE(first, 0);
    // The expected text sets off only the last three digits: 1234567 reads 1234 567, not 1 234
    // 567.
    EXPECT_EQ(cell(w, first, 12), QStringLiteral("1234 567"));
    EXPECT_EQ(cell(w, first, 13), QStringLiteral("25 000"));
    EXPECT_EQ(cell(w, rowOf(w, 5), 13), QStringLiteral("dluží 1 357"));  // a negative amount to pay
    EXPECT_EQ(cell(w, first, 8), QStringLiteral("0,0"));  // the stale 4 sick days recounted at opening
    EXPECT_EQ(cell(w, rowOf(w, 4), 8), QStringLiteral("3,0"));

    w->filtr()->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(w->grid()->model()->rowCount(), 5);  // the retired one shows, the agency worker never
    EXPECT_GE(rowOf(w, 2), 0);
}

TEST_F(HubWindow, OpensTheEmployeesWindowsByTheirCodes)
{
    auto* w = open();
    ASSERT_TRUE(w);
    w->grid()->setFocus();
    // Return acts on the current row, which after opening is employee 1, so the single parameter
    // expected below is 1.
    QTest::keyClick(w->grid(), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(g_opened.count, 1);
    ASSERT_EQ(g_opened.params.size(), 1);
    EXPECT_EQ(g_opened.params[0].integer(), 1);

    // what the other window wrote shows when the hub is active again
    c.writeElsewhere("PRAC", "CCIS", 1, {{"K_VYPLATE", Value(Decimal(31500))}});
    // Activation is the trigger for reading again: the amount was 25 000 at opening, and the
    // window is not reopened in between.
    desktop->activate(w);
    QApplication::processEvents();
    EXPECT_EQ(cell(w, rowOf(w, 1), 13), QStringLiteral("31 500"));

    // a window not built yet: the registry's notice names its code
    c.dialogs.clear();
    // FMSTDATA is not declared in SetUp, so the click can only end in a notice. The messages were
    // cleared just before, so the one counted belongs to this click.
    w->button(QStringLiteral("Stálé složky mzdy"))->click();
    ASSERT_EQ(c.dialogs.messages().size(), 1);
    EXPECT_NE(c.dialogs.messages()[0].box.text.indexOf(QStringLiteral("FMSTDATA")), -1);

    // the modal one-component window is no registry code yet: the same kind of notice
    c.dialogs.clear();
    w->button(QStringLiteral("Zadání jedné složky"))->click();
    ASSERT_EQ(c.dialogs.messages().size(), 1);
    EXPECT_NE(c.dialogs.messages()[0].box.text.indexOf(QStringLiteral("FMZADEJSL")), -1);
    // After the refused opening the application's shared session must still be the hub's own one.
    EXPECT_EQ(c.app.shared_datasession, w->dataSession());

    // the print hand-over leaves the hub's tables open
    c.dialogs.clear();
    w->button(QStringLiteral("Tisk výplat"))->click();
    for (const char* alias : {"TRVDATA", "NEMDATA", "MESDATA", "PRAC", "PRACZ"})
        EXPECT_TRUE(w->session().area(QString::fromLatin1(alias))) << alias;
    EXPECT_FALSE(w->session().area(QStringLiteral("JPLATBY")));
}

TEST_F(HubWindow, StepsForTheMonthlyDataWindowAndGuardsRetiredRows)
{
    auto* w = open();
    ASSERT_TRUE(w);
    // Starts at -1 because 0 is a real answer of skok, so a call that set nothing would be
    // noticed.
    qint64 n = -1;
    // Called by name, so skok must stay invokable with exactly an int argument and a qint64
    // result; otherwise invokeMethod returns false. Direction 1 goes forward and 0 goes back.
    ASSERT_TRUE(QMetaObject::invokeMethod(w, "skok", Q_RETURN_ARG(qint64, n), Q_ARG(int, 1)));
    EXPECT_EQ(n, 4);  // 2 and 3 are not in the list
    ASSERT_TRUE(QMetaObject::invokeMethod(w, "skok", Q_RETURN_ARG(qint64, n), Q_ARG(int, 0)));
    EXPECT_EQ(n, 1);
    ASSERT_TRUE(QMetaObject::invokeMethod(w, "skok", Q_RETURN_ARG(qint64, n), Q_ARG(int, 0)));
    // No row lies before employee 1, and 0 is the answer for the end of the list.
    EXPECT_EQ(n, 0);

    w->filtr()->setCurrentIndex(1);
    QApplication::processEvents();
    // The row is looked up only after the filter has changed, since employee 2 has none in the
    // default list.
    w->grid()->setCurrentIndex(w->grid()->model()->index(rowOf(w, 2), 2));
    QApplication::processEvents();
    EXPECT_FALSE(w->button(QStringLiteral("Stálé složky mzdy"))->isEnabled());
    EXPECT_FALSE(w->button(QStringLiteral("Trvalé srážky pracovníka"))->isEnabled());
    EXPECT_TRUE(w->button(QStringLiteral("Měsíční data"))->isEnabled());
    c.dialogs.clear();
    QTest::keyClick(w->grid(), Qt::Key_T);
    ASSERT_EQ(c.dialogs.messages().size(), 1);
    EXPECT_EQ(c.dialogs.messages()[0].box.text, QStringLiteral("Vyřazený pracovník !"));
}

TEST_F(HubWindow, CopiesStandingRowsOfAllEmployeesIntoTheMonth)
{
    // Counts the records not marked as deleted through a table handle of its own. Records are
    // numbered from 1, a record whose mark cannot be read counts as deleted, and a table that does
    // not open gives 0.
    auto liveRows = [this](const char* key) {
        auto t = c.table(key);
        int n = 0;
        for (std::uint32_t r = 1; t && r <= t->recordCount(); ++r)
            n += t->isDeleted(r).value_or(true) ? 0 : 1;
        return n;
    };
    c.append("ZALDATA", {{"DPRAC", num(1)}, {"DSLM", num(100)}, {"DCASTKA", Value(Decimal(30000))}});
    const int standing = liveRows("ZALDATA");
    const int monthly = liveRows("MESDATA");
    // With equal counts the last check of this test would pass even if nothing had been copied.
    ASSERT_NE(standing, monthly);
    auto* w = open();
    ASSERT_TRUE(w);

    // refused while another workstation has the month's rows open: nothing changes
    {
        // The handle lives to the end of this block, and holding it is what makes the first
        // attempt fail.
        auto elsewhere = c.table("MESDATA");
        ASSERT_TRUE(elsewhere);
        c.dialogs.clear();
        // The copy asks two questions, so both answers are queued before the click.
        c.dialogs.answerNext(ui::Answer::Yes);
        c.dialogs.answerNext(ui::Answer::Yes);
        w->button(QStringLiteral("Stálé složky mezd   >   měsíční data"))->click();
        ASSERT_FALSE(c.dialogs.messages().isEmpty());
        EXPECT_EQ(c.dialogs.messages().back().box.text, QStringLiteral("Stálé složky SE NEPODAŘILO ULOŽIT do měsíčních dat!"));
    }
    EXPECT_EQ(liveRows("MESDATA"), monthly);
    EXPECT_TRUE(w->session().area(QStringLiteral("MESDATA")));

    c.dialogs.clear();
    c.dialogs.answerNext(ui::Answer::Yes);
    c.dialogs.answerNext(ui::Answer::Yes);
    w->button(QStringLiteral("Stálé složky mezd   >   měsíční data"))->click();
    ASSERT_FALSE(c.dialogs.messages().isEmpty());
    EXPECT_EQ(c.dialogs.messages().back().box.text, QStringLiteral("Stálé složky mezd byly uloženy do měsíčních dat!"));
    EXPECT_TRUE(w->session().area(QStringLiteral("MESDATA")));  // open again in the hub
    // The count equals the standing rows alone, not their sum with the earlier monthly rows: the
    // copy replaces the month's rows.
    EXPECT_EQ(liveRows("MESDATA"), standing);
}

TEST_F(HubWindow, PortalQuestionOnlyWithTheMarkerFile)
{
    c.writeElsewhere("PRAC", "CCIS", 1, {{"DNAZ", Value("Předběžně: 200 Kč/hod.")}});
    auto* w = open();
    ASSERT_TRUE(w);
    EXPECT_TRUE(c.dialogs.messages().isEmpty());  // no KERU.CFG: nothing asked
    // The question belongs to opening, so the first hub is released to make the second open()
    // create a new one.
    w->release_form();
    QApplication::processEvents();

    // The file is created empty; its existence is enough to bring the question up.
    QFile marker(QDir(c.app.startFolder).filePath(QStringLiteral("KERU.CFG")));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    c.dialogs.clear();
    c.dialogs.answerNext(ui::Answer::No);
    ASSERT_TRUE(open());
    ASSERT_EQ(c.dialogs.messages().size(), 1);
    EXPECT_EQ(c.dialogs.messages()[0].box.text, QStringLiteral("Chcete na výplatní pásky tisknout hodnocení z webového portálu?"));
    EXPECT_EQ(c.dialogs.messages()[0].box.caption, QStringLiteral("Dotaz ..."));
    // The answer No leaves the employee's text as it was written.
    EXPECT_EQ(c.rowsOf("PRAC", "CCIS", 1, "DNAZ").value(0).text().trimmed(), QStringLiteral("Předběžně: 200 Kč/hod."));
}

}  // namespace
}  // namespace dufo
