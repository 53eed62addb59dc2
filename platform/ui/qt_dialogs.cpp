// The Dialogs of the program: Qt message boxes, the wait, progress and error windows.
#include "platform/ui/qt_dialogs.h"

#include "platform/ui/modal.h"
#include "platform/ui/save_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace dufo::ui {

namespace {

QMessageBox::StandardButton toStandard(Answer a)
{
    switch (a) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    case Answer::Cancel: return QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

}  // namespace

// The windows may also be destroyed by their Qt parent, so both members have to read as null once
// their window is gone; progress() and progressCancelled() rely on that too.
QtDialogs::~QtDialogs()
{
    delete wait_;
    delete progress_;
}

QLabel* QtDialogs::waitWindow() const { return wait_; }
QProgressDialog* QtDialogs::progressWindow() const { return progress_; }

Answer QtDialogs::message(const MessageBox& box)
{
    QMessageBox mb(parent_);
    mb.setWindowTitle(box.caption);
    mb.setText(box.text);
    switch (box.icon) {
    case Icon::Question: mb.setIcon(QMessageBox::Question); break;
    case Icon::Information: mb.setIcon(QMessageBox::Information); break;
    case Icon::Exclamation: mb.setIcon(QMessageBox::Warning); break;
    case Icon::Stop: mb.setIcon(QMessageBox::Critical); break;
    case Icon::None: break;
    }
    switch (box.buttons) {
    case Buttons::Ok: mb.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: mb.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: mb.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel:
        mb.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // button() returns null when the default answer is not among the box's buttons; Qt then picks
    // the default itself.
    if (QAbstractButton* b = mb.button(toStandard(box.defaultAnswer)))
        mb.setDefaultButton(static_cast<QPushButton*>(b));
    if (QPushButton* b = static_cast<QPushButton*>(mb.button(QMessageBox::Yes)))
        b->setText(QStringLiteral("Ano"));
    if (QPushButton* b = static_cast<QPushButton*>(mb.button(QMessageBox::No)))
        b->setText(QStringLiteral("Ne"));
    if (QPushButton* b = static_cast<QPushButton*>(mb.button(QMessageBox::Cancel)))
        b->setText(QStringLiteral("Storno"));
    switch (runModal(mb)) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    // Ok arrives here, as does any other result, for instance from a modal hook that calls done()
    // with its own code. A Yes/No box has no Ok to return, so there it counts as No.
    default: return box.buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
}

namespace {

// The wait window: inside the main window a child above its contents, near the top right
// corner below the menu and tool bars, following the window's size; without a main window a
// frameless window of its own near the top of the screen.
class WaitLabel : public QLabel {
public:
    explicit WaitLabel(QWidget* main)
        : QLabel(main, main ? Qt::Widget : Qt::ToolTip | Qt::FramelessWindowHint)
    {
        setObjectName(QStringLiteral("wait"));
        setTextFormat(Qt::PlainText);
        setMargin(8);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(255, 255, 225));
        pal.setColor(QPalette::WindowText, Qt::black);
        setPalette(pal);
        // Watching the main window lets the label keep its place in the corner when the window is
        // resized.
        if (main)
            main->installEventFilter(this);
    }

    void place()
    {
        // The size must be fitted to the new text first, since the position is worked out from
        // width(). In a main window 1000 wide, a label 200 wide goes to x = 780; with the central
        // widget starting at 60, its top is 68. A label too wide for the window starts at 0.
        adjustSize();
        if (QWidget* main = parentWidget()) {
            int top = 8;
            if (auto* mw = qobject_cast<QMainWindow*>(main); mw && mw->centralWidget())
                top += mw->centralWidget()->geometry().top();
            move(qMax(0, main->width() - width() - 20), top);
        } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect r = screen->availableGeometry();
            move(r.right() - width() - 20, r.top() + 40);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == parentWidget() && e->type() == QEvent::Resize)
            place();
        // The resize is only observed and passed on, so the main window still handles it.
        return QLabel::eventFilter(watched, e);
    }
};

}  // namespace

void QtDialogs::wait(const QString& text)
{
    // Counted for clearing calls too, so that each call to wait() makes the timers of earlier
    // waitFor() calls out of date.
    ++waitShown_;
    if (text.isEmpty()) {
        if (wait_)
            wait_->hide();
        return;
    }
    if (!wait_)
        wait_ = new WaitLabel(parent_);
    wait_->setText(text);
    static_cast<WaitLabel*>(wait_.data())->place();
    wait_->show();
    wait_->raise();
    // The caller usually goes straight on with long work, so the label is painted now instead of
    // at the next return to the event loop. User input is held back, so that no click starts
    // another action in the middle of that work.
    wait_->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtDialogs::waitFor(const QString& text, int ms)
{
    wait(text);
    // The timer hides the label only if no wait() came since: if this text is number 5 and another
    // makes it 6, the timer for 5 does nothing. The label is also the timer's context object, so
    // deleting it, as the destructor does, drops the timer before it could use `this`.
    const quint64 shown = waitShown_;
    QPointer<QLabel> label = wait_;
    QTimer::singleShot(ms, label, [this, label, shown] {
        if (label && waitShown_ == shown)
            label->hide();
    });
}

namespace {

// A progress window that only its own cancel button (and Esc or the close box, when there is
// one) can stop.
class ProgressWindow : public QProgressDialog {
public:
    using QProgressDialog::QProgressDialog;
    bool cancellable = false;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // QProgressDialog would take Esc as a cancel even without a button; swallowing the key
        // keeps the window up. closeEvent() does the same for the close box.
        if (e->key() == Qt::Key_Escape && !cancellable)
            return;
        QProgressDialog::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override
    {
        if (!cancellable) {
            e->ignore();
            return;
        }
        QProgressDialog::closeEvent(e);
    }
};

}  // namespace

void QtDialogs::progressStart(const QString& title, bool cancellable)
{
    // A progress still open is replaced, so there is at most one window and no nesting.
    delete progress_;
    auto* w = new ProgressWindow(parent_);
    w->setObjectName(QStringLiteral("progress"));
    w->cancellable = cancellable;
    w->setWindowModality(Qt::ApplicationModal);
    w->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Without these two, reaching 100 would reset and hide the window. It stays until
    // progressEnd(), so a caller may report 100 and go on with further steps.
    w->setAutoClose(false);
    w->setAutoReset(false);
    w->setMinimumDuration(0);
    w->setRange(0, 100);
    w->setMinimumWidth(420);
    if (cancellable)
        w->setCancelButton(new QPushButton(QStringLiteral("Přerušit")));
    else
        w->setCancelButton(nullptr);
    w->setWindowTitle(title);
    w->setLabelText(QString());
    w->setValue(0);
    progress_ = w;
    cancellable_ = cancellable;
    w->show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtDialogs::progress(int percent, const QString& text)
{
    // A call without progressStart() opens a window with an empty title that cannot be cancelled.
    // The percentage is held within 0 to 100.
    if (!progress_)
        progressStart(QString());
    progress_->setLabelText(text);
    progress_->setValue(qBound(0, percent, 100));
    // A cancellable window takes the user's click on its button; the window is modal, so no
    // other input reaches the program meanwhile.
    QApplication::processEvents(cancellable_ ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

void QtDialogs::progressEnd()
{
    delete progress_;
    cancellable_ = false;
}

bool QtDialogs::progressCancelled()
{
    if (!progress_ || !cancellable_)
        return false;
    // The user's click may still be waiting in the queue, so events are handled before the state
    // is read. Handling them can also destroy the window, hence the second test of progress_.
    QApplication::processEvents();
    return progress_ && progress_->wasCanceled();
}

QString QtDialogs::saveFile(const SaveQuestion& question)
{
    return documentFileName(parent_, question.caption, question.proposed, question.type, question.folder);
}

ErrorChoice QtDialogs::errorWindow(const ErrorReport& report)
{
    // The callback runs while the error window is still open, when its mail link fails, and shows
    // the wait text for 3 seconds. The dialog's result is ignored: choice() stays Continue unless
    // the quit button was pressed.
    ErrorWindow dlg(report, parent_, openUrl_,
                    [this] { waitFor(QStringLiteral("Nevytvořil objekt FM_MAIL"), 3000); }, sendMail_);
    runModal(dlg);
    return dlg.choice();
}

}  // namespace dufo::ui
