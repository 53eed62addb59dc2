// WorkArea: optimistic row and table buffering.

#include "platform/table/engine/workarea_impl.h"

namespace dufo {

// Keeps row edits in memory until they are written to the table or thrown away. A buffered row
// holds the stored bytes, original and current values and a changed flag per field; its key is the
// record number, negative for appended rows, which newRows also lists in order. Edits pass through
// ensureBuffered and normalise into the current values. A commit hands the changed fields to the
// table's checked write, along with the original bytes unless forced, so a conflict can be
// reported. A row that is written or reverted leaves the buffer, and the current position is then
// reloaded or moved to end of file.
BufferedRow* WorkArea::Impl::buffered(qint64 r)
{
    auto it = buffer.find(r);
    return it == buffer.end() ? nullptr : &it->second;
}

// The entry goes into the map only after every field has been read, so a failed read leaves the
// buffer as it was. The returned pointer stays valid until the row is dropped, because std::map
// does not move its nodes.
BufferedRow* WorkArea::Impl::ensureBuffered(qint64 r)
{
    if (BufferedRow* b = buffered(r))
        return b;
    if (r <= 0) {
        fail(QStringLiteral("%1: record %2 is not in the buffer").arg(alias).arg(r));
        return nullptr;
    }
    // The original is the row as stored now.
    BufferedRow b;
    if (!table->readRecord(std::uint32_t(r), b.originalRecord)) {
        failTable();
        return nullptr;
    }
    for (int i = 0; i < table->fieldCount(); ++i) {
        auto v = table->value(b.originalRecord, i);
        if (!v) {
            failTable();
            return nullptr;
        }
        b.original.push_back(*v);
    }
    b.current = b.original;
    b.changed.assign(b.original.size(), false);
    b.originalDeleted = b.deleted = DbfFile::isDeleted(b.originalRecord);
    // Refreshes the cached bytes of the current row as well, so they match the original just
    // taken.
    if (r == recno)
        record = b.originalRecord;
    return &buffer.emplace(r, std::move(b)).first->second;
}

// Writes the value into a copy of the blank record and reads it back, so the buffer holds the
// value as the field stores it. The table itself is not changed.
std::optional<Value> WorkArea::Impl::normalise(int field, const Value& v)
{
    const FieldDef& def = table->fields()[field];
    // Type B counts as a memo only at width 10; at other widths it goes through the scratch
    // record.
    if (def.type == 'M' || def.type == 'G' || def.type == 'P' || (def.type == 'B' && def.width == 10))
        return v;  // memo: kept as given (written to the memo file at write time)
    QByteArray scratch = blank;
    if (!table->setValue(scratch, field, v)) {
        failTable();
        return std::nullopt;
    }
    auto back = table->value(scratch, field);
    if (!back)
        failTable();
    return back;
}

bool WorkArea::Impl::editField(int field, const Value& v)
{
    BufferedRow* b = ensureBuffered(recno);
    if (!b)
        return false;
    // If this fails, the row may stay buffered with no field changed; writeRow then drops it
    // without a write.
    auto n = normalise(field, v);
    if (!n)
        return false;
    b->current[std::size_t(field)] = *n;
    // Changed once edited, as the runtime marks a field written with its own value too.
    b->changed[std::size_t(field)] = true;
    return true;
}

// Keeps buffer and newRows in step, as movement over new rows walks newRows. Pointers to the entry
// are invalid afterwards.
void WorkArea::Impl::dropBuffered(qint64 r)
{
    buffer.erase(r);
    if (r < 0)
        newRows.erase(std::remove(newRows.begin(), newRows.end(), r), newRows.end());
}

// On failure the entry stays in the buffer, so the row can be corrected, forced or reverted.
CommitResult WorkArea::Impl::writeRow(qint64 r, bool force)
{
    CommitResult res;
    res.recno = r;
    BufferedRow* b = buffered(r);
    if (!b)
        return res;
    // With three fields and only the second edited, this holds one pair: index 1 and its current
    // value.
    FieldValues values;
    for (std::size_t i = 0; i < b->changed.size(); ++i)
        if (b->changed[i])
            values.emplace_back(int(i), b->current[i]);
    std::optional<std::uint32_t> written;
    if (b->isNew) {
        if (b->deleted) {
            // Appended and deleted in the buffer: never written.
            const bool wasCurrent = recno == r && !eof;
            dropBuffered(r);
            if (wasCurrent)
                settleEof(false);
            return res;
        }
        written = table->writeChecked(0, values, std::nullopt, nullptr);
    } else {
        // Empty when the deletion mark ends as it began: a row deleted and then recalled in the
        // buffer has nothing to write for it.
        const std::optional<bool> del =
            b->deleted != b->originalDeleted ? std::optional<bool>(b->deleted) : std::nullopt;
        if (values.empty() && !del) {
            dropBuffered(r);
            return res;
        }
        written = table->writeChecked(std::uint32_t(r), values, del, force ? nullptr : &b->originalRecord);
    }
    if (!written) {
        switch (table->errorKind()) {
        case TableError::UpdateConflict:
            res.status = CommitStatus::UpdateConflict;
            res.diskRecno = std::uint32_t(r);
            break;
        case TableError::DuplicateKey:
            res.status = CommitStatus::DuplicateKey;
            res.diskRecno = table->conflictRecno();
            res.tag = table->conflictTag();
            break;
        case TableError::LockFailed:
            res.status = CommitStatus::LockFailed;
            break;
        default:
            res.status = CommitStatus::Other;
            break;
        }
        // Taken before the disk row is read, since that read may set another error.
        res.message = table->lastError();
        if (res.diskRecno > 0) {
            QByteArray disk;
            if (table->readRecord(res.diskRecno, disk))
                for (int i = 0; i < table->fieldCount(); ++i) {
                    auto v = table->value(disk, i);
                    // An unreadable field adds an empty Value, so positions still match field
                    // numbers.
                    res.diskValues.push_back(v ? *v : Value());
                }
        }
        return res;
    }
    res.written = 1;
    const bool wasCurrent = recno == r && !eof;
    dropBuffered(r);
    // A new row at -1 may now be stored as 57, so the position must leave the old number, whose
    // entry is gone. The order is anchored again because the write may have changed the key.
    if (wasCurrent) {
        recno = qint64(*written);
        loadRecord(recno);
        needAnchor = true;
    }
    return res;
}

Buffering WorkArea::buffering() const { return d_->buffering; }

bool WorkArea::setBuffering(Buffering mode)
{
    if (mode == d_->buffering)
        return true;
    // Tests for entries rather than edits, so a buffered row without changes also blocks the
    // switch.
    if (!d_->buffer.empty())
        return d_->fail(QStringLiteral("%1: the buffer holds changes").arg(d_->alias));
    d_->buffering = mode;
    return true;
}

bool WorkArea::hasChanges() const
{
    for (const auto& [r, b] : d_->buffer) {
        if (b.isNew || b.deleted != b.originalDeleted)
            return true;
        for (bool c : b.changed)
            if (c)
                return true;
    }
    return false;
}

std::optional<RowState> WorkArea::rowState(qint64 r)
{
    if (r == 0) {
        if (!d_->hasRow())
            return std::nullopt;
        r = d_->recno;
    }
    BufferedRow* b = d_->buffered(r);
    if (!b)
        return std::nullopt;
    RowState s;
    s.isNew = b->isNew;
    s.deletionChanged = b->deleted != b->originalDeleted;
    s.changed = b->changed;
    return s;
}

// Stored rows come first, by ascending number as the map sorts them. New rows are taken from
// newRows because the map would give -3, -2, -1, the reverse of the order appended.
std::vector<qint64> WorkArea::changedRows() const
{
    std::vector<qint64> out;
    for (const auto& [r, b] : d_->buffer)
        if (r > 0)
            out.push_back(r);
    for (qint64 r : d_->newRows)
        out.push_back(r);
    return out;
}

// Stops at the first failure, and rows written before it stay written. If the third of three rows
// fails after two writes, the result carries that failure with written set to 2.
CommitResult WorkArea::write(bool allRows, bool force)
{
    Impl& d = *d_;
    CommitResult total;
    // A separate list is needed because writeRow erases entries from the buffer during the loop.
    std::vector<qint64> rows;
    if (allRows)
        rows = changedRows();
    else if (d.hasRow() && d.buffered(d.recno))
        rows.push_back(d.recno);
    for (qint64 r : rows) {
        CommitResult one = d.writeRow(r, force);
        if (!one.ok()) {
            one.written = total.written;
            d.lastCommit = one;
            d.error = one.message;
            return one;
        }
        total.written += one.written;
    }
    d.lastCommit = total;
    return total;
}

const CommitResult& WorkArea::lastCommit() const { return d_->lastCommit; }

int WorkArea::revert(bool allRows)
{
    Impl& d = *d_;
    std::vector<qint64> rows;
    if (allRows)
        rows = changedRows();
    else if (d.hasRow() && d.buffered(d.recno))
        rows.push_back(d.recno);
    // A new row has no stored version to return to, so losing the current one leads to end of
    // file; a stored row is reloaded instead.
    bool currentGone = false;
    for (qint64 r : rows) {
        if (r == d.recno && r < 0)
            currentGone = true;
        d.dropBuffered(r);
    }
    if (currentGone)
        d.settleEof(false);
    else if (d.hasRow() && d.recno > 0)
        d.loadRecord(d.recno);
    return int(rows.size());
}

std::optional<Value> WorkArea::oldValue(int field)
{
    Impl& d = *d_;
    if (field < 0 || field >= fieldCount()) {
        d.fail(QStringLiteral("%1: no field %2").arg(d.alias).arg(field + 1));
        return std::nullopt;
    }
    if (!d.hasRow())
        return d.blankValues[std::size_t(field)];
    if (BufferedRow* b = d.buffered(d.recno))
        return b->original[std::size_t(field)];
    // Without a buffer entry the row has no pending edits, so its present value is also the old
    // one.
    return d.fieldValue(field);
}

std::optional<Value> WorkArea::curValue(int field)
{
    Impl& d = *d_;
    if (field < 0 || field >= fieldCount()) {
        d.fail(QStringLiteral("%1: no field %2").arg(d.alias).arg(field + 1));
        return std::nullopt;
    }
    if (!d.hasRow() || d.recno < 0)
        return d.blankValues[std::size_t(field)];
    // Reads the table again instead of using the buffer or the cached record, so the result can
    // differ from both.
    QByteArray disk;
    if (!d.table->readRecord(std::uint32_t(d.recno), disk)) {
        d.failTable();
        return std::nullopt;
    }
    auto v = d.table->value(disk, field);
    if (!v)
        d.failTable();
    return v;
}

}  // namespace dufo
