// Running a query: the result structure, into a result set or a table, row by row, as values.
#include "platform/table/query/query_exec.h"

#include "platform/table/engine/record_io.h"

#include <QDir>

namespace dufo::query {

using namespace detail;

// --- running --------------------------------------------------------------------------------

std::optional<QList<FieldDef>> Query::resultFields(QString* error) const
{
    // Planning alone settles the result structure; execute() is not called, so no result table is
    // needed.
    Executor e(*spec_);
    if (!e.plan()) {
        if (error)
            *error = e.error();
        return std::nullopt;
    }
    return e.fields();
}

// The plan comes first because the table is created from the fields it works out. If execute()
// fails, the partly filled table is dropped with t, so the caller gets a finished result or
// nullptr.
std::unique_ptr<Table> Query::toTable(const QString& folder, const QString& alias, QString* error) const
{
    Executor e(*spec_);
    if (!e.plan()) {
        if (error)
            *error = e.error();
        return nullptr;
    }
    QString err;
    std::unique_ptr<Table> t = Table::createTemporary(folder, e.fields(), alias, &err);
    if (!t) {
        if (error)
            *error = err;
        return nullptr;
    }
    if (!e.execute(*t)) {
        if (error)
            *error = e.error();
        return nullptr;
    }
    return t;
}

WorkArea* Query::into(const QString& alias, QString* error) const
{
    if (!spec_->session) {
        if (error)
            *error = QStringLiteral("into(%1): the query has no data session").arg(alias);
        return nullptr;
    }
    return into(*spec_->session, alias, error);
}

// Rows normally go straight into the new cursor. When the area under this alias holds a table the
// query reads, creating the cursor first would pull that table away from the scan, so the result
// is staged in a scratch table and copied afterwards.
WorkArea* Query::into(DataSession& session, const QString& alias, QString* error) const
{
    auto failed = [&](const QString& text) -> WorkArea* {
        if (error)
            *error = text;
        return nullptr;
    };
    Executor e(*spec_);
    if (!e.plan())
        return failed(e.error());
    // A result set replacing one of the sources is made beside it first.
    bool collides = false;
    // Sources are recognised by table address, not by alias: what counts is whether the area's
    // table is the driver or a joined one.
    if (WorkArea* old = session.area(alias)) {
        const Table* t = &old->table();
        collides = spec_->from.table() == t;
        for (const auto& j : spec_->joins)
            collides = collides || j.source.table() == t;
    }
    if (!collides) {
        WorkArea* a = session.createCursor(alias, e.fields());
        if (!a)
            return failed(session.lastError());
        if (!e.execute(a->table())) {
            const QString text = e.error();
            static_cast<void>(session.close(alias));  // the result set is given up; text says why
            return failed(text);
        }
        a->goTop();
        return a;
    }
    QString err;
    std::unique_ptr<Table> staged = Table::createTemporary(scratchFolder(), e.fields(), alias, &err);
    if (!staged)
        return failed(err);
    // The query runs to its end before the old area is replaced, so a failing query leaves that
    // area as it was.
    if (!e.execute(*staged))
        return failed(e.error());
    // From here on the sources must not be read; the executor is only asked for fields(), a list
    // of its own.
    WorkArea* a = session.createCursor(alias, e.fields());
    if (!a)
        return failed(session.lastError());
    Table& t = a->table();
    bool memo = false;
    for (const FieldDef& f : e.fields())
        memo = memo || isMemoType(f.type);
    const std::uint32_t count = staged->recordCount();
    bool ok = true;
    if (count > 0) {
        ok = staged->scan(1, count, [&](std::uint32_t, QByteArrayView record) {
            if (!memo)
                return t.appendRecord(record).has_value();
            // Memo bytes in a record refer to the memo store of the table they were set through.
            // Each memo value is decoded through staged and set again through t, while a record
            // without memo fields is appended as it stands.
            QByteArray rec = record.toByteArray();
            for (int i = 0; i < e.fields().size(); ++i) {
                if (!isMemoType(e.fields()[i].type))
                    continue;
                const std::optional<Value> v = staged->value(record, i);
                if (!v || !t.setValue(rec, i, *v))
                    return false;
            }
            return t.appendRecord(rec).has_value();
        });
    }
    if (!ok || !t.flush()) {
        // Either table may have failed, so the target's error is tried first and then the staged
        // one's. The text is copied before close() because t belongs to the area being closed.
        const QString text = t.lastError().isEmpty() ? staged->lastError() : t.lastError();
        static_cast<void>(session.close(alias));  // the result set is given up; text says why
        return failed(text);
    }
    a->goTop();
    return a;
}

namespace {

// The records of a result table in turn, until the visit says stop. False, with the table's error
// or `visitError` once the visit has set it, when the table is not there or reading failed.
bool eachRecord(std::unique_ptr<Table> t, QString* error, const QString& visitError,
                const std::function<bool(Table&, std::uint32_t, QByteArrayView)>& visit)
{
    if (!t)
        return false;
    const std::uint32_t count = t->recordCount();
    if (count == 0)
        return true;
    bool stopped = false;
    const bool ok = t->scan(1, count, [&](std::uint32_t recno, QByteArrayView record) {
        stopped = !visit(*t, recno, record);
        return !stopped;
    });
    // A visit that asks to stop is a normal end: returning false on record 3 of 10 still gives
    // true here. Failure means a text in visitError, or a scan that ended without being told to.
    if (!visitError.isEmpty() || (!ok && !stopped)) {
        if (error)
            *error = visitError.isEmpty() ? t->lastError() : visitError;
        return false;
    }
    return true;
}

}  // namespace

// The whole result is written to a scratch table before the first visit, so stopping early saves
// visits but no query work.
bool Query::forEach(const std::function<bool(const Row&)>& visit, QString* error) const
{
    QString err;
    return eachRecord(toTable(scratchFolder(), QStringLiteral("QUERY"), error), error, err,
                      [&](Table& t, std::uint32_t recno, QByteArrayView record) {
                          // An unknown column name yields an empty value and a text in err.
                          // Testing err after the visit ends the loop at that row even when the
                          // visitor returned true.
                          OutputAccess access(t, record, recno, &err);
                          return visit(Row(&access)) && err.isEmpty();
                      });
}

bool Query::forEachRecord(const std::function<bool(const RecordView&)>& visit, QString* error) const
{
    // Made at the first record, because the table exists only inside eachRecord(), and then
    // reused.
    std::unique_ptr<RecordReader> reader;
    return eachRecord(toTable(scratchFolder(), QStringLiteral("QUERY"), error), error, {},
                      [&](Table& t, std::uint32_t, QByteArrayView record) {
                          if (!reader)
                              reader = std::make_unique<RecordReader>(t);
                          return visit(RecordView(*reader, record));
                      });
}

// No rows gives an empty vector; nullopt is kept for failure.
std::optional<std::vector<std::vector<Value>>> Query::rows(QString* error) const
{
    std::unique_ptr<Table> t = toTable(scratchFolder(), QStringLiteral("QUERY"), error);
    if (!t)
        return std::nullopt;
    std::vector<std::vector<Value>> out;
    const std::uint32_t count = t->recordCount();
    if (count == 0)
        return out;
    bool bad = false;
    const bool ok = t->scan(1, count, [&](std::uint32_t, QByteArrayView record) {
        std::vector<Value> row;
        for (int i = 0; i < t->fieldCount(); ++i) {
            std::optional<Value> v = t->value(record, i);
            // A value that cannot be decoded is flagged separately, so it counts as a failure
            // whatever scan() returns for a stopped visit.
            if (!v) {
                bad = true;
                return false;
            }
            row.push_back(std::move(*v));
        }
        out.push_back(std::move(row));
        return true;
    });
    if (!ok || bad) {
        if (error)
            *error = t->lastError();
        return std::nullopt;
    }
    return out;
}

}  // namespace dufo::query
