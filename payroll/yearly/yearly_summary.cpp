// The yearly summary of one employee (generuj_rdp1).
#include "payroll/yearly/yearly_summary.h"

#include "platform/value/dates.h"
#include "platform/value/period.h"

#include <algorithm>
#include <map>
#include <set>

namespace dufo {

namespace {

// Adds an amount to the sum its code belongs to. Codes 400 to 439 all go into zaklad, and 410 is
// counted in s410 as well: 500 under 410 raises both by 500. Codes 501 and 551 go to sleva_sp and
// slv_65_sp, and a code not listed, such as 440, is dropped without notice.
void add(Rdp1Row& r, int n, const Decimal& a)
{
    if (n >= 400 && n <= 439) {
        r.zaklad += a;
        if (n == 410)
            r.s410 += a;
        return;
    }
    switch (n) {
    case 460: r.s460 += a; break;
    case 493: r.s493 += a; break;
    case 494: r.s494 += a; break;
    case 495: r.s495 += a; break;
    case 496: r.s496 += a; break;
    case 497: r.s497 += a; break;
    case 498: r.s498 += a; break;
    case 500: r.s500 += a; break;
    case 501: r.sleva_sp += a; break;
    case 510: r.s510 += a; break;
    case 550: r.s550 += a; break;
    case 551: r.slv_65_sp += a; break;
    case 560: r.s560 += a; break;
    case 571: r.s571 += a; break;
    case 579: r.s579 += a; break;
    case 580: r.s580 += a; break;
    case 590: r.s590 += a; break;
    case 591: r.s591 += a; break;
    case 592: r.s592 += a; break;
    case 596: r.s596 += a; break;
    default: break;
    }
}

bool endedBefore(const Snapshot& s, int p)
{
    // The month of leaving still counts as employed: an end date in March 2023 gives 202303, which
    // is not before 202303 but is before 202304. Without a valid date the employment has not
    // ended.
    return s.cdatk.isValid() && period::fromDate(s.cdatk) < p;
}

}  // namespace

Rdp1Result generuj_rdp1(qint64 employee, int year, std::span<const Snapshot> snapshots,
                        std::span<const SummaryInput> rows, const SnapshotLookup& find)
{
    Rdp1Result out;
    if (employee == 0)
        return out;

    // Collects employments whose CCISH points to this employee under another number. The set drops
    // the repeats from month to month and yields the numbers in ascending order.
    std::set<qint64> further;
    for (const Snapshot& s : snapshots)
        if (Period(s.cobdz).year() == year && (s.ccis == employee || s.ccish == employee) && s.ccis != employee)
            further.insert(s.ccis);
    out.further.assign(further.begin(), further.end());
    if (!further.empty()) {
        QString text = QStringLiteral("Další pracovní poměry: ");
        for (qint64 n : further)
            text += QLatin1Char(' ') + QString::number(n);
        out.messages << text;
    }

    // The key of period and employment sorts the result, whatever order the input rows come in.
    std::map<std::pair<int, qint64>, Rdp1Row> byMonth;
    for (const SummaryInput& in : rows) {
        if (Period(in.dobd).year() != year || (in.dprac != employee && !further.contains(in.dprac)))
            continue;
        const auto key = std::make_pair(in.dobd, in.dprac);
        auto it = byMonth.find(key);
        if (it == byMonth.end()) {
            Rdp1Row r;
            r.dprac = in.dprac;
            r.dobd = in.dobd;
            // The lookup is made only when a month's row is first created, so a missing snapshot
            // is reported once per month and employment. Such a row keeps its default flags and
            // its amounts are still summed. An empty find counts as a missing snapshot.
            if (const Snapshot* s = find ? find(in.dobd, in.dprac) : nullptr) {
                r.dprach = s->ccish;
                r.czdan = s->czdan;
                r.cpom = s->cpom;
                r.cpzamslsp = s->cpzamslsp;
                r.cpduchslsp = s->cpduchslsp;
                r.cpzachsp = s->cpzachsp;
                r.cpsp_iv = s->cpsp_iv;
                r.cpom_sp = s->cpom_sp;
                r.cpom_zp = s->cpom_zp;
                r.cpom_sd = s->cpom_sd;
                r.m_rozsah = s->m_rozsah;
                // Pay after the employment ended counts as without a declaration.
                if (endedBefore(*s, in.dobd))
                    r.czdan = 1;
                // A declaration signed on the main employment covers the further one.
                const qint64 main = in.dprac != employee ? employee : s->ccish;
                // Runs after the check for an ended employment and can reverse it: a further
                // employment that ended in 202303 but is paid in 202304 gets 1 above, then 0 here
                // if the main one still lasts with CZDAN 0. A main number of 0 means there is none
                // to look up.
                if (main != 0)
                    if (const Snapshot* m = find(in.dobd, main); m && !endedBefore(*m, in.dobd) && m->czdan == 0)
                        r.czdan = 0;
            } else {
                out.messages << QStringLiteral("Nenašel záznam pracovníka %1 za období %2 v OPRAC")
                                    .arg(in.dprac)
                                    .arg(period::format(in.dobd));
            }
            it = byMonth.emplace(key, r).first;
        }
        // Amounts are added for each input row, the first of a month included, because the row
        // made above starts with empty sums.
        add(it->second, in.dslm, in.dcastka);
    }
    for (auto& [key, r] : byMonth)
        out.rows.push_back(r);
    return out;
}

}  // namespace dufo
