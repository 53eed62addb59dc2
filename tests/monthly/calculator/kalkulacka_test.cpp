// The wage calculator's logic over a company: the month of an employee as the payroll run
// computes it, the forward computation from a typed gross, the search from a wanted net, and
// that nothing reaches the company's tables.

#include "monthly/calculator/kalkulacka.h"
#include "payroll/run/payroll_run.h"
#include "payroll/run_fixture.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/vq_proc.h"

#include <QCryptographicHash>
#include <QFile>

using namespace dufo;
using namespace dufo::monthly;
using namespace dufo::test;

namespace {

Value n(qint64 v) { return Value(Decimal(v)); }

std::string digestOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex().toStdString();
}

struct Case {
    const char* name;
    qint64 ccis;
    int cpom;
    int czdan;
    int gross;
    bool pensioner;
};

// Employees of different kinds of employment, declaration and size of pay.
const Case kCases[] = {
    {"main, signed", 1, 0, 0, 30000, false},
    {"main, not signed", 2, 0, 1, 50000, false},
    {"main, high pay", 3, 0, 0, 180000, false},
    {"working pensioner", 4, 0, 0, 25000, true},
    {"agreement to perform work", 5, 3, 1, 9000, false},
    {"agreement on work activity", 6, 2, 0, 4000, false},
};

struct Calculator : RunFixture {
    std::map<qint64, std::map<int, Decimal>> run;
    DataSession* own = nullptr;
    std::unique_ptr<Kalkulacka> k;

    void SetUp() override
    {
        RunFixture::SetUp();
        for (const Case& c : kCases) {
            FieldRow e = employee(c.ccis, c.cpom).with(u"CZDAN", n(c.czdan)).with(u"CPDUCHSLSP", Value(c.pensioner));
            if (c.czdan != 0)
                e.with(u"CODPOC", n(0));
            put("PRAC", e);
            put("MESDATA", wage(c.ccis, 200, c.gross));
        }
        ASSERT_TRUE(vyplaty(app, *s, app.obdobi, {}, {}, VyplatyOptions{true}));
        for (const Case& c : kCases)
            run[c.ccis] = resultOf(c.ccis);
        dialogs.clear();
    }

    // The calculator in a session of its own, as its window has it.
    void open()
    {
        own = &app.sessions->create(SessionSettings::window());
        ASSERT_TRUE(app.vq->nastavds(Value(own->id())));
        ASSERT_TRUE(Kalkulacka::usefiles(app));
        k = std::make_unique<Kalkulacka>(app, *own);
    }

    void loadEmployee(qint64 ccis)
    {
        k->cis = ccis;
        ASSERT_TRUE(k->valprac().ran);
    }
};

}  // namespace

// The loaded month is the run's month, and a recomputation from the gross shown keeps it.
TEST_F(Calculator, AnEmployeesMonthIsThePayrollRunsMonth)
{
    open();
    for (const Case& c : kCases) {
        loadEmployee(c.ccis);
        const std::map<int, Decimal>& r = run[c.ccis];
        PracTables& p = k->prac();
        EXPECT_EQ(k->s400p, r.at(400)) << c.name;
        EXPECT_EQ(k->s600p, r.at(600)) << c.name;
        EXPECT_EQ(k->vypocet(c.cpom), Kalkulacka::Outcome::Forward);
        EXPECT_EQ(k->s600p, r.at(600)) << c.name;
        const auto stored = [&](int component) { return r.contains(component) ? r.at(component) : Decimal(0); };
        EXPECT_EQ(p.S550, stored(550)) << c.name;
        EXPECT_EQ(p.S560, stored(560)) << c.name;
        EXPECT_EQ(p.S590, p.slm_DP.isZero() ? Decimal(0) : stored(p.slm_DP.toInt())) << c.name;
    }
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.lastText().toStdString();
}

// A gross typed for one employee gives the net that the run gives him for that gross.
TEST_F(Calculator, ATypedGrossGivesTheRunsNetOfThatGross)
{
    open();
    loadEmployee(1);
    for (const Case& c : kCases) {
        if (c.cpom != 0 || c.czdan != 0 || c.pensioner)
            continue;
        k->prac().S400 = c.gross;
        k->vypocet(0);
        EXPECT_EQ(k->s600p, run[c.ccis].at(600)) << c.name;
        EXPECT_EQ(k->s400p, Decimal(c.gross));
    }
}

// A made-up person: opened without an employee he is out of employment (taxed as not signed,
// the credits off); with days, the declaration and the credit typed he is the run's employee.
TEST_F(Calculator, AMadeUpPersonComputesAsAnEmployeeOfTheSameData)
{
    open();
    for (const Value& param : {Value(), n(0), n(777)})
        EXPECT_EQ(k->employeeOf(param), 0);
    const Kalkulacka::Loaded l = k->valprac();
    EXPECT_TRUE(l.ran);
    EXPECT_TRUE(l.blank);
    EXPECT_EQ(l.cpom, 0);
    EXPECT_EQ(l.czdan, 0);
    EXPECT_TRUE(k->prac().dny_pp.isZero());
    EXPECT_FALSE(k->creditsEnabled());
    EXPECT_TRUE(k->kindEnabled());

    PracTables& p = k->prac();
    p.dny_pp = 31;
    p.czdan = 0;
    p.codpoc = 2570;
    p.S400 = 30000;
    k->vypocet(0);
    EXPECT_EQ(k->s600p, run[1].at(600));
    EXPECT_EQ(p.S582, run[1].at(582));
}

// Setting the number back to 0 keeps the employee's record; the registry loads the employee
// shown afresh, and ignores a number that no employee has.
TEST_F(Calculator, TheLoadFollowsTheNumber)
{
    open();
    loadEmployee(2);
    k->prac().S400 = 10000;
    k->vypocet(0);
    const Decimal changed = k->s600p;
    k->cis = 0;
    const Kalkulacka::Loaded kept = k->valprac();
    EXPECT_TRUE(kept.ran);
    EXPECT_FALSE(kept.blank);
    EXPECT_EQ(k->prac().ccis, Decimal(2));
    EXPECT_EQ(k->jmeno, QStringLiteral("Nováková Eva"));
    EXPECT_EQ(k->s600p, changed);
    EXPECT_FALSE(k->valprac().ran) << "an unchanged number does nothing";

    EXPECT_FALSE(k->iprac(n(777)).ran);
    EXPECT_EQ(k->cis, 0);
    loadEmployee(2);
    k->prac().S400 = 10000;
    k->vypocet(0);
    EXPECT_TRUE(k->iprac(n(2)).ran);
    EXPECT_EQ(k->s600p, run[2].at(600));
}

// The search finds a gross whose net is within a crown of the wanted one: the payroll run gives
// that net for the gross found (not always the gross the net came from: under an insurance
// threshold a smaller gross can give the same net).
TEST_F(Calculator, TheSearchFindsTheGrossOfAWantedNet)
{
    open();
    std::map<qint64, Decimal> found;
    for (const Case& c : kCases) {
        loadEmployee(c.ccis);
        const Decimal target = run[c.ccis].at(600);
        k->prac().S600 = target;
        k->vyp_hrubou = true;
        EXPECT_EQ(k->vypocet(c.cpom), Kalkulacka::Outcome::Found) << c.name;
        EXPECT_LT((k->s600p - target).abs(), Decimal(1)) << c.name;
        EXPECT_EQ(k->s400p, k->prac().S400);
        EXPECT_LT(k->searchCount, 100) << c.name;
        EXPECT_TRUE(k->vyp_hrubou) << "the mode stays on";
        found[c.ccis] = k->s400p;
    }
    EXPECT_EQ(dialogs.waitTexts().first(), QStringLiteral("Zpětný výpočet hrubé mzdy ..."));
    EXPECT_TRUE(dialogs.waitTexts().last().isEmpty());
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.lastText().toStdString();

    // the same employees again with the grosses found
    ASSERT_TRUE(app.vq->nastavds(Value(1)));
    for (const Case& c : kCases) {
        FieldRow e = employee(c.ccis + 100, c.cpom).with(u"CZDAN", n(c.czdan)).with(u"CPDUCHSLSP", Value(c.pensioner));
        if (c.czdan != 0)
            e.with(u"CODPOC", n(0));
        put("PRAC", e);
        put("MESDATA", wage(c.ccis + 100, 200, found[c.ccis]));
    }
    ASSERT_TRUE(vyplaty(app, *s, app.obdobi, {}, {}, VyplatyOptions{true}));
    for (const Case& c : kCases)
        EXPECT_LT((resultOf(c.ccis + 100).at(600) - run[c.ccis].at(600)).abs(), Decimal(1))
            << c.name << " " << found[c.ccis];
}

// In the backward mode every recomputation searches again for the net shown: the pensioner's
// discount lowers the employee's insurance, so the same net needs a smaller gross.
TEST_F(Calculator, TheBackwardModeKeepsTheNetWhenAnInputChanges)
{
    open();
    loadEmployee(1);
    const Decimal target = 20000;
    k->prac().S600 = target;
    k->vyp_hrubou = true;
    ASSERT_EQ(k->vypocet(0), Kalkulacka::Outcome::Found);
    const Decimal before = k->s400p;
    k->prac().cpduchslsp = true;
    ASSERT_EQ(k->vypocet(0), Kalkulacka::Outcome::Found);
    EXPECT_LT((k->s600p - target).abs(), Decimal(1));
    EXPECT_LT(k->s400p, before);
    EXPECT_GT(k->prac().slv_65_sp, Decimal(0));
}

// A net out of reach ends the search at its limit: 1000 candidates tested, the 1001st computed
// and kept, the message shown.
TEST_F(Calculator, TheSearchStopsAtItsLimit)
{
    open();
    k->valprac();
    k->prac().dny_pp = 31;
    k->prac().S600 = 9999999;
    k->vyp_hrubou = true;
    EXPECT_EQ(k->vypocet(0), Kalkulacka::Outcome::Limit);
    EXPECT_EQ(k->searchCount, 1001);
    EXPECT_EQ(k->prac().S400, Decimal(10000 + 1000 * 5000));
    EXPECT_EQ(k->s400p, Decimal(10000 + 1000 * 5000));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("1000 výpočtů nevedlo k uspokojivému výsledku !"));
    EXPECT_EQ(dialogs.messages().first().box.caption, QStringLiteral("Ukončení výpočtu"));
}

// Loading, recomputing and searching write nothing: the employee table stays as the run left it.
TEST_F(Calculator, NothingReachesTheCompanysTables)
{
    // rows added since the run: the month fields computed now differ from the stored ones
    for (const Case& c : kCases)
        put("MESDATA", wage(c.ccis, 320, 5000));
    const QString prac = area("PRAC").table().path();
    const QString mesdata = area("MESDATA").table().path();
    const std::string before = digestOf(prac), rows = digestOf(mesdata);
    ASSERT_FALSE(before.empty());
    open();
    for (const Case& c : kCases) {
        loadEmployee(c.ccis);
        k->prac().S400 = 12345;
        k->vypocet(c.cpom);
        k->prac().S600 = 20000;
        k->vyp_hrubou = true;
        k->vypocet(c.cpom);
        k->vyp_hrubou = false;
    }
    k->cis = 0;
    k->valprac();
    k.reset();
    EXPECT_TRUE(own->closeAll());
    EXPECT_EQ(digestOf(prac), before);
    EXPECT_EQ(digestOf(mesdata), rows);
}

TEST(CalculatorTexts, MonthCaption)
{
    EXPECT_EQ(monthCaption(202503), QStringLiteral("Březen - 31 dnů"));
    EXPECT_EQ(monthCaption(202502), QStringLiteral("Únor - 28 dnů"));
    EXPECT_EQ(monthCaption(202404), QStringLiteral("Duben - 30 dnů"));
}

// The texts step: the deductions after tax named one by one, the main employment's number.
TEST_F(Calculator, TheTextsNameTheDeductionsAndTheMainEmployment)
{
    open();
    k->valprac();
    PracTables& p = k->prac();
    EXPECT_EQ(k->texty().nedoplcTip, QStringLiteral("Srážky po zdanění"));
    EXPECT_TRUE(k->texty().info.isEmpty());
    p.nedopl = Decimal::parse(u"150.40").value();
    p.czal = 0;
    p.S781 = 0;
    p.S788 = 90;
    p.S782 = Decimal::parse(u"-20.6").value();
    p.nedoplc = 1;
    p.vyp_d = false;
    p.ccish = 12;
    const KalkulTexty t = k->texty();
    EXPECT_EQ(t.nedoplcTip, QStringLiteral("Srážky po zdanění -   složky mzdy: 150   ZP absence : 90   ZP do min.m: -21"));
    EXPECT_EQ(t.info, QStringLiteral("Daň v hlavním PP č.p.: 12"));
    EXPECT_EQ(t.s492Tip, QStringLiteral("Základ pro danové přiznání z dalších pracovních poměrů"));
}

// "MR" only for further employments and agreements on work activity: any other kind shown (or
// none) clears it at the recomputation.
TEST_F(Calculator, SmallExtentOnlyWhereTheKindAllowsIt)
{
    open();
    k->valprac();
    for (int kind = -1; kind <= 10; ++kind) {
        k->prac().m_rozsah = true;
        k->vypocet(kind);
        EXPECT_EQ(k->prac().m_rozsah, kind == 1 || kind == 2) << kind;
    }
}
