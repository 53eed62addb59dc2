// The payroll run over the tables of a company: which rows are taken, the further employments,
// the result rows and the month totals, the warnings, the ranges, a closed period, MESIC.DBF.

#include "payroll/payroll_run.h"
#include "payroll/vyplaty_layout.h"
#include "payroll_fixture.h"
#include "run_fixture.h"

#include "platform/table/table.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

using namespace dufo;
using namespace dufo::test;

namespace {

using PayrollRun = RunFixture;

Value n(qint64 v) { return Value(Decimal(v)); }

// Components of one employee's rows of VYPLATY in their order.
std::vector<int> componentsOf(WorkArea& v, qint64 ccis)
{
    std::vector<int> out;
    for (bool more = v.goTop(); more && !v.eof(); more = v.skip(1))
        if (v.value(u"DPRAC")->integer() == ccis)
            out.push_back(static_cast<int>(v.value(u"DSLM")->integer()));
    return out;
}

}  // namespace

TEST_F(PayrollRun, FurtherEmploymentsHandTheirTaxBasesToTheMainOne)
{
    put("PRAC", employee(1).with(u"CZAL", n(1500)));
    for (qint64 further : {2, 3})
        put("PRAC", employee(further, 1).with(u"CCISH", n(1)).with(u"CZDAN", n(1)));
    put("MESDATA", wage(1, 200, 30000));
    put("MESDATA", wage(2, 200, 3000));
    put("MESDATA", wage(3, 200, 2000));

    ASSERT_TRUE(vyplaty(app, *s));
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.lastText().toStdString();

    auto main = resultOf(1), second = resultOf(2);
    EXPECT_EQ(main[492], Decimal(5000));
    EXPECT_EQ(main[490], Decimal(35000));
    EXPECT_EQ(second[490], Decimal(3000));
    EXPECT_FALSE(second.contains(492));
    EXPECT_FALSE(second.contains(590) || second.contains(591));
    // The regular advance is deducted and shown.
    EXPECT_EQ(main[700], Decimal(1500));
    EXPECT_EQ(main[900], main[600] - 1500);

    // Every computed employee: a gross row and the ten statistic rows; every row carries the period;
    // rows come by employee, then component.
    WorkArea& v = area("VYPLATY");
    for (qint64 e : {1, 2, 3}) {
        const std::vector<int> c = componentsOf(v, e);
        EXPECT_TRUE(std::is_sorted(c.begin(), c.end())) << e;
        EXPECT_EQ(std::count(c.begin(), c.end(), 400), 1) << e;
        for (int stat = -10; stat <= -1; ++stat)
            EXPECT_EQ(std::count(c.begin(), c.end(), stat), 1) << e << " " << stat;
    }
    qint64 previous = 0;
    for (bool more = v.goTop(); more && !v.eof(); more = v.skip(1)) {
        EXPECT_EQ(v.value(u"DOBD")->integer(), 202503);
        EXPECT_GE(v.value(u"DPRAC")->integer(), previous);
        previous = v.value(u"DPRAC")->integer();
    }
    EXPECT_EQ(s->current(), &v);
    EXPECT_EQ(s->area(QStringLiteral("VYPLATC")), nullptr);

    // The amount to pay with the bank details; the month totals in the employee record.
    for (bool more = v.goTop(); more && !v.eof(); more = v.skip(1))
        if (v.value(u"DPRAC")->integer() == 1 && v.value(u"DSLM")->integer() == 900) {
            EXPECT_EQ(v.value(u"DSRU")->text().trimmed(), QStringLiteral("123456/0100"));
            EXPECT_EQ(v.value(u"DSRS")->integer(), 77);
            EXPECT_EQ(v.value(u"DSRV")->integer(), 1);
            EXPECT_EQ(v.value(u"DSRK")->integer(), 138);
            EXPECT_EQ(v.value(u"DSKU")->text(), QStringLiteral("T"));
            EXPECT_EQ(v.value(u"DSTR")->integer(), 2);
            EXPECT_EQ(v.value(u"DNAKL")->integer(), 3);
        }
    WorkArea& prac = area("PRAC");
    ASSERT_TRUE(seekInTag(prac, QStringLiteral("CCIS"), n(1)));
    EXPECT_EQ(prac.value(u"K_VYPLATE")->number(), main[900]);
    EXPECT_EQ(prac.value(u"ZAKL_SP")->number(), Decimal(35000));
    EXPECT_EQ(prac.value(u"DNY_PP")->integer(), 31);
    EXPECT_EQ(prac.value(u"HRUBA")->number(), Decimal(30000));
}
