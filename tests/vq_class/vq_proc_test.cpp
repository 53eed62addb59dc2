/*
 * Drives vq_proc through a temporary folder, scripted dialogs and a fixed clock, and checks what
 * it leaves behind. The error tests call chyba, which writes the text log, adds a row to chyby.dbf
 * if that table exists, and opens the error window when its last argument is true. Choosing Quit
 * there leads through app.konec, when set, to closed tables and app.quit. The last test covers the
 * questions and notices shown to the user.
 */
#include "platform/codepage/codepage.h"
#include "platform/table/engine/session.h"
#include "platform/table/file/dbf.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dufo;

namespace {

// The member order matters: app is destroyed before dialogs and dir, so it never outlives the
// dialogs it points to or the folder with its tables.
struct VqFixture : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    QDateTime now{QDate(2025, 3, 7), QTime(9, 5, 1)};

    void SetUp() override
    {
        app.startFolder = dir.path();
        app.dialogs = &dialogs;
        // The lambda reads the member now at each call, so log times are predictable and a test
        // could move the clock by assigning to it.
        app.vq->setClock([this] { return now; });
    }
    // A log that does not exist reads as empty, so an empty result also covers the case that
    // nothing was ever written.
    QByteArray log() const
    {
        QFile f(QDir(dir.path()).filePath(QStringLiteral("chyby.!!!")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

}  // namespace

// Pins the log format: an entry starts with its line break instead of ending with one, the number
// is right-aligned to four places (0 becomes three blanks and 0), and the text is in Windows-1250.
// A call without a program name gets the fixed text "Hlášení nepředáno".
TEST_F(VqFixture, LogEntriesAreByteExact)
{
    app.vq->chyba(0, QStringLiteral("Přihlášení uživatele 1 Novák"));
    app.vq->chyba(1705, QStringLiteral("File access denied"), QStringLiteral("FMPRAC/12/PRAC"));
    const QByteArray expected = QByteArrayLiteral("\r\n07.03.2025-09:05:01 Chyba:    0 - ")
        + encode(u"Přihlášení uživatele 1 Novák PROGRAM: Hlášení nepředáno", CodePage::Windows1250)
        + QByteArrayLiteral("\r\n07.03.2025-09:05:01 Chyba: 1705 - File access denied PROGRAM: FMPRAC/12/PRAC");
    EXPECT_EQ(log(), expected);
    EXPECT_TRUE(dialogs.errors().isEmpty());
}

TEST_F(VqFixture, TriggerErrorIsIgnoredAndTheErrorWindowAnswerIsLogged)
{
    // Error 1539 leaves neither a log entry nor a window, even though the last argument asks for
    // the window.
    app.vq->chyba(1539, QStringLiteral("trigger"), QString(), true);
    EXPECT_TRUE(log().isEmpty());
    EXPECT_TRUE(dialogs.errors().isEmpty());

    // The answer has to be queued before chyba, which opens the window and acts on the answer
    // within the call.
    dialogs.chooseNext(ui::ErrorChoice::Quit);
    app.vq->chyba(12, QStringLiteral("  Variable not found  "), QStringLiteral("X/1/"), true);
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_EQ(dialogs.errors()[0].text, QStringLiteral("Variable not found"));
    EXPECT_TRUE(log().endsWith(encode(u"\r\n07.03.2025-09:05:01 PROGRAM UKONČEN", CodePage::Windows1250)));
    EXPECT_TRUE(app.quitRequested);
}

// Ending the program from the error window ends it through the program's quit hook, with its
// tables closed; going on ends nothing.
TEST_F(VqFixture, QuitFromTheErrorWindowEndsTheProgram)
{
    const QString path = QDir(dir.path()).filePath(QStringLiteral("prac.dbf"));
    ASSERT_TRUE(DbfFile::create(path, {{QStringLiteral("CCIS"), 'N', 10, 0}}));
    ASSERT_TRUE(app.vq->use(QStringLiteral("PRAC"), QStringLiteral("prac")));
    int quits = 0;
    app.quit = [&] { ++quits; };

    // No answer is queued here, so the window comes back with its default, which lets the program
    // go on.
    app.vq->chyba(12, QStringLiteral("Variable not found"), QStringLiteral("X/1/"), true);
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(app.vq->session().area(QStringLiteral("PRAC")));

    dialogs.chooseNext(ui::ErrorChoice::Quit);
    app.vq->chyba(12, QStringLiteral("Variable not found"), QStringLiteral("X/1/"), true);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(app.vq->session().areas().empty());
}

// The end goes through the program's konec first: a window that stays open keeps the program
// running with its tables; once every window closed, the program ends.
TEST_F(VqFixture, QuitFromTheErrorWindowAsksTheWindowsFirst)
{
    const QString path = QDir(dir.path()).filePath(QStringLiteral("prac.dbf"));
    ASSERT_TRUE(DbfFile::create(path, {{QStringLiteral("CCIS"), 'N', 10, 0}}));
    ASSERT_TRUE(app.vq->use(QStringLiteral("PRAC"), QStringLiteral("prac")));
    int quits = 0;
    app.quit = [&] { ++quits; };
    // Captured by reference, so changing it below makes the same hook agree the second time.
    bool windowsClose = false;
    int asked = 0;
    app.konec = [&] {
        ++asked;
        EXPECT_TRUE(app.vq->session().area(QStringLiteral("PRAC")));  // asked with the tables open
        return windowsClose;
    };

    dialogs.chooseNext(ui::ErrorChoice::Quit);
    app.vq->chyba(12, QStringLiteral("Variable not found"), QStringLiteral("X/1/"), true);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(quits, 0);
    EXPECT_FALSE(app.quitRequested);
    EXPECT_TRUE(app.vq->session().area(QStringLiteral("PRAC")));
    // The closing line is logged even though a window refused; it records the user's choice, not
    // that the program really ended.
    EXPECT_TRUE(log().endsWith(encode(u"PROGRAM UKONČEN", CodePage::Windows1250)));

    windowsClose = true;
    dialogs.chooseNext(ui::ErrorChoice::Quit);
    app.vq->chyba(12, QStringLiteral("Variable not found"), QStringLiteral("X/1/"), true);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(app.quitRequested);
    EXPECT_TRUE(app.vq->session().areas().empty());
}

TEST_F(VqFixture, LogTableGetsARowWhenPresent)
{
    const QList<FieldDef> fields{{QStringLiteral("DATUM"), 'T', 8, 0}, {QStringLiteral("CISLO"), 'N', 5, 0},
                                 {QStringLiteral("TEXT"), 'C', 100, 0}, {QStringLiteral("PROGRAM"), 'C', 60, 0},
                                 {QStringLiteral("UZIVATEL"), 'N', 10, 0}, {QStringLiteral("VERZE"), 'C', 10, 0}};
    // The table must exist before chyba is called. The column numbers read below follow the order
    // of fields, from 0 for DATUM to 5 for VERZE, while records count from 1.
    const QString path = QDir(dir.path()).filePath(QStringLiteral("chyby.dbf"));
    ASSERT_TRUE(DbfFile::create(path, fields));
    app.uz_cislo = 7;
    app.vq_verze = QStringLiteral("1.0");
    app.vq->chyba(0, QStringLiteral("Odhlášen uživatel: 7 Novák"));
    auto t = DbfFile::open(path);
    ASSERT_TRUE(t);
    ASSERT_EQ(t->recordCount(), 1u);
    EXPECT_EQ(t->value(1, 1)->number(), Decimal(0));
    EXPECT_EQ(t->value(1, 2)->text().trimmed(), QStringLiteral("Odhlášen uživatel: 7 Novák"));
    // The fallback for a missing program name goes into the table as well as into the text log.
    EXPECT_EQ(t->value(1, 3)->text().trimmed(), QStringLiteral("Hlášení nepředáno"));
    EXPECT_EQ(t->value(1, 4)->number(), Decimal(7));
    EXPECT_EQ(t->value(1, 5)->text().trimmed(), QStringLiteral("1.0"));
    EXPECT_EQ(t->value(1, 0)->dateTime(), now);
}

TEST_F(VqFixture, QuestionsDefaultToNoAndBreakLinesAtHash)
{
    EXPECT_FALSE(app.vq->jistota(QStringLiteral("Přejete si provést reindexaci souborů ?")));
    EXPECT_EQ(dialogs.messages().last().box.defaultAnswer, ui::Answer::No);
    // With true as second argument the unanswered question comes back as yes; without it, as no.
    // Each # in the text becomes a line break.
    EXPECT_TRUE(app.vq->jistota(QStringLiteral("A#B"), true));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("A\nB"));
    app.vq->oznam();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Sdělení nebylo specifikováno"));
    EXPECT_EQ(dialogs.messages().last().box.icon, ui::Icon::Information);
    // The caption is the initial value of AppState::msgcap.
    EXPECT_EQ(dialogs.messages().last().box.caption, QStringLiteral("VQ-Dufo"));
}
