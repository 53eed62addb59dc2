// The printed certificates potvrz23 (2015) to potvrz33 (2025): the form's head with the year and
// the edition, the employer and the employee, the numbered rows with their figures, the
// declaration marks, the children's rows and the signature and stamp field.

#include "certificates/income/income_certificate.h"
#include "rep/layout_fixture.h"

using namespace dufo;
using namespace dufo::certificates;
using namespace dufo::testing;

namespace {

struct IncomeLayouts : LayoutFixture {
    void SetUp() override
    {
        LayoutFixture::SetUp();
        WorkArea* dod = cursor(QStringLiteral("DOD"), {{"DNA1", 'C', 30, 0}, {"DULI", 'C', 20, 0}, {"DOBE", 'C', 20, 0},
                                                       {"DPSC", 'N', 5, 0}, {"DDIC", 'C', 23, 0}, {"DJME", 'C', 20, 0},
                                                       {"DJME_JM", 'C', 20, 0}, {"DTEL", 'C', 30, 0}});
        ASSERT_TRUE(dod->append({{0, Value(QStringLiteral("Pekárna Šťastná s.r.o."))}, {1, Value(QStringLiteral("Dlouhá 12"))},
                                 {2, Value(QStringLiteral("Brno"))}, {3, Value(Decimal(60200))},
                                 {4, Value(QStringLiteral("CZ12345678"))}, {5, Value(QStringLiteral("Malá"))},
                                 {6, Value(QStringLiteral("Jana"))}, {7, Value(QStringLiteral("541 222 333"))}}));
        WorkArea* prac = cursor(QStringLiteral("PRAC"), {{"CPRI", 'C', 30, 0}, {"CJME", 'C', 15, 0}, {"CTITL", 'C', 15, 0},
                                                         {"CRODC", 'C', 12, 0}, {"CULI", 'C', 30, 0}, {"CULIC", 'C', 15, 0},
                                                         {"CPSC", 'N', 5, 0}, {"COBE", 'C', 30, 0}});
        ASSERT_TRUE(prac->append({{0, Value(QStringLiteral("Dvořáková"))}, {1, Value(QStringLiteral("Kateřina"))},
                                  {3, Value(QStringLiteral("905512/1234"))}, {4, Value(QStringLiteral("Krátká"))},
                                  {5, Value(QStringLiteral("7"))}, {6, Value(Decimal(60300))},
                                  {7, Value(QStringLiteral("Brno"))}}));
    }
};

}  // namespace

TEST_F(IncomeLayouts, EveryEditionPrintsItsRowsAndTheChildren)
{
    for (int year = 2015; year <= 2025; ++year) {
        ChildInput a;
        a.djme = QStringLiteral("Eliška Dvořáková");
        a.drodc = QStringLiteral("155208/1234");
        a.dood = 201501;
        a.dodo = 203312;
        a.por.fill(1);
        a.ztppm.fill(true);
        WorkArea* d = vytvorDetip(session(), detiPotvrzeni(std::vector<ChildInput>{a}, year));
        ASSERT_TRUE(d);
        d->appendBlank();
        d->appendBlank();
        d->goTop();

        IncomeFigures f;
        f.qcislo = 1234567890;
        f.qrok = year;
        f.pzakl = f.pzakl1 = dec("456789.5");
        f.tx_mesice = QStringLiteral("1-3,6,9");
        f.pdp = dec("45678.9");
        f.pojist_r2 = year <= 2020 ? dec("155000") : Decimal();
        f.podepsal = 1;
        f.cely_rok = 2;
        f.tx_roko = QString::number(year);
        f.tx_mesiceo = QStringLiteral("1-6");
        f.tx_15d = year >= 2024 ? dec("12000") : Decimal();
        f.preplatek = 1500;
        f.prepocet();
        scope = f.variables();

        const QString name = incomeLayout(year);
        auto pages = run(name, d);
        ASSERT_TRUE(pages) << name.toStdString();
        ASSERT_EQ(pages->pages.size(), 1u) << name.toStdString();
        QStringList t;
        for (const QString& s : pages->pages[0].texts())
            t << s.trimmed();
        const QString base = year <= 2020 ? QStringLiteral("611 789,50") : QStringLiteral("456 789,50");
        for (const QString& s : {QStringLiteral("POTVRZENÍ"), QString::number(year), QStringLiteral("Vzor č. %1").arg(year - 1992),
                                 QStringLiteral("Pekárna Šťastná s.r.o."), QStringLiteral("CZ12345678"),
                                 QStringLiteral("Dvořáková Kateřina"), QStringLiteral("905512/1234"), QStringLiteral("1234567890"),
                                 QStringLiteral("456 789,50"), QStringLiteral("1-3,6,9"), base, QStringLiteral("45 678,90"),
                                 QStringLiteral("X"), QStringLiteral("1-6"), QStringLiteral("Eliška Dvořáková"),
                                 QStringLiteral("155208/1234"), QStringLiteral("1 500"),
                                 QStringLiteral("Otisk razítka a podpis plátce daně (zaměstnavatele)")})
            EXPECT_TRUE(t.contains(s)) << name.toStdString() << ": " << s.toStdString() << "\n" << join(t);
        EXPECT_EQ(t.contains(QStringLiteral("12 000,00")), year >= 2024) << name.toStdString();
        EXPECT_EQ(t.contains(QStringLiteral("1-12")), year != 2018) << name.toStdString();  // the child's months
    }
}
