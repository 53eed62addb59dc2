/*
 * Drives the sign-in state machine directly, without login or a window. leaveName selects a user
 * by name or number, and leavePassword and prihlasit then check a password against that user.
 * Failures of all three use up one shared count of five attempts, and the fifth closes the
 * sign-in. A check may also rewrite the stored password, so some tests read the table afterwards
 * to see what became of it.
 */
#include "users_fixture.h"
#include "vq_class/users/password.h"
#include "vq_class/users/signin.h"

using namespace dufo;
using namespace dufo::users;
using test::User;

namespace {

struct SignInTest : test::UsersFixture {
    // The rows are written before the table is opened, since SignIn works on the open work area it
    // is given. The last argument returns as the caption of its message boxes.
    std::unique_ptr<SignIn> start(const QList<User>& users)
    {
        makeUsers(users);
        WorkArea& a = openUsers();
        return std::make_unique<SignIn>(app, a, QStringLiteral("VQ-Dufo"));
    }
    QString record(const char* password) { return *hashPassword(QString::fromLatin1(password)); }
};

}  // namespace

TEST_F(SignInTest, NumberSelectsThatUserEvenWhenAnotherHasTheSameName)
{
    auto s = start({{3, QStringLiteral("Novák"), {}, record("tri")},
                    {7, QStringLiteral("Novák"), {}, record("sedm")}});
    // Digits are taken as a user number. The name alone would lead to number 3, the first of the
    // two.
    ASSERT_TRUE(s->leaveName(QStringLiteral("7")).accepted);
    EXPECT_EQ(s->name(), QStringLiteral("Novák"));
    EXPECT_EQ(s->number(), 7);
    // The number is right-aligned in five characters.
    EXPECT_EQ(s->numberText(), QStringLiteral("    7"));
    // This is the password of number 3. Its refusal shows that the check uses the selected row and
    // not the first one with that name.
    EXPECT_FALSE(s->checkSelected(QStringLiteral("tri")));
    EXPECT_EQ(s->prihlasit(QStringLiteral("sedm")), SignIn::Result::SignedIn);

    // by name the first of the two is chosen
    ASSERT_TRUE(s->leaveName(QStringLiteral("novák")).accepted);
    EXPECT_EQ(s->number(), 3);
    EXPECT_EQ(s->name(), QStringLiteral("novák"));  // the text as typed
}

TEST_F(SignInTest, NameSelection)
{
    // The sixth value of a User marks a dismissed user, the seventh a deleted row. Names are
    // compared without outer blanks and letter case, so "jana malá" finds number 2. "Smazaný"
    // passes over the deleted row and finds 6, but "Vyřazený" ends at the dismissed number 4 and
    // is refused, although number 5 has the same name.
    auto s = start({{1, QStringLiteral("Smazaný"), {}, {}, false, false, true},
                    {2, QStringLiteral("  Jana Malá")},
                    {3, QStringLiteral("Jana Malá")},
                    {4, QStringLiteral("Vyřazený"), {}, {}, false, true},
                    {5, QStringLiteral("Vyřazený")},
                    {6, QStringLiteral("Smazaný")}});
    struct Case {
        const char* typed;
        qint64 number;  // 0: refused
    } cases[] = {
        {"jana malá", 2}, {"  JANA MALÁ  ", 2}, {"Vyřazený", 0}, {"Smazaný", 6}, {"Nikdo", 0},
        {"6", 6}, {"1", 0},  // a deleted row is not there
        {"0", 0},            // 0 is a name, and nobody has it
    };
    for (const Case& c : cases) {
        const auto answer = s->leaveName(QString::fromUtf8(c.typed));
        EXPECT_EQ(answer.accepted, c.number != 0) << c.typed;
        if (c.number) {
            EXPECT_EQ(s->number(), c.number) << c.typed;
        }
    }
    // Four of the entries are refused, with one box each. That is one short of the five failures
    // that close the sign-in, so mind the count when adding a refused case.
    EXPECT_EQ(dialogs.messages().size(), 4);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Neznámý uživatel"));
}

TEST_F(SignInTest, WrongPasswordCostsAnAttemptOnLeavingAndAnotherOnSignIn)
{
    auto s = start({{1, QStringLiteral("Petr"), {}, record("dobre")}});
    ASSERT_TRUE(s->leaveName(QStringLiteral("Petr")).accepted);
    // The count starts at 5. This call takes it to 4, the sign-in below to 3, and "x" and "y" to
    // 1, so "z" uses up the last one and leavePassword returns true.
    EXPECT_FALSE(s->leavePassword(QStringLiteral("spatne")));
    EXPECT_EQ(s->attempts(), 4);
    EXPECT_TRUE(dialogs.messages().isEmpty());  // leaving the box shows nothing
    EXPECT_EQ(s->prihlasit(QStringLiteral("spatne")), SignIn::Result::Stay);
    EXPECT_EQ(s->attempts(), 3);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Chybné jméno uživatele nebo heslo."));
    EXPECT_EQ(dialogs.messages()[0].box.icon, ui::Icon::Stop);
    EXPECT_EQ(dialogs.messages()[0].box.caption, QStringLiteral("VQ-Dufo"));

    EXPECT_FALSE(s->leavePassword(QStringLiteral("x")));
    EXPECT_FALSE(s->leavePassword(QStringLiteral("y")));
    EXPECT_TRUE(s->leavePassword(QStringLiteral("z")));  // the fifth failure closes
    // Once the attempts are gone, even the right password only gets Close.
    EXPECT_EQ(s->prihlasit(QStringLiteral("dobre")), SignIn::Result::Close);
}

TEST_F(SignInTest, EmptyTableFailsEveryCheckAndTheFifthCloses)
{
    // With no row to select, each of the five calls costs an attempt, the refused names included.
    // Even an empty password fails, since there is no user it could belong to.
    auto s = start({});
    EXPECT_EQ(s->leaveName(QString()).close, false);
    EXPECT_EQ(s->prihlasit(QString()), SignIn::Result::Stay);
    EXPECT_EQ(s->leaveName(QStringLiteral("1")).close, false);
    EXPECT_FALSE(s->leavePassword(QString()));
    EXPECT_EQ(s->prihlasit(QString()), SignIn::Result::Close);
}

TEST_F(SignInTest, DismissedByNumberAndUsersWithoutPassword)
{
    auto s = start({{1, QStringLiteral("Bez hesla")}, {2, QStringLiteral("Odešel"), {}, {}, false, true}});
    // Choosing by name refuses a dismissed user at once; choosing by number lets him through to
    // the password check, which refuses him.
    ASSERT_TRUE(s->leaveName(QStringLiteral("2")).accepted);  // a number selects even a dismissed user ...
    EXPECT_FALSE(s->checkSelected(QString()));                   // ... who cannot sign in
    ASSERT_TRUE(s->leaveName(QStringLiteral("1")).accepted);
    EXPECT_FALSE(s->checkSelected(QStringLiteral("cokoli")));
    // Blanks count as an empty password, the only one that fits a user without a password.
    EXPECT_TRUE(s->checkSelected(QStringLiteral("   ")));
}

TEST_F(SignInTest, PlainPasswordIsConvertedAtTheFirstCheckEvenWhenWrong)
{
    // The third value is stored in plain form in JM_HESLO. The salted record can be made from it
    // whatever was typed, so a wrong password also moves it to JM_HASH and empties JM_HESLO.
    auto s = start({{1, QStringLiteral("Eva"), QStringLiteral("Heslo1")}});
    ASSERT_TRUE(s->leaveName(QStringLiteral("Eva")).accepted);
    EXPECT_FALSE(s->leavePassword(QStringLiteral("jine")));
    EXPECT_EQ(storedText(1, "JM_HESLO"), QString());
    const QString record = storedText(1, "JM_HASH");
    EXPECT_TRUE(record.startsWith(QLatin1String("$argon2id$")));
    EXPECT_TRUE(matchesRecord(record, QStringLiteral("Heslo1")));
    EXPECT_EQ(s->prihlasit(QStringLiteral("Heslo1")), SignIn::Result::SignedIn);
}

TEST_F(SignInTest, Md5DigestStaysUntilTheRightPasswordThenBecomesSalted)
{
    const QString md5 = md5Record(QStringLiteral("Stare9"));
    auto s = start({{1, QStringLiteral("Jan"), {}, md5}});
    ASSERT_TRUE(s->leaveName(QStringLiteral("Jan")).accepted);
    // The typed text differs only in its first letter's case. A digest cannot be turned back into
    // the password, so the salted record has to wait until the right one is typed.
    EXPECT_FALSE(s->leavePassword(QStringLiteral("stare9")));
    EXPECT_EQ(storedText(1, "JM_HASH"), md5);
    EXPECT_EQ(s->prihlasit(QStringLiteral("Stare9")), SignIn::Result::SignedIn);
    const QString record = storedText(1, "JM_HASH");
    EXPECT_NE(record, md5);
    EXPECT_FALSE(isMd5Record(record));
    // The new record is confirmed by a second implementation as well; without it the test ends as
    // skipped, after its other checks have run.
    if (const auto peer = test::argon2Verifies(record, QStringLiteral("Stare9")))
        EXPECT_TRUE(*peer);
    else
        GTEST_SKIP() << "python3-argon2 is not installed";
}
