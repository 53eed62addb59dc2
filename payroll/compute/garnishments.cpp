// Permanent deductions, supplements and garnishments of one employee's month.
#include "payroll/compute/garnishments.h"

#include "payroll/compute/components.h"
#include "payroll/compute/money.h"
#include "payroll/compute/prac.h"
#include "payroll/compute/rates.h"
#include "platform/value/dates.h"
#include "records/trvdata.h"

#include <algorithm>

namespace dufo {

TrvRow TrvRow::fromRow(const FieldRow& row)
{
    // The typed record does the reading by column name. Its decimal numbers are then narrowed to
    // the integer types used for comparing and sorting.
    const rec::TRVDATA r = rec::fromRow<rec::TRVDATA>(row);
    TrvRow t;
    t.trv_id = r.trv_id;
    t.neplat = r.neplat;
    t.popis = r.popis;
    t.dprac = r.dprac.toInt64();
    t.dstr = r.dstr.toInt();
    t.dslm = r.dslm.toInt();
    t.dnakl = r.dnakl.toInt();
    t.dhod = r.dhod;
    t.ddnu = r.ddnu;
    t.dproc = r.dproc;
    t.dcena = r.dcena;
    t.dcastka = r.dcastka;
    t.dsru = r.dsru;
    t.dsrs = r.dsrs.toInt64();
    t.dsrv = r.dsrv.toInt64();
    t.dsrk = r.dsrk.toInt64();
    t.pocitat = r.pocitat;
    t.trv_typ = r.trv_typ.toInt();
    t.dat_dor = r.dat_dor;
    t.vyz_bezne = r.vyz_bezne;
    t.vyz_nedopl = r.vyz_nedopl;
    t.pohl_zbyt = r.pohl_zbyt;
    t.rucne = r.rucne;
    return t;
}

namespace {

Decimal nonNegative(const Decimal& d) { return d < 0 ? Decimal(0) : d; }
Decimal minOf(const Decimal& a, const Decimal& b) { return a < b ? a : b; }

struct Claim {
    // Points into the caller's rows, so those must outlive the claims.
    const TrvRow* row = nullptr;
    bool takesPart = false;
    Decimal amount;   // the month's amount (stored amount when the row does not take part)
    Decimal arrears;  // the amount paid on the arrears of a maintenance
    // Claim figures, never negative.
    Decimal current() const { return nonNegative(row->vyz_bezne); }
    Decimal owed() const { return nonNegative(row->vyz_nedopl); }
    Decimal remainder() const { return nonNegative(row->pohl_zbyt); }
    int kind() const { return row->trv_typ; }
};

// Amounts taken so far from the first third, the second third and the surplus.
struct Used {
    Decimal s1, s2, sz;
};

// What is taken beyond the second third counts against the surplus.
void book(Used& used, const Decimal& total, const Decimal& t2)
{
    // Fills the second third first and puts the rest on the surplus. With t2 3000, 2500 already
    // used and a total of 1200, 500 goes to s2 and 700 to sz. When maintenance also drew on the
    // first third, sz passes the real surplus. The negative difference then lowers the later
    // available sums by just that draw, so s1 need not change.
    const Decimal fromSecond = minOf(total, nonNegative(t2 - used.s2));
    used.s2 += fromSecond;
    used.sz += total - fromSecond;
}

bool tooSmall(const Decimal& d) { return d < rates::kGarnishmentMinimum; }

// Serves the claims of one kind in order from the available amount (priority and non-priority).
Decimal serveInOrder(std::vector<Claim>& claims, int kind, Decimal available)
{
    Decimal total;
    for (Claim& c : claims) {
        // Claims not reached keep what the first third gave them.
        if (!(available > 0))
            break;
        if (!c.takesPart || c.kind() != kind)
            continue;
        // The amount already given from the first third counts towards the remainder. A claim of
        // 5000 that holds 1000 can get at most 4000 more.
        const Decimal add = minOf(nonNegative(c.remainder() - c.amount), available);
        // The minimum applies to a claim that has nothing yet. A small addition to an amount
        // already granted is still taken.
        if (tooSmall(add) && c.amount.isZero())
            continue;
        c.amount += add;
        available -= add;
        total += add;
    }
    return total;
}

// Shares of the arrears of maintenance. The weight of a row is its current maintenance; when
// the weights of the rows of a pass total 0 the arrears themselves are the weights.
Decimal shareArrears(std::vector<Claim>& claims, Decimal available, const Decimal& vn)
{
    auto hasArrears = [](const Claim& c) {
        return c.takesPart && (c.kind() == kMaintenance || c.kind() == kMaintenanceArrears)
            && c.owed() > 0;
    };
    Decimal arrearsTotal;
    for (const Claim& c : claims)
        if (hasArrears(c))
            arrearsTotal += c.owed();
    // vn holds the current maintenance of the rows with arrears. At 0 it cannot serve as a divisor
    // or a weight, so the arrears take its place.
    const bool byArrears = !(vn > 0);
    auto weight = [&](const Claim& c, bool arrearsWeights) {
        return arrearsWeights ? c.owed() : c.current();
    };
    const Decimal firstTotalWeight = byArrears ? arrearsTotal : vn;

    // First pass: rows whose proportional share reaches their arrears get them whole.
    Decimal taken;
    std::vector<Claim*> rest;
    for (Claim& c : claims) {
        if (!hasArrears(c))
            continue;
        // Compares share and arrears by cross multiplication, without a rounded quotient. With
        // 2000 available, current maintenance of 3000 and 1000 and arrears of 1200 and 900, the
        // first row's share of 1500 covers its 1200. The second row's 500 does not cover 900, so
        // it waits for the second pass, where the 800 left all goes to it.
        const bool reaches = firstTotalWeight > 0
            && weight(c, byArrears) * available >= c.owed() * firstTotalWeight;
        if (reaches) {
            c.arrears = tooSmall(c.owed()) ? Decimal(0) : c.owed();
            taken += c.arrears;
        } else {
            rest.push_back(&c);
        }
    }
    available = nonNegative(available - taken);

    // Second pass: the others share what is left.
    Decimal secondWeight;
    for (const Claim* c : rest)
        secondWeight += c->current();
    // Rows of kind 1 may be the only ones left and may carry no current maintenance, so the
    // weights can total 0 here even when the first pass had some.
    const bool secondByArrears = byArrears || !(secondWeight > 0);
    if (secondByArrears) {
        secondWeight = 0;
        for (const Claim* c : rest)
            secondWeight += c->owed();
    }
    Decimal left = available;
    for (Claim* c : rest) {
        if (!c->arrears.isZero() || !(secondWeight > 0))
            continue;
        // Each share is worked out from the same `available`, not from what earlier rows left, so
        // the order of the rows does not change the proportions. `left` only caps the sum.
        Decimal share = floorQuotient(weight(*c, secondByArrears) * available, secondWeight);
        if (share >= c->owed())
            share = c->owed();
        share = minOf(share, c->owed());
        share = minOf(share, left);
        if (tooSmall(share))
            share = 0;
        c->arrears = share;
        left -= share;
        taken += share;
    }
    return taken;
}

}  // namespace

Decimal nonSeizableAmount(const Decimal& s, int period, int dependants, bool withoutBasic,
                          Decimal* basic, Decimal* perDependant)
{
    Decimal c1, c2;
    // The fractions depend on the period. From the quarters on, s of 16000 gives 12000 for the
    // debtor and 4000 per dependant, so two dependants make 20000. Both parts are cut to two
    // decimals before they are added.
    if (period >= rates::kNonSeizableQuartersFrom) {
        c1 = (s * 3).divide(4, 2);
        c2 = c1.divide(3, 2);
    } else {
        c1 = (s * 2).divide(3, 2);
        c2 = c1.divide(4, 2);
    }
    if (basic)
        *basic = c1;
    if (perDependant)
        *perDependant = c2;
    const Decimal shares = Decimal(dependants) * c2;
    // Only the sum is raised to a whole crown. The basic amount is reported through `basic` even
    // when it is left out here.
    return (withoutBasic ? shares : c1 + shares).ceil(0);
}

Decimal fixedRowAmount(const TrvRow& row, const Decimal& net)
{
    if (row.dproc.isZero())
        return row.dcastka;
    return (row.dproc * net).divide(100, 0);
}

std::vector<std::size_t> trvRowsInOrder(qint64 ccis, std::span<const TrvRow> rows)
{
    // Indexes are sorted instead of rows, so the caller's span stays as it was. The sort is
    // stable: rows equal in all four keys keep their given order, which decides who is served
    // first.
    std::vector<std::size_t> ordered;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].dprac == ccis && !slm::isLifeInsurance(rows[i].dslm) && !rows[i].neplat)
            ordered.push_back(i);
    std::stable_sort(ordered.begin(), ordered.end(), [&](std::size_t x, std::size_t y) {
        const TrvRow& a = rows[x];
        const TrvRow& b = rows[y];
        if (a.pocitat != b.pocitat)
            return !a.pocitat;
        // A row without a valid delivery date goes before the dated ones. Both sides are tested so
        // that the comparison stays a consistent order.
        if (a.dat_dor != b.dat_dor)
            return !a.dat_dor.isValid() || (b.dat_dor.isValid() && a.dat_dor < b.dat_dor);
        if (a.trv_typ != b.trv_typ)
            return a.trv_typ < b.trv_typ;
        return a.dslm < b.dslm;
    });
    return ordered;
}

std::vector<TrvResult> napln_trv(prac& p, std::span<const TrvRow> rows, GarnishmentFigures* figures)
{
    // The net sums of `p` must be final before this runs, and S900 must already hold its starting
    // value, since it is only adjusted here. The steps below depend on their order, as each one
    // draws on what the earlier ones left in `used`.
    PayrollEnv& env = p.env();
    GarnishmentFigures f;

    // 1. Net for garnishment and the non-seizable amount.
    f.n = p.S600 + p.s641 + p.s899 - p.S596;
    f.s = env.dod.ex_zm + env.dod.ex_nnb;
    f.nz = nonSeizableAmount(f.s, p.cobdz.toInt(), p.poc_osob.toInt(), p.ZAKLNEZ_NE, &f.c1, &f.c2);

    // 2. The thirds and the fully seizable surplus.
    const Decimal limit = f.s * rates::kThirdsLimitFactor;
    // Three cases: nothing to seize, a part above the limit, or all within it. With a limit of
    // 24000 and 28000 above the non-seizable amount, t is 24000 and z 4000. With 20000 above it, t
    // is 20000 and z 0.
    if (f.n <= f.nz) {
        f.t = 0;
        f.z = 0;
    } else if (f.n - f.nz > limit) {
        f.t = limit;
        f.z = (f.n - f.nz - limit).ceil(0);
    } else {
        f.t = f.n - f.nz;
        f.z = 0;
    }
    if (f.t > 0) {
        f.t1 = floorQuotient(f.t, 3);
        f.t2 = f.t1;
        // The last third takes what the division leaves, so the three add up to t. It enters no
        // available sum below and serves only as a test for the rule of four.
        f.t3 = f.t - f.t1 - f.t2;
    }

    // 3. The employee's rows in their order.
    std::vector<const TrvRow*> ordered;
    for (std::size_t i : trvRowsInOrder(p.ccis.toInt64(), rows))
        ordered.push_back(&rows[i]);

    // 4. Totals of the rows that take part.
    std::vector<Claim> claims;
    claims.reserve(ordered.size());
    Decimal v, nd, vn, pr, np;
    for (const TrvRow* r : ordered) {
        Claim c;
        c.row = r;
        // A row failing any of these conditions keeps a fixed amount: not in 701 to 799, not
        // computed, set to manual, delivered after the current period, or of a kind outside 0 to
        // 3.
        c.takesPart = slm::isDeduction(r->dslm) && r->pocitat && !r->rucne
            && period::fromDate(r->dat_dor) <= env.obdobi && r->trv_typ >= kMaintenance
            && r->trv_typ <= kNonPriorityClaim;
        if (c.takesPart) {
            switch (c.kind()) {
            case kMaintenance:
                // A row of kind 0 counts its current maintenance and falls through to count its
                // arrears too. Rows of 3000 current with 1200 owed and 2000 current with none give
                // v 5000, nd 1200 and vn 3000.
                v += c.current();
                [[fallthrough]];
            case kMaintenanceArrears:
                if (c.owed() > 0) {
                    nd += c.owed();
                    vn += c.current();
                }
                break;
            case kPriorityClaim:
                pr += c.remainder();
                break;
            case kNonPriorityClaim:
                np += c.remainder();
                break;
            }
            ++f.count;
        } else {
            // The percent is taken from S600, not from the net for garnishment. These amounts do
            // not reduce what the claims can draw.
            c.amount = fixedRowAmount(*r, p.S600);
        }
        claims.push_back(c);
    }

    // 5. The rule of four.
    f.ruleOfFour = f.count >= rates::kRuleOfFourCount
        && (!p.ctyri_n || f.t3 > rates::kRuleOfFourThird);
    // The switch lives in the environment, so the notice appears once while it stays at 1. The
    // rule itself applies either way.
    if (f.ruleOfFour && env.ruleOfFourSwitch() != 1) {
        env.notices.info(QStringLiteral(" ") + p.ccis.toString(0) + QStringLiteral(" ")
                         + p.cpri.trimmed() + QStringLiteral(" ") + p.cjme.trimmed()
                         + QStringLiteral("\n Uplaťňuji pravidlo čtyr exekucí, kde se srazí dvě třetiny !!"));
        env.ruleOfFourSwitch() = 1;
    }

    Used used;

    // 6. The first third, by delivery date, to the claims of kinds 2 and 3.
    for (Claim& c : claims) {
        if (used.s1 >= f.t1)
            break;
        if (!c.takesPart || (c.kind() != kPriorityClaim && c.kind() != kNonPriorityClaim))
            continue;
        // Priority gives no advantage in this third, only the order of the rows. With t1 8000 and
        // claims of 5000 and 6000, the first gets 5000 and the second 3000.
        const Decimal rest = f.t1 - used.s1;
        const Decimal share = rest >= c.remainder() ? c.remainder() : rest;
        used.s1 += share;
        c.amount = tooSmall(share) ? Decimal(0) : share;
        if (c.kind() == kPriorityClaim)
            pr += c.amount;
        else
            np += c.amount;
    }

    // 7. Current maintenance from the second third and the surplus.
    if (v > 0) {
        Decimal available = f.t2 + f.z;
        // The rest of the first third is touched only when the second third and the surplus cannot
        // cover all current maintenance.
        if (available < v)
            available = (f.t1 - used.s1) + f.t2 + f.z;
        Decimal total;
        for (Claim& c : claims) {
            if (!c.takesPart || c.kind() != kMaintenance)
                continue;
            // When the money falls short, it is split in proportion to current maintenance. With
            // 6000 for claims of 6000 and 3000, they get 4000 and 2000.
            Decimal take = available >= v ? c.current()
                                          : floorQuotient(c.current() * available, v);
            if (tooSmall(take))
                take = 0;
            c.amount = take;
            total += take;
        }
        book(used, total, f.t2);
    }

    // 8. Arrears of maintenance.
    if (nd > 0) {
        Decimal available = (f.t2 - used.s2) + (f.z - used.sz);
        if (available < nd)
            available = (f.t1 - used.s1) + (f.t2 - used.s2) + (f.z - used.sz);
        // The sum can be negative after maintenance drew on the first third, hence the floor at 0.
        const Decimal total = shareArrears(claims, nonNegative(available), vn);
        book(used, total, f.t2);
    }

    // 9. Other priority claims.
    if (pr > 0) {
        Decimal available = (f.t2 - used.s2) + (f.z - used.sz);
        if (available < pr)
            available = (f.t1 - used.s1) + (f.t2 - used.s2) + (f.z - used.sz);
        // Returns only what was added here, so the amounts granted from the first third are not
        // booked twice.
        const Decimal total = serveInOrder(claims, kPriorityClaim, available);
        book(used, total, f.t2);
    }

    // 10. Non-priority claims; under the rule of four also from the second third.
    if (np > 0) {
        // Nothing is booked after this step because no later one draws on the thirds.
        Decimal available = (f.t1 - used.s1) + (f.z - used.sz);
        if (f.ruleOfFour)
            available += f.t2 - used.s2;
        if (available > 0)
            serveInOrder(claims, kNonPriorityClaim, available);
    }

    // 11. Result rows.
    std::vector<TrvResult> results;
    for (const Claim& c : claims) {
        const TrvRow& r = *c.row;
        if (slm::isDeduction(r.dslm)) {
            // One maintenance row can give two result rows, the current amount under its own kind
            // and the arrears under kind 1. Amounts of zero give no row.
            if (!c.amount.isZero()) {
                TrvResult out = r;
                out.dcastka = c.amount;
                results.push_back(out);
                p.S900 -= c.amount;
            }
            if (!c.arrears.isZero()) {
                TrvResult out = r;
                out.dcastka = c.arrears;
                out.trv_typ = kMaintenanceArrears;
                results.push_back(out);
                p.S900 -= c.arrears;
            }
        } else if (slm::isSupplementAfterNet(r.dslm) && !c.amount.isZero()) {
            // Supplements never take part as claims, so this amount is always the fixed one.
            TrvResult out = r;
            out.dcastka = c.amount;
            results.push_back(out);
            p.S900 += c.amount;
        }
    }

    if (figures)
        *figures = f;
    return results;
}

}  // namespace dufo
