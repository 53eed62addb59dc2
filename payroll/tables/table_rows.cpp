// Between work areas and the payroll's rows in memory.
#include "payroll/tables/table_rows.h"

#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"

#include <algorithm>

namespace dufo {

// The layout follows the area's fields one to one, so position i in the row is field i of the
// area. At end of file the row still has all its columns, which lets callers ask for them by name.
FieldRow rowOf(WorkArea& area)
{
    QList<FieldSpec> specs;
    for (const FieldDef& f : area.fields())
        specs << FieldSpec{f.name, f.type, f.width, f.decimals, {}};
    FieldRow row = FieldRow::fromLayout(specs);
    if (area.eof())
        return row;
    if (auto values = area.values()) {
        // Guards against a value list shorter than the layout; the remaining columns stay empty,
        // as do those with a null value.
        const int n = std::min(row.size(), static_cast<int>(values->size()));
        for (int i = 0; i < n; ++i)
            if (!(*values)[i].isNull())
                row.setAt(i, (*values)[i]);
    }
    return row;
}

namespace {

// A tag of the table keyed on the bare field, without a filter.
std::optional<QString> tagOnField(Table& table, QStringView field)
{
    // A tag with a FOR expression may leave rows out, so a search through it could miss some. The
    // key must be the field name itself, compared without regard to case and outer blanks.
    for (const TagDef& t : table.tags())
        if (t.forExpr.trimmed().isEmpty() && QStringView(t.keyExpr).trimmed().compare(field, Qt::CaseInsensitive) == 0)
            return t.name;
    return std::nullopt;
}

}  // namespace

bool scanRowsOf(Table& table, QStringView field, qint64 value,
                const std::function<void(std::uint32_t recno, const RecordView& row)>& visit)
{
    return scanRowsOf(table, field, std::set<qint64>{value}, visit);
}

bool scanRowsOf(Table& table, QStringView field, const std::set<qint64>& values,
                const std::function<void(std::uint32_t recno, const RecordView& row)>& visit)
{
    const int index = table.fieldIndex(field);
    // A missing field or an empty set means there is nothing to visit, which is not a read
    // failure, hence true.
    if (index < 0 || values.empty())
        return true;
    if (const std::optional<QString> tag = tagOnField(table, field)) {
        std::vector<std::uint32_t> recnos;
        bool collected = true;
        for (qint64 value : values) {
            // The same key serves as lower and upper bound, so one call collects the entries for
            // one number.
            const QByteArray key = table.seekKey(*tag, Value(Decimal(value)));
            if (!(collected = table.collect(*tag, key, key, recnos)))
                break;
        }
        // If one collect failed, the partial list is dropped and the full scan below does the
        // whole job. No row has been visited by then, so none is handed over twice.
        if (collected) {
            // Entries arrive grouped by number, for instance 9, 40 for the first and 3, 9 for the
            // second. Sorting and removing repeats gives 3, 9, 40: record order, each row once.
            std::sort(recnos.begin(), recnos.end());
            recnos.erase(std::unique(recnos.begin(), recnos.end()), recnos.end());
            const RecordReader reader(table);
            QByteArray record;
            for (std::uint32_t recno : recnos) {
                // False here may come after some rows were already visited, so a caller must not
                // take its partial result as complete.
                if (!table.readRecord(recno, record))
                    return false;
                if (DbfFile::isDeleted(record))
                    continue;
                const RecordView row(reader, record);
                // The tag is trusted only as far as the row itself agrees.
                if (values.count(row.integer(index)))
                    visit(recno, row);
            }
            return true;
        }
    }
    return scanRows(table, [&](std::uint32_t recno, const RecordView& row) {
        if (values.count(row.integer(index)))
            visit(recno, row);
    });
}

bool scanRowsIn(Table& table, QStringView field, const std::set<qint64>* only,
                const std::function<void(std::uint32_t recno, const RecordView& row)>& visit)
{
    // A null pointer and an empty set differ: null visits the whole table, an empty set visits
    // nothing.
    return only ? scanRowsOf(table, field, *only, visit) : scanRows(table, visit);
}

bool readRowsIn(Table& table, QStringView field, const std::set<qint64>* only,
                const std::function<void(std::uint32_t recno, const RecordView& row)>& visit)
{
    return only ? scanRowsOf(table, field, *only, visit) : readRows(table, visit);
}

std::vector<std::uint32_t> rowsOf(Table& table, QStringView field, qint64 value)
{
    std::vector<std::uint32_t> out;
    scanRowsOf(table, field, value, [&](std::uint32_t recno, const RecordView&) { out.push_back(recno); });
    return out;
}

namespace {

FieldValues valuesFor(WorkArea& area, const FieldRow& row)
{
    FieldValues values;
    const QList<FieldDef>& fields = area.fields();
    for (int i = 0; i < fields.size(); ++i) {
        // Matches by name, so the two layouts may differ. Columns unknown to the area are dropped,
        // and fields the row lacks do not enter the list.
        const int j = row.index(fields[i].name);
        if (j >= 0)
            values.emplace_back(i, toFieldType(row.at(j), fields[i].type));
    }
    return values;
}

}  // namespace

bool writeRow(WorkArea& area, const FieldRow& row)
{
    if (area.eof())
        return false;
    return area.replace(valuesFor(area, row));
}

bool appendRow(WorkArea& area, const FieldRow& row)
{
    return area.append(valuesFor(area, row));
}

// Switches to the tag only if it is not already the current order, and switches back after the
// seek. False means either no match or a tag that could not be set.
bool seekInTag(WorkArea& area, const QString& tag, const Value& key)
{
    const QString order = area.order();
    const bool descending = area.isDescending();
    if (order.compare(tag, Qt::CaseInsensitive) != 0 && !area.setOrder(tag))
        return false;
    const bool found = area.seek(key, false);
    // The direction is restored with the order. With no order before, there is no direction to
    // restore, so none is passed.
    if (order.compare(tag, Qt::CaseInsensitive) != 0)
        area.setOrder(order, order.isEmpty() ? std::nullopt : std::optional<bool>(descending));
    return found;
}

bool readSettings(DataSession& session, LegalValues& dod, ComponentRoles& roles)
{
    WorkArea* area = session.area(QStringLiteral("DOD"));
    if (!area)
        return false;
    // An area left at end of file has no current row to read, so it is moved to the first one.
    if (area->eof())
        area->goTop();
    const CompanySettings settings = CompanySettings::read(*area);
    dod = LegalValues::from(settings);
    roles = ComponentRoles::from(settings);
    return true;
}

// The pointer returned leads into `row_`, so the next call invalidates it, even one that finds
// nothing.
const FieldRow* SessionEmployees::najdi(qint64 ccis)
{
    row_.reset();
    WorkArea* area = session_.area(alias_);
    if (!area)
        return nullptr;
    if (!seekInTag(*area, QStringLiteral("CCIS"), Value(Decimal(ccis))))
        return nullptr;
    row_ = rowOf(*area);
    return &*row_;
}

}  // namespace dufo
