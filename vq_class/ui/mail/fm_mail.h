#pragma once
// fm_mail, "Odeslání souboru e-mailem": the recipient, copy, subject and text of a message, the
// attachments prepared for it, and the choice of the way (MAIL.CFG, vq_class/mail/mail_cfg.h).
// "Odeslat" sends and closes; "Konec" closes without sending; "Poštovní server..." opens the
// SMTP server settings (fm_smtp).

#include "vq_class/mail/mail_send.h"

#include "forms/ui/frmmodal.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace dufo {

class fm_mail : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fm_mail(AppState& app, QWidget* parent = nullptr);

    // The properties; set them (and att_add) before showing or sending.
    MailHandOver& data() { return data_; }
    void att_add(const QString& file);

    // Takes what the user typed and sends; true when sent or handed over.
    bool send();
    // Shows the window modally until it is closed; true when the user sent the message.
    bool ukaz();
    // The callers' way: sent at once when the window is not to be shown, else shown.
    bool run();

private:
    void fromData();
    void toData();

    AppState& app_;
    MailHandOver data_;
    QLineEdit* to_;
    QLineEdit* cc_;
    QLineEdit* subject_;
    QPlainTextEdit* text_;
    QPlainTextEdit* files_;
    QCheckBox* outlook_;
    QCheckBox* nezobrazovat_;
    QPushButton* save_;
    QPushButton* server_;  // the SMTP server settings, fm_smtp
    QPushButton* send_;
    QPushButton* konec_;
    bool sent_ = false;
};

// A new message in fm_mail as its callers hand it over (the print dialog after an export,
// the mailing of payslips when each message is shown): true when it was sent or handed over.
bool mailFiles(AppState& app, const QString& to, const QString& subject, const QString& text,
               const QStringList& files, QWidget* parent = nullptr, const QString& fromName = {});

}  // namespace dufo
