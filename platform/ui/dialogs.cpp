// The scripted Dialogs of the tests.
#include "platform/ui/dialogs.h"

namespace dufo::ui {

Answer ScriptedDialogs::message(const MessageBox& box)
{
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

void ScriptedDialogs::progressStart(const QString& title)
{
    progress_ << QStringLiteral("start: ") + title;
}

void ScriptedDialogs::progress(int percent, const QString& text)
{
    progress_ << QStringLiteral("%1%: %2").arg(percent).arg(text);
}

void ScriptedDialogs::progressEnd()
{
    progress_ << QStringLiteral("end");
}

ErrorChoice ScriptedDialogs::errorWindow(const ErrorReport& report)
{
    errors_ << report;
    return errorChoices_.isEmpty() ? ErrorChoice::Continue : errorChoices_.takeFirst();
}

void ScriptedDialogs::clear()
{
    messages_.clear();
    waits_.clear();
    progress_.clear();
    errors_.clear();
}

}  // namespace dufo::ui
