/*
 * Checks the password change at two levels. ulozeni_hesla needs the users table open and returns a
 * result code, which ukaz_vysledek_hesla turns into a message; zmenheslo opens the table, asks a
 * window for the three passwords, shows the result and closes the table again. The user comes from
 * app.uz_cislo and app.uz_jmeno, and the outcome is verified in the stored row.
 */
#include "users_fixture.h"
#include "vq_class/users/password.h"
#include "vq_class/users/zheslo.h"

using namespace dufo;
using namespace dufo::users;
using test::User;

namespace {

struct Zheslo : test::UsersFixture {
    void SetUp() override
    {
        UsersFixture::SetUp();
        makeUsers({{1, QStringLiteral("Admin")},
                   {5, QStringLiteral("Věra"), QStringLiteral("stare")},
                   {6, QStringLiteral("Olga"), {}, *hashPassword(QStringLiteral("olga1"))}});
        app.uz_cislo = 5;
        // Lower case and padded to 20 characters, unlike the stored "Věra", so the search has to
        // ignore both differences.
        app.uz_jmeno = QStringLiteral("věra").leftJustified(20);
    }
};

// Stands in for the dialog: hands over the old password, the new one and its repetition, and
// returns save, where false means the user left without saving.
struct Window : ZmenaHeslaWindow {
    QString a, b, c;
    bool save = true;
    bool fm_zheslo(AppState&, QString& p, QString& n, QString& z) override
    {
        p = a, n = b, z = c;
        return save;
    }
};

}  // namespace

TEST_F(Zheslo, ResultsInTheirOrder)
{
    // The old password is right, so the closed table is what decides here.
    EXPECT_EQ(ulozeni_hesla(app, QStringLiteral("stare"), {}, {}).code, kNeotevren);
    openUsers();
    struct Case {
        qint64 cislo;
        const char* jmeno;
        const char *old, *nove, *znovu;
        // The rows run in this order on one table and build on each other. The first has a wrong
        // old password and a wrong repetition, and the old password is reported. Number and name
        // must match the same user, so 6 with "Věra" finds nobody. Passwords lose surrounding
        // spaces, so " nove1" equals "nove1".
        int code;
    } cases[] = {
        {5, "Věra", "spatne", "a", "b", kSpatnePuvodni},  // converts the plain password on the way
        {5, "Jiná", "stare", "a", "a", kNenalezen},
        {6, "Věra", "stare", "a", "a", kNenalezen},
        {5, "Věra", "stare", "nove1", "nove2", kNeshoda},
        {5, " VĚRA ", " stare ", "nove1", " nove1", kHesloUlozeno},
        {5, "Věra", "nove1", "", "", kHesloUlozeno},  // an empty new password: no password
        {5, "Věra", "", "x", "x", kHesloUlozeno},
    };
    for (const Case& c : cases) {
        app.uz_cislo = c.cislo;
        app.uz_jmeno = QString::fromUtf8(c.jmeno).leftJustified(20);
        EXPECT_EQ(ulozeni_hesla(app, QString::fromUtf8(c.old), QString::fromUtf8(c.nove), QString::fromUtf8(c.znovu)).code,
                  c.code)
            << c.jmeno << " " << c.old;
    }
    EXPECT_EQ(storedText(2, "JM_HESLO"), QString());
    EXPECT_TRUE(matchesRecord(storedText(2, "JM_HASH"), QStringLiteral("x")));
}

TEST_F(Zheslo, FailedWriteIsReportedAsFailure)
{
    // another workstation holds the row locked
    openUsers();
    auto other = Table::open(usersFile());
    // Record 3 is Olga, user 6. The lock lasts as long as other lives, that is to the end of the
    // test.
    ASSERT_TRUE(other && other->lockRecord(3, LockOptions{1, 0}));
    app.uz_cislo = 6;
    app.uz_jmeno = QStringLiteral("Olga");
    const HesloVysledek r = ulozeni_hesla(app, QStringLiteral("olga1"), QStringLiteral("nove"), QStringLiteral("nove"));
    EXPECT_EQ(r.code, kZapisSelhal);
    ukaz_vysledek_hesla(app, r);
    ASSERT_EQ(dialogs.messages().size(), 1);
    const auto& box = dialogs.messages()[0].box;
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("Nové heslo se nepodařilo zapsat do souboru 'UZIVATEL'.")));
    EXPECT_TRUE(box.text.endsWith(QStringLiteral("\n\nHeslo nebylo změněno.")));
    EXPECT_FALSE(box.text.contains(QStringLiteral("Bylo uloženo")));
    EXPECT_EQ(box.icon, ui::Icon::Stop);
    EXPECT_EQ(box.caption, QStringLiteral("Změna hesla"));
    EXPECT_TRUE(matchesRecord(storedText(3, "JM_HASH"), QStringLiteral("olga1")));
}

TEST_F(Zheslo, ZmenhesloOpensTheTableShowsTheResultAndClosesIt)
{
    Window w;
    w.a = QStringLiteral("stare"), w.b = w.c = QStringLiteral("Nove12");
    ASSERT_TRUE(zmenheslo(app, w));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Bylo uloženo nové heslo."));
    EXPECT_EQ(dialogs.messages().last().box.icon, ui::Icon::Information);
    EXPECT_EQ(app.vq->session().area(QStringLiteral("UZIVATEL")), nullptr);
    EXPECT_TRUE(matchesRecord(storedText(2, "JM_HASH"), QStringLiteral("Nove12")));

    w.a = QStringLiteral("stare");
    // The first change took effect, so the same old password is now wrong. zmenheslo still returns
    // true: its result does not tell whether the password was changed.
    ASSERT_TRUE(zmenheslo(app, w));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nesprávně zadané původní heslo.\n\nHeslo nebylo změněno."));

    // konec: nothing changes, nothing is said
    w.save = false;
    dialogs.clear();
    ASSERT_TRUE(zmenheslo(app, w));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}
