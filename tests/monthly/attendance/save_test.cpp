// The save into MESDATA: the pairs the import produced replaced, everything else kept, the
// table rewritten in order in one transaction; refused whole on a value that does not fit or
// while MESDATA is open elsewhere; killed at random moments it leaves MESDATA as before or saved.
#include "attendance_fixture.h"

#include "monthly/attendance/attendance_save.h"
#include "platform/table/engine/transaction.h"
#include "platform/table/process_support.h"

#include <QDir>
#include <QElapsedTimer>

#include <csignal>
#include <random>

namespace dufo::test {
namespace {

using namespace attendance;

// Takes the decimals as texts, so a test can give a value exactly as it wants it. The parsed
// results are dereferenced unchecked: each text must be a valid decimal.
attendance::DochRow row(qint64 who, int component, const char* hours, const char* amount, const char* percent = "0")
{
    attendance::DochRow r;
    r.ccis = who;
    r.dslm = component;
    r.dhod = *Decimal::parse(QString::fromLatin1(hours));
    r.dcastka = *Decimal::parse(QString::fromLatin1(amount));
    r.dproc = *Decimal::parse(QString::fromLatin1(percent));
    r.source = 1;
    return r;
}

// MESDATA starts with two pairs that the import also brings (1/102 and 1/210) and three that it
// does not (1/305, 2/105, 3/101), so a save has something to replace and something to keep.
struct AttendanceSave : ::testing::Test, AttendanceCompany {
    DochRows imported;
    void SetUp() override
    {
        makeAttendance();
        // Employee 2 goes in before 1, and 305 before 210: the stored order is not the sorted one,
        // and a save that only appended or patched rows would fail the order check.
        monthly(2, 105, "100");
        monthly(1, 102, "999");
        monthly(1, 305, "50");
        monthly(1, 210, "70");
        monthly(3, 101, "10");
        // Employee 1: 102 and 304 carry values, 210 is all 0, 301 holds only a percent.
        imported = {row(1, 102, "10", "2000"), row(1, 210, "0", "0"), row(1, 301, "0", "0", "10"), row(1, 304, "4", "100")};
    }
};

TEST_F(AttendanceSave, ReplacesTheImportedPairsAndRewritesInOrder)
{
    ASSERT_TRUE(saveToMesdata(app, imported, false)) << dialogs.lastText().toStdString();
    // The old 999 of 1/102 gives way to 2000. The old 70 of 1/210 disappears, because the imported
    // pair is all 0 and is not written back. 1/301 is missing too: without the portal its 10
    // percent alone does not make a row.
    EXPECT_EQ(mesdata(), (QStringList{"1/102/0/10/0/2000/0", "1/304/0/4/0/100/0", "1/305/0/0/0/50/0", "2/105/0/0/0/100/0",
                                      "3/101/0/0/0/10/0"}));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Data z docházky byla uložena do měsíčních dat."));
    EXPECT_FALSE(app.vq->session().area(QStringLiteral("MESDATA")));  // closed again
    auto t = table("MESDATA");
    EXPECT_EQ(t->recordCount(), 5u);  // no deleted rows left
}

TEST_F(AttendanceSave, WithThePortalAPercentAloneIsStored)
{
    ASSERT_TRUE(saveToMesdata(app, imported, true));
    EXPECT_TRUE(mesdata().contains(QStringLiteral("1/301/0/0/0/0/10")));
}

TEST_F(AttendanceSave, RefusedWholeWhenAValueDoesNotFitOrTheTableIsInUse)
{
    const QByteArray before = mesdataBytes();
    DochRows wide = imported;
    // The hours of 744 are accepted, so the message must name the amount, which has eleven digits.
    // The four rows before this one fit; unchanged bytes show that they were not written ahead of
    // the refusal.
    wide << row(2, 102, "744", "10000000000");
    EXPECT_FALSE(saveToMesdata(app, wide, false));
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("pole DCASTKA: pracovník 2, složka 102")));
    EXPECT_EQ(mesdataBytes(), before);

    DochRows negative = imported;
    negative << row(2, 102, "-1", "0");
    EXPECT_FALSE(saveToMesdata(app, negative, false));
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("pole DHOD"))) << dialogs.lastText().toStdString();
    EXPECT_EQ(mesdataBytes(), before);

    {
        // Held only to the end of this block. The save after the block succeeds because the table
        // has been let go by then.
        auto elsewhere = table("MESDATA");  // another window or workstation has the rows open
        ASSERT_TRUE(elsewhere);
        dialogs.clear();
        EXPECT_FALSE(saveToMesdata(app, imported, false));
        EXPECT_FALSE(dialogs.messages().isEmpty());
    }
    EXPECT_EQ(mesdataBytes(), before);
    EXPECT_TRUE(saveToMesdata(app, imported, false));  // once it is free again
}

// The company's MESDATA files (table and index), by name.
std::map<QString, QByteArray> mesdataFiles(const QString& folder)
{
    // The comparison ignores case, so the files are found however their names are written on disk.
    // A file that cannot be opened is left out of the map.
    std::map<QString, QByteArray> out;
    for (const QFileInfo& fi : QDir(folder).entryInfoList(QDir::Files))
        if (fi.fileName().startsWith(QStringLiteral("mesdata"), Qt::CaseInsensitive)) {
            QFile f(fi.filePath());
            if (f.open(QIODevice::ReadOnly))
                out[fi.fileName()] = f.readAll();
        }
    return out;
}

// Puts back the content of the files in the map and leaves others in the folder alone. A failed
// assertion here ends only this helper, not the calling test, so the caller has to compare the
// rows afterwards.
void restore(const QString& folder, const std::map<QString, QByteArray>& files)
{
    for (const auto& [name, bytes] : files) {
        QFile f(QDir(folder).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
}

TEST_F(AttendanceSave, KilledAtAnyMomentLeavesMesdataBeforeOrSaved)
{
    // A month of a few hundred employees, so that the rewrite takes a while.
    {
        auto t = table("MESDATA");
        // 390 employees with three components each, 1170 rows. The block closes the table before
        // anything else reads it.
        for (int who = 10; who < 400; ++who)
            for (int c : {101, 210, 305})
                ASSERT_TRUE(t->append({{t->fieldIndex(u"DPRAC"), num(who)}, {t->fieldIndex(u"DSLM"), num(c)},
                                       {t->fieldIndex(u"DCASTKA"), num(who * 10 + c)}}));
    }
    // Every third employee, 130 in all, gets a new 102 and loses the stored 210 through a zero
    // pair, so the saved state differs from the old one throughout the table.
    for (int who = 10; who < 400; who += 3)
        imported << row(who, 102, "160", "32000") << row(who, 210, "0", "0");
    const QStringList before = mesdata();
    const auto files = mesdataFiles(app.ccfcis);
    // A child starts with a copy of this process's state, so the session's areas are closed before
    // the first fork.
    EXPECT_TRUE(app.vq->session().closeAll());

    using proctest::forkChild;
    using proctest::waitChild;
    const auto save = [this] { return saveToMesdata(app, imported, false) ? 0 : 1; };
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(waitChild(forkChild(save)), 0);
    // One undisturbed save, fork and wait included, sets the longest delay before a kill. The
    // lower bound of 1000 microseconds keeps the range usable if the save is very quick.
    const qint64 micros = std::max<qint64>(clock.nsecsElapsed() / 1000, 1000);
    const QStringList after = mesdata();
    // If both states were equal, the check in the rounds below could not tell a lost save from a
    // finished one.
    ASSERT_NE(before, after);

    // The fixed seed repeats the generator's sequence, but the delays scale with the measured
    // time, so the moment of the kill still varies between runs.
    std::mt19937 rng(15);
    int asBefore = 0, asAfter = 0;
    for (int round = 0; round < 30; ++round) {
        restore(app.ccfcis, files);
        ASSERT_EQ(mesdata(), before);
        const pid_t kid = forkChild(save);
        ::usleep(useconds_t(std::uniform_int_distribution<qint64>(0, micros)(rng)));
        ::kill(kid, SIGKILL);
        // 0 means that the save finished before the signal came, 128 + SIGKILL that it was cut
        // off. A refused save would give 1 and fail the round.
        const int code = waitChild(kid);
        ASSERT_TRUE(code == 0 || code == 128 + SIGKILL) << code;
        QString error;
        // Recovery comes before the rows are read, since the killed child may have left a
        // transaction half done.
        ASSERT_TRUE(Transaction::recover(app.ccfcis, &error)) << error.toStdString();
        const QStringList now = mesdata();
        ASSERT_TRUE(now == before || now == after) << "round " << round << ": " << now.size() << " rows";
        (now == before ? asBefore : asAfter)++;
    }
    // The two counts are recorded and not asserted: how the kills divide depends on the speed of
    // the machine.
    RecordProperty("asBefore", asBefore);
    RecordProperty("asAfter", asAfter);
}

}  // namespace
}  // namespace dufo::test
