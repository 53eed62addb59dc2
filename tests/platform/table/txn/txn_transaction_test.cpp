// Transactions over the tables of a folder: commit keeps every change, every way of rolling
// back gives the folder back byte for byte, damaged journals, a full disk, a live writer.
#include "txn_support.h"

#include "platform/table/engine/transaction_impl.h"
#include "platform/table/file/paths.h"
#include "platform/table/process_support.h"

#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace dufo {
namespace {

using namespace txntest;
using proctest::forkChild;
using proctest::waitChild;

class TransactionTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString folder() const { return dir.path(); }
    void SetUp() override { makeCompany(folder()); }

    // The work run in a child that vanishes before it commits.
    void crashMidway()
    {
        const pid_t kid = forkChild([this] { return runWork(folder(), End::Vanish); });
        ASSERT_EQ(waitChild(kid), 0);
        ASSERT_TRUE(QFile::exists(Transaction::journalPath(folder())));
    }
};

TEST_F(TransactionTest, CommitKeepsEveryChange)
{
    ASSERT_EQ(runWork(folder(), End::Commit), 0);
    EXPECT_FALSE(QFile::exists(Transaction::journalPath(folder())));
    for (const char* kept : {"PRAC.DBF.txn~", "PRAC.FPT.txn~", "MESDATA.DBF.txn~"})
        EXPECT_FALSE(QFile::exists(at(folder(), kept))) << kept;

    QString err;
    TableOptions po;
    po.share = ShareMode::Exclusive;
    auto prac = Table::open(at(folder(), "PRAC.DBF"), po, &err);
    ASSERT_TRUE(prac) << err.toStdString();
    ASSERT_EQ(prac->recordCount(), 54u);  // packed: rows 9, 18 ... 54 gone
    EXPECT_EQ(prac->value(1, JMENO)->text().trimmed(), QStringLiteral("Nováková"));
    // row 3 (CPRI 3) got its raise, row 10 (CPRI 11 after the pack) its note
    EXPECT_EQ(prac->value(3, MZDA)->number(), Decimal(20000 + 137 * 3 + 100));
    EXPECT_EQ(prac->value(9, CPRI)->number(), Decimal(10));
    EXPECT_EQ(prac->value(9, POZN)->text(), QStringLiteral("nová poznámka k řádku 10"));
    EXPECT_EQ(enginetest::expectTagsAgree(*prac), 3);

    auto mesic = Table::open(at(folder(), "MESIC.DBF"), po, &err);
    ASSERT_TRUE(mesic) << err.toStdString();
    ASSERT_EQ(mesic->recordCount(), 150u + 60u - 5u);
    EXPECT_TRUE(*mesic->isDeleted(7));
    EXPECT_FALSE(*mesic->isDeleted(10));  // recalled
    EXPECT_EQ(mesic->value(205, M_CASTKA)->number(), Decimal(1054));
    EXPECT_EQ(enginetest::expectTagsAgree(*mesic), 1);

    auto mesdata = Table::open(at(folder(), "MESDATA.DBF"), po, &err);
    ASSERT_TRUE(mesdata) << err.toStdString();
    ASSERT_EQ(mesdata->recordCount(), 25u);
    EXPECT_EQ(mesdata->value(25, D_POPIS)->text().trimmed(), QStringLiteral("duben"));
    EXPECT_EQ(enginetest::expectTagsAgree(*mesdata), 1);
}

// Every way a transaction ends unfinished gives the folder back as it was: the same bytes of
// every table and memo file, no file left over, and tags that answer as before.
TEST_F(TransactionTest, EveryRollbackGivesTheFolderBackByteForByte)
{
    const Tags tagsBefore = tagState(folder());
    const Snapshot before = snapshot(folder());
    QTemporaryDir pristine;
    copyFolder(folder(), pristine.path());

    enum class How { Explicit, Destructor, RecoverCall, OpenOfANamedTable };
    for (How how : {How::Explicit, How::Destructor, How::RecoverCall, How::OpenOfANamedTable}) {
        SCOPED_TRACE(int(how));
        copyFolder(pristine.path(), folder());
        switch (how) {
        case How::Explicit:
            ASSERT_EQ(runWork(folder(), End::Rollback), 0);
            break;
        case How::Destructor: {
            QString err;
            auto txn = Transaction::begin(folder(), &err);
            ASSERT_TRUE(txn) << err.toStdString();
            // a key changed in place: the count and the stamp stay, the index must not
            Table* prac = txn->open("PRAC.DBF");
            ASSERT_TRUE(prac);
            ASSERT_TRUE(prac->replace(2, {{JMENO, Value(QStringLiteral("Adámek"))}}));
            Table* t = txn->open("MESIC.DBF");
            ASSERT_TRUE(t);
            ASSERT_TRUE(t->replace(1, {{M_CASTKA, Value(Decimal(-1))}}));
            ASSERT_TRUE(t->append({{M_CPRI, num(99)}}));
            ASSERT_TRUE(t->zap());
            break;
        }
        case How::RecoverCall: {
            crashMidway();
            QString err;
            ASSERT_TRUE(Transaction::recover(folder(), &err)) << err.toStdString();
            ASSERT_TRUE(Transaction::recover(folder(), &err)) << "a second recovery finds nothing to do";
            break;
        }
        case How::OpenOfANamedTable: {
            crashMidway();
            QString err;
            auto t = Table::open(at(folder(), "mesic"), {}, &err);
            ASSERT_TRUE(t) << err.toStdString();
            EXPECT_EQ(t->recordCount(), 150u);
            break;
        }
        }
        EXPECT_FALSE(QFile::exists(Transaction::journalPath(folder())));
        EXPECT_EQ(tagState(folder()), tagsBefore);
        EXPECT_TRUE(snapshot(folder()) == before);
    }
}

// A journal read back stops at its first record that is cut short or fails its checksum: that
// change never reached a table. A journal with its commit record keeps the work.
TEST_F(TransactionTest, DamagedAndCommittedJournals)
{
    const Snapshot before = snapshot(folder());
    QTemporaryDir pristine;
    copyFolder(folder(), pristine.path());
    const QString jp = Transaction::journalPath(folder());

    // rows journalled, the process gone before it wrote them; then the last record torn or spoilt
    for (int damage : {0, 1}) {
        SCOPED_TRACE(damage);
        copyFolder(pristine.path(), folder());
        const pid_t kid = forkChild([this] {
            auto txn = Transaction::begin(folder());
            Table* t = txn ? txn->open("PRAC") : nullptr;
            if (!t || !t->replace(2, {{JMENO, Value(QStringLiteral("Jiný"))}}) || !txn->saveRows(*t, {5, 6, 7}))
                return 1;
            ::_exit(0);
        });
        ASSERT_EQ(waitChild(kid), 0);
        QFile j(jp);
        ASSERT_TRUE(j.open(QIODevice::ReadWrite));
        const qint64 size = j.size();
        if (damage == 0) {
            ASSERT_TRUE(j.resize(size - 7));
        } else {
            j.seek(size - 30);
            j.write("\xFF\xFF\xFF", 3);
        }
        j.close();
        QString err;
        ASSERT_TRUE(Transaction::recover(folder(), &err)) << err.toStdString();
        EXPECT_TRUE(snapshot(folder()) == before);
    }

    // a journal that ends with its commit record: the work stays, the kept files and the
    // journal go
    copyFolder(pristine.path(), folder());
    crashMidway();
    {
        QFile j(jp);
        ASSERT_TRUE(j.open(QIODevice::Append));
        j.write(txnimpl::frame(txnimpl::RecordType::Commit, {}));
    }
    Snapshot left = snapshot(folder());
    for (const char* kept : {"PRAC.DBF.txn~", "PRAC.FPT.txn~", "MESDATA.DBF.txn~"})
        ASSERT_EQ(left.erase(QString::fromLatin1(kept)), 1u) << kept;
    ASSERT_EQ(left.erase(paths::fileNameOf(jp)), 1u);
    QString err;
    ASSERT_TRUE(Transaction::recover(folder(), &err)) << err.toStdString();
    EXPECT_TRUE(snapshot(folder()) == left);
}

// A full disk while journalling refuses the change before it reaches the table; the
// transaction takes nothing more and rolls back to the old folder.
TEST_F(TransactionTest, FullDiskWhileJournallingRefusesTheChange)
{
    const Snapshot before = snapshot(folder());
    QString err;
    auto txn = Transaction::begin(folder(), &err);
    ASSERT_TRUE(txn) << err.toStdString();
    Table* t = txn->open("PRAC");
    ASSERT_TRUE(t);
    ASSERT_TRUE(t->replace(1, {{JMENO, Value(QStringLiteral("První"))}}));
    const QByteArray journalled = [&] {
        QFile j(Transaction::journalPath(folder()));
        j.open(QIODevice::ReadOnly);
        return j.readAll();
    }();
    {
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        ::getrlimit(RLIMIT_FSIZE, &old);
        rlimit full = old;
        full.rlim_cur = rlim_t(journalled.size() + 20);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);
        const bool written = t->replace(2, {{JMENO, Value(QStringLiteral("Druhý"))}});
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_FALSE(written);
        EXPECT_TRUE(t->lastError().contains(QStringLiteral("journal"))) << t->lastError().toStdString();
    }
    // the row on disk is the old one; the journal is as it was
    {
        QFile f(at(folder(), "PRAC.DBF"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray now = f.readAll();
        const QByteArray& old = before.at(QStringLiteral("PRAC.DBF"));
        const int header = t->file().headerLength(), length = t->file().recordLength();
        EXPECT_EQ(now.mid(header + length, length), old.mid(header + length, length));
        EXPECT_NE(now.mid(header, length), old.mid(header, length));
        QFile j(Transaction::journalPath(folder()));
        ASSERT_TRUE(j.open(QIODevice::ReadOnly));
        EXPECT_EQ(j.readAll(), journalled);
    }
    EXPECT_FALSE(t->replace(3, {{JMENO, Value(QStringLiteral("Třetí"))}}));
    EXPECT_FALSE(txn->commit());
    ASSERT_TRUE(txn->rollback()) << txn->lastError().toStdString();
    txn.reset();
    EXPECT_TRUE(snapshot(folder()) == before);
}

// While its writer lives, the tables the journal names cannot be opened by anyone else and a
// second transaction is refused; other tables of the folder open as usual.
TEST_F(TransactionTest, ALiveWriterKeepsItsTables)
{
    int toParent[2], toChild[2];
    ASSERT_EQ(::pipe(toParent), 0);
    ASSERT_EQ(::pipe(toChild), 0);
    const pid_t kid = forkChild([&] {
        auto txn = Transaction::begin(folder());
        Table* t = txn ? txn->open("PRAC") : nullptr;
        if (!t || !t->replace(1, {{JMENO, Value(QStringLiteral("Jiný"))}}))
            return 1;
        if (!t->close())  // closed, not committed: still the transaction's
            return 1;
        char c = 1;
        if (::write(toParent[1], &c, 1) != 1 || ::read(toChild[0], &c, 1) != 1)
            return 2;
        return txn->commit() ? 0 : 3;
    });
    char c = 0;
    ASSERT_EQ(::read(toParent[0], &c, 1), 1);
    QString err;
    EXPECT_FALSE(Table::open(at(folder(), "PRAC.DBF"), {}, &err));
    EXPECT_TRUE(err.contains(QStringLiteral("in use"))) << err.toStdString();
    EXPECT_TRUE(Table::open(at(folder(), "MESIC.DBF"), {}, &err)) << err.toStdString();
    EXPECT_FALSE(Transaction::begin(folder(), &err));
    EXPECT_FALSE(Transaction::recover(folder(), &err));
    ASSERT_EQ(::write(toChild[1], &c, 1), 1);
    EXPECT_EQ(waitChild(kid), 0);
    auto t = Table::open(at(folder(), "PRAC.DBF"), {}, &err);
    ASSERT_TRUE(t) << err.toStdString();
    EXPECT_EQ(t->value(1, JMENO)->text().trimmed(), QStringLiteral("Jiný"));
    for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]})
        ::close(fd);
}

// Truncating a table drops its rows and their tag entries and keeps the rest.
TEST(TableTruncate, DropsRowsWithTheirTagEntries)
{
    QTemporaryDir dir;
    makeCompany(dir.path());
    TableOptions o;
    o.share = ShareMode::Exclusive;
    QString err;
    auto t = Table::open(at(dir.path(), "PRAC.DBF"), o, &err);
    ASSERT_TRUE(t) << err.toStdString();
    ASSERT_TRUE(t->append({{CPRI, num(61)}, {POZN, Value(QStringLiteral("held back"))}}));  // buffered
    ASSERT_TRUE(t->truncate(40));
    EXPECT_EQ(t->recordCount(), 40u);
    EXPECT_EQ(enginetest::expectTagsAgree(*t), 3);
    ASSERT_TRUE(t->append({{CPRI, num(41)}}));
    ASSERT_TRUE(t->close());
    t = Table::open(at(dir.path(), "PRAC.DBF"), o, &err);
    ASSERT_TRUE(t) << err.toStdString();
    EXPECT_EQ(t->recordCount(), 41u);
    EXPECT_EQ(t->rebuildCount(), 0) << "the index matched the cut table";
    EXPECT_EQ(t->value(36, POZN)->text(), QStringLiteral("poznámka 36"));
    EXPECT_EQ(enginetest::expectTagsAgree(*t), 3);
    EXPECT_FALSE(Table::open(at(dir.path(), "MESIC.DBF"), {}, &err)->truncate(3)) << "shared opens cannot";
}

}  // namespace
}  // namespace dufo
