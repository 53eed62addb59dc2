// The clerk's month on a fresh demo installation, made as `dufo --demo` makes it, through the
// program's own windows offscreen: the sign-in, the payroll hub from the menu, the payslips of
// the print panel exported to PDF and read back with pdftotext, the preview of one payslip, the
// month close, a backup and its restore.
#include "outputs/ui/panel/fmtiskv.h"
#include "outputs/ui/panel/panel_widget.h"
#include "monthly/ui/hub/fmvyplaty.h"
#include "payroll/ui/close/fmuzavm.h"
#include "platform/report/ui/preview.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/file/paths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/modal.h"
#include "service/ui/backup/fmzaloha_unzip.h"
#include "service/ui/backup/fmzaloha_zip.h"
#include "service/ui/backup/folder_box.h"
#include "shell/demo/demo.h"
#include "shell/installation.h"
#include "shell/startup/startup.h"
#include "forms/ui/desktop.h"
#include "shell/ui/startup/program_hooks.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/ui/mail/fm_mail.h"
#include "vq_class/ui/print/engine_output.h"
#include "vq_class/ui/print/fm_tiskw.h"
#include "vq_class/ui/users/fm_login.h"
#include "vq_class/vq_proc.h"

#include "tests/table_rows.h"
#include "ui_application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <map>

using namespace dufo;

namespace {

const auto* const kApplication = ::testing::AddGlobalTestEnvironment(new test::ApplicationEnvironment);

// Says yes to every question, as a clerk who goes on; records what was shown.
class Clerk : public ui::ScriptedDialogs {
public:
    ui::Answer message(const ui::MessageBox& box) override
    {
        if (box.buttons == ui::Buttons::YesNo)
            answerNext(ui::Answer::Yes);
        return ScriptedDialogs::message(box);
    }
    QString texts() const
    {
        QStringList out;
        for (const Shown& s : messages())
            out << s.box.text;
        return out.join(QStringLiteral(" | "));
    }
};

using Row = std::map<QString, Value>;
using Tables = std::map<QString, std::vector<Row>>;

std::vector<Row> rowsOf(const QString& path) { return test::storedRows(path); }

// Every table of a folder, by its name in capitals.
Tables tablesOf(const QString& folder)
{
    Tables out;
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files))
        if (f.suffix().compare(QLatin1String("dbf"), Qt::CaseInsensitive) == 0)
            out[f.fileName().toUpper()] = rowsOf(f.filePath());
    return out;
}

// A text without blanks, and a sum as a payslip may print it ("12 345.00" or "12 345,00").
QString squeezed(QString s)
{
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return s;
}
bool showsAmount(const QString& squeezedText, const Decimal& d)
{
    const QString dot = d.toString(2);
    QString comma = dot;
    comma.replace(u'.', u',');
    return squeezedText.contains(dot) || squeezedText.contains(comma);
}

struct ClerkMonth : ::testing::Test {
    QTemporaryDir dir;
    QString start;
    QString previousCurrent = QDir::currentPath();
    Clerk clerk;
    AppState state;
    ProgramStartupUi* shown = nullptr;
    std::unique_ptr<ProgramStartupUi> ui;
    std::unique_ptr<print::ProgramPrinting> printing;
    std::function<void()> script;
    bool scriptRan = false;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // As `dufo --demo` does: the demo's start folder, the demo made there, its folders.
        qputenv("DUFO_DEMO_DIR", dir.filePath(QStringLiteral("demo")).toLocal8Bit());
        start = demoStartFolder();
        demo::DemoOptions options;
        options.version = QStringLiteral(DUFO_VERSION);
        QString error;
        ASSERT_TRUE(demo::ensureDemo(start, options, &error)) << error.toStdString();
        ASSERT_TRUE(Installation{start}.ensureFolders(&error)) << error.toStdString();
        QDir::setCurrent(start);
        state.startFolder = start;
        state.vq_verze = QStringLiteral(DUFO_VERSION);
        state.dialogs = &clerk;
        state.quit = [] { QCoreApplication::exit(0); };

        StartupHooks hooks = programHooks(state, shown);
        auto windows = hooks.registerWindows;
        hooks.registerWindows = [this, windows](forms::Desktop& d) {
            windows(d);
            QTimer::singleShot(0, [this] {
                scriptRan = true;
                script();
            });
        };
        ui = std::make_unique<ProgramStartupUi>(state, std::move(hooks));
        shown = ui.get();
        printing = std::make_unique<print::ProgramPrinting>(state, &ui->mainWindow());
    }
    void TearDown() override
    {
        printing.reset();
        ui.reset();
        EXPECT_TRUE(state.vq->session().closeAll());
        QDir::setCurrent(previousCurrent);
        qunsetenv("DUFO_DEMO_DIR");
    }

    QAction* bar(const QString& pad, const QString& caption)
    {
        for (QAction* p : ui->mainWindow().menuBar()->actions())
            if (p->text().remove(QLatin1Char('&')) == pad) {
                emit p->menu()->aboutToShow();
                for (QAction* a : p->menu()->actions())
                    if (a->text() == caption)
                        return a;
            }
        ADD_FAILURE() << "no bar " << caption.toStdString();
        return nullptr;
    }
    QString companyFolder() const
    {
        return paths::resolveExisting(state.ccfcis, state.startFolder).value_or(QString());
    }
    QString table(const QString& name) const
    {
        return paths::resolveExisting(name, companyFolder(), QStringLiteral("dbf")).value_or(QString());
    }
    monthly::fmvyplaty* hub() const { return ui->mainWindow().findChild<monthly::fmvyplaty*>(); }
};

// What each modal window of the month does when it comes up.
struct Modals {
    std::function<void(outputs::fmtiskv&, QDialog&)> panel;
    std::function<void(print::fm_tiskw&)> printDialog;
    QString exportFile;
    QStringList previews;  // the status lines of the previews shown
    QString backupFolder, backupName;
    QStringList seen;
    bool mailShown = false;

    void operator()(QDialog& d)
    {
        seen << QString::fromLatin1(d.metaObject()->className());
        if (auto* f = dynamic_cast<users::fm_login*>(&d)) {
            f->activateWindow();
            QApplication::setActiveWindow(f);
            f->jmeno()->setFocus();
            f->jmeno()->setText(demo::adminName());  // keyClicks types ASCII only
            QTest::keyClick(f->jmeno(), Qt::Key_Tab);
            QTest::mouseClick(f->prihlasit(), Qt::LeftButton);
        } else if (auto* p = d.findChild<outputs::fmtiskv*>()) {
            panel(*p, d);
        } else if (auto* t = dynamic_cast<print::fm_tiskw*>(&d)) {
            printDialog(*t);
        } else if (auto* fd = qobject_cast<QFileDialog*>(&d)) {
            fd->selectFile(exportFile);
            static_cast<QDialog&>(*fd).done(QDialog::Accepted);
        } else if (dynamic_cast<fm_mail*>(&d)) {
            mailShown = true;
            d.reject();
        } else if (auto* pw = dynamic_cast<report::PreviewWindow*>(&d)) {
            previews << pw->findChildren<QLabel*>().last()->text();
            for (QLabel* l : pw->findChildren<QLabel*>())
                if (l->text().startsWith(QStringLiteral("Strana")))
                    previews.last() = l->text();
            d.reject();
        } else if (auto* u = dynamic_cast<fmuzavm*>(&d)) {
            QTest::mouseClick(u->ok(), Qt::LeftButton);
        } else if (auto* z = dynamic_cast<fmzaloha_zip*>(&d)) {
            backupFolder = z->slozka()->text();
            backupName = z->soubor()->text();
            QTest::mouseClick(z->vytvorit(), Qt::LeftButton);
        } else if (auto* r = dynamic_cast<fmzaloha_unzip*>(&d)) {
            const int i = r->soubor()->findText(backupName + QStringLiteral(".ZIP"), Qt::MatchFixedString);
            EXPECT_GE(i, 0) << "the backup is not listed";
            r->soubor()->setCurrentIndex(std::max(i, 0));
            QTest::mouseClick(r->obnovit(), Qt::LeftButton);
        } else {
            ADD_FAILURE() << "unexpected window " << d.metaObject()->className() << " " << d.windowTitle().toStdString();
            d.reject();
        }
    }
};

TEST_F(ClerkMonth, PayslipsToPdfPreviewCloseBackupAndRestoreThroughTheWindows)
{
    Modals modals;
    modals.exportFile = dir.filePath(QStringLiteral("pasky.pdf"));
    QString pdfPassword;
    int period = 0, periodAfter = 0;
    Tables beforeBackup, afterRestore;
    std::vector<Row> runRows, pracRows, slmRows;  // as the run stored them
    qint64 previewed = 0;

    script = [&] {
        period = state.obdobi.toInt();
        // The hub from the menu.
        bar(QStringLiteral("Nástroje"), QStringLiteral("Výplaty"))->trigger();
        monthly::fmvyplaty* h = hub();
        ASSERT_TRUE(h) << clerk.texts().toStdString();
        ASSERT_EQ(h->obdobi, period);

        // The print panel: the payslips to a PDF file through the print dialog's export entry,
        // then the payslip of one employee in the preview.
        int step = 0;
        modals.printDialog = [&](print::fm_tiskw& t) {
            if (step == 0) {
                const int exportEntry = t.cboTiskarna->findText(QStringLiteral(" Export do souboru"));
                ASSERT_GE(exportEntry, 0);
                t.cboTiskarna->setCurrentIndex(exportEntry);
                QTest::mouseClick(t.cmdTisk, Qt::LeftButton);
                t.cmdKonec->click();
            } else if (step == 1) {
                step = 2;  // the dialog comes back after the preview
                QTest::mouseClick(t.cmdNahled, Qt::LeftButton);
            } else {
                t.cmdKonec->click();
            }
        };
        modals.panel = [&](outputs::fmtiskv& p, QDialog& d) {
            outputs::PanelWidget* pw = p.panelWidget();
            QAbstractButton* pasky = pw->button(QString(), QStringLiteral("Pásky"));
            ASSERT_TRUE(pasky);
            pasky->click();
            // One employee: the first of the run, typed into the range.
            step = 1;
            previewed = 0;
            for (const Row& r : rowsOf(table(QStringLiteral("MESIC"))))
                if (!previewed)
                    previewed = r.at(QStringLiteral("DPRAC")).integer();
            for (QLineEdit* e : {pw->prac1(), pw->prac2()}) {
                e->clear();
                QTest::keyClicks(e, QString::number(previewed));
            }
            pasky->click();
            QTest::keyClick(&d, Qt::Key_Escape);
        };
        pdfPassword = state.xxheslo_pdf.trimmed();
        QAbstractButton* tisk = h->button(QStringLiteral("Tisk výplat"));
        ASSERT_TRUE(tisk);
        tisk->click();
        ASSERT_TRUE(QFileInfo(modals.exportFile).isFile()) << clerk.texts().toStdString();
        runRows = rowsOf(table(QStringLiteral("MESIC")));
        pracRows = rowsOf(table(QStringLiteral("PRAC")));
        slmRows = rowsOf(table(QStringLiteral("SLM")));

        // The hub closed as the clerk does (Esc), then the month close from the menu.
        QTest::keyClick(h->grid(), Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(ui->desktop()->forms().posledni(), 0);
        bar(QStringLiteral("Závěrka"), QStringLiteral("Uzavření měsíce"))->trigger();
        periodAfter = state.obdobi.toInt();

        // A backup, a change made after it, and the restore of the backup.
        bar(QStringLiteral("Správa"), QStringLiteral("Záloha dat"))->trigger();
        EXPECT_TRUE(state.vq->session().closeAll());
        beforeBackup = tablesOf(companyFolder());
        {
            TableOptions o;
            o.share = ShareMode::Exclusive;
            auto prac = Table::open(table(QStringLiteral("PRAC")), o);
            ASSERT_TRUE(prac);
            ASSERT_TRUE(prac->setDeleted(1, true));
        }
        ASSERT_NE(tablesOf(companyFolder()), beforeBackup);
        bar(QStringLiteral("Správa"), QStringLiteral("Obnovení ze záloh"))->trigger();
        EXPECT_TRUE(state.vq->session().closeAll());
        afterRestore = tablesOf(companyFolder());

        ui->konec();
    };
    ui::ScopedModalHook hook(std::ref(modals));
    const StartupEnd end = Startup(state, *ui, {QString(), dir.path(), dir.filePath(QStringLiteral("pracoviste.cfg")),
                                                QDate(2025, 11, 20)})
                               .run();
    EXPECT_EQ(end, StartupEnd::Regular);
    ASSERT_TRUE(scriptRan);
    ASSERT_FALSE(HasFatalFailure());
    const QString shownTexts = clerk.texts();
    EXPECT_TRUE(clerk.errors().isEmpty()) << clerk.errors().first().text.toStdString();

    // With DUFO_MONTH_PDF=<file> the panel's PDF is also kept there to look at.
    if (qEnvironmentVariableIsSet("DUFO_MONTH_PDF")) {
        QFile::remove(qEnvironmentVariable("DUFO_MONTH_PDF"));
        EXPECT_TRUE(QFile::copy(modals.exportFile, qEnvironmentVariable("DUFO_MONTH_PDF")));
    }

    // The PDF holds every employee of the run with his lines and his net pay.
    QStringList args{QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (!pdfPassword.isEmpty())
        args << QStringLiteral("-upw") << pdfPassword;
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), args << modals.exportFile << QStringLiteral("-"));
    ASSERT_TRUE(pdftotext.waitForFinished(60000));
    ASSERT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());

    // The run as it stored itself: MESIC.DBF its rows, PRAC the net pay, SLM what is not printed.
    std::map<qint64, std::vector<Row>> lines;
    for (Row& r : runRows)
        lines[r.at(QStringLiteral("DPRAC")).integer()].push_back(r);
    ASSERT_FALSE(lines.empty());
    std::map<int, Row> slm;
    for (Row& r : slmRows)
        slm[int(r.at(QStringLiteral("LCIS")).integer())] = r;
    std::map<qint64, Row> people;
    for (Row& r : pracRows)
        people.emplace(r.at(QStringLiteral("CCIS")).integer(), r);

    // Each employee's part of the text: from his number and name (two may share a name) to the
    // next employee's.
    std::map<qsizetype, qint64> starts;
    for (const auto& [ccis, rows] : lines) {
        ASSERT_TRUE(people.count(ccis)) << ccis;
        const Row& p = people[ccis];
        const QString name = p.at(QStringLiteral("CPRI")).text().trimmed() + u' ' + p.at(QStringLiteral("CJME")).text().trimmed();
        const QRegularExpression heading(QStringLiteral("(?<![0-9])%1[^0-9]{1,30}?%2")
                                             .arg(ccis)
                                             .arg(QRegularExpression::escape(name)));
        const qsizetype at = text.indexOf(heading);
        EXPECT_GE(at, 0) << "no payslip of " << name.toStdString();
        if (at >= 0)
            starts[at] = ccis;
    }
    for (auto it = starts.begin(); it != starts.end(); ++it) {
        const auto next = std::next(it);
        const QString part = squeezed(text.mid(it->first, next == starts.end() ? -1 : next->first - it->first));
        const qint64 ccis = it->second;
        int shownLines = 0;
        for (const Row& r : lines[ccis]) {
            const int dslm = int(r.at(QStringLiteral("DSLM")).integer());
            const bool hidden = slm.count(dslm) && slm[dslm].at(QStringLiteral("LNETISK")).logical();
            if (dslm <= 0 || hidden)
                continue;
            ++shownLines;
            const Decimal castka = r.at(QStringLiteral("DCASTKA")).number();
            EXPECT_TRUE(showsAmount(part, castka)) << ccis << " line " << dslm << " " << castka.toString(2).toStdString();
            if (slm.count(dslm) && !slm[dslm].at(QStringLiteral("LNAZ")).text().trimmed().isEmpty())
                EXPECT_TRUE(part.contains(squeezed(slm[dslm].at(QStringLiteral("LNAZ")).text())))
                    << ccis << " line " << dslm;
        }
        EXPECT_GT(shownLines, 0) << ccis;
        EXPECT_TRUE(showsAmount(part, people[ccis].at(QStringLiteral("K_VYPLATE")).number()))
            << ccis << " net pay " << people[ccis].at(QStringLiteral("K_VYPLATE")).number().toString(2).toStdString();
    }
    EXPECT_TRUE(modals.mailShown);  // the export is offered to mail

    // The preview showed the one employee's payslip.
    ASSERT_EQ(modals.previews.size(), 1) << modals.seen.join(u',').toStdString();
    const QStringList status = modals.previews[0].split(u' ');
    ASSERT_EQ(status.size(), 4) << modals.previews[0].toStdString();
    EXPECT_EQ(status[1], QStringLiteral("1"));
    EXPECT_GE(status[3].toInt(), 1);
    EXPECT_LT(status[3].toInt(), text.count(u'\f'));  // his pages only, not everybody's

    // The month closed into the next period.
    EXPECT_EQ(periodAfter, period % 100 == 12 ? period + 89 : period + 1) << shownTexts.toStdString();

    // The backup was written and brought the data back as they were.
    EXPECT_FALSE(modals.backupName.isEmpty());
    EXPECT_TRUE(afterRestore == beforeBackup) << shownTexts.toStdString();
}

}  // namespace
