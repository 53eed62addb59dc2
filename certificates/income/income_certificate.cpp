// The figures of the taxable-income certificate from the year summary.

#include "certificates/income/income_certificate.h"

#include "payroll/compute/rates.h"
#include "routines/months.h"

namespace dufo::certificates {

namespace {

using Months = std::array<bool, 12>;

// Stands for a month list without months; the two lists that go through orHyphens use it.
const QString kNoMonths = QString(23, QLatin1Char('-'));

// Applied to tx_solid and tx_sleva only; tx_mesice and tx_mesiceo are stored as they come, even
// when empty.
QString orHyphens(const QString& t) { return t.isEmpty() ? kNoMonths : t; }

// Without a limit nothing is left out. The flag decides the income equal to the limit: with a
// limit of 10000, an income of 10000 is left out when exclusive is false and kept when it is true.
bool leftOutBy(const Decimal& zaklad, const std::optional<Decimal>& limit, bool exclusive)
{
    return limit && (exclusive ? zaklad < *limit : zaklad <= *limit);
}

// The employer's old-age contributions of one row (2024 and later).
void prispevek(IncomeResult& r, const IncomeInput& in, const Decimal& s460)
{
    IncomeFigures& f = r.figures;
    // A missing contract date counts as not recent, so kinds 1, 2, 3 and 5 then give a message and
    // no amount.
    const bool recent = in.dat_15.isValid() && in.dat_15 >= QDate(2024, 1, 1);
    const QString old = QStringLiteral("Přísp. zaměst. na daň. produty na staří: Není zadán datum smlouvy nebo je je "
                                       "datum smlouvy starší než 1.1.2024.");
    switch (in.prisp_15) {
    case 1:
        if (in.qrok >= 2025)
            r.messages << QStringLiteral("Přísp. zaměst. na daň. produty na staří: do 2012 již nemají být.");
        else if (recent)
            f.tx_15a += s460;
        else
            r.messages << QStringLiteral("Přísp. zaměst. na daň. produty na staří: Není zadán datum smlouvy nebo je "
                                         "datum smlouvy starší než 1.1.2024.");
        break;
    case 2:
    case 3:
    case 5:
        if (!recent) {
            r.messages << old;
            // The parentheses make the conditional choose the field itself, so the addition goes
            // to that field. Without them the += would bind to the last branch alone.
            break;
        }
        (in.prisp_15 == 2 ? f.tx_15b : in.prisp_15 == 3 ? f.tx_15c : f.tx_15e) += s460;
        break;
    // Kind 4 is added without looking at the contract date.
    case 4:
        f.tx_15d += s460;
        break;
    default:
        // Kind 0 and unknown kinds add no amount; the flag lets the caller give one message after
        // all rows.
        f.tx_15nezadano = true;
        break;
    }
}

// The employer's premiums of 2012 to 2020 (row 6), capped at the premium on the year's maximum
// assessment base; the health premium is 9 % of the base whatever was booked.
Decimal pojistneZamestnavatele(const IncomeInput& in, const Decimal& b25, const Decimal& b248, const Decimal& booked,
                               const Decimal& zakladZp)
{
    const std::optional<rates::MaxAssessmentBases> caps = rates::maxAssessmentBases(in.qrok);
    if (!caps)
        return {};
    // Two social rates apply: the one of June 2019 to the base up to that month (b25), the one of
    // July 2019 to the base after it (b248).
    const Decimal r25 = rates::at(201906).socialEmployer;
    const Decimal r248 = rates::at(201907).socialEmployer;
    const Decimal health = rates::at(in.qrok * 100 + 1).healthEmployerRate;
    const Decimal& cap = caps->social;
    const Decimal b = b25 + b248;
    const auto up = [](const Decimal& d) { return d.ceil(0); };
    // Each part is rounded up on its own: 10.2 and 20.3 give 11 + 21 = 32, while rounding their
    // sum would give 31.
    const Decimal byRate = up(b25 * r25) + up(b248 * r248);
    const bool foreign = in.cpom == rates::cpom::kContractual || in.cpom == rates::cpom::kExecutiveAbroad;
    Decimal pspn = booked;
    if (in.qrok <= 2019) {
        // For these two employment types the booked premium is ignored and the premium is computed
        // from the base.
        if (foreign) {
            pspn = b25 >= cap && b >= cap ? up(cap * r25) : byRate;
        } else if (b25 >= cap) {
            const Decimal limit = up(cap * r25);
            // The booked premium is kept when it is above zero and within the limit; only a zero
            // or an excessive one is replaced.
            if (booked.isZero() || booked > limit)
                pspn = b >= cap ? limit : byRate;
        } else {
            const Decimal limit = up(cap * r248);
            if (booked.isZero() || booked > limit)
                pspn = byRate;
        }
    } else {
        // 2020 has one rate for the whole year, so both partial bases are taken together as b.
        const Decimal limit = up(cap * r248);
        if (foreign)
            pspn = b >= cap ? limit : up(b * r248);
        else if (b >= cap && (booked.isZero() || booked > limit))
            pspn = limit;
    }
    const Decimal pzpn = zakladZp >= caps->health ? up(caps->health * health) : up(zakladZp * health);
    return pspn + pzpn;
}

}  // namespace

// The order of the tests matters: the student rule comes before the declaration, so from 2014 even
// a signed student row is left out, and the income limits are reached only by unsigned rows.
bool radekPocita(const Rdp1Row& row, int year)
{
    if (row.cpom == rates::cpom::kStudent && year >= 2014)
        return false;
    const bool modern = year >= 2021;
    if (row.czdan == 0 && !(modern && row.cpom_sd))
        return true;
    if (modern && row.cpom_sd)
        return false;
    const rates::UnsignedIncomeLimits& l = rates::unsignedIncomeLimits(row.dobd);
    // In such a period executives count at any income, and every other type is measured against
    // the general limit; the separate limit for agreements is not used.
    if (l.executivesExcepted)
        return !(row.cpom != rates::cpom::kExecutive && row.cpom != rates::cpom::kExecutiveAbroad
                 && leftOutBy(row.zaklad, l.other, l.exclusive));
    if (row.cpom == rates::cpom::kJobAgreement)
        return !leftOutBy(row.zaklad, l.agreement, l.exclusive);
    // Only years up to 2013 get here, because later student rows were refused at the top; they
    // count without a limit.
    if (row.cpom == rates::cpom::kStudent)
        return true;
    return !leftOutBy(row.zaklad, l.other, l.exclusive);
}

// Works in two passes over the rows. The first collects the signed months, which must be complete
// before the second decides the credit months, so the order of the rows does not matter. The
// totals that depend on others are formed at the end.
IncomeResult spocitejPotvrzeni(const IncomeInput& in, std::span<const Rdp1Row> rows)
{
    IncomeResult r;
    IncomeFigures& f = r.figures;
    f.qcislo = in.qcislo;
    f.qrok = in.qrok;
    if (in.qrok < 2012)
        return r;
    const bool modern = in.qrok >= 2021;

    // Signed months: the rows from the start of the employment.
    const int start = in.cdatz.isValid() ? in.cdatz.year() * 100 + in.cdatz.month() : 0;
    Months signedM{}, income{}, solid{}, credit{};
    for (const Rdp1Row& row : rows) {
        const int m = row.dobd % 100;
        // A start on 15 March 2020 gives 202003, so the row 202002 is not a signed month. The test
        // of m also keeps the array index between 0 and 11.
        if (row.dobd >= start && m >= 1 && m <= 12 && row.czdan == 0)
            signedM[size_t(m - 1)] = true;
    }
    int signedCount = 0;
    for (bool b : signedM)
        signedCount += b ? 1 : 0;
    f.podepsal = signedCount > 0 ? 1 : 2;
    f.cely_rok = signedCount == 12 ? 1 : 2;

    // A further employment of another: the certificate belongs to the first one.
    for (const Rdp1Row& row : rows)
        if (row.dprach != 0 && row.dprach != in.qcislo) {
            r.messages << QStringLiteral("První pracovní poměr: ") + QString::number(row.dprach) + QStringLiteral(".\n")
                              + QStringLiteral("Potvrzení vytiskněte na prvním prac.poměru.");
            // One message is enough; the computation goes on and the figures are filled all the
            // same.
            break;
        }

    Decimal b25, b248, pspn;
    for (const Rdp1Row& row : rows) {
        const int m = row.dobd % 100;
        const bool inYear = m >= 1 && m <= 12;
        // Taken before the row is judged, so a month with s493 is noted even if its income does
        // not count here.
        if (!row.s493.isZero() && inYear)
            solid[size_t(m - 1)] = true;
        const bool counts = radekPocita(row, in.qrok);
        if (counts) {
            if (row.zaklad > 0 && inYear) {
                income[size_t(m - 1)] = true;
                // A credit month needs a counted row with positive income and a nonzero s571, in a
                // month found signed by the first pass.
                if (signedM[size_t(m - 1)] && !row.s571.isZero())
                    credit[size_t(m - 1)] = true;
            }
            f.pzakl += row.zaklad;
            f.odstupne += row.s410;
            f.pspm += row.s550;
            f.pzpm += row.s560;
            f.dp_bonus += row.s596;
            f.pdp += row.s590 + row.s592;
            pspn += row.s500;
            // Severance pay stays in pzakl but is taken out of the insurance bases that are
            // derived from the income.
            const Decimal own = row.zaklad - row.s410;
            Decimal sp, zp;
            if (row.cpom == rates::cpom::kJobAgreement || row.m_rozsah) {
                sp = row.s495;
                zp = row.s496;
            } else if (row.cpom == rates::cpom::kContractual || row.cpom == rates::cpom::kExecutiveAbroad) {
                sp = zp = own;
            } else {
                sp = row.s497;
                // The health base is the smaller of the two: own 30000 with s498 of 25000 gives
                // 25000.
                zp = own >= row.s498 ? row.s498 : own;
            }
            // The same sp also goes to b25 or b248 by period, so these two always add up to
            // zaklad_sp.
            f.zaklad_sp += sp;
            f.zaklad_zp += zp;
            (row.dobd <= 201906 ? b25 : b248) += sp;
        }
        // Stands outside the counts test: from 2024 the contribution is taken even from a row
        // whose income is left out.
        if (in.qrok >= 2024 && row.s460 > 0)
            prispevek(r, in, row.s460);
    }
    if (f.tx_15nezadano)
        r.messages << QStringLiteral("Příspěvek zaměstnavatele na daň. produty na staří pro prac. poměr: ")
                          + QString::number(in.qcislo) + QStringLiteral(".\n")
                          + QStringLiteral("není přednastaven podle § 15a odst. 1 písm. -  proto není vložen!.");

    f.pzakl1 = f.pzakl;
    f.tx_roko = QString::number(in.qrok);
    f.tx_mesice = tx_mesice12(income);
    // Filled only when some but not all twelve months are signed.
    f.tx_mesiceo = f.podepsal == 1 && f.cely_rok == 2 ? tx_mesice12(signedM) : QString();
    f.tx_solid = orHyphens(tx_mesice12(solid));
    f.tx_sleva = orHyphens(tx_mesice12(credit));
    if (!modern)
        f.pojist_r2 = pojistneZamestnavatele(in, b25, b248, pspn, f.zaklad_zp);
    // Must follow the assignments of pzakl1 and pojist_r2, because it adds them into the tax base.
    f.prepocet();
    return r;
}

}  // namespace dufo::certificates
