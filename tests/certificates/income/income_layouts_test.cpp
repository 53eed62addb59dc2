// The printed certificates potvrz19 (2012), potvrz21, potvrz22 and potvrz23 (2015) to potvrz33
// (2025): the form's head with the year and the edition, the employer and the employee, the
// numbered rows with their figures, the declaration marks, the children's rows and the signature
// and stamp field; up to 2014 the figures as the computation makes them from the year's months.

#include "certificates/income/income_certificate.h"
#include "rep/layout_fixture.h"

using namespace dufo;
using namespace dufo::certificates;
using namespace dufo::testing;

namespace {

// Gives the layouts one employer in DOD and one employee in PRAC, the tables their names,
// addresses and numbers come from. The figures take another way: each test puts them into scope,
// and the children's table goes to run() as the table to print over.
struct IncomeLayouts : LayoutFixture {
    void SetUp() override
    {
        LayoutFixture::SetUp();
        WorkArea* dod = cursor(QStringLiteral("DOD"), {{"DNA1", 'C', 30, 0}, {"DULI", 'C', 20, 0}, {"DOBE", 'C', 20, 0},
                                                       {"DPSC", 'N', 5, 0}, {"DDIC", 'C', 23, 0}, {"DJME", 'C', 20, 0},
                                                       {"DJME_JM", 'C', 20, 0}, {"DTEL", 'C', 30, 0}});
        // The number in each pair is the position of the field in the list above, so adding or
        // moving a field there shifts the values here.
        ASSERT_TRUE(dod->append({{0, Value(QStringLiteral("Pekárna Šťastná s.r.o."))}, {1, Value(QStringLiteral("Dlouhá 12"))},
                                 {2, Value(QStringLiteral("Brno"))}, {3, Value(Decimal(60200))},
                                 {4, Value(QStringLiteral("CZ12345678"))}, {5, Value(QStringLiteral("Malá"))},
                                 {6, Value(QStringLiteral("Jana"))}, {7, Value(QStringLiteral("541 222 333"))}}));
        WorkArea* prac = cursor(QStringLiteral("PRAC"), {{"CPRI", 'C', 30, 0}, {"CJME", 'C', 15, 0}, {"CTITL", 'C', 15, 0},
                                                         {"CRODC", 'C', 12, 0}, {"CULI", 'C', 30, 0}, {"CULIC", 'C', 15, 0},
                                                         {"CPSC", 'N', 5, 0}, {"COBE", 'C', 30, 0}});
        // Position 2, CTITL, is left out, which is why the tests expect the bare "Dvořáková
        // Kateřina" with no title around it.
        ASSERT_TRUE(prac->append({{0, Value(QStringLiteral("Dvořáková"))}, {1, Value(QStringLiteral("Kateřina"))},
                                  {3, Value(QStringLiteral("905512/1234"))}, {4, Value(QStringLiteral("Krátká"))},
                                  {5, Value(QStringLiteral("7"))}, {6, Value(Decimal(60300))},
                                  {7, Value(QStringLiteral("Brno"))}}));
    }
};

}  // namespace

// Takes the figures as set by hand, not from months, so a failure here points at the form or at
// prepocet() and not at the yearly sums.
TEST_F(IncomeLayouts, EveryEditionPrintsItsRowsAndTheChildren)
{
    for (int year = 2015; year <= 2025; ++year) {
        ChildInput a;
        a.djme = QStringLiteral("Eliška Dvořáková");
        a.drodc = QStringLiteral("155208/1234");
        // January 2015 to December 2033 covers the whole of each year in the loop, so the child's
        // months come to 1-12 throughout.
        a.dood = 201501;
        a.dodo = 203312;
        a.por.fill(1);
        a.ztppm.fill(true);
        WorkArea* d = vytvorDetip(session(), detiPotvrzeni(std::vector<ChildInput>{a}, year));
        ASSERT_TRUE(d);
        // One child makes a child row and a blank one; two more blanks bring the table to the four
        // rows that the print itself pads to.
        d->appendBlank();
        d->appendBlank();
        d->goTop();

        IncomeFigures f;
        f.qcislo = 1234567890;
        f.qrok = year;
        f.pzakl = f.pzakl1 = dec("456789.5");
        f.tx_mesice = QStringLiteral("1-3,6,9");
        f.pdp = dec("45678.9");
        // The premium enters the base only up to 2020: 456,789.50 + 155,000 = 611,789.50. From
        // 2021 it is zero and the base equals row 2, 456,789.50.
        f.pojist_r2 = year <= 2020 ? dec("155000") : Decimal();
        f.podepsal = 1;
        f.cely_rok = 2;
        f.tx_roko = QString::number(year);
        f.tx_mesiceo = QStringLiteral("1-6");
        f.tx_15d = year >= 2024 ? dec("12000") : Decimal();
        f.preplatek = 1500;
        // The sums must be made after their addends are set and before variables() hands them to
        // the layout; otherwise the base row would print without them.
        f.prepocet();
        scope = f.variables();

        const QString name = incomeLayout(year);
        auto pages = run(name, d);
        ASSERT_TRUE(pages) << name.toStdString();
        ASSERT_EQ(pages->pages.size(), 1u) << name.toStdString();
        QStringList t;
        // The check below compares whole texts, not parts of them, so padding around a printed
        // field has to go first.
        for (const QString& s : pages->pages[0].texts())
            t << s.trimmed();
        const QString base = year <= 2020 ? QStringLiteral("611 789,50") : QStringLiteral("456 789,50");
        // The edition number runs with the year: 2015 gives 23 and 2025 gives 33.
        for (const QString& s : {QStringLiteral("POTVRZENÍ"), QString::number(year), QStringLiteral("Vzor č. %1").arg(year - 1992),
                                 QStringLiteral("Pekárna Šťastná s.r.o."), QStringLiteral("CZ12345678"),
                                 QStringLiteral("Dvořáková Kateřina"), QStringLiteral("905512/1234"), QStringLiteral("1234567890"),
                                 QStringLiteral("456 789,50"), QStringLiteral("1-3,6,9"), base, QStringLiteral("45 678,90"),
                                 QStringLiteral("X"), QStringLiteral("1-6"), QStringLiteral("Eliška Dvořáková"),
                                 QStringLiteral("155208/1234"), QStringLiteral("1 500"),
                                 QStringLiteral("Otisk razítka a podpis plátce daně (zaměstnavatele)")})
            EXPECT_TRUE(t.contains(s)) << name.toStdString() << ": " << s.toStdString() << "\n" << join(t);
        // Comparing with the condition checks both sides: the amount must be there from 2024 and
        // must be absent before.
        EXPECT_EQ(t.contains(QStringLiteral("12 000,00")), year >= 2024) << name.toStdString();
        // The figures' own month lists are 1-3,6,9 and 1-6, so a 1-12 on the page can come only
        // from the child's row.
        EXPECT_EQ(t.contains(QStringLiteral("1-12")), year != 2018) << name.toStdString();  // the child's months
    }
}

// One certificate of each year up to 2014 from twelve months: signed January to November at
// 30,000 with 7,500 of the employer's social premium booked, December unsigned at 4,000 (left out
// up to 2013, counted from 2014). Row 6 is the booked social premium and 9 % of the health base.
TEST_F(IncomeLayouts, UpTo2014TheYearsSumsReachTheForm)
{
    // Eleven months give 330,000 of income; row 6 is 82,500 booked plus 29,700, which is 9 % of
    // 330,000, so 112,200, and the base is 442,200. For 2014 December adds 4,000 of income, 1,000
    // booked and 360 of health premium, giving 113,560 and 447,560. The number in the layout's
    // name is not the edition: potvrz19 prints edition 20.
    const struct {
        int year;
        const char *layout, *pzakl, *pojist, *base, *months;
    } cases[] = {
        {2012, "potvrz19", "330 000,00", "112 200,00", "442 200,00", "1-11"},
        {2013, "potvrz21", "330 000,00", "112 200,00", "442 200,00", "1-11"},
        {2014, "potvrz22", "334 000,00", "113 560,00", "447 560,00", "1-12"},
    };
    for (const auto& c : cases) {
        std::vector<Rdp1Row> rows;
        for (int m = 1; m <= 12; ++m) {
            Rdp1Row r;
            r.dprac = 1234567890;
            r.dobd = c.year * 100 + m;
            // Here 0 is a signed month and 1 an unsigned one; December differs from the rest in
            // this and in its amounts.
            r.czdan = m <= 11 ? 0 : 1;
            r.zaklad = r.s497 = r.s498 = Decimal(m <= 11 ? 30000 : 4000);
            r.s500 = Decimal(m <= 11 ? 7500 : 1000);
            // Eleven advances of 3,000 make the 33,000 looked for below; December has none, so the
            // figure is the same whether that month counts or not.
            r.s590 = Decimal(m <= 11 ? 3000 : 0);
            r.s571 = Decimal(m <= 11 ? 2070 : 0);
            rows.push_back(r);
        }
        IncomeInput in;
        in.qcislo = 1234567890;
        in.qrok = c.year;
        IncomeFigures f = spocitejPotvrzeni(in, rows).figures;
        scope = f.variables();

        ChildInput a;
        a.djme = QStringLiteral("Eliška Dvořáková");
        a.drodc = QStringLiteral("155208/1234");
        a.dood = 201003;
        a.dodo = 203006;
        WorkArea* d = vytvorDetip(session(), detiPotvrzeni(std::vector<ChildInput>{a}, c.year));
        ASSERT_TRUE(d);
        // The number of rows depends on the year's form, so it is asked for rather than fixed as
        // in the test above.
        while (int(d->recordCount()) < detipRadky(c.year))
            d->appendBlank();
        d->goTop();

        ASSERT_EQ(incomeLayout(c.year), QString::fromLatin1(c.layout));
        auto pages = run(incomeLayout(c.year), d);
        ASSERT_TRUE(pages) << c.layout;
        ASSERT_EQ(pages->pages.size(), 1u) << c.layout;
        QStringList t;
        for (const QString& x : pages->pages[0].texts())
            t << x.trimmed();
        const QString y = QString::number(c.year);
        // The years in the captions are derived: for 2013 the form must say 31 January 2014 and
        // 2008 to 2012. "1-11" stands apart from the months of income because in 2014 the income
        // covers 1-12 while the declaration still covers 1-11. The child's name and birth number
        // are one text here, joined by an asterisk.
        for (const QString& x :
             {QStringLiteral("POTVRZENÍ"), y, QStringLiteral("Vzor č. %1").arg(c.year - 1992),
              QStringLiteral("2. Z ř. 1 vyplacené do 31. ledna %1").arg(c.year + 1),
              QStringLiteral("5. Doplatky příjmů zúčtované ve zdaňovacím období 2008 až %1").arg(c.year - 1),
              QStringLiteral("15. Sleva na poplatníka poskytnuta v měsících"), QStringLiteral("1234567890"),
              QStringLiteral("Dvořáková Kateřina"), QString::fromUtf8(c.pzakl), QString::fromUtf8(c.pojist),
              QString::fromUtf8(c.base), QStringLiteral("33 000,00"), QString::fromUtf8(c.months),
              QStringLiteral("1-11"), QString(23, QLatin1Char('-')), QStringLiteral("X"), QStringLiteral("Od - do"),
              QStringLiteral("Eliška Dvořáková * 155208/1234"), QStringLiteral("1-12"),
              QStringLiteral("Otisk razítka a podpis plátce daně (zaměstnavatele)")})
            EXPECT_TRUE(t.contains(x)) << c.layout << ": " << x.toStdString() << "\n" << join(t);
        // rows 1 and 2, rows 9 and 12
        EXPECT_EQ(t.count(QString::fromUtf8(c.pzakl)), 2) << c.layout;
        // With no corrections entered, the total of the advances equals the advance itself. Only a
        // count shows that both rows printed, since contains() is satisfied by one.
        EXPECT_EQ(t.count(QStringLiteral("33 000,00")), 2) << c.layout;
    }
}
