// The scripted dialogs: a cancel happens where the script puts it, and only for a progress the
// caller allows to be stopped; the error mail's address carries nothing the report could add.

#include "platform/ui/dialogs.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace dufo::ui;

namespace {

// A caller's loop of ten steps that stops when the user cancels; returns the steps done.
int work(Dialogs& d, bool cancellable)
{
    d.progressStart(QStringLiteral("Výpočet"), cancellable);
    int done = 0;
    for (int i = 1; i <= 10 && !d.progressCancelled(); ++i) {
        d.progress(i * 10, QString::number(i));
        ++done;
    }
    d.progressEnd();
    return done;
}

}  // namespace

TEST(ScriptedProgress, CancelFallsWhereScriptedAndOnlyWhenAllowed)
{
    ScriptedDialogs d;
    d.cancelProgressAfter(3);
    EXPECT_EQ(work(d, false), 10);  // not offered: the script waits for a progress that is
    EXPECT_EQ(work(d, true), 3);
    EXPECT_TRUE(d.progressLog().contains(QStringLiteral("cancelled")));
    EXPECT_EQ(work(d, true), 10);   // one cancel only
    ScriptedDialogs never;
    EXPECT_EQ(work(never, true), 10);
}

TEST(ErrorMail, SubjectAndBodyAsShownAndNothingSmuggledIn)
{
    ErrorReport r;
    r.number = 1705;
    r.text = QStringLiteral("  Soubor A&B.DBF?x=1 nelze otevřít  ");
    r.program = QStringLiteral("USE/12/MESDATA");
    r.mailAddress = QStringLiteral(" podpora@example.cz?cc=jiny@example.cz ");
    r.programCode = QStringLiteral("DUFO");
    r.version = QStringLiteral("9.25.10");
    const QUrl url = errorMailUrl(r);
    ASSERT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(QUrl::FullyDecoded), QStringLiteral("podpora@example.cz?cc=jiny@example.cz"));
    const QUrlQuery q(url);
    EXPECT_EQ(q.queryItems().size(), 2);
    EXPECT_EQ(q.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Ohlášení chyby v programu DUFO"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              QStringLiteral("Program: DUFO\r\nVerze programu: 9.25.10\r\nČíslo chyby: 1705\r\n"
                             "Popis chyby: Soubor A&B.DBF?x=1 nelze otevřít\r\nProgram: USE/12/MESDATA\r\n"));
}
