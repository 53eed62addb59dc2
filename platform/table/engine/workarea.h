#pragma once
// A work area: one slot of a data session holding a Table (a table file or a temporary result
// set) under an alias, with a record pointer, an order, a filter, relations and a buffer.
//
// Record pointer
//   recno() is the current record number; at end of file it is recordCount() + 1 (eof() true);
//   skipping back past the first visible row leaves the pointer on that row with bof() true. An
//   empty (or wholly hidden) table gives bof() and eof() together. Buffered new rows have
//   negative record numbers (-1, -2, ... in the order appended) until written.
//   Navigation (goTop, goBottom, skip, seek) passes over rows hidden by the filter and, when the
//   session hides deleted rows, over deleted ones; go(recno) goes to the row whatever it is.
//   The pointer is the record number: appends and changes of other rows (by this or other
//   processes) leave it where it is; in an order it finds its entry again by key and number.
//   After a replace of the current row's key the pointer moves with the row.
//   Buffered new rows follow the stored rows in every order (in the order appended); buffered
//   edits of stored rows do not move them in an order until written.
//
// Seek
//   seek(value) in the current order (error without one). The value is encoded like the tag's
//   keys. Text: with the session's exact setting off, a value shorter than the key matches the
//   keys that start with it; with it on, the key must equal it except for trailing blanks.
//   found() tells the outcome. A failed seek leaves the pointer at end of file, or with
//   soft seek (the session's near setting, or the argument) on the next row in order.
//
// Buffering (setBuffering)
//   None: every replace, append, delete and recall is written at once.
//   OptimisticRow / OptimisticTable: edits are held in the area's buffer: the row's original
//   values (oldValue) are taken when it is first edited; nothing is locked while editing.
//   write() (the runtime's TABLEUPDATE) writes the current row or all rows: it locks each row,
//   compares the stored row with the original (UpdateConflict when it changed, unless force),
//   applies the changed fields onto the stored row (new rows: appended), and checks unique tags
//   (DuplicateKey). It stops at the first failure, leaving that row and the rest in the buffer;
//   rows written before it leave the buffer. CommitResult gives the failing row and the stored
//   values (CURVAL) of the conflicting row, so that the caller can read the record stamps.
//   Row buffering writes the buffered row when the pointer moves to another row; when that
//   write fails the move is not made (the failure is in lastCommit()). revert() discards.
//   A buffered new row that is deleted is never written: write() drops it from the buffer.
//   Closing an area writes a row buffer and discards a table buffer.
//
// Relations: setRelation(expr, child) keeps child on the row whose key, in the child's current
//   order, equals the value of `expr` evaluated in this area (child at end of file when there
//   is none); without an order in the child the value is a record number. The child is moved
//   after every movement of this area (and again whenever its parent moves).
//
// Expression errors: a filter or relation expression that fails on a row (an evaluation error,
//   or a filter whose value is not Logical; a .NULL. filter hides the row) fails the movement
//   that met it: goTop, goBottom, skip, go and setRelation return false, seek returns false, and
//   lastError() is "<expression>: <the evaluator's message>". The pointer is then at end of file.
//
// Errors: bool / optional plus lastError(); nothing throws.

#include "platform/table/engine/table.h"
#include "platform/value/value.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace dufo {

namespace expr {
class Expression;
}

class DataSession;
class SessionContext;

enum class Buffering { None, OptimisticRow, OptimisticTable };

enum class CommitStatus { Ok, UpdateConflict, DuplicateKey, LockFailed, Other };

struct CommitResult {
    CommitStatus status = CommitStatus::Ok;
    qint64 recno = 0;                // the buffered row that failed (negative: a new row)
    std::uint32_t diskRecno = 0;     // the stored row in conflict (DuplicateKey: the holder of the key)
    std::vector<Value> diskValues;   // its stored values, all fields in field order (CURVAL)
    QString tag;                     // DuplicateKey: the unique tag
    QString message;
    int written = 0;                 // rows written by this call
    bool ok() const { return status == CommitStatus::Ok; }
    explicit operator bool() const { return ok(); }
};

// The changed state of a buffered row (the runtime's GETFLDSTATE).
struct RowState {
    bool isNew = false;            // appended in the buffer
    bool deletionChanged = false;  // deleted or recalled in the buffer
    std::vector<bool> changed;     // per field: edited in the buffer
    bool anyFieldChanged() const;
};

class WorkArea {
public:
    using Predicate = std::function<bool(WorkArea&)>;

    ~WorkArea();
    WorkArea(const WorkArea&) = delete;
    WorkArea& operator=(const WorkArea&) = delete;

    // --- identity
    QString alias() const;
    int slot() const;
    DataSession& session() const;
    Table& table();
    bool isCursor() const;  // a temporary result set
    QString lastError() const;

    // --- structure and values of the current row (buffered values when buffered)
    const QList<FieldDef>& fields() const;
    int fieldCount() const;
    int fieldIndex(QStringView name) const;
    std::optional<Value> value(int field);
    std::optional<Value> value(QStringView name);
    std::optional<std::vector<Value>> values();  // all fields
    std::optional<bool> isDeleted();             // of the current row

    // --- position
    qint64 recno();
    bool bof() const;
    bool eof() const;
    bool found() const;
    std::uint32_t recordCount();  // stored rows (RECCOUNT)
    bool goTop();
    bool goBottom();
    // Moves n visible rows (negative: back). false when the move could not start (at end of
    // file going forward, an error); reaching the end or the beginning is not a failure.
    bool skip(qint64 n = 1);
    // To that row (a stored row, or a buffered new row by its negative number), filter or not.
    bool go(qint64 recno);
    // Re-reads the current row (after others' changes); keeps the position.
    bool refresh();

    // --- order
    // Tag name (case-insensitive) or empty for record order; nullopt descending = the tag's own.
    bool setOrder(const QString& tag, std::optional<bool> descending = std::nullopt);
    QString order() const;  // upper-case, empty for record order
    bool isDescending() const;

    // --- seek (needs an order); returns found(). soft: nullopt = the session's near setting.
    bool seek(const Value& key, std::optional<bool> soft = std::nullopt);

    // --- filter: an expression evaluated in this area (fields bare, others by alias) or a
    //     predicate; both may be set (both must hold). The current row is not moved.
    bool setFilter(const QString& expression);
    void setFilter(Predicate predicate);
    void clearFilter();
    QString filterText() const;
    // Whether the current row passes the filter and the deleted setting.
    bool isVisible();

    // --- changes (of the current row; buffered when buffering is on)
    bool replace(int field, const Value& value);
    bool replace(QStringView name, const Value& value);
    bool replace(const FieldValues& values);
    bool appendBlank();  // becomes the current row
    bool append(const FieldValues& values);
    bool deleteRecord();
    bool recall();

    // --- locks (the session's attempts and delay; without the session's multi-lock setting a
    //     record lock first releases the other record locks of this area)
    bool lockRecord();  // the current row
    bool lockRecord(std::uint32_t recno);
    bool unlockRecord(std::uint32_t recno);
    bool lockHeader();
    bool lockTable();
    bool unlockAll();

    // --- relations
    bool setRelation(const QString& expression, WorkArea& child);
    void clearRelations();                    // this area's relations to its children
    bool hasRelation(const WorkArea& child) const;

    // --- buffering
    Buffering buffering() const;
    bool setBuffering(Buffering mode);  // refused while the buffer holds changes (mode change)
    bool hasChanges() const;
    std::optional<RowState> rowState(qint64 recno = 0);  // 0: the current row; nullopt: not buffered
    std::vector<qint64> changedRows() const;             // buffered rows in write order
    [[nodiscard]] CommitResult write(bool allRows = true, bool force = false);
    const CommitResult& lastCommit() const;
    int revert(bool allRows = true);  // rows discarded
    // OLDVAL: the value when the row was first edited (the stored value when not buffered).
    std::optional<Value> oldValue(int field);
    // CURVAL: the value stored on disk now.
    std::optional<Value> curValue(int field);

    struct Impl;
    Impl& impl() { return *d_; }

private:
    friend class DataSession;
    WorkArea(DataSession& session, int slot, const QString& alias, std::unique_ptr<Table> table,
             bool cursor);
    bool close();
    std::unique_ptr<Impl> d_;
};

}  // namespace dufo
