// The employee list and card on a small company, driven as a clerk would: a new employee added
// through the card, saved, reopened, changed and cancelled; a dropped new card; retirement on
// the card and from the list; a save while another workstation changed the row; the filter;
// the attendance import's modal cards.
#include "employees/ui/card/fmpracedit.h"
#include "employees/ui/card/page_hlavni.h"
#include "employees/ui/list/fmprac.h"
#include "employees/ui/list/fmvyrad.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/modal.h"
#include "forms/ui/buttons.h"
#include "forms/ui/desktop.h"
#include "employees/ui/card/declarations.h"
#include "employees/ui/list/declarations.h"
#include "settings/secrets.h"
#include "forms/ui/pickers/fmnew.h"
#include "tests/platform/ftp/ftp_test_support.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "vq_class/ui/controls/vq_pageframe.h"
#include "vq_class/ui/grid/vq_grid.h"

#include "employees_fixture.h"
#include "ui_application.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace dufo;
using namespace dufo::employees;
using dufo::test::num;

namespace {

// Drives the employee list and card through their widgets and compares the questions asked with
// what the tables then hold. list() and card() open the windows, type() edits a box of the card,
// and stored() reads the table behind the card's buffer, which is how a test tells a typed value
// from a saved one. Answers are queued in dialogs before the action that asks for them, and a hook
// for a modal dialog has to exist before the call that opens it. Pending events are processed
// after opening and closing, so that the list and the window registry have settled before they are
// checked.
struct Card : ::testing::Test {
    test::EmployeeCompany company;
    AppState& app = company.app;
    ui::ScriptedDialogs& dialogs = company.dialogs;
    std::unique_ptr<forms::Desktop> desktop;

    void SetUp() override
    {
        test::application();
        company.make();
        desktop = std::make_unique<forms::Desktop>(app);
        desktop->declare(fmpracWindow());
        desktop->declare(fmpraceditWindow());
        desktop->mainWindow()->resize(1300, 900);
        desktop->mainWindow()->show();
        // A box can take the keyboard focus only in an active window, and the tests rely on focus
        // when they type and press keys.
        QApplication::setActiveWindow(desktop->mainWindow());
    }
    void TearDown() override
    {
        // A card that a test left open may ask about its changes while the desktop is destroyed;
        // two refusals are kept ready for that.
        dialogs.answerNext(ui::Answer::No);
        dialogs.answerNext(ui::Answer::No);
        desktop.reset();
    }

    // Adds an employee to both tables that the card works on, PRAC and PRAC_CSSZ, with 8 hours a
    // day. A test that needs an employee without the second row has to append to PRAC itself.
    void employee(qint64 n, const char* surname, bool retired = false)
    {
        company.append("PRAC", {{"CCIS", num(n)}, {"CPRI", Value(QString::fromUtf8(surname))},
                                {"CJME", Value(QStringLiteral("Eva"))}, {"CVYR", Value(retired)}, {"CPOJ", num(11)},
                                {"CHODD", num(8)}});
        company.append("PRAC_CSSZ", {{"CCIS", num(n)}});
    }
    fmprac* list()
    {
        auto* w = dynamic_cast<fmprac*>(forms::frm_reg(*desktop, Value(QStringLiteral("FMPRAC"))));
        QApplication::processEvents();
        return w;
    }
    fmpracedit* card(qint64 n)
    {
        auto* w = dynamic_cast<fmpracedit*>(forms::frm_reg(*desktop, Value(QStringLiteral("FMPRACEDIT")), num(n)));
        QApplication::processEvents();
        // When no card comes back, the messages shown so far are reported as failures, so the
        // reason can be read in the test's output. The caller still has to check for null.
        if (!w)
            for (const auto& m : dialogs.messages())
                ADD_FAILURE() << m.box.text.toStdString();
        return w;
    }
    // Gets the card that the list opened by itself, as the active window of the desktop; null if
    // some other window is active.
    fmpracedit* openCard()
    {
        return dynamic_cast<fmpracedit*>(desktop->forms().activeWindow());
    }
    // Types over a bound box and leaves it.
    static void type(QWidget* window, const char* field, const QString& text)
    {
        auto* box = window->findChild<QLineEdit*>(QString::fromLatin1(field));
        // This leaves type() alone: the calling test goes on, with the failure recorded.
        ASSERT_TRUE(box) << field;
        box->setFocus();
        box->setText(text);
        // setText() neither marks the box as modified nor reports the end of editing, as a user's
        // typing and leaving would. Both are done by hand, otherwise the card would not take the
        // value over.
        box->setModified(true);
        emit box->editingFinished();
        QApplication::processEvents();
    }
    // Reads the first row with this number. Without such a row it falls back to a default value,
    // so tests about a removed row count the rows instead.
    QString stored(qint64 n, const char* field) { return company.rowsOf("PRAC", "CCIS", n, field).value(0).text().trimmed(); }
    // The employee number is in column 1 of the grid. The rows come in the order shown, so
    // comparisons cover the list's filter and its order at once.
    QStringList gridNumbers(fmprac* l)
    {
        QStringList out;
        auto& m = l->grid()->gridModel();
        for (int r = 0; r < m.rowCount(); ++r)
            out << m.data(m.index(r, 1), Qt::DisplayRole).toString().trimmed();
        return out;
    }
    // Looks through all messages since the last clear(), where lastText() would see just the
    // latest one.
    bool asked(const QString& text) const
    {
        for (const auto& m : dialogs.messages())
            if (m.box.text == text)
                return true;
        return false;
    }
};

TEST_F(Card, NewEmployeeThroughTheCardThenReopenedChangedAndCancelled)
{
    employee(41, "Malá");
    fmprac* l = list();
    ASSERT_TRUE(l);
    EXPECT_EQ(gridNumbers(l), QStringList{QStringLiteral("41")});

    QString proposal;
    {
        // The hook runs inside novy(), while the number dialog is open. The proposed number is
        // read before the dialog is confirmed.
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto& n = dynamic_cast<fmnew&>(d);
            proposal = n.findChild<QLineEdit*>() ? n.findChild<QLineEdit*>()->text().trimmed() : QString();
            n.zalozit()->click();
        });
        l->novy();
    }
    // 41 is the only employee, so the next number is 42.
    EXPECT_EQ(proposal, QStringLiteral("42"));
    fmpracedit* c = openCard();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->windowTitle(), QStringLiteral("Oprava údajů pracovníka 42"));
    // The number is taken at once: the row is stored with 8 hours a day and the stamps.
    EXPECT_EQ(company.rowsOf("PRAC", "CCIS", 42, "CHODD").value(0).number(), Decimal(8));
    EXPECT_EQ(company.rowsOf("PRAC", "CCIS", 42, "UZIVAKT").value(0).integer(), 7);
    // The tests below raise aParam[0] to have a card opened as new. It must be down again here, or
    // the next card would count as new too.
    EXPECT_EQ(desktop->forms().aParam[0], Value(false));
    EXPECT_EQ(c->pages()->tabText(0), QStringLiteral("Hlavní iniciály"));

    type(c, "CPRI", QStringLiteral("Dvořáková"));
    type(c, "CJME", QStringLiteral("Jana"));
    // The name box follows the edited fields before anything is saved.
    EXPECT_EQ(c->nameBox()->text(), QStringLiteral("Dvořáková Jana"));
    type(c, "CNAR", QStringLiteral("05.03.1985"));
    // The start of a Czech birth number is derived from the date: year 85, month 03 + 50 = 53 as
    // for women, day 05. The part after the slash is left for the clerk.
    EXPECT_EQ(c->findChild<QLineEdit*>(QStringLiteral("CRODC"))->text(), QStringLiteral("855305/"));
    type(c, "CNARM", QStringLiteral("Rožnov pod Radhoštěm"));
    dialogs.answerNext(ui::Answer::Yes);
    c->Buttons1->Cmdbutton1->click();
    QApplication::processEvents();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Skutečně chcete uložit provedené změny ?"));
    EXPECT_EQ(stored(42, "CPRI"), QStringLiteral("Dvořáková"));
    EXPECT_EQ(stored(42, "CRODC"), QStringLiteral("855305/"));
    // One save stores the fields of both tables: the place of birth goes to PRAC_CSSZ, the name to
    // PRAC.
    EXPECT_EQ(company.rowsOf("PRAC_CSSZ", "CCIS", 42, "CNARM").value(0).text().trimmed(), QStringLiteral("Rožnov pod Radhoštěm"));
    // Index 0 means that no window with this title is registered any more.
    EXPECT_EQ(desktop->forms().index(QStringLiteral("Oprava údajů pracovníka 42")), 0) << "the card closed";
    QApplication::processEvents();
    // The list takes in the new employee without the test refreshing it.
    EXPECT_EQ(gridNumbers(l), (QStringList{QStringLiteral("41"), QStringLiteral("42")}));

    // Reopened, changed and cancelled: nothing is stored.
    c = card(42);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->findChild<QLineEdit*>(QStringLiteral("CPRI"))->text(), QStringLiteral("Dvořáková"));
    type(c, "CPRI", QStringLiteral("Jiná"));
    // Yes here agrees to throw the changes away, the opposite of Yes to the save question above.
    dialogs.answerNext(ui::Answer::Yes);
    c->Cmdbutton2->click();
    QApplication::processEvents();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Uzavírám formulář. Chcete zrušit změny?"));
    EXPECT_EQ(stored(42, "CPRI"), QStringLiteral("Dvořáková"));
    // Cancelling keeps the row of an employee already saved; a card opened as new would lose it.
    EXPECT_EQ(company.rowsOf("PRAC", "CCIS", 42, "CCIS").size(), 1);
}

// Esc on a card that nothing changed closes it without the question; after a change it asks.
TEST_F(Card, EscAsksOnlyAfterAChange)
{
    employee(42, "Dvořáková");
    // The first round closes an untouched card, the second a changed one. Both must close and
    // leave the stored surname alone; they differ in whether the question appears.
    for (const bool change : {false, true}) {
        fmpracedit* c = card(42);
        ASSERT_TRUE(c);
        // every page shown once, as a clerk looking through the card
        auto* pages = c->findChild<vq_pageframe*>();
        ASSERT_TRUE(pages);
        // Showing a page fills its boxes, and that must not count as a change by the user.
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            QApplication::processEvents();
        }
        pages->setCurrentIndex(0);
        if (change)
            type(c, "CPRI", QStringLiteral("Jiná"));
        // Cleared in both rounds, so that asked() cannot find a question from before.
        dialogs.clear();
        dialogs.answerNext(ui::Answer::Yes);
        QTest::keyClick(c->findChild<QLineEdit*>(QStringLiteral("CPRI")), Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(asked(QStringLiteral("Uzavírám formulář. Chcete zrušit změny?")), change)
            << (dialogs.messages().isEmpty() ? std::string() : dialogs.lastText().toStdString());
        EXPECT_EQ(desktop->forms().index(QStringLiteral("Oprava údajů pracovníka 42")), 0) << change;
        EXPECT_EQ(stored(42, "CPRI"), QStringLiteral("Dvořáková"));
        // processEvents() does not carry out deferred deletions when no event loop is running.
        // They are sent here, so that the second round does not meet remains of the first card.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Card, TheClassificationPickerFillsTheEditedRow)
{
    employee(1, "Nováková");
    company.append("ZARAZENI", {{"CISLO", num(2411)}, {"POPIS", Value(QStringLiteral("Účetní"))}});
    fmpracedit* w = card(1);
    ASSERT_TRUE(w);
    QToolButton* button = nullptr;
    // The button has no name to go by here, so it is found by its caption among the tool buttons
    // of the card.
    for (auto* b : w->findChildren<QToolButton*>())
        if (b->text() == QStringLiteral("Zař"))
            button = b;
    ASSERT_TRUE(button);
    // Escape closes the picker, and the row it stands on is taken all the same; ZARAZENI holds
    // just this one row.
    ui::ScopedModalHook hook([](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    button->click();
    WorkArea* prac = w->session().area(QStringLiteral("PRAC"));
    ASSERT_TRUE(prac);
    EXPECT_EQ(prac->value(u"CZAR")->text().trimmed(), QStringLiteral("Účetní"));
    // The number is filled up with zeros to five digits: 2411 becomes "02411".
    EXPECT_EQ(prac->value(u"IS_CZISCO")->text().trimmed(), QStringLiteral("02411"));
    EXPECT_EQ(stored(1, "CZAR"), QString());  // only in the card's buffer until saved
}

TEST_F(Card, DroppedNewCardRemovesTheReservedRow)
{
    // This makes the card open as one for a new employee. Its row is in PRAC as soon as the card
    // is open, which the count below confirms.
    desktop->forms().aParam[0] = Value(true);
    fmpracedit* c = card(50);
    ASSERT_TRUE(c);
    ASSERT_EQ(company.rowsOf("PRAC", "CCIS", 50, "CCIS").size(), 1);
    // The question is whether to save, so No drops the card and with it the reserved rows of both
    // tables.
    dialogs.answerNext(ui::Answer::No);
    EXPECT_TRUE(c->release_form());
    QApplication::processEvents();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Došlo ke změně dat. Přejete si uložit změny ?"));
    EXPECT_TRUE(company.rowsOf("PRAC", "CCIS", 50, "CCIS").isEmpty());
    EXPECT_TRUE(company.rowsOf("PRAC_CSSZ", "CCIS", 50, "CCIS").isEmpty());

    // Cancel answered Yes drops it as well.
    desktop->forms().aParam[0] = Value(true);
    c = card(51);
    ASSERT_TRUE(c);
    // This question asks about dropping the changes, so here it is Yes that removes the reserved
    // row.
    dialogs.answerNext(ui::Answer::Yes);
    c->Cmdbutton2->click();
    QApplication::processEvents();
    EXPECT_TRUE(company.rowsOf("PRAC", "CCIS", 51, "CCIS").isEmpty());
}

// Retiring on the card deletes nothing until the card is saved, and then only the standing
// components: the deductions and the month's wage rows stay. The second question defaults to No.
TEST_F(Card, RetirementOnTheCardActsOnlyWhenSaved)
{
    employee(5, "Malá");
    // One row in each of three tables: ZALDATA is what the second question is about, while TRVDATA
    // and MESDATA must come through the retirement untouched.
    company.append("ZALDATA", {{"DPRAC", num(5)}, {"DSLM", num(100)}, {"DCENA", num(30000)}});
    company.append("TRVDATA", {{"DPRAC", num(5)}, {"DSLM", num(751)}, {"TRV_ID", Value(QStringLiteral("T_abc"))}});
    company.append("MESDATA", {{"DPRAC", num(5)}, {"DSLM", num(100)}, {"DCASTKA", num(30000)}});

    fmpracedit* c = card(5);
    ASSERT_TRUE(c);
    auto* p = dynamic_cast<page_hlavni*>(c->page(1));
    ASSERT_TRUE(p);
    // The first Yes is for the retirement, the second for removing the standing components. The
    // second has to be given on purpose, as its default is No.
    dialogs.answerNext(ui::Answer::Yes);
    dialogs.answerNext(ui::Answer::Yes);
    p->vyrazen()->click();
    ASSERT_GE(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.messages()[0].box.text, QStringLiteral("Opravdu si přejete vyřadit pracovníka\n\nEva  Malá ?"));
    EXPECT_EQ(dialogs.messages()[1].box.defaultAnswer, ui::Answer::No);
    EXPECT_TRUE(p->vyrazen()->isChecked());
    EXPECT_EQ(company.rowsOf("ZALDATA", "DPRAC", 5, "DSLM").size(), 1) << "nothing before the save";
    // Cancelling takes back both answers: the employee is not retired and the ZALDATA row is still
    // there.
    dialogs.answerNext(ui::Answer::Yes);
    c->Cmdbutton2->click();  // cancelled
    QApplication::processEvents();
    EXPECT_FALSE(company.rowsOf("PRAC", "CCIS", 5, "CVYR").value(0).logical());
    EXPECT_EQ(company.rowsOf("ZALDATA", "DPRAC", 5, "DSLM").size(), 1);

    c = card(5);
    // The page is fetched again, because the earlier pointer belonged to the card just closed.
    p = dynamic_cast<page_hlavni*>(c->page(1));
    dialogs.answerNext(ui::Answer::Yes);
    dialogs.answerNext(ui::Answer::Yes);
    p->vyrazen()->click();
    // A third Yes, for the save question; with it the retirement and the removal take effect
    // together.
    dialogs.answerNext(ui::Answer::Yes);
    c->Buttons1->Cmdbutton1->click();
    QApplication::processEvents();
    EXPECT_TRUE(company.rowsOf("PRAC", "CCIS", 5, "CVYR").value(0).logical());
    EXPECT_TRUE(company.rowsOf("ZALDATA", "DPRAC", 5, "DSLM").isEmpty());
    // A list of exactly one false value shows both that the row is still there and that it was not
    // marked.
    EXPECT_EQ(company.rowsOf("TRVDATA", "DPRAC", 5, "NEPLAT"), QList<Value>{Value(false)});
    EXPECT_EQ(company.rowsOf("MESDATA", "DPRAC", 5, "DCASTKA").size(), 1);
}

TEST_F(Card, AnotherWorkstationsChangeMeetsTheConflictQuestion)
{
    employee(5, "Malá");
    fmpracedit* c = card(5);
    ASSERT_TRUE(c);
    type(c, "CPRI", QStringLiteral("Veselá"));
    // The card must already be open at this point, so that it holds the row as it was before. The
    // other workstation changes another field than the card does, along with the user and time of
    // the last change, and that is enough for a conflict.
    company.writeElsewhere("PRAC", "CCIS", 5, {{"CJME", Value(QStringLiteral("Jana"))}, {"UZIVAKT", num(3)},
                                                {"DATAKT", Value(QDateTime(QDate(2025, 3, 10), QTime(9, 15)))}});
    // Yes confirms the save and No answers the conflict question.
    dialogs.answerNext(ui::Answer::Yes);
    dialogs.answerNext(ui::Answer::No);
    c->Buttons1->Cmdbutton1->click();
    QApplication::processEvents();
    bool conflict = false;
    for (const auto& m : dialogs.messages())
        conflict = conflict || (m.box.caption == QStringLiteral("Konflikt při ukládání") &&
                                m.box.text.startsWith(QStringLiteral("Data byla mezitím změněna uživatelem: ")));
    EXPECT_TRUE(conflict);
    // After No nothing of the card is stored, not even the surname that the other workstation left
    // alone.
    EXPECT_EQ(stored(5, "CPRI"), QStringLiteral("Malá"));
    EXPECT_EQ(stored(5, "CJME"), QStringLiteral("Jana"));
}

// The import's values reach the stored row only when the card is saved, also for an employee
// without a registration row; Ctrl+Enter saves the value being typed.
TEST_F(Card, ImportValuesAreStoredOnlyBySaving)
{
    // Appended directly and not through employee(), so that no row exists in PRAC_CSSZ.
    company.append("PRAC", {{"CCIS", num(5)}, {"CPRI", Value(QStringLiteral("Malá"))}});
    // The values go by position. Counted from 0, item 2 ends in TXT_DOCH, 3 in CPRI, 11 in COBE
    // and 12 in CPSC, as the checks after the save show.
    QList<Value> params{num(5), Value(true), Value(QStringLiteral("Změna příjmení")), Value(QStringLiteral("Nová")),
                        Value(QString()), Value(QDate()), Value(QString()), Value(QString()), Value(QDate()),
                        Value(QString()), Value(QString()), Value(QStringLiteral("Zlín")), num(76001), num(40)};
    auto* c = new fmpracedit(*desktop);
    ASSERT_TRUE(c->open(params));
    QApplication::processEvents();
    EXPECT_EQ(c->findChild<QLineEdit*>(QStringLiteral("CPRI"))->text(), QStringLiteral("Nová"));
    EXPECT_EQ(stored(5, "CPRI"), QStringLiteral("Malá")) << "nothing stored when the card opens";
    dialogs.answerNext(ui::Answer::Yes);
    c->Cmdbutton2->click();
    QApplication::processEvents();
    EXPECT_EQ(stored(5, "CPRI"), QStringLiteral("Malá"));
    EXPECT_EQ(stored(5, "COBE"), QString());
    // Opening and cancelling the card must not leave a registration row behind.
    EXPECT_TRUE(company.rowsOf("PRAC_CSSZ", "CCIS", 5, "CCIS").isEmpty());

    c = new fmpracedit(*desktop);
    ASSERT_TRUE(c->open(params));
    QApplication::processEvents();
    auto* jme = c->findChild<QLineEdit*>(QStringLiteral("CJME"));
    jme->setFocus();
    jme->setText(QStringLiteral("Jana"));
    // Unlike in type(), the end of editing is not signalled: the value is still in the box when
    // Ctrl+Enter arrives, and the shortcut has to take it over before saving.
    jme->setModified(true);
    dialogs.answerNext(ui::Answer::Yes);
    QTest::keyClick(jme, Qt::Key_Return, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(stored(5, "CPRI"), QStringLiteral("Nová"));
    EXPECT_EQ(stored(5, "CJME"), QStringLiteral("Jana"));
    EXPECT_EQ(stored(5, "COBE"), QStringLiteral("Zlín"));
    EXPECT_EQ(company.rowsOf("PRAC", "CCIS", 5, "CPSC").value(0).integer(), 76001);
    EXPECT_EQ(stored(5, "TXT_DOCH"), QStringLiteral("Změna příjmení"));
    // The missing registration row is created by the save, and just once.
    EXPECT_EQ(company.rowsOf("PRAC_CSSZ", "CCIS", 5, "CCIS").size(), 1);
}

TEST_F(Card, ListFilterRetiredRowsAndRetirementDialog)
{
    employee(1, "Aktivní");
    employee(2, "Vyřazený", true);
    employee(3, "Třetí");
    company.append("ZALDATA", {{"DPRAC", num(3)}, {"DSLM", num(100)}, {"DCENA", num(20000)}});
    fmprac* l = list();
    ASSERT_TRUE(l);
    // The filter starts at index 0, which hides the retired number 2; index 1 shows all three.
    EXPECT_EQ(gridNumbers(l), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    l->filtr()->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(gridNumbers(l), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));

    // On the retired row Del only says so, and its row buttons are off.
    l->grid()->setCurrentIndex(l->grid()->gridModel().index(1, 1));
    QApplication::processEvents();
    // Number 2 is in the grid's second row, so the index of row 1 selects it.
    EXPECT_FALSE(l->button(QStringLiteral("Trvalé srážky pracovníka"))->isEnabled());
    QTest::keyClick(l->grid(), Qt::Key_Delete);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Vyřazený pracovník !"));

    // Retiring number 3 with the second question left at its default keeps the standing rows.
    l->grid()->setCurrentIndex(l->grid()->gridModel().index(2, 1));
    QApplication::processEvents();
    // The two questions are read by position below, so the message from the Del key must be gone.
    dialogs.clear();
    {
        // The hook fills in the date and confirms. No answer is queued for the two questions that
        // belong to this retirement.
        ui::ScopedModalHook hook([](QDialog& d) {
            auto& v = dynamic_cast<fmvyrad&>(d);
            v.datum()->setDate(QDate(2025, 3, 31));
            v.vyradit()->click();
        });
        l->vyrad();
    }
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.messages()[0].box.text, QStringLiteral("Opravdu chcete vyřadit pracovníka 3  Eva  Třetí ?"));
    EXPECT_EQ(dialogs.messages()[1].box.defaultAnswer, ui::Answer::No);
    EXPECT_TRUE(company.rowsOf("PRAC", "CCIS", 3, "CVYR").value(0).logical());
    EXPECT_EQ(company.rowsOf("PRAC", "CCIS", 3, "CDATK").value(0).date(), QDate(2025, 3, 31));
    // The retirement went through, but the standing row stays, because the second question was
    // left at No.
    EXPECT_EQ(company.rowsOf("ZALDATA", "DPRAC", 3, "DSLM").size(), 1);
    l->filtr()->setCurrentIndex(0);
    QApplication::processEvents();
    // With the filter back at index 0, number 3 is now hidden like number 2.
    EXPECT_EQ(gridNumbers(l), QStringList{QStringLiteral("1")});
}

// "Doch." opens one modal card per worker of the server's file: a new worker saved with the
// clerk's change, a new worker dropped (its reserved row goes) and a changed employee cancelled
// (nothing stored). The file is deleted on the server once imported; the list shows the rows.
TEST_F(Card, AttendanceImportOpensAModalCardPerWorker)
{
    employee(5, "Malá");
    test::LocalFtpServer server{QStringLiteral("dochazka"), QStringLiteral("heslo")};
    // Port 0 would mean that the server did not start.
    ASSERT_GT(server.port(), 0);
    server.put(QStringLiteral("worker/prac.json"), R"([
 {"new": 1, "personalid": 60, "surname": "Nová", "name": "Jana", "city": "Brno", "weekworkTime": "40"},
 {"new": 1, "personalid": 61, "surname": "Zrušená"},
 {"new": 0, "personalid": 5, "surname": "Veselá", "city": "Zlín"}])");
    {
        auto dod = company.table("DOD");
        ASSERT_TRUE(dod);
        // The company's own handle on DOD is closed before the session opens the same table.
        EXPECT_TRUE(dod->close());
        DataSession& s = app.vq->session();
        ASSERT_TRUE(vquse(app, QStringLiteral("DOD"), QStringLiteral("DOD")));
        WorkArea* d = s.area(QStringLiteral("DOD"));
        d->goTop();
        // The connection is stored in the company's row, where the import reads it; the user and
        // password match those the server was started with.
        ASSERT_TRUE(d->replace(u"DFTP_S", Value(QStringLiteral("127.0.0.1"))));
        ASSERT_TRUE(d->replace(u"DFTP_U", Value(QStringLiteral("dochazka"))));
        ASSERT_TRUE(d->replace(u"DFTP_NESIF", Value(true)));
        // The password goes in through storeCompanySecret() and not as a plain field. It works on
        // the area d, so DOD has to be open and standing on its row.
        ASSERT_TRUE(storeCompanySecret(app, *d, CompanySecret::FtpPassword, QStringLiteral("heslo")));
        EXPECT_TRUE(s.close(QStringLiteral("DOD")));
    }
    fmprac* l = list();
    ASSERT_TRUE(l);
    // The server's port is known only at run time, so it is handed to the list before the import
    // is started.
    l->importOptions.port = server.port();
    l->importOptions.timeoutSeconds = 10;

    QStringList seen;
    // One hook serves the three cards, which open in turn during the click; the employee number
    // decides what it does with each.
    ui::ScopedModalHook hook([&](QDialog& d) {
        // The modal window is a frame around the card, so the card is looked for among its
        // children.
        auto* c = d.findChild<fmpracedit*>();
        ASSERT_TRUE(c);
        const qint64 n = c->context()->employee;
        seen << QStringLiteral("%1 %2 %3").arg(n).arg(d.windowTitle(), c->findChild<QLineEdit*>(QStringLiteral("CPRI"))->text());
        if (n == 60) {
            // reserved with the number only; the worker's values wait in the buffer
            EXPECT_EQ(stored(60, "CPRI"), QString());
            EXPECT_EQ(company.rowsOf("PRAC", "CCIS", 60, "CHODD").value(0).number(), Decimal(8));
            // A change by the clerk on top of the imported name; the save must keep "Janička" and
            // not "Jana".
            type(c, "CJME", QStringLiteral("Janička"));
            dialogs.answerNext(ui::Answer::Yes);
            c->Buttons1->Cmdbutton1->click();
        } else {
            // Number 61 and number 5 are both left by Esc with Yes. For the new 61 this removes
            // the reserved row, for the existing 5 it leaves the row as it was.
            dialogs.answerNext(ui::Answer::Yes);
            QTest::keyClick(c->findChild<QLineEdit*>(QStringLiteral("CPRI")), Qt::Key_Escape);
        }
    });
    l->button(QStringLiteral("Zadání pracovníka  z docházky"))->click();
    QApplication::processEvents();

    // The cards come in the order of the workers in the file, not by number.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("60 Pracovník Nová"), QStringLiteral("61 Pracovník Zrušená"),
                                 QStringLiteral("5 Pracovník Veselá")}));
    EXPECT_EQ(stored(60, "CPRI"), QStringLiteral("Nová"));
    EXPECT_EQ(stored(60, "CJME"), QStringLiteral("Janička"));
    EXPECT_EQ(stored(60, "COBE"), QStringLiteral("Brno"));
    // The weekly hours come as the text "40" and are stored as a number.
    EXPECT_EQ(company.rowsOf("PRAC", "CCIS", 60, "CHODT").value(0).number(), Decimal(40));
    EXPECT_TRUE(stored(60, "TXT_DOCH").startsWith(QStringLiteral("Nezařazeno docházka:")));
    EXPECT_EQ(company.rowsOf("PRAC_CSSZ", "CCIS", 60, "CCIS").size(), 1);
    EXPECT_TRUE(company.rowsOf("PRAC", "CCIS", 61, "CCIS").isEmpty());
    EXPECT_TRUE(company.rowsOf("PRAC_CSSZ", "CCIS", 61, "CCIS").isEmpty());
    EXPECT_EQ(stored(5, "CPRI"), QStringLiteral("Malá"));
    EXPECT_EQ(stored(5, "COBE"), QString());
    EXPECT_FALSE(QFile::exists(server.path(QStringLiteral("worker/prac.json"))));
    EXPECT_EQ(l->filtr()->currentIndex(), 0);
    // Number 61 is missing because its row was dropped; 60 appears without the test refreshing the
    // list.
    EXPECT_EQ(gridNumbers(l), (QStringList{QStringLiteral("5"), QStringLiteral("60")}));
}

}  // namespace
