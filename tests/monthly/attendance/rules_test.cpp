// The time units of attendance files, the row builder's amounts by kind, and the portal's worked
// example, on an import context made in memory.
#include "monthly/attendance/portal_source.h"
#include "monthly/attendance/row_builder.h"
#include "monthly/attendance/time_units.h"

#include <gtest/gtest.h>

namespace dufo::attendance {
namespace {

Decimal d(const char* text) { return *Decimal::parse(QString::fromLatin1(text)); }

QString text(const DochRow& r)
{
    return QStringList{QString::number(r.dslm), r.ddnu.normalized().toString(), r.dhod.normalized().toString(),
                       r.dcena.normalized().toString(), r.dcastka.normalized().toString(), r.dproc.normalized().toString()}
        .join(QLatin1Char('/'));
}

ImportContext memoryContext(int dnum)
{
    ImportContext c;
    c.period = 202501;
    c.dod.dobdz = 202501;
    c.dod.dnum = dnum;
    const std::tuple<int, const char*, int, const char*> slm[] = {
        {101, "M", 0, "0"}, {102, "H", 0, "0"}, {103, "H", 0, "0"}, {104, "D", 0, "0"}, {105, "S", 0, "0"},
        {106, "N", 2, "0"}, {107, "F", 0, "50"}, {108, "X", 0, "0"}, {301, "P", 3, "10"}};
    for (const auto& [n, kind, lsku, lcas] : slm)
        c.slm.insert(n, Component{QStringLiteral("Složka %1").arg(n), QString::fromLatin1(kind), lsku, d(lcas)});
    return c;
}

ImportEmployee worker(const char* type, const char* wage, const char* chodd = "8")
{
    ImportEmployee e;
    e.ccis = 7;
    e.cpri = QStringLiteral("Dvořák");
    e.cjme = QStringLiteral("Petr");
    e.chodd = d(chodd);
    e.doch_typm = QString::fromLatin1(type);
    e.doch_cast = d(wage);
    e.doch_slm = 101;
    e.doch_slmp = 103;
    return e;
}

TEST(AttendanceTimeUnits, PaidMinutesAndHhmmGiveQuarterHours)
{
    const std::pair<int, const char*> minutes[] = {{487, "8"}, {488, "8.25"}, {472, "7.75"}, {7, "0"}, {8, "0.25"}, {-30, "0"}};
    for (const auto& [in, out] : minutes)
        EXPECT_EQ(quarterHoursFromMinutes(Decimal(in)), d(out)) << in;
    const std::pair<int, const char*> hhmm[] = {{707, "7"}, {708, "7.25"}, {737, "7.5"}, {738, "7.75"},
                                                 {752, "7.75"}, {753, "8"}, {730, "7.5"}, {-707, "0"}};
    for (const auto& [in, out] : hhmm)
        EXPECT_EQ(quarterHoursFromHhmm(Decimal(in)), d(out)) << in;
}

TEST(AttendanceRowBuilder, AmountsFollowTheKindOfTheComponent)
{
    struct Case {
        int component;
        const char *days, *hours, *rate, *percent;
        bool tolben;
        const char* expected;  // component/days/hours/rate/amount/percent
    };
    const Case cases[] = {
        {105, "1", "0", "1500", "0", false, "105/1/8/0/1500/0"},        // S: the rate, rate and percent cleared
        {104, "2", "0", "100", "0", false, "104/2/16/100/200/0"},       // D: rate x days; hours from days x CHODD
        {101, "0", "84", "30000", "0", false, "101/0/84/30000/15000/0"},  // M below the fund: pro rata
        {101, "0", "168", "30000.4", "0", false, "101/0/168/30000.4/30000/0"},  // M at the fund: the rate rounded
        {101, "0", "170", "30000", "0", false, "101/0/170/30000/30000/0"},
        {102, "0", "10.5", "180.5", "0", false, "102/0/10.5/180.5/1895/0"},   // H: rate x hours, rounded
        {106, "0", "8", "25.5", "0", false, "106/0/8/25.5/204/0"},           // N
        {301, "1", "8", "200", "15", false, "301/0/8/200/160/10"},          // P: LCAS percent, days dropped
        {301, "0", "0", "0", "15", true, "301/0/0/0/0/15"},                 // portal premium: the given percent
        {107, "0", "160", "800", "0", false, "107/0/160/800/0/0"},          // F: the percent is not taken from SLM
        {108, "0", "3", "99.99", "0", false, "108/0/3/99.99/99.99/0"},      // another kind: the rate
        {999, "0", "10", "150", "0", false, "999/0/10/150/1500/0"},         // not in SLM: the import type H
        {102, "0", "0.004", "100", "0", false, "102/0/0/100/0/0"},          // hours kept to two decimals
    };
    for (const Case& c : cases) {
        ImportContext ctx = memoryContext(21);
        ctx.dod.dftp_tolben = c.tolben;
        ctx.dod.d_premie = 301;
        DochRows rows;
        RowBuilder b(ctx, rows);
        b.setEmployee(worker("H", "0"));
        b.add(c.component, d(c.days), d(c.hours), d(c.rate), false, d(c.percent));
        ASSERT_EQ(rows.size(), 1) << c.expected;
        EXPECT_EQ(text(rows[0]), QString::fromLatin1(c.expected));
    }
}

TEST(AttendanceRowBuilder, ComponentZeroAddsNothingAndDaysWithoutDailyHoursGiveNoHours)
{
    ImportContext ctx = memoryContext(21);
    DochRows rows;
    RowBuilder b(ctx, rows);
    b.setEmployee(worker("M", "30000", "0"));
    b.add(0, Decimal(5), Decimal(40), Decimal(100), true);
    EXPECT_TRUE(rows.isEmpty());
    b.add(104, Decimal(2), Decimal(0), Decimal(100), false);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(text(rows[0]), QStringLiteral("104/2/0/100/200/0"));
    EXPECT_EQ(b.fund(), Decimal(21 * 8));  // the fund still counts 8 hours a day
    EXPECT_EQ(rows[0].jmeno, QStringLiteral("Dvořák Petr"));
}

// Period 2025/01, 23 weekdays, 8 hours a day (fund 184): 168 hours of which 4 overtime.
TEST(AttendancePortal, WorkedExampleOfAMonthlyWage)
{
    ImportContext ctx = memoryContext(23);
    ctx.employees.insert(7, worker("M", "30000"));
    SourceRecord r;
    r.number = 1;
    for (const FieldRule& rule : portalKeyRules())
        r.values.insert(rule.name, Decimal(0));
    r.values[QStringLiteral("PERSONALID")] = Decimal(7);
    r.values[QStringLiteral("TOTAL")] = Decimal(168);
    r.values[QStringLiteral("OVERTIME")] = Decimal(4);
    const DochRows rows = mapPortalSource({r}, ctx);
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(text(rows[0]), QStringLiteral("101/20.5/164/30000/26739/0"));
    // Above the fund on an hourly component: the wage divided by the fund (163.04 an hour),
    // never the monthly wage as an hourly rate (which would give 120 000).
    EXPECT_EQ(text(rows[1]), QStringLiteral("103/0/4/163.04/652/0"));
    EXPECT_TRUE(rows[0].prvni && rows[1].prvni);

    // An above-fund component of kind M keeps the wage and prorates it.
    ctx.employees[7].doch_slmp = 101;
    EXPECT_EQ(text(mapPortalSource({r}, ctx)[1]), QStringLiteral("101/0/4/30000/652/0"));
    // An hourly wage stays the hourly rate.
    ctx.employees[7] = worker("H", "180");
    EXPECT_EQ(text(mapPortalSource({r}, ctx)[1]), QStringLiteral("103/0/4/180/720/0"));
}

TEST(AttendancePortal, FileNameOfThePeriod)
{
    EXPECT_EQ(portalFileName(202501), QStringLiteral("2025-01.json"));
    EXPECT_EQ(portalFileName(202413), QStringLiteral("2024-13.json"));
}

}  // namespace
}  // namespace dufo::attendance
