// One row of a table held in memory.
#include "records/field_row.h"

#include <cstdint>
#include <cstring>

namespace dufo {

Value FieldRow::emptyValue(char type)
{
    switch (type) {
    case 'C':
    case 'M':
        return Value(QString());
    case 'N':
    case 'F':
    case 'Y':
        return Value(Decimal(0));
    case 'I':
        return Value(qint64(0));
    case 'D':
        return Value(QDate());
    case 'T':
        return Value(QDateTime());
    case 'L':
        return Value(false);
    default:
        return Value();
    }
}

Value toFieldType(const Value& v, char type)
{
    switch (type) {
    case 'C':
    case 'M':
        return Value(v.isNull() ? QString() : v.type() == Value::Type::Text ? v.text() : v.toText());
    case 'N':
    case 'F':
    case 'Y':
        return Value(v.number());
    case 'I':
        return Value(v.integer());
    case 'D':
        return Value(v.date());
    case 'T':
        return Value(v.dateTime());
    case 'L':
        return Value(v.logical());
    default:
        return v;
    }
}

FieldRow FieldRow::fromLayout(const QList<FieldSpec>& fields)
{
    FieldRow row;
    for (const FieldSpec& f : fields) {
        const QString name = f.name.toUpper();
        if (row.index_.contains(name))
            continue;
        row.index_.insert(name, row.size());
        row.names_ << name;
        row.types_ << f.type;
        row.values_ << emptyValue(f.type);
    }
    return row;
}

FieldRow FieldRow::ofTable(QStringView key, std::initializer_list<std::pair<const char*, Value>> values)
{
    FieldRow row;
    if (const TableEntry* e = soubory(key))
        row = fromLayout(e->fields);
    for (const auto& [name, value] : values)
        row.with(QString::fromUtf8(name), value);
    return row;
}

int FieldRow::index(QStringView name) const
{
    // Callers name fields by the same constants row after row: the place last found for the
    // name's characters is tried first. Names are unique in a row, so a place whose name is
    // exactly the one asked for is the answer, whatever row it was found in.
    struct Place {
        const QChar* data = nullptr;
        qsizetype size = 0;
        int index = -1;
    };
    static thread_local Place places[64];
    Place& place = places[(reinterpret_cast<std::uintptr_t>(name.data()) >> 1) % 64];
    if (place.index >= 0 && place.data == name.data() && place.size == name.size() && place.index < names_.size()) {
        const QString& found = names_[place.index];
        if (found.size() == name.size()
            && std::memcmp(found.constData(), name.data(), std::size_t(name.size()) * sizeof(QChar)) == 0)
            return place.index;
    }
    // Names are nearly always given in capitals: look them up without a copy first.
    const auto it = index_.constFind(QString::fromRawData(name.data(), name.size()));
    if (it != index_.constEnd()) {
        place = {name.data(), name.size(), *it};
        return *it;
    }
    return index_.value(name.toString().toUpper(), -1);
}

const Value& FieldRow::ref(QStringView name) const
{
    static const Value none;
    const int i = index(name);
    return i < 0 ? none : values_[i];
}

bool FieldRow::set(QStringView name, const Value& value)
{
    const int i = index(name);
    if (i < 0)
        return false;
    values_[i] = value;
    return true;
}

FieldRow& FieldRow::with(QStringView name, const Value& value)
{
    if (set(name, value))
        return *this;
    char type = 'C';
    switch (value.type()) {
    case Value::Type::Number: type = 'N'; break;
    case Value::Type::Integer: type = 'I'; break;
    case Value::Type::Date: type = 'D'; break;
    case Value::Type::DateTime: type = 'T'; break;
    case Value::Type::Logical: type = 'L'; break;
    default: type = 'C'; break;
    }
    const QString upperName = name.toString().toUpper();
    index_.insert(upperName, size());
    names_ << upperName;
    types_ << type;
    values_ << value;
    return *this;
}

}  // namespace dufo
