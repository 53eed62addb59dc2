/*
 * Runs an edit window's save protocol without a window, against table files made anew in a
 * temporary folder for each test. Tests edit rows in the buffered areas of one session, call the
 * save object, and then compare the messages the scripted dialogs recorded with what the files
 * hold, read through separate openings. Interference comes from a real second process: run to its
 * end for a write, or kept alive while it holds a lock. The clock, the user number and the stored
 * stamps are fixed, so a row rewritten by the save can be told from an untouched one.
 */
#pragma once
// An edit window's data session over a small company: PRAC (record stamps, a unique tag on
// CCIS, COBDZ as its first field as in the real table), PRAC_CSSZ (stamp fields, listed
// without the flag), the users table, and a second workstation in its own process.

#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "forms/edit/edit_save.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include "table_rows.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dufo::testing {

// Scripted dialogs that can act while a message is shown (as another user would meanwhile).
struct HookDialogs : ui::ScriptedDialogs {
    // Optional; when empty, messages are answered from the script alone. Locals it captures by
    // reference must outlive the save that shows the message.
    std::function<void(const ui::MessageBox&)> onMessage;
    ui::Answer message(const ui::MessageBox& box) override
    {
        // Calling an empty std::function throws, hence the test.
        if (onMessage)
            onMessage(box);
        // The answer is fetched after the hook has run, so whatever the hook did is in place
        // before the save learns the answer.
        return ScriptedDialogs::message(box);
    }
};

// Differs from kFixtureStamp, so DATAKT shows whether the save stamped a row.
inline const QDateTime kOurClock(QDate(2026, 3, 5), QTime(9, 30, 15));
inline const QDateTime kFixtureStamp(QDate(2026, 1, 10), QTime(8, 0, 0));

// Another workstation holding a record lock until released.
class PeerLock {
public:
    // True once the peer has reported its lock, so a save started afterwards is sure to meet it.
    bool take(const QString& table, int recno)
    {
        process_.start(QStringLiteral(EDIT_PEER), {QStringLiteral("lock"), table, QString::number(recno)});
        if (!process_.waitForStarted(5000))
            return false;
        // Waits for a whole line, since output may arrive in pieces. A peer that fails to lock
        // exits without printing one, which ends the wait with false.
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(5000))
                return false;
        return process_.readLine().trimmed() == "locked";
    }
    // Returns after the peer has exited, or after five seconds at most. A second call, such as the
    // destructor's, finds no running process and does nothing.
    void release()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        // The newline ends the peer's getline, after which it unlocks and exits.
        process_.write("\n");
        process_.closeWriteChannel();
        process_.waitForFinished(5000);
    }
    // Ending the scope ends the lock, so a test can put the locked phase into a block of its own.
    ~PeerLock() { release(); }

private:
    QProcess process_;
};

// Members are destroyed in reverse order: the save object before the app that created its session,
// and the folder last, after what has files open in it.
struct EditFixture : ::testing::Test {
    QTemporaryDir dir;
    HookDialogs dialogs;
    AppState app;
    DataSession* session = nullptr;
    std::unique_ptr<forms::EditSave> save;

    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    void SetUp() override
    {
        app.startFolder = dir.path();
        app.dialogs = &dialogs;
        // The number expected in UZIVAKT of each row the save stamps.
        app.uz_cislo = 3;
        app.cappuziv = path(QStringLiteral("UZIVATEL"));

        // User 7 is stored with blanks around the name, so messages have to trim it. User 99, used
        // by a peer test, is absent and yields an empty name.
        make(QStringLiteral("uzivatel.dbf"),
             {{QStringLiteral("JM_ZRUSEN"), 'L', 1, 0}, {QStringLiteral("JM_CISLO"), 'N', 5, 0},
              {QStringLiteral("JM_UZIV"), 'C', 20, 0}},
             {}, {{false, 3, QStringLiteral("Správce")}, {false, 7, QStringLiteral("  Dvořáková   ")}});
        // Row 3 holds employee 5, so row number and key differ there; key 5 is taken, while 6 and
        // 8 are free.
        make(QStringLiteral("prac.dbf"),
             {{QStringLiteral("COBDZ"), 'N', 6, 0}, {QStringLiteral("CCIS"), 'N', 10, 0},
              {QStringLiteral("CPRI"), 'C', 20, 0}, {QStringLiteral("CJME"), 'C', 15, 0},
              {QStringLiteral("PLAT"), 'N', 10, 2}, {QStringLiteral("UZIVAKT"), 'N', 10, 0},
              {QStringLiteral("DATAKT"), 'T', 8, 0}},
             {{QStringLiteral("CCIS"), QStringLiteral("CCIS"), {}, true}},
             {{202501, 1, QStringLiteral("Adámek"), QStringLiteral("Jan"), 30000, 3, kFixtureStamp},
              {202501, 2, QStringLiteral("Bílá"), QStringLiteral("Eva"), 28000, 3, kFixtureStamp},
              {202501, 5, QStringLiteral("Cibulka"), QStringLiteral("Petr"), 25000, 3, kFixtureStamp}});
        make(QStringLiteral("prac_cssz.dbf"),
             {{QStringLiteral("CCIS"), 'N', 10, 0}, {QStringLiteral("POZN"), 'C', 20, 0},
              {QStringLiteral("UZIVAKT"), 'N', 10, 0}, {QStringLiteral("DATAKT"), 'T', 8, 0}},
             {{QStringLiteral("CCIS"), QStringLiteral("CCIS"), {}, false}},
             {{1, QStringLiteral("první"), 3, kFixtureStamp}, {2, QStringLiteral("druhý"), 3, kFixtureStamp}});

        session = &app.sessions->create(SessionSettings::window());
        for (const char* alias : {"PRAC", "PRAC_CSSZ"}) {
            UseOptions o;
            o.alias = QString::fromLatin1(alias);
            WorkArea* a = session->use(path(QString::fromLatin1(alias).toLower() + QStringLiteral(".dbf")), o);
            ASSERT_NE(a, nullptr) << qPrintable(session->lastError());
            // Table buffering keeps edits of several rows at once, so a test may leave an edited
            // row before saving.
            ASSERT_TRUE(a->setBuffering(Buffering::OptimisticTable));
        }
        save = std::make_unique<forms::EditSave>(app, *session);
        // The list order counts: when the PRAC conflict is declined, PRAC_CSSZ is not written
        // either.
        save->aliases = {{QStringLiteral("PRAC"), true}, {QStringLiteral("PRAC_CSSZ"), false}};
        save->setClock([] { return kOurClock; });
    }

    void make(const QString& name, const QList<FieldDef>& fields, std::vector<TagDef> tags,
              const std::vector<std::vector<Value>>& rows)
    {
        test::makeTable(path(name), fields, std::move(tags), rows);
    }

    // The alias must be open in the session, because the result is dereferenced unchecked.
    WorkArea& area(const char* alias) { return *session->area(QString::fromLatin1(alias)); }

    // Puts the area on row recno and edits fields there (in the buffer).
    void edit(const char* alias, qint64 recno, const FieldValues& values)
    {
        // Leaves the area on row recno; a test that needs another current row has to move
        // afterwards.
        WorkArea& a = area(alias);
        ASSERT_TRUE(a.go(recno));
        ASSERT_TRUE(a.replace(values));
    }
    int field(const char* alias, const char* name) { return area(alias).fieldIndex(QString::fromLatin1(name)); }

    // A field of the row as stored, read through an opening of its own.
    Value stored(const QString& file, std::uint32_t recno, const char* name)
    {
        auto t = Table::open(path(file));
        EXPECT_TRUE(t);
        // EXPECT_TRUE records the failure but lets the function run on, so the empty table is
        // caught here.
        if (!t)
            return {};
        auto v = t->value(recno, t->fieldIndex(QString::fromLatin1(name)));
        return v ? *v : Value();
    }
    std::uint32_t storedCount(const QString& file)
    {
        auto t = Table::open(path(file));
        return t ? t->recordCount() : 0;
    }
    QByteArray bytes(const QString& file)
    {
        // The image of the whole file shows a write anywhere in it, also in the header or in
        // fields that no test reads.
        QFile f(path(file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The other workstation writes fields into a row (0: appends one).
    void peerSet(const QString& file, int recno, const QStringList& assignments)
    {
        QProcess p;
        p.start(QStringLiteral(EDIT_PEER), QStringList{QStringLiteral("set"), path(file), QString::number(recno)} + assignments);
        // The peer has written and closed its table before the test goes on, so the order of the
        // two writers is fixed.
        ASSERT_TRUE(p.waitForFinished(10000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    }

    QStringList messageTexts() const
    {
        QStringList out;
        for (const auto& m : dialogs.messages())
            out << m.box.text;
        return out;
    }
};

}  // namespace dufo::testing
