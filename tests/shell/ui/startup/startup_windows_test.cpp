/*
 * Checks the menu bar, the background window and the folder dialog on widgets that each test
 * builds around its own AppState, without a sign-in or a running program. Menu bars are triggered
 * directly and end in a Recorder, whose lines are then compared. The background is tried first
 * alone and then inside a desktop with a real sub-window. The folder dialog is modal, so its keys
 * and clicks are given from a hook that runs while it is open.
 */
#include "platform/ui/modal.h"
#include "forms/folders.h"
#include "shell/ui/startup/fmcesty.h"
#include "shell/ui/startup/fmpozadi.h"
#include "shell/ui/startup/menudufo.h"
#include "vq_class/ui/controls/vq_getdir.h"
#include "shell/ui/startup/program_ui.h"
#include "vq_class/app_state.h"

#include "ui_application.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace dufo;

namespace {

const auto* const kApplication = ::testing::AddGlobalTestEnvironment(new test::ApplicationEnvironment);

// With DUFO_SHOTS set, the window is saved there as <name>.png for a look.
void shoot(QWidget& w, const char* name)
{
    // An unset variable makes this a no-op, so ordinary runs write no pictures.
    const QString dir = qEnvironmentVariable("DUFO_SHOTS");
    if (dir.isEmpty())
        return;
    // Pending layout and paint events are worked off first, otherwise the picture could show a
    // half-arranged window. The result of save() is not checked, so a missing folder gives no
    // picture but fails no test.
    QApplication::processEvents();
    w.grab().save(QDir(dir).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

// Turns each call into one line with its own prefix, so that a single list comparison covers the
// kind of action, its arguments and the order.
struct Recorder : MenuActions {
    QStringList calls;
    void frm_reg(const QString& code) override { calls << QStringLiteral("frm_reg ") + code; }
    void runProgram(const QString& name, const QString& argument) override
    {
        calls << QStringLiteral("program ") + name + QLatin1Char(' ') + argument;
    }
    void serviceOperation(const QString& name) override { calls << QStringLiteral("vq ") + name; }
};

// The pad is matched without its hot-key mark, the bar by its exact caption. aboutToShow is not
// emitted here, so a bar comes back with the enabled state it already has. Gives nullptr when
// nothing matches.
QAction* barOf(QMenuBar& bar, const QString& pad, const QString& caption)
{
    for (QAction* p : bar.actions())
        if (p->text().remove(QLatin1Char('&')) == pad)
            for (QAction* a : p->menu()->actions())
                if (a->text() == caption)
                    return a;
    return nullptr;
}

TEST(MainMenuBar, PadsWithHotKeysAndBarsDispatchTheirActions)
{
    AppState app;
    Recorder rec;
    QMenuBar bar;
    menudufo(bar, app, rec);
    QStringList pads;
    for (QAction* p : bar.actions())
        pads << p->text();
    EXPECT_EQ(pads, (QStringList{QStringLiteral("&Konec"), QStringLiteral("&Nástroje"), QStringLiteral("&Sestavy"),
                                 QStringLiteral("&Závěrka"), QStringLiteral("&Nastavení"), QStringLiteral("&Správa")}));

    barOf(bar, QStringLiteral("Nástroje"), QStringLiteral("Pracovníci"))->trigger();
    barOf(bar, QStringLiteral("Správa"), QStringLiteral("Oprava struktur"))->trigger();
    barOf(bar, QStringLiteral("Správa"), QStringLiteral("Prostředí"))->trigger();
    // Only looked up, not triggered, so it adds no line to the calls compared below. The two
    // spaces belong to the caption, as the match is exact.
    ASSERT_TRUE(barOf(bar, QStringLiteral("Správa"), QStringLiteral("Oprava  dat pro program Antivirus")));
    EXPECT_EQ(rec.calls, (QStringList{QStringLiteral("frm_reg fmprac"), QStringLiteral("program opravas 1"),
                                      QStringLiteral("vq prostrw")}));

    // The bar depends on icfmul. No menu is opened here, so aboutToShow is emitted by hand after
    // the flag changes to have the state read again. This loop compares the pad with its "&",
    // unlike barOf.
    QAction* choice = barOf(bar, QStringLiteral("Nástroje"), QStringLiteral("Výběr firmy"));
    EXPECT_FALSE(choice->isEnabled());
    app.icfmul = true;
    for (QAction* p : bar.actions())
        if (p->text() == QStringLiteral("&Nástroje"))
            emit p->menu()->aboutToShow();
    EXPECT_TRUE(choice->isEnabled());
}

TEST(BackgroundWindow, LabelsBeforeAndAfterAssignment)
{
    AppState app;
    fmpozadi w(app);
    EXPECT_EQ(w.lbl_FIRMA->text(), QStringLiteral("Firma:"));
    EXPECT_EQ(w.lbl_OBDOBI->text(), QStringLiteral("Aktuální období:"));
    EXPECT_EQ(w.lbl_dny->text(), QStringLiteral("Počet dnů:"));
    w.setXx_firma(QStringLiteral("  Stavby Novák  "));
    // Month 13 shows that the period is split by digits and not checked as a calendar date: 202513
    // becomes 2025/13. The company's name is trimmed, while the text of the days keeps its leading
    // space, hence the two spaces after the colon.
    w.setXx_obdobi(202513);
    w.setXx_dny(QStringLiteral(" 22 pracovních dnů + 1 svátek"));
    EXPECT_EQ(w.lbl_FIRMA->text(), QStringLiteral("Stavby Novák"));
    EXPECT_EQ(w.lbl_OBDOBI->text(), QStringLiteral("Účetní období: 2025/13"));
    EXPECT_EQ(w.lbl_dny->text(), QStringLiteral("Počet dnů:  22 pracovních dnů + 1 svátek"));
    EXPECT_EQ(w.xx_obdobi(), 202513);

    QStringList labels;
    for (const WebLink& l : webLinks(true))
        labels << l.label;
    EXPECT_EQ(labels.size(), 19);
    EXPECT_TRUE(labels.contains(QStringLiteral("MF portál MOJE DANĚ:")));
    EXPECT_FALSE(webLinks(false).isEmpty());
    // A fixed index pins the order of the shorter list too, not just its content.
    EXPECT_EQ(webLinks(false)[8].label, QStringLiteral("MF e-podání:"));
}

TEST(BackgroundWindow, StaysBehindTheSubWindowsAndFollowsTheCompany)
{
    AppState app;
    app.firma = QStringLiteral("Alfa");
    app.obdobi = Period(202503);
    app.tdnu = QStringLiteral(" 21 pracovních dnů");
    ProgramStartupUi ui(app);
    ui.createDesktop(app);
    ui.showBackground(app);
    QMdiArea& mdi = *ui.mdiArea();
    QMdiSubWindow* sub = mdi.addSubWindow(new QLabel(QStringLiteral("okno")));
    sub->show();
    QApplication::processEvents();
    // The test never sets this callback itself, so it must come from the calls on ui above.
    // Calling it fills the labels from app; the month keeps its zero, 202503 giving 2025/03.
    ASSERT_TRUE(app.showCompanyOnBackground);
    app.showCompanyOnBackground();
    EXPECT_EQ(ui.background()->lbl_FIRMA->text(), QStringLiteral("Alfa"));
    EXPECT_EQ(ui.background()->lbl_OBDOBI->text(), QStringLiteral("Účetní období: 2025/03"));
    // A click could raise the window, so the order is read after it. Qt keeps a widget's children
    // in stacking order, lowest first, so the smaller index means that the background lies below.
    QTest::mouseClick(ui.background(), Qt::LeftButton);
    const QObjectList order = mdi.viewport()->children();
    EXPECT_LT(order.indexOf(ui.background()), order.indexOf(sub));
    EXPECT_FALSE(mdi.subWindowList().contains(nullptr));
    EXPECT_EQ(mdi.subWindowList().size(), 1);   // never a sub-window of its own
    shoot(ui.mainWindow(), "frm_app");
    ui.mainWindow().closing = true;
}

TEST(FolderDialog, BoxesEditTheGlobalsAndTheAnswerIsVolba)
{
    AppState app;
    setFolderDefaults(app);
    {
        // The boxes are reached by position, so the order of the captions is part of what is
        // checked: paths[1], used again in the cases below, is "Data:".
        fmcesty d(app);
        QStringList captions;
        for (vq_getdir* b : d.paths)
            captions << b->vq_label1->text();
        EXPECT_EQ(captions, (QStringList{QStringLiteral("Uživatelé,..."), QStringLiteral("Data:"),
                                         QStringLiteral("Exporty:"), QStringLiteral("Importy:"),
                                         QStringLiteral("Zálohy:"), QStringLiteral("EXE soubor:"),
                                         QStringLiteral("HELP:"), QStringLiteral("Prázdná data:"),
                                         QStringLiteral("Uživ.sestavy:")}));
        EXPECT_EQ(d.paths[1]->vq_tbox1->text(), QStringLiteral("DATA\\"));
        d.show();
        shoot(d, "fmcesty");
    }

    // Closing the window counts as "ano" and gives 1, while Esc counts as "ne" and gives 2.
    const struct {
        const char* how;
        int volba;
    } cases[] = {{"ano", 1}, {"ne", 2}, {"close", 1}, {"esc", 2}};
    for (const auto& c : cases) {
        // Each round starts from the defaults again. Otherwise the folder typed in the round
        // before would still be in app, and the last check would pass even if the typing had no
        // effect.
        setFolderDefaults(app);
        // The hook must exist before runFolderDialog, which returns only once the dialog has been
        // answered. The cast is unchecked because no other dialog is expected in this call.
        ui::ScopedModalHook hook([&](QDialog& dialog) {
            auto& d = static_cast<fmcesty&>(dialog);
            QLineEdit* data = d.paths[1]->vq_tbox1;
            // With the old text selected, the typed folder replaces "DATA\" instead of being added
            // to it.
            data->selectAll();
            QTest::keyClicks(data, QStringLiteral("JINA\\"));
            QTest::keyClick(data, Qt::Key_Return);
            const QString how = QString::fromLatin1(c.how);
            if (how == QStringLiteral("ano"))
                d.ano->click();
            else if (how == QStringLiteral("ne"))
                d.ne->click();
            else if (how == QStringLiteral("close"))
                d.close();
            else
                QTest::keyClick(&d, Qt::Key_Escape);
        });
        EXPECT_EQ(runFolderDialog(app), c.volba) << c.how;
        EXPECT_EQ(app.ccfcis, QStringLiteral("JINA\\")) << c.how;   // in force whatever the answer
    }
}

}  // namespace
