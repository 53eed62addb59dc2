// The batch window: the prepared payslips in the grid, sent row by row to a local SMTP server
// with the progress and each row's result; a look at it with DUFO_SHOTS=<folder>.
#include "outputs/ui/payslips/fmpasky_mapi.h"
#include "platform/mail/mail_test_support.h"
#include "ui_application.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/modal.h"
#include "vq_class/app_state.h"
#include "vq_class/mail/smtp_config.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>

using namespace dufo;

// The test has two rounds. First the example window is used without a modal loop and its rows fail
// for lack of files; then the same table is refilled with two payslips that have files, and the
// window is run modally over them. The server stays up through both, so its message count at the
// end covers both rounds.
TEST(FmPaskyMapi, SendsEveryRowAndShowsEachResult)
{
    test::application();
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    app.dialogs = &dialogs;
    app.startFolder = dir.path();
    QDir(dir.path()).mkpath(QStringLiteral("DATA_NAST"));
    // The third list names the recipients the server refuses. The second round uses that address
    // to get a 550 reply for one row only.
    test::LocalSmtpServer server({}, {}, {QStringLiteral("olga.hruba@example.cz")});
    // The port comes from the running server and is not fixed in the test; 0 would mean that there
    // is nothing to send to.
    ASSERT_GT(server.port(), 0);
    mail::SmtpSettings smtp;
    smtp.host = QStringLiteral("127.0.0.1");
    smtp.port = server.port();
    smtp.tls = mail::TlsMode::None;
    smtp.allowPlain = true;  // the local server has no TLS
    smtp.from = QStringLiteral("mzdy@firma.cz");
    ASSERT_TRUE(saveSmtpSettings(app, smtp));

    outputs::fmpasky_mapi* shown = outputs::exampleBatchWindow(app, nullptr);
    ASSERT_TRUE(shown);
    // The window was made without a parent, so no Qt object would delete it. The pointer owns it
    // and lets the test destroy it before the second round.
    std::unique_ptr<outputs::fmpasky_mapi> window(shown);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Odeslání pásek e-mailem"));
    EXPECT_EQ(window->grid()->model()->rowCount(), 3);
    EXPECT_EQ(window->grid()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Email"));
    EXPECT_EQ(window->grid()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Soubor"));
    if (qEnvironmentVariableIsSet("DUFO_SHOTS")) {
        QApplication::processEvents();
        window->grab().save(qEnvironmentVariable("DUFO_SHOTS") + QStringLiteral("/fmpasky_mapi.png"));
    }

    // The example rows have no files: nothing goes, each row says why; with files they go.
    QTest::mouseClick(window->odeslat(), Qt::LeftButton);
    EXPECT_TRUE(server.messages().isEmpty());
    // The area is looked up in the app's session, not in the window, and is still used after the
    // window is gone.
    WorkArea* list = app.vq->session().area(QStringLiteral("ODESLAT_EML"));
    ASSERT_TRUE(list);
    list->goTop();
    EXPECT_EQ(list->value(u"STAV")->text().trimmed(), QStringLiteral("soubor P_7_Novakova_202503.PDF chybí"));
    // Progress counts the rows dealt with, not the mails sent: it reaches 3 although nothing went
    // out.
    EXPECT_EQ(window->progress()->value(), 3);
    EXPECT_EQ(window->stav()->text(), QStringLiteral("Odesláno 0, neodesláno 3"));
    // A finished run cannot be started again from the same window; only closing is left.
    EXPECT_FALSE(window->odeslat()->isEnabled());
    EXPECT_TRUE(window->konec()->isEnabled());
    window.reset();

    // Two payslips whose files are there, one to an address the server refuses; run modally.
    QList<outputs::PreparedPayslip> rows;
    for (const char* to : {"jana@example.cz", "olga.hruba@example.cz"}) {
        outputs::PreparedPayslip p;
        p.email = QString::fromLatin1(to);
        // The size is read before the row is added, so the names are P_1_202503 and P_2_202503.
        // This name has no extension; the full path below adds it.
        p.soubor = QStringLiteral("P_%1_202503").arg(rows.size() + 1);
        p.file = dir.filePath(p.soubor + QStringLiteral(".PDF"));
        p.subject = QStringLiteral("Výplatní páska ") + p.soubor;
        p.text = QStringLiteral("V příloze najdete výplatní pásku.");
        QFile f(p.file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A bare header is enough here, as the first round failed only because the files did not
        // exist.
        f.write("%PDF-1.4\n");
        rows << p;
    }
    // The example rows are cleared first so that the table and the list of payslips have the same
    // length and order. The batch gets both, and a row's state must belong to the payslip with the
    // same index.
    ASSERT_TRUE(list->table().zap());
    for (const auto& p : rows)
        ASSERT_TRUE(list->append({{0, Value(p.email)}, {1, Value(p.soubor)}, {2, Value(p.subject)}}));
    outputs::PayslipBatch batch(app, rows, list);
    QStringList states;
    {
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto* w = dynamic_cast<outputs::fmpasky_mapi*>(&d);
            ASSERT_TRUE(w);
            QTest::mouseClick(w->odeslat(), Qt::LeftButton);
            // The states can be read right after the click, because sending has finished by the
            // time it returns. The flag from goTop and skip ends the loop on an empty table or
            // after the last row.
            for (bool more = list->goTop(); more && !list->eof(); more = list->skip(1))
                states << list->value(u"STAV")->text().trimmed();
            if (qEnvironmentVariableIsSet("DUFO_SHOTS"))
                w->grab().save(qEnvironmentVariable("DUFO_SHOTS") + QStringLiteral("/fmpasky_mapi-2.png"));
            QTest::mouseClick(w->konec(), Qt::LeftButton);
        });
        // batchWindow returns a function bound to the session, and the second pair of brackets
        // runs it over the batch. The hook must be in place before this, as it does the clicking
        // and closing.
        outputs::batchWindow(app, app.vq->session().id())(batch);
    }
    // A refused recipient affects only its own row, which keeps the reason with the reply code.
    EXPECT_EQ(states, (QStringList{"odeslán", "Poštovní server zprávu odmítl (odpověď 550)."}));
    // Only the accepted mail is counted, as the refused one never became a message on the server.
    ASSERT_EQ(server.messages().size(), 1);
    EXPECT_TRUE(batch.result(0)->sent);
    EXPECT_FALSE(batch.result(1)->sent);
}
