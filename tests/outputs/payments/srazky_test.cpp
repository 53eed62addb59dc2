// The payment items of a period: what each component adds to which payment, the employer's share,
// the merging and rounding, the creditor and net-pay items, the notices, and POMSS1 in its two
// shapes.

#include "outputs/payments/srazky.h"

#include "panel_fixture.h"

using namespace dufo;
using namespace dufo::test;
using outputs::PaymentItem;

namespace {

// One item as a line of text: type, account, variable, constant and specific symbol, amount,
// description. Each arg() fills the lowest marker left, so the calls must keep the order of the
// format. Trimming takes blanks off the ends only, so "Z 7" keeps its inner one.
QString item(const PaymentItem& i)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(i.typ.trimmed(), i.ucet)
        .arg(i.vars)
        .arg(i.kons)
        .arg(i.spec)
        .arg(i.cast.normalized().toString(), i.popis.trimmed());
}

// Each call of items() or social() computes the payment items anew and can show the notices again.
// A test that compares messages() therefore calls one of them once and clears the dialogs before
// the next round.
struct Payments : PanelFixture {
    QStringList items()
    {
        const auto list = outputs::paymentItems(*panel);
        EXPECT_TRUE(list) << session().lastError().toStdString();
        QStringList out;
        if (list)
            for (const PaymentItem& i : *list)
                out << item(i);
        return out;
    }
    // The amount of the one SP item (0 when there is none).
    Decimal social()
    {
        Decimal sum;
        if (const auto list = outputs::paymentItems(*panel))
            for (const PaymentItem& i : *list)
                if (i.typ.trimmed() == "SP")
                    sum += i.cast;
        return sum;
    }
    QStringList messages() const
    {
        QStringList out;
        for (const auto& m : dialogs.messages())
            out << m.box.text;
        return out;
    }
};

}  // namespace

TEST_F(Payments, EmployerShareByThePeriodsYear)
{
    using outputs::ShareNotice;
    // Worked from the sums: 200805 takes 26 % of 12000 = 3120 and ignores the compensation. From
    // 200905 executives may have a rate of their own, 2000 × 21.5 % = 430. In 201106 with sp26_11
    // the others pay 26 %, so 2600 + 430 - 151 = 2879; without it 2500 + 430 = 2930 and nothing is
    // deducted. The 151 is half of 301, rounded up.
    const struct {
        int period;
        bool sp26_11;
        // When present it replaces the base: 8000 × 24.8 % = 1984, although the others' sum is
        // 10000.
        std::optional<Decimal> reduced;
        // The others' sum includes rescuers and the risk category: in the last case 10000 - 1000 -
        // 2000 = 7000 is left for 24.8 %, which is 1736. The isolation sum is rounded up before it
        // is taken off: 2480 - 371 = 2109.
        outputs::SocialSums sums;  // executives, others, discount, rescuer, category, pensioner, compensation, isolation
        Decimal share;
        ShareNotice notice;
    } cases[] = {
        {200805, false, {}, {2000, 10000, 0, 0, 0, 0, 301, 0}, 3120, ShareNotice::None},
        {200905, false, {}, {2000, 10000, 0, 0, 0, 0, 301, 0}, 2779, ShareNotice::None},  // 2500 + 430 - 151
        {201106, true, {}, {2000, 10000, 0, 0, 0, 0, 301, 0}, 2879, ShareNotice::None},
        {201106, false, {}, {2000, 10000, 0, 0, 0, 0, 301, 0}, 2930, ShareNotice::None},
        {201301, true, {}, {2000, 10000, 0, 0, 0, 0, 301, 0}, 2969, ShareNotice::None},   // 3120 - 151
        {201301, false, {}, {2000, 10000, 0, 0, 0, 0, 301, 0}, 3000, ShareNotice::None},
        {201906, false, {}, {0, 10001, 0, 0, 0, 0, 0, 0}, 2501, ShareNotice::None},       // 2500.25 up
        {201907, false, money("8000"), {0, 10000, 0, 0, 0, 0, 0, 0}, 1984, ShareNotice::Reduced},
        {202503, false, {}, {0, 10000, 0, 0, 0, 0, 0, money("370.40")}, 2109, ShareNotice::Isolation},
        {202503, false, {}, {0, 10000, 0, 1000, 2000, 0, 0, 0}, 2560, ShareNotice::None},  // 1736 + 288 + 536
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period);
        // Reset for each case, so that a notice from the case before cannot pass for this one's.
        ShareNotice notice = ShareNotice::None;
        EXPECT_EQ(outputs::employerShare({c.period, c.sp26_11, c.reduced}, c.sums, &notice), c.share);
        EXPECT_EQ(notice, c.notice);
    }
}

TEST_F(Payments, ARescuerWhoAlsoWorksAtRiskCountsOnceAtTheEnginesRate)
{
    // On a base of 10000 the rates are 24.8 % with no flag, 28.8 % for CPZACHSP and 26.8 % for
    // CPSP_IV. With both flags the result is 2680, so the second rate wins and the base is not
    // counted twice.
    const struct {
        bool cpzachsp, cpsp_iv;
        int share;
    } cases[] = {{false, false, 2480}, {true, false, 2880}, {false, true, 2680}, {true, true, 2680}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.cpzachsp << c.cpsp_iv);
        // The cases share one fixture, so employees and rows of the previous case have to go
        // first.
        prac0->table().zap();
        vyplaty->table().zap();
        employee(1, "Hasič", "Jan", {{"CPZACHSP", Value(c.cpzachsp)}, {"CPSP_IV", Value(c.cpsp_iv)}});
        row(1, 497, Decimal(10000));
        EXPECT_EQ(social(), Decimal(c.share));
    }
}

TEST_F(Payments, TheEmployersDiscountFollowsThePanelsPeriodNotTheOpenOne)
{
    // The company is in 2025/03; an archived period before 2023/02 keeps its own discount rows.
    const struct {
        int period;
        // The share is 20000 × 24.8 % = 4960. The discount of 1000 equals both the stored row 501
        // and 5 % of 20000, so each period gives 5380. Taking both would give 4380, taking neither
        // 6380.
        Decimal social;  // 550 of 1420, share 4960, then the discount
    } cases[] = {{202212, 1420 + 4960 - 1000}, {202302, 1420 + 4960 - 1000}, {202503, 1420 + 4960 - 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period);
        // Moves only the panel; the application's own period stays 2025/03, which is what tells
        // the two apart.
        period(c.period);
        prac0->table().zap();
        vyplaty->table().zap();
        dialogs.clear();
        employee(1, "Nováková", "Jana", {{"CPZAMSLSP", Value(true)}});
        row(1, 497, Decimal(20000));
        row(1, 550, Decimal(1420));
        row(1, 501, Decimal(1000));  // the engine's discount row, counted only before 2023/02
        EXPECT_EQ(social(), c.social);
        EXPECT_EQ(messages().count(QStringLiteral("Uplatňujete u pracovníků slevu na sociáním pojištení, prosím "
                                                  "zkontrolujte výši SP s přehledem PVPOJ25!")),
                  1);
    }
}

TEST_F(Payments, ItemsMergeByPayeeRoundUpAndAddCreditorsAndNetPay)
{
    // Accounts and symbols of the payees come from DOD. ODB_SLM makes 745 the component of the
    // union fee. DVYPL_VSP gives the 12 at the front of the net pay's variable symbol, 122503,
    // followed by 2503 from the period.
    settings({{"DUCTS", Value("1011-17925201/0710")}, {"DVARS", Value(Decimal(1234567890))}, {"DKONS", Value(Decimal(1158))},
              {"DUCTD", Value("77628031/0710")}, {"DVARD", Value(Decimal(11))}, {"DKOND", Value(Decimal(1148))},
              {"DUCTDS", Value("77628031/0710")}, {"DVARDS", Value(Decimal(12))}, {"DKONDS", Value(Decimal(1148))},
              {"DUCT_OO", Value("1234/0300")}, {"ODB_SLM", Value(Decimal(745))},
              {"DVYPL_VST", Value(Decimal(2))}, {"DVYPL_VSP", Value(Decimal(12))}});
    ASSERT_TRUE(appendRow(*poj, FieldRow().with(u"JCIS", Value(Decimal(11))).with(u"JNAZ", Value("VZP ČR"))
                                     .with(u"JUCT", Value("1114001/0710")).with(u"JVAR", Value(Decimal(4455))).with(u"JKON", Value(Decimal(3558)))));
    ASSERT_TRUE(appendRow(*poj, FieldRow().with(u"JCIS", Value(Decimal(5))).with(u"JNAZ", Value("Penzijní fond"))
                                     .with(u"JUCT", Value("555/0800")).with(u"JKON", Value(Decimal(558))).with(u"JDPP", Value(true))));
    employee(1, "Nováková", "Jana", {{"CPOJ", Value(Decimal(11))}, {"CVYU", Value(true)}, {"CUCT", Value("19-2000145399/0800")},
                                     {"CSPE", Value(Decimal(77))}, {"CDPPPOJ", Value(Decimal(5))}, {"CDPPVAR", Value(Decimal(8001))},
                                     {"CDPPSPE", Value(Decimal(9001))}});
    employee(2, "Dvořák", "Petr", {{"CPOJ", Value(Decimal(11))}});
    // Insurer 7 has no record in POJ, so its item "Z 7" is still listed, with an empty account and
    // no name.
    employee(3, "Černý", "Karel", {{"CPOJ", Value(Decimal(7))}, {"CVYU", Value(true)}, {"CUCT", Value("123/0100")}});
    row(1, 497, Decimal(10000));
    row(1, 550, Decimal(710));
    row(1, 510, Decimal(900));
    row(1, 560, Decimal(450));
    // 1234.01 is rounded up to 1235.
    row(1, 590, money("1234.01"));
    row(1, 460, Decimal(500));
    row(1, 745, Decimal(100));  // the union fee
    row(1, 900, Decimal(15000));
    row(2, 497, Decimal(20000));
    row(2, 550, Decimal(1420));
    row(2, 510, Decimal(1800));
    row(2, 560, Decimal(900));
    // Enters the DS item with a minus sign, and rounding up takes -12.40 to -12.
    row(2, 898, money("12.40"));
    // No constant symbol is given here, and the item comes out with 138.
    row(2, 720, Decimal(2500), {{"DSRU", Value("123-456/0100")}, {"DSRV", Value(Decimal(42))}});
    row(2, 790, Decimal(30), {{"DSRU", Value("123-456/0100")}});  // a correction, never a creditor's item
    row(2, 900, Decimal(5000));                                   // paid in cash
    row(3, 560, Decimal(100));
    // A net pay of zero makes no VY item, even though this employee is paid to an account.
    row(3, 900, Decimal(0));
    // Employee 9 is not in PRAC0, yet the deduction is still listed, under a description without a
    // name.
    row(9, 472, Decimal(300), {{"DSRU", Value("9/0300")}, {"DSRK", Value(Decimal(308))}});

    // Rows of one payee are merged across employees: Z11 is 900 + 450 + 1800 + 900 = 4050. The 30
    // added to SP is the correction from component 790. "Z 7" stands before "Z11" because a blank
    // sorts before a digit.
    EXPECT_EQ(items(),
              (QStringList{
                  "D 5|555/0800|8001|558|9001|500|Penz.připoj. Penzijní fond",
                  "DP|77628031/0710|11|1148|0|1235|Záloha na DP ze ZČ",
                  "DS|77628031/0710|12|1148|0|-12|Srážková DP",
                  "OO|1234/0300|0|0|0|100|Příspěvek OO",
                  // 710 + 1420 + 30 + up(30000 × 24.8 %)
                  "SP|1011-17925201/0710|1234567890|1158|0|9600|Sociální pojištění",
                  "SR|9/0300|0|308|0|300|Pojištění",
                  "SR|123-456/0100|42|138|0|2500|Srážka Dvořák Petr",
                  "VY|19-2000145399/0800|122503|138|77|15000|Výplata Nováková Jana",
                  "Z 7||0|0|0|100|ZP-",
                  "Z11|1114001/0710|4455|3558|0|4050|ZP-VZP ČR",
              }));
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // Without this switch the description of the net pay carries no employee name.
    panel->tisk_jmeno_prijmeni = false;
    EXPECT_TRUE(items().contains("VY|19-2000145399/0800|122503|138|77|15000|Výplata"));
}

TEST_F(Payments, TheNoticesOfThePeriod)
{
    const QString m1 = "Uplatňujete snížení vyměřovacího zakl. zaměstnavatele (Antivirus C), prosím zkontrolujte výši SP!";
    const QString m2 = "Uplatňujete u pracovníků Kompenzaci-IZOLAČKA, prosím zkontrolujte výši SP!";
    const QString m3 = "SP vychází záporně (Kompenzaci-IZOLAČKA)!";
    const QString m5 = "Uplatňujete slevu na sociáním pojištení 6.5% st.důch, prosím zkontrolujte výši SP s přehledem PVPOJ25!";
    employee(1, "Nováková", "Jana", {{"CPDUCHSLSP", Value(true)}});
    row(1, 497, Decimal(1000));
    // The share is only 1000 × 24.8 % = 248, so taking off 5000 makes it negative; that brings m3
    // in addition to m2.
    row(1, 651, Decimal(5000));
    EXPECT_EQ(social(), Decimal(0)) << "a negative share adds no item";
    EXPECT_EQ(messages(), (QStringList{m2, m3, m5}));
    EXPECT_EQ(dialogs.messages().first().box.caption, "Informace");
    EXPECT_EQ(dialogs.messages().first().box.icon, ui::Icon::Exclamation);

    dialogs.clear();
    ASSERT_TRUE(appendRow(*slevy, FieldRow().with(u"OBDOBI", Value(Decimal(202503))).with(u"SP_SNIZVZZ", Value(Decimal(500)))));
    // The share is now 500 × 24.8 % = 124. The isolation is no longer taken off, so m2 and m3 give
    // way to m1, while m5 stays.
    EXPECT_EQ(social(), Decimal(124));
    EXPECT_EQ(messages(), (QStringList{m1, m5}));
}

TEST_F(Payments, Pomss1ForTheListHoldsEveryItemAndForTheFormOnlyWhatIsToBePaid)
{
    const std::vector<PaymentItem> list{{"DS", "1/0100", 1, 1148, 0, 0, money("-12"), "Srážková DP"},
                                        {"SP", "2/0710", 2, 1158, 0, 0, Decimal(0), "Sociální pojištění"},
                                        {"VY", "3/0800", 3, 138, 4, 0, money("1235"), "Výplata Nováková Jana"}};
    WorkArea* p = outputs::pomss1(*panel, list, false);
    ASSERT_TRUE(p);
    EXPECT_EQ(rowsOf(*p, {"TYP", "CAST"}), (QStringList{"DS|-12", "SP|0", "VY|1235"}));
    // The next call makes POMSS1 again with other fields, so the first one is closed before it.
    EXPECT_TRUE(session().close("POMSS1"));
    p = outputs::pomss1(*panel, list, true);
    ASSERT_TRUE(p);
    QStringList names;
    for (const FieldDef& f : p->fields())
        names << f.name;
    EXPECT_EQ(names, (QStringList{"UCET", "VARS", "KONS", "SPEC", "TISK", "CAST", "VYBER", "POPIS"}));
    // Of the three items only 1235 is above zero; -12 and 0 are left out of the form's shape.
    EXPECT_EQ(rowsOf(*p, {"UCET", "VARS", "KONS", "SPEC", "TISK", "CAST", "VYBER", "POPIS"}),
              QStringList{"3/0800|3|138|4|0|1235|false|Výplata Nováková Jana"});
}

TEST_F(Payments, PrintedOrHandedToTheFormInThePanelsSession)
{
    employee(1, "Nováková", "Jana", {{"CVYU", Value(true)}, {"CUCT", Value("3/0800")}});
    // The negative net pay tells the two modes apart: the printed list has it, the form does not.
    row(1, 900, Decimal(-5));
    row(1, 590, Decimal(100));
    outputs::srazky(*panel, false);
    ASSERT_EQ(printing.jobs.size(), 1);
    EXPECT_EQ(printing.jobs[0].layout, "r0srazky");
    EXPECT_EQ(printing.jobs[0].rows.size(), 2u) << "the negative net pay is listed";
    EXPECT_EQ(printing.jobs[0].variables->find("obdobiX")->number(), Decimal(202503));

    int handed = 0;
    // The work area is compared inside the callback, because POMSS1 is closed once srazky returns.
    // During the call it is the selected area, and shared_datasession names the session in which
    // it can be found.
    outputs::srazky(*panel, true, [&](WorkArea& pom) {
        ++handed;
        EXPECT_EQ(app.shared_datasession, session().id());
        EXPECT_EQ(session().current(), &pom);
        EXPECT_EQ(rowsOf(pom, {"CAST", "POPIS"}), QStringList{"100|Záloha na DP ze ZČ"});
    });
    EXPECT_EQ(handed, 1);
    EXPECT_FALSE(session().area("POMSS1"));
}
