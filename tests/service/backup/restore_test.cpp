// The restore: the whole archive checked first, the folders swapped, a kill at any moment
// leaving the company as before or as after.
#include "service/backup/backup.h"
#include "service/backup/folder_swap.h"

#include "platform/table/engine/transaction.h"
#include "platform/zip/zip_archive.h"
#include "service/company_fixture.h"
#include "service/presence/presence.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <csignal>
#include <sched.h>
#include <sys/mount.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

using namespace dufo;
using namespace dufo::test;

namespace {

// Starts each test from a company that has moved on since its backup: `saved` is the state inside
// A.ZIP, and the folder already differs from it. A restore that did nothing therefore cannot pass
// for one that worked.
struct Restore : CompanyFixture {
    QString archive;
    QMap<QString, QByteArray> saved;

    void SetUp() override
    {
        CompanyFixture::SetUp();
        // Has to precede the backup, so that the old number is in the archive. The successful
        // restores then end with the message asking for a repair of the structures.
        setVerStru(10);  // an archive made before a structure change
        ASSERT_TRUE(backup::vytvorit(app, app.ccfcis, "ZAL", "A"));
        archive = dir.filePath("ZAL/A.ZIP");
        // Taken between the backup and the later work, so it is what a successful restore of A.ZIP
        // must bring back.
        saved = tables(folder());
        // later work: a changed row, a later month's table, an export and a folder of prints
        auto prac = open("PRAC");
        ASSERT_TRUE(prac->replace(1, {{prac->fieldIndex(u"CPRI"), Value("Změněný")}}));
        prac.reset();
        // This table is not in the archive and must disappear with a restore, while the export and
        // the prints below match no table and must survive it.
        makeTable("MESIC_DPP", "DPRAC");
        write(QDir(folder()).filePath("export.txt"), "export");
        QDir(folder()).mkpath("tisky");
        write(QDir(folder()).filePath("tisky/vyplatnice.pdf"), "pdf");
        // Drops the messages of the backup, so that texts() in a test starts with the first
        // message of the restore.
        dialogs.clear();
    }

    void setVerStru(int v)
    {
        auto dod = open("DOD");
        ASSERT_TRUE(dod->replace(1, {{dod->fieldIndex(u"VER_STRU"), Value(Decimal(v))}}));
    }

    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A missing file and an empty one both read as an empty array; comparisons with known content
    // fail for either.
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Passes the unfiltered list of ZAL, so archives of any name can be restored. Answers to the
    // questions must be queued beforehand with dialogs.answerNext.
    bool restore(const QString& name = "A.ZIP")
    {
        return backup::obnovit(app, app.ccfcis, "ZAL", name, backup::listBackups(dir.filePath("ZAL"), QString()));
    }

    // The texts in the order shown. The tests check their number as well, so an extra or a skipped
    // dialog is noticed.
    QStringList texts() const
    {
        QStringList out;
        for (const auto& m : dialogs.messages())
            out << m.box.text;
        return out;
    }

    // Nothing of a restore left beside the company folder, and no journal in it.
    void expectNoLeftovers()
    {
        // The suffixes are appended to the folder's own name, so these are siblings of the company
        // folder, not entries in it.
        for (const char* s : {".obnova", ".obnova~", ".puvodni~", ".obnova.new"})
            EXPECT_FALSE(QFileInfo::exists(folder() + QString::fromLatin1(s))) << s;
        // Hidden files are included because a leftover whose name begins with a dot would
        // otherwise be overlooked.
        for (const QString& f : QDir(folder()).entryList({"*.tjn", "*~"}, QDir::Files | QDir::Hidden))
            ADD_FAILURE() << "left in the company folder: " << f.toStdString();
    }

    // A copy of A.ZIP under `name` in which the entry `entry` (any case) holds `bytes`.
    QString archiveWith(const QString& name, const QString& entry, const QByteArray& bytes)
    {
        const QString path = dir.filePath("ZAL/" + name);
        // QFile::copy does not overwrite, so a copy left by an earlier case has to go first.
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(archive, path));
        int code = 0;
        zip_t* z = zip_open(QFile::encodeName(path).constData(), 0, &code);
        EXPECT_TRUE(z);
        if (!z)
            return path;
        static std::vector<QByteArray> keep;  // libzip reads the buffers when the archive closes
        // The vector is static so that the bytes outlive this call. libzip gets a bare pointer,
        // and the last argument 0 of zip_source_buffer tells it not to free the memory.
        keep.push_back(bytes);
        zip_source_t* src = zip_source_buffer(z, keep.back().constData(), zip_uint64_t(keep.back().size()), 0);
        // Entries may be stored in lower case, so PRAC.DBF has to find prac.dbf. A negative index
        // means that there is no such entry, and the bytes are then added as a new one.
        const zip_int64_t i = zip_name_locate(z, entry.toUtf8().constData(), ZIP_FL_NOCASE);
        if (i >= 0)
            EXPECT_EQ(zip_file_replace(z, zip_uint64_t(i), src, 0), 0);
        else
            EXPECT_GE(zip_file_add(z, entry.toUtf8().constData(), src, 0), 0);
        // The changes are written out only here; until then the copy on disk is still the same as
        // the original.
        EXPECT_EQ(zip_close(z), 0);
        return path;
    }
};

}  // namespace

TEST_F(Restore, TheFolderHoldsExactlyTheArchivesTablesAndKeepsItsOtherFiles)
{
    // a write journal left beside a table of the old folder must not meet the restored table
    write(QDir(folder()).filePath("prac.dbf.jnl"), "journal");
    // Makes sure that the folder really differs from the archive, otherwise the equality after the
    // restore would prove nothing.
    const auto before = tables(folder());
    ASSERT_NE(before, saved);
    EXPECT_TRUE(restore());
    const QStringList t = texts();
    // The question, the end of the unpacking, the call to repair the structures and the call to
    // restart the program, in this order.
    ASSERT_EQ(t.size(), 4) << t.join('|').toStdString();
    EXPECT_TRUE(t[0].startsWith(QStringLiteral("Záloha z ") + QDate::currentDate().toString("dd.MM.yyyy") + " "));
    EXPECT_TRUE(t[0].endsWith(QStringLiteral(".\n\nObnovit data z této zálohy?")));
    EXPECT_EQ(t[1], QStringLiteral("Rozbalení dat bylo dokončeno."));
    EXPECT_EQ(t[2], QStringLiteral("Proveďte opravu struktur v nabídce SPRÁVA."));
    EXPECT_EQ(t[3], QStringLiteral("Ukončete program DUFO a znovu jej spusťte."));

    EXPECT_EQ(tables(folder()), saved);  // MESIC_DPP.DBF of the later month is gone
    EXPECT_EQ(read(QDir(folder()).filePath("export.txt")), QByteArray("export"));
    EXPECT_EQ(read(QDir(folder()).filePath("tisky/vyplatnice.pdf")), QByteArray("pdf"));
    EXPECT_FALSE(QFile::exists(QDir(folder()).filePath("prac.dbf.jnl")));
    expectNoLeftovers();
    // the restored index answers
    auto prac = open("PRAC");
    ASSERT_TRUE(prac);
    EXPECT_TRUE(prac->hasIndex());
    // Walking to the first record by CCIS shows that the index was restored in a usable state, not
    // only that its file is there.
    auto order = prac->order(u"CCIS");
    ASSERT_TRUE(order && order->first());
}

TEST_F(Restore, AnotherCompanysArchiveIsRestoredOnlyWhenTheUserSaysSo)
{
    auto dod = open("DOD");
    // Changes the current company after the backup, so the number in the archive no longer agrees
    // with the one in the folder and the second question must come.
    ASSERT_TRUE(dod->replace(1, {{dod->fieldIndex(u"DICO"), Value("87654321")}, {dod->fieldIndex(u"DNA1"), Value("Jiná a.s.")}}));
    dod.reset();
    const auto before = tables(folder());
    // Answers are used up in the order queued: Yes to the first question, so that the second one
    // is reached at all, then No.
    dialogs.answerNext(ui::Answer::Yes);  // "Obnovit data z této zálohy?"
    dialogs.answerNext(ui::Answer::No);   // another company
    EXPECT_FALSE(restore());
    const QStringList t = texts();
    ASSERT_EQ(t.size(), 3) << t.join('|').toStdString();
    EXPECT_TRUE(t[1].startsWith(QStringLiteral("Záloha patří jiné firmě.")));
    EXPECT_TRUE(t[1].contains(QStringLiteral("Aktuální firma: IČO 87654321, Jiná a.s.")));
    EXPECT_EQ(t[2], QStringLiteral("Data nebyla obnovena !"));
    EXPECT_EQ(tables(folder()), before);
    expectNoLeftovers();
}

TEST_F(Restore, AHostileArchiveIsRefusedWholeAndNothingIsWritten)
{
    int code = 0;
    const QString hostile = dir.filePath("ZAL/ZLA.ZIP");
    zip_t* z = zip_open(QFile::encodeName(hostile).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_TRUE(z);
    // A genuine DOD table of the current company, so that the archive looks like its own and the
    // refusal has to come from the other entries. The buffer must live until zip_close, which is
    // when libzip reads it.
    static const QByteArray dod = read(tablePath("DOD"));
    // One case each: a path leading upwards, an absolute path, a subfolder written with a
    // backslash, and a plain name that is a symbolic link. One bad entry has to stop the good one
    // too.
    for (const char* name : {"DOD.DBF", "../evil.txt", "/tmp/abs.txt", "sub\\x.dbf", "LINK.DBF"}) {
        const bool dodEntry = QByteArray(name) == "DOD.DBF";
        zip_source_t* s = zip_source_buffer(z, dodEntry ? dod.constData() : "x", dodEntry ? dod.size() : 1, 0);
        const auto i = zip_file_add(z, name, s, ZIP_FL_ENC_GUESS);
        ASSERT_GE(i, 0);
        // The Unix mode sits in the upper 16 bits of the external attributes, hence the shift.
        // Only the file type in it sets this entry apart; its name is an ordinary one.
        if (QByteArray(name) == "LINK.DBF")
            zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777) << 16);
    }
    ASSERT_EQ(zip_close(z), 0);
    const auto before = tables(folder());
    dialogs.answerNext(ui::Answer::Yes);
    restore("ZLA.ZIP");
    EXPECT_TRUE(texts().contains(QStringLiteral("Chyba při obnovení ze zálohy - data nebyla obnovena !")))
        << texts().join('|').toStdString();
    // Equality with the earlier snapshot shows that the valid DOD.DBF was not unpacked ahead of
    // the refusal either.
    EXPECT_EQ(tables(folder()), before);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("ZAL/../evil.txt")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("evil.txt")));
    expectNoLeftovers();
}

TEST_F(Restore, AMissingArchiveAndTheAnswerNoChangeNothing)
{
    const auto before = tables(folder());
    dialogs.answerNext(ui::Answer::No);
    EXPECT_FALSE(restore());
    // The first text contains the time of the archive, so it is compared with itself; what is
    // checked is that exactly two messages came and that the second is the refusal.
    EXPECT_EQ(texts(), QStringList{texts().value(0)} << QStringLiteral("Data nebyla obnovena !"));
    dialogs.clear();
    EXPECT_FALSE(restore("CHYBI.ZIP"));
    EXPECT_EQ(texts().last(), QStringLiteral("Soubor:\n") + dir.filePath("ZAL/CHYBI.ZIP")
                                  + QStringLiteral("\nnebyl na disku nalezen. Zálohu nelze obnovit."));
    EXPECT_EQ(tables(folder()), before);
}

TEST_F(Restore, AnotherWorkstationMakesBackupAndRestoreRefuse)
{
    // The other workstation is a separate process, so its presence is seen from outside just as a
    // real one would be.
    const pid_t other = ::fork();
    if (other == 0) {
        // The object has to stay alive for as long as the station should count as signed in. The
        // endless loop keeps it in scope, because pause returns after a handled signal.
        auto p = CompanyPresence::enter(folder(), QStringLiteral("STANICE2"), QStringLiteral("Účetní"));
        for (;;)
            ::pause();
    }
    // Waits until the child has signed in, at most 200 times 10 ms, about two seconds. Starting at
    // once could find the company still free.
    for (int i = 0; i < 200 && otherWorkstations(folder(), nullptr).isEmpty(); ++i)
        ::usleep(10000);
    const QString refusal = QStringLiteral("Nelze provést zálohu. Jsou přihlášení další uživatelé:\n\nSTANICE2 – Účetní");
    const auto before = tables(folder());
    EXPECT_FALSE(backup::vytvorit(app, app.ccfcis, "ZAL", "B"));
    EXPECT_EQ(texts(), QStringList{refusal});
    EXPECT_FALSE(QFile::exists(dir.filePath("ZAL/B.ZIP")));
    dialogs.clear();
    EXPECT_FALSE(restore());
    // The refusal is the only message: the check comes before the question about restoring, so no
    // answer is queued.
    EXPECT_EQ(texts(), QStringList{refusal});
    EXPECT_EQ(tables(folder()), before);
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
}

// Runs the restore in child processes, kills each one at a chosen step or a random time, then does
// the recovery and compares the tables with both permitted states. A mixture of the two is the
// failure it looks for.
TEST_F(Restore, KilledAtAnyMomentTheCompanyIsAsBeforeOrAsAfter)
{
    const auto before = tables(folder());
    // Static, so that the hooks can use them without captures. Each child gets its own copy at the
    // fork, so the counts do not mix between rounds.
    static int stopAt, steps;
    const auto installHooks = [] {
        steps = 0;
        // Both hooks share one counter, so the numbering runs on from the restore's own steps into
        // the swap of the folders. SIGKILL leaves no chance for destructors or other tidying, as
        // with a power cut to the program. A stopAt of -1 matches no step and the hooks only
        // count.
        backup::setRestoreStepHook([](const QString&) {
            if (steps++ == stopAt)
                ::raise(SIGKILL);
        });
        setFolderSwapStepHook([](const char*) {
            if (steps++ == stopAt)
                ::raise(SIGKILL);
        });
    };
    // the later state, kept whole to be put back after each restore that got through
    const QString copy = dir.filePath("KOPIE");
    // Copied with -a to keep times and permissions. KOPIE must not exist yet, or cp would put the
    // folder inside it.
    ASSERT_EQ(QProcess::execute("cp", {"-a", folder(), copy}), 0);
    const auto laterWork = [&] {
        // The folder has to be removed first: cp into an existing one would create a subfolder,
        // and the restored tables would stay.
        ASSERT_TRUE(QDir(folder()).removeRecursively());
        ASSERT_EQ(QProcess::execute("cp", {"-a", copy, folder()}), 0);
    };
    // one whole run counts the steps and takes the time
    int pipeFd[2];
    ASSERT_EQ(::pipe(pipeFd), 0);
    QElapsedTimer clock;
    clock.start();
    // Runs in a child so that the hooks stay out of the test process. The step count returns
    // through the pipe, and _exit keeps the child from running the fixture's own clean-up on the
    // shared temporary folder.
    if (::fork() == 0) {
        stopAt = -1;
        installHooks();
        dialogs.answerNext(ui::Answer::Yes);
        restore();
        (void)::write(pipeFd[1], &steps, sizeof steps);
        ::_exit(0);
    }
    int total = 0;
    ASSERT_EQ(::read(pipeFd[0], &total, sizeof total), ssize_t(sizeof total));
    ::wait(nullptr);
    // The upper limit for the random delays below, so that those kills are spread over the length
    // of a whole restore.
    const qint64 runMicros = clock.nsecsElapsed() / 1000;
    ASSERT_EQ(tables(folder()), saved);
    // With too few steps the twenty stops would fall on the same places again and again.
    ASSERT_GT(total, 5);
    laterWork();
    ASSERT_EQ(tables(folder()), before);

    // The fixed seed repeats the same delays in every run, though where the child is when the kill
    // comes still depends on the scheduler.
    std::mt19937 rng(11);
    int sawBefore = 0, sawAfter = 0;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        const bool atStep = round < 20;
        // Spreads twenty stops evenly over the steps. With 40 steps they fall on 0, 2, 4 up to 38;
        // the last is below the total, so each of them can be reached. The other ten rounds use -1
        // and are stopped by the clock.
        const int stop = atStep ? round * total / 20 : -1;
        const pid_t child = ::fork();
        if (child == 0) {
            stopAt = stop;
            installHooks();
            dialogs.answerNext(ui::Answer::Yes);
            restore();
            ::_exit(0);
        }
        // The child may have finished before the signal. Until waitpid collects it, its process
        // number is not given to another process, so the kill cannot hit a stranger.
        if (!atStep) {
            ::usleep(useconds_t(std::uniform_int_distribution<qint64>(0, runMicros)(rng)));
            ::kill(child, SIGKILL);
        }
        ::waitpid(child, nullptr, 0);
        // what the next opening of the company does
        QString error;
        // The swap is finished first, so that the recovery of journals works in the folder that
        // the company ends up with.
        ASSERT_TRUE(finishFolderSwap(folder(), &error)) << error.toStdString();
        ASSERT_TRUE(Transaction::recover(folder(), &error)) << error.toStdString();
        expectNoLeftovers();
        const auto now = tables(folder());
        ASSERT_TRUE(now == before || now == saved) << "neither before nor after";
        EXPECT_EQ(read(QDir(folder()).filePath("export.txt")), QByteArray("export"));
        EXPECT_EQ(read(QDir(folder()).filePath("tisky/vyplatnice.pdf")), QByteArray("pdf"));
        // The state is already the starting one, so the next round can begin without copying the
        // folder back.
        if (now == before) {
            ++sawBefore;
            continue;
        }
        ++sawAfter;
        laterWork();
        ASSERT_EQ(tables(folder()), before);
    }
    // Both outcomes must occur. If one were missing, all the kills would have landed on one side
    // of the moment when the new folder takes over, and that moment would be untested.
    EXPECT_GT(sawBefore, 0);
    EXPECT_GT(sawAfter, 0);
}

TEST_F(Restore, AnArchiveWithABadTableIsRefusedWholeNamingTheTable)
{
    // a memo written before a second backup, so that the memo file has a block to lose
    {
        auto prac = open("PRAC");
        int memo = -1;
        // The memo field is found by its type, so the test does not depend on its name or
        // position; the loop stops at the first one.
        for (int i = 0; i < prac->fieldCount() && memo < 0; ++i)
            if (prac->fields()[i].type == 'M')
                memo = i;
        ASSERT_GE(memo, 0);
        ASSERT_TRUE(prac->replace(2, {{memo, Value(QStringLiteral("Poznámka ke mzdě, která se nevejde do záhlaví."))}}));
        ASSERT_TRUE(prac->close());
    }
    ASSERT_TRUE(backup::vytvorit(app, app.ccfcis, "ZAL", "M"));
    // From here archiveWith copies M.ZIP instead of A.ZIP, so the damaged copies hold the memo as
    // well.
    archive = dir.filePath("ZAL/M.ZIP");
    QByteArray fpt;
    {
        int code = 0;
        zip_t* z = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &code);
        ASSERT_TRUE(z);
        const zip_int64_t i = zip_name_locate(z, "PRAC.FPT", ZIP_FL_NOCASE);
        ASSERT_GE(i, 0);
        zip_stat_t st;
        ASSERT_EQ(zip_stat_index(z, zip_uint64_t(i), 0, &st), 0);
        // Sized before the read, as zip_fread writes straight into the buffer. Asking for the
        // whole size in one call also shows that the entry can be unpacked in full.
        fpt.resize(qsizetype(st.size));
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
        ASSERT_EQ(zip_fread(f, fpt.data(), st.size), zip_int64_t(st.size));
        zip_fclose(f);
        // Closes without writing; the archive was only read.
        zip_discard(z);
        // The first 512 bytes are the header of the memo file. More than that means there is at
        // least one block that the second case can cut away.
        ASSERT_GT(fpt.size(), 512);
    }
    // The table as it went into M.ZIP, for comparison after the last restore.
    const QByteArray prac = read(tablePath("PRAC"));

    struct Case {
        const char* what;
        QString entry;
        QByteArray bytes;
        QString table;  // named in the refusal
    };
    // The damaged memo file is reported under PRAC.DBF, the table that it belongs to. ZZ_CIZI.DBF
    // is not in the company at all: it is added as a new entry, and even such a table has to be
    // checked before the swap.
    const std::vector<Case> cases{
        {"a text file under a table's name", "PRAC.DBF", "Toto není tabulka.\r\n", "PRAC.DBF"},
        {"a memo file that lost its blocks", "PRAC.FPT", fpt.left(512), "PRAC.DBF"},
        {"an extra table that is not one", "ZZ_CIZI.DBF", QByteArray(4000, '\x30'), "ZZ_CIZI.DBF"},
    };
    dialogs.clear();
    const auto before = tables(folder());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString bad = archiveWith("ZLA.ZIP", c.entry, c.bytes);
        dialogs.clear();
        dialogs.answerNext(ui::Answer::Yes);
        EXPECT_FALSE(backup::obnovit(app, app.ccfcis, "ZAL", "ZLA.ZIP", backup::listBackups(dir.filePath("ZAL"), QString())));
        const QStringList t = texts();
        ASSERT_EQ(t.size(), 3) << t.join('|').toStdString();
        // Compared in upper case because the message may spell the table as the archive does, for
        // example prac.dbf.
        EXPECT_EQ(t[1].toUpper(), QStringLiteral("Soubor %1 v záloze je poškozený nebo není tabulkou dat.\n"
                                                 "Data nebyla obnovena ze zálohy !!!")
                                      .arg(c.table)
                                      .toUpper());
        EXPECT_EQ(t[2], QStringLiteral("Chyba při obnovení ze zálohy - data nebyla obnovena !"));
        EXPECT_EQ(tables(folder()), before);
        expectNoLeftovers();
    }
    // the sound archive still restores afterwards
    dialogs.clear();
    // After three refusals the same company takes the good archive, so a refused restore leaves
    // nothing that blocks the next one.
    dialogs.answerNext(ui::Answer::Yes);
    EXPECT_TRUE(backup::obnovit(app, app.ccfcis, "ZAL", "M.ZIP", backup::listBackups(dir.filePath("ZAL"), QString())));
    EXPECT_EQ(texts().value(1), QStringLiteral("Rozbalení dat bylo dokončeno."));
    EXPECT_EQ(read(tablePath("PRAC")), prac);
    expectNoLeftovers();
}

// A restore is needed most when the current data are broken, so it must get through without being
// able to open the tables it replaces.
TEST_F(Restore, ADamagedCurrentTableDoesNotStandInTheWayBack)
{
    // Plain text in place of the table: there is no valid header to read, yet the restore has to
    // finish with the usual four messages.
    write(tablePath("PRAC"), "poškozeno");
    QFile::remove(QDir(folder()).filePath("OPRAC.fpt"));  // a table whose memo file went missing
    dialogs.answerNext(ui::Answer::Yes);
    EXPECT_TRUE(restore());
    const QStringList t = texts();
    ASSERT_EQ(t.size(), 4) << t.join('|').toStdString();
    EXPECT_EQ(t[1], QStringLiteral("Rozbalení dat bylo dokončeno."));
    EXPECT_EQ(tables(folder()), saved);
    expectNoLeftovers();
    auto prac = open("PRAC");
    ASSERT_TRUE(prac);
    EXPECT_EQ(prac->recordCount(), 8u);
}

TEST_F(Restore, TooLittleFreeSpaceIsSaidPlainlyBeforeAnythingIsUnpacked)
{
    QString asked;
    std::uint64_t unpacked = 0;
    {
        // The same masks as the restore uses, so the sum covers the entries that would be
        // unpacked.
        zip::ReadRules all;
        all.masks = backup::masks();
        const auto entries = zip::checkArchive(archive, all, nullptr);
        ASSERT_TRUE(entries);
        for (const auto& e : *entries)
            unpacked += e.size;
    }
    // One byte less than needed, the tightest case that must still be refused.
    std::uint64_t free = backup::spaceNeeded(unpacked) - 1;
    // The probe holds `free` by reference, so raising the variable further down changes its answer
    // without setting the probe again.
    backup::setFreeSpaceProbe([&](const QString& f) {
        asked = f;
        return std::optional<std::uint64_t>(free);
    });
    const auto before = tables(folder());
    dialogs.answerNext(ui::Answer::Yes);
    EXPECT_FALSE(restore());
    QStringList t = texts();
    ASSERT_EQ(t.size(), 3) << t.join('|').toStdString();
    // Here free + 1 is the exact need, as `free` was set to one byte below it.
    EXPECT_EQ(t[1], backup::noSpaceText(free + 1, free) + QStringLiteral("\nData nebyla obnovena ze zálohy !!!"));
    EXPECT_EQ(t[2], QStringLiteral("Chyba při obnovení ze zálohy - data nebyla obnovena !"));
    EXPECT_EQ(asked, QFileInfo(folder()).absolutePath());  // where the staging folder goes
    EXPECT_EQ(tables(folder()), before);
    expectNoLeftovers();

    // exactly enough is enough
    free += 1;
    dialogs.clear();
    dialogs.answerNext(ui::Answer::Yes);
    EXPECT_TRUE(restore());
    EXPECT_EQ(texts().value(1), QStringLiteral("Rozbalení dat bylo dokončeno."));
    // Must be taken away again, because the probe refers to local variables of this test and would
    // otherwise outlive them.
    backup::setFreeSpaceProbe({});
}

// A real small file system: the company folder on a tmpfs in a mount namespace of a child
// process, so that nothing outlives the test. Skipped where mounts are not allowed.
TEST_F(Restore, OnAFullFileSystemTheLackOfSpaceIsToldNotAChecksumError)
{
    qint64 company = 0;
    for (const QFileInfo& f : QDir(folder()).entryInfoList(QDir::Files))
        company += f.size();
    // the archive's tables and 8 MB of zeros that deflate to almost nothing
    archiveWith("VELKA.ZIP", "VELKA.DBF", QByteArray(8 << 20, '\0'));
    const QString small = dir.filePath("MALY");
    ASSERT_TRUE(QDir().mkpath(small));
    int pipeFd[2];
    ASSERT_EQ(::pipe(pipeFd), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFd[0]);
        // After the company's copy there remains its size once more plus 1 MiB, less file system
        // overhead. The archive needs its tables and 8 MiB on top, so it cannot fit however large
        // the company is.
        const QByteArray size = "size=" + QByteArray::number(2 * company + (1 << 20));
        // The private namespace comes first and the mounts in it are cut off from the parent's, so
        // the tmpfs is seen by the child alone and goes away with it. Exit code 77 tells the
        // parent to skip the test; 78 means that the copy failed.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("tmpfs", QFile::encodeName(small).constData(), "tmpfs", 0, size.constData()) != 0)
            ::_exit(77);
        const QString firma = small + "/FIRMA";
        if (QProcess::execute("cp", {"-a", folder(), firma}) != 0)
            ::_exit(78);
        app.ccfcis = firma + "/";
        const auto before = tables(firma);
        QStringList out;
        // The first pass uses the real free space and must stop at the check. The second is told
        // there is 1 TiB, passes the check and runs into the full disk while writing.
        for (const bool trueFigure : {true, false}) {
            if (!trueFigure)  // the check passes on a figure that is wrong, the writes then fail
                backup::setFreeSpaceProbe([](const QString&) { return std::optional<std::uint64_t>(1ull << 40); });
            dialogs.clear();
            dialogs.answerNext(ui::Answer::Yes);
            const bool restored = backup::obnovit(app, app.ccfcis, "ZAL", "VELKA.ZIP",
                                                  backup::listBackups(dir.filePath("ZAL"), QString()));
            // One record for each pass: 0 or 1 for the result, then the messages separated by a
            // bar. Two passes give out[0] and out[1].
            out << QString::number(restored) + "|" + texts().join('|');
        }
        out << QString::number(tables(firma) == before);
        // Only leftovers that exist are added, so a tidy result has exactly three records, the
        // last of them "1".
        for (const char* s : {".obnova", ".obnova~", ".puvodni~"})
            if (QFileInfo::exists(firma + QString::fromLatin1(s)))
                out << QString::fromLatin1(s);
        // The records are joined by a control character because the messages contain line breaks.
        const QByteArray bytes = out.join(QChar(0x1e)).toUtf8();
        (void)!::write(pipeFd[1], bytes.constData(), size_t(bytes.size()));
        ::_exit(0);
    }
    ::close(pipeFd[1]);
    QByteArray got;
    char buf[4096];
    // Reads up to the end of the data before waiting for the child. A child blocked on a full pipe
    // would otherwise never exit. The end is seen only because the parent has closed its own
    // writing end.
    for (ssize_t n; (n = ::read(pipeFd[0], buf, sizeof buf)) > 0;)
        got.append(buf, n);
    ::close(pipeFd[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "no tmpfs mount here";
    ASSERT_EQ(WEXITSTATUS(status), 0);
    const QStringList out = QString::fromUtf8(got).split(QChar(0x1e));
    ASSERT_GE(out.size(), 3) << got.toStdString();
    // The bar inside stands between the reason and the closing refusal, so the tail checks two
    // messages at once.
    const QString tail = QStringLiteral("\nData nebyla obnovena ze zálohy !!!|Chyba při obnovení ze zálohy - data nebyla obnovena !");
    // measured by the file system itself: refused before anything is unpacked
    const QStringList measured = out[0].split('|');
    // The result, the question, the reason and the closing refusal.
    ASSERT_EQ(measured.size(), 4) << out[0].toStdString();
    EXPECT_EQ(measured[0], "0");
    EXPECT_TRUE(measured[2].startsWith(QStringLiteral("Na disku není dost místa pro rozbalení zálohy.\nPotřeba: ")))
        << measured[2].toStdString();
    EXPECT_TRUE(out[0].endsWith(tail));
    // the figure was wrong: the full disk is named, the archive is not called damaged
    EXPECT_TRUE(out[1].startsWith(QStringLiteral("0|")));
    EXPECT_TRUE(out[1].contains(QStringLiteral("|Na disku není dost místa pro rozbalení souboru VELKA.DBF ze zálohy.") + tail))
        << out[1].toStdString();
    EXPECT_FALSE(out[1].contains(QStringLiteral("kontrolní součet")));
    EXPECT_EQ(out.mid(2), QStringList{"1"});  // the company unchanged, nothing left beside it
}

TEST(RestoreSpace, TheFiguresAreRoundedSoThatTheNeedNeverLooksCovered)
{
    // The need is rounded up and the free space down, each to one decimal. One byte short of 17
    // 000 001 therefore shows as 17,1 against 17,0 MB, not as two equal figures. The units are
    // decimal and chosen for each figure separately: 999 999 bytes stay 999,9 kB, and an exact 1,5
    // GB is not raised.
    const struct {
        std::uint64_t needed, free;
        const char* figures;
    } cases[] = {
        {10'000'000'001ull, 2'999'999'999ull, "Potřeba: 10,1 GB, volné místo: 2,9 GB."},
        {17'000'001ull, 17'000'000ull, "Potřeba: 17,1 MB, volné místo: 17,0 MB."},
        {1'500'000'000ull, 999'999ull, "Potřeba: 1,5 GB, volné místo: 999,9 kB."},
        {20'000'000ull, 0, "Potřeba: 20,0 MB, volné místo: 0,0 kB."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(backup::noSpaceText(c.needed, c.free),
                  QStringLiteral("Na disku není dost místa pro rozbalení zálohy.\n") + QString::fromUtf8(c.figures));
}
