// Notional insurance bases of agreements to perform a job.

#include "payroll/compute/notional_bases.h"
#include "payroll_fixture.h"

using namespace dufo;
using namespace dufo::test;

namespace {

NotionalEmployee person(qint64 ccis, int cpom, qint64 ccish = 0)
{
    NotionalEmployee e;
    e.ccis = ccis;
    e.cpom = cpom;
    e.ccish = ccish;
    e.hruba = 5;     // left from an earlier month
    e.sp_ano = true;
    e.zp_ano = true;
    return e;
}

NotionalRow row(qint64 ccis, int component, const Decimal& amount, const char* percent = "0")
{
    return {ccis, component, dec(percent), amount};
}

const NotionalEmployee& of(const std::vector<NotionalEmployee>& es, qint64 ccis)
{
    for (const NotionalEmployee& e : es)
        if (e.ccis == ccis)
            return e;
    return es.front();
}

}  // namespace

TEST(NotionalBases, AgreementsOfOnePersonTogether)
{
    MemoryComponents slm;
    ComponentInfo percent;
    percent.ltyp = QStringLiteral("P");
    slm.rows.insert(310, percent);

    std::vector<NotionalEmployee> es = {person(1, 0), person(2, 3, 1), person(3, 3, 1),
                                        person(4, 3), person(5, 3), person(6, 3)};
    es[4].cpripoc = 1200;
    const std::vector<NotionalRow> rows = {
        row(2, 100, 6000), row(3, 100, 6000),                    // together 12000
        row(4, 100, 11000), row(4, 80, 499),                     // one crown short
        row(5, 120, 10000), row(5, 310, 999, "10"), row(5, 320, 0, "10"),  // car + 1000 + 1000
        row(5, 410, 5000), row(5, 500, 5000),
        row(1, 100, 30000),
    };
    nacti_fiktz(0, es, rows, slm.lookup());

    EXPECT_TRUE(of(es, 2).sp_ano);
    EXPECT_TRUE(of(es, 3).zp_ano);
    EXPECT_EQ(of(es, 2).fiktz_sp, Decimal(6000));
    EXPECT_FALSE(of(es, 4).sp_ano);
    EXPECT_EQ(of(es, 4).fiktz_sp, Decimal(11499));
    EXPECT_EQ(of(es, 4).hruba, Decimal(11499));
    EXPECT_EQ(of(es, 5).hruba, Decimal(11000));
    EXPECT_EQ(of(es, 5).fiktz_sp, Decimal(12200));
    EXPECT_TRUE(of(es, 5).sp_ano);
    EXPECT_EQ(of(es, 6).hruba, Decimal(0));  // no rows: sums 0, not insured
    EXPECT_FALSE(of(es, 6).sp_ano);
    EXPECT_EQ(of(es, 1).fiktz_sp, Decimal(30000));
    EXPECT_TRUE(of(es, 1).sp_ano);  // not an agreement: its flags are not touched
}

TEST(NotionalBases, CarBenefitAloneStartsNoSums)
{
    std::vector<NotionalEmployee> es = {person(1, 3)};
    es[0].cpripoc = 1200;
    nacti_fiktz(0, es, {}, {});
    EXPECT_EQ(es[0].fiktz_sp, Decimal(0));
    EXPECT_FALSE(es[0].sp_ano);

    // With a row the car counts at least as its minimum.
    es[0].cpripoc = 600;
    const std::vector<NotionalRow> rows = {row(1, 100, 10500)};
    nacti_fiktz(0, es, rows, {});
    EXPECT_EQ(es[0].fiktz_zp, Decimal(11500));
    EXPECT_TRUE(es[0].zp_ano);
}

TEST(NotionalBases, OneEmployee)
{
    std::vector<NotionalEmployee> es = {person(1, 0), person(2, 3, 1), person(3, 3, 1), person(4, 3)};
    const std::vector<NotionalRow> rows = {row(2, 100, 6000), row(3, 100, 6000), row(4, 100, 500)};

    // Another employee's figures are those of its last computation.
    es[1].fiktz_sp = 6000;
    es[1].fiktz_zp = 6000;
    nacti_fiktz(3, es, rows, {});
    EXPECT_TRUE(of(es, 3).sp_ano);
    EXPECT_EQ(of(es, 4).hruba, Decimal(5));

    // The main employment's own number finds the agreements that point to it.
    std::vector<NotionalEmployee> main = {person(2, 3), person(3, 3, 2)};
    main[1].fiktz_sp = 7000;
    const std::vector<NotionalRow> own = {row(2, 100, 5000)};
    nacti_fiktz(2, main, own, {});
    EXPECT_TRUE(main[0].sp_ano);

    // Not an agreement: only its sums are refreshed.
    std::vector<NotionalEmployee> plain = {person(1, 0)};
    const std::vector<NotionalRow> wages = {row(1, 100, 1000)};
    nacti_fiktz(1, plain, wages, {});
    EXPECT_EQ(plain[0].hruba, Decimal(1000));
    EXPECT_TRUE(plain[0].sp_ano);
}
