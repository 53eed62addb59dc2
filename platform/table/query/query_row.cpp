// The joined row: name resolution, values, expression context, operands, byte encodings.
#include "platform/table/file/dbf_impl.h"
#include "platform/table/index/collation.h"
#include "platform/table/index/keys.h"
#include "platform/table/query/query_impl.h"

#include <cstring>

namespace dufo::query {

namespace detail {

namespace {

// Splits at the first dot, or at the first "->" when the name has no dot: both "c.name" and
// "c->name" give alias "c" and field "name". A bare name gives an empty alias and succeeds. A
// separator with nothing on one side, as in ".name", returns false.
bool splitName(QStringView name, QStringView* alias, QStringView* field)
{
    qsizetype dot = name.indexOf(u'.');
    qsizetype len = 1;
    if (dot < 0) {
        dot = name.indexOf(u"->");
        len = 2;
    }
    if (dot < 0) {
        *alias = {};
        *field = name.trimmed();
        return true;
    }
    *alias = name.left(dot).trimmed();
    *field = name.mid(dot + len).trimmed();
    return !alias->isEmpty() && !field->isEmpty();
}

// Gathers the column's layout once, so that later reads need no lookup by name. The width is the
// size of the field's slice in the part's blank record; offset and width together let
// Operand::number() read the raw bytes directly.
FieldRef refOf(const Part& part, int partIndex, int field)
{
    const FieldDef& d = part.table->fields().at(field);
    FieldRef r;
    r.part = partIndex;
    r.field = field;
    r.offset = part.table->file().fieldOffset(field);
    r.width = int(part.table->file().fieldBytes(QByteArrayView(part.blank), field).size());
    r.decimals = d.decimals;
    r.type = d.type;
    r.nullable = d.nullable;
    r.binary = d.binary;
    return r;
}

// The most significant byte goes first, so that byte-wise comparison of the output orders as the
// numbers do: 0x1234 in 3 bytes becomes 00 12 34. Bytes above the requested count are dropped, and
// the count must not exceed 8, the size of v.
void putBigEndian(std::string& out, std::uint64_t v, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(char((v >> (8 * i)) & 0xff));
}

// Strips trailing spaces only, and returns a view into the caller's text, which must outlive it.
// Comparison, identity and sort key all go through here, so "AB" and "AB  " are the same text to
// each of them.
QStringView rtrimmed(QStringView s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ')
        --n;
    return s.left(n);
}

}  // namespace

int Run::partOf(QStringView alias) const
{
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].alias.compare(alias, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

// Searches the parts from first up to, but not including, limit. A qualified name is looked up in
// its own part alone: when that part is outside the range or lacks the field, the result is an
// invalid ref. An unqualified name takes the first part in order that has the field, and a
// duplicate further on is not reported.
FieldRef Run::resolve(QStringView name, int first, int limit) const
{
    QStringView alias, field;
    if (!splitName(name, &alias, &field))
        return {};
    limit = std::min<int>(limit, int(parts.size()));
    if (!alias.isEmpty()) {
        const int p = partOf(alias);
        // An unknown alias arrives as -1 and fails the same test as a part outside the range.
        if (p < first || p >= limit)
            return {};
        const int f = parts[p].table->fieldIndex(field);
        return f < 0 ? FieldRef{} : refOf(parts[p], p, f);
    }
    for (int p = first; p < limit; ++p) {
        const int f = parts[p].table->fieldIndex(field);
        if (f >= 0)
            return refOf(parts[p], p, f);
    }
    return {};
}

// A null record gives a null Value without an error. A failed read also gives a null Value but
// records the table's error in the run, so a caller that must tell the two apart has to look at
// the run's error state.
Value Run::valueIn(const FieldRef& f, const char* record) const
{
    if (!record)
        return Value();
    const Part& p = parts[size_t(f.part)];
    std::optional<Value> v = p.table->value(QByteArrayView(record, p.recordLength), f.field);
    if (!v) {
        fail(p.table->lastError());
        return Value();
    }
    return *v;
}

Value Run::value(const FieldRef& f) const
{
    return valueIn(f, row.rec[size_t(f.part)]);
}

int compareTexts(const QString& a, const QString& b, TextOrder order)
{
    const QStringView x = rtrimmed(a), y = rtrimmed(b);
    if (order == TextOrder::Machine)
        return x.compare(y, Qt::CaseSensitive);
    const QByteArray kx = Collation::czech().sortKey(x);
    const QByteArray ky = Collation::czech().sortKey(y);
    // The common prefix of the two keys decides first; when it is equal, the shorter key sorts
    // lower.
    const int c = std::memcmp(kx.constData(), ky.constData(), size_t(std::min(kx.size(), ky.size())));
    if (c != 0)
        return c < 0 ? -1 : 1;
    return kx.size() < ky.size() ? -1 : (kx.size() > ky.size() ? 1 : 0);
}

// Appends bytes that are equal when two values count as the same. The leading letter keeps kinds
// apart, so the text "1" never equals the number 1. Returns false for null and appends nothing,
// which leaves the treatment of nulls to the caller.
bool appendIdentity(const Value& v, std::string& out)
{
    switch (v.type()) {
    case Value::Type::Null:
        return false;
    case Value::Type::Text: {
        const QString text = v.text();
        const QStringView t = rtrimmed(text);
        out.push_back('T');
        // The length is counted after trimming and written before the characters, so in a longer
        // key the end of one text cannot run into the next value: "AB" followed by "C" differs
        // from "A" followed by "BC".
        putBigEndian(out, std::uint64_t(t.size()), 4);
        out.append(reinterpret_cast<const char*>(t.utf16()), size_t(t.size()) * 2);
        return true;
    }
    case Value::Type::Number:
    case Value::Type::Integer: {
        // Number and Integer share one tag and one normalized form, so the column type a number
        // came from does not enter its identity. The mantissa is written as 16 bytes, then the
        // scale as one.
        const Decimal d = v.number().normalized();
        const auto m = static_cast<unsigned __int128>(d.mantissa());
        out.push_back('N');
        putBigEndian(out, std::uint64_t(m >> 64), 8);
        putBigEndian(out, std::uint64_t(m), 8);
        out.push_back(char(d.scale()));
        return true;
    }
    case Value::Type::Date: {
        const QDate d = v.date();
        out.push_back('D');
        putBigEndian(out, d.isValid() ? std::uint64_t(d.toJulianDay()) : 0, 8);
        return true;
    }
    case Value::Type::DateTime: {
        const QDateTime dt = v.dateTime();
        out.push_back('S');
        putBigEndian(out, dt.isValid() ? std::uint64_t(dt.toMSecsSinceEpoch()) : 0, 8);
        return true;
    }
    case Value::Type::Logical:
        out.push_back('L');
        out.push_back(v.logical() ? '1' : '0');
        return true;
    }
    return false;
}

// Appends an encoding whose plain byte order is the wanted row order, so keys of several columns
// can be joined and compared as one string. The first byte is 0 for null and 1 for a value, which
// puts nulls first when ascending.
void appendSortKey(const Value& v, TextOrder order, bool descending, std::string& out)
{
    const size_t start = out.size();
    if (v.isNull()) {
        out.push_back('\0');
    } else {
        out.push_back('\1');
        QByteArray k;
        switch (v.type()) {
        case Value::Type::Text: {
            const QString t = v.text();
            const QStringView s = rtrimmed(t);
            if (order == TextOrder::Czech) {
                // ICU sort keys hold no zero byte: the terminator keeps the encoding prefix-free.
                Collation::czech().appendSortKey(s, k);
                out.append(k.constData(), size_t(k.size()));
                out.push_back('\0');
            } else {
                // Each UTF-16 unit is raised by one and written in 3 bytes, as 0xFFFF + 1 no
                // longer fits in 2. "A" (0x41) becomes 00 00 42, so the 00 00 00 terminator is
                // below every character and "A" sorts before "AB".
                for (QChar c : s)
                    putBigEndian(out, std::uint64_t(c.unicode()) + 1, 3);
                out.append(3, '\0');
            }
            break;
        }
        case Value::Type::Number:
        case Value::Type::Integer: {
            char buf[keys::kMaxNumberSize];
            out.append(buf, size_t(keys::writeNumber(v.number(), buf)));
            break;
        }
        case Value::Type::Date:
            k = keys::encodeDate(v.date());
            out.append(k.constData(), size_t(k.size()));
            break;
        case Value::Type::DateTime:
            k = keys::encodeDateTime(v.dateTime());
            out.append(k.constData(), size_t(k.size()));
            break;
        case Value::Type::Logical:
            out.push_back(v.logical() ? '\1' : '\0');
            break;
        case Value::Type::Null:
            break;
        }
    }
    // Inverting the bytes reverses their order. Only the bytes from start on are touched, since
    // out may already hold keys of earlier columns with their own direction. The null marker turns
    // from 00 to FF and the value marker from 01 to FE, so nulls come last when descending.
    if (descending) {
        for (size_t i = start; i < out.size(); ++i)
            out[i] = char(~static_cast<unsigned char>(out[i]));
    }
}

// --- expression context ---------------------------------------------------------------------

int RowContext::bind(const QString& alias, const QString& name)
{
    Slot s;
    if (alias.compare(u"M", Qt::CaseInsensitive) != 0 || run_.partOf(alias) >= 0) {
        s.field = run_.resolve(alias.isEmpty() ? name : alias + u'.' + name, first_, limit_);
    }
    if (!s.field.valid()) {
        if (!alias.isEmpty() && alias.compare(u"M", Qt::CaseInsensitive) != 0)
            return -1;
        if (!variables_)
            return -1;
        s.variable = variables_->indexOf(name);
        if (s.variable < 0)
            return -1;
    } else {
        // One bit for each part the expression reads: part 2 sets the value 4. The mask needs part
        // numbers below 64.
        parts_ |= std::uint64_t(1) << s.field.part;
    }
    slots_.push_back(s);
    return int(slots_.size()) - 1;
}

Value RowContext::get(int slot)
{
    const Slot& s = slots_[size_t(slot)];
    if (s.variable >= 0)
        return variables_->at(s.variable);
    return run_.value(s.field);
}

// A variable slot has no column type to report, and neither has a field type outside this list;
// both give nullopt.
std::optional<Value::Type> RowContext::typeOf(int slot) const
{
    const Slot& s = slots_[size_t(slot)];
    if (s.variable >= 0)
        return std::nullopt;
    switch (s.field.type) {
    case 'C':
    case 'M': return Value::Type::Text;
    case 'N':
    case 'F':
    case 'Y':
    case 'B': return Value::Type::Number;
    case 'I': return Value::Type::Integer;
    case 'D': return Value::Type::Date;
    case 'T': return Value::Type::DateTime;
    case 'L': return Value::Type::Logical;
    default: return std::nullopt;
    }
}

int RowContext::bindArea(const QString& alias)
{
    if (alias.isEmpty())
        return first_;
    const int p = run_.partOf(alias);
    if (p < first_ || p >= limit_)
        return -1;
    parts_ |= std::uint64_t(1) << p;
    return p;
}

// The first byte of a DBF record is its deletion flag, '*' when deleted. A part without a record
// counts as not deleted, and recno() gives 0 for it.
bool RowContext::deleted(int area)
{
    const char* r = run_.row.rec[size_t(area)];
    return r && r[0] == '*';
}

qint64 RowContext::recno(int area)
{
    return run_.row.rec[size_t(area)] ? qint64(run_.row.recno[size_t(area)]) : 0;
}

bool RowContext::exact() const
{
    return run_.exact;
}

int RowContext::compareText(const QString& a, const QString& b, bool exact) const
{
    if (run_.textOrder == TextOrder::Machine)
        return Context::compareText(a, b, exact);
    // SET EXACT OFF: equal when a starts with b; otherwise the collation decides.
    if (!exact && a.startsWith(b))
        return 0;
    return compareTexts(a, b, TextOrder::Czech);
}

// --- operands -------------------------------------------------------------------------------

bool Operand::compile(Run& run, const QString& text, int first, int limit,
                      const expr::Variables* variables, const QString& what)
{
    text_ = text;
    field_ = run.resolve(text, first, limit);
    if (field_.valid()) {
        parts_ = std::uint64_t(1) << field_.part;
        return true;
    }
    expr::Error err;
    std::unique_ptr<expr::Expression> e = expr::Expression::compile(text, &err);
    if (!e)
        return run.fail(QStringLiteral("%1 \"%2\": %3").arg(what, text, err.toString()));
    auto ctx = std::make_shared<RowContext>(run, first, limit, variables ? variables : run.variables);
    if (!e->bind(*ctx, &err))
        return run.fail(QStringLiteral("%1 \"%2\": %3").arg(what, text, err.toString()));
    // The mask is complete only after bind(), which fills it as names are resolved. The context is
    // kept with the expression because evaluate() reads through its slots.
    parts_ = ctx->parts();
    context_ = ctx;
    expr_ = std::move(e);
    return true;
}

void Operand::setCallable(Run&, RowFunction fn)
{
    fn_ = std::move(fn);
    // Nothing tells which parts a callable will read, so it is marked as using all of them.
    parts_ = ~std::uint64_t(0);
}

Value Operand::evaluate(Run& run) const
{
    if (field_.valid())
        return run.value(field_);
    if (fn_) {
        JoinedAccess access(run);
        // The Row points at a local access object, so it is valid only during the call and the
        // callable must not keep it.
        return fn_(Row(&access));
    }
    expr::Error err;
    std::optional<Value> v = expr_->evaluate(*context_, &err);
    if (!v) {
        run.fail(QStringLiteral("\"%1\": %2").arg(text_, err.toString()));
        return Value();
    }
    return *v;
}

// The shortcut for plain numeric columns builds the Decimal from the record's bytes without making
// a Value: mantissa 1250 with 2 decimals is 12.50. Nullable fields are left out because the null
// state is not looked at here. When plainNumber() declines the bytes, the ordinary evaluation
// below decides.
std::optional<Decimal> Operand::number(Run& run) const
{
    if (field_.valid() && !field_.nullable && (field_.type == 'N' || field_.type == 'F')) {
        const char* r = run.row.rec[size_t(field_.part)];
        if (!r)
            return std::nullopt;
        std::int64_t m;
        if (dbfimpl::plainNumber(r + field_.offset, field_.width, field_.decimals, m))
            return Decimal::fromMantissa(m, field_.decimals);
    }
    const Value v = evaluate(run);
    if (v.isNull())
        return std::nullopt;
    return v.number();
}

// --- row access -----------------------------------------------------------------------------

Value JoinedAccess::value(QStringView name) const
{
    const FieldRef f = run_.resolve(name, int(run_.parts.size()));
    if (!f.valid()) {
        run_.fail(QStringLiteral("unknown field %1").arg(name));
        return Value();
    }
    return run_.value(f);
}

// An empty alias means part 0, here and in recno() and deleted(). An unknown alias is answered
// like a part without a record: false, or 0 for the record number.
bool JoinedAccess::has(QStringView alias) const
{
    const int p = alias.isEmpty() ? 0 : run_.partOf(alias);
    return p >= 0 && run_.row.rec[size_t(p)] != nullptr;
}

std::uint32_t JoinedAccess::recno(QStringView alias) const
{
    const int p = alias.isEmpty() ? 0 : run_.partOf(alias);
    return p >= 0 && run_.row.rec[size_t(p)] ? run_.row.recno[size_t(p)] : 0;
}

bool JoinedAccess::deleted(QStringView alias) const
{
    const int p = alias.isEmpty() ? 0 : run_.partOf(alias);
    return p >= 0 && run_.row.rec[size_t(p)] && run_.row.rec[size_t(p)][0] == '*';
}

}  // namespace detail

Value Row::value(QStringView name) const
{
    return a_->value(name);
}

bool Row::has(QStringView alias) const
{
    return a_->has(alias);
}

std::uint32_t Row::recno(QStringView alias) const
{
    return a_->recno(alias);
}

bool Row::deleted(QStringView alias) const
{
    return a_->deleted(alias);
}

}  // namespace dufo::query
