// The bulk row reader and writer: the file layer's fast field readers and writers over records
// of a scan, the table for everything else.
#include "platform/table/engine/record_io.h"

#include "platform/table/file/dbf_impl.h"
#include "platform/value/checks.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace dufo {

// One index is kept for each name, lacking ones too, so operator[] takes the position in the list
// given here. RecordView and RecordBuilder::set take a negative index as a field that is not
// there.
FieldSet::FieldSet(const Table& table, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        index_.push_back(table.fieldIndex(QString::fromLatin1(n)));
}

// Settles once per field how its bytes are to be read, so that the per-row methods only test a
// type, an offset and a pointer.
RecordReader::RecordReader(Table& table) : table_(table)
{
    DbfFile& file = table.file();
    const QList<FieldDef>& fields = table.fields();
    const dbfimpl::CodePageTable& texts = dbfimpl::codePageTable(file.codePage());
    // With a multi-byte code page both pointers stay null, so binary texts go through the table as
    // well.
    if (!texts.multiByte) {
        texts_ = &texts;
        bytes_ = &dbfimpl::latin1Table();
    }
    for (int i = 0; i < fields.size(); ++i) {
        const FieldDef& f = fields[i];
        char type = f.type;
        // The type '?' matches no fast path, so these fields are read through the table in every
        // method, and blank() is false for them.
        if (f.nullable || ((type == 'N' || type == 'F') && f.width < 1) || (type == 'D' && f.width != 8 && f.width != 0))
            type = '?';
        // texts of a single-byte code page (or of bytes) are decoded here
        const dbfimpl::CodePageTable* text = type == 'C' ? (f.binary ? bytes_ : texts_) : nullptr;
        // A date takes 8 bytes even where its definition gives width 0.
        fields_.push_back({type, file.fieldOffset(i), f.type == 'D' ? 8 : f.width, f.decimals, text});
    }
    // The masks rely on the first byte of a field being the lowest of its word. On a big-endian
    // machine last_ stays empty, and plainNumber then decodes every number afresh.
    if constexpr (std::endian::native == std::endian::little) {
        last_.resize(fields_.size());
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            const int n = fields_[i].width;
            if (n < 1 || n > 16)
                continue;  // no mask: never equal, never kept
            // the low bytes come first: the first n bytes of the two words
            last_[i].mask[0] = n >= 8 ? ~0ULL : (1ULL << (8 * n)) - 1;
            // Width 10 gives a full first mask and 0xFFFF here, the field's bytes 9 and 10; width
            // 5 gives 40 bits in the first and 0 here. Width 16 is a case of its own because a
            // shift by 64 bits is undefined.
            last_[i].mask[1] = n >= 16 ? ~0ULL : n <= 8 ? 0 : (1ULL << (8 * (n - 8))) - 1;
        }
    }
}

// Each type with a fast reader goes to it, and that reader falls back to the table by itself. A
// value the table cannot give becomes the empty Value, so a failed read is not told apart here.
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
    case 'C':
        // the whole width, as the table decodes it
        if (f.text && f.offset + f.width <= record.size())
            return Value(dbfimpl::decodeText(*f.text, record.constData() + f.offset, f.width));
        return table_.value(record, field).value_or(Value());
    default:
        return table_.value(record, field).value_or(Value());
    }
}

Decimal RecordReader::numThroughTable(QByteArrayView record, int field) const
{
    return table_.value(record, field).value_or(Value()).number();
}

// Comes into play when the number is not in plain form or the decimals lie outside 0 to 18, the
// range of the power table in integer(). num() may still read the bytes directly in the second
// case.
qint64 RecordReader::integerThroughTable(QByteArrayView record, int field) const
{
    return num(record, field).trunc(0).toInt64();
}

QDate RecordReader::date(QByteArrayView record, int field) const
{
    const Field& f = fields_[static_cast<std::size_t>(field)];
    int d;
    // The bounds are tested before plainDate touches the bytes; a short record or an unusual form
    // goes to the table.
    if (f.type != 'D' || f.offset + 8 > record.size() || !dbfimpl::plainDate(record.constData() + f.offset, d))
        return table_.value(record, field).value_or(Value()).date();
    // d is the date as yyyymmdd, 0 for none: 20240315 gives 20240315 / 10000 = 2024, 202403 % 100
    // = 3 and 15.
    return d == 0 ? QDate() : QDate(d / 10000, d / 100 % 100, d % 100);
}

bool RecordReader::logical(QByteArrayView record, int field) const
{
    const Field& f = fields_[static_cast<std::size_t>(field)];
    if (f.type != 'L' || f.offset >= record.size())
        return table_.value(record, field).value_or(Value()).logical();
    return dbfimpl::plainLogical(record[f.offset]);
}

// False means "not known to be blank" too: types other than C, N, F and D, and a field reaching
// past the end of the record, give false.
bool RecordReader::blank(QByteArrayView record, int field) const
{
    const Field& f = fields_[static_cast<std::size_t>(field)];
    if (f.type != 'C' && f.type != 'N' && f.type != 'F' && f.type != 'D')
        return false;
    return f.offset + f.width <= record.size() && dbfimpl::allBlank(record.constData() + f.offset, f.width);
}

namespace {

// The count is taken once at the start, and an empty table succeeds without a scan. The visitor
// has no way to stop the scan, and the RecordView it gets refers to a reader on this stack, so it
// must not be kept after the visit.
bool visitRows(Table& table, const std::function<void(std::uint32_t, const RecordView&)>& visit, bool readOnly)
{
    const std::uint32_t count = table.recordCount();
    if (count == 0)
        return true;
    // One reader serves all rows, so that the last number of each field carries over from row to
    // row.
    const RecordReader reader(table);
    const auto each = [&](std::uint32_t recno, QByteArrayView record) {
        if (!DbfFile::isDeleted(record))
            visit(recno, RecordView(reader, record));
        return true;
    };
    return readOnly ? table.scanReadOnly(1, count, each) : table.scan(1, count, each);
}

}  // namespace

bool scanRows(Table& table, const std::function<void(std::uint32_t, const RecordView&)>& visit)
{
    return visitRows(table, visit, false);
}

bool readRows(Table& table, const std::function<void(std::uint32_t, const RecordView&)>& visit)
{
    return visitRows(table, visit, true);
}

// Gathers the layout into parallel vectors indexed by field, then fills the template. The zeros
// are written through the table, so they have the form it gives them.
RecordBuilder::RecordBuilder(Table& table) : table_(table), template_(table.blankRecord())
{
    const QList<FieldDef>& fields = table.fields();
    const dbfimpl::CodePageTable& texts = dbfimpl::codePageTable(table.file().codePage());
    for (int i = 0; i < fields.size(); ++i) {
        offsets_.push_back(table.file().fieldOffset(i));
        // The bytes the field really takes in a record, for copies of any type; widths_ keeps the
        // width as defined, which the fast writers use.
        lengths_.push_back(int(table.file().fieldBytes(template_, i).size()));
        types_.push_back(fields[i].nullable ? '?' : fields[i].type);
        widths_.push_back(fields[i].width);
        decimals_.push_back(fields[i].decimals);
        // Reads types_.back(), so the type must be pushed first; a nullable text has become '?'
        // and gets no table.
        texts_.push_back(types_.back() != 'C' || texts.multiByte ? nullptr
                         : fields[i].binary ? &dbfimpl::latin1Table() : &texts);
        lastNumbers_.emplace_back();
        // Goes by the defined type, not types_, so nullable numbers and logicals start at 0 and
        // false too.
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
    // A QByteArray copy shares its bytes until it is written to; detaching gives the working
    // record and the scratch record buffers of their own, apart from the template.
    record_ = template_;
    record_.detach();
    scratch_ = template_;
    scratch_.detach();
}

// Changes the template only: a record already started keeps what it has, and the next start() or
// startRow() takes the new value.
bool RecordBuilder::setTemplate(int field, const Value& value)
{
    return field >= 0 && table_.setValue(template_, field, value);
}

QByteArray& RecordBuilder::start()
{
    DUFO_ASSERT(!gathering_, "a gathering builder starts its records with startRow");
    // The whole record is overwritten, so nothing set in the record before remains.
    std::memcpy(record_.data(), template_.constData(), static_cast<std::size_t>(template_.size()));
    return record_;
}

// While gathering, the place is claimed only by append(): a second startRow() without it starts
// the same record over. The pointer holds until the next startRow() or flush(), since the buffer
// may move.
char* RecordBuilder::startRow()
{
    if (!gathering_)
        return start().data();
    const qsizetype length = template_.size();
    // With records of 100 bytes the first call asks for 6400 bytes, room for 64 rows; the 65th row
    // needs 6500 and asks for 12800.
    if (gathered_ + length > batch_.size()) {
        // twice the room; past a megabyte the memory of a large table closed before, where
        // there is such (its pages are in place)
        const qsizetype want = std::max(gathered_ + length, std::max(batch_.size() * 2, 64 * length));
        QByteArray room = dbfimpl::takeRowBuffer(want);
        // The buffer handed out may be smaller than asked, so its capacity decides. Only the
        // gathered bytes are moved over, as the rest holds no records yet.
        if (room.capacity() >= want) {
            room.resize(room.capacity());
            std::memcpy(room.data(), batch_.constData(), std::size_t(gathered_));
            batch_.swap(room);
        } else {
            batch_.resize(want);
        }
    }
    row_ = batch_.data() + gathered_;
    std::memcpy(row_, template_.constData(), std::size_t(length));
    return row_;
}

// Records held by batch() are appended first, which keeps their order and frees batch_ for its new
// use.
void RecordBuilder::gather()
{
    static_cast<void>(flush());
    gathering_ = true;
    batchRows_ = 0;
}

bool RecordBuilder::setThroughTable(int field, const Value& value)
{
    if (!gathering_)
        return table_.setValue(record_, field, value);
    // encoded in a record of its own, and its bytes copied
    const std::size_t i = static_cast<std::size_t>(field);
    // The table writes into a QByteArray, while the gathered row is a bare place inside batch_. A
    // value that does not fit fails here, before the row is touched.
    if (!table_.setValue(scratch_, field, value))
        return false;
    copyFieldBytes(row_ + offsets_[i], scratch_.constData() + offsets_[i], std::size_t(lengths_[i]));
    return true;
}

// Each case writes the bytes itself when the field's type suits the value; whatever breaks out of
// the switch is left to the table, conversions between types included.
bool RecordBuilder::set(int field, const Value& value)
{
    if (field < 0)
        return false;
    const std::size_t i = static_cast<std::size_t>(field);
    switch (value.type()) {
    case Value::Type::Number:
        return setNumber(field, value.number());
    case Value::Type::Date:
        // yyyymmdd, or blanks for no date, as the table writes them
        if (types_[i] == 'D' && widths_[i] == 8) {
            const QDate d = value.date();
            char* p = row() + offsets_[i];
            if (!d.isValid()) {
                std::memset(p, ' ', 8);
                return true;
            }
            int year, month, day;
            d.getDate(&year, &month, &day);  // (one conversion from the day number, not three)
            // Four digits hold only these years; others go to the table.
            if (year >= 1 && year <= 9999) {
                // 15 March 2024 becomes 20240315, and the loop puts its digits down from the last
                // to the first.
                int n = year * 10000 + month * 100 + day;
                for (int k = 7; k >= 0; --k, n /= 10)
                    p[k] = char('0' + n % 10);
                return true;
            }
        }
        break;
    case Value::Type::Text:
        // as the table writes it: the text in the code page, blanks after it
        if (texts_[i]) {
            char* p = row() + offsets_[i];
            // "abc" in a field of 5 gives 3 bytes and two blanks after them; without the blanks
            // the template's or an earlier text would show through.
            const int out = dbfimpl::encodeText(*texts_[i], value.text(), p, widths_[i]);
            if (out < widths_[i])
                std::memset(p + out, ' ', static_cast<std::size_t>(widths_[i] - out));
            return true;
        }
        break;
    case Value::Type::Logical:
        if (types_[i] == 'L' && widths_[i] >= 1) {
            char* p = row() + offsets_[i];
            p[0] = value.logical() ? 'T' : 'F';
            if (widths_[i] > 1)
                std::memset(p + 1, ' ', static_cast<std::size_t>(widths_[i] - 1));
            return true;
        }
        break;
    default:
        break;
    }
    return setThroughTable(field, value);
}

// Tries the remembered bytes first, then the plain encoder, then the table.
bool RecordBuilder::setNumber(int field, const Decimal& value)
{
    if (field < 0)
        return false;
    const std::size_t i = static_cast<std::size_t>(field);
    if (types_[i] != 'N' && types_[i] != 'F')
        return setThroughTable(field, Value(value));
    char* p = row() + offsets_[i];
    const std::size_t width = static_cast<std::size_t>(widths_[i]);
    // a number written to the field before is written as then (numbers repeat from row to row)
    LastNumber& last = lastNumbers_[i];
    // Mantissa and scale must both agree, so 1.5 and 1.50 held at different scales count as
    // different and are merely encoded again.
    if (last.valid && last.mantissa == value.mantissa() && last.scale == value.scale()) {
        copyFieldBytes(p, last.bytes, width);
        return true;
    }
    if (!dbfimpl::encodePlainNumber(widths_[i], decimals_[i], value, p))
        return setThroughTable(field, Value(value));
    // Wider fields do not fit the 20 bytes kept and are encoded each time. Numbers written through
    // the table are not remembered either; the entry then still pairs the older number with its
    // own bytes.
    if (width <= sizeof last.bytes) {
        copyFieldBytes(last.bytes, p, width);
        last.mantissa = value.mantissa();
        last.scale = value.scale();
        last.valid = true;
    }
    return true;
}

// Works in the scratch record, so the working record is not changed. The result fits only the same
// field of this layout, where put() copies it.
QByteArray RecordBuilder::encode(int field, const Value& value)
{
    if (field >= 0 && value.type() == Value::Type::Number) {
        // as setNumber writes it (the employee's and his centres' numbers, row after row)
        const std::size_t i = static_cast<std::size_t>(field);
        if ((types_[i] == 'N' || types_[i] == 'F')
            && dbfimpl::encodePlainNumber(widths_[i], decimals_[i], value.number(), scratch_.data() + offsets_[i]))
            return scratch_.mid(offsets_[i], widths_[i]);
    }
    if (field < 0 || !table_.setValue(scratch_, field, value))
        return {};
    const int width = table_.fields()[field].type == 'D' ? 8 : table_.fields()[field].width;
    return scratch_.mid(offsets_[static_cast<std::size_t>(field)], width);
}

bool RecordBuilder::alsoInto(Table* table)
{
    // Cleared first, so that a refused table leaves no second table at all.
    also_ = nullptr;
    // The same bytes go to both tables, so the lengths must agree; only the length is compared,
    // and matching fields are up to the caller.
    if (table && table->file().recordLength() != table_.file().recordLength())
        return false;
    also_ = table;
    return true;
}

namespace {

bool appendTo(Table& table, QByteArrayView record)
{
    return table.appendRecords(record).has_value();
}

}  // namespace

// Gathering comes before batching, and without either the record goes to the table at once. In the
// first two modes true does not yet mean that the table has the record.
bool RecordBuilder::append()
{
    if (gathering_) {
        // The record is already in its place; moving the end past it makes it count.
        gathered_ += template_.size();
        return true;
    }
    if (batchRows_ > 0) {
        const qsizetype length = record_.size();
        if (batch_.size() < qsizetype(batchRows_) * length)
            batch_.resize(qsizetype(batchRows_) * length);
        std::memcpy(batch_.data() + qsizetype(held_) * length, record_.constData(), std::size_t(length));
        // With batch(3) the first two calls only hold their record and give true; the third brings
        // held_ to 3 and returns what flush() gives.
        return ++held_ < batchRows_ || flush();
    }
    // A failure here does not change the result of append(); it shows in alsoFailed(), and the
    // second table gets no more records.
    if (also_ && !alsoFailed_ && !appendTo(*also_, record_))
        alsoFailed_ = true;
    return appendTo(table_, record_);
}

bool RecordBuilder::flush()
{
    if (gathering_) {
        if (gathered_ == 0)
            return true;
        // Cuts off the spare room, so that the buffer holds whole records and nothing else.
        batch_.resize(gathered_);
        gathered_ = 0;
        // The second table must come first, as the next append gives batch_ away.
        if (also_ && !alsoFailed_ && !appendTo(*also_, batch_))
            alsoFailed_ = true;
        // The table gets the array itself, not a view as in appendTo, so it can keep the bytes.
        // batch_ is empty afterwards and the pointer from startRow() no longer holds.
        return table_.appendRecords(std::exchange(batch_, QByteArray())).has_value();
    }
    if (held_ == 0)
        return true;
    const QByteArrayView rows(batch_.constData(), qsizetype(held_) * record_.size());
    // Reset before the append, so that a batch that fails is not appended again by a later flush()
    // or the destructor.
    held_ = 0;
    if (also_ && !alsoFailed_ && !appendTo(*also_, rows))
        alsoFailed_ = true;
    return appendTo(table_, rows);
}

// The result is lost here; a caller that must know whether the last rows were written calls
// flush() first.
RecordBuilder::~RecordBuilder()
{
    static_cast<void>(flush());
}

// Sorts the fields into two groups: those whose bytes mean the same in both tables become joined
// byte runs, the others stay in pairs_ and go through their values. A name that either table lacks
// is skipped.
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
        // Dates and logicals need no equal width, as their form is fixed. Texts also need the same
        // code page, or the same bytes would be other characters.
        const bool same = plain && f.type == g.type && !f.nullable && !g.nullable
            && (fixed || (f.width == g.width && f.decimals == g.decimals))
            && f.binary == g.binary && (f.type != 'C' || a.codePage() == b.codePage());
        const int width = f.type == 'D' ? 8 : f.type == 'L' ? 1 : g.width;
        pairs_.push_back({i, j, a.fieldOffset(i), b.fieldOffset(j), width, same});
    }
    // Byte copies that lie side by side in both layouts become one (each field is written once,
    // so the order of the copies does not matter).
    std::vector<Pair> runs;
    for (const Pair& p : pairs_)
        if (p.bytes)
            runs.push_back(p);
    // Ordered by target place, so that fields adjoining in the target follow each other and can be
    // joined below.
    std::sort(runs.begin(), runs.end(), [](const Pair& x, const Pair& y) { return x.toOffset < y.toOffset; });
    for (const Pair& p : runs) {
        // A field of 10 bytes at offset 1 in both tables, followed by one of 5 bytes at 11 in
        // both, becomes one run of 15. A gap on either side starts a new run.
        if (!runs_.empty() && runs_.back().fromOffset + runs_.back().width == p.fromOffset
            && runs_.back().toOffset + runs_.back().width == p.toOffset)
            runs_.back().width += p.width;
        else
            runs_.push_back(p);
        sourceEnd_ = std::max(sourceEnd_, p.fromOffset + p.width);
        targetEnd_ = std::max(targetEnd_, p.toOffset + p.width);
    }
    pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), [](const Pair& p) { return p.bytes; }), pairs_.end());
    if (!pairs_.empty())
        scratch_ = to.blankRecord();
    // Built after the byte pairs are erased, so that lengths_[k] belongs to pairs_[k].
    for (const Pair& p : pairs_)
        lengths_.push_back(int(b.fieldBytes(scratch_, p.to).size()));
}

void FieldCopier::copyBytes(QByteArrayView source, char* target, qsizetype targetSize) const
{
    // One test against the furthest ends covers all runs of a full record. With a shorter buffer
    // each run is tested alone, and a joined run that does not fit entirely is left out entirely.
    if (sourceEnd_ <= source.size() && targetEnd_ <= targetSize) {
        for (const Pair& p : runs_)
            copyFieldBytes(target + p.toOffset, source.data() + p.fromOffset, static_cast<std::size_t>(p.width));
    } else {
        for (const Pair& p : runs_)
            if (p.fromOffset + p.width <= source.size() && p.toOffset + p.width <= targetSize)
                std::memcpy(target + p.toOffset, source.data() + p.fromOffset, static_cast<std::size_t>(p.width));
    }
}

void FieldCopier::copy(QByteArrayView source, QByteArray& target) const
{
    copyBytes(source, target.data(), target.size());
    for (const Pair& p : pairs_)
        if (auto v = from_.value(source, p.from))
            to_.setValue(target, p.to, *v);
}

void FieldCopier::copy(QByteArrayView source, char* target) const
{
    // A bare pointer carries no size, so the caller must provide a full record of `to`.
    copyBytes(source, target, to_.file().recordLength());
    for (std::size_t k = 0; k < pairs_.size(); ++k) {
        // encoded in a record of its own, and its bytes copied
        const Pair& p = pairs_[k];
        // A value that cannot be read or does not fit leaves the target's bytes alone. The shared
        // scratch record is written even though the method is const, so one copier must not serve
        // two threads at once.
        if (auto v = from_.value(source, p.from); v && to_.setValue(scratch_, p.to, *v))
            copyFieldBytes(target + p.toOffset, scratch_.constData() + p.toOffset, std::size_t(lengths_[k]));
    }
}

}  // namespace dufo
