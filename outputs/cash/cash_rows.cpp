// The result sets of the pay lists and coin breakdowns, from PRAC0 and VYPLATY of the panel.

#include "outputs/cash/cash.h"

#include "outputs/panel/tiskv.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/index/collation.h"
#include "records/vyplaty.h"

#include <QHash>

#include <array>

#include <algorithm>
#include <vector>

namespace dufo::outputs {

using VypF = rec::VYPLATY::F;

namespace {

// Turns PRAC0 and VYPLATY into the sorted result sets ZAL, VYPL, MINC and MINCC. The functions
// read the employees into memory, pick the rows that fit the panel's range and centre, give each a
// byte key for the panel's sort, and let sortedInto write them out in that order. MINCC is the
// exception: it is summed from MINC, so coinRows must have run before coinTotals. Failures leave
// their text in the session's error and come back as null.
constexpr int kPayOut = 900;

struct Person {
    QString cpri, cjme;
    int cstr = 0;
    Decimal czal;
    bool cvyu = false;
    QString name() const { return cpri.trimmed() + QLatin1Char(' ') + cjme.trimmed(); }
};

// Cash and the scans keep pointers to the Person entries in this hash, so it must outlive them and
// must not change once it is filled.
struct Staff {
    QHash<qint64, Person> byNumber;
    std::vector<qint64> inOrder;  // PRAC0's record order
};

Staff readStaff(WorkArea& prac0)
{
    Staff s;
    Table& t = prac0.table();
    const FieldSet f(t, {"CCIS", "CPRI", "CJME", "CSTR", "CZAL", "CVYU"});
    scanRows(t, [&](std::uint32_t, const RecordView& r) {
        const qint64 ccis = r.integer(f[0]);
        // If a number occurs twice, the first record wins and inOrder stays free of duplicates.
        if (s.byNumber.contains(ccis))
            return;
        s.byNumber.insert(ccis, {r.text(f[1]), r.text(f[2]), int(r.integer(f[3])), r.num(f[4]), r.logical(f[5])});
        s.inOrder.push_back(ccis);
    });
    return s;
}

bool inPanel(const tiskv& panel, qint64 ccis, int cstr)
{
    // Both ends of the range count, and qstr 0 means every centre. Someone missing from PRAC0 is
    // given centre 0 and so passes only when no centre is chosen.
    return ccis >= panel.prac1 && ccis <= panel.prac2 && (panel.qstr == 0 || cstr == panel.qstr);
}

// Sort 2 is by name, 3 by centre, 4 by centre and then name; any other value leaves the employee
// number alone.
bool byCentre(const tiskv& panel) { return panel.trideni == 3 || panel.trideni == 4; }
bool byName(const tiskv& panel) { return panel.trideni == 2 || panel.trideni == 4; }

// Sort keys that compare as bytes: whole numbers in order, texts by the Czech collation.
class Key {
public:
    Key& number(qint64 n)
    {
        // Flipping the sign bit makes negative numbers sort below positive ones as unsigned bytes:
        // -1 becomes 7F FF .. FF, 0 becomes 80 00 .. 00 and 1 becomes 80 00 .. 01.
        const quint64 u = quint64(n) ^ (quint64(1) << 63);
        // The highest byte goes first, since a byte comparison is decided by the first difference.
        for (int shift = 56; shift >= 0; shift -= 8)
            bytes_.append(char((u >> shift) & 0xff));
        return *this;
    }
    Key& text(const QString& t)
    {
        Collation::czech().appendSortKey(t, bytes_);
        bytes_.append('\0');  // below every byte of a key: a shorter text sorts first
        return *this;
    }
    // Moves the bytes out, so a Key is used up by this call.
    QByteArray take() { return std::move(bytes_); }

private:
    QByteArray bytes_;
};

struct Pending {
    QByteArray key;
    FieldValues values;
};

// The rows appended to a new result set in the order of their keys (ties in the order given).
WorkArea* sortedInto(DataSession& session, const QString& alias, const QList<FieldDef>& fields,
                     std::vector<Pending>& rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const Pending& a, const Pending& b) { return a.key < b.key; });
    WorkArea* out = session.createCursor(alias, fields);
    if (!out)
        return nullptr;
    // A result set is complete or absent: one row that cannot be appended discards the whole
    // cursor, so no list is printed with people missing.
    for (const Pending& p : rows)
        if (!out->append(p.values)) {
            session.setError(out->lastError());
            static_cast<void>(session.close(alias));  // discarded rows; the error above is the one to tell
            return nullptr;
        }
    out->goTop();
    return out;
}

// The relation of a result set's field to STR or PRAC0 when that table is open in its order.
void relate(DataSession& session, WorkArea& parent, const QString& expression, const char* alias)
{
    WorkArea* child = session.area(QString::fromLatin1(alias));
    // A table without an active order cannot be looked up by value, so the relation is left out
    // silently; the result set is still returned.
    if (child && !child->order().isEmpty())
        parent.setRelation(expression, *child);
}

WorkArea* need(DataSession& session, const char* alias)
{
    WorkArea* a = session.area(QString::fromLatin1(alias));
    // The error is set here, so callers only have to pass the null on.
    if (!a)
        session.setError(QStringLiteral("Tabulka %1 není otevřena.").arg(QString::fromLatin1(alias)));
    return a;
}

FieldDef fieldDef(const char* name, char type, int width, int decimals = 0)
{
    return {QString::fromLatin1(name), type, width, decimals};
}

// Who is paid in cash and how much: the pay-out rows of component 900 (of the employees not paid
// to an account) or the advances of PRAC0.
struct Cash {
    // The centre is the one from PRAC0, 0 for an unknown employee. Such a person has an empty name
    // but is not dropped from the pay-out.
    qint64 ccis = 0;
    const Person* person = nullptr;  // null: not in PRAC0
    Decimal amount;
    int centre() const { return person ? person->cstr : 0; }
    QString name() const { return person ? person->name() : QString(); }
};

std::vector<Cash> advances(const tiskv& panel, const Staff& staff)
{
    std::vector<Cash> out;
    for (qint64 ccis : staff.inOrder) {
        const Person& p = *staff.byNumber.constFind(ccis);
        // A zero advance means no row. The walk follows inOrder because a QHash has no dependable
        // order of its own.
        if (!p.czal.isZero() && inPanel(panel, ccis, p.cstr))
            out.push_back({ccis, &p, p.czal});
    }
    return out;
}

QByteArray cashKey(const tiskv& panel, const Cash& c)
{
    Key k;
    if (byCentre(panel))
        k.number(c.centre());
    if (byName(panel))
        k.text(c.name());
    // The number always closes the key, so people with the same name in the same centre still come
    // out in a fixed order.
    return k.number(c.ccis).take();
}

}  // namespace

QString coinCaption(bool dobirka)
{
    return dobirka ? QStringLiteral("- DOBÍRKA") : QStringLiteral(" - ZÁLOHA");
}

Denominations panelDenominations(tiskv& panel)
{
    WorkArea* dodm = panel.session.area(QStringLiteral("DODM"));
    if (!dodm)
        return Denominations::defaults();
    // The area may stand past its last record although it has a row, so it is moved to the top
    // before reading. An empty table stays at the end, and hasRow then leads to the defaults.
    if (dodm->eof())
        dodm->goTop();
    const Denominations d = Denominations::read(*dodm);
    return d.hasRow ? d : Denominations::defaults();
}

WorkArea* payListRows(tiskv& panel, bool zaloha)
{
    DataSession& s = panel.session;
    WorkArea* prac0 = need(s, "PRAC0");
    if (!prac0)
        return nullptr;
    const Staff staff = readStaff(*prac0);
    std::vector<Pending> rows;

    if (zaloha) {
        const QList<FieldDef> fields{fieldDef("CSTR", 'N', 3), fieldDef("CCIS", 'N', 10), fieldDef("CPRI", 'C', 30),
                                     fieldDef("CJME", 'C', 15), fieldDef("CZAL", 'N', 10)};
        for (const Cash& c : advances(panel, staff)) {
            Key k;
            if (byCentre(panel))
                k.number(c.centre());
            // Surname and first name are two separate key parts here, while cashKey uses them
            // joined by a space.
            if (byName(panel))
                k.text(c.person->cpri.trimmed()).text(c.person->cjme.trimmed());
            k.number(c.ccis);
            // The centre is stored only when the list is sorted by it; otherwise each row gets 0
            // and the list does not break into centres.
            rows.push_back({k.take(),
                            {{0, Value(Decimal(byCentre(panel) ? c.centre() : 0))}, {1, Value(Decimal(c.ccis))},
                             {2, Value(c.person->cpri)}, {3, Value(c.person->cjme)}, {4, Value(c.amount)}}});
        }
        WorkArea* out = sortedInto(s, QStringLiteral("ZAL"), fields, rows);
        if (out)
            relate(s, *out, QStringLiteral("CSTR"), "STR");
        return out;
    }

    WorkArea* vyplaty = need(s, "VYPLATY");
    if (!vyplaty)
        return nullptr;
    Table& t = vyplaty->table();
    // The columns are taken from VYPLATY as it is, so a column added there appears in VYPL without
    // a change here.
    QList<FieldDef> fields = t.fields();
    const int dprac = t.fieldIndex(VypF::dprac), dslm = t.fieldIndex(VypF::dslm), dstr = t.fieldIndex(VypF::dstr);
    // Checked before the scan, because a negative index would otherwise be used to read records
    // and to address the row below.
    if (dprac < 0 || dslm < 0 || dstr < 0) {
        s.setError(QStringLiteral("Tabulka VYPLATY nemá potřebná pole."));
        return nullptr;
    }
    // The old column count serves twice: as the position of the added CPRI and as the limit of the
    // copying loop.
    const int cpri = int(fields.size());
    fields.append(fieldDef("CPRI", 'C', 30));
    const bool ok = scanRows(t, [&](std::uint32_t, const RecordView& r) {
        if (r.integer(dslm) != kPayOut)
            return;
        const qint64 ccis = r.integer(dprac);
        const auto it = staff.byNumber.constFind(ccis);
        const Person* p = it == staff.byNumber.constEnd() ? nullptr : &*it;
        // CVYU excludes only someone found in PRAC0; a pay-out row without an employee record
        // stays in the list.
        if (p && p->cvyu)
            return;
        const Cash c{ccis, p, {}};
        if (!inPanel(panel, ccis, c.centre()))
            return;
        FieldValues v;
        for (int i = 0; i < cpri; ++i)
            v.push_back({i, r.value(i)});
        // The loop has pushed the fields in table order from 0, so the element at dstr is the DSTR
        // column itself.
        v[std::size_t(dstr)].second = Value(Decimal(byCentre(panel) ? c.centre() : 0));
        v.push_back({cpri, Value(c.name())});
        rows.push_back({cashKey(panel, c), std::move(v)});
    });
    if (!ok) {
        s.setError(t.lastError());
        return nullptr;
    }
    WorkArea* out = sortedInto(s, QStringLiteral("VYPL"), fields, rows);
    if (out) {
        // DSTR now holds the employee's centre or 0, no longer the one in the VYPLATY row, and the
        // lookup in STR follows that value.
        relate(s, *out, QStringLiteral("DSTR"), "STR");
        relate(s, *out, QStringLiteral("DPRAC"), "PRAC0");
    }
    return out;
}

WorkArea* coinRows(tiskv& panel, bool dobirka, const Denominations& d)
{
    DataSession& s = panel.session;
    WorkArea* prac0 = need(s, "PRAC0");
    if (!prac0)
        return nullptr;
    const Staff staff = readStaff(*prac0);
    std::vector<Cash> cash;
    if (dobirka) {
        WorkArea* vyplaty = need(s, "VYPLATY");
        if (!vyplaty)
            return nullptr;
        Table& t = vyplaty->table();
        const FieldSet f(t, {"DPRAC", "DSLM", "DCASTKA"});
        const bool ok = scanRows(t, [&](std::uint32_t, const RecordView& r) {
            const Decimal amount = r.num(f[2]);
            // Only a positive pay-out can be split into notes and coins. The pay list has no such
            // test, so its rows may outnumber those of MINC.
            if (r.integer(f[1]) != kPayOut || amount.sign() <= 0)
                return;
            const qint64 ccis = r.integer(f[0]);
            const auto it = staff.byNumber.constFind(ccis);
            const Person* p = it == staff.byNumber.constEnd() ? nullptr : &*it;
            const Cash c{ccis, p, amount};
            if ((p && p->cvyu) || !inPanel(panel, ccis, c.centre()))
                return;
            cash.push_back(c);
        });
        if (!ok) {
            s.setError(t.lastError());
            return nullptr;
        }
    } else {
        cash = advances(panel, staff);
    }

    QList<FieldDef> fields{fieldDef("PRAC", 'N', 10), fieldDef("JMENO", 'C', 30), fieldDef("STRED", 'N', 3),
                           fieldDef("CAST", 'N', 12, 2)};
    // The names run POC01, POC02 and so on from field 4, behind the four fixed columns; the 4 + i
    // below depends on this.
    for (int i = 1; i <= Denominations::kSlots; ++i)
        fields.append({QStringLiteral("POC%1").arg(i, 2, 10, QLatin1Char('0')), 'N', 5, 0});
    std::vector<Pending> rows;
    for (const Cash& c : cash) {
        FieldValues v{{0, Value(Decimal(c.ccis))},
                      {1, Value(c.name())},
                      {2, Value(Decimal(byCentre(panel) ? c.centre() : 0))},
                      {3, Value(c.amount)}};
        // Each amount is split by itself, since each person has to be paid exactly: two people due
        // 500 each are never treated as one sum of 1000.
        const auto counts = d.counts(c.amount);
        for (int i = 0; i < Denominations::kSlots; ++i)
            v.push_back({4 + i, Value(Decimal(counts[std::size_t(i)]))});
        rows.push_back({cashKey(panel, c), std::move(v)});
    }
    WorkArea* out = sortedInto(s, QStringLiteral("MINC"), fields, rows);
    if (out) {
        relate(s, *out, QStringLiteral("PRAC"), "PRAC0");
        relate(s, *out, QStringLiteral("STRED"), "STR");
    }
    return out;
}

WorkArea* coinTotals(tiskv& panel, const Denominations& d)
{
    DataSession& s = panel.session;
    WorkArea* minc = need(s, "MINC");
    if (!minc)
        return nullptr;
    std::array<Decimal, Denominations::kSlots> sums{};
    Table& t = minc->table();
    std::array<int, Denominations::kSlots> f{};
    // The columns are found by the names coinRows gave them, so both loops must form the name
    // alike, with i + 1 here against i from 1 there.
    for (int i = 0; i < Denominations::kSlots; ++i)
        f[std::size_t(i)] = t.fieldIndex(QStringLiteral("POC%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    const bool ok = scanRows(t, [&](std::uint32_t, const RecordView& r) {
        for (std::size_t i = 0; i < sums.size(); ++i)
            sums[i] += r.num(f[i]);
    });
    if (!ok) {
        s.setError(t.lastError());
        return nullptr;
    }
    std::vector<Pending> rows;
    // The slot index is the key, so the rows keep slot order; a slot with no pieces still gets its
    // row with 0.
    for (int i = 0; i < Denominations::kSlots; ++i)
        rows.push_back({Key().number(i).take(),
                        {{0, Value(d.slot[std::size_t(i)])}, {1, Value(sums[std::size_t(i)])}}});
    return sortedInto(s, QStringLiteral("MINCC"), {fieldDef("MINC", 'N', 8, 2), fieldDef("POCX", 'N', 7)}, rows);
}

}  // namespace dufo::outputs
