// The working record PRAC_V of one employment under computation, as typed members.
#include "payroll/compute/prac_record.h"

#include "platform/value/dates.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace dufo {

namespace {

// One column list, expanded by macros, gives each column of the working record an entry in
// kColumns with a getter and a setter that go through Value. Loading, storing, the layout and
// access by name all walk or index that table, so a column's position means the same in each of
// them. The two builders of a working row start from an empty record, set the period and copy a
// fixed list of columns from the employee row. storeAsTable works on the members directly, without
// Value.
Value toValue(const Decimal& v) { return Value(v); }
Value toValue(const QString& v) { return Value(v); }
Value toValue(const QDate& v) { return Value(v); }
Value toValue(bool v) { return Value(v); }

void fromValue(Decimal& out, const Value& v) { out = v.number(); }
void fromValue(QString& out, const Value& v) { out = v.text(); }
void fromValue(QDate& out, const Value& v) { out = v.date(); }
void fromValue(bool& out, const Value& v) { out = v.logical(); }

// The lambdas capture nothing, so they convert to the plain function pointers of PracColumn, and
// the member's type picks the toValue or fromValue overload. #t[0] is the first character of the
// type letter as text: N gives 'N'.
#define DUFO_PRAC_V_INFO(name, t, w, d)                                            \
    PracColumn{#name, #t[0], w, d,                                                 \
               [](const PracRecord& r) { return toValue(r.name); },                \
               [](PracRecord& r, const Value& v) { fromValue(r.name, v); }},

const PracColumn kColumns[] = {DUFO_PRAC_V_COLUMNS(DUFO_PRAC_V_INFO)};
#undef DUFO_PRAC_V_INFO

// Built on the first call. The keys are upper case because the list has mixed-case names: "S490p"
// is stored as "S490P".
const QHash<QString, int>& columnIndex()
{
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        int i = 0;
        for (const PracColumn& c : kColumns)
            h.insert(QString::fromLatin1(c.name).toUpper(), i++);
        return h;
    }();
    return index;
}

}  // namespace

std::span<const PracColumn> pracColumns()
{
    return kColumns;
}

int pracColumnIndex(QStringView name)
{
    const QHash<QString, int>& index = columnIndex();
    // fromRawData wraps the caller's characters without copying, which is enough for a lookup.
    // Only a name not already in upper case goes on to the allocating second lookup.
    const auto it = index.constFind(QString::fromRawData(name.data(), name.size()));
    if (it != index.constEnd())
        return *it;
    return index.value(name.toString().toUpper(), -1);
}

Value PracRecord::get(QStringView column) const
{
    const int i = pracColumnIndex(column);
    return i < 0 ? Value() : kColumns[i].get(*this);
}

bool PracRecord::set(QStringView column, const Value& value)
{
    const int i = pracColumnIndex(column);
    if (i < 0)
        return false;
    kColumns[i].set(*this, value);
    return true;
}

// Columns that the row lacks keep their present values, so a reused record must be cleared first
// if those should be empty.
void PracRecord::readFrom(const FieldRow& row)
{
    for (const PracColumn& c : kColumns) {
        const int i = row.index(QString::fromLatin1(c.name));
        if (i >= 0)
            c.set(*this, row.at(i));
    }
}

void PracRecord::writeTo(FieldRow& row) const
{
    for (const PracColumn& c : kColumns) {
        const int i = row.index(QString::fromLatin1(c.name));
        if (i >= 0)
            row.setAt(i, c.get(*this));
    }
}

FieldRow PracRecord::toRow() const
{
    FieldRow row = FieldRow::fromLayout(pracVLayout());
    writeTo(row);
    return row;
}

namespace {

void storeColumn(Decimal& v, int, int decimals)
{
    // Only surplus decimals are rounded away; 12.3 in a column of two decimals stays 12.3.
    if (v.scale() > decimals)
        v = v.round(decimals);
}
void storeColumn(QString& v, int width, int)
{
    if (v.size() != width)
        v = v.leftJustified(width, QLatin1Char(' '), true);
}
// Dates and logicals need no fitting, but the macro below calls storeColumn for every column, so
// the overloads must exist.
void storeColumn(QDate&, int, int) {}
void storeColumn(bool&, int, int) {}

}  // namespace

void PracRecord::storeAsTable()
{
#define DUFO_PRAC_V_STORE(name, t, w, d) storeColumn(name, w, d);
    DUFO_PRAC_V_COLUMNS(DUFO_PRAC_V_STORE)
#undef DUFO_PRAC_V_STORE
}

QList<FieldSpec> pracVLayout()
{
    QList<FieldSpec> fields;
    for (const PracColumn& c : kColumns)
        fields << FieldSpec{QString::fromLatin1(c.name).toUpper(), c.type, c.width, c.decimals, {}};
    return fields;
}

// Each name must be a column of the record: WorkingRowBuilder uses its index unchecked, whereas
// workingRowFromEmployee ignores a name that set rejects.
const QList<QString>& pracVCopiedColumns()
{
    static const QList<QString> columns = {
        u"CPRI"_s, u"CJME"_s, u"CDATZ"_s, u"CDATK"_s, u"CVYR"_s, u"CSTR"_s, u"CLINKY"_s,
        u"CNAKL"_s, u"CHODD"_s, u"CCISH"_s, u"M_ROZSAH"_s, u"CPOM"_s, u"CPZAMSLSP"_s,
        u"CPDUCHSLSP"_s, u"CPZACHSP"_s, u"CPSP_IV"_s, u"CPOM_SP"_s, u"CPOM_ZP"_s,
        u"CPOM_SD"_s, u"CZDAN"_s, u"CZAL"_s, u"CPOJ"_s, u"CPSTAT"_s, u"CPDOPZPZA"_s, u"CODPOC"_s,
        u"CPRIPOC"_s, u"CDAN_ZV"_s, u"CODPOCD"_s, u"CODPOCC"_s, u"CODPOCI"_s,
        u"CODPOCP"_s, u"CODPOCS"_s, u"CDPP"_s, u"K_ZAKL_SP"_s, u"K_ZAKL_ZP"_s,
        u"K_ZAKL_DP"_s, u"K_PENZ_PR"_s, u"K_HOD_ODP"_s, u"K_HOD_PRE"_s, u"MVZ_ANO"_s,
        u"MVZ_ZP"_s, u"SP09_NE"_s, u"SP09_OBD"_s, u"POC_OSOB"_s, u"ZAKLNEZ_NE"_s,
        u"SP_ANO"_s, u"ZP_ANO"_s,
    };
    return columns;
}

WorkingRowBuilder::WorkingRowBuilder(const FieldRow& layout) : layout_(layout)
{
    ccis_ = layout.index(u"CCIS");
    for (const QString& column : pracVCopiedColumns()) {
        const int i = layout.index(column);
        if (i >= 0)
            columns_.emplace_back(i, pracColumnIndex(column));
    }
}

PracRecord WorkingRowBuilder::build(const FieldRow& employee, int p, bool inEmployment) const
{
    // A quick layout test: the field count, then every 17th name, so 40 fields compare positions
    // 0, 17 and 34. Names in between are not compared.
    bool same = employee.size() == layout_.size();
    for (int i = 0; same && i < employee.size(); i += 17)
        same = employee.name(i) == layout_.name(i);
    if (!same)
        return workingRowFromEmployee(employee, p, inEmployment);
    PracRecord r;
    r.ccis = ccis_ >= 0 ? employee.at(ccis_).number() : Decimal();
    r.cobdz = p;
    r.dat1 = period::firstDay(p);
    r.dat2 = period::lastDay(p);
    const std::span<const PracColumn> all = pracColumns();
    for (const auto& [from, to] : columns_)
        all[static_cast<std::size_t>(to)].set(r, employee.at(from));
    r.ve_stavu = inEmployment;
    return r;
}

// Looks up each name in every row, so it takes any layout. Its result must stay equal to that of
// build, which falls back to it.
PracRecord workingRowFromEmployee(const FieldRow& employee, int p, bool inEmployment)
{
    PracRecord r;
    r.ccis = employee.num(u"CCIS");
    r.cobdz = p;
    r.dat1 = period::firstDay(p);
    r.dat2 = period::lastDay(p);
    for (const QString& column : pracVCopiedColumns()) {
        const int i = employee.index(column);
        if (i >= 0)
            r.set(column, employee.at(i));
    }
    r.ve_stavu = inEmployment;
    return r;
}

}  // namespace dufo
