#include "bank/statements/z_banky_row.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/runtime.h"

namespace dufo::bank {

namespace {

// The members in column order, each as a value and back.
template <class Visit>
void forEachColumn(ZBankyRow& r, Visit&& visit)
{
    visit(FieldDef{"HLAVICKA", 'L', 1, 0}, r.hlavicka);
    visit(FieldDef{"POCATEK", 'N', 14, 2}, r.pocatek);
    visit(FieldDef{"KONEC", 'N', 14, 2}, r.konec);
    visit(FieldDef{"MENAUCTU", 'C', 3, 0}, r.menauctu);
    visit(FieldDef{"KL_NAZEV", 'C', 30, 0}, r.kl_nazev);
    visit(FieldDef{"KL_PREDC", 'N', 6, 0}, r.kl_predc);
    visit(FieldDef{"KL_NUCET", 'N', 10, 0}, r.kl_nucet);
    visit(FieldDef{"KL_BANKA", 'N', 4, 0}, r.kl_banka);
    visit(FieldDef{"KL_UCET", 'C', 23, 0}, r.kl_ucet);
    visit(FieldDef{"C_VYPISU", 'N', 5, 0}, r.c_vypisu);
    visit(FieldDef{"D_VYPISU", 'D', 8, 0}, r.d_vypisu);
    visit(FieldDef{"PS_PREDC", 'N', 6, 0}, r.ps_predc);
    visit(FieldDef{"PS_NUCET", 'N', 10, 0}, r.ps_nucet);
    visit(FieldDef{"PS_BANKA", 'N', 4, 0}, r.ps_banka);
    visit(FieldDef{"PS_UCET", 'C', 23, 0}, r.ps_ucet);
    visit(FieldDef{"MENA", 'C', 3, 0}, r.mena);
    visit(FieldDef{"CASTKA", 'N', 14, 2}, r.castka);
    visit(FieldDef{"STORNO", 'L', 1, 0}, r.storno);
    visit(FieldDef{"VS", 'N', 10, 0}, r.vs);
    visit(FieldDef{"KS", 'N', 4, 0}, r.ks);
    visit(FieldDef{"SS", 'N', 10, 0}, r.ss);
    visit(FieldDef{"TEXT1", 'C', 30, 0}, r.text1);
    visit(FieldDef{"TEXT2", 'C', 30, 0}, r.text2);
}

Value toValue(bool b) { return Value(b); }
Value toValue(const Decimal& d) { return Value(d); }
Value toValue(const QString& s) { return Value(s); }
Value toValue(qint64 n) { return Value(Decimal(n)); }
Value toValue(const QDate& d) { return Value(d); }

void fromValue(const Value& v, bool& b) { b = v.logical(); }
void fromValue(const Value& v, Decimal& d) { d = v.number(); }
void fromValue(const Value& v, QString& s) { s = rt::rtrimBlanks(v.text()); }
void fromValue(const Value& v, qint64& n) { n = v.number().toInt64(); }
void fromValue(const Value& v, QDate& d) { d = v.date(); }

// Whether a number fits a column of `width` digits (and `decimals` of them after the point).
bool fits(qint64 n, int width) { return n >= 0 && QString::number(n).size() <= width; }
bool fits(const Decimal& d, int width, int decimals)
{
    const int whole = width - decimals - 1 - (d.isNegative() ? 1 : 0);
    const Decimal limit = rt::val(QStringLiteral("1") + QString(std::max(whole, 0), u'0'));
    return d.abs().trunc() < limit && d.round(decimals) == d;
}

}  // namespace

QList<FieldDef> zBankyFields()
{
    QList<FieldDef> out;
    ZBankyRow r;
    forEachColumn(r, [&](const FieldDef& def, auto&) { out << def; });
    return out;
}

void cutTexts(ZBankyRow& row)
{
    forEachColumn(row, [](const FieldDef& def, auto& member) {
        if constexpr (std::is_same_v<std::decay_t<decltype(member)>, QString>)
            member = rt::rtrimBlanks(member.left(def.width));
    });
}

QString columnTooNarrow(const ZBankyRow& row)
{
    QString name;
    ZBankyRow r = row;
    forEachColumn(r, [&](const FieldDef& def, auto& member) {
        using T = std::decay_t<decltype(member)>;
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
    ZBankyRow r = row;
    cutTexts(r);
    int i = 0;
    forEachColumn(r, [&](const FieldDef&, auto& member) { values.emplace_back(i++, toValue(member)); });
    return set.append(values);
}

bool appendRows(WorkArea& set, const QList<ZBankyRow>& rows)
{
    for (const ZBankyRow& r : rows)
        if (!appendRow(set, r))
            return false;
    return true;
}

ZBankyRow readRow(WorkArea& set)
{
    ZBankyRow row;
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
