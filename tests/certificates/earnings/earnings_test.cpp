// The figures of the earnings certificates over a company of hand-made employees and rows.

#include "certificates/earnings/earnings.h"

#include "payroll/tables/prac_tables.h"
#include "tests/payroll/run_fixture.h"
#include "tests/vq_class/print/looking_dialog.h"
#include "tests/vq_class/print/print_fixture.h"

using namespace Qt::Literals::StringLiterals;

namespace dufo::test {

namespace {

// The period helpers are called directly. The other tests put employee 7 and his wage rows into
// work areas and call the certificate functions on a HubState, which carries the employee and the
// range of periods. Some functions return their figures, others hand a result area to the print
// dialog, where LookingDialog keeps the layout, the alias and the rows for checking. Messages to
// the user land in the scripted dialogs. The tests steer the outcome by changing single fields of
// PRAC and DOD between calls.
Decimal dec(const char* t) { return *Decimal::parse(QString::fromLatin1(t)); }

// hub is built from prac and declared after it, so it is destroyed first.
struct Earnings : RunFixture {
    LookingDialog seen;
    FakeOutput output;
    std::unique_ptr<PracTables> prac;
    std::unique_ptr<certificates::HubState> hub;

    void SetUp() override
    {
        // The base sets up the session and the work areas that the following lines use, so it has
        // to run first.
        RunFixture::SetUp();
        seen.app = &app;
        app.tiskwDialog = &seen;
        app.reportOutput = &output;
        // Sets the order by employee number, which the seek in setPrac relies on.
        area("PRAC").setOrder(u"CCIS"_s);
        // Two different quarterly averages, so a test can tell from the figure which quarter was
        // taken.
        put("PRAC", employee(7).with(u"CPRUH1", Value(dec("185.50"))).with(u"CPRUH2", Value(dec("201.00"))));
        prac = std::make_unique<PracTables>(app, *s);
        // Employee 7 with the range January to February 2025.
        hub = std::make_unique<certificates::HubState>(certificates::HubState{app, *s, *prac, 7, 202501, 202502, 2025, {}});
        // Drops whatever was shown during the set-up; the tests count on seeing just their own
        // messages.
        dialogs.clear();
    }
    // Changes one field of employee 7. A failed ASSERT ends this helper, not the test that called
    // it.
    void setPrac(const char16_t* field, const Value& v)
    {
        WorkArea& p = area("PRAC");
        ASSERT_TRUE(p.seek(Value(Decimal(7))));
        ASSERT_TRUE(p.replace(QStringView(field), v));
    }
    void setDod(const char16_t* field, const Value& v)
    {
        WorkArea& dod = area("DOD");
        dod.goTop();
        ASSERT_TRUE(dod.replace(QStringView(field), v));
    }
    // Adds one wage row of employee 7 for a period. The trv text links the row to a garnishment
    // and stays empty for ordinary wages.
    void stored(int period, int component, const Decimal& amount, const Decimal& hours = 0, const QString& trv = {})
    {
        put("ROKDATA", wage(7, component, amount, hours).with(u"DOBD", Value(Decimal(period))).with(u"TRV_ID", Value(trv)));
    }
};

}  // namespace

TEST(EarningsFigures, NonGarnishableAmountByPeriodAndPreviousPeriod)
{
    struct Case {
        int dobdz;
        int osoby;
        const char *a, *b, *celkem;
    } cases[] = {
        {202503, 2, "13026.67", "3256.67", "19541"},  // A + 2B = 19 540.01, raised
        {202105, 2, "14655", "4885", "24425"},         // three quarters and a third: whole crowns
        {202301, 0, "13026.67", "3256.67", "13027"},   // two thirds again from 2023
        {202212, 1, "14655", "4885", "19540"},         // the last month of three quarters
        {202006, 0, "13026.67", "3256.67", "13027"},   // before July 2020 two thirds
    };
    for (const Case& c : cases) {
        // 4860 + 14 680 = 19 540. Two thirds of it is 13 026.67, with a quarter of that, 3256.67,
        // for each person; three quarters is 14 655, with a third of that, 4885, for each person.
        // The total is raised to whole crowns.
        const certificates::Nezabavitelna n = certificates::nezabavitelna(Decimal(4860), Decimal(14680), c.dobdz, c.osoby);
        EXPECT_EQ(n.a, dec(c.a)) << c.dobdz;
        EXPECT_EQ(n.b, dec(c.b)) << c.dobdz;
        EXPECT_EQ(n.celkem, dec(c.celkem)) << c.dobdz;
    }
    // January steps back to December of the previous year, and a period 13 to month 12 of its own
    // year.
    EXPECT_EQ(certificates::predchoziObdobi(202501), 202412);
    EXPECT_EQ(certificates::predchoziObdobi(202503), 202502);
    EXPECT_EQ(certificates::predchoziObdobi(202413), 202412);
}

TEST(EarningsFigures, EndPeriodAndQuarterOfTheAverage)
{
    EXPECT_EQ(certificates::obdobiKonce(QDate(2024, 3, 31), 202406), 202403);
    EXPECT_EQ(certificates::obdobiKonce(QDate(2024, 9, 30), 202406), 202406);  // after the current period
    // No end date leaves the current period as it is, even a period 13.
    EXPECT_EQ(certificates::obdobiKonce(QDate(), 202413), 202413);
    EXPECT_EQ(certificates::ctvrtletniPrumer(202403), u"CPRUH1"_s);
    // Period 13 takes the field of the first quarter.
    EXPECT_EQ(certificates::ctvrtletniPrumer(202413), u"CPRUH1"_s);
    EXPECT_EQ(certificates::ctvrtletniPrumer(202404), u"CPRUH2"_s);
    EXPECT_EQ(certificates::ctvrtletniPrumer(202409), u"CPRUH3"_s);
    EXPECT_EQ(certificates::ctvrtletniPrumer(202412), u"CPRUH4"_s);
    EXPECT_EQ(certificates::rozsahObdobi(u"Za období: "_s, 202411, 202502), u"Za období: Listopad 2024 - Únor 2025"_s);
}

TEST_F(Earnings, LabourOfficeFromTheQuarterAverageWithEightHours)
{
    // The end date puts the end period in March 2025, and with it the first quarter's average of
    // 185.50.
    setPrac(u"CDATK", Value(QDate(2025, 3, 31)));
    setPrac(u"CHODD", Value(Decimal(0)));
    setPrac(u"CPOM", Value(Decimal(2)));
    app.ddatum = QDate(2025, 4, 2);
    const auto u = certificates::upHodnoty(*hub, 2019);
    ASSERT_TRUE(u);
    EXPECT_EQ(u->lnObdK, 202503);
    EXPECT_EQ(u->hprum, dec("185.50"));
    EXPECT_EQ(u->qhodd, Decimal(8));  // no hours a day: 8
    EXPECT_EQ(u->mes_hruba, Decimal(32262));  // 185.50 × 4.348 × 5 × 8 = 32 262.16
    // The net is held between bounds here; the second half of the test compares it exactly.
    EXPECT_GT(u->mes_cista, Decimal(20000));
    EXPECT_LT(u->mes_cista, u->mes_hruba);
    EXPECT_EQ(u->lnPomer, Decimal(2));
    EXPECT_EQ(u->lnBylo, Decimal(2));
    EXPECT_EQ(u->lnUkonc, Decimal(1));
    EXPECT_EQ(u->lnVyplaceno, Decimal(1));
    EXPECT_EQ(u->lnNasobek, Decimal(3));
    EXPECT_EQ(u->pdatdo, QDate(2025, 3, 31));
    EXPECT_EQ(u->ppdatum, QDate(2025, 4, 2));
    // The edition passed in comes back unchanged for the layout.
    EXPECT_EQ(u->up_verze, 2019);
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // without an end date the current period's quarter; the net is the net pay less the bonus
    setPrac(u"CDATK", Value(QDate()));
    // May lies in the second quarter, so the average must change to 201.00.
    setDod(u"DOBDZ", Value(Decimal(202505)));
    const auto v = certificates::upHodnoty(*hub, 2012);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->lnObdK, 202505);
    EXPECT_EQ(v->hprum, dec("201.00"));
    EXPECT_EQ(v->mes_cista, certificates::mesicni_cista(*prac, 7, v->mes_hruba));
}

TEST_F(Earnings, LabourOfficeWantsAnEmployee)
{
    bool focused = false;
    // Number 0 stands for no employee chosen. The result is then empty, the focus callback runs
    // and the message asks for a choice.
    hub->cprac = 0;
    hub->focusEmployee = [&] { focused = true; };
    EXPECT_FALSE(certificates::upHodnoty(*hub, 2012));
    EXPECT_TRUE(focused);
    EXPECT_EQ(dialogs.lastText(), u"Nejprve vyberte pracovníka (např. dvojklikem myši)."_s);
}

TEST_F(Earnings, PeriodRowsOfGrossNetAndHours)
{
    // Component 400 feeds the gross, 600 the net and -5 the hours.
    stored(202412, 400, Decimal(30000));  // before the range
    stored(202501, 400, Decimal(30000));
    stored(202501, 600, dec("22500.50"));
    stored(202501, -5, Decimal(0), dec("160.5"));
    stored(202502, 550, Decimal(100));  // only another component: a zero row
    certificates::cisty_vydelek(*hub);  // the looking dialog prints nothing
    EXPECT_EQ(seen.layout, u"r3potvrz"_s);
    EXPECT_EQ(seen.alias, u"CURR_RD1"_s);
    // ASSERT, because the lines below index the rows.
    ASSERT_EQ(seen.rows.size(), 2u);
    EXPECT_EQ(seen.rows[0].num(u"OBDOBI"), Decimal(202501));
    EXPECT_EQ(seen.rows[0].num(u"HRUBA"), Decimal(30000));
    EXPECT_EQ(seen.rows[0].num(u"CISTA"), dec("22500.50"));
    EXPECT_EQ(seen.rows[0].num(u"HODINY"), dec("160.5"));
    EXPECT_EQ(seen.rows[1].num(u"OBDOBI"), Decimal(202502));
    EXPECT_EQ(seen.rows[1].num(u"HRUBA"), Decimal(0));
}

TEST_F(Earnings, AverageEarningsMessagesAndPrint)
{
    stored(202501, 400, Decimal(32000), dec("160"));
    stored(202501, -5, Decimal(0), dec("160"));
    setPrac(u"CHODD", Value(Decimal(0)));
    // The missing hours bring up a message but don't stop the print.
    certificates::prumerny_vydelek(*hub);
    EXPECT_EQ(dialogs.lastText(), u"Nezadán počet hodin / den."_s);
    EXPECT_EQ(seen.layout, u"r2potvrz"_s);
    EXPECT_EQ(seen.alias, u"VYPOC_PRUM"_s);
    EXPECT_EQ(seen.rows.size(), 2u);  // one a period of the range
    const auto r = certificates::prumernyVydelek(*hub);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mes_hruba, Decimal(0));  // no hours a day: no gross
    EXPECT_EQ(r->qobdobi, u"Rozhodné období: Leden 2025 - Únor 2025"_s);

    // No PRAC row has the number 99. The message and the layout are cleared first so that those of
    // the first print can't pass for new ones; a layout that stays empty proves nothing was
    // printed.
    hub->cprac = 99;
    dialogs.clear();
    seen.layout.clear();
    EXPECT_FALSE(certificates::prumerny_vydelek(*hub));
    EXPECT_EQ(dialogs.lastText(), u"Nenalezen pracovník."_s);
    EXPECT_TRUE(seen.layout.isEmpty());
}

TEST_F(Earnings, GarnishmentsDeductedLastMonthThenUndeducted)
{
    // The current period is March, so the deductions are looked up in February 2025.
    setDod(u"DOBDZ", Value(Decimal(202503)));
    // Minimum, housing costs and two persons as in the first case of the table above, hence 19
    // 541.
    setDod(u"EX_ZM", Value(Decimal(4860)));
    setDod(u"EX_NNB", Value(Decimal(14680)));
    setPrac(u"POC_OSOB", Value(Decimal(2)));
    // Adds a garnishment of employee 7. pocr is the claim at the start, zbyt what is left of it
    // and bezne the current maintenance; the remaining fields are the same for every claim.
    const auto trv = [&](const char* id, int typ, bool exekuce, bool neplat, const char* pocr, const char* zbyt, const char* bezne) {
        put("TRVDATA", FieldRow()
                           .with(u"TRV_ID", Value(QString::fromLatin1(id)))
                           .with(u"DPRAC", Value(Decimal(7)))
                           .with(u"TRV_TYP", Value(Decimal(typ)))
                           .with(u"EXEKUCE", Value(exekuce))
                           .with(u"NEPLAT", Value(neplat))
                           .with(u"POHL_POCR", Value(dec(pocr)))
                           .with(u"POHL_ZBYT", Value(dec(zbyt)))
                           .with(u"VYZ_BEZNE", Value(dec(bezne)))
                           .with(u"DCASTKA", Value(Decimal(1500)))
                           .with(u"VYDAL", Value(u"Exekutorský úřad Praha 4"_s))
                           .with(u"CISLO_J", Value(u"120 EX 55/24"_s))
                           .with(u"DSRU", Value(u"123456789/0300"_s))
                           .with(u"DSRV", Value(Decimal(5524)))
                           .with(u"DAT_DOR", Value(QDate(2024, 11, 4))));
    };
    trv("T1", 2, true, false, "50000", "42000", "0");
    trv("T2", 0, false, false, "0", "0", "3000");
    trv("T3", 3, true, false, "8000", "8000", "0");  // not deducted in February
    trv("T4", 3, true, true, "9000", "9000", "0");   // no longer valid
    // Wage rows tied to the claims by id. T3 has one too, but in January, so it counts as not
    // deducted last month.
    stored(202502, 900, Decimal(2000), 0, u"T1"_s);
    stored(202502, 901, Decimal(3000), 0, u"T2"_s);
    stored(202501, 900, Decimal(2000), 0, u"T3"_s);  // another month
    const auto v = certificates::potvCssz(*hub);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->pom_obd_cssz, Decimal(202502));
    EXPECT_EQ(v->pom_mes, u"03"_s);
    EXPECT_EQ(v->pom_rok, u"2025"_s);
    // 2000 for T1 and 3000 for T2.
    EXPECT_EQ(v->qcastka, Decimal(5000));
    EXPECT_EQ(v->qnezabav, Decimal(19541));
    WorkArea& p = area("POTV_CSSZ");
    std::vector<FieldRow> rows;
    // The rows are copied out first and compared afterwards; a failed goTop leaves the list empty.
    for (bool more = p.goTop(); more && !p.eof(); more = p.skip(1))
        rows.push_back(rowOf(p));
    // T4 is left out, which leaves the two deducted claims and then T3.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].text(u"TRV_ID").trimmed(), u"T1"_s);
    EXPECT_EQ(rows[0].text(u"OBDOBI"), u"202502"_s);
    EXPECT_EQ(rows[0].text(u"TYP_E").trimmed(), u"Přednostní"_s);
    EXPECT_EQ(rows[0].num(u"ZBYVA"), Decimal(42000));
    // What has been deducted so far is the claim less the rest: 50 000 - 42 000 = 8000.
    EXPECT_EQ(rows[0].num(u"SRAZENO"), Decimal(8000));
    EXPECT_EQ(rows[0].num(u"CASTKA"), Decimal(2000));
    EXPECT_EQ(rows[0].num(u"VS"), Decimal(5524));
    EXPECT_EQ(rows[1].text(u"TYP_E").trimmed(), u"Výživné-běžné"_s);
    // For current maintenance the monthly amount of 3000 stands in place of a remaining debt.
    EXPECT_EQ(rows[1].num(u"ZBYVA"), Decimal(3000));
    // A claim without a deduction is listed with a blank id and period; its kind tells that it is
    // T3.
    EXPECT_TRUE(rows[2].text(u"TRV_ID").trimmed().isEmpty());
    EXPECT_TRUE(rows[2].text(u"OBDOBI").trimmed().isEmpty());
    EXPECT_EQ(rows[2].text(u"TYP_E").trimmed(), u"Nepřednostní"_s);
    EXPECT_EQ(rows[2].num(u"CASTKA"), Decimal(1500));  // the set amount, not in qcastka

    // in 2021/05 the same minimum and housing give 24 425
    setDod(u"DOBDZ", Value(Decimal(202105)));
    // Computed anew, since the result follows DOBDZ: 14 655 + 2 × 4885.
    EXPECT_EQ(certificates::potvCssz(*hub)->qnezabav, Decimal(24425));
}

}  // namespace dufo::test
