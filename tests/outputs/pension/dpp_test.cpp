// The supplementary pension contributions on a company in 2025/03: component 460 of closed
// periods with each row's insurer and name from the snapshot of its period, by period or totalled
// per insurer and employee, every insurer or one. The prints run through the report engine to
// PDF; the layouts are asked for in mixed case.

#include "outputs/pension/dpp.h"
#include "period_print_fixture.h"

using namespace dufo;
using namespace dufo::test;

namespace {

struct Pension : PeriodPrint {
    std::unique_ptr<outputs::fmdpp_logic> w;

    void SetUp() override
    {
        PeriodPrint::SetUp();
        put("POJ", FieldRow().with(u"JCIS", Value(Decimal(51))).with(u"JNAZ", Value(QStringLiteral("Penzijní Alfa"))).with(u"JDPP", Value(true)));
        put("POJ", FieldRow().with(u"JCIS", Value(Decimal(52))).with(u"JNAZ", Value(QStringLiteral("Penzijní Beta"))).with(u"JDPP", Value(true)));
        // 1 with Alfa, 9999999999 changes from Alfa to Beta in February, 3 has no snapshot
        snapshot(202501, 1, "Adam", 51);
        snapshot(202502, 1, "Adam", 51);
        snapshot(202501, 9999999999, "Zita", 51);
        snapshot(202502, 9999999999, "Zita", 52);
        for (int p : {202501, 202502}) {
            contribution(p, 1, 500);
            contribution(p, 9999999999, 700);
            contribution(p, 3, 300);
        }
        contribution(202412, 1, 999);  // outside the interval
        w = std::make_unique<outputs::fmdpp_logic>(app);
        ASSERT_TRUE(w->usefiles());
        w->Init();
        w->obd1 = 202501;
    }
    void snapshot(int period, qint64 ccis, const char* jmeno, int poj)
    {
        put("OPRAC", employee(ccis)
                         .with(u"COBDZ", Value(Decimal(period)))
                         .with(u"CJME", Value(QString::fromUtf8(jmeno)))
                         .with(u"CDPPPOJ", Value(Decimal(poj))));
    }
    void contribution(int period, qint64 ccis, int amount)
    {
        put("ROKDATA", FieldRow()
                           .with(u"DOBD", Value(Decimal(period)))
                           .with(u"DPRAC", Value(Decimal(ccis)))
                           .with(u"DSLM", Value(Decimal(460)))
                           .with(u"DCASTKA", Value(Decimal(amount))));
    }
};

TEST_F(Pension, OpensOnThePreviousPeriodWithEveryEmployeeAndInsurer)
{
    outputs::fmdpp_logic fresh(app);
    fresh.Init();
    EXPECT_EQ(fresh.obd1, 202502);
    EXPECT_EQ(fresh.obd2, 202502);
    EXPECT_EQ(fresh.prac1, 1);
    EXPECT_EQ(fresh.prac2, 9999999999LL);
    EXPECT_EQ(fresh.nazevPoj(0), QStringLiteral("Všechny pojišťovny"));
    EXPECT_EQ(fresh.pojistovna(52), QStringLiteral("Penzijní Beta"));
    EXPECT_FALSE(fresh.pojistovna(7));  // not a pension insurer: the window opens the picker
}

// Every insurer: the rows without a snapshot under code 0, the changer under each insurer with
// its months; the totals give one line per insurer and employee.
TEST_F(Pension, ByPeriodAndTotalsOverEveryInsurer)
{
    ASSERT_TRUE(w->tisk(false));
    EXPECT_EQ(output.calls.last().job.layout, "R0dpp");
    const QString rows = pdfText(QStringLiteral("R0DPP"));
    EXPECT_TRUE(rows.contains(QStringLiteral("Bez pojišťovny"))) << rows.toStdString();
    EXPECT_TRUE(rows.contains(QStringLiteral("Penzijní Alfa")));
    EXPECT_TRUE(rows.contains(QStringLiteral("9999999999")));
    EXPECT_TRUE(rows.contains(QStringLiteral("3 000,00")));  // 600 + 1000 + 700 + 700
    EXPECT_FALSE(rows.contains(QStringLiteral("999,00")));
    EXPECT_EQ(s->area(QStringLiteral("dpp")), nullptr);

    ASSERT_TRUE(w->tisk(true));
    EXPECT_EQ(output.calls.last().job.layout, "R1dpp");
    const QString totals = pdfText(QStringLiteral("R1DPP"));
    EXPECT_TRUE(totals.contains(QStringLiteral("1 000,00"))) << totals.toStdString();  // 1 with Alfa
    EXPECT_TRUE(totals.contains(QStringLiteral("1 700,00")));  // Alfa's total: 1000 + 700
    EXPECT_TRUE(totals.contains(QStringLiteral("Penzijní Beta")));
    EXPECT_EQ(totals.count(QStringLiteral("Nováková Zita")), 2);  // once under each insurer
}

// One insurer drops the others and the rows without a snapshot; the employee range holds.
TEST_F(Pension, OneInsurerAndAnEmployeeRange)
{
    w->poj = 52;
    ASSERT_TRUE(w->tisk(false));
    QString text = pdfText(QStringLiteral("R0DPP_52"));
    EXPECT_TRUE(text.contains(QStringLiteral("Penzijní Beta"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Penzijní Alfa")));
    EXPECT_FALSE(text.contains(QStringLiteral("Bez pojišťovny")));
    EXPECT_EQ(text.count(QStringLiteral("2025/01")), 1);  // the interval in the title alone
    EXPECT_EQ(text.count(QStringLiteral("2025/02")), 2);

    w->poj = 0;
    w->prac1 = 2;
    w->prac2 = 3;
    ASSERT_TRUE(w->tisk(true));
    text = pdfText(QStringLiteral("R1DPP_range"));
    EXPECT_TRUE(text.contains(QStringLiteral("600,00"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Adam")));
}

}  // namespace
