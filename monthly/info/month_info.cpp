// The month information of one employee (texty).
#include "monthly/info/month_info.h"

#include "monthly/hub/sick_days.h"
#include "platform/value/dates.h"

#include <algorithm>

namespace dufo::info {

QString amount2(const Decimal& d)
{
    QString s = d.format(2, true);
    // The grouped format uses dots between thousands and a comma for decimals, so replacing the
    // dots touches only the grouping.
    s.replace(QLatin1Char('.'), QLatin1Char(' '));
    return s;
}

namespace {

// Two decimals with the decimal comma, no grouping, right-aligned in `width`.
QString fixed2(const Decimal& d, int width)
{
    return d.format(2, false).rightJustified(width);
}

QString againstFund(const Decimal& fund, const Decimal& entered)
{
    QString s = amount2(fund) + QStringLiteral(" / ") + amount2(entered);
    // The suffix shows only a difference: fund 21 against 19 entered gives "21,00 / 19,00 (chybí:
    // 2,00)", and equal figures give no suffix.
    if (fund > entered)
        s += QStringLiteral(" (chybí: ") + amount2(fund - entered) + QStringLiteral(")");
    else if (fund < entered)
        s += QStringLiteral(" (více o: ") + amount2(entered - fund) + QStringLiteral(")");
    return s;
}

}  // namespace

Decimal quarterAverage(const rec::PRAC& prac, int p)
{
    // Integer division maps months to quarters: May gives (5 - 1) / 3 = 1 and so cpruh2, December
    // gives 3 and falls to the default.
    switch ((period::month(p) - 1) / 3) {
    case 0: return prac.cpruh1;
    case 1: return prac.cpruh2;
    case 2: return prac.cpruh3;
    default: return prac.cpruh4;
    }
}

QString quarterAverageField(int p)
{
    // The same quarter index as in quarterAverage, plus one for the field name, so the value shown
    // and the field to be corrected belong together.
    return QStringLiteral("CPRUH") + QString::number(std::clamp((period::month(p) - 1) / 3, 0, 3) + 1);
}

std::array<bool, 31> sickDayFlags(int p, const std::vector<SickNote>& notes)
{
    // The one rule of the sick days, which the hub also counts.
    QList<dufo::SickNote> list;
    // This namespace has its own SickNote, so the notes are copied member by member into the hub's
    // type, which must be named with its namespace.
    for (const SickNote& n : notes)
        list.push_back({n.datod, n.datdo, n.ukon});
    return dufo::sickDayFlags(p, list);
}

MonthInfo texty(const MonthInput& in)
{
    MonthInfo m;
    const rec::PRAC& e = in.prac;
    static const CompanySettings none;
    const CompanySettings& dod = in.dod ? *in.dod : none;

    // Guaranteed wage.
    const int cpomPrac = e.cpom.toInt();
    if (dod.a_zarucena && (cpomPrac == 0 || cpomPrac == 1)) {
        const int group = e.zarm_sk.toInt();
        if (group >= 1 && group <= 8) {
            // The settings arrays start at 0 while groups start at 1; the range test above keeps
            // the index between 0 and 7.
            const Decimal monthly = dod.dmzar[static_cast<std::size_t>(group - 1)];
            const Decimal hourly = dod.dmzarh[static_cast<std::size_t>(group - 1)];
            // From 37.5 weekly hours the full monthly wage applies and the hourly one rises: 120 ×
            // 40 / 37.5 = 128.00. Below that the monthly wage shrinks instead, 20000 at 20 hours
            // becoming 10000, and the hourly one stays.
            if (e.chodt >= Decimal::fromMantissa(375, 1)) {
                m.m_zarmzda = monthly.ceil(0);
                m.m_zarmzdah = (hourly * 40).divide(e.chodt, 2);
            } else {
                m.m_zarmzda = (monthly * e.chodt).divide(40, 8).ceil(0);
                m.m_zarmzdah = hourly;
            }
            m.guaranteedGroup = true;
            m.zarucena = QStringLiteral("Zaručená mzda") + fixed2(m.m_zarmzda, 12) + QStringLiteral("kč/měs, ")
                         + fixed2(m.m_zarmzdah, 7) + QStringLiteral("kč/hod");
        } else {
            m.zarucena = QStringLiteral("Není zadaná skupina zaručené mzdy, zadejte v kartě pracovníka !");
        }
    }

    // Hourly average.
    m.pruh = quarterAverage(e, in.period);
    m.hodpru = amount2(m.pruh);

    // Entered days and hours.
    Decimal compensated;
    // The two sums are independent. A row with component 250 and 8 hours adds 8 to both celk_hod
    // and compensated, but only to compensated when dpres lists it or it equals ddovp.
    for (const EnteredRow& r : in.rows) {
        if (r.dslm < 300 && !dod.dpres.contains(r.dslm) && r.dslm != dod.ddovp) {
            m.celk_dnu += r.ddnu;
            m.celk_hod += r.dhod;
        }
        if (r.dslm >= 200 && r.dslm <= 299)
            compensated += r.dhod;
    }

    // Sick days and the calendar.
    m.pdn = sickDayFlags(in.period, in.notes);
    const QDate first = period::firstDay(in.period);
    const int length = period::daysIn(in.period);
    int fundDays = 0;
    for (int d = 1; d <= 31; ++d) {
        DayCell& cell = m.days[static_cast<std::size_t>(d - 1)];
        if (d > length || !first.isValid()) {
            cell.kind = DayCell::Beyond;
            cell.text = QStringLiteral("X");
            continue;
        }
        const QDate date = first.addDays(d - 1);
        const int type = ptyp_dne(date, in.holidays);
        cell.kind = type == kWeekendDay ? DayCell::Weekend : type == kHolidayDay ? DayCell::Holiday : DayCell::Weekday;
        cell.text = QString::number(d);
        // A sick day leaves the loop body here, before the fund is counted, so it never enters the
        // fund. Only sick working days are counted for the hours; a sick holiday adds to neither.
        if (m.pdn[static_cast<std::size_t>(d - 1)]) {
            cell.sick = true;
            ++m.sickDays;
            if (type == kWorkingDay)
                ++m.sickWorkingDays;
            continue;
        }
        // An empty start or end date sets no limit, and both boundary days count as employed.
        // Holidays outside the weekend stay in the fund.
        const bool employed = (!e.cdatz.isValid() || date >= e.cdatz) && (!e.cdatk.isValid() || date <= e.cdatk);
        if (type != kWeekendDay && employed)
            ++fundDays;
    }
    m.dnunem = QString::number(m.sickDays);

    // Fund against entered.
    m.fond_dnu = Decimal(fundDays);
    m.fond_hod = m.fond_dnu * e.chodd;
    m.hod_nemocxxx = Decimal(m.sickWorkingDays) * e.chodd;
    // The sick hours left out of the fund are added back to give the base for guaranteedDue. With
    // 19 fund days, 3 sick working days and 8 hours a day it is 152 + 24 = 176.
    m.hod_pracexxx = m.fond_hod + m.hod_nemocxxx;
    m.hod_nahradyxxx = compensated;
    m.tpocdnu = againstFund(m.fond_dnu, m.celk_dnu);
    m.tpochod = againstFund(m.fond_hod, m.celk_hod);

    // Remaining leave.
    m.tdovzbyt = amount2(e.cdovol + e.cdovolz - e.cdovolv - e.cdovolm - e.cdovolp) + QStringLiteral(" hod.");

    // Agreement hours of the year.
    if (in.cpom == 3) {
        m.dppShown = true;
        m.lab_dpp = QStringLiteral("DPP - počet hodin v roce: ")
                    + amount2(e.k_hod_dpp + m.celk_hod + e.cdovolp - compensated);
        m.dppRed = e.k_hod_dpp + m.celk_hod > Decimal(300);
    }
    return m;
}

}  // namespace dufo::info
