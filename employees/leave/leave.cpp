/*
 * Works out the yearly leave from rows that readInput copies out of four open tables; the
 * calculations after it touch no table. employeeFigures turns closed months, benefit periods and
 * the estimated rest of the year into hours, and dialogFigures turns those into whole weeks and
 * then hours of leave. agreementFigures goes the whole way in one step, at a fixed 20 hours a
 * week. Both ways share wholeWeeks, which cuts, and leaveHours, which rounds up, so a started week
 * adds nothing while a started hour of leave counts in full.
 */
#include "employees/leave/leave.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "settings/company_settings.h"

#include <algorithm>

namespace dufo::leave {

namespace {

// End of the last closed month.
QDate lastClosed(Period obdobi)
{
    // Month 13 is taken to its own last day. For May 2024 the result is 30 April, for January 2024
    // it is 31 December 2023.
    if (obdobi.isThirteenth())
        return obdobi.lastDay();
    return obdobi.firstDay().addDays(-1);
}

// The first snapshot of a period wins. The pointer leads into in.snapshots and holds only while
// that vector is unchanged; on null both callers skip the row.
const Snapshot* snapshotOf(const Input& in, int period)
{
    for (const Snapshot& s : in.snapshots)
        if (s.cobdz == period)
            return &s;
    return nullptr;
}

// Days of the employment in the year: start, end.
std::pair<QDate, QDate> employment(const Employee& e, int year)
{
    QDate s = e.cdatz.isValid() && e.cdatz.year() == year ? e.cdatz : QDate(year, 1, 1);
    QDate f = e.cdatk.isValid() && e.cdatk.year() == year ? e.cdatk : QDate(year, 12, 31);
    // At least one day remains, so employeeFigures never divides by a zero day count.
    if (f < s)
        f = s;
    return {s, f};
}

Decimal sumOf(const Input& in, int component)
{
    Decimal sum;
    for (const YearRow& r : in.rows)
        if (r.dslm == component)
            sum += r.dhod;
    return sum;
}

// The hours come from the row's dates, not from its dhod: weekdays within the row's own period
// times the daily hours of that period's snapshot. A March 2024 row dated 25 February to 5 March
// is clipped to 1-5 March, 3 weekdays, so 24 hours at 8 a day.
Decimal benefitHours(const Input& in, std::initializer_list<int> components)
{
    Decimal sum;
    for (const YearRow& r : in.rows) {
        if (std::find(components.begin(), components.end(), r.dslm) == components.end())
            continue;
        const Snapshot* s = snapshotOf(in, r.dobd);
        if (!s)
            continue;
        const QDate first = Period(r.dobd).firstDay(), last = Period(r.dobd).lastDay();
        // A missing date stands for that edge of the period. Dates wholly outside the period leave
        // `to` before `from`, which weekdays counts as 0.
        const QDate from = std::max(r.datod.isValid() ? r.datod : first, first);
        const QDate to = std::min(r.datdo.isValid() ? r.datdo : last, last);
        sum += Decimal(weekdays(from, to)) * s->chodd;
    }
    return sum;
}

Decimal minOf(const Decimal& a, const Decimal& b) { return a < b ? a : b; }

// Whole weeks of `hours` at `weekly` hours (cut).
int wholeWeeks(const Decimal& hours, const Decimal& weekly)
{
    if (weekly <= 0)
        return 0;
    return int(hours.divide(weekly, 6).floor(0).toInt64());
}

}  // namespace

bool isAgreement(int cpom)
{
    return cpom == 2 || cpom == 3;
}

int weekdays(const QDate& from, const QDate& to)
{
    if (!from.isValid() || !to.isValid() || to < from)
        return 0;
    // Any seven days in a row hold five weekdays, so only the last 0 to 6 days are walked. 1 to 12
    // March 2024 is 12 days: 5 for the full week, then 8, 11 and 12 March, 8 in all. Public
    // holidays count like other weekdays.
    const qint64 days = from.daysTo(to) + 1;
    qint64 count = (days / 7) * 5;
    QDate d = from.addDays((days / 7) * 7);
    for (; d <= to; d = d.addDays(1))
        if (d.dayOfWeek() <= 5)
            ++count;
    return int(count);
}

// Multiplying first and dividing once keeps rounding out of the steps between: 40 weeks, 5 weeks
// of leave and 37.5 hours give 7500 / 52 = 144.23, so 145. A full 52 weeks with 4 and 40 gives
// exactly 160.
Decimal leaveHours(int weeks, int weeksOfLeave, const Decimal& weekly)
{
    // A product of two decimals over 52 is a whole number or at least 1/5200 above one.
    return (Decimal(weeks) * weeksOfLeave * weekly).divide(52, 6).ceil(0);
}

EmployeeFigures employeeFigures(const Input& in)
{
    const Employee& e = in.e;
    const int year = in.obdobi.year();
    EmployeeFigures out;
    out.e = lastClosed(in.obdobi);
    out.weeks = in.dnuDovol;

    const auto [s, f] = employment(e, year);
    out.f = f;
    const qint64 days = s.daysTo(f) + 1;

    // Average weekly hours, the days not yet closed at the current hours.
    Decimal weighted, closedDays;
    // Stays false when no -10 row has a snapshot; the current weekly hours are then taken as they
    // are. Otherwise, with 73 of 365 days closed at 40 hours and 30 hours now, the average is
    // (2920 + 8760) / 365 = 32.
    bool any = false;
    for (const YearRow& r : in.rows) {
        if (r.dslm != -10)
            continue;
        const Snapshot* snap = snapshotOf(in, r.dobd);
        if (!snap)
            continue;
        any = true;
        weighted += r.ddnu * snap->chodt;
        closedDays += r.ddnu;
    }
    out.a = any ? (weighted + (Decimal(days) - closedDays) * e.chodt).divide(Decimal(days), 2) : e.chodt;

    const Decimal m = benefitHours(in, {643});
    const Decimal c = benefitHours(in, {642, 645, 646});
    const Decimal k = benefitHours(in, {641});
    const Decimal w5 = sumOf(in, -5), w4 = sumOf(in, -4), w3 = sumOf(in, -3), w6 = sumOf(in, -6),
                  w2 = sumOf(in, -2), w1 = sumOf(in, -1);
    Decimal o;
    for (const YearRow& r : in.rows)
        if (in.dpres.contains(r.dslm))
            o += r.dhod;

    // w2 stays out of the twelve-week test below but counts towards the entitlement and the hours
    // shown; `o` is taken off the hours shown only.
    const Decimal t = w5 + m + c;
    // Obstacles count once at least 12 weeks' hours are worked.
    const Decimal obstacles = minOf(k + w1, out.a * 20);
    // Exactly one of b and u gets the amount. At an average of 40 the cap is 800 and the threshold
    // 480, so 900 hours of obstacles become 800, in b from 480 hours on and in u below that.
    if (t + w4 + w3 + w6 >= out.a * 12) {
        out.b = obstacles;
        out.u = 0;
    } else {
        out.b = 0;
        out.u = obstacles;
    }

    // The current month belongs to the estimate, as the closed part ends the day before it. For
    // November 2024 and a year-end finish that is 21 + 22 weekdays, 344 hours at 8 a day. In month
    // 13 r stays 0.
    if (!in.obdobi.isThirteenth()) {
        const QDate from = std::max(in.obdobi.firstDay(), s);
        out.r = Decimal(weekdays(from, f)) * e.chodd;
    }

    // Four weeks of employment and four weeks' hours worked, the rest of the year included in
    // the estimate; a year-long employment is no exception.
    out.entitled = days >= 28 && t + w6 + w4 + w3 + w2 + out.r >= e.chodt * 4;

    // Other paid compensations count among the obstacles only.
    out.h = t + w6 + w4 + w3 + w2 - o;
    out.mc = m + c;
    return out;
}

AgreementFigures agreementFigures(const Input& in)
{
    const Employee& e = in.e;
    const int year = in.obdobi.year();
    AgreementFigures out;
    out.e = lastClosed(in.obdobi);
    const QDate jan1(year, 1, 1);
    // Days of the employment up to the end of the last closed month. In January that end lies
    // before 1 January and the count is 0, as it is for a start after that end.
    qint64 j = 0;
    if (!e.cdatz.isValid() || e.cdatz < jan1)
        j = jan1.daysTo(out.e) + 1;
    else if (e.cdatz.year() == year && e.cdatz <= out.e)
        j = e.cdatz.daysTo(out.e) + 1;
    j = std::max<qint64>(j, 0);

    out.g = sumOf(in, -5);
    for (const WageRow& w : in.mesdata)
        if (w.dslm >= 100 && w.dslm <= 199 && !w.dcastka.isZero())
            out.z += w.dhod;
    // 80 hours are four weeks at the fixed 20. Only closed months decide the entitlement; the
    // current month's z enters n2 and v2 alone.
    out.entitled = j >= 28 && out.g >= 80;
    out.n = wholeWeeks(out.g, 20);
    out.v = leaveHours(out.n, in.dnuDovol, 20);
    out.n2 = wholeWeeks(out.g + out.z, 20);
    out.v2 = leaveHours(out.n2, in.dnuDovol, 20);
    if (!in.obdobi.isThirteenth())
        out.monthEnd = in.obdobi.lastDay();
    // v and v2 are filled in even without entitlement, so the stored value has to be chosen
    // separately.
    out.cdovol = out.entitled ? out.v : Decimal(0);
    return out;
}

DialogFigures dialogFigures(const EmployeeFigures& f, int weeksOfLeave, const Decimal& q)
{
    DialogFigures d;
    // tc covers the hours so far, tr adds the estimated rest. With an average of 40, 1000 hours so
    // far, 344 to come and 4 weeks of leave, n is 25 and vo 77, nr is 33 and v 102; the 102 is
    // what gets stored.
    d.tc = f.b + f.h + q;
    d.tr = d.tc + f.r;
    d.n = wholeWeeks(d.tc, f.a);
    d.nr = wholeWeeks(d.tr, f.a);
    if (f.entitled && f.a > 0) {
        d.vo = leaveHours(d.n, weeksOfLeave, f.a);
        d.v = leaveHours(d.nr, weeksOfLeave, f.a);
    }
    d.cdovol = d.v;
    return d;
}

std::optional<Input> readInput(DataSession& session, const Employee& e, Period obdobi)
{
    WorkArea* rok = session.area(QStringLiteral("ROKDATA"));
    WorkArea* oprac = session.area(QStringLiteral("OPRAC"));
    WorkArea* mes = session.area(QStringLiteral("MESDATA"));
    WorkArea* dod = session.area(QStringLiteral("DOD"));
    if (!rok || !oprac || !mes || !dod)
        return std::nullopt;
    Input in;
    in.e = e;
    in.obdobi = obdobi;
    const CompanySettings settings = CompanySettings::read(*dod);
    in.dnuDovol = settings.dnu_dovol;
    in.dpres = settings.dpres;

    const int firstPeriod = Period::of(obdobi.year(), 1).toInt();
    auto num = [](WorkArea& a, QStringView f) { return a.value(f).value_or(Value()).number(); };
    auto date = [](WorkArea& a, QStringView f) { return a.value(f).value_or(Value()).date(); };

    // The employee's rows through a tag on the employee number; each area keeps its order and
    // position.
    auto employeeRows = [&](WorkArea& a, const QString& tag, QStringView field, auto&& visit) {
        const QString order = a.order();
        const qint64 at = a.recno();
        // The tag walk relies on equal numbers lying together and stops at the first other one.
        // Without a tag, or when it cannot be set, every row is read with no order set.
        if (!tag.isEmpty() && a.setOrder(tag)) {
            a.seek(Value(Decimal(e.ccis)));
            for (; !a.eof() && num(a, field) == Decimal(e.ccis); a.skip(1))
                if (!a.isDeleted().value_or(false))
                    visit();
        } else if (a.setOrder(QString())) {
            for (a.goTop(); !a.eof(); a.skip(1))
                if (num(a, field) == Decimal(e.ccis) && !a.isDeleted().value_or(false))
                    visit();
        }
        // The order goes back before the row, so that the area ends on the caller's row under the
        // caller's order. The visitors read the current row and must not move the area.
        a.setOrder(order);
        if (at > 0)
            a.go(at);
    };
    employeeRows(*rok, QStringLiteral("DPRAC"), u"DPRAC", [&] {
        if (num(*rok, u"DOBD").toInt() < firstPeriod)
            return;
        YearRow r;
        r.dobd = num(*rok, u"DOBD").toInt();
        r.dslm = num(*rok, u"DSLM").toInt();
        r.datod = date(*rok, u"DATOD");
        r.datdo = date(*rok, u"DATDO");
        r.dhod = num(*rok, u"DHOD");
        r.ddnu = num(*rok, u"DDNU");
        in.rows.push_back(r);
    });
    employeeRows(*oprac, QStringLiteral("CCIS"), u"CCIS", [&] {
        const int period = num(*oprac, u"COBDZ").toInt();
        if (period >= firstPeriod)
            in.snapshots.push_back({period, num(*oprac, u"CHODT"), num(*oprac, u"CHODD")});
    });
    employeeRows(*mes, QString(), u"DPRAC", [&] {
        in.mesdata.push_back({num(*mes, u"DSLM").toInt(), num(*mes, u"DHOD"), num(*mes, u"DCASTKA")});
    });
    return in;
}

}  // namespace dufo::leave
