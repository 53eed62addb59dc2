// Names in braces in mail texts.
#include "platform/mail/placeholders.h"

#include <QMap>
#include <gtest/gtest.h>

using dufo::mail::fillPlaceholders;

TEST(Placeholders, FilledInOnePassFromLeftToRight)
{
    // The keys are in lower case and the lookup lowers the name it is given, so {PRIJ} finds
    // "prij".
    const QMap<QString, QString> row{{QStringLiteral("prij"), QStringLiteral("Novak")},
                                     {QStringLiteral("obdobi"), QStringLiteral("202501")},
                                     {QStringLiteral("email"), QStringLiteral("{prij}@x.cz")}};
    const auto lookup = [&](const QString& name) -> std::optional<QString> {
        const auto it = row.find(name.toLower());
        return it == row.end() ? std::nullopt : std::optional<QString>(*it);
    };
    // In "{{prij}} }{" the first brace opens no name of its own and stays, the inner {prij}
    // becomes Novak, and the remaining braces are copied: "{Novak} }{".
    const struct {
        const char* text;
        const char* filled;
    } cases[] = {
        {"Páska {prij} {obdobi}, znovu {PRIJ}", "Páska Novak 202501, znovu Novak"},
        {"Páska {prij", "Páska {prij"},                 // unclosed
        {"Páska {email}", "Páska {prij}@x.cz"},          // a value is not filled again
        {"{neznamy} a {prij}", "{neznamy} a Novak"},     // unknown name stays
        {"{{prij}} }{", "{Novak} }{"},
        {"bez závorek", "bez závorek"},
    };
    // The template itself is printed on a failure, since the cases have no other name.
    for (const auto& c : cases)
        EXPECT_EQ(fillPlaceholders(QString::fromUtf8(c.text), lookup), QString::fromUtf8(c.filled)) << c.text;
}
