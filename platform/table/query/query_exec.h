#pragma once
// Inside a query's run (internal to the query layer): the executor that plans the sources,
// columns, conditions, joins, groups and order, reads and joins the rows, and writes the result;
// its output columns, group table and join plans.

#include "platform/table/query/query_impl.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace dufo::query::detail {

inline bool isMemoType(char t)
{
    return t == 'M' || t == 'G' || t == 'P';
}

inline int highestPart(std::uint64_t mask, int parts)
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
inline void conjuncts(const std::shared_ptr<const CondNode>& n, std::vector<std::shared_ptr<const CondNode>>& out)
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
inline QString scratchFolder()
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

}  // namespace dufo::query::detail
