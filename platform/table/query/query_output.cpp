// A query's rows out: grouping keys and aggregates, projection into result records, order and distinct, the result written.
#include "platform/table/query/query_exec.h"

#include "platform/table/file/dbf_impl.h"
#include "platform/table/index/keys.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace dufo::query::detail {

// --- rows out -------------------------------------------------------------------------------

void Executor::identity(const Operand& op, std::string& out)
{
    // Fields that cannot be .NULL. are keyed from their stored bytes, without building a Value.
    // The leading type byte fixes the length that follows (the field width, 16 bytes for a number,
    // 4 for a date), so neighbouring parts of a group key cannot run together. A missing partner
    // is a single zero byte.
    if (op.isField() && !op.field().nullable) {
        const FieldRef& f = op.field();
        const char* rec = run_.row.rec[size_t(f.part)];
        if (!rec) {
            out.push_back('\0');
            return;
        }
        const char* p = rec + f.offset;
        switch (f.type) {
        case 'C':
            out.push_back('C');
            out.append(p, size_t(f.width));
            return;
        case 'N':
        case 'F': {
            std::int64_t plain;
            // Both branches must give the same integer for equal numbers: with two decimals, 12.5
            // and 12.50 both become 1250. The decoder's result is therefore brought to the field's
            // scale before its mantissa is taken.
            __int128 m;
            if (dbfimpl::plainNumber(p, f.width, f.decimals, plain))
                m = plain;
            else
                m = run_.value(f).number().withScale(std::min(f.decimals, 18)).mantissa();
            out.push_back('N');
            out.append(reinterpret_cast<const char*>(&m), sizeof m);
            return;
        }
        case 'D': {
            int d;
            if (!dbfimpl::plainDate(p, d)) {
                const QDate q = run_.value(f).date();
                // The date is packed as year, month, day, so 15 March 2024 becomes 20240315.
                // Invalid dates share 0.
                d = q.isValid() ? q.year() * 10000 + q.month() * 100 + q.day() : 0;
            }
            out.push_back('D');
            out.append(reinterpret_cast<const char*>(&d), sizeof d);
            return;
        }
        default: break;
        }
    }
    // .NULL. gets the same byte as a missing partner, so both fall into one group.
    if (!appendIdentity(op.evaluate(run_), out))
        out.push_back('\0');
}

// Packs the joined row as one presence byte, four recno bytes and the record for each part. A
// missing record still takes its full length, which keeps the layout fixed: records of 20 and 30
// bytes take 25 + 35 = 60. restoreRow() and the rowBytes_ sum in execute() must follow the same
// layout.
void Executor::saveRow(char* out) const
{
    for (size_t i = 0; i < run_.parts.size(); ++i) {
        const char* r = run_.row.rec[i];
        *out++ = r ? '\1' : '\0';
        std::memcpy(out, &run_.row.recno[i], sizeof(std::uint32_t));
        out += sizeof(std::uint32_t);
        if (r)
            std::memcpy(out, r, size_t(run_.parts[i].recordLength));
        out += run_.parts[i].recordLength;
    }
}

void Executor::restoreRow(const char* in)
{
    for (size_t i = 0; i < run_.parts.size(); ++i) {
        const bool present = *in++ != '\0';
        std::memcpy(&run_.row.recno[i], in, sizeof(std::uint32_t));
        in += sizeof(std::uint32_t);
        // The row points into the saved buffer instead of copying it, so it holds only until
        // groups_ adds another group and may move its storage.
        run_.row.rec[i] = present ? in : nullptr;
        in += run_.parts[i].recordLength;
    }
}

bool Executor::accumulate(std::uint32_t g, bool first)
{
    // Taken after find() has made room for the group; the next find() may move both arrays.
    Acc* accs = groups_.acc(g);
    Best* bests = groups_.best(g);
    for (size_t i = 0; i < cols_.size(); ++i) {
        const OutCol& c = cols_[i];
        switch (c.agg) {
        case Aggregate::None: break;
        case Aggregate::Count: {
            Acc& a = accs[accIndex_[i]];
            if (c.countRows || !c.op.evaluate(run_).isNull())
                ++a.n;
            break;
        }
        case Aggregate::Sum:
        case Aggregate::Avg:
            if (const std::optional<Decimal> d = c.op.number(run_)) {
                Acc& a = accs[accIndex_[i]];
                a.sum += *d;
                ++a.n;
            }
            break;
        case Aggregate::Min:
        case Aggregate::Max: {
            Value v = c.op.evaluate(run_);
            if (v.isNull())
                break;
            Best& b = bests[accIndex_[i]];
            // Candidates are compared by ascending sort key, so text follows the run's collation.
            // The key is kept beside the value, sparing a second encoding on the next row, and the
            // strict comparison keeps the earlier of two equal values.
            std::string k;
            appendSortKey(v, run_.textOrder, false, k);
            const bool better = b.value.isNull() || (c.agg == Aggregate::Min ? k < b.key : k > b.key);
            if (better) {
                b.value = std::move(v);
                b.key = std::move(k);
            }
            break;
        }
        }
    }
    // The row the other columns are made from: the last one, or the first when every such column
    // is grouped (the same in every row of the group).
    if (first || keepLast_)
        saveRow(groups_.row(g));
    return !run_.failed();
}

Value Executor::aggregateValue(const OutCol& c, std::uint32_t g)
{
    // The slot comes from the column's position, so c must be an element of cols_ itself, not a
    // copy.
    const int at = accIndex_[size_t(&c - cols_.data())];
    if (c.agg == Aggregate::Min || c.agg == Aggregate::Max)
        return groups_.best(g)[at].value;
    // n counts only rows with a value: 4, .NULL. and 6 give a sum of 10 over 2, an average of 5.
    // With none, COUNT gives 0 while SUM and AVG give .NULL.
    const Acc& a = groups_.acc(g)[at];
    switch (c.agg) {
    case Aggregate::Count: return Value(Decimal(static_cast<long long>(a.n)));
    case Aggregate::Sum: return a.n ? Value(a.sum) : Value();
    case Aggregate::Avg:
        return a.n ? Value(a.sum.divide(Decimal(static_cast<long long>(a.n)), c.def.decimals)) : Value();
    default: break;
    }
    return Value();
}

bool Executor::project(QByteArray& rec, std::int64_t group, bool noRows)
{
    rec = outBlank_;
    for (size_t i = 0; i < cols_.size(); ++i) {
        const OutCol& c = cols_[i];
        Value v;
        if (c.agg != Aggregate::None) {
            v = aggregateValue(c, std::uint32_t(group));
            if (v.isNull() && !c.def.nullable)
                continue;  // stays blank
        } else if (noRows) {
            continue;  // aggregates over no rows: the other columns stay blank
        } else if (c.rawCopy) {
            const FieldRef& f = c.op.field();
            const char* src = run_.row.rec[size_t(f.part)];
            // Without a partner the column keeps the blank bytes it got from outBlank_.
            if (src)
                std::memcpy(rec.data() + c.outOffset, src + f.offset, size_t(c.width));
            continue;
        } else {
            v = c.op.evaluate(run_);
            if (run_.failed())
                return false;
        }
        if (!out_->setValue(rec, int(i), v))
            return run_.fail(out_->lastError());
    }
    return true;
}

bool Executor::finalRow()
{
    if (grouped_) {
        keyBuf_.clear();
        for (const Operand& op : groupOps_)
            identity(op, keyBuf_);
        // Checked before find(), so a key from a failed evaluation never opens a group.
        if (run_.failed())
            return false;
        bool inserted = false;
        const std::uint32_t g = groups_.find(keyBuf_, &inserted);
        return accumulate(g, inserted);
    }
    QByteArray rec;
    if (!project(rec, -1))
        return false;
    return deliver(rec, nullptr);
}

bool Executor::finishGroups()
{
    bool noRows = false;
    // Without GROUP BY, aggregates over nothing still give one row, with COUNT 0. With GROUP BY,
    // no rows means no groups and an empty result.
    if (groups_.size() == 0 && spec_.groupBy.isEmpty()) {
        groups_.find({});  // aggregates over no rows: one row
        noRows = true;
    }
    QByteArray rec;
    std::string key;
    for (std::uint32_t g = 0; g < groups_.size(); ++g) {
        if (noRows)
            std::fill(run_.row.rec.begin(), run_.row.rec.end(), nullptr);
        else
            restoreRow(groups_.row(g));
        if (!project(rec, g, noRows))
            return false;
        key.clear();
        if (sortByGroup_) {
            for (const Operand& op : groupOps_)
                appendSortKey(op.evaluate(run_), run_.textOrder, false, key);
        }
        if (!deliver(rec, sortByGroup_ ? &key : nullptr))
            return false;
    }
    return !run_.failed();
}

// HAVING and DISTINCT act on the finished result record, in that order, so a row HAVING rejects is
// not remembered as seen. Dropping a row returns true; false means an error.
bool Executor::deliver(QByteArray& rec, std::string* groupKey)
{
    if (spec_.having) {
        QString err;
        OutputAccess access(*out_, rec, 0, &err);
        const bool keep = spec_.having(Row(&access));
        if (!err.isEmpty())
            return run_.fail(err);
        if (!keep)
            return true;
    }
    if (spec_.distinct) {
        std::string id(rec.constData() + 1, size_t(rec.size() - 1));
        for (int i = 0; i < outFields_.size(); ++i) {
            if (isMemoType(outFields_[i].type)) {
                const std::optional<Value> v = out_->value(rec, i);
                if (v)
                    appendIdentity(*v, id);
            }
        }
        if (!seen_.insert(std::move(id)).second)
            return true;
    }
    if (!buffered_) {
        if (!out_->appendRecord(rec))
            return run_.fail(out_->lastError());
        ++outCount_;
        return true;
    }
    recs_.insert(recs_.end(), rec.begin(), rec.end());
    if (groupKey) {
        keys_.append(*groupKey);
    } else {
        for (size_t k = 0; k < orderCols_.size(); ++k) {
            // N columns in their usual form: the key straight from the bytes
            const OutCol& c = cols_[size_t(orderCols_[k])];
            std::int64_t m = 0;
            const int scale = c.def.decimals;
            if ((c.def.type == 'N' || c.def.type == 'F') && !c.def.nullable && c.width > 0 &&
                dbfimpl::plainNumber(rec.constData() + c.outOffset, c.width, scale, m)) {
                // Rows of one column may take this path or appendSortKey() below, so both
                // encodings must sort together. start limits the complement for a descending key
                // to this component, leaving earlier ones as they are.
                const size_t start = keys_.size();
                char buf[keys::kMaxNumberSize];
                keys_.push_back('\1');
                keys_.append(buf, size_t(keys::writeNumber(m, scale, buf)));
                if (orderDesc_[k])
                    for (size_t i = start; i < keys_.size(); ++i)
                        keys_[i] = char(~static_cast<unsigned char>(keys_[i]));
                continue;
            }
            const std::optional<Value> v = out_->value(rec, orderCols_[k]);
            if (!v)
                return run_.fail(out_->lastError());
            appendSortKey(*v, run_.textOrder, orderDesc_[k], keys_);
        }
    }
    // Stores where the row's key ends; it begins where the previous one ended. Keys of 5 and 3
    // bytes give 5 and 8.
    keyOffsets_.push_back(keys_.size());
    ++outCount_;
    return true;
}

bool Executor::writeOut()
{
    if (!buffered_)
        return true;
    const size_t n = keyOffsets_.size();
    const size_t len = size_t(outBlank_.size());
    std::vector<std::uint32_t> idx(n);
    std::iota(idx.begin(), idx.end(), 0u);
    auto keyAt = [&](std::uint32_t i) {
        const size_t from = i == 0 ? 0 : keyOffsets_[i - 1];
        return std::string_view(keys_.data() + from, keyOffsets_[i] - from);
    };
    // Only the indexes move. Equal keys fall back to the index, which keeps rows in the order they
    // were delivered, something std::sort does not promise by itself.
    std::sort(idx.begin(), idx.end(), [&](std::uint32_t a, std::uint32_t b) {
        const int c = keyAt(a).compare(keyAt(b));
        return c != 0 ? c < 0 : a < b;
    });
    for (std::uint32_t i : idx) {
        if (!out_->appendRecord(QByteArrayView(recs_.data() + size_t(i) * len, qsizetype(len))))
            return run_.fail(out_->lastError());
    }
    return true;
}

// Meant for one run per Executor, after plan(): accIndex_ and rowBytes_ are added to here, not
// reset.
bool Executor::execute(Table& out)
{
    out_ = &out;
    outBlank_ = out.blankRecord();
    for (int i = 0; i < int(cols_.size()); ++i) {
        OutCol& c = cols_[size_t(i)];
        c.outOffset = out.file().fieldOffset(i);
        c.width = int(out.file().fieldBytes(QByteArrayView(outBlank_), i).size());
        // A raw copy takes c.width bytes from the source, so with unequal widths it would cut the
        // field or read into its neighbour. Such columns go through evaluate() and setValue().
        if (c.rawCopy && c.op.field().width != c.width)
            c.rawCopy = false;
    }
    buffered_ = !orderCols_.empty() || sortByGroup_;
    if (grouped_) {
        size_t accs = 0, bests = 0;
        // MIN and MAX are numbered apart from the other aggregates, since they live in another
        // array: a plain column, SUM, MIN and COUNT get -1, 0, 0 and 1.
        for (const OutCol& c : cols_) {
            if (c.agg == Aggregate::Min || c.agg == Aggregate::Max)
                accIndex_.push_back(int(bests++));
            else if (c.agg != Aggregate::None)
                accIndex_.push_back(int(accs++));
            else
                accIndex_.push_back(-1);
        }
        for (const Part& p : run_.parts)
            rowBytes_ += 1 + sizeof(std::uint32_t) + size_t(p.recordLength);
        groups_.init(accs, bests, rowBytes_);
    }
    // Hash joins need their tables complete before the first driver row looks for partners.
    for (JoinPlan& j : joins_) {
        if (j.tag.isEmpty() && !buildHash(j))
            return false;
    }
    if (!scanDriver())
        return false;
    if (grouped_ && !finishGroups())
        return false;
    if (!writeOut())
        return false;
    if (!out.flush())
        return run_.fail(out.lastError());
    return !run_.failed();
}

}  // namespace dufo::query::detail
