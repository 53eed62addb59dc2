#pragma once
// The Dialogs of the program: Qt message boxes, a wait window, a progress window, the error window.

#include "platform/ui/dialogs.h"

#include <QPointer>

class QLabel;
class QProgressDialog;
class QWidget;

namespace dufo::ui {

class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    ~QtDialogs() override;

    Answer message(const MessageBox& box) override;
    void wait(const QString& text) override;
    void waitFor(const QString& text, int ms) override;
    void progressStart(const QString& title) override;
    void progress(int percent, const QString& text) override;
    void progressEnd() override;
    ErrorChoice errorWindow(const ErrorReport& report) override;

private:
    QWidget* parent_;
    QPointer<QLabel> wait_;
    QPointer<QProgressDialog> progress_;
};

}  // namespace dufo::ui
