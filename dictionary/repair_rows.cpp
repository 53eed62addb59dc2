// Moving rows between two structures of a table.
#include "dictionary/repair_rows.h"

#include <vector>

#include "platform/value/decimal.h"

namespace dufo {
namespace {

// Copies the rows of one table into another whose structure may differ. appendByName first lets
// the target take whole rows; if that fails, it pairs the fields by name, starts each row from a
// blank record and passes values one at a time through convertForField. The conversion depends on
// the value's own type and the target's type letter. A nullopt from it leaves the field blank and
// does not stop the copy.
bool isNumericType(char t)
{
    return t == 'N' || t == 'F' || t == 'I' || t == 'Y' || t == 'B';
}

// Empty text is a success holding a null QDate, so a blank converts to an empty date; nullopt is
// kept for text that neither pattern reads. Both 20240315 and 15.03.2024 give 15 March 2024.
std::optional<QDate> dateFromText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QDate();
    QDate d = QDate::fromString(t, QStringLiteral("yyyyMMdd"));
    if (!d.isValid())
        d = QDate::fromString(t, QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid())
        return std::nullopt;
    return d;
}

// Blank text counts as false, so only an unknown word gives nullopt. Case and outer spaces do not
// matter: " .t. " is true.
std::optional<bool> logicalFromText(const QString& text)
{
    const QString t = text.trimmed().toUpper();
    if (t == u"T" || t == u".T." || t == u"Y")
        return true;
    if (t.isEmpty() || t == u"F" || t == u".F." || t == u"N")
        return false;
    return std::nullopt;
}

}  // namespace

std::optional<Value> convertForField(const Value& v, const FieldDef& target)
{
    if (v.isNull())
        return std::nullopt;
    const char t = target.type;
    switch (v.type()) {
    case Value::Type::Text: {
        const QString s = v.text();
        if (t == 'C')
            return Value(s.left(target.width));
        if (t == 'M')
            return v;
        if (isNumericType(t)) {
            const QString trimmed = s.trimmed();
            // Blank text becomes zero, while text that does not parse gives nullopt.
            if (trimmed.isEmpty())
                return Value(Decimal(0));
            const std::optional<Decimal> d = Decimal::parse(trimmed);
            if (!d)
                return std::nullopt;
            return Value(*d);
        }
        if (t == 'D' || t == 'T') {
            const std::optional<QDate> d = dateFromText(s);
            if (!d)
                return std::nullopt;
            return Value(*d);
        }
        if (t == 'L') {
            const std::optional<bool> b = logicalFromText(s);
            if (!b)
                return std::nullopt;
            return Value(*b);
        }
        return std::nullopt;
    }
    case Value::Type::Number:
    case Value::Type::Integer:
        // Width is not checked for numeric fields here; appendByName relies on setValue to refuse
        // a number that is too wide.
        if (isNumericType(t))
            return t == 'I' ? v : Value(v.number());
        if (t == 'C' || t == 'M') {
            const QString s = v.number().toString();
            // A number is refused rather than cut like text: 12345 cut to width 3 would become
            // 123, a different number.
            if (t == 'C' && s.size() > target.width)
                return std::nullopt;
            return Value(s);
        }
        return std::nullopt;
    case Value::Type::Date:
    case Value::Type::DateTime:
        if (t == 'D' || t == 'T')
            return v;
        if (t == 'C' || t == 'M') {
            const QString s = v.toText();
            if (t == 'C' && s.size() > target.width)
                return std::nullopt;
            return Value(s);
        }
        return std::nullopt;
    case Value::Type::Logical:
        if (t == 'L')
            return v;
        if (t == 'C' || t == 'M')
            return Value(v.logical() ? QStringLiteral("T") : QStringLiteral("F"));
        return std::nullopt;
    case Value::Type::Null:
        break;
    }
    return std::nullopt;
}

std::optional<std::uint32_t> appendByName(DbfFile& target, DbfFile& source, QString* error)
{
    const std::uint32_t before = target.recordCount();
    if (std::optional<std::uint32_t> n = target.appendFrom(source))
        return n;

    // Some value does not fit the new structure: start again value by value.
    if (target.recordCount() != before) {
        // zap empties the whole table, so a restart is possible only if the target had no rows at
        // the start; otherwise a partial append ends in failure.
        if (before != 0 || !target.zap()) {
            if (error)
                *error = target.lastError();
            return std::nullopt;
        }
    }
    struct Pair {
        int src;
        int dst;
        bool rawMemo;
    };
    std::vector<Pair> pairs;
    const QList<FieldDef>& dstFields = target.fields();
    const QList<FieldDef>& srcFields = source.fields();
    for (int j = 0; j < dstFields.size(); ++j) {
        const int i = source.fieldIndex(dstFields[j].name);
        if (i < 0)
            continue;
        // Memo bytes are copied undecoded, so both fields need the same binary flag and text memos
        // also the same code page. Other memos go through convertForField.
        const bool rawMemo = dstFields[j].type == 'M' && srcFields[i].type == 'M'
                             && dstFields[j].binary == srcFields[i].binary
                             && (dstFields[j].binary || source.codePage() == target.codePage());
        pairs.push_back({i, j, rawMemo});
    }

    const QByteArray blank = target.blankRecord();
    std::uint32_t appended = 0;
    QByteArray record;
    QByteArray out;
    const std::uint32_t count = source.recordCount();
    for (std::uint32_t recno = 1; recno <= count; ++recno) {
        if (!source.readRecord(recno, record)) {
            if (error)
                *error = source.lastError();
            return std::nullopt;
        }
        out = blank;
        // The first byte of a record is its deletion mark; deleted rows are carried over as
        // deleted, not skipped.
        out[0] = DbfFile::isDeleted(record) ? '*' : ' ';
        for (const Pair& p : pairs) {
            if (p.rawMemo) {
                // When no bytes come back, control falls through to the value conversion below;
                // empty bytes leave the memo blank.
                if (std::optional<QByteArray> bytes = source.memoBytes(record, p.src)) {
                    if (!bytes->isEmpty())
                        target.setMemoBytes(out, p.dst, *bytes);
                    continue;
                }
            }
            const std::optional<Value> v = source.value(record, p.src);
            if (!v)
                continue;
            if (const std::optional<Value> c = convertForField(*v, dstFields[p.dst])) {
                // setValue works on the shared row buffer, so the copy protects the fields already
                // filled for this row.
                QByteArray keep = out;
                if (!target.setValue(out, p.dst, *c))
                    out = keep;  // refused (too wide a number): stays blank
            }
        }
        if (!target.appendRecord(out)) {
            if (error)
                *error = target.lastError();
            return std::nullopt;
        }
        ++appended;
    }
    return appended;
}

}  // namespace dufo
