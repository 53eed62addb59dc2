#pragma once
// Internals of WorkArea, shared by its navigation and buffering parts.

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace dufo {

struct BufferedRow {
    QByteArray originalRecord;    // the stored bytes when first edited (empty for new rows)
    std::vector<Value> original;  // OLDVAL
    std::vector<Value> current;
    std::vector<bool> changed;
    bool originalDeleted = false;
    bool deleted = false;
    bool isNew = false;
};

struct Relation {
    QString text;
    std::unique_ptr<expr::Expression> expression;
    WorkArea* child = nullptr;
};

struct WorkArea::Impl {
    WorkArea* self = nullptr;
    DataSession* session = nullptr;
    int slot = 0;
    QString alias;
    std::unique_ptr<Table> table;
    bool cursor = false;
    QString error;

    // position: recno > 0 a stored row, < 0 a buffered new row; eof: past the last row
    qint64 recno = 0;
    bool bof = true;
    bool eof = true;
    bool found = false;
    QByteArray record;        // the stored row recno (when recno > 0)
    std::uint32_t knownCount = 0;  // rows known to exist (re-read when a step goes past it)
    QByteArray blank;         // a blank record, for values at end of file
    std::vector<Value> blankValues;

    // order
    std::optional<TableOrder> order;
    bool needAnchor = true;

    // filter and relations: expressions bound to an own context (bare names: this area)
    std::unique_ptr<SessionContext> context;
    std::unique_ptr<expr::Expression> filter;
    QString filterText;
    Predicate predicate;
    std::vector<Relation> relations;
    int relationDepth = 0;

    // buffering
    Buffering buffering = Buffering::None;
    std::map<qint64, BufferedRow> buffer;
    std::vector<qint64> newRows;  // in the order appended
    qint64 nextNew = -1;
    CommitResult lastCommit;

    // A filter or relation expression failed in the current movement (its message in `error`).
    bool exprFailed = false;

    bool fail(const QString& text);
    bool failTable();
    bool failExpression(const QString& text, const QString& why);
    // The start of a movement, and its outcome: false when an expression failed on the way or,
    // with checkTable, when the table reported an error (its message then becomes the error).
    void beginMove() { exprFailed = false; }
    // The start of goTop and goBottom: the row left (row buffering), the count forgotten.
    bool startFromEnd()
    {
        beginMove();
        if (!leaveRow())
            return false;
        knownCount = 0;
        found = false;
        return true;
    }
    bool moved(bool checkTable);
    SessionContext& ctx();

    // rows
    bool loadRecord(qint64 r);
    void takeWritten(qint64 r);  // the row as this area's write left it
    bool hasRow() const { return !eof && recno != 0; }
    std::uint32_t count();
    std::optional<Value> fieldValue(int field);
    std::optional<bool> deletedNow();

    // movement
    bool leaveRow();  // row buffering: write the row before the pointer moves
    // Whether row r passes the deleted setting and the filter; loaded: `record` holds row r. A
    // filter that fails sets exprFailed (and gives false).
    bool visibleAt(qint64 r, bool loaded = false);
    // visibleAt false and no filter failed: a row to pass over.
    bool hiddenAt(qint64 r, bool loaded = false) { return !visibleAt(r, loaded) && !exprFailed; }
    bool toFirst(qint64& r);
    bool toLast(qint64& r);
    bool toNext(qint64& r);
    bool toPrev(qint64& r);
    enum class Anchor { On, Following, Failed };
    Anchor anchor(qint64 r);
    void settle(qint64 r, bool loaded = false);
    void settleEof(bool alsoBof);
    bool firstVisible(qint64& r);
    void moveChildren();
    void relatedMove(const Value& v);

    // buffering
    BufferedRow* buffered(qint64 r);
    BufferedRow* ensureBuffered(qint64 r);
    bool markDeleted(bool deleted);
    std::optional<Value> normalise(int field, const Value& v);
    bool editField(int field, const Value& v);
    CommitResult writeRow(qint64 r, bool force);
    void dropBuffered(qint64 r);
};

}  // namespace dufo
