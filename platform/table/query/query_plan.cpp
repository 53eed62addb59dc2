// A query's plan: its sources, result columns, groups, conditions by stage, joins and order.
#include "platform/table/query/query_exec.h"

#include "platform/table/file/dbf_impl.h"
#include "platform/table/index/keys.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace dufo::query::detail {

// --- planning -------------------------------------------------------------------------------

bool Executor::plan()
{
    // The order matters: later steps read what earlier ones leave behind. Operands compile against
    // run_.parts, planGroups looks names up in cols_, and planOrder needs outFields_, grouped_ and
    // groupOps_. The first step to fail stops the chain.
    return planParts() && planColumns() && planGroups() && planConditions() && planJoins() &&
           planOrder();
}

bool Executor::planParts()
{
    // Part 0 is the driving source and part i comes from join i - 1. This numbering is used
    // throughout planning and reading.
    std::vector<const Source*> sources{&spec_.from};
    for (const auto& j : spec_.joins)
        sources.push_back(&j.source);
    // Conditions carry a 64-bit mask of the parts they touch, and planConditions gives the mask
    // with all bits set a meaning of its own. With at most 63 sources no ordinary mask can reach
    // that value.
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
        // A left-joined part may have no row, so its fields can be .NULL. even where the table
        // does not allow it.
        p.optional = i > 0 && spec_.joins[i - 1].kind == JoinKind::Left;
        p.recordLength = p.table->file().recordLength();
        p.codePage = p.table->file().codePage();
        p.blank = p.table->blankRecord();
        // The part is not in the list yet, so a hit here is an earlier source with the same alias.
        if (run_.partOf(p.alias) >= 0)
            return run_.fail(QStringLiteral("alias %1 is used twice in a query").arg(p.alias));
        run_.parts.push_back(p);
    }
    // A null record pointer with record number 0 stands for a part without a row.
    run_.row.rec.assign(run_.parts.size(), nullptr);
    run_.row.recno.assign(run_.parts.size(), 0);
    run_.variables = spec_.variables;
    // An order given in the query wins over the session's collation. With neither, run_.textOrder
    // keeps the value it had.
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
    // Without a column list the result takes the fields of the driving source; joined sources add
    // nothing unless they are named.
    if (!spec_.columnsGiven) {
        for (const FieldDef& f : run_.parts[0].table->fields())
            columns.push_back(col(f.name));
    }
    if (columns.empty())
        return run_.fail(QStringLiteral("a query without result columns"));
    // Operands compile against a half-open range of parts, so 0 to all lets a column refer to any
    // source.
    const int all = int(run_.parts.size());
    int position = 0;
    for (const Column& c : columns) {
        ++position;
        OutCol o;
        o.kind = c.kind();
        o.agg = c.aggregate();
        QString name = c.name();
        if (o.agg != Aggregate::None) {
            // Indexed by the value of Aggregate, so the texts have to stay in the order of that
            // enumeration.
            static const char* const prefix[] = {"", "SUM", "CNT", "MIN", "MAX", "AVG"};
            const QString kind = QString::fromLatin1(prefix[int(o.agg)]);
            if (c.source().isEmpty()) {
                // Count is the one aggregate that works without an operand: it then counts rows.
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
                    // Built names are cut to the 10 characters of a table field name: SUM over
                    // QUANTITY gives SUM_QUANTI. Two names that become equal this way are refused
                    // by the duplicate check below.
                    name = name.left(10);
                }
            }
            if (c.def()) {
                o.def = *c.def();
            } else if (o.agg == Aggregate::Count) {
                o.def.type = 'N';
                o.def.width = 10;
            } else {
                // The type is derived from the operand's field. An expression has no field to take
                // it from, so the query must state it.
                if (!o.op.isField())
                    return run_.fail(QStringLiteral("%1 of an expression needs a type (column %2)").arg(kind, name));
                const FieldDef& src = run_.parts[size_t(o.op.field().part)].table->fields().at(o.op.field().field);
                const bool numeric = src.type == 'N' || src.type == 'F' || src.type == 'I' ||
                                     src.type == 'Y' || src.type == 'B';
                // Types I, Y and B get a width in digits here instead of the field's own width.
                const int w = src.type == 'I' ? 10 : (src.type == 'Y' || src.type == 'B' ? 20 : src.width);
                const int d = src.type == 'Y' ? 4 : src.decimals;
                if ((o.agg == Aggregate::Sum || o.agg == Aggregate::Avg) && !numeric)
                    return run_.fail(QStringLiteral("%1 of field %2 that is not numeric").arg(kind, src.name));
                if (o.agg == Aggregate::Sum) {
                    o.def.type = 'N';
                    // A sum gets six more digits than its operand, up to 20: width 8 with 2
                    // decimals becomes 14 with 2, and width 16 becomes 20.
                    o.def.width = std::min(w + 6, 20);
                    o.def.decimals = d;
                } else if (o.agg == Aggregate::Avg) {
                    o.def.type = 'N';
                    o.def.decimals = std::min(d + 4, 18);
                    // An average gets four more decimals, and the width must still hold them plus
                    // a digit and the point. Width 8 with 2 decimals gives 12 with 6; width 17
                    // with 15 gives 18 decimals and so width 20.
                    o.def.width = std::max(std::min(w + 4, 20), o.def.decimals + 2);
                } else {
                    // The smallest or largest value is one of the field's own values, so its
                    // definition fits unchanged. Whether it may be .NULL. is decided below.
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
            // A field column takes no variables, and text that compiles to something other than a
            // plain field is refused too.
            if (!o.op.compile(run_, c.source(), 0, all, nullptr, QStringLiteral("column")) || !o.op.isField())
                return run_.fail(QStringLiteral("unknown field %1").arg(c.source()));
            const FieldRef& f = o.op.field();
            const Part& part = run_.parts[size_t(f.part)];
            const FieldDef& src = part.table->fields().at(f.field);
            o.def = c.def() ? *c.def() : src;
            // The binary mark describes the source bytes, so a given definition inherits it only
            // while the type stays the same.
            if (c.def())
                o.def.binary = src.binary && o.def.type == src.type;
            o.def.nullable = src.nullable || part.optional;
            // Bytes may be copied untouched only if the definition is the source's own, no .NULL.
            // can occur, the field is no memo, and text is either binary or already in
            // Windows-1250.
            o.rawCopy = !c.def() && !src.nullable && !part.optional && !isMemoType(src.type) &&
                        (src.binary || src.type != 'C' || part.codePage == CodePage::Windows1250);
            if (name.isEmpty())
                name = src.name;
        } else if (o.kind == Column::Kind::Expression) {
            if (!o.op.compile(run_, c.source(), 0, all, c.variables(), QStringLiteral("column ") + name))
                return false;
            // The type of an expression or a callable cannot be read from a field, so both rely on
            // the column carrying a definition.
            o.def = *c.def();
        } else {
            o.op.setCallable(run_, c.function());
            o.def = *c.def();
        }
        // Names are kept in upper case; planGroups and planOrder raise theirs the same way before
        // comparing.
        o.def.name = name.toUpper();
        if (o.def.name.isEmpty())
            return run_.fail(QStringLiteral("result column %1 has no name").arg(position));
        for (const OutCol& other : cols_) {
            if (other.def.name == o.def.name)
                return run_.fail(QStringLiteral("result column %1 appears twice (use as())").arg(o.def.name));
        }
        // outFields_ and cols_ run in parallel, index for index. The definition is appended first
        // because o is moved away on the next line.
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
    // An aggregate without group by still makes a grouped query, with no group keys.
    grouped_ = anyAgg || !spec_.groupBy.isEmpty();
    const int all = int(run_.parts.size());
    std::vector<int> groupedCols;
    for (const QString& name : spec_.groupBy) {
        // A result column takes precedence over a source field of the same name. Only names that
        // match no column are compiled as operands over the sources.
        const QString n = name.trimmed().toUpper();
        const OutCol* hit = nullptr;
        for (const OutCol& c : cols_) {
            if (c.def.name == n)
                hit = &c;
        }
        if (hit) {
            // An aggregate has its value only once the group is complete, so it cannot decide
            // which group a row belongs to.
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
        // Set when a column is neither an aggregate nor grouped by its result name, as B in
        // columns A, B, SUM(C) grouped by A. Grouping by T.A does not match the name A, so column
        // A counts as ungrouped then.
        if (cols_[i].agg == Aggregate::None &&
            std::find(groupedCols.begin(), groupedCols.end(), int(i)) == groupedCols.end())
            keepLast_ = true;
    }
    return true;
}

bool Executor::planConditions()
{
    const int n = int(run_.parts.size());
    // One list of conditions per part; passes() tests a list as soon as that part has its row.
    stages_.resize(size_t(n));
    std::vector<std::shared_ptr<const CondNode>> all;
    for (const Cond& c : spec_.where)
        conjuncts(c.node(), all);
    for (const auto& node : all) {
        std::unique_ptr<CompiledCond> c = compileCond(run_, *node, n);
        if (!c)
            return false;
        // A condition waits for the last part it needs: one over parts 0 and 2 is tested at stage
        // 2, one over part 0 before any join is tried.
        const int stage = highestPart(c->parts, n);
        // Conditions on the driving source alone are also offered to tagCandidates(). The mask
        // with all bits set is kept out even at stage 0.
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
        // level() finds the join of a part at joins_[part - 1], so the list must keep the order of
        // the sources.
        j.part = int(i) + 1;
        j.kind = js.kind;
        const Part& part = run_.parts[size_t(j.part)];
        if (js.on.left.isEmpty())
            return run_.fail(QStringLiteral("join of %1 without keys").arg(part.alias));
        for (const QString& l : js.on.left) {
            Operand op;
            // Left keys may use earlier sources only, because just those have their rows when this
            // join runs. The join of part 2 sees parts 0 and 1.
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
            // When the tag's key is a plain text field, searched values are fitted to its width.
            // For a key expression no field is found and padWidth stays as it was.
            const int f = part.table->fieldIndex(def->keyExpr.trimmed());
            if (f >= 0 && part.table->fields().at(f).type == 'C')
                j.padWidth = part.table->fields().at(f).width;
        } else {
            // Keys are paired by position, the first left with the first right, so the counts must
            // agree.
            if (js.on.right.size() != js.on.left.size())
                return run_.fail(QStringLiteral("join of %1: %2 left keys, %3 right keys")
                                     .arg(part.alias)
                                     .arg(js.on.left.size())
                                     .arg(js.on.right.size()));
            for (const QString& r : js.on.right) {
                Operand op;
                // Right keys see their own part only: buildHash() evaluates them while no other
                // source has a row.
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
        // Sorting works on result columns by index; orderDesc_ holds the direction at the same
        // position.
        orderCols_.push_back(hit);
        orderDesc_.push_back(k.descending);
    }
    if (orderCols_.empty()) {
        // Without an order of its own, a query with group keys is sorted by them, and a distinct
        // one by its columns from left to right, ascending.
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

}  // namespace dufo::query::detail
