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
    using UrlOpener = std::function<void(const QUrl&)>;

    // openUrl opens the mail link's mailto: address (QDesktopServices when empty).
    explicit ErrorWindow(const ErrorReport& report, QWidget* parent = nullptr, UrlOpener openUrl = {});

    ErrorChoice choice() const { return choice_; }

private:
    ErrorChoice choice_ = ErrorChoice::Continue;
};

}  // namespace dufo::ui
