// What the list pickers do with the caller's tables.
#include "forms/pickers/list_pickers.h"

#include "forms/pickers/new_number.h"

#include "platform/expr/expression.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "records/prac.h"
#include "records/slm.h"

#include <vector>

namespace dufo::pickers {

using PracF = rec::PRAC::F;
using SlmF = rec::SLM::F;

namespace {

// naplnSlmp makes the cursor under this alias and vyberSlozku closes it by the same alias, so both
// must go on using this one constant.
const QString kSlmp = QStringLiteral("slmp");

// Both ends belong to the range: 470-474 takes 470 and 474. An empty list matches no number, so
// "every component" has to travel as nullopt and not as an empty list.
bool inRanges(int n, const QList<LcisRange>& ranges)
{
    for (const LcisRange& r : ranges)
        if (n >= r.from && n <= r.to)
            return true;
    return false;
}

void setPracFilter(WorkArea& prac)
{
    // Without a CVYR field the area keeps whatever filter it had.
    const int cvyr = prac.fieldIndex(PracF::cvyr);
    if (cvyr < 0)
        return;
    prac.setFilter([cvyr](WorkArea& a) {
        const auto v = a.value(cvyr);
        // A row is hidden just when CVYR reads as a logical true. A value that cannot be read, or
        // one of another type, leaves the employee in the list.
        return !(v && v->type() == Value::Type::Logical && v->logical());
    });
}

bool sameCode(const Value& a, const Value& b)
{
    if (a.isNumeric() && b.isNumeric())
        return a.number() == b.number();
    // Outer blanks do not count, so a code padded to its field's width still equals the bare code.
    if (a.type() == Value::Type::Text && b.type() == Value::Type::Text)
        return a.text().trimmed() == b.text().trimmed();
    return a == b;
}

}  // namespace

// "470-474, 12" gives {470,474} and {12,12}: the text is cut at commas, each part at its hyphen,
// and a part without a hyphen uses its number for both ends.
std::optional<QList<LcisRange>> parseLcisCondition(const Value& condition)
{
    if (condition.type() != Value::Type::Text)
        return std::nullopt;
    const QString text = condition.text().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    QList<LcisRange> out;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList ends = part.trimmed().split(QLatin1Char('-'));
        // ok2 starts true because a single number has no second end to convert.
        bool ok1 = false, ok2 = true;
        const int from = ends.value(0).trimmed().toInt(&ok1);
        const int to = ends.size() > 1 ? ends.value(1).trimmed().toInt(&ok2) : from;
        // One bad part gives up the whole condition. "474-470" fails on order, "1-2-3" on its
        // three pieces, and "-5" because the piece before the hyphen is empty.
        if (!ok1 || !ok2 || ends.size() > 2 || from > to)
            return std::nullopt;
        out << LcisRange{from, to};
    }
    // A text of commas alone, such as ",,", has no parts left after the empty ones are skipped and
    // ends here.
    if (out.isEmpty())
        return std::nullopt;
    return out;
}

QString lcisCondition(const QList<LcisRange>& ranges)
{
    QStringList parts;
    for (const LcisRange& r : ranges)
        parts << (r.from == r.to ? QString::number(r.from) : QStringLiteral("%1-%2").arg(r.from).arg(r.to));
    return parts.join(QLatin1Char(','));
}

WorkArea* naplnSlmp(DataSession& session, const std::optional<QList<LcisRange>>& condition, int first)
{
    WorkArea* slm = session.area(QStringLiteral("SLM"));
    if (!slm) {
        session.setError(QStringLiteral("Soubor SLM není otevřen."));
        return nullptr;
    }
    if (!session.close(kSlmp))
        return nullptr;  // the session's error says why
    Table& src = slm->table();
    const int lcis = src.fieldIndex(SlmF::lcis), lnaz = src.fieldIndex(SlmF::lnaz), ltyp = src.fieldIndex(SlmF::ltyp);
    if (lcis < 0 || lnaz < 0 || ltyp < 0) {
        session.setError(QStringLiteral("Soubor SLM nemá pole LCIS, LNAZ a LTYP."));
        return nullptr;
    }
    const QList<FieldDef> fields{src.fields().at(lcis), src.fields().at(lnaz), src.fields().at(ltyp)};
    // Kept for the failure path below, which selects this slot again; a successful call does not
    // select it.
    const int current = session.currentSlot();
    WorkArea* out = session.createCursor(kSlmp, fields);
    if (!out)
        return nullptr;
    QByteArray row = out->table().blankRecord();
    // In this callback true goes on to the next record and false ends the scan. The first byte of
    // a record is its deletion mark, '*' for a deleted one.
    const bool ok = src.scan(1, 0, [&](std::uint32_t, QByteArrayView record) {
        if (!record.isEmpty() && record.at(0) == '*')
            return true;
        const auto n = src.value(record, lcis);
        if (!n || !n->isNumeric())
            return true;
        if (condition && !inRanges(int(n->number().toInt64()), *condition))
            return true;
        // Each row starts from its own copy of the blank record, so nothing of the previous
        // component can stay in it.
        QByteArray r = row;
        Table& dst = out->table();
        dst.setValue(r, 0, *n);
        // A name or type that cannot be read becomes an empty text, so the component is still
        // listed. The number has no such substitute: without it the row was skipped above.
        dst.setValue(r, 1, src.value(record, lnaz).value_or(Value(QString())));
        dst.setValue(r, 2, src.value(record, ltyp).value_or(Value(QString())));
        // A failed append ends the scan and makes `ok` false, which leads to the clean-up below.
        return dst.appendRecord(r).has_value();
    });
    Table& dst = out->table();
    if (!ok || !dst.createTag({QStringLiteral("LCIS"), QStringLiteral("LCIS"), {}})
        || !dst.createTag({QStringLiteral("LNAZ"), QStringLiteral("LNAZ"), {}})) {
        static_cast<void>(session.close(kSlmp));  // the cursor is given up; its failure is the error
        session.select(current);
        return nullptr;
    }
    out->setOrder(QStringLiteral("LCIS"));
    // The seek relies on the LCIS order set just above. With 0 it is not tried at all, and after a
    // miss the list goes to its first row.
    if (first == 0 || !out->seek(Value(Decimal(first)), false))
        out->goTop();
    return out;
}

bool vyberSlozku(DataSession& session, int lcis)
{
    // slmp is closed before SLM is looked at, so the private list is gone even when the number is
    // not found.
    if (!session.close(kSlmp))
        return false;
    WorkArea* slm = session.area(QStringLiteral("SLM"));
    if (!slm)
        return false;
    const QString before = slm->order();
    if (!slm->setOrder(QStringLiteral("LCIS")))
        return false;
    const bool found = slm->seek(Value(Decimal(lcis)), false);
    if (!before.isEmpty() && before != QStringLiteral("LCIS")) {
        // The row number is taken while the area still stands where the seek left it. The earlier
        // order is then set and the area sent back to that row.
        const qint64 at = slm->recno();
        slm->setOrder(before);
        slm->go(at);
    }
    return found;
}

bool otevriVyberPrac(WorkArea& prac, bool bySurname, qint64 first)
{
    setPracFilter(prac);
    prac.setOrder(bySurname ? QStringLiteral("CPRI") : QStringLiteral("CCIS"));
    // radekCisla searches the table and knows nothing of the area's filter, so it can return a
    // discharged employee. That is why the row is tested with isVisible after the move, and a
    // hidden one falls through to the first row.
    if (first != 0)
        if (auto r = radekCisla(prac.table(), first)) {
            prac.go(*r);
            if (prac.isVisible())
                return true;
        }
    return prac.goTop();
}

void vcetneVyrazenych(WorkArea& prac, bool include)
{
    // The position is read before the filter changes, so that the picker can return to the same
    // employee.
    const qint64 at = prac.recno();
    if (include)
        prac.clearFilter();
    else
        setPracFilter(prac);
    if (!prac.eof())
        prac.go(at);
    // With the filter on again, a discharged employee who was current is hidden, and the picker
    // moves to the first visible row.
    if (!prac.isVisible())
        prac.goTop();
}

void zavriVyberPrac(WorkArea& prac)
{
    // Row and end-of-file state are both read before the order changes. At the end there is no row
    // to return to, so the move is left out.
    const qint64 at = prac.recno();
    const bool atEnd = prac.eof();
    prac.setOrder(QStringLiteral("CCIS"));
    if (!atEnd)
        prac.go(at);
}

bool jeVyrazen(WorkArea& prac)
{
    // The same test as in setPracFilter: the rows this marks are the ones the filter hides.
    const auto v = prac.value(PracF::cvyr);
    return v && v->type() == Value::Type::Logical && v->logical();
}

bool najdiPrvni(WorkArea& area, const QString& codeExpr, const Value& value)
{
    // False is returned only here, when the area has no first row to stand on. A code that is not
    // found still gives true.
    if (!area.goTop())
        return false;
    if (value.isNull())
        return true;
    DataSession& s = area.session();
    const int before = s.currentSlot();
    // The area is selected before compiling and evaluating, so that field names in codeExpr are
    // taken from it. The caller's slot comes back after the search.
    s.select(area.slot());
    auto compiled = s.compile(codeExpr, s.context());
    bool found = false;
    // An expression that does not compile is treated like a code without a match: the area ends on
    // its first row.
    if (compiled) {
        // The search steps with skip, row by row, and the break leaves the area on the matching
        // row.
        for (; !area.eof(); area.skip(1)) {
            const auto v = compiled->evaluate(s.context());
            if (v && sameCode(*v, value)) {
                found = true;
                break;
            }
        }
    }
    s.select(before);
    if (!found)
        area.goTop();
    return true;
}

}  // namespace dufo::pickers
