// The search of a list by a column.
#include "vq_class/search/hledej.h"

#include "platform/table/engine/session.h"
#include "platform/value/dates.h"
#include "platform/value/runtime.h"
#include "vq_class/vq_proc.h"

namespace dufo::search {

// Asks for a value and moves a work area to a record whose field matches it. hledej resolves the
// area and the field, prepares the dialog's request, then lets walk step through the records while
// matches compares each undeleted one with the answer. State that outlives a call sits in the
// service object: hlpole and hlhodnota carry the last search into the next one, and hledani_nasel
// carries the outcome. A grid text box enters through hledejZGridu, which fills in the missing
// settings from its column.
QString stripAccents(const QString& text)
{
    // The two strings are paired by position (Č and C both stand at 1), so they must keep equal
    // length and order when a letter is added.
    static const QString from = QStringLiteral("ÁČÉĚŇŘŠŤÚŮŽÍÝáčéěňřšúůžíý");
    static const QString to = QStringLiteral("ACEENRSTUUZIYaceenrsuuziy");
    QString out = text;
    for (QChar& c : out) {
        const qsizetype i = from.indexOf(c);
        if (i >= 0)
            c = to.at(i);
    }
    return out;
}

// An empty value behaves differently in the two modes: with fromStart it equals the empty
// beginning of every field and so matches, while the contains test refuses it. With blind and
// fromStart, "dvor" finds "Dvořák": the field becomes "DVORAK" and its first four characters equal
// "DVOR".
bool textMatches(const QString& field, const QString& value, bool fromStart, bool blind)
{
    QString f = field;
    QString v = rt::alltrim(value);
    if (blind) {
        f = stripAccents(f);
        v = stripAccents(v);
    }
    f = rt::upper(f);
    v = rt::upper(v);
    if (fromStart)
        return rt::alltrim(f.left(v.size())) == v;
    return !v.isEmpty() && f.contains(v);
}

Value entryValue(const QString& text, const Value& like)
{
    switch (like.type()) {
    case Value::Type::Number:
    case Value::Type::Integer:
        return Value(rt::val(text));
    case Value::Type::Date:
        return Value(parseDate(QString(text).remove(QLatin1Char(' '))));
    case Value::Type::DateTime: {
        // With the blanks gone, the first ten characters hold a date such as "01.02.2024"; a typed
        // time is cut off and the result is the start of that day.
        const QDate d = parseDate(QString(text).remove(QLatin1Char(' ')).left(10));
        return d.isNull() ? Value(QDateTime()) : Value(d.startOfDay());
    }
    case Value::Type::Logical: {
        // Dots are dropped so that ".T." reads like "T". Whatever is not T, Y or A, an empty entry
        // included, counts as false.
        const QString t = rt::upper(rt::alltrim(text)).remove(QLatin1Char('.'));
        return Value(t == QLatin1String("T") || t == QLatin1String("Y") || t == QLatin1String("A"));
    }
    default:
        return Value(text);
    }
}

QString entryText(const Value& value)
{
    switch (value.type()) {
    case Value::Type::Number:
    case Value::Type::Integer:
        return value.number().toString().replace(QLatin1Char('.'), QLatin1Char(','));
    case Value::Type::Date:
        return value.date().isNull() ? QString() : formatDate(value.date());
    case Value::Type::Null:
        return QString();
    default:
        return value.toText();
    }
}

}  // namespace dufo::search

namespace dufo {

namespace {

// The kinds the remembered value must share with the field to be offered again.
int kindOf(const Value& v)
{
    // Number and Integer share a kind, so a value of one can be compared with a field of the
    // other. Kind 0 is never offered again by hledej.
    switch (v.type()) {
    case Value::Type::Text: return 1;
    case Value::Type::Number:
    case Value::Type::Integer: return 2;
    case Value::Type::Date: return 3;
    case Value::Type::DateTime: return 4;
    case Value::Type::Logical: return 5;
    default: return 0;
    }
}

// Stands in when a field's value cannot be read, so the kind checks still see a value that fits
// the field's type.
Value blankOf(const FieldDef& f)
{
    switch (f.type) {
    case 'N': case 'F': case 'I': case 'Y': case 'B': return Value(Decimal(0));
    case 'D': return Value(QDate());
    case 'T': return Value(QDateTime());
    case 'L': return Value(false);
    default: return Value(QString());
    }
}

// The field the caller named, "ALIAS.NAME" or "NAME": in the area of that alias when one is
// open, else in the searched area.
struct FieldRef {
    WorkArea* area = nullptr;
    int index = -1;
    Value read() const
    {
        if (auto v = area->value(index))
            return *v;
        return blankOf(area->fields().at(index));
    }
};

// "adr.jmeno" means JMENO in the area ADR; if that alias is not open, the prefix is dropped and
// JMENO is sought in the searched area. With another area named, walk still moves the searched
// one, and the field is read from wherever the named area then stands.
std::optional<FieldRef> resolveField(DataSession& s, WorkArea& searched, const QString& field)
{
    QString name = field.trimmed();
    WorkArea* area = &searched;
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot > 0) {
        if (WorkArea* a = s.area(name.left(dot).trimmed()))
            area = a;
        name = name.mid(dot + 1).trimmed();
    }
    const int i = area->fieldIndex(name);
    if (i < 0)
        return std::nullopt;
    return FieldRef{area, i};
}

bool matches(vq_proc& vq, bool text, const Value& field, const Value& value)
{
    // The caller's type picks the text test, not the field's own type: with "C" a number or date
    // field is compared through its text form.
    if (text) {
        const QString f = field.type() == Value::Type::Text ? field.text() : field.toText();
        return search::textMatches(f, value.type() == Value::Type::Text ? value.text() : value.toText(),
                                   vq.hledej_dle_pocatku, vq.hledani_bez_diakritiky);
    }
    if (kindOf(field) != kindOf(value))
        return false;
    return Value::compare(field, value, true) == 0;
}

// The record walk from the starting position; true when a record matched (it is current).
bool walk(vq_proc& vq, WorkArea& a, const FieldRef& f, bool text, const Value& value, search::Direction dir)
{
    const bool back = dir == search::Direction::Back;
    switch (dir) {
    case search::Direction::FromTop:
        if (!a.goTop())
            return false;
        break;
    case search::Direction::Next:
        // Stepping off the present record first keeps a repeated search from finding the same
        // record again. At the end no step is made, and the loop below does not run.
        if (!a.eof() && !a.skip(1))
            return false;
        break;
    case search::Direction::Back:
        if (!a.bof() && !a.skip(-1))
            return false;
        break;
    }
    while (back ? !a.bof() && !a.eof() : !a.eof()) {
        // A record whose deletion mark cannot be read is treated as not deleted.
        const bool deleted = a.isDeleted().value_or(false);
        if (!deleted && matches(vq, text, f.read(), value))
            return true;
        if (!a.skip(back ? -1 : 1))
            return false;
    }
    return false;
}

}  // namespace

void hledej(vq_proc& vq, const QString& type, const QString& field, const QString& label, const QString& mask,
            const QString& format, const Value& sixth, const QString& alias)
{
    Q_UNUSED(sixth);
    DataSession& s = vq.session();
    WorkArea* area = alias.trimmed().isEmpty() ? nullptr : s.area(alias.trimmed());
    // An alias that is not open falls back to the current area, just as an empty one does.
    if (!area)
        area = s.current();
    if (!area || !vq.hledejDialog)
        return;
    const auto ref = resolveField(s, *area, field);
    if (!ref)
        return;

    const bool text = type.trimmed().toUpper() == QLatin1String("C");
    const Value current = ref->read();
    // The last value is offered again for the same field name, case ignored, if its kind still
    // fits; otherwise the box starts with the current record's value.
    const bool again = field.trimmed().compare(vq.hlpole.trimmed(), Qt::CaseInsensitive) == 0
        && kindOf(vq.hlhodnota) == kindOf(current) && kindOf(current) != 0;
    search::Request request{label, mask, format, again ? vq.hlhodnota : current};
    if (text && request.start.type() == Value::Type::Text) {
        // A blank mask becomes twelve capitals codes, a mask of 20 is cut to 15, and both cut the
        // starting text to 15. A mask of 1 to 15 characters leaves mask and text alone.
        if (rt::alltrim(request.mask).isEmpty()) {
            request.mask = QString(12, QLatin1Char('!'));
            request.start = rt::alltrim(request.start.text().left(15));
        } else if (request.mask.size() > 15) {
            request.mask = request.mask.left(15);
            request.start = rt::alltrim(request.start.text().left(15));
        }
    }
    if (!request.format.contains(QLatin1Char('K'), Qt::CaseInsensitive))
        request.format = rt::alltrim(request.format) + QLatin1Char('K');

    const search::Answer answer = vq.hledejDialog->ask(vq.app(), request);
    // Stored before the cancel test, so a value typed and then cancelled is still offered next
    // time. Cancelling leaves hledani_nasel as it was.
    vq.hlpole = field;
    vq.hlhodnota = answer.value;
    if (!answer.direction)
        return;

    vq.hledani_nasel = true;
    // The walk moves the record pointer, so the position is noted first. A search begun at the end
    // of the table has no record to go back to, and the pointer stays where the walk left it.
    const bool wasEof = area->eof();
    const qint64 start = area->recno();
    if (walk(vq, *area, *ref, text, answer.value, *answer.direction))
        return;
    if (!wasEof)
        area->go(start);
    if (!vq.Vypni_hlaseni_hledani) {
        if (vq.Messagebox_Hledani)
            vq.zprava({QStringLiteral("Nenašel jsem."), QStringLiteral("Upozornění ..."), ui::Icon::Exclamation,
                       ui::Buttons::Ok, ui::Answer::Ok});
        else
            vq.wait(QStringLiteral("Nenašel jsem"), 1500);
    }
    vq.hledani_nasel = false;
}

// True means that hledej was called, not that a record was found; that is told by hledani_nasel.
bool hledejZGridu(vq_proc* vq, const GridBoxSearch& box)
{
    if (!vq)
        return false;
    QString field = box.controlSource;
    if (field.trimmed().isEmpty()) {
        if (!box.inColumn || box.columnSource.trimmed().isEmpty())
            return false;
        field = box.columnSource;
    }
    // The box's own setting wins over the column's. The single blank used when neither is set is
    // trimmed away in hledej, which then applies its default mask.
    auto orColumn = [&](const QString& own, const QString& column) {
        if (!own.isEmpty())
            return own;
        return box.inColumn && !column.isEmpty() ? column : QStringLiteral(" ");
    };
    hledej(*vq, box.fieldtype, field, QString(), orColumn(box.inputMask, box.columnMask),
           orColumn(box.format, box.columnFormat), box.fieldseek, box.fieldalias);
    return true;
}

}  // namespace dufo
