// The headcounts on a company: who counts at the end of each month, and the average converted
// headcount of a year and of an interval with its hours, groups, women and disability kinds.

#include "statistics_fixture.h"

#include "outputs/statistics/headcounts.h"

#include <QRegularExpression>

using namespace dufo;
using namespace dufo::test;

namespace {

struct Headcounts : Statistics {
    Decimal variable(const char* name)
    {
        if (output.calls.isEmpty() || !output.calls[0].job.variables)
            return Decimal(-1);
        const Value* v = output.calls[0].job.variables->find(QString::fromLatin1(name));
        return v ? v->number() : Decimal(-1);
    }
    QString text(const char* name)
    {
        const Value* v = output.calls.isEmpty() ? nullptr : output.calls[0].job.variables->find(QString::fromLatin1(name));
        return v ? v->text() : QString();
    }
    static QString squeezed(QString t) { return t.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")); }
};

}  // namespace

// Retired on the 20th: not in that month; never retired: every month from the start on;
// kinds 3 and up never; a retired employee without a counted month is left out.
TEST_F(Headcounts, EmployeesAtTheEndOfEachMonth)
{
    put("PRAC", employee(1));
    put("PRAC", employee(2).with(u"CVYR", Value(true)).with(u"CDATK", Value(QDate(2024, 3, 20))));
    put("PRAC", employee(3, 3).with(u"CPRI", Value(QStringLiteral("Dohodová"))));
    put("PRAC", employee(4).with(u"CVYR", Value(true)).with(u"CDATK", Value(QDate(2023, 6, 30))).with(u"CPRI", Value(QStringLiteral("Dávná"))));
    put("PRAC", employee(9999999999LL, 2).with(u"CDATZ", Value(QDate(2024, 6, 15))).with(u"CDATK", Value(QDate(2024, 1, 1))));
    st->rok = 2024;
    ASSERT_TRUE(outputs::poc_prac(*st));
    ASSERT_EQ(output.calls.size(), 1);
    EXPECT_EQ(output.calls[0].job.layout, QStringLiteral("r0pocpr"));
    const int expected[] = {2, 2, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(variable(QStringLiteral("sm%1").arg(m, 2, 10, QLatin1Char('0')).toLatin1().constData()), Decimal(expected[m - 1])) << m;
    const QString printed = squeezed(pdfText(QStringLiteral("r0pocpr")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Počty pracovníků v měsících"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Počet 2 2 1 1 1 2 2 2 2 2 2 2")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Dohodová")));
    EXPECT_FALSE(printed.contains(QStringLiteral("Dávná")));
    EXPECT_TRUE(printed.contains(QStringLiteral("9999999999")));
}

// 2026 has 250 working days (Easter computed); 7.75 hours a day and 1,000 hours give 0.516.
// A woman by the birth number, the disability kinds, sick days at the daily hours, a component
// of the other compensations counted whatever its number, and the rows that count nothing.
TEST_F(Headcounts, AverageConvertedHeadcountOfAYear)
{
    setPeriod(202701);
    st->Init();
    st->rok = 2026;
    setDod("DNAHO", Value(QStringLiteral("250")));
    const auto shortDay = [](FieldRow r) { return r.with(u"CHODD", Value(dec("7.75"))); };
    const auto woman = [](FieldRow r) {
        return r.with(u"CRODC", Value(QStringLiteral("905512/1234"))).with(u"DRUH_ZPS", Value(Decimal(3)));
    };
    put("PRAC", shortDay(employee(1)));
    put("PRAC", woman(employee(2)));
    put("PRAC", employee(3, 3));
    for (int p = 202601; p <= 202612; ++p) {
        snapshot(p, shortDay(employee(1)));
        snapshot(p, woman(employee(2)));
        snapshot(p, employee(3, 3));
    }
    for (int p = 202601; p <= 202610; ++p)
        stored(p, 1, 100, 0, 100);  // 1,000 hours
    stored(202603, 2, 100, 0, 800);
    stored(202603, 2, 641, 0, 0, 0, QDate(2026, 3, 10), QDate(2026, 3, 25));  // 12 working days x 8
    stored(202603, 2, 250, 0, 4);    // in the list of other compensations
    stored(202603, 2, 160, 0, 500);  // public holiday: nothing
    stored(202603, 2, 300, 0, 500);  // not an hour of work
    stored(202603, 3, 100, 0, 500);  // kind of employment 3: left out
    ASSERT_TRUE(outputs::prum_poc(*st));
    EXPECT_EQ(variable("poc"), Decimal(250));
    EXPECT_EQ(text("tisk_obd"), QStringLiteral("Rok: 2026"));
    EXPECT_EQ(variable("qobd1"), Decimal(202601));
    EXPECT_EQ(variable("qobd2"), Decimal(202612));
    // 1000 / (250 x 7.75) = 0.516; (800 + 96 + 4) / (250 x 8) = 0.45
    EXPECT_EQ(variable("sum_muzi"), dec("0.516"));
    EXPECT_EQ(variable("sum_zeny"), dec("0.45"));
    EXPECT_EQ(variable("sum_celkem"), dec("0.966"));
    EXPECT_EQ(variable("sum_p2"), dec("0.45"));
    EXPECT_EQ(variable("sum_p1"), Decimal(0));
    const QString printed = squeezed(pdfText(QStringLiteral("r0prumpoc")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Průměrný přepočtený počet zaměstnanců"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("0,966")));
    EXPECT_TRUE(printed.contains(QStringLiteral("1 000,00")));
}

// In the current year only the months before the current one count; in its January nothing is
// closed, so there is nothing to divide by and nothing is printed.
TEST_F(Headcounts, TheCurrentYearAndItsJanuary)
{
    put("PRAC", employee(1));
    setPeriod(202407);
    st->Init();
    st->rok = 2024;
    stored(202406, 1, 100, 0, 100);
    ASSERT_TRUE(outputs::prum_poc(*st));
    EXPECT_EQ(variable("qobd2"), Decimal(202406));
    EXPECT_EQ(variable("poc"), Decimal(outputs::pracovniDny(QDate(2024, 1, 1), QDate(2024, 6, 30))));

    output.calls.clear();
    setPeriod(202501);
    st->rok = 2025;
    EXPECT_FALSE(outputs::prum_poc(*st));
    EXPECT_TRUE(output.calls.isEmpty());
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Lze vytisknout pouze za uzavřené období."));
}

// The interval: the guard first; every employee of the snapshots, one row per daily-fund group
// when the snapshots hold different daily hours.
TEST_F(Headcounts, AverageOfAnInterval)
{
    EXPECT_FALSE(outputs::prum_poc2(*st));  // opened in 2025/01
    EXPECT_TRUE(output.calls.isEmpty());
    st->obd1 = 202410;
    st->obd2 = 202411;
    put("PRAC", employee(5));
    snapshot(202410, employee(5).with(u"CHODD", Value(dec("7.5"))));
    snapshot(202411, employee(5));
    stored(202410, 5, 100, 0, 150);
    stored(202411, 5, 100, 0, 160);
    st->prac2 = 1;  // the range does not filter the interval
    ASSERT_TRUE(outputs::prum_poc2(*st));
    EXPECT_EQ(text("tisk_obd"), QStringLiteral("Období: 2024/10 - 2024/11"));
    const int poc = outputs::pracovniDny(QDate(2024, 10, 1), QDate(2024, 11, 30));
    EXPECT_EQ(variable("poc"), Decimal(poc));
    EXPECT_EQ(variable("sum_celkem"), outputs::prepocet(160, 0, 150, poc));
    const QString printed = squeezed(pdfText(QStringLiteral("r0prumpoc2")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Délka směny 7,50 h"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Délka směny 8,00 h")));
}
