/*
 * Keeps the entry grid of one wage component for all employees: lines_ in memory, the cursor
 * ZADEJ_SL that shows it and the MESDATA rows that store it. open or chooseComponent rebuilds
 * lines_ from PRAC and MESDATA and syncCursor copies it to the cursor, where row n is lines_[n -
 * 1]. An edit goes through prepocet, which completes the line, computes its amount, stores it and
 * refreshes its cursor row. The bulk actions (holiday, union fee, import) change many lines and
 * store them through the same store method. A line's zaznam is the number of its MESDATA row, 0
 * when it has none.
 */
#include "monthly/allemployees/zadej_sl.h"

#include "monthly/entry/component_rules.h"
#include "payroll/run/payroll_run.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/dates.h"
#include "records/mesdata.h"
#include "records/slm.h"
#include "records/vyplaty.h"
#include "routines/calendar.h"
#include "settings/company_settings.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>

namespace dufo::allemployees {

using SlmF = rec::SLM::F;
using MesF = rec::MESDATA::F;
using VypF = rec::VYPLATY::F;

namespace {

// A field that cannot be read counts as 0.
qint64 whole(WorkArea& a, QStringView field) { return a.value(field).value_or(Value()).integer(); }

// The fields of a PRAC row that a line takes, read from the stored record.
struct PracRow {
    int cstr = 0;
    qint64 ccis = 0;
    QString cjme, cpri;
    Decimal chodd;
    bool cvyr = false;
    int cpom = 0;
    bool clen_oo = false;
    Decimal average;  // CPRUH1..4 of the quarter asked for
};

// quarter: 0..3 for that quarter's average, else none read.
std::vector<PracRow> readPrac(WorkArea& prac, int quarter)
{
    std::vector<PracRow> out;
    // The indices f[0] to f[11] below follow this order; the quarter averages start at f[8], so
    // quarter 2 (the third) is read from f[10].
    const FieldSet f(prac.table(), {"CSTR", "CCIS", "CJME", "CPRI", "CHODD", "CVYR", "CPOM", "CLEN_OO", "CPRUH1", "CPRUH2",
                                    "CPRUH3", "CPRUH4"});
    scanRows(prac.table(), [&](std::uint32_t, const RecordView& row) {
        PracRow r;
        r.cstr = int(row.integer(f[0]));
        r.ccis = row.integer(f[1]);
        r.cjme = row.text(f[2]).trimmed();
        // Cut to 22 characters, the width of CPRI in ZADEJ_SL; a longer text might not fit the
        // cursor row.
        r.cpri = row.text(f[3]).trimmed().left(22);
        r.chodd = row.num(f[4]);
        r.cvyr = row.logical(f[5]);
        r.cpom = int(row.integer(f[6]));
        r.clen_oo = row.logical(f[7]);
        if (quarter >= 0 && quarter < 4)
            r.average = row.num(f[8 + quarter]);
        out.push_back(r);
    });
    const auto byNumber = [](const PracRow& a, const PracRow& b) { return a.ccis < b.ccis; };
    // loadLines searches this list by halving, so number order is a must. The sort is stable so
    // that, among rows with the same number, the one stored first is still found first.
    if (!std::is_sorted(out.begin(), out.end(), byNumber))  // PRAC is mostly stored in number order
        std::stable_sort(out.begin(), out.end(), byNumber);
    return out;
}

Line lineOf(const PracRow& p)
{
    Line l;
    l.cstr = p.cstr;
    l.ccis = p.ccis;
    l.cjme = p.cjme;
    l.cpri = p.cpri;
    l.chodd = p.chodd;
    l.cpom = p.cpom;
    l.clen_oo = p.clen_oo;
    return l;
}

// The fields of a line's cursor row: its employee's, then its values.
std::array<std::pair<int, Value>, 5> employeeFields(const Line& l)
{
    return {{{0, Value(Decimal(l.cstr))}, {1, Value(Decimal(l.ccis))}, {2, Value(l.cjme)}, {3, Value(l.cpri)},
             {4, Value(l.chodd)}}};
}
// Columns 5 to 12 of ZADEJ_SL. None of them can carry a tag (see makeTag), so rewriting them
// leaves the index keys alone.
std::array<std::pair<int, Value>, 8> valueFields(const Line& l)
{
    return {{{5, Value(l.datod)}, {6, Value(l.datdo)}, {7, Value(l.dhod)}, {8, Value(l.ddnu)}, {9, Value(l.dproc)},
             {10, Value(l.dcena)}, {11, Value(l.dcastka)}, {12, Value(Decimal(l.zaznam))}}};
}

// The line's whole cursor row built in `b`; false when a value does not fit its field. The
// builder's record starts with zeros and empty dates, which a line without values keeps.
bool rowOf(RecordBuilder& b, const Line& l)
{
    b.start();
    const auto fits = [&](const auto& fields) {
        for (const auto& [field, value] : fields)
            if (!b.set(field, value))
                return false;
        return true;
    };
    const bool blank = !l.datod.isValid() && !l.datdo.isValid() && l.dhod.isZero() && l.ddnu.isZero()
        && l.dproc.isZero() && l.dcena.isZero() && l.dcastka.isZero() && l.zaznam == 0;
    return fits(employeeFields(l)) && (blank || fits(valueFields(l)));
}

}  // namespace

// Computes the amount of a line from its other columns with the same entry::vypoc rule as the
// entry of single rows. Only the amount is taken back from the result; dates, days, hours and rate
// of the line stay as they are.
void gridAmount(Line& l, const QString& kind, int baseKind, int component, int dnum)
{
    const OpenColumns open = openColumns(kind, baseKind);
    if (component == 0 || open == OpenColumns{} || open.amount)
        return;   // no component, no value column, or an amount of its own (kind S)
    const QString k = kind.trimmed().toUpper();
    if (k == u"P" && baseKind != 2 && baseKind != 3)
        return;   // the percent of the base wage: computed by the payroll run
    entry::RowValues r;
    r.slm = component;
    r.typ = k;
    r.sku = baseKind;
    r.datod = l.datod;
    r.datdo = l.datdo;
    r.dnu = l.ddnu;
    r.hod = l.dhod;
    r.cena = l.dcena;
    r.proc = l.dproc;
    r.castka = l.dcastka;
    entry::RowContext c;
    c.chodd = l.chodd;
    c.dnum = dnum;
    c.mesVypoc = false;
    // The line's rate column stands in for the average, because loadLines has already put the
    // quarter average there for the kinds that use it.
    c.pruh = l.dcena;
    entry::vypoc(r, c);
    l.dcastka = r.castka;
}

Decimal unionFeeAmount(const Decimal& s600, const Decimal& s641, const Decimal& percent)
{
    // Rounded up to a whole unit after the percent is taken from the sum: 25 000 and 1 230 at 1 %
    // give 262.30, so the fee is 263. Rounding the two parts separately could give one more.
    return ((s600 + s641) * percent).divide(100, Decimal::kMaxScale).ceil(0);
}

// Tells which value columns the user may fill for a kind of component. The last flag is the amount
// itself, open for kind S alone; an unknown kind gets all flags false, which gridAmount takes as
// nothing to compute.
OpenColumns openColumns(const QString& kind, int baseKind)
{
    const QString k = kind.trimmed().toUpper();
    if (k == u"S")
        return {true, false, false, true};
    if (k == u"N")
        return {true, false, false, false};
    if (k == u"D" || k == u"H" || k == u"M")
        return {true, true, false, false};
    if (k == u"F")
        return {true, true, true, false};
    if (k == u"P") {
        if (baseKind == 2)
            return {true, false, true, false};
        if (baseKind == 3)
            return {true, true, true, false};
        // With any other base kind only one column is open, and gridAmount leaves the amount of
        // such a line untouched.
        return {false, false, true, false};
    }
    return {};
}

ZadejSl::ZadejSl(AppState& app, DataSession& session) : app_(app), s_(session) {}

// Starts without a component: the lines then list the employees with empty values, and nothing can
// be stored until chooseComponent finds one. The month's first and last day become the limits for
// dates in completeLine.
bool ZadejSl::open()
{
    cslm_ = 0;
    nslm_.clear();
    tslm_.clear();
    typ_p_ = 0;
    obdobi_ = app_.obdobi;
    dat1_ = obdobi_.firstDay();
    dat2_ = obdobi_.lastDay();
    return loadLines();
}

bool ZadejSl::inSlm(int component) const
{
    WorkArea* slm = s_.area(QStringLiteral("SLM"));
    if (!slm || component == 0)
        return false;
    Table& t = slm->table();
    const int f = slm->fieldIndex(SlmF::lcis);
    bool found = false;
    t.scan(1, t.recordCount(), [&](std::uint32_t, QByteArrayView rec) {
        if (!rec.isEmpty() && rec[0] != '*' && t.value(rec, f).value_or(Value()).integer() == component)
            found = true;
        // Returning false ends the scan, so reading stops at the first undeleted match.
        return !found;
    });
    return found;
}

bool ZadejSl::loadComponent(int component)
{
    // Cleared before the search, so that an unknown number leaves no component chosen instead of
    // the previous one.
    cslm_ = 0;
    nslm_.clear();
    tslm_.clear();
    typ_p_ = 0;
    WorkArea* slm = s_.area(QStringLiteral("SLM"));
    if (!slm || component == 0)
        return false;
    Table& t = slm->table();
    const int fCis = slm->fieldIndex(SlmF::lcis), fNaz = slm->fieldIndex(SlmF::lnaz),
              fTyp = slm->fieldIndex(SlmF::ltyp), fSku = slm->fieldIndex(SlmF::lsku);
    bool found = false;
    t.scan(1, t.recordCount(), [&](std::uint32_t, QByteArrayView rec) {
        if (rec.isEmpty() || rec[0] == '*' || t.value(rec, fCis).value_or(Value()).integer() != component)
            return true;
        found = true;
        cslm_ = component;
        nslm_ = t.value(rec, fNaz).value_or(Value()).text().trimmed();
        tslm_ = t.value(rec, fTyp).value_or(Value()).text().trimmed().toUpper();
        typ_p_ = int(t.value(rec, fSku).value_or(Value()).integer());
        return false;
    });
    return found;
}

bool ZadejSl::chooseComponent(int component)
{
    const bool known = loadComponent(component);
    // Runs for an unknown component too; otherwise the grid would still show the values of the one
    // chosen before.
    const bool loaded = loadLines();
    return known && loaded;
}

WorkArea* ZadejSl::cursor() const { return s_.area(QStringLiteral("ZADEJ_SL")); }

std::optional<std::size_t> ZadejSl::lineOfRow(qint64 recno) const
{
    if (recno < 1 || recno > qint64(lines_.size()))
        return std::nullopt;
    return std::size_t(recno - 1);
}

// Brings ZADEJ_SL into line with lines_. The cursor is created at the first call and then reused;
// with an equal number of rows only changed records are rewritten, otherwise it is emptied and
// filled anew. Either way the row order must equal that of lines_, because lineOfRow and putLine
// convert between them by adding or taking one.
bool ZadejSl::syncCursor()
{
    WorkArea* c = cursor();
    const int current = s_.currentSlot();
    const bool made = !c;
    if (!c) {
        c = s_.createCursor(QStringLiteral("ZADEJ_SL"),
                            {{"CSTR", 'N', 3, 0}, {"CCIS", 'N', 10, 0}, {"CJME", 'C', 15, 0}, {"CPRI", 'C', 22, 0},
                             {"CHODD", 'N', 6, 2}, {"DATOD", 'D', 0, 0}, {"DATDO", 'D', 0, 0}, {"DHOD", 'N', 7, 2},
                             {"DDNU", 'N', 6, 1}, {"DPROC", 'N', 6, 2}, {"DCENA", 'N', 10, 2}, {"DCASTKA", 'N', 12, 2},
                             {"ZAZNAM", 'N', 10, 0}});
        if (!c)
            return false;
        bool byName = false;
        // The company setting decides at creation whether the grid is ordered by name or by
        // number; later calls do not set the order again.
        if (WorkArea* dod = s_.area(QStringLiteral("DOD")))
            byName = CompanySettings::read(*dod).a_tridit;
        for (const char* tag : {"CSTR", "CCIS"})
            if (!makeTag(QString::fromLatin1(tag)))
                return false;
        if (byName && !makeTag(QStringLiteral("CPRI")))
            return false;
        c->setOrder(byName ? QStringLiteral("CPRI") : QStringLiteral("CCIS"));
        s_.select(current);
    }
    Table& t = c->table();
    RecordBuilder b(t);
    if (!made && t.recordCount() == lines_.size()) {
        // As many rows as lines: only the rows that differ from their lines are written again, so
        // that the keys of the rows whose names and numbers stay are left alone.
        std::vector<std::pair<std::uint32_t, QByteArray>> changed;
        bool fits = true;
        t.scan(1, t.recordCount(), [&](std::uint32_t recno, QByteArrayView stored) {
            fits = rowOf(b, lines_[recno - 1]);
            if (fits && stored != QByteArrayView(b.record()))
                changed.emplace_back(recno, b.record());
            return fits;
        });
        if (!fits)
            return false;
        // Written after the scan has ended, so the table is not changed while it is being read.
        // The list holds copies, since the builder's record is reused for each row.
        for (const auto& [recno, record] : changed)
            if (!t.writeRecord(recno, record))
                return false;
    } else {
        if (!made && !t.zap())
            return false;
        for (const Line& l : lines_)
            if (!rowOf(b, l) || !b.append())
                return false;
    }
    c->goTop();
    return true;
}

bool ZadejSl::makeTag(const QString& field)
{
    WorkArea* c = cursor();
    if (!c)
        return false;
    Table& t = c->table();
    const QString name = field.trimmed().toUpper();
    // Only the four employee columns may be indexed. Their contents stay put while values are
    // edited, so a row does not jump to another place under the user.
    if (name != u"CSTR" && name != u"CCIS" && name != u"CJME" && name != u"CPRI")
        return false;
    // A tag that already exists counts as success, so a repeated request is harmless.
    return t.tagDef(name) || t.createTag({name, name, {}, false, false});
}

bool ZadejSl::putLine(std::size_t index)
{
    WorkArea* c = cursor();
    if (!c || index >= lines_.size())
        return false;
    const Line& l = lines_[index];
    const auto values = valueFields(l);
    // Writes the value columns only; refresh then makes the work area show the new record.
    return c->table().replace(std::uint32_t(index + 1), FieldValues(values.begin(), values.end())) && c->refresh();
}

bool ZadejSl::holidayEnabled() const
{
    WorkArea* dod = s_.area(QStringLiteral("DOD"));
    // The test for 0 keeps the action closed while no component is chosen, even if the company
    // setting is 0 as well.
    return dod && cslm_ != 0 && cslm_ == CompanySettings::read(*dod).dsva;
}

bool ZadejSl::unionFeeEnabled() const
{
    WorkArea* dod = s_.area(QStringLiteral("DOD"));
    return dod && cslm_ != 0 && CompanySettings::read(*dod).isUnionPercent(cslm_);
}

// Builds the lines in steps: one per employee not marked CVYR, then the component's MESDATA rows
// bound to them, then extra lines for rows left over, then the averages as rates. All lines must
// stay in number order throughout, as the binding searches by halving.
bool ZadejSl::loadLines()
{
    lines_.clear();
    WorkArea* prac = s_.area(QStringLiteral("PRAC"));
    if (!prac)
        return false;
    // The quarter averages are the rate of kinds N and P with base kind 2.
    const QString k = tslm_;
    const bool averages = cslm_ != 0 && (k == u"N" || (k == u"P" && typ_p_ == 2));
    // quarter() counts from 1 while readPrac counts from 0; -1 tells it to read no average.
    const int quarter = obdobi_.quarter() - 1;
    const std::vector<PracRow> people = readPrac(*prac, averages ? quarter : -1);
    // The first employee of a number (people are in number order).
    const auto byNumber = [&](qint64 ccis) -> const PracRow* {
        const auto p = std::lower_bound(people.begin(), people.end(), ccis,
                                        [](const PracRow& r, qint64 n) { return r.ccis < n; });
        return p != people.end() && p->ccis == ccis ? &*p : nullptr;
    };
    lines_.reserve(people.size());
    // Those marked CVYR get no empty line, but they stay in people, so a stored row of theirs
    // still finds its employee below and is shown.
    for (const PracRow& p : people)
        if (!p.cvyr)
            lines_.push_back(lineOf(p));
    if (cslm_ == 0)
        return syncCursor();

    WorkArea* mesdata = s_.area(QStringLiteral("MESDATA"));
    if (!mesdata)
        return false;
    Table& t = mesdata->table();
    const RecordReader reader(t);
    const FieldSet f(t, {"DPRAC", "DSLM", "DATOD", "DATDO", "DDNU", "DHOD", "DCENA", "DPROC", "DCASTKA"});
    // Kept apart until the scan ends, because adding them to the end of lines_ would break the
    // number order that the search depends on.
    std::map<qint64, std::vector<Line>> further;   // lines of the rows beyond an employee's lines
    t.scan(1, t.recordCount(), [&](std::uint32_t recno, QByteArrayView rec) {
        const RecordView row(reader, rec);
        if (rec.isEmpty() || rec[0] == '*' || row.integer(f[1]) != cslm_)
            return true;
        const qint64 ccis = row.integer(f[0]);
        // The employee's first line without a row (the lines are in number order); a row more
        // gets a line of its own after the employee's others, or at the place of his number.
        auto line = std::lower_bound(lines_.begin(), lines_.end(), ccis, [](const Line& l, qint64 n) { return l.ccis < n; });
        while (line != lines_.end() && line->ccis == ccis && line->zaznam != 0)
            ++line;
        Line* bound = line != lines_.end() && line->ccis == ccis ? &*line : nullptr;
        if (!bound) {
            const PracRow* p = byNumber(ccis);
            if (!p)
                return true;   // an employee missing from PRAC gets no line
            std::vector<Line>& his = further[ccis];
            his.push_back(lineOf(*p));
            bound = &his.back();
        }
        bound->datod = row.date(f[2]);
        bound->datdo = row.date(f[3]);
        bound->ddnu = row.num(f[4]);
        bound->dhod = row.num(f[5]);
        bound->dcena = row.num(f[6]);
        bound->dproc = row.num(f[7]);
        bound->dcastka = row.num(f[8]);
        // Binds the line to its row: the next row of the same employee passes over this line, and
        // store later replaces this record instead of adding another.
        bound->zaznam = recno;
        return true;
    });
    if (!further.empty()) {
        // The lines of the further rows after the lines of their employees.
        std::vector<Line> merged;
        merged.reserve(lines_.size() + further.size());
        auto next = further.begin();
        for (std::size_t i = 0; i <= lines_.size(); ++i) {
            const bool last = i == lines_.size();
            while (next != further.end() && (last || next->first < lines_[i].ccis)) {
                std::move(next->second.begin(), next->second.end(), std::back_inserter(merged));
                ++next;
            }
            if (last)
                break;
            merged.push_back(std::move(lines_[i]));
            // Waits for the last line of that number, so that an employee with several lines keeps
            // them together, the extra ones at the end.
            if (next != further.end() && next->first == merged.back().ccis
                && (i + 1 == lines_.size() || lines_[i + 1].ccis != next->first)) {
                std::move(next->second.begin(), next->second.end(), std::back_inserter(merged));
                ++next;
            }
        }
        lines_ = std::move(merged);
    }

    // The rate shown is the current quarter's average, also where the stored row holds another
    // one; MESDATA itself changes only when the line is next stored.
    if (averages) {
        for (Line& l : lines_) {
            const PracRow* p = byNumber(l.ccis);
            if (p && quarter >= 0 && quarter < 4)
                l.dcena = p->average;
        }
    }
    return syncCursor();
}

// Fills in the columns that follow from the one the user has just left. Leaving any column but the
// two dates and the days changes nothing here.
void ZadejSl::completeLine(Line& l, Column left)
{
    Holidays holidays;
    const Holidays* company = nullptr;
    if (WorkArea* dod = s_.area(QStringLiteral("DOD"))) {
        holidays = CompanySettings::read(*dod).holidays();
        company = &holidays;
    }
    const int dayType = entry::countsCalendarDays(cslm_) ? kAnyDay : kWorkingDay;
    auto countDays = [&] {
        l.ddnu = pdnu(l.datod, l.datdo, dayType, company);
        // A count of zero days keeps the hours already entered; otherwise they are days times the
        // employee's daily hours, so 5 days at 7.5 give 37.5.
        if (!l.ddnu.isZero())
            l.dhod = l.ddnu * l.chodd;
    };
    switch (left) {
    case Column::Datod:
        if (l.datod.isValid()) {
            // A start outside the open month becomes its first day: in April 2013 an entry of 28
            // March turns into 1 April. An end that is missing or earlier then follows the start,
            // so the range is never reversed.
            if (l.datod < dat1_ || l.datod > dat2_)
                l.datod = dat1_;
            if (!l.datdo.isValid() || l.datdo < l.datod)
                l.datdo = l.datod;
            countDays();
        }
        break;
    case Column::Datdo:
        if (l.datdo.isValid()) {
            // The mirror case: an end outside the month becomes its last day, and a start that is
            // missing or later is drawn to the end.
            if (l.datdo < dat1_ || l.datdo > dat2_)
                l.datdo = dat2_;
            if (!l.datod.isValid() || l.datod > l.datdo)
                l.datod = l.datdo;
            countDays();
        }
        break;
    case Column::Ddnu:
        if (!l.ddnu.isZero())
            l.dhod = l.ddnu * l.chodd;
        break;
    default:
        break;
    }
}

void ZadejSl::recompute(Line& l)
{
    int dnum = 0;
    if (WorkArea* dod = s_.area(QStringLiteral("DOD")))
        dnum = CompanySettings::read(*dod).dnum;
    gridAmount(l, tslm_, typ_p_, cslm_, dnum);
}

bool ZadejSl::prepocet(std::size_t index, Column left)
{
    if (index >= lines_.size())
        return false;
    Line& l = lines_[index];
    // The order matters: the amount is computed from the days and hours that completeLine has just
    // set, and the row is stored with both.
    completeLine(l, left);
    recompute(l);
    return writeLine(index);
}

// Tells whether the line's remembered row can still be written: Ours may be, Gone means there is
// none any more, Foreign holds another employee or component, Failed could not be read. It also
// moves MESDATA to that row, which store relies on when it replaces or deletes the current record.
ZadejSl::Bound ZadejSl::boundState(WorkArea& mesdata, const Line& l)
{
    if (l.zaznam <= 0 || l.zaznam > qint64(mesdata.recordCount()))
        return Bound::Gone;
    if (!mesdata.go(l.zaznam))
        return Bound::Failed;
    // A row deleted meanwhile (by another window or workstation) is no longer the line's row.
    if (mesdata.isDeleted().value_or(true))
        return Bound::Gone;
    if (whole(mesdata, MesF::dprac) != l.ccis || whole(mesdata, MesF::dslm) != cslm_)
        return Bound::Foreign;
    return Bound::Ours;
}

bool ZadejSl::writeLine(std::size_t index)
{
    if (index >= lines_.size())
        return false;
    const bool ok = store(lines_[index]);
    // Done after a failed store as well, so the cursor shows the same values and row number as the
    // line in memory.
    putLine(index);
    return ok;
}

// Makes MESDATA agree with one line. A line with values replaces its own row or appends one; a
// line without values deletes its row or does nothing. On the way zaznam is kept in step, so the
// next call finds the row just written.
bool ZadejSl::store(Line& l)
{
    if (cslm_ == 0)
        return false;
    WorkArea* mesdata = s_.area(QStringLiteral("MESDATA"));
    if (!mesdata)
        return false;
    auto fail = [&] {
        app_.vq->stop(QStringLiteral("Nepodařilo se uložit položku do MESDATA.#") + mesdata->lastError());
        return false;
    };
    auto flush = [&] {
        if (mesdata->buffering() != Buffering::None && !mesdata->write(true).ok()) {
            // Pending changes are thrown away when they cannot be written; left in the buffer,
            // they would go out with the next line stored.
            mesdata->revert(true);
            return false;
        }
        return true;
    };
    auto values = [&] {
        auto f = [&](const char* n) { return mesdata->fieldIndex(QString::fromLatin1(n)); };
        return FieldValues{{f("DATOD"), Value(l.datod)}, {f("DATDO"), Value(l.datdo)}, {f("DDNU"), Value(l.ddnu)},
                           {f("DHOD"), Value(l.dhod)},   {f("DCENA"), Value(l.dcena)}, {f("DPROC"), Value(l.dproc)},
                           {f("DCASTKA"), Value(l.dcastka)}};
    };

    Bound state = l.zaznam != 0 ? boundState(*mesdata, l) : Bound::Gone;
    if (state == Bound::Failed)
        return fail();
    if (state == Bound::Foreign) {
        // A row that now belongs to someone else is neither overwritten nor replaced by a new one;
        // the user is told and the line keeps its number.
        app_.vq->stop(wrongRecordText());
        return false;
    }
    // The row has disappeared, so the line is treated as never stored and its values, if any, go
    // into a new row.
    if (state == Bound::Gone)
        l.zaznam = 0;
    if (state == Bound::Ours) {
        if (l.hasValues()) {
            if (!mesdata->replace(values()) || !flush())
                return fail();
        } else {
            if (!mesdata->deleteRecord() || !flush())
                return fail();
            l.zaznam = 0;
        }
        return true;
    }
    if (!l.hasValues())
        return true;
    FieldValues row = values();
    // A new row also needs the employee and the component, the two fields by which loadLines and
    // boundState recognise it later.
    row.emplace_back(mesdata->fieldIndex(MesF::dprac), Value(Decimal(l.ccis)));
    row.emplace_back(mesdata->fieldIndex(MesF::dslm), Value(Decimal(cslm_)));
    if (!mesdata->append(row) || !flush())
        return fail();
    l.zaznam = mesdata->recno();
    // Without a valid row number the line could not be matched to its row again, so this is
    // reported as a failure.
    return l.zaznam > 0 || fail();
}

bool ZadejSl::fillHoliday(const QDate& from, const QDate& to, const Decimal& days)
{
    bool ok = true;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        Line& l = lines_[i];
        // Employees with a non-zero CPOM are passed over and keep whatever their line holds.
        if (l.cpom != 0)
            continue;
        l.ddnu = days;
        if (!days.isZero()) {
            l.dhod = days * l.chodd;
            // Computed here and not by recompute, rounded to a whole unit: 2 days of 8 hours at
            // 150.30 give 2404.80, stored as 2405.
            l.dcastka = (l.dhod * l.dcena).round(0);
        } else {
            l.dhod = 0;
            l.dcastka = 0;
        }
        l.datod = from;
        l.datdo = to;
        // writeLine stands before ok, so one failed line does not keep the rest from being
        // written.
        ok = writeLine(i) && ok;
    }
    return ok;
}

// Recomputes the payroll into VYPLATY, collects components 600 and 641 per employee, closes the
// result and writes the fee to each line. The fee thus rests on the month as it is stored now, not
// on an earlier run.
bool ZadejSl::unionFee()
{
    WorkArea* dod = s_.area(QStringLiteral("DOD"));
    if (!dod || cslm_ == 0)
        return false;
    const Decimal percent = CompanySettings::read(*dod).odb_proc;
    // The run reports its own failure; without its result no union fee row may change.
    const int current = s_.currentSlot();
    const bool run = vyplaty(app_, s_, obdobi_);
    if (!run) {
        app_.vq->closeReported(s_, QStringLiteral("VYPLATY"), QStringLiteral("ZADEJ_SL"));
        s_.select(current);
        return false;
    }
    WorkArea* vyplatyArea = s_.area(QStringLiteral("VYPLATY"));
    if (!vyplatyArea)
        return false;
    struct Odbory {
        Decimal s600, s641;
    };
    std::map<qint64, Odbory> c_odbory;
    {
        Table& t = vyplatyArea->table();
        const int fPrac = vyplatyArea->fieldIndex(VypF::dprac), fSlm = vyplatyArea->fieldIndex(VypF::dslm),
                  fCastka = vyplatyArea->fieldIndex(VypF::dcastka);
        t.scan(1, t.recordCount(), [&](std::uint32_t, QByteArrayView rec) {
            if (rec.isEmpty() || rec[0] == '*')
                return true;
            const qint64 ccis = t.value(rec, fPrac).value_or(Value()).integer();
            const qint64 slm = t.value(rec, fSlm).value_or(Value()).integer();
            const Decimal castka = t.value(rec, fCastka).value_or(Value()).number();
            Odbory& o = c_odbory[ccis];
            // Component 600 is taken as it stands, the last row winning, while several rows of 641
            // are added together.
            if (slm == 600)
                o.s600 = castka;
            else if (slm == 641)
                o.s641 += castka;
            return true;
        });
    }
    // The sums are already copied, so the result can be closed before the first fee is written; if
    // closing fails, MESDATA stays unchanged.
    const bool closed = app_.vq->closeReported(s_, QStringLiteral("VYPLATY"), QStringLiteral("ZADEJ_SL"));
    s_.select(current);
    if (!closed)
        return false;

    bool ok = true;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        Line& l = lines_[i];
        // Stays 0 for an employee who is no member or has no payroll rows. It is stored all the
        // same, so that a fee from an earlier run does not survive.
        Decimal amount = 0;
        const auto o = c_odbory.find(l.ccis);
        if (o != c_odbory.end() && l.clen_oo)
            amount = unionFeeAmount(o->second.s600, o->second.s641, percent);
        l.dcastka = amount;
        ok = writeAmountOnly(l) && ok;
        putLine(i);
    }
    return ok;
}

bool ZadejSl::writeAmountOnly(Line& l)
{
    // The row gets empty dates, zero days, hours, rate and percent and the amount; the line's
    // other columns stay as they are.
    Line row = l;
    row.datod = row.datdo = QDate();
    row.ddnu = row.dhod = row.dcena = row.dproc = 0;
    const bool ok = store(row);
    // store worked on a copy, so the row number has to be carried back; otherwise the next store
    // of this line would add a second row or look for a deleted one.
    l.zaznam = row.zaznam;
    return ok;
}

bool ZadejSl::applyImport(const std::vector<ImportPair>& pairs)
{
    std::map<Decimal, Decimal> first;
    // emplace does not overwrite, so the first pair of a repeated number counts, as
    // duplicateWarnings tells the user.
    for (const ImportPair& p : pairs)
        first.emplace(p.number, p.amount);
    bool ok = true;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto p = first.find(Decimal(lines_[i].ccis));
        // An employee missing from the import keeps his values; an imported number without a line
        // is passed over.
        if (p == first.end())
            continue;
        lines_[i].dcastka = p->second.round(0);
        // For kind S the imported amount stands, since gridAmount does not touch an amount of its
        // own.
        recompute(lines_[i]);
        ok = writeLine(i) && ok;
    }
    return ok;
}

}  // namespace dufo::allemployees
