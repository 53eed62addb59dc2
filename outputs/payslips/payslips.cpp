/*
 * Carries out the payslip work once the period's rows are open: print, spreadsheet export, mailing
 * and overview. Each path puts its lines in the cursor POM, lets a layout or the export read it in
 * the panel's session, and closes it. Mailing is the longest: it renders one employee after
 * another over a single POM, leaves the PDFs to worker threads, then collects them in employee
 * order and sends them by one of three routes. PayslipBatch keeps the rows and results of the
 * batch route, whether a window or sendAll drives it.
 */
#include "outputs/payslips/payslips.h"

#include "monthly/mesdata/payslip.h"
#include "monthly/sql/portal_pay.h"
#include "monthly/sql/vqsql.h"
#include "outputs/panel/tiskv.h"
#include "outputs/payslips/payslip_lines.h"
#include "outputs/payslips/payslip_names.h"
#include "outputs/payslips/payslip_pdf.h"
#include "payroll/tables/table_rows.h"
#include "platform/expr/context.h"
#include "platform/mail/smtp.h"
#include "platform/report/fonts.h"
#include "platform/report/layout.h"
#include "platform/report/runner.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/paths.h"
#include "records/prac.h"
#include "records/vyplaty.h"
#include "routines/texts.h"
#include "settings/company_settings.h"
#include "settings/secrets.h"
#include "vq_class/app_state.h"
#include "vq_class/export/copytoxls.h"
#include "vq_class/mail/smtp_config.h"
#include "vq_class/print/engine/engine_run.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/print/variants.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <future>

namespace dufo::outputs {

using PracF = rec::PRAC::F;
using VypF = rec::VYPLATY::F;

namespace {

// What a worker thread gives back through its future. The reason and the times travel with the
// file, so the worker does not write to anything the mailing thread uses meanwhile.
struct PdfOutcome {
    std::optional<PdfFile> file;
    QString why;
    PdfTimes times;
};

const QString kDefaultText = QStringLiteral("V příloze najdete výplatní pásku.");

// The mailing's copy of a PRAC0 record. The address and password stay as stored here; they are
// checked and revealed one by one later, so that a bad one spoils just its own payslip.
struct Recipient {
    qint64 ccis = 0;
    QString cpri, cjme;
    bool pasky_eml = false;
    QString email;
    QString cheslo;  // as stored
};

// The record pointer of PRAC0 is restored after the walk, and a later record with the same number
// replaces an earlier one. The result is empty when PRAC0 is not open, which leaves nobody to
// mail.
QHash<qint64, Recipient> recipientsOf(DataSession& s)
{
    QHash<qint64, Recipient> out;
    WorkArea* prac0 = s.area(QStringLiteral("PRAC0"));
    if (!prac0)
        return out;
    const qint64 at = prac0->recno();
    for (bool more = prac0->goTop(); more && !prac0->eof(); more = prac0->skip(1)) {
        Recipient r;
        r.ccis = rec::get(*prac0, PracF::ccis).toInt64();
        r.cpri = rec::get(*prac0, PracF::cpri).trimmed();
        r.cjme = rec::get(*prac0, PracF::cjme).trimmed();
        r.pasky_eml = rec::get(*prac0, PracF::pasky_eml);
        r.email = rec::get(*prac0, PracF::email);
        r.cheslo = rec::get(*prac0, PracF::cheslo_pdf);
        out.insert(r.ccis, r);
    }
    prac0->go(at);
    return out;
}

// Without DOD the defaults of CompanySettings apply, so the callers need no separate case for it.
CompanySettings settingsOf(DataSession& s)
{
    if (WorkArea* dod = s.area(QStringLiteral("DOD")))
        return CompanySettings::read(*dod);
    return {};
}

std::shared_ptr<expr::Variables> layoutVariables(tiskv& panel)
{
    auto v = mesdata::payslipVariables(panel.obdobi, panel.variables());
    v->set(QStringLiteral("qstr"), Value(qint64(panel.qstr)));
    return v;
}

// POM is selected and the panel's session entered before the layout runs; the guard holds until
// tiskw has returned. POM must already exist, and the caller closes it.
bool printPom(tiskv& panel, const QString& layout)
{
    print::PrintContext context;
    context.variables = layoutVariables(panel);
    panel.session.select(QStringLiteral("POM"));
    const tiskv::InSession in(panel);
    return print::tiskw(panel.app, layout, context);
}

// The portal's evaluation in DNAZ of the printable lines, when the customer module is on and
// the user wants it.
void portalEvaluation(tiskv& panel, PayslipLines& lines)
{
    AppState& app = panel.app;
    if (!paths::resolveExisting(QStringLiteral("KERU.CFG"), app.startFolder))
        return;
    // No is the default answer, and anything but Yes leaves the lines as they are.
    const ui::Answer a = app.vq->zprava({QStringLiteral("Chcete na výplatní pásky tisknout hodnocení z webového portálu?"),
                                         QStringLiteral("Dotaz ..."), ui::Icon::Question, ui::Buttons::YesNo,
                                         ui::Answer::No});
    if (a != ui::Answer::Yes)
        return;
    const auto pay = fetchPortalPay(app, panel.session, panel.obdobi);
    if (!pay)
        return;
    QHash<qint64, QString> text;
    for (const PortalPay& p : *pay)
        text.insert(p.worker, portalPayText(p.payment));
    // Every printable line of the employee gets the same text. Employees the portal does not know
    // keep an empty DNAZ.
    for (FieldRow& r : lines.rows)
        if (lines.printable(r))
            if (const auto t = text.constFind(r.integer(VypF::dprac)); t != text.constEnd())
                r.set(u"DNAZ", Value(*t));
}

// An empty result stands for both no report output and no layout found; paskyMail reports either
// as a missing layout.
QString layoutFile(AppState& app, const QString& name)
{
    if (!app.reportOutput)
        return {};
    return print::LayoutFinder(app, *app.reportOutput).findBase(name).value_or(QString());
}

// Goes one level up from the PDF folder: for a folder ending in /PDF the log lies beside PDF and
// not in it.
QString logPath(const AppState&, const QString& pdfFolder)
{
    return QDir(QFileInfo(pdfFolder).absolutePath()).filePath(QStringLiteral("PASKY_EML.LOG"));
}

// A log that cannot be opened loses the line without stopping the mailing, as the payslip has left
// by then.
void appendLog(const QString& path, const QString& line)
{
    QFile f(path);
    if (f.open(QIODevice::Append | QIODevice::Text)) {
        f.write(line.toUtf8());
        f.write("\n");
    }
}

// After a payslip left: one log line; an unprotected copy is not kept.
void afterSent(AppState& app, int period, const PreparedPayslip& p, const QString& route)
{
    // The log folder is worked out from the PDF's own path, so p.file must be filled before this
    // is called.
    appendLog(logPath(app, QFileInfo(p.file).absolutePath()), mailLogLine(QDateTime::currentDateTime(), period, p, route));
    if (!p.protectedPdf)
        QFile::remove(p.file);
}

// The file is attached by its path, so it has to exist until the message has been sent; afterSent
// removes it no sooner.
mail::Message messageOf(const PreparedPayslip& p)
{
    mail::Message m;
    m.to = p.email;
    m.subject = p.subject;
    m.body = p.text;
    m.attachments = {p.file};
    m.fromName = p.employer;
    return m;
}

// Tells two failures apart: settings that could not be read bring their own error, and settings
// that are not there leave it empty and get the general text.
std::optional<mail::SmtpSettings> smtpSettings(AppState& app, QString* why)
{
    QString error;
    auto s = readSmtpSettings(app, &error);
    if (!s && why)
        *why = error.isEmpty() ? QStringLiteral("Poštovní server (SMTP) není nastaven.") : error;
    return s;
}

}  // namespace

// emlp_outl counts just when emlp_hned is set. So false with true still gives the mail window,
// true with false the batch, and true with true sending at once.
MailRoute mailRoute(bool emlp_hned, bool emlp_outl)
{
    if (!emlp_hned)
        return MailRoute::MailWindow;
    return emlp_outl ? MailRoute::AtOnce : MailRoute::Batch;
}

QString mailSummary(const QList<MailResult>& results)
{
    int sent = 0;
    QStringList missing;
    for (const MailResult& r : results) {
        if (r.sent)
            ++sent;
        else
            missing << QStringLiteral("%1 %2: %3").arg(r.ccis).arg(r.jmeno, r.reason);
    }
    QString text = QStringLiteral("Výplatní pásky e-mailem: odesláno %1, neodesláno %2.").arg(sent).arg(missing.size());
    if (!missing.isEmpty()) {
        // Keeps the message box to a readable length: with 35 failures, 30 are listed and the last
        // line counts the other 5. The total in the first line is not shortened.
        constexpr int kShown = 30;
        text += QStringLiteral("\n\nPásku nedostali:\n") + missing.mid(0, kShown).join(QLatin1Char('\n'));
        if (missing.size() > kShown)
            text += QStringLiteral("\n... a dalších %1").arg(missing.size() - kShown);
    }
    return text;
}

QString mailLogLine(const QDateTime& at, int period, const PreparedPayslip& p, const QString& route)
{
    // The address, file name and route go in with one arg call, which fills them in a single pass.
    // A "%5" inside an address is therefore not taken for a place to fill.
    return QStringLiteral("%1\t%2\t%3\t%4\t%5.PDF\t%6")
        .arg(at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
        .arg(period)
        .arg(p.ccis)
        .arg(p.email, p.soubor, route);
}

// --- batch

PayslipBatch::PayslipBatch(AppState& app, const QList<PreparedPayslip>& rows, WorkArea* list)
    : app_(app), rows_(rows), list_(list), results_(size_t(rows.size()))
{
}

PayslipBatch::~PayslipBatch() = default;

// Tries one row and records the outcome, replacing an earlier result of that row. A failure is
// kept as a reason and does not stop the others.
bool PayslipBatch::send(int i)
{
    const PreparedPayslip& p = rows_[i];
    MailResult r{p.ccis, p.jmeno, false, {}};
    // The settings are read at the first send and just once. If that fails, smtp_ stays null and
    // each later row gets the same smtpError_ without a new attempt.
    if (!smtpTried_) {
        smtpTried_ = true;
        if (const auto s = smtpSettings(app_, &smtpError_))
            smtp_ = std::make_unique<mail::SmtpSession>(*s);
    }
    if (!QFileInfo::exists(p.file)) {
        r.reason = QStringLiteral("soubor %1.PDF chybí").arg(p.soubor);
    } else if (!smtp_) {
        r.reason = smtpError_;
    } else {
        const mail::SendResult sent = smtp_->send(messageOf(p));
        r.sent = sent.ok;
        r.reason = sent.error;
    }
    if (r.sent)
        afterSent(app_, app_.obdobi.toInt(), p, QStringLiteral("SMTP"));
    results_[size_t(i)] = r;
    // Records count from 1 and rows from 0, so row 0 is record 1. This holds because the list was
    // filled from the same rows in the same order. The text is cut to the 60 characters of STAV.
    if (list_ && list_->go(i + 1))
        list_->replace(u"STAV", Value(state(i).left(60)));
    return r.sent;
}

void PayslipBatch::sendAll()
{
    // Rows already tried are passed over, including those that failed, so this finishes what a
    // window began without sending a payslip twice.
    for (int i = 0; i < count(); ++i)
        if (!tried(i))
            send(i);
}

QString PayslipBatch::state(int i) const
{
    // An empty result means not tried yet; a failed row shows its reason.
    const auto& r = results_[size_t(i)];
    if (!r)
        return {};
    return r->sent ? QStringLiteral("odeslán") : r->reason;
}

// --- the work after vyplaty()

bool paskyPrint(tiskv& panel)
{
    auto lines = payslipLines(panel);
    if (!lines)
        return false;
    // Comes before the portal question, so the evaluation is filled in just for lines that are
    // going to be printed.
    removeForPrint(panel, *lines);
    portalEvaluation(panel, *lines);
    if (!makePom(panel, *lines))
        return false;
    const bool printed = printPom(panel, mesdata::choosePayslipLayout(panel.app, panel.obdobi, panel.dve_na_stranu));
    // closeReported stands first in the condition, so POM is closed even when the print failed.
    return panel.app.vq->closeReported(panel.session, QStringLiteral("POM"), QStringLiteral("TISKV")) && printed;
}

bool paskyExport(tiskv& panel)
{
    auto lines = payslipLines(panel);
    if (!lines)
        return false;
    // The export does not call removeForPrint, so mailed and empty employees stay in the
    // spreadsheet.
    prepareExport(panel, *lines);
    QList<FieldDef> fields;
    const QStringList columns = exportColumns();
    // The outer loop runs over the wanted columns, so the spreadsheet has their order and not that
    // of VYPLATY. Fields outside the list, such as SKUP, are left out.
    for (const QString& c : columns)
        for (const FieldDef& f : lines->fields)
            if (f.name == c)
                fields << f;
    DataSession& s = panel.session;
    if (!panel.app.vq->closeReported(s, QStringLiteral("POM"), QStringLiteral("TISKV")))
        return false;
    WorkArea* pom = s.createCursor(QStringLiteral("POM"), fields);
    if (!pom)
        return false;
    for (const FieldRow& r : lines->rows)
        if (lines->printable(r))
            appendRow(*pom, r);
    pom->goTop();
    s.select(QStringLiteral("POM"));
    CopyToXlsResult saved;
    {
        // The session guard ends with this block, so the message about saving is shown after the
        // panel's session has been left.
        const tiskv::InSession in(panel);
        saved = copytoxls(panel.app, panel.soubor);
    }
    oznamulozeni(panel.app, saved);
    return panel.app.vq->closeReported(s, QStringLiteral("POM"), QStringLiteral("TISKV")) && saved.saved;
}

// Runs in three stages: choose recipients and check what all of them need, render each payslip,
// then send in order. A failure in the first stage ends the mailing with empty results; after that
// a failure belongs to one employee and is put in his result.
QList<MailResult> paskyMail(tiskv& panel, const BatchWindow& window, MailTimes* times)
{
    MailTimes unused;
    MailTimes& t = times ? *times : unused;
    QElapsedTimer clock;
    AppState& app = panel.app;
    DataSession& s = panel.session;
    QList<MailResult> results;
    auto lines = payslipLines(panel);
    if (!lines)
        return results;

    // The mail list: every employee of the lines, by number, read from PRAC0 as the print is.
    QList<qint64> employees = lines->employees();
    // By number, whatever the panel's sort, so results, log and batch list follow the employee
    // numbers.
    std::sort(employees.begin(), employees.end());
    const QHash<qint64, Recipient> staff = recipientsOf(s);
    QList<Recipient> marked;
    for (const qint64 e : employees) {
        const auto r = staff.constFind(e);
        if (r != staff.constEnd() && r->pasky_eml && !r->email.trimmed().isEmpty())
            marked << *r;
    }
    // Nobody to mail ends the work here without a message.
    if (marked.isEmpty())
        return results;

    const CompanySettings dod = settingsOf(s);
    const MailRoute route = mailRoute(dod.emlp_hned, dod.emlp_outl);
    QString why;
    std::optional<mail::SmtpSettings> smtp;
    // Just the route that sends at once needs the settings here, and it stops before any PDF is
    // made. The batch reads them at its first send, and the mail window does not use them.
    if (route == MailRoute::AtOnce && !(smtp = smtpSettings(app, &why))) {
        app.vq->zprava({why, QStringLiteral("Upozornění ... "), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok});
        return results;
    }
    const auto folder = payslipFolder(app, &why);
    // The false stands where the print passes dve_na_stranu, so that choice on the panel does not
    // affect the mailed payslips.
    const QString layoutName = mesdata::choosePayslipLayout(app, panel.obdobi, false);
    const QString file = layoutFile(app, layoutName);
    std::optional<report::Layout> layout;
    if (folder && !file.isEmpty())
        layout = report::Layout::load(file, &why);
    else if (folder)
        why = QStringLiteral("Tisková sestava %1 nebyla nalezena.").arg(layoutName);
    // The number -1 is meant to match nobody: POM starts with its fields and relations but no
    // lines, and is filled for each employee in turn.
    WorkArea* pom = layout ? makePom(panel, *lines, qint64(-1)) : nullptr;
    if (!pom) {
        app.vq->zprava({why.isEmpty() ? QStringLiteral("Pásky nelze připravit.") : why, QStringLiteral("Upozornění ... "),
                        ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok});
        return results;
    }
    QHash<qint64, std::vector<int>> rowsOf;
    // Indexes are gathered in one pass so that each payslip need not search all the lines. They
    // hold as long as lines->rows is unchanged, which is so until keepEmployees after the sending.
    for (int i = 0; i < int(lines->rows.size()); ++i)
        if (lines->printable(lines->rows[size_t(i)]))
            rowsOf[lines->rows[size_t(i)].integer(VypF::dprac)].push_back(i);

    print::ReportJob job;
    job.layout = layoutName;
    job.layoutFile = file;
    job.session = s.id();
    job.alias = QStringLiteral("POM");
    job.variables = layoutVariables(panel);
    // Made once for all payslips. It names POM by session and alias, which is why the cursor is
    // refilled between reports and not closed and made again.
    const print::JobInput input(app, job);

    std::unique_ptr<mail::SmtpSession> session;
    if (smtp)
        session = std::make_unique<mail::SmtpSession>(*smtp);
    QList<PreparedPayslip> batch;
    const QString subjectTemplate = dod.dpredmet_m.trimmed();
    const QString bodyText = dod.dtext_m.trimmed().isEmpty() ? kDefaultText : dod.dtext_m.trimmed();
    const QString employer = (dod.dna1.trimmed() + QLatin1Char(' ') + dod.dna2.trimmed()).trimmed();
    // Each payslip's layout runs here, one after another over POM; its PDF is drawn, protected
    // and written on a worker thread meanwhile. The mail then goes in employee order.
    struct Job {
        MailResult res;
        PreparedPayslip p;
        std::future<PdfOutcome> pdf;
        bool pending = false;
    };
    // Each marked employee gets an entry, even one who fails early, so nobody is missing from the
    // results.
    std::vector<Job> jobs;
    jobs.reserve(size_t(marked.size()));
    (void)report::unitFont(report::Font{});  // the faces are registered on this thread
    QThreadPool pool;
    // Between one and six threads: a machine with 16 gets 6, one with 4 gets 4.
    pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, 6));
    // The layout's texts (VYPLTEXT) read the lines through the service object's session.
    auto inSession = std::make_unique<tiskv::InSession>(panel);
    for (const Recipient& r : marked) {
        Job& job = jobs.emplace_back();
        job.res = MailResult{r.ccis, (r.cpri + QLatin1Char(' ') + r.cjme).trimmed(), false, {}};
        const auto address = singleAddress(r.email, &why);
        // This and the later early exits leave pending false, which tells the sending loop that
        // there is no PDF to wait for and that the reason is already set.
        if (!address) {
            job.res.reason = why;
            continue;
        }
        const auto password = revealSecret(app, r.cheslo);
        // A stored password that cannot be read stops this payslip; going on would produce a PDF
        // without the protection the employee has set.
        if (!password) {
            job.res.reason = QStringLiteral("heslo pro PDF nelze přečíst");
            continue;
        }
        PomEml row;
        row.dprac = r.ccis;
        row.email = *address;
        row.pasky_eml = true;
        row.prij = winnic(r.cpri).left(20);
        row.jme = winnic(r.cjme).left(20);
        row.obdobi = panel.obdobi;
        row.cheslo_pdf = password->trimmed();

        PreparedPayslip& p = job.p;
        p.ccis = r.ccis;
        p.jmeno = job.res.jmeno;
        p.email = *address;
        p.soubor = payslipBaseName(r.ccis, r.cpri, panel.obdobi);
        // A blank template gives the default subject with the file name. Otherwise the
        // placeholders are filled from row, so its fields must be set before this point.
        p.subject = subjectTemplate.isEmpty() ? QStringLiteral("Výplatní páska ") + p.soubor : text_m(subjectTemplate, row);
        p.text = bodyText;
        p.employer = employer;
        // POM now holds this employee's lines alone, and the report below has to finish with them
        // before the next turn empties it.
        if (!refillPom(*pom, *lines, rowsOf.value(r.ccis))) {
            job.res.reason = QStringLiteral("řádky pásky nelze připravit");
            continue;
        }
        report::ReportError err;
        // Measures the layout run alone; making and protecting the PDF are timed on the worker.
        clock.start();
        auto pages = report::runReport(*layout, input.input(), &err);
        t.render += clock.nsecsElapsed();
        if (!pages) {
            job.res.reason = err.toString();
            continue;
        }
        // A promise cannot be copied, so it is held by a shared pointer that the task carries.
        // That also keeps it alive until the worker has set the value.
        auto promise = std::make_shared<std::promise<PdfOutcome>>();
        job.pdf = promise->get_future();
        job.pending = true;
        // The pages are moved in and the texts copied, so the worker refers to none of this loop's
        // variables, which are gone or changed by the time it runs.
        pool.start([promise, pages = std::move(*pages), folder = *folder, name = p.soubor, password = row.cheslo_pdf] {
            PdfOutcome out;
            out.file = writePayslipPdf(pages, folder, name, password, &out.why, &out.times);
            promise->set_value(std::move(out));
        });
    }

    // The reports are done, so the panel's session is left before any mail is sent or a window
    // opened.
    inSession.reset();

    for (Job& job : jobs) {
        MailResult& res = job.res;
        PreparedPayslip& p = job.p;
        auto done = [&](const QString& reason) {
            res.reason = reason;
            results << res;
        };
        if (!job.pending) {
            results << res;
            continue;
        }
        // Waits for this employee's PDF. The workers may finish in any order, but taking the
        // futures in the order of jobs keeps the mail in employee order.
        const PdfOutcome pdf = job.pdf.get();
        t.make += pdf.times.make;
        t.protect += pdf.times.protect;
        if (!pdf.file) {
            done(QStringLiteral("PDF nebylo vytvořeno: ") + pdf.why);
            continue;
        }
        p.file = pdf.file->path;
        p.protectedPdf = pdf.file->protectedByPassword;
        ++t.payslips;

        switch (route) {
        case MailRoute::Batch:
            // Entered as not sent to keep the employee's place among the results; the batch's
            // outcome is written over it by number.
            results << res;  // filled after the batch
            batch << p;
            break;
        case MailRoute::AtOnce: {
            app.vq->wait(QStringLiteral("Odesílám pásku ") + p.soubor);
            clock.start();
            // session is set on this route, because missing settings ended the function earlier.
            const mail::SendResult sent = session->send(messageOf(p));
            t.send += clock.nsecsElapsed();
            res.sent = sent.ok;
            if (sent.ok)
                afterSent(app, panel.obdobi, p, QStringLiteral("SMTP"));
            done(sent.error);
            break;
        }
        case MailRoute::MailWindow: {
            print::MailRequest request{p.email, {p.file}, p.subject, p.text, p.employer};
            if (!app.mailHandover || !app.mailHandover->handOver(request)) {
                app.vq->wait(QStringLiteral("Nevytvořil objekt FM_MAIL"), 500);
                done(QStringLiteral("poštovní okno nelze otevřít"));
            } else {
                // Sent means handed to the mail window here. The PDF is logged but left in place,
                // unlike in afterSent, because the request names it by path.
                res.sent = true;
                appendLog(logPath(app, *folder), mailLogLine(QDateTime::currentDateTime(), panel.obdobi, p,
                                                             QStringLiteral("POSTA")));
                done({});
            }
            break;
        }
        }
    }
    // Clears the progress text that the sending loop put up for each payslip.
    if (route == MailRoute::AtOnce)
        app.vq->wait(QString());
    app.vq->closeReported(s, QStringLiteral("POM"), QStringLiteral("TISKV"));

    if (route == MailRoute::Batch) {
        // ODESLAT_EML: what the batch window shows; the passwords stay out of it.
        if (!app.vq->closeReported(s, QStringLiteral("ODESLAT_EML"), QStringLiteral("TISKV")))
            return results;
        if (WorkArea* list = s.createCursor(QStringLiteral("ODESLAT_EML"), {{QStringLiteral("EMAIL"), 'C', 45, 0},
                                                                           {QStringLiteral("SOUBOR"), 'C', 60, 0},
                                                                           {QStringLiteral("TEXT1"), 'C', 100, 0},
                                                                           {QStringLiteral("STAV"), 'C', 60, 0}})) {
            // The records must follow the order of batch, because PayslipBatch finds the record of
            // row i by going to i + 1.
            for (const PreparedPayslip& p : batch)
                list->append({{0, Value(p.email)}, {1, Value(p.soubor)}, {2, Value(p.subject.left(100))}});
            list->goTop();
        }
        // If the list could not be made, area gives the batch no list to update, and sending goes
        // on without the STAV texts.
        PayslipBatch sender(app, batch, s.area(QStringLiteral("ODESLAT_EML")));
        clock.start();
        // The window decides which rows to send and may leave some untried; without a window
        // everything is sent here.
        if (window)
            window(sender);
        else
            sender.sendAll();
        t.send += clock.nsecsElapsed();
        app.vq->closeReported(s, QStringLiteral("ODESLAT_EML"), QStringLiteral("TISKV"));
        // Positions differ between the two lists, since results also holds employees whose PDF was
        // not made. With employees 3, 5, 8 and no PDF for 5, batch row 1 is result 2.
        QHash<qint64, int> resultOf;
        for (int i = 0; i < results.size(); ++i)
            resultOf.insert(results[i].ccis, i);
        for (int i = 0; i < sender.count(); ++i) {
            MailResult& r = results[resultOf.value(sender.row(i).ccis)];
            // A row without a result was never tried, for instance when the window was left early,
            // and gets a reason so that the summary can name it.
            if (sender.result(i)) {
                r = *sender.result(i);
            } else {
                r.reason = QStringLiteral("neodesláno");
            }
        }
    }

    app.vq->zprava({mailSummary(results), app.msgcap, ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok});

    // The payslips that did not go are printed when the print leaves the mailed ones out.
    if (panel.tisk_bez_eml) {
        // The ordinary print leaves marked employees out under this setting, so those whose mail
        // failed would otherwise get no payslip at all.
        QSet<qint64> failed;
        for (const MailResult& r : results)
            if (!r.sent)
                failed.insert(r.ccis);
        if (!failed.isEmpty()) {
            // The lines are still in the panel's sort, as the mailing changed just POM, so this
            // print comes in the usual order. It does use dve_na_stranu.
            keepEmployees(*lines, failed);
            if (makePom(panel, *lines)) {
                printPom(panel, mesdata::choosePayslipLayout(app, panel.obdobi, panel.dve_na_stranu));
                app.vq->closeReported(s, QStringLiteral("POM"), QStringLiteral("TISKV"));
            }
        }
    }
    return results;
}

// Both outputs read the same POM, so the spreadsheet and the printed overview have the same lines
// and sums. The mark for removing mailed or empty employees is not applied.
bool paskyOverview(tiskv& panel, bool export_)
{
    if (!makeOverview(panel))
        return false;
    bool ok = false;
    if (export_) {
        CopyToXlsResult saved;
        {
            const tiskv::InSession in(panel);
            saved = copytoxls(panel.app, panel.soubor);
        }
        oznamulozeni(panel.app, saved);
        ok = saved.saved;
    } else {
        ok = printPom(panel, QStringLiteral("R1PASKY"));
    }
    // As in the print, POM is closed first and the outcome of the output is taken into account
    // after it.
    return panel.app.vq->closeReported(panel.session, QStringLiteral("POM"), QStringLiteral("TISKV")) && ok;
}

}  // namespace dufo::outputs
