#pragma once
// The engine's bulk row reader and writer, for work over every row of a table: chosen fields
// decoded straight from the records of a scan (numbers, dates and logicals in the form the file
// layer writes them, texts of single-byte code pages; any other form and other types through
// the table, to the same value), rows built on a template that holds the zeros already, encoded
// field bytes kept for values that repeat (and the last number of each field, read or written),
// and fields copied between two layouts byte for byte where they agree.
//
// A reader or builder holds its table by reference: the table outlives it, and its structure
// does not change meanwhile (no alterStructure while one exists). One reader or builder per
// thread.

#include "platform/table/engine/table.h"
#include "platform/value/value.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <vector>

namespace dufo {

namespace dbfimpl {
struct CodePageTable;
bool plainNumber(const char* p, int width, int decimals, std::int64_t& mantissa);
}

// n bytes from one buffer to another that do not overlap: those of a field, which are few,
// without a call.
inline void copyFieldBytes(char* to, const char* from, std::size_t n)
{
    if (n > 16) {
        std::memcpy(to, from, n);
        return;
    }
    // two moves that meet or overlap in the middle
    if (n >= 8) {
        std::uint64_t a, b;
        std::memcpy(&a, from, 8);
        std::memcpy(&b, from + n - 8, 8);
        std::memcpy(to, &a, 8);
        std::memcpy(to + n - 8, &b, 8);
    } else if (n >= 4) {
        std::uint32_t a, b;
        std::memcpy(&a, from, 4);
        std::memcpy(&b, from + n - 4, 4);
        std::memcpy(to, &a, 4);
        std::memcpy(to + n - 4, &b, 4);
    } else if (n > 0) {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
}

// Whether n bytes of two buffers agree, the few bytes of a field without a call.
inline bool sameFieldBytes(const char* a, const char* b, std::size_t n)
{
    if (n > 16)
        return std::memcmp(a, b, n) == 0;
    if (n >= 8) {
        std::uint64_t a0, a1, b0, b1;
        std::memcpy(&a0, a, 8);
        std::memcpy(&b0, b, 8);
        std::memcpy(&a1, a + n - 8, 8);
        std::memcpy(&b1, b + n - 8, 8);
        return a0 == b0 && a1 == b1;
    }
    if (n >= 4) {
        std::uint32_t a0, a1, b0, b1;
        std::memcpy(&a0, a, 4);
        std::memcpy(&b0, b, 4);
        std::memcpy(&a1, a + n - 4, 4);
        std::memcpy(&b1, b + n - 4, 4);
        return a0 == b0 && a1 == b1;
    }
    return n == 0 || (a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1]);
}

// Field indexes of a table by name (-1 for a name the table lacks).
class FieldSet {
public:
    FieldSet(const Table& table, std::initializer_list<const char*> names);
    int operator[](int i) const { return index_[static_cast<std::size_t>(i)]; }

private:
    std::vector<int> index_;
};

// Decodes fields of records of one table. Numbers, dates and logicals in their usual form are
// read from the bytes; anything else (texts, other types, unusual number forms) through the table.
class RecordReader {
public:
    explicit RecordReader(Table& table);
    Value value(QByteArrayView record, int field) const;
    Decimal num(QByteArrayView record, int field) const;
    // The whole part of a number (towards zero), as num(...).trunc(0).toInt64().
    qint64 integer(QByteArrayView record, int field) const;
    QDate date(QByteArrayView record, int field) const;
    bool logical(QByteArrayView record, int field) const;
    // Whether the field's bytes are all blank (an empty text, date or number).
    bool blank(QByteArrayView record, int field) const;
    Table& table() const { return table_; }

private:
    struct Field {
        char type;
        int offset, width, decimals;
        const dbfimpl::CodePageTable* text;  // how a text decodes here (null: through the table)
    };
    // The bytes of a number field last read, with their value: numbers repeat from row to row
    // (an employee's number, zeros), and bytes equal to them need not be read again.
    struct Last {
        std::uint64_t bytes[2] = {0, 0};  // the field's first 16 bytes as last read
        std::uint64_t mask[2] = {0, 0};   // those of them that belong to the field
        std::int64_t mantissa = 0;
        bool valid = false;
    };
    bool plainNumber(std::size_t field, QByteArrayView record, std::int64_t& mantissa) const;
    Decimal numThroughTable(QByteArrayView record, int field) const;
    qint64 integerThroughTable(QByteArrayView record, int field) const;
    Table& table_;
    std::vector<Field> fields_;
    mutable std::vector<Last> last_;
    const dbfimpl::CodePageTable* texts_ = nullptr;  // single-byte code pages
    const dbfimpl::CodePageTable* bytes_ = nullptr;  // binary texts
};

// The values of one record; a field index below 0 gives the empty value.
class RecordView {
public:
    RecordView(const RecordReader& reader, QByteArrayView record) : reader_(reader), record_(record) {}
    Value value(int field) const { return field < 0 ? Value() : reader_.value(record_, field); }
    Decimal num(int field) const { return field < 0 ? Decimal() : reader_.num(record_, field); }
    qint64 integer(int field) const { return field < 0 ? 0 : reader_.integer(record_, field); }
    QDate date(int field) const { return field < 0 ? QDate() : reader_.date(record_, field); }
    bool logical(int field) const { return field >= 0 && reader_.logical(record_, field); }
    QString text(int field) const { return value(field).text(); }
    QByteArrayView bytes() const { return record_; }

private:
    const RecordReader& reader_;
    QByteArrayView record_;
};

// Every row of the table that is not deleted, in record order. False when the table cannot be
// read.
bool scanRows(Table& table, const std::function<void(std::uint32_t recno, const RecordView& row)>& visit);
// As scanRows, for a visitor that only reads: within a read batch the rows are not copied.
bool readRows(Table& table, const std::function<void(std::uint32_t recno, const RecordView& row)>& visit);

// Records of a table started from a template: numbers 0, logicals false, texts and dates blank.
class RecordBuilder {
public:
    explicit RecordBuilder(Table& table);
    // A field of the template (from now on in every record started).
    bool setTemplate(int field, const Value& value);
    // The template into the working record (not while gathering: see startRow).
    QByteArray& start();
    // The template into the working record, which is returned (of the table's record length;
    // while gathering, the record's place among the gathered ones, until append()).
    char* startRow();
    // One field of the working record; false (the field left as it was) when the value does not
    // fit it.
    bool set(int field, const Value& value);
    // A number into a numeric field; written here as the table writes it when the value needs no
    // rounding and fits, else through the table.
    bool setNumber(int field, const Decimal& value);
    // The bytes of a value in a field, to be put into records later; empty when it does not fit.
    QByteArray encode(int field, const Value& value);
    // Encoded bytes (from encode) into the working record.
    void put(int field, QByteArrayView bytes)
    {
        if (field >= 0 && !bytes.isEmpty())
            copyFieldBytes(row() + offsets_[static_cast<std::size_t>(field)], bytes.constData(),
                           static_cast<std::size_t>(bytes.size()));
    }
    // The working record (not while gathering).
    QByteArray& record() { return record_; }
    // The working record appended to the table (and to the second table when one is given),
    // through Table::appendRecords.
    bool append();
    // From now on the records are appended `rows` at a time (and the rest by flush(), or when
    // the builder goes): until then the table does not have them. A batch that fails makes
    // append() or flush() false.
    void batch(int rows) { batchRows_ = rows; }
    // From now on every record is built in its place among the records kept here until flush(),
    // which hands them to the table in one piece: a table that holds its rows in memory and has
    // none yet takes the bytes as they are, without a copy. The working record is then the one
    // startRow() returns (start() and record() are not to be used).
    void gather();
    bool flush();
    ~RecordBuilder();
    RecordBuilder(const RecordBuilder&) = delete;
    RecordBuilder& operator=(const RecordBuilder&) = delete;
    // A second table that gets every record appended: false (and none) when its records are not
    // of this table's length; null: none.
    bool alsoInto(Table* table);
    bool alsoFailed() const { return alsoFailed_; }
    Table& table() { return table_; }

private:
    char* row() { return gathering_ ? row_ : record_.data(); }
    // A value into a field of the working record through the table.
    bool setThroughTable(int field, const Value& value);
    Table& table_;
    QByteArray template_;
    QByteArray record_;
    QByteArray scratch_;
    std::vector<int> offsets_, lengths_;  // of the fields' bytes
    std::vector<char> types_;
    std::vector<int> widths_, decimals_;
    std::vector<const dbfimpl::CodePageTable*> texts_;  // how a text encodes here (null: through the table)
    // The number last written to each field, with its bytes.
    struct LastNumber {
        Decimal::Mantissa mantissa = 0;
        int scale = 0;
        bool valid = false;
        char bytes[20];
    };
    std::vector<LastNumber> lastNumbers_;
    Table* also_ = nullptr;
    bool alsoFailed_ = false;
    int batchRows_ = 0, held_ = 0;
    QByteArray batch_;
    bool gathering_ = false;
    qsizetype gathered_ = 0;  // the bytes of batch_ that hold records (gathering)
    char* row_ = nullptr;     // the working record (gathering)
};

// Copies the named fields of a record of one table into a record of another: the bytes where
// both fields have the same type, width and decimals (and texts the same code page), else the
// value decoded and encoded again (left as it was when it does not fit).
class FieldCopier {
public:
    FieldCopier(Table& from, Table& to, const QStringList& names);
    void copy(QByteArrayView source, QByteArray& target) const;
    // The same into a record of `to` at `target` (of its record length).
    void copy(QByteArrayView source, char* target) const;

private:
    void copyBytes(QByteArrayView source, char* target, qsizetype targetSize) const;
    struct Pair {
        int from, to;
        int fromOffset, toOffset, width;
        bool bytes;
    };
    Table& from_;
    Table& to_;
    std::vector<Pair> pairs_;  // the fields copied through their values
    std::vector<Pair> runs_;   // byte copies, neighbours joined
    int sourceEnd_ = 0, targetEnd_ = 0;
    mutable QByteArray scratch_;  // a record of `to` for the fields copied through their values
    std::vector<int> lengths_;    // the bytes of those fields in `to`, as pairs_
};

// RecordReader's number readers, inline: they read most of the fields of a bulk read.

inline bool RecordReader::plainNumber(std::size_t field, QByteArrayView record, std::int64_t& mantissa) const
{
    const Field& f = fields_[field];
    if ((f.type != 'N' && f.type != 'F') || f.offset + f.width > record.size())
        return false;
    const char* p = record.constData() + f.offset;
    if (last_.empty() || record.size() - f.offset < 16)
        return dbfimpl::plainNumber(p, f.width, f.decimals, mantissa);
    // the field's 16 bytes from its start (those beyond its width do not count)
    Last& last = last_[field];
    std::uint64_t w[2];
    std::memcpy(w, p, 16);
    if (last.valid && ((w[0] ^ last.bytes[0]) & last.mask[0]) == 0 && ((w[1] ^ last.bytes[1]) & last.mask[1]) == 0) {
        mantissa = last.mantissa;
        return true;
    }
    if (!dbfimpl::plainNumber(p, f.width, f.decimals, mantissa))
        return false;
    if (last.mask[0] != 0) {
        last.bytes[0] = w[0];
        last.bytes[1] = w[1];
        last.mantissa = mantissa;
        last.valid = true;
    }
    return true;
}

inline Decimal RecordReader::num(QByteArrayView record, int field) const
{
    std::int64_t m;
    if (plainNumber(static_cast<std::size_t>(field), record, m))
        return Decimal::fromMantissa(m, fields_[static_cast<std::size_t>(field)].decimals);
    return numThroughTable(record, field);
}

inline qint64 RecordReader::integer(QByteArrayView record, int field) const
{
    static constexpr std::int64_t kPow10[19] = {1LL, 10LL, 100LL, 1000LL, 10000LL, 100000LL, 1000000LL,
        10000000LL, 100000000LL, 1000000000LL, 10000000000LL, 100000000000LL, 1000000000000LL,
        10000000000000LL, 100000000000000LL, 1000000000000000LL, 10000000000000000LL,
        100000000000000000LL, 1000000000000000000LL};
    const Field& f = fields_[static_cast<std::size_t>(field)];
    std::int64_t m;
    if (f.decimals >= 0 && f.decimals <= 18 && plainNumber(static_cast<std::size_t>(field), record, m))
        return f.decimals == 0 ? m : m / kPow10[f.decimals];
    return integerThroughTable(record, field);
}

}  // namespace dufo
