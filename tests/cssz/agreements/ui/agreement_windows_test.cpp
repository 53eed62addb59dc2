// The manual report window on a generated company: a worker looked up by his number, the box
// checks, saving and removing rows; and the picker listing agreement workers only.

#include "cssz/agreements/ui/dpp_rows_view.h"
#include "cssz/agreements/ui/fmosdpp.h"
#include "cssz/agreements/ui/fmvypr_dpp.h"
#include "forms/ui/desktop.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/modal.h"
#include "tests/employees/employees_fixture.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include "ui_application.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::cssz;

namespace {

// Opens the manual report window on a generated company and drives it through its own controls.
// SetUp() adds an active and a retired agreement worker, closes the tables and then starts a
// desktop that knows the window. The tests fetch the window by its registered name, type a worker
// number and call pracovnik(), which fills the row or opens the picker. Questions and messages go
// to the scripted dialogs, so answers must be queued before the call that asks. dialogs and app
// refer into company, which is therefore declared before them.
struct AgreementWindows : ::testing::Test {
    test::EmployeeCompany company;
    ui::ScriptedDialogs& dialogs = company.dialogs;
    AppState& app = company.app;
    std::unique_ptr<forms::Desktop> desktop;

    void SetUp() override
    {
        test::application();
        company.make(2, 202503);
        // Worker 50 starts inside the period and has no end date; the box checks rely on both. His
        // CKOD_DPP of 4 shows up as the letter V.
        company.append("PRAC", {{"CCIS", test::num(50)}, {"CPRI", Value(QStringLiteral("Dohodová"))},
                                {"CJME", Value(QStringLiteral("Eva"))}, {"CPOM", test::num(3)},
                                {"CDATZ", Value(QDate(2025, 3, 3))}, {"CKOD_DPP", test::num(4)}});
        // CVYR marks worker 51 as retired, so the picker hides him until retired workers are asked
        // for.
        company.append("PRAC", {{"CCIS", test::num(51)}, {"CPRI", Value(QStringLiteral("Vyřazený"))},
                                {"CJME", Value(QStringLiteral("Jan"))}, {"CPOM", test::num(3)}, {"CVYR", Value(true)}});
        // Tables opened while the company was built are closed, so the window starts from a
        // session with none open.
        EXPECT_TRUE(app.vq->session().closeAll());
        desktop = std::make_unique<forms::Desktop>(app);
        desktop->declare(fmosdppWindow());
        desktop->mainWindow()->resize(1100, 760);
        desktop->mainWindow()->show();
        QApplication::processEvents();
        // Messages recorded during the start are dropped, so lastText() and messages() speak of
        // the test's own steps.
        dialogs.clear();
    }
    void TearDown() override { desktop.reset(); }
};

}  // namespace

TEST_F(AgreementWindows, ManualRowsTypedSavedAndRemoved)
{
    auto* w = dynamic_cast<fmosdpp*>(forms::frm_reg(*desktop, Value(QStringLiteral("FMOSDPP"))));
    ASSERT_TRUE(w);
    QApplication::processEvents();
    EXPECT_EQ(w->obdobi(), 202503);
    // Stepping works on months, not on the plain number: three back from 202503 is 202412.
    w->period()->stepBy(-3);
    EXPECT_EQ(w->obdobi(), 202412);  // December of the year before
    // Back to March 2025, since the start date of worker 50 is checked against the shown period.
    w->period()->stepBy(3);

    DppRowsView* rows = w->rows();
    rows->numberBox()->setText(QStringLiteral("50"));
    // Setting the text does not stand for leaving the box, so the lookup is called directly.
    w->pracovnik(false);
    EXPECT_EQ(rows->row().prijmeni, QStringLiteral("Dohodová"));
    EXPECT_EQ(rows->row().ckod_dpp, QStringLiteral("V"));

    rows->box(DppBox::Skonceni)->setChecked(true);  // no end date: refused
    EXPECT_FALSE(rows->box(DppBox::Skonceni)->isChecked());
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Je zadána akce skončení,ale datum ukončení není v obdobi!"));
    rows->box(DppBox::Nastup)->setChecked(true);  // start inside the period
    EXPECT_TRUE(rows->box(DppBox::Nastup)->isChecked());

    w->uloz();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Pracovník byl uložen do záznamu:"));
    // The same worker again: his record is updated and the count below stays at 1.
    w->uloz();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Pracovník byl aktualizován:"));
    WorkArea* pom = w->session().area(QStringLiteral("POM_DPP"));
    ASSERT_TRUE(pom);
    EXPECT_EQ(pom->recordCount(), 1u);

    // removed after the question (No is its default)
    pom->goTop();
    // The answer is queued first because vymaz() asks while it runs; without it the default No
    // would keep the row.
    dialogs.answerNext(ui::Answer::Yes);
    w->vymaz();
    EXPECT_EQ(dialogs.messages().last().box.text, QStringLiteral("Vyřadit zaznam: Dohodová Eva\nze seznamu ?"));
    EXPECT_EQ(dialogs.messages().last().box.defaultAnswer, ui::Answer::No);
    EXPECT_TRUE(radky_pom_dpp(*pom).empty());
    // After the removal the form is emptied too, back to worker number 0.
    EXPECT_EQ(rows->row().prac, 0);
}

TEST_F(AgreementWindows, PickerListsAgreementWorkersAndTheRetiredOnlyWhenAsked)
{
    auto* w = dynamic_cast<fmosdpp*>(forms::frm_reg(*desktop, Value(QStringLiteral("FMOSDPP"))));
    ASSERT_TRUE(w);
    QList<int> counts;
    // The hook must exist before pracovnik() is called, because the picker opens and closes inside
    // that call.
    ui::ScopedModalHook hook([&](QDialog& d) {
        auto* p = dynamic_cast<fmvypr_dpp*>(&d);
        ASSERT_TRUE(p);
        counts << p->grid()->gridModel().rowCount();
        p->vcetneVyrazenych()->setChecked(true);
        counts << p->grid()->gridModel().rowCount();
        // Retired workers are hidden again before the choice, which leaves worker 50 as the one
        // row to pick.
        p->vcetneVyrazenych()->setChecked(false);
        p->vyberButton()->click();
    });
    // Number 1 exists in the company but has no agreement, so the lookup falls back to the picker.
    w->rows()->numberBox()->setText(QStringLiteral("1"));  // an employee, not an agreement worker
    w->pracovnik(false);
    EXPECT_EQ(counts, (QList<int>{1, 2}));
    EXPECT_EQ(w->rows()->row().prac, 50);
    WorkArea* prac = w->session().area(QStringLiteral("PRAC"));
    // The picker must give PRAC back as the window needs it, ordered by CCIS and with no filter
    // left behind.
    EXPECT_EQ(prac->order(), QStringLiteral("CCIS"));
    EXPECT_TRUE(prac->filterText().isEmpty());
}
