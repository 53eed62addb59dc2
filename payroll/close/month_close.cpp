// The month close: entry checks and questions (puzav), then the close proper inside one
// transaction, then what lives outside the tables.
#include "payroll/close/month_close.h"

#include "payroll/averages/averages_tables.h"
#include "payroll/close/close_rows.h"
#include "payroll/close/close_steps.h"
#include "payroll/compute/components.h"
#include "payroll/period/new_month_rows.h"
#include "payroll/period/period_action.h"
#include "payroll/posting/posting.h"
#include "payroll/run/payroll_run.h"
#include "platform/codepage/codepage.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/paths.h"
#include "platform/ui/dialogs.h"
#include "records/dod.h"
#include "records/nemdata.h"
#include "records/prac.h"
#include "records/rokdata.h"
#include "records/slm.h"
#include "records/vyplaty.h"
#include "routines/tables/routines_tables.h"
#include "settings/company_settings.h"
#include "vq_class/app_state.h"
#include "vq_class/folders.h"
#include "vq_class/vq_proc.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>

namespace dufo {

using VypF = rec::VYPLATY::F;
using RokF = rec::ROKDATA::F;
using SlmF = rec::SLM::F;
using PracF = rec::PRAC::F;
using NemF = rec::NEMDATA::F;
using DodF = rec::DOD::F;

using namespace closing;

namespace {

// A row of ROKDATA the close stores: a row of VYPLATY, or a month's maintenance of which
// nothing was deducted.
struct Computed {
    qint64 dprac = 0;
    int dslm = 0;
    // Position in rows_ when the row was added; it breaks ties in the sort of storedRows, so rows
    // of one employee and component keep the order in which they were computed.
    int order = 0;
    std::uint32_t recno = 0;  // its row of VYPLATY; 0: its record is extra_[extra]
    int deduction = -1;       // its entry in deductionRows_
    // Index into extra_, meaningful only while recno is 0.
    std::size_t extra = 0;
};

// A computed row of a permanent deduction: what the balance of its TRVDATA row needs, and what
// the close adds to its ROKDATA row.
struct DeductionRow {
    QString trv_id;
    // True for a VYPLATY row whose TRV_TYP is 1; book() then treats the amount as arrears, and
    // such a row does not count as the current month's payment.
    bool arrearsPart = false;
    Decimal dcastka;
    FieldValues added;  // by ROKDATA field
};

// Carries one month close through its transaction. The steps share state: readComputed fills
// columns_, rows_, deductionRows_ and computedEmployees_, storedRows completes and sorts them, and
// appendRows writes them out. Messages, notices and the file to delete are only collected on the
// way, and afterCommit acts on them. A step that gives false ends the run.
class MonthClose {
public:
    // app, act and hooks are kept by reference and must outlive the object. closed_ and next_ are
    // fixed here, so the steps go on using the same two periods even after settingsRow has moved
    // DOBDZ.
    MonthClose(AppState& app, PeriodAction& act, const CloseHooks& hooks, Period closed, DayCounts days)
        : app_(app), s_(app.vq->session()), act_(act), hooks_(hooks), closed_(closed), next_(closed.next(true)),
          days_(days)
    {
    }

    bool run();
    void afterCommit();

private:
    // The area is used without a null check, so the alias must be one that puzav has opened
    // through the action. Tables made by the payroll and posting runs are looked up in s_ instead.
    Table& t(const char* alias) { return act_.area(QString::fromLatin1(alias))->table(); }
    bool payroll();
    bool readComputed();
    bool posting();
    bool storedRows();
    bool appendRows(Table& rokdata);
    bool snapshot();
    bool employees();
    bool children();
    bool sickItems();
    bool averages();
    bool agreements();
    bool settingsRow();

    AppState& app_;
    DataSession& s_;
    PeriodAction& act_;
    const CloseHooks& hooks_;
    const Period closed_;
    const Period next_;
    const DayCounts days_;
    // Filled by the table helpers through their last argument, then handed to act_.fail by the
    // step that called them.
    QString error_;
    // VYPLATY's fields copied into ROKDATA (VYPLATY field, ROKDATA field)
    std::vector<std::pair<int, int>> columns_;
    std::vector<Computed> rows_;
    // Finished ROKDATA records that have no row in VYPLATY; storedRows builds them and appendRows
    // stores them as they are.
    std::vector<QByteArray> extra_;
    std::vector<DeductionRow> deductionRows_;
    // Each employee with at least one row in VYPLATY; storedRows books unpaid maintenance for
    // these employees alone.
    QSet<qint64> computedEmployees_;
    QString notices_;
    QString mesicDpp_;  // read: deleted after the commit
    QStringList messages2020_;
};

bool MonthClose::payroll()
{
    // The rows go to the transaction before the payroll run starts; the same order, saveRows first
    // and the changes after, holds in the later steps.
    if (!saveRows(act_.transaction(), t("PRAC"), liveRows(t("PRAC")), &error_))
        return act_.fail(error_);
    if (!vyplaty(app_, s_, closed_))
        return act_.fail(QStringLiteral("Výpočet mezd se nezdařil."));
    return readComputed();
}

bool MonthClose::readComputed()
{
    // VYPLATY is a product of the run just made, so it is found in the session and its absence
    // ends the close.
    WorkArea* v = s_.area(QStringLiteral("VYPLATY"));
    if (!v)
        return act_.fail(QStringLiteral("Výpočet mezd nevytvořil tabulku VYPLATY."));
    Table& vt = v->table();
    Table& rok = t("ROKDATA");
    for (const char* name : {"TYP", "DPRAC", "DSTR", "DSLM", "DATOD", "DATDO", "DNAKL", "DHOD", "DDNU", "DOVOL_S",
                             "DPROC", "DCENA", "DCASTKA", "DSRU", "DSRS", "DSRV", "DSRK", "DATZOD", "DATZDO",
                             "TRV_ID", "RUCNE", "TRV_TYP"}) {
        const int from = vt.fieldIndex(QString::fromLatin1(name));
        const int to = rok.fieldIndex(QString::fromLatin1(name));
        // A field missing from either table is left out of the copy without an error, so both
        // indexes in a pair can be used unchecked.
        if (from >= 0 && to >= 0)
            columns_.emplace_back(from, to);
    }
    // the VYPLATY field copied into a ROKDATA field (-1: none)
    auto source = [&](QStringView field) {
        // Looks backwards through columns_: given the ROKDATA field, it finds the VYPLATY field
        // that feeds it. An unknown field gives to = -1, which matches no pair, so the result is
        // -1 as well.
        const int to = rok.fieldIndex(field);
        for (const auto& [from, into] : columns_)
            if (into == to)
                return from;
        return -1;
    };
    const int fTrvId = source(RokF::trv_id), fTrvTyp = source(RokF::trv_typ), fCastka = source(RokF::dcastka);
    const int fDprac = vt.fieldIndex(VypF::dprac), fDslm = vt.fieldIndex(VypF::dslm);
    rows_.reserve(vt.recordCount());
    const bool read = scanRows(vt, [&](std::uint32_t recno, const RecordView& row) {
        Computed c;
        c.dprac = row.integer(fDprac);
        c.dslm = int(row.integer(fDslm));
        c.order = int(rows_.size());
        c.recno = recno;
        // Only deduction components with a non-blank TRV_ID get an entry; other rows keep
        // deduction = -1 and are stored without balance fields.
        if (slm::isDeduction(c.dslm)) {
            const QString id = row.value(fTrvId).text().trimmed();
            if (!id.isEmpty()) {
                // The index is taken before the push, so it names the entry about to be added. An
                // index stays valid when the vector grows and when rows_ is sorted later; a
                // pointer would not survive the growth.
                c.deduction = int(deductionRows_.size());
                deductionRows_.push_back({id, row.value(fTrvTyp).integer() == 1, row.value(fCastka).number(), {}});
            }
        }
        computedEmployees_.insert(c.dprac);
        rows_.push_back(c);
    });
    if (!read)
        return act_.fail(vt.tableName() + QStringLiteral(": ") + vt.lastError());
    return true;
}

bool MonthClose::posting()
{
    if (!uctovat(app_, s_, 0))
        return act_.fail(QStringLiteral("Zaúčtování mezd se nezdařilo."));
    WorkArea* uctop = s_.area(QStringLiteral("UCTOP"));
    if (!uctop)
        return act_.fail(QStringLiteral("Zaúčtování mezd nevytvořilo tabulku UCTOP."));
    Table& u = uctop->table();
    // The indexes follow this list: f[0] is UCET, f[1] STR, f[2] MD, f[3] DAL and f[4] POZN.
    const FieldSet f(u, {"UCET", "STR", "MD", "DAL", "POZN"});
    LedgerGroups groups;
    // the notes repeat from line to line: a note's bytes as the last line had them are not read again
    const bool plainNote = f[4] >= 0 && u.fields().at(f[4]).type == 'C' && !u.fields().at(f[4]).nullable;
    // An offset of -1 switches the byte comparison off, and each note is then read through
    // row.text. That happens when POZN is missing, is not a character field or can be null.
    const int noteAt = plainNote ? u.file().fieldOffset(f[4]) : -1, noteWidth = plainNote ? u.fields().at(f[4]).width : 0;
    QByteArray lastNote;
    QString note;
    bool haveNote = false;
    const bool read = scanRows(u, [&](std::uint32_t, const RecordView& row) {
        // A record too short to hold the whole note takes the slower path instead of being sliced
        // beyond its end.
        if (noteAt >= 0 && noteAt + noteWidth <= row.bytes().size()) {
            const QByteArrayView bytes = row.bytes().sliced(noteAt, noteWidth);
            // haveNote makes the first line read its note even if its bytes happen to equal the
            // still empty lastNote.
            if (!haveNote || bytes != QByteArrayView(lastNote)) {
                note = row.text(f[4]);
                lastNote = bytes.toByteArray();
                haveNote = true;
            }
        } else {
            note = row.text(f[4]);
        }
        groups.add(note, int(row.integer(f[1])), row.integer(f[0]), row.num(f[2]), row.num(f[3]));
    });
    if (!read)
        return act_.fail(u.tableName() + QStringLiteral(": ") + u.lastError());
    // Both cursors are closed once the groups hold the sums. The reference u belongs to UCTOP and
    // must not be used below this line.
    if (!s_.close(QStringLiteral("UCTOP")) || !s_.close(QStringLiteral("PRAC0")))
        return act_.fail(s_.lastError());

    Table& ucto = t("UCTO");
    // A valid date from the hooks replaces the system date, which makes the DAT of the ledger rows
    // repeatable.
    const QDate today = hooks_.today.isValid() ? hooks_.today : QDate::currentDate();
    for (const UctoRow& row : groups.rows(closed_, today))
        if (!add(ucto, uctoValues(ucto, row), &error_))
            return act_.fail(error_);

    // The extraordinary social discount of August 2009.
    WorkArea* dod = act_.area(QStringLiteral("DOD"));
    const CompanySettings cs = CompanySettings::read(*dod);
    // Applies to the close of 200908 alone, and only with a non-zero amount in the settings.
    if (closed_ == Period(200908) && !cs.sp09_msl.isZero()) {
        Table& slm = t("SLM");
        const int fLcis = slm.fieldIndex(SlmF::lcis);
        for (std::uint32_t r : liveRows(slm)) {
            if (whole(slm, r, fLcis) != 501)
                continue;
            const QString note = QStringLiteral("MZDY-") + closed_.format() + QStringLiteral("- mimoř. sleva SP");
            const int p = closed_.toInt();
            // Debit and credit carry the same amount and note, on the accounts in LUMDA and LUDAL
            // of component 501, so the pair balances. The cost centre is 0.
            UctoRow debit{today, p, whole(slm, r, slm.fieldIndex(SlmF::lumda)), 0, cs.sp09_msl, Decimal(), note};
            UctoRow credit{today, p, whole(slm, r, slm.fieldIndex(SlmF::ludal)), 0, Decimal(), cs.sp09_msl, note};
            if (!add(ucto, uctoValues(ucto, debit), &error_) || !add(ucto, uctoValues(ucto, credit), &error_))
                return act_.fail(error_);
            // The first live row with LCIS 501 is enough; a second one would post the discount
            // twice.
            break;
        }
    }
    return true;
}

// Books the month's deductions against their TRVDATA balances in memory, adds rows for maintenance
// left unpaid, writes the sorted result to ROKDATA and at the end stores the changed balances.
// Needs the lists from readComputed and the VYPLATY table still open.
bool MonthClose::storedRows()
{
    Table& trv = t("TRVDATA");
    Table& rok = t("ROKDATA");
    std::vector<Deduction> deductions = readDeductions(trv);
    QHash<QString, std::size_t> byId;
    // If two rows share a TRV_ID, the later one replaces the earlier in the index, so payments are
    // booked on the last.
    for (std::size_t i = 0; i < deductions.size(); ++i)
        byId.insert(deductions[i].trv_id, i);

    const int fTrvId = rok.fieldIndex(RokF::trv_id), fZmena = rok.fieldIndex(RokF::trv_zmena),
              fCast = rok.fieldIndex(RokF::trv_cast);
    QSet<QString> currentPaid;  // current maintenance with a row of the month
    for (DeductionRow& row : deductionRows_) {
        const auto found = byId.constFind(row.trv_id);
        // A row whose deduction is gone from TRVDATA, or is not marked POCITAT, is still stored,
        // only without TRV_ZMENA and TRV_CAST.
        if (found == byId.constEnd() || !deductions[*found].pocitat)
            continue;
        Deduction& d = deductions[*found];
        // Several rows may book on one deduction: each call starts from the state the previous one
        // left in d, while d.before stays as read. TRV_CAST below therefore holds the original
        // one-month amount in each of them.
        const Decimal change = d.book(row.dcastka, row.arrearsPart);
        // Only type 0 paid as current maintenance counts. An arrears row of the same TRV_ID does
        // not stop the loop below from booking the month as unpaid.
        if (d.trv_typ == 0 && !row.arrearsPart)
            currentPaid.insert(row.trv_id);
        set(row.added, fZmena, Value(change));
        set(row.added, fCast, Value(d.before.dcastka));
    }
    // Current maintenance of which nothing was deducted: the whole month's amount becomes
    // arrears; a row of 0 keeps the change for the return.
    for (Deduction& d : deductions) {
        // The last test leaves out employees for whom the payroll run gave no row at all; their
        // balance does not move in this close.
        if (!d.owesCurrent(closed_) || currentPaid.contains(d.trv_id) || !computedEmployees_.contains(d.dprac))
            continue;
        const Decimal change = d.book(Decimal(), false);
        FieldValues v;
        set(v, rok.fieldIndex(RokF::dobd), Value(Decimal(closed_.toInt())));
        set(v, rok.fieldIndex(RokF::dprac), Value(Decimal(d.dprac)));
        set(v, rok.fieldIndex(RokF::dstr), Value(Decimal(d.dstr)));
        set(v, rok.fieldIndex(RokF::dslm), Value(Decimal(d.dslm)));
        set(v, rok.fieldIndex(RokF::dnakl), Value(Decimal(d.dnakl)));
        set(v, fTrvId, Value(d.trv_id));
        set(v, rok.fieldIndex(RokF::rucne), Value(d.before.rucne));
        set(v, fZmena, Value(change));
        set(v, fCast, Value(d.before.dcastka));
        QByteArray record = rok.blankRecord();
        for (const auto& [field, value] : v)
            if (!rok.setValue(record, field, value))
                return act_.fail(rok.tableName() + QStringLiteral(": ") + rok.lastError());
        // recno keeps its default 0, which tells appendRows to take the record from extra_.
        Computed c;
        c.dprac = d.dprac;
        c.dslm = d.dslm;
        c.order = int(rows_.size());
        c.extra = extra_.size();
        extra_.push_back(std::move(record));
        rows_.push_back(c);
    }
    // Sorts by employee, then component, then order of computing. With employee 7 and component
    // 600, order 0 comes before order 5; a row added above has a higher order than those from
    // VYPLATY, so it ends its group.
    std::stable_sort(rows_.begin(), rows_.end(), [](const Computed& a, const Computed& b) {
        return std::tie(a.dprac, a.dslm, a.order) < std::tie(b.dprac, b.dslm, b.order);
    });
    if (!appendRows(rok))
        return false;
    std::vector<std::uint32_t> touched;
    for (const Deduction& d : deductions)
        if (d.touched)
            touched.push_back(d.recno);
    // The touched rows are saved in one call before the first of them is written, so the
    // transaction holds their state from before the close.
    if (!saveRows(act_.transaction(), trv, touched, &error_))
        return act_.fail(error_);
    for (const Deduction& d : deductions)
        if (d.touched && !write(trv, d.recno, d.changes(trv), &error_))
            return act_.fail(error_);
    return true;
}

// The rows in their order into ROKDATA: a row of VYPLATY read again and written as its values
// (the copied fields, DOBD, what the deductions add), one after another.
bool MonthClose::appendRows(Table& rok)
{
    WorkArea* v = s_.area(QStringLiteral("VYPLATY"));
    if (!v)
        return act_.fail(QStringLiteral("Výpočet mezd nevytvořil tabulku VYPLATY."));
    Table& vt = v->table();
    const int fDobd = rok.fieldIndex(RokF::dobd);
    const Decimal dobd(closed_.toInt());
    ColumnCopy copy(vt, rok, columns_, true);
    const RecordReader reader(vt);
    RecordBuilder builder(rok);
    // A reference into the builder: the setValue calls below change the same record that copy and
    // setNumber have filled.
    QByteArray& record = builder.record();
    QByteArray computed;
    auto failed = [&] { return act_.fail(rok.tableName() + QStringLiteral(": ") + rok.lastError()); };
    for (const Computed& c : rows_) {
        // This row was finished in storedRows, DOBD included, so it skips the copying.
        if (c.recno == 0) {
            if (!rok.appendRecord(extra_[c.extra]))
                return failed();
            continue;
        }
        if (!vt.readRecord(c.recno, computed))
            return act_.fail(vt.tableName() + QStringLiteral(": ") + vt.lastError());
        if (!copy.copy(RecordView(reader, computed), builder) || (fDobd >= 0 && !builder.setNumber(fDobd, dobd)))
            return failed();
        // The deduction's own fields go in after the copy, so they win where both set the same
        // field.
        if (c.deduction >= 0)
            for (const auto& [field, value] : deductionRows_[std::size_t(c.deduction)].added)
                if (!rok.setValue(record, field, value))
                    return failed();
        if (!rok.appendRecord(record))
            return failed();
    }
    return true;
}

// Copies the employees' rows into OPRAC as they stand at the end of the closed month. It must run
// before employees(), which zeroes the month fields and adds them to the year's.
bool MonthClose::snapshot()
{
    Table& prac = t("PRAC");
    Table& oprac = t("OPRAC");
    const int fCobdz = prac.fieldIndex(PracF::cobdz);
    std::vector<std::pair<int, int>> columns;  // PRAC field -> OPRAC field
    for (int i = 0; i < prac.fieldCount(); ++i) {
        const FieldDef& f = prac.fields().at(i);
        const int to = oprac.fieldIndex(f.name);
        // Fields are paired by name, so a PRAC field unknown to OPRAC is skipped; memo fields
        // (type M) are not copied either.
        if (to >= 0 && f.type != 'M')
            columns.emplace_back(i, to);
    }
    const std::vector<std::uint32_t> employees = liveRows(prac);
    if (!saveRows(act_.transaction(), prac, employees, &error_))
        return act_.fail(error_);
    ColumnCopy copy(prac, oprac, columns, false);
    const RecordReader reader(prac);
    RecordBuilder builder(oprac);
    QByteArray record;
    for (std::uint32_t r : employees) {
        // the row as it is after the change of COBDZ
        if (!write(prac, r, {{fCobdz, Value(Decimal(closed_.toInt()))}}, &error_))
            return act_.fail(error_);
        // Read again after the write, so that the copy in OPRAC carries the closed period in COBDZ
        // and not the previous value.
        if (!prac.readRecord(r, record))
            return act_.fail(prac.tableName() + QStringLiteral(": ") + prac.lastError());
        if (!copy.copy(RecordView(reader, record), builder) || !oprac.appendRecord(builder.record()))
            return act_.fail(oprac.tableName() + QStringLiteral(": ") + oprac.lastError());
    }
    return true;
}

bool MonthClose::employees()
{
    Table& prac = t("PRAC");
    const QHash<qint64, Decimal> earlierDpp = agreementHours(t("OPRAC"), closed_);
    // The closer keeps a reference to earlierDpp, so that hash has to stay alive as long as close
    // is used.
    const EmployeeClose close(prac, closed_.month() == 1, earlierDpp);
    std::vector<std::pair<std::uint32_t, FieldValues>> changes;
    changes.reserve(prac.recordCount());
    // The new values are first collected and written only after the scan, so no row is changed
    // while the table is being read through.
    if (!scanRows(prac, [&](std::uint32_t r, const RecordView& row) { changes.emplace_back(r, close.values(row)); }))
        return act_.fail(prac.tableName() + QStringLiteral(": ") + prac.lastError());
    for (const auto& [r, values] : changes)
        if (!write(prac, r, values, &error_))
            return act_.fail(error_);

    // The child credit of the next period (it also writes the children's rows).
    if (!saveRows(act_.transaction(), t("DETI"), liveRows(t("DETI")), &error_))
        return act_.fail(error_);
    WorkArea* area = act_.area(QStringLiteral("PRAC"));
    // The rows were changed through the table, beneath the work area; the refresh brings the area
    // up to date before the child credit works from its current row.
    area->refresh();
    for (std::uint32_t r : liveRows(prac)) {
        // go() chooses the employee: storeChildCredit is given only the period and no record
        // number.
        if (!area->go(r) || !storeChildCredit(*app_.vq, next_.toInt()))
            return act_.fail(QStringLiteral("Výpočet daňového zvýhodnění na děti se nezdařil."));
    }
    s_.select(QStringLiteral("PRAC"));
    return children();
}

bool MonthClose::children()
{
    Table& prac = t("PRAC");
    Table& deti = t("DETI");
    WorkArea* detiArea = act_.area(QStringLiteral("DETI"));
    // The child credit has just written to DETI through other calls, so the area is refreshed
    // before the children are read.
    detiArea->refresh();
    const std::vector<ChildFlags> rows = readChildren(deti);
    std::map<qint64, std::vector<const ChildFlags*>> byEmployee;
    // The pointers lead into rows, which is const and lives to the end of the method.
    for (const ChildFlags& c : rows)
        byEmployee[c.dcis].push_back(&c);
    const int month = closed_.month();
    std::vector<std::pair<qint64, std::uint32_t>> employees;  // in CCIS order
    const int fCcis = prac.fieldIndex(PracF::ccis);
    for (std::uint32_t r : liveRows(prac))
        employees.emplace_back(whole(prac, r, fCcis), r);
    // Employee order decides the order of the entries in the notice; PRAC's record order would
    // otherwise show through.
    std::stable_sort(employees.begin(), employees.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [ccis, recno] : employees) {
        // Children are reached through their employee, so a DETI row whose DCIS matches no live
        // PRAC row gets no month flags.
        const auto found = byEmployee.find(ccis);
        if (found == byEmployee.end())
            continue;
        for (const ChildFlags* c : found->second) {
            if (!write(deti, c->recno, c->monthFlags(deti, closed_), &error_))
                return act_.fail(error_);
            // A child whose credit starts and ends in the closed month gives one entry, the start.
            // An end in December gives none, though the month flags are written all the same.
            if (Period(c->dood) == closed_)
                notices_ += noticeEntry(prac, recno, *c, true);
            else if (Period(c->dodo) == closed_ && month != 12)
                notices_ += noticeEntry(prac, recno, *c, false);
        }
    }
    return true;
}

bool MonthClose::sickItems()
{
    Table& nem = t("NEMDATA");
    std::vector<std::uint32_t> ofPeriod;
    const int fObd = nem.fieldIndex(NemF::dobd);
    // Only rows of the closed period are saved here, as these are the ones carrySickItems closes
    // or carries on.
    for (std::uint32_t r : liveRows(nem))
        if (whole(nem, r, fObd) == closed_.toInt())
            ofPeriod.push_back(r);
    if (!saveRows(act_.transaction(), nem, ofPeriod, &error_))
        return act_.fail(error_);
    if (!carrySickItems(nem, closed_, &error_))
        return act_.fail(error_);
    return true;
}

bool MonthClose::averages()
{
    const int month = closed_.month();
    // Averages are computed at the end of a quarter; after other months the step succeeds without
    // doing anything.
    if (month % 3 != 0)
        return true;
    app_.vq->wait(QStringLiteral("Počítám") + QChar(0x00A0) + QStringLiteral("průměry ..."));
    if (!vypprum(app_, s_, closed_.toInt()))
        return act_.fail(QStringLiteral("Výpočet průměrů se nezdařil."));
    QHash<qint64, Decimal> averages;
    if (WorkArea* pom = s_.area(QStringLiteral("POMPRUM"))) {
        Table& p = pom->table();
        const int fCcis = p.fieldIndex(u"CCIS"), fPruh = p.fieldIndex(u"CPRUH");
        for (std::uint32_t r : liveRows(p))
            if (num(p, r, fPruh) > Decimal())
                averages.insert(whole(p, r, fCcis), num(p, r, fPruh));
    }
    for (const char* cursor : {"POMPRUM", "VYPOC_PRUM", "ODMENY"})
        if (!s_.close(QString::fromLatin1(cursor)))
            return act_.fail(s_.lastError());
    Table& prac = t("PRAC");
    // The average goes to the quarter that follows: a March close fills CPRUH2, June CPRUH3,
    // September CPRUH4 and December CPRUH1 of the new year.
    const auto& target = month == 3   ? PracF::cpruh2
                         : month == 6 ? PracF::cpruh3
                         : month == 9 ? PracF::cpruh4
                                      : PracF::cpruh1;
    const int fTarget = prac.fieldIndex(target), fCcis = prac.fieldIndex(PracF::ccis);
    for (std::uint32_t r : liveRows(prac)) {
        // An employee without an average gets 0, which overwrites whatever the target field held
        // before.
        FieldValues v;
        set(v, fTarget, Value(averages.value(whole(prac, r, fCcis), Decimal())));
        // December starts a new year, so the other three quarters are cleared along with filling
        // the first.
        if (month == 12)
            for (QStringView other : {PracF::cpruh2, PracF::cpruh3, PracF::cpruh4})
                set(v, prac.fieldIndex(other), Value(Decimal()));
        if (!write(prac, r, v, &error_))
            return act_.fail(error_);
    }
    app_.vq->wait(QString());
    return true;
}

bool MonthClose::agreements()
{
    // The file is optional: without it the step succeeds and CNS_DPP is left alone.
    const auto path = paths::resolveExisting(companyFile(app_, QStringLiteral("MESIC_DPP.DBF")), app_.startFolder);
    if (!path)
        return true;
    const QString alias = QStringLiteral("MESIC_DPP");
    if (!app_.vq->use(alias, *path))
        return true;  // the service object's message; the file stays
    QSet<qint64> announced;
    {
        // The block ends the use of the table reference before the area is closed below.
        Table& m = s_.area(alias)->table();
        const int fObd = m.fieldIndex(u"OBDOBI"), fPrac = m.fieldIndex(u"PRAC"), fNv = m.fieldIndex(u"NV_DPP");
        for (std::uint32_t r : liveRows(m))
            if (whole(m, r, fObd) == closed_.toInt() && flag(m, r, fNv))
                announced.insert(whole(m, r, fPrac));
    }
    if (!s_.close(alias))
        return act_.fail(s_.lastError());
    // Only remembered here. Deleting a file cannot be rolled back, so afterCommit does it, and a
    // close that fails later leaves the file in place.
    mesicDpp_ = *path;
    Table& prac = t("PRAC");
    const int fCcis = prac.fieldIndex(PracF::ccis), fNs = prac.fieldIndex(PracF::cns_dpp);
    // The flag is only ever switched on; employees not announced for the closed period keep the
    // value they have.
    for (std::uint32_t r : liveRows(prac))
        if (announced.contains(whole(prac, r, fCcis)) && !write(prac, r, {{fNs, Value(true)}}, &error_))
            return act_.fail(error_);
    return true;
}

// Moves the company to the next period, together with the day counts for it and the amounts that
// change by law in certain months of 2020. This is what makes the next close start from next_.
bool MonthClose::settingsRow()
{
    WorkArea* dod = act_.area(QStringLiteral("DOD"));
    Table& d = dod->table();
    // Writes to the row the area stands on, which puzav set with goTop before the transaction.
    const std::uint32_t recno = std::uint32_t(dod->recno());
    FieldValues v;
    set(v, d.fieldIndex(DodF::dobdz), Value(Decimal(next_.toInt())));
    set(v, d.fieldIndex(DodF::dnum), Value(Decimal(days_.dnum)));
    set(v, d.fieldIndex(DodF::dnus), Value(Decimal(days_.dnus)));
    // The test is on the period being opened, so the close of March 2020 brings in the April
    // amount. The texts wait in messages2020_ until the commit has succeeded.
    if (next_ == Period(202004)) {
        messages2020_ << QStringLiteral("Od dubna 2020 změna životního minima z 3410 Kč na 3860 Kč!");
        set(v, d.fieldIndex(DodF::ex_zm), Value(Decimal(3860)));
    } else if (next_ == Period(202006)) {
        messages2020_ << QStringLiteral(
            "Vyměř. základ pro platbu pojist. na zdravotní pojištění u \n"
            "osob, za které je plátcem pojistného stát, se od 1. června 2020\n"
            " zvyšuje z částky 7 903 Kč na 11 607 Kč. Výše této částky ovlivní \n"
            "výpočet vyměř. základu na zdrav. pojišt. zaměst., kteří jsou \n"
            "poživateli invalidního důchodu a pracující pro zaměst., jenž zaměstnává více než 50 % osob se "
            "zdravotním postižením.");
        // A zero ZP_ODECET is left at zero; only a value already in use is replaced by the new
        // amount.
        if (!num(d, recno, d.fieldIndex(DodF::zp_odecet)).isZero())
            set(v, d.fieldIndex(DodF::zp_odecet), Value(Decimal(11607)));
    } else if (next_ == Period(202007)) {
        messages2020_ << QStringLiteral(
            "Od července nezabavitelné minimum na dlužníka - základní nezab. částka od 1. 7. 2020 se násobí 3/4 "
            "(7772,-Kč)!\n"
            "Nezabavitelná částka na vyživovanou osobu dlužníka od 1. 7. 2020 se násobí 1/3 (2591,-Kč)!");
        set(v, d.fieldIndex(DodF::ex_zm), Value(Decimal(3860)));
    }
    if (!write(d, recno, v, &error_))
        return act_.fail(error_);
    // afterCommit reads the settings through this area, so it has to show the row just written.
    dod->refresh();
    return true;
}

bool MonthClose::run()
{
    if (!payroll())
        return false;
    if (!posting())
        return false;
    // The order matters: storedRows needs the results of payroll, snapshot must see the month
    // fields that employees zeroes, and settingsRow comes after the steps that work on the closed
    // period. The chain stops at the first failure.
    if (!storedRows() || !snapshot() || !employees() || !sickItems() || !averages() || !agreements()
        || !settingsRow())
        return false;
    // Runs after DOBDZ has been moved, so the new month's rows are filled with the settings
    // already in the next period.
    if (!fillNewMonthRows(s_, days_.dnum, NewMonth::AfterMonthClose, &error_))
        return act_.fail(error_);
    return true;
}

// Does what a rollback could not take back: deletes a file, writes the notices and shows messages.
// It gives no result, because the close is already committed and a failure here can only be
// reported.
void MonthClose::afterCommit()
{
    refreshPeriodGlobals(app_, *act_.area(QStringLiteral("DOD")));
    if (!mesicDpp_.isEmpty())
        QFile::remove(mesicDpp_);
    for (const QString& m : messages2020_)
        app_.vq->warning(m, QStringLiteral("Informace"));
    if (!notices_.isEmpty()) {
        WorkArea* dod = act_.area(QStringLiteral("DOD"));
        // The name carries the new period, not the closed one: closing 202403 with DICO "12 34"
        // gives Oznameni_1234_202404.txt.
        const QString name = noticeFileName(CompanySettings::read(*dod).dico, next_);
        QFile file(app_.startFolder + QLatin1Char('/') + name);
        // An existing file of that name is overwritten. The text is stored in Windows-1250, and an
        // error in opening or writing is shown without stopping what follows.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(encode(notices_, CodePage::Windows1250)) < 0)
            app_.vq->chyba(1, file.errorString(), QStringLiteral("PUZAVM"));
        file.close();
        QString shown = notices_;
        // Entries are separated by carriage returns, which suit the file; the copy for the dialog
        // gets line feeds instead.
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        app_.vq->info(QStringLiteral("POZOR!\nZměny v daňovém zvýhodněnína děti:\n") + shown);
    }
    app_.vq->warning(QStringLiteral("Závěrka byla provedena - nové období ") + next_.format() + QStringLiteral(" !!!"),
                     QStringLiteral("Informace"));
    if (closed_.month() % 3 == 0)
        app_.vq->info(QStringLiteral("P O Z O R !!!\n\nKonec kalendářního čtvrtletí.\nNezapomeňte vypočítat a zaplatit\n\n"
                                     "zákonné pojištění zaměstnavatele."));
}

}  // namespace

// Runs the whole month close and gives true only after a successful commit. Checks and questions
// come first, so a refusal or a "no" returns before the transaction begins and before any table is
// changed.
bool puzav(AppState& app, Period shown, const RepairShell& shell, const CloseHooks& hooks)
{
    PeriodAction act(app, shell, QStringLiteral("Měsíční závěrka"));
    if (!act.start() || !act.open({QStringLiteral("DOD")}))
        return false;
    WorkArea* dod = act.area(QStringLiteral("DOD"));
    dod->goTop();
    const CompanySettings cs = CompanySettings::read(*dod);
    // another workstation may have closed the period shown meanwhile
    if (!act.stillInPeriod(shown))
        return false;
    // The period to close comes from the settings row, not from the argument, which was only
    // compared with the current state above.
    const Period closed(cs.dobdz);
    // A period numbered 13 or higher is past December and belongs to the year close.
    if (closed.month() >= 13) {
        app.vq->info(QStringLiteral("Jsme v prosinci - proveďte roční závěrku !"));
        return false;
    }
    if (!app.vq->ask(QStringLiteral("Před spuštěním měsíční závěrky:\n\n1. vytiskněte všechny sestavy\n2. uložte si "
                                    "data na diskety\n\nPřejete si pokračovat v závěrce (máte vytvořené zálohy)?"),
                     QStringLiteral(" P O Z O R - měsíční závěrka"))
        || !app.vq->ask(QStringLiteral("Opravdu si přejete provést měsíční závěrku období ") + closed.format()
                        + QStringLiteral(" ?")))
        return false;
    // These tables are opened for the action itself; STR, SLM and ZALDATA below are opened shared.
    if (!act.open({QStringLiteral("PRAC"), QStringLiteral("OPRAC"), QStringLiteral("DETI"), QStringLiteral("MESDATA"),
                   QStringLiteral("TRVDATA"), QStringLiteral("NEMDATA"), QStringLiteral("ROKDATA"),
                   QStringLiteral("UCTO")}))
        return false;
    for (const char* shared : {"STR", "SLM", "ZALDATA"})
        if (!act.openShared(QString::fromLatin1(shared)))
            return false;
    act.area(QStringLiteral("PRAC"))->setOrder(QStringLiteral("CCIS"));
    act.area(QStringLiteral("OPRAC"))->setOrder(QStringLiteral("CCIS"));
    act.area(QStringLiteral("SLM"))->setOrder(QStringLiteral("LCIS"));
    // Rows of this period in ROKDATA mean it has been closed before; going on would store its
    // payroll a second time.
    if (hasPeriodRows(act.area(QStringLiteral("ROKDATA"))->table(), closed)) {
        app.vq->warning(QStringLiteral("Období ") + closed.format()
                            + QStringLiteral(" již bylo uzavřeno - jeho data jsou uložena v ročních datech.\n"
                                             "Závěrka nebyla provedena."));
        return false;
    }
    const Period next = closed.next(true);
    // These counts stay when the next period is not a calendar month, as after December; there is
    // no month to count days in and the form is not called.
    DayCounts days{20, 0};
    if (next.month() <= 12) {
        const Holidays holidays = Holidays::fromSettings(next.toInt(), cs.dsvat);
        days = fmuzavmDefaults(next, &holidays);
        // The hook gets the computed defaults and its answer replaces them; without a hook they
        // are used unchanged.
        if (hooks.fmuzavm)
            days = hooks.fmuzavm({next, days, false});
    }
    dod->goTop();
    // The questions and the form may have stood open for long, so the period is checked once more,
    // now inside the transaction.
    if (!act.begin() || !act.stillInPeriod(closed))
        return false;
    MonthClose close(app, act, hooks, closed, days);
    // Short-circuit order: the commit is tried only after a complete run, and afterCommit is
    // reached only when both succeeded.
    if (!close.run() || !act.commit())
        return false;
    close.afterCommit();
    return true;
}

}  // namespace dufo
