// The payslips mailed to a local SMTP server: one message with one protected PDF per employee
// who asked for it, holding his own lines only; refused and invalid addresses named in the
// summary and printed; the other two routes.
#include "payslips_fixture.h"

#include "outputs/payslips/payslips.h"
#include "platform/mail/mail_test_support.h"
#include "vq_class/mail/smtp_config.h"

#include <QFileInfo>
#include <QJsonArray>

using namespace dufo;

namespace {

// Sends the payslips of seven employees down each of the three routes and checks what arrives,
// what is refused and what is left on disk. SetUp fills the tables; DOD's EMLP_HNED and EMLP_OUTL,
// both true from the base fixture, then choose the route: as they stand the messages go straight
// to the SMTP server, EMLP_OUTL false goes through a batch callback and EMLP_HNED false hands the
// payslips to app.mailHandover. A test of the first two routes calls startServer() before mailing,
// because the port is known only once the server runs. The outcome is read from the returned
// results, the server's messages, the recorded dialogs and the recorded prints.
struct PayslipMail : test::PayslipPanel {
    std::unique_ptr<test::LocalSmtpServer> server;

    void SetUp() override
    {
        PayslipPanel::SetUp();
        // Each employee stands for one case: 7 has blanks around the address, 15 is refused by the
        // server by default, 21 has two addresses, 22 has a line break with a further header line
        // in the address, 30 is not marked, and 40 has no password and a surname too long for the
        // file name.
        for (const Person& p : {Person{7, "Nováková", "Jana", 1, true, " jana@example.cz ", "Jana-7"},
                                Person{12, "Dvořák", "Jiří", 1, true, "jiri@example.cz", "Jiri 12"},
                                Person{15, "Černý", "Petr", 2, true, "petr@example.cz", "Petr-15"},
                                Person{21, "Malá", "Eva", 1, true, "a@x.cz, b@y.cz", "Eva-21"},
                                Person{22, "Veselá", "Ida", 1, true, "ida@example.cz\r\nBcc: x@y.cz", "Ida"},
                                Person{30, "Bílý", "Jan", 1, false, "jan@example.cz", "Jan-30"},
                                Person{40, "Hrubá Skalická Novotná", "Olga", 1, true, "olga@example.cz", ""}})
            person(p);
        for (qint64 e : {7, 12, 15, 21, 22, 30, 40})
            payslip(e);
        // Names in braces are filled in whatever their case; for 7 the subject becomes "Páska
        // 202503 Novakova Jana". DTEXT_M is not set, and the first test expects the body that goes
        // out then.
        dod->replace(u"DPREDMET_M", Value(QStringLiteral("Páska {OBDOBI} {prij} {Jme}")));
    }
    // An ASSERT failing in here leaves this helper only; the calling test goes on. Pass an empty
    // list to have no address refused.
    void startServer(const QStringList& refused = {QStringLiteral("petr@example.cz")})
    {
        server = std::make_unique<test::LocalSmtpServer>(QString(), QString(), refused);
        ASSERT_GT(server->port(), 0);
        mail::SmtpSettings smtp;
        smtp.host = QStringLiteral("127.0.0.1");
        // The server must already be up: its port is taken from the running object and not fixed
        // in advance.
        smtp.port = server->port();
        smtp.tls = mail::TlsMode::None;
        smtp.allowPlain = true;  // the local server has no TLS
        smtp.from = QStringLiteral("mzdy@firma.cz");
        smtp.timeoutSeconds = 10;
        ASSERT_TRUE(saveSmtpSettings(app, smtp));
    }
    QString pdfFolder() const { return path(QStringLiteral("data/firma1/PDF")); }
    // Writes the first attachment of a message to a file under the test folder and returns its
    // path. The file is closed as the function ends, so its content is on disk before qpdf or
    // pdftotext opens it.
    QString saved(const QJsonObject& message, const QString& name)
    {
        const QJsonArray a = message[u"attachments"].toArray();
        const QString file = path(name);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray::fromBase64(a[0][u"data"].toString().toLatin1()));
        return file;
    }
    static QString sentSummary(const QList<outputs::MailResult>& results) { return outputs::mailSummary(results); }
};

}  // namespace

TEST_F(PayslipMail, EachMarkedEmployeeGetsHisOwnProtectedPayslipAndTheRestAreNamedAndPrinted)
{
    startServer();
    // Asks for a print of the payslips that could not be mailed, checked at the end of the test.
    panel->tisk_bez_eml = true;
    panel->dve_na_stranu = false;
    const QList<outputs::MailResult> results = outputs::paskyMail(*panel);

    // 7, 12 and 40 sent; 15 refused by the server; 21 and 22 refused before sending; 30 unmarked.
    ASSERT_EQ(results.size(), 6);
    // Indexed by number, so that the checks do not depend on the order of the results.
    QHash<qint64, outputs::MailResult> by;
    for (const auto& r : results)
        by.insert(r.ccis, r);
    for (qint64 e : {7, 12, 40})
        EXPECT_TRUE(by[e].sent) << e << by[e].reason.toStdString();
    for (qint64 e : {15, 21, 22})
        EXPECT_FALSE(by[e].sent) << e;
    // contains() and not by[30], since operator[] of a QHash inserts an entry for a key it does
    // not find.
    EXPECT_FALSE(by.contains(30));

    const QList<QJsonObject> mails = server->messages();
    // Messages the server accepted, in the order of the employees: 7, 12 and 40, the order the
    // table below relies on.
    ASSERT_EQ(mails.size(), 3);
    const struct {
        const char* to;
        const char* subject;
        const char* file;
        const char* password;
        const char* own;
    } expected[] = {
        {"jana@example.cz", "Páska 202503 Novakova Jana", "P_7_Novakova_202503.PDF", "Jana-7", "Zaměstnanec: 7  Nováková Jana"},
        {"jiri@example.cz", "Páska 202503 Dvorak Jiri", "P_12_Dvorak_202503.PDF", "Jiri 12", "Zaměstnanec: 12  Dvořák Jiří"},
        {"olga@example.cz", "Páska 202503 Hruba Skalicka Novot Olga", "P_40_Hruba Skalicka Novot_202503.PDF", "",
         "Zaměstnanec: 40  Hrubá Skalická Novotná Olga"},
    };
    for (int i = 0; i < 3; ++i) {
        const auto& x = expected[i];
        const QJsonObject& m = mails[i];
        // A list of exactly one recipient; for 7 it also shows that the blanks around the address
        // were trimmed.
        EXPECT_EQ(m[u"rcpt"].toArray().toVariantList(), QVariantList{QString::fromUtf8(x.to)});
        EXPECT_EQ(m[u"subject"].toString(), QString::fromUtf8(x.subject));
        // From the company by its name, at the installation's address.
        EXPECT_EQ(m[u"from_name"].toString(), QString::fromUtf8("Strojírny Vysočina s.r.o."));
        EXPECT_EQ(m[u"from_addr"].toString(), QStringLiteral("mzdy@firma.cz"));
        EXPECT_EQ(m[u"body"].toString().trimmed(), QStringLiteral("V příloze najdete výplatní pásku."));
        const QJsonArray a = m[u"attachments"].toArray();
        ASSERT_EQ(a.size(), 1);
        // The surname part is without accents and cut to 20 characters: "Hruba Skalicka Novotna"
        // has 22 and becomes "Hruba Skalicka Novot".
        EXPECT_EQ(a[0][u"filename"].toString(), QString::fromUtf8(x.file));
        const QString copy = saved(m, QStringLiteral("got%1.pdf").arg(i));
        // An empty string starts with its terminating zero, so locked is false for 40 alone.
        const bool locked = *x.password;
        // qpdf answers 0 when the file needs a password and 2 when it is not encrypted.
        EXPECT_EQ(test::runTool(QStringLiteral("qpdf"), {QStringLiteral("--requires-password"), copy}).code, locked ? 0 : 2);
        QStringList args{QStringLiteral("-enc"), QStringLiteral("UTF-8")};
        // The password given in PRAC0 must open the file as user password; without -upw the text
        // of a locked file could not be read.
        if (locked)
            args << QStringLiteral("-upw") << QString::fromUtf8(x.password);
        const test::Tool text = test::runTool(QStringLiteral("pdftotext"), args << copy << QStringLiteral("-"));
        ASSERT_EQ(text.code, 0);
        // Runs of blanks and line ends become one blank on both sides of the comparison, since
        // pdftotext spaces words by their place on the page.
        const QString body = text.out.simplified();
        EXPECT_TRUE(body.contains(QString::fromUtf8(x.own).simplified())) << body.toStdString();
        // DNA1 and DNA2 of DOD joined by a blank, and DICO.
        for (const char* employer : {"Zaměstnavatel: Strojírny Vysočina s.r.o.", "IČO: 25123456"})
            EXPECT_TRUE(body.contains(QString::fromUtf8(employer))) << body.toStdString();
        int names = 0;
        for (const char* who : {"Nováková", "Dvořák", "Černý", "Malá", "Bílý", "Skalická"})
            names += body.contains(QString::fromUtf8(who));
        // One hit is the employee himself; two would mean that another employee's payslip got into
        // the file.
        EXPECT_EQ(names, 1) << "only his own payslip: " << body.toStdString();
    }

    // The protected files stay in the company's private folder; the unprotected one is gone.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    // No permission bit for the group or for others may be set, neither on the folder nor on a
    // file in it.
    EXPECT_EQ(QFileInfo(pdfFolder()).permissions() & others, QFile::Permissions());
    EXPECT_EQ(QFileInfo(pdfFolder() + QStringLiteral("/P_7_Novakova_202503.PDF")).permissions() & others, QFile::Permissions());
    EXPECT_TRUE(QFileInfo::exists(pdfFolder() + QStringLiteral("/P_7_Novakova_202503.PDF")));
    // 40 has no password, so his PDF must not remain in the folder once it has been mailed.
    EXPECT_FALSE(QFileInfo::exists(pdfFolder() + QStringLiteral("/P_40_Hruba Skalicka Novot_202503.PDF")));

    // The summary names who did not get it; the log has a line per payslip sent, no password.
    bool summarised = false;
    // Goes through all the dialogs shown and not just the last one, because no password may appear
    // in any of them.
    for (const auto& shown : dialogs.messages()) {
        const QString t = shown.box.text;
        for (const char* secret : {"Jana-7", "Jiri 12", "Petr-15", "Eva-21"})
            EXPECT_FALSE(t.contains(QString::fromUtf8(secret))) << t.toStdString();
        if (t.contains(QStringLiteral("odesláno 3, neodesláno 3"))) {
            summarised = true;
            for (const char* who : {"15 Černý Petr", "21 Malá Eva", "22 Veselá Ida"})
                EXPECT_TRUE(t.contains(QString::fromUtf8(who))) << t.toStdString();
            // 7 got his payslip, so the summary must not list him among those who did not.
            EXPECT_FALSE(t.contains(QStringLiteral("Nováková")));
        }
    }
    EXPECT_TRUE(summarised) << dialogs.lastText().toStdString();
    QFile log(path(QStringLiteral("data/firma1/PASKY_EML.LOG")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList logLines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One line each for 7, 12 and 40. The three who were refused leave no line.
    ASSERT_EQ(logLines.size(), 3);
    // Fields are separated by tabs; the address is the trimmed one and not the text stored in
    // PRAC0.
    EXPECT_TRUE(logLines[0].contains(QStringLiteral("\t202503\t7\tjana@example.cz\tP_7_Novakova_202503.PDF")));
    for (const QString& l : logLines)
        EXPECT_FALSE(l.contains(QStringLiteral("Jana-7")) || l.contains(QStringLiteral("Jiri 12")));

    // tisk_bez_eml: the ones whose payslip did not go are printed.
    ASSERT_EQ(output.printed.size(), 1);
    EXPECT_EQ(output.printed[0].layout, QStringLiteral("R0PASKY"));
    // 30 is not here although he got no mail: this print covers marked employees whose payslip
    // failed. He belongs to the ordinary print, shown in the last test.
    EXPECT_EQ(output.printed[0].employees, (QList<qint64>{15, 21, 22}));
}

TEST_F(PayslipMail, AStalePayslipNeverGoesWhenTheNewOneCannotBeMade)
{
    // With nobody refused by the server, 15 can receive his payslip in the second half of the
    // test.
    startServer({});
    // An old file of the same name, and the period's layout not usable: nothing is sent.
    QDir().mkpath(pdfFolder());
    // Exactly the name the new payslip of 7 would get, so a run that failed to notice the missing
    // PDF could attach this one.
    QFile old(pdfFolder() + QStringLiteral("/P_7_Novakova_202503.PDF"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("%PDF-1.4 old");
    old.close();
    output.layoutsWhole = false;
    const QList<outputs::MailResult> results = outputs::paskyMail(*panel);
    // An unusable layout stops the whole run before any employee is tried, hence no results at all
    // and not a list of failures.
    EXPECT_TRUE(results.isEmpty());
    EXPECT_TRUE(server->messages().isEmpty());
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("R0PASKY"))) << dialogs.lastText().toStdString();

    // An old file that cannot be replaced: that employee gets nothing, the others still go.
    output.layoutsWhole = true;
    ASSERT_TRUE(old.remove());
    // A folder with something in it now bears the name of the PDF, so it can neither be deleted
    // like a file nor written over.
    ASSERT_TRUE(QDir().mkpath(old.fileName() + QStringLiteral("/locked")));
    const QList<outputs::MailResult> again = outputs::paskyMail(*panel);
    ASSERT_FALSE(again.isEmpty());
    EXPECT_EQ(again[0].ccis, 7);
    EXPECT_FALSE(again[0].sent);
    // The reason names the file, so that the user can tell what stands in the way.
    EXPECT_TRUE(again[0].reason.contains(QStringLiteral("P_7_Novakova_202503.PDF"))) << again[0].reason.toStdString();
    for (const QJsonObject& m : server->messages())
        EXPECT_NE(m[u"rcpt"].toArray().toVariantList(), QVariantList{QStringLiteral("jana@example.cz")});
    // The first run sent nothing, so all three come from the second one; 21 and 22 still fail on
    // their addresses.
    EXPECT_EQ(server->messages().size(), 3);  // 12, 15 and 40
}

TEST_F(PayslipMail, TheBatchRouteListsThePayslipsWithoutPasswordsAndSendsRowByRow)
{
    startServer();
    // EMLP_HNED stays true; with EMLP_OUTL false the prepared payslips are passed to the callback,
    // which decides when each one goes.
    dod->replace(u"EMLP_OUTL", Value(false));
    QStringList columns;
    QStringList states;
    const QList<outputs::MailResult> results = outputs::paskyMail(*panel, [&](outputs::PayslipBatch& batch) {
        // The list is looked up by its alias inside the callback, while the batch is at hand. An
        // ASSERT failing here leaves the lambda only.
        WorkArea* list = session().area(QStringLiteral("ODESLAT_EML"));
        ASSERT_TRUE(list);
        for (const FieldDef& f : list->fields())
            columns << f.name;
        // Row i of the list belongs to payslip i of the batch, so the counts must agree.
        EXPECT_EQ(int(list->recordCount()), batch.count());
        // Each send() writes its outcome to STAV of its row; a refusal, as for 15, does not stop
        // the following ones.
        for (int i = 0; i < batch.count(); ++i)
            batch.send(i);
        for (bool more = list->goTop(); more && !list->eof(); more = list->skip(1))
            states << list->value(u"STAV")->text().trimmed();
    });
    // The exact list of columns proves that the user sees no password.
    EXPECT_EQ(columns, (QStringList{"EMAIL", "SOUBOR", "TEXT1", "STAV"}));
    // Rows of 7, 12, 15 and 40. The addresses of 21 and 22 are refused earlier and get no row, yet
    // the summary counts them: 15, 21 and 22 make the three not sent.
    EXPECT_EQ(states, (QStringList{"odeslán", "odeslán", "Poštovní server zprávu odmítl (odpověď 550).", "odeslán"}));
    EXPECT_EQ(server->messages().size(), 3);
    EXPECT_TRUE(sentSummary(results).startsWith(QStringLiteral("Výplatní pásky e-mailem: odesláno 3, neodesláno 3.")));
}

TEST_F(PayslipMail, TheMailWindowRouteHandsEachPayslipOver)
{
    test::RecordingMail handover;
    // No SMTP server is started: on this route the payslips reach the recorder, which accepts them
    // all.
    app.mailHandover = &handover;
    dod->replace(u"EMLP_HNED", Value(false));
    const QList<outputs::MailResult> results = outputs::paskyMail(*panel);
    // 15 is among them, since no server is there to refuse his address; 21 and 22 fail the address
    // check on this route too.
    ASSERT_EQ(handover.sent.size(), 4);  // 7, 12, 15, 40
    EXPECT_EQ(handover.sent[0].addrTo, QStringLiteral("jana@example.cz"));
    EXPECT_EQ(handover.sent[0].subject, QStringLiteral("Páska 202503 Novakova Jana"));
    ASSERT_EQ(handover.sent[0].attachments.size(), 1);
    // The PDF must still exist after the run, because the mail window opens it later by its path.
    EXPECT_TRUE(QFileInfo::exists(handover.sent[0].attachments[0]));
    // The 49 characters are the whole phrase up to the second count; the names that follow are not
    // compared.
    EXPECT_EQ(sentSummary(results).left(49), QStringLiteral("Výplatní pásky e-mailem: odesláno 4, neodesláno 2"));
}

TEST_F(PayslipMail, APastPeriodIsMailedToThoseItsRecordsMarkAsThePrintLeavesThemOut)
{
    // The current records no longer mark 7 and give 12 another address; the period's PRAC0 rules.
    WorkArea* current = session().createCursor(QStringLiteral("PRAC"), prac0->fields());
    ASSERT_TRUE(current);
    // Positions 0, 5 and 6 are CCIS, PASKY_EML and EMAIL, as the cursor has the fields of PRAC0.
    ASSERT_TRUE(current->append({{0, Value(qint64(7))}, {5, Value(false)}, {6, Value(QStringLiteral("jana@example.cz"))}}));
    ASSERT_TRUE(current->append({{0, Value(qint64(12))}, {5, Value(true)}, {6, Value(QStringLiteral("novy@example.cz"))}}));
    test::RecordingMail handover;
    app.mailHandover = &handover;
    dod->replace(u"EMLP_HNED", Value(false));
    outputs::paskyMail(*panel);
    QStringList to;
    for (const auto& r : handover.sent)
        to << r.addrTo;
    EXPECT_EQ(to, (QStringList{"jana@example.cz", "jiri@example.cz", "petr@example.cz", "olga@example.cz"}));

    // Set only after the mailing: set earlier, paskyMail() would itself print 21 and 22 and the
    // count below would be 2.
    panel->tisk_bez_eml = true;
    ASSERT_TRUE(outputs::paskyPrint(*panel));
    ASSERT_EQ(output.printed.size(), 1);
    // The print leaves out whoever is marked and has some text as address, so 21 and 22 are
    // missing here as well and only the unmarked 30 remains.
    EXPECT_EQ(output.printed[0].employees, (QList<qint64>{30}));
}
