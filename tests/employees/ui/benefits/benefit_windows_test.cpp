// The benefit catalogue, the limits window and the reports window on a generated company.

#include "employees/ui/benefits/fmbenefity.h"
#include "employees/ui/benefits/fmbenlimpr.h"
#include "employees/ui/benefits/fmtiskben.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/modal.h"
#include "tests/employees/employees_fixture.h"
#include "forms/ui/desktop.h"
#include "employees/ui/benefits/declarations.h"
#include "forms/ui/pickers/fmnew.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/print/print_fixture.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include "ui_application.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

using namespace dufo;
using namespace dufo::employees;

namespace {

// Notes each layout and the alias of the table it prints with its row count.
struct NotingPrint : print::PrintDialogRunner {
    AppState& app;
    QStringList printed;
    explicit NotingPrint(AppState& a) : app(a) {}
    void run(print::fm_tiskw_logic& dialog) override
    {
        // The session's current area is read while the dialog runs, because the printed area no
        // longer exists once the print is over.
        WorkArea* a = app.vq->session().current();
        printed << dialog.report() + u'/' + (a ? a->alias() : QString());
    }
};

// Opens the three benefit windows on a desktop over a generated company, with printing redirected
// to the fixture's own objects. The order of the members matters: printing is built from app, and
// app comes from company.
struct BenefitWindows : ::testing::Test {
    test::EmployeeCompany company;
    ui::ScriptedDialogs& dialogs = company.dialogs;
    AppState& app = company.app;
    std::unique_ptr<forms::Desktop> desktop;
    NotingPrint printing{app};
    test::FakeOutput output;

    void SetUp() override
    {
        test::application();
        // Both pointers lead to members of the fixture, so they stay valid as long as the desktop
        // does.
        app.tiskwDialog = &printing;
        app.reportOutput = &output;
        // The working date decides the year the windows start with: 2025 in the limits window, and
        // so 2024 as the year its copy question names.
        app.uz_datum = QDate(2025, 3, 15);
        company.make(3);
        // The windows start from a session with no areas left over from building the company.
        EXPECT_TRUE(app.vq->session().closeAll());
        desktop = std::make_unique<forms::Desktop>(app);
        desktop->declare(fmbenefityWindow());
        desktop->declare(fmbenlimprWindow());
        desktop->declare(fmtiskbenWindow());
        desktop->mainWindow()->resize(1000, 700);
        desktop->mainWindow()->show();
        QApplication::processEvents();
    }
    // The desktop is dropped here because output and printing are declared after it: left to the
    // destructor, they would go first while its windows still exist.
    void TearDown() override { desktop.reset(); }

    // The result is null when no window was opened or when it is of a class other than W, so a
    // test has to check it before use.
    template <class W> W* open(const char* code)
    {
        auto* w = dynamic_cast<W*>(forms::frm_reg(*desktop, Value(QString::fromLatin1(code))));
        QApplication::processEvents();
        return w;
    }
    // The stored limits of the year, "employee|limit", read from the file.
    QStringList stored(int year)
    {
        QStringList out;
        // Two spellings are tried, since the name's case matters on some file systems.
        auto t = Table::open(app.ccfcis + QStringLiteral("BENLIM_PR.dbf"));
        if (!t)
            t = Table::open(app.ccfcis + QStringLiteral("benlim_pr.dbf"));
        EXPECT_TRUE(t);
        if (!t)
            return out;
        // Record numbers start at 1 and recordCount() is itself a valid one.
        for (std::uint32_t r = 1; r <= t->recordCount(); ++r) {
            if (t->value(r, 2).value_or(Value()).number().toInt() == year)
                out << t->value(r, 1)->number().toString() + u'|' + t->value(r, 3)->number().toString(0);
        }
        // Sorting makes the result independent of the order in which the rows were stored.
        out.sort();
        return out;
    }
};

TEST_F(BenefitWindows, LimitsAreSavedOnlyWhenTheUserSaysSo)
{
    auto* w = open<fmbenlimpr>("FMBENLIMPR");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lnRok, 2025);
    WorkArea* d = w->session().area(QStringLiteral("POM_DATA"));
    ASSERT_TRUE(d);
    ASSERT_GE(d->recordCount(), 2u);
    d->goTop();
    // The employee of the top row is remembered, since the saved limit is looked up by this number
    // after the window has been closed and opened again.
    const QString first = d->value(u"CISLO_PR")->number().toString();
    ASSERT_TRUE(d->replace(u"BENEFIT", Value(Decimal(4000))));
    w->grid()->refresh();

    // The answer is queued first because release_form() asks its question during the call.
    dialogs.answerNext(ui::Answer::No);
    ASSERT_TRUE(w->release_form());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Uložit změněné výše benefitů?"));
    EXPECT_TRUE(stored(2025).isEmpty());

    w = open<fmbenlimpr>("FMBENLIMPR");
    ASSERT_TRUE(w);
    // The area is fetched anew, as the earlier pointer belonged to the window just released.
    // goTop() has to reach the same employee as before, or the check with first would fail.
    d = w->session().area(QStringLiteral("POM_DATA"));
    d->goTop();
    ASSERT_TRUE(d->replace(u"BENEFIT", Value(Decimal(4000))));
    dialogs.answerNext(ui::Answer::Yes);
    ASSERT_TRUE(w->release_form());
    const QStringList limits = stored(2025);
    // The limit is printed with no decimals, so 4000 gives for example "12|4000" for an employee
    // numbered 12.
    EXPECT_TRUE(limits.contains(first + QStringLiteral("|4000"))) << limits.join(u',').toStdString();

    // unchanged rows close without a question; " Zobrazit" writes the year shown, under that year
    w = open<fmbenlimpr>("FMBENLIMPR");
    // Earlier questions are forgotten, so that the empty list at the end speaks of this window
    // alone.
    dialogs.clear();
    w->rok()->setValue(2026);
    w->zobrazit()->click();
    EXPECT_EQ(w->session().area(QStringLiteral("POM_DATA"))->value(u"ROK")->number(), Decimal(2026));
    // Switching the year marks the rows in POM_DATA with 2026 but puts nothing into the file.
    EXPECT_TRUE(stored(2026).isEmpty());
    ASSERT_TRUE(w->release_form());
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(BenefitWindows, CopyOfLastYearAsksFirst)
{
    auto* w = open<fmbenlimpr>("FMBENLIMPR");
    ASSERT_TRUE(w);
    dialogs.answerNext(ui::Answer::No);
    w->nacist()->click();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Opravdu chcete načíst výši benefitů k pracovníkům z roku 2024?\n\nStávající výše benefitů bude smazána."));
    EXPECT_EQ(dialogs.messages().last().box.defaultAnswer, ui::Answer::No);
    ASSERT_TRUE(w->release_form());
}

TEST_F(BenefitWindows, ARestoredKindKeepsItsIdentifier)
{
    auto* w = open<fmbenefity>("FMBENEFITY");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->caption(), QStringLiteral("Zaměstnanecké benefity"));
    WorkArea* k = w->area();
    // Prepares a kind numbered 5 that was stored and then deleted. Each step is written out, so
    // that nova() finds a deleted row in the table and not a pending change.
    ASSERT_TRUE(k->append({{k->fieldIndex(u"ID"), Value(QStringLiteral("_ORIGINAL"))},
                           {k->fieldIndex(u"CISLO"), Value(Decimal(5))},
                           {k->fieldIndex(u"POPIS"), Value(QStringLiteral("Stravenky"))}}));
    ASSERT_TRUE(k->write().ok());
    ASSERT_TRUE(k->deleteRecord());
    ASSERT_TRUE(k->write().ok());

    // Builds a hook that types a number into the new-record dialog and confirms it. The text is
    // captured by value because the hook runs later, inside nova(). The inner block around each
    // use ends the hook before the next one is set.
    auto answer = [](const QString& typed) {
        return ui::ScopedModalHook([typed](QDialog& d) {
            auto* f = dynamic_cast<fmnew*>(&d);
            ASSERT_TRUE(f);
            f->cislo()->clear();
            QTest::keyClicks(f->cislo(), typed);
            f->zalozit()->click();
        });
    };
    {
        auto hook = answer(QStringLiteral("5"));
        w->nova();
    }
    // Number 5 belongs to the deleted row, so that row is brought back with its old ID instead of
    // a new one being added. The area is left standing on it.
    EXPECT_EQ(k->value(u"ID")->text().trimmed(), QStringLiteral("_ORIGINAL"));
    // A flag that can't be read counts as deleted, so the check fails instead of passing
    // unnoticed.
    EXPECT_FALSE(k->isDeleted().value_or(true));
    {
        auto hook = answer(QStringLiteral("6"));
        w->nova();
    }
    // Number 6 is not in use, so this row is new and gets a generated ID: an underscore and nine
    // more characters.
    const QString fresh = k->value(u"ID")->text().trimmed();
    EXPECT_TRUE(fresh.startsWith(u'_'));
    EXPECT_EQ(fresh.size(), 10);
    w->nazev->setText(QStringLiteral("Sport"));
    w->slozka->setText(QStringLiteral("123"));
    w->saveButton()->click();
    // The text typed into the box reaches the area as a number.
    EXPECT_EQ(k->value(u"SLOZKA")->number(), Decimal(123));
    ASSERT_TRUE(w->release_form());
}

TEST_F(BenefitWindows, ReportsPrintTheirResultSets)
{
    auto* w = open<fmtiskben>("FMTISKBEN");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->laStrediska.value(0).first, QStringLiteral("Všechna"));
    EXPECT_EQ(w->laBenefity.value(0).first, QStringLiteral("Všechny benefity"));
    EXPECT_FALSE(w->rok()->isEnabled());
    w->tisk()->click();
    // The choice decides which boxes can be used: with 2 the year is open and the kind of benefit
    // closed, while at the start the year was closed.
    w->volba()->setValue(2);
    EXPECT_TRUE(w->rok()->isEnabled());
    EXPECT_FALSE(w->benefity()->isEnabled());
    w->tisk()->click();
    w->volba()->setValue(3);
    // Choice 3 asks a question before printing; with Yes the layout noted is RBENCERP1.
    dialogs.answerNext(ui::Answer::Yes);
    w->tisk()->click();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Chcete na sestavu uvést čerpání benefitů po pracovnících?"));
    EXPECT_EQ(printing.printed, (QStringList{"RBENEFITY/TISK", "RBENROK/TISK", "RBENCERP1/TISK"}));
    // TISK held the result set during the prints, as the noted aliases show, and is gone
    // afterwards.
    EXPECT_FALSE(w->session().area(QStringLiteral("TISK")));
    ASSERT_TRUE(w->release_form());
}

}  // namespace
