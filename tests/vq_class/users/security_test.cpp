/*
 * Tests how rights and parameters are kept in memo fields of the users table, in the row of the
 * user and in the field named by cApplication. The tests write a memo, restore it into a security
 * or parametrs object and compare the array, the messages and the stored text. Only the object's
 * own array may be taken from a memo, whatever else it holds. Damaged rights are replaced by the
 * defaults with a message, while a wrongly typed parameter just reads as empty or 0.
 */
#include "users_fixture.h"
#include "platform/value/savedvars.h"
#include "vq_class/users/security.h"
#include "vq_class/users/user_table.h"

using namespace dufo;
using test::User;

namespace {

struct Memos : test::UsersFixture {
    void SetUp() override
    {
        // The override hides the base SetUp, so it is called here, before makeUsers builds on what
        // it prepares. Users 1 and 2 land in records 1 and 2, which lets the tests use one number
        // for both.
        UsersFixture::SetUp();
        makeUsers({{1, QStringLiteral("Admin")}, {2, QStringLiteral("Hana")}});
    }
    // Writes by record number through a separate open of the file, past the data session of app.
    // The table closes again when t goes out of scope.
    void setMemo(std::uint32_t recno, const char* field, const QString& text)
    {
        auto t = Table::open(usersFile());
        ASSERT_TRUE(t);
        ASSERT_TRUE(t->replace(recno, {{t->fieldIndex(QString::fromLatin1(field)), Value(text)}}));
    }
    // Application and user have to be set before restore_from_memo, which uses them to find the
    // memo. Each call starts from a new object, so nothing carries over from an earlier restore
    // except what the table holds.
    security rights(qint64 user)
    {
        security s(500);
        s.cApplication = QStringLiteral("Dufo");
        s.user_id = s.logged_user = user;
        s.restore_from_memo(app);
        return s;
    }
};

const QString kIllegal = QStringLiteral("Nastavení práv bylo ilegálně změněno !\nBylo obnoveno bezpečné nastavení.");

}  // namespace

TEST_F(Memos, RightsDefaultSavedAndDamagedMemos)
{
    // an empty memo gets the defaults written
    security s = rights(2);
    EXPECT_EQ(s.aPrava.size(), 500);
    EXPECT_EQ(s.aPrava, s.defaults());
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // The defaults were also stored, not just returned: the memo now names an array of 500 rows
    // and 2 columns.
    EXPECT_TRUE(stored(2, "DUFO").text().contains(QStringLiteral("APRAVA[500,2]")));

    // a saved array comes back
    QList<security::Pravo> saved = s.defaults();
    // One row is changed, so that the restored array cannot be mistaken for the defaults.
    saved[4] = {Decimal(2), QStringLiteral("mzdy")};
    setMemo(2, "DUFO", security::memoText(saved));
    EXPECT_EQ(rights(2).aPrava, saved);

    // other variables in the memo are not taken, and do not make it unreadable
    setMemo(2, "DUFO", security::memoText(saved) + QStringLiteral("\nUZ_CISLO = I:1\nAPRAVA_X = \"x\"\n"));
    // APRAVA_X begins like the array's name, so names have to be compared whole.
    EXPECT_EQ(rights(2).aPrava, saved);
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // a damaged memo is reset once, with the message; the next restore is quiet
    for (const QString& damaged : {QStringLiteral("APRAVA[2,2] = I:1 \"\" I:1"), QStringLiteral("nesmysl"),
                                   QStringLiteral("APRAVA = I:1"), QStringLiteral("APRAVA[1,2] = \"a\" \"b\"")}) {
        // The damaged memos are an array of 2 by 2 with three of its four values, text that is no
        // variable at all, a single number under the array's name, and a row with a text where the
        // number belongs.
        dialogs.clear();
        setMemo(1, "DUFO", damaged);
        EXPECT_EQ(rights(1).aPrava, security(500).defaults()) << damaged.toStdString();
        ASSERT_EQ(dialogs.messages().size(), 1) << damaged.toStdString();
        EXPECT_EQ(dialogs.lastText(), kIllegal);
        EXPECT_EQ(dialogs.messages()[0].box.caption, QStringLiteral("Z.O. Zizodo"));
        EXPECT_EQ(dialogs.messages()[0].box.icon, ui::Icon::Exclamation);
        // The first restore replaced the damaged memo with the defaults, so this one finds a good
        // memo and adds no message.
        rights(1);
        EXPECT_EQ(dialogs.messages().size(), 1);
    }
}

TEST_F(Memos, RightsShortMessages)
{
    // The first restore has no application name and stops there. The second has one, but user 9 is
    // not in the table. Both are reported as short wait texts and not as message boxes.
    security s(500);
    s.restore_from_memo(app);
    s.cApplication = QStringLiteral("Dufo");
    s.user_id = 9;
    s.restore_from_memo(app);
    EXPECT_EQ(dialogs.waitTexts(), QStringList({QStringLiteral("Security : není uveden název aplikace, pro kterou chcete práva načíst"),
                                                QStringLiteral("Security : specifikovaný uživatel nenalezen v tabulce uživatelů")}));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(Memos, ParametersRoundTripAndHoldOnlyTheirArray)
{
    openUsers();
    parametrs p;
    p.cApplication = QStringLiteral("p_dufo");
    p.logged_user = 2;
    p.restore_from_memo(app);  // never ran: no company, no employee
    EXPECT_EQ(p.aktiv_f(), QString());
    EXPECT_EQ(p.aktiv_p(), 0);

    // Row 1 keeps the company in column 1 and the employee number in column 2, which aktiv_f and
    // aktiv_p read back.
    p.setSlot(1, 1, Value(QStringLiteral("Demo s.r.o.")));
    p.setSlot(1, 2, Value(Decimal(123)));
    ASSERT_TRUE(p.save_to_mem(app));
    parametrs q;
    // Saved as p_dufo and read as P_DUFO: letter case does not matter in the name of the memo.
    q.cApplication = QStringLiteral("P_DUFO");
    q.logged_user = 2;
    q.restore_from_memo(app);
    EXPECT_EQ(q.aktiv_f(), QStringLiteral("Demo s.r.o."));
    EXPECT_EQ(q.aktiv_p(), 123);
    EXPECT_EQ(q.aparametrs.size(), 200);

    // a memo with other variables and a wrongly typed slot: only the array, and only typed values
    SavedVars other;
    other.set(QStringLiteral("APARAMETRS"), Value(QStringLiteral("ne pole")));
    other.set(QStringLiteral("UZ_HESLO"), Value(QStringLiteral("tajne")));
    // The table is closed while setMemo writes to the file and opened again afterwards, so the
    // restore works on the new text.
    EXPECT_TRUE(app.vq->session().closeAll());
    setMemo(2, "P_DUFO", QStringLiteral("APARAMETRS[1,2] = I:5 \"Firma\"\n") + other.serialize().replace(QStringLiteral("APARAMETRS"), QStringLiteral("XAPARAM")));
    openUsers();
    q.restore_from_memo(app);
    EXPECT_EQ(q.aktiv_f(), QString());   // slot 1 holds a number
    EXPECT_EQ(q.aktiv_p(), 0);           // slot 2 a text
    // The number 5 was loaded into the array all the same; it is aktiv_f that does not accept it
    // as a company name.
    EXPECT_EQ(q.slot(1, 1).number(), Decimal(5));

    parametrs none;
    none.cApplication = QStringLiteral("p_dufo");
    // There is no user 77, so nothing can be saved, and the caller learns it from the result as
    // well as from the wait text.
    none.logged_user = 77;
    EXPECT_FALSE(none.save_to_mem(app));
    EXPECT_EQ(dialogs.waitTexts().last(), QStringLiteral("Parametrs : specifikovaný uživatel nenalezen v tabulce uživatelů"));
}

TEST_F(Memos, StartUpLoadsRightsAndParametersAndTheEndStoresThem)
{
    // Set before loading, because the user whose memos are read is taken from here.
    app.uz_cislo = 2;
    openUsers();
    nacti_prava_a_parametry(app);
    ASSERT_TRUE(app.osecurity && app.oparametrs);
    EXPECT_EQ(app.osecurity->aPrava.size(), 500);
    EXPECT_EQ(app.osecurity->user_id, 2);
    EXPECT_EQ(app.oparametrs->aktiv_f(), QString());
    EXPECT_TRUE(app.vq->session().closeAll());

    ASSERT_TRUE(uloz_parametry(app, QStringLiteral("Firma a.s."), 42));
    EXPECT_TRUE(app.vq->session().closeAll());
    // A second AppState shares only the folder, the users path and the dialogs with the first. The
    // company and the number 42 can reach it only through the memo on disk.
    AppState next;
    next.startFolder = app.startFolder;
    next.cappuziv = app.cappuziv;
    next.dialogs = &dialogs;
    next.uz_cislo = 2;
    next.vq->use(QStringLiteral("UZIVATEL"), next.cappuziv);
    nacti_prava_a_parametry(next);
    EXPECT_EQ(next.oparametrs->aktiv_f(), QStringLiteral("Firma a.s."));
    EXPECT_EQ(next.oparametrs->aktiv_p(), 42);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_TRUE(dialogs.waitTexts().isEmpty());
}
