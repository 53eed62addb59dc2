// The costing's set-up windows on a generated company: production lines with and without the
// module, the report layouts, the other programs' folders and the agency hours dialog.

#include "dictionary/layouts.h"
#include "forms/ui/desktop.h"
#include "forms/ui/pickers/fmnew.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "linecosting/agency/agency.h"
#include "linecosting/agency/ui/fmkeru_agent.h"
#include "linecosting/layouts/ui/fmsest.h"
#include "linecosting/lines/ui/fmlinky.h"
#include "linecosting/paths/ui/fm_dcesty.h"
#include "linecosting/ui/setup_windows.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/modal.h"
#include "shell/demo/sample_company.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include "ui_application.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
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
using namespace dufo::linecosting;

namespace {

// Each test starts from its own freshly generated company in a temporary directory, with the
// set-up windows declared on a visible desktop. The desktop is built on app, and app points at
// dialogs, so the members stand in the order in which they depend on one another and the directory
// is destroyed last.
struct SetupWindows : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    std::unique_ptr<forms::Desktop> desktop;

    void SetUp() override
    {
        test::application();
        ASSERT_TRUE(sample::prepareInstallation(app, dir.path()));
        // From here on messages and questions land in the scripted dialogs: a test reads them with
        // lastText() and has to queue its answer with answerNext() before the click that asks.
        app.dialogs = &dialogs;
        sample::CompanyOptions o;
        o.employees = 2;
        QString error;
        ASSERT_TRUE(sample::makeCompany(app, o, nullptr, &error)) << error.toStdString();
        // The company generator's work areas are closed, so the windows start from a session in
        // which nothing is open.
        EXPECT_TRUE(app.vq->session().closeAll());
        desktop = std::make_unique<forms::Desktop>(app);
        // frm_reg() is given only a code, so the windows have to be declared before open() can
        // find them.
        for (auto& d : setupWindows())
            desktop->declare(d);
        desktop->mainWindow()->resize(1000, 700);
        // Qt reports isVisible() as true only when the ancestors are shown too, so the visibility
        // checks below depend on the main window being up.
        desktop->mainWindow()->show();
        QApplication::setActiveWindow(desktop->mainWindow());
        QApplication::processEvents();
    }
    // The signed-in user is the administrator (the folders' window is the administrator's).
    void administrator()
    {
        // The user table takes its columns from the UZIVATEL layout, with names trimmed and
        // upper-cased, so that fieldIndex() finds JM_CISLO and ADMIN by their plain names.
        QList<FieldDef> fields;
        for (const layouts::Row& r : layouts::rawLayout(QStringLiteral("UZIVATEL")))
            fields.push_back({QString::fromLatin1(r.name).trimmed().toUpper(), r.type, r.width, r.decimals});
        auto users = Table::create(dir.path() + QStringLiteral("/DATA_NAST/uzivatel.dbf"), fields);
        ASSERT_TRUE(users);
        ASSERT_TRUE(users->append({{users->fieldIndex(u"JM_CISLO"), Value(Decimal(1))}, {users->fieldIndex(u"ADMIN"), Value(true)}}));
        ASSERT_TRUE(users->close());
        // The path is relative to the installation, with a backslash and no extension. uz_cislo
        // must equal the JM_CISLO of the row added above, the one with ADMIN set.
        app.cappuziv = QStringLiteral("DATA_NAST\\UZIVATEL");
        app.uz_cislo = 1;
    }
    // The desktop goes first, while app and the dialogs it works with still exist.
    void TearDown() override { desktop.reset(); }

    // Gives null both when no form comes back and when it is of another type, so callers assert
    // the result first. Pending show and layout events are handled before a test looks at the
    // window.
    template <class W> W* open(const char* code)
    {
        auto* w = dynamic_cast<W*>(forms::frm_reg(*desktop, Value(QString::fromLatin1(code))));
        QApplication::processEvents();
        return w;
    }
    // Answers the dialog for a new number, which runs modally inside the click on the new button.
    // The hook works while the returned object lives, so callers keep it in a block around that
    // click; a caption passed in must outlive it as well, since the lambda keeps the pointer.
    static ui::ScopedModalHook newCode(const QString& typed, QString* caption = nullptr)
    {
        return ui::ScopedModalHook([typed, caption](QDialog& d) {
            auto* f = dynamic_cast<fmnew*>(&d);
            ASSERT_TRUE(f);
            if (caption)
                *caption = f->windowTitle();
            // Anything already proposed in the box is removed, or the typed digits would be added
            // to it.
            f->cislo()->clear();
            QTest::keyClicks(f->cislo(), typed);
            f->zalozit()->click();
        });
    }
    // Texts are trimmed because character fields are padded to their width. Numbers keep the
    // decimals of the value, so 1500 with two decimals reads "1500.00". A field that can't be read
    // is treated as an empty Value instead of failing here.
    static QString text(WorkArea* a, const char* f)
    {
        const Value v = a->value(QString::fromLatin1(f)).value_or(Value());
        return v.isNumeric() ? v.number().toString() : v.text().trimmed();
    }
};

TEST_F(SetupWindows, LinesWithTheModuleStopAtAWrongList)
{
    // The empty file KERU.CFG has to exist before the window is opened; with it keru() is true and
    // the line shows its list and agency boxes.
    QFile marker(dir.path() + QStringLiteral("/KERU.CFG"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    auto* w = open<fmlinky>("FMLINKY");
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->keru());
    QString caption;
    {
        auto hook = newCode(QStringLiteral("101"), &caption);
        w->newButton()->click();
    }
    EXPECT_EQ(caption, QStringLiteral("Číslo nové linky"));
    ASSERT_TRUE(w->onDetail());
    EXPECT_TRUE(w->suma_linek->isVisible());
    WorkArea* linky = w->area();
    w->nazev->setText(QStringLiteral("Rohlíky"));
    // The trailing commas leave empty entries in the list, which the save refuses.
    w->suma_linek->setText(QStringLiteral("101,,"));
    w->saveButton()->click();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Špatně zadaný výčet středisek !"));
    EXPECT_TRUE(w->onDetail());
    EXPECT_EQ(w->focusWidget(), w->suma_linek);
    // The refused save has already put the name into the record, although the detail stays open
    // with the focus on the rejected list.
    EXPECT_EQ(text(linky, "NAZEV"), QStringLiteral("Rohlíky"));
    // A blank after the comma is accepted, and the list is stored as typed.
    w->suma_linek->setText(QStringLiteral("101, 102"));
    w->agentura->setChecked(true);
    w->saveButton()->click();
    EXPECT_FALSE(w->onDetail());
    EXPECT_EQ(text(linky, "SUMA_LINEK"), QStringLiteral("101, 102"));
    EXPECT_TRUE(linky->value(u"AGENTURA")->logical());

    // Deleted, then given the same number again: restored with its settings.
    dialogs.answerNext(ui::Answer::Yes);
    w->deleteButton()->click();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Vyřadit linku:  101 Rohlíky\nze seznamu ?"));
    {
        auto hook = newCode(QStringLiteral("101"));
        w->newButton()->click();
    }
    // Nothing was typed into the list this time, so its content can only come from the deleted
    // record of 101.
    EXPECT_EQ(w->suma_linek->text(), QStringLiteral("101, 102"));
}

TEST_F(SetupWindows, LinesWithoutTheModuleShowNumberAndName)
{
    // No KERU.CFG is written here, so the window opens without the module and hides the list and
    // agency boxes.
    auto* w = open<fmlinky>("FMLINKY");
    ASSERT_TRUE(w);
    {
        auto hook = newCode(QStringLiteral("7"));
        w->newButton()->click();
    }
    ASSERT_TRUE(w->onDetail());
    EXPECT_FALSE(w->suma_linek->isVisible());
    EXPECT_FALSE(w->agentura->isVisible());
    w->nazev->setText(QStringLiteral("Chléb"));
    w->saveButton()->click();
    EXPECT_FALSE(w->onDetail());
    EXPECT_EQ(text(w->area(), "NAZEV"), QStringLiteral("Chléb"));
}

TEST_F(SetupWindows, LayoutsNumberedAndChecked)
{
    auto* w = open<fmsest>("FMSEST");
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->printButton()->isVisible());
    dialogs.answerNext(ui::Answer::Yes);
    w->newButton()->click();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Zadat nový typ sestavy ?"));
    ASSERT_TRUE(w->onDetail());
    EXPECT_EQ(w->id->text(), QStringLiteral("1"));
    WorkArea* nast = w->area();
    w->popis->setText(QStringLiteral("Příplatky"));
    // The boxes count from 0 and the fields from 1: csl[0] is stored as CSL1. This list is valid;
    // the one in csl[2] fails because of its semicolon.
    w->csl[0]->setText(QStringLiteral("100,200,300"));
    w->csl[2]->setText(QStringLiteral("100;200"));
    w->saveButton()->click();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Zadejte seznam mzdových složek oddělených čárkami!"));
    EXPECT_EQ(w->focusWidget(), w->csl[2]);
    // Unlike with the production lines, a refused save leaves the record untouched: the valid
    // description is not stored either.
    EXPECT_EQ(text(nast, "POPIS"), QString());
    // An empty list is accepted, so clearing the box is enough to save.
    w->csl[2]->clear();
    w->saveButton()->click();
    EXPECT_FALSE(w->onDetail());
    EXPECT_EQ(text(nast, "CSL1"), QStringLiteral("100,200,300"));
    EXPECT_EQ(text(nast, "POPIS"), QStringLiteral("Příplatky"));

    dialogs.answerNext(ui::Answer::Yes);
    w->deleteButton()->click();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Vyřadit sestavu:  Příplatky\nze seznamu ?"));
    dialogs.answerNext(ui::Answer::Yes);
    w->newButton()->click();
    // Layout 1 has been removed, yet its number is not given out again.
    EXPECT_EQ(w->id->text(), QStringLiteral("2"));
}

TEST_F(SetupWindows, FoldersChosenRefusedAndCleared)
{
    administrator();
    auto* w = open<fm_dcesty>("FM_DCESTY");
    ASSERT_TRUE(w);
    WorkArea* d = w->session().area(QStringLiteral("D_CESTY"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->recordCount(), 1u);  // the one row from the first opening
    QDir(dir.path()).mkpath(QStringLiteral("zirw"));
    // This path has to stay within 60 characters, and "/zirw" takes 5 of them, so the temporary
    // directory's own path may have at most 55. The other path is too long anywhere, as its last
    // part alone has 70.
    const QString chosen = dir.path() + QStringLiteral("/zirw");
    const QString tooLong = dir.path() + u'/' + QString(70, u'a');
    QDir(dir.path()).mkpath(QString(70, u'a'));
    // Runs the folder choice once: the hook answers the file dialog that vyber() opens, with an
    // empty string standing for Cancel.
    const auto pick = [&](const QString& folder) {
        ui::ScopedModalHook hook([&](QDialog& dlg) {
            if (folder.isEmpty()) {
                dlg.done(QDialog::Rejected);
                return;
            }
            static_cast<QFileDialog&>(dlg).setDirectory(folder);
            // done() is called through the QDialog reference because QFileDialog declares its own
            // override protected.
            dlg.done(QDialog::Accepted);
        });
        w->vyber(Cesta::PData);
    };
    pick(chosen);
    EXPECT_EQ(w->box(Cesta::PData)->text(), chosen);
    EXPECT_EQ(text(d, "P_DATA"), chosen);
    pick(tooLong);
    EXPECT_TRUE(dialogs.lastText().startsWith(QStringLiteral("Cesta je delší než 60 znaků a nelze ji uložit:")))
        << dialogs.lastText().toStdString();
    EXPECT_EQ(text(d, "P_DATA"), chosen);
    // Cancelling is not neutral: it empties both the box and the stored path.
    pick(QString());
    EXPECT_EQ(w->box(Cesta::PData)->text(), QString());
    EXPECT_EQ(text(d, "P_DATA"), QString());
    pick(chosen);
    dialogs.answerNext(ui::Answer::Yes);
    w->ulozeni_dat(1);
    EXPECT_TRUE(w->bylo_ulozeno);
}

TEST_F(SetupWindows, AgencyDialogEditsAndSaves)
{
    // The function under test is given only this session's id, so LINKY, PRAC and ZIR_AGENT all
    // have to be open here under their aliases.
    DataSession& s = app.sessions->create(SessionSettings::window());
    WorkArea* linky = s.createCursor(QStringLiteral("LINKY"), {{QStringLiteral("CISLO"), 'N', 4}, {QStringLiteral("AGENTURA"), 'L', 1}});
    ASSERT_TRUE(linky->append({{0, Value(qint64(7))}, {1, Value(true)}}));
    WorkArea* prac = s.createCursor(QStringLiteral("PRAC"),
                                    {{QStringLiteral("CCIS"), 'N', 10}, {QStringLiteral("CPRI"), 'C', 30}, {QStringLiteral("CJME"), 'C', 15},
                                     {QStringLiteral("AGENTURA"), 'L', 1}, {QStringLiteral("CVYR"), 'L', 1},
                                     {QStringLiteral("AGENT_JM"), 'C', 15}, {QStringLiteral("AGENT_KC"), 'N', 10, 2}});
    // Values are set by field position: employee 1000000, marked in AGENTURA, with 200 per hour in
    // AGENT_KC. Positions 2, 4 and 5 are left blank.
    ASSERT_TRUE(prac->append({{0, Value(qint64(1000000))}, {1, Value(QStringLiteral("Nová"))}, {3, Value(true)}, {6, Value(Decimal(200))}}));
    ASSERT_TRUE(vytvorZirAgent(dir.path()));
    UseOptions o;
    o.alias = QStringLiteral("ZIR_AGENT");
    WorkArea* zir = s.use(dir.path() + QStringLiteral("/ZIR_AGENT.dbf"), o);
    ASSERT_TRUE(zir);
    // The checks in the hook run only if the dialog comes up; this flag proves that they did.
    bool shown = false;
    {
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto* f = dynamic_cast<fmkeru_agent*>(&d);
            ASSERT_TRUE(f);
            shown = true;
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Zadání fakturace za pracovníky po linkách"));
            EXPECT_EQ(f->obdobiBox()->text(), QStringLiteral("2025/03"));
            EXPECT_EQ(f->pole_linek, QList<int>{7});
            QAbstractItemModel* m = f->horni()->model();
            EXPECT_EQ(m->headerData(4, Qt::Horizontal).toString(), QStringLiteral("007"));
            ASSERT_TRUE(m->setData(m->index(0, 4), QStringLiteral("7,5"), Qt::EditRole));
            QApplication::processEvents();
            // The totals cursor has to be up to date before anything is saved; the amount is read
            // from its second record.
            WorkArea* celk = f->session().area(QStringLiteral("CELK_AGENT1"));
            celk->goTop();
            celk->skip(1);
            EXPECT_EQ(text(celk, "NAKLADY"), QStringLiteral("1500.00"));
            f->ulozitButton()->click();
        });
        // The dialog is modal, so the call returns only after the hook has pressed the save
        // button, and the table can be checked straight away.
        doplneniFakturovanychHodin(app, s.id(), 202503);
    }
    EXPECT_TRUE(shown);
    zir->goTop();
    EXPECT_EQ(text(zir, "CCIS"), QStringLiteral("1000000"));
    EXPECT_EQ(text(zir, "HODINY"), QStringLiteral("7.50"));
    EXPECT_EQ(text(zir, "NAKLADY"), QStringLiteral("1500.00"));
    EXPECT_TRUE(s.closeAll());
}

}  // namespace
