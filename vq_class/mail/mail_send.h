#pragma once
// What the mail window fm_mail and the windowless posta1 do, without a window.
//
// The two ways of MAIL.CFG (mail_cfg.h): `outlook` true sends the message at once over SMTP
// with the installation's server (smtp_config.h); false hands it to the user's mail program
// (platform/mail/mail_program.h), which shows it for the user to send. posta1 whose SMTP way
// has no server set falls back to the mail program without a message, as a mail window's
// caller does not.

#include "platform/mail/message.h"
#include "platform/ui/dialogs.h"

#include <QString>
#include <QStringList>

namespace dufo {

struct AppState;

// The properties and sending of fm_mail. A new one starts empty, the two flags from MAIL.CFG.
class MailHandOver {
public:
    explicit MailHandOver(AppState& app);

    QString addr_to;
    QString addr_cc;
    QString subject;
    QString text;
    QStringList att_files;
    int att_count = 0;
    QString zobr_files;  // the attachments' names, each followed by CR
    QString from_name;   // the sender's display name on the SMTP way (the mail program has its own)
    bool outlook = false;
    bool nezobrazovat = false;

    void att_add(const QString& file);
    // send_outlook or send_mapi as `outlook` says; false when nothing was sent or handed over.
    bool send();
    // The SMTP way: sent at once; a server not set or an error of the sending is shown.
    bool send_outlook();
    // The mail program's way.
    bool send_mapi();
    // "Uložit nastavení": writes MAIL.CFG from the two flags and says so.
    bool uloz_nastaveni();

    mail::Message message() const;

private:
    AppState& app_;
};

// Mail without a window.
class posta1 {
public:
    explicit posta1(AppState& app);

    QString to;
    QString cc;
    QString from;  // the sender's text; the SMTP way sends from the installation's address
    QString subject;
    QString body;
    QStringList attachments;
    int att_nr = 0;
    QString att_path;  // put in front of each attachment name when not empty
    bool outlook = false;

    // Empties all but att_path and outlook.
    void new_();
    void att_add(const QString& file);
    // The SMTP way when `outlook` is set and a server is set (else the mail program's way).
    bool send();

    // The attachments' full names: att_path (with a "\" added when it lacks one) + name.
    QStringList attachmentPaths() const;

private:
    AppState& app_;
};

// The error window's mail: MAIL.CFG chooses the way, and the mail is sent at once.
bool sendErrorMail(AppState& app, const ui::ErrorMail& mail);

}  // namespace dufo
