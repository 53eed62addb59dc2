// The payslip layout of a period, one or two a page, and the user's own layouts that win.
#include "monthly/mesdata/payslip.h"

#include "vq_class/app_state.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::mesdata;

namespace {

// An empty file is enough here, because the tests ask for nothing but the layout's name. A failed
// ASSERT leaves only this helper, and the calling test goes on.
void touch(const QString& file)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

}  // namespace

TEST(PayslipLayout, ThePeriodChoosesTheLayoutAndAUserLayoutOfItsKindWins)
{
    QTemporaryDir dir;
    AppState app;
    app.startFolder = dir.path();
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("prac")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("data/firma1")));
    app.searchPath = {QDir(dir.path()).filePath(QStringLiteral("prac")), QDir(dir.path()).filePath(QStringLiteral("data/firma1"))};

    // Which user layouts lie on the search path, and where.
    enum User { None, One, Two, Both };
    const struct {
        int period;
        User user;
        const char* one;  // one a page
        const char* two;  // two a page
    } cases[] = {
        {201901, None, "R0PASKYS", "R2PASKYS"},
        {202012, None, "R0PASKYS", "R2PASKYS"},
        {202013, None, "R0PASKYS", "R2PASKYS"},  // the close of 2020
        {202101, None, "R0PASKY2021", "R2PASKY2021"},
        {202112, None, "R0PASKY2021", "R2PASKY2021"},
        {202113, None, "R0PASKY2021", "R2PASKY2021"},
        {202201, None, "R0PASKY", "R2PASKY"},
        {202503, None, "R0PASKY", "R2PASKY"},
        {202012, One, "PASKA1", "R2PASKYS"},
        {202101, One, "PASKA1", "R2PASKY2021"},
        {202503, Two, "R0PASKY", "PASKA2"},
        {202112, Both, "PASKA1", "PASKA2"},
    };
    // The two user files differ in folder and in letter case, so when both win, neither the place
    // on the search path nor the case of the name has decided it.
    const QString one = QDir(dir.path()).filePath(QStringLiteral("prac/paska1.json"));
    const QString two = QDir(dir.path()).filePath(QStringLiteral("data/firma1/PASKA2.JSON"));
    for (const auto& c : cases) {
        // In the first round there is nothing to remove, so the result is not checked. Without the
        // removal a file of an earlier case would win in a later one.
        QFile::remove(one);
        QFile::remove(two);
        if (c.user == One || c.user == Both)
            touch(one);
        if (c.user == Two || c.user == Both)
            touch(two);
        EXPECT_EQ(choosePayslipLayout(app, c.period, false), QString::fromLatin1(c.one)) << c.period << " " << c.user;
        EXPECT_EQ(choosePayslipLayout(app, c.period, true), QString::fromLatin1(c.two)) << c.period << " " << c.user;
        // payslipLayout knows only the period, so it is comparable with the choice only where no
        // user layout lies on the path.
        if (c.user == None) {
            EXPECT_EQ(payslipLayout(c.period), QString::fromLatin1(c.one)) << c.period;
            EXPECT_EQ(payslipLayout(c.period, true), QString::fromLatin1(c.two)) << c.period;
        }
    }
    // A folder of the user layout's name is no layout.
    QFile::remove(one);
    // The last case leaves its file behind, and mkpath cannot make a folder where a file of that
    // name lies, hence the removal first.
    ASSERT_TRUE(QDir().mkpath(one));
    EXPECT_EQ(choosePayslipLayout(app, 202503, false), QStringLiteral("R0PASKY"));
}
