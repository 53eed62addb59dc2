/*
 * Checks how a typed or chosen path is shortened against the start folder, looked up and, if the
 * user agrees, created. Each test gets its own temporary tree on the real disk, and scripted
 * dialogs stand in for the user: they supply the answers and record each message. Answers are
 * queued before the call that asks for them, and the recorded messages add up through a test, so
 * the expected counts depend on the order of calls.
 */
#include "vq_class/controls/path_rules.h"

#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::controls;

namespace {

struct PathBox : ::testing::Test {
    QTemporaryDir dir;
    QString start;  // the start folder, one level below dir
    ui::ScriptedDialogs dialogs;
    AppState app;

    void SetUp() override
    {
        app.dialogs = &dialogs;
        QDir(dir.path()).mkpath(QStringLiteral("dufo/help"));
        // The capital D matters: a later test asks for other/data, which must still be found where
        // the file system tells case apart.
        QDir(dir.path()).mkpath(QStringLiteral("other/Data"));
        start = dir.filePath(QStringLiteral("dufo"));
        QFile f(dir.filePath(QStringLiteral("dufo/help/dufo.htm")));
        // An empty file is enough, as just its presence is looked up. It is closed when f goes out
        // of scope.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // An empty soubor makes the box ask for a folder; otherwise it asks for that file.
    QString leave(const QString& typed, const QString& soubor = QString())
    {
        return getdirLeave(*app.vq, typed, soubor, start);
    }
};

}  // namespace

TEST_F(PathBox, ShortPathIsRelativeToTheStartFolder)
{
    // A folder that exists gets a closing backslash, while an existing file, two lines below, does
    // not.
    EXPECT_EQ(mincesta(Value(start + QStringLiteral("/help")), start), QStringLiteral("HELP\\"));
    EXPECT_EQ(mincesta(Value(QStringLiteral(" help ")), start), QStringLiteral("HELP\\"));
    EXPECT_EQ(mincesta(Value(start + QStringLiteral("/HELP/DUFO.HTM")), start), QStringLiteral("HELP\\DUFO.HTM"));
    EXPECT_EQ(mincesta(Value(dir.filePath(QStringLiteral("other/data"))), start), QStringLiteral("..\\OTHER\\DATA\\"));
    EXPECT_EQ(mincesta(Value(QStringLiteral("..\\other\\data\\")), start), QStringLiteral("..\\OTHER\\DATA\\"));
    // The start folder itself is the empty path, without a backslash.
    EXPECT_EQ(mincesta(Value(start), start), QString());
    // Nothing of that name: trimmed and upper case, else unchanged; a drive stays as written.
    EXPECT_EQ(mincesta(Value(QStringLiteral(" nikde\\zde ")), start), QStringLiteral("NIKDE\\ZDE"));
    EXPECT_EQ(mincesta(Value(QStringLiteral("d:\\data")), start), QStringLiteral("D:\\DATA"));
    // A value that is not text gives one space, which differs from the empty path of the start
    // folder.
    EXPECT_EQ(mincesta(Value(Decimal(5)), start), QStringLiteral(" "));
    EXPECT_EQ(mincesta(Value(), start), QStringLiteral(" "));
}

TEST_F(PathBox, FileBoxFindsItsFileOrSaysItIsMissing)
{
    EXPECT_EQ(leave(start + QStringLiteral("/help"), QStringLiteral("dufo.htm")), QStringLiteral("HELP\\DUFO.HTM"));
    // The typed path already ends with the file name, compared without regard to case, so the name
    // is not added a second time.
    EXPECT_EQ(leave(QStringLiteral("help\\dufo.htm"), QStringLiteral("DUFO.HTM")), QStringLiteral("HELP\\DUFO.HTM"));
    EXPECT_TRUE(dialogs.messages().isEmpty());

    const QString typed = dir.filePath(QStringLiteral("other"));
    // On failure the text comes back exactly as typed, neither shortened nor put in upper case.
    EXPECT_EQ(leave(typed, QStringLiteral("dufo.htm")), typed);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].box.text, QStringLiteral("Soubor se na zadané cestě nenachází."));
    EXPECT_EQ(dialogs.messages()[0].box.caption, QStringLiteral("Cesta"));
    EXPECT_EQ(dialogs.messages()[0].box.icon, ui::Icon::Stop);

    // Chosen in the folder dialog: the folder with the file, or the message and no change.
    EXPECT_EQ(getdirChosen(*app.vq, start + QStringLiteral("/help"), QStringLiteral("dufo.htm"), start),
              (start + QStringLiteral("/help/dufo.htm")).toUpper());
    EXPECT_FALSE(getdirChosen(*app.vq, typed, QStringLiteral("dufo.htm"), start));
    EXPECT_EQ(dialogs.messages().size(), 2);
    // With no file to look for, the chosen folder is returned unchanged and no message is added.
    EXPECT_EQ(getdirChosen(*app.vq, typed, QString(), start), typed);
}

TEST_F(PathBox, MissingFolderIsCreatedOnlyWhenTheUserAgrees)
{
    // Blank text is left alone and raises no question.
    EXPECT_EQ(leave(QStringLiteral("  ")), QStringLiteral("  "));
    EXPECT_EQ(leave(start + QStringLiteral("/help")), QStringLiteral("HELP\\"));
    EXPECT_TRUE(dialogs.messages().isEmpty());

    dialogs.answerNext(ui::Answer::No);
    EXPECT_EQ(leave(QStringLiteral("zal")), QStringLiteral("zal"));
    EXPECT_FALSE(QDir(start + QStringLiteral("/zal")).exists());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].box.text, QStringLiteral("Požadovaná složka neexistuje.\nMá se vytvořit ?"));
    EXPECT_EQ(dialogs.messages()[0].box.caption, QStringLiteral("Dotaz"));
    EXPECT_EQ(dialogs.messages()[0].box.buttons, ui::Buttons::YesNo);

    dialogs.answerNext(ui::Answer::Yes);
    // The folder zal was refused above, so both levels are missing and one Yes has to create both.
    EXPECT_EQ(leave(QStringLiteral("zal\\2025")), QStringLiteral("ZAL\\2025\\"));
    EXPECT_TRUE(QDir(start + QStringLiteral("/zal/2025")).exists());

    // A folder that cannot be made: below a file.
    dialogs.answerNext(ui::Answer::Yes);
    // The help\dufo.htm part is a file, so creation fails even after Yes. The typed text is kept
    // and a second message follows the question.
    EXPECT_EQ(leave(QStringLiteral("help\\dufo.htm\\x")), QStringLiteral("help\\dufo.htm\\x"));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Složku help\\dufo.htm\\x nelze vytvořit."));
    EXPECT_EQ(dialogs.messages().last().box.caption, QStringLiteral("Oznámení"));
}
