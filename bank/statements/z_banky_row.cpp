/*
 * Ties the fields of ZBankyRow to the columns of the Z_BANKY table by position. forEachColumn
 * pairs each member with its column definition, and cutting, checking, writing and reading all run
 * through it, with overloads picked by the member's type. Appending cuts the texts of a copy and
 * does not look at number widths, so a caller that cares runs columnTooNarrow first.
 */
#include "bank/statements/z_banky_row.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/runtime.h"

namespace dufo::bank {

namespace {

// The columns in their order.
const QList<FieldDef>& columns()
{
    static const QList<FieldDef> defs = {
        {"HLAVICKA", 'L', 1, 0}, {"POCATEK", 'N', 14, 2}, {"KONEC", 'N', 14, 2}, {"MENAUCTU", 'C', 3, 0},
        {"KL_NAZEV", 'C', 30, 0}, {"KL_PREDC", 'N', 6, 0}, {"KL_NUCET", 'N', 10, 0}, {"KL_BANKA", 'N', 4, 0},
        {"KL_UCET", 'C', 23, 0}, {"C_VYPISU", 'N', 5, 0}, {"D_VYPISU", 'D', 8, 0}, {"PS_PREDC", 'N', 6, 0},
        {"PS_NUCET", 'N', 10, 0}, {"PS_BANKA", 'N', 4, 0}, {"PS_UCET", 'C', 23, 0}, {"MENA", 'C', 3, 0},
        {"CASTKA", 'N', 14, 2}, {"STORNO", 'L', 1, 0}, {"VS", 'N', 10, 0}, {"KS", 'N', 4, 0},
        {"SS", 'N', 10, 0}, {"TEXT1", 'C', 30, 0}, {"TEXT2", 'C', 30, 0},
    };
    return defs;
}

// The members in column order, each with its column.
template <class Row, class Visit>
void forEachColumn(Row& r, Visit&& visit)
{
    // The pairing rests on position alone: a column added to or moved in columns() needs the same
    // change here, or values land in the wrong field. Row is deduced, so the same list serves
    // const and writable rows.
    const QList<FieldDef>& d = columns();
    visit(d[0], r.hlavicka);
    visit(d[1], r.pocatek);
    visit(d[2], r.konec);
    visit(d[3], r.menauctu);
    visit(d[4], r.kl_nazev);
    visit(d[5], r.kl_predc);
    visit(d[6], r.kl_nucet);
    visit(d[7], r.kl_banka);
    visit(d[8], r.kl_ucet);
    visit(d[9], r.c_vypisu);
    visit(d[10], r.d_vypisu);
    visit(d[11], r.ps_predc);
    visit(d[12], r.ps_nucet);
    visit(d[13], r.ps_banka);
    visit(d[14], r.ps_ucet);
    visit(d[15], r.mena);
    visit(d[16], r.castka);
    visit(d[17], r.storno);
    visit(d[18], r.vs);
    visit(d[19], r.ks);
    visit(d[20], r.ss);
    visit(d[21], r.text1);
    visit(d[22], r.text2);
}

Value toValue(bool b) { return Value(b); }
Value toValue(const Decimal& d) { return Value(d); }
Value toValue(const QString& s) { return Value(s); }
// Table numbers are held as Decimal, so a whole number is wrapped on the way out and turned back
// with toInt64() on the way in.
Value toValue(qint64 n) { return Value(Decimal(n)); }
Value toValue(const QDate& d) { return Value(d); }

void fromValue(const Value& v, bool& b) { b = v.logical(); }
void fromValue(const Value& v, Decimal& d) { d = v.number(); }
// Trailing blanks are dropped so that a text read back equals the one cutTexts() left before it
// was stored.
void fromValue(const Value& v, QString& s) { s = rt::rtrimBlanks(v.text()); }
void fromValue(const Value& v, qint64& n) { n = v.number().toInt64(); }
void fromValue(const Value& v, QDate& d) { d = v.date(); }

// Whether a number fits a column of `width` digits (and `decimals` of them after the point).
qint64 power10(int n)
{
    qint64 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}
// A negative whole number never fits. With width 4, 9999 passes and 10000 does not.
bool fits(qint64 n, int width) { return n >= 0 && n < power10(width); }
bool fits(const Decimal& d, int width, int decimals)
{
    // The point takes one place and a minus sign another. In N(14,2) that leaves 11 whole digits
    // for a positive amount and 10 for a negative one, so -10000000000.00 is refused while
    // 10000000000.00 fits.
    const int whole = width - decimals - 1 - (d.isNegative() ? 1 : 0);
    // The second test refuses a value with more decimals than the column keeps, such as 1.005 in
    // two decimals.
    return d.abs().trunc() < Decimal(power10(std::max(whole, 0))) && d.round(decimals) == d;
}

}  // namespace

QList<FieldDef> zBankyFields() { return columns(); }

void cutTexts(ZBankyRow& row)
{
    forEachColumn(row, [](const FieldDef& def, auto& member) {
        if constexpr (std::is_same_v<std::decay_t<decltype(member)>, QString>) {
            // Cutting comes before trimming, because the cut itself can leave a blank at the new
            // end.
            if (member.size() > def.width)
                member.truncate(def.width);
            if (!member.isEmpty() && member.back() == u' ')
                member = rt::rtrimBlanks(member);
        }
    });
}

QString columnTooNarrow(const ZBankyRow& row)
{
    QString name;
    forEachColumn(row, [&](const FieldDef& def, const auto& member) {
        using T = std::decay_t<decltype(member)>;
        // The visit cannot be broken off, so once a name is found the remaining columns are passed
        // over and the first misfit is kept.
        if (!name.isEmpty())
            return;
        if constexpr (std::is_same_v<T, qint64>) {
            if (!fits(member, def.width))
                name = def.name;
        } else if constexpr (std::is_same_v<T, Decimal>) {
            if (!fits(member, def.width, def.decimals))
                name = def.name;
        }
    });
    return name;
}

WorkArea* createZBanky(DataSession& session)
{
    WorkArea* set = session.createCursor(kZBanky, zBankyFields());
    return set && set->setBuffering(Buffering::None) ? set : nullptr;
}

bool appendRow(WorkArea& set, const ZBankyRow& row)
{
    FieldValues values;
    // The texts are cut in a copy, which leaves the caller's row as it was.
    ZBankyRow r = row;
    cutTexts(r);
    int i = 0;
    forEachColumn(r, [&](const FieldDef&, auto& member) { values.emplace_back(i++, toValue(member)); });
    return set.append(values);
}

bool appendRows(WorkArea& set, const QList<ZBankyRow>& rows)
{
    // Stops at the first row that fails; the rows before it stay in the set. An empty list gives
    // true.
    for (const ZBankyRow& r : rows)
        if (!appendRow(set, r))
            return false;
    return true;
}

ZBankyRow readRow(WorkArea& set)
{
    ZBankyRow row;
    // Without values the default row comes back, and a member beyond the last value keeps its
    // default.
    const std::optional<std::vector<Value>> values = set.values();
    if (!values)
        return row;
    std::size_t i = 0;
    forEachColumn(row, [&](const FieldDef&, auto& member) {
        if (i < values->size())
            fromValue((*values)[i], member);
        ++i;
    });
    return row;
}

}  // namespace dufo::bank
