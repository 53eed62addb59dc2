// The day plan of a sick-pay item and the paid days of its wage compensation.
#include "sickness/day_plan.h"

#include "sickness/nemoc2009.h"
#include "sickness/session_tables.h"

#include "payroll/compute/rates.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/dates.h"
#include "routines/calendar.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <algorithm>

namespace dufo::sickness {

namespace {

const QDate kFirstDay2009(2009, 1, 1);
const Decimal kHoursWithoutEmployee = 8;

// The daily hours of the employee and the first day's default: those hours less the hours
// worked on the first day (never below 0).
struct DefaultHours {
    // Stays false when PRAC has no row for the employee. The hours are then the fallback of 8, and
    // prepoc_hod neither clips the pay range to an employment nor tests for a first day worked in
    // full.
    bool employee = false;
    Decimal daily = kHoursWithoutEmployee;
    Decimal firstDay = kHoursWithoutEmployee;
    QDate cdatz, cdatk;
};

DefaultHours defaultHours(DataSession& session, qint64 ccis, const Decimal& dhodp)
{
    DefaultHours h;
    if (const std::optional<rec::PRAC> p = employeeOf(session, ccis)) {
        h.employee = true;
        h.daily = p->chodd;
        // Daily hours of 8 with 3 worked leave 5; with 10 worked they leave 0, not -2.
        h.firstDay = std::max(Decimal(0), p->chodd - dhodp);
        h.cdatz = p->cdatz;
        h.cdatk = p->cdatk;
    }
    // A negative DHODP would otherwise raise the first day above the daily hours.
    h.firstDay = std::min(h.firstDay, h.daily);
    return h;
}

}  // namespace

QString vrat_den(const QDate& d, bool kratce)
{
    static const char16_t* const full[] = {u"pondělí", u"úterý", u"středa", u"čtvrtek", u"pátek", u"sobota", u"neděle"};
    static const char16_t* const brief[] = {u"PO", u"ÚT", u"ST", u"ČT", u"PÁ", u"SO", u"NE"};
    if (!d.isValid())
        return {};
    // Qt numbers the days from Monday 1 to Sunday 7 and gives 0 for an invalid date, which would
    // index before the tables; hence the test above.
    const int i = d.dayOfWeek() - 1;
    return QString::fromUtf16(kratce ? brief[i] : full[i]);
}

DayPlan::DayPlan(AppState& app, DataSession& session) : app_(app), session_(session)
{
    // The caller's selected work area is remembered and selected again once PLAN_HOD is made.
    const int selected = session.currentSlot();
    area_ = session.createCursor(QStringLiteral("PLAN_HOD"), rec::tableFields<rec::PLAN_HOD>());
    if (area_ && area_->table().createTag({QStringLiteral("DATUM"), QStringLiteral("DATUM"), {}, false, false}))
        area_->setOrder(QStringLiteral("DATUM"));
    session.select(selected);
    last_.first = last_.last = QDate::currentDate();
}

WorkArea* DayPlan::area() const { return area_; }

std::vector<rec::PLAN_HOD> DayPlan::readPlan() const { return rowsOf<rec::PLAN_HOD>(area_); }

std::vector<rec::PLAN_HOD> DayPlan::days() const { return readPlan(); }

// Writes the rows back by position, not by key: plan[0] goes to the first row in the current
// order, and so on. The vector must therefore come from readPlan with its order and dates
// unchanged. A row that fails does not stop the rest, it only makes the result false.
bool DayPlan::writePlan(const std::vector<rec::PLAN_HOD>& plan)
{
    if (!area_)
        return false;
    const qint64 at = area_->recno();
    bool ok = true;
    std::size_t i = 0;
    for (bool more = area_->goTop(); more && !area_->eof() && i < plan.size(); more = area_->skip(1), ++i)
        ok = rec::replace(*area_, plan[i]) && ok;
    // The remembered row again, or the first one when it is gone.
    if (!area_->go(at) || area_->eof())
        area_->goTop();
    return ok;
}

bool DayPlan::build(nemoc2009& item, qint64 employee, const QDate& first, const QDate& last)
{
    if (!area_ || !area_->table().zap())
        return false;
    const bool sickness = item.dslm.toInt() == kNemoc;
    // Recorded as a build without sickness until the rows are in place, so an emptied plan is
    // never taken for a current one by nacti_dny or showStored.
    last_ = Build{employee, {}, {}, false, {}};
    if (!sickness || !first.isValid()) {
        area_->goTop();
        return true;
    }
    const Holidays holidays = settingsOf(session_).holidays();
    const DefaultHours hours = defaultHours(session_, employee, item.dhodp);
    // The length follows the period of the first day, not the open period.
    const int length = rates::sickPay(period::fromDate(first)).planDays;
    // A stored plan is restored for the days up to the stored end (an item without an end: all
    // of them), except when the start moved from 2010 into 2011, whose plans differ in length.
    const bool restore = item.den01.isValid()
                         && !(item.datod_puvodni.isValid() && item.datod_puvodni.year() == 2010 && first.year() == 2011);
    bool ok = true;
    for (int i = 1; i <= length; ++i) {
        const QDate d = first.addDays(i - 1);
        rec::PLAN_HOD day;
        day.poradi = i;
        day.datum = d;
        day.typdne = ptyp_dne(d, &holidays);
        day.den = vrat_den(d, true);
        day.hodiny = day.typdne.toInt() == kWeekendDay ? Decimal(0) : (i == 1 ? hours.firstDay : hours.daily);
        if (restore && (!item.datdo_puvodni.isValid() || d <= item.datdo_puvodni)) {
            // The stored hours are numbered from den01, so they stay with their dates when the
            // start moves: stored from the 3rd and now starting on the 5th, the first row takes k
            // = 3. Days outside the stored numbers keep the defaults.
            const qint64 k = item.den01.daysTo(d) + 1;
            if (k >= 1 && k <= length) {
                // Stored hours replace the default even on a weekend or the first day. State 2
                // means paid earlier, 1 paid now, and other values leave both flags false.
                day.hodiny = item.hod(int(k));
                day.placeno = item.plac(int(k)) == 2;
                day.proplatit = item.plac(int(k)) == 1;
            }
        }
        ok = rec::append(*area_, day) && ok;
        // Tested after the append, so the plan has at least the first day even when the last day
        // lies before it.
        if (last.isValid() && d >= last)
            break;
    }
    area_->goTop();
    // Keeps the computed default, which can differ from the hours in the first row (a weekend or
    // restored hours). nacti_dny compares the two to tell a default from typed hours.
    last_ = Build{employee, first, last, true, hours.firstDay};
    return ok;
}

void DayPlan::nacti_dny(nemoc2009& item, qint64 employee, const QDate& first, const QDate& last)
{
    const bool sickness = item.dslm.toInt() == kNemoc;
    // Rebuilding throws away hours typed in the grid, so it happens only when the employee, a date
    // or the kind of item differs, or when there are no rows.
    const bool same = sickness && last_.sickness && employee == last_.employee && first == last_.first
                      && last == last_.last && area_ && area_->recordCount() > 0;
    if (!same) {
        build(item, employee, first, last);
        return;
    }
    // The same plan: a changed first-day default reaches the first day unless its hours were typed.
    const DefaultHours hours = defaultHours(session_, employee, item.dhodp);
    if (hours.firstDay == last_.firstDayDefault)
        return;
    std::vector<rec::PLAN_HOD> plan = readPlan();
    // If DHODP goes from 0 to 3 with daily hours of 8, a first row still holding 8 becomes 5,
    // while one typed as 6 stays 6. A weekend first day keeps its hours.
    if (!plan.empty() && plan.front().datum == first && plan.front().typdne.toInt() != kWeekendDay
        && plan.front().hodiny == last_.firstDayDefault) {
        plan.front().hodiny = hours.firstDay;
        writePlan(plan);
    }
    // Noted even when the row was left alone, so the next change is compared with the newest
    // default.
    last_.firstDayDefault = hours.firstDay;
}

void DayPlan::showStored(nemoc2009& item)
{
    const QDate first = item.den01.isValid() ? item.den01 : item.datod;
    if (item.dslm.toInt() == kNemoc && last_.sickness && last_.employee == item.dprac.toInt64()
        && last_.first == first && last_.last == item.datdo && area_ && area_->recordCount() > 0)
        return;
    // As stored: the hours and states of the item's own plan, its dates unchanged.
    const QDate storedEnd = item.datdo_puvodni;
    // An empty stored end lifts the limit in build up to which the stored days are restored. It is
    // put back right after, because the item must come out unchanged.
    item.datdo_puvodni = QDate();
    build(item, item.dprac.toInt64(), first, item.datdo);
    item.datdo_puvodni = storedEnd;
    std::vector<rec::PLAN_HOD> plan = readPlan();
    // build does not fill the paid hours, so they are derived here from the restored state of the
    // day.
    for (rec::PLAN_HOD& day : plan)
        day.propl_hod = day.proplatit ? day.hodiny : Decimal(0);
    writePlan(plan);
}

PlanInputs DayPlan::prepoc_hod(nemoc2009& item, QStringView changed)
{
    PlanInputs in;
    const bool sickness = item.dslm.toInt() == kNemoc;
    if (!item.isOpenPeriod()) {
        // An item of another period is shown as it was computed and paid.
        in.sickness = sickness;
        if (sickness)
            showStored(item);
        else
            build(item, item.dprac.toInt64(), {}, {});
        return in;
    }

    vq_proc& vq = *app_.vq;
    // Comes before the comparisons below, so that they and the plan already work with the
    // corrected start.
    if (!item.datod.isValid() || item.datod < kFirstDay2009) {
        item.datod = kFirstDay2009;
        vq.info(QStringLiteral("Pouze pro nemoci od 1.1.2009 !"));
    }
    // The field just changed decides how a start after the end is settled: a changed start pulls
    // the end along silently, a changed end is set back to the start with a message. After any
    // other change the dates stay as they are.
    if (changed.compare(u"DATOD", Qt::CaseInsensitive) == 0 && item.datdo.isValid() && item.datod > item.datdo)
        item.datdo = item.datod;
    if (changed.compare(u"DATDO", Qt::CaseInsensitive) == 0 && item.datdo.isValid() && item.datdo < item.datod) {
        item.datdo = item.datod;
        vq.info(QStringLiteral("Opravil jsem datum !"));
    }

    // Another component keeps no sickness data: the paid hours, flags and payment dates are
    // cleared, build empties the plan, and the inputs returned are all disabled.
    if (!sickness) {
        item.hod_celkem = 0;
        item.dcastkav = 0;
        item.rucne = false;
        item.karantena = item.pr_uraz = item.pr_uraz_jo = item.pr_uraz_al = false;
        item.datzapl = QDate();
        item.dzaplat = false;
        item.datzod = item.datzdo = QDate();
        build(item, item.dprac.toInt64(), item.datod, item.datdo);
        item.prepocet();
        return in;
    }

    in.sickness = true;
    in.continuation = true;
    in.continuationCounts = item.dpokrac;
    in.firstDayHours = !item.dpokrac;
    in.circumstances = true;
    in.payment = true;
    in.byHand = true;

    // A paid-up-to date outside the sickness is dropped before anything is derived from it.
    if (item.datzapl.isValid() && (item.datzapl < item.datod || (item.datdo.isValid() && item.datzapl > item.datdo)))
        item.datzapl = QDate();
    // Paying goes on after the days already paid: paid up to the 10th, a pay-from that is empty or
    // no later than the 10th becomes the 11th. A later pay-from is kept.
    if (item.dzaplat && item.datzapl.isValid() && (!item.datzod.isValid() || item.datzapl >= item.datzod))
        item.datzod = item.datzapl.addDays(1);

    // Called only after the sickness dates are final, since they decide whether the plan is kept
    // or rebuilt.
    nacti_dny(item, item.dprac.toInt64(), item.datod, item.datdo);

    const int open = item.dobd.toInt();
    const DefaultHours hours = defaultHours(session_, item.dprac.toInt64(), item.dhodp);
    if (item.dzaplat) {
        if (!item.datzod.isValid())
            item.datzod = item.datzapl.isValid() ? item.datzapl.addDays(1) : item.datod;
        // The end of the sickness, but no later than the last day of the open period: in open May
        // an end on 12 June, or no end, gives 31 May.
        if (!item.datzdo.isValid())
            item.datzdo = !item.datdo.isValid() || period::fromDate(item.datdo) > open ? period::lastDay(open) : item.datdo;
        // Clipped after the defaults are filled in, so that default dates are held within the
        // employment as well.
        if (hours.employee && hours.cdatz.isValid() && item.datzod < hours.cdatz) {
            item.datzod = hours.cdatz;
            vq.info(QStringLiteral("Datum OD upraven podle začátku pracovního poměru."));
        }
        if (hours.employee && hours.cdatk.isValid() && item.datzdo > hours.cdatk) {
            item.datzdo = hours.cdatk;
            vq.info(QStringLiteral("Datum DO upraven podle konce pracovního poměru."));
        }
        in.payRange = true;
    } else {
        item.datzod = item.datzdo = QDate();
    }

    // Cleared before the return for an empty plan, so that no earlier total survives it.
    item.hod_celkem = 0;
    item.dcastkav = 0;
    std::vector<rec::PLAN_HOD> plan = readPlan();
    if (plan.empty())
        return in;

    // The working day from which the days are paid: after the waiting period of the item's
    // period, from the first one for a quarantine.
    const rates::SickPay& rules = rates::sickPay(open);
    const int paidFrom = item.karantena ? 1 : rules.waitingWorkingDays + 1;
    const Decimal waitingHours = rules.waitingHours;
    // A continuation goes on from the days already counted: with DPOKRD 10 the first row is
    // calendar day 11.
    int calendar = item.dpokrac && item.dpokrd > 0 ? item.dpokrd.toInt() : 0;
    int working = item.dpokrac && item.dpokrpd > 0 ? item.dpokrpd.toInt() : 0;
    // A first day worked in full: the counted days start the next day.
    if (!item.dpokrac && hours.employee && hours.daily > 0 && item.dhodp >= hours.daily) {
        // Starting one lower makes the first row day 0 and the second day 1. The working count is
        // lowered only when the first row has hours, because only then does the loop raise it for
        // that row.
        --calendar;
        if (!plan.front().hodiny.isZero())
            --working;
    }
    // The limit goes by the period in which the sickness began, while the waiting rules above go
    // by the open period.
    const int limit = rates::sickPay(period::fromDate(item.datod)).compensatedDays;

    Decimal waited;
    bool waitingPassed = false;
    Decimal total;
    for (rec::PLAN_HOD& day : plan) {
        // Both counters advance before any day is skipped, so days paid earlier or outside the pay
        // range still use up the waiting period and the limit. Days without hours count as
        // calendar days only.
        ++calendar;
        if (!day.hodiny.isZero())
            ++working;
        if (item.datzapl.isValid() && day.datum <= item.datzapl) {
            day.placeno = true;
            day.proplatit = false;
            continue;
        }
        day.placeno = false;
        day.proplatit = false;
        Decimal paid;
        if (item.dzaplat && day.datum >= item.datzod && day.datum <= item.datzdo) {
            // Within the waiting days, hours beyond waitingHours are paid already. If the limit
            // were 24 and the shifts 10 hours, the first two days would reach 20 and pay nothing,
            // and the third would reach 30 and pay 6. Once the limit is passed, further days here
            // are paid in full.
            if (working < paidFrom) {
                if (waitingPassed)
                    paid = day.hodiny;
                else if (waited + day.hodiny > waitingHours) {
                    paid = waited + day.hodiny - waitingHours;
                    waitingPassed = true;
                }
                waited += day.hodiny;
            } else if (calendar <= limit) {
                paid = day.hodiny;
            }
        }
        // Follows from the hours, so a day in the pay range that yields nothing, such as a free
        // weekend, is not marked as paid.
        day.proplatit = !paid.isZero();
        day.propl_hod = paid;
        total += paid;
    }
    writePlan(plan);
    // Must be set before prepocet, which turns this total into the amount.
    item.hod_celkem = total;
    item.prepocet();
    return in;
}

}  // namespace dufo::sickness
