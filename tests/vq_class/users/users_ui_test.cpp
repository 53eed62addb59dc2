/*
 * Drives the real sign-in, password and users dialogs with key presses and mouse clicks. A
 * ScopedModalHook receives each modal dialog that the called function opens, plays the user and
 * closes it, after which the function returns and the test checks the application state, the
 * messages and the stored rows. The hook must be in place before the call. A dialog opened from
 * another one enters the same hook again, so some hooks first find out which dialog they were
 * given.
 */
#include "users_fixture.h"
#include "platform/ui/modal.h"
#include "vq_class/ui/grid/grid_model.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/ui/users/fm_login.h"
#include "vq_class/ui/users/fm_uziv.h"
#include "vq_class/ui/users/fm_zheslo.h"
#include "vq_class/ui/users/users_ui.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "vq_class/ui/controls/vq_heslo.h"
#include "vq_class/users/password.h"
#include "vq_class/users/signin.h"

#include "ui_application.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace dufo;
using namespace dufo::users;
using test::User;

namespace {

using dufo::test::application;

// With DUFO_PNG_DIR set, the dialog is saved there as a picture to look at.
void picture(QWidget& w, const char* name)
{
    const QString folder = qEnvironmentVariable("DUFO_PNG_DIR");
    if (!folder.isEmpty())
        w.grab().save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

// Focus checks and the handling of leaving a box need an active window; the short wait lets the
// pending window events be processed first.
void activate(QDialog& d)
{
    d.activateWindow();
    QApplication::setActiveWindow(&d);
    QTest::qWait(10);
}

struct UsersUi : test::UsersFixture {
    void SetUp() override
    {
        // The application object has to exist before a widget is created.
        application();
        UsersFixture::SetUp();
    }
};

}  // namespace

TEST_F(UsersUi, SignInDialogSelectsByNumberAndCountsAttempts)
{
    // Two users share a name and differ in number and password, so the name alone cannot tell
    // which of them is signing in.
    makeUsers({{3, QStringLiteral("Novák"), {}, *hashPassword(QStringLiteral("tri"))},
               {7, QStringLiteral("Novák"), {}, *hashPassword(QStringLiteral("sedm"))}});
    app.podpora_telefon = QStringLiteral("+420 123 456 789");
    app.podpora_web = QStringLiteral("https://podpora.example.cz");
    app.podpora_email = QStringLiteral("podpora@example.cz");
    // Counts the dialogs: the first round fails and is cancelled, the second signs in. The hook
    // serves both login calls.
    int round = 0;
    ui::ScopedModalHook hook([&](QDialog& d) {
        auto& f = dynamic_cast<fm_login&>(d);
        activate(f);
        picture(f, "fm_login");
        EXPECT_EQ(f.jmeno()->maxLength(), 20);
        EXPECT_EQ(f.heslo()->maxLength(), 10);
        EXPECT_EQ(f.heslo()->echoMode(), QLineEdit::Password);
        f.jmeno()->setFocus();
        QTest::keyClicks(f.jmeno(), QStringLiteral("7"));
        QTest::keyClick(f.jmeno(), Qt::Key_Tab);  // leaves the name box: user 7 is selected
        EXPECT_EQ(f.jmeno()->text(), QStringLiteral("Novák"));
        EXPECT_EQ(f.cislo()->text().trimmed(), QStringLiteral("7"));
        EXPECT_TRUE(f.heslo()->hasFocus());
        if (round++ == 0) {
            // Valid for user 3 but not for the selected user 7, so it must fail: the password is
            // checked against the number chosen, not against everybody of that name.
            QTest::keyClicks(f.heslo(), QStringLiteral("tri"));  // the other Novák's password
            QTest::keyClick(f.heslo(), Qt::Key_Return);         // leaving the box: one attempt
            EXPECT_TRUE(f.prihlasit()->hasFocus());
            // The failed attempt made by leaving the box is silent; the message appears when the
            // button is pressed.
            EXPECT_TRUE(dialogs.messages().isEmpty());
            QTest::mouseClick(f.prihlasit(), Qt::LeftButton);   // and one more, with the message
            EXPECT_EQ(dialogs.lastText(), QStringLiteral("Chybné jméno uživatele nebo heslo."));
            ASSERT_TRUE(f.isVisible());
            QTest::keyClick(&f, Qt::Key_Escape);
            return;
        }
        f.heslo()->setFocus();
        EXPECT_TRUE(f.heslo()->text().isEmpty());
        QTest::keyClicks(f.heslo(), QStringLiteral("se dm!"));  // only letters and digits are taken
        EXPECT_EQ(f.heslo()->text(), QStringLiteral("sedm"));
        // The date picked in the dialog must end up in app.uz_datum, together with the user's
        // number.
        f.datum()->setDate(QDate(2025, 2, 3));
        QTest::mouseClick(f.prihlasit(), Qt::LeftButton);
    });
    EXPECT_FALSE(users::login(app));
    EXPECT_EQ(dialogs.messages().size(), 1);
    // Closes what the cancelled sign-in may have left open, so the second one starts from a
    // session without tables.
    EXPECT_TRUE(app.vq->session().closeAll());
    EXPECT_TRUE(users::login(app));
    EXPECT_EQ(round, 2);
    EXPECT_EQ(app.uz_cislo, 7);
    EXPECT_EQ(app.uz_datum, QDate(2025, 2, 3));
}

TEST_F(UsersUi, SignInDialogRefusesAnUnknownNameAndClosesAfterTheFifthFailure)
{
    makeUsers({{1, QStringLiteral("Jana"), {}, *hashPassword(QStringLiteral("heslo"))}});
    bool closedByItself = false;
    ui::ScopedModalHook hook([&](QDialog& d) {
        auto& f = dynamic_cast<fm_login&>(d);
        activate(f);
        f.jmeno()->setFocus();
        QTest::keyClicks(f.jmeno(), QStringLiteral("Nikdo"));
        QTest::keyClick(f.jmeno(), Qt::Key_Tab);
        QTest::qWait(20);
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("Neznámý uživatel"));
        EXPECT_TRUE(f.jmeno()->hasFocus());  // the box keeps the focus
        // Surrounding spaces and letter case do not matter: this finds the user stored as Jana.
        f.jmeno()->setText(QStringLiteral(" JANA "));
        QTest::keyClick(f.jmeno(), Qt::Key_Tab);
        // Four wrong passwords at most: with the unknown name before them that makes five
        // failures, and the dialog must then be gone. The visibility test stops the typing as soon
        // as it closes.
        for (int i = 0; i < 4 && f.isVisible(); ++i) {
            f.heslo()->setFocus();
            QTest::keyClicks(f.heslo(), QStringLiteral("zle"));
            QTest::keyClick(f.heslo(), Qt::Key_Tab);
            QTest::qWait(20);
        }
        // Recorded before the fallback below, so that a dialog closed by reject() is not taken for
        // one that closed itself.
        closedByItself = !f.isVisible();
        if (f.isVisible())
            f.reject();
    });
    EXPECT_FALSE(users::login(app));
    EXPECT_TRUE(closedByItself);
}

TEST_F(UsersUi, PasswordChangeAndUsersWindow)
{
    // The second user has just the older plain password; changing it must leave a record in
    // JM_HASH.
    makeUsers({{1, QStringLiteral("Správce"), {}, {}, true}, {2, QStringLiteral("Účetní"), QStringLiteral("stare")}});
    app.uz_cislo = 2;
    app.uz_jmeno = QStringLiteral("Účetní");
    {
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto& f = dynamic_cast<fm_zheslo&>(d);
            picture(f, "fm_zheslo");
            f.puvodni()->setText(QStringLiteral("stare"));
            f.nove()->setText(QStringLiteral("Nove1"));
            f.znovu()->setText(QStringLiteral("Nove1"));
            QTest::mouseClick(f.ulozit(), Qt::LeftButton);
        });
        ASSERT_TRUE(users::zmenheslo(app));
    }
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Bylo uloženo nové heslo."));
    EXPECT_TRUE(matchesRecord(storedText(2, "JM_HASH"), QStringLiteral("Nove1")));

    app.uz_cislo = 1;
    QStringList seen;
    ui::ScopedModalHook hook([&](QDialog& d) {
        // The rights window is opened by a click made further down in this same hook, so this
        // branch runs while the users window is still open.
        if (auto* rights = qobject_cast<frmprava*>(&d)) {
            picture(*rights, "frmprava");
            seen << QStringLiteral("frmprava");
            EXPECT_TRUE(rights->ok()->isEnabled());
            QTest::mouseClick(rights->ok(), Qt::LeftButton);
            return;
        }
        auto& f = dynamic_cast<fm_uziv&>(d);
        picture(f, "fm_uziv");
        seen << QStringLiteral("fm_uziv");
        EXPECT_EQ(f.model()->rowCount(), 2);
        // User 1 has no password at all and still shows ten asterisks, so the column does not
        // reveal who has one.
        EXPECT_EQ(f.model()->index(0, fm_uziv::Heslo).data().toString(), QStringLiteral("**********"));
        dialogs.answerNext(ui::Answer::Yes);
        QTest::mouseClick(f.vloz(), Qt::LeftButton);
        // The highest number is 2, so 3 is offered. The row is added by ok, which is enabled just
        // while a number is waiting.
        EXPECT_EQ(f.uzivatel()->text(), QStringLiteral("3"));
        EXPECT_TRUE(f.ok()->isEnabled());
        QTest::mouseClick(f.ok(), Qt::LeftButton);
        EXPECT_FALSE(f.ok()->isEnabled());
        EXPECT_EQ(f.model()->rowCount(), 3);
        // the check box writes at once
        EXPECT_TRUE(f.model()->setData(f.model()->index(1, fm_uziv::Spravce), Qt::Checked, Qt::CheckStateRole));
        EXPECT_TRUE(stored(2, "ADMIN").logical());
        // Del in the password column of Účetní clears the password
        f.grid()->setCurrentIndex(f.model()->index(1, fm_uziv::Heslo));
        dialogs.answerNext(ui::Answer::Yes);
        QTest::keyClick(f.grid(), Qt::Key_Delete);
        // There was something to clear: the password change above had stored a record for this
        // user.
        EXPECT_EQ(storedText(2, "JM_HASH"), QString());
        QTest::mouseClick(f.nastav(), Qt::LeftButton);
        QTest::mouseClick(f.konec(), Qt::LeftButton);
    });
    ASSERT_TRUE(users::pravap(app));
    EXPECT_EQ(seen, QStringList({QStringLiteral("fm_uziv"), QStringLiteral("frmprava")}));
    EXPECT_EQ(stored(3, "JM_CISLO").number(), Decimal(3));
}

// The shared grid lists no deleted user and hands what is typed to the user administration,
// which writes it at once (the name cut to the field's 20 characters).
TEST_F(UsersUi, UsersWindowHidesDeletedUsersAndWritesNamesAtOnce)
{
    makeUsers({{1, QStringLiteral("Správce"), {}, {}, true},
               {2, QStringLiteral("Smazaný"), {}, {}, false, false, true},
               {3, QStringLiteral("Účetní")}});
    app.uz_cislo = 1;
    ui::ScopedModalHook hook([&](QDialog& d) {
        auto& f = dynamic_cast<fm_uziv&>(d);
        GridModel& m = *f.model();
        // Record 2 is deleted, so grid row 1 stands for record 3. The edit below would reach the
        // wrong user if the row were used as a record position.
        ASSERT_EQ(m.rowCount(), 2);
        EXPECT_EQ(m.index(1, fm_uziv::Jmeno).data().toString(), QStringLiteral("Účetní"));
        EXPECT_EQ(m.index(1, fm_uziv::Cislo).data().toString(), QStringLiteral("3"));
        EXPECT_FALSE(m.flags(m.index(1, fm_uziv::Cislo)) & Qt::ItemIsEditable);
        EXPECT_FALSE(m.flags(m.index(1, fm_uziv::Heslo)) & Qt::ItemIsEditable);
        // The typed name has 22 characters; the first 20 end in "Nováko". The file and the grid
        // must both show the shortened text.
        EXPECT_TRUE(m.setData(m.index(1, fm_uziv::Jmeno), QStringLiteral("Mzdová účetní Nováková"), Qt::EditRole));
        EXPECT_EQ(storedText(3, "JM_UZIV"), QStringLiteral("Mzdová účetní Nováko"));
        EXPECT_EQ(m.index(1, fm_uziv::Jmeno).data().toString(), QStringLiteral("Mzdová účetní Nováko"));
        QTest::mouseClick(f.konec(), Qt::LeftButton);
    });
    ASSERT_TRUE(users::pravap(app));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(UsersUi, EmptyTableAsksForTheFirstAdministratorThenSignsIn)
{
    makeUsers({});
    QStringList seen;
    ui::ScopedModalHook hook([&](QDialog& d) {
        // With no user in the table this dialog comes before the sign-in, within the same login
        // call.
        if (auto* first = qobject_cast<fm_prvni_spravce*>(&d)) {
            picture(*first, "fm_prvni_spravce");
            seen << QStringLiteral("prvni");
            first->jmeno()->setText(QStringLiteral("Správce"));
            first->heslo()->setText(QStringLiteral("Abc1"));
            first->znovu()->setText(QStringLiteral("Abc2"));
            QTest::mouseClick(first->zalozit(), Qt::LeftButton);  // refused: the repetition differs
            EXPECT_TRUE(first->isVisible());
            first->znovu()->setText(QStringLiteral("Abc1"));
            QTest::mouseClick(first->zalozit(), Qt::LeftButton);
            return;
        }
        auto& f = dynamic_cast<fm_login&>(d);
        // The name is already filled in with the administrator just created, so the password is
        // enough to sign in.
        seen << QStringLiteral("login:") + f.jmeno()->text();
        f.heslo()->setText(QStringLiteral("Abc1"));
        QTest::mouseClick(f.prihlasit(), Qt::LeftButton);
    });
    ASSERT_TRUE(users::login(app));
    EXPECT_EQ(seen, QStringList({QStringLiteral("prvni"), QStringLiteral("login:Správce")}));
    EXPECT_EQ(app.uz_cislo, 1);
    EXPECT_TRUE(stored(1, "ADMIN").logical());
}
