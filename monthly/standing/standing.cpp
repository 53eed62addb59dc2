/*
 * Turns standing component rows into monthly rows and back, for one employee from a cursor or for
 * a whole folder between ZALDATA and MESDATA. Both paths read a row into RowValues, set its kind
 * from SLM, apply toMonthly or toStanding, put the changed values into a NamedRow and encode that
 * against the target's fields. One employee's rows go through replaceEmployeeRows, which marks his
 * old rows deleted; copyAll empties the target and refills it within a transaction. In both, the
 * new rows are encoded before the first change, so a value that does not fit leaves the target as
 * it was.
 */
#include "monthly/standing/standing.h"

#include "monthly/entry/working_cursors.h"
#include "monthly/entry/entry_values.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/transaction.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/paths.h"
#include "records/dod.h"
#include "records/prac.h"
#include "records/slm.h"

#include <memory>

namespace dufo::standing {

using DodF = rec::DOD::F;
using SlmF = rec::SLM::F;
using PracF = rec::PRAC::F;

using entry::fail;
using entry::Kind;
using entry::num;
using entry::RowValues;

namespace {

// The row values the rules read, from a record of `t`.
RowValues rowOf(Table& t, QByteArrayView rec)
{
    // A field the table lacks reads as 0 or an empty date. The kind is not filled here: typ comes
    // from SLM and the caller must set it before a rule runs.
    RowValues r;
    auto n = [&](QStringView f) {
        const int i = t.fieldIndex(f);
        return i >= 0 ? num(t.value(rec, i)) : Decimal(0);
    };
    auto d = [&](QStringView f) {
        const int i = t.fieldIndex(f);
        return i >= 0 ? t.value(rec, i).value_or(Value()).date() : QDate();
    };
    r.slm = n(u"DSLM").toInt();
    r.datod = d(u"DATOD");
    r.datdo = d(u"DATDO");
    r.dnu = n(u"DDNU");
    r.hod = n(u"DHOD");
    r.cena = n(u"DCENA");
    r.proc = n(u"DPROC");
    r.castka = n(u"DCASTKA");
    return r;
}

// The values the rules change, by field name.
void putRule(NamedRow& row, const RowValues& r)
{
    // Only the five values the rules can change are written back; component, rate and percent stay
    // as read. A name not yet in the row is added, and encode later drops it if the target has no
    // such field.
    auto set = [&](const QString& name, const Value& v) {
        for (auto& [n, value] : row)
            if (n == name) {
                value = v;
                return;
            }
        row.emplace_back(name, v);
    };
    set(QStringLiteral("DATOD"), Value(r.datod));
    set(QStringLiteral("DATDO"), Value(r.datdo));
    set(QStringLiteral("DDNU"), Value(r.dnu));
    set(QStringLiteral("DHOD"), Value(r.hod));
    set(QStringLiteral("DCASTKA"), Value(r.castka));
}

// Every field of a record of `t` by name.
NamedRow namedOf(Table& t, QByteArrayView rec)
{
    NamedRow row;
    for (int i = 0; i < t.fieldCount(); ++i)
        row.emplace_back(t.fields().at(i).name, t.value(rec, i).value_or(Value()));
    return row;
}

// The same from the cursor's current row.
NamedRow namedOf(WorkArea& c)
{
    NamedRow row;
    for (int i = 0; i < c.fieldCount(); ++i)
        row.emplace_back(c.fields().at(i).name, c.value(i).value_or(Value()));
    return row;
}

// A record of `t` with the row's values of the fields `t` has (`employee` into DPRAC when
// given); false, with *error naming the field, when a value does not fit.
bool encode(Table& t, const NamedRow& row, std::optional<qint64> employee, QByteArray& out, QString* error)
{
    out = t.blankRecord();
    for (const auto& [name, value] : row) {
        const int f = t.fieldIndex(name);
        // Fields unknown to the target are passed over, so the two tables need not have the same
        // structure. DPRAC of the row is ignored when an employee is given and is set below
        // instead.
        if (f < 0 || (employee && name.compare(QLatin1String("DPRAC"), Qt::CaseInsensitive) == 0))
            continue;
        if (!t.setValue(out, f, value))
            return fail(error, QStringLiteral("Hodnotu %1 nelze zapsat do pole %2 souboru %3.")
                                   .arg(value.text().trimmed(), name, t.tableName()));
    }
    if (employee) {
        const int dprac = t.fieldIndex(u"DPRAC");
        if (dprac < 0 || !t.setValue(out, dprac, Value(Decimal(*employee))))
            return fail(error, QStringLiteral("Nelze zapsat číslo pracovníka do souboru %1.").arg(t.tableName()));
    }
    return true;
}

std::unique_ptr<Table> openShared(const QString& folder, const QString& name, QString* error)
{
    const auto path = paths::resolveExisting(name + QStringLiteral(".dbf"), folder);
    if (!path) {
        fail(error, QStringLiteral("Soubor %1 nebyl nalezen.").arg(name));
        return nullptr;
    }
    QString e;
    TableOptions o;
    o.readOnly = true;
    auto t = Table::open(*path, o, &e);
    if (!t)
        fail(error, e);
    return t;
}

// The first live record of DOD decides. Without the field or a live record the result is 0, and
// toMonthly then gives kinds M and D zero days and hours.
int dnumOf(Table& dod)
{
    const int f = dod.fieldIndex(DodF::dnum);
    for (std::uint32_t r = 1; f >= 0 && r <= dod.recordCount(); ++r)
        if (!dod.isDeleted(r).value_or(true))
            return num(dod.value(r, f)).toInt();
    return 0;
}

CopyResult copyAll(const QString& folder, bool intoMonthly, const std::function<void(int)>& progress)
{
    CopyResult result;
    const QString sourceName = intoMonthly ? QStringLiteral("ZALDATA") : QStringLiteral("MESDATA");
    const QString targetName = intoMonthly ? QStringLiteral("MESDATA") : QStringLiteral("ZALDATA");

    // The transaction first (it recovers one left unfinished in the folder), the target
    // exclusively, then everything read and every new row encoded before the first change.
    auto txn = Transaction::begin(folder, &result.error);
    if (!txn)
        return result;
    Table* target = txn->open(targetName);
    if (!target) {
        result.status = CopyStatus::InUse;
        result.error = txn->lastError();
        return result;
    }
    auto source = openShared(folder, sourceName, &result.error);
    auto slm = source ? openShared(folder, QStringLiteral("SLM"), &result.error) : nullptr;
    if (!source || !slm)
        return result;
    QHash<qint64, Decimal> hours;
    int dnum = 0;
    // PRAC and DOD serve toMonthly alone, so the copy into ZALDATA does not need them.
    if (intoMonthly) {
        auto prac = openShared(folder, QStringLiteral("PRAC"), &result.error);
        auto dod = prac ? openShared(folder, QStringLiteral("DOD"), &result.error) : nullptr;
        if (!prac || !dod)
            return result;
        hours = dailyHours(*prac);
        dnum = dnumOf(*dod);
    }
    const QHash<int, QString> kinds = componentKinds(*slm);

    std::vector<QByteArray> records;
    bool ok = true;
    const int dprac = source->fieldIndex(u"DPRAC");
    source->scan(1, 0, [&](std::uint32_t, QByteArrayView rec) {
        if (DbfFile::isDeleted(rec))
            return true;
        RowValues r = rowOf(*source, rec);
        r.typ = kinds.value(r.slm);
        if (intoMonthly)
            toMonthly(r, dnum, hours.value(dprac >= 0 ? num(source->value(rec, dprac)).toInt64() : 0));
        else
            toStanding(r);
        NamedRow row = namedOf(*source, rec);
        putRule(row, r);
        QByteArray out;
        if (!encode(*target, row, std::nullopt, out, &result.error)) {
            const qint64 who = dprac >= 0 ? num(source->value(rec, dprac)).toInt64() : 0;
            // The field's message is prefixed with the employee and component it came from;
            // returning false then ends the scan at the first row that does not fit.
            result.error = QStringLiteral("Pracovník %1, složka %2: %3").arg(who).arg(r.slm).arg(result.error);
            ok = false;
            return false;
        }
        records.push_back(std::move(out));
        return true;
    });
    if (!ok)
        return result;  // rolled back: nothing was changed

    // From here the target changes, yet only inside the transaction: a return before the commit
    // leaves the old content in force.
    if (!target->zap()) {
        result.error = target->lastError();
        return result;
    }
    for (const QByteArray& rec : records) {
        if (!target->appendRecord(rec)) {
            result.error = target->lastError();
            return result;
        }
        // The count runs before the commit, so progress reports rows appended and not rows saved.
        // After a failure rows may be above 0 while status is still Failed.
        ++result.rows;
        if (progress)
            progress(result.rows);
    }
    if (!txn->commit()) {
        result.error = txn->lastError();
        return result;
    }
    result.status = CopyStatus::Done;
    return result;
}

}  // namespace

void toMonthly(RowValues& r, int dnum, const Decimal& chodd)
{
    r.datod = QDate();
    r.datdo = QDate();
    const Kind k = entry::kindOf(r.typ);
    if (k != Kind::M && k != Kind::D)
        return;
    r.dnu = Decimal(dnum);
    r.hod = Decimal(dnum) * chodd;
    r.castka = k == Kind::M ? r.cena : (r.cena * Decimal(dnum)).round(0);
}

// Rate and percent are kept, which lets toMonthly work out the amount of M and D again from the
// rate. A kind outside M, H and D keeps its amount.
void toStanding(RowValues& r)
{
    r.dnu = Decimal(0);
    r.hod = Decimal(0);
    r.datod = QDate();
    r.datdo = QDate();
    const Kind k = entry::kindOf(r.typ);
    if (k == Kind::M || k == Kind::H || k == Kind::D)
        r.castka = Decimal(0);
}

QHash<int, QString> componentKinds(Table& slm)
{
    QHash<int, QString> out;
    const int lcis = slm.fieldIndex(SlmF::lcis), ltyp = slm.fieldIndex(SlmF::ltyp);
    if (lcis < 0 || ltyp < 0)
        return out;
    slm.scan(1, 0, [&](std::uint32_t, QByteArrayView rec) {
        if (!DbfFile::isDeleted(rec)) {
            const int n = num(slm.value(rec, lcis)).toInt();
            // For a component listed twice the first live row wins.
            if (!out.contains(n))
                out.insert(n, slm.value(rec, ltyp).value_or(Value(QString())).text().trimmed());
        }
        return true;
    });
    return out;
}

QHash<qint64, Decimal> dailyHours(Table& prac)
{
    QHash<qint64, Decimal> out;
    const int ccis = prac.fieldIndex(PracF::ccis), chodd = prac.fieldIndex(PracF::chodd);
    if (ccis < 0 || chodd < 0)
        return out;
    prac.scan(1, 0, [&](std::uint32_t, QByteArrayView rec) {
        // insert replaces an earlier entry, so for a repeated employee number the last live row
        // wins, unlike in componentKinds.
        if (!DbfFile::isDeleted(rec))
            out.insert(num(prac.value(rec, ccis)).toInt64(), num(prac.value(rec, chodd)));
        return true;
    });
    return out;
}

bool replaceEmployeeRows(Table& table, qint64 employee, const std::vector<NamedRow>& rows, bool reuseDeleted,
                         QString* error)
{
    std::vector<QByteArray> records;
    for (const NamedRow& row : rows) {
        QByteArray rec;
        if (!encode(table, row, employee, rec, error))
            return false;
        records.push_back(std::move(rec));
    }
    // The old rows are marked deleted before the free ones are collected, so with reuseDeleted the
    // employee's own former rows are among those to be filled again.
    for (std::uint32_t r : entry::employeeRows(table, employee))
        if (!table.setDeleted(r, true))
            return fail(error, table.lastError());
    std::vector<std::uint32_t> free;
    if (reuseDeleted)
        free = entry::deletedRows(table);
    auto next = free.begin();
    for (const QByteArray& rec : records) {
        bool ok;
        // With three new rows and two deleted ones, the first two overwrite the deleted records
        // and the third is appended. When reuse is off, free is empty and the rows are all
        // appended.
        if (next != free.end()) {
            const std::uint32_t r = *next++;
            ok = table.writeRecord(r, rec) && table.setDeleted(r, false);
        } else {
            ok = table.appendRecord(rec).has_value();
        }
        if (!ok)
            return fail(error, table.lastError());
    }
    return true;
}

namespace {

// The live rows of a cursor with a component, made by `rule`, in the cursor's order.
std::vector<NamedRow> cursorRows(WorkArea& c, const QHash<int, QString>& kinds,
                                 const std::function<void(RowValues&)>& rule, bool* any)
{
    std::vector<NamedRow> rows;
    const qint64 at = c.recno();
    for (c.goTop(); !c.eof(); c.skip(1)) {
        if (c.isDeleted().value_or(false))
            continue;
        // Set before the component is tested: a cursor holding only rows with component 0 counts
        // as not empty, so monthlyToStandingOne goes on, deletes the employee's rows and writes
        // none.
        if (any)
            *any = true;
        RowValues r = entry::readRow(c);
        if (r.slm == 0)
            continue;
        // SLM's kind has precedence; the kind the cursor row carries serves only for a component
        // missing from kinds.
        r.typ = kinds.value(r.slm, r.typ);
        rule(r);
        NamedRow row = namedOf(c);
        putRule(row, r);
        rows.push_back(std::move(row));
    }
    if (at != 0)
        c.go(at);
    return rows;
}

}  // namespace

bool standingToMonthlyOne(WorkArea& zaldatap, Table& mesdata, qint64 employee, int dnum, const Decimal& chodd,
                          const QHash<int, QString>& kinds, QString* error)
{
    // An empty cursor is not refused here, hence the nullptr: the employee's rows in MESDATA are
    // then deleted and nothing is added.
    const auto rows = cursorRows(zaldatap, kinds, [&](RowValues& r) { toMonthly(r, dnum, chodd); }, nullptr);
    return replaceEmployeeRows(mesdata, employee, rows, false, error);
}

bool monthlyToStandingOne(WorkArea& mesdatap, Table& zaldata, qint64 employee, const QHash<int, QString>& kinds,
                          QString* error)
{
    bool any = false;
    const auto rows = cursorRows(mesdatap, kinds, [](RowValues& r) { toStanding(r); }, &any);
    // The empty error text lets a caller tell an empty cursor from a value that does not fit,
    // which carries a message.
    if (!any)
        return fail(error, QString());
    return replaceEmployeeRows(zaldata, employee, rows, true, error);
}

CopyResult standingToMonthlyAll(const QString& folder, const std::function<void(int)>& progress)
{
    return copyAll(folder, true, progress);
}

CopyResult monthlyToStandingAll(const QString& folder, const std::function<void(int)>& progress)
{
    return copyAll(folder, false, progress);
}

}  // namespace dufo::standing
