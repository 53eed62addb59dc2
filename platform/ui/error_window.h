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

    // openUrl opens the mail link's mailto: address (the desktop's mail program when empty);
    // when it fails, mailFailed is called (the caller shows its wait text).
    explicit ErrorWindow(const ErrorReport& report, QWidget* parent = nullptr, UrlOpener openUrl = {},
                         std::function<void()> mailFailed = {});

    ErrorChoice choice() const { return choice_; }

private:
    ErrorChoice choice_ = ErrorChoice::Continue;
};

}  // namespace dufo::ui
