#pragma once
// Internals of Transaction: the journal's records, its writer, reading it back, and the rollback.

#include "platform/table/engine/transaction.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace dufo {

namespace txnimpl {

enum class RecordType : std::uint8_t { Begin = 1, Table = 2, Row = 3, Mark = 4, Rewrite = 5, Commit = 6 };

constexpr int kHeaderPrefix = 32;
constexpr int kMemoHead = 512;
constexpr qsizetype kMaxTail = 64 * 1024;

// What the journal holds of one table.
struct TableState {
    int id = 0;
    QString name;         // file names in the folder
    QString memoName;     // empty without memo file
    QString indexName;
    QByteArray header;    // the first kHeaderPrefix bytes
    std::int64_t size = 0;
    QByteArray tail;      // the bytes after the rows (the end mark)
    std::int64_t memoSize = 0;
    QByteArray memoHead;
    bool hadIndex = false;
    std::vector<TagDef> tags;
    // row images and marks before the first rewrite, in journal order
    struct Undo {
        std::uint32_t recno = 0;
        QByteArray image;  // empty: a mark
        char mark = ' ';
    };
    std::vector<Undo> undo;
    bool rewritten = false;
    QString backup;       // the kept old table and memo files
    QString memoBackup;

    int headerLength() const;
    int recordLength() const;
    std::uint32_t count() const;
};

struct Parsed {
    bool begun = false;
    bool committed = false;
    std::vector<TableState> tables;
    std::int64_t goodEnd = 0;  // where the last sound record ends
    TableState* byId(int id);
};

QByteArray encodeTable(const TableState& t);
QByteArray encodeRow(int id, std::uint32_t recno, QByteArrayView image);
QByteArray encodeMark(int id, std::uint32_t recno, char mark);
QByteArray encodeRewrite(int id, const QString& backup, const QString& memoBackup);
// A framed record.
QByteArray frame(RecordType type, QByteArrayView payload);
// Reads records up to the first torn or damaged one.
Parsed parse(QByteArrayView bytes);

// Undoes the transaction the journal describes in `folder` (see transaction.h), then removes
// the kept files; the journal itself is left to the caller.
bool rollback(const QString& folder, Parsed& p, QString* error);
// After Commit: the kept files removed.
void removeKept(const QString& folder, const Parsed& p);

// Table::open's look at the folder's journal: an unfinished transaction whose writer is gone
// is rolled back first; one whose writer lives fails the open of the tables it names.
bool recoverBeforeOpen(const QString& tablePath, QString* error);

// Within the scope Table::open does not look at journals (the rollback's own opens).
class NoRecoveryScope {
public:
    NoRecoveryScope();
    ~NoRecoveryScope();
    static bool active();
};

bool syncFolder(const QString& folder, QString* error);

}  // namespace txnimpl

// The journal file of a running transaction: made under a name of its own, locked, then renamed
// into place, so that nobody finds it unlocked while its writer lives.
class TxnJournal {
public:
    ~TxnJournal();
    static std::unique_ptr<TxnJournal> create(const QString& folder, QString* error);
    // Appends and syncs a record; on a failure the tail is cut back.
    bool append(txnimpl::RecordType type, QByteArrayView payload, QString* error);
    // Appends several records under one sync.
    bool appendAll(const QByteArray& framed, QString* error);
    bool readAll(QByteArray& out, QString* error) const;
    // Removes the journal and releases the lock.
    bool remove(QString* error);
    const QString& path() const { return path_; }
    const QString& folder() const { return folder_; }

private:
    TxnJournal() = default;
    int fd_ = -1;
    std::int64_t end_ = 0;
    QString path_;
    QString folder_;
};

}  // namespace dufo
