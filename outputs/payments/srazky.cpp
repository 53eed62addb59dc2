// The payment items of a period from PRAC0 and VYPLATY, with the company's bank data of DOD and
// the insurers' and funds' of POJ.

#include "outputs/payments/srazky.h"

#include "outputs/panel/tiskv.h"
#include "payroll/compute/rates.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/index/collation.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <tuple>

namespace dufo::outputs {

namespace {

// Used where a VYPLATY row has DSRK 0, and only for the SR and VY items; the merged items keep a
// KONS of 0 as DOD or POJ gives it.
constexpr qint64 kDefaultConstant = 138;

// Whole units upwards: 120.01 becomes 121, 120.00 stays.
Decimal up(const Decimal& x) { return x.ceil(0); }

// What the items need from one PRAC0 row. A default-made one also serves rows whose employee isn't
// found, so the zero and false defaults matter.
struct Employee {
    int cpom = 0, cpoj = 0, cdpppoj = 0;
    bool cpzamslsp = false, cpzachsp = false, cpsp_iv = false, cpduchslsp = false, cvyu = false;
    qint64 cdppvar = 0, cdppspe = 0, cvar = 0, cspe = 0;
    QString cuct, name;
};

// Together with the kind code and the specific number these three form the merge key, so a
// difference in any of them splits an item.
struct Payee {
    QString ucet;
    qint64 vars = 0, kons = 0;
};

// One POJ row. Health insurers (by CPOJ) and pension funds (by CDPPPOJ) are looked up in the same
// map by JCIS.
struct Fund {
    Payee bank;
    QString jnaz;
};

// The settings row: the payees' bank data and the switches.
struct Company {
    Payee sp, dp, ds, duch, oo;
    int odb_slm = 0, dvypl_vst = 0;
    qint64 dvypl_vsp = 0;
    bool sp26_11 = false;
    Decimal sp09_msl;
};

// Null means the error is already set in the session, so a caller only has to return.
WorkArea* need(DataSession& s, const char* alias)
{
    WorkArea* a = s.area(QString::fromLatin1(alias));
    if (!a)
        s.setError(QStringLiteral("Tabulka %1 není otevřena.").arg(QString::fromLatin1(alias)));
    return a;
}

// The first row of an employee number wins; later ones are skipped.
QHash<qint64, Employee> readEmployees(WorkArea& prac0)
{
    QHash<qint64, Employee> out;
    Table& t = prac0.table();
    // The fields are read by position below, f[0] to f[15], so this list and the reads have to
    // change together.
    const FieldSet f(t, {"CCIS", "CPOM", "CPOJ", "CDPPPOJ", "CPZAMSLSP", "CPZACHSP", "CPSP_IV", "CPDUCHSLSP", "CVYU",
                         "CDPPVAR", "CDPPSPE", "CVAR", "CSPE", "CUCT", "CPRI", "CJME"});
    scanRows(t, [&](std::uint32_t, const RecordView& r) {
        const qint64 ccis = r.integer(f[0]);
        if (out.contains(ccis))
            return;
        Employee e;
        e.cpom = int(r.integer(f[1]));
        e.cpoj = int(r.integer(f[2]));
        e.cdpppoj = int(r.integer(f[3]));
        e.cpzamslsp = r.logical(f[4]);
        e.cpzachsp = r.logical(f[5]);
        e.cpsp_iv = r.logical(f[6]);
        e.cpduchslsp = r.logical(f[7]);
        e.cvyu = r.logical(f[8]);
        e.cdppvar = r.integer(f[9]);
        e.cdppspe = r.integer(f[10]);
        e.cvar = r.integer(f[11]);
        e.cspe = r.integer(f[12]);
        e.cuct = r.text(f[13]).trimmed();
        e.name = r.text(f[14]).trimmed() + QLatin1Char(' ') + r.text(f[15]).trimmed();
        out.insert(ccis, e);
    });
    return out;
}

// Keyed by JCIS, the first row of a number being kept.
QHash<int, Fund> readFunds(WorkArea& poj)
{
    QHash<int, Fund> out;
    Table& t = poj.table();
    const FieldSet f(t, {"JCIS", "JUCT", "JVAR", "JKON", "JNAZ"});
    scanRows(t, [&](std::uint32_t, const RecordView& r) {
        const int jcis = int(r.integer(f[0]));
        if (!out.contains(jcis))
            out.insert(jcis, {{r.text(f[1]).trimmed(), r.integer(f[2]), r.integer(f[3])}, r.text(f[4]).trimmed()});
    });
    return out;
}

Company readCompany(WorkArea& dod)
{
    Company c;
    Table& t = dod.table();
    // The first fifteen names stand in threes (account, VARS, KONS), because payee(i) reads i, i +
    // 1 and i + 2. A field put between them would shift every later payee and the switches from
    // f[15] on.
    const FieldSet f(t, {"DUCTS",     "DVARS",     "DKONS",     "DUCTD",   "DVARD",   "DKOND",    "DUCTDS",
                         "DVARDS",    "DKONDS",    "DUCT_DUCH", "DVAR_DUCH", "DKON_DUCH", "DUCT_OO", "DVAR_OO",
                         "DKON_OO",   "ODB_SLM",   "DVYPL_VST", "DVYPL_VSP", "SP26_11", "SP09_MSL"});
    // The callback can't stop the scan, so the flag lets only the first row through. An empty
    // table leaves every payee blank and every switch off.
    bool first = true;
    scanRows(t, [&](std::uint32_t, const RecordView& r) {
        if (!first)
            return;
        first = false;
        auto payee = [&](int i) { return Payee{r.text(f[i]).trimmed(), r.integer(f[i + 1]), r.integer(f[i + 2])}; };
        c.sp = payee(0);
        c.dp = payee(3);
        c.ds = payee(6);
        c.duch = payee(9);
        c.oo = payee(12);
        c.odb_slm = int(r.integer(f[15]));
        c.dvypl_vst = int(r.integer(f[16]));
        c.dvypl_vsp = r.integer(f[17]);
        c.sp26_11 = r.logical(f[18]);
        c.sp09_msl = r.num(f[19]);
    });
    return c;
}

// SLEVY_SP may be absent without an error. Nullopt means no reduction, while a row of the period
// holding 0 is still a reduction, to a base of 0.
std::optional<Decimal> reducedBase(DataSession& s, int period)
{
    WorkArea* slevy = s.area(QStringLiteral("SLEVY_SP"));
    if (!slevy)
        return std::nullopt;
    std::optional<Decimal> out;
    Table& t = slevy->table();
    const FieldSet f(t, {"OBDOBI", "SP_SNIZVZZ"});
    scanRows(t, [&](std::uint32_t, const RecordView& r) {
        if (!out && r.integer(f[0]) == period)
            out = r.num(f[1]);
    });
    return out;
}

// A code and a number in two characters, blank when 0 ("Z11", "Z 7", "Z  ").
QString coded(QChar letter, int n)
{
    // The Z codes are read back into a number in paymentItems, so the digits must stay directly
    // after the letter.
    return QString(letter) + (n == 0 ? QStringLiteral("  ") : QString::number(n).rightJustified(2).right(2));
}

// The working items, merged by kind code and bank data in the order they first came.
class Merged {
public:
    // Amounts are summed unrounded. The description isn't part of the key: the one given last
    // stays on the item.
    void add(const QString& typ, const Payee& p, qint64 spec, const Decimal& amount, const QString& popis)
    {
        const auto key = std::make_tuple(typ, p.ucet, p.vars, p.kons, spec);
        auto it = index_.find(key);
        if (it == index_.end()) {
            // The index stores a position in items_, not a pointer, since push_back may move the
            // items.
            it = index_.emplace(key, items_.size()).first;
            items_.push_back({typ, p.ucet, p.vars, p.kons, spec, 0, Decimal(), popis});
        }
        PaymentItem& item = items_[it->second];
        item.cast += amount;
        item.popis = popis;
    }
    // Rounds each sum once, not its parts: 100.40 twice gives 201, where rounding each would give
    // 202. The items are moved out, so this is called once, after the last add().
    std::vector<PaymentItem> rounded()
    {
        for (PaymentItem& i : items_)
            i.cast = up(i.cast);
        return std::move(items_);
    }

private:
    std::map<std::tuple<QString, QString, qint64, qint64, qint64>, std::size_t> index_;
    std::vector<PaymentItem> items_;
};

}  // namespace

// The branches run from the oldest period to the newest and each returns, so every test relies on
// the earlier ones having failed. The notice is cleared first and stays None for periods up to
// 201906, even when a reduction or isolation sum is present.
Decimal employerShare(const EmployerShareInput& in, const SocialSums& s, ShareNotice* notice)
{
    if (notice)
        *notice = ShareNotice::None;
    const int year = in.period / 100;
    const rates::Rates& r = rates::at(in.period);
    const Decimal& general = r.socialEmployer;
    // A period without a rate of its own for executives or for refunding employers falls back to
    // the general one.
    const Decimal& executive = r.socialExecutives ? *r.socialExecutives : general;
    const Decimal& refunding = r.socialRefunding ? *r.socialRefunding : general;
    // Rounded on its own before it is subtracted; only some of the branches from 2009 to 2014 use
    // it.
    const Decimal refund = up(s.compensation * r.compensationRefund);
    if (year <= 2008)
        return up(s.total() * general);
    // 2009 and 2010: the two bases are rounded separately, so the result can be one unit above
    // rounding their sum.
    if (year <= 2010)
        return up(s.others * general) + up(s.executives * executive) - refund;
    // In 2011 the refund is taken off only with the SP26_11 switch, which also puts the others on
    // the refunding rate; executives keep theirs either way.
    if (year == 2011)
        return in.sp26_11 ? up(s.others * refunding) + up(s.executives * executive) - refund
                          : up(s.others * general) + up(s.executives * executive);
    // 2012 to 2014: executives and others share one rate again, and the switch decides between the
    // two rates.
    if (year <= 2014)
        return in.sp26_11 ? up(s.total() * refunding) - refund : up(s.total() * general);
    if (in.period <= 201906)
        return up(s.total() * general);
    // The reduced base replaces the whole total, the rescuers' and risky-work parts included, and
    // takes precedence over isolation compensation.
    if (in.reduced) {
        if (notice)
            *notice = ShareNotice::Reduced;
        return up(*in.reduced * general);
    }
    // The compensation comes off the share itself, not off the base, so the result can fall below
    // 0; paymentItems then warns and adds no item.
    if (!s.isolation.isZero()) {
        if (notice)
            *notice = ShareNotice::Isolation;
        return up(s.total() * general) - up(s.isolation);
    }
    // The special bases leave the general one before their own rates apply. Of a total of 100000
    // with 20000 for rescuers and 10000 for risky work, 70000 is charged at the general rate. Each
    // part is rounded up separately.
    return up((s.total() - s.rescuer - s.category) * general) + up(s.rescuer * r.rescuerRate())
        + up(s.category * r.riskyWorkRate());
}

// Works in two passes over the same rows: the first collects the sums and merges the insurance,
// tax, pension and union items, the second adds one item per creditor deduction or net pay. The
// employer's share falls between them, as it needs the complete sums.
std::optional<std::vector<PaymentItem>> paymentItems(tiskv& panel)
{
    DataSession& s = panel.session;
    // Each table is asked for only if the one before was found, so the session's error names the
    // first missing one and poj is null when any is missing.
    WorkArea* vyplaty = need(s, "VYPLATY");
    WorkArea* prac0 = vyplaty ? need(s, "PRAC0") : nullptr;
    WorkArea* dod = prac0 ? need(s, "DOD") : nullptr;
    WorkArea* poj = dod ? need(s, "POJ") : nullptr;
    if (!poj)
        return std::nullopt;
    const int period = panel.obdobi;
    const rates::Rates& periodRates = rates::at(period);
    const QHash<qint64, Employee> staff = readEmployees(*prac0);
    const QHash<int, Fund> funds = readFunds(*poj);
    const Company co = readCompany(*dod);
    // Rows of an employee not in PRAC0 still count in the first pass, with this blank record;
    // their health insurance goes under the code "Z  ".
    const Employee nobody;
    auto fund = [&](int n) {
        const auto it = funds.constFind(n);
        return it == funds.constEnd() ? nullptr : &*it;
    };

    // VYPLATY is copied once because both passes need it. The creditor comes from DSRU, DSRV and
    // DSRK.
    struct Row {
        qint64 dprac;
        int dslm;
        Decimal amount;
        Payee creditor;
        qint64 dsrs;
    };
    std::vector<Row> rows;
    {
        Table& t = vyplaty->table();
        const FieldSet f(t, {"DPRAC", "DSLM", "DCASTKA", "DSRU", "DSRV", "DSRK", "DSRS"});
        if (!scanRows(t, [&](std::uint32_t, const RecordView& r) {
                rows.push_back({r.integer(f[0]), int(r.integer(f[1])), r.num(f[2]),
                                {r.text(f[3]).trimmed(), r.integer(f[4]), r.integer(f[5])}, r.integer(f[6])});
            })) {
            s.setError(t.lastError());
            return std::nullopt;
        }
    }

    // Components 497, 641 and 651 only feed these sums and reach the items through the
    // computations after the loop.
    SocialSums sums;
    Merged merged;
    const QString sp = QStringLiteral("SP"), spText = QStringLiteral("Sociální pojištění");
    for (const Row& r : rows) {
        const auto found = staff.constFind(r.dprac);
        const Employee& e = found == staff.constEnd() ? nobody : *found;
        const int c = r.dslm;
        const Decimal& a = r.amount;
        auto health = [&](const Decimal& amount) {
            const Fund* ins = fund(e.cpoj);
            merged.add(coded(QLatin1Char('Z'), e.cpoj), ins ? ins->bank : Payee{}, 0, amount,
                       QStringLiteral("Zdravotní pojištění"));
        };
        // One base can count several times: always in executives or others, and besides that in
        // the discount, the rate group and the pensioners' sum.
        if (c == 497) {
            (e.cpom == rates::cpom::kExecutive ? sums.executives : sums.others) += a;
            if (e.cpzamslsp)
                sums.discount += a;
            // At most one special rate per row, so employerShare can subtract both special bases
            // from the total without taking one twice.
            switch (rates::employerSocialRate(e.cpzachsp, e.cpsp_iv, periodRates)) {
            case rates::EmployerSocialRate::Rescuer: sums.rescuer += a; break;
            case rates::EmployerSocialRate::RiskyWork: sums.category += a; break;
            case rates::EmployerSocialRate::Basic: break;
            }
            if (e.cpduchslsp)
                sums.pensioner += a;
        } else if (c == 550 || c == 790 || c == 794 || c == 795) {
            merged.add(sp, co.sp, 0, a, spText);
        } else if (c == 551) {
            merged.add(sp, co.sp, 0, -a, spText);
        } else if (c == 555 || c == 792 || c == 892) {
            merged.add(QStringLiteral("DS"), co.duch, 0, c == 892 ? -a : a, QStringLiteral("Důchodové spoření"));
        } else if ((c >= 610 && c <= 639) || c == 890 || c == 894 || c == 895 || (c == 501 && period < 202302)) {
            // Component 501 lowers the item row by row only before 202302; from that period the
            // discount is computed once from the sum, after the loop.
            merged.add(sp, co.sp, 0, -a, spText);
        } else if (c == 641) {
            sums.compensation += a;
        } else if (c == 651) {
            sums.isolation += a;
        } else if (c == 510 || c == 560 || c == 791 || c == 796) {
            health(a);
        } else if (c == 891 || c == 896) {
            health(-a);
        } else if (c == 590 || c == 592 || c == 799) {
            merged.add(QStringLiteral("DP"), co.dp, 0, a, QStringLiteral("Záloha na DP ze ZČ"));
        } else if (c == 596 || c == 899 || c == 897) {
            merged.add(QStringLiteral("DP"), co.dp, 0, -a, QStringLiteral("Záloha na DP ze ZČ"));
        } else if (c == 591 || c == 798 || c == 898) {
            merged.add(QStringLiteral("DS"), co.ds, 0, c == 898 ? -a : a, QStringLiteral("Srážková DP"));
        } else if (c == 460) {
            const Fund* f = fund(e.cdpppoj);
            // Account and KONS are the fund's, VARS and SPEC the employee's, so contributions to
            // one fund stay apart wherever those numbers differ.
            merged.add(coded(QLatin1Char('D'), e.cdpppoj), {f ? f->bank.ucet : QString(), e.cdppvar, f ? f->bank.kons : 0},
                       e.cdppspe, a,
                       f ? QStringLiteral("Penz.připoj. ") + f->jnaz : QStringLiteral("Penz.připojištění"));
        } else if (co.odb_slm != 0 && c == co.odb_slm) {
            // The union component is a setting, 0 meaning none. It is tested last, so a number
            // already handled above, such as 460, never arrives here.
            merged.add(QStringLiteral("OO"), co.oo, 0, a, QStringLiteral("Příspěvek OO"));
        }
    }

    ShareNotice shareNotice = ShareNotice::None;
    const Decimal share = employerShare({period, co.sp26_11, reducedBase(s, period)}, sums, &shareNotice);
    if (shareNotice == ShareNotice::Reduced)
        panel.app.vq->warning(QStringLiteral("Uplatňujete snížení vyměřovacího zakl. zaměstnavatele (Antivirus C), prosím "
                                             "zkontrolujte výši SP!"), QStringLiteral("Informace"));
    else if (shareNotice == ShareNotice::Isolation)
        panel.app.vq->warning(QStringLiteral("Uplatňujete u pracovníků Kompenzaci-IZOLAČKA, prosím zkontrolujte výši SP!"),
                              QStringLiteral("Informace"));
    // A share of exactly 0 adds nothing and shows no message.
    if (share.sign() > 0)
        merged.add(sp, co.sp, 0, share, spText);
    else if (share.sign() < 0)
        panel.app.vq->warning(QStringLiteral("SP vychází záporně (Kompenzaci-IZOLAČKA)!"), QStringLiteral("Informace"));
    // Applies to this one period only, with the amount set in DOD.
    if (period == 200908 && !co.sp09_msl.isZero())
        merged.add(sp, co.sp, 0, -co.sp09_msl, spText);
    // Shown for any period with a discount base, though only from 202302 is an amount computed
    // from it below.
    if (!sums.discount.isZero())
        panel.app.vq->warning(QStringLiteral("Uplatňujete u pracovníků slevu na sociáním pojištení, prosím zkontrolujte výši "
                                             "SP s přehledem PVPOJ25!"), QStringLiteral("Informace"));
    if (!sums.pensioner.isZero())
        panel.app.vq->warning(QStringLiteral("Uplatňujete slevu na sociáním pojištení 6.5% st.důch, prosím zkontrolujte výši "
                                             "SP s přehledem PVPOJ25!"), QStringLiteral("Informace"));
    // The discount is rounded up before it is taken off: 1000.40 lowers the item by 1001.
    if (period >= 202302 && !sums.discount.isZero())
        merged.add(sp, co.sp, 0, -up(sums.discount * periodRates.socialEmployerDiscount), spText);

    // Has to follow the last merged.add(), since it empties the collection.
    std::vector<PaymentItem> items = merged.rounded();
    for (PaymentItem& i : items)
        if (i.typ.startsWith(QLatin1Char('Z'))) {
            // Gets the insurer back from the code: "Z 7" gives 7, and "Z  " gives 0. The text must
            // be final here, because the sort below uses it.
            const Fund* ins = fund(i.typ.mid(1).trimmed().toInt());
            i.popis = QStringLiteral("ZP-") + (ins ? ins->jnaz : QString());
        }

    // Second pass: items are neither merged nor rounded, so each deduction keeps its own SPEC and
    // exact amount.
    for (const Row& r : rows) {
        const auto found = staff.constFind(r.dprac);
        const Employee* e = found == staff.constEnd() ? nullptr : &*found;
        const int c = r.dslm;
        // 790 to 799 are the corrections that the merged items already hold.
        const bool premium = c >= 470 && c <= 474;
        // A deduction without a creditor's account gives no item.
        if ((premium || (c >= 702 && c <= 789)) && !r.creditor.ucet.isEmpty()) {
            items.push_back({QStringLiteral("SR"), r.creditor.ucet, r.creditor.vars,
                             r.creditor.kons == 0 ? kDefaultConstant : r.creditor.kons, r.dsrs, 0, r.amount,
                             (premium ? QStringLiteral("Pojištění ") : QStringLiteral("Srážka ")) + (e ? e->name : QString())});
        } else if (c == 900 && !r.amount.isZero() && e && e->cvyu) {
            // With setting 2 the number is the company's prefix followed by YYMM: 12 in period
            // 202403 gives 120000 + 2403 = 122403. Otherwise it is the employee's CVAR.
            const qint64 vars = co.dvypl_vst == 2 ? co.dvypl_vsp * 10000 + period % 10000 : e->cvar;
            items.push_back({QStringLiteral("VY"), e->cuct, vars,
                             r.creditor.kons == 0 ? kDefaultConstant : r.creditor.kons, e->cspe, 0, r.amount,
                             QStringLiteral("Výplata ") + (panel.tisk_jmeno_prijmeni ? e->name : QString())});
        }
    }

    Collation& czech = Collation::czech();
    std::vector<std::pair<QByteArray, PaymentItem>> keyed;
    keyed.reserve(items.size());
    for (PaymentItem& i : items) {
        // Cut to the width of POPIS in POMSS1 before the key is made, so the order follows the
        // text that is stored.
        i.popis = i.popis.left(40);
        // The key is built once per item: kind code, a zero byte to separate, then the
        // description. It has to be complete before the item is moved away.
        QByteArray key = czech.sortKey(i.typ.trimmed());
        key.append('\0');
        czech.appendSortKey(i.popis.trimmed(), key);
        keyed.emplace_back(std::move(key), std::move(i));
    }
    // Stable, so items with equal kind and description, such as two deductions of one employee,
    // keep the order of their rows.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<PaymentItem> out;
    out.reserve(keyed.size());
    for (auto& k : keyed)
        out.push_back(std::move(k.second));
    return out;
}

// Null when the cursor can't be created or a row can't be added. On success POMSS1 stays open, for
// the caller to close.
WorkArea* pomss1(tiskv& panel, const std::vector<PaymentItem>& items, bool prikazy)
{
    const FieldDef typ{QStringLiteral("TYP"), 'C', 10, 0}, ucet{QStringLiteral("UCET"), 'C', 23, 0},
        vars{QStringLiteral("VARS"), 'N', 10, 0}, kons{QStringLiteral("KONS"), 'N', 4, 0},
        spec{QStringLiteral("SPEC"), 'N', 10, 0}, tisk{QStringLiteral("TISK"), 'N', 2, 0},
        cast{QStringLiteral("CAST"), 'N', 12, 2}, vyber{QStringLiteral("VYBER"), 'L', 1, 0},
        popis{QStringLiteral("POPIS"), 'C', 40, 0};
    // The values below are numbered by position, so they must be pushed in the order of the chosen
    // list. TYP stands first in one, VYBER before POPIS in the other.
    const QList<FieldDef> fields =
        prikazy ? QList<FieldDef>{ucet, vars, kons, spec, tisk, cast, vyber, popis}
                : QList<FieldDef>{typ, ucet, vars, kons, spec, tisk, cast, popis};
    DataSession& s = panel.session;
    const QString alias = QStringLiteral("POMSS1");
    WorkArea* out = s.createCursor(alias, fields);
    if (!out)
        return nullptr;
    for (const PaymentItem& i : items) {
        // An item of 0 or less can't be ordered for payment; the printed list still shows it.
        if (prikazy && i.cast.sign() <= 0)
            continue;
        FieldValues v;
        int n = 0;
        if (!prikazy)
            v.push_back({n++, Value(i.typ)});
        v.push_back({n++, Value(i.ucet)});
        v.push_back({n++, Value(Decimal(i.vars))});
        v.push_back({n++, Value(Decimal(i.kons))});
        v.push_back({n++, Value(Decimal(i.spec))});
        v.push_back({n++, Value(Decimal(i.tisk))});
        v.push_back({n++, Value(i.cast)});
        // No row starts out selected.
        if (prikazy)
            v.push_back({n++, Value(false)});
        v.push_back({n++, Value(i.popis)});
        if (!out->append(v)) {
            s.setError(out->lastError());
            static_cast<void>(s.close(alias));  // discarded rows; the error above is the one to tell
            return nullptr;
        }
    }
    // Appending leaves the position at the last rows, so the reader is put back on the first one.
    out->goTop();
    return out;
}

}  // namespace dufo::outputs
