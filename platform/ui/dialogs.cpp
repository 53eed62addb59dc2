// The scripted Dialogs of the tests, and what the error window's mail holds.
#include "platform/ui/dialogs.h"

namespace dufo::ui {

QStringList errorLines(const ErrorReport& report)
{
    return {QStringLiteral("Číslo chyby: %1").arg(report.number),
            QStringLiteral("Popis chyby: ") + report.text.trimmed(),
            QStringLiteral("Program: ") + report.program.trimmed()};
}

ErrorMail errorMail(const ErrorReport& report)
{
    ErrorMail m;
    m.to = report.mailAddress.trimmed();
    m.subject = QStringLiteral("Ohlášení chyby v programu ") + report.programCode;
    m.body = QStringLiteral("Program: ") + report.programCode + QStringLiteral("\r\n")
        + QStringLiteral("Verze programu: ") + report.version + QStringLiteral("\r\n");
    // The same lines as in the window, so the mail and the screen cannot differ.
    for (const QString& line : errorLines(report))
        m.body += line + QStringLiteral("\r\n");
    return m;
}

QUrl errorMailUrl(const ErrorReport& report)
{
    const ErrorMail m = errorMail(report);
    // Every part percent-encoded, so that no text of the report adds a field of its own.
    const QByteArray url = "mailto:" + QUrl::toPercentEncoding(m.to, "@") + "?subject="
        + QUrl::toPercentEncoding(m.subject) + "&body=" + QUrl::toPercentEncoding(m.body);
    return QUrl::fromEncoded(url, QUrl::StrictMode);
}

Answer ScriptedDialogs::message(const MessageBox& box)
{
    // Scripted answers are used in the order they were queued, one for each box; the box's default
    // steps in once the queue is empty.
    Answer a = box.defaultAnswer;
    if (!answers_.isEmpty())
        a = answers_.takeFirst();
    messages_ << Shown{box, a};
    return a;
}

void ScriptedDialogs::wait(const QString& text)
{
    waits_ << text;
}

void ScriptedDialogs::progressStart(const QString& title, bool cancellable)
{
    progress_ << QStringLiteral("start: ") + title;
    cancellable_ = cancellable;
    // The step count and the cancelled state start afresh, while cancelAfter_ stays, as the test
    // sets it before the progress begins.
    steps_ = 0;
    cancelled_ = false;
}

void ScriptedDialogs::progress(int percent, const QString& text)
{
    progress_ << QStringLiteral("%1%: %2").arg(percent).arg(text);
    ++steps_;
}

void ScriptedDialogs::progressEnd()
{
    progress_ << QStringLiteral("end");
    cancellable_ = false;
    cancelled_ = false;
}

bool ScriptedDialogs::progressCancelled()
{
    // With cancelProgressAfter(2) this is false after one progress() call and true after the
    // second. The answer then stays true until the progress ends or another starts. A progress
    // that is not cancellable leaves the script waiting for a later one.
    if (!cancelled_ && cancellable_ && cancelAfter_ >= 0 && steps_ >= cancelAfter_) {
        cancelled_ = true;
        // The script is used up, so the next progress runs through unless the test sets it again.
        cancelAfter_ = -1;
        progress_ << QStringLiteral("cancelled");
    }
    return cancelled_;
}

ErrorChoice ScriptedDialogs::errorWindow(const ErrorReport& report)
{
    errors_ << report;
    return errorChoices_.isEmpty() ? ErrorChoice::Continue : errorChoices_.takeFirst();
}

QString ScriptedDialogs::saveFile(const SaveQuestion& question)
{
    saveQuestions_ << question;
    return files_.isEmpty() ? QString() : files_.takeFirst();
}

// Empties the records only. Queued answers, error choices, file names and a pending cancel stay in
// force.
void ScriptedDialogs::clear()
{
    saveQuestions_.clear();
    messages_.clear();
    waits_.clear();
    progress_.clear();
    errors_.clear();
}

}  // namespace dufo::ui
