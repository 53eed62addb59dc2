// The four code-list windows on a generated company: opening, the keys of the list and the
// detail page, new and restored codes through the number dialog, delete, sorting, and a saved
// change in each.

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/modal.h"
#include "settings/ui/codelists/fmpoj.h"
#include "settings/ui/codelists/fmslozkym.h"
#include "settings/ui/codelists/name_list_window.h"
#include "settings/ui/codelists/number_box.h"
#include "shell/demo/sample_company.h"
#include "forms/ui/desktop.h"
#include "forms/ui/pickers/fmnew.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/vq_pageframe.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"
#include "settings/ui/codelists/declarations.h"

#include "ui_application.h"
#include "vq_class/print/print_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

using namespace dufo;
using namespace dufo::codelists;

namespace {

// The print dialog: notes the layout and the table it prints, and walks that table to its end as
// a report run does.
struct WalkingPrint : print::PrintDialogRunner {
    // Held by reference, so the application state has to outlive the runner.
    AppState& app;
    QStringList printed;
    explicit WalkingPrint(AppState& a) : app(a) {}
    void run(print::fm_tiskw_logic& dialog) override
    {
        // The report's table is whichever area is current at the moment the dialog runs, so the
        // noted alias also proves that the window selected its own table before printing.
        WorkArea* a = app.vq->session().current();
        printed << dialog.report() + u'/' + (a ? a->alias() : QString());
        // Moves the same area the window shows. Whether the old row comes back afterwards is
        // therefore up to the window, and the windows differ in this.
        if (a)
            a->goBottom();
    }
};

// Runs the real windows over table files of a generated company, with message boxes, the print
// dialog and the report output replaced by test objects. Tests drive the widgets and then read the
// window's own area, so a check sees what was stored and not just what is displayed.
struct CodeListWindows : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    std::unique_ptr<forms::Desktop> desktop;
    // Takes app in its initializer, so it must stay declared after it.
    WalkingPrint printing{app};
    test::FakeOutput output;

    void SetUp() override
    {
        // Qt needs its application object before the first widget is built, so this precedes
        // everything else.
        test::application();
        app.tiskwDialog = &printing;
        app.reportOutput = &output;
        const QString root = dir.path();
        // The installation must exist before makeCompany can put a company into it; both are
        // asserted, because without them the windows would have no tables to open.
        ASSERT_TRUE(sample::prepareInstallation(app, root));
        app.dialogs = &dialogs;
        sample::CompanyOptions o;
        o.employees = 3;
        QString error;
        ASSERT_TRUE(sample::makeCompany(app, o, nullptr, &error)) << error.toStdString();
        // Starts the windows from a session without open areas, so that they open their tables
        // themselves.
        EXPECT_TRUE(app.vq->session().closeAll());
        desktop = std::make_unique<forms::Desktop>(app);
        // open() asks for a window by its code, so the four windows have to be declared to the
        // desktop before a test begins.
        desktop->declare(fmslozkymWindow());
        desktop->declare(fmpojWindow());
        desktop->declare(fmstredWindow());
        desktop->declare(fmrizikaWindow());
        desktop->mainWindow()->resize(1000, 700);
        desktop->mainWindow()->show();
        QApplication::setActiveWindow(desktop->mainWindow());
        QApplication::processEvents();
    }
    // Destroys the windows while the dialogs, the print runner and the output are still alive;
    // left to member destruction, the last two would go before the desktop.
    void TearDown() override { desktop.reset(); }

    // Gives null when nothing opened or the window is of another type, so callers assert the
    // result first. The caller does not own the window.
    template <class W> W* open(const char* code)
    {
        auto* w = dynamic_cast<W*>(forms::frm_reg(*desktop, Value(QString::fromLatin1(code))));
        QApplication::processEvents();
        return w;
    }
    // The key goes straight to the given widget, whichever has the focus. Pending events are
    // handled before returning, so checks can follow at once.
    static void key(QWidget* w, Qt::Key k)
    {
        QTest::keyClick(w, k);
        QApplication::processEvents();
    }
    // The number dialog answers with `typed`, or "Storno" when it is empty.
    static ui::ScopedModalHook newCode(const QString& typed, QString* caption = nullptr)
    {
        // The answer is in force as long as the returned hook lives, so callers keep it in a block
        // around the click or key that opens the dialog. The text is captured by value because the
        // lambda runs after this function has returned; caption must point to a string that still
        // exists then.
        return ui::ScopedModalHook([typed, caption](QDialog& d) {
            auto* f = dynamic_cast<fmnew*>(&d);
            ASSERT_TRUE(f);
            if (caption)
                *caption = f->windowTitle();
            if (typed.isEmpty()) {
                f->storno()->click();
                return;
            }
            // Typing would add to whatever the dialog offers, so the box is emptied first. Key
            // clicks, unlike setText, pass through the box's own input handling.
            f->cislo()->clear();
            QTest::keyClicks(f->cislo(), typed);
            f->zalozit()->click();
        });
    }
    static QString text(WorkArea* a, const char* f)
    {
        // A field that cannot be read counts as an empty value; numbers and texts both become
        // strings, so one helper serves numeric and letter codes.
        const Value v = a->value(QString::fromLatin1(f)).value_or(Value());
        return v.isNumeric() ? v.number().toString() : v.text().trimmed();
    }
    // Walks the visible rows in the area's current order and then returns to the starting row, so
    // a check does not move the list under the window.
    static QStringList column(WorkArea* a, const char* f)
    {
        QStringList out;
        const qint64 at = a->recno();
        for (a->goTop(); !a->eof(); a->skip(1))
            out << text(a, f);
        a->go(at);
        return out;
    }
    static bool seek(WorkArea* a, const Value& code)
    {
        return a->seek(code);
    }
};

}  // namespace

// The list opens on the first number; Enter opens the detail, Esc drops a typed name, "Uložit"
// stores it; a header click orders by name and makes that header bold; F3 with a new number
// adds a row of type S and shows it; Esc on the list closes the window.
TEST_F(CodeListWindows, ComponentListKeysSaveNewAndSort)
{
    auto* w = open<fmslozkym>("FMSLOZKYM");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->caption(), QStringLiteral("Složky mzdy"));
    WorkArea* slm = w->area();
    ASSERT_TRUE(slm);
    const QString first = text(slm, "LCIS");
    EXPECT_FALSE(w->onDetail());

    key(w->grid(), Qt::Key_Return);
    ASSERT_TRUE(w->onDetail());
    // Compared as integers, so the way the box and the field format the number does not matter.
    EXPECT_EQ(w->cislo->text().toInt(), first.toInt());
    const QString before = text(slm, "LNAZ");
    EXPECT_EQ(w->nazev->text(), before);
    // Typed into the box but not saved; after Esc the area must still hold the old name.
    w->nazev->setText(QStringLiteral("Neuloženo"));
    key(w->nazev, Qt::Key_Escape);
    EXPECT_FALSE(w->onDetail());
    EXPECT_EQ(text(slm, "LNAZ"), before);

    key(w->grid(), Qt::Key_Return);
    w->nazev->setText(QStringLiteral("Základní mzda upravená"));
    // Typed with a decimal comma; the stored value is compared with 150.5, so the save has to
    // understand the comma.
    w->sazba->setText(QStringLiteral("150,5"));
    w->saveButton()->click();
    QApplication::processEvents();
    EXPECT_FALSE(w->onDetail());
    EXPECT_EQ(text(slm, "LNAZ"), QStringLiteral("Základní mzda upravená"));
    EXPECT_EQ(slm->value(u"LCAS")->number(), *Decimal::parse(u"150.5"));

    // Header clicks are received by its viewport. The point lies 5 pixels inside section 1, the
    // name column, and sectionViewportPosition takes scrolling into account.
    QTest::mouseClick(w->grid()->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(w->grid()->horizontalHeader()->sectionViewportPosition(1) + 5, 5));
    QApplication::processEvents();
    EXPECT_EQ(w->header()->boldSection(), 1);
    EXPECT_EQ(slm->order(), QStringLiteral("LNAZ"));
    const QStringList names = column(slm, "LNAZ");
    ASSERT_GE(names.size(), 2);
    // From the top row one step forward must arrive at the second entry of names. That list was
    // read after the click on the header, so it is in name order.
    slm->goTop();
    w->showDetail();
    w->forwardButton()->click();
    EXPECT_EQ(w->nazev->text(), names[1]) << "forward follows the name order";
    w->showList();

    // Printing starts on the first row while the print runner ends on the last. With at least two
    // rows, an equal record number afterwards can only mean that the window went back.
    slm->goTop();
    const qint64 at = slm->recno();
    w->printButton()->click();
    EXPECT_EQ(printing.printed, QStringList{QStringLiteral("r0slm/SLM")});
    EXPECT_EQ(slm->recno(), at) << "the component list returns to its row after printing";

    QString caption;
    {
        // The hook must be in place before F3, because the number dialog is modal and the key call
        // does not return until the dialog has been answered.
        auto hook = newCode(QStringLiteral("777"), &caption);
        key(w->grid(), Qt::Key_F3);
    }
    EXPECT_EQ(caption, QStringLiteral("Číslo nové položky mzdy"));
    ASSERT_TRUE(w->onDetail());
    EXPECT_EQ(w->cislo->text(), QStringLiteral("777"));
    EXPECT_EQ(text(slm, "LTYP"), QStringLiteral("S"));
    EXPECT_EQ(w->jednotkaTypu->text(), QStringLiteral("Kč"));
    EXPECT_TRUE(dialogs.waitTexts().contains(QStringLiteral("Nová položka")));

    // type P at 700: "%ČM", the percent base disabled
    w->typ->setValue(2);
    EXPECT_EQ(w->jednotkaTypu->text(), QStringLiteral("%ČM"));
    EXPECT_FALSE(w->procenta->isEnabled());
    EXPECT_FALSE(w->otazka->isEnabled());
    // Changing the type refreshes the controls at once, without a save: option 3 is hourly and
    // enables the recalculation flag, which option 2 had disabled.
    w->typ->setValue(3);
    EXPECT_TRUE(w->otazka->isEnabled());

    // Esc means two things: on the detail page it returns to the list, and on the list it closes
    // the window, hence two key presses.
    key(w->nazev, Qt::Key_Escape);
    EXPECT_FALSE(w->onDetail());
    key(w->grid(), Qt::Key_Escape);
    QApplication::processEvents();
    // The window may already be gone, so the pointer is just compared with the registered ones and
    // nothing is read through it.
    EXPECT_FALSE(desktop->forms().aForm().contains(static_cast<forms::RegisteredWindow*>(w)));
}

// F8 in the list asks and deletes; a new number of the deleted centre brings its name back;
// "Storno" adds nothing; an empty name can be saved.
TEST_F(CodeListWindows, CentreDeleteRestoreAndEmptyName)
{
    auto* w = open<fmstred>("FMSTRED");
    ASSERT_TRUE(w);
    WorkArea* str = w->area();
    // Moves the area behind the window's back; the refresh that follows brings the grid to centre
    // 2, so that F8 deletes that row.
    ASSERT_TRUE(seek(str, Value(Decimal(2))));
    w->grid()->refresh();
    dialogs.answerNext(ui::Answer::Yes);
    key(w->grid(), Qt::Key_F8);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Vyřadit středisko:  2 Středisko 2\nze seznamu ?"));
    EXPECT_EQ(column(str, "SCIS"), (QStringList{"1", "3", "4", "5"}));
    // The grid has to drop the row as well: four rows remain of five.
    EXPECT_EQ(w->grid()->model()->rowCount(), 4);

    {
        // An empty text makes the hook press "Storno". The count of 5 below still includes the
        // deleted centre, so a sixth row would reveal an unwanted append.
        auto hook = newCode(QString());
        w->newButton()->click();
    }
    EXPECT_FALSE(w->onDetail());
    EXPECT_EQ(str->recordCount(), 5u);

    {
        // Number 2 belongs to the deleted row, which is revived with its name; the record count
        // therefore remains 5.
        auto hook = newCode(QStringLiteral("2"));
        w->newButton()->click();
    }
    ASSERT_TRUE(w->onDetail());
    EXPECT_EQ(w->nazev->text(), QStringLiteral("Středisko 2"));
    EXPECT_EQ(str->recordCount(), 5u);
    // Saving stores the empty name without objection, and the centre remains in the list under its
    // number.
    w->nazev->clear();
    w->saveButton()->click();
    EXPECT_EQ(text(str, "SNAZ"), QString());
    EXPECT_EQ(column(str, "SCIS"), (QStringList{"1", "2", "3", "4", "5"}));

    // Starts on centre 1 so that the move is visible: the print runner walks to the last row and
    // the window leaves the area there, on centre 5.
    str->goTop();
    w->printButton()->click();
    EXPECT_EQ(printing.printed, QStringList{QStringLiteral("r0stred/STR")});
    EXPECT_EQ(text(str, "SCIS"), QStringLiteral("5")) << "the centre list stays where the print left it";
}

// A pension-saving company shows the variable symbol and the insurer code disabled; clearing
// its flag enables them; the saved row keeps its number; a cancelled folder dialog keeps the
// stored export folder, a chosen folder is stored at once.
TEST_F(CodeListWindows, InsurerFlagsSaveAndExportFolder)
{
    {
        // The row is added before the window opens, with the pension flag already set, so the
        // detail page has to derive the disabled fields from stored data. Closing the areas
        // afterwards lets the window open POJ itself.
        ASSERT_TRUE(vquse(app, QStringLiteral("POJ"), QStringLiteral("POJ")));
        WorkArea* poj = app.vq->session().area(QStringLiteral("POJ"));
        ASSERT_TRUE(poj->append({{poj->fieldIndex(u"JCIS"), Value(Decimal(40))},
                                 {poj->fieldIndex(u"JNAZ"), Value(QStringLiteral("Důchodová spol."))},
                                 {poj->fieldIndex(u"DUCH_SP"), Value(true)},
                                 {poj->fieldIndex(u"EXSOUB"), Value(QStringLiteral("EXPORT"))}}));
        EXPECT_TRUE(app.vq->session().closeAll());
    }
    auto* w = open<fmpoj>("FMPOJ");
    ASSERT_TRUE(w);
    WorkArea* poj = w->area();
    // The detail page shows the area's current row, so the search has to come before showDetail.
    ASSERT_TRUE(seek(poj, Value(Decimal(40))));
    w->showDetail();
    EXPECT_FALSE(w->variabilni->isEnabled());
    EXPECT_FALSE(w->kod->isEnabled());
    EXPECT_TRUE(w->konstantni->isEnabled());
    // The second flag is set before the first is cleared, so at least one stays on until both are
    // off. The fields must remain disabled under either flag and become enabled after the last one
    // is cleared.
    w->penzijni->setChecked(true);
    w->duchodove->setChecked(false);
    EXPECT_FALSE(w->variabilni->isEnabled());
    w->penzijni->setChecked(false);
    EXPECT_TRUE(w->variabilni->isEnabled());
    w->nazev->setText(QStringLiteral("Zdravotní 40"));
    w->kod->setText(QStringLiteral("240"));
    w->saveButton()->click();
    EXPECT_EQ(text(poj, "JCIS"), QStringLiteral("40"));
    EXPECT_EQ(text(poj, "JNAZ"), QStringLiteral("Zdravotní 40"));
    EXPECT_EQ(text(poj, "JKOD"), QStringLiteral("240"));
    EXPECT_FALSE(poj->value(u"DUCH_SP")->logical());

    w->showDetail();
    QString title;
    {
        // Rejecting the dialog plays the user's cancel; the title is captured by reference and
        // read after the double click has returned.
        ui::ScopedModalHook hook([&](QDialog& d) {
            title = d.windowTitle();
            d.reject();
        });
        QTest::mouseDClick(w->export_, Qt::LeftButton);
    }
    EXPECT_EQ(title, QStringLiteral("Exportní adresář pro export dat pojištovny"));
    EXPECT_EQ(text(poj, "EXSOUB"), QStringLiteral("EXPORT"));
    const QString chosen = dir.filePath(QStringLiteral("PRAC"));
    {
        ui::ScopedModalHook hook([&](QDialog& d) {
            // The cast relies on the hook receiving Qt's own file dialog. done(Accepted) ends it
            // with the accepted result directly, without the checks of the selection that accept()
            // makes.
            static_cast<QFileDialog&>(d).setDirectory(chosen);
            d.done(QDialog::Accepted);
        });
        w->vyberAdresar();
    }
    // No click on "Uložit" comes in between: the chosen folder reaches the table and the box as
    // soon as the dialog closes.
    EXPECT_EQ(text(poj, "EXSOUB"), chosen);
    EXPECT_EQ(w->export_->text(), chosen);
}

// New with a lower-case letter makes the capital code; a typed name is dropped by the browsing
// button and stored by "Uložit".
TEST_F(CodeListWindows, RiskFactorCodeAndName)
{
    auto* w = open<fmrizika>("FMRIZIKA");
    ASSERT_TRUE(w);
    WorkArea* r = w->area();
    // H is created before A, so the order A, H in the list comes from the sorting by code and not
    // from the order of entry. The window ends on A, the code added last.
    for (const char* c : {"h", "a"}) {
        auto hook = newCode(QString::fromLatin1(c));
        key(w->grid(), Qt::Key_F3);
    }
    ASSERT_TRUE(w->onDetail());
    EXPECT_EQ(w->kod->text(), QStringLiteral("A"));
    EXPECT_EQ(column(r, "KOD"), (QStringList{"A", "H"}));
    EXPECT_EQ(w->forwardButton()->toolTip(), QStringLiteral("Zpět"));

    w->nazev->setText(QStringLiteral("Prach"));
    // Browsing leaves A without saving; coming back reloads the row from the table, so the empty
    // name proves that the typed text was dropped.
    w->forwardButton()->click();
    EXPECT_EQ(w->kod->text(), QStringLiteral("H"));
    w->backButton()->click();
    EXPECT_EQ(w->nazev->text(), QString());
    w->nazev->setText(QStringLiteral("Prach"));
    w->saveButton()->click();
    EXPECT_FALSE(w->onDetail());
    // Listed in code order: A has the saved name and H was never given one.
    EXPECT_EQ(column(r, "NAZEV"), (QStringList{"Prach", ""}));

    dialogs.answerNext(ui::Answer::Yes);
    w->deleteButton()->click();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Vyřadit riziko:  A Prach\nze seznamu ?"));
    {
        // The lower-case letter is turned into A before the search, so it finds the row deleted
        // just above and brings back its name.
        auto hook = newCode(QStringLiteral("a"));
        w->newButton()->click();
    }
    EXPECT_EQ(w->nazev->text(), QStringLiteral("Prach"));
}
