#include "payroll/record_io.h"

#include <cstring>

namespace dufo {

FieldSet::FieldSet(const Table& table, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        index_.push_back(table.fieldIndex(QString::fromLatin1(n)));
}

Value RecordView::value(int field) const
{
    if (field < 0)
        return {};
    return table_.value(record_, field).value_or(Value());
}

bool scanRows(Table& table, const std::function<void(std::uint32_t, const RecordView&)>& visit)
{
    const std::uint32_t count = table.recordCount();
    if (count == 0)
        return true;
    return table.scan(1, count, [&](std::uint32_t recno, QByteArrayView record) {
        if (!DbfFile::isDeleted(record))
            visit(recno, RecordView(table, record));
        return true;
    });
}

RecordBuilder::RecordBuilder(Table& table) : table_(table), template_(table.blankRecord())
{
    const QList<FieldDef>& fields = table.fields();
    for (int i = 0; i < fields.size(); ++i) {
        switch (fields[i].type) {
        case 'N':
        case 'F':
        case 'I':
        case 'Y':
        case 'B':
            table.setValue(template_, i, Value(Decimal(0)));
            break;
        case 'L':
            table.setValue(template_, i, Value(false));
            break;
        default:
            break;
        }
    }
}

QByteArray& RecordBuilder::start()
{
    record_ = template_;
    return record_;
}

bool RecordBuilder::set(int field, const Value& value)
{
    return field >= 0 && table_.setValue(record_, field, value);
}

bool RecordBuilder::append()
{
    return table_.appendRecord(record_).has_value();
}

FieldCopier::FieldCopier(Table& from, Table& to, const QStringList& names) : from_(from), to_(to)
{
    DbfFile& a = from.file();
    DbfFile& b = to.file();
    for (const QString& name : names) {
        const int i = from.fieldIndex(name);
        const int j = to.fieldIndex(name);
        if (i < 0 || j < 0)
            continue;
        const FieldDef& f = from.fields()[i];
        const FieldDef& g = to.fields()[j];
        const bool plain = f.type == 'C' || f.type == 'N' || f.type == 'D' || f.type == 'L';
        const bool fixed = f.type == 'D' || f.type == 'L';
        const bool same = plain && f.type == g.type && !f.nullable && !g.nullable
            && (fixed || (f.width == g.width && f.decimals == g.decimals))
            && f.binary == g.binary && (f.type != 'C' || a.codePage() == b.codePage());
        const int width = f.type == 'D' ? 8 : f.type == 'L' ? 1 : g.width;
        pairs_.push_back({i, j, a.fieldOffset(i), b.fieldOffset(j), width, same});
    }
}

void FieldCopier::copy(QByteArrayView source, QByteArray& target) const
{
    for (const Pair& p : pairs_) {
        if (p.bytes) {
            if (p.fromOffset + p.width <= source.size() && p.toOffset + p.width <= target.size())
                std::memcpy(target.data() + p.toOffset, source.data() + p.fromOffset,
                            static_cast<std::size_t>(p.width));
            continue;
        }
        if (auto v = from_.value(source, p.from))
            to_.setValue(target, p.to, *v);
    }
}

}  // namespace dufo
