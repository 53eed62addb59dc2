/*
 * Decodes and encodes table records directly in their bytes, and hands over to the table's own
 * value and setValue whatever the quick paths do not cover. Reading goes from scanRows through a
 * RecordReader, which holds the field layout worked out once per scan. Writing goes through a
 * RecordBuilder: start() lays the template over the working record, the setters change single
 * fields, and append() stores the result. FieldCopier decides once per pair of fields whether
 * bytes can be copied, then applies that to each record.
 */
#include "payroll/record_io.h"

#include <cstring>

namespace dufo {

namespace {

// A zero byte counts as blank just like a space, and a length of 0 is blank too.
bool allBlank(const char* p, int n)
{
    for (int i = 0; i < n; ++i)
        if (p[i] != ' ' && p[i] != '\0')
            return false;
    return true;
}

// Powers from 10^0 to 10^17, indexed by exponent. The last index is 17, which is why the callers
// check decimals against 17 before they look a power up.
constexpr qint64 kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000,
                             10000000000LL, 100000000000LL, 1000000000000LL, 10000000000000LL,
                             100000000000000LL, 1000000000000000LL, 10000000000000000LL,
                             100000000000000000LL};

// A number written as the format writes it: blanks, an optional minus, digits with at most one
// point, blanks. False for any other form.
bool plainNumber(const char* p, int n, int decimals, Decimal& out)
{
    int i = 0;
    while (i < n && (p[i] == ' ' || p[i] == '\0'))
        ++i;
    // A field of blanks is the number 0 at the field's own scale, not a failure.
    if (i == n) {
        out = Decimal::fromMantissa(0, decimals);
        return true;
    }
    bool neg = false;
    if (p[i] == '-') {
        neg = true;
        ++i;
    }
    qint64 m = 0;
    int digits = 0, frac = -1;
    for (; i < n; ++i) {
        const char c = p[i];
        if (c >= '0' && c <= '9') {
            m = m * 10 + (c - '0');
            ++digits;
            if (frac >= 0)
                ++frac;
        } else if (c == '.' && frac < 0) {
            frac = 0;
        } else {
            break;
        }
    }
    // Only blanks may follow the number, so "12 3" or "1.2.3" is refused and left to the table's
    // decoder.
    for (; i < n; ++i)
        if (p[i] != ' ' && p[i] != '\0')
            return false;
    const int f = frac < 0 ? 0 : frac;
    // The sum is the digit count after scaling to the field's decimals. "12.5" in a field with 2
    // decimals has digits 3 and f 1, so 3 + 2 - 1 = 4 digits; m goes from 125 to 1250 and the
    // result is 12.50.
    if (digits == 0 || digits > 17 || f > decimals || decimals > 17 || digits + decimals - f > 17)
        return false;
    m *= kPow10[decimals - f];
    out = Decimal::fromMantissa(neg ? -m : m, decimals);
    return true;
}

}  // namespace

// A missing name still takes its place as -1, so position i belongs to the i-th name given.
FieldSet::FieldSet(const Table& table, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        index_.push_back(table.fieldIndex(QString::fromLatin1(n)));
}

RecordReader::RecordReader(Table& table) : table_(table)
{
    DbfFile& file = table.file();
    const QList<FieldDef>& fields = table.fields();
    for (int i = 0; i < fields.size(); ++i) {
        const FieldDef& f = fields[i];
        char type = f.type;
        // The type '?' matches none of the quick paths, so nullable fields and fields of unusual
        // width are decoded by the table itself.
        if (f.nullable || ((type == 'N' || type == 'F') && f.width < 1) || (type == 'D' && f.width != 8 && f.width != 0))
            type = '?';
        fields_.push_back({type, file.fieldOffset(i), f.type == 'D' ? 8 : f.width, f.decimals});
    }
}

// A value the table cannot decode comes back as an empty Value, not as an error.
Value RecordReader::value(QByteArrayView record, int field) const
{
    const Field& f = fields_[static_cast<std::size_t>(field)];
    switch (f.type) {
    case 'N':
    case 'F':
        return Value(num(record, field));
    case 'D':
        return Value(date(record, field));
    case 'L':
        return Value(logical(record, field));
    default:
        return table_.value(record, field).value_or(Value());
    }
}

// The quick path needs the whole field to lie inside the record. A short record, another type or
// text that plainNumber refuses goes to the table's decoder.
Decimal RecordReader::num(QByteArrayView record, int field) const
{
    const Field& f = fields_[static_cast<std::size_t>(field)];
    if ((f.type == 'N' || f.type == 'F') && f.offset + f.width <= record.size()) {
        Decimal d;
        if (plainNumber(record.constData() + f.offset, f.width, f.decimals, d))
            return d;
    }
    return table_.value(record, field).value_or(Value()).number();
}

// Reads eight digits as year, month and day. Blanks, a character that is no digit, year 0 or an
// impossible day give a null date: "20240229" is 29 February 2024, while "20230229" is null.
QDate RecordReader::date(QByteArrayView record, int field) const
{
    const Field& f = fields_[static_cast<std::size_t>(field)];
    if (f.type != 'D' || f.offset + 8 > record.size())
        return table_.value(record, field).value_or(Value()).date();
    const char* p = record.constData() + f.offset;
    if (allBlank(p, 8))
        return {};
    int parts[3] = {0, 0, 0};
    const int lens[3] = {4, 2, 2};
    int at = 0;
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < lens[k]; ++i, ++at) {
            if (p[at] < '0' || p[at] > '9')
                return {};
            parts[k] = parts[k] * 10 + (p[at] - '0');
        }
    const QDate d(parts[0], parts[1], parts[2]);
    return d.isValid() && parts[0] > 0 ? d : QDate();
}

bool RecordReader::logical(QByteArrayView record, int field) const
{
    const Field& f = fields_[static_cast<std::size_t>(field)];
    if (f.type != 'L' || f.offset >= record.size())
        return table_.value(record, field).value_or(Value()).logical();
    // Anything other than these four letters reads as false, a blank field included.
    const char c = record[f.offset];
    return c == 'T' || c == 't' || c == 'Y' || c == 'y';
}

// Answers only for texts, numbers and dates. Other types, nullable fields and fields beyond the
// end of the record report false, so false does not prove that there is a value.
bool RecordReader::blank(QByteArrayView record, int field) const
{
    const Field& f = fields_[static_cast<std::size_t>(field)];
    if (f.type != 'C' && f.type != 'N' && f.type != 'F' && f.type != 'D')
        return false;
    return f.offset + f.width <= record.size() && allBlank(record.constData() + f.offset, f.width);
}

bool scanRows(Table& table, const std::function<void(std::uint32_t, const RecordView&)>& visit)
{
    // The row count is fixed before the scan starts. An empty table is a success without a scan,
    // and visit has no way to stop early.
    const std::uint32_t count = table.recordCount();
    if (count == 0)
        return true;
    const RecordReader reader(table);
    return table.scan(1, count, [&](std::uint32_t recno, QByteArrayView record) {
        if (!DbfFile::isDeleted(record))
            visit(recno, RecordView(reader, record));
        return true;
    });
}

// Numeric fields are zeroed in the template once, so a row needs only the fields that differ.
// Nullable fields are marked '?' to keep setNumber off its quick path.
RecordBuilder::RecordBuilder(Table& table) : table_(table), template_(table.blankRecord())
{
    const QList<FieldDef>& fields = table.fields();
    for (int i = 0; i < fields.size(); ++i) {
        offsets_.push_back(table.file().fieldOffset(i));
        types_.push_back(fields[i].nullable ? '?' : fields[i].type);
        widths_.push_back(fields[i].width);
        decimals_.push_back(fields[i].decimals);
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
    record_ = template_;
    // Copies of a QByteArray share one buffer until detached; from here the template, the working
    // record and the scratch record each have their own.
    record_.detach();
    scratch_ = template_;
    scratch_.detach();
}

// Changes the template only; the working record sees it at the next start().
bool RecordBuilder::setTemplate(int field, const Value& value)
{
    return field >= 0 && table_.setValue(template_, field, value);
}

// Overwrites the whole working record, so no field of the previous row survives. The copy relies
// on both buffers having the same size.
QByteArray& RecordBuilder::start()
{
    std::memcpy(record_.data(), template_.constData(), static_cast<std::size_t>(template_.size()));
    return record_;
}

bool RecordBuilder::set(int field, const Value& value)
{
    if (field < 0)
        return false;
    if (value.type() == Value::Type::Number)
        return setNumber(field, value.number());
    return table_.setValue(record_, field, value);
}

// Writes plain numbers as digits from the right end of buf, then right-aligns them in the field.
// For 12.5 in a field of width 8 with 2 decimals, m is 1250, the text is "12.50" and three blanks
// go before it.
bool RecordBuilder::setNumber(int field, const Decimal& value)
{
    if (field < 0)
        return false;
    const std::size_t i = static_cast<std::size_t>(field);
    const int width = widths_[i], dec = decimals_[i];
    if ((types_[i] == 'N' || types_[i] == 'F') && value.scale() <= dec && dec <= 17 && width <= 20) {
        const Decimal::Mantissa m = value.mantissa() * kPow10[dec - value.scale()];
        const Decimal::Mantissa limit = kPow10[17];
        // Below 10^17 the longest text is 20 characters (17 decimals, the point, one digit and a
        // minus), which fits into buf.
        if (m < limit && m > -limit) {
            char buf[24];
            int pos = sizeof buf;
            std::uint64_t a = static_cast<std::uint64_t>(m < 0 ? -m : m);
            for (int k = 0; k < dec; ++k) {
                buf[--pos] = char('0' + int(a % 10));
                a /= 10;
            }
            if (dec > 0)
                buf[--pos] = '.';
            // The loop runs at least once, so 0.5 is written with its leading zero as "0.50".
            do {
                buf[--pos] = char('0' + int(a % 10));
                a /= 10;
            } while (a != 0);
            if (m < 0)
                buf[--pos] = '-';
            const int len = int(sizeof buf) - pos;
            if (len <= width) {
                char* p = record_.data() + offsets_[i];
                std::memset(p, ' ', static_cast<std::size_t>(width - len));
                std::memcpy(p + width - len, buf + pos, static_cast<std::size_t>(len));
                return true;
            }
        }
    }
    // Reached by other field types, by values with more decimals than the field and by texts wider
    // than it.
    return table_.setValue(record_, field, Value(value));
}

// Encodes in the scratch record, so the working record is untouched. A refused value gives an
// empty array, which put() ignores.
QByteArray RecordBuilder::encode(int field, const Value& value)
{
    if (field < 0 || !table_.setValue(scratch_, field, value))
        return {};
    const int width = table_.fields()[field].type == 'D' ? 8 : table_.fields()[field].width;
    return scratch_.mid(offsets_[static_cast<std::size_t>(field)], width);
}

// Copies as many bytes as it is given, so they must be the encoded form of this same field, as
// encode() returns it.
void RecordBuilder::put(int field, QByteArrayView bytes)
{
    if (field < 0 || bytes.isEmpty())
        return;
    std::memcpy(record_.data() + offsets_[static_cast<std::size_t>(field)], bytes.constData(),
                static_cast<std::size_t>(bytes.size()));
}

bool RecordBuilder::append()
{
    // The second table gets the row first. Its first failure is kept in alsoFailed_ and ends
    // writing to it; the result returned here speaks of the main table alone.
    if (also_ && !alsoFailed_ && !also_->appendRecord(record_))
        alsoFailed_ = true;
    // A table without tags takes the record straight into its file.
    if (!table_.hasIndex() && table_.isExclusive())
        return table_.file().appendRecord(record_).has_value();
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
        // Bytes are copied only if they mean the same in both tables. A number of width 8 going
        // into width 10 is decoded and encoded again, even with equal decimals.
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
            // A field that would reach past either buffer is skipped, leaving the target as it
            // was.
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
