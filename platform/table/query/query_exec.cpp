// Running a query: plan (sources, columns, conditions, joins), read, join, group, sort, write.
#include "platform/table/query/query_impl.h"

#include "platform/table/file/dbf_impl.h"
#include "platform/table/index/keys.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

namespace dufo::query {

using namespace detail;

namespace {

bool isMemoType(char t)
{
    return t == 'M' || t == 'G' || t == 'P';
}

int highestPart(std::uint64_t mask, int parts)
{
    if (mask == ~std::uint64_t(0))
        return parts - 1;
    int h = 0;
    for (int i = 0; i < 64; ++i) {
        if (mask & (std::uint64_t(1) << i))
            h = i;
    }
    return std::min(h, parts - 1);
}

// Flattens top-level ANDs.
void conjuncts(const std::shared_ptr<const CondNode>& n, std::vector<std::shared_ptr<const CondNode>>& out)
{
    if (n->op == CondNode::Op::And) {
        for (const auto& k : n->kids)
            conjuncts(k, out);
    } else {
        out.push_back(n);
    }
}

// Where rows(), forEach() and staged results put their private tables: a memory-backed folder
// when there is one (creating a table syncs it to disk, which such a table does not need).
QString scratchFolder()
{
    static const QString folder = [] {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        QStringList candidates;
        if (!runtime.isEmpty())
            candidates << QString::fromLocal8Bit(runtime);
        candidates << QStringLiteral("/dev/shm");
        for (const QString& c : candidates) {
            const QFileInfo fi(c);
            if (fi.isDir() && fi.isWritable())
                return c;
        }
        return QDir::tempPath();
    }();
    return folder;
}

// A result row for having() and forEach(): decoded from the result table's record.
class OutputAccess : public RowAccess {
public:
    OutputAccess(Table& table, QByteArrayView record, std::uint32_t recno, QString* error)
        : t_(table), rec_(record), recno_(recno), error_(error) {}
    Value value(QStringView name) const override
    {
        const int f = t_.fieldIndex(name);
        if (f < 0) {
            if (error_ && error_->isEmpty())
                *error_ = QStringLiteral("unknown result column %1").arg(name);
            return Value();
        }
        const std::optional<Value> v = t_.value(rec_, f);
        return v ? *v : Value();
    }
    bool has(QStringView) const override { return true; }
    std::uint32_t recno(QStringView) const override { return recno_; }
    bool deleted(QStringView) const override { return !rec_.isEmpty() && rec_[0] == '*'; }

private:
    Table& t_;
    QByteArrayView rec_;
    std::uint32_t recno_;
    QString* error_;
};

struct OutCol {
    Column::Kind kind = Column::Kind::Field;
    Aggregate agg = Aggregate::None;
    Operand op;
    bool countRows = false;  // COUNT() without operand
    FieldDef def;
    bool rawCopy = false;
    int outOffset = 0;
    int width = 0;
};

struct Acc {
    Decimal sum;
    qint64 n = 0;
};

struct Best {  // MIN and MAX
    Value value;
    std::string key;
};

// The groups of a grouped query: an open-addressing table over the group keys, and per group
// fixed-size state in flat arrays (the aggregates, the last row's records), so that a row costs
// a probe and a few copies.
class Groups {
public:
    void init(size_t accs, size_t bests, size_t rowBytes)
    {
        accs_ = accs;
        bests_ = bests;
        rowBytes_ = rowBytes;
        slots_.assign(1024, Slot{});
    }
    size_t size() const { return count_; }
    std::uint32_t find(std::string_view key, bool* inserted = nullptr)
    {
        const std::uint64_t h64 = std::hash<std::string_view>{}(key);
        const auto h = std::uint32_t(h64 ^ (h64 >> 32));
        const size_t mask = slots_.size() - 1;
        for (size_t i = size_t(h64) & mask;; i = (i + 1) & mask) {
            Slot& s = slots_[i];
            if (s.group == 0) {
                const auto g = std::uint32_t(count_++);
                s = Slot{h, g + 1, std::uint32_t(keys_.size()), std::uint32_t(key.size())};
                keys_.append(key);
                accs.resize(accs.size() + accs_);
                bests.resize(bests.size() + bests_);
                rows.resize(rows.size() + rowBytes_, '\0');
                if (count_ * 2 > slots_.size())
                    grow();
                if (inserted)
                    *inserted = true;
                return g;
            }
            if (s.hash == h && s.keyLength == key.size() &&
                std::memcmp(keys_.data() + s.keyOffset, key.data(), key.size()) == 0) {
                if (inserted)
                    *inserted = false;
                return s.group - 1;
            }
        }
    }
    Acc* acc(std::uint32_t g) { return accs.data() + size_t(g) * accs_; }
    Best* best(std::uint32_t g) { return bests.data() + size_t(g) * bests_; }
    char* row(std::uint32_t g) { return rows.data() + size_t(g) * rowBytes_; }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t group = 0;  // index + 1; 0 = free
        std::uint32_t keyOffset = 0;
        std::uint32_t keyLength = 0;
    };
    void grow()
    {
        std::vector<Slot> next(slots_.size() * 2);
        const size_t mask = next.size() - 1;
        for (const Slot& s : slots_) {
            if (s.group == 0)
                continue;
            const std::string_view key(keys_.data() + s.keyOffset, s.keyLength);
            size_t i = size_t(std::hash<std::string_view>{}(key)) & mask;
            while (next[i].group != 0)
                i = (i + 1) & mask;
            next[i] = s;
        }
        slots_.swap(next);
    }
    size_t accs_ = 0, bests_ = 0, rowBytes_ = 0, count_ = 0;
    std::vector<Slot> slots_;
    std::string keys_;
    std::vector<Acc> accs;
    std::vector<Best> bests;
    std::vector<char> rows;
};

struct JoinPlan {
    int part = 0;
    JoinKind kind = JoinKind::Inner;
    std::vector<Operand> left;
    std::vector<Operand> right;
    // index join
    QString tag;
    std::optional<TableOrder> order;
    int padWidth = -1;  // a tag on a bare text field: the left value padded or cut to it
    std::vector<QByteArray> found;
    std::vector<std::uint32_t> foundRecnos;
    // hash join
    std::unordered_map<std::string, std::vector<std::uint32_t>> hash;
    std::vector<char> store;
    std::vector<std::uint32_t> storeRecnos;
};

class Executor {
public:
    explicit Executor(const Query::Spec& spec) : spec_(spec) {}

    bool plan();
    const QList<FieldDef>& fields() const { return outFields_; }
    // Writes the result rows into `out` (an empty table with fields()).
    bool execute(Table& out);
    const QString& error() const { return run_.error; }

private:
    bool planParts();
    bool planColumns();
    bool planGroups();
    bool planConditions();
    bool planJoins();
    bool planOrder();

    bool scanDriver();
    bool visitDriver(std::uint32_t recno, const char* rec);
    bool level(int part);
    bool passes(int stage);
    bool finalRow();
    bool buildHash(JoinPlan& j);
    bool matchesByTag(JoinPlan& j);
    std::optional<std::vector<std::uint32_t>> tagCandidates();

    // group: the group's index when projecting a group, -1 for a plain row.
    bool project(QByteArray& rec, std::int64_t group, bool noRows = false);
    void identity(const Operand& op, std::string& out);
    bool accumulate(std::uint32_t g, bool first);
    Value aggregateValue(const OutCol& c, std::uint32_t g);
    bool finishGroups();
    bool deliver(QByteArray& rec, std::string* groupKey);
    bool writeOut();

    void saveRow(char* out) const;
    void restoreRow(const char* in);

    const Query::Spec& spec_;
    Run run_;
    std::vector<OutCol> cols_;
    QList<FieldDef> outFields_;
    bool grouped_ = false;
    std::vector<Operand> groupOps_;
    std::vector<std::vector<std::unique_ptr<CompiledCond>>> stages_;
    std::vector<std::shared_ptr<const CondNode>> driverNodes_;  // stage-0 conjuncts
    std::vector<JoinPlan> joins_;
    std::vector<int> orderCols_;
    std::vector<bool> orderDesc_;
    bool sortByGroup_ = false;

    // running
    Table* out_ = nullptr;
    QByteArray outBlank_;
    Groups groups_;
    std::vector<int> accIndex_;   // per column: its slot among the group's Acc (or Best), -1
    bool keepLast_ = true;        // a column needs the group's last row
    size_t rowBytes_ = 0;
    std::string keyBuf_;
    bool buffered_ = false;
    std::vector<char> recs_;
    std::vector<std::size_t> keyOffsets_;
    std::string keys_;
    std::unordered_set<std::string> seen_;
    std::size_t outCount_ = 0;
    std::uint64_t scanned_ = 0;
};

// --- planning -------------------------------------------------------------------------------

bool Executor::plan()
{
    return planParts() && planColumns() && planGroups() && planConditions() && planJoins() &&
           planOrder();
}

bool Executor::planParts()
{
    std::vector<const Source*> sources{&spec_.from};
    for (const auto& j : spec_.joins)
        sources.push_back(&j.source);
    if (sources.size() > 63)
        return run_.fail(QStringLiteral("too many joined sources"));
    for (size_t i = 0; i < sources.size(); ++i) {
        const Source& s = *sources[i];
        if (!s.table())
            return run_.fail(s.error().isEmpty() ? QStringLiteral("a query source has no table")
                                                 : s.error());
        Part p;
        p.table = s.table();
        p.alias = s.alias();
        p.hideDeleted = s.hidesDeleted();
        p.optional = i > 0 && spec_.joins[i - 1].kind == JoinKind::Left;
        p.recordLength = p.table->file().recordLength();
        p.codePage = p.table->file().codePage();
        p.blank = p.table->blankRecord();
        if (run_.partOf(p.alias) >= 0)
            return run_.fail(QStringLiteral("alias %1 is used twice in a query").arg(p.alias));
        run_.parts.push_back(p);
    }
    run_.row.rec.assign(run_.parts.size(), nullptr);
    run_.row.recno.assign(run_.parts.size(), 0);
    run_.variables = spec_.variables;
    if (spec_.textOrder)
        run_.textOrder = *spec_.textOrder;
    else if (spec_.session)
        run_.textOrder = spec_.session->settings().collation == SessionCollation::Machine
                             ? TextOrder::Machine
                             : TextOrder::Czech;
    run_.exact = spec_.session ? spec_.session->settings().exact : false;
    return true;
}

bool Executor::planColumns()
{
    std::vector<Column> columns = spec_.columns;
    if (!spec_.columnsGiven) {
        for (const FieldDef& f : run_.parts[0].table->fields())
            columns.push_back(col(f.name));
    }
    if (columns.empty())
        return run_.fail(QStringLiteral("a query without result columns"));
    const int all = int(run_.parts.size());
    int position = 0;
    for (const Column& c : columns) {
        ++position;
        OutCol o;
        o.kind = c.kind();
        o.agg = c.aggregate();
        QString name = c.name();
        if (o.agg != Aggregate::None) {
            static const char* const prefix[] = {"", "SUM", "CNT", "MIN", "MAX", "AVG"};
            const QString kind = QString::fromLatin1(prefix[int(o.agg)]);
            if (c.source().isEmpty()) {
                if (o.agg != Aggregate::Count)
                    return run_.fail(kind + QStringLiteral(" needs an operand"));
                o.countRows = true;
                if (name.isEmpty())
                    name = QStringLiteral("CNT");
            } else {
                if (!o.op.compile(run_, c.source(), 0, all, c.variables(), kind))
                    return false;
                if (name.isEmpty()) {
                    name = o.op.isField()
                               ? kind + u'_' + run_.parts[size_t(o.op.field().part)].table->fields().at(o.op.field().field).name
                               : kind + u'_' + QString::number(position);
                    name = name.left(10);
                }
            }
            if (c.def()) {
                o.def = *c.def();
            } else if (o.agg == Aggregate::Count) {
                o.def.type = 'N';
                o.def.width = 10;
            } else {
                if (!o.op.isField())
                    return run_.fail(QStringLiteral("%1 of an expression needs a type (column %2)").arg(kind, name));
                const FieldDef& src = run_.parts[size_t(o.op.field().part)].table->fields().at(o.op.field().field);
                const bool numeric = src.type == 'N' || src.type == 'F' || src.type == 'I' ||
                                     src.type == 'Y' || src.type == 'B';
                const int w = src.type == 'I' ? 10 : (src.type == 'Y' || src.type == 'B' ? 20 : src.width);
                const int d = src.type == 'Y' ? 4 : src.decimals;
                if ((o.agg == Aggregate::Sum || o.agg == Aggregate::Avg) && !numeric)
                    return run_.fail(QStringLiteral("%1 of field %2 that is not numeric").arg(kind, src.name));
                if (o.agg == Aggregate::Sum) {
                    o.def.type = 'N';
                    o.def.width = std::min(w + 6, 20);
                    o.def.decimals = d;
                } else if (o.agg == Aggregate::Avg) {
                    o.def.type = 'N';
                    o.def.decimals = std::min(d + 4, 18);
                    o.def.width = std::max(std::min(w + 4, 20), o.def.decimals + 2);
                } else {
                    o.def = src;
                    o.def.nullable = false;
                }
            }
            // .NULL. when no value: over no rows at all, or when the operand may be .NULL.
            if (o.agg != Aggregate::Count) {
                const bool mayBeNull = !o.op.isField() || o.op.field().nullable ||
                                       run_.parts[size_t(o.op.field().part)].optional;
                o.def.nullable = spec_.groupBy.isEmpty() || mayBeNull;
            }
        } else if (o.kind == Column::Kind::Field) {
            if (!o.op.compile(run_, c.source(), 0, all, nullptr, QStringLiteral("column")) || !o.op.isField())
                return run_.fail(QStringLiteral("unknown field %1").arg(c.source()));
            const FieldRef& f = o.op.field();
            const Part& part = run_.parts[size_t(f.part)];
            const FieldDef& src = part.table->fields().at(f.field);
            o.def = c.def() ? *c.def() : src;
            if (c.def())
                o.def.binary = src.binary && o.def.type == src.type;
            o.def.nullable = src.nullable || part.optional;
            o.rawCopy = !c.def() && !src.nullable && !part.optional && !isMemoType(src.type) &&
                        (src.binary || src.type != 'C' || part.codePage == CodePage::Windows1250);
            if (name.isEmpty())
                name = src.name;
        } else if (o.kind == Column::Kind::Expression) {
            if (!o.op.compile(run_, c.source(), 0, all, c.variables(), QStringLiteral("column ") + name))
                return false;
            o.def = *c.def();
        } else {
            o.op.setCallable(run_, c.function());
            o.def = *c.def();
        }
        o.def.name = name.toUpper();
        if (o.def.name.isEmpty())
            return run_.fail(QStringLiteral("result column %1 has no name").arg(position));
        for (const OutCol& other : cols_) {
            if (other.def.name == o.def.name)
                return run_.fail(QStringLiteral("result column %1 appears twice (use as())").arg(o.def.name));
        }
        outFields_.append(o.def);
        cols_.push_back(std::move(o));
    }
    return true;
}

bool Executor::planGroups()
{
    bool anyAgg = false;
    for (const OutCol& c : cols_)
        anyAgg = anyAgg || c.agg != Aggregate::None;
    grouped_ = anyAgg || !spec_.groupBy.isEmpty();
    const int all = int(run_.parts.size());
    std::vector<int> groupedCols;
    for (const QString& name : spec_.groupBy) {
        const QString n = name.trimmed().toUpper();
        const OutCol* hit = nullptr;
        for (const OutCol& c : cols_) {
            if (c.def.name == n)
                hit = &c;
        }
        if (hit) {
            if (hit->agg != Aggregate::None)
                return run_.fail(QStringLiteral("group by aggregate column %1").arg(n));
            if (hit->kind == Column::Kind::Callable)
                return run_.fail(QStringLiteral("group by a callable column %1").arg(n));
            groupOps_.push_back(hit->op);
            groupedCols.push_back(int(hit - cols_.data()));
            continue;
        }
        Operand op;
        if (!op.compile(run_, name, 0, all, nullptr, QStringLiteral("group")))
            return false;
        groupOps_.push_back(op);
    }
    keepLast_ = false;
    for (size_t i = 0; i < cols_.size(); ++i) {
        if (cols_[i].agg == Aggregate::None &&
            std::find(groupedCols.begin(), groupedCols.end(), int(i)) == groupedCols.end())
            keepLast_ = true;
    }
    return true;
}

bool Executor::planConditions()
{
    const int n = int(run_.parts.size());
    stages_.resize(size_t(n));
    std::vector<std::shared_ptr<const CondNode>> all;
    for (const Cond& c : spec_.where)
        conjuncts(c.node(), all);
    for (const auto& node : all) {
        std::unique_ptr<CompiledCond> c = compileCond(run_, *node, n);
        if (!c)
            return false;
        const int stage = highestPart(c->parts, n);
        if (stage == 0 && c->parts != ~std::uint64_t(0))
            driverNodes_.push_back(node);
        stages_[size_t(stage)].push_back(std::move(c));
    }
    return true;
}

bool Executor::planJoins()
{
    for (size_t i = 0; i < spec_.joins.size(); ++i) {
        const auto& js = spec_.joins[i];
        JoinPlan j;
        j.part = int(i) + 1;
        j.kind = js.kind;
        const Part& part = run_.parts[size_t(j.part)];
        if (js.on.left.isEmpty())
            return run_.fail(QStringLiteral("join of %1 without keys").arg(part.alias));
        for (const QString& l : js.on.left) {
            Operand op;
            if (!op.compile(run_, l, 0, j.part, nullptr, QStringLiteral("join key")))
                return false;
            j.left.push_back(op);
        }
        if (!js.on.tag.isEmpty()) {
            if (js.on.left.size() != 1)
                return run_.fail(QStringLiteral("join through tag %1 takes one key").arg(js.on.tag));
            j.tag = js.on.tag;
            const std::optional<TagDef> def = part.table->tagDef(js.on.tag);
            if (!def)
                return run_.fail(QStringLiteral("join: %1 has no tag %2").arg(part.alias, js.on.tag));
            const int f = part.table->fieldIndex(def->keyExpr.trimmed());
            if (f >= 0 && part.table->fields().at(f).type == 'C')
                j.padWidth = part.table->fields().at(f).width;
        } else {
            if (js.on.right.size() != js.on.left.size())
                return run_.fail(QStringLiteral("join of %1: %2 left keys, %3 right keys")
                                     .arg(part.alias)
                                     .arg(js.on.left.size())
                                     .arg(js.on.right.size()));
            for (const QString& r : js.on.right) {
                Operand op;
                if (!op.compile(run_, r, j.part, j.part + 1, nullptr, QStringLiteral("join key")))
                    return false;
                j.right.push_back(op);
            }
        }
        joins_.push_back(std::move(j));
    }
    return true;
}

bool Executor::planOrder()
{
    for (const OrderKey& k : spec_.order) {
        const QString n = k.column.trimmed().toUpper();
        int hit = -1;
        for (int i = 0; i < outFields_.size(); ++i) {
            if (outFields_[i].name == n)
                hit = i;
        }
        if (hit < 0)
            return run_.fail(QStringLiteral("order by %1: not a result column").arg(k.column));
        orderCols_.push_back(hit);
        orderDesc_.push_back(k.descending);
    }
    if (orderCols_.empty()) {
        if (grouped_ && !groupOps_.empty()) {
            sortByGroup_ = true;
        } else if (spec_.distinct) {
            for (int i = 0; i < outFields_.size(); ++i) {
                orderCols_.push_back(i);
                orderDesc_.push_back(false);
            }
        }
    }
    return true;
}

// --- reading --------------------------------------------------------------------------------

std::optional<std::vector<std::uint32_t>> Executor::tagCandidates()
{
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
        const FieldRef f = run_.resolve(node->field, 1);
        if (!f.valid() || f.nullable)
            continue;
        const FieldDef& def = p.table->fields().at(f.field);
        const bool text = def.type == 'C';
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
            if (!t.forExpr.trimmed().isEmpty())
                continue;
            const QString key = t.keyExpr.trimmed();
            if (key.compare(def.name, Qt::CaseInsensitive) != 0 &&
                key.compare(p.alias + u'.' + def.name, Qt::CaseInsensitive) != 0)
                continue;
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
            if (!p.table->collect(bestTag, key, key, recnos, limit - std::min(limit, recnos.size()), &more))
                return std::nullopt;
            if (more)
                break;
        }
    }
    if (more)
        return std::nullopt;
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
            if (!ok && !stopped)
                return run_.fail(p.table->lastError());
        }
        return !run_.failed();
    }
    const std::uint32_t count = p.table->recordCount();
    if (count == 0)
        return true;
    bool stopped = false;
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
    for (const auto& c : stages_[size_t(stage)]) {
        if (!c->test(run_))
            return false;
    }
    return true;
}

// Returns false to stop (on an error).
bool Executor::visitDriver(std::uint32_t recno, const char* rec)
{
    ++scanned_;
    if (run_.parts[0].hideDeleted && rec[0] == '*')
        return true;
    run_.row.rec[0] = rec;
    run_.row.recno[0] = recno;
    if (!passes(0))
        return !run_.failed();
    return level(1);
}

bool Executor::level(int part)
{
    if (part == int(run_.parts.size()))
        return finalRow();
    JoinPlan& j = joins_[size_t(part - 1)];
    const Part& p = run_.parts[size_t(part)];
    bool any = false;
    auto step = [&](const char* rec, std::uint32_t recno) {
        run_.row.rec[size_t(part)] = rec;
        run_.row.recno[size_t(part)] = recno;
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
            const auto it = j.hash.find(keyBuf_);
            if (it != j.hash.end()) {
                for (std::uint32_t idx : it->second) {
                    if (!step(j.store.data() + size_t(idx) * size_t(p.recordLength), j.storeRecnos[idx]))
                        return false;
                }
            }
        }
    }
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
    j.found.clear();
    j.foundRecnos.clear();
    Value v = j.left[0].evaluate(run_);
    if (run_.failed())
        return false;
    if (v.isNull())
        return true;
    const Part& p = run_.parts[size_t(j.part)];
    if (j.padWidth >= 0 && v.type() == Value::Type::Text)
        v = Value(v.text().left(j.padWidth).leftJustified(j.padWidth, u' '));
    if (!j.order) {
        j.order = p.table->order(j.tag, false);
        if (!j.order)
            return run_.fail(p.table->lastError());
    }
    const QByteArray key = p.table->seekKey(j.tag, v);
    std::vector<std::uint32_t> recnos;
    if (!j.order->collect(key, key, recnos))
        return run_.fail(p.table->lastError());
    QByteArray rec;
    for (std::uint32_t r : recnos) {
        if (!p.table->readRecord(r, rec))
            return run_.fail(p.table->lastError());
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
    j.store.reserve(size_t(count) * size_t(p.recordLength));
    std::string key;
    bool ok = p.table->scan(1, count, [&](std::uint32_t recno, QByteArrayView record) {
        if (p.hideDeleted && record[0] == '*')
            return true;
        run_.row.rec[size_t(j.part)] = record.constData();
        run_.row.recno[size_t(j.part)] = recno;
        key.clear();
        for (const Operand& op : j.right) {
            if (!appendIdentity(op.evaluate(run_), key))
                return !run_.failed();  // a .NULL. key matches nothing
        }
        if (run_.failed())
            return false;
        const auto idx = std::uint32_t(j.storeRecnos.size());
        j.store.insert(j.store.end(), record.begin(), record.end());
        j.storeRecnos.push_back(recno);
        j.hash[key].push_back(idx);
        return true;
    });
    run_.row.rec[size_t(j.part)] = nullptr;
    if (run_.failed())
        return false;
    if (!ok)
        return run_.fail(p.table->lastError());
    return true;
}

// --- rows out -------------------------------------------------------------------------------

void Executor::identity(const Operand& op, std::string& out)
{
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
                d = q.isValid() ? q.year() * 10000 + q.month() * 100 + q.day() : 0;
            }
            out.push_back('D');
            out.append(reinterpret_cast<const char*>(&d), sizeof d);
            return;
        }
        default: break;
        }
    }
    if (!appendIdentity(op.evaluate(run_), out))
        out.push_back('\0');
}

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
        run_.row.rec[i] = present ? in : nullptr;
        in += run_.parts[i].recordLength;
    }
}

bool Executor::accumulate(std::uint32_t g, bool first)
{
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
    const int at = accIndex_[size_t(&c - cols_.data())];
    if (c.agg == Aggregate::Min || c.agg == Aggregate::Max)
        return groups_.best(g)[at].value;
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

bool Executor::execute(Table& out)
{
    out_ = &out;
    outBlank_ = out.blankRecord();
    for (int i = 0; i < int(cols_.size()); ++i) {
        OutCol& c = cols_[size_t(i)];
        c.outOffset = out.file().fieldOffset(i);
        c.width = int(out.file().fieldBytes(QByteArrayView(outBlank_), i).size());
        if (c.rawCopy && c.op.field().width != c.width)
            c.rawCopy = false;
    }
    buffered_ = !orderCols_.empty() || sortByGroup_;
    if (grouped_) {
        size_t accs = 0, bests = 0;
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

}  // namespace

// --- running --------------------------------------------------------------------------------

std::optional<QList<FieldDef>> Query::resultFields(QString* error) const
{
    Executor e(*spec_);
    if (!e.plan()) {
        if (error)
            *error = e.error();
        return std::nullopt;
    }
    return e.fields();
}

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
            session.close(alias);
            return failed(text);
        }
        a->goTop();
        return a;
    }
    QString err;
    std::unique_ptr<Table> staged = Table::createTemporary(scratchFolder(), e.fields(), alias, &err);
    if (!staged)
        return failed(err);
    if (!e.execute(*staged))
        return failed(e.error());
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
        const QString text = t.lastError().isEmpty() ? staged->lastError() : t.lastError();
        session.close(alias);
        return failed(text);
    }
    a->goTop();
    return a;
}

bool Query::forEach(const std::function<bool(const Row&)>& visit, QString* error) const
{
    std::unique_ptr<Table> t = toTable(scratchFolder(), QStringLiteral("QUERY"), error);
    if (!t)
        return false;
    const std::uint32_t count = t->recordCount();
    if (count == 0)
        return true;
    QString err;
    bool stopped = false;
    const bool ok = t->scan(1, count, [&](std::uint32_t recno, QByteArrayView record) {
        OutputAccess access(*t, record, recno, &err);
        if (!visit(Row(&access)) || !err.isEmpty()) {
            stopped = true;
            return false;
        }
        return true;
    });
    if (!err.isEmpty() || (!ok && !stopped)) {
        if (error)
            *error = err.isEmpty() ? t->lastError() : err;
        return false;
    }
    return true;
}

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
