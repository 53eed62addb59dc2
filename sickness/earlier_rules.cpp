// The sick-pay items of the rules of 2004 and 2008.
#include "sickness/earlier_rules.h"

#include "sickness/session_tables.h"

#include "payroll/compute/rates.h"
#include "platform/value/dates.h"
#include "records/nemdata.h"
#include "records/prum1.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::sickness {

namespace b = rates::sick_before_2009;

namespace {

constexpr int kSickness = 610;
constexpr int kCare = 611;
constexpr int kMaternity = 621;
// Decimals kept in the two quotients, the daily average and the unworked share of the first day;
// rounding to whole crowns comes later.
constexpr int kShareDecimals = 10;

Decimal up(const Decimal& v) { return v.ceil(0); }

QString periodText(int p)
{
    return QStringLiteral("%1/%2").arg(period::year(p), 4, 10, QLatin1Char('0')).arg(period::month(p), 2, 10, QLatin1Char('0'));
}

}  // namespace

// Both bases come out in whole crowns. With l1 = 550 an average of 500.40 stays below the limit:
// 90 % of it is 450.36, which goes up to 451, and the full average goes up to 501.
ReducedBases reducedBases(const Decimal& average, const Decimal& l1, const Decimal& l2)
{
    if (average <= l1)
        return {up(b::kBase90 * average), up(average)};
    // An average above l2 is cut to l2, so both bases stop growing there: with l1 = 500, l2 = 700
    // and an average of 900, 200 crowns count as lying above the first limit. The same reduced
    // part goes into both bases, which are rounded once, after the sum.
    const Decimal counted = average <= l2 ? average : l2;
    const Decimal above = b::kAboveLimit * (counted - l1);
    return {up(b::kBase90 * l1 + above), up(l1 + above)};
}

nemoc::nemoc(AppState& app, DataSession& session) : app_(app), session_(session)
{
    n_obd = settingsOf(session).dobdz;
    n_dat1 = period::firstDay(n_obd);
    n_dat2 = period::lastDay(n_obd);
    n_datod = n_datdo = n_dat1;
}

WorkArea* nemoc::area(const char* alias) const { return openArea(session_, alias); }

// Relies on lonePerson_, which prepocet sets from the employee's row before it counts the days;
// until then the ordinary limit applies.
int nemoc::careLimit() const { return lonePerson_ ? b::kCareDaysAlone : b::kCareDays; }

void nemoc::prumer()
{
    if (n_mala_org)
        return;
    n_prum = 0;
    // Periods are numbers of the form YYYYMM, so taking off 100 goes back one year: for 200803 the
    // range is 200703 to 200802.
    const int from = n_obd - 100, to = period::previous(n_obd);
    vq_proc& vq = *app_.vq;
    vq.wait(QStringLiteral("Počítám průměr za období ") + periodText(from) + QStringLiteral(" - ") + periodText(to));
    WorkArea* prum1 = emptyResultSet<rec::PRUM1>(session_, QStringLiteral("PRUM1"));

    std::vector<rec::PRUM1> months;
    Decimal amount, days;
    // Rows are grouped by comparison with the last month added, so those of one period have to
    // come next to each other; a period met again later would get a second entry in PRUM1. The
    // totals do not depend on the order.
    for (const StoredBase& r : storedBases(session_, n_prac, from, to, false)) {
        if (months.empty() || months.back().obdobi.toInt() != r.dobd) {
            rec::PRUM1 m;
            m.obdobi = r.dobd;
            months.push_back(m);
        }
        rec::PRUM1& m = months.back();
        // The divisor is the days employed less the days sick and unpaid: 31 employed, 5 sick and
        // 2 unpaid give 24, with 7 in nemocdny.
        if (r.dslm == kDaysEmployed) {
            days += r.ddnu;
            m.celkdny += r.ddnu;
            m.dny += r.ddnu;
        } else if (r.dslm == kDaysSickness || r.dslm == kDaysUnpaid) {
            days -= r.ddnu;
            m.nemocdny += r.ddnu;
            m.dny -= r.ddnu;
        } else if (r.dslm == kBase) {
            amount += r.dcastka;
            m.zaklad += r.dcastka;
        }
    }
    // The totals are already complete, so the average is computed even when PRUM1 could not be
    // opened.
    if (prum1) {
        for (const rec::PRUM1& m : months)
            rec::append(*prum1, m);
        prum1->goTop();
    }
    n_prumcas = amount;
    n_prumdny = days;
    // Absences can bring the days to zero or below; the average is then 0 instead of a division by
    // zero.
    n_prum = days > 0 ? amount.divide(days, kShareDecimals) : Decimal(0);
    n_prump = n_prum;
    vq.wait(QString());
}

bool nemoc::nacti(std::uint32_t recno)
{
    WorkArea* nem = area("NEMDATA");
    if (!nem)
        return false;
    rec::NEMDATA r;
    const bool ok = rec::read(r, *nem);
    // A given recno is not gone to: the fields come from the current row, and the number is kept
    // as the row that uloz will write. The caller has to stand on that row already.
    n_precn = recno ? recno : (ok && nem->recno() > 0 ? std::uint32_t(nem->recno()) : 0);
    n_obd = r.dobd.toInt();
    n_dat1 = period::firstDay(n_obd);
    n_dat2 = period::lastDay(n_obd);
    n_prac = r.dprac.toInt64();
    n_jmp = r.djmp;
    n_slm = r.dslm.toInt();
    n_sln = r.dsln;
    n_datod = r.datod;
    n_datdo = r.datdo;
    n_ukon = r.ukon;
    n_cislo = r.dcislo;
    n_dnu = r.ddnu;
    n_dnu_plac = r.ddnu_plac;
    n_prum = r.dprum;
    n_prump = r.dprump;
    n_castka = r.dcastka;
    n_datzapl = r.datzapl;
    n_zaplat = r.dzaplat;
    n_pokrac = r.dpokrac;
    n_pokrd = r.dpokrd.toInt();
    n_hodp = r.dhodp;
    n_datzod = r.datzod;
    n_datzdo = r.datzdo;
    n_prumcas = r.prumcas;
    n_prumdny = r.prumdny;
    pr_uraz = r.pr_uraz;
    n_novy = r.dnovy;
    return ok;
}

bool nemoc::uloz()
{
    WorkArea* nem = area("NEMDATA");
    if (!nem)
        return false;
    using F = rec::NEMDATA::F;
    // Fields left out of the patch keep their stored values, so a save in small-organisation mode
    // does not wipe the amounts, averages and pay range of an existing row.
    rec::Patch<rec::NEMDATA> p;
    p.set(F::dobd, n_obd).set(F::dprac, n_prac).set(F::djmp, n_jmp).set(F::dslm, n_slm).set(F::dsln, n_sln);
    p.set(F::datod, n_datod).set(F::datdo, n_datdo).set(F::ukon, n_ukon).set(F::dcislo, n_cislo);
    p.set(F::ddnu, n_dnu).set(F::pr_uraz, pr_uraz).set(F::dnovy, n_novy);
    if (!n_mala_org) {
        p.set(F::ddnu_plac, n_dnu_plac).set(F::dprum, n_prum).set(F::dprump, n_prump).set(F::dcastka, n_castka);
        p.set(F::datzapl, n_datzapl).set(F::dzaplat, n_zaplat).set(F::dpokrac, n_pokrac).set(F::dpokrd, n_pokrd);
        p.set(F::dhodp, n_hodp).set(F::datzod, n_datzod).set(F::datzdo, n_datzdo);
        p.set(F::prumcas, n_prumcas).set(F::prumdny, n_prumdny);
    }
    // The number is checked against the table before the move to it; 0 or a number past the last
    // row leads to an append.
    const bool existing = n_precn >= 1 && n_precn <= nem->recordCount() && nem->go(n_precn) && !nem->eof();
    const bool ok = existing ? rec::replace(*nem, p) : rec::append(*nem, p);
    if (!ok || !writeNow(*nem))
        return false;
    // Remembering the row makes the next uloz of this object replace it instead of appending a
    // second one.
    if (nem->recno() > 0)
        n_precn = std::uint32_t(nem->recno());
    return true;
}

void nemoc::prepocet()
{
    // Days of the illness in the period; one that has not ended runs to the period's end.
    if ((n_datdo.isValid() && n_datdo < n_dat1) || (n_datod.isValid() && n_datod > n_dat2)) {
        n_dnu = 0;
    } else {
        // The end is written back into n_datdo, so a later uloz stores the clipped date and not
        // the one entered.
        if (!n_ukon || !n_datdo.isValid() || n_datdo > n_dat2)
            n_datdo = n_dat2;
        const QDate from = n_datod.isValid() && n_datod > n_dat1 ? n_datod : n_dat1;
        // Both end days count, hence the 1: from the 10th to the 12th is three days.
        n_dnu = Decimal(from.daysTo(n_datdo) + 1);
    }
    if (n_mala_org)
        return;

    // Uses n_prum as it stands, so prumer or nacti has to fill it first.
    const CompanySettings cs = settingsOf(session_);
    const ReducedBases bases = reducedBases(n_prum, cs.dmaxz, cs.dmaxzh);
    n_vz90 = bases.vz90;
    n_vz100 = bases.vz100;

    // The range to pay and the order of its days.
    if (n_zaplat) {
        if (!n_datzod.isValid() || n_datzod < n_datod)
            n_datzod = n_datod;
        // An ended illness also ends the pay range; for one still open the entered end is left
        // alone.
        if (n_ukon && n_datzdo.isValid() && n_datzdo > n_datdo)
            n_datzdo = n_datdo;
    }
    // A missing end, or one before the start, leaves a range of one day.
    if (!n_datzdo.isValid() || n_datzdo < n_datzod)
        n_datzdo = n_datzod;
    // count adds to these totals, so they start from zero on each call; otherwise a second
    // recalculation would double the days.
    n_dnu_plac = 0;
    n_cas25 = n_cas60 = n_cas66 = n_cas69 = n_cas72 = n_cas691 = 0;
    n_dnu0 = n_dnu25 = n_dnu60 = n_dnu66 = n_dnu69 = n_dnu72 = n_dnu691 = 0;
    if (!n_zaplat) {
        n_castka = 0;
        return;
    }
    // Number of illness days before the range. With 5 days carried over, an illness from the 1st
    // and pay from the 4th, it is 5 + 3 = 8, and the first day paid is counted as the 9th.
    int order = n_pokrac && n_pokrd > 0 ? n_pokrd : 0;
    if (n_datzod > n_datod)
        order += int(n_datod.daysTo(n_datzod));
    if (n_datzod.daysTo(n_datzdo) > b::kMaxRangeDays) {
        app_.vq->wait(QStringLiteral("Více než 366 dnů - to nepočítám !!!"), 5000);
        return;
    }

    const std::optional<rec::PRAC> p = employeeOf(session_, n_prac);
    lonePerson_ = p && p->cosam;
    const Decimal daily = p ? p->chodd : Decimal(0);
    // A first day partly worked counts the part not worked.
    Decimal firstDayShare = 1;
    // With a daily time of 8 hours and 2 hours worked, the share is 0.75. More hours than the
    // daily time leave the share at 1.
    if (!n_hodp.isZero() && n_hodp <= daily)
        firstDayShare = (daily - n_hodp).divide(daily, kShareDecimals).normalized();

    // The rates have to be ready before the day loop. Other components leave after them with
    // n_castka untouched, which keeps a typed amount.
    rates();
    if (n_slm != kSickness && n_slm != kCare && n_slm != kMaternity)
        return;
    n_castka = 0;
    for (QDate d = n_datzod; d <= n_datzdo; d = d.addDays(1)) {
        ++order;
        if (n_slm == kMaternity)
            count(n_dnu691, n_cas691);  // every day from the 100 % base, in both rules
        else
            countDay(order, d, firstDayShare, n_hodp > 0);
    }
    // paidDays knows sickness and care and gives 0 for maternity, whose days are taken straight
    // from their single count.
    n_dnu_plac = n_slm == kMaternity ? n_dnu691 : paidDays();
}

void nemoc::rates()
{
    // Rounding up is done on the daily rate, before the days are added: a base of 451 at 25 % is
    // 112.75, so each whole day adds 113.
    n_cas25 = up(b::k25 * n_vz90);
    n_cas69 = up(b::k69 * n_vz90);
    n_cas691 = up(b::k69 * n_vz100);
}

// The day count and the amount move together; a rate of 0 records a day without changing the
// amount.
void nemoc::count(Decimal& days, const Decimal& rate)
{
    days += 1;
    n_castka += rate;
}

void nemoc::countDay(int k, const QDate&, const Decimal& firstDayShare, bool)
{
    switch (n_slm) {
    case kSickness:
        // Only order 1 can be a part day, so a range that continues an illness starts with a whole
        // day. A share of 0.75 at a rate of 113 gives 84.75, rounded down to 84.
        if (k == 1 && firstDayShare != 1) {
            n_dnu25 += firstDayShare;
            n_castka += (n_cas25 * firstDayShare).floor(0);
        } else if (k <= b::kLowDays) {
            count(n_dnu25, n_cas25);
        } else if (k <= b::kBase90Days) {
            count(n_dnu69, n_cas69);
        } else {
            count(n_dnu691, n_cas691);
        }
        break;
    case kCare:
        // Days past the limit enter no count and no amount. The same test picks the counter and
        // the rate, which keeps the two in step.
        if (k <= careLimit())
            count(k <= b::kBase90Days ? n_dnu69 : n_dnu691, k <= b::kBase90Days ? n_cas69 : n_cas691);
        break;
    default:
        break;
    }
}

Decimal nemoc::paidDays() const
{
    switch (n_slm) {
    case kSickness: return n_dnu25 + n_dnu69 + n_dnu691;
    case kCare: return n_dnu69 + n_dnu691;
    default: return 0;
    }
}

void nemoc2008::rates()
{
    n_cas25 = 0;
    n_cas60 = up(b::k60 * n_vz90);
    n_cas66 = up(b::k66 * n_vz90);
    n_cas69 = up(b::k69 * n_vz90);
    n_cas72 = up(b::k72 * n_vz90);
    n_cas691 = up(b::k69 * n_vz100);
    // Rates the component does not use are set back to 0: sickness keeps 25, 60, 66 and 72 %, care
    // keeps 60 %, and maternity keeps 69 % of n_vz100.
    switch (n_slm) {
    case kSickness:
        n_cas25 = up(b::k25 * n_vz90);
        n_cas69 = n_cas691 = 0;
        break;
    case kCare:
        n_cas66 = n_cas69 = n_cas72 = n_cas691 = 0;
        break;
    case kMaternity:
        n_cas60 = n_cas66 = n_cas69 = n_cas72 = 0;
        break;
    default:
        break;
    }
}

void nemoc2008::countDay(int k, const QDate& d, const Decimal&, bool hoursOnFirstDay)
{
    switch (n_slm) {
    case kSickness: {
        const bool firstWorked = k == 1 && hoursOnFirstDay;
        // The order of the tests matters. The first looks at the date of the day itself, the
        // second at the start of the illness, and a low day that fits neither falls through to the
        // 60 % band. A first day with hours worked goes whole into n_dnu0 in the 25 % and 60 %
        // bands, without the share that the older rules use.
        if (k <= b::kLowDays && d < b::kUnpaidBefore)
            count(n_dnu0, 0);
        else if (k <= b::kLowDays && n_datod >= b::kLowRateFrom)
            firstWorked ? count(n_dnu0, 0) : count(n_dnu25, n_cas25);
        else if (k <= b::k60Days)
            firstWorked ? count(n_dnu0, 0) : count(n_dnu60, n_cas60);
        else if (k <= b::k66Days)
            count(n_dnu66, n_cas66);
        else
            count(n_dnu72, n_cas72);
        break;
    }
    case kCare:
        if (k <= careLimit())
            count(n_dnu60, n_cas60);
        break;
    default:
        break;
    }
}

Decimal nemoc2008::paidDays() const
{
    switch (n_slm) {
    case kSickness: return n_dnu60 + n_dnu66 + n_dnu72;
    case kCare: return n_dnu60;
    default: return 0;
    }
}

}  // namespace dufo::sickness
