// Notional insurance bases of agreements to perform a job.
#include "payroll/compute/notional_bases.h"

#include "payroll/compute/rates.h"
#include "records/prac.h"

#include <algorithm>
#include <map>

namespace dufo {

using PracF = rec::PRAC::F;

// Rebuilds the gross and the notional social and health bases of employees from their monthly
// rows, then sets the insurance flags of agreements from the bases of one person's agreements
// together. nacti_fiktz sorts the usable rows, resets the selected employees, sums through addRow
// and stores the sums before it compares them with the limit. fromRow and writeTo carry the values
// between a table row and the structure. The order matters: percentage components need the earlier
// rows, and the flags need the finished bases.
NotionalEmployee NotionalEmployee::fromRow(const FieldRow& prac)
{
    NotionalEmployee e;
    e.ccis = prac.integer(PracF::ccis);
    e.ccish = prac.integer(PracF::ccish);
    e.cpom = static_cast<int>(prac.integer(PracF::cpom));
    e.cpripoc = prac.num(PracF::cpripoc);
    e.hruba = prac.num(PracF::hruba);
    e.fiktz_sp = prac.num(PracF::fiktz_sp);
    e.fiktz_zp = prac.num(PracF::fiktz_zp);
    e.sp_ano = prac.logical(PracF::sp_ano);
    e.zp_ano = prac.logical(PracF::zp_ano);
    return e;
}

// Only the computed fields go back; the number, the link in ccish, the type and the car benefit
// are input and stay as they are in the row.
void NotionalEmployee::writeTo(FieldRow& prac) const
{
    prac.set(PracF::hruba, hruba);
    prac.set(PracF::fiktz_sp, fiktz_sp);
    prac.set(PracF::fiktz_zp, fiktz_zp);
    prac.set(PracF::sp_ano, sp_ano);
    prac.set(PracF::zp_ano, zp_ano);
}

namespace {

struct Sums {
    Decimal gross, sp, zp, base;
};

// One employee's rows must come in ascending component order, because s.base has to hold all the
// 100 to 199 amounts before the first percentage row reads it.
void addRow(Sums& s, const NotionalRow& row, const ComponentLookup& components)
{
    const int n = row.dslm;
    const Decimal& amount = row.dcastka;
    if (n >= 100 && n <= 199)
        s.base += amount;
    auto all = [&](const Decimal& a) {
        s.gross += a;
        s.sp += a;
        s.zp += a;
    };
    const ComponentInfo* info = components ? components(n) : nullptr;
    if (n < 300) {
        all(amount);
    } else if (n < 400) {
        // The percentage replaces the stored amount: 10 % on a base of 20 000 adds 2 000, rounded
        // to whole crowns.
        all(info && info->isPercentOfBase() ? (row.dproc * s.base).divide(100, 0) : amount);
    } else if (n == 410 || n == 400) {
        // severance and the gross itself: nothing
    } else if (n < 440) {
        // The component's own flags decide separately on each of the three sums; a component that
        // cannot be looked up counts in all of them.
        if (info) {
            if (!info->sl_natp)
                s.gross += amount;
            if (info->sl_sp)
                s.sp += amount;
            if (info->sl_zp)
                s.zp += amount;
        } else {
            all(amount);
        }
    } else if (n < 450) {
        all(amount);
    }
}

// the agreements' limit in force now, as the engine computes by it
bool reaches(const Decimal& base)
{
    return base >= rates::current().agreementLimit;
}

}  // namespace

void nacti_fiktz(qint64 employee, std::vector<NotionalEmployee>& employees,
                 std::span<const NotionalRow> rows, const ComponentLookup& components)
{
    auto selected = [employee](qint64 ccis) { return employee == 0 || ccis == employee; };

    // 1. The rows below 450, by employee and component (rows without a component feed nothing).
    std::vector<const NotionalRow*> taken;
    for (const NotionalRow& r : rows)
        if (r.dslm > 0 && r.dslm < 450 && selected(r.dprac))
            taken.push_back(&r);
    // addRow needs the component order, and the reuse of the last iterator below profits from the
    // grouping by employee.
    const auto byEmployeeAndComponent = [](const NotionalRow* a, const NotionalRow* b) {
        return a->dprac != b->dprac ? a->dprac < b->dprac : a->dslm < b->dslm;
    };
    if (!std::is_sorted(taken.begin(), taken.end(), byEmployeeAndComponent))
        std::stable_sort(taken.begin(), taken.end(), byEmployeeAndComponent);

    // 2. Reset.
    std::map<qint64, NotionalEmployee*> byNumber;
    // Unselected employees are indexed too but not reset. The map holds pointers into the vector,
    // so it must not grow or be reordered while they are in use.
    for (NotionalEmployee& e : employees) {
        byNumber[e.ccis] = &e;
        if (!selected(e.ccis))
            continue;
        e.hruba = 0;
        e.fiktz_sp = 0;
        e.fiktz_zp = 0;
        // Other types keep the flags they came with.
        if (e.cpom == rates::cpom::kJobAgreement) {
            e.sp_ano = false;
            e.zp_ano = false;
        }
    }

    // 3. and 4. Sums per employee, stored into the employee.
    std::map<qint64, Sums> sums;
    auto it = sums.end();
    for (const NotionalRow* r : taken) {
        // This also skips a percentage row whose stored amount is zero. An employee with nothing
        // but zero rows gets no entry, so the car benefit does not reach the bases either.
        if (r->dcastka.isZero())
            continue;
        // The rows come by employee: the sums of the last one are usually those wanted.
        if (it == sums.end() || it->first != r->dprac)
            it = sums.find(r->dprac);
        if (it == sums.end()) {
            Sums start;
            auto e = byNumber.find(r->dprac);
            if (e != byNumber.end() && !e->second->cpripoc.isZero()) {
                // The car benefit counts as it will in the insurance: at least the minimum.
                Decimal car = e->second->cpripoc;
                if (car < rates::kCarBenefitMinimum)
                    car = rates::kCarBenefitMinimum;
                // The benefit enters the two insurance bases but not the gross.
                start.sp = car;
                start.zp = car;
            }
            it = sums.emplace(r->dprac, start).first;
        }
        addRow(it->second, *r, components);
    }
    for (const auto& [ccis, s] : sums) {
        auto e = byNumber.find(ccis);
        if (e == byNumber.end())
            continue;
        e->second->hruba = s.gross;
        e->second->fiktz_sp = s.sp;
        e->second->fiktz_zp = s.zp;
    }

    // 5. Flags of agreements.
    auto isAgreement = [](const NotionalEmployee& e) { return e.cpom == rates::cpom::kJobAgreement; };
    if (employee == 0) {
        std::map<qint64, std::pair<Decimal, Decimal>> person;
        for (const NotionalEmployee& e : employees)
            if (isAgreement(e)) {
                // Rows are joined under the number in ccish, or under their own when it is 0:
                // agreement 57 with ccish 12 and agreement 12 itself share the key 12. The totals
                // must be complete before the second loop sets any flag.
                auto& t = person[e.ccish != 0 ? e.ccish : e.ccis];
                t.first += e.fiktz_sp;
                t.second += e.fiktz_zp;
            }
        for (NotionalEmployee& e : employees)
            if (isAgreement(e)) {
                const auto& t = person[e.ccish != 0 ? e.ccish : e.ccis];
                e.sp_ano = reaches(t.first);
                e.zp_ano = reaches(t.second);
            }
        return;
    }

    auto self = byNumber.find(employee);
    if (self == byNumber.end() || !isAgreement(*self->second))
        return;
    // The person's other agreements take part with the bases they already hold, and their flags
    // are left alone.
    NotionalEmployee& me = *self->second;
    auto belongs = [&](const NotionalEmployee& e) {
        if (e.ccis == me.ccis || e.ccish == me.ccis)
            return true;
        // Besides rows that point to this one, the main row and its other dependents belong to the
        // same person. The test for 0 keeps unlinked employees from being joined through an empty
        // ccish.
        return me.ccish != 0 && (e.ccis == me.ccish || e.ccish == me.ccish);
    };
    Decimal sp, zp;
    for (const NotionalEmployee& e : employees)
        if (isAgreement(e) && belongs(e)) {
            sp += e.fiktz_sp;
            zp += e.fiktz_zp;
        }
    // The agreement's own base is enough, so a negative base elsewhere cannot clear the flag: with
    // a limit of 10 000, 11 000 here and -2 000 there still sets it.
    me.sp_ano = reaches(me.fiktz_sp) || reaches(sp);
    me.zp_ano = reaches(me.fiktz_zp) || reaches(zp);
}

}  // namespace dufo
