// The permanent deductions' list and editor on a generated company: a new row refused without
// a component and saved with one, reopened and changed, marked invalid and never deleted; and
// the leave dialog writing CDOVOL into the caller's row.

#include "employees/deductions/deductions.h"
#include "employees/ui/deductions/fmslozkat.h"
#include "employees/ui/deductions/fmtrvsraz.h"
#include "employees/ui/leave/fmdovol.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/modal.h"
#include "settings/company_settings.h"
#include "tests/employees/employees_fixture.h"
#include "forms/ui/desktop.h"
#include "employees/ui/deductions/declarations.h"
#include "forms/ui/pickers/fmvyber.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include "ui_application.h"

#include "vq_class/ui/grid/vq_grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

using namespace dufo;
using namespace dufo::deductions;

namespace {

// Runs the deduction windows and the leave dialogs against one generated company. Both references
// point into `company`, which therefore has to be declared before them, and the desktop is built
// on the same AppState and so must go first.
struct DeductionWindows : ::testing::Test {
    test::EmployeeCompany company;
    ui::ScriptedDialogs& dialogs = company.dialogs;
    AppState& app = company.app;
    std::unique_ptr<forms::Desktop> desktop;

    void SetUp() override
    {
        test::application();
        company.make(3);
        // Tables left open from making the company are closed, so that each test and window starts
        // by opening what it needs.
        EXPECT_TRUE(app.vq->session().closeAll());
        desktop = std::make_unique<forms::Desktop>(app);
        desktop->declare(fmtrvsrazWindow());
        desktop->mainWindow()->resize(1000, 700);
        desktop->mainWindow()->show();
        // Qt gives keyboard focus only inside the active window, and the tests send keys to the
        // grid.
        QApplication::setActiveWindow(desktop->mainWindow());
        QApplication::processEvents();
    }
    // The desktop and its windows are destroyed while the company they use still exists.
    void TearDown() override { desktop.reset(); }

    // Opens the list of one employee's deductions by the window's code; null when it did not open
    // or is of another class.
    fmtrvsraz* open(qint64 ccis)
    {
        auto* w = dynamic_cast<fmtrvsraz*>(
            forms::frm_reg(*desktop, Value(QStringLiteral("FMTRVSRAZ")), Value(Decimal(ccis))));
        QApplication::processEvents();
        return w;
    }
    // Counts by walking from the top to the end and then goes back to the record it started on, so
    // a check does not change which row the window would edit next.
    static int rows(WorkArea* a)
    {
        int n = 0;
        const qint64 at = a->recno();
        for (a->goTop(); !a->eof(); a->skip(1))
            ++n;
        a->go(at);
        return n;
    }
};

}  // namespace

TEST_F(DeductionWindows, NewRowSavedChangedAndMarkedInvalid)
{
    fmtrvsraz* w = open(4242);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->caption(), QStringLiteral("Trvalé srážky pracovníka 4242"));
    EXPECT_TRUE(w->header()->text().endsWith(QStringLiteral("Bude se uplatňovat pravidlo 4 exekucí, pokud nastane automaticky!!")));
    WorkArea* list = w->list();
    ASSERT_TRUE(list);
    EXPECT_EQ(rows(list), 0);

    // The delete button does nothing on an empty list; Enter opens a new row.
    w->deleteButton()->click();
    EXPECT_TRUE(dialogs.messages().isEmpty());
    int shown = 0;
    {
        // The hook has to be in place before the key press, since the modal dialog holds up the
        // test until it closes. A failed ASSERT inside leaves only this lambda, not the test.
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto* e = dynamic_cast<fmslozkat*>(&d);
            ASSERT_TRUE(e);
            ++shown;
            e->popis()->setText(QStringLiteral("Spoření"));
            // The refused save leaves the dialog open with its values, so the same dialog can be
            // completed and saved below.
            e->ulozitButton()->click();  // no component yet
            EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nemáte vyplněné číslo položky !"));
            EXPECT_TRUE(e->isVisible());
            e->dslm()->setText(QStringLiteral("770"));
            // Were a picker to open here, it would reach this same hook and fail the cast at its
            // top.
            e->vyber(false);  // 770 is in SLM: no picker
            EXPECT_EQ(e->slozka()->text(), QStringLiteral("Spoření"));
            e->dcastka()->setText(QStringLiteral("500"));
            e->ulozitButton()->click();
        });
        QTest::keyClick(w->grid(), Qt::Key_Return);
        QApplication::processEvents();
    }
    // Proves that the hook ran exactly once; had no dialog opened, its checks would have been
    // skipped without notice.
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(rows(list), 1);
    list->goTop();
    // The ID is the one lasting handle on the row: the steps below use it to find the stored row
    // again after every save.
    const QString id = list->value(u"TRV_ID")->text();
    EXPECT_EQ(id.size(), 11);
    EXPECT_TRUE(id.startsWith(QStringLiteral("T_")));
    EXPECT_EQ(list->value(u"DSLN")->text().trimmed(), QStringLiteral("Spoření"));
    // Puts TRVDATA on the row with this ID. The values below are read from the current record, so
    // the search is repeated after each dialog rather than trusting the old position.
    ASSERT_TRUE(najdiRadek(w->session(), id));
    WorkArea* trv = w->session().area(QStringLiteral("TRVDATA"));
    EXPECT_EQ(trv->value(u"DCASTKA")->number(), Decimal(500));
    // The employee was not typed in the dialog; the number comes from the window's own parameter.
    EXPECT_EQ(trv->value(u"DPRAC")->number(), Decimal(4242));

    // Reopened, a computed maintenance takes its current amount; Storno would keep nothing.
    {
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto* e = dynamic_cast<fmslozkat*>(&d);
            ASSERT_TRUE(e);
            EXPECT_EQ(e->trvId()->text(), id);
            EXPECT_EQ(e->nezabavitelna()->text().isEmpty(), false);
            // With the computed maintenance switched on, the amount is taken from the current
            // maintenance: the 500 stored before gives way to 3000 in DCASTKA.
            e->pocitat()->setChecked(true);
            e->typ(1)->click();
            e->vyzBezne()->setText(QStringLiteral("3000"));
            e->ulozitButton()->click();
        });
        w->editButton()->click();
    }
    ASSERT_TRUE(najdiRadek(w->session(), id));
    EXPECT_EQ(trv->value(u"DCASTKA")->number(), Decimal(3000));
    {
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto* e = dynamic_cast<fmslozkat*>(&d);
            e->vyzBezne()->setText(QStringLiteral("1"));
            // The typed 1 is dropped with the dialog, so VYZ_BEZNE below is still 3000 and no
            // second row has appeared.
            e->stornoButton()->click();
        });
        w->editButton()->click();
    }
    ASSERT_TRUE(najdiRadek(w->session(), id));
    EXPECT_EQ(trv->value(u"VYZ_BEZNE")->number(), Decimal(3000));
    EXPECT_EQ(rows(list), 1);

    // Delete: No changes nothing, Yes marks the row invalid and keeps it.
    const std::uint32_t stored = trv->recordCount();
    dialogs.answerNext(ui::Answer::No);
    w->deleteButton()->click();
    EXPECT_TRUE(dialogs.lastText().startsWith(QStringLiteral("Opravdu chcete odstranit položku 770  Spoření")));
    // No is the default, so a hasty Enter does not mark the row.
    EXPECT_EQ(dialogs.messages().last().box.defaultAnswer, ui::Answer::No);
    ASSERT_TRUE(najdiRadek(w->session(), id));
    EXPECT_FALSE(trv->value(u"NEPLAT")->logical());
    dialogs.answerNext(ui::Answer::Yes);
    // The confirmed deletion goes through the Delete key and the refused one went through the
    // button, so both ways are covered. sendEvent delivers the event before it returns, which
    // allows an event on the stack.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(w->grid(), &del);
    ASSERT_TRUE(najdiRadek(w->session(), id));
    EXPECT_TRUE(trv->value(u"NEPLAT")->logical());
    EXPECT_EQ(trv->recordCount(), stored);
    EXPECT_EQ(rows(list), 1);
    {
        // A row marked invalid can still be opened, and the dialog shows the mark.
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto* e = dynamic_cast<fmslozkat*>(&d);
            EXPECT_TRUE(e->neplat()->isChecked());
            e->stornoButton()->click();
        });
        w->editButton()->click();
    }
    w->release_form();
}

TEST_F(DeductionWindows, LeaveDialogWritesTheCardsRow)
{
    ASSERT_TRUE(vquse(app, QStringLiteral("PRAC"), QStringLiteral("PRAC")));
    WorkArea* prac = app.vq->session().area(QStringLiteral("PRAC"));
    prac->goTop();
    // Tells the dialog which session holds the caller's PRAC row; it must be set before run(),
    // because the dialog writes CDOVOL there.
    app.shared_datasession = app.vq->vratds();

    leave::EmployeeFigures f;
    f.entitled = true;
    f.a = 40;
    // Just under four times 40 hours, so only three whole weeks count: 159.99 / 40 = 3.99 gives
    // the 3 used in the sum below.
    f.h = *Decimal::parse(QStringLiteral("159.99"));
    f.weeks = 4;
    {
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto* e = dynamic_cast<leave::fmdovol*>(&d);
            ASSERT_TRUE(e);
            EXPECT_EQ(e->verdict()->text(), QStringLiteral("Splňuje nárok na dovolenou."));
            // Written on opening, before anything is typed. For the four weeks of `f` it is 3 / 52
            // x 4 x 40 = 9.23, rounded up to 10.
            EXPECT_EQ(prac->value(u"CDOVOL")->number(), Decimal(10));
            // Five weeks of leave: 3 / 52 x 5 x 40 = 11.54.
            e->weeksOfLeave()->setText(QStringLiteral("5"));
            // setText does not emit editingFinished, so it is sent by hand; the recalculation and
            // the write to the row depend on it.
            emit e->weeksOfLeave()->editingFinished();
            EXPECT_EQ(prac->value(u"CDOVOL")->number(), Decimal(12));
            d.reject();
        });
        leave::fmdovol(app, f).run();
    }
    f.entitled = false;
    f.u = 16;
    {
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto* e = dynamic_cast<leave::fmdovol*>(&d);
            EXPECT_EQ(e->verdict()->text(), QStringLiteral("Nesplňuje nárok na dovolenou!"));
            EXPECT_EQ(e->obstacleNote()->text(), QStringLiteral("     16.00 - nesplnuje odprac. dobu (12*TDP)."));
            d.reject();
        });
        leave::fmdovol(app, f).run();
    }
    // Opening the dialog without an entitlement has replaced the 12 left by the first run with 0.
    EXPECT_EQ(prac->value(u"CDOVOL")->number(), Decimal(0));
}

// The card's button: the closed months of the company are read, the dialog of the kind of
// employment opens in the card's session and the closing note follows.
TEST_F(DeductionWindows, RecomputingFromTheCard)
{
    ASSERT_TRUE(vquse(app, QStringLiteral("PRAC"), QStringLiteral("PRAC")));
    WorkArea* prac = app.vq->session().area(QStringLiteral("PRAC"));
    prac->goTop();
    ASSERT_FALSE(prac->eof());
    // The first employee's kind of employment decides which of the two dialogs to expect, so the
    // test holds for whichever kind the company was generated with.
    const bool agreement = leave::isAgreement(prac->value(u"CPOM")->number().toInt());
    // A value no result can have: if nothing is written, the check for at least 0 below fails.
    prac->replace(u"CDOVOL", Value(Decimal(-1)));
    QString opened;
    {
        ui::ScopedModalHook hook([&](QDialog& d) {
            // The name stays empty when some other dialog opens or none does, and the comparison
            // after the block then fails.
            opened = dynamic_cast<leave::fmdovold*>(&d) ? QStringLiteral("fmdovold")
                     : dynamic_cast<leave::fmdovol*>(&d) ? QStringLiteral("fmdovol") : QString();
            d.reject();
        });
        leave::prepocitatDovolenou(app, app.vq->vratds());
    }
    EXPECT_EQ(opened, agreement ? QStringLiteral("fmdovold") : QStringLiteral("fmdovol"));
    EXPECT_GE(prac->value(u"CDOVOL")->number(), Decimal(0));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Předpokládaný výpočet pro aktualní měsíc se \nbere z neuložených "
                                                 "měsíčních dat!\nSprávnost výpočtu si ověřte."));
    EXPECT_EQ(dialogs.messages().last().box.icon, ui::Icon::Information);
}

// A typed number outside the ranges opens the picker over 470-474 and 701-899 only; closing
// the picker over a number of the ranges that SLM lacks leaves no component.
TEST_F(DeductionWindows, ComponentPicker)
{
    fmtrvsraz* w = open(4242);
    ASSERT_TRUE(w);
    int pickers = 0;
    QList<int> listed;
    int pickTo = 761;
    // One hook serves both dialogs. The picker opens from inside the editor's vyber(), so the hook
    // is entered again while its first call is still running, and the picker's branch must return
    // before the cast to the editor.
    ui::ScopedModalHook hook([&](QDialog& d) {
        if (auto* picker = dynamic_cast<fmvyber*>(&d)) {
            ++pickers;
            WorkArea* list = picker->session().area(QStringLiteral("slmp"));
            ASSERT_TRUE(list);
            listed.clear();
            for (list->goTop(); !list->eof(); list->skip(1))
                listed << list->value(u"LCIS")->number().toInt();
            if (pickTo == 0) {
                static_cast<QDialog*>(picker)->reject();
                return;
            }
            // Leaves the list standing on the wanted component; after the refresh the button picks
            // that current row.
            for (list->goTop(); !list->eof(); list->skip(1))
                if (list->value(u"LCIS")->number().toInt() == pickTo)
                    break;
            picker->grid()->refresh();
            picker->vyber()->click();
            return;
        }
        auto* e = dynamic_cast<fmslozkat*>(&d);
        ASSERT_TRUE(e);
        e->dslm()->setText(QStringLiteral("500"));
        e->vyber(false);
        // vyber() returns only after the picker has closed, so the count, the listed numbers and
        // the chosen 761 are already set.
        EXPECT_EQ(pickers, 1);
        EXPECT_FALSE(listed.isEmpty());
        for (int n : listed)
            EXPECT_TRUE(isAllowedComponent(n)) << n;
        EXPECT_EQ(e->dslm()->text(), QStringLiteral("761"));
        EXPECT_EQ(e->slozka()->text(), QStringLiteral("Výživné"));

        // From here on the hook closes the picker without a choice. 755 lies within 701-899, so it
        // is its absence from SLM that opens the picker.
        pickTo = 0;
        e->dslm()->setText(QStringLiteral("755"));
        e->vyber(false);
        EXPECT_EQ(pickers, 2);
        EXPECT_EQ(e->dslm()->text(), QString());
        EXPECT_EQ(e->slozka()->text(), QStringLiteral("???"));
        e->stornoButton()->click();
    });
    w->newButton()->click();
    EXPECT_EQ(pickers, 2);
    EXPECT_EQ(rows(w->list()), 0);
    w->release_form();
}

// The year's rows of the employee only, from the first period of the year on.
TEST_F(DeductionWindows, LeaveReadsTheEmployeesRowsOfTheYear)
{
    // readInput() works on tables already open in the session, so all four are opened first.
    for (const char* t : {"DOD", "ROKDATA", "OPRAC", "MESDATA"})
        ASSERT_TRUE(vquse(app, QString::fromLatin1(t), QString::fromLatin1(t)));
    DataSession& s = app.vq->session();
    const int year = app.obdobi.year();
    const leave::Employee e{4343, 1, 40, 8, {}, {}};
    const std::optional<leave::Input> before = leave::readInput(s, e, app.obdobi);
    ASSERT_TRUE(before);
    // An employee without data gives an input with no rows, not a missing result.
    EXPECT_TRUE(before->rows.empty());

    WorkArea* rok = s.area(QStringLiteral("ROKDATA"));
    // Appends a blank row, which becomes the current one, and fills it field by field. Periods are
    // year x 100 + month, so January 2025 would be 202501.
    auto add = [&](qint64 ccis, int period, int component, int hours) {
        ASSERT_TRUE(rok->appendBlank());
        rok->replace(u"DPRAC", Value(Decimal(ccis)));
        rok->replace(u"DOBD", Value(Decimal(period)));
        rok->replace(u"DSLM", Value(Decimal(component)));
        rok->replace(u"DHOD", Value(Decimal(hours)));
    };
    add(4343, year * 100 + 1, -5, 160);
    // The period directly before the year's first one, such as 202412 before 202501, tests the
    // lower limit at its edge.
    add(4343, (year - 1) * 100 + 12, -5, 170);  // last year
    add(4344, year * 100 + 1, -5, 180);         // another employee
    WorkArea* oprac = s.area(QStringLiteral("OPRAC"));
    ASSERT_TRUE(oprac->appendBlank());
    oprac->replace(u"CCIS", Value(Decimal(4343)));
    oprac->replace(u"COBDZ", Value(Decimal(year * 100 + 1)));
    oprac->replace(u"CHODT", Value(Decimal(20)));

    const std::optional<leave::Input> in = leave::readInput(s, e, app.obdobi);
    ASSERT_TRUE(in);
    // One of the three rows remains, and its 160 hours tell it from the 170 of last year and the
    // 180 of the other employee.
    ASSERT_EQ(in->rows.size(), 1u);
    EXPECT_EQ(in->rows[0].dhod, Decimal(160));
    ASSERT_EQ(in->snapshots.size(), 1u);
    EXPECT_EQ(in->snapshots[0].chodt, Decimal(20));
    // The days of leave come from the company's settings in DOD, not from the employee's rows.
    EXPECT_EQ(in->dnuDovol, CompanySettings::read(*s.area(QStringLiteral("DOD"))).dnu_dovol);
}

// The agreements' dialog stores V when entitled and 0 otherwise, and shows 0 then.
TEST_F(DeductionWindows, AgreementDialogStoresOnlyAnEntitlement)
{
    ASSERT_TRUE(vquse(app, QStringLiteral("PRAC"), QStringLiteral("PRAC")));
    WorkArea* prac = app.vq->session().area(QStringLiteral("PRAC"));
    prac->goTop();
    app.shared_datasession = app.vq->vratds();
    // Both passes use the same PRAC row, so the second one has to bring the 7 stored by the first
    // back to 0.
    for (bool entitled : {true, false}) {
        SCOPED_TRACE(entitled);
        leave::AgreementFigures f;
        f.entitled = entitled;
        f.n = 4;
        // V stays 7 in both passes; the 0,00 shown in the second therefore comes from the missing
        // entitlement.
        f.v = 7;
        f.cdovol = entitled ? Decimal(7) : Decimal(0);
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto* e = dynamic_cast<leave::fmdovold*>(&d);
            ASSERT_TRUE(e);
            EXPECT_EQ(e->verdict()->text(), entitled ? QStringLiteral("Splňuje nárok na dovolenou.")
                                                     : QStringLiteral("Nesplňuje nárok na dovolenou!"));
            EXPECT_EQ(e->leave()->text(), entitled ? QStringLiteral("7,00") : QStringLiteral("0,00"));
            d.reject();
        });
        leave::fmdovold(app, f).run();
        // The value is stored even though the hook rejected the dialog.
        EXPECT_EQ(prac->value(u"CDOVOL")->number(), f.cdovol);
    }
}
