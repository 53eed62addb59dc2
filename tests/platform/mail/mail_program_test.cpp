// The hand-over to the mail program, caught by a recording stand-in.
#include "mail_test_support.h"
#include "platform/mail/mail_program.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::mail;

// The texts hold quotes, $( ), backticks, a semicolon and a line break. They come back unchanged
// only if no shell reads them on the way.
TEST(MailProgram, GetsEachPartAsAnArgumentOfItsOwn)
{
    test::RecordingMailProgram program;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("páska; rm -rf ~.pdf"));
    // The attachment must exist on disk, since a missing one is refused.
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    Message m;
    m.to = QStringLiteral("jan@example.cz");
    m.cc = QStringLiteral("ucetni@example.cz");
    m.subject = QStringLiteral("Páska \"$(id)\" `id`");
    m.body = QStringLiteral("Řádek 1\nŘádek 2 & $HOME");
    m.attachments << pdf;
    QString error;
    ASSERT_TRUE(handOver(m, &error)) << error.toStdString();
    const auto args = program.take();
    ASSERT_TRUE(args);
    // Options come first, each followed by its value, and the recipient stands last without an
    // option.
    EXPECT_EQ(*args, QStringList({QStringLiteral("--utf8"), QStringLiteral("--cc"), m.cc, QStringLiteral("--subject"),
                                  m.subject, QStringLiteral("--body"), m.body, QStringLiteral("--attach"), pdf, m.to}));

    // The blanks around the address are cut off. The first take() removed its record, so the next
    // one can only return this start.
    ASSERT_TRUE(odesli_mail(QStringLiteral("  mzdy@example.cz ")));
    const auto link = program.take();
    ASSERT_TRUE(link);
    EXPECT_EQ(*link, QStringList({QStringLiteral("--utf8"), QStringLiteral("mzdy@example.cz")}));
}

TEST(MailProgram, RefusesWhatCouldReadAsAnOptionOrAHeader)
{
    test::RecordingMailProgram program;
    const struct {
        const char* what;
        Message m;
    } cases[] = {
        {"option as address", {QStringLiteral("-x@example.cz"), {}, {}, {}, {}}},
        {"line break in subject", {QStringLiteral("a@example.cz"), {}, QStringLiteral("a\r\nBcc: b@c.cz"), {}, {}}},
        {"missing attachment", {QStringLiteral("a@example.cz"), {}, {}, {}, {QStringLiteral("/nonexistent/x.pdf")}}},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(handOver(c.m, &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
    // A started program writes its record a little later, so one wait of 300 ms after the three
    // cases covers them together.
    EXPECT_FALSE(program.started(300));
}
