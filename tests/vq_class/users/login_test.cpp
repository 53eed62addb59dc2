/*
 * Runs login from start to finish on a real users table and a real LOGIN.CFG, with scripts in
 * place of its two windows. login opens the users table, repairs an old structure, asks for a
 * first administrator if there are no users, and then passes a SignIn to fm_login, where the
 * script does the typing. The tests look at what remains: the user in AppState, the rewritten
 * file, the stored rows and the messages. Before a further login on the same AppState the tables
 * are closed, so that it opens them anew.
 */
#include "users_fixture.h"
#include "platform/value/savedvars.h"
#include "vq_class/users/login.h"
#include "vq_class/users/password.h"
#include "vq_class/users/signin.h"

#include <QFile>

using namespace dufo;
using namespace dufo::users;
using test::User;

namespace {

// Stands in for the dialogs: the sign-in runs the script against the state machine.
struct ScriptedLogin : LoginWindows {
    // Both scripts refuse by default, so a test that forgets to set one sees a failed login and
    // not a false success.
    std::function<bool(SignIn&)> script = [](SignIn&) { return false; };
    std::function<bool(AppState&)> first = [](AppState&) { return false; };
    int shown = 0;
    QString startName;
    // Stays -1 until the window is shown, which keeps "not shown" apart from 0, the number when no
    // user is remembered.
    qint64 startNumber = -1;
    bool fm_login(SignIn& s) override
    {
        // Name and number are noted before the script runs, because the script may choose another
        // user and change both.
        ++shown;
        startName = s.name();
        startNumber = s.number();
        return script(s);
    }
    bool prvniSpravce(AppState& app) override { return first(app); }
};

struct LoginTest : test::UsersFixture {
    ScriptedLogin windows;
    QString cfg() const { return dir.filePath(QStringLiteral("LOGIN.CFG")); }
};

}  // namespace

TEST_F(LoginTest, LoginCfgGivesOnlyNameAndNumberAndIsWrittenWithoutSecrets)
{
    // The third value of a User is the plain password, left empty here, and the fourth the stored
    // record. hashPassword returns an optional, so the star relies on the hashing having worked.
    makeUsers({{4, QStringLiteral("Alena"), {}, *hashPassword(QStringLiteral("abc"))}});
    SavedVars old;
    old.set(QStringLiteral("UZ_JMENO"), Value(QStringLiteral("Alena")));
    old.set(QStringLiteral("UZ_CISLO"), Value(Decimal(4)));
    old.set(QStringLiteral("UZ_DATUM"), Value(QDate(2001, 1, 1)));
    old.set(QStringLiteral("UZ_HESLO"), Value(QStringLiteral("abc")));
    old.set(QStringLiteral("CCFCIS"), Value(QStringLiteral("/etc/")));
    old.set(QStringLiteral("MSGCAP"), Value(QStringLiteral("cizí")));
    ASSERT_TRUE(old.write(cfg()));
    app.ccfcis = QStringLiteral("DATA\\");

    // The script gives only a password. The user is already selected from the name and number in
    // LOGIN.CFG.
    windows.script = [](SignIn& s) {
        s.date = QDate(2025, 3, 14);
        return s.prihlasit(QStringLiteral("abc")) == SignIn::Result::SignedIn;
    };
    ASSERT_TRUE(login(app, windows));
    // The name arrives padded with blanks to 20 characters, so compare it padded or trimmed.
    EXPECT_EQ(windows.startName, QStringLiteral("Alena").leftJustified(20));
    EXPECT_EQ(windows.startNumber, 4);
    EXPECT_EQ(app.ccfcis, QStringLiteral("DATA\\"));
    EXPECT_EQ(app.msgcap, QStringLiteral("VQ-Dufo"));
    EXPECT_EQ(app.uz_cislo, 4);
    EXPECT_EQ(app.uz_datum, QDate(2025, 3, 14));
    EXPECT_NE(app.vq->session().area(QStringLiteral("UZIVATEL")), nullptr);  // left open

    QFile f(cfg());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray written = f.readAll();
    // The planted file did contain abc, so this also proves that login rewrote it. The variable
    // UZ_HESLO remains, filled with ten blanks.
    EXPECT_FALSE(written.contains("abc"));
    EXPECT_FALSE(written.contains("CCFCIS"));
    SavedVars back;
    ASSERT_TRUE(back.read(cfg()));
    EXPECT_EQ(back.value(QStringLiteral("UZ_HESLO")).text(), QString(10, QLatin1Char(' ')));
    EXPECT_EQ(back.value(QStringLiteral("UZ_DATUM")).date(), QDate(2025, 3, 14));

    // the next sign-in starts from today again, and a wrongly typed number in the file is ignored
    SavedVars bad;
    // The types are swapped, a text as the number and a number as the name. Neither is used, and
    // the window starts with number 0 and a blank name.
    bad.set(QStringLiteral("UZ_CISLO"), Value(QStringLiteral("4")));
    bad.set(QStringLiteral("UZ_JMENO"), Value(Decimal(12)));
    ASSERT_TRUE(bad.write(cfg()));
    EXPECT_TRUE(app.vq->session().closeAll());
    windows.script = [&](SignIn& s) {
        EXPECT_EQ(s.date, QDate::currentDate());
        return false;
    };
    EXPECT_FALSE(login(app, windows));
    EXPECT_EQ(windows.startNumber, 0);
    EXPECT_EQ(windows.startName.trimmed(), QString());
}

TEST_F(LoginTest, MissingTableAndOldStructure)
{
    // No users table has been made yet, so login must give up before the window is shown.
    EXPECT_FALSE(login(app, windows));
    EXPECT_EQ(windows.shown, 0);
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Pravděpodobně nejste správně připojeni na síť (1)\nSoubor: DATA_NAST\\UZIVATEL"));

    // JM_HASH narrower than a salted record: repaired (rows kept) before anything is read
    QList<FieldDef> old = fields();
    for (FieldDef& f : old)
        if (f.name == QLatin1String("JM_HASH"))
            f.width = 32;
    // The password is stored in plain form, and checking it writes a salted record to JM_HASH.
    // That record does not fit into 32 characters, so the field has to be widened before the
    // sign-in.
    makeUsers({{2, QStringLiteral("Karel"), QStringLiteral("pes")}}, old);
    EXPECT_TRUE(app.vq->session().closeAll());
    windows.script = [](SignIn& s) {
        return s.kontrola_hesla(QStringLiteral("Karel")) && s.prihlasit(QStringLiteral("pes")) == SignIn::Result::SignedIn;
    };
    ASSERT_TRUE(login(app, windows));
    WorkArea* a = app.vq->session().area(QStringLiteral("UZIVATEL"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->fields().at(a->fieldIndex(u"JM_HASH")).width, JM_HASH_WIDTH);
    EXPECT_TRUE(storedText(1, "JM_HASH").startsWith(QLatin1String("$argon2id$")));
}

TEST_F(LoginTest, FirstUserWithoutNameOrPasswordIsAnnouncedAndSignsInWithEnter)
{
    makeUsers({{1, QString()}});
    // Confirms the offered name unchanged and sends an empty password, as someone pressing Enter
    // in both boxes would.
    windows.script = [](SignIn& s) { return s.leaveName(s.name()).accepted && s.prihlasit(QString()) == SignIn::Result::SignedIn; };
    ASSERT_TRUE(login(app, windows));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.lastText().startsWith(QStringLiteral("Jméno ani heslo není vyplněno, jen potvrďte klávesou ENTER.\n\n\n")));
    EXPECT_EQ(dialogs.messages()[0].box.caption, QStringLiteral("Upozornění"));
    EXPECT_EQ(app.uz_cislo, 1);
}

TEST_F(LoginTest, EmptyTableAsksForTheFirstAdministrator)
{
    makeUsers({});
    // declined: nobody signs in
    EXPECT_FALSE(login(app, windows));
    EXPECT_EQ(windows.shown, 0);

    EXPECT_TRUE(app.vq->session().closeAll());
    // A blank name and two different passwords are refused, each with its message. The third call
    // succeeds because outer blanks do not count: " Správce " is stored as "Správce", and "Abc1 "
    // equals "Abc1".
    windows.first = [](AppState& a) {
        EXPECT_FALSE(zaloz_prvniho_spravce(a, QStringLiteral("  "), QStringLiteral("x"), QStringLiteral("x")));
        EXPECT_FALSE(zaloz_prvniho_spravce(a, QStringLiteral("Správce"), QStringLiteral("Abc1"), QStringLiteral("Abc2")));
        return zaloz_prvniho_spravce(a, QStringLiteral(" Správce "), QStringLiteral("Abc1"), QStringLiteral("Abc1 "));
    };
    // No name is chosen here: the new administrator is already the selected user.
    windows.script = [](SignIn& s) { return s.prihlasit(QStringLiteral("Abc1")) == SignIn::Result::SignedIn; };
    ASSERT_TRUE(login(app, windows));
    EXPECT_EQ(shownTexts(), QStringList({QStringLiteral("Vyplňte jméno správce."), QStringLiteral("Heslo nebylo zadáno 2x stejně.")}));
    EXPECT_EQ(windows.startName.trimmed(), QStringLiteral("Správce"));
    EXPECT_EQ(app.uz_cislo, 1);
    EXPECT_EQ(stored(1, "JM_CISLO").number(), Decimal(1));
    EXPECT_TRUE(stored(1, "ADMIN").logical());
    EXPECT_TRUE(matchesRecord(storedText(1, "JM_HASH"), QStringLiteral("Abc1")));

    // a table with users gets no second first administrator
    EXPECT_FALSE(zaloz_prvniho_spravce(app, QStringLiteral("Druhý"), QString(), QString()));
    auto t = Table::open(usersFile());
    // Counted in a fresh open of the file: the refused call added no row.
    EXPECT_EQ(t->recordCount(), 1u);
}
