/*
 * Checks who may use the administration functions and how the user administration changes stored
 * rows. The fixture writes a small users table, each test signs somebody in by setting
 * app.uz_cislo, and the functions under test look that user up in the table. Refusals are read
 * back from the scripted dialogs, opened windows from a fake that records them, and stored changes
 * by opening the file afresh. An answer to a question has to be queued before the call that asks
 * it.
 */
#include "users_fixture.h"
#include "vq_class/users/security.h"
#include "vq_class/users/signin.h"
#include "vq_class/users/sprava.h"
#include "vq_class/users/user_table.h"
#include "vq_class/users/uzivatele.h"

using namespace dufo;
using test::User;

namespace {

// Record numbers and user numbers differ here: user 12 is record 3. That user has both ADMIN and
// JM_ZRUSEN set, which gives the case of an administrator flag that must not count.
struct Rights : test::UsersFixture {
    void SetUp() override
    {
        UsersFixture::SetUp();
        makeUsers({{1, QStringLiteral("Správce"), {}, {}, true},
                   {2, QStringLiteral("Účetní")},
                   {12, QStringLiteral("Odešlý správce"), {}, {}, true, true}});
    }
    // Writes through a separate opening of the file, as another program would, so a test sees
    // whether the rights code picks up a change made behind its back. The argument is the record
    // number, not JM_CISLO.
    void setAdmin(std::uint32_t recno, bool on)
    {
        auto t = Table::open(usersFile());
        ASSERT_TRUE(t && t->replace(recno, {{t->fieldIndex(u"ADMIN"), Value(on)}}));
    }
};

struct FakeWindows : UzivateleWindows {
    QStringList opened;
    QString rightsName, rightsNumber;
    void fm_uziv(AppState&, const QString& rightsWindow) override { opened << QStringLiteral("fm_uziv:") + rightsWindow; }
    // Reads the name and number from the current row of the UZIVATEL area, so the caller must have
    // opened the table and moved to the signed-in user before this window is shown.
    void frmprava(AppState& app, bool fromAdministration) override
    {
        opened << QStringLiteral("frmprava:") + (fromAdministration ? QStringLiteral("ok") : QStringLiteral("bez ok"));
        WorkArea* a = app.vq->session().area(QStringLiteral("UZIVATEL"));
        rightsName = a->value(u"JM_UZIV")->text().trimmed();
        rightsNumber = a->value(u"JM_CISLO")->number().toString();
    }
};

}  // namespace

TEST_F(Rights, AdministratorFlagIsReadWhenAsked)
{
    // User 12 is refused because of JM_ZRUSEN despite the ADMIN flag; 0 and 99 have no row at all
    // and count as ordinary users, not as errors.
    struct Case {
        qint64 user;
        bool admin;
    } cases[] = {{1, true}, {2, false}, {12, false}, {0, false}, {99, false}};
    for (const Case& c : cases) {
        app.uz_cislo = c.user;
        EXPECT_EQ(je_admin(app), c.admin) << c.user;
        EXPECT_EQ(pravo_pristupu(app, kPravoNastaveniProgramu), c.admin ? 2 : 1) << c.user;
        // Right 7 gives 2 to everybody, even to a number without a row, whereas
        // kPravoNastaveniProgramu gives 2 to administrators and 1 to the others.
        EXPECT_EQ(pravo_pristupu(app, 7), 2);
    }
    app.uz_cislo = 2;
    // The same signed-in user gains and loses the right between two calls, so the answer must not
    // be remembered from the sign-in.
    setAdmin(2, true);
    EXPECT_TRUE(je_admin(app));
    setAdmin(2, false);
    EXPECT_FALSE(je_admin(app));
}

TEST_F(Rights, EveryAdministratorActionRefusesOthersWithItsName)
{
    const Sprava all[] = {Sprava::OpravaStruktur, Sprava::Reindexace, Sprava::Zaloha, Sprava::Obnova,
                          Sprava::Precislovani, Sprava::EditorMzdovehoListu, Sprava::NastaveniProgramu,
                          Sprava::Uzivatele, Sprava::RocniHodnoty, Sprava::VzdalenaPodpora, Sprava::KontrolaVerze,
                          Sprava::DalsiCesty, Sprava::OpravaAntivirus};
    for (Sprava what : all) {
        // Cleared in each round so that the single message expected below belongs to this action
        // and not to an earlier one.
        dialogs.clear();
        app.uz_cislo = 1;
        EXPECT_TRUE(smi_spravovat(app, what));
        EXPECT_TRUE(dialogs.messages().isEmpty());
        app.uz_cislo = 2;
        EXPECT_FALSE(smi_spravovat(app, what));
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("Volbu „%1“ smí spustit jen správce programu.\n"
                                                     "Příznak Správce nastavuje správce v nabídce SPRÁVA / Uživatelé.")
                                          .arg(nazevSpravy(what)));
        EXPECT_FALSE(nazevSpravy(what).isEmpty());
    }
}

TEST_F(Rights, RepairEntryPointsAreForAdministratorsOnly)
{
    app.uz_cislo = 2;
    EXPECT_FALSE(sprava_opravas(app, SETTINGS_TABLES));
    EXPECT_FALSE(sprava_opravai(app));
    EXPECT_EQ(dialogs.messages().size(), 2);
    EXPECT_TRUE(dialogs.messages()[0].box.text.contains(QStringLiteral("Oprava struktur")));
    EXPECT_TRUE(dialogs.messages()[1].box.text.contains(QStringLiteral("Reindexace")));

    app.uz_cislo = 1;
    dialogs.clear();
    dialogs.answerNext(ui::Answer::No);  // the repair's own question
    // Declining the question is not a refusal of rights: a report still comes back, with no tables
    // in it, and the question is the one message shown.
    const auto report = sprava_opravas(app, SETTINGS_TABLES);
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->tables.isEmpty());
    EXPECT_EQ(dialogs.messages().size(), 1);
}

TEST_F(Rights, UserAdministrationEntry)
{
    FakeWindows w;
    // an open window refuses it
    RepairShell shell;
    bool toolbar = true;
    shell.posledni = [] { return 1; };
    shell.enableToolbar = [&](bool on) { toolbar = on; };
    // User 1 is an administrator, so this refusal comes from the open window alone.
    app.uz_cislo = 1;
    EXPECT_FALSE(pravap(app, w, shell));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nejprve uzavřete všechny okna aplikace !"));

    shell.posledni = [] { return 0; };
    ASSERT_TRUE(pravap(app, w, shell));
    app.uz_cislo = 2;
    ASSERT_TRUE(pravap(app, w, shell));
    // The administrator gets the users window, which is told the name of the rights window; user 2
    // goes straight to the rights window without the ok.
    EXPECT_EQ(w.opened, QStringList({QStringLiteral("fm_uziv:frmprava"), QStringLiteral("frmprava:bez ok")}));
    EXPECT_EQ(w.rightsName, QStringLiteral("Účetní"));
    EXPECT_EQ(w.rightsNumber, QStringLiteral("2"));
    EXPECT_TRUE(toolbar);
    // pravap has to close the users table it opened, also on the path of an ordinary user.
    EXPECT_EQ(app.vq->session().area(QStringLiteral("UZIVATEL")), nullptr);

    // uzivatele itself refuses a user without ADMIN
    dialogs.clear();
    EXPECT_FALSE(uzivatele(app, w));
    EXPECT_EQ(w.opened.size(), 2);
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("„Uživatelé“")));

    // an administrator who clears the own flag reaches only frmprava next time
    app.uz_cislo = 1;
    setAdmin(1, false);
    ASSERT_TRUE(pravap(app, w, shell));
    EXPECT_EQ(w.opened.last(), QStringLiteral("frmprava:bez ok"));
}

TEST_F(Rights, UsersWindowLogic)
{
    app.uz_cislo = 1;
    openUsers();
    UzivateleSprava s(app);
    dialogs.answerNext(ui::Answer::No);
    EXPECT_EQ(s.vloz(), std::nullopt);
    EXPECT_EQ(dialogs.messages()[0].box.text, QStringLiteral("Vložit nového uživatele ?"));
    EXPECT_EQ(dialogs.messages()[0].box.caption, QStringLiteral("Vložení uživatele"));
    dialogs.answerNext(ui::Answer::Yes);
    // The offered number follows the highest one in use: 12 + 1 = 13, although the table has three
    // rows. Nothing is stored until pridej.
    EXPECT_EQ(s.vloz(), 13);
    // A number already taken and zero are both refused without a message, which is why the message
    // count stays at two.
    EXPECT_FALSE(s.pridej(2));
    EXPECT_FALSE(s.pridej(0));
    EXPECT_TRUE(s.pridej(13));
    EXPECT_EQ(dialogs.messages().size(), 2);  // the two questions, nothing else
    EXPECT_EQ(stored(4, "JM_CISLO").number(), Decimal(13));
    EXPECT_EQ(storedText(4, "JM_UZIV"), QString());
    EXPECT_FALSE(stored(4, "ADMIN").logical());

    // grid edits are stored at once
    EXPECT_TRUE(s.nastavJmeno(4, QStringLiteral("Nová")));
    EXPECT_TRUE(s.nastavAdmin(2, true));
    EXPECT_TRUE(s.nastavZrusen(1, true));
    EXPECT_EQ(storedText(4, "JM_UZIV"), QStringLiteral("Nová"));
    EXPECT_TRUE(stored(2, "ADMIN").logical());
    EXPECT_TRUE(stored(1, "JM_ZRUSEN").logical());

    // the new user signs in by number with an empty password
    users::SignIn signIn(app, *s.users(), QStringLiteral("VQ-Dufo"));
    ASSERT_TRUE(signIn.leaveName(QStringLiteral("13")).accepted);
    EXPECT_TRUE(signIn.checkSelected(QString()));
}

TEST_F(Rights, ClearingAPasswordEmptiesBothFields)
{
    // Replaces the table from SetUp; user 3 is now record 1. Both password fields are filled so
    // that clearing just one of them would be noticed.
    makeUsers({{3, QStringLiteral("Iva"), QStringLiteral("plain"), QStringLiteral("5f4dcc3b5aa765d61d8327deb882cf99")}});
    openUsers();
    UzivateleSprava s(app);
    dialogs.answerNext(ui::Answer::No);
    EXPECT_FALSE(s.zrusHeslo(1));
    EXPECT_EQ(storedText(1, "JM_HESLO"), QStringLiteral("plain"));
    dialogs.answerNext(ui::Answer::Yes);
    EXPECT_TRUE(s.zrusHeslo(1));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Zrušit heslo u uživatele Iva ?"));
    EXPECT_EQ(dialogs.messages().last().box.caption, QStringLiteral("Uživatelé"));
    EXPECT_EQ(storedText(1, "JM_HESLO"), QString());
    EXPECT_EQ(storedText(1, "JM_HASH"), QString());
}
