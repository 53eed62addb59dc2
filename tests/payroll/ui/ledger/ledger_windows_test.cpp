// The ledger windows on a small company: opened through the registry, their proposed periods,
// the folder dialogs driven through the modal hook, and Esc.

#include "../../ledger/ledger_fixture.h"

#include "payroll/ui/ledger/fmexpobd.h"
#include "payroll/ui/ledger/fmexport.h"
#include "payroll/ui/ledger/fmhlak.h"
#include "platform/ui/modal.h"
#include "forms/ui/desktop.h"
#include "shell/ui/program/program_table.h"
#include "vq_class/print/print_fixture.h"
#include "vq_class/ui/controls/period_controls.h"

#include "ui_application.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

using namespace dufo;
using namespace dufo::test;

namespace {

struct LedgerWindows : LedgerFixture {
    std::unique_ptr<forms::Desktop> desktop;

    // The order matters: Qt needs the application object before any widget, the desktop is built
    // on the app that the base fixture prepares, and the windows must be registered before open()
    // looks one up by its code.
    void SetUp() override
    {
        application();
        LedgerFixture::SetUp();
        // The only posting lies in 202502, the period the windows are expected to propose.
        post({{202502, 521100, 2, "1500.50", "0", "MZDY-2025/02-SP-Náklady"}});
        desktop = std::make_unique<forms::Desktop>(app);
        registerProgramWindows(*desktop);
        desktop->mainWindow()->resize(1000, 700);
        desktop->mainWindow()->show();
        QApplication::processEvents();
    }
    // Destroys the windows while the app and the dialogs of the base fixture still exist.
    void TearDown() override { desktop.reset(); }

    // Gives null, with a failure recorded, when the code opens nothing or a window of another
    // class. An ASSERT cannot be used in a function that returns a value, so each test asserts the
    // pointer itself before using it.
    template <class W>
    W* open(const char* code)
    {
        auto* w = dynamic_cast<W*>(forms::frm_reg(*desktop, Value(QString::fromLatin1(code))));
        EXPECT_TRUE(w) << code;
        return w;
    }
    // A folder dialog answered with `folder` (empty: cancelled).
    static ui::ModalHook choose(const QString& folder, QString* caption = nullptr)
    {
        // The folder is captured by value, but the caption only as a pointer, so the caller's
        // string must outlive the hook.
        return [folder, caption](QDialog& d) {
            auto* f = qobject_cast<QFileDialog*>(&d);
            ASSERT_TRUE(f);
            // Read while the dialog is still open, before the answer closes it.
            if (caption)
                *caption = f->windowTitle();
            if (folder.isEmpty()) {
                f->reject();
                return;
            }
            f->setDirectory(folder);
            f->selectFile(folder);
            // Called through QDialog because accept() is protected in QFileDialog; being virtual,
            // it still runs the file dialog's own version.
            d.accept();
        };
    }
};

TEST_F(LedgerWindows, ExportWindowProposesThePreviousPeriodAndWritesToTheChosenFolder)
{
    auto* w = open<fmexport>("FMEXPORT");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->periodInput()->value(), 202502);
    EXPECT_EQ(w->periodInput()->maximum(), 202502);
    EXPECT_EQ(w->dosBox()->focusPolicy(), Qt::ClickFocus);  // Tab passes it by
    {
        // The hook is in place before the click, since the click returns only when the modal
        // dialog has been answered. Cancelling must end quietly, without any message.
        ui::ScopedModalHook hook(choose(QString()));
        w->chooseButton()->click();
    }
    EXPECT_TRUE(dialogs.messages().isEmpty());
    QString caption;
    {
        ui::ScopedModalHook hook(choose(dir.path(), &caption));
        w->dosBox()->setChecked(true);
        w->chooseButton()->click();
    }
    EXPECT_EQ(caption, QStringLiteral("Export"));
    const QByteArray raw = bytes(dir.path() + QStringLiteral("/EXPORTHK.DBF"));
    ASSERT_FALSE(raw.isEmpty()) << dialogs.lastText().toStdString();
    // The first byte of a DBF file tells its type. The cast avoids comparing a possibly signed
    // char.
    EXPECT_EQ(std::uint8_t(raw[0]), 0x03);
    QTest::keyClick(w, Qt::Key_Escape);
    // Lets the closing finish before the desktop is asked for its last form; 0 means that none is
    // left.
    QApplication::processEvents();
    EXPECT_EQ(desktop->forms().posledni(), 0);
}

TEST_F(LedgerWindows, JournalButtonsPrintTheirLayouts)
{
    FakeOutput output;
    // Notes the name of each report instead of showing the print dialog, so the clicks return at
    // once.
    struct Runner : print::PrintDialogRunner {
        QStringList reports;
        void run(print::fm_tiskw_logic& d) override { reports << d.report(); }
    } runner;
    // The app keeps plain pointers to these locals, so both are declared before the clicks and
    // live through the whole test.
    app.reportOutput = &output;
    app.tiskwDialog = &runner;
    auto* w = open<fmhlak>("FMHLAK");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->periods()->vq_obdobi1->value(), 202502);
    EXPECT_EQ(w->periods()->vq_obdobi2->maximum(), 202502);
    for (const char* name : {"obraty/celkem", "obraty/strediska", "pohyb/dal", "pohyb/vse/strediska", "denik"}) {
        QPushButton* b = w->button(QString::fromLatin1(name));
        ASSERT_TRUE(b) << name;
        b->click();
    }
    // The reports are compared in the order of the clicks, which ties each button to its own
    // layout.
    EXPECT_EQ(runner.reports, (QStringList{"r0hlak", "r0shlak", "r1hlak", "r1shlak", "r2shlak"}));
    w->button(QStringLiteral("konec"))->click();
    QApplication::processEvents();
    EXPECT_EQ(desktop->forms().posledni(), 0);
}

TEST_F(LedgerWindows, PeriodExportTakesTheChosenFolder)
{
    auto* w = open<fmexpobd>("FMEXPOBD");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->periodInput()->value(), 202502);
    EXPECT_EQ(w->target()->text(), dir.path() + QStringLiteral("/EXPORT/rokdata.dbf"));
    EXPECT_EQ(w->changeButton()->focusPolicy(), Qt::ClickFocus);
    {
        ui::ScopedModalHook hook(choose(dir.path()));
        w->changeButton()->click();
    }
    // Only the folder changes; the file name rokdata.dbf is kept.
    EXPECT_EQ(w->target()->text(), dir.path() + QStringLiteral("/rokdata.dbf"));
    w->exportButton()->click();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Export byl ukončen"));
    // The closing message alone would not prove that the file was written to the new folder.
    EXPECT_TRUE(QFile::exists(dir.path() + QStringLiteral("/rokdata.dbf")));
}

}  // namespace
