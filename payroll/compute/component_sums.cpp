// The wage rows of the month summed into the working records.
#include "payroll/compute/component_sums.h"

#include "payroll/compute/components.h"
#include "records/nemdata.h"
#include "records/slm.h"
#include "records/vyplaty.h"

#include <optional>

namespace dufo {

// Trims and uppercases ltyp, so a stored "p " becomes "P" and isPercentOfBase() can compare a
// single character.
ComponentInfo ComponentInfo::fromRow(const FieldRow& row)
{
    const rec::SLM code = rec::fromRow<rec::SLM>(row);
    ComponentInfo c;
    c.ltyp = code.ltyp.trimmed().toUpper();
    c.lsku = code.lsku.toInt();
    c.sl_natp = code.sl_natp;
    c.sl_dp = code.sl_dp;
    c.sl_sp = code.sl_sp;
    c.sl_zp = code.sl_zp;
    return c;
}

bool ComponentInfo::isPercentOfBase() const
{
    // (ltyp == "P", without the call of a general comparison: this is asked for every row)
    return ltyp.size() == 1 && ltyp.front() == u'P' && (lsku == 0 || lsku == 1);
}

// The returned function holds this object's address, so the object must outlive it. The pointer it
// hands out leads into rows and is good only until rows changes; an unknown number gives null.
ComponentLookup MemoryComponents::lookup() const
{
    return [this](int lcis) -> const ComponentInfo* {
        auto it = rows.constFind(lcis);
        return it == rows.constEnd() ? nullptr : &it.value();
    };
}

WageRow WageRow::fromRow(const FieldRow& row)
{
    const rec::VYPLATY v = rec::fromRow<rec::VYPLATY>(row);
    WageRow w;
    w.dprac = v.dprac.toInt64();
    w.dslm = v.dslm.toInt();
    w.datod = v.datod;
    w.datdo = v.datdo;
    w.dhod = v.dhod;
    w.ddnu = v.ddnu;
    w.dproc = v.dproc;
    w.dcastka = v.dcastka;
    return w;
}

// Turns one sickness item into wage rows, so that it can be summed like other rows. The hours come
// from hod_celkem.
std::vector<WageRow> sickPayRows(const FieldRow& nemdata)
{
    using F = rec::NEMDATA::F;
    std::vector<WageRow> rows;
    WageRow item;
    item.dprac = rec::get(nemdata, F::dprac).toInt64();
    item.dslm = rec::get(nemdata, F::dslm).toInt();
    item.datod = rec::get(nemdata, F::datod);
    item.datdo = rec::get(nemdata, F::datdo);
    item.dhod = rec::get(nemdata, F::hod_celkem);
    item.ddnu = rec::get(nemdata, F::ddnu);
    item.dproc = rec::get(nemdata, F::dproc);
    item.dcastka = rec::get(nemdata, F::dcastka);
    rows.push_back(item);
    // Both flags are required for the second row. It carries its own dates and amount but no days,
    // hours or percentage, so the days of the item are not counted twice.
    if (rec::get(nemdata, F::karantena) && rec::get(nemdata, F::izolacka)) {
        WageRow isolation;
        isolation.dprac = item.dprac;
        isolation.dslm = slm::kIsolation;
        isolation.datod = rec::get(nemdata, F::iz_od);
        isolation.datdo = rec::get(nemdata, F::iz_do);
        isolation.dcastka = rec::get(nemdata, F::dcastka_iz);
        rows.push_back(isolation);
    }
    return rows;
}

PracRecord* WorkingRows::find(qint64 ccis)
{
    auto it = rows.find(ccis);
    return it == rows.end() ? nullptr : &it->second;
}

// Builds the row from the employee list and overwrites one that already exists for this number,
// sums included; call find() first, as nacti_slm() does. An unknown employee, or no list at all,
// gives a stop notice and null.
PracRecord* WorkingRows::create(qint64 ccis, PayrollEnv& env, bool inEmployment)
{
    const FieldRow* employee = env.prac ? env.prac->najdi(ccis) : nullptr;
    if (!employee) {
        env.notices.stop(QStringLiteral("Pracovník ") + QString::number(ccis)
                         + QStringLiteral(" není v seznamu."));
        return nullptr;
    }
    PracRecord& r = rows[ccis];
    // The period of the settings row has priority; env.obdobi is used only when that one is 0.
    r = workingRowFromEmployee(*employee, env.dod.dobdz != 0 ? env.dod.dobdz : env.obdobi, inEmployment);
    return &r;
}

namespace {

// Days from the later of the month's first day and `from` to the earlier of its last day and
// `to`, both included; 0 when the range is empty or a date is missing.
int daysInMonth(const PracRecord& r, const QDate& from, const QDate& to)
{
    if (!from.isValid() || !to.isValid() || !r.dat1.isValid() || !r.dat2.isValid())
        return 0;
    const QDate first = from > r.dat1 ? from : r.dat1;
    const QDate last = to < r.dat2 ? to : r.dat2;
    // Both end days count: for March, a row from 27 February to 4 March is cut to 1 to 4 March,
    // and 3 days of difference plus 1 make 4.
    return last < first ? 0 : static_cast<int>(first.daysTo(last)) + 1;
}

// Only ever sets the flag, so a later row with a zero amount does not take it back. A negative
// amount counts as paid too.
void paid(PracRecord& r, const Decimal& amount)
{
    if (!amount.isZero())
        r.vyplata = true;
}

// The money sums of the range step.
enum Sum : unsigned {
    kS100 = 1u << 0,
    kS200 = 1u << 1,
    kS400 = 1u << 2,
    kS490p = 1u << 3,
    kS495 = 1u << 4,
    kS496 = 1u << 5,
    kS410 = 1u << 6,
    kS600p = 1u << 7,
    kPripl = 1u << 8,
    kNedopl = 1u << 9,
};
constexpr unsigned kBases = kS495 | kS496;

// Which sums the rows of a range feed; each of them marks the month as paid when it has an amount.
// Other income feeds what its code-list row says, and these sums without one.
struct RangeSums {
    ComponentRange range;
    unsigned sums;
};
// Ranges without an entry, such as life insurance and the unpaid days, feed none of these sums and
// are dealt with in the switch of addWageRow().
constexpr RangeSums kRangeSums[] = {
    {ComponentRange::BaseWage, kS100 | kS400 | kBases},
    {ComponentRange::Compensation, kS200 | kS400 | kBases},
    {ComponentRange::Supplement, kS400 | kBases},
    {ComponentRange::CarBenefit, kS490p | kBases},
    {ComponentRange::Severance, kS410 | kS600p},
    {ComponentRange::OtherIncome, kS490p | kBases},
    {ComponentRange::TaxedOnly, kS490p | kBases},
    {ComponentRange::Benefit, kPripl},
    {ComponentRange::Deduction, kNedopl},
    {ComponentRange::AfterNet, kPripl},
};

// An empty result differs from 0: with 0 the row enters no sum but still marks the month as paid,
// with an empty result that step is skipped entirely.
std::optional<unsigned> sumsOf(ComponentRange range)
{
    for (const RangeSums& s : kRangeSums)
        if (s.range == range)
            return s.sums;
    return std::nullopt;
}

struct SumField {
    Sum sum;
    Decimal PracRecord::*field;
};
constexpr SumField kSumFields[] = {
    {kS100, &PracRecord::S100},   {kS200, &PracRecord::S200},   {kS400, &PracRecord::S400},
    {kS490p, &PracRecord::S490p}, {kS495, &PracRecord::S495},   {kS496, &PracRecord::S496},
    {kS410, &PracRecord::S410},   {kS600p, &PracRecord::S600p}, {kPripl, &PracRecord::pripl},
    {kNedopl, &PracRecord::nedopl},
};

// One amount may go to several fields: a base wage row of 1000 raises S100, S400, S495 and S496 by
// 1000 each.
void feed(PracRecord& r, unsigned sums, const Decimal& amount)
{
    for (const SumField& f : kSumFields)
        if (sums & f.sum)
            r.*(f.field) += amount;
}

// The day, hour and amount counters that a row of each company role feeds.
struct RoleCounters {
    // A null member pointer means that the role does not keep that counter.
    ComponentRole role;
    Decimal PracRecord::*days;
    bool wholeDays;  // the whole days of the row only
    Decimal PracRecord::*hours;
    Decimal PracRecord::*amount;
};
constexpr RoleCounters kRoleCounters[] = {
    {ComponentRole::Holiday, &PracRecord::dovolm, false, &PracRecord::dovolmh, &PracRecord::kcdovol},
    {ComponentRole::PaidOutHoliday, &PracRecord::dovolp, false, &PracRecord::dovolph, &PracRecord::kcdovolp},
    {ComponentRole::PublicHoliday, &PracRecord::svatm, false, &PracRecord::svatmh, &PracRecord::kcsvat},
    {ComponentRole::UnpaidLeave, &PracRecord::neplacd, true, &PracRecord::neplach, nullptr},
    {ComponentRole::Absence, &PracRecord::neomld, true, &PracRecord::neomlh, nullptr},
    {ComponentRole::Obstacle, &PracRecord::prekd, true, &PracRecord::prekh, &PracRecord::kcprek},
    {ComponentRole::OtherCompensation, &PracRecord::nahod, false, &PracRecord::nahoh, &PracRecord::kcnaho},
    {ComponentRole::SicknessWithDays, nullptr, false, nullptr, &PracRecord::kcnemoc},
    {ComponentRole::SicknessAmount, nullptr, false, nullptr, &PracRecord::kcnemoc},
};

}  // namespace

// Adds one row to the employee's record. The row is not const because a percentage supplement gets
// its computed amount written back. Such a supplement uses S100 as summed so far, so the
// employee's base wage rows have to come before it.
void addWageRow(WageRow& row, PracRecord& r, bool currentMonth, const ComponentRoles& roles,
                const ComponentLookup& components)
{
    const int n = row.dslm;
    const Decimal& days = row.ddnu;
    // (the whole days and the hours only for the rows that count them)
    const auto wholeDays = [&row] { return row.ddnu.trunc(0); };
    // A row without hours is converted from its days: 2 days at a chodd of 7.5 give 15 hours.
    const auto hours = [&row, &r] { return row.dhod.isZero() ? row.ddnu * r.chodd : row.dhod; };

    const ComponentRole role = componentRole(n, roles);
    for (const RoleCounters& c : kRoleCounters) {
        if (c.role != role)
            continue;
        if (c.days)
            r.*(c.days) += c.wholeDays ? wholeDays() : days;
        if (c.hours)
            r.*(c.hours) += hours();
        if (c.amount)
            r.*(c.amount) += row.dcastka;
    }
    // Counted from the dates and limited to the month, not taken from ddnu; a row with a missing
    // date adds 0.
    if (role == ComponentRole::SicknessWithDays)
        r.dny_nem += daysInMonth(r, row.datod, row.datdo);

    const ComponentRange range = componentRange(n);
    switch (range) {
    case ComponentRange::Unpaid80:
        r.dny_80 += wholeDays();
        break;
    case ComponentRange::Unpaid81:
        r.dny_81 += wholeDays();
        break;
    case ComponentRange::Absence88:
        r.dny_88 += wholeDays();
        break;
    case ComponentRange::LifeInsurance:
        if (!row.dcastka.isZero()) {
            if (n == slm::kExemptLifeInsurance)
                r.s470 += row.dcastka;
            else
                r.s471 += row.dcastka;
            r.vyplata = true;
        }
        break;
    default:
        break;
    }

    if (std::optional<unsigned> sums = sumsOf(range)) {
        const ComponentInfo* info = nullptr;
        // Recomputed for the current month only; other months keep the stored amount. With S100 at
        // 20000 and dproc 10 the amount becomes 2000. This has to happen before feed(), which adds
        // the new amount.
        if (range == ComponentRange::Supplement && currentMonth && components && (info = components(n))
            && info->isPercentOfBase())
            row.dcastka = (row.dproc * r.S100).divide(100, 0);
        // The flags of the code-list row replace the default set. With sl_dp and sl_sp set and the
        // other two clear, the amount enters S600p, S490p and S495 but not S496.
        if (range == ComponentRange::OtherIncome && components && (info = components(n)))
            sums = (info->sl_natp ? 0u : kS600p) | (info->sl_dp ? kS490p : 0u) | (info->sl_sp ? kS495 : 0u)
                | (info->sl_zp ? kS496 : 0u);
        // 790, 791, 890 and 891 count as paid but enter no sum.
        if (n == 790 || n == 791)
            *sums &= ~kNedopl;
        if (n == 890 || n == 891)
            *sums &= ~kPripl;
        feed(r, *sums, row.dcastka);
        paid(r, row.dcastka);

        // Days and hours count as worked only for base wage numbers from 100 up that the company
        // has not assigned to a paid absence.
        if (range == ComponentRange::BaseWage && n >= 100 && !roles.isPaidAbsence(n)) {
            r.odprd += days;
            r.odprh += row.dhod;
        }
        if (n == slm::kSickCompensation)
            r.s641 += row.dcastka;
        if (n == slm::kTaxRefund)
            r.s899 += row.dcastka;
    }

    // Assigned, not added, so repeating it after each row keeps sdpp equal to the running S400.
    if (r.cpom == 3)
        r.sdpp = r.S400;
}

// Adds up the rows whose range feeds S400: base wage, compensation and supplements. Amounts are
// taken as they stand, so percentage supplements must have been computed before.
Decimal grossOf(std::span<const WageRow> rows)
{
    Decimal gross;
    for (const WageRow& row : rows)
        if (const std::optional<unsigned> sums = sumsOf(componentRange(row.dslm)); sums && (*sums & kS400))
            gross += row.dcastka;
    return gross;
}

// Works through the rows in the order given, which addWageRow() relies on for percentage
// supplements. Employees not yet in prac_v are added on the way.
void nacti_slm(std::span<WageRow> rows, bool currentMonth, WorkingRows& prac_v, PayrollEnv& env,
               const ComponentLookup& components)
{
    for (WageRow& row : rows) {
        PracRecord* r = prac_v.find(row.dprac);
        if (!r)
            r = prac_v.create(row.dprac, env, false);
        // create() has already given its own notice; this one names the step. The row is skipped
        // and the remaining ones are still summed.
        if (!r) {
            env.notices.stop(QStringLiteral("NACTI_SLM - nenašel pracovníka ")
                             + QString::number(row.dprac) + QStringLiteral(" v PRAC_V."));
            continue;
        }
        addWageRow(row, *r, currentMonth, env.roles, components);
    }
}

}  // namespace dufo
