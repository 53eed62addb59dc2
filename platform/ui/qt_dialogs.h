#pragma once
// The Dialogs of the program: Qt message boxes, a wait window, a progress window, the error window.

#include "platform/ui/dialogs.h"
#include "platform/ui/error_window.h"

#include <QPointer>

class QLabel;
class QProgressDialog;
class QWidget;

namespace dufo::ui {

class QtDialogs : public Dialogs {
public:
    // parent: the main window; the wait window lies near its top edge, the other windows are
    // centred on it.
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    ~QtDialogs() override;

    Answer message(const MessageBox& box) override;
    void wait(const QString& text) override;
    void waitFor(const QString& text, int ms) override;
    void progressStart(const QString& title, bool cancellable = false) override;
    void progress(int percent, const QString& text) override;
    void progressEnd() override;
    bool progressCancelled() override;
    ErrorChoice errorWindow(const ErrorReport& report) override;
    QString saveFile(const SaveQuestion& question) override;

    // How the error window's mail link opens its address (tests catch it; default the desktop's).
    void setUrlOpener(ErrorWindow::UrlOpener opener) { openUrl_ = std::move(opener); }
    // How the error window's mail link sends its mail (the program sets its mail layer here).
    void setMailSender(ErrorWindow::MailSender sender) { sendMail_ = std::move(sender); }

    // The wait and progress windows while they exist (for pictures and tests).
    QLabel* waitWindow() const;
    QProgressDialog* progressWindow() const;

private:
    QWidget* parent_;
    QPointer<QLabel> wait_;
    QPointer<QProgressDialog> progress_;
    bool cancellable_ = false;
    quint64 waitShown_ = 0;   // counts the texts shown, so that a timer clears only its own
    ErrorWindow::UrlOpener openUrl_;
    ErrorWindow::MailSender sendMail_;
};

}  // namespace dufo::ui
