#pragma once
// The working record PRAC_V of one employment under computation, as typed members: Decimal for
// every N column, QString for C, QDate for D, bool for L. Generated from prac_v_columns.h, with
// access by column name for loading and storing rows.

#include "payroll/compute/prac_v_columns.h"
#include "platform/value/decimal.h"
#include "platform/value/value.h"
#include "records/field_row.h"

#include <QDate>
#include <QList>
#include <QString>
#include <span>
#include <utility>
#include <vector>

namespace dufo {

namespace detail {
template <char T> struct ColumnType;
template <> struct ColumnType<'N'> { using type = Decimal; };
template <> struct ColumnType<'C'> { using type = QString; };
template <> struct ColumnType<'D'> { using type = QDate; };
template <> struct ColumnType<'L'> { using type = bool; };
}  // namespace detail

struct PracRecord {
#define DUFO_PRAC_V_MEMBER(name, t, w, d) detail::ColumnType<#t[0]>::type name{};
    DUFO_PRAC_V_COLUMNS(DUFO_PRAC_V_MEMBER)
#undef DUFO_PRAC_V_MEMBER

    // Every column to the empty value of its type.
    void clear() { *this = PracRecord(); }

    // The value of a column by name (any case); null for a name that is no column.
    Value get(QStringView column) const;
    // Sets a column from a value (converted to the column's type); false for no column.
    bool set(QStringView column, const Value& value);

    // Each column of this record that the row has takes the row's value.
    void readFrom(const FieldRow& row);
    // Each column of this record that the row has is written into the row.
    void writeTo(FieldRow& row) const;
    // The whole record as a row with the 156 columns.
    FieldRow toRow() const;

    // As the result set keeps the record: numbers rounded to the column's decimals, texts cut
    // or padded with blanks to the column's width.
    void storeAsTable();
    // Each column that is not empty (0, blank text, no date, false), by its index in
    // pracColumns(), with its member (Decimal, QString, QDate or bool).
    template <class F> void forEachNonEmpty(F&& f) const;
};

struct PracColumn {
    const char* name;   // as the list writes it ("S490p", "SP_ano")
    char type;          // N C D L
    int width;
    int decimals;
    Value (*get)(const PracRecord&);
    void (*set)(PracRecord&, const Value&);
};

// The 156 columns in creation order.
std::span<const PracColumn> pracColumns();
// Index of a column by name (any case), -1 when none.
int pracColumnIndex(QStringView name);
// The layout of the result set PRAC_V (names upper case).
QList<FieldSpec> pracVLayout();

namespace detail {
inline bool nonEmpty(const Decimal& v) { return !v.isZero(); }
inline bool nonEmpty(const QString& v) { return !v.isEmpty(); }
inline bool nonEmpty(const QDate& v) { return v.isValid(); }
inline bool nonEmpty(bool v) { return v; }
}  // namespace detail

template <class F> void PracRecord::forEachNonEmpty(F&& f) const
{
    int i = 0;
#define DUFO_PRAC_V_VISIT(name, t, w, d)   \
    if (detail::nonEmpty(name))            \
        f(i, name);                        \
    ++i;
    DUFO_PRAC_V_COLUMNS(DUFO_PRAC_V_VISIT)
#undef DUFO_PRAC_V_VISIT
}

// The columns the working row builder copies from the employee record (PRAC or OPRAC); the
// regular advance CZAL among them, so that it is deducted and shown on row 700.
const QList<QString>& pracVCopiedColumns();
// The working row of one employee: the copied columns of the employee row, the period, its first
// and last day, and the in-employment flag; every other column empty.
PracRecord workingRowFromEmployee(const FieldRow& employee, int period, bool inEmployment);

// workingRowFromEmployee for many employee rows of one layout (that of `layout`): the columns
// are matched once.
class WorkingRowBuilder {
public:
    explicit WorkingRowBuilder(const FieldRow& layout);
    PracRecord build(const FieldRow& employee, int period, bool inEmployment) const;

private:
    FieldRow layout_;
    int ccis_ = -1;
    std::vector<std::pair<int, int>> columns_;  // employee field, working column
};

}  // namespace dufo
