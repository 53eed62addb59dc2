// The table of statutory rates and limits by the period from which they are in force.
#include "payroll/compute/rates.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace dufo::rates {

namespace {

// Each row is the one before it with what changed in its period.
std::vector<Rates> build()
{
    std::vector<Rates> t;

    // Up to 2008: 26 % for the employer, the executives' base rounded apart; the tax base is the
    // super-gross wage.
    Rates r;
    r.from = 0;
    r.socialEmployer = pct(260);
    r.socialExecutives = pct(260);
    r.socialEmployee = pct(65);
    r.socialEmployerDiscount = pct(50);
    r.socialPensionerDiscount = pct(65);
    r.healthWhole = pct(135);
    r.healthEmployerRate = pct(90);
    r.healthTopUp = pct(90);
    r.healthEmployeeShareDivisor = 3;
    r.smallExtentLimit = 4500;
    r.agreementLimit = 11500;
    r.superGross = Decimal::fromMantissa(134, 2);
    r.taxRate = pct(150);
    r.highIncomeMultiple = 3;
    r.taxSmallBase = 100;
    r.withholdingLimit = 4500;
    r.agreementTaxLimit = 11500;
    r.taxBonusMinimum = 50;
    t.push_back(r);

    // 2009: the general rate 25 %, the executives' 21.5 %; the employer takes back half of the
    // sickness compensation.
    r.from = 200901;
    r.socialEmployer = pct(250);
    r.socialExecutives = pct(215);
    r.compensationRefund = Decimal::fromMantissa(5, 1);
    t.push_back(r);

    // 2011: only an employer that chooses 26 % takes the compensation back.
    r.from = 201101;
    r.socialRefunding = pct(260);
    t.push_back(r);

    // 2012: the executives' base joins the others'.
    r.from = 201201;
    r.socialExecutives.reset();
    t.push_back(r);

    // 2015: no compensation is taken back.
    r.from = 201501;
    r.compensationRefund = 0;
    r.socialRefunding.reset();
    t.push_back(r);

    // 2019/07: the general rate 24.8 %, risky work 26.8 %; the super-gross wage follows the rate.
    r.from = 201907;
    r.socialEmployer = pct(248);
    r.socialRiskyWork = pct(268);
    r.superGross = Decimal::fromMantissa(1338, 3);
    t.push_back(r);

    // 2021: the tax base is the gross wage, with a higher band of 23 %.
    r.from = 202101;
    r.superGross.reset();
    r.taxHighRate = pct(230);
    t.push_back(r);

    // 2023: the rescuers' rate, 2 points of extra pension premium above the general rate.
    r.from = 202301;
    r.socialRescuer = pct(268);
    t.push_back(r);

    // 2024: the employee's rate 7.1 %; the rescuers' premium 3 points.
    r.from = 202401;
    r.socialEmployee = pct(71);
    r.socialRescuer = pct(278);
    t.push_back(r);

    // 2025: the rescuers' premium 4 points.
    r.from = 202501;
    r.socialRescuer = pct(288);
    t.push_back(r);

    return t;
}

const std::vector<Rates>& rows()
{
    static const std::vector<Rates> t = build();
    return t;
}

// The engine's row beside each row: the newest one with that row's rescuers' rate.
const std::vector<Rates>& engineRows()
{
    static const std::vector<Rates> t = [] {
        std::vector<Rates> e;
        for (const Rates& r : rows()) {
            Rates now = rows().back();
            now.from = r.from;
            now.socialRescuer = r.socialRescuer;
            e.push_back(now);
        }
        return e;
    }();
    return t;
}

}  // namespace

const Rates& at(int period)
{
    const std::vector<Rates>& t = rows();
    const auto after =
        std::upper_bound(t.begin() + 1, t.end(), period, [](int p, const Rates& r) { return p < r.from; });
    return *(after - 1);
}

const Rates& current() { return rows().back(); }

const UnsignedIncomeLimits& unsignedIncomeLimits(int period)
{
    static const std::vector<UnsignedIncomeLimits> t = [] {
        const Rates& now = at(202501);
        std::vector<UnsignedIncomeLimits> l;
        l.push_back({201201, std::nullopt, Decimal(5000), false, true});
        l.push_back({201401, Decimal(10000), std::nullopt, false, false});
        l.push_back({201801, Decimal(10000), Decimal(2500), false, false});
        l.push_back({201905, Decimal(10000), Decimal(3000), false, false});
        l.push_back({202101, Decimal(10000), Decimal(3500), false, false});
        l.push_back({202301, Decimal(10000), Decimal(4000), false, false});
        // 2025: below the limits of withholding the payroll taxes by.
        l.push_back({202501, Decimal(now.agreementTaxLimit), Decimal(now.withholdingLimit), true, false});
        return l;
    }();
    const auto after = std::upper_bound(t.begin() + 1, t.end(), period,
                                        [](int p, const UnsignedIncomeLimits& r) { return p < r.from; });
    return *(after - 1);
}

std::optional<MaxAssessmentBases> maxAssessmentBases(int year)
{
    static const int social[] = {1206576, 1242432, 1245216, 1277328, 1296288, 1355136, 1438992, 1569552, 1672080};
    if (year < 2012 || year > 2020)
        return std::nullopt;
    const int health = year == 2012 ? 1809864 : 9999999;
    return MaxAssessmentBases{Decimal(social[year - 2012]), Decimal(health)};
}

const SickPay& sickPay(int period)
{
    // 2011 to 2013 the employer compensated 21 calendar days; from July 2019 there is no
    // waiting period.
    static const std::vector<SickPay> t = {
        {200901, 15, 14, 3, 24},
        {201101, 22, 21, 3, 24},
        {201401, 15, 14, 3, 24},
        {201907, 15, 14, 0, 24},
    };
    const auto after =
        std::upper_bound(t.begin() + 1, t.end(), period, [](int p, const SickPay& r) { return p < r.from; });
    return *(after - 1);
}

const Rates& engine(int period)
{
    return engineRows()[std::size_t(&at(period) - rows().data())];
}

namespace {

// The daily reduction limits of sick pay by the year from which they were in force.
struct SickLimitRow {
    int from;
    int limit1, limit2, limit3;
};
constexpr SickLimitRow kSickLimits[] = {
    {201001, 791, 1186, 2371},   {201101, 825, 1237, 2474},   {201201, 838, 1257, 2514},
    {201301, 863, 1295, 2589},   {201401, 865, 1298, 2595},   {201501, 888, 1331, 2662},
    {201601, 901, 1351, 2701},   {201701, 942, 1412, 2824},   {201801, 1000, 1499, 2998},
    {201901, 1090, 1635, 3270},  {202001, 1162, 1742, 3484},  {202101, 1182, 1773, 3545},
    {202201, 1298, 1946, 3892},  {202301, 1345, 2017, 4033},  {202401, 1466, 2199, 4397},
};
// The first period the table no longer holds.
constexpr int kSickLimitsEnd = 202501;

}  // namespace

std::optional<SickLimits> sickDailyLimits(int period)
{
    if (period < kSickLimits[0].from || period >= kSickLimitsEnd)
        return std::nullopt;
    const auto after = std::upper_bound(std::begin(kSickLimits), std::end(kSickLimits), period,
                                        [](int p, const SickLimitRow& r) { return p < r.from; });
    const SickLimitRow& r = *(after - 1);
    return SickLimits{Decimal(r.limit1), Decimal(r.limit2), Decimal(r.limit3)};
}

namespace {

std::vector<SettlementYear> settlementYears()
{
    std::vector<SettlementYear> t;
    SettlementYear y;
    y.taxpayerCredit = 24840;
    y.spouseCredit = 24840;
    y.disabilityCredit = 2520;
    y.disability3Credit = 5040;
    y.ztppCredit = 16140;
    y.studentCredit = 4020;
    y.studentCounts = true;
    y.childCredit = {1267, 1617, 2017};
    y.healthCap = 9999999;
    y.premiumsInBase = true;
    y.bonusMinimum = 100;
    y.bonusCap = 52200;
    const std::array<std::array<int, 2>, 9> caps = {{{2012, 1206576}, {2013, 1242432}, {2014, 1245216},
                                                     {2015, 1277328}, {2016, 1296288}, {2017, 1355136},
                                                     {2018, 1438992}, {2019, 1569552}, {2020, 1672080}}};
    for (const auto& [year, cap] : caps) {
        y.year = year;
        y.incomeCap = cap;
        y.healthCap = year == 2012 ? 1809864 : 9999999;
        y.preschoolCredit = year >= 2014;
        if (year == 2016)
            y.childCredit = {1117, 1417, 1717};
        else if (year == 2017)
            y.childCredit = {1117, 1617, 2017};
        else
            y.childCredit = {1267, 1617, 2017};
        y.bonusCap = year <= 2017 ? 52200 : 60300;
        t.push_back(y);
    }

    // 2021: the tax base is the income alone, with a band above 48 average wages; no bonus cap.
    y.year = 2021;
    y.taxpayerCredit = 27840;
    y.childCredit = {1267, 1860, 2320};
    y.premiumsInBase = false;
    y.bonusCap = 0;
    y.incomeCap = y.bandLimit = 1701168;
    t.push_back(y);

    y.year = 2022;
    y.taxpayerCredit = 30840;
    y.garnishmentCredit = true;
    y.studentKeptFlag = true;
    y.incomeCap = y.bandLimit = 1867728;
    t.push_back(y);

    y.year = 2023;
    y.incomeCap = y.bandLimit = 1935552;
    t.push_back(y);

    // 2024: no student or pre-school credit, the band above 36 average wages, six tax-supported
    // products among the non-taxable items.
    y.year = 2024;
    y.studentCounts = false;
    y.preschoolCredit = false;
    y.incomeCap = y.bandLimit = 1582812;
    y.incomeCapMultiple = 36;
    y.deductionItems = 8;
    t.push_back(y);

    // 2025: the band above 36 times 46557; the bonus needs six minimum wages of 20800.
    y.year = 2025;
    y.incomeCap = y.bandLimit = 1676052;
    y.bonusIncomeMinimum = 124800;
    t.push_back(y);
    return t;
}

}  // namespace

const SettlementYear* settlementYear(int year)
{
    static const std::vector<SettlementYear> t = settlementYears();
    for (const SettlementYear& y : t)
        if (y.year == year)
            return &y;
    return nullptr;
}

const FinalWithholding& finalWithholding(int period)
{
    static const std::vector<FinalWithholding> t = {
        {0, 5000, 0, 0, false, false},
        {201401, 0, 10000, 0, true, false},
        {201801, 0, 10000, 2500, true, false},
        {201905, 0, 10000, 3000, true, false},
        {202101, 0, 10000, 3500, true, false},
        {202301, 0, 10000, 4000, true, false},
        {202501, 0, 11500, 4500, true, true},
    };
    const auto after = std::upper_bound(t.begin() + 1, t.end(), period,
                                        [](int p, const FinalWithholding& r) { return p < r.from; });
    return *(after - 1);
}

}  // namespace dufo::rates
