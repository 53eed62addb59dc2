// The statutory liability insurance on a company in 2025/03: the bases of component 495 by month
// and by cost centre with the premium, the executives' bases at 0, the refusals, and the saved
// insurer, account and rate. The prints run through the report engine to PDF.

#include "outputs/liability/povruc.h"
#include "period_print_fixture.h"

using namespace dufo;
using namespace dufo::test;

namespace {

Decimal dec(const char* text) { return *Decimal::parse(QString::fromLatin1(text)); }

TEST(LiabilityPremium, RateInPerMilleRoundedToHellers)
{
    const struct {
        const char *base, *rate, *premium;
    } cases[] = {{"1234567.00", "4.20", "5185.18"}, {"100000", "2.80", "280.00"}, {"0", "4.20", "0.00"}, {"333.33", "0.05", "0.02"}};
    for (const auto& c : cases)
        EXPECT_EQ(outputs::povrucPremium(dec(c.base), dec(c.rate)), dec(c.premium)) << c.base;
}

struct Liability : PeriodPrint {
    std::unique_ptr<outputs::fmpovruc_logic> w;

    void SetUp() override
    {
        PeriodPrint::SetUp();
        WorkArea& dod = area("DOD");
        dod.goTop();
        ASSERT_TRUE(dod.replace(u"POVRUC_PO", Value(QStringLiteral("Kooperativa pojišťovna"))));
        ASSERT_TRUE(dod.replace(u"POVRUC_UC", Value(QStringLiteral("123456789/0800"))));
        ASSERT_TRUE(dod.replace(u"POVRUC_PR", Value(dec("4.20"))));
        // 1 works in centre 1; 2 is an executive (kind 8) in centre 2; 3 becomes one in December
        for (int p : {202410, 202411, 202412, 202501}) {
            snapshot(p, 1, 0);
            snapshot(p, 2, 8);
            snapshot(p, 3, p == 202412 ? 10 : 0);
        }
        base(202410, 1, 1, "1234567.00");
        base(202411, 1, 1, "10000.00");
        base(202412, 1, 1, "20000.00");
        base(202411, 2, 2, "50000.00");
        base(202412, 3, 3, "7000.00");
        base(202411, 3, 3, "3000.00");
        base(202501, 1, 1, "30000.00");
        w = std::make_unique<outputs::fmpovruc_logic>(app);
        ASSERT_TRUE(w->usefiles());
        w->Init();
    }
    void snapshot(int period, qint64 ccis, int cpom)
    {
        put("OPRAC", employee(ccis, cpom).with(u"COBDZ", Value(Decimal(period))));
    }
    void base(int period, qint64 ccis, int centre, const char* amount)
    {
        put("ROKDATA", FieldRow()
                           .with(u"DOBD", Value(Decimal(period)))
                           .with(u"DPRAC", Value(Decimal(ccis)))
                           .with(u"DSLM", Value(Decimal(495)))
                           .with(u"DNAKL", Value(Decimal(centre)))
                           .with(u"DCASTKA", Value(dec(amount))));
    }
};

// By cost centre over October to December 2024: each month in its column, the executive's centre
// a line of zeros, the premium at the window's rate (changed, not saved).
TEST_F(Liability, ByCostCentreThreeMonthsWithThePremium)
{
    EXPECT_EQ(w->obd1, 202503);
    EXPECT_EQ(w->povruc_pr, dec("4.20"));
    w->obd1 = 202410;
    w->obd2 = 202412;
    ASSERT_TRUE(w->tisk(2)) << dialogs.lastText().toStdString();
    EXPECT_EQ(output.calls.last().job.layout, "R0POVRUCS");
    const QString text = pdfText(QStringLiteral("R0POVRUCS"));
    EXPECT_TRUE(text.contains(QStringLiteral("Zákonné pojištění odpovědnosti zaměstnavatele po střediscích"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1 234 567,00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1 264 567,00")));  // centre 1's total
    EXPECT_TRUE(text.contains(QStringLiteral("5 311,18")));      // its premium
    EXPECT_TRUE(text.contains(QStringLiteral("Středisko 2")));   // the executive's line
    EXPECT_TRUE(text.contains(QStringLiteral("12,60")));         // centre 3: 3000 at 4.20 per mille
    EXPECT_TRUE(text.contains(QStringLiteral("Kooperativa pojišťovna")));
    EXPECT_EQ(s->area(QStringLiteral("RD2")), nullptr);

    // one month: Q2 and Q3 stay 0, the premium of 1,234,567.00 at 4.20 per mille is 5,185.18
    w->obd1 = w->obd2 = 202410;
    ASSERT_TRUE(w->tisk(2));
    const QString one = pdfText(QStringLiteral("R0POVRUCS_1"));
    EXPECT_TRUE(one.contains(QStringLiteral("5 185,18"))) << one.toStdString();
}

TEST_F(Liability, ByMonthSumsThePeriods)
{
    w->obd1 = 202410;
    w->obd2 = 202501;
    ASSERT_TRUE(w->tisk(1));
    EXPECT_EQ(output.calls.last().job.layout, "R0POVRUC");
    const QString text = pdfText(QStringLiteral("R0POVRUC"));
    EXPECT_TRUE(text.contains(QStringLiteral("2024/11"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("13 000,00")));      // 10000 + 3000, the executive's 0
    EXPECT_TRUE(text.contains(QStringLiteral("1 297 567,00")));   // the whole interval
    EXPECT_EQ(s->area(QStringLiteral("rd1")), nullptr);
}

TEST_F(Liability, RefusalsPrintNothing)
{
    const struct {
        int obd1, obd2, kind;
        const char* message;
    } cases[] = {
        {202503, 202503, 1, "Sestavu lze tisknout pouze z uzavřeného období !"},
        {202501, 202503, 2, "Sestavu lze tisknout pouze z uzavřeného období !"},
        {202411, 202501, 2, "Lze vytisknout za maximálně 3 měsíce roku."},
        {202407, 202409, 1, "V období nejsou žádná data !"},
    };
    for (const auto& c : cases) {
        w->obd1 = c.obd1;
        w->obd2 = c.obd2;
        EXPECT_FALSE(w->tisk(c.kind));
        EXPECT_EQ(dialogs.lastText(), QString::fromUtf8(c.message)) << c.obd1;
        EXPECT_EQ(dialogs.messages().last().box.icon, ui::Icon::Stop);
    }
    EXPECT_TRUE(output.calls.isEmpty());
}

TEST_F(Liability, SaveAsksAndWritesTheSettingsRow)
{
    w->povruc_po = QStringLiteral("Nová pojišťovna");
    w->povruc_pr = dec("3.50");
    dialogs.answerNext(ui::Answer::No);
    EXPECT_FALSE(w->ulozit());
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Uložit údaje o pojištění ?"));
    WorkArea& dod = area("DOD");
    dod.goTop();
    EXPECT_EQ(dod.value(u"POVRUC_PR")->number(), dec("4.20"));
    dialogs.answerNext(ui::Answer::Yes);
    EXPECT_TRUE(w->ulozit());
    dod.goTop();
    EXPECT_EQ(dod.value(u"POVRUC_PR")->number(), dec("3.50"));
    EXPECT_EQ(dod.value(u"POVRUC_PO")->text().trimmed(), QStringLiteral("Nová pojišťovna"));
}

}  // namespace
