// The check of the wage compensation of the year: the recomputation of an item from its own
// average and the hours of its plan days, the year's limits, and which items are listed.

#include "sickness/reports/compensation_check.h"

#include "reports_fixture.h"

using namespace dufo;
using namespace dufo::test;

TEST(CompensationCheck, RecomputesFromThePlanDaysToPayByQuarter)
{
    const rates::SickLimits y2024{1466, 2199, 4397};
    rec::NEMDATA item;
    item.dprum = 300;
    item.den01 = d(27, 3, 2024);
    item.hod01 = 8, item.plac01 = 2;    // paid in an earlier period
    item.hod02 = 8, item.plac02 = 1;
    item.hod03 = 8, item.plac03 = 1;
    item.hod06 = 0, item.plac06 = 1;    // Easter Monday
    item.hod07 = dec("7.5"), item.plac07 = 1;
    item.hod08 = 8, item.plac08 = 0;    // not paid
    sickness::NahradaKontrola k = sickness::prepocetKontroly(item, 2024, y2024);
    EXPECT_EQ(k.hod, (std::array<Decimal, 4>{16, dec("7.5"), 0, 0}));
    EXPECT_EQ(k.prumer, (std::array<Decimal, 4>{300, 300, 300, 300}));
    EXPECT_EQ(k.red[0], dec("256.965"));
    EXPECT_EQ(k.castka, 3624);  // 154.179 x 23.5 = 3623.2065

    // A day of another year adds nothing; a whole product is not raised.
    rec::NEMDATA around;
    around.dprum = 200;
    around.den01 = d(29, 12, 2023);
    around.hod01 = 8, around.plac01 = 1;
    around.hod04 = 8, around.plac04 = 1;
    k = sickness::prepocetKontroly(around, 2024, y2024);
    EXPECT_EQ(k.hod, (std::array<Decimal, 4>{8, 0, 0, 0}));
    EXPECT_EQ(k.castka, 864);

    // Without plan days nothing is paid.
    EXPECT_EQ(sickness::prepocetKontroly(rec::NEMDATA{}, 2024, y2024).castka, 0);
}

TEST(CompensationCheck, LimitsOfTheYearFromTheRatesTableElseTheCompany)
{
    CompanySettings cs;
    cs.redhr1 = 1;
    cs.redhr2 = 2;
    cs.redhr3 = 3;
    cs.dobdz = 202406;
    EXPECT_EQ(sickness::limityKontroly(cs), (rates::SickLimits{1466, 2199, 4397}));
    cs.dobdz = 202013;
    EXPECT_EQ(sickness::limityKontroly(cs), (rates::SickLimits{1162, 1742, 3484}));
    cs.dobdz = 202513;
    EXPECT_EQ(sickness::limityKontroly(cs), (rates::SickLimits{1, 2, 3}));
}

namespace {

struct Check : ReportsFixture {
    void SetUp() override
    {
        ReportsFixture::SetUp();
        // December closed, the year close pending: the quarter averages of the employee are
        // already those of the new year.
        setDod(u"DOBDZ", Value(Decimal(202513)));
        setDod(u"REDHR1", Value(Decimal(1552)));
        setDod(u"REDHR2", Value(Decimal(2328)));
        setDod(u"REDHR3", Value(Decimal(4656)));
        put("PRAC0", employee(1)
                         .with(u"CPRUH1", Value(Decimal(999)))
                         .with(u"CPRUH2", Value(Decimal(0)))
                         .with(u"CPRUH3", Value(Decimal(0)))
                         .with(u"CPRUH4", Value(Decimal(0))));
    }

    // A paid item of 641 with `days` plan days of 8 hours to pay from `den01`.
    FieldRow paid(qint64 ccis, int period, const char* dprum, const QDate& den01, int days, int dcastkav)
    {
        FieldRow r = item(ccis, 641, period, den01, den01.addDays(days - 1))
                         .with(u"DZAPLAT", Value(true))
                         .with(u"DPRUM", Value(dec(dprum)))
                         .with(u"DEN01", Value(den01))
                         .with(u"DCASTKAV", Value(Decimal(dcastkav)));
        for (int n = 1; n <= days; ++n) {
            r.with(QStringLiteral("HOD%1").arg(n, 2, 10, QLatin1Char('0')), Value(Decimal(8)));
            r.with(QStringLiteral("PLAC%1").arg(n, 2, 10, QLatin1Char('0')), Value(Decimal(1)));
        }
        return r;
    }
};

}  // namespace

TEST_F(Check, ItemsAgreeingWithTheirOwnAverageAreNoErrors)
{
    put("NEMDATA", paid(1, 202505, "300", d(5, 5), 3, 3766));   // 156.888 x 24
    put("NEMDATA", paid(1, 202510, "250", d(6, 10), 2, 2160));  // 135 x 16
    ASSERT_TRUE(logic->kontrola());
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Žádné chyby nebyly nalezeny."));
    EXPECT_TRUE(seen.layout.isEmpty());
}

TEST_F(Check, ListsTheItemsThatDiffer)
{
    put("NEMDATA", paid(1, 202505, "300", d(5, 5), 3, 3766));
    put("NEMDATA", paid(1, 202511, "300", d(3, 11), 1, 1255));   // 1256 recomputed
    put("NEMDATA", paid(5, 202506, "300", d(2, 6), 1, 500).with(u"RUCNE", Value(true)));  // no such employee
    put("NEMDATA", paid(6, 202507, "300", d(7, 7), 1, 100));     // no such employee: not recomputed
    put("NEMDATA", paid(1, 202508, "300", d(4, 8), 1, 0).with(u"DZAPLAT", Value(false)));
    put("NEMDATA", paid(1, 202513, "300", d(1, 12), 1, 1));      // the current period
    put("NEMDATA", paid(1, 202412, "300", d(2, 12, 2024), 1, 1));  // the year before
    put("NEMDATA", paid(1, 202509, "300", d(1, 9), 1, 1).with(u"DSLM", Value(Decimal(642))));

    logic->kontrola();  // nothing printed: the dialog only looks
    EXPECT_EQ(seen.layout, QStringLiteral("r_knahrady"));
    EXPECT_EQ(seen.alias, QStringLiteral("NEM1"));
    ASSERT_EQ(seen.rows.size(), 2u);
    const FieldRow& wrong = seen.rows[0];
    EXPECT_EQ(wrong.integer(u"DOBD"), 202511);
    EXPECT_EQ(wrong.num(u"K_CASTKA"), 1256);
    EXPECT_EQ(wrong.num(u"K_PRUMER4"), 300);
    EXPECT_EQ(wrong.num(u"K_RED4"), dec("261.48"));
    EXPECT_EQ(wrong.num(u"K_HOD4"), 8);
    EXPECT_EQ(wrong.num(u"K_HOD1"), 0);
    const FieldRow& missing = seen.rows[1];
    EXPECT_EQ(missing.integer(u"DPRAC"), 6);
    EXPECT_EQ(missing.num(u"K_CASTKA"), 0);
    // NEM1 stays open with its filter until the next check.
    ASSERT_TRUE(s->area(QStringLiteral("NEM1")));
    EXPECT_EQ(rowsOf(s->area(QStringLiteral("NEM1"))).size(), 2u);
}
