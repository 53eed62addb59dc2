// The print dialog driven as a user would, through the modal hook.
#include "vq_class/ui/print/fm_tiskw.h"

#include "platform/ui/modal.h"
#include "print_fixture.h"
#include "../ui/controls/gui.h"
#include "vq_class/ui/controls/base_controls.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

using namespace dufo;
using namespace dufo::print;

namespace {

// Runs the real window and records only what leaves it. tiskw shows fm_tiskw through `runner`, a
// modal hook plays the user while the window is open, and the results are read from `output.calls`
// and `mail.sent`. The ureporty row gives r0slm one variant, slm_a, which is what makes the
// variant row of the dialog appear.
struct PrintDialog : test::PrintFixture {
    QApplication& qapp = test::application();
    std::unique_ptr<QtPrintDialogRunner> runner;
    void SetUp() override
    {
        PrintFixture::SetUp();
        runner = std::make_unique<QtPrintDialogRunner>(app);
        app.tiskwDialog = runner.get();
        layout(QStringLiteral("r0slm.json"));
        layout(QStringLiteral("rep/slm_a.json"));
        ureporty({{"R0SLM", 1, "slm_a", "Seznam podle středisek", false}});
    }
};

// Selecting everything first makes the typed digits replace the old value instead of joining it.
// interpretText() then takes the typed text over at once, without waiting for Enter or a loss of
// focus.
void setSpin(QSpinBox* s, const QString& text)
{
    s->setFocus();
    s->selectAll();
    QTest::keyClicks(s, text);
    s->interpretText();
}

}  // namespace

TEST_F(PrintDialog, ShowsItsControlsAndPrintsWhatTheUserSet)
{
    // The window is expected twice, because the preview closes it and tiskw opens it again. The
    // hook tells the two visits apart by this count.
    int shown = 0;
    QStringList texts;
    {
        ui::ScopedModalHook hook([&](QDialog& d) {
            ++shown;
            auto& f = static_cast<fm_tiskw&>(d);
            if (shown == 1) {
                // Only collected here and compared after tiskw has returned; the order must match
                // that of the expected list below.
                texts = {f.windowTitle(), f.lblTiskarna->text(), f.frmTiskarna->toolTip(), f.lblSestava->text(),
                         f.cmdEdit->toolTip(), f.lblKopie->text(), f.frmKopie->toolTip(), f.lblStranky->text(),
                         f.frmStranky->toolTip(), f.cmdTisk->text(), f.cmdTisk->toolTip(), f.cmdTisk->statusTip(),
                         f.cmdNahled->text(), f.cmdNahled->toolTip(), f.cmdKonec->text(), f.cmdKonec->toolTip()};
                EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
                EXPECT_FALSE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
                EXPECT_TRUE(f.frmSestava->isVisible());
                // Two printers and the export, which comes last.
                EXPECT_EQ(f.cboTiskarna->count(), 3);
                EXPECT_EQ(f.cboTiskarna->itemText(2), QStringLiteral(" Export do souboru"));
                EXPECT_EQ(f.cboTiskarna->currentText(), QStringLiteral(" Laser B"));
                EXPECT_EQ(f.spnKopie->maximum(), 999);
                EXPECT_EQ(f.spnDo->maximum(), 9999);
                EXPECT_EQ(f.spnDo->value(), 9999);
                // Entry 0 is the standard layout, which cannot be edited from here. Only the
                // user's variant at index 1 enables the button.
                EXPECT_FALSE(f.cmdEdit->isEnabled());
                f.cboSestava->setCurrentIndex(1);
                EXPECT_TRUE(f.cmdEdit->isEnabled());
                f.cboTiskarna->setCurrentIndex(0);
                setSpin(f.spnKopie, QStringLiteral("2"));
                // The range is typed reversed on purpose, from 5 to 3; the recorded call must show
                // 5 to 5.
                setSpin(f.spnOd, QStringLiteral("5"));
                setSpin(f.spnDo, QStringLiteral("3"));
                QTest::mouseClick(f.cmdTisk, Qt::LeftButton);
                EXPECT_TRUE(f.isVisible());  // the dialog stays open after printing
                // Unlike printing, the preview ends this visit, so it has to be the last step of
                // the branch.
                QTest::mouseClick(f.cmdNahled, Qt::LeftButton);
            } else {
                // back after the preview, with what was set
                EXPECT_EQ(f.cboSestava->currentIndex(), 1);
                EXPECT_EQ(f.spnKopie->value(), 2);
                QTest::keyClick(&f, Qt::Key_Escape);
            }
        });
        // True because something was printed, although the user finally left with Escape.
        EXPECT_TRUE(tiskw(app, QStringLiteral("r0slm")));
    }
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Tisk sestavy"), QStringLiteral("Tisk na tiskárnu:"),
                                  QStringLiteral("Nastavit výchozí tiskárnu"), QStringLiteral("Sestava:"),
                                  QStringLiteral("Editace vybrané uživatelské sestavy."), QStringLiteral("Kopie:"),
                                  QStringLiteral("Nastavit počet kopií sestavy"), QStringLiteral("Stránky od - do:"),
                                  QStringLiteral("Nastavit první a poslední stránku pro tisk"), QStringLiteral("Tisk"),
                                  QStringLiteral("Vytisknout sestavu na tiskárně"),
                                  QStringLiteral("Tisk sestavy podle zadaných podmínek:"), QStringLiteral("Náhled"),
                                  QStringLiteral("Zobrazit sestavu na obrazovce"), QStringLiteral("Konec"),
                                  QStringLiteral("Vrátit se do předcházející nabídky")}));
    ASSERT_EQ(output.calls.size(), 2);
    EXPECT_EQ(output.calls[0].what, QStringLiteral("print"));
    // The list shows printer names with a leading blank, but the output must get the bare name.
    EXPECT_EQ(output.calls[0].printer, QStringLiteral("Laser A"));
    EXPECT_EQ(output.calls[0].job.layout, QStringLiteral("slm_a"));
    EXPECT_EQ(output.calls[0].copies, 2);
    EXPECT_EQ(output.calls[0].first, 5);
    EXPECT_EQ(output.calls[0].last, 5);
    EXPECT_EQ(output.calls[1].what, QStringLiteral("preview"));
    // The printer used was stored under the start folder, so it can be offered the next time.
    EXPECT_EQ(readRememberedPrinter(start(), QString()), QStringLiteral("Laser A"));
}

TEST_F(PrintDialog, ExportsToTheFileChosenAndHandsItToMail)
{
    QDir(start()).mkpath(QStringLiteral("vystup"));
    const QString file = path(QStringLiteral("vystup/pasky.htm"));
    // Three calls in all: the print dialog and two file dialogs. The hook is re-entered, since
    // each click on cmdTisk opens a file dialog while the outer call is still running.
    int dialogs_seen = 0;
    bool cancelled = false;
    {
        ui::ScopedModalHook hook([&](QDialog& d) {
            ++dialogs_seen;
            // This test has to come before the cast to fm_tiskw below, which is unchecked and
            // would be wrong for a file dialog.
            if (auto* fd = qobject_cast<QFileDialog*>(&d)) {
                EXPECT_EQ(fd->windowTitle(), QStringLiteral("Vyberte soubor"));
                EXPECT_EQ(fd->nameFilters().size(), 3);
                if (!cancelled) {
                    cancelled = true;
                    // done() is protected in QFileDialog but public in QDialog, so it is called
                    // through the base. Being virtual, it still runs the file dialog's own
                    // version.
                    static_cast<QDialog&>(*fd).done(QDialog::Rejected);
                    return;
                }
                fd->selectFile(file);
                static_cast<QDialog&>(*fd).done(QDialog::Accepted);
                return;
            }
            auto& f = static_cast<fm_tiskw&>(d);
            EXPECT_FALSE(f.frmSestava->isHidden());
            f.cboTiskarna->setCurrentIndex(2);
            QTest::mouseClick(f.cmdTisk, Qt::LeftButton);  // cancelled: nothing happens
            EXPECT_TRUE(output.calls.isEmpty());
            // The second click gets a new file dialog, and as `cancelled` is now set, this one is
            // accepted.
            QTest::mouseClick(f.cmdTisk, Qt::LeftButton);
            EXPECT_TRUE(f.isVisible());
            // The window must still be on top after the file dialogs have come and gone.
            EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
            f.cmdKonec->click();
        });
        EXPECT_TRUE(tiskw(app, QStringLiteral("r0slm")));
    }
    EXPECT_EQ(dialogs_seen, 3);
    ASSERT_EQ(output.calls.size(), 1);
    // The type follows from the file's ending, .htm.
    EXPECT_EQ(output.calls[0].request.type, QStringLiteral("HTML"));
    EXPECT_EQ(output.calls[0].request.file, file);
    ASSERT_EQ(mail.sent.size(), 1);
    // The subject is the bare file name, without the folder.
    EXPECT_EQ(mail.sent[0].subject, QStringLiteral("pasky.htm"));
}

TEST_F(PrintDialog, WithoutVariantsTheVariantRowIsHiddenAndTheDialogShorter)
{
    // Each height is filled only if the dialog came up in that form. Were the variant row visible
    // both times, `without` would stay 0 and the check below would fail.
    int withVariants = 0, without = 0;
    {
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto& f = static_cast<fm_tiskw&>(d);
            (f.frmSestava->isVisible() ? withVariants : without) = f.height();
            f.cmdKonec->click();
        });
        // False, because the user left without printing or exporting anything.
        EXPECT_FALSE(tiskw(app, QStringLiteral("r0slm")));
        // This layout has no ureporty row and therefore no variants to offer.
        layout(QStringLiteral("r1slm.json"));
        EXPECT_FALSE(tiskw(app, QStringLiteral("r1slm")));
    }
    EXPECT_GT(withVariants, 0);
    EXPECT_GT(without, 0);
    EXPECT_LT(without, withVariants);
}
