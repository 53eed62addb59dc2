// The restore: the whole archive checked first, the folders swapped, a kill at any moment
// leaving the company as before or as after.
#include "service/backup/backup.h"
#include "service/backup/folder_swap.h"

#include "platform/table/engine/transaction.h"
#include "service/company_fixture.h"
#include "service/presence/presence.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

using namespace dufo;
using namespace dufo::test;

namespace {

struct Restore : CompanyFixture {
    QString archive;
    QMap<QString, QByteArray> saved;

    void SetUp() override
    {
        CompanyFixture::SetUp();
        setVerStru(10);  // an archive made before a structure change
        ASSERT_TRUE(backup::vytvorit(app, app.ccfcis, "ZAL", "A"));
        archive = dir.filePath("ZAL/A.ZIP");
        saved = tables(folder());
        // later work: a changed row, a later month's table, an export and a folder of prints
        auto prac = open("PRAC");
        ASSERT_TRUE(prac->replace(1, {{prac->fieldIndex(u"CPRI"), Value("Změněný")}}));
        prac.reset();
        makeTable("MESIC_DPP", "DPRAC");
        write(QDir(folder()).filePath("export.txt"), "export");
        QDir(folder()).mkpath("tisky");
        write(QDir(folder()).filePath("tisky/vyplatnice.pdf"), "pdf");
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
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    bool restore(const QString& name = "A.ZIP")
    {
        return backup::obnovit(app, app.ccfcis, "ZAL", name, backup::listBackups(dir.filePath("ZAL"), QString()));
    }

    QStringList texts() const
    {
        QStringList out;
        for (const auto& m : dialogs.messages())
            out << m.box.text;
        return out;
    }

    // Nothing of a restore left beside the company folder.
    void expectNoLeftovers()
    {
        for (const char* s : {".obnova", ".obnova~", ".puvodni~", ".obnova.new"})
            EXPECT_FALSE(QFileInfo::exists(folder() + QString::fromLatin1(s))) << s;
    }
};

}  // namespace

TEST_F(Restore, TheFolderHoldsExactlyTheArchivesTablesAndKeepsItsOtherFiles)
{
    // a write journal left beside a table of the old folder must not meet the restored table
    write(QDir(folder()).filePath("prac.dbf.jnl"), "journal");
    const auto before = tables(folder());
    ASSERT_NE(before, saved);
    EXPECT_TRUE(restore());
    const QStringList t = texts();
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
    auto order = prac->order(u"CCIS");
    ASSERT_TRUE(order && order->first());
}

TEST_F(Restore, AnotherCompanysArchiveIsRestoredOnlyWhenTheUserSaysSo)
{
    auto dod = open("DOD");
    ASSERT_TRUE(dod->replace(1, {{dod->fieldIndex(u"DICO"), Value("87654321")}, {dod->fieldIndex(u"DNA1"), Value("Jiná a.s.")}}));
    dod.reset();
    const auto before = tables(folder());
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
    static const QByteArray dod = read(tablePath("DOD"));
    for (const char* name : {"DOD.DBF", "../evil.txt", "/tmp/abs.txt", "sub\\x.dbf", "LINK.DBF"}) {
        const bool dodEntry = QByteArray(name) == "DOD.DBF";
        zip_source_t* s = zip_source_buffer(z, dodEntry ? dod.constData() : "x", dodEntry ? dod.size() : 1, 0);
        const auto i = zip_file_add(z, name, s, ZIP_FL_ENC_GUESS);
        ASSERT_GE(i, 0);
        if (QByteArray(name) == "LINK.DBF")
            zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777) << 16);
    }
    ASSERT_EQ(zip_close(z), 0);
    const auto before = tables(folder());
    dialogs.answerNext(ui::Answer::Yes);
    restore("ZLA.ZIP");
    EXPECT_TRUE(texts().contains(QStringLiteral("Chyba při obnovení ze zálohy - data nebyla obnovena !")))
        << texts().join('|').toStdString();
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
    EXPECT_EQ(texts(), QStringList{texts().value(0)} << QStringLiteral("Data nebyla obnovena !"));
    dialogs.clear();
    EXPECT_FALSE(restore("CHYBI.ZIP"));
    EXPECT_EQ(texts().last(), QStringLiteral("Soubor:\n") + dir.filePath("ZAL/CHYBI.ZIP")
                                  + QStringLiteral("\nnebyl na disku nalezen. Zálohu nelze obnovit."));
    EXPECT_EQ(tables(folder()), before);
}

TEST_F(Restore, AnotherWorkstationMakesBackupAndRestoreRefuse)
{
    const pid_t other = ::fork();
    if (other == 0) {
        auto p = CompanyPresence::enter(folder(), QStringLiteral("STANICE2"), QStringLiteral("Účetní"));
        for (;;)
            ::pause();
    }
    for (int i = 0; i < 200 && otherWorkstations(folder(), nullptr).isEmpty(); ++i)
        ::usleep(10000);
    const QString refusal = QStringLiteral("Nelze provést zálohu. Jsou přihlášení další uživatelé:\n\nSTANICE2 – Účetní");
    const auto before = tables(folder());
    EXPECT_FALSE(backup::vytvorit(app, app.ccfcis, "ZAL", "B"));
    EXPECT_EQ(texts(), QStringList{refusal});
    EXPECT_FALSE(QFile::exists(dir.filePath("ZAL/B.ZIP")));
    dialogs.clear();
    EXPECT_FALSE(restore());
    EXPECT_EQ(texts(), QStringList{refusal});
    EXPECT_EQ(tables(folder()), before);
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
}

TEST_F(Restore, KilledAtAnyMomentTheCompanyIsAsBeforeOrAsAfter)
{
    const auto before = tables(folder());
    static int stopAt, steps;
    const auto installHooks = [] {
        steps = 0;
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
    ASSERT_EQ(QProcess::execute("cp", {"-a", folder(), copy}), 0);
    const auto laterWork = [&] {
        ASSERT_TRUE(QDir(folder()).removeRecursively());
        ASSERT_EQ(QProcess::execute("cp", {"-a", copy, folder()}), 0);
    };
    // one whole run counts the steps and takes the time
    int pipeFd[2];
    ASSERT_EQ(::pipe(pipeFd), 0);
    QElapsedTimer clock;
    clock.start();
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
    const qint64 runMicros = clock.nsecsElapsed() / 1000;
    ASSERT_EQ(tables(folder()), saved);
    ASSERT_GT(total, 5);
    laterWork();
    ASSERT_EQ(tables(folder()), before);

    std::mt19937 rng(11);
    int sawBefore = 0, sawAfter = 0;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        const bool atStep = round < 20;
        const int stop = atStep ? round * total / 20 : -1;
        const pid_t child = ::fork();
        if (child == 0) {
            stopAt = stop;
            installHooks();
            dialogs.answerNext(ui::Answer::Yes);
            restore();
            ::_exit(0);
        }
        if (!atStep) {
            ::usleep(useconds_t(std::uniform_int_distribution<qint64>(0, runMicros)(rng)));
            ::kill(child, SIGKILL);
        }
        ::waitpid(child, nullptr, 0);
        // what the next opening of the company does
        QString error;
        ASSERT_TRUE(finishFolderSwap(folder(), &error)) << error.toStdString();
        ASSERT_TRUE(Transaction::recover(folder(), &error)) << error.toStdString();
        expectNoLeftovers();
        const auto now = tables(folder());
        ASSERT_TRUE(now == before || now == saved) << "neither before nor after";
        EXPECT_EQ(read(QDir(folder()).filePath("export.txt")), QByteArray("export"));
        EXPECT_EQ(read(QDir(folder()).filePath("tisky/vyplatnice.pdf")), QByteArray("pdf"));
        if (now == before) {
            ++sawBefore;
            continue;
        }
        ++sawAfter;
        laterWork();
        ASSERT_EQ(tables(folder()), before);
    }
    EXPECT_GT(sawBefore, 0);
    EXPECT_GT(sawAfter, 0);
}
