// A payslip from start to end: R0PASKY over an employee's lines exported by the program's print
// output to a PDF with the company password, then mailed through the mail window's way of
// sending at once (MAIL.CFG) to a local SMTP server. What arrives is the file as written.
#include "platform/mail/mail_test_support.h"
#include "print_fixture.h"
#include "ui_application.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/mail/smtp_config.h"
#include "vq_class/ui/mail/fm_mail.h"
#include "vq_class/ui/print/engine_output.h"

#include <QJsonArray>
#include <QProcess>

using namespace dufo;

namespace {

// A code of -1 stands for a run that ended in a crash, so it cannot be taken for an exit code that
// the tool itself chose.
struct Tool {
    int code = -1;
    QString out;
};

// Blocks until the tool ends, for 30 seconds at the longest. Only standard output is kept and it
// is decoded as UTF-8, which is why the pdftotext call that is read below asks for that encoding.
Tool runTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput())};
}

struct PayslipMail : test::PrintFixture {
    // Declared ahead of printing, so the application object exists by the time printing is
    // constructed.
    QApplication& qapp = test::application();
    // The program's own output. The test calls it directly, because PrintFixture::SetUp points
    // app.reportOutput at the recording fake.
    print::ProgramPrinting printing{app, nullptr};

    void SetUp() override
    {
        PrintFixture::SetUp();
        DataSession& s = app.vq->session();
        // Makes a lookup area ordered by its first field, the key that the relations at the end of
        // SetUp lead to. The check inside is an EXPECT because a gtest ASSERT cannot stand in a
        // lambda that returns a value; a null area is stopped by the ASSERT after the last of
        // these calls.
        auto ordered = [&](const QString& alias, const QList<FieldDef>& fields) {
            WorkArea* a = s.createCursor(alias, fields);
            EXPECT_TRUE(a && a->table().createTag({fields[0].name, fields[0].name, QString(), false, false})
                        && a->setOrder(fields[0].name));
            return a;
        };
        WorkArea* prac = ordered("PRAC0", {{"CCIS", 'N', 5, 0}, {"CPRI", 'C', 30, 0}, {"CJME", 'C', 15, 0},
                                           {"CODPRD", 'N', 5, 1}, {"CODPRH", 'N', 6, 2}});
        // One record and no order: no relation leads to this area.
        WorkArea* dod = s.createCursor("DOD", {{"DNA1", 'C', 30, 0}, {"DNA2", 'C', 30, 0}, {"DICO", 'C', 8, 0}});
        ASSERT_TRUE(dod && dod->append({{0, Value("Strojírny Vysočina")}, {1, Value("s.r.o.")}, {2, Value("25123456")}}));
        WorkArea* str = ordered("STR", {{"SCIS", 'N', 3, 0}, {"SNAZ", 'C', 20, 0}});
        WorkArea* slm = ordered("SLM", {{"LCIS", 'N', 3, 0}, {"LNAZ", 'C', 40, 0}});
        WorkArea* poj = ordered("POJ", {{"JCIS", 'N', 2, 0}, {"JNAZ", 'C', 20, 0}});
        ASSERT_TRUE(prac && str && slm && poj);
        ASSERT_TRUE(prac->append({{0, Value(qint64(7))}, {1, Value("Nováková")}, {2, Value("Jana")}}));
        ASSERT_TRUE(str->append({{0, Value(qint64(1))}, {1, Value("Výroba")}}));
        ASSERT_TRUE(poj->append({{0, Value(qint64(11))}, {1, Value("VZP")}}));
        // The three numbers are the ones that the employee's lines carry in DSLM, so each line
        // finds its name: 400 leads to "Hrubá mzda".
        for (auto [n, name] : {std::pair{1, "Základní mzda"}, {400, "Hrubá mzda"}, {900, "K výplatě"}})
            ASSERT_TRUE(slm->append({{0, Value(qint64(n))}, {1, Value(QString::fromUtf8(name))}}));
        WorkArea* pom = s.createCursor("POM", {{"DSTR", 'N', 3, 0}, {"DPRAC", 'N', 10, 0}, {"DPOJ", 'N', 3, 0},
                                               {"DSLM", 'N', 3, 0}, {"DDNU", 'N', 6, 1}, {"DHOD", 'N', 7, 2},
                                               {"DCENA", 'N', 10, 2}, {"DCASTKA", 'N', 12, 2}, {"SKUP", 'N', 1, 0}});
        ASSERT_TRUE(pom);
        const struct {
            int slm, skup;
            const char* amount;
        } lines[] = {{1, 1, "31250.50"}, {400, 2, "31250.50"}, {900, 9, "24318.00"}};
        // Values go in by field position: 3 is DSLM, 7 is DCASTKA and 8 is SKUP. Positions 4 to 6,
        // the days, hours and rate columns, are left out of the append.
        for (const auto& l : lines)
            ASSERT_TRUE(pom->append({{0, Value(qint64(1))}, {1, Value(qint64(7))}, {2, Value(qint64(11))},
                                     {3, Value(qint64(l.slm))}, {7, Value(*Decimal::parse(QString::fromLatin1(l.amount)))},
                                     {8, Value(qint64(l.skup))}}));
        // Ties every line to its lookups by number: DPRAC 7 finds the record of PRAC0 whose CCIS
        // is 7. The four areas must already exist and be ordered.
        ASSERT_TRUE(pom->setRelation("DPRAC", *prac) && pom->setRelation("DSTR", *str)
                    && pom->setRelation("DSLM", *slm) && pom->setRelation("DPOJ", *poj));
        ASSERT_TRUE(s.select("POM"));
    }
};

}  // namespace

// Runs in a fixed order: server, mail settings, export, mailing, then checks on what the server
// received. A failed step ends the test, since the later ones need its result.
TEST_F(PayslipMail, TheProtectedPdfArrivesWholeAndOpensOnlyWithThePassword)
{
    test::LocalSmtpServer server(QStringLiteral("mzdy"), QStringLiteral("heslo-serveru"));
    ASSERT_GT(server.port(), 0);
    mail::SmtpSettings smtp;
    smtp.host = QStringLiteral("127.0.0.1");
    smtp.port = server.port();
    smtp.tls = mail::TlsMode::None;
    smtp.allowPlain = true;  // the local server has no TLS
    smtp.user = QStringLiteral("mzdy");
    smtp.password = QStringLiteral("heslo-serveru");
    smtp.from = QStringLiteral("mzdy@firma.cz");
    smtp.timeoutSeconds = 10;
    ASSERT_TRUE(saveSmtpSettings(app, smtp));
    QFile cfg(path(QStringLiteral("MAIL.CFG")));
    ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
    cfg.write("MAIL=OUTLOOK\r\nZOBRAZOVAT=OFF\r\n");
    // Closing flushes the text to disk before the mailing below needs it.
    cfg.close();

    app.xxheslo_pdf = QStringLiteral("Firma-2025");
    print::ReportJob job;
    job.layout = QStringLiteral("R0PASKY");
    job.layoutFile = QStringLiteral(DUFO_SOURCE_DIR "/rep/R0PASKY.json");
    job.session = app.vq->session().id();
    job.alias = QStringLiteral("POM");
    auto vars = std::make_shared<expr::Variables>();
    // Period and year in one number: 202503 is expected in the finished PDF as "Období: 03/2025".
    vars->set(QStringLiteral("obdobiX"), Value(qint64(202503)));
    vars->set(QStringLiteral("pocet_dnum"), Value(qint64(21)));
    job.variables = vars;
    // The fixture does not make this folder, so it is created before the export writes into it.
    QDir(start()).mkpath(QStringLiteral("PDF"));
    const QString pdf = path(QStringLiteral("PDF/P_7_Novakova_202503.PDF"));
    print::ExportRequest request;
    request.file = pdf;
    request.type = QStringLiteral("PDF");
    request.userPassword = request.ownerPassword = app.xxheslo_pdf;
    const print::ExportResult exported = printing.output.exportTo(job, request, {});
    // Both parts are needed for success: a target of 0 with finished unset means a file that was
    // begun and not completed.
    ASSERT_TRUE(exported.target == 0 && exported.finished) << exported.errorText.toStdString();

    const QString subject = QStringLiteral("Výplatní páska P_7_Novakova_202503");
    const QString text = QStringLiteral("V příloze najdete výplatní pásku.");
    ASSERT_TRUE(mailFiles(app, QStringLiteral("jana.novakova@example.cz"), subject, text, {pdf}));
    // Exactly one message, so a double sending fails too. The last dialog text is printed on
    // failure because it may tell why nothing was sent.
    ASSERT_EQ(server.messages().size(), 1) << dialogs.lastText().toStdString();
    const QJsonObject m = server.messages()[0];
    EXPECT_EQ(m[u"rcpt"].toArray().toVariantList(), QVariantList{QStringLiteral("jana.novakova@example.cz")});
    EXPECT_EQ(m[u"subject"].toString(), subject);
    // Trimmed, so that a line break at the end of the body does not count as a difference.
    EXPECT_EQ(m[u"body"].toString().trimmed(), text);
    const QJsonArray attachments = m[u"attachments"].toArray();
    ASSERT_EQ(attachments.size(), 1);
    // The attachment carries the bare file name, without the folder it was exported to.
    EXPECT_EQ(attachments[0][u"filename"].toString(), QStringLiteral("P_7_Novakova_202503.PDF"));

    // The attachment is the file byte for byte, and it needs the company password.
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray received = QByteArray::fromBase64(attachments[0][u"data"].toString().toLatin1());
    EXPECT_EQ(received, written.readAll());
    // The tools below read a copy made from the received bytes, so they judge what arrived and not
    // the file that was exported.
    const QString copy = path(QStringLiteral("received.pdf"));
    QFile out(copy);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(received);
    out.close();
    // Here qpdf's exit code 0 means that a password is needed; a file that opens freely gives
    // another code.
    EXPECT_EQ(runTool(QStringLiteral("qpdf"), {QStringLiteral("--requires-password"), copy}).code, 0);
    EXPECT_NE(runTool(QStringLiteral("pdftotext"), {copy, QStringLiteral("-")}).code, 0);
    const Tool opened = runTool(QStringLiteral("pdftotext"),
                                {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-upw"),
                                 app.xxheslo_pdf, copy, QStringLiteral("-")});
    ASSERT_EQ(opened.code, 0);
    // simplified() turns each run of white space, no-break spaces included, into one plain space.
    // So the amount 31250.50 matches as "31 250,50" whatever spacing the layout puts between its
    // parts.
    for (const char* t : {"VÝPLATNÍ PÁSKA", "Období: 03/2025", "Zaměstnanec: 7 Nováková Jana", "Základní mzda",
                          "K výplatě", "31 250,50", "24 318,00"})
        EXPECT_TRUE(opened.out.simplified().contains(QString::fromUtf8(t))) << t << "\n" << opened.out.toStdString();
    // The passwords travel to the writer and the server only.
    for (const auto& shown : dialogs.messages())
        EXPECT_FALSE(shown.box.text.contains(app.xxheslo_pdf) || shown.box.text.contains(smtp.password));
}
