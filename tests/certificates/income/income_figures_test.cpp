// The figures of the taxable-income certificate: the month text, which unsigned months go to the
// withholding certificate by year, the declaration, the sums and texts, the employer's premiums
// of the years up to 2020, the contributions to old-age products and the children's columns.

#include "certificates/income/income_certificate.h"
#include "routines/months.h"

#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::certificates;

namespace {

Decimal dec(const char* t) { return *Decimal::parse(QString::fromLatin1(t)); }

std::array<bool, 12> months(std::initializer_list<int> list)
{
    std::array<bool, 12> m{};
    for (int i : list)
        m[size_t(i - 1)] = true;
    return m;
}

Rdp1Row row(int period, const char* zaklad, int czdan = 0, int cpom = 0)
{
    Rdp1Row r;
    r.dprac = 1;
    r.dobd = period;
    r.czdan = czdan;
    r.cpom = cpom;
    r.zaklad = dec(zaklad);
    return r;
}

IncomeInput input(int year)
{
    IncomeInput in;
    in.qcislo = 1;
    in.qrok = year;
    return in;
}

}  // namespace

TEST(MonthText, RunsOfMonths)
{
    EXPECT_EQ(tx_mesice12(months({1, 2, 3, 6, 9})), QStringLiteral("1-3,6,9"));
    EXPECT_EQ(tx_mesice12(months({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})), QStringLiteral("1-12"));
    EXPECT_EQ(tx_mesice12(months({12})), QStringLiteral("12"));
    EXPECT_EQ(tx_mesice12(months({11, 12, 1})), QStringLiteral("1,11-12"));
    EXPECT_EQ(tx_mesice12(months({})), QString());
}

TEST(UnsignedMonths, LimitsOfEachYear)
{
    struct Case {
        int period;
        int cpom;
        const char* zaklad;
        bool counts;
    };
    const Case cases[] = {
        // 2025: below 11,500 for an agreement, below 4,500 for employment
        {202503, 3, "11499.99", false}, {202503, 3, "11500", true},
        {202503, 0, "4499.99", false},  {202503, 0, "4500", true},
        {202612, 3, "11499.99", false}, {202612, 0, "4500", true},
        // 2023 and 2024: at most 10,000 and 4,000
        {202305, 3, "10000", false}, {202305, 3, "10000.01", true},
        {202411, 0, "4000", false},  {202411, 0, "4000.01", true},
        // 2021 and 2022: at most 3,500 for employment
        {202102, 0, "3500", false}, {202207, 0, "3500.01", true}, {202207, 3, "10000", false},
        // 2019: 2,500 up to April, 3,000 from May
        {201904, 0, "2600", true}, {201905, 0, "2600", false}, {201812, 0, "2500", false},
        // 2014 to 2017: only the agreement
        {201606, 3, "10000", false}, {201606, 3, "10000.01", true}, {201606, 0, "1000", true},
        // 2012 and 2013: at most 5,000, the executives excepted
        {201305, 0, "5000", false}, {201305, 8, "5000", true}, {201305, 10, "100", true},
        {201305, 0, "5000.01", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(radekPocita(row(c.period, c.zaklad, 1, c.cpom), c.period / 100), c.counts)
            << c.period << " type " << c.cpom << " " << c.zaklad;
}

TEST(UnsignedMonths, NonResidentAndStudent)
{
    Rdp1Row sd = row(202503, "50000");
    sd.cpom_sd = true;
    EXPECT_FALSE(radekPocita(sd, 2025));  // signed, but taxed by withholding
    sd.dobd = 201903;
    EXPECT_TRUE(radekPocita(sd, 2019));   // before 2021 the flag plays no part
    EXPECT_FALSE(radekPocita(row(202503, "50000", 0, 6), 2025));
    EXPECT_FALSE(radekPocita(row(201403, "50000", 0, 6), 2014));
    EXPECT_TRUE(radekPocita(row(201303, "50000", 0, 6), 2013));
}

TEST(Certificate2025, SumsTextsAndDeclaration)
{
    // Signed January to June; an unsigned agreement below the limit in July goes to the
    // withholding certificate, one at the limit in August counts; solidarity in a left-out month.
    std::vector<Rdp1Row> rows;
    for (int m = 1; m <= 6; ++m) {
        Rdp1Row r = row(202500 + m, "40000");
        r.s590 = 4000;
        r.s592 = 100;
        r.s571 = 2570;
        r.s596 = m == 1 ? Decimal(500) : Decimal(0);
        r.s410 = m == 6 ? Decimal(1000) : Decimal(0);
        r.s550 = 2840;
        r.s560 = 1800;
        r.s497 = 40000;
        r.s498 = 40000;
        rows.push_back(r);
    }
    Rdp1Row july = row(202507, "11499.99", 1, 3);
    july.s493 = 1;
    july.s590 = 999;
    rows.push_back(july);
    Rdp1Row august = row(202508, "11500", 1, 3);
    august.s495 = 11500;
    august.s496 = 11500;
    august.s591 = 1725;
    rows.push_back(august);
    Rdp1Row sept = row(202509, "0");
    rows.push_back(sept);

    const IncomeResult r = spocitejPotvrzeni(input(2025), rows);
    const IncomeFigures& f = r.figures;
    EXPECT_EQ(f.pzakl, dec("251500"));
    EXPECT_EQ(f.pzakl1, f.pzakl);
    EXPECT_EQ(f.tx_mesice, QStringLiteral("1-6,8"));
    EXPECT_EQ(f.pdp, dec("24600"));
    EXPECT_EQ(f.zakl_dp, dec("251500"));
    EXPECT_EQ(f.zaloha_dp, dec("24600"));
    EXPECT_EQ(f.dp_bonus, dec("500"));
    EXPECT_EQ(f.odstupne, dec("1000"));
    EXPECT_EQ(f.zaklad_sp, dec("251500"));
    EXPECT_EQ(f.zaklad_zp, dec("250500"));  // June's health base is cut to the income less severance pay
    EXPECT_EQ(f.podepsal, 1);
    EXPECT_EQ(f.cely_rok, 2);
    EXPECT_EQ(f.tx_mesiceo, QStringLiteral("1-6,9"));
    EXPECT_EQ(f.tx_roko, QStringLiteral("2025"));
    EXPECT_EQ(f.tx_solid, QStringLiteral("7"));
    EXPECT_EQ(f.tx_sleva, QStringLiteral("1-6"));
    EXPECT_TRUE(r.messages.isEmpty());
}

TEST(Certificate2025, EmptyYearAndAWholeSignedYear)
{
    const IncomeResult none = spocitejPotvrzeni(input(2025), {});
    EXPECT_TRUE(none.figures.pzakl.isZero());
    EXPECT_EQ(none.figures.podepsal, 2);
    EXPECT_EQ(none.figures.cely_rok, 2);
    EXPECT_EQ(none.figures.tx_solid, QString(23, QLatin1Char('-')));
    EXPECT_EQ(none.figures.tx_sleva, QString(23, QLatin1Char('-')));
    EXPECT_TRUE(none.figures.tx_mesiceo.isEmpty());

    std::vector<Rdp1Row> all;
    for (int m = 1; m <= 12; ++m)
        all.push_back(row(202400 + m, "30000"));
    IncomeInput in = input(2024);
    const IncomeResult whole = spocitejPotvrzeni(in, all);
    EXPECT_EQ(whole.figures.podepsal, 1);
    EXPECT_EQ(whole.figures.cely_rok, 1);
    EXPECT_TRUE(whole.figures.tx_mesiceo.isEmpty());
    // Started in March: the months before do not count as signed.
    in.cdatz = QDate(2024, 3, 1);
    const IncomeResult march = spocitejPotvrzeni(in, all);
    EXPECT_EQ(march.figures.cely_rok, 2);
    EXPECT_EQ(march.figures.tx_mesiceo, QStringLiteral("3-12"));
}

TEST(Certificate2025, FurtherEmploymentAndContributions)
{
    std::vector<Rdp1Row> rows;
    for (int m = 1; m <= 3; ++m) {
        Rdp1Row r = row(202500 + m, "30000");
        r.dprach = 9;
        r.s460 = 1000;
        rows.push_back(r);
    }
    struct Case {
        int kind;
        QDate contract;
        const char* b;
        const char* d;
        int messages;
    };
    const Case cases[] = {
        {2, QDate(2024, 1, 1), "3000", "0", 1},  // only the further employment's message
        {2, QDate(2023, 6, 1), "0", "0", 4},     // a message per month
        {4, QDate(), "0", "3000", 1},            // life insurance whatever the date
        {1, QDate(2024, 5, 1), "0", "0", 4},     // kind a) no longer in 2025
        {0, QDate(), "0", "0", 2},               // not set: one message after the scan
    };
    for (const Case& c : cases) {
        IncomeInput in = input(2025);
        in.prisp_15 = c.kind;
        in.dat_15 = c.contract;
        const IncomeResult r = spocitejPotvrzeni(in, rows);
        EXPECT_EQ(r.figures.tx_15b, dec(c.b)) << c.kind;
        EXPECT_EQ(r.figures.tx_15d, dec(c.d)) << c.kind;
        EXPECT_TRUE(r.figures.tx_15a.isZero());
        ASSERT_EQ(r.messages.size(), c.messages) << c.kind;
        EXPECT_EQ(r.messages.first(), QStringLiteral("První pracovní poměr: 9.\nPotvrzení vytiskněte na prvním prac.poměru."));
    }
    // 2023: the contributions are not computed.
    IncomeInput in = input(2023);
    in.prisp_15 = 0;
    for (Rdp1Row& r : rows)
        r.dobd -= 200;
    EXPECT_EQ(spocitejPotvrzeni(in, rows).messages.size(), 1);
}

TEST(Certificate2012to2020, EmployerPremiumsCapped)
{
    // 2013, present type 7 with a social base above the cap: 25 % of the cap, rounded up.
    std::vector<Rdp1Row> rows;
    for (int m = 1; m <= 12; ++m) {
        Rdp1Row r = row(201300 + m, "110000", 0, 7);
        r.s500 = 27500;
        rows.push_back(r);
    }
    IncomeInput in = input(2013);
    in.cpom = 7;
    IncomeResult r = spocitejPotvrzeni(in, rows);
    // social 1,242,432 x 25 % = 310,608; health 1,320,000 x 9 % = 118,800
    EXPECT_EQ(r.figures.pojist_r2, dec("429408"));
    EXPECT_EQ(r.figures.zakl_dp, dec("1749408"));

    // 2019, ordinary employment, no premium booked: by rate, 25 % to June, 24.8 % after.
    rows.clear();
    for (int m = 1; m <= 12; ++m) {
        Rdp1Row x = row(201900 + m, "10000.50");
        x.s497 = dec("10000.50");
        x.s498 = dec("10000.50");
        rows.push_back(x);
    }
    r = spocitejPotvrzeni(input(2019), rows);
    // 60,003 x 25 % = 15,000.75 -> 15,001; 60,003 x 24.8 % = 14,880.744 -> 14,881;
    // 120,006 x 9 % = 10,800.54 -> 10,801
    EXPECT_EQ(r.figures.pojist_r2, dec("40683"));
    EXPECT_EQ(r.figures.zakl_dp, dec("160689"));
    EXPECT_EQ(r.figures.zaloha_dp, Decimal(0));

    // 2020, type 10 below the cap: 24.8 % of the base whatever was booked.
    rows.clear();
    Rdp1Row y = row(202001, "10000", 0, 10);
    y.s500 = 1;
    rows.push_back(y);
    in = input(2020);
    in.cpom = 10;
    EXPECT_EQ(spocitejPotvrzeni(in, rows).figures.pojist_r2, dec("3380"));  // 2,480 + 900
}

TEST(CertificateChildren, ClaimWithinTheYearAndCardMonths)
{
    ChildInput a;
    a.djme = QStringLiteral(" Eliška ");
    a.drodc = QStringLiteral("155208/1234 ");
    a.dood = 202003;
    a.dodo = 203006;
    for (size_t m = 0; m < 12; ++m) {
        a.por[m] = m < 6 ? 2 : 1;
        a.ztppm[m] = true;
    }
    a.ztpp = true;
    ChildInput b;
    b.djme = QStringLiteral("Tomáš");
    b.dood = 202503;
    b.dodo = 202510;
    b.por[0] = b.por[2] = 1;
    b.ztppm[6] = true;  // a card in a month not claimed
    ChildInput late;
    late.djme = QStringLiteral("Jan");
    late.dood = 202603;
    late.dodo = 202712;
    const std::vector<ChildRow> rows = detiPotvrzeni(std::vector<ChildInput>{a, b, late}, 2025);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].djme, QStringLiteral("Eliška"));
    EXPECT_EQ(rows[0].drodc, QStringLiteral("155208/1234"));
    EXPECT_EQ(rows[0].dobd, QStringLiteral(" 1-12"));  // the claim of 2020/03 to 2030/06 within 2025
    EXPECT_EQ(rows[0].dobd2, QStringLiteral("1-6"));
    EXPECT_EQ(rows[0].dobd1, QStringLiteral("7-12"));
    EXPECT_EQ(rows[0].dobdztp, QStringLiteral("1-12"));  // every month claimed with the card
    EXPECT_EQ(rows[1].dobd, QStringLiteral(" 3-10"));
    EXPECT_EQ(rows[1].dobd1, QStringLiteral("1,3"));
    EXPECT_TRUE(rows[1].dobdztp.isEmpty());
    EXPECT_TRUE(rows[2].dobd.isEmpty());
    EXPECT_TRUE(rows[3].djme.isEmpty());

    EXPECT_EQ(detiPotvrzeni({}, 2025).size(), 2u);
    const std::vector<ChildRow> y2018 = detiPotvrzeni(std::vector<ChildInput>{a}, 2018);
    EXPECT_TRUE(y2018[0].dobd1.isEmpty() && y2018[0].dobdztp.isEmpty());
    const std::vector<ChildRow> y2014 = detiPotvrzeni(std::vector<ChildInput>{a}, 2014);
    EXPECT_EQ(y2014[0].djme, QStringLiteral("Eliška * 155208/1234"));
    EXPECT_TRUE(y2014[0].drodc.isEmpty());
}
