// The table of statutory rates and limits by the period from which they are in force.
#include "payroll/compute/rates.h"

#include <algorithm>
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

}  // namespace dufo::rates
