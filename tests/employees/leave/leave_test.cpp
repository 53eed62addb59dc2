// The leave entitlement: weeks cut and hours rounded up, the obstacle and hours tests, the
// agreements' 80 hours, and the benefit hours by working days.

#include "employees/leave/leave.h"

#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::leave;

namespace {

Decimal dec(const char* t) { return *Decimal::parse(QString::fromLatin1(t)); }

// A full-time employee of 2025 (40 h a week, 8 h a day), DNU_DOVOL 4.
Input fullTime(int obdobi)
{
    Input in;
    in.e.ccis = 1;
    in.e.cpom = 1;
    in.e.chodt = 40;
    in.e.chodd = 8;
    in.obdobi = Period(obdobi);
    in.dnuDovol = 4;
    return in;
}

void hours(Input& in, int component, const Decimal& h, int period = 202501)
{
    YearRow r;
    r.dobd = period;
    r.dslm = component;
    r.dhod = h;
    in.rows.push_back(r);
}

}  // namespace

TEST(Leave, WeeksAreCutAndHoursRoundedUp)
{
    EmployeeFigures f;
    f.entitled = true;
    f.a = 40;
    f.h = dec("159.99");
    const DialogFigures d = dialogFigures(f, 4, 0);
    EXPECT_EQ(d.n, 3);
    EXPECT_EQ(d.vo, Decimal(10));  // 3 / 52 x 4 x 40 = 9.23
    EXPECT_EQ(d.cdovol, Decimal(10));

    // Parental-leave hours join the total; the rest of the year joins the estimate only.
    f.r = 40;
    const DialogFigures q = dialogFigures(f, 4, dec("0.01"));
    EXPECT_EQ(q.n, 4);
    EXPECT_EQ(q.nr, 5);
    EXPECT_EQ(q.vo, Decimal(13));   // 12.31
    EXPECT_EQ(q.cdovol, Decimal(16));  // 15.38

    f.entitled = false;
    EXPECT_EQ(dialogFigures(f, 4, 0).cdovol, Decimal(0));
    f.entitled = true;
    f.a = 0;
    EXPECT_EQ(dialogFigures(f, 4, 0).cdovol, Decimal(0));

    EXPECT_EQ(leaveHours(52, 4, 40), Decimal(160));
    EXPECT_EQ(leaveHours(0, 4, 40), Decimal(0));
}

TEST(Leave, ObstaclesCountFromTwelveWeeksWorkedInclusive)
{
    struct Case {
        const char* worked;
        const char* b;
        const char* u;
    };
    // 12 x 40 = 480; sickness-free other compensations of 16 hours.
    const Case cases[] = {
        {"479.99", "0", "16"},
        {"480", "16", "0"},
        {"481", "16", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.worked);
        Input in = fullTime(202513);
        hours(in, -5, dec(c.worked));
        hours(in, -1, 16);
        const EmployeeFigures f = employeeFigures(in);
        EXPECT_EQ(f.b, dec(c.b));
        EXPECT_EQ(f.u, dec(c.u));
        // The other compensations count once: within the obstacles, not among the hours worked.
        EXPECT_EQ(f.h, dec(c.worked));
    }

    // Obstacles are capped at 20 weeks' hours.
    Input in = fullTime(202513);
    hours(in, -5, 1000);
    hours(in, -1, 900);
    EXPECT_EQ(employeeFigures(in).b, Decimal(800));
}

TEST(Leave, EntitlementNeedsFourWeeksWorked)
{
    // Employed the whole year, but nothing worked by the closing period: no shortcut.
    Input idle = fullTime(202513);
    hours(idle, -5, 0);
    EXPECT_FALSE(employeeFigures(idle).entitled);
    EXPECT_EQ(employeeFigures(idle).r, Decimal(0));

    Input worked = fullTime(202513);
    hours(worked, -5, 160);
    EXPECT_TRUE(employeeFigures(worked).entitled);
    Input less = fullTime(202513);
    hours(less, -5, dec("159.99"));
    EXPECT_FALSE(employeeFigures(less).entitled);

    // In January the estimate rests on the rest of the year.
    const EmployeeFigures jan = employeeFigures(fullTime(202501));
    EXPECT_TRUE(jan.entitled);
    EXPECT_EQ(jan.e, QDate(2024, 12, 31));
    EXPECT_EQ(jan.r, Decimal(261 * 8));  // Mondays to Fridays of 2025

    // Four weeks of employment are needed too: 27 days with the hours are not enough.
    Input shortJob = fullTime(202513);
    shortJob.e.cdatz = QDate(2025, 12, 5);
    hours(shortJob, -5, 200);
    EXPECT_FALSE(employeeFigures(shortJob).entitled);
    shortJob.e.cdatz = QDate(2025, 12, 4);
    EXPECT_TRUE(employeeFigures(shortJob).entitled);
}

TEST(Leave, AverageWeeklyHoursAndBenefitDays)
{
    Input in = fullTime(202503);
    in.snapshots = {{202501, 20, 4}, {202502, 40, 8}};
    YearRow jan{202501, -10, {}, {}, 0, 31};
    YearRow feb{202502, -10, {}, {}, 0, 28};
    in.rows = {jan, feb};
    // (31 x 20 + 28 x 40 + (365 - 59) x 40) / 365
    EXPECT_EQ(employeeFigures(in).a, (Decimal(31 * 20 + 28 * 40 + 306 * 40)).divide(365, 2));

    // Sickness from Friday 7 to Monday 10 February: two working days at the snapshot's 8 h;
    // a second row of the month counts its own days; a row without a snapshot adds nothing.
    YearRow sick{202502, 641, QDate(2025, 2, 7), QDate(2025, 2, 10), 0, 0};
    YearRow sick2{202502, 641, QDate(2025, 2, 20), QDate(2025, 2, 20), 0, 0};
    YearRow noSnapshot{202412, 641, QDate(2024, 12, 2), QDate(2024, 12, 6), 0, 0};
    in.rows = {sick, sick2, noSnapshot};
    hours(in, -5, 2000, 202502);
    EXPECT_EQ(employeeFigures(in).b, Decimal(24));

    // Maternity counts as worked time; overtime is taken off.
    Input m = fullTime(202513);
    m.snapshots = {{202503, 40, 8}};
    m.rows = {YearRow{202503, 643, QDate(2025, 3, 1), QDate(2025, 3, 31), 0, 0}};
    hours(m, 150, 10, 202503);
    m.dpres = ComponentList::parse(QStringLiteral("150"));
    const EmployeeFigures mf = employeeFigures(m);
    EXPECT_EQ(mf.mc, Decimal(21 * 8));
    EXPECT_EQ(mf.h, Decimal(21 * 8 - 10));
}

TEST(Leave, Agreements)
{
    struct Case {
        int obdobi;
        QDate start;
        const char* closedHours;
        bool entitled;
        const char* v;
        const char* cdovol;
    };
    const Case cases[] = {
        {202503, {}, "80", true, "7", "7"},        // 4 / 52 x 20 x 4 = 6.15
        {202503, {}, "79.99", false, "5", "0"},    // three weeks: 4.62
        {202502, QDate(2025, 1, 20), "80", false, "7", "0"},  // 12 days
        {202503, QDate(2025, 1, 20), "80", true, "7", "7"},   // 40 days
        {202501, {}, "0", false, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.obdobi);
        Input in = fullTime(c.obdobi);
        in.e.cpom = 3;
        in.e.cdatz = c.start;
        hours(in, -5, dec(c.closedHours));
        in.mesdata = {{110, 30, 3000}, {120, 50, 0}, {300, 50, 100}};
        const AgreementFigures a = agreementFigures(in);
        EXPECT_EQ(a.entitled, c.entitled);
        EXPECT_EQ(a.v, dec(c.v));
        EXPECT_EQ(a.cdovol, dec(c.cdovol));
        EXPECT_EQ(a.z, Decimal(30));
        EXPECT_EQ(a.n2, int((dec(c.closedHours) + 30).divide(20, 6).floor(0).toInt64()));
    }
    Input y13 = fullTime(202513);
    EXPECT_FALSE(agreementFigures(y13).monthEnd.isValid());
    EXPECT_EQ(agreementFigures(fullTime(202502)).monthEnd, QDate(2025, 2, 28));
}
