// The payroll run over the tables of a company: which rows are taken, the further employments,
// the result rows and the month totals, the warnings, the ranges, a closed period, MESIC.DBF.

#include "payroll/compute/result_rows.h"
#include "payroll/run/payroll_run.h"
#include "payroll/run/run_write.h"
#include "payroll/tables/one_employee.h"
#include "payroll/tables/prac_tables.h"
#include "payroll/tables/vyplaty_layout.h"
#include "payroll_fixture.h"
#include "run_fixture.h"

#include "platform/table/engine/table.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <set>

using namespace dufo;
using namespace dufo::test;

namespace {

using PayrollRun = RunFixture;

Value n(qint64 v) { return Value(Decimal(v)); }

// Components of one employee's rows of VYPLATY in their order.
std::vector<int> componentsOf(WorkArea& v, qint64 ccis)
{
    std::vector<int> out;
    // Duplicates and table order are kept, unlike in resultOf, which adds the amounts of a
    // component and sorts by it. The walk moves the area's record pointer, so a caller has to
    // position the area again before reading a row.
    for (bool more = v.goTop(); more && !v.eof(); more = v.skip(1))
        if (v.value(u"DPRAC")->integer() == ccis)
            out.push_back(static_cast<int>(v.value(u"DSLM")->integer()));
    return out;
}

}  // namespace

TEST_F(PayrollRun, FurtherEmploymentsHandTheirTaxBasesToTheMainOne)
{
    // CZAL is the regular advance: its 1500 comes back below as component 700 and lowers component
    // 900 by the same amount.
    put("PRAC", employee(1).with(u"CZAL", n(1500)));
    // CCISH names the main employment, here 1, and CPOM 1 replaces the 0 that employee() gives a
    // main one.
    for (qint64 further : {2, 3})
        put("PRAC", employee(further, 1).with(u"CCISH", n(1)).with(u"CZDAN", n(1)));
    put("MESDATA", wage(1, 200, 30000));
    put("MESDATA", wage(2, 200, 3000));
    put("MESDATA", wage(3, 200, 2000));

    ASSERT_TRUE(vyplaty(app, *s, app.obdobi));
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.lastText().toStdString();

    auto main = resultOf(1), second = resultOf(2);
    // The bases of the further employments are 3000 + 2000 = 5000, kept apart in 492. The main
    // base in 490 is its own 30000 plus these 5000, so 35000.
    EXPECT_EQ(main[492], Decimal(5000));
    EXPECT_EQ(main[490], Decimal(35000));
    EXPECT_EQ(second[490], Decimal(3000));
    // Absence is asked with contains, because operator[] would insert the missing component with 0
    // and a later contains would then find it.
    EXPECT_FALSE(second.contains(492));
    EXPECT_FALSE(second.contains(590) || second.contains(591));
    // The regular advance is deducted and shown.
    EXPECT_EQ(main[700], Decimal(1500));
    EXPECT_EQ(main[900], main[600] - 1500);

    // Every computed employee: a gross row and the ten statistic rows; every row carries the period;
    // rows come by employee, then component.
    WorkArea& v = area("VYPLATY");
    for (qint64 e : {1, 2, 3}) {
        const std::vector<int> c = componentsOf(v, e);
        EXPECT_TRUE(std::is_sorted(c.begin(), c.end())) << e;
        EXPECT_EQ(std::count(c.begin(), c.end(), 400), 1) << e;
        for (int stat = -10; stat <= -1; ++stat)
            EXPECT_EQ(std::count(c.begin(), c.end(), stat), 1) << e << " " << stat;
    }
    // Starting from 0 lets the first employee pass; each row must then have a number no lower than
    // the row before it, which proves the order by employee across the whole table.
    qint64 previous = 0;
    for (bool more = v.goTop(); more && !v.eof(); more = v.skip(1)) {
        EXPECT_EQ(v.value(u"DOBD")->integer(), 202503);
        EXPECT_GE(v.value(u"DPRAC")->integer(), previous);
        previous = v.value(u"DPRAC")->integer();
    }
    // After the run VYPLATY is the selected area and the working cursor VYPLATC is no longer open.
    // Code that follows a run may rely on the first and must not look for the second.
    EXPECT_EQ(s->current(), &v);
    EXPECT_EQ(s->area(QStringLiteral("VYPLATC")), nullptr);

    // The amount to pay with the bank details; the month totals in the employee record.
    for (bool more = v.goTop(); more && !v.eof(); more = v.skip(1))
        if (v.value(u"DPRAC")->integer() == 1 && v.value(u"DSLM")->integer() == 900) {
            EXPECT_EQ(v.value(u"DSRU")->text().trimmed(), QStringLiteral("123456/0100"));
            EXPECT_EQ(v.value(u"DSRS")->integer(), 77);
            EXPECT_EQ(v.value(u"DSRV")->integer(), 1);
            EXPECT_EQ(v.value(u"DSRK")->integer(), 138);
            EXPECT_EQ(v.value(u"DSKU")->text(), QStringLiteral("T"));
            EXPECT_EQ(v.value(u"DSTR")->integer(), 2);
            EXPECT_EQ(v.value(u"DNAKL")->integer(), 3);
        }
    WorkArea& prac = area("PRAC");
    // The record pointer has to stand on employee 1 before the totals are read, as value() gives
    // the fields of the current row.
    ASSERT_TRUE(seekInTag(prac, QStringLiteral("CCIS"), n(1)));
    EXPECT_EQ(prac.value(u"K_VYPLATE")->number(), main[900]);
    // The two totals differ on purpose: ZAKL_SP holds the joined base of 35000, while HRUBA holds
    // only the 30000 earned in this employment. DNY_PP is 31, the days of March.
    EXPECT_EQ(prac.value(u"ZAKL_SP")->number(), Decimal(35000));
    EXPECT_EQ(prac.value(u"DNY_PP")->integer(), 31);
    EXPECT_EQ(prac.value(u"HRUBA")->number(), Decimal(30000));
}

namespace {

// A person of its own in each case: a main employment (or none in the run) and a further one.
struct TaxedOnceCase {
    const char* name;
    // The further employment gets the number main + 1, both in putCases and in the checks, so the
    // main numbers of two cases must be at least two apart.
    qint64 main;
    FieldRow mainRow;
    Decimal mainWage;  // 0: no rows
    FieldRow furtherRow;
    Decimal furtherWage;
    // The expected amounts are looked up in the result with operator[], which gives a zero for a
    // component that has no row. That is how a 0 here stands for a missing row.
    std::map<int, Decimal> mainRows, furtherRows;  // expected; 0: no such row
    // Further input rows of the main employment: table and row.
    std::vector<std::pair<const char*, FieldRow>> mainInputs = {};
};

std::vector<TaxedOnceCase> taxedOnceCases()
{
    // The end of January lies before the computed period 202503, so an employment ended then comes
    // into the run only through rows of its own.
    const Value ended(QDate(2025, 1, 31));
    const auto left = [&](qint64 ccis) {
        return RunFixture::employee(ccis).with(u"CVYR", Value(true)).with(u"CDATK", ended);
    };
    // The period is a parameter because it decides whether the item counts: 202503 brings an ended
    // main employment into the run, 202502 does not.
    const auto sickPay = [](qint64 ccis, int period) {
        return FieldRow()
            .with(u"ID", Value(QStringLiteral("N") + QString::number(ccis)))
            .with(u"DOBD", n(period))
            .with(u"DPRAC", n(ccis))
            .with(u"DSLM", n(641))
            .with(u"DCASTKA", n(900))
            .with(u"HOD_CELKEM", n(8));
    };
    // An invalid row (NEPLAT) doesn't bring the employment into the run even with an amount of
    // 300, whereas a valid row of 0 does.
    const auto insurance = [](qint64 ccis, int amount, bool invalid) {
        return FieldRow()
            .with(u"DPRAC", n(ccis))
            .with(u"DSLM", n(470))
            .with(u"DCASTKA", n(amount))
            .with(u"NEPLAT", Value(invalid));
    };
    // The amounts follow from 15 percent of the base less the credit of 2570. A main row with
    // 30000 + 10000 gives 6000 - 2570 = 3430; without the credit, 15000 gives 2250. A further
    // employment taxed on its own pays 1500 from 10000, and the agreement's 5000 gives 750 in 591
    // instead of 590. What decides between the two is whether the main employment has a row that
    // the run takes: if so, the base moves there and the further one shows no tax.
    return {
        {"main ended before the period: the further one pays the advance", 10, left(10), 0,
         RunFixture::employee(11, 1).with(u"CZDAN", n(1)), 10000,
         {}, {{490, 10000}, {590, 1500}, {591, 0}}},
        {"main ended before the period: an agreement withholds", 20, left(20), 0,
         RunFixture::employee(21, 3).with(u"CZDAN", n(1)), 5000,
         {}, {{490, 5000}, {590, 0}, {591, 750}}},
        {"an agency worker without rows", 30, RunFixture::employee(30).with(u"AGENTURA", Value(true)), 0,
         RunFixture::employee(31, 1).with(u"CZDAN", n(1)), 10000,
         {}, {{490, 10000}, {590, 1500}}},
        {"both signed: one declaration, on the main row", 40, RunFixture::employee(40), 30000,
         RunFixture::employee(41, 1).with(u"CODPOC", n(0)), 10000,
         {{490, 40000}, {492, 10000}, {590, 3430}, {579, 2570}},
         {{490, 10000}, {590, 0}, {591, 0}, {492, 0}}},
        {"the further one's credits are not claimed twice", 50, RunFixture::employee(50), 30000,
         RunFixture::employee(51, 1), 10000,
         {{490, 40000}, {590, 3430}, {571, 2570}, {579, 2570}},
         {{490, 10000}, {590, 0}, {571, 0}, {579, 0}}},
        {"without a declaration: the base goes to the main row", 60, RunFixture::employee(60), 30000,
         RunFixture::employee(61, 1).with(u"CZDAN", n(1)), 10000,
         {{490, 40000}, {492, 10000}, {590, 3430}},
         {{490, 10000}, {590, 0}, {591, 0}}},
        {"main ended but paid this month: the base goes to its row (taxed without a declaration)", 70,
         left(70), 5000, RunFixture::employee(71, 1).with(u"CZDAN", n(1)), 10000,
         {{490, 15000}, {492, 10000}, {590, 2250}, {571, 0}},
         {{490, 10000}, {590, 0}, {591, 0}}},
        {"main ended, only rows the run leaves out: the further one pays the advance", 80, left(80), 0,
         RunFixture::employee(81, 1).with(u"CZDAN", n(1)), 10000,
         {}, {{490, 10000}, {590, 1500}},
         {{"MESDATA", RunFixture::wage(80, 110, 500)}, {"NEMDATA", sickPay(80, 202502)},
          {"TRVDATA", insurance(80, 300, true)}}},
        {"main ended with a sick-pay item of the period: the base goes to its row", 90, left(90), 0,
         RunFixture::employee(91, 1).with(u"CZDAN", n(1)), 10000,
         {{492, 10000}}, {{490, 10000}, {590, 0}, {591, 0}},
         {{"NEMDATA", sickPay(90, 202503)}}},
        {"main ended with an employer-paid insurance row of 0: the base goes to its row", 100, left(100), 0,
         RunFixture::employee(101, 1).with(u"CZDAN", n(1)), 10000,
         {{492, 10000}}, {{490, 10000}, {590, 0}, {591, 0}},
         {{"TRVDATA", insurance(100, 0, false)}}},
    };
}

// The tax rows of an employee: base, credits, tax and bonus.
bool isTaxRow(int component)
{
    // Both ranges include their ends. Net pay and deductions, such as 600, 700 and 900, stay
    // outside, so that a month computed only up to the deductions can be compared with a full run.
    return (component >= 490 && component <= 494) || (component >= 571 && component <= 596);
}

void putCases(RunFixture& f, const std::vector<TaxedOnceCase>& cases)
{
    // All the cases go into the same tables and are computed by one run. They don't disturb each
    // other, since each person has numbers of its own.
    for (const TaxedOnceCase& c : cases) {
        f.put("PRAC", c.mainRow);
        // The row is copied first because with() changes the row it is called on and the case is
        // const. CCISH is filled in here, so the case table needn't repeat the main number.
        f.put("PRAC", FieldRow(c.furtherRow).with(u"CCISH", n(c.main)));
        // A wage of 0 writes no row at all rather than a row of 0: whether the main employment has
        // input rows is what the cases turn on.
        if (!c.mainWage.isZero())
            f.put("MESDATA", RunFixture::wage(c.main, 200, c.mainWage));
        f.put("MESDATA", RunFixture::wage(c.main + 1, 200, c.furtherWage));
        for (const auto& [table, row] : c.mainInputs)
            f.put(table, row);
    }
}

}  // namespace

TEST_F(PayrollRun, TheIncomeOfAPersonIsTaxedOnce)
{
    const std::vector<TaxedOnceCase> cases = taxedOnceCases();
    putCases(*this, cases);
    // The option set to true keeps the run from showing its messages, which the ended but still
    // paid main employments would otherwise raise.
    ASSERT_TRUE(vyplaty(app, *s, app.obdobi, {}, {}, VyplatyOptions{true}));
    for (const TaxedOnceCase& c : cases) {
        // Copies are taken, not const references, as the lookup by operator[] below may insert a
        // component.
        auto main = resultOf(c.main), further = resultOf(c.main + 1);
        for (const auto& [component, amount] : c.mainRows)
            EXPECT_EQ(main[component], amount) << c.name << ": main " << component;
        for (const auto& [component, amount] : c.furtherRows)
            EXPECT_EQ(further[component], amount) << c.name << ": further " << component;
    }

    // A run of the further employment alone taxes it on its own.
    ASSERT_TRUE(vyplaty(app, *s, app.obdobi, EmployeeRange::one(EmployeeNumber(61)), {}, VyplatyOptions{true}));
    auto alone = resultOf(61);
    // With the main employment outside the range there is no row to take the base, so employment
    // 61 is taxed by itself: 15 percent of 10000 is 1500. The rows of 60 from the run before are
    // gone, since a run replaces the content of VYPLATY.
    EXPECT_EQ(alone[490], Decimal(10000));
    EXPECT_EQ(alone[590], Decimal(1500));
    EXPECT_TRUE(resultOf(60).empty());
}

// The month of one employee (napln_vp) gives a further employment the tax rows the run gives it.
TEST_F(PayrollRun, TheMonthOfOneEmployeeTaxesAFurtherEmploymentAsTheRun)
{
    const std::vector<TaxedOnceCase> cases = taxedOnceCases();
    putCases(*this, cases);
    ASSERT_TRUE(vyplaty(app, *s, app.obdobi, {}, {}, VyplatyOptions{true}));
    // The run's tax rows are kept per further employment before the single months are computed, so
    // that both ways can be compared component by component.
    std::map<qint64, std::map<int, Decimal>> byRun;
    for (const TaxedOnceCase& c : cases)
        for (const auto& [component, amount] : resultOf(c.main + 1))
            if (isTaxRow(component))
                byRun[c.main + 1][component] = amount;
    for (const TaxedOnceCase& c : cases) {
        // Each case gets fresh tables, so nothing filled for one employee carries over to the
        // next. The employee number is set before napln_vp, which has only this object to learn
        // from whom to fill, and the rows are built last from what it filled.
        PracTables p(app, *s);
        p.ccis = c.main + 1;
        napln_vp(p, true);
        std::vector<VyplRow> rows;
        resultRowsBeforeDeductions(p, rows);
        std::map<int, Decimal> alone;
        // Amounts of a repeated component are added, as resultOf does for the run; otherwise
        // several rows of one component would make the two maps differ.
        for (const VyplRow& r : rows)
            if (isTaxRow(r.dslm))
                alone[r.dslm] += r.dcastka;
        // The whole maps are compared, so a row that only one of the two ways produces fails too,
        // even with an amount of 0.
        EXPECT_EQ(alone, byRun[c.main + 1]) << c.name;
    }
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.lastText().toStdString();
}

TEST_F(PayrollRun, WhichInputRowsAreTaken)
{
    put("PRAC", employee(1));
    put("MESDATA", wage(1, 200, 20000));
    put("MESDATA", wage(1, 110, 500));      // kind "H" without hours: left out
    put("MESDATA", wage(1, 320, 500));      // kind "S" without hours: counts
    put("MESDATA", wage(1, 110, 800, 4));   // with hours: counts
    // Both items have the same component and amount, so only the ID and the period tell which of
    // them the run took.
    const auto item = [](const char* id, int period) {
        return FieldRow()
            .with(u"ID", Value(QString::fromLatin1(id)))
            .with(u"DOBD", n(period))
            .with(u"DPRAC", n(1))
            .with(u"DSLM", n(641))
            .with(u"DCASTKA", n(900))
            .with(u"HOD_CELKEM", Value(dec("12.5")));
    };
    put("NEMDATA", item("OLD", 202502));
    // The isolation fields make this one item give two result rows: 641 for the item itself and
    // 651 with DCASTKA_IZ, dated from IZ_OD. Both carry the item's ID in TRV_ID.
    put("NEMDATA", item("NOW", 202503)
                       .with(u"KARANTENA", Value(true))
                       .with(u"IZOLACKA", Value(true))
                       .with(u"IZ_OD", Value(QDate(2025, 3, 3)))
                       .with(u"IZ_DO", Value(QDate(2025, 3, 7)))
                       .with(u"DCASTKA_IZ", n(700)));
    const auto insurance = [](int amount, bool invalid) {
        return FieldRow()
            .with(u"DPRAC", n(1))
            .with(u"DSLM", n(470))
            .with(u"DCASTKA", n(amount))
            .with(u"NEPLAT", Value(invalid))
            .with(u"DSRU", Value(QStringLiteral("999/0300")));
    };
    // The three amounts tell the rows apart in the total: only 0 + 300 may reach component 470,
    // and 5300 would mean that the invalid row was taken.
    put("TRVDATA", insurance(0, false));
    put("TRVDATA", insurance(300, false));
    put("TRVDATA", insurance(5000, true));

    ASSERT_TRUE(vyplaty(app, *s, app.obdobi));
    WorkArea& v = area("VYPLATY");
    int monthly = 0, sick = 0, isolation = 0, lifeInsurance = 0;
    for (bool more = v.goTop(); more && !v.eof(); more = v.skip(1)) {
        const int c = static_cast<int>(v.value(u"DSLM")->integer());
        const Decimal amount = v.value(u"DCASTKA")->number();
        // TYP 1 marks the rows that came from MESDATA. Of the four entered, the one of kind "H"
        // without hours is missing, which leaves three.
        if (v.value(u"TYP")->integer() == 1)
            ++monthly;
        if (c == 641) {
            ++sick;
            EXPECT_EQ(v.value(u"DHOD")->number(), dec("12.5"));
            EXPECT_EQ(v.value(u"TRV_ID")->text().trimmed(), QStringLiteral("NOW"));
            EXPECT_EQ(v.value(u"DOBD")->integer(), 202503);
            // The row keeps 0 although the employee's own CSTR is 2: the item brought no value,
            // and the run doesn't fill it from the employee here.
            EXPECT_EQ(v.value(u"DSTR")->integer(), 0);
        }
        if (c == 651) {
            ++isolation;
            EXPECT_EQ(amount, Decimal(700));
            EXPECT_EQ(v.value(u"DATOD")->date(), QDate(2025, 3, 3));
            EXPECT_EQ(v.value(u"TRV_ID")->text().trimmed(), QStringLiteral("NOW"));
        }
        if (c == 470) {
            ++lifeInsurance;
            EXPECT_EQ(v.value(u"DSRU")->text().trimmed(), QStringLiteral("999/0300"));
        }
    }
    EXPECT_EQ(monthly, 3);
    EXPECT_EQ(sick, 1);
    EXPECT_EQ(isolation, 1);
    EXPECT_EQ(lifeInsurance, 2);  // the run takes the zero row too, not the invalid one
    auto rows = resultOf(1);
    // The gross is 20000 + 500 + 800 = 21300. The left-out 500, the sick pay of 900 and 700 and
    // the insurance of 300 are not part of it.
    EXPECT_EQ(rows[400], Decimal(21300));
    EXPECT_EQ(rows[470], Decimal(300));
}

TEST_F(PayrollRun, WhoIsComputedAndWhatTheyAreTold)
{
    // The employees cover the ways into and out of a run in March: in employment, ended in
    // February or January, starting in April, registered only, and an agency worker with and
    // without rows. Rows in MESDATA bring in 2, 3 and 5 in spite of their state.
    put("PRAC", employee(1).with(u"CPSTAT", Value(true)));  // in employment, no rows
    put("PRAC", employee(2).with(u"CVYR", Value(true)).with(u"CDATK", Value(QDate(2025, 2, 28))));
    put("PRAC", employee(3, 9));  // registered only
    put("PRAC", employee(4).with(u"AGENTURA", Value(true)));
    put("PRAC", employee(5).with(u"AGENTURA", Value(true)));
    put("PRAC", employee(6).with(u"CVYR", Value(true)).with(u"CDATK", Value(QDate(2025, 1, 31))));
    put("PRAC", employee(7).with(u"CDATZ", Value(QDate(2025, 4, 1))));
    put("MESDATA", wage(2, 200, 5000));  // discharged, still paid
    put("MESDATA", wage(3, 200, 3000));
    put("MESDATA", wage(5, 200, 4000));  // an agency employee with rows

    ASSERT_TRUE(vyplaty(app, *s, app.obdobi));
    const QString tail = QStringLiteral("\n\nPokud to není správně, vymažte jeho data z měsíčních dat\n"
                                        "a trvalých srážek a opakujte výpočet !");
    QStringList shown;
    for (const auto& m : dialogs.messages()) {
        EXPECT_EQ(m.box.icon, ui::Icon::Information);
        shown << m.box.text;
    }
    // The whole list is compared, so order and number count as well: one message for 2 and one for
    // 3. Agency worker 5 is computed without a message, and so is 1, who has no rows.
    EXPECT_EQ(shown, QStringList({QStringLiteral("Pracovník 2 Nováková Eva není ve stavu a má zadánu výplatu !") + tail,
                                  QStringLiteral("Pracovník 3 Nováková Eva má nastaven pracovní poměr EVIDOVÁN a "
                                                 "má zadánu výplatu !") + tail}));

    // In employment without rows (the state pays the health insurance): the gross row, the
    // statistic rows and the credit rows of the signed declaration, nothing to pay.
    std::vector<int> one;
    // Only the components are gathered. The map is sorted by component, so the negative statistic
    // rows come first in the expected list.
    for (const auto& [c, amount] : resultOf(1))
        one.push_back(c);
    EXPECT_EQ(one, std::vector<int>({-10, -9, -8, -7, -6, -5, -4, -3, -2, -1, 400, 571, 579}));
    EXPECT_FALSE(resultOf(2).empty());
    EXPECT_FALSE(resultOf(5).empty());
    // Agency worker 4 has no rows, 6 ended in January without pay and 7 starts only in April, so
    // none of them gets even a gross row.
    for (qint64 none : {4, 6, 7})
        EXPECT_TRUE(resultOf(none).empty()) << none;
    WorkArea& prac = area("PRAC");
    ASSERT_TRUE(seekInTag(prac, QStringLiteral("CCIS"), n(2)));
    EXPECT_EQ(prac.value(u"ZAKL_SP")->number(), Decimal(5000));

    // Told nothing when the caller asks so.
    dialogs.clear();
    ASSERT_TRUE(vyplaty(app, *s, app.obdobi, {}, {}, VyplatyOptions{true}));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(PayrollRun, RangeOfEmployees)
{
    put("PRAC", employee(1));
    put("PRAC", employee(2, 1).with(u"CCISH", n(1)).with(u"CZDAN", n(1)));
    put("PRAC", employee(3));
    for (qint64 e : {1, 2, 3})
        put("MESDATA", wage(e, 200, 1000 * e));

    struct Case {
        const char* name;
        // An empty optional stands for all employees. That differs from a range starting at 0,
        // which still ends at its upper number.
        std::optional<EmployeeRange> range;
        std::set<qint64> computed;
        Decimal main492;
    };
    // Asking for the main employment brings in its further one although 2 lies outside the range,
    // as its base of 2000 is needed in 492. Asking for the further one doesn't bring in the main
    // one, so 492 of employee 1 is then 0, meaning no row. The range from 0 to 1 behaves like
    // employee 1 alone.
    const Case cases[] = {
        {"all", {}, {1, 2, 3}, 2000},
        {"the main employment with its further one", EmployeeRange::one(EmployeeNumber(1)), {1, 2}, 2000},
        {"the further employment alone", EmployeeRange::one(EmployeeNumber(2)), {2}, 0},
        {"from 0", EmployeeRange{EmployeeNumber(0), EmployeeNumber(1)}, {1, 2}, 2000},
    };
    for (const Case& c : cases) {
        // The runs follow each other on the same tables; every one has to replace the rows of the
        // run before, or the set of computed employees would keep growing.
        ASSERT_TRUE(vyplaty(app, *s, app.obdobi, c.range, {}, VyplatyOptions{true})) << c.name;
        std::set<qint64> computed;
        WorkArea& v = area("VYPLATY");
        for (bool more = v.goTop(); more && !v.eof(); more = v.skip(1))
            computed.insert(v.value(u"DPRAC")->integer());
        EXPECT_EQ(computed, c.computed) << c.name;
        EXPECT_EQ(resultOf(1)[492], c.main492) << c.name;
    }
}

namespace {

struct ThirteenthMonthRun : RunFixture {
    // SetUp is replaced as a whole because the fixture's own version passes no period and would
    // open 202503.
    void SetUp() override { makeCompany(0, 202513); }
};

}  // namespace

TEST_F(ThirteenthMonthRun, ThePeriodIsDecember)
{
    const auto left = [](qint64 ccis, QDate end) {
        return employee(ccis).with(u"CVYR", Value(true)).with(u"CDATK", Value(end));
    };
    // The dates stand on both sides of December's limits. An end on December 31 and a start on
    // December 1 belong to the period; an end on November 30 and a start on January 1 fall just
    // outside.
    put("PRAC", left(1, QDate(2025, 12, 31)));
    put("PRAC", left(2, QDate(2025, 11, 30)));
    put("PRAC", employee(3).with(u"CDATZ", Value(QDate(2025, 12, 1))));
    put("PRAC", employee(4).with(u"CDATZ", Value(QDate(2026, 1, 1))));
    ASSERT_TRUE(vyplaty(app, *s, app.obdobi, {}, {}, VyplatyOptions{true}));
    std::set<qint64> computed;
    WorkArea& v = area("VYPLATY");
    for (bool more = v.goTop(); more && !v.eof(); more = v.skip(1)) {
        computed.insert(v.value(u"DPRAC")->integer());
        // Both computed employees are in employment for the whole of December, so the -10 row has
        // 31 days. A thirteenth month taken literally has no calendar days to count.
        if (v.value(u"DSLM")->integer() == -10) {  // calendar days in employment
            EXPECT_EQ(v.value(u"DDNU")->number(), Decimal(31)) << v.value(u"DPRAC")->integer();
        }
    }
    EXPECT_EQ(computed, std::set<qint64>({1, 3}));
}

namespace {

struct GeneratedRun : RunFixture {
    // SetUp calls this once the object is fully built, so the override takes effect and the
    // company gets 60 employees.
    int generated() const override { return 60; }

    // Every row of VYPLATY with the columns ROKDATA keeps, as text.
    QStringList rowsOf(const QStringList& columns)
    {
        // The rows keep the order of the table, so comparing two such lists also compares the
        // order in which the runs wrote them.
        QStringList out;
        WorkArea& v = area("VYPLATY");
        for (bool more = v.goTop(); more && !v.eof(); more = v.skip(1)) {
            QStringList values;
            for (const QString& c : columns)
                values << v.value(c)->toText();
            out << values.join(u'|');
        }
        return out;
    }
};

// The same list serves for storing rows in ROKDATA and for comparing results, so every name in it
// must be a column of both VYPLATY and ROKDATA.
const QStringList kStoredColumns = {
    QStringLiteral("TYP"), QStringLiteral("DOBD"), QStringLiteral("DPRAC"), QStringLiteral("DSTR"),
    QStringLiteral("DSLM"), QStringLiteral("DATOD"), QStringLiteral("DATDO"), QStringLiteral("DNAKL"),
    QStringLiteral("DHOD"), QStringLiteral("DDNU"), QStringLiteral("DOVOL_S"), QStringLiteral("DPROC"),
    QStringLiteral("DCENA"), QStringLiteral("DCASTKA"), QStringLiteral("DSRU"), QStringLiteral("DSRS"),
    QStringLiteral("DSRV"), QStringLiteral("DSRK"), QStringLiteral("DATZOD"), QStringLiteral("DATZDO"),
    QStringLiteral("TRV_ID"), QStringLiteral("RUCNE")};

}  // namespace

TEST_F(GeneratedRun, ClosedPeriodGivesBackWhatWasStored)
{
    // The company's open period moves on (as the month close and the return leave it).
    auto moveOpenPeriod = [&](int p) {
        // The open period is held in two places, the DOD table and the application state, and both
        // have to move together for the run to see 202503 as closed.
        WorkArea& dod = area("DOD");
        dod.goTop();
        ASSERT_TRUE(dod.replace(u"DOBDZ", n(p)));
        app.obdobi = Period(p);
    };
    ASSERT_TRUE(vyplaty(app, *s, app.obdobi, {}, {}, VyplatyOptions{true}));
    const QStringList open = rowsOf(kStoredColumns);
    // A lower limit on the rows makes the later comparisons meaningful: two empty lists would be
    // equal as well.
    ASSERT_GT(open.size(), 1000);

    // The month is stored as the month close stores it, with a copy for the month before.
    WorkArea& v = area("VYPLATY");
    WorkArea& rok = area("ROKDATA");
    for (int period : {202503, 202502})
        for (bool more = v.goTop(); more && !v.eof(); more = v.skip(1)) {
            // The stored columns are copied first and DOBD is set afterwards, so the second pass
            // leaves the same rows under 202502 instead of 202503.
            FieldRow row;
            for (const QString& c : kStoredColumns)
                row.with(c, *v.value(c));
            row.set(u"DOBD", Value(Decimal(period)));
            ASSERT_TRUE(appendRow(rok, row));
        }
    moveOpenPeriod(202504);

    // The last period lies before the first one here. The result equals the 202503 rows alone, so
    // the run doesn't turn the limits round; doing so would also bring in the stored rows of
    // 202502.
    ASSERT_TRUE(vyplaty(app, *s, Period(202503), {}, Period(202501)));
    EXPECT_EQ(rowsOf(kStoredColumns), open);
    EXPECT_EQ(s->current(), &area("VYPLATY"));
    EXPECT_NE(s->area(QStringLiteral("PRAC_V")), nullptr);

    // Now the limits span two stored months. As the second is a copy of the first, employee 5 must
    // have equally many rows in each, and more than ten, so that 0 = 0 can't pass.
    ASSERT_TRUE(vyplaty(app, *s, Period(202502), EmployeeRange{EmployeeNumber(5), EmployeeNumber(7)}, Period(202503)));
    const QStringList both = rowsOf({QStringLiteral("DPRAC"), QStringLiteral("DOBD")});
    EXPECT_EQ(both.count(QStringLiteral("5|202502")), both.count(QStringLiteral("5|202503")));
    EXPECT_GT(both.count(QStringLiteral("5|202503")), 10);
    for (const QString& r : both)
        EXPECT_TRUE(r.startsWith(u'5') || r.startsWith(u'6') || r.startsWith(u'7')) << r.toStdString();

    // The open period with a later last period computes the open period only.
    moveOpenPeriod(202503);
    // ROKDATA still holds rows of 202503, yet the result equals the first run: an open period is
    // computed from its input and the stored rows are not added to it.
    ASSERT_TRUE(vyplaty(app, *s, Period(202503), {}, Period(202512), VyplatyOptions{true}));
    EXPECT_EQ(rowsOf(kStoredColumns), open);
}

// The result rows of the run of the generated company, byte for byte as they were when this
// digest was taken: a change to the run's reading, sums or writing that moves one byte of one
// row shows here (the other tests compare values).
TEST_F(GeneratedRun, ResultRowsKeepTheirBytes)
{
    ASSERT_TRUE(vyplaty(app, *s, app.obdobi, {}, {}, VyplatyOptions{true}));
    Table& v = area("VYPLATY").table();
    // The count is checked before the digest because it says more when it fails: a digest tells
    // only that something differs, not whether rows were added or lost.
    ASSERT_EQ(v.recordCount(), 3013u);
    QCryptographicHash h(QCryptographicHash::Sha256);
    // The scan hands over the raw record bytes in record order, and returning true lets it go on.
    // The digest therefore depends on the order and padding of the rows too, and on the sample
    // generator that supplies the input.
    ASSERT_TRUE(v.scan(1, v.recordCount(), [&](std::uint32_t, QByteArrayView r) {
        h.addData(r);
        return true;
    }));
    EXPECT_EQ(h.result().toHex(), QByteArray("3a4e5e79242b70c8cc206132aaab6e58e0a6153442a8d9efaa5d282b54ef7951"));
}

TEST_F(GeneratedRun, MesicDbfReadByAnIndependentReader)
{
    ASSERT_TRUE(vyplaty(app, *s, app.obdobi, {}, {}, VyplatyOptions{true}));
    // The expected rows are gathered before VYPLATY is closed, as the area can't be read
    // afterwards. Amounts go in as text with two decimals, the form the script prints, so no
    // binary fraction enters the comparison.
    QJsonArray rows;
    WorkArea& v = area("VYPLATY");
    for (bool more = v.goTop(); more && !v.eof(); more = v.skip(1))
        rows.append(QJsonArray{v.value(u"DPRAC")->integer(), v.value(u"DSLM")->integer(),
                               v.value(u"DCASTKA")->number().toString(2), v.value(u"DOBD")->integer(),
                               v.value(u"DSKU")->text().trimmed(), v.value(u"DSRU")->text().trimmed(),
                               v.value(u"TYP")->integer()});
    ASSERT_GT(rows.size(), 1000);
    // Another program finds the run's rows once they leave this one (VYPLATY closed).
    ASSERT_TRUE(s->close(QStringLiteral("VYPLATY")));
    // The script takes the path as its first argument, reads the table with the dbfread package in
    // code page 1250 and prints one JSON object with the field definitions and the rows. The order
    // of the columns in each row must match the array built above.
    const char* script = R"PY(
import json, sys, dbfread
t = dbfread.DBF(sys.argv[1], encoding='cp1250', load=True)
rows = [[r['DPRAC'], r['DSLM'], '%.2f' % r['DCASTKA'], r['DOBD'], r['DSKU'], r['DSRU'].strip(), r['TYP']]
        for r in t.records]
print(json.dumps({'fields': [[f.name, f.type, f.length, f.decimal_count] for f in t.fields], 'rows': rows}))
)PY";
    // The test needs Python at this path with dbfread installed; without the package the script
    // ends with a nonzero code and its error output is shown.
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), mesicDbfPath(app)});
    ASSERT_TRUE(py.waitForFinished(60000));
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    const QJsonObject out = QJsonDocument::fromJson(py.readAllStandardOutput()).object();

    QJsonArray fields;
    // In a DBF file a date takes 8 bytes and a logical 1, whatever width the definition gives, so
    // these two are set by type and the others use their declared width.
    for (const FieldDef& f : vyplatyFields())
        fields.append(QJsonArray{f.name, QString(QChar::fromLatin1(f.type)),
                                 f.type == 'D' ? 8 : f.type == 'L' ? 1 : f.width, f.decimals});
    EXPECT_EQ(out.value(QStringLiteral("fields")).toArray(), fields);

    const QJsonArray read = out.value(QStringLiteral("rows")).toArray();
    // The sizes must agree before the loop, which uses one index for both arrays.
    ASSERT_EQ(read.size(), rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        ASSERT_EQ(QJsonDocument(read[i].toArray()).toJson(QJsonDocument::Compact).toStdString(),
                  QJsonDocument(rows[i].toArray()).toJson(QJsonDocument::Compact).toStdString())
            << "row " << i;
}

TEST_F(PayrollRun, MesicDbfThatCannotBeWrittenLeavesTheRunComplete)
{
    put("PRAC", employee(1));
    put("MESDATA", wage(1, 200, 20000));
    // A directory at the file's path makes it impossible to create the file there, which gives a
    // write failure that doesn't depend on access rights.
    ASSERT_TRUE(QDir().mkpath(mesicDbfPath(app)));  // a folder where the file should be
    ASSERT_TRUE(vyplaty(app, *s, app.obdobi));
    // The run still returns true and gives just this one message, with the information icon: the
    // copy is an extra, and the results in VYPLATY and the totals in PRAC below are complete
    // without it.
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Kopírování do souboru MESIC.DBF se nezdařilo.\n"
                                                 "Tato chyba nemá vliv na zpracování mezd."));
    EXPECT_EQ(dialogs.messages().last().box.icon, ui::Icon::Information);
    EXPECT_EQ(resultOf(1)[400], Decimal(20000));
    WorkArea& prac = area("PRAC");
    ASSERT_TRUE(seekInTag(prac, QStringLiteral("CCIS"), n(1)));
    EXPECT_EQ(prac.value(u"K_VYPLATE")->number(), resultOf(1)[900]);
}

// MESIC.DBF holds the rows of the last run of the open period as the run left them, whatever is
// done to VYPLATY afterwards and whichever run replaces it.
TEST_F(PayrollRun, MesicDbfHoldsTheRowsOfTheLastRun)
{
    put("PRAC", employee(1));
    put("MESDATA", wage(1, 200, 20000));
    // Rows are read by record number straight from the table, with all its columns, so the record
    // pointer of a work area stays where it is and the same code serves for a file opened on its
    // own.
    const auto rowsOf = [](Table& t) {
        QStringList out;
        for (std::uint32_t r = 1; r <= t.recordCount(); ++r) {
            QStringList values;
            for (int f = 0; f < t.fieldCount(); ++f)
                values << t.value(r, f).value_or(Value()).toText();
            out << values.join(u'|');
        }
        return out;
    };
    // Each call opens the file anew and read-only, so it sees what is on disk at that moment; the
    // table is closed again on return and doesn't stand in the way of the next run's writing.
    const auto mesic = [&] {
        TableOptions o;
        o.readOnly = true;
        QString error;
        auto t = Table::open(mesicDbfPath(app), o, &error);
        EXPECT_TRUE(t) << error.toStdString();
        return t ? rowsOf(*t) : QStringList();
    };

    ASSERT_TRUE(vyplaty(app, *s, app.obdobi));
    const QStringList first = rowsOf(area("VYPLATY").table());
    ASSERT_GT(first.size(), 3);
    EXPECT_EQ(mesic(), first);
    WorkArea& v = area("VYPLATY");
    // Changing a stored row after the run shows that MESIC.DBF is a copy and not another view of
    // VYPLATY.
    ASSERT_TRUE(v.goTop() && v.replace(u"DCASTKA", n(1)));
    EXPECT_EQ(mesic(), first);

    WorkArea& wages = area("MESDATA");
    // The wage goes from 20000 to 25000 so that the second run gives other rows; the check that
    // they differ keeps an outdated file from passing as the new one.
    ASSERT_TRUE(wages.goTop() && wages.replace(u"DCASTKA", n(25000)));
    ASSERT_TRUE(vyplaty(app, *s, app.obdobi));
    const QStringList second = rowsOf(area("VYPLATY").table());
    ASSERT_NE(second, first);
    ASSERT_TRUE(vyplaty(app, *s, Period(202502)));  // a closed period's stored rows
    // Nothing is stored for 202502, so the run succeeds with an empty VYPLATY. MESIC.DBF must
    // still hold the second run, because a closed period doesn't replace it.
    EXPECT_EQ(area("VYPLATY").recordCount(), 0u);
    EXPECT_EQ(mesic(), second);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(PayrollRun, StoredRowsThatCannotBeReadAreReported)
{
    // A ROKDATA without its period column.
    EXPECT_TRUE(s->close(QStringLiteral("ROKDATA")));
    // A cursor takes over the alias of the closed table but has no DOBD, so the stored rows can't
    // be chosen by period. The area itself is there; only the reading fails.
    ASSERT_NE(s->createCursor(QStringLiteral("ROKDATA"), {FieldDef{QStringLiteral("DPRAC"), 'N', 10, 0},
                                                          FieldDef{QStringLiteral("DSLM"), 'N', 3, 0}}),
              nullptr);
    // Period 202502 is closed, so its rows have to come from ROKDATA. The failure makes the run
    // return false with a stop message, unlike the failed MESIC.DBF copy, which leaves it true.
    EXPECT_FALSE(vyplaty(app, *s, Period(202502)));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages().last().box.icon, ui::Icon::Stop);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("VYPLATY: nepodařilo se načíst uložené mzdy z tabulky ROKDATA."));
}

TEST_F(PayrollRun, RowsOfAnEmployeeMissingFromTheList)
{
    put("PRAC", employee(1));
    put("MESDATA", wage(1, 200, 20000));
    // Employee 99 is never added to PRAC. The two rows have different components, so the messages
    // below can be seen to come once per row and not once per employee.
    put("MESDATA", wage(99, 200, 100));
    put("MESDATA", wage(99, 320, 100));
    ASSERT_TRUE(vyplaty(app, *s, app.obdobi));
    // Only messages with the stop icon are gathered; others may be shown without failing the test.
    QStringList stops;
    for (const auto& m : dialogs.messages())
        if (m.box.icon == ui::Icon::Stop)
            stops << m.box.text;
    const QStringList once = {QStringLiteral("Pracovník 99 není v seznamu."),
                              QStringLiteral("NACTI_SLM - nenašel pracovníka 99 v PRAC_V.")};
    EXPECT_EQ(stops, once + once);  // for each of its rows
    // The rows of the unknown employee are dropped, but the run goes on and returns true, and
    // employee 1 is computed in full.
    EXPECT_TRUE(resultOf(99).empty());
    EXPECT_EQ(resultOf(1)[400], Decimal(20000));
}

namespace {

// rchar of /proc/self/io: bytes this process took in through read calls.
qint64 bytesReadSoFar()
{
    // The counter exists on Linux only. Where it can't be read the result is -1, and the caller
    // then leaves out its check.
    QFile f(QStringLiteral("/proc/self/io"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

}  // namespace

TEST(EmployeeRecordsWrite, StoredRowsAreNotReadAgainAndAnotherUsersChangeIsKept)
{
    // Wide rows, as PRAC's: the employee records are written onto the stored rows inside one
    // write batch, which takes them through the file's mapping, not through read calls. A field
    // another opening changed after the run read the table keeps that change.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("PRAC.DBF"));
    // Both openings below use these same options, so each of them knows the tag on OSCIS.
    TableOptions o;
    o.tags = {TagDef{QStringLiteral("OSCIS"), QStringLiteral("OSCIS"), {}, false, false}};
    {
        auto t = Table::create(path, {{"OSCIS", 'N', 10, 0}, {"POZN", 'C', 250, 0}, {"PAD", 'C', 250, 0},
                                      {"PAD2", 'C', 250, 0}, {"HRUBA", 'N', 12, 2}});
        ASSERT_TRUE(t);
        ASSERT_TRUE(t->createTag(o.tags[0]));
        // The table is filled in a block of its own, so that it is closed before the two openings.
        // Only the number is set; POZN stays blank until the other opening fills it in one row.
        for (qint64 i = 1; i <= 400; ++i)
            ASSERT_TRUE(t->append({{0, n(i)}}));
    }
    auto run = Table::open(path, o);
    auto other = Table::open(path, o);
    ASSERT_TRUE(run && other);
    // The first opening reads the whole table before the other one changes record 7, so whatever
    // it remembers of that row is out of date when it writes.
    ASSERT_TRUE(run->scan(1, 0, [](std::uint32_t, QByteArrayView) { return true; }));
    ASSERT_TRUE(other->replace(7, {{1, Value(QStringLiteral("changed meanwhile"))}}));

    run::RowUpdates updates(*run);
    // The changes are only gathered here and name a single column, HRUBA; write() puts them into
    // the table. Writing back whole remembered rows would undo the other opening's change.
    for (std::uint32_t r = 1; r <= 400; ++r)
        updates.add(r, {{QStringLiteral("HRUBA"), Value(Decimal(qint64(r) * 100))}});
    // The counter is taken after the changes are gathered, so the difference covers write() and
    // the small cost of reading the counter itself.
    const qint64 before = bytesReadSoFar();
    ASSERT_TRUE(updates.write()) << run->lastError().toStdString();
    const qint64 read = bytesReadSoFar() - before;
    // A row takes 1 + 10 + 3 * 250 + 12 = 773 bytes, so 400 rows make about 309 kB and the limit
    // is about 77 kB. Reading the rows again through read calls would go far over it, while access
    // through the mapping doesn't count in rchar.
    if (before >= 0)
        EXPECT_LT(read, QFileInfo(path).size() / 4) << "the stored rows were read again";

    // The first, the changed and the last record are read through the other opening, which must
    // see the new amounts: record 7 holds 7 * 100 = 700.
    for (std::uint32_t r : {1u, 7u, 400u})
        EXPECT_EQ(other->value(r, 4)->number(), Decimal(qint64(r) * 100)) << r;
    EXPECT_EQ(other->value(7, 1)->text().trimmed(), QStringLiteral("changed meanwhile"));
    // The neighbouring record stays blank, so the text kept in record 7 has not slipped into
    // another row.
    EXPECT_EQ(other->value(8, 1)->text().trimmed(), QString());
}
