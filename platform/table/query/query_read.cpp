// A query's reading: the driving source scanned (or read through a tag), joins by tag or by hash.
#include "platform/table/query/query_exec.h"

#include "platform/table/file/dbf_impl.h"
#include "platform/table/index/keys.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace dufo::query::detail {

// --- reading --------------------------------------------------------------------------------

std::optional<std::vector<std::uint32_t>> Executor::tagCandidates()
{
    // No value means that the table has to be scanned, while an empty list means that no row can
    // match. The list may hold too many rows, since each is tested again, but it must not miss
    // one; the refusals below follow from that.
    if (spec_.scanOnly)
        return std::nullopt;
    Part& p = run_.parts[0];
    if (!p.table->hasIndex())
        return std::nullopt;
    const std::vector<TagDef> tags = p.table->tags();
    const CondNode* best = nullptr;
    QString bestTag;
    FieldRef bestField;
    for (const auto& node : driverNodes_) {
        using Op = CondNode::Op;
        if (node->op != Op::Eq && node->op != Op::In && node->op != Op::Between)
            continue;
        // The limit of 1 resolves the name within the driving source.
        const FieldRef f = run_.resolve(node->field, 1);
        if (!f.valid() || f.nullable)
            continue;
        const FieldDef& def = p.table->fields().at(f.field);
        const bool text = def.type == 'C';
        // Text is searched by equality only: a range would depend on the tag sorting as the query
        // does.
        if (text && (node->op == Op::Between || def.binary))
            continue;
        if (!(text || def.type == 'N' || def.type == 'F' || def.type == 'I' || def.type == 'D' ||
              def.type == 'L'))
            continue;
        bool typesOk = true;
        for (const Value& v : node->values) {
            if (def.type == 'D' && v.type() != Value::Type::Date)
                typesOk = false;
        }
        if (!typesOk)
            continue;
        for (const TagDef& t : tags) {
            // A tag with a FOR condition leaves rows out, so matches could be missed.
            if (!t.forExpr.trimmed().isEmpty())
                continue;
            const QString key = t.keyExpr.trimmed();
            // The key must be the bare field, with or without the alias; a tag over an expression
            // holds other values.
            if (key.compare(def.name, Qt::CaseInsensitive) != 0 &&
                key.compare(p.alias + u'.' + def.name, Qt::CaseInsensitive) != 0)
                continue;
            // The first usable condition is kept, except that Eq or In replaces a Between, which
            // tends to select more rows.
            if (!best || (best->op == Op::Between && node->op != Op::Between)) {
                best = node.get();
                bestTag = t.name;
                bestField = f;
            }
            break;
        }
    }
    if (!best)
        return std::nullopt;
    const FieldDef& def = p.table->fields().at(bestField.field);
    auto keyOf = [&](const Value& v) {
        if (def.type == 'C') {
            // Keys of a text field have its full width, so AB is searched in a field of 5 as AB
            // and three spaces. A longer value is cut, and the later test of the condition decides
            // about the rows found.
            QString t = v.text().left(def.width);
            t = t.leftJustified(def.width, u' ');
            return p.table->seekKey(bestTag, Value(t));
        }
        return p.table->seekKey(bestTag, v);
    };
    // Rows read through a tag are scattered over the table: beyond a fraction of it a scan is
    // cheaper (the entries collected are then dropped and the rows are scanned instead).
    const std::size_t limit = std::max<std::size_t>(256, p.table->file().recordCount() / 512);
    std::vector<std::uint32_t> recnos;
    bool more = false;
    if (best->op == CondNode::Op::Between) {
        const QByteArray lo = keyOf(best->values[0]);
        const QByteArray hi = keyOf(best->values[1]);
        if (!p.table->collect(bestTag, lo, hi, recnos, limit, &more))
            return std::nullopt;  // the index failed: read everything instead
    } else {
        for (const Value& v : best->values) {
            const QByteArray key = keyOf(v);
            // All values share one limit: with 200 of 256 rows collected, the next may add 56. The
            // min keeps the unsigned subtraction from wrapping.
            if (!p.table->collect(bestTag, key, key, recnos, limit - std::min(limit, recnos.size()), &more))
                return std::nullopt;
            if (more)
                break;
        }
    }
    // A list cut off at the limit is incomplete and cannot be used.
    if (more)
        return std::nullopt;
    // Ascending order lets scanDriver() join neighbours into blocks and subtract without wrapping.
    // Removing duplicates keeps a value repeated in In from returning its rows twice.
    std::sort(recnos.begin(), recnos.end());
    recnos.erase(std::unique(recnos.begin(), recnos.end()), recnos.end());
    return recnos;
}

bool Executor::scanDriver()
{
    Part& p = run_.parts[0];
    if (std::optional<std::vector<std::uint32_t>> recnos = tagCandidates()) {
        // Rows close together are read as one block; the rows between them are tested like all
        // others (every condition, the tag's too, is tested on each row).
        constexpr std::uint32_t kGap = 16;
        QByteArray rec;
        bool stopped = false;
        for (size_t i = 0; i < recnos->size() && !stopped;) {
            size_t j = i;
            // The gap is measured between neighbours: 10, 20, 30 and 100 give the block 10 to 30
            // and the single row 100.
            while (j + 1 < recnos->size() && (*recnos)[j + 1] - (*recnos)[j] <= kGap)
                ++j;
            const std::uint32_t from = (*recnos)[i], to = (*recnos)[j];
            i = j + 1;
            if (from == to) {
                if (!p.table->readRecord(from, rec))
                    return run_.fail(p.table->lastError());
                stopped = !visitDriver(from, rec.constData());
                continue;
            }
            const bool ok = p.table->scan(from, to, [&](std::uint32_t recno, QByteArrayView record) {
                stopped = !visitDriver(recno, record.constData());
                return !stopped;
            });
            // The scan also ends early when the callback asks for it; stopped tells that from a
            // failed read, whose error comes from the table.
            if (!ok && !stopped)
                return run_.fail(p.table->lastError());
        }
        return !run_.failed();
    }
    const std::uint32_t count = p.table->recordCount();
    if (count == 0)
        return true;
    bool stopped = false;
    // Record numbers start at 1, and the count was taken before reading, so it bounds the scan.
    const bool ok = p.table->scan(1, count, [&](std::uint32_t recno, QByteArrayView record) {
        if (!visitDriver(recno, record.constData())) {
            stopped = true;
            return false;
        }
        return true;
    });
    if (!ok && !stopped)
        return run_.fail(p.table->lastError());
    return !run_.failed();
}

bool Executor::passes(int stage)
{
    // False means either a rejected row or a failed test; callers ask run_.failed() to tell them
    // apart.
    for (const auto& c : stages_[size_t(stage)]) {
        if (!c->test(run_))
            return false;
    }
    return true;
}

// Returns false to stop (on an error).
bool Executor::visitDriver(std::uint32_t recno, const char* rec)
{
    // Deleted rows are counted too, as this comes before the check of the deletion mark in the
    // first byte.
    ++scanned_;
    if (run_.parts[0].hideDeleted && rec[0] == '*')
        return true;
    // The pointer is borrowed from the reader's buffer and holds only while this row is being
    // processed.
    run_.row.rec[0] = rec;
    run_.row.recno[0] = recno;
    if (!passes(0))
        return !run_.failed();
    return level(1);
}

bool Executor::level(int part)
{
    // Each level gives one part its row and calls the next, like nested loops. Past the last part
    // the combined row is complete.
    if (part == int(run_.parts.size()))
        return finalRow();
    JoinPlan& j = joins_[size_t(part - 1)];
    const Part& p = run_.parts[size_t(part)];
    bool any = false;
    auto step = [&](const char* rec, std::uint32_t recno) {
        run_.row.rec[size_t(part)] = rec;
        run_.row.recno[size_t(part)] = recno;
        // Set before the conditions are tested: a row that matched by key but was rejected still
        // counts as a match, so a left join adds no empty row for it.
        any = true;
        if (!passes(part))
            return !run_.failed();
        return level(part + 1);
    };
    if (!j.tag.isEmpty()) {
        if (!matchesByTag(j))
            return false;
        // copies: deeper levels may run this level's join again
        const std::vector<QByteArray> found = std::move(j.found);
        const std::vector<std::uint32_t> recnos = std::move(j.foundRecnos);
        for (size_t i = 0; i < found.size(); ++i) {
            if (!step(found[i].constData(), recnos[i]))
                return false;
        }
    } else {
        // The buffer is shared by all levels. That works because it is not needed after the
        // lookup, before step() goes deeper and overwrites it.
        keyBuf_.clear();
        bool nullKey = false;
        for (const Operand& op : j.left) {
            const Value v = op.evaluate(run_);
            if (!appendIdentity(v, keyBuf_))
                nullKey = true;
        }
        if (run_.failed())
            return false;
        if (!nullKey) {
            // Relies on buildHash() having filled the hash for this join.
            const auto it = j.hash.find(keyBuf_);
            if (it != j.hash.end()) {
                for (std::uint32_t idx : it->second) {
                    // Records lie back to back, so with a record length of 50 index 3 starts at
                    // byte 150.
                    if (!step(j.store.data() + size_t(idx) * size_t(p.recordLength), j.storeRecnos[idx]))
                        return false;
                }
            }
        }
    }
    // A left join without a match goes on with an empty row, and the conditions of this stage can
    // still reject it.
    if (!any && j.kind == JoinKind::Left) {
        run_.row.rec[size_t(part)] = nullptr;
        run_.row.recno[size_t(part)] = 0;
        if (!passes(part))
            return !run_.failed();
        return level(part + 1);
    }
    return true;
}

bool Executor::matchesByTag(JoinPlan& j)
{
    // True with nothing found means no match; false is kept for errors.
    j.found.clear();
    j.foundRecnos.clear();
    Value v = j.left[0].evaluate(run_);
    if (run_.failed())
        return false;
    // .NULL. matches no row, so the index is not asked.
    if (v.isNull())
        return true;
    const Part& p = run_.parts[size_t(j.part)];
    if (j.padWidth >= 0 && v.type() == Value::Type::Text)
        v = Value(v.text().left(j.padWidth).leftJustified(j.padWidth, u' '));
    // The order is opened on first use and kept in the plan for the following rows.
    if (!j.order) {
        j.order = p.table->order(j.tag, false);
        if (!j.order)
            return run_.fail(p.table->lastError());
    }
    const QByteArray key = p.table->seekKey(j.tag, v);
    std::vector<std::uint32_t> recnos;
    // Equal ends of the range collect the entries with exactly this key.
    if (!j.order->collect(key, key, recnos))
        return run_.fail(p.table->lastError());
    QByteArray rec;
    for (std::uint32_t r : recnos) {
        if (!p.table->readRecord(r, rec))
            return run_.fail(p.table->lastError());
        // The tag can list deleted records as well, so the mark is checked on the record itself.
        if (p.hideDeleted && rec[0] == '*')
            continue;
        j.found.push_back(rec);
        j.foundRecnos.push_back(r);
    }
    return true;
}

bool Executor::buildHash(JoinPlan& j)
{
    Part& p = run_.parts[size_t(j.part)];
    const std::uint32_t count = p.table->recordCount();
    if (count == 0)
        return true;
    // Room for the whole table, an upper bound, as deleted rows and those with a .NULL. key are
    // not stored.
    j.store.reserve(size_t(count) * size_t(p.recordLength));
    std::string key;
    bool ok = p.table->scan(1, count, [&](std::uint32_t recno, QByteArrayView record) {
        if (p.hideDeleted && record[0] == '*')
            return true;
        // The operands read through run_.row, so the part must point to the scanned record before
        // its keys are evaluated.
        run_.row.rec[size_t(j.part)] = record.constData();
        run_.row.recno[size_t(j.part)] = recno;
        key.clear();
        for (const Operand& op : j.right) {
            if (!appendIdentity(op.evaluate(run_), key))
                return !run_.failed();  // a .NULL. key matches nothing
        }
        if (run_.failed())
            return false;
        // The index is the position in both store and storeRecnos, taken before either grows. Rows
        // with equal keys share one list, in record order.
        const auto idx = std::uint32_t(j.storeRecnos.size());
        j.store.insert(j.store.end(), record.begin(), record.end());
        j.storeRecnos.push_back(recno);
        j.hash[key].push_back(idx);
        return true;
    });
    // The pointer leads into the scan's buffer, which must not be used once the scan is over.
    run_.row.rec[size_t(j.part)] = nullptr;
    // Checked before ok, because a failed key also ends the scan and its error should not give way
    // to the table's.
    if (run_.failed())
        return false;
    if (!ok)
        return run_.fail(p.table->lastError());
    return true;
}

}  // namespace dufo::query::detail
