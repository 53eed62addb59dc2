/*
 * Checks how free space is written as padded text and how the search path, current folder, drive
 * and free space are gathered from an AppState, without a window or any files.
 */
#include "service/environment.h"

#include "vq_class/app_state.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace dufo;

TEST(Environment, FreeSpaceInTheMaskOfFifteen)
{
    // Short numbers are padded to 15 characters. Twelve digits and three spaces fill that exactly,
    // and 1234567890123 gives 17 characters, so a longer number widens the text and loses no
    // digit.
    const struct {
        qint64 kb;
        const char* text;
    } cases[] = {{0, "              0"},        {999, "            999"},  {1000, "          1 000"},
                 {1234567, "      1 234 567"}, {999999999999, "999 999 999 999"}, {1234567890123, "1 234 567 890 123"}};
    for (const auto& c : cases)
        EXPECT_EQ(freeSpaceText(c.kb), QString::fromLatin1(c.text)) << c.kb;
}

TEST(Environment, TheSearchPathAndTheCurrentFolder)
{
    AppState app;
    app.searchPath = {QStringLiteral("/mzdy/PRAC"), QStringLiteral("/mzdy/FIRMA1")};
    const EnvironmentInfo e = environmentInfo(app);
    EXPECT_EQ(e.searchPath, QStringLiteral("/mzdy/PRAC,/mzdy/FIRMA1"));
    EXPECT_EQ(e.currentFolder, QDir::toNativeSeparators(QDir::currentPath()));
    EXPECT_FALSE(e.drive.isEmpty());
    EXPECT_GT(e.freeKb, 0);
    EXPECT_EQ(e.runtimeCaption, QStringLiteral("Verze Qt"));
}
