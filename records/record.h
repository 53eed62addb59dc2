#pragma once
// Typed records of the table layouts, and the one mechanism that moves them between tables and
// memory.
//
// The build generates a record for each layout (records/<layout>.h, struct rec::<LAYOUT>): one
// member per field in table order, named as the field in lower case (a C++ word gets a trailing
// "_": EXPORT is export_), with the empty value of its type at first:
//   C M -> QString, N F Y -> Decimal, I -> int, D -> QDate (null: empty), T -> QDateTime, L -> bool.
// R::F::<member> is the field's descriptor (Field): member, stored name, type, width, decimals
// and position, known at compile time; R::forEachField(visit) calls visit(descriptor) for every
// field in order. A misspelt field is a compile error. A descriptor stands for its name where a
// name is asked for (QStringView).
//
// Moving a record
//   read(r, row)      each field of the record that the FieldRow has takes its value (any case)
//   write(r, row)     each field of the record that the row has takes the member's value
//   toRow(r)          a FieldRow of every field of the layout
//   read(r, area)     the current row of a work area (buffered values when buffered): each field
//                     the area has; at end of file those fields are empty and the result false
//   replace(area, r)  every field of the record that the area has, into its current row
//   append(area, r)   a new row with every field of the record that the area has
//   nuluj(r)          every field empty
// A Patch holds the fields a computation has set; replace and append write only those, so that
// the other fields of a new row stay blank as the table makes them.
// Single fields: get(row, R::F::x) reads one field as its member type from a FieldRow, a work
// area or anything with get(QStringView) -> Value; the field's name is the descriptor's.
// By name: get(r, name) and set(r, name, value) reach a member by its field name (any case), for
// expressions and layouts that name properties.
// Record objects of the subsystems derive from Record<R> and get nacti, uloz and nuluj.
//
// Values are converted with Value's typed accessors: text(), number(), integer() (towards zero),
// date(), dateTime(), logical(); into a work area with toFieldType for the area's field type.

#include "platform/table/engine/workarea.h"
#include "platform/value/decimal.h"
#include "platform/value/value.h"
#include "records/field_row.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>
#include <bitset>
#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace dufo::rec {

// The descriptor of one field of the record R, whose member has the type T.
template <class R, class T> struct Field {
    using record_type = R;
    using value_type = T;

    T R::*member;
    const char* name;        // stored name: upper case, at most 10 characters
    const char16_t* name16;  // the same name
    int size;                // its length
    char type;               // C N F Y D L M I T
    int width;
    int decimals;
    int index;  // position in the layout, from 0

    constexpr QStringView view() const { return QStringView(name16, size); }
    // The name wherever a field is looked up by name: area.fieldIndex(F::ccis), row.num(F::dcastka).
    constexpr operator QStringView() const { return view(); }
    constexpr T& of(R& r) const { return r.*member; }
    constexpr const T& of(const R& r) const { return r.*member; }
    FieldSpec spec() const { return FieldSpec{QString::fromLatin1(name), type, width, decimals, {}}; }
};

// A generated record.
template <class R>
concept Generated = requires { R::kFieldCount; R::kLayout; };

// --- conversions between members and values
inline void assign(QString& out, const Value& v) { out = v.text(); }
inline void assign(Decimal& out, const Value& v) { out = v.number(); }
inline void assign(int& out, const Value& v) { out = static_cast<int>(v.integer()); }
inline void assign(QDate& out, const Value& v) { out = v.date(); }
inline void assign(QDateTime& out, const Value& v) { out = v.dateTime(); }
inline void assign(bool& out, const Value& v) { out = v.logical(); }

inline Value toValue(const QString& v) { return Value(v); }
inline Value toValue(const Decimal& v) { return Value(v); }
inline Value toValue(int v) { return Value(qint64(v)); }
inline Value toValue(const QDate& v) { return Value(v); }
inline Value toValue(const QDateTime& v) { return Value(v); }
inline Value toValue(bool v) { return Value(v); }

template <class T> T as(const Value& v)
{
    T out{};
    assign(out, v);
    return out;
}

// --- the layout
template <class R> QList<FieldSpec> layout()
{
    QList<FieldSpec> out;
    out.reserve(R::kFieldCount);
    R::forEachField([&](const auto& f) { out << f.spec(); });
    return out;
}

// The layout as table fields, for creating a table or a result set.
template <class R> QList<FieldDef> tableFields()
{
    QList<FieldDef> out;
    out.reserve(R::kFieldCount);
    R::forEachField([&](const auto& f) { out << FieldDef{QString::fromLatin1(f.name), f.type, f.width, f.decimals}; });
    return out;
}

template <class R> void nuluj(R& r)
{
    r = R{};
}

// --- FieldRow
template <class R> void read(R& r, const FieldRow& row)
{
    R::forEachField([&](const auto& f) {
        const int i = row.index(f.view());
        if (i >= 0)
            assign(f.of(r), row.at(i));
    });
}

template <class R> R fromRow(const FieldRow& row)
{
    R r;
    read(r, row);
    return r;
}

template <class R> void write(const R& r, FieldRow& row)
{
    R::forEachField([&](const auto& f) {
        const int i = row.index(f.view());
        if (i >= 0)
            row.setAt(i, toValue(f.of(r)));
    });
}

template <class R> FieldRow toRow(const R& r)
{
    FieldRow row = FieldRow::fromLayout(layout<R>());
    R::forEachField([&](const auto& f) { row.setAt(f.index, toValue(f.of(r))); });
    return row;
}

// --- single fields
template <class R, class T> T get(const FieldRow& row, const Field<R, T>& f)
{
    return as<T>(row.ref(f.view()));
}

template <class R, class T> T get(WorkArea& area, const Field<R, T>& f)
{
    return as<T>(area.value(f.view()).value_or(Value()));
}

template <class Source, class R, class T>
    requires(!std::same_as<std::remove_cvref_t<Source>, FieldRow>
             && requires(Source& s, QStringView n) { { s.get(n) } -> std::convertible_to<Value>; })
T get(Source&& source, const Field<R, T>& f)
{
    return as<T>(source.get(f.view()));
}

// Sets an existing field of the row; false when the row has no such field.
template <class R, class T> bool set(FieldRow& row, const Field<R, T>& f, const std::type_identity_t<T>& v)
{
    return row.set(f.view(), toValue(v));
}

// --- by name
template <Generated R> Value get(const R& r, QStringView name)
{
    Value out;
    bool found = false;
    R::forEachField([&](const auto& f) {
        if (!found && f.view().compare(name, Qt::CaseInsensitive) == 0) {
            out = toValue(f.of(r));
            found = true;
        }
    });
    return out;
}

template <Generated R> bool set(R& r, QStringView name, const Value& v)
{
    bool found = false;
    R::forEachField([&](const auto& f) {
        if (!found && f.view().compare(name, Qt::CaseInsensitive) == 0) {
            assign(f.of(r), v);
            found = true;
        }
    });
    return found;
}

// --- the fields a computation sets
template <class R> class Patch {
public:
    template <class T> Patch& set(const Field<R, T>& f, const std::type_identity_t<T>& v)
    {
        f.of(r_) = v;
        set_.set(static_cast<std::size_t>(f.index));
        return *this;
    }
    const R& record() const { return r_; }
    bool has(int index) const { return set_.test(static_cast<std::size_t>(index)); }

private:
    R r_{};
    std::bitset<R::kFieldCount> set_;
};

template <class R> void write(const Patch<R>& p, FieldRow& row)
{
    R::forEachField([&](const auto& f) {
        if (!p.has(f.index))
            return;
        const int i = row.index(f.view());
        if (i >= 0)
            row.setAt(i, toValue(f.of(p.record())));
    });
}

// --- work areas
namespace detail {
// The values of the fields named, for the fields the area has.
FieldValues areaValues(WorkArea& area, const QList<std::pair<QStringView, Value>>& named);
}  // namespace detail

template <class R> bool read(R& r, WorkArea& area)
{
    std::optional<std::vector<Value>> values;
    if (!area.eof())
        values = area.values();
    const QList<FieldDef>& fields = area.fields();
    R::forEachField([&](const auto& f) {
        // A table of the record's own layout has the field at its position; others are searched.
        const bool inPlace =
            f.index < fields.size() && f.view().compare(fields[f.index].name, Qt::CaseInsensitive) == 0;
        const int i = inPlace ? f.index : area.fieldIndex(f.view());
        if (i < 0)
            return;
        using T = typename std::decay_t<decltype(f)>::value_type;
        if (values && i < static_cast<int>(values->size()))
            assign(f.of(r), (*values)[static_cast<std::size_t>(i)]);
        else
            f.of(r) = T{};
    });
    return values.has_value();
}

template <class R> QList<std::pair<QStringView, Value>> namedValues(const R& r)
{
    QList<std::pair<QStringView, Value>> out;
    out.reserve(R::kFieldCount);
    R::forEachField([&](const auto& f) { out.emplace_back(f.view(), toValue(f.of(r))); });
    return out;
}

template <class R> QList<std::pair<QStringView, Value>> namedValues(const Patch<R>& p)
{
    QList<std::pair<QStringView, Value>> out;
    R::forEachField([&](const auto& f) {
        if (p.has(f.index))
            out.emplace_back(f.view(), toValue(f.of(p.record())));
    });
    return out;
}

// Into the current row; false at end of file or when the write fails.
template <class R> bool replace(WorkArea& area, const R& r)
{
    if (area.eof())
        return false;
    return area.replace(detail::areaValues(area, namedValues(r)));
}

template <class R> bool append(WorkArea& area, const R& r)
{
    return area.append(detail::areaValues(area, namedValues(r)));
}

// --- record objects
// One property per field of the table (the members of R), and the methods of every record object.
template <class R> class Record : public R {
public:
    // The current row of the area into the properties (false at end of file: the fields empty).
    bool nacti(WorkArea& area) { return read(static_cast<R&>(*this), area); }
    void nacti(const FieldRow& row) { read(static_cast<R&>(*this), row); }
    // The properties into the current row of the area.
    bool uloz(WorkArea& area) const { return replace(area, static_cast<const R&>(*this)); }
    void uloz(FieldRow& row) const { write(static_cast<const R&>(*this), row); }
    // Every property empty.
    void nuluj() { rec::nuluj(static_cast<R&>(*this)); }
};

}  // namespace dufo::rec
