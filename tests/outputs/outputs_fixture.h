#pragma once
// The period's result sets of the print panel made directly in a data session: VYPLATY in the
// payroll run's layout, PRAC0 with the employee fields the outputs read (indexed on CCIS), SLM,
// STR and SLEVY_SP; and the rows of a result set as text.

#include "payroll/tables/vyplaty_layout.h"
#include "outputs/rows_text.h"
#include "platform/report/layout_run_fixture.h"

#include <QStringList>

namespace dufo::testing {

class PeriodRows : public LayoutRun {
protected:
    void SetUp() override
    {
        vyplaty = cre_cur_v(session(), 2);
        ASSERT_TRUE(vyplaty);
        prac0 = cursor("PRAC0",
                       {{"CCIS", 'N', 10, 0}, {"CPRI", 'C', 30, 0}, {"CJME", 'C', 15, 0}, {"CPOM", 'N', 2, 0},
                        {"CNAKL", 'N', 3, 0}, {"CPOJ", 'N', 3, 0}, {"CVYU", 'L', 1, 0}, {"CPZAMSLSP", 'L', 1, 0},
                        {"CPZACHSP", 'L', 1, 0}, {"CPSP_IV", 'L', 1, 0}},
                       {});
        ASSERT_TRUE(prac0->table().createTag({"CCIS", "CCIS", QString(), false, false}));
        ASSERT_TRUE(prac0->setOrder("CCIS"));
        str = cursor("STR", {{"SCIS", 'N', 3, 0}, {"SNAZ", 'C', 30, 0}}, {{Value(10), "Výroba"}, {Value(20), "Správa"}});
        ASSERT_TRUE(str->table().createTag({"SCIS", "SCIS", QString(), false, false}));
    }

    struct Person {
        qint64 ccis;
        const char* cpri;
        const char* cjme;
        int cpom = 0;
        int cnakl = 0;
        bool cvyu = false;
        bool cpzamslsp = false, cpzachsp = false, cpsp_iv = false;
    };
    void person(const Person& p)
    {
        ASSERT_TRUE(prac0->append({{0, Value(Decimal(p.ccis))}, {1, Value(QString::fromUtf8(p.cpri))},
                                   {2, Value(QString::fromUtf8(p.cjme))}, {3, Value(p.cpom)}, {4, Value(p.cnakl)},
                                   {5, Value(111)}, {6, Value(p.cvyu)}, {7, Value(p.cpzamslsp)}, {8, Value(p.cpzachsp)},
                                   {9, Value(p.cpsp_iv)}}));
    }
    // A computed row: employee, component, amount; hours and days, order and cost centre.
    void row(qint64 prac, int slm, const char* amount, const char* hod = "0", const char* dnu = "0", int poradi = 0,
             int nakl = 0)
    {
        add(vyplaty, {{"DOBD", Value(202503)}, {"DPRAC", Value(Decimal(prac))}, {"DSLM", Value(slm)},
                      {"DCASTKA", dec(amount)}, {"DHOD", dec(hod)}, {"DDNU", dec(dnu)}, {"PORADI", Value(poradi)},
                      {"DNAKL", Value(nakl)}});
    }
    // SLM with the names (and the posting accounts) of a few components.
    void components(std::initializer_list<std::tuple<int, const char*, int, int>> rows)
    {
        slm = cursor("SLM", {{"LCIS", 'N', 3, 0}, {"LNAZ", 'C', 40, 0}, {"LUMDA", 'N', 8, 0}, {"LUDAL", 'N', 8, 0},
                             {"LUMDA2", 'N', 8, 0}},
                     {});
        for (const auto& [lcis, lnaz, md, dal] : rows)
            ASSERT_TRUE(slm->append({{0, Value(lcis)}, {1, Value(QString::fromUtf8(lnaz))}, {2, Value(md)}, {3, Value(dal)}}));
        ASSERT_TRUE(slm->table().createTag({"LCIS", "LCIS", QString(), false, false}));
    }
    void reducedBase(int period)
    {
        WorkArea* slevy = cursor("SLEVY_SP", {{"ID", 'C', 10, 0}, {"OBDOBI", 'N', 6, 0}, {"SP_SNIZANO", 'L', 1, 0},
                                              {"SP_SNIZVZZ", 'N', 12, 2}},
                                 {{"1", Value(period), Value(true), dec("10000")}});
        ASSERT_TRUE(slevy);
    }

    WorkArea* vyplaty = nullptr;
    WorkArea* prac0 = nullptr;
    WorkArea* str = nullptr;
    WorkArea* slm = nullptr;
};

}  // namespace dufo::testing
