/*
 * Keeps one employee's wage rows of one period in memory, recalculates them and writes them back.
 * load() copies the matching records into rows_, sorts them by component number and adds the
 * standard components. compute() derives an amount purely from other rows, the rates and dpp_ano,
 * so the order of calculation matters: inputs first. Nothing reaches the table until write()
 * replaces the employee's records within one transaction. Rows are addressed by index, and adding
 * or deleting one shifts the indexes behind it.
 */
#include "service/wagesheet/wage_sheet.h"

#include "payroll/compute/income_tax.h"
#include "payroll/compute/insurance.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/transaction.h"
#include "records/rokdata.h"
#include "records/slm.h"
#include "routines/texts.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QFileInfo>

#include <algorithm>

namespace dufo::wagesheet {

using SlmF = rec::SLM::F;
using RokF = rec::ROKDATA::F;

namespace {

// Gives nullopt for a column the table does not have. number() turns that into 0, so its callers
// cannot tell a missing column from a stored zero.
std::optional<Value> field(Table& t, const QByteArray& record, QStringView name)
{
    const int i = t.fieldIndex(name);
    return i < 0 ? std::nullopt : t.value(record, i);
}

Decimal number(Table& t, const QByteArray& record, QStringView name)
{
    const auto v = field(t, record, name);
    return v ? v->number() : Decimal(0);
}

bool put(Table& t, QByteArray& record, QStringView name, const Value& v)
{
    const int i = t.fieldIndex(name);
    return i >= 0 && t.setValue(record, i, v);
}

// The first byte of a dBASE record is its deletion flag, and '*' marks a deleted one.
bool isDeleted(QByteArrayView record) { return !record.isEmpty() && record[0] == '*'; }

}  // namespace

Components readComponents(Table& slm)
{
    Components out;
    const int lcis = slm.fieldIndex(SlmF::lcis), lnaz = slm.fieldIndex(SlmF::lnaz), ltyp = slm.fieldIndex(SlmF::ltyp);
    if (lcis < 0)
        return out;
    slm.scan(1, 0, [&](std::uint32_t, QByteArrayView record) {
        if (isDeleted(record))
            return true;
        const QByteArray r(record.data(), record.size());
        const int n = slm.value(r, lcis).value_or(Value()).number().toInt();
        // If a number occurs more than once, the first undeleted record wins.
        if (!out.contains(n))
            out.insert(n, {lnaz < 0 ? QString() : slm.value(r, lnaz).value_or(Value()).text().trimmed(),
                           ltyp < 0 ? QString() : slm.value(r, ltyp).value_or(Value()).text().trimmed()});
        return true;
    });
    return out;
}

// The order is part of the calculation, because prepocitej() walks this list from start to end.
// 480 reads 400, 490 reads 480 or 400, 585 reads 581 and 900 reads 600, so a new entry must stand
// after its inputs.
const QList<int>& computedComponents()
{
    static const QList<int> list{400, 480, 490, 495, 496, 497, 498, 500, 510, 550, 560, 581, 585, 600, 900};
    return list;
}

// Not the same set as the computed components: 490, 581 and 585 are computed yet may be deleted,
// while 499 and 901 are protected without having a formula. Negative numbers are protected too.
bool isProtected(int dslm)
{
    static const QList<int> list{400, 480, 495, 496, 497, 498, 499, 500, 510, 550, 560, 600, 900, 901};
    return dslm < 0 || list.contains(dslm);
}

// Periods before kOneEmployerRateFrom are calculated with the rates of that period. The rates are
// chosen once here and do not change during the sheet's life.
WageSheet::WageSheet(qint64 cislo, int obdobi, Decimal prumMzda, Components components)
    : cislo_(cislo), obdobi_(obdobi), rates_(rates::at(std::max(obdobi, rates::kOneEmployerRateFrom))),
      prumMzda_(prumMzda), components_(std::move(components))
{
}

void WageSheet::name(SheetRow& row) const
{
    if (row.dslm < 0) {
        row.slozka = nazevsl(row.dslm);
        row.typ.clear();
        return;
    }
    const auto it = components_.constFind(row.dslm);
    if (it == components_.constEnd()) {
        row.slozka = QStringLiteral("???");
        return;
    }
    row.slozka = it->name;
    row.typ = it->kind;
}

bool WageSheet::load(Table& t)
{
    // Cleared before the first check, so a load that fails leaves no rows of an earlier one
    // behind.
    rows_.clear();
    const int dobd = t.fieldIndex(RokF::dobd), dprac = t.fieldIndex(RokF::dprac);
    if (dobd < 0 || dprac < 0)
        return false;
    QList<SheetRow> found;
    const bool ok = t.scan(1, 0, [&](std::uint32_t, QByteArrayView view) {
        if (isDeleted(view))
            return true;
        const QByteArray r(view.data(), view.size());
        if (t.value(r, dobd).value_or(Value()).number() != Decimal(obdobi_)
            || t.value(r, dprac).value_or(Value()).number() != Decimal(cislo_))
            return true;
        SheetRow row;
        row.dslm = number(t, r, RokF::dslm).toInt();
        row.datod = field(t, r, RokF::datod).value_or(Value()).date();
        row.datdo = field(t, r, RokF::datdo).value_or(Value()).date();
        row.dnakl = number(t, r, RokF::dnakl).toInt();
        row.dstr = number(t, r, RokF::dstr).toInt();
        row.dhod = number(t, r, RokF::dhod);
        row.ddnu = number(t, r, RokF::ddnu);
        row.dproc = number(t, r, RokF::dproc);
        row.dcena = number(t, r, RokF::dcena);
        row.dcastka = number(t, r, RokF::dcastka);
        row.ulozit = true;
        row.spoc_ano = computedComponents().contains(row.dslm);
        // The whole record is kept, so that write() can start from it and preserve columns the
        // sheet does not show.
        row.stored = r;
        name(row);
        found << row;
        return true;
    });
    if (!ok)
        return false;
    // Stable, so several rows of one component stay in file order and find() returns the first of
    // them. pridej_slm() also depends on this sorting.
    std::stable_sort(found.begin(), found.end(), [](const SheetRow& a, const SheetRow& b) { return a.dslm < b.dslm; });
    rows_ = found;
    // Counted before the standard components are added, so it covers only records that came from
    // the table.
    pocet_ = int(rows_.size());
    // These rows, like 600 and 900 below, are ticked even when newly added. The group between them
    // is added without a tick, but a row that came from the table keeps the one it has.
    for (int n : {400, 480, 490})
        pridej_slm(n, true);
    for (int n : {495, 496, 497, 498, 500, 510, 550, 560, 581, 590})
        pridej_slm(n, false);
    for (int n : {600, 900})
        pridej_slm(n, true);
    return true;
}

int WageSheet::find(int dslm) const
{
    for (int i = 0; i < rows_.size(); ++i)
        if (rows_[i].dslm == dslm)
            return i;
    return -1;
}

// Returns the index of the component's row, adding it if needed. A new row goes behind the last
// number not greater than its own: 500 added to 400 and 550 lands at index 1. Indexes taken
// earlier may be stale afterwards. Passing false for tick never removes an existing tick.
int WageSheet::pridej_slm(int dslm, bool tick)
{
    int i = find(dslm);
    if (i < 0) {
        SheetRow row;
        row.dslm = dslm;
        name(row);
        i = 0;
        while (i < rows_.size() && rows_[i].dslm <= dslm)
            ++i;
        rows_.insert(i, row);
    }
    if (tick)
        rows_[i].ulozit = true;
    return i;
}

void WageSheet::aktualizuj()
{
    for (SheetRow& row : rows_)
        name(row);
}

// nullopt means there is no such row, which compute() treats differently from a row whose amount
// is 0.
std::optional<Decimal> WageSheet::amountOf(int dslm) const
{
    const int i = find(dslm);
    return i < 0 ? std::nullopt : std::optional<Decimal>(rows_[i].dcastka);
}

// Both ends are included, and rows count whether they are ticked or not.
Decimal WageSheet::sum(int from, int to) const
{
    Decimal s;
    for (const SheetRow& row : rows_)
        if (row.dslm >= from && row.dslm <= to)
            s += row.dcastka;
    return s;
}

// nullopt means that an input row is missing; spocti() then leaves the old amount in place. With
// dpp_ano set, 495 to 560 all become 0 and 480 takes the gross amount unchanged.
std::optional<Decimal> WageSheet::compute(int dslm) const
{
    const rates::Rates& r = rates_;
    const bool ticked = dpp_ano;
    const auto row = [this](int n) { return amountOf(n); };
    const auto orZero = [this](int n) { return amountOf(n).value_or(Decimal(0)); };
    switch (dslm) {
    case 400:
        return sum(0, 399);
    case 480: {
        const auto gross = row(400);
        if (!r.superGross || !gross)
            return Decimal(0);
        if (ticked)
            return *gross;
        return superGrossWage(*gross, r);
    }
    case 490: {
        // The base comes from 480 only when the rates use a super-gross wage, otherwise straight
        // from 400. It is rounded up to whole hundreds: 25340 becomes 25400.
        const auto from = row(r.superGross ? 480 : 400);
        return from ? std::optional<Decimal>(from->ceil(-2)) : std::nullopt;
    }
    case 495:
    case 496:
        // The range starts at 400 itself and adds the rows up to 469: 20000 in 400 and 500 in 410
        // give 20500.
        return ticked ? Decimal(0) : sum(400, 469);
    case 497:
    case 498: {
        if (ticked)
            return Decimal(0);
        // 497 copies 495 and 498 copies 496. Social insurance (500, 550) is then based on 497 and
        // health insurance (510, 560) on 498.
        return row(dslm == 497 ? 495 : 496);
    }
    case 500: {
        if (ticked)
            return Decimal(0);
        const auto base = row(497);
        return base ? std::optional<Decimal>(employerSocial(*base, rates::EmployerSocialRate::Basic, r)) : std::nullopt;
    }
    case 510:
    case 560: {
        if (ticked)
            return Decimal(0);
        const auto base = row(498);
        if (!base)
            return std::nullopt;
        // Both shares come from one calculation on the same base, so 510 and 560 fit together as
        // long as both are recalculated.
        const HealthShares shares = healthInsurance(*base, r);
        return dslm == 560 ? shares.employee : shares.employer;
    }
    case 550: {
        if (ticked)
            return Decimal(0);
        const auto base = row(497);
        return base ? std::optional<Decimal>(employeeSocial(*base, r)) : std::nullopt;
    }
    case 581: {
        const auto base = row(490);
        if (!base)
            return std::nullopt;
        // without a higher band, or a known average wage to set its limit, the whole base at the
        // basic rate (a negative base too)
        if (!r.taxHighRate || prumMzda_ <= 0)
            return (*base * r.taxRate).ceil(0);
        return taxAdvance(*base, highIncomePart(*base, prumMzda_, r), r);
    }
    case 585: {
        // Only when all four rows are missing is there no result; a single missing one counts as
        // 0. The result may be negative: 1000 in 581 and 1300 in 582 give -300.
        if (!row(581) && !row(582) && !row(583) && !row(584))
            return std::nullopt;
        return orZero(581) - orZero(582) - orZero(583) - orZero(584);
    }
    case 600:
        // For example 30000 in 400, less 2000 in 550, 1350 in 560 and 1500 in 590, gives 25150.
        // The rows 590, 591 and 596 have no formula here and count with the amount they hold.
        return orZero(400) - orZero(550) - orZero(560) - orZero(590) - orZero(591) + orZero(596);
    case 900:
        // Needs 600 to be up to date, since that row is part of the first range.
        return sum(600, 699) - sum(700, 799) + sum(800, 899);
    default:
        return std::nullopt;
    }
}

// False means a bad index or a component without a formula. True does not promise a new amount: if
// an input row is missing, the old one stays.
bool WageSheet::spocti(int index)
{
    if (index < 0 || index >= rows_.size() || !computedComponents().contains(rows_[index].dslm))
        return false;
    if (const auto amount = compute(rows_[index].dslm))
        rows_[index].dcastka = *amount;
    return true;
}

bool WageSheet::spoctiSlozku(int dslm) { return spocti(pridej_slm(dslm, false)); }

// Adds computed rows that are missing as well, such as 585, which load() does not create. They are
// added without a tick.
void WageSheet::prepocitej()
{
    for (int n : computedComponents())
        spoctiSlozku(n);
}

// Dates, dnakl, dstr and the stored record stay as they are. An index of -1, as find() returns for
// a missing component, is ignored, and nastav() relies on that.
void WageSheet::nuluj(int index, bool untick)
{
    if (index < 0 || index >= rows_.size())
        return;
    SheetRow& r = rows_[index];
    r.ddnu = r.dhod = r.dproc = r.dcena = r.dcastka = Decimal(0);
    if (untick)
        r.ulozit = false;
}

void WageSheet::nastav()
{
    if (!dpp_ano)
        return;
    for (int n : {495, 496, 497, 498, 500, 510, 550, 560, 581, 585})
        nuluj(find(n), true);
    // Comes after the zeroing because 600 subtracts 550 and 560, and before 900, which adds up
    // 600.
    spoctiSlozku(600);
    spoctiSlozku(900);
    pridej_slm(591, false);
}

// False is returned only for a protected row; an index outside the list counts as done. The table
// keeps the record until the next write().
bool WageSheet::smaz(int index)
{
    if (index < 0 || index >= rows_.size())
        return true;
    if (isProtected(rows_[index].dslm))
        return false;
    rows_.removeAt(index);
    return true;
}

bool WageSheet::uloz(AppState& app, Table& rokdata)
{
    // Any answer but Yes leaves the table untouched, and the edits remain in rows_ for another
    // attempt.
    const ui::Answer a = app.vq->zprava({QStringLiteral("Uložit provedené úpravy?"), app.msgcap, ui::Icon::Question,
                                         ui::Buttons::YesNo});
    if (a != ui::Answer::Yes) {
        app.vq->stop(QStringLiteral("Změny nebyly uloženy."));
        return false;
    }
    QString error;
    app.vq->wait(QStringLiteral("Ukládám opravu"));
    const bool ok = write(app, rokdata, &error);
    app.vq->wait(QString());
    if (!ok) {
        app.vq->stop(QStringLiteral("Akce se nepodařila.") + (error.isEmpty() ? QString() : QStringLiteral("\n\n") + error));
        return false;
    }
    app.vq->info(QStringLiteral("Změny byly uloženy."));
    return true;
}

// Builds all records first, then reads the table, and only then changes it. A value that does not
// fit its column therefore ends the save before anything has been written.
bool WageSheet::write(AppState& app, Table& t, QString* error)
{
    Q_UNUSED(app);
    const int dobd = t.fieldIndex(RokF::dobd), dprac = t.fieldIndex(RokF::dprac);
    if (dobd < 0 || dprac < 0)
        return false;

    // The records of the rows to store, in component order.
    QList<int> storedRows;
    QList<QByteArray> records;
    for (int i = 0; i < rows_.size(); ++i) {
        const SheetRow& r = rows_[i];
        if (!r.toStore())
            continue;
        // A row that was loaded starts from its old record, which keeps the columns not set below;
        // a new row starts from a blank one.
        QByteArray rec = r.stored.isEmpty() ? t.blankRecord() : r.stored;
        // The result is not tested, so a table without this column can still take new rows.
        if (r.stored.isEmpty())
            put(t, rec, RokF::typ, Value(Decimal(0)));
        const bool ok = put(t, rec, RokF::dobd, Value(Decimal(obdobi_)))
            && put(t, rec, RokF::dprac, Value(Decimal(cislo_))) && put(t, rec, RokF::dslm, Value(Decimal(r.dslm)))
            && put(t, rec, RokF::datod, Value(r.datod))
            && put(t, rec, RokF::datdo, Value(r.datdo)) && put(t, rec, RokF::dnakl, Value(Decimal(r.dnakl)))
            && put(t, rec, RokF::dstr, Value(Decimal(r.dstr))) && put(t, rec, RokF::dhod, Value(r.dhod))
            && put(t, rec, RokF::ddnu, Value(r.ddnu)) && put(t, rec, RokF::dproc, Value(r.dproc))
            && put(t, rec, RokF::dcena, Value(r.dcena)) && put(t, rec, RokF::dcastka, Value(r.dcastka));
        if (!ok) {
            *error = t.lastError();
            return false;
        }
        storedRows << i;
        records << rec;
    }

    // The employee's slots of the period, and every row in file order.
    struct Stored {
        std::uint32_t recno;
        QByteArray record;
        bool slot;
        bool later;
        bool deleted;
    };
    std::vector<Stored> all;
    const Decimal period(obdobi_), employee(cislo_);
    if (!t.scan(1, 0, [&](std::uint32_t recno, QByteArrayView view) {
            const bool deleted = isDeleted(view);
            QByteArray r(view.data(), view.size());
            const Decimal p = t.value(r, dobd).value_or(Value()).number();
            const Decimal c = t.value(r, dprac).value_or(Value()).number();
            // Later means a higher period, or the same period and a higher employee number. For
            // employee 7, employee 8 of the same period and employee 1 of the next period are
            // later; employee 5 of the same period is not.
            all.push_back({recno, r, !deleted && p == period && c == employee, p > period || (p == period && c > employee),
                           deleted});
            return true;
        })) {
        *error = t.lastError();
        return false;
    }
    std::vector<std::uint32_t> places;
    for (const Stored& s : all)
        if (s.slot)
            places.push_back(s.recno);

    QString txnError;
    auto txn = Transaction::begin(QFileInfo(t.path()).absolutePath(), &txnError);
    if (!txn || !txn->add(t)) {
        *error = txn ? txn->lastError() : txnError;
        return false;
    }
    // Prefers the table's own error text and falls back to the transaction's when the table has
    // none.
    const auto failed = [&] {
        *error = t.lastError().isEmpty() ? txn->lastError() : t.lastError();
        return false;
    };
    // With five slots and three records, the first three slots are overwritten and the last two
    // marked deleted. With no records to store, all the employee's slots are deleted.
    if (std::size_t(records.size()) <= places.size()) {
        // Written in place; the slots left over are deleted.
        for (std::size_t k = 0; k < places.size(); ++k) {
            if (k < std::size_t(records.size()) ? !t.writeRecord(places[k], records[int(k)]) : !t.setDeleted(places[k], true))
                return failed();
        }
    } else {
        // Room is made by building the table anew: the rows before the employee's later ones, the
        // employee's rows where its first slot was (else after those rows), then the later rows.
        // Deleted rows go, as a pack would remove them.
        QByteArray content;
        bool placed = false;
        const auto place = [&] {
            for (const QByteArray& r : records)
                content += r;
            placed = true;
        };
        // The first pass takes the rows that are not later and the second the later ones, each in
        // file order. A file of A, slot, B, slot, later C becomes A, the new records, B, C.
        for (const Stored& s : all) {
            if (s.deleted || s.later)
                continue;
            if (s.slot) {
                if (!placed)
                    place();
                continue;
            }
            content += s.record;
        }
        if (!placed)
            place();
        for (const Stored& s : all)
            if (!s.deleted && s.later)
                content += s.record;
        // zap() empties the table, so the content has to be complete before this point.
        if (!t.zap() || (!content.isEmpty() && !t.appendRecords(content)))
            return failed();
    }
    if (!txn->commit())
        return failed();

    // Done only after the commit: a failed save leaves the old records in the rows, and a further
    // save after success starts from what the table now holds.
    for (int k = 0; k < storedRows.size(); ++k)
        rows_[storedRows[k]].stored = records[k];
    pocet_ = int(records.size());
    return true;
}

}  // namespace dufo::wagesheet
