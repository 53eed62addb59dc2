// The tax-bonus refund request of the print panel: the region names of the tax offices, the
// figures of the period, the variables of the printed request, the request saved as DPZMB1 or
// stopped by the dialog, and the layout FU_bonus1.

#include "tax/bonus/fu_bonus.h"

#include "payroll/tables/vyplaty_layout.h"
#include "platform/expr/context.h"
#include "tax/statements/statements_fixture.h"
#include "vq_class/print/print_fixture.h"

using namespace dufo;
using namespace dufo::tax;
using namespace dufo::testing;

namespace {

// Runs the refund request from its bare figures up to the saved file and the printed page. The
// plain tests call the helpers with literal values; the fixture tests put wage components into
// vyplaty and call fu_bonus, which is given the panel and not that cursor. The lambda handed to
// fu_bonus stands in for the dialog: it gets the prepared FuBonus by reference, and volba 1 lets
// the request go on. The target file has to be queued in the scripted dialogs before the call.
struct BonusRequest : TaxCompany {
    WorkArea* vyplaty = nullptr;

    void SetUp() override
    {
        // The base fixture must be ready first, because session() and table() are used straight
        // after. A failed ASSERT here makes GoogleTest skip the test body, so a test does not meet
        // a null vyplaty.
        TaxCompany::SetUp();
        ASSERT_TRUE(table(QStringLiteral("PRAC0"), "PRAC", QStringLiteral("CCIS")));
        vyplaty = cre_cur_v(session(), 2);
        ASSERT_TRUE(vyplaty);
    }
    void pay(qint64 prac, int slm, int castka)
    {
        add(vyplaty, {{"DPRAC", num(prac)}, {"DSLM", num(slm)}, {"DCASTKA", num(castka)}});
    }
};

}  // namespace

TEST(NazevFu, RegionOfEachOfficeCode)
{
    // Two codes can lead to one region, as 451 and 2000 both give Praha. An unknown code yields
    // its own number as text, so 465, one past 464, gives Číslo: 465 instead of an empty name.
    const std::pair<int, const char*> cases[] = {
        {451, "Hlavní město Praha"},   {2000, "Hlavní město Praha"}, {456, "Ústecký kraj"},
        {461, "Jihomoravský kraj"},    {3000, "Jihomoravský kraj"},  {464, "Zlínský kraj"},
        {3300, "Zlínský kraj"},        {13, "Specializovaný finanční úřad"}, {4000, "Specializovaný finanční úřad"},
        {0, "Číslo: 0"},               {465, "Číslo: 465"},          {2050, "Číslo: 2050"},
    };
    for (const auto& [kod, name] : cases)
        EXPECT_EQ(nazev_fu(kod), QString::fromUtf8(name)) << kod;
}

TEST(FuBonusFigures, AdvancesCoverTheBonusUpToItsAmount)
{
    // The covering advance is the smaller of bonus and zalohy, and zbytek is what remains of the
    // bonus. 10000 against 6000 gives 6000 and 4000; 5000 against 6000 gives 5000 and 0, so the
    // rest does not go negative.
    const struct {
        int bonus, zalohy, zaloha, zbytek;
    } cases[] = {{10000, 6000, 6000, 4000}, {5000, 6000, 5000, 0}, {6000, 6000, 6000, 0}, {0, 0, 0, 0}, {0, 3000, 0, 0}};
    for (const auto& c : cases) {
        const BonusFigures f = bonus_figures(Decimal(c.bonus), Decimal(c.zalohy));
        EXPECT_EQ(f.lnBonus, Decimal(c.bonus));
        EXPECT_EQ(f.lnZaloha, Decimal(c.zaloha)) << c.bonus << " " << c.zalohy;
        EXPECT_EQ(f.lnZbytek, Decimal(c.zbytek)) << c.bonus << " " << c.zalohy;
    }
}

TEST(FuBonusVariables, PayerAccountAndRepresentative)
{
    CompanySettings d = taxCompany();
    FuBonus b = fu_bonus_promenne(d, 202503, QDate(2025, 4, 15), {});
    EXPECT_EQ(b.tx_nazev, "Dílna & \"syn\" s.r.o.");
    EXPECT_EQ(b.tx_fu, "Jihomoravský kraj");
    EXPECT_EQ(b.tx_ucet, "123-4567890");
    EXPECT_EQ(b.tx_kodb, "0100");
    EXPECT_EQ(b.tx_mesic, 3);
    EXPECT_EQ(b.tx_rok, 2025);

    // The same d is changed step by step, so later expectations rest on these settings too. Type F
    // takes the name from xfo_jme and xfo_pri, trimmed, instead of xpo_nazev.
    d.xtyp_ds = QStringLiteral("F");
    d.xfo_pri = QStringLiteral(" Malý ");
    d.xfo_jme = QStringLiteral("Jan");
    // Without a slash and bank code the account cannot be split, and tx_ucet comes out empty along
    // with tx_kodb.
    d.duct = QStringLiteral("4567890");
    d.xzast_typ = QStringLiteral("F");
    d.xzast_jme = QStringLiteral("Eva");
    d.xzast_pri = QStringLiteral("Černá");
    d.xzast_dat = QDate(1970, 2, 3);
    b = fu_bonus_promenne(d, 202503, QDate(2025, 4, 15), {});
    EXPECT_EQ(b.tx_nazev, "Jan Malý");
    EXPECT_EQ(b.tx_ucet, "");
    EXPECT_EQ(b.tx_kodb, "");
    EXPECT_EQ(b.tx_zast_naz, "Eva Černá");
    EXPECT_EQ(b.tx_zast_cis, "03.02.1970");
    d.xfo_tit = QStringLiteral("Ing.");
    // A filled xzast_cis takes precedence over xzast_dat, which was used while it was empty.
    d.xzast_cis = QStringLiteral("A-123");
    b = fu_bonus_promenne(d, 202503, QDate(2025, 4, 15), {});
    EXPECT_EQ(b.tx_nazev, "Ing. Jan Malý");
    EXPECT_EQ(b.tx_zast_cis, "A-123");
}

TEST_F(BonusRequest, SavedAsDpzmb1ForEveryEmployeeOfThePeriod)
{
    // Component 596 counts as bonus, 590 and 592 as advances, and 400 is left out: 6000 + 4000 =
    // 10000 against 5000 + 1000 = 6000, which leaves 4000 to claim.
    pay(1, 596, 6000);
    pay(2, 596, 4000);
    pay(1, 590, 5000);
    pay(3, 592, 1000);
    pay(3, 400, 30000);
    panel->prac1 = panel->prac2 = 2;  // the panel's employee range does not narrow the request
    const QString target = dir.filePath(QStringLiteral("bonus.xml"));
    dialogs.fileNext(target);
    FuBonus seen;
    ASSERT_TRUE(fu_bonus(*panel, true, [&](FuBonus& b) {
        // The copy is taken before the answers are set, so seen holds what the dialog starts with:
        // tx_typ 1 and volba 2, which stops the request unless changed.
        seen = b;
        b.ldDatum = QDate(2025, 4, 15);
        b.volba = 1;
    })) << dialogs.lastText().toStdString();
    EXPECT_EQ(seen.f.lnBonus, Decimal(10000));
    EXPECT_EQ(seen.f.lnZaloha, Decimal(6000));
    EXPECT_EQ(seen.f.lnZbytek, Decimal(4000));
    EXPECT_EQ(seen.tx_typ, 1);
    EXPECT_EQ(seen.volba, 2);

    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    EXPECT_EQ(schemaVerdict(b, QStringLiteral("dpzmb1.xsd")), "valid");
    EXPECT_TRUE(b.contains("kc_bonus_celk=\"10000\" kc_zalohy=\"6000\" kc_bonus_vl=\"4000\""));
    EXPECT_TRUE(b.contains("zad_typ=\"B\" d_bonus=\"15.04.2025\" bonus_mesic=\"3\" bonus_rok=\"2025\""));
    EXPECT_TRUE(dialogs.saveQuestions()[0].proposed.startsWith(QStringLiteral("DPZMB1-12345678-")));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Byl uložen soubor:\n") + target);
    EXPECT_FALSE(session().area(QStringLiteral("TISK")));
}

TEST_F(BonusRequest, StoppedByTheDialogOrRefusedWithNothingToClaim)
{
    // Advances of 5000 cover the bonus of 3000 in full, so the rest is 0. The first call stops
    // without a message; the second is refused before a file name is asked for.
    pay(1, 596, 3000);
    pay(1, 590, 5000);
    EXPECT_FALSE(fu_bonus(*panel, true, [](FuBonus&) {}));  // " ne": volba stays 2
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_TRUE(dialogs.saveQuestions().isEmpty());

    EXPECT_FALSE(fu_bonus(*panel, true, [](FuBonus& b) { b.volba = 1; }));
    EXPECT_TRUE(dialogs.saveQuestions().isEmpty());
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("není o co žádat"))) << dialogs.lastText().toStdString();
}

TEST_F(BonusRequest, RequestLayout)
{
    FuBonus b = fu_bonus_promenne(taxCompany(), 202503, QDate(2025, 4, 15), bonus_figures(Decimal(10000), Decimal(6000)));
    b.tx_typ = 2;
    // The layout needs a row to run over, yet the expected texts come from the variables put into
    // scope; POLE1 stays blank.
    WorkArea* tisk = session().createCursor(QStringLiteral("TISK"), {{QStringLiteral("POLE1"), 'N', 10, 0}});
    ASSERT_TRUE(tisk && tisk->appendBlank());
    const auto vars = b.variables();
    for (const char* name : {"tx_typ", "ldDatum", "tx_mesic", "tx_rok", "tx_nazev", "tx_fu", "tx_fup", "tx_banka", "tx_ucet",
                             "tx_kodb", "tx_zast_naz", "tx_zast_cis", "lnBonus", "lnZaloha", "lnZbytek"}) {
        const Value* v = vars->find(QString::fromLatin1(name));
        ASSERT_TRUE(v) << name;
        scope.set(QString::fromLatin1(name), *v);
    }
    auto pages = run(QStringLiteral("FU_bonus1"), tisk);
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pages.size(), 1u);
    QStringList t;
    for (const QString& s : pages->pages[0].texts())
        t << s.trimmed();
    // The list is searched for whole trimmed texts, not fragments. tx_typ 2 appears as dodatečná,
    // and 10000 with a space between the thousands.
    for (const char* s : {"ŽÁDOST O POUKÁZÁNÍ ČÁSTKY NA VYPLACENÉ MĚSÍČNÍ DAŇOVÉ BONUSY", "Finančnímu úřadu pro Jihomoravský kraj",
                          "Územní pracoviště: Územní pracoviště Brno I", "Typ žádosti: dodatečná", "CZ12345678",
                          "Dílna & \"syn\" s.r.o.", "03/2025", "15.04.2025", "10 000", "6 000", "4 000", "Komerční banka",
                          "123-4567890", "0100", "I. Údaje o plátci daně", "08"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << join(t);
}

TEST_F(BonusRequest, PrintedOverOneRowOfTisk)
{
    dufo::test::PrintAtOnce runner;
    dufo::test::FakeOutput output;
    // app keeps bare pointers, so runner and output have to live until fu_bonus has returned. The
    // second argument false chooses printing, hence no save question.
    app.reportOutput = &output;
    app.tiskwDialog = &runner;
    pay(1, 596, 10000);
    pay(1, 590, 6000);
    ASSERT_TRUE(fu_bonus(*panel, false, [](FuBonus& b) { b.volba = 1; })) << dialogs.lastText().toStdString();
    ASSERT_EQ(output.calls.size(), 1);
    EXPECT_EQ(output.calls[0].job.layout, "FU_bonus1");
    EXPECT_EQ(output.calls[0].job.variables->find(QStringLiteral("lnZbytek"))->number(), Decimal(4000));
    EXPECT_EQ(output.calls[0].job.variables->find(QStringLiteral("tx_fu"))->text(), "Jihomoravský kraj");
    EXPECT_TRUE(dialogs.saveQuestions().isEmpty());
    EXPECT_FALSE(session().area(QStringLiteral("TISK")));
}
