// The row dialogs on a generated company: a new monthly row with its component typed, the
// amount recomputed as days are typed and the default applied once; a refused component that
// opens the picker; an existing row reopened without its defaults; a standing row with only its
// rate open; the quick fill of the first eight of ten rows.

#include "monthly/entry/working_cursors.h"
#include "monthly/ui/entry/fmslozka.h"

#include "employees/employees_fixture.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/modal.h"
#include "forms/ui/desktop.h"
#include "forms/ui/pickers/fmvyber.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "vq_class/ui/grid/vq_grid.h"

#include "ui_application.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::entry;

namespace {

// Drives the row dialogs through runFmslozka and runFmslozky on a company with one employee and
// the period May 2025. A test fills a working cursor, sets a modal hook and calls the run
// function, which returns only when the dialog is closed; the typing and most checks therefore
// happen inside the hook. Afterwards the test reads the cursor back to see what was saved. The
// cursor, the open tables and the dialogs share one data session, and the context carries the date
// in and the end of a series out.
Decimal dec(const char* t) { return *Decimal::parse(QString::fromLatin1(t)); }

// Holds the company, the desktop and the context passed to the dialogs. SetUp fixes the figures
// the expected amounts rest on: 8 hours a day, 840 for component 100 and 350 for component 120.
struct EntryDialogs : ::testing::Test {
    test::EmployeeCompany co;
    std::unique_ptr<forms::Desktop> desktop;
    qint64 ccis = 0;
    SlozkaContext context;

    void SetUp() override
    {
        test::application();
        co.make(1, 202505);
        co.app.obdobi = Period(202505);
        {
            // The block lets go of PRAC before the session's tables are closed and reopened below.
            auto prac = co.table("PRAC");
            ccis = prac->value(1, prac->fieldIndex(u"CCIS"))->integer();
            prac->replace(1, {{prac->fieldIndex(u"CHODD"), Value(Decimal(8))}});
        }
        co.writeElsewhere("SLM", "LCIS", 100, {{"LCAS", Value(Decimal(840))}});
        co.append("SLM", {{"LCIS", test::num(120)}, {"LNAZ", Value(QStringLiteral("Denní mzda"))},
                          {"LTYP", Value(QStringLiteral("D"))}, {"LCAS", Value(Decimal(350))}});
        EXPECT_TRUE(co.app.vq->session().closeAll());
        desktop = std::make_unique<forms::Desktop>(co.app);
        // Each table is opened under its own name as alias, the name by which area() finds it
        // later.
        for (const char* t : {"DOD", "PRAC", "SLM", "MESDATA", "ZALDATA"})
            ASSERT_TRUE(co.app.vq->use(QString::fromLatin1(t), QString::fromLatin1(t)));
        session().area(QStringLiteral("PRAC"))->goTop();
        // The run functions are given the application but no session, so the id of the session
        // holding the tables is put there.
        co.app.shared_datasession = session().id();
        context.dat1 = QDate(2025, 5, 1);
    }
    void TearDown() override { desktop.reset(); }
    DataSession& session() { return co.app.vq->session(); }

    WorkArea* cursor(const QString& alias) { return session().area(alias); }
    // Adds a row with just these four values; the rest keep the defaults of RowValues. Rate and
    // amount must be valid number texts, because dec() dereferences the parsed result.
    void addRow(WorkArea* c, int slm, const char* kind, const char* rate, const char* amount)
    {
        ASSERT_TRUE(c->appendBlank());
        RowValues r;
        r.slm = slm;
        r.typ = QString::fromLatin1(kind);
        r.cena = dec(rate);
        r.castka = dec(amount);
        ASSERT_TRUE(writeRow(*c, r));
    }
};

// The dialog made the active window, so that focus moves as typed.
void activate(QDialog& d)
{
    d.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
}

// Selecting the old text makes the typed one replace it. Tab then leaves the box as a user would,
// and the checks that follow count on the value having been taken over by then.
void typeInto(QWidget* box, const QString& text)
{
    box->setFocus(Qt::TabFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(box))
        e->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

}  // namespace

TEST_F(EntryDialogs, NewMonthlyRowTakesTheComponentAndRecomputes)
{
    ASSERT_TRUE(fillMesdataP(session(), ccis));
    bool sawRefusal = false;
    ui::ScopedModalHook hook([&](QDialog& d) {
        auto* dlg = dynamic_cast<fmslozka*>(&d);
        ASSERT_TRUE(dlg);
        activate(d);
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Měsíční data - složka mzdy"));
        slozka* r = dlg->radek();
        // Saving without a component is refused.
        QTest::keyClick(dlg, Qt::Key_Return, Qt::ControlModifier);
        // The flag is checked after the run, so the test also fails if the dialog never opened and
        // the hook never ran.
        sawRefusal = co.dialogs.messages().size() == 1;
        typeInto(r->tslm(), QStringLiteral("100"));
        EXPECT_EQ(r->row.typ, QStringLiteral("M"));
        EXPECT_EQ(r->tcena()->text(), QStringLiteral("840,00"));  // LCAS into the rate
        EXPECT_TRUE(r->tcena()->isEnabled());
        EXPECT_FALSE(r->tcastka()->isEnabled());
        typeInto(r->tdnu(), QStringLiteral("10"));
        // The hours follow from the days: 10 × 8 = 80.
        EXPECT_EQ(r->thod()->text(), QStringLiteral("80,00"));
        EXPECT_EQ(r->tcastka()->text(), QStringLiteral("382,00"));  // 840 / (22 × 8) × 80
        // 84 hours exceed 10 × 8 = 80, so the amount stays 840 / 22 × 10 = 381.82, rounded to 382.
        // Paid by the hour it would be 401.
        typeInto(r->thod(), QStringLiteral("84"));  // above the days' fund: by the day
        EXPECT_EQ(r->tcastka()->text(), QStringLiteral("382,00"));
        // 840 / 176 × 60 = 286.36, rounded to 286.
        typeInto(r->thod(), QStringLiteral("60"));  // short of it: by the hour
        EXPECT_EQ(r->tcastka()->text(), QStringLiteral("286,00"));
        // A date outside the period is refused.
        typeInto(r->tdatod(), QStringLiteral("01062025"));
        EXPECT_FALSE(r->row.datod.isValid());
        QApplication::processEvents();
        QTest::keyClick(dlg, Qt::Key_Return, Qt::ControlModifier);
    });
    EXPECT_TRUE(runFmslozka(co.app, true, false, context));
    EXPECT_TRUE(sawRefusal);
    const auto& msgs = co.dialogs.messages();
    ASSERT_GE(msgs.size(), 2u);
    EXPECT_EQ(msgs.at(0).box.text, QStringLiteral("Nemáte vyplněné číslo položky !"));
    EXPECT_EQ(msgs.at(1).box.text, QStringLiteral("Zadejte datum z aktuálního období"));
    EXPECT_FALSE(context.konecX);

    WorkArea* c = cursor(kMesdataP);
    // Without an index order the rows stand as they were appended, so the bottom one is the row
    // just saved.
    c->setOrder(QString());
    c->goBottom();
    const RowValues saved = readRow(*c);
    EXPECT_EQ(saved.slm, 100);
    // Only the number was typed; the dialog filled in the name.
    EXPECT_EQ(saved.sln, QStringLiteral("Měsíční mzda"));
    EXPECT_EQ(saved.dnu, Decimal(10));
    EXPECT_EQ(saved.hod, Decimal(60));
    EXPECT_EQ(saved.castka, Decimal(286));

    // Esc ends a series of new rows.
    ui::ScopedModalHook esc([&](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    EXPECT_FALSE(runFmslozka(co.app, true, false, context));
    EXPECT_TRUE(context.konecX);
}

TEST_F(EntryDialogs, ComputedComponentOpensThePickerAndReopeningKeepsValues)
{
    WorkArea* c = fillMesdataP(session(), ccis);
    ASSERT_TRUE(c->table().zap());
    // The rate 500 differs from the component's default 350 on purpose: a default applied again on
    // reopening would show.
    addRow(c, 120, "D", "500", "1000");
    c->goTop();
    int pickers = 0;
    // The picker opens while the row dialog is still handling a typed number, so this hook is
    // entered a second time, inside itself. The picker branch must return before the cast to
    // fmslozka, which would fail for it.
    ui::ScopedModalHook hook([&](QDialog& d) {
        if (auto* picker = dynamic_cast<fmvyber*>(&d)) {
            ++pickers;
            // Picker closed by its window box: no choice.
            picker->done(0);
            return;
        }
        auto* dlg = dynamic_cast<fmslozka*>(&d);
        ASSERT_TRUE(dlg);
        activate(d);
        slozka* r = dlg->radek();
        EXPECT_EQ(r->tcena()->text(), QStringLiteral("500,00"));  // reopened: no default
        // 400 opens the picker, and closing that without a choice leaves the row on 120.
        typeInto(r->tslm(), QStringLiteral("400"));
        EXPECT_EQ(r->row.slm, 120);  // kept
        typeInto(r->tslm(), QStringLiteral("120"));  // the same component: the typed rate stays
        EXPECT_EQ(r->tcena()->text(), QStringLiteral("500,00"));
        typeInto(r->tslm(), QStringLiteral("100"));  // another one: its default
        EXPECT_EQ(r->tcena()->text(), QStringLiteral("840,00"));
        QTest::keyClick(dlg, Qt::Key_Return, Qt::ControlModifier);
    });
    EXPECT_TRUE(runFmslozka(co.app, false, false, context));
    // Only 400 led to the picker; 120 and 100 were taken directly.
    EXPECT_EQ(pickers, 1);
    c->goTop();
    EXPECT_EQ(readRow(*c).slm, 100);
    EXPECT_EQ(readRow(*c).cena, Decimal(840));
}

TEST_F(EntryDialogs, StandingRowOpensNoDatesDaysOrHours)
{
    WorkArea* z = fillZaldataP(session(), ccis);
    ASSERT_TRUE(z);
    ASSERT_TRUE(z->table().zap());
    ui::ScopedModalHook hook([&](QDialog& d) {
        auto* dlg = dynamic_cast<fmslozka*>(&d);
        ASSERT_TRUE(dlg);
        activate(d);
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Stálá složka mzdy"));
        slozka* r = dlg->radek();
        typeInto(r->tslm(), QStringLiteral("120"));
        // A standing row is not tied to days of one month, so just the rate stays open beside the
        // component.
        for (QWidget* w : std::initializer_list<QWidget*>{r->tdatod(), r->tdatdo(), r->tdnu(), r->thod(), r->tproc(), r->tcastka()})
            EXPECT_FALSE(w->isEnabled());
        EXPECT_TRUE(r->tcena()->isEnabled());
        QTest::keyClick(dlg, Qt::Key_Return, Qt::ControlModifier);
    });
    // The date set in SetUp is cleared, so the standing row is run without one.
    context.dat1 = QDate();
    EXPECT_TRUE(runFmslozka(co.app, true, true, context));
    z->goTop();
    EXPECT_EQ(readRow(*z).slm, 120);
    // No rate was typed; 350 is the default of component 120.
    EXPECT_EQ(readRow(*z).cena, Decimal(350));
}

TEST_F(EntryDialogs, QuickFillShowsTheFirstEightRows)
{
    WorkArea* c = fillMesdataP(session(), ccis);
    ASSERT_TRUE(c->table().zap());
    // Ten rows are two more than the dialog holds, and their zero amounts make a recomputed row
    // easy to tell from an untouched one.
    for (int i = 0; i < 10; ++i)
        addRow(c, 120, "D", "100", "0");
    ui::ScopedModalHook hook([&](QDialog& d) {
        auto* dlg = dynamic_cast<fmslozky*>(&d);
        ASSERT_TRUE(dlg);
        activate(d);
        EXPECT_EQ(dlg->loaded(), 8);
        EXPECT_EQ(dlg->poznamka()->text(), QStringLiteral("Měsíční data mají více jak 8 složek"));
        // The component of a loaded row cannot be changed here.
        EXPECT_FALSE(dlg->radek(0)->tslm()->isEnabled());
        // Down moves through the same column; the last row has none below.
        dlg->radek(6)->tdnu()->setFocus();
        QTest::keyClick(dlg->radek(6)->tdnu(), Qt::Key_Down);
        EXPECT_TRUE(dlg->radek(7)->tdnu()->hasFocus());
        QTest::keyClick(dlg->radek(7)->tdnu(), Qt::Key_Down);
        EXPECT_TRUE(dlg->radek(7)->tdnu()->hasFocus());
        // Two days at the daily rate of 100 give 200 in each row.
        for (int i = 0; i < 8; ++i)
            typeInto(dlg->radek(i)->tdnu(), QStringLiteral("2"));
        QTest::keyClick(dlg, Qt::Key_Return, Qt::ControlModifier);
    });
    EXPECT_TRUE(runFmslozky(co.app, context));
    QList<int> amounts;
    c->setOrder(QString());
    for (c->goTop(); !c->eof(); c->skip(1))
        amounts << readRow(*c).castka.toInt();
    // The last two rows were never loaded, so the save must leave them at 0.
    EXPECT_EQ(amounts, (QList<int>{200, 200, 200, 200, 200, 200, 200, 200, 0, 0}));
}
