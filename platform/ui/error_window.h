#pragma once
// The error window fm_chyba: what went wrong, a mail link to the programmer, and the choice
// between going on and ending the program. It stays on top; Esc and any close go on.

#include "platform/ui/dialogs.h"

#include <QDialog>
#include <functional>

class QUrl;

namespace dufo::ui {

class ErrorWindow : public QDialog {
public:
    // Opens an address; false when no program took it.
    using UrlOpener = std::function<bool(const QUrl&)>;

    // Sends the error mail through the program's mail layer; false when the mail window could
    // not be made.
    using MailSender = std::function<bool(const ErrorMail&)>;

    // The mail link sends through sendMail when it is set; otherwise openUrl opens its mailto:
    // address (the desktop's mail program when empty). When either fails, mailFailed is called
    // (the caller shows its wait text).
    explicit ErrorWindow(const ErrorReport& report, QWidget* parent = nullptr, UrlOpener openUrl = {},
                         std::function<void()> mailFailed = {}, MailSender sendMail = {});

    ErrorChoice choice() const { return choice_; }

private:
    ErrorChoice choice_ = ErrorChoice::Continue;
};

}  // namespace dufo::ui
