// fm_mail's sending and posta1.
#include "vq_class/mail/mail_send.h"

#include "platform/mail/mail_program.h"
#include "platform/mail/smtp.h"
#include "platform/table/file/paths.h"
#include "vq_class/app_state.h"
#include "vq_class/mail/mail_cfg.h"
#include "vq_class/mail/smtp_config.h"
#include "vq_class/vq_proc.h"

namespace dufo {

namespace {

// Sends over SMTP; false with the message shown. `missing` tells that no server is set.
bool sendBySmtp(AppState& app, const mail::Message& m, bool* missing)
{
    QString error;
    const auto settings = readSmtpSettings(app, &error);
    if (!settings) {
        // readSmtpSettings leaves the error empty when no server is set and fills it when the
        // password cannot be opened; that difference is what `missing` reports.
        if (missing)
            *missing = error.isEmpty();
        // A caller that passes `missing` handles the unset server itself and gets no message for
        // it; with a null pointer the message is shown here. An unreadable password is shown in
        // both cases.
        if (!error.isEmpty() || !missing)
            app.vq->stop(error.isEmpty() ? QStringLiteral("Poštovní server pro odesílání e-mailů není nastaven.") : error);
        return false;
    }
    app.vq->wait(QStringLiteral("Odesílám e-mail ..."));
    const mail::SendResult r = mail::sendSmtp(*settings, m);
    app.vq->wait(QString());
    if (!r.ok) {
        app.vq->stop(r.error);
        return false;
    }
    return true;
}

bool sendByProgram(AppState& app, const mail::Message& m, const QString& caption)
{
    QString error;
    if (!mail::handOver(m, &error)) {
        app.vq->stop(error, caption);
        return false;
    }
    return true;
}

}  // namespace

MailHandOver::MailHandOver(AppState& app) : app_(app)
{
    const MailCfg cfg = readMailCfg(app.startFolder);
    outlook = cfg.outlook;
    nezobrazovat = cfg.nezobrazovat;
}

// Keeps the count and the CR-separated display text in step with att_files. A name put straight
// into att_files would still be sent, but these two would not show it.
void MailHandOver::att_add(const QString& file)
{
    att_files << file;
    att_count = int(att_files.size());
    zobr_files += file + u'\r';
}

// Attachment names go out as they were added; unlike posta1::attachmentPaths, nothing is prefixed
// or resolved here.
mail::Message MailHandOver::message() const
{
    return {addr_to, addr_cc, subject, text, att_files, from_name};
}

bool MailHandOver::send()
{
    return outlook ? send_outlook() : send_mapi();
}

bool MailHandOver::send_outlook()
{
    return sendBySmtp(app_, message(), nullptr);
}

bool MailHandOver::send_mapi()
{
    // The mail program takes no copy recipient from this window.
    mail::Message m = message();
    // Clears only the local copy, so addr_cc survives for a later send over SMTP.
    m.cc.clear();
    return sendByProgram(app_, m, app_.msgcap);
}

bool MailHandOver::uloz_nastaveni()
{
    // Saves the flags as they stand in this object, to the same start folder the constructor
    // reads, so the next MailHandOver begins with them.
    if (!writeMailCfg(app_.startFolder, {outlook, nezobrazovat})) {
        app_.vq->stop(QStringLiteral("Nastavení se nepodařilo uložit do souboru MAIL.CFG."),
                      QStringLiteral("Oznámení"));
        return false;
    }
    app_.vq->stop(QStringLiteral("Nastavení bylo uloženo do souboru MAIL.CFG."), QStringLiteral("Oznámení"));
    return true;
}

posta1::posta1(AppState& app) : app_(app)
{
    outlook = readMailCfg(app.startFolder).outlook;
    new_();
}

void posta1::new_()
{
    to.clear();
    cc.clear();
    from.clear();
    subject.clear();
    body.clear();
    attachments.clear();
    att_nr = 0;
}

void posta1::att_add(const QString& file)
{
    attachments << file;
    att_nr = int(attachments.size());
}

// With att_path "C:\out" the name "a.pdf" becomes "C:\out\a.pdf" before the separators are
// normalized. With an empty att_path the name is looked up alone, with the start folder given to
// the resolver.
QStringList posta1::attachmentPaths() const
{
    QStringList out;
    QString folder = att_path;
    if (!folder.isEmpty() && !folder.endsWith(u'\\') && !folder.endsWith(u'/'))
        folder += u'\\';
    for (const QString& name : attachments) {
        const QString full = paths::normalizeSeparators(folder + name);
        const auto found = paths::resolveExisting(full, app_.startFolder);
        // A name that cannot be resolved stays in the list in its full form, so the result has one
        // entry per attachment in the order added.
        out << (found ? *found : full);
    }
    return out;
}

bool posta1::send()
{
    // The message is built once, before the way is chosen, so the fallback carries the same
    // content as the SMTP attempt. `from` is not part of it.
    mail::Message m{to, cc, subject, body, attachmentPaths()};
    if (outlook) {
        bool missing = false;
        if (sendBySmtp(app_, m, &missing))
            return true;
        // Only an unset server leads to the mail program. After any other SMTP failure, already
        // shown by sendBySmtp, the send ends here.
        if (!missing)
            return false;
        // The switch lasts: later sends of this object go straight to the mail program until the
        // caller sets `outlook` again, since new_() leaves it alone.
        outlook = false;
    }
    m.cc.clear();
    return sendByProgram(app_, m, QStringLiteral("Oznámení"));
}

bool sendErrorMail(AppState& app, const ui::ErrorMail& mail)
{
    MailHandOver m(app);
    m.outlook = readMailCfg(app.startFolder).outlook;
    m.addr_to = mail.to;
    m.subject = mail.subject;
    m.text = mail.body;
    m.send();
    return true;
}

}  // namespace dufo
