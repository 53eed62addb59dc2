/*
 * Checks how password records are made and matched, without a users table or a sign-in. Salted
 * argon2id records come first, then empty records, MD5 digests and text of neither kind, which
 * must not match even itself.
 */
#include "users_fixture.h"
#include "vq_class/users/password.h"
#include "vq_class/users/user_table.h"

using namespace dufo;
using namespace dufo::users;

TEST(PasswordRecord, SaltedRecordsVerifyAndNeverLookLikeMd5)
{
    // Both calls hash the same password, as outer blanks are dropped here and again when matching.
    // Letter case does count.
    const auto a = hashPassword(QStringLiteral(" Tajne7 "));
    const auto b = hashPassword(QStringLiteral("Tajne7"));
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->startsWith(QLatin1String("$argon2id$")));
    EXPECT_NE(*a, *b);  // a fresh salt each time
    EXPECT_FALSE(isMd5Record(*a));
    // A longer record would not fit into the JM_HASH field.
    EXPECT_LE(a->size(), JM_HASH_WIDTH);
    EXPECT_TRUE(matchesRecord(*a, QStringLiteral("Tajne7")));
    EXPECT_TRUE(matchesRecord(*b, QStringLiteral("  Tajne7")));
    EXPECT_FALSE(matchesRecord(*a, QStringLiteral("tajne7")));
    EXPECT_FALSE(matchesRecord(*a, QString()));
    // Blanks alone count as no password and give an empty record, which only an empty password
    // matches.
    EXPECT_EQ(hashPassword(QStringLiteral("   ")), QString());

    // A second implementation confirms the record. Without it the test ends as skipped, after the
    // checks above have run.
    if (const auto peer = test::argon2Verifies(*a, QStringLiteral("Tajne7")))
        EXPECT_TRUE(*peer);
    else
        GTEST_SKIP() << "python3-argon2 is not installed";
    EXPECT_EQ(test::argon2Verifies(*a, QStringLiteral("Tajne8")), false);
}

TEST(PasswordRecord, OlderAndForeignRecords)
{
    const QString md5 = QStringLiteral("5f933566e6a228758725650790720349");  // "password"
    struct Case {
        QString record, typed;
        bool match;
    } cases[] = {
        {QString(), QString(), true},
        {QString(), QStringLiteral("x"), false},
        {md5, QStringLiteral("password"), true},
        {md5, QStringLiteral(" password "), true},
        {md5, QStringLiteral("Password"), false},
        {md5, QString(), false},
        {md5.toUpper(), QStringLiteral("password"), false},   // not the MD5 form: unknown
        {QStringLiteral("password"), QStringLiteral("password"), false},  // unknown text never matches
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchesRecord(c.record, c.typed), c.match) << c.record.toStdString() << " / " << c.typed.toStdString();
    EXPECT_TRUE(isMd5Record(md5));
    EXPECT_EQ(md5Record(QStringLiteral("password")), md5);
}
