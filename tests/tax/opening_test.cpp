// The figures of the year over the company's tables when a settlement opens, and the checks of
// the choice window's "Výpočet".

#include "payroll/run_fixture.h"
#include "tax/choice.h"
#include "tax/opening.h"

using namespace dufo;
using namespace dufo::test;
using namespace dufo::tax;

namespace {

// Fills the tables of a generated company and checks what a tax settlement makes of them. The
// helpers write monthly OPRAC snapshots, ROKDATA amounts and DETI_R children, which otevri gathers
// into a Settlement with its derived figures. kontrolaVypoctu answers with the name of the form to
// open, or with an empty string when the choice is refused, and zajistiSlozky completes SLM. SetUp
// opens DETI_R itself because children are written there, and stores the DMZDAR of 18900 that an
// opened settlement returns.
struct SettlementTables : RunFixture {
    void SetUp() override
    {
        makeCompany(0, 202503);
        ASSERT_TRUE(openTable(app, QStringLiteral("DETI_R"), {.inCompanyFolder = true}));
        ASSERT_TRUE(area("DOD").replace(u"DMZDAR", Value(Decimal(18900))));
    }

    void snapshot(int period, qint64 ccis, int czdan = 0, int cpom = 0)
    {
        put("OPRAC", FieldRow()
                         .with(u"COBDZ", Value(Decimal(period)))
                         .with(u"CCIS", Value(Decimal(ccis)))
                         .with(u"CZDAN", Value(Decimal(czdan)))
                         .with(u"CPOM", Value(Decimal(cpom))));
    }
    void stored(int period, qint64 ccis, int component, const Decimal& amount)
    {
        put("ROKDATA", FieldRow()
                           .with(u"DOBD", Value(Decimal(period)))
                           .with(u"DPRAC", Value(Decimal(ccis)))
                           .with(u"DSLM", Value(Decimal(component)))
                           .with(u"DCASTKA", Value(amount)));
    }
    void child(qint64 ccis, int year, int months, int order = 1)
    {
        // The month number is padded to two digits, giving POR01 to POR12 for a full year; months
        // after the given count are left out of the row.
        FieldRow row = FieldRow().with(u"DCIS", Value(Decimal(ccis))).with(u"ROK", Value(Decimal(year)));
        for (int m = 1; m <= months; ++m)
            row = row.with(QStringLiteral("POR%1").arg(m, 2, 10, QLatin1Char('0')), Value(Decimal(order)));
        put("DETI_R", row);
    }
    // The employee of the settlement: signed all 2024 at 50 000 a month, 62 000 advances, one
    // child all year.
    void year2024()
    {
        put("PRAC", employee(1).with(u"CVYUCTD", Value(true)));
        for (int m = 1; m <= 12; ++m) {
            const int p = 202400 + m;
            snapshot(p, 1);
            stored(p, 1, 400, 50000);
            stored(p, 1, 497, 50000);
            // Eleven months of 5000 and a December of 7000 make the 62000. Component 580 adds up
            // to 12 × 1267 = 15204.
            stored(p, 1, 590, m == 12 ? 7000 : 5000);
            stored(p, 1, 580, 1267);
        }
        child(1, 2024, 12);
        child(1, 2023, 12);  // another year's row counts nothing
    }
};

}  // namespace

TEST_F(SettlementTables, OpeningGathersTheYear)
{
    year2024();
    Settlement r;
    QString title;
    ASSERT_TRUE(otevri(app, *s, 1, 2024, r, &title));
    EXPECT_EQ(title, QStringLiteral("Výpočet daně - Nováková Eva"));
    EXPECT_EQ(r.dmzdar, Decimal(18900));
    EXPECT_EQ(r.prijmy0, Decimal(600000));
    EXPECT_EQ(r.prij_celk, Decimal(600000));
    EXPECT_EQ(r.sdp, Decimal(62000));
    EXPECT_EQ(r.td1, 12);
    EXPECT_EQ(r.td2 + r.td3, 0);
    EXPECT_EQ(r.sleva1, Decimal(30840));
    EXPECT_EQ(r.sleva2, Decimal(0));
    // The recomputed premiums: 24.8 % of the social base, 9 % of the health base.
    EXPECT_EQ(r.zaklad_sp248, Decimal(600000));
    EXPECT_EQ(r.pojist0, Decimal(148800 + 54000));
    EXPECT_EQ(r.poj_celk, r.pojist0);
    // The rules ran.
    EXPECT_EQ(r.dan, Decimal(90000));
    // Tax of 90000 less the relief of 30840 is 59160, and less 15204 for the child it is 43956.
    // Against advances of 62000 that leaves the overpayment of 18044.
    EXPECT_EQ(r.dp_sl19, Decimal(59160));
    EXPECT_EQ(r.DZV_580, Decimal(15204));
    EXPECT_EQ(r.DZV_586, Decimal(15204));
    EXPECT_EQ(r.dan_po_sl, Decimal(43956));
    EXPECT_EQ(r.prepl_dp, Decimal(18044));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(area("PRAC").value(u"CCIS")->integer(), 1);
}

TEST_F(SettlementTables, OpeningMessagesAndMissingEmployee)
{
    Settlement none;
    // An unknown employee number gives false without a message.
    EXPECT_FALSE(otevri(app, *s, 99, 2024, none));
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // 2015 with children rows: the message and counters of 0; DZV_580 stays the months' claims.
    put("PRAC", employee(1));
    // Two months of 900000 are enough to bring up the second message, about the 48-fold limit. The
    // claims add up to 2 × 1117 = 2234 and stay in DZV_580, although the DETI_R row leaves td1 at
    // 0.
    for (int m = 1; m <= 2; ++m) {
        snapshot(201500 + m, 1);
        stored(201500 + m, 1, 400, 900000);
        stored(201500 + m, 1, 580, 1117);
    }
    child(1, 2015, 12);
    Settlement r;
    ASSERT_TRUE(otevri(app, *s, 1, 2015, r));
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.messages()[0].box.text, detiZprava2015());
    EXPECT_TRUE(dialogs.messages()[1].box.text.startsWith(QStringLiteral("Pracovník překroči 48 násobek")));
    EXPECT_EQ(r.td1, 0);
    EXPECT_EQ(r.DZV_580, Decimal(2234));
}

TEST_F(SettlementTables, ChoiceRefusesWhatTheEmployerMayNotSettle)
{
    // Employee 1 asks for the settlement and has an amount under 493 in 2013, employee 2 does not
    // ask and has a 493 row of 0, and employee 3 is marked CPOM_SD. Each of them meets a different
    // check below.
    put("PRAC", employee(1).with(u"CVYUCTD", Value(true)));
    put("PRAC", employee(2));
    put("PRAC", employee(3).with(u"CVYUCTD", Value(true)).with(u"CPOM_SD", Value(true)));
    stored(201305, 1, 493, 100);
    stored(201305, 2, 493, 0);

    EXPECT_EQ(kontrolaVypoctu(app, *s, 0, 2024), QString());
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nejprve vyberte pracovníka (např. dvojklikem myši)."));

    // The answer has to be queued before the call that asks. No ends the choice, while Yes lets it
    // go on to the form for the year.
    dialogs.answerNext(ui::Answer::No);
    EXPECT_EQ(kontrolaVypoctu(app, *s, 2, 2024), QString());
    EXPECT_EQ(dialogs.messages().last().box.caption, QStringLiteral("Dotaz"));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Pracovník nepožaduje výpočet daně!\nPokračovat ve výpočtu ?"));
    dialogs.answerNext(ui::Answer::Yes);
    EXPECT_EQ(kontrolaVypoctu(app, *s, 2, 2013), QStringLiteral("FMDAN2007"));  // a 493 row of 0

    dialogs.clear();
    EXPECT_EQ(kontrolaVypoctu(app, *s, 1, 2013), QString());
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Pracovník měl v tomto roce u zálohy solidární zvýšení daně.\n"
                                                 "Tento pracovník si musí přiznání k DP FO podat sám."));
    // The 493 amount blocks 2013 alone; for the next year the same employee gets a form.
    EXPECT_EQ(kontrolaVypoctu(app, *s, 1, 2014), QStringLiteral("FMDAN2007"));
    EXPECT_EQ(kontrolaVypoctu(app, *s, 3, 2024), QString());
    EXPECT_EQ(dialogs.lastText(),
              QStringLiteral("Pracovník je daňový nerezident. Tento pracovník\n si musí přiznání k DP FO podat sám."));
    EXPECT_EQ(kontrolaVypoctu(app, *s, 1, 2011), QString());
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Daň za toto období nelze vypočítat."));
    EXPECT_EQ(kontrolaVypoctu(app, *s, 1, 2025), QStringLiteral("FMDAN2025"));

    // The proposal is the year before the period, with 2025 as its upper limit: 202503 gives 2024,
    // and 202701 would give 2026 but is cut to 2025. 201201 gives 2011, which lies below the
    // permitted range and is not raised to it.
    EXPECT_EQ(navrhRoku(202503), 2024);
    EXPECT_EQ(navrhRoku(202701), 2025);
    EXPECT_EQ(navrhRoku(201201), 2011);
    EXPECT_EQ(rozmeziRoku(), QStringLiteral("Přípustné rozmezí 2012 - 2025"));
}

TEST_F(SettlementTables, ComponentsOfTheSettlementInSlm)
{
    // The generated company has 899 under another name and no 897.
    WorkArea& slm = area("SLM");
    ASSERT_TRUE(seekInTag(slm, QStringLiteral("LCIS"), Value(Decimal(899))));
    ASSERT_FALSE(seekInTag(slm, QStringLiteral("LCIS"), Value(Decimal(897))));
    // Component 897 is appended and the existing 899 gets its name in place, so the count grows by
    // one, and the second call finds nothing left to add.
    const std::uint32_t before = slm.recordCount();
    ASSERT_TRUE(zajistiSlozky(app, *s));
    ASSERT_TRUE(zajistiSlozky(app, *s));  // again: nothing more appended
    EXPECT_EQ(slm.recordCount(), before + 1);
    for (const auto& [lcis, name] : {std::pair{897, QStringLiteral("Doplatek daň.bonusu")},
                                     std::pair{899, QStringLiteral("Přeplatek na DP")}}) {
        ASSERT_TRUE(seekInTag(slm, QStringLiteral("LCIS"), Value(Decimal(lcis))));
        EXPECT_EQ(slm.value(u"LNAZ")->text().trimmed(), name);
        EXPECT_EQ(slm.value(u"LTYP")->text().trimmed(), QStringLiteral("S"));
    }
}
