// The stored bases of the averages of the rules before 2009, typed month by month.
#include "sickness/average_inputs.h"

#include "sickness/session_tables.h"

#include "platform/value/dates.h"
#include "records/rokdata.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::sickness {

namespace {

const QString kZadPrum = QStringLiteral("ZAD_PRUM");

}  // namespace

AverageMonths averageMonths(int dobdz)
{
    // For 202405 this gives 202301 to 202404, sixteen months.
    const int year = period::year(dobdz);
    return {(year - 1) * 100 + 1, period::previous(dobdz)};
}

Decimal vypocteny_prumer(const Decimal& castka, const Decimal& dny)
{
    // The guard keeps a month without days from dividing by zero; 1000 over 3 days gives 333.33.
    return dny.isZero() ? Decimal(0) : castka.divide(dny, 2);
}

zadani_prumeru::zadani_prumeru(AppState& app, DataSession& session, qint64 cislo)
    : app_(app), session_(session), cislo_(cislo)
{
}

bool zadani_prumeru::usefiles()
{
    vq_proc& vq = *app_.vq;
    // The service object's current session is remembered and put back at the end. A failed table
    // leaves the loop by break, not by return, so the switch back happens then as well.
    const int before = vq.vratds();
    vq.nastavds(Value(qint64(session_.id())));
    bool ok = true;
    for (const char* table : {"DOD", "ROKDATA", "PRAC"})
        if (!(ok = openTable(app_, QString::fromLatin1(table))))
            break;
    vq.nastavds(Value(qint64(before)));
    return ok;
}

WorkArea* zadani_prumeru::area() const { return session_.area(kZadPrum); }

std::vector<rec::ZAD_PRUM> zadani_prumeru::rows() const { return rowsOf<rec::ZAD_PRUM>(area()); }

bool zadani_prumeru::nacti()
{
    months_ = averageMonths(settingsOf(session_).dobdz);
    const std::optional<rec::PRAC> p = employeeOf(session_, cislo_);
    // Number 42 is padded on the left to "   42", so the names start in the same column for
    // numbers of up to five digits.
    header_ = p ? QString::number(cislo_).rightJustified(5) + QLatin1Char(' ') + p->cpri.trimmed() + QLatin1Char(' ') + p->cjme
                : QString();

    std::vector<rec::ZAD_PRUM> months;
    // Every month of the range gets a row, even with nothing stored, so it can be typed into. The
    // test for m > 0 gives no rows when the range has no valid start.
    for (int m = months_.obd1; m > 0 && m <= months_.obd2; m = period::next(m)) {
        rec::ZAD_PRUM r;
        r.obdobi = m;
        r.dny_obd = period::daysIn(m);
        months.push_back(r);
    }
    stored_.clear();
    for (const StoredBase& b : storedBases(session_, cislo_, months_.obd1, months_.obd2, false)) {
        // The record number is kept for each stored row, because uloz_slm later goes back to
        // exactly these rows.
        stored_.push_back({b.dobd, b.dslm, b.recno});
        for (rec::ZAD_PRUM& m : months) {
            if (m.obdobi.toInt() != b.dobd)
                continue;
            switch (b.dslm) {
            // Amounts are added, not assigned, so several stored rows of one month and component
            // show as their sum.
            case kDaysEmployed: m.dny_celk += b.ddnu; break;
            case kDaysSickness: m.dny_nem += b.ddnu; break;
            case kDaysUnpaid: m.dny_neplac += b.ddnu; break;
            default: m.zaklad += b.dcastka; break;
            }
        }
    }

    WorkArea* z = emptyResultSet<rec::ZAD_PRUM>(session_, kZadPrum);
    if (!z)
        return false;
    // The tag is created only when the table has none yet, so a repeated opening does not create
    // it twice.
    if (z->table().tags().empty())
        z->table().createTag({QStringLiteral("OBDOBI"), QStringLiteral("OBDOBI"), {}, false, false});
    bool ok = true;
    for (const rec::ZAD_PRUM& m : months)
        ok = rec::append(*z, m) && ok;
    z->setOrder(QStringLiteral("OBDOBI"));
    z->goTop();
    return ok;
}

zadani_prumeru::Result zadani_prumeru::uloz()
{
    vq_proc& vq = *app_.vq;
    if (!vq.question(QStringLiteral("Uložit zadané údaje ?")))
        return Result::Declined;
    const std::vector<rec::ZAD_PRUM> months = rows();
    // All months are checked before the first write, so a wrong one late in the range leaves
    // ROKDATA untouched.
    for (const rec::ZAD_PRUM& m : months) {
        if (m.dny_celk > m.dny_obd) {
            vq.stop(QStringLiteral("Celkový počet dnů je větší než počet dnů v měsíci."));
            return Result::Invalid;
        }
        // With 20 days in employment, 15 of sickness and 6 unpaid make 21 and are refused; exactly
        // 20 passes.
        if (m.dny_celk < m.dny_nem + m.dny_neplac) {
            vq.stop(QStringLiteral("Absence jsou vyšší než celkový počet dnů."));
            return Result::Invalid;
        }
    }
    for (const rec::ZAD_PRUM& m : months) {
        const int p = m.obdobi.toInt();
        uloz_slm(p, kBase, m.zaklad);
        uloz_slm(p, kDaysEmployed, m.dny_celk);
        uloz_slm(p, kDaysSickness, m.dny_nem);
        uloz_slm(p, kDaysUnpaid, m.dny_neplac);
    }
    return Result::Saved;
}

// Works from the rows remembered by nacti, so nacti must have run first; otherwise a value that is
// already stored would be appended a second time.
void zadani_prumeru::uloz_slm(int period, int component, const Decimal& value)
{
    WorkArea* rokdata = openArea(session_, "ROKDATA");
    if (!rokdata)
        return;
    using R = rec::ROKDATA::F;
    const auto& valueField = component == kBase ? R::dcastka : R::ddnu;
    bool first = true, any = false;
    // The first row still valid takes the whole value and the others are set to 0, which keeps the
    // sum right: rows of 1000 and 500 show as 1500, and after an edit to 1600 they hold 1600 and
    // 0.
    for (const Stored& s : stored_) {
        if (s.period != period || s.component != component)
            continue;
        any = true;
        // The record is compared again because it may have changed since the opening. An unknown
        // deletion state counts as deleted.
        const bool same = rokdata->go(s.recno) && !rokdata->eof() && !rokdata->isDeleted().value_or(true)
                          && rec::get(*rokdata, R::dobd) == period && rec::get(*rokdata, R::dprac) == cislo_
                          && rec::get(*rokdata, R::dslm) == component;
        if (!same) {
            // The row is skipped and first stays true, so the value goes to the next valid row. As
            // any is already set, no new row is added in its place.
            app_.vq->info(QStringLiteral("Chyba při uložení dat."));
            continue;
        }
        (void)(rokdata->replace(valueField, Value(first ? value : Decimal(0))) && writeNow(*rokdata));
        first = false;
    }
    // A zero without a stored row writes nothing, so untouched months do not fill ROKDATA with
    // empty rows.
    if (!any && !value.isZero()) {
        rec::Patch<rec::ROKDATA> row;
        row.set(R::dobd, period).set(R::dprac, cislo_).set(R::dslm, component).set(valueField, value);
        (void)(rec::append(*rokdata, row) && writeNow(*rokdata));
    }
}

}  // namespace dufo::sickness
