// Average hourly earnings from the stored rows of closed months.
#include "payroll/averages/averages.h"

#include "platform/value/dates.h"
#include "platform/value/period.h"
#include "routines/calendar.h"

#include <algorithm>
#include <set>

namespace dufo {

// Codes a quarter as year * 10 + quarter: May 2024 gives 20242. Codes therefore compare in time
// order. Months outside 1 to 9, including 13, count as quarter 4.
int vrat_q(int p)
{
    const int m = Period(p).month();
    const int q = m >= 1 && m <= 3 ? 1 : m >= 4 && m <= 6 ? 2 : m >= 7 && m <= 9 ? 3 : 4;
    return Period(p).year() * 10 + q;
}

// Plain addition works within a year, 20242 to 20243; after the fourth quarter the year moves on,
// 20244 to 20251.
int add_q(int q)
{
    return q % 10 >= 4 ? (q / 10 + 1) * 10 + 1 : q + 1;
}

// 20243 gives month (3 - 1) * 3 + 1 = 7, so 1 July 2024.
QDate quarterFirstDay(int q)
{
    return QDate(q / 10, (q % 10 - 1) * 3 + 1, 1);
}

QDate quarterLastDay(int q)
{
    return lastDayOfMonth(q / 10, q % 10 * 3);
}

// Counts the days from Monday to Friday on which the range and the employment overlap, times the
// hours a day. An invalid date leaves its side unlimited by the employment, and an empty overlap
// gives 0. Public holidays on weekdays are counted too.
Decimal vrat_fond(const AverageEmployee& e, const QDate& first, const QDate& last)
{
    QDate from = first, to = last;
    if (e.cdatz.isValid() && (!from.isValid() || e.cdatz > from))
        from = e.cdatz;
    if (e.cdatk.isValid() && (!to.isValid() || e.cdatk < to))
        to = e.cdatk;
    if (!from.isValid() || !to.isValid() || to < from)
        return 0;
    int weekdays = 0;
    // Whole weeks at once, then the days left.
    const qint64 days = from.daysTo(to) + 1;
    // Any seven consecutive days hold five weekdays, whatever day they start on. 1 January to 31
    // March 2024 is 91 days, 13 weeks, so 65 weekdays with none left for the loop; at 8 hours a
    // day that makes 520.
    weekdays += static_cast<int>(days / 7) * 5;
    for (QDate d = from.addDays(days / 7 * 7); d <= to; d = d.addDays(1))
        if (d.dayOfWeek() <= 5)
            ++weekdays;
    return Decimal(weekdays) * e.chodd;
}

// The pointer leads into `components` and lasts only while that container is unchanged. Null means
// the component has no rule, which callers must test.
const AverageComponent* AverageRules::component(int n) const
{
    const auto it = components.constFind(n);
    return it == components.constEnd() ? nullptr : &*it;
}

bool AverageRules::isCompensation(int n) const
{
    // A role left at 0 would otherwise match rows whose component number is 0.
    if (n == 0)
        return false;
    return n == roles.ddov || n == roles.dsva || n == roles.dpren || n == roles.ddovp
        || roles.isOtherCompensation(n);
}

bool AverageRules::isTimeWage(int n) const
{
    return n >= 100 && n <= 200 && !isCompensation(n);
}

// Twelve months with both ends included: June 2024 gives July 2023 to June 2024.
std::pair<int, int> vypprumWindow(int p)
{
    return {period::addMonths(p, -11), p};
}

namespace {

// Hours of a time-wage row: its hours, or its days times the hours a day.
Decimal rowHours(const StoredRow& r, const Decimal& chodd)
{
    return r.dhod.isZero() ? r.ddnu * chodd : r.dhod;
}

}  // namespace

// Expects `p` to be the last month of a quarter, since the months counted are `p` and the two
// before it. Hours and bonuses are read from the wider window of vypprumWindow(), so `rows` has to
// reach back that far.
std::vector<QuarterAverage> vypprum(int p, const std::vector<AverageEmployee>& employees,
                                    const std::vector<StoredRow>& rows, const AverageRules& rules)
{
    const int m1 = period::addMonths(p, -2), m2 = period::addMonths(p, -1);
    const QDate d1 = period::firstDay(m1), d2 = period::lastDay(p);
    const int q = vrat_q(p);
    const auto [from, to] = vypprumWindow(p);

    // 1. The employees of the quarter.
    std::map<qint64, QuarterAverage> out;
    // Holds pointers into `employees`, which stays untouched during the call.
    std::map<qint64, const AverageEmployee*> who;
    for (const AverageEmployee& e : employees) {
        // Of several records with one number, the first that meets the condition is used.
        if (!podminka({e.cpom, e.cvyr, e.cdatz, e.cdatk}, d1, d2) || out.contains(e.ccis))
            continue;
        QDate s = e.cdatz.isValid() && e.cdatz > d1 ? e.cdatz : d1;
        const QDate end = e.cvyr && e.cdatk.isValid() && e.cdatk < d2 ? e.cdatk : d2;
        // Keeps the span from turning negative, so celkdny is at least 1.
        if (s > end)
            s = end;
        QuarterAverage a;
        a.ccis = e.ccis;
        a.chodd = e.chodd;
        a.celkdny = Decimal(static_cast<qint64>(s.daysTo(end) + 1));
        out[e.ccis] = a;
        who[e.ccis] = &e;
    }

    // 4. Hours of time wages per employee and quarter over the twelve months.
    std::map<std::pair<qint64, int>, Decimal> hours;
    for (const StoredRow& r : rows) {
        if (r.dobd < from || r.dobd > to || !rules.isTimeWage(r.dslm))
            continue;
        const AverageComponent* c = rules.component(r.dslm);
        // An excluded component adds 0 but still creates the entry, which is why the bonus step
        // tests for hours above zero and not just for an entry.
        hours[{r.dprac, vrat_q(r.dobd)}] += c && c->prumer_ne ? Decimal(0) : r.dhod;
    }

    // 5. and 6. Bonuses for longer periods: the share of this quarter, cut by the hours worked
    // short of the fund.
    std::map<qint64, Decimal> fund;
    for (const StoredRow& r : rows) {
        if (r.dobd < from || r.dobd > to)
            continue;
        const AverageComponent* c = rules.component(r.dslm);
        if (!c || c->odmena_obd < 2 || c->prumer_ne || !who.contains(r.dprac))
            continue;
        // A bonus of 12000 counts as 6000 a quarter with odmena_obd 2, and as 3000 with any higher
        // value.
        const int quarters = c->odmena_obd == 2 ? 2 : 4;
        const Decimal part = r.dcastka.divide(quarters, 0);
        bool covers = false;
        // The share applies to the quarter of payment and those that follow: paid in 20244 over
        // two quarters, it covers 20244 and 20251.
        for (int i = 0, k = vrat_q(r.dobd); i < quarters; ++i, k = add_q(k))
            covers = covers || k == q;
        const auto h = hours.find({r.dprac, q});
        if (!covers || h == hours.end() || !(h->second > 0))
            continue;
        auto f = fund.find(r.dprac);
        // The fund is worked out once per employee, on the first bonus that needs it.
        if (f == fund.end())
            f = fund.emplace(r.dprac, vrat_fond(*who[r.dprac], d1, d2)).first;
        // A part of 3000 with 390 hours worked of a fund of 520 gives 2250. The division cannot
        // meet a zero fund: hours are above zero here, and a fund below them takes the full part.
        const Decimal share = h->second > f->second ? part : (part * h->second).divide(f->second, 0);
        out[r.dprac].odmena_kc += share;
    }

    // 7. The months of the quarter: counted wages and hours.
    for (const StoredRow& r : rows) {
        // Index of the month within the quarter; -1 drops rows of the other months in the window.
        const int m = r.dobd == m1 ? 0 : r.dobd == m2 ? 1 : r.dobd == p ? 2 : -1;
        const auto it = out.find(r.dprac);
        if (m < 0 || it == out.end())
            continue;
        QuarterAverage& a = it->second;
        const AverageComponent* c = rules.component(r.dslm);
        // Longer-period bonuses numbered 300 to 399 leave the month's wages in full, because their
        // share of the quarter comes back through odmena_kc.
        const bool excluded = c && (c->prumer_ne || (r.dslm >= 300 && r.dslm <= 399 && c->odmena_obd >= 2));
        const ComponentRoles& roles = rules.roles;
        // Component 400 is the base from which the others are taken. The chain subtracts a row
        // once at most, even if it fits several branches: 30000 less a compensation of 2000 and an
        // excluded 5000 leaves 23000.
        if (r.dslm == 400)
            a.kch[m] += r.dcastka;
        else if (r.dslm != 0
                 && (r.dslm == roles.ddov || r.dslm == roles.dsva || r.dslm == roles.dpren || r.dslm == roles.ddovp))
            a.kch[m] -= r.dcastka;
        else if (excluded)
            a.kch[m] -= r.dcastka;
        else if (roles.isOtherCompensation(r.dslm))
            a.kch[m] -= r.dcastka;
        // Separate from the chain above, as it collects hours. A row with no hours but 2 days at 8
        // hours a day adds 16.
        if (rules.isTimeWage(r.dslm))
            a.hod[m] += rowHours(r, a.chodd);
    }

    // 8. The average.
    std::vector<QuarterAverage> result;
    for (auto& [ccis, a] : out) {
        // Wages of 69000 and bonus shares of 2250 over 475 hours give 150.00. Without hours there
        // is no division, and the employee still appears in the result, which is ordered by
        // employee number.
        const Decimal h = a.hod[0] + a.hod[1] + a.hod[2];
        if (!h.isZero())
            a.cpruh = (a.kch[0] + a.kch[1] + a.kch[2] + a.odmena_kc).divide(h, 2);
        result.push_back(a);
    }
    return result;
}

// Starts three quarters before the quarter of `p1`, because a bonus spread over four quarters and
// paid that early still reaches it: May 2024 gives July 2023. Ends with the whole quarter of `p2`,
// as bonus shares depend on the hours of full quarters.
std::pair<int, int> hodinovyPrumerWindow(int p1, int p2)
{
    const int y1 = Period(p1).year(), q1 = vrat_q(p1) % 10;
    const Period from = q1 == 1   ? Period::of(y1 - 1, 4)
                        : q1 == 2 ? Period::of(y1 - 1, 7)
                        : q1 == 3 ? Period::of(y1 - 1, 10)
                                  : Period::of(y1, 1);
    const int q2 = vrat_q(p2);
    return {from.toInt(), Period::of(q2 / 10, q2 % 10 * 3).toInt()};
}

OneAverage hodinovy_prumer(const AverageEmployee& e, int p1, int p2, const std::vector<StoredRow>& all,
                           const AverageRules& rules)
{
    OneAverage result;
    const auto [from, to] = hodinovyPrumerWindow(p1, p2);
    // Pointers into `all`, valid for the length of the call.
    std::vector<const StoredRow*> rows;
    for (const StoredRow& r : all)
        if (r.dprac == e.ccis && r.dobd >= from && r.dobd <= to)
            rows.push_back(&r);

    // 3. Hours of time wages a month and a quarter.
    std::map<int, Decimal> monthHours, quarterHours;
    for (const StoredRow* r : rows) {
        const AverageComponent* c = rules.component(r->dslm);
        if ((c && c->prumer_ne) || !rules.isTimeWage(r->dslm))
            continue;
        const Decimal h = rowHours(*r, e.chodd);
        monthHours[r->dobd] += h;
        quarterHours[vrat_q(r->dobd)] += h;
    }
    // Looks up without inserting, so asking about a quarter with no hours adds no entry.
    auto hoursOf = [&](int q) {
        const auto it = quarterHours.find(q);
        return it == quarterHours.end() ? Decimal(0) : it->second;
    };

    // 4. Bonuses spread over the quarters they are paid for, cut by the hours short of the fund.
    std::map<int, Decimal> quarterShare;
    for (const StoredRow* r : rows) {
        const AverageComponent* c = rules.component(r->dslm);
        if (!c || c->odmena_obd <= 0 || c->prumer_ne)
            continue;
        // Value 2 spreads over two quarters, 3 over four, and other positive values stay in the
        // quarter of payment.
        const int n = c->odmena_obd == 2 ? 2 : c->odmena_obd == 3 ? 4 : 1;
        const int q0 = vrat_q(r->dobd);
        // One threshold, taken from the quarter of payment, serves every quarter the bonus covers;
        // it is 0 when that quarter has no hours.
        const Decimal h0 = hoursOf(q0).isZero() ? Decimal(0) : pracd_q(e, q0);
        for (int i = 0, q = q0; i < n; ++i, q = add_q(q)) {
            const Decimal h = hoursOf(q);
            Decimal share;
            // 12000 over four quarters gives 3000 where the hours exceed h0; with 400 hours
            // against 500 it gives 12000 * 400 / (4 * 500) = 2400. A quarter without hours gets
            // nothing.
            if (h > h0)
                share = r->dcastka.divide(n, 0);
            else if (!h.isZero() && !h0.isZero())
                share = (r->dcastka * h).divide(Decimal(n) * h0, 0);
            quarterShare[q] += share;
        }
    }

    // 5. Each quarter's share over its months by their hours; the last month with hours takes
    // what is left, so that the share is given out whole.
    for (const auto& [q, share] : quarterShare) {
        const Decimal hq = hoursOf(q);
        // Avoids dividing by zero below; months without hours are likewise left out, so the last
        // one listed can take the remainder.
        if (hq.isZero())
            continue;
        std::vector<int> months;
        for (int k = 0; k < 3; ++k) {
            const int month = Period::of(q / 10, (q % 10 - 1) * 3 + 1 + k).toInt();
            const auto it = monthHours.find(month);
            if (it != monthHours.end() && !it->second.isZero())
                months.push_back(month);
        }
        Decimal given;
        for (std::size_t k = 0; k < months.size(); ++k) {
            // If 1000 is split over three equal months and the first two round to 333, the last
            // takes 334.
            const Decimal part = k + 1 == months.size() ? share - given
                                                        : (share * monthHours[months[k]]).divide(hq, 0);
            result.shares[months[k]] += part;
            given += part;
        }
    }

    // 6. to 8. The months of the range.
    Decimal amount, hours;
    for (int p = p1; p != 0 && p <= p2; p = period::next(p)) {
        MonthAverage m;
        m.obdobi = p;
        // Lookups by find() leave a month without hours or share at its defaults; it still gets
        // its line in the result.
        if (const auto it = monthHours.find(p); it != monthHours.end())
            m.hodiny = it->second;
        if (const auto it = result.shares.find(p); it != result.shares.end())
            m.do_podil = it->second;
        for (const StoredRow* r : rows) {
            if (r->dobd != p)
                continue;
            const AverageComponent* c = rules.component(r->dslm);
            // The order matters, as a row counts in the first group it fits. A bonus with
            // prumer_ne goes to nepocitat and not to delsi_obd, matching step 4, which spreads
            // none of it.
            if (r->dslm == 400)
                m.hruba += r->dcastka;
            else if (rules.isCompensation(r->dslm))
                m.nahrady += r->dcastka;
            else if (c && c->prumer_ne)
                m.nepocitat += r->dcastka;
            else if (c && c->odmena_obd > 0)
                m.delsi_obd += r->dcastka;
        }
        // The bonus leaves in the month it was paid and returns as that month's share: 30000 -
        // 2000 - 6000 - 0 + 1500 = 23500.
        m.castka = m.hruba - m.nahrady - m.delsi_obd - m.nepocitat + m.do_podil;
        amount += m.castka;
        hours += m.hodiny;
        result.months.push_back(m);
    }
    // Divides the totals of the range instead of averaging monthly averages, so months weigh by
    // their hours. With no hours the average keeps its default.
    if (hours > 0)
        result.average = amount.divide(hours, 2);
    return result;
}

}  // namespace dufo
