#pragma once
// The payslips of the print panel's period: printed one or two to a page, exported as lines,
// mailed to each employee who asked for it as a PDF protected by his own password, and the
// overview of one line per employee, printed or exported.
//
// The mail goes one of three ways by DOD: EMLP_HNED with EMLP_OUTL sends each payslip at once
// over the installation's SMTP server; EMLP_HNED alone makes every PDF first and hands the list
// to the batch send (its window, or sent at once without one); without EMLP_HNED each payslip
// goes to the mail window's hand-over (MAIL.CFG: sent at once or shown in the mail program).
// Every marked employee gets a result; the run ends with "odesláno n, neodesláno m" naming who
// did not get his payslip, and each payslip sent is logged in PASKY_EML.LOG of the company
// folder (number, address, file; never the password). With tisk_bez_eml the payslips that did
// not go are printed.

#include <QList>
#include <QString>

#include <QDateTime>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace dufo {
struct AppState;
class WorkArea;
namespace mail {
class SmtpSession;
struct SmtpSettings;
}
}  // namespace dufo

namespace dufo::outputs {

class tiskv;

enum class MailRoute { Batch, AtOnce, MailWindow };
MailRoute mailRoute(bool emlp_hned, bool emlp_outl);

// One payslip made for mailing: a row of ODESLAT_EML and whom it is for.
struct PreparedPayslip {
    qint64 ccis = 0;
    QString jmeno;    // surname and first name, for the messages
    QString email;
    QString soubor;   // file name without folder and extension
    QString file;     // the PDF
    QString subject;
    QString text;
    QString employer;  // the sender's display name: the company's name
    bool protectedPdf = false;
};

// What became of one marked employee.
struct MailResult {
    qint64 ccis = 0;
    QString jmeno;
    bool sent = false;
    QString reason;  // why not, in Czech
};

// The prepared payslips of a batch route and their sending, row by row; the batch window
// drives it, or sendAll() without a window. With `list` (ODESLAT_EML, a row per payslip in the
// same order) each row's STAV shows its result once tried.
class PayslipBatch {
public:
    PayslipBatch(AppState& app, const QList<PreparedPayslip>& rows, WorkArea* list = nullptr);
    ~PayslipBatch();

    int count() const { return int(rows_.size()); }
    const PreparedPayslip& row(int i) const { return rows_[i]; }
    // Sends row i (the connection opens at the first row and is kept). False when not sent;
    // the reason is in result(i).
    bool send(int i);
    void sendAll();
    // "odeslán", the reason, or empty while not tried.
    QString state(int i) const;
    bool tried(int i) const { return results_[i].has_value(); }
    const std::optional<MailResult>& result(int i) const { return results_[i]; }

private:
    AppState& app_;
    QList<PreparedPayslip> rows_;
    WorkArea* list_ = nullptr;
    std::vector<std::optional<MailResult>> results_;
    std::unique_ptr<mail::SmtpSession> smtp_;
    QString smtpError_;
    bool smtpTried_ = false;
};

// Opens the batch window over the batch, modally; returns when it is closed.
using BatchWindow = std::function<void(PayslipBatch&)>;

// The panel's buttons: vyb_soubor() first for an export, then vyplaty(), then the work below.
bool pasky_tisk(tiskv& panel, bool export_ = false, bool email = false, const BatchWindow& window = {});
bool pasky_prehled(tiskv& panel, bool export_ = false);

// The work after panel.vyplaty() (an export's file in panel.soubor).
bool paskyPrint(tiskv& panel);
bool paskyExport(tiskv& panel);
// Nanoseconds a mail run spent per phase, and the payslips it made (for the benchmark).
struct MailTimes {
    qint64 render = 0;   // the layout run over the employee's lines
    qint64 make = 0;     // the PDF drawn
    qint64 protect = 0;  // encrypted with his password and checked
    qint64 send = 0;
    int payslips = 0;
};

// The results of the mail run in employee order (empty when nobody was marked).
QList<MailResult> paskyMail(tiskv& panel, const BatchWindow& window = {}, MailTimes* times = nullptr);
bool paskyOverview(tiskv& panel, bool export_);

// "Výplatní pásky e-mailem: odesláno n, neodesláno m." and a line for each employee who did
// not get his payslip.
QString mailSummary(const QList<MailResult>& results);

// The line of the mail log for one payslip sent.
QString mailLogLine(const QDateTime& at, int period, const PreparedPayslip& p, const QString& route);

}  // namespace dufo::outputs
