// The company choice and the new-company dialog driven as the user does it, through the company
// switch.
#include "settings/companies/company_switch.h"
#include "settings/ui/companies/fmfedit.h"
#include "settings/ui/companies/fmfirmy.h"

#include "companies_fixture.h"
#include "platform/ui/modal.h"
#include "forms/ui/buttons.h"
#include "shell/ui/program/program_table.h"
#include "ui_application.h"
#include "vq_class/ui/controls/period_controls.h"
#include "vq_class/ui/grid/vq_grid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace dufo;

namespace {

// GoogleTest takes ownership of the environment and deletes it, so nothing here does. The constant
// exists to run the registration during static initialisation, before the first test starts.
const auto* const kApplication = ::testing::AddGlobalTestEnvironment(new test::ApplicationEnvironment);

// Two company folders and a list with both, ALFA being the open one. Each test sets its modal hook
// before the tested call, because the hook operates the dialog while that call is still inside it.
// The hooks leave the dialog closed at their end, so that a failed step does not keep the call
// waiting.
struct ChoiceWindow : test::Installation {
    void SetUp() override
    {
        Installation::SetUp();
        company(QStringLiteral("ALFA"), {{"DNA1", QStringLiteral("Alfa s.r.o.")}, {"DOBDZ", 202503}, {"DNASTAV", 2025},
                                         {"VER_STRU", VERZE_STRUKTUR}});
        company(QStringLiteral("BETA"), {{"DNA1", QStringLiteral("Beta a.s.")}, {"DOBDZ", 202507}, {"DNASTAV", 2025},
                                         {"VER_STRU", VERZE_STRUKTUR}});
        // Built row by row because companies() writes one OBDOBI into all its rows, and the tests
        // need 202503 and 202507 to tell the rows apart.
        makeTable(list, test::layoutFields("FIRMY"));
        appendRow(list, {{"NAZEV", QStringLiteral("Alfa")}, {"CESTA", QStringLiteral("ALFA")}, {"OBDOBI", 202503}});
        appendRow(list, {{"NAZEV", QStringLiteral("Beta")}, {"CESTA", QStringLiteral("BETA")}, {"OBDOBI", 202507}});
        app.ccfcis = QStringLiteral("ALFA\\");
        // The new-company dialog is expected to propose 202505, which matches this date and
        // neither company's period.
        app.datum = QDate(2025, 5, 20);
        ASSERT_TRUE(nastav_firmu(app));
        app.aktiv_f = QStringLiteral("Alfa");
    }
    // Runs the whole switch with the real dialog as the choice. The shell and the hook for the
    // program's end stay empty, so a test that needs the latter calls nast_fm itself.
    SwitchResult switchCompany()
    {
        return nast_fm(app, {}, {[](AppState& a) { runFmfirmy(a, false); }, {}});
    }
    static QString cell(fmfirmy& f, int row, int column)
    {
        return f.grid()->model()->index(row, column).data().toString().trimmed();
    }
};

TEST_F(ChoiceWindow, TheUserChoosesTheOtherCompany)
{
    // The expectations in the hook count for nothing if no dialog opens, so the number of calls is
    // checked after the switch.
    int shown = 0;
    ui::ScopedModalHook hook([&](QDialog& d) {
        auto* f = dynamic_cast<fmfirmy*>(&d);
        ASSERT_TRUE(f);
        ++shown;
        EXPECT_EQ(f->windowTitle(), QStringLiteral("VQ-Dufo - výběr firmy"));
        EXPECT_EQ(f->grid()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Název firmy"));
        EXPECT_EQ(f->grid()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Období"));
        EXPECT_EQ(cell(*f, 1, 0), QStringLiteral("Beta"));
        EXPECT_EQ(cell(*f, 1, 1), QStringLiteral("2025/07"));
        EXPECT_EQ(f->grid()->currentIndex().row(), 0);  // on the last company
        // Down moves from row 0 to row 1 and Return takes that row, without a click on the choice
        // button.
        QTest::keyClick(f->grid(), Qt::Key_Down);
        QTest::keyClick(f->grid(), Qt::Key_Return);
        if (f->isVisible())
            f->reject();
    });
    EXPECT_EQ(switchCompany(), SwitchResult::Opened);
    EXPECT_EQ(shown, 1);
    // The name and the company title have different sources: aktiv_f is the list's NAZEV "Beta",
    // firma is DNA1 "Beta a.s." from the company's DOD.
    EXPECT_EQ(app.aktiv_f, QStringLiteral("Beta"));
    EXPECT_EQ(app.ccfcis, QStringLiteral("BETA\\"));
    EXPECT_EQ(app.firma, QStringLiteral("Beta a.s."));
    EXPECT_EQ(app.obdobi.toInt(), 202507);
}

TEST_F(ChoiceWindow, ANewCompanyFromTheListAndTheCloseBox)
{
    QStringList seen;
    // The hook is entered twice, the second time from within the first: the click on novaButton()
    // opens fmfedit while the call for fmfirmy is still running. That is why the inner dialog is
    // tested for first and returns early.
    ui::ScopedModalHook hook([&](QDialog& d) {
        if (auto* e = dynamic_cast<fmfedit*>(&d)) {
            seen << QStringLiteral("fmfedit");
            EXPECT_EQ(e->windowTitle(), QStringLiteral("Editace údajů firmy"));
            EXPECT_EQ(e->pocatek()->value(), 202505);
            e->nazev()->setText(QStringLiteral("  Gama  "));
            e->adresar()->setFocus();
            // Typed key by key, since the change to capitals is expected of typed input: "gama_1"
            // becomes "GAMA_1".
            QTest::keyClicks(e->adresar(), QStringLiteral("gama_1"));
            EXPECT_EQ(e->adresar()->text(), QStringLiteral("GAMA_1"));
            QTest::mouseClick(e->ulozit(), Qt::LeftButton);
            EXPECT_FALSE(e->isVisible());
            if (e->isVisible())
                e->reject();
            return;
        }
        auto* f = dynamic_cast<fmfirmy*>(&d);
        ASSERT_TRUE(f);
        seen << QStringLiteral("fmfirmy");
        // The click returns only when the nested dialog is closed, so the checks below already see
        // the saved row.
        QTest::mouseClick(f->novaButton(), Qt::LeftButton);
        // the new row is listed; the list stands on the last company again
        EXPECT_EQ(f->grid()->model()->rowCount(), 3);
        EXPECT_EQ(cell(*f, 2, 0), QStringLiteral("Gama"));
        EXPECT_EQ(cell(*f, 2, 1), QStringLiteral("2025/05"));
        EXPECT_EQ(f->grid()->currentIndex().row(), 0);
        f->reject();  // the close box: no choice, the row it stands on is opened
    });
    EXPECT_EQ(switchCompany(), SwitchResult::Opened);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("fmfirmy"), QStringLiteral("fmfedit")}));
    EXPECT_EQ(app.aktiv_f, QStringLiteral("Alfa"));
    EXPECT_EQ(app.ccfcis, QStringLiteral("ALFA\\"));
    EXPECT_EQ(valueOf(QStringLiteral("GAMA_1/DOD.DBF"), "DNA1").text().trimmed(), QStringLiteral("Gama"));
    EXPECT_EQ(rows(list), 3);
}

TEST_F(ChoiceWindow, AnEmptyListOffersOnlyANewCompanyAndTheEnd)
{
    // Replaces the two rows from SetUp by an empty list, while ALFA stays the open company.
    makeTable(list, test::layoutFields("FIRMY"));
    ui::ScopedModalHook hook([&](QDialog& d) {
        auto* f = dynamic_cast<fmfirmy*>(&d);
        ASSERT_TRUE(f);
        QTest::mouseClick(f->vyberButton(), Qt::LeftButton);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("Není zavedena žádná firma."));
        // The answer has to be queued before the key press, because the question is asked and
        // answered inside keyClick. No keeps the dialog open, Yes closes it.
        dialogs.answerNext(ui::Answer::No);
        QTest::keyClick(f, Qt::Key_Escape);
        EXPECT_TRUE(f->isVisible());
        dialogs.answerNext(ui::Answer::Yes);
        QTest::keyClick(f, Qt::Key_Escape);
        EXPECT_FALSE(f->isVisible());
        if (f->isVisible())
            f->reject();
    });
    int ended = 0;
    EXPECT_EQ(nast_fm(app, {}, {[](AppState& a) { runFmfirmy(a, false); }, [&ended] { ++ended; }}), SwitchResult::Ended);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Ukončit program VIROr ?"));
}

}  // namespace

namespace {

// The menu's "Výběr firmy" and the start-up's choice reach the list through the program's table.
TEST_F(ChoiceWindow, TheMenuProgramAndTheStartUpOpenTheList)
{
    int shown = 0;
    ui::ScopedModalHook hook([&](QDialog& d) {
        auto* f = dynamic_cast<fmfirmy*>(&d);
        ASSERT_TRUE(f);
        ++shown;
        f->grid()->selectRow(1);
        QTest::mouseClick(f->vyberButton(), Qt::LeftButton);
        if (f->isVisible())
            f->reject();
    });
    MenuPrograms programs;
    // Fills the table in which runMenuProgram looks up a program by its name. Without it "nast_fm"
    // would have no action to run.
    addProgramActions(app, programs, nullptr);
    EXPECT_TRUE(runMenuProgram(app, QStringLiteral("nast_fm"), QString(), programs));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(app.ccfcis, QStringLiteral("BETA\\"));
    EXPECT_EQ(app.obdobi.toInt(), 202507);

    // Emptied so that the check below shows a value set by the start-up choice and not one left
    // from the switch above.
    app.firma.clear();
    EXPECT_EQ(chooseCompany(app, [](AppState& a) { chooseCompanyAtStartup(a); }), CompanyChoice::Chosen);
    EXPECT_EQ(shown, 2);
    // Here firma is the list's name "Beta", not "Beta a.s." as after a full switch, so the choice
    // alone has not put the DOD title there.
    EXPECT_EQ(app.firma, QStringLiteral("Beta"));
    EXPECT_EQ(app.aktiv_f, QStringLiteral("Beta"));

    // the environment information of the menu "Prostředí"
    ui::ScopedModalHook close([&](QDialog& d) {
        // This hook is set while the first one is still alive, and the newer one gets the dialog.
        // The older one would fail on its cast to fmfirmy.
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Informace o prostředí"));
        ++shown;
        d.reject();
    });
    EXPECT_TRUE(runMenuProgram(app, QStringLiteral("prostrw"), QString(), programs));
    EXPECT_EQ(shown, 3);
}

}  // namespace
