// Sending over SMTP to a local server, read back by an independent MIME parser.
#include "mail_test_support.h"
#include "platform/mail/mime.h"
#include "platform/mail/smtp.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Googletest finds this by the type of its argument, so it stands in the global namespace like
// QString. Failed comparisons then print readable text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace dufo;
using namespace dufo::mail;

namespace {

// Both tls and allowPlain are needed to reach this server, as plain mode without the permission is
// refused.
SmtpSettings local(int port)
{
    SmtpSettings s;
    s.host = QStringLiteral("127.0.0.1");
    s.port = port;
    s.tls = TlsMode::None;
    s.allowPlain = true;  // the local server has no TLS
    s.from = QStringLiteral("mzdy@firma.cz");
    s.timeoutSeconds = 10;
    return s;
}

// A small PDF file.
QByteArray samplePdf()
{
    // Holds bytes outside ASCII and bare line feeds, so any text conversion on the way would
    // change it and show in the comparison.
    return QByteArrayLiteral("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj<</Type/Catalog>>endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n");
}

}  // namespace

TEST(Smtp, RecipientSubjectBodyAndAttachmentArriveIntact)
{
    test::LocalSmtpServer server;
    ASSERT_GT(server.port(), 0);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Výplatní páska 202501.pdf"));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(samplePdf());
    // Closed before sending, so that the content is on disk when the attachment is read.
    f.close();

    Message m;
    m.to = QStringLiteral("Jan Novák <jan.novak@example.cz>; druhy@example.cz");
    m.cc = QStringLiteral("ucetni@example.cz");
    m.subject = QStringLiteral("Výplatní páska za leden – příliš žluťoučký kůň úpěl ďábelské ódy");
    // A line of a dot alone, a line beginning "From ", trailing blanks and a line longer than
    // a quoted-printable line.
    m.body = QStringLiteral("Dobrý den,\n.\nFrom now on = jinak  \n") + QString(90, u'ž') + QStringLiteral("\nKonec.");
    m.attachments << pdf;

    const SendResult r = sendSmtp(local(server.port()), m);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // No wait is needed: the server has stored the message before it answers 250, and sendSmtp
    // returned success.
    const QList<QJsonObject> got = server.messages();
    ASSERT_EQ(got.size(), 1);
    const QJsonObject& msg = got[0];
    EXPECT_EQ(msg[u"mail_from"].toString(), QStringLiteral("mzdy@firma.cz"));
    // The envelope carries bare addresses: the display name is dropped, the semicolon separates
    // two recipients, and the copy recipient follows them.
    EXPECT_EQ(msg[u"rcpt"].toArray().toVariantList(),
              QVariantList({QStringLiteral("jan.novak@example.cz"), QStringLiteral("druhy@example.cz"),
                            QStringLiteral("ucetni@example.cz")}));
    EXPECT_EQ(msg[u"subject"].toString(), m.subject);
    EXPECT_EQ(msg[u"body"].toString(), m.body);
    const QJsonArray att = msg[u"attachments"].toArray();
    ASSERT_EQ(att.size(), 1);
    EXPECT_EQ(att[0][u"filename"].toString(), QStringLiteral("Výplatní páska 202501.pdf"));
    EXPECT_EQ(att[0][u"type"].toString(), QStringLiteral("application/pdf"));
    // The server passes the attachment as base64, because JSON cannot hold raw bytes.
    EXPECT_EQ(QByteArray::fromBase64(att[0][u"data"].toString().toLatin1()), samplePdf());
}

TEST(Smtp, FailuresAreReportedInCzechAndSendNothing)
{
    test::LocalSmtpServer plain;
    test::LocalSmtpServer guarded(QStringLiteral("mzdy"), QStringLiteral("spravne-heslo"));
    ASSERT_GT(plain.port(), 0);
    ASSERT_GT(guarded.port(), 0);
    Message m;
    m.to = QStringLiteral("jan@example.cz");
    m.subject = QStringLiteral("Páska");
    m.body = QStringLiteral("text");

    SmtpSettings login = local(guarded.port());
    login.user = QStringLiteral("mzdy");
    login.password = QStringLiteral("spravne-heslo");
    // The right password is tried first, so the refusal below can only come from the changed
    // password and not from the server or the message.
    ASSERT_TRUE(sendSmtp(login, m).ok) << "the right password logs in";
    ASSERT_EQ(guarded.messages().size(), 1);

    SmtpSettings wrong = login;
    wrong.password = QStringLiteral("spatne-heslo");
    SmtpSettings nobody = local(1);
    const struct {
        const char* what;
        SmtpSettings settings;
        const char* error;
    } cases[] = {
        {"wrong password", wrong, "Poštovní server odmítl přihlášení. Zkontrolujte uživatelské jméno a heslo."},
        {"nothing listening", nobody, "Nepodařilo se spojit s poštovním serverem 127.0.0.1:1."},
    };
    for (const auto& c : cases) {
        const SendResult r = sendSmtp(c.settings, m);
        EXPECT_FALSE(r.ok) << c.what;
        QString expected = QString::fromUtf8(c.error);
        if (expected.contains(QStringLiteral("%1")))
            expected = expected.arg(plain.port());
        EXPECT_EQ(r.error, expected) << c.what;
        EXPECT_FALSE(r.error.contains(QStringLiteral("spatne-heslo"))) << c.what;
    }
    // Still the one message of the successful login, so the failed attempts delivered nothing.
    EXPECT_EQ(guarded.messages().size(), 1);
    EXPECT_TRUE(plain.messages().isEmpty());
}

// A server without STARTTLS gets neither the password nor the message unless plain SMTP is
// allowed for it.
TEST(Smtp, PlainServersAreRefusedBeforeTheLoginUnlessAllowed)
{
    // This server demands a login, so a message that gets through also costs exactly one password,
    // which the loop counts.
    test::LocalSmtpServer server(QStringLiteral("mzdy"), QStringLiteral("tajne-heslo"));
    ASSERT_GT(server.port(), 0);
    Message m;
    m.to = QStringLiteral("jan@example.cz");
    m.subject = QStringLiteral("Páska");
    m.body = QStringLiteral("text");
    const QString at = QStringLiteral("127.0.0.1:%1").arg(server.port());

    // The defaults are checked on fresh settings because local() replaces two of them.
    SmtpSettings defaults;
    EXPECT_EQ(defaults.tls, TlsMode::StartTls);
    EXPECT_FALSE(defaults.allowPlain);
    EXPECT_TRUE(defaults.verifyPeer);

    const struct {
        const char* what;
        TlsMode tls;
        bool allowPlain;
        QString error;  // empty: sent
    } cases[] = {
        {"STARTTLS required", TlsMode::StartTls, false,
         QStringLiteral("Poštovní server %1 nenabízí šifrované spojení (STARTTLS). Nešifrované spojení s ním není v "
                        "nastavení povoleno, heslo ani zpráva nebyly odeslány.").arg(at)},
        {"plain mode not allowed", TlsMode::None, false,
         QStringLiteral("Nešifrované spojení s poštovním serverem %1 není v nastavení povoleno. Zvolte STARTTLS nebo TLS.").arg(at)},
        {"STARTTLS where offered, plain allowed", TlsMode::StartTls, true, QString()},
        {"plain mode allowed", TlsMode::None, true, QString()},
    };
    // Running total of delivered messages, as the server keeps the earlier ones. Over the four
    // cases it goes 0, 0, 1, 2.
    int sent = 0;
    for (const auto& c : cases) {
        SmtpSettings s = local(server.port());
        s.tls = c.tls;
        s.allowPlain = c.allowPlain;
        s.user = QStringLiteral("mzdy");
        s.password = QStringLiteral("tajne-heslo");
        // The log of logins also grows from case to case, so only the difference tells what this
        // attempt did.
        const int loginsBefore = server.logins();
        const SendResult r = sendSmtp(s, m);
        EXPECT_EQ(r.ok, c.error.isEmpty()) << c.what;
        EXPECT_EQ(r.error, c.error) << c.what;
        // A refused attempt must add no login at all, which shows that it stopped before the
        // password was sent.
        EXPECT_EQ(server.logins() - loginsBefore, r.ok ? 1 : 0) << c.what;
        sent += r.ok ? 1 : 0;
        EXPECT_EQ(server.messages().size(), sent) << c.what;
    }
}

TEST(Smtp, HeaderValuesWithLineBreaksAreRefused)
{
    test::LocalSmtpServer server;
    ASSERT_GT(server.port(), 0);
    // If this were copied into a header, the line break would end that header and start a Bcc line
    // with a further recipient.
    const QString injected = QStringLiteral("\r\nBcc: skryty@example.cz");
    const struct {
        const char* field;
        // Each case changes one field of an otherwise valid message or of its settings, so the
        // refusal can be put down to that field. The lambdas capture nothing, which lets them be
        // stored as plain function pointers.
        void (*set)(Message&, SmtpSettings&, const QString&);
    } cases[] = {
        {"to", [](Message& m, SmtpSettings&, const QString& v) { m.to += v; }},
        {"cc", [](Message& m, SmtpSettings&, const QString& v) { m.cc = QStringLiteral("a@example.cz") + v; }},
        {"subject", [](Message& m, SmtpSettings&, const QString& v) { m.subject += v; }},
        {"subject LF", [](Message& m, SmtpSettings&, const QString&) { m.subject += QStringLiteral("\nX-A: b"); }},
        {"from", [](Message&, SmtpSettings& s, const QString& v) { s.from += v; }},
        {"sender's name", [](Message& m, SmtpSettings&, const QString& v) { m.fromName = QStringLiteral("Firma") + v; }},
    };
    for (const auto& c : cases) {
        Message m;
        m.to = QStringLiteral("jan@example.cz");
        m.subject = QStringLiteral("Páska");
        SmtpSettings s = local(server.port());
        c.set(m, s, injected);
        const SendResult r = sendSmtp(s, m);
        EXPECT_FALSE(r.ok) << c.field;
        QString error;
        // Composing is also tried by itself, with no server involved: it must refuse the same
        // value and give a reason.
        EXPECT_FALSE(composeMime(m, s.from, &error)) << c.field;
        EXPECT_FALSE(error.isEmpty()) << c.field;
    }
    EXPECT_TRUE(server.messages().isEmpty());
}

// The names include commas, quotes, brackets and angle signs, which have a meaning in an address
// header and must not change the address or add recipients.
TEST(Smtp, TheSendersNameArrivesBesideTheAddressWhateverItHolds)
{
    test::LocalSmtpServer server;
    ASSERT_GT(server.port(), 0);
    const char* const names[] = {
        "Strojirny Vysocina",                                   // plain words
        "Novak, Dvorak & syn s.r.o. \"U mostu\" (zavod 2) <x>",  // what an address header sets apart
        "Strojírny Vysočina s.r.o., závod Žďár nad Sázavou – mzdová účtárna",  // Czech, long
        "",                                                     // none: the address alone
    };
    for (const char* name : names) {
        Message m;
        m.to = QStringLiteral("jan@example.cz");
        m.subject = QStringLiteral("Páska");
        m.fromName = QString::fromUtf8(name);
        const SendResult r = sendSmtp(local(server.port()), m);
        ASSERT_TRUE(r.ok) << name << r.error.toStdString();
    }
    const QList<QJsonObject> got = server.messages();
    // The messages come back in the order sent, so message i belongs to names[i]. The size is
    // checked first because the loop indexes up to 3.
    ASSERT_EQ(got.size(), 4);
    for (int i = 0; i < 4; ++i) {
        // The reader keeps the blank between two encoded words that the standard drops: a
        // long name may arrive with a double blank where its encoded words meet, never without one.
        EXPECT_EQ(got[i][u"from_name"].toString().simplified(), QString::fromUtf8(names[i])) << i;
        EXPECT_EQ(got[i][u"from_addr"].toString(), QStringLiteral("mzdy@firma.cz")) << i;
        EXPECT_EQ(got[i][u"rcpt"].toArray().toVariantList(), QVariantList{QStringLiteral("jan@example.cz")}) << i;
    }
}

TEST(Mime, LongSubjectsFoldAndNoLinePassesTheLimit)
{
    Message m;
    m.to = QStringLiteral("jan@example.cz");
    // The 120 letters are 240 bytes in UTF-8 and 320 characters in base64, too many for one
    // encoded word, so the subject has to be folded.
    m.subject = QString(120, u'ř');
    // One line is long in plain ASCII. The other grows from 200 letters to 400 bytes and, in
    // quoted-printable, 1200 characters.
    m.body = QString(300, u'a') + u'\n' + QString(200, u'č');
    QString error;
    const auto c = composeMime(m, QStringLiteral("mzdy@firma.cz"), &error);
    ASSERT_TRUE(c) << error.toStdString();
    // Splitting at the line feed leaves the carriage return on the line, so the limit of 78
    // includes it.
    for (const QByteArray& line : c->data.split('\n'))
        EXPECT_LE(line.size(), 78) << line.constData();
    EXPECT_TRUE(c->data.contains("\r\nSubject: =?UTF-8?B?"));
    // An empty line sent correctly is CR LF CR LF, which never puts two line feeds side by side.
    EXPECT_FALSE(c->data.contains("\n\n")) << "every line ends with CR LF";
}
