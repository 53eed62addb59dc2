// Optimistic buffering: held edits, per-row state, writes that find a conflict, a duplicate key or
// a lock, forced writes, reverts, OLDVAL and CURVAL, new rows with temporary numbers.
#include "engine_test_support.h"

#include "platform/table/engine/session.h"

namespace dufo {
namespace {

using enginetest::expectTagsAgree;
using enginetest::num;

// Each test edits a two-row table through one session whose area holds changes back, while a
// second, unbuffered session changes, locks or reads the same stored rows. Edits stay in the first
// area until a write, a pointer move in row buffering or a close sends them to the table, and the
// commit status says why a row was refused. The helper that reads stored values seeks with the
// second area, so it also moves that area's pointer, and later edits there can depend on it. The
// index tags are compared with the rows after several of the writes.
class BufferTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Members are destroyed in reverse order, so the folder above outlives the sessions that have
    // files open in it, and the two references below are bound only after the container exists.
    DataSessions sessions;
    DataSession& mine = sessions.create(SessionSettings::window());
    DataSession& other = sessions.create(SessionSettings::window());
    WorkArea* a = nullptr;  // buffered, in `mine`
    WorkArea* b = nullptr;  // the other workstation, unbuffered
    // The values are field indexes and must keep the order of the field list given to
    // Table::create in SetUp.
    enum { OSC, PRIJMENI, UZIVAKT, POZN };

    // Leaves row 1 with key 1 and row 2 with key 2, both with UZIVAKT 1. The first tag is unique,
    // which the duplicate key test relies on; the second, on PRIJMENI, is not.
    void SetUp() override
    {
        TableCreateOptions co;
        co.share = ShareMode::Shared;
        co.tags = {{"OSC", "OSC", "", true, false}, {"JMENO", "PRIJMENI", "", false, false}};
        auto t = Table::create(dir.filePath("prac.dbf"),
                               {{"OSC", 'N', 6, 0}, {"PRIJMENI", 'C', 20, 0}, {"UZIVAKT", 'N', 10, 0},
                                {"POZN", 'M', 0, 0}},
                               co);
        ASSERT_TRUE(t);
        ASSERT_TRUE(t->append({{OSC, num(1)}, {PRIJMENI, Value("Novák")}, {UZIVAKT, num(1)}}));
        ASSERT_TRUE(t->append({{OSC, num(2)}, {PRIJMENI, Value("Dvořák")}, {UZIVAKT, num(1)}}));
        t.reset();
        mine.settings().locks = LockOptions{2, 10};
        UseOptions o;
        o.order = "OSC";
        // The file was created as prac.dbf but is opened as PRAC, so the setup also relies on
        // use() finding it without the extension and in another letter case.
        a = mine.use(dir.filePath("PRAC"), o);
        ASSERT_TRUE(a) << mine.lastError().toStdString();
        ASSERT_TRUE(a->setBuffering(Buffering::OptimisticTable));
        other.settings().buffering = Buffering::None;
        b = other.use(dir.filePath("PRAC"), o);
        ASSERT_TRUE(b) << other.lastError().toStdString();
    }

    // The argument is a key in the OSC order, not a record number. A key that is not found fails
    // the test but does not stop it, and b stays on the row it reached.
    QString stored(int osc, int field)
    {
        EXPECT_TRUE(b->seek(num(osc)));
        return b->value(field)->toText().trimmed();
    }
};

TEST_F(BufferTest, ConflictIsReportedWithTheStoredRowAndForceOverwrites)
{
    ASSERT_TRUE(a->seek(num(1)));
    ASSERT_TRUE(a->replace(PRIJMENI, Value("Nováková")));
    EXPECT_EQ(a->value(PRIJMENI)->text().trimmed(), "Nováková");
    EXPECT_EQ(stored(1, PRIJMENI), "Novák") << "nothing reaches the disk before the write";

    // This changes row 1 because the stored() call above left b there. It touches the field edited
    // in a and also one that a never edited.
    ASSERT_TRUE(b->replace({{PRIJMENI, Value("Novotný")}, {UZIVAKT, num(7)}}));
    CommitResult r = a->write();
    EXPECT_EQ(r.status, CommitStatus::UpdateConflict);
    EXPECT_EQ(r.recno, 1);
    EXPECT_EQ(r.diskRecno, 1u);
    ASSERT_EQ(r.diskValues.size(), 4u);
    // The 7 was written by b alone, so the reported values come from the stored row and not from
    // the buffer.
    EXPECT_EQ(r.diskValues[UZIVAKT].number(), Decimal(7));
    // The buffer is intact; OLDVAL is the row as first read, CURVAL the row on disk.
    EXPECT_EQ(a->value(PRIJMENI)->text().trimmed(), "Nováková");
    EXPECT_EQ(a->oldValue(PRIJMENI)->text().trimmed(), "Novák");
    EXPECT_EQ(a->curValue(PRIJMENI)->text().trimmed(), "Novotný");
    EXPECT_TRUE(a->hasChanges());

    // The same write goes through when forced, but only the edited PRIJMENI is sent, so the 7 in
    // UZIVAKT survives.
    r = a->write(true, true);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(r.written, 1);
    EXPECT_FALSE(a->hasChanges());
    EXPECT_EQ(stored(1, PRIJMENI), "Nováková");
    EXPECT_EQ(stored(1, UZIVAKT), "7") << "fields not edited keep the other user's values";
    EXPECT_EQ(expectTagsAgree(a->table()), 2);

    // A write without a change in between finds no conflict.
    ASSERT_TRUE(a->replace(UZIVAKT, num(3)));
    EXPECT_TRUE(a->write().ok());
    EXPECT_EQ(stored(1, UZIVAKT), "3");
}

TEST_F(BufferTest, DuplicateKeyNamesTheRowThatHoldsIt)
{
    // The append is accepted although key 2 is taken: uniqueness is checked at the write, not at
    // the edit. Until then the row has the temporary number -1.
    ASSERT_TRUE(a->append({{OSC, num(2)}, {PRIJMENI, Value("Čech")}}));
    EXPECT_EQ(a->recno(), -1);
    auto st = a->rowState();
    ASSERT_TRUE(st);
    EXPECT_TRUE(st->isNew);
    EXPECT_TRUE(st->changed[OSC] && st->changed[PRIJMENI] && !st->changed[UZIVAKT]);

    CommitResult r = a->write();
    EXPECT_EQ(r.status, CommitStatus::DuplicateKey);
    EXPECT_EQ(r.recno, -1);
    // The two numbers name different rows here: recno is the refused buffered row, diskRecno the
    // stored row that owns the key.
    EXPECT_EQ(r.diskRecno, 2u);
    EXPECT_EQ(r.tag, "OSC");
    ASSERT_EQ(r.diskValues.size(), 4u);
    EXPECT_EQ(r.diskValues[PRIJMENI].text().trimmed(), "Dvořák");
    EXPECT_EQ(a->table().recordCount(), 2u);
    EXPECT_EQ(a->recno(), -1);

    // The refused row is still current and buffered, so correcting its key is enough for the next
    // write to store it as record 3.
    ASSERT_TRUE(a->replace(OSC, num(3)));
    r = a->write();
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(a->recno(), 3) << "the new row gets its record number";
    EXPECT_EQ(stored(3, PRIJMENI), "Čech");

    // A stored row moved onto a taken key, then forced: the unique tag still refuses.
    ASSERT_TRUE(a->go(1));
    ASSERT_TRUE(a->replace(OSC, num(3)));
    // Forcing overrides another user's changes but not a unique tag; key 3 now belongs to the row
    // just added.
    EXPECT_EQ(a->write(true, true).status, CommitStatus::DuplicateKey);
    EXPECT_EQ(a->revert(), 1);
    EXPECT_EQ(a->value(OSC)->number(), Decimal(1));
    EXPECT_EQ(expectTagsAgree(a->table()), 2);
}

TEST_F(BufferTest, TableBufferHoldsRowsUntilWrittenAndRevertsThem)
{
    ASSERT_TRUE(a->go(1));
    ASSERT_TRUE(a->replace(PRIJMENI, Value("Adam")));
    ASSERT_TRUE(a->skip());
    ASSERT_TRUE(a->replace(PRIJMENI, Value("Bedřich")));
    ASSERT_TRUE(a->deleteRecord());
    ASSERT_TRUE(a->append({{OSC, num(5)}, {POZN, Value("memo text")}}));
    ASSERT_TRUE(a->appendBlank());
    EXPECT_EQ(a->recno(), -2);
    ASSERT_TRUE(a->deleteRecord());
    // Stored rows come first in ascending order, then new rows in the order they were appended,
    // with numbers counting down.
    EXPECT_EQ(a->changedRows(), (std::vector<qint64>{1, 2, -1, -2}));
    EXPECT_TRUE(a->rowState(2)->deletionChanged);
    EXPECT_FALSE(a->rowState(1)->deletionChanged);

    // Navigation sees the buffered rows: new ones after the stored ones, in every order.
    std::vector<qint64> seen;
    // Rows 2 and -2 are deleted in the buffer only. With hiding off the walk visits all four rows;
    // with it on, the backward walk skips both and leaves -1 and 1.
    mine.settings().deletedHidden = false;
    for (a->goTop(); !a->eof(); a->skip())
        seen.push_back(a->recno());
    EXPECT_EQ(seen, (std::vector<qint64>{1, 2, -1, -2}));
    mine.settings().deletedHidden = true;
    seen.clear();
    for (a->goBottom(); !a->bof(); a->skip(-1))
        seen.push_back(a->recno());
    EXPECT_EQ(seen, (std::vector<qint64>{-1, 1}));

    // Revert the current row only, then write the rest.
    ASSERT_TRUE(a->go(1));
    // With false only the current row is dropped, so rows 2, -1 and -2 stay pending for the write
    // below.
    EXPECT_EQ(a->revert(false), 1);
    EXPECT_EQ(a->value(PRIJMENI)->text().trimmed(), "Novák");
    CommitResult r = a->write();
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(r.written, 2) << "row 2 and the first new row; the deleted new row is dropped";
    EXPECT_EQ(a->table().recordCount(), 3u);
    b->refresh();
    ASSERT_TRUE(b->go(2));
    EXPECT_TRUE(*b->isDeleted());
    EXPECT_EQ(b->value(PRIJMENI)->text().trimmed(), "Bedřich");
    ASSERT_TRUE(b->go(3));
    EXPECT_EQ(b->value(POZN)->text(), "memo text");

    // Revert of everything, a new row included: the pointer leaves the vanished row.
    ASSERT_TRUE(a->go(3));
    ASSERT_TRUE(a->replace(PRIJMENI, Value("X")));
    ASSERT_TRUE(a->appendBlank());
    // The count covers the edit of row 3 and the blank new row.
    EXPECT_EQ(a->revert(), 2);
    EXPECT_TRUE(a->eof());
    EXPECT_FALSE(a->hasChanges());
    EXPECT_EQ(expectTagsAgree(a->table()), 2);
}

TEST_F(BufferTest, RowBufferIsWrittenWhenThePointerMoves)
{
    a->revert();
    ASSERT_TRUE(a->setBuffering(Buffering::OptimisticRow));
    ASSERT_TRUE(a->go(1));
    ASSERT_TRUE(a->replace(PRIJMENI, Value("Nový")));
    // No write is called: the move itself commits row 1, and succeeds only if that commit does.
    ASSERT_TRUE(a->skip());
    EXPECT_EQ(stored(1, PRIJMENI), "Nový");
    EXPECT_FALSE(a->hasChanges());

    // A conflict keeps the pointer where it is.
    ASSERT_TRUE(a->replace(PRIJMENI, Value("Můj")));
    ASSERT_TRUE(b->seek(num(2)));
    ASSERT_TRUE(b->replace(PRIJMENI, Value("Cizí")));
    // The move is refused because its implied write finds the change b made to row 2. The reason
    // is kept in lastCommit(), as skip returns only a bool.
    EXPECT_FALSE(a->skip(-1));
    EXPECT_EQ(a->lastCommit().status, CommitStatus::UpdateConflict);
    EXPECT_EQ(a->recno(), 2);
    EXPECT_EQ(a->value(PRIJMENI)->text().trimmed(), "Můj");
    EXPECT_FALSE(a->setBuffering(Buffering::None)) << "changes pending";
    // Dropping the edit leaves nothing to write, so the same move now passes.
    a->revert();
    EXPECT_TRUE(a->skip(-1));
}

TEST_F(BufferTest, LockedRowFailsTheWriteDistinguishably)
{
    ASSERT_TRUE(a->go(2));
    ASSERT_TRUE(a->replace(PRIJMENI, Value("Zámek")));
    ASSERT_TRUE(b->seek(num(2)));
    ASSERT_TRUE(b->lockRecord());
    CommitResult r = a->write();
    EXPECT_EQ(r.status, CommitStatus::LockFailed);
    // A failed lock costs no data: the edit stays buffered, and the same write succeeds once b
    // releases the row.
    EXPECT_TRUE(a->hasChanges());
    ASSERT_TRUE(b->unlockAll());
    EXPECT_TRUE(a->write().ok());
    EXPECT_EQ(stored(2, PRIJMENI), "Zámek");
}

// A buffered row that cannot be written fails the close of its area; closeAll goes on through
// every other area (writing their rows) and keeps the first failure.
TEST_F(BufferTest, CloseAllReportsTheFirstRowThatCannotBeWrittenAndClosesEveryArea)
{
    // An ASSERT in here leaves only the lambda, not the test; a table that was not made then shows
    // up when it is opened below.
    const auto table = [&](const char* name) {
        TableCreateOptions co;
        co.share = ShareMode::Shared;
        auto t = Table::create(dir.filePath(name), {{"OSC", 'N', 6, 0}, {"PRIJMENI", 'C', 20, 0}}, co);
        ASSERT_TRUE(t);
        ASSERT_TRUE(t->append({{OSC, num(1)}, {PRIJMENI, Value("Původní")}}));
    };
    table("str.dbf");
    table("poj.dbf");
    a->revert();
    ASSERT_TRUE(a->setBuffering(Buffering::OptimisticRow));
    WorkArea* str = mine.use(dir.filePath("STR"));
    WorkArea* poj = mine.use(dir.filePath("POJ"));
    ASSERT_TRUE(str && poj) << mine.lastError().toStdString();
    WorkArea* otherStr = other.use(dir.filePath("STR"));
    ASSERT_TRUE(otherStr);
    for (WorkArea* w : {a, str, poj}) {
        ASSERT_TRUE(w->setBuffering(Buffering::OptimisticRow));
        ASSERT_TRUE(w->go(1));
        ASSERT_TRUE(w->replace(PRIJMENI, Value("Můj")));
    }
    // PRAC and STR now hold rows changed behind the buffers, while POJ is untouched. Two areas
    // must therefore fail and the last must still be written.
    ASSERT_TRUE(b->seek(num(1)));
    ASSERT_TRUE(b->replace(PRIJMENI, Value("Cizí")));
    ASSERT_TRUE(otherStr->go(1));
    ASSERT_TRUE(otherStr->replace(PRIJMENI, Value("Cizí")));

    EXPECT_FALSE(mine.closeAll());
    EXPECT_TRUE(mine.lastError().contains("changed by another user")) << mine.lastError().toStdString();
    EXPECT_TRUE(mine.lastError().startsWith("PRAC", Qt::CaseInsensitive)) << mine.lastError().toStdString();
    EXPECT_TRUE(mine.areas().empty());
    // The failed edit is given up with its area and does not overwrite the other user's value.
    // From here on the rows are read through the second session only.
    EXPECT_EQ(stored(1, PRIJMENI), "Cizí");
    WorkArea* pojBack = other.use(dir.filePath("POJ"));
    ASSERT_TRUE(pojBack);
    ASSERT_TRUE(pojBack->go(1));
    EXPECT_EQ(pojBack->value(PRIJMENI)->text().trimmed(), "Můj") << "the area after the failures was still closed";
    EXPECT_TRUE(mine.closeAll()) << "nothing left to close";
}

TEST_F(BufferTest, BadValuesAreRefusedAtTheEdit)
{
    ASSERT_TRUE(a->go(1));
    // Eight digits do not fit the six-wide field, and replace refuses them at once instead of
    // leaving the failure to the write.
    EXPECT_FALSE(a->replace(OSC, num(12345678)));
    EXPECT_FALSE(a->lastError().isEmpty());
    ASSERT_TRUE(a->replace(PRIJMENI, Value("Ab")));
    EXPECT_EQ(a->value(PRIJMENI)->text(), QStringLiteral("Ab").leftJustified(20)) << "stored form";
    EXPECT_FALSE(a->go(99));
}

}  // namespace
}  // namespace dufo
