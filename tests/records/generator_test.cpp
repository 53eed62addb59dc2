// The record generator: one header per layout, rewritten only when its text changes, and no run
// when the build expects other layouts than the data has.

#include "dictionary/layouts.h"
#include "dictionary/result_layouts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

using namespace dufo;

namespace {

// Runs the generator, whose path the build supplies as a macro. Returns its exit code, or -1 if it
// did not start, crashed or took over 60 seconds, so a crash is not mistaken for a refusal, which
// is 1.
int generate(const QString& folder, const QStringList& layouts)
{
    QProcess p;
    p.start(QStringLiteral(DUFO_MAKE_RECORDS), QStringList{folder} + layouts);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return -1;
    return p.exitCode();
}

// The dictionary's layouts plus the payroll and sickness result sets. The generator accepts only
// the full list, so a new group of layouts has to be added here too.
QStringList allLayouts()
{
    QStringList names = layouts::layoutNames();
    for (auto group : {layouts::payrollResultLayouts(), layouts::sicknessResultLayouts()})
        for (const layouts::Layout& l : group)
            names << QString::fromLatin1(l.name);
    return names;
}

}  // namespace

TEST(RecordGenerator, WritesEveryLayoutAndKeepsUnchangedHeaders)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("records"));
    // The folder does not exist yet; the generator creates it.
    ASSERT_EQ(generate(folder, allLayouts()), 0);
    for (const QString& name : allLayouts())
        EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/") + name.toLower() + QStringLiteral(".h")))
            << name.toStdString();
    QFile trv(folder + QStringLiteral("/trvdata.h"));
    ASSERT_TRUE(trv.open(QIODevice::ReadOnly));
    const QByteArray text = trv.readAll();
    trv.close();
    EXPECT_TRUE(text.contains("struct TRVDATA {"));
    EXPECT_TRUE(text.contains("Decimal vyz_bezne;"));

    // A header changed by hand is written again; the others are left as they are.
    const QString slm = folder + QStringLiteral("/slm.h");
    // Taken before the second run: a header that is rewritten, even with the same text, would get
    // a newer time.
    const QDateTime slmTime = QFileInfo(slm).lastModified();
    ASSERT_TRUE(trv.open(QIODevice::WriteOnly | QIODevice::Truncate));
    trv.write("stale");
    // The stale text must be on disk before the generator compares it.
    trv.close();
    ASSERT_EQ(generate(folder, allLayouts()), 0);
    ASSERT_TRUE(trv.open(QIODevice::ReadOnly));
    EXPECT_EQ(trv.readAll(), text);
    EXPECT_EQ(QFileInfo(slm).lastModified(), slmTime);
}

TEST(RecordGenerator, RefusesALayoutListOtherThanTheData)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("records"));
    QStringList missing = allLayouts();
    // One layout too few here and one too many below; both must give 1.
    missing.removeAll(QStringLiteral("SLM"));
    EXPECT_EQ(generate(folder, missing), 1);
    EXPECT_EQ(generate(folder, allLayouts() << QStringLiteral("NOSUCH")), 1);
    // TRVDATA was in both lists, so its absence shows that the lists are compared before anything
    // is written.
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/trvdata.h")));
}
