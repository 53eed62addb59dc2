#pragma once
// A transaction over the tables of one folder, kept by an undo journal ("transaction.tjn" in the
// folder), as a storage engine's rollback journal: a process killed at any moment leaves the
// folder, once recovered, exactly as before the transaction or exactly as after its commit.
//
// Journal
//   Records one after another, each: magic "DTX1", type, payload length, payload, crc32 of type,
//   length and payload. Begin opens it; before the first change of a table its state (the
//   header's first 32 bytes with the record count, the file size and the bytes after the rows,
//   the memo file's size and header, the tag definitions); before a stored row is first written
//   over its image (a change of the deleted mark alone: the mark); before a whole-table rewrite
//   the names under which the old table and memo files are kept (hard links, else copies), and
//   Commit at the end. Each record is written and synced (the journal and, when it is made, its
//   folder) before the change it covers reaches a table, so a record that is torn or fails its
//   checksum, and everything after it, covers a change that never happened: reading stops there.
//   A journal write that fails (a full disk) refuses the change; the tail is cut back and the
//   transaction takes no further change until it is rolled back.
//
// Rollback (rollback(), the destructor without commit, recover(), and Table::open of a table the
// journal names when its writer is gone): per table, the kept old files put back (stage files of
// the rewrite discarded), the write journal of the table redone, the file cut back to its size,
// the row images and marks restored, the bytes after the rows and the header rewritten, the memo
// cut back and its header restored (a memo file the rewrite made is removed), the index made
// anew from the journalled tag definitions; then the journal goes. Every step writes what the
// journal says whatever the files hold, so a rollback killed part way is done again by the next
// recovery with the same result. A journal with Commit only has its kept files removed.
//
// Tables: exclusive opens of tables in the folder; every write through Table is seen (replace,
// writeRecord, writeChecked, append, appendRecord(s), setDeleted, truncate, tags, pack, zap and
// alterStructure, the last three through a staged replacement). Writes through Table::file()
// are not seen. Rows appended by the transaction are undone by cutting the file back; memo
// blocks are only ever appended, so cutting the memo file back undoes them.
//
// Sharing: the writer holds a lock on the journal for the transaction's life. An open of a
// table the journal names fails while the writer lives (the table is in use; in the writer's
// own process too: it opens its tables through open()); once the writer is gone the open rolls
// the transaction back first (so does Table::create replacing one; a bare DbfFile::open does
// not look). Opens of other tables of the folder go on. The kept old files
// are "<file>.txn~" beside the tables; the journal is made as an unnamed file and linked into
// place once it is locked and holds its first record.
//
// Errors: calls return false or null and set lastError(); nothing throws.

#include "platform/table/engine/table.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace dufo {

class TxnJournal;

class Transaction {
public:
    static QString journalPath(const QString& folder);

    // Begins a transaction in `folder` (an unfinished one left there is recovered first). Null,
    // with *error, when another transaction runs there or the journal cannot be written.
    static std::unique_ptr<Transaction> begin(const QString& folder, QString* error = nullptr);
    // Rolls back an unfinished transaction of the folder, removes a committed one's journal.
    // True when the folder is consistent afterwards (also when there was none); false, with
    // *error, when its writer still runs or the rollback failed.
    static bool recover(const QString& folder, QString* error = nullptr);

    ~Transaction();  // not committed: rolled back
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // A table of the folder opened exclusively by the caller (its buffered rows are flushed).
    bool add(Table& table);
    // A table of the folder opened exclusively (TableOptions::share is ignored), owned by the
    // transaction until it ends.
    Table* open(const QString& name, const TableOptions& options = {});
    // Journals the images of these rows now, under one sync (otherwise each row's first write
    // syncs the journal on its own).
    bool saveRows(Table& table, const std::vector<std::uint32_t>& recnos);

    // Flushes and syncs every table, writes Commit, removes the journal. False: nothing is
    // committed (roll back).
    [[nodiscard]] bool commit();
    // Puts every table back as it was before the transaction; the caller's tables are open again
    // (exclusive) on the restored files.
    [[nodiscard]] bool rollback();
    bool isActive() const;

    const QString& lastError() const { return error_; }

private:
    struct Hook;
    struct Entry;
    Transaction();
    bool fail(const QString& text);
    std::unique_ptr<TxnJournal> journal_;
    std::unique_ptr<Hook> hook_;
    std::vector<std::unique_ptr<Entry>> tables_;
    std::vector<std::unique_ptr<Table>> owned_;
    QString folder_;
    QString error_;
    bool active_ = false;
    bool broken_ = false;  // a journal write failed: no further change
};

}  // namespace dufo
