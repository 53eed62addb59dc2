// The payslips of 1,000 employees mailed as password-protected PDFs to a local SMTP server
// (python3-aiosmtpd on a free port), sent at once over one connection. Prints the total and the
// time per payslip for running the layout, drawing the PDF, protecting it and sending it.
//   bench_payslip_mail [employees]
#include "outputs/panel/tiskv.h"
#include "outputs/payslips/payslips.h"
#include "payroll/tables/vyplaty_layout.h"
#include "platform/mail/mail_test_support.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "settings/secrets.h"
#include "vq_class/app_state.h"
#include "vq_class/mail/smtp_config.h"
#include "vq_class/print/report_output.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

using namespace dufo;

namespace {

// Only what the mail run asks of the report output: where its layouts are.
struct NoPrinter : print::ReportOutput {
    QList<print::Printer> printers() override { return {}; }
    QString defaultPrinter() override { return {}; }
    // Answers yes although exportTo below only returns an empty result, so code that asks first is
    // not turned away here.
    bool canExport() override { return true; }
    print::OutputResult print(const print::ReportJob&, const QString&, int, int, int) override { return {}; }
    print::OutputResult printAll(const print::ReportJob&, const QString&) override { return {}; }
    print::OutputResult preview(const print::ReportJob&, const QString&) override { return {}; }
    print::OutputResult design(const print::ReportJob&, const QString&) override { return {}; }
    print::ExportResult exportTo(const print::ReportJob&, const print::ExportRequest&, const print::ExportProgress&) override
    {
        return {};
    }
};

// Makes a cursor with an index tag on its first field, so the key column must come first in the
// list. A cursor that could not be made is passed on as null.
WorkArea* keyed(DataSession& s, const QString& alias, const QList<FieldDef>& fields)
{
    WorkArea* a = s.createCursor(alias, fields);
    if (a)
        a->table().createTag({fields[0].name, fields[0].name, QString(), false, false});
    return a;
}

// Nanoseconds in total to milliseconds per item: 2,500,000,000 ns over 1,000 payslips is 2.5 ms.
// With no items it gives 0 instead of dividing by zero.
double ms(qint64 ns, int n) { return n ? double(ns) / 1e6 / n : 0; }

}  // namespace

int main(int argc, char** argv)
{
    // Must come before the QGuiApplication, which picks its platform plugin when constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication qapp(argc, argv);
    // atoi gives 0 for text that is not a number, and max turns that into one employee.
    const int employees = argc > 1 ? std::max(1, atoi(argv[1])) : 1000;

    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    NoPrinter output;
    app.dialogs = &dialogs;
    app.startFolder = dir.path();
    for (const char* f : {"prac", "data/firma1", "DATA_NAST"})
        QDir(dir.path()).mkpath(QString::fromLatin1(f));
    app.searchPath = {dir.filePath(QStringLiteral("prac")), dir.filePath(QStringLiteral("data/firma1"))};
    // The separator at the end is part of the value, since file names are appended to it directly.
    app.ccfcis = QStringLiteral("DATA\\FIRMA1\\");
    app.ccfrep = QStringLiteral("REP\\");
    app.reportOutput = &output;

    // Started before the settings are filled in, because the free port is known only then. A port
    // of 0 or less means that it did not start.
    test::LocalSmtpServer server;
    if (server.port() <= 0) {
        std::fprintf(stderr, "the local SMTP server did not start\n");
        return 1;
    }
    mail::SmtpSettings smtp;
    smtp.host = QStringLiteral("127.0.0.1");
    smtp.port = server.port();
    smtp.tls = mail::TlsMode::None;
    smtp.allowPlain = true;  // the local server has no TLS
    smtp.from = QStringLiteral("mzdy@firma.cz");
    // The settings are saved through app because paskyMail has no parameter for them; they must be
    // stored before it runs.
    if (!saveSmtpSettings(app, smtp))
        return 1;

    DataSession& s = app.vq->session();
    // The rows below are filled by position in this list: 0 is CCIS, 6 EMAIL, 7 CHESLO_PDF. A
    // field moved or inserted here shifts what they write. The last two fields are not filled.
    WorkArea* prac0 = keyed(s, QStringLiteral("PRAC0"),
                            {{"CCIS", 'N', 10, 0}, {"CPRI", 'C', 30, 0}, {"CJME", 'C', 15, 0}, {"CSTR", 'N', 3, 0},
                             {"CPOJ", 'N', 2, 0}, {"PASKY_EML", 'L', 1, 0}, {"EMAIL", 'C', 45, 0},
                             {"CHESLO_PDF", 'C', kSecretFieldWidth, 0}, {"CODPRD", 'N', 5, 1}, {"CODPRH", 'N', 6, 2}});
    WorkArea* slm = keyed(s, QStringLiteral("SLM"), {{"LCIS", 'N', 3, 0}, {"LNAZ", 'C', 40, 0}, {"LNETISK", 'L', 1, 0}});
    // STR and POJ stay empty: the tables exist, but the values 1 and 11 that each employee carries
    // find no row in them.
    keyed(s, QStringLiteral("STR"), {{"SCIS", 'N', 3, 0}, {"SNAZ", 'C', 20, 0}});
    keyed(s, QStringLiteral("POJ"), {{"JCIS", 'N', 2, 0}, {"JNAZ", 'C', 20, 0}});
    WorkArea* dod = s.createCursor(QStringLiteral("DOD"), {{"EMLP_HNED", 'L', 1, 0}, {"EMLP_OUTL", 'L', 1, 0},
                                                          {"DNA1", 'C', 30, 0}, {"DNA2", 'C', 30, 0}, {"DICO", 'C', 8, 0}});
    WorkArea* vyplaty = s.createCursor(QStringLiteral("VYPLATY"), vyplatyFields());
    // Sets the two switches EMLP_HNED and EMLP_OUTL; the name and number fields are left unset.
    dod->append({{0, Value(true)}, {1, Value(true)}});
    const int components[] = {1, 110, 400, 490, 550, 560, 590, 600, 900};
    // Every component used in the wage rows gets its SLM row, so each line of a payslip has a name
    // to find.
    for (int c : components)
        slm->append({{0, Value(qint64(c))}, {1, Value(QStringLiteral("Složka %1").arg(c))}});
    for (int e = 1; e <= employees; ++e) {
        // Each employee has a different password, stored in protected form. This happens before
        // the timer starts, so the protection time printed below does not include it. If
        // protecting fails, the field is left empty.
        const QString password = protectSecret(app, QStringLiteral("heslo-%1").arg(e)).value_or(QString());
        prac0->append({{0, Value(qint64(e))}, {1, Value(QStringLiteral("Novák%1").arg(e))}, {2, Value(QStringLiteral("Jan"))},
                       {3, Value(qint64(1))}, {4, Value(qint64(11))}, {5, Value(true)},
                       {6, Value(QStringLiteral("pracovnik%1@example.cz").arg(e))}, {7, Value(password)}});
        // Nine rows per employee, all with the same amount: 30001 for employee 1, 31000 for
        // employee 1000. The fields are found by name because the layout comes from vyplatyFields.
        for (int c : components)
            vyplaty->append({{vyplaty->fieldIndex(u"DPRAC"), Value(qint64(e))}, {vyplaty->fieldIndex(u"DSLM"), Value(qint64(c))},
                             {vyplaty->fieldIndex(u"DCASTKA"), Value(Decimal(30000 + e))}});
    }

    outputs::tiskv panel(app, s);
    panel.Init();
    // Set after Init, so that the values here are the ones in force for the mailing.
    panel.obdobi = panel.obdobi_o = panel.obdobi_v = 202503;
    outputs::MailTimes times;
    QElapsedTimer total;
    total.start();
    // The timer covers this whole call, while times collects the share of each stage within it.
    const QList<outputs::MailResult> results = outputs::paskyMail(panel, {}, &times);
    const qint64 elapsed = total.nsecsElapsed();
    int sent = 0;
    for (const auto& r : results)
        sent += r.sent;
    // Counted by the server itself, as a cross-check on what paskyMail reports; it is printed but
    // does not affect the exit code.
    const int arrived = int(server.messages().size());
    std::printf("payslips mailed: %d of %d (server took %d)\n", sent, employees, arrived);
    std::printf("total: %.2f s (%.2f ms a payslip)\n", elapsed / 1e9, ms(elapsed, employees));
    // Divided by the payslips counted in times, whereas the line above divides by the employees
    // asked for. When the two counts differ, the stages cannot be added up to that average.
    std::printf("per payslip: layout %.2f ms, PDF %.2f ms, protection %.2f ms, sending %.2f ms\n",
                ms(times.render, times.payslips), ms(times.make, times.payslips), ms(times.protect, times.payslips),
                ms(times.send, times.payslips));
    // Succeeds only if every employee's payslip was reported as sent; one missing gives 1.
    return sent == employees ? 0 : 1;
}
