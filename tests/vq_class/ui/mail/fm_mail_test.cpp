// The mail window driven as a user would, and the error window's mail link through it.
#include "platform/mail/mail_test_support.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/gui.h"
#include "vq_class/mail/smtp_config.h"
#include "vq_class/ui/mail/fm_mail.h"
#include "vq_class/ui/mail/fm_smtp.h"
#include "vq_class/vq_proc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace dufo;

namespace {

// The application is the first member because Qt needs it before any widget is made. The mail
// program is replaced by a recorder, so the tests read the arguments it was started with and no
// mail leaves the machine.
struct MailWindow : ::testing::Test {
    QApplication& qapp = test::application();
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    test::RecordingMailProgram program;
    QString pdf;

    // The temporary folder serves as the start folder, so the tests do not share files. Opening
    // the PDF for writing is enough to create it, empty, and the attachment then exists on disk.
    MailWindow()
    {
        app.startFolder = dir.path();
        app.dialogs = &dialogs;
        pdf = dir.filePath(QStringLiteral("R0PASKY.pdf"));
        QFile f(pdf);
        f.open(QIODevice::WriteOnly);
    }
    // Finds a widget of the window by its object name. The result is null when the name or the
    // type does not fit, so renaming a widget in a window breaks the tests that look it up here.
    template <class W>
    static W* child(QDialog& d, const char* name)
    {
        return d.findChild<W*>(QString::fromLatin1(name));
    }
};

}  // namespace

TEST_F(MailWindow, ShowsTheAttachmentsAndSendsWhatTheUserTyped)
{
    // These are declared outside the block because the window and the hook are gone when the
    // values are compared.
    bool wasOnTop = false;
    QString title, files;
    {
        ui::ScopedModalHook hook([&](QDialog& d) {
            title = d.windowTitle();
            wasOnTop = d.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            files = child<QPlainTextEdit>(d, "zobr_files")->toPlainText();
            EXPECT_FALSE(child<QCheckBox>(d, "outlook")->isChecked());
            EXPECT_EQ(child<QPushButton>(d, "ulozit")->toolTip(), QStringLiteral("Uložení nastavení poštovního klienta"));
            EXPECT_EQ(child<QPushButton>(d, "ulozit")->focusPolicy(), Qt::ClickFocus);
            QLineEdit* subject = child<QLineEdit>(d, "subject");
            // The subject is already filled with Páska, so it is selected first and the typed text
            // replaces it instead of being added to it.
            subject->selectAll();
            subject->insert(QStringLiteral("Páska za únor"));
            QTest::mouseClick(child<QPushButton>(d, "odeslat"), Qt::LeftButton);
        });
        // The hook must exist before run(), which does not return until the window is closed; the
        // click on odeslat inside the hook closes it.
        fm_mail w(app);
        w.data().addr_to = QStringLiteral("jan@example.cz");
        w.data().subject = QStringLiteral("Páska");
        w.data().text = QStringLiteral("Dobrý den");
        w.att_add(pdf);
        EXPECT_TRUE(w.run());
    }
    EXPECT_EQ(title, QStringLiteral("Odeslání souboru e-mailem"));
    EXPECT_TRUE(wasOnTop);
    EXPECT_EQ(files, pdf);
    const auto args = program.take();
    ASSERT_TRUE(args);
    // The subject is the typed one and the body the one set by the caller. Each value follows its
    // switch, and the address comes last without one.
    EXPECT_EQ(*args, QStringList({QStringLiteral("--utf8"), QStringLiteral("--subject"), QStringLiteral("Páska za únor"),
                                  QStringLiteral("--body"), QStringLiteral("Dobrý den"), QStringLiteral("--attach"), pdf,
                                  QStringLiteral("jan@example.cz")}));
}

TEST_F(MailWindow, KonecSendsNothingAndSavedSettingsHideTheWindowNextTime)
{
    {
        ui::ScopedModalHook hook([&](QDialog& d) {
            // The setting is stored by ulozit, which leaves the window open. The click on konec
            // then ends it without sending, so mailFiles returns false although the setting was
            // saved.
            child<QCheckBox>(d, "nezobrazovat")->setChecked(true);
            QTest::mouseClick(child<QPushButton>(d, "ulozit"), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(d, "konec"), Qt::LeftButton);
        });
        EXPECT_FALSE(mailFiles(app, QStringLiteral("jan@example.cz"), QStringLiteral("Páska"), QString(), {pdf}));
    }
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nastavení bylo uloženo do souboru MAIL.CFG."));
    EXPECT_FALSE(program.started(300));

    // Now no window: a shown dialog would fail the test.
    ui::ScopedModalHook hook([](QDialog& d) {
        ADD_FAILURE() << "shown: " << d.objectName().toStdString();
        // The reject ends a window shown by mistake; without it the test would wait for a user
        // instead of failing.
        d.reject();
    });
    // The same call as before now returns true and starts the program, because the saved setting
    // skips the window.
    EXPECT_TRUE(mailFiles(app, QStringLiteral("jan@example.cz"), QStringLiteral("Páska"), QString(), {pdf}));
    EXPECT_TRUE(program.take());
}

TEST_F(MailWindow, ErrorWindowLinkSendsThroughTheMailLayer)
{
    // The real dialogs take the place of the scripted ones here, because the test needs the error
    // window itself with its link.
    ui::QtDialogs qt;
    app.dialogs = &qt;
    app.vq_verze = QStringLiteral("9.25.10");
    app.nast_eml_prg = QStringLiteral("podpora@example.cz");
    // The link hands its mail to this sender, which passes it to sendErrorMail. The URL opener
    // below fails the test if it is reached instead.
    qt.setMailSender([this](const ui::ErrorMail& m) { return sendErrorMail(app, m); });
    qt.setUrlOpener([](const QUrl&) {
        ADD_FAILURE() << "the mailto: way is not taken";
        return false;
    });
    {
        ui::ScopedModalHook hook([&](QDialog& d) {
            QLabel* link = d.findChild<QLabel*>(QStringLiteral("mail"));
            ASSERT_TRUE(link);
            // Emitting the signal stands for the user's click on the link. The reject then closes
            // the error window, so that chyba can return.
            emit link->linkActivated(QStringLiteral("mail"));
            d.reject();
        });
        app.vq->chyba(12, QStringLiteral("Proměnná nenalezena"), QStringLiteral("VYPOCET/5/PRAC"), true);
    }
    const auto args = program.take();
    ASSERT_TRUE(args);
    EXPECT_EQ(args->last(), QStringLiteral("podpora@example.cz"));
    const qsizetype body = args->indexOf(QStringLiteral("--body"));
    // indexOf gives -1 when the switch is absent. The check stops the test before the next
    // position is read as the body.
    ASSERT_GT(body, 0);
    EXPECT_TRUE(args->at(body + 1).startsWith(QStringLiteral("Program: DUFO\r\nVerze programu: 9.25.10\r\nČíslo chyby: 12\r\n")));
    EXPECT_TRUE(args->contains(QStringLiteral("Ohlášení chyby v programu DUFO")));
}

TEST_F(MailWindow, ServerSettingsAreTypedFromTheMailWindowAndThePasswordIsNeverShown)
{
    const auto fill = [](QDialog& s) {
        child<QLineEdit>(s, "server")->setText(QStringLiteral("smtp.firma.cz"));
        child<QSpinBox>(s, "port")->setValue(465);
        QComboBox* tls = child<QComboBox>(s, "tls");
        // The item is found by its stored mode, so the test depends on neither the caption nor the
        // order of the combo box.
        tls->setCurrentIndex(tls->findData(int(mail::TlsMode::Tls)));
        child<QLineEdit>(s, "uzivatel")->setText(QStringLiteral("mzdy@firma.cz"));
        QLineEdit* password = child<QLineEdit>(s, "heslo");
        EXPECT_EQ(password->echoMode(), QLineEdit::Password);
        QTest::keyClicks(password, QStringLiteral("Heslo-k-serveru-2025"));
        QTest::mouseClick(child<QPushButton>(s, "ulozit"), Qt::LeftButton);
    };
    {
        // The same hook is called for both windows. The click on server opens the settings window
        // from within the first call, and the second call recognises it by its object name, fills
        // it in and returns. After that the first call goes on and rejects the mail window, which
        // makes ukaz() false.
        ui::ScopedModalHook hook([&](QDialog& d) {
            if (d.objectName() == QStringLiteral("fm_smtp")) {
                fill(d);
                return;
            }
            QTest::mouseClick(child<QPushButton>(d, "server"), Qt::LeftButton);
            d.reject();
        });
        fm_mail w(app);
        EXPECT_FALSE(w.ukaz());
    }
    auto s = readSmtpSettings(app);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->host, QStringLiteral("smtp.firma.cz"));
    EXPECT_EQ(s->port, 465);
    EXPECT_EQ(s->tls, mail::TlsMode::Tls);
    // No sender was typed in the settings window; the address comes from the user name.
    EXPECT_EQ(s->from, QStringLiteral("mzdy@firma.cz"));
    EXPECT_EQ(s->password, QStringLiteral("Heslo-k-serveru-2025"));

    // Opened again: the password box is empty, and saving it empty keeps the password.
    QString shown;
    {
        ui::ScopedModalHook hook([&](QDialog& d) {
            // The server alone is changed and the password box is left as it was opened, to show
            // that saving does not wipe the stored password.
            shown = child<QLineEdit>(d, "heslo")->text();
            child<QLineEdit>(d, "server")->setText(QStringLiteral("smtp2.firma.cz"));
            QTest::mouseClick(child<QPushButton>(d, "ulozit"), Qt::LeftButton);
        });
        fm_smtp settings(app);
        ui::runModal(settings);
    }
    EXPECT_TRUE(shown.isEmpty());
    s = readSmtpSettings(app);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->host, QStringLiteral("smtp2.firma.cz"));
    EXPECT_EQ(s->password, QStringLiteral("Heslo-k-serveru-2025"));
}

// Plain SMTP only by its own box, marked unsafe, with a warning while it is ticked.
TEST_F(MailWindow, PlainSmtpIsAllowedOnlyByTheUnsafeBox)
{
    fm_smtp w(app);
    QCheckBox* plain = child<QCheckBox>(w, "nesifrovane");
    QLabel* warning = child<QLabel>(w, "varovani");
    ASSERT_TRUE(plain && warning);
    EXPECT_EQ(plain->text(), QStringLiteral("Povolit nešifrované spojení (nebezpečné)"));
    EXPECT_FALSE(plain->isChecked());
    // Qt reports a child as visible only when its window is shown too. Without show() the first
    // check on the warning would prove nothing and the later one would fail.
    w.show();
    EXPECT_FALSE(warning->isVisible());

    child<QLineEdit>(w, "server")->setText(QStringLiteral("smtp.firma.cz"));
    QComboBox* tls = child<QComboBox>(w, "tls");
    tls->setCurrentIndex(tls->findData(int(mail::TlsMode::None)));
    // Choosing no encryption is not enough without the box. The save is refused and no settings
    // are stored, so reading them gives nothing.
    EXPECT_FALSE(w.uloz());
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Bez šifrování lze poštu odesílat, jen když je povoleno nešifrované spojení."));
    EXPECT_FALSE(readSmtpSettings(app));

    plain->setChecked(true);
    EXPECT_TRUE(warning->isVisible());
    ASSERT_TRUE(w.uloz());
    auto s = readSmtpSettings(app);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->tls, mail::TlsMode::None);
    EXPECT_TRUE(s->allowPlain);

    // A second window is built from the stored settings, so its ticked box shows that the
    // permission was saved and not just left on the first window.
    fm_smtp again(app);
    EXPECT_TRUE(child<QCheckBox>(again, "nesifrovane")->isChecked());
    child<QCheckBox>(again, "nesifrovane")->setChecked(false);
    QComboBox* tls2 = child<QComboBox>(again, "tls");
    tls2->setCurrentIndex(tls2->findData(int(mail::TlsMode::StartTls)));
    ASSERT_TRUE(again.uloz());
    // Saving with the box cleared takes the permission back; it does not linger from the earlier
    // save.
    EXPECT_FALSE(readSmtpSettings(app)->allowPlain);
}
