/*
 * Works out what the month close changes: ledger entries, deduction balances, yearly totals of
 * employees, monthly flags of children and the sick items that continue. Most steps read rows into
 * structs or return lists of field values, and the caller does the writing; carrySickItems is the
 * one that changes its table directly. Field indexes are looked up by name, and values for fields
 * a table lacks are dropped by set(). LedgerGroups collects amounts through add() first and gives
 * the finished rows through rows() afterwards.
 */
#include "payroll/close/close_steps.h"

#include "payroll/close/close_rows.h"
#include "payroll/compute/components.h"
#include "platform/value/dates.h"
#include "records/deti.h"
#include "records/nemdata.h"
#include "records/prac.h"
#include "records/trvdata.h"
#include "records/ucto.h"

#include <QHashFunctions>

#include <algorithm>

namespace dufo::closing {

using UctoF = rec::UCTO::F;
using TrvF = rec::TRVDATA::F;
using PracF = rec::PRAC::F;
using DetiF = rec::DETI::F;
using NemF = rec::NEMDATA::F;

std::size_t LedgerGroups::KeyHash::operator()(const Key& k) const
{
    return qHashMulti(0, std::get<0>(k), std::get<1>(k), std::get<2>(k));
}

// Adds both amounts to the group of note, str and ucet. Trailing blanks of the note do not count,
// so "ABC" and "ABC  " fall into one group.
void LedgerGroups::add(const QString& note, int str, qint64 ucet, const Decimal& md, const Decimal& dal)
{
    // The trimmed note is kept while the same note keeps coming, which saves trimming it for each
    // entry. first_ makes the first call fill it even when that note is empty.
    if (first_ || note != lastNote_) {
        QStringView trimmed = note;
        while (trimmed.endsWith(QLatin1Char(' ')))
            trimmed.chop(1);
        note_ = trimmed.toString();
        lastNote_ = note;
        first_ = false;
    }
    auto& sums = sums_[{note_, str, ucet}];
    sums.first += md;
    sums.second += dal;
}

std::vector<UctoRow> LedgerGroups::rows(Period period, const QDate& today) const
{
    std::vector<std::pair<Key, std::pair<Decimal, Decimal>>> groups(sums_.begin(), sums_.end());
    // The groups come out of a hash in no fixed order; sorting by note, str and ucet makes the
    // ledger rows come out the same way each time.
    std::sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<UctoRow> rows;
    for (const auto& [key, sums] : groups) {
        const auto& [note, str, ucet] = key;
        // A group whose two sides are equal gives no row.
        if (sums.first == sums.second)
            continue;
        UctoRow r{today, period.toInt(), ucet, str, {}, {}, {}};
        // Only the difference is booked, on the larger side: md 1200 against dal 500 gives md 700
        // and an empty dal.
        if (sums.first > sums.second)
            r.md = sums.first - sums.second;
        else
            r.dal = sums.second - sums.first;
        // The first three characters of the note are left out and at most 30 of the rest are kept,
        // then the whole text is cut to 40. A note of three characters or fewer adds nothing after
        // the last dash.
        r.pozn = (QStringLiteral("MZDY-") + period.format() + QLatin1Char('-') + note.mid(3).left(30)).left(40);
        rows.push_back(r);
    }
    return rows;
}

// Every value row starts with the export flag off, whatever the group it came from.
FieldValues uctoValues(const Table& ucto, const UctoRow& row)
{
    FieldValues v;
    set(v, ucto.fieldIndex(UctoF::dat), Value(row.dat));
    set(v, ucto.fieldIndex(UctoF::obdobi), Value(Decimal(row.obdobi)));
    set(v, ucto.fieldIndex(UctoF::ucet), Value(Decimal(row.ucet)));
    set(v, ucto.fieldIndex(UctoF::str), Value(Decimal(row.str)));
    set(v, ucto.fieldIndex(UctoF::md), Value(row.md));
    set(v, ucto.fieldIndex(UctoF::dal), Value(row.dal));
    set(v, ucto.fieldIndex(UctoF::pozn), Value(row.pozn));
    set(v, ucto.fieldIndex(UctoF::export_), Value(false));
    return v;
}

// Books an amount into `now` and returns the change of the balance; `before` keeps the state as
// read. `touched` is set even when the change is zero.
Decimal Deduction::book(const Decimal& amount, bool arrearsPart)
{
    touched = true;
    Decimal change;
    // For the current part of type 0 the amount is measured against the regular instalment, and
    // only a shortfall is added: with vyz_bezne 1000, an amount of 700 adds 300 and one of 1200
    // adds nothing. In the other cases the amount is taken off the balance, so an arrears part of
    // 300 changes it by -300.
    if (trv_typ == 0 && !arrearsPart)
        change = vyz_bezne > amount ? vyz_bezne - amount : Decimal();
    else
        change = -amount;
    // Types 0 and 1 keep their balance in vyz_nedopl, higher types in pohl_zbyt: 500 booked on
    // type 2 lowers pohl_zbyt by 500.
    if (trv_typ <= 1)
        now.vyz_nedopl += change;
    else
        now.pohl_zbyt += change;
    return change;
}

bool Deduction::owesCurrent(Period period) const
{
    // The start date is compared as a period, so a deduction with dat_dor 15 March already owes
    // its instalment for the whole of March.
    return trv_typ == 0 && pocitat && !neplat && slm::isDeduction(dslm) && vyz_bezne > Decimal()
        && Period::fromDate(dat_dor) <= period;
}

// Besides the two balances this clears the month's amount and the manual flag, whether or not
// anything was booked.
FieldValues Deduction::changes(const Table& t) const
{
    FieldValues v;
    set(v, t.fieldIndex(TrvF::vyz_nedopl), Value(now.vyz_nedopl));
    set(v, t.fieldIndex(TrvF::pohl_zbyt), Value(now.pohl_zbyt));
    set(v, t.fieldIndex(TrvF::rucne), Value(false));
    set(v, t.fieldIndex(TrvF::dcastka), Value(Decimal()));
    return v;
}

std::vector<Deduction> readDeductions(Table& t)
{
    // The indexes are looked up once here instead of by name for each row.
    const int fId = t.fieldIndex(TrvF::trv_id), fPrac = t.fieldIndex(TrvF::dprac), fStr = t.fieldIndex(TrvF::dstr),
              fSlm = t.fieldIndex(TrvF::dslm), fNakl = t.fieldIndex(TrvF::dnakl), fTyp = t.fieldIndex(TrvF::trv_typ),
              fPoc = t.fieldIndex(TrvF::pocitat), fNeplat = t.fieldIndex(TrvF::neplat),
              fDor = t.fieldIndex(TrvF::dat_dor), fBezne = t.fieldIndex(TrvF::vyz_bezne),
              fNedopl = t.fieldIndex(TrvF::vyz_nedopl), fZbyt = t.fieldIndex(TrvF::pohl_zbyt),
              fCastka = t.fieldIndex(TrvF::dcastka), fRucne = t.fieldIndex(TrvF::rucne);
    std::vector<Deduction> out;
    for (std::uint32_t r : liveRows(t)) {
        Deduction d;
        d.recno = r;
        d.trv_id = text(t, r, fId);
        d.dprac = whole(t, r, fPrac);
        d.dstr = int(whole(t, r, fStr));
        d.dslm = int(whole(t, r, fSlm));
        d.dnakl = int(whole(t, r, fNakl));
        d.trv_typ = int(whole(t, r, fTyp));
        d.pocitat = flag(t, r, fPoc);
        d.neplat = flag(t, r, fNeplat);
        d.dat_dor = cell(t, r, fDor).date();
        d.vyz_bezne = num(t, r, fBezne);
        d.before = {num(t, r, fNedopl), num(t, r, fZbyt), num(t, r, fCastka), flag(t, r, fRucne)};
        // Both states start equal, so the difference between them later is exactly what book()
        // did.
        d.now = d.before;
        // A row whose trv_id is blank after trimming is left out, so no deduction in the result
        // lacks an identifier.
        if (!d.trv_id.isEmpty())
            out.push_back(d);
    }
    return out;
}

// Sums the hours of rows with cpom 3 by employee number, over the months of the year before the
// period. For 202405 these are 202401 to 202404; for January the range is empty and so is the
// result.
QHash<qint64, Decimal> agreementHours(Table& oprac, Period period)
{
    QHash<qint64, Decimal> out;
    const int first = Period::of(period.year(), 1).toInt();
    const int fObd = oprac.fieldIndex(PracF::cobdz), fCcis = oprac.fieldIndex(PracF::ccis),
              fPom = oprac.fieldIndex(PracF::cpom), fHod = oprac.fieldIndex(PracF::codprh);
    for (std::uint32_t r : liveRows(oprac)) {
        const qint64 obd = whole(oprac, r, fObd);
        if (obd >= first && obd < period.toInt() && whole(oprac, r, fPom) == 3)
            out[whole(oprac, r, fCcis)] += num(oprac, r, fHod);
    }
    return out;
}

// Turns field names into indexes once, so values() can run over many rows without looking names
// up. Each sum is a target field and the monthly fields to be added to it.
EmployeeClose::EmployeeClose(const Table& prac, bool january, const QHash<qint64, Decimal>& earlierDpp)
    : january_(january), earlierDpp_(earlierDpp)
{
    auto f = [&](QStringView name) { return prac.fieldIndex(name); };
    auto sum = [&](QStringView target, std::initializer_list<QStringView> parts) {
        Sum s{f(target), {}};
        for (QStringView p : parts)
            s.parts.push_back(f(p));
        sums_.push_back(std::move(s));
    };
    sum(PracF::cdovolv, {PracF::cdovolm, PracF::cdovolp});
    // last year's remainder taken and paid out this month
    sum(PracF::cdovolvs, {PracF::cdovolms, PracF::cdovolps});
    sum(PracF::k_dny_pp, {PracF::dny_pp});
    sum(PracF::k_dny_nem, {PracF::dny_nem});
    sum(PracF::k_dny_pln, {PracF::dny_plnem});
    sum(PracF::k_zakl_sp, {PracF::zakl_sp});
    sum(PracF::k_zakl_zp, {PracF::zakl_zp});
    sum(PracF::k_zakl_dp, {PracF::zakl_dp});
    // Two monthly fields feed one total here.
    sum(PracF::k_penz_pr, {PracF::penz_prip, PracF::ziv_poj});
    sum(PracF::k_hod_odp, {PracF::codprh});
    sum(PracF::k_hod_pre, {PracF::hod_pre});
    cpom_ = f(PracF::cpom);
    ccis_ = f(PracF::ccis);
    codprh_ = f(PracF::codprh);
    kHodDpp_ = f(PracF::k_hod_dpp);
    // Monthly fields that start the next month at zero. Some of them, such as fiktz_sp and
    // fiktz_zp, are cleared without being added to a total.
    for (QStringView month : {PracF::cdovolm, PracF::cdovolms, PracF::cdovolp, PracF::cdovolps, PracF::cnemoc,
                              PracF::codprd, PracF::codprh, PracF::dny_pp, PracF::dny_nem, PracF::dny_plnem,
                              PracF::zakl_sp, PracF::zakl_zp, PracF::penz_prip, PracF::ziv_poj, PracF::hod_pre,
                              PracF::fiktz_sp, PracF::fiktz_zp, PracF::cdppminj})
        zeroed_.push_back(f(month));
}

// Everything is computed from the row as it stood before the close; the clearing goes only into
// the returned list, so it cannot disturb the sums.
FieldValues EmployeeClose::values(const RecordView& row) const
{
    FieldValues v;
    v.reserve(sums_.size() + 1 + zeroed_.size());
    for (const Sum& s : sums_) {
        // The total already stored is the starting point: cdovolv 5 with cdovolm 2 and cdovolp 1
        // becomes 8.
        Decimal total = row.num(s.target);
        for (int part : s.parts)
            total = total + row.num(part);
        set(v, s.target, Value(total));
    }
    // This total is rebuilt, not increased: January takes the month's hours alone, later months
    // add those summed from earlier months. With 40 earlier hours and 20 now it becomes 60; an
    // employee without earlier rows counts from 0.
    if (row.integer(cpom_) == 3)
        set(v, kHodDpp_,
            Value(january_ ? row.num(codprh_) : earlierDpp_.value(row.integer(ccis_)) + row.num(codprh_)));
    for (int month : zeroed_)
        set(v, month, Value(Decimal()));
    return v;
}

FieldValues ChildFlags::monthFlags(const Table& deti, Period period) const
{
    // The two-digit month picks the columns: March writes POR03 and ZTPP03.
    const QString mm = QStringLiteral("%1").arg(period.month(), 2, 10, QLatin1Char('0'));
    // Both ends belong to the range. With dood 202403 and dodo 202408, August still gets the order
    // number, while September gets 0 and false, which also overwrites any earlier marks of that
    // month.
    const bool valid = dood <= period.toInt() && period.toInt() <= dodo;
    FieldValues v;
    set(v, deti.fieldIndex(QStringLiteral("POR") + mm), Value(Decimal(valid ? poradi : 0)));
    set(v, deti.fieldIndex(QStringLiteral("ZTPP") + mm), Value(valid && ztpp));
    return v;
}

std::vector<ChildFlags> readChildren(Table& t)
{
    const int fDcis = t.fieldIndex(DetiF::dcis), fOd = t.fieldIndex(DetiF::dood), fDo = t.fieldIndex(DetiF::dodo),
              fPor = t.fieldIndex(DetiF::poradi), fZtpp = t.fieldIndex(DetiF::ztpp), fJme = t.fieldIndex(DetiF::djme),
              fNar = t.fieldIndex(DetiF::dnar);
    std::vector<ChildFlags> out;
    // The braces fill ChildFlags by position, so this order has to follow its members.
    for (std::uint32_t r : liveRows(t))
        out.push_back({r, whole(t, r, fDcis), int(whole(t, r, fOd)), int(whole(t, r, fDo)), int(whole(t, r, fPor)),
                       flag(t, r, fZtpp), text(t, r, fJme), cell(t, r, fNar).date()});
    return out;
}

// Two lines of notice text, the employee and then the child. Each line begins with a carriage
// return, so entries can be appended to one another without a separator.
QString noticeEntry(Table& prac, std::uint32_t r, const ChildFlags& child, bool starts)
{
    const QChar cr(13);
    return cr + QStringLiteral("Prac. ") + QString::number(whole(prac, r, prac.fieldIndex(PracF::ccis)))
        + QLatin1Char(' ') + text(prac, r, prac.fieldIndex(PracF::cpri)) + QLatin1Char(' ')
        + text(prac, r, prac.fieldIndex(PracF::cjme)) + cr
        + (starts ? QStringLiteral("- nové zvýhodnění na dítě ") : QStringLiteral("- končí zvýhodnění na dítě "))
        + child.djme + QStringLiteral(" dat.nar. ") + child.dnar.toString(QStringLiteral("dd.MM.yyyy"));
}

// Closes the finished items of the month and appends a copy of each remaining one for the next
// month. On failure it stops at once and does not itself take back the rows already written.
bool carrySickItems(Table& t, Period closed, QString* error)
{
    auto f = [&](QStringView name) { return t.fieldIndex(name); };
    const QDate last = closed.lastDay();
    const Period target = closed.next();
    const int fObd = f(NemF::dobd), fUkon = f(NemF::ukon), fDatdo = f(NemF::datdo), fUzav = f(NemF::uzav);
    std::vector<std::uint32_t> open;
    for (std::uint32_t r : liveRows(t)) {
        if (whole(t, r, fObd) != closed.toInt())
            continue;
        bool closedItem = flag(t, r, fUzav);
        const QDate datdo = cell(t, r, fDatdo).date();
        // An item with ukon set is finished when datdo is missing or not after the month's last
        // day. Closing March, datdo 31 March closes the item, while 5 April leaves it open to be
        // carried over.
        if (!closedItem && flag(t, r, fUkon) && !(datdo.isValid() && datdo > last)) {
            if (!write(t, r, {{fUzav, Value(true)}}, error))
                return false;
            closedItem = true;
        }
        if (!closedItem)
            open.push_back(r);
    }
    QByteArray rec;
    // The open items were collected before the first append, so the new rows are not picked up
    // again in this run.
    for (std::uint32_t r : open) {
        // The copy starts from the whole stored record, so fields not set below pass to the next
        // month unchanged.
        if (!t.readRecord(r, rec)) {
            if (error)
                *error = t.tableName() + QStringLiteral(": ") + t.lastError();
            return false;
        }
        FieldValues v;
        QDate paid = cell(t, r, f(NemF::datzapl)).date();
        // When dzaplat is set, the item counts as paid up to datzdo, otherwise up to the earlier
        // datzapl. Paid to 31 March, the new row gets datzapl 31 March and both datzod and datzdo
        // 1 April; without a valid date those two stay empty.
        if (flag(t, r, f(NemF::dzaplat)))
            paid = cell(t, r, f(NemF::datzdo)).date();
        const QDate from = paid.isValid() ? paid.addDays(1) : QDate();
        set(v, f(NemF::datzapl), Value(paid));
        set(v, fObd, Value(Decimal(target.toInt())));
        set(v, f(NemF::datzod), Value(from));
        set(v, f(NemF::datzdo), Value(from));
        set(v, f(NemF::dzaplat), Value(false));
        set(v, f(NemF::dcastka), Value(Decimal()));
        set(v, f(NemF::hod_celkem), Value(Decimal()));
        set(v, f(NemF::dnovy), Value(false));
        // The month's isolation days move into the running count and the monthly fields are
        // emptied. With dnu_iz_p 4 and dnu_iz_z 10 the sum is 14, so the flag goes off and
        // dnu_iz_z becomes 14; with 3 and 5 the flag stays and the count is 8.
        if (flag(t, r, f(NemF::izolacka))) {
            const Decimal p = num(t, r, f(NemF::dnu_iz_p)), z = num(t, r, f(NemF::dnu_iz_z));
            if (p + z == Decimal(14))
                set(v, f(NemF::izolacka), Value(false));
            set(v, f(NemF::dnu_iz_z), Value(z + p));
            for (QStringView zero :
                 {NemF::dcastka_iz, NemF::dcastiz_90, NemF::dcast_nah, NemF::dnu_iz_p, NemF::hod_iz_p, NemF::iz_den})
                set(v, f(zero), Value(Decimal()));
            set(v, f(NemF::iz_od), Value(QDate()));
            set(v, f(NemF::iz_do), Value(QDate()));
            set(v, f(NemF::rucne_iz), Value(false));
        }
        // Columns PLAC01 to PLAC22: a positive value becomes 2 in the new row, while zero and
        // missing columns are left alone.
        for (int day = 1; day <= 22; ++day) {
            const int pf = t.fieldIndex(QStringLiteral("PLAC%1").arg(day, 2, 10, QLatin1Char('0')));
            if (pf >= 0 && num(t, r, pf) > Decimal())
                set(v, pf, Value(Decimal(2)));
        }
        // The changes go into the copied bytes only; the row of the closed month keeps its values.
        for (const auto& [field, value] : v)
            if (!t.setValue(rec, field, value)) {
                if (error)
                    *error = t.tableName() + QStringLiteral(": ") + t.lastError();
                return false;
            }
        if (!t.appendRecord(rec)) {
            if (error)
                *error = t.tableName() + QStringLiteral(": ") + t.lastError();
            return false;
        }
    }
    return true;
}

}  // namespace dufo::closing
