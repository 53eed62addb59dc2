// The logic of the monthly data window.
#include "monthly/mesdata/monthly_data.h"

#include "monthly/entry/working_cursors.h"
#include "monthly/standing/standing.h"
#include "payroll/tables/one_employee.h"
#include "payroll/tables/payroll_tables.h"
#include "payroll/tables/prac_tables.h"
#include "payroll/tables/table_rows.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "platform/value/dates.h"
#include "records/mesdata.h"
#include "records/prac.h"
#include "records/record.h"
#include "records/slm.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <algorithm>
#include <set>

namespace dufo::mesdata {

using MesF = rec::MESDATA::F;
using SlmF = rec::SLM::F;
using PracF = rec::PRAC::F;

namespace {

// Holds one employee's month in a working cursor and carries each saved change through to the
// tables. Loading fills the cursor, computes the pay, gathers the month information and runs the
// checks; editing, moving, sorting and deleting change the cursor and then go through uloz, which
// merges foreign changes, writes the rows and computes again. Two members tie the cursor to the
// table: stored_ is the last known state of the stored rows, and origin_ maps a cursor record
// number to an index in stored_. They have to be changed together.
const QString kMesdata = QStringLiteral("MESDATA");
const QString kZaldata = QStringLiteral("ZALDATA");
const QString kPrac = QStringLiteral("PRAC");

bool visible(WorkArea& a)
{
    // Off either end there is no row to ask, so the position is tested before the deleted mark. A
    // mark that can't be read counts as not deleted.
    return !a.eof() && !a.bof() && !a.isDeleted().value_or(false);
}

Decimal num(WorkArea& a, QStringView field)
{
    return a.value(field).value_or(Value()).number();
}

QString kindOf(WorkArea& a)
{
    return a.value(u"DTYP").value_or(Value()).text().trimmed().toUpper();
}

// The MESDATA fields of a stored record.
FieldRow decode(Table& table, const QByteArray& bytes)
{
    const RecordReader reader(table);
    QList<FieldSpec> specs;
    for (const FieldDef& f : table.fields())
        specs << FieldSpec{f.name, f.type, f.width, f.decimals, {}};
    // The layout is built field by field in the table's order, so one index serves both the row
    // and the record reader.
    FieldRow row = FieldRow::fromLayout(specs);
    for (int i = 0; i < row.size(); ++i)
        row.setAt(i, reader.value(bytes, i));
    return row;
}

// Whether the cursor's current row holds the values of `stored` in every field of it.
bool sameAs(WorkArea& a, const FieldRow& stored)
{
    for (int i = 0; i < stored.size(); ++i) {
        // Both sides are brought to the type of the stored field before comparing, so a difference
        // in representation alone is not taken for an edit. The cursor's extra fields are not
        // looked at.
        const Value mine = toFieldType(a.value(stored.name(i)).value_or(Value()), stored.type(i));
        if (!(mine == toFieldType(stored.at(i), stored.type(i))))
            return false;
    }
    return true;
}

// The component's name, kind, base kind and guaranteed-wage flag from SLM into the current row.
void describe(WorkArea& rows, WorkArea* slm)
{
    const int dslm = num(rows, MesF::dslm).toInt();
    // Without SLM, or when it lacks the component, the row keeps the name and kind it had.
    if (!slm || !seekInTag(*slm, QStringLiteral("LCIS"), Value(Decimal(dslm))))
        return;
    rows.replace({{rows.fieldIndex(u"DSLN"), Value(rec::get(*slm, SlmF::lnaz).left(25))},
                  {rows.fieldIndex(u"DTYP"), Value(rec::get(*slm, SlmF::ltyp))},
                  {rows.fieldIndex(u"DSKU"), Value(rec::get(*slm, SlmF::lsku))},
                  {rows.fieldIndex(u"ZARUCE_ANO"), Value(rec::get(*slm, SlmF::zaruce_ano))}});
}

void appendStored(WorkArea& rows, const FieldRow& stored)
{
    appendRow(rows, stored);
}

}  // namespace

MonthlyData::MonthlyData(AppState& app, DataSession& session) : app_(app), session_(session) {}

MonthlyData::~MonthlyData() = default;

bool MonthlyData::usefiles()
{
    // Every change is written at once.
    session_.settings().buffering = Buffering::None;
    // The first table that can't be opened ends the loop, and those after it are not tried.
    for (const char* t : {"DOD", "PRAC", "TRVDATA", "NEMDATA", "MESDATA", "ZALDATA", "SLM"})
        if (!openTable(app_, QString::fromLatin1(t)))
            return false;
    if (WorkArea* slm = session_.area(QStringLiteral("SLM")))
        slm->setOrder(QStringLiteral("LCIS"));
    if (WorkArea* prac = session_.area(kPrac))
        prac->setOrder(QStringLiteral("CCIS"));
    dat1 = app_.obdobi.firstDay();
    dat2 = app_.obdobi.lastDay();
    return true;
}

WorkArea* MonthlyData::rows()
{
    return session_.area(entry::kMesdataP);
}

bool MonthlyData::seekEmployee()
{
    WorkArea* prac = session_.area(kPrac);
    return prac && seekInTag(*prac, QStringLiteral("CCIS"), Value(Decimal(pracX_)));
}

rec::PRAC MonthlyData::employee()
{
    rec::PRAC e;
    if (seekEmployee())
        rec::read(e, *session_.area(kPrac));
    return e;
}

QString MonthlyData::nameText()
{
    const rec::PRAC e = employee();
    return e.cpri.trimmed() + QStringLiteral("  ") + e.cjme.trimmed();
}

QString MonthlyData::dnaz()
{
    return employee().dnaz;
}

const CompanySettings& MonthlyData::settings()
{
    // The cache is filled with defaults first, so a missing DOD gives default settings until the
    // next reset. Callers hold the returned reference while they work, so nothing they call in
    // between may reset settings_.
    if (!settings_) {
        settings_ = CompanySettings{};
        if (WorkArea* d = session_.area(QStringLiteral("DOD"))) {
            d->goTop();
            settings_ = CompanySettings::read(*d);
        }
    }
    return *settings_;
}

// The order of the steps matters: fillRows sets stored_ and origin_, through which vypocet finds
// the amount of each row, and kontr_zar reads the month_ that texty fills and the sums vypocet
// leaves.
bool MonthlyData::nacti_prac(qint64 ccis)
{
    pracX_ = ccis;
    settings_.reset();
    if (!prac_)
        prac_ = std::make_unique<PracTables>(app_, session_);
    // 1. The working row, loaded.
    prac_->vytvor_prac_v();
    napln_prac_v(app_, session_, ccis, 0, true);
    if (WorkArea* v = session_.area(QStringLiteral("PRAC_V")))
        v->goTop();
    prac_->nacti(0, QStringLiteral("PRAC_V"));
    // 2. The bases.
    nacti_fiktz(app_, session_, ccis);
    // 4.-5. The rows.
    if (!fillRows())
        return false;
    // 7. Computed, the information, the checks.
    vypocet();
    texty();
    if (WorkArea* r = rows())
        r->goTop();
    kontr_zar();
    return true;
}

bool MonthlyData::fillRows()
{
    QString error;
    WorkArea* r = entry::fillMesdataP(session_, pracX_, &error);
    WorkArea* mes = session_.area(kMesdata);
    if (!r || !mes) {
        if (!error.isEmpty())
            app_.vq->oznam(error);
        return false;
    }
    // The cursor holds the stored rows in their order: its record n came from the n-th.
    stored_ = storedRows(mes->table(), pracX_);
    origin_.clear();
    // Cursor records count from 1 and the vector from 0, so record 3 maps to index 2. The loop
    // stops at the shorter of the two, so no entry points past either.
    for (std::size_t i = 0; i < stored_.size() && i < r->recordCount(); ++i)
        origin_[static_cast<qint64>(i + 1)] = i;
    r->goTop();
    return true;
}

void MonthlyData::rememberStored()
{
    if (WorkArea* mes = session_.area(kMesdata))
        stored_ = storedRows(mes->table(), pracX_);
}

bool MonthlyData::changedElsewhere()
{
    WorkArea* mes = session_.area(kMesdata);
    // Record numbers and bytes both count, so a row with the same contents in another record is a
    // change too. If MESDATA isn't open, the answer is no change.
    return mes && storedRows(mes->table(), pracX_) != stored_;
}

// Compares three states of each row: as last known in stored_, as it now stands in the table, and
// as it stands in the cursor. uloz needs this before writing, since writeEmployeeRows takes over
// all records of the employee and would overwrite rows the cursor doesn't know.
void MonthlyData::mergeForeign()
{
    WorkArea* mes = session_.area(kMesdata);
    WorkArea* r = rows();
    if (!mes || !r)
        return;
    const std::vector<StoredRow> now = storedRows(mes->table(), pracX_);
    if (now == stored_)
        return;
    const qint64 here = r->eof() || r->bof() ? 0 : r->recno();
    // The map points into the bytes held by now, which therefore must stay unchanged until the end
    // of the method.
    std::map<std::uint32_t, const QByteArray*> current;
    for (const StoredRow& s : now)
        current[s.recno] = &s.bytes;
    std::set<std::uint32_t> known;
    // Rows changed or deleted elsewhere take the other version, unless this window changed them
    // too.
    for (auto it = origin_.begin(); it != origin_.end();) {
        const StoredRow& was = stored_[it->second];
        known.insert(was.recno);
        const auto c = current.find(was.recno);
        // The table still has what was loaded, so whatever the cursor holds stands.
        if (c != current.end() && *c->second == was.bytes) {
            ++it;
            continue;
        }
        // An edit made here wins over a foreign one. With 8 hours loaded and 10 stored elsewhere,
        // a cursor still at 8 takes the 10, while a cursor edited to 6 keeps its 6.
        if (!r->go(it->first) || r->isDeleted().value_or(false) || !sameAs(*r, decode(mes->table(), was.bytes))) {
            ++it;
            continue;
        }
        if (c != current.end()) {
            writeRow(*r, decode(mes->table(), *c->second));
            // The foreign version may carry another component number, so the texts taken from SLM
            // have to be looked up again.
            describe(*r, session_.area(QStringLiteral("SLM")));
            ++it;
        } else {
            r->deleteRecord();
            // erase returns the next entry; advancing the erased iterator instead would be
            // undefined.
            it = origin_.erase(it);
        }
    }
    // Rows added elsewhere go last.
    int last = rowCount(*r);
    for (const StoredRow& s : now)
        if (!known.count(s.recno)) {
            appendStored(*r, decode(mes->table(), s.bytes));
            r->replace(u"DPOR", Value(Decimal(++last)));
            describe(*r, session_.area(QStringLiteral("SLM")));
        }
    // Renumbering closes the gaps left by deleted rows but leaves the last row current, hence the
    // return to the remembered one afterwards.
    mesdata::presun(*r, 0);
    if (here > 0)
        r->go(here);
}

bool MonthlyData::uloz()
{
    WorkArea* r = rows();
    WorkArea* mes = session_.area(kMesdata);
    if (!r || !mes)
        return false;
    app_.vq->wait(QStringLiteral("Ukládám data ..."));
    // Merging comes before the list is built, so that foreign rows are written back with the rest
    // and counted in the sums.
    mergeForeign();
    const qint64 here = r->eof() || r->bof() ? 0 : r->recno();

    const CompanySettings& dod = settings();

    // The rows in the window's order, and the sums.
    std::vector<WorkRow> list = rowsByPosition(*r);
    std::erase_if(list, [&](const WorkRow& w) { return r->go(w.recno) && r->isDeleted().value_or(false); });
    std::vector<FieldRow> out;
    Decimal leave, days, hours, overtime;
    for (const WorkRow& w : list) {
        out.push_back(w.row);
        // A row without a component number is written like the others but adds nothing to the
        // sums.
        const int c = static_cast<int>(w.row.integer(MesF::dslm));
        if (c == 0)
            continue;
        // The leave component is tested first, so its hours go to leave and not to the worked days
        // and hours, even when its number is below 200.
        if (c == dod.ddov) {
            leave += rec::get(w.row, MesF::dhod);
        } else if (c < 200) {
            days += rec::get(w.row, MesF::ddnu);
            hours += rec::get(w.row, MesF::dhod);
        }
        // Overtime is summed independently of the branches above: 5 hours of a component below 200
        // that dpres lists, and that isn't the leave component, count in both hours and overtime.
        if (!dod.dpres.isEmpty() && dod.dpres.contains(c))
            overtime += rec::get(w.row, MesF::dhod);
    }

    std::vector<StoredRow> written;
    if (!writeEmployeeRows(mes->table(), pracX_, out, &written)) {
        app_.vq->zprava({QStringLiteral("Měsíční data se nepodařilo uložit:\n") + mes->table().lastError(), app_.msgcap,
                         ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
        app_.vq->wait(QString());
        // Some records may have been written before the failure. Reading the state again keeps
        // these own writes from looking like changes made elsewhere.
        rememberStored();
        return false;
    }
    stored_ = written;
    origin_.clear();
    // Rows were written in list order, so the i-th written record belongs to the i-th cursor row.
    // After a move the old pairs would credit computed amounts to the wrong rows.
    for (std::size_t i = 0; i < list.size() && i < written.size(); ++i)
        origin_[list[i].recno] = i;

    nacti_fiktz(app_, session_, pracX_);
    vypocet();
    if (seekEmployee()) {
        WorkArea& prac = *session_.area(kPrac);
        FieldRow f;
        f.with(PracF::cdovolm, Value(leave)).with(PracF::codprd, Value(days)).with(PracF::codprh, Value(hours))
            .with(PracF::hod_pre, Value(overtime));
        writeRow(prac, f);
        // The tables are shared, so the lock on the employee's record is released as soon as his
        // fields are written.
        prac.unlockRecord(static_cast<std::uint32_t>(prac.recno()));
    }
    if (here > 0)
        r->go(here);
    kontr_zar();
    return true;
}

void MonthlyData::vypocet()
{
    if (!prac_)
        return;
    WorkArea* r = rows();
    // The loop further down walks the whole cursor, so the current row is remembered here and
    // restored after it.
    const qint64 here = r && !r->eof() && !r->bof() ? r->recno() : 0;
    app_.vq->wait(QStringLiteral("Počítám mzdu ..."));
    prac_->ccis = Decimal(pracX_);
    std::vector<MonthRow> computed;
    napln_vp(*prac_, false, &computed);
    // What the computation made of each stored row, by its record in MESDATA.
    std::map<std::uint32_t, Decimal> amounts;
    for (const MonthRow& m : computed)
        if (m.mesdataRecno != 0)
            amounts[m.mesdataRecno] += m.row.dcastka;

    const Decimal pay = prac_->S900 + prac_->pripl - prac_->nedoplc;
    prac_->k_vyplate = pay;
    if (seekEmployee()) {
        WorkArea& prac = *session_.area(kPrac);
        writeRow(prac, FieldRow().with(PracF::k_vyplate, Value(pay)));
        prac.unlockRecord(static_cast<std::uint32_t>(prac.recno()));
    }

    // What the guaranteed-wage check counts of each row.
    dacastka_zar_ = Decimal(0);
    hod_nahradyxxx_ = Decimal(0);
    if (r) {
        for (bool more = r->goTop(); more && !r->eof(); more = r->skip(1)) {
            if (!visible(*r))
                continue;
            const int c = num(*r, MesF::dslm).toInt();
            Decimal amount;
            // The amount is reached in two steps. Cursor record 3 may map to index 2, and
            // stored_[2] may be record 17, whose sum is then taken from amounts. A row not yet
            // saved has no entry in origin_ and gets zero.
            if (const auto o = origin_.find(r->recno()); o != origin_.end() && o->second < stored_.size())
                if (const auto a = amounts.find(stored_[o->second].recno); a != amounts.end())
                    amount = a->second;
            r->replace(entry::kDcastkaV, Value(amount));
            Decimal counted = amount;
            // For these components the check counts hours times rate in place of the computed
            // amount: 7.5 hours at 150.50 make 1128.75, rounded to 1129. The displayed amount is
            // not affected.
            if (c >= 200 && c <= 299 && kindOf(*r) == QLatin1String("P") && num(*r, u"DSKU").toInt() == 2
                && !num(*r, MesF::dproc).isZero())
                counted = (num(*r, MesF::dhod) * num(*r, MesF::dcena)).round(0);
            r->replace(u"DCASTKA_ZA", Value(counted));
            if (r->value(u"ZARUCE_ANO").value_or(Value(false)).logical())
                dacastka_zar_ += counted;
            // These hours are summed whether or not the row is flagged for the guaranteed wage,
            // unlike the amount above.
            if (c >= 200 && c <= 299)
                hod_nahradyxxx_ += num(*r, MesF::dhod);
        }
        if (here > 0)
            r->go(here);
    }
    app_.vq->wait(QString());
}

void MonthlyData::texty()
{
    info::MonthInput in;
    in.period = app_.obdobi.toInt();
    in.cpom = prac_ ? prac_->cpom.toInt() : 0;
    in.prac = employee();
    const CompanySettings& dod = settings();
    const Holidays holidays = dod.holidays();
    // The input holds pointers to settings_ and to the local holidays, so it must not be kept
    // beyond this call.
    in.dod = &dod;
    in.holidays = &holidays;
    if (WorkArea* r = rows()) {
        const qint64 here = !r->eof() && !r->bof() ? r->recno() : 0;
        for (bool more = r->goTop(); more && !r->eof(); more = r->skip(1))
            if (visible(*r))
                in.rows.push_back({num(*r, MesF::dslm).toInt(), num(*r, MesF::ddnu), num(*r, MesF::dhod)});
        if (here > 0)
            r->go(here);
    }
    if (WorkArea* nem = session_.area(QStringLiteral("NEMDATA"))) {
        const FieldSet f(nem->table(), {"DOBD", "DATOD", "DATDO", "UKON"});
        scanRowsOf(nem->table(), u"DPRAC", pracX_, [&](std::uint32_t, const RecordView& row) {
            // The scan covers all of the employee's notes, and only those of the open period are
            // passed on. The indexes of f follow the order of the names given to it.
            if (row.integer(f[0]) == app_.obdobi.toInt())
                in.notes.push_back({row.date(f[1]), row.date(f[2]), row.logical(f[3])});
        });
    }
    month_ = info::texty(in);
    if (seekEmployee()) {
        WorkArea& prac = *session_.area(kPrac);
        // texty also runs on a mere activation, so PRAC is written only when the number of sick
        // days has really changed.
        if (num(prac, PracF::cnemoc) != Decimal(month_.sickDays)) {
            writeRow(prac, FieldRow().with(PracF::cnemoc, Value(Decimal(month_.sickDays))));
            prac.unlockRecord(static_cast<std::uint32_t>(prac.recno()));
        }
    }
}

// Works on results left by earlier calls: month_ from texty, the guaranteed-wage sum from vypocet
// and the computed values in prac_. It computes none of them itself.
void MonthlyData::kontr_zar()
{
    info::CheckInput in;
    in.period = app_.obdobi.toInt();
    in.prac = employee();
    const CompanySettings& dod = settings();
    in.dod = &dod;
    in.month = &month_;
    if (prac_) {
        in.s400 = prac_->S400;
        in.sleva_sp = prac_->sleva_sp;
    }
    in.dacastka_zar = dacastka_zar_;
    const info::CheckResult res = info::kontr_zar(*app_.vq, in, semafor);
    m_zarmzdavyp_ = res.m_zarmzdavyp;
    // When the check returns a raised average, the new value replaces the one in month_ along with
    // its text, and is stored in the PRAC field that belongs to the quarter of the open period.
    if (res.raisedAverage) {
        month_.pruh = *res.raisedAverage;
        month_.hodpru = info::amount2(month_.pruh);
        if (seekEmployee()) {
            WorkArea& prac = *session_.area(kPrac);
            writeRow(prac, FieldRow().with(info::quarterAverageField(app_.obdobi.toInt()), Value(month_.pruh)));
            prac.unlockRecord(static_cast<std::uint32_t>(prac.recno()));
        }
    }
}

void MonthlyData::activate()
{
    // The settings may have been changed while another window was active, so both branches must
    // read them again.
    settings_.reset();
    if (changedElsewhere())
        nacti_prac(pracX_);
    else
        texty();
}

bool MonthlyData::entryRefused()
{
    const rec::PRAC e = employee();
    // Whole periods are compared: someone entering on 15 March may have data in March but not in
    // February. An employee without a valid entry date is not refused.
    if (!e.cdatz.isValid() || Period::fromDate(e.cdatz) <= app_.obdobi)
        return false;
    app_.vq->zprava({QStringLiteral("Tento pracovník má zadané nástupní datum = ") + e.cdatz.toString(QStringLiteral("dd.MM.yyyy"))
                         + QStringLiteral("\nnelze tedy v období ") + QString::number(app_.obdobi.toInt()).rightJustified(6, QLatin1Char('0'))
                         + QStringLiteral(" zadat měsíční data"),
                     QStringLiteral("Informace"), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok});
    return true;
}

bool MonthlyData::afterEdit(bool isNew)
{
    WorkArea* r = rows();
    if (!r)
        return false;
    if (isNew && visible(*r)) {
        // The count already includes the new row. As the fourth row it gets 5, sorts last and is
        // renumbered to 4; the renumbering then leaves it current, which the describe below relies
        // on.
        r->replace(u"DPOR", Value(Decimal(rowCount(*r) + 1)));
        mesdata::presun(*r, 0);
    }
    if (visible(*r))
        describe(*r, session_.area(QStringLiteral("SLM")));
    return uloz();
}

bool MonthlyData::smazat()
{
    WorkArea* r = rows();
    if (!r || !visible(*r))
        return false;
    const QString text = QStringLiteral("Opravdu chcete odstranit položku ")
                         + QString::number(num(*r, MesF::dslm).toInt()) + QStringLiteral("  ")
                         + r->value(u"DSLN").value_or(Value()).text().trimmed();
    if (app_.vq->zprava({text, QStringLiteral("Dotaz"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No})
        != ui::Answer::Yes)
        return false;
    // Read before the deletion, because the renumbering gives this number to the row that
    // followed. Deleting the second of four rows makes the former third one current.
    const int position = num(*r, u"DPOR").toInt();
    origin_.erase(r->recno());
    r->deleteRecord();
    mesdata::presun(*r, 0);
    uloz();
    bool placed = false;
    for (const WorkRow& w : rowsByPosition(*r))
        if (w.row.num(u"DPOR").toInt() == position && r->go(w.recno) && visible(*r)) {
            placed = true;
            break;
        }
    // No row took the position, as after deleting the last one, so the cursor is moved past its
    // end and has no current row.
    if (!placed && r->goBottom())
        r->skip(1);
    texty();
    return true;
}

bool MonthlyData::presun(int action)
{
    WorkArea* r = rows();
    // A move that is not possible, such as up from the first position, changes nothing and
    // therefore isn't saved.
    if (!r || !visible(*r) || !mesdata::presun(*r, action))
        return false;
    return uloz();
}

bool MonthlyData::sortByComponent()
{
    WorkArea* r = rows();
    if (!r)
        return false;
    const qint64 here = visible(*r) ? r->recno() : 0;
    std::vector<WorkRow> list = rowsByPosition(*r);
    // The list comes in position order and the sort is stable, so rows of the same component keep
    // their order among themselves.
    std::stable_sort(list.begin(), list.end(), [](const WorkRow& a, const WorkRow& b) {
        return a.row.integer(MesF::dslm) < b.row.integer(MesF::dslm);
    });
    int n = 0;
    for (const WorkRow& w : list)
        if (r->go(w.recno) && visible(*r))
            r->replace(u"DPOR", Value(Decimal(++n)));
    if (here > 0)
        r->go(here);
    return uloz();
}

bool MonthlyData::doplnit()
{
    WorkArea* r = rows();
    if (!r || !prac_)
        return false;
    const CompanySettings& dod = settings();
    info::FillInput in;
    // The fill works from the month information as texty last left it, so the employee must have
    // been loaded before.
    in.month = &month_;
    in.doch_slm = prac_->doch_slm.toInt();
    in.doch_cast = prac_->doch_cast;
    in.chodd = prac_->chodd;
    in.dnum = dod.dnum;
    if (!info::doplnit(*r, session_.area(QStringLiteral("SLM")), in))
        return false;
    const bool ok = uloz();
    texty();
    return ok;
}

bool MonthlyData::doStSlozek()
{
    WorkArea* r = rows();
    WorkArea* zal = session_.area(kZaldata);
    WorkArea* slm = session_.area(QStringLiteral("SLM"));
    if (!r || !zal || !slm)
        return false;
    // The employee's own rows decide, not whether the table holds any row.
    bool any = false;
    // Rows without a component number don't count, so a cursor holding nothing but such rows ends
    // here, before the question is asked.
    for (const WorkRow& w : rowsByPosition(*r))
        any = any || w.row.integer(MesF::dslm) != 0;
    if (!any)
        return false;
    const QString text = QStringLiteral("Přejete si uložit měsíční data pracovíka ") + nameText() + QStringLiteral(" ?")
                         + QStringLiteral("\nPOZOR ! Stálé složky pracovníka budou přepsány!");
    if (app_.vq->zprava({text, QStringLiteral("Měsíční data  >  stálé složky"), ui::Icon::Exclamation, ui::Buttons::YesNo,
                         ui::Answer::No})
        != ui::Answer::Yes)
        return false;
    QString error;
    // The cursor itself is handed to the conversion, so its current row is remembered and restored
    // whether or not the conversion succeeds.
    const qint64 here = visible(*r) ? r->recno() : 0;
    const bool ok = standing::monthlyToStandingOne(*r, zal->table(), pracX_, standing::componentKinds(slm->table()), &error);
    if (here > 0)
        r->go(here);
    if (!ok) {
        app_.vq->zprava({QStringLiteral("Stálé složky se nepodařilo uložit:\n") + error, QStringLiteral("Informace"),
                         ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
        return false;
    }
    app_.vq->zprava({QStringLiteral("Uloženo!"), QStringLiteral("Informace"), ui::Icon::Information, ui::Buttons::Ok,
                     ui::Answer::Ok});
    return true;
}

}  // namespace dufo::mesdata
