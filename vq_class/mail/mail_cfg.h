#pragma once
// MAIL.CFG of the start folder: which way mail goes and whether the mail window is shown.
//
//   MAIL=OUTLOOK    the program sends the message itself over SMTP, with the server settings
//                   of the installation (SMTP.CFG in the settings folder, smtp_config.h);
//                   "MAIL=SMTP" means the same
//   MAIL=MAPI       the message is handed to the user's mail program (xdg-email), which shows
//                   it for the user to send; also any other content and a missing file
//   ZOBRAZOVAT=OFF  callers send without showing the mail window fm_mail
//
// Reading takes the first 512 bytes, drops every blank and ignores case.

#include <QByteArray>
#include <QString>

namespace dufo {

struct MailCfg {
    bool outlook = false;       // the SMTP way
    bool nezobrazovat = false;  // the mail window is not shown
};

MailCfg parseMailCfg(const QByteArray& text);
MailCfg readMailCfg(const QString& startFolder);
// Replaces MAIL.CFG with the two lines, each ended by CR LF. False when it cannot be written.
bool writeMailCfg(const QString& startFolder, const MailCfg& cfg);

}  // namespace dufo
