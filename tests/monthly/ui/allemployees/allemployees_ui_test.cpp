// The one-component window on a generated company: a component typed and its grid written to
// MESDATA cell by cell, the holiday filler for the main employments, and the worksheet import
// with its table view, its warnings and its amounts.

#include "monthly/allemployees/zadej_sl.h"
#include "monthly/ui/allemployees/fmimp_sl.h"
#include "monthly/ui/allemployees/fmzadejsl.h"
#include "monthly/ui/allemployees/fmzal_sl.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/modal.h"
#include "platform/xlsx/sheet_writer.h"
#include "shell/demo/sample_company.h"
#include "forms/ui/desktop.h"
#include "shell/ui/program/program_table.h"
#include "monthly/ui/hub/fmvyplaty.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include "ui_application.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

using namespace dufo;
using namespace dufo::allemployees;

namespace {

// Opens the window on a generated company of four employees. The tests type into its controls and
// then read MESDATA itself, so they check what was written and not only what the grid shows.
struct Window : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    std::unique_ptr<forms::Desktop> desktop;
    // Owned by the desktop, not by the fixture, so it must not be used once the desktop is gone.
    fmzadejsl* w = nullptr;

    void SetUp() override
    {
        makeDesktop();
        w = dynamic_cast<fmzadejsl*>(forms::frm_reg(*desktop, Value(QStringLiteral("FMZADEJSL"))));
        ASSERT_NE(w, nullptr);
        QApplication::processEvents();
        // Messages from the opening are dropped, so that a test sees only its own.
        dialogs.clear();
    }
    // Kept apart from SetUp for tests that need the desktop without the window. The application
    // object comes first because no widget can be made without it, and the window classes are
    // registered before frm_reg looks one up by name.
    void makeDesktop()
    {
        test::application();
        ASSERT_TRUE(sample::prepareInstallation(app, dir.path()));
        app.dialogs = &dialogs;
        sample::CompanyOptions o;
        o.employees = 4;
        o.period = 202503;
        QString error;
        ASSERT_TRUE(sample::makeCompany(app, o, nullptr, &error)) << error.toStdString();
        ASSERT_TRUE(sample::openCompany(app, &error)) << error.toStdString();
        // Opening the company leaves tables open in the default session. They are closed so that
        // the windows start without them.
        EXPECT_TRUE(app.vq->session().closeAll());
        desktop = std::make_unique<forms::Desktop>(app);
        registerProgramWindows(*desktop);
        desktop->mainWindow()->resize(1100, 700);
        desktop->mainWindow()->show();
        // Keyboard focus is given only within the active window, and choose() sets it.
        QApplication::setActiveWindow(desktop->mainWindow());
        QApplication::processEvents();
    }
    // The windows go while the app and the scripted dialogs they refer to are still alive.
    void TearDown() override { desktop.reset(); }

    // setText alone does not emit editingFinished, so it is emitted by hand, as if the user had
    // left the field.
    void choose(int component)
    {
        w->number()->setFocus();
        w->number()->setText(QString::number(component));
        emit w->number()->editingFinished();
        QApplication::processEvents();
    }
    // Live MESDATA rows of a component: employee -> amounts in record order.
    std::map<qint64, std::vector<Decimal>> rows(int component)
    {
        std::map<qint64, std::vector<Decimal>> out;
        // Needs w set and MESDATA open in its session. A record whose deletion mark cannot be read
        // is left out like a deleted one.
        WorkArea* m = w->session().area(QStringLiteral("MESDATA"));
        Table& t = m->table();
        for (std::uint32_t r = 1; r <= t.recordCount(); ++r)
            if (!t.isDeleted(r).value_or(true) && t.value(r, m->fieldIndex(u"DSLM"))->integer() == component)
                out[t.value(r, m->fieldIndex(u"DPRAC"))->integer()].push_back(
                    t.value(r, m->fieldIndex(u"DCASTKA"))->number());
        return out;
    }
    // Row and column count from 0, and rows stand in the order of logic().lines().
    QModelIndex cell(int row, int column) { return w->grid()->model()->index(row, column); }
};

}  // namespace

TEST_F(Window, TypedComponentAndCellsWrittenAtOnce)
{
    EXPECT_EQ(w->caption(), QStringLiteral("Zadání mzdové složky"));
    // Without a component there is nothing to import into, so the button waits for one.
    EXPECT_FALSE(w->importButton()->isEnabled());
    choose(340);   // Roční odměna, kind S
    EXPECT_EQ(w->name()->text(), QStringLiteral("Roční odměna"));
    EXPECT_EQ(w->kind()->text(), QStringLiteral("S"));
    EXPECT_TRUE(w->importButton()->isEnabled());
    // The holiday filler is not offered for component 340. The test of the filler uses 160.
    EXPECT_FALSE(w->holidayButton()->isEnabled());
    const auto before = rows(340);

    auto* model = w->grid()->model();
    ASSERT_GE(model->rowCount(), 4);
    EXPECT_FALSE(model->flags(cell(0, 8)) & Qt::ItemIsEditable);   // Kč/čas closed for kind S
    EXPECT_FALSE(model->flags(cell(0, 1)) & Qt::ItemIsEditable);   // Číslo read-only
    ASSERT_TRUE(model->flags(cell(0, 10)) & Qt::ItemIsEditable);
    const qint64 first = w->logic().lines().front().ccis;
    // The amount is typed with a decimal comma, and setting the cell writes it to MESDATA with no
    // separate save.
    ASSERT_TRUE(model->setData(cell(0, 10), QStringLiteral("1500,50"), Qt::EditRole));
    QApplication::processEvents();
    auto after = rows(340);
    // An employee who already has a row of the component gets it changed, and one without gets a
    // single new row. In neither case may a duplicate appear.
    ASSERT_EQ(after[first].size(), before.count(first) ? before.at(first).size() : 1u);
    EXPECT_EQ(after[first].back(), *Decimal::parse(u"1500.50"));

    // A component outside the entry ranges opens the picker; closing it keeps the old one.
    int pickers = 0;
    {
        // The hook handles modal dialogs while it is in scope. Without it the picker would wait
        // for a user and the test would hang.
        ui::ScopedModalHook hook([&](QDialog& d) {
            ++pickers;
            d.reject();
        });
        choose(500);
    }
    EXPECT_EQ(pickers, 1);
    EXPECT_EQ(w->number()->text(), QStringLiteral("340"));
}

// The headers of the number, centre and name columns put the lines in their order.
TEST_F(Window, HeadersOrderTheLines)
{
    choose(340);
    WorkArea* c = w->logic().cursor();
    ASSERT_NE(c, nullptr);
    const struct {
        int section;
        const char* tag;
    } cases[] = {{3, "CJME"}, {2, "CPRI"}, {0, "CSTR"}, {1, "CCIS"}};
    for (const auto& k : cases) {
        // The header's signal is emitted directly, so no mouse position has to be worked out.
        emit w->grid()->horizontalHeader()->sectionClicked(k.section);
        QApplication::processEvents();
        EXPECT_EQ(c->order(), QString::fromLatin1(k.tag));
        // Only the centre and the number are collected, as their order is plain by value. For the
        // name columns the list stays empty, and the index tag and the row count are what is
        // checked.
        QList<qint64> keys;
        std::size_t rows = 0;
        for (bool more = c->goTop(); more && !c->eof(); more = c->skip(1), ++rows)
            if (k.section < 2)
                keys << c->value(QString::fromLatin1(k.tag))->integer();
        c->goTop();
        // The new order must not hide a line or repeat one.
        EXPECT_EQ(rows, w->logic().lines().size()) << k.tag;
        EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end())) << k.tag;
    }
}

TEST_F(Window, HolidayFillerThroughItsDialog)
{
    choose(160);
    ASSERT_TRUE(w->holidayButton()->isEnabled());
    int shown = 0;
    {
        // Fills in the dialog and confirms it while click() below is still waiting. A failed
        // ASSERT leaves only the lambda, so the test counts the dialogs afterwards.
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto* z = dynamic_cast<fmzal_sl*>(&d);
            ASSERT_TRUE(z);
            ++shown;
            EXPECT_EQ(z->windowTitle(), QStringLiteral("Založit svátek všem zaměstnancům"));
            // From and to are the same day, a Monday, which makes a holiday of one day.
            z->from()->setDate(QDate(2025, 3, 10));
            z->to()->setDate(QDate(2025, 3, 10));
            z->days()->setValue(1);
            z->zadej()->click();
        });
        w->holidayButton()->click();
        QApplication::processEvents();
    }
    EXPECT_EQ(shown, 1);
    const auto r = rows(160);
    int mains = 0;
    for (const Line& l : w->logic().lines()) {
        // The filler serves main employments, which have cpom 0. Other lines are passed over here,
        // whatever they hold.
        if (l.cpom != 0)
            continue;
        ++mains;
        ASSERT_TRUE(r.count(l.ccis)) << l.ccis;
        // One day of holiday is the employee's daily hours, paid at his rate and rounded to whole
        // crowns: 8 hours at 187.55 would make 1500.40, so 1500.
        EXPECT_EQ(l.dhod, l.chodd);
        EXPECT_EQ(r.at(l.ccis).back(), (l.chodd * l.dcena).round(0));
    }
    // Guards against a loop that skipped every line and so checked nothing.
    EXPECT_GT(mains, 0);
}

// The sheet: a header row, two employees, the second of them twice (the first pair counts), an
// amount typed as Czech text.
TEST_F(Window, WorksheetImportWithTableViewAndWarnings)
{
    choose(340);
    const std::vector<Line>& lines = w->logic().lines();
    ASSERT_GE(lines.size(), 2u);
    const qint64 a = lines[0].ccis, b = lines[1].ccis;

    // The source of the sheet lives in sessions of its own, so it neither meets nor disturbs the
    // window's work areas.
    DataSessions sessions;
    WorkArea* src = sessions.defaultSession().createCursor(
        QStringLiteral("LIST"), {{"CISLO", 'N', 10, 0}, {"JMENO", 'C', 10, 0}, {"CASTKA", 'C', 12, 0}});
    // The name column is left empty, since the import goes by number and amount. This amount has a
    // blank between the thousands and a decimal comma, which the import has to read as 1234.50.
    ASSERT_TRUE(src->append({{0, Value(Decimal(a))}, {2, Value(QStringLiteral("1 234,50"))}}));
    ASSERT_TRUE(src->append({{0, Value(Decimal(b))}, {2, Value(QStringLiteral("700"))}}));
    ASSERT_TRUE(src->append({{0, Value(Decimal(b))}, {2, Value(QStringLiteral("9999"))}}));
    const QString file = dir.filePath(QStringLiteral("slozka.xlsx"));
    ASSERT_TRUE(xlsx::writeSheet(*src, file).ok);

    QStringList seen;
    {
        // Called for two dialogs, first the import form and then the view of what was read. The
        // list in seen keeps their order.
        ui::ScopedModalHook hook([&](QDialog& d) {
            if (auto* i = dynamic_cast<fmimp_sl*>(&d)) {
                seen << QStringLiteral("fmimp_sl");
                // The form's own column numbers, counted from 1, already match the sheet: the
                // number in the first, the amount in the third. Only the file has to be given.
                EXPECT_EQ(i->numberColumn()->value(), 1);
                EXPECT_EQ(i->amountColumn()->value(), 3);
                i->file()->setText(file);
                i->nacist()->click();
                return;
            }
            seen << d.windowTitle();   // the table view of C_IMP
            auto* g = d.findChild<vq_grid*>();
            ASSERT_TRUE(g);
            // One header, three rows with data and five empty ones make 9.
            EXPECT_EQ(g->model()->rowCount(), 9);   // the header and the empty rows before the stop too
            // Accepting the view lets the import go on to the writing.
            d.done(QDialog::Accepted);
        });
        w->importButton()->click();
        QApplication::processEvents();
    }
    EXPECT_EQ(seen, (QStringList{QStringLiteral("fmimp_sl"), QStringLiteral("C_IMP")}));
    ASSERT_FALSE(dialogs.messages().isEmpty());
    // The repeated number brings a warning and does not stop the import: both employees get their
    // amounts.
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("Číslo pracovníka %1 je v tabulce vícekrát").arg(b)))
        << dialogs.lastText().toStdString();
    const auto r = rows(340);
    ASSERT_TRUE(r.count(a));
    EXPECT_EQ(r.at(a).back(), Decimal(1235));   // 1234.50 rounded to whole crowns
    ASSERT_TRUE(r.count(b));
    // The first pair of the employee stands, and the later 9999 is ignored.
    EXPECT_EQ(r.at(b).back(), Decimal(700));
    // The cursor with the sheet's rows is closed after the import, so the next one can create it
    // again.
    EXPECT_EQ(w->session().area(QStringLiteral("C_IMP")), nullptr);
}

TEST_F(Window, MissingSheetEndsTheImportWithAMessage)
{
    choose(340);
    DataSessions sessions;
    WorkArea* src = sessions.defaultSession().createCursor(QStringLiteral("LIST"), {{"CISLO", 'N', 10, 0}});
    ASSERT_TRUE(src->append({{0, Value(Decimal(1))}}));
    xlsx::SheetOptions o;
    // The import looks for List1, so a sheet of another name makes a readable workbook without the
    // wanted list.
    o.sheetName = QStringLiteral("Data");
    const QString file = dir.filePath(QStringLiteral("jiny.xlsx"));
    ASSERT_TRUE(xlsx::writeSheet(*src, file, o).ok);
    const auto before = rows(340);
    {
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto* i = dynamic_cast<fmimp_sl*>(&d);
            ASSERT_TRUE(i);
            i->file()->setText(file);
            i->nacist()->click();
        });
        w->importButton()->click();
        QApplication::processEvents();
    }
    // The message gives the file's name without its folder.
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("V sešitu jiny.xlsx není list List1."));
    EXPECT_EQ(rows(340), before);
}

// The hub's button "S" opens the window as a modal dialog in the hub's data session: a line
// written there is a MESDATA row of the hub's own work area, and closing the window leaves the
// hub's tables open.
struct FromHub : Window {
    // Only the desktop is made. w stays null until the hub has opened the window and the hook has
    // found it.
    void SetUp() override { makeDesktop(); }
};

TEST_F(FromHub, OpensInTheHubsSession)
{
    auto* hub = dynamic_cast<forms::frmparent*>(forms::frm_reg(*desktop, Value(QStringLiteral("FMVYPLATY"))));
    ASSERT_NE(hub, nullptr);
    QApplication::processEvents();
    auto* s = dynamic_cast<monthly::fmvyplaty*>(hub)->button(QStringLiteral("Zadání jedné složky"));
    ASSERT_NE(s, nullptr);
    bool shown = false;
    // All work with the window is done inside the hook, because click() returns only after the
    // dialog has closed and the window is gone.
    ui::ScopedModalHook hook([&](QDialog& d) {
        shown = true;
        // The window sits as a child within the dialog. If it is not found, the dialog is rejected
        // so that the test ends instead of waiting.
        w = d.findChild<fmzadejsl*>();
        if (!w) {
            d.reject();
            return;
        }
        // The shared session is the point of the test: rows() then reads the hub's own MESDATA.
        EXPECT_EQ(w->dataSession(), hub->dataSession());
        choose(340);
        const qint64 first = w->logic().lines().front().ccis;
        EXPECT_TRUE(w->grid()->model()->setData(cell(0, 10), QStringLiteral("777"), Qt::EditRole));
        EXPECT_EQ(rows(340)[first].back(), Decimal(777));
        // Closes the window from inside and with it ends the modal dialog, so that click() can
        // return.
        EXPECT_TRUE(w->release_form());
    });
    s->click();
    QApplication::processEvents();
    EXPECT_TRUE(shown);
    ASSERT_NE(w, nullptr);
    w = nullptr;  // closed with its dialog
    EXPECT_NE(hub->session().area(QStringLiteral("MESDATA")), nullptr);
}
