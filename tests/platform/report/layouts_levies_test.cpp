// The levy totals and the tax-advance summary: one row per employee, named through PRAC0,
// the period in the title, column totals at the end.

#include "layout_run_fixture.h"

using namespace dufo;
using namespace dufo::testing;

namespace {

const char* const kColumns[] = {"HRUBA", "ZAKLD", "ZAKLS", "ZAKLZ", "SPN",  "ZPN",    "SPM",      "ZPM",      "SPNO",
                                "SPMO",  "ZPNO",  "ZPMO",  "DP",    "DPS",  "DPO",    "DP_BONUS", "DPOS",     "NEZDAN",
                                "ND",    "AUTO",  "DAN_ZV", "DP_SLEVA"};

class LevySummaries : public LayoutRun {
protected:
    void SetUp() override
    {
        QList<FieldDef> fields{{"PORADI", 'N', 6, 0}, {"PRAC", 'N', 10, 0}};
        for (const char* c : kColumns)
            fields.push_back({c, 'N', 12, 2});
        pom = cursor("POM", fields, {});
        prac0 = cursor("PRAC0", {{"CCIS", 'N', 10, 0}, {"CPRI", 'C', 30, 0}, {"CJME", 'C', 15, 0}},
                       {{Value(1), "Novák", "Jan"}, {Value(2), "Dvořáková", "Eva"}, {Value(7), "Šťastný", "Petr"}});
        relate(pom, "PRAC", prac0, "CCIS");
        scope.set("obdobiX", Value(202503));
    }
    // Each column of the employee gets `base` plus a cent per column position, so that a
    // column printed from the wrong field shows.
    void employee(int number, int base)
    {
        FieldValues v{{1, Value(number)}};
        for (int i = 0; i < int(std::size(kColumns)); ++i)
            v.push_back({2 + i, Value(Decimal(base) + *Decimal::parse(QStringLiteral("0.%1").arg(i, 2, 10, QChar('0'))))});
        ASSERT_TRUE(pom->append(v));
    }
    WorkArea* pom = nullptr;
    WorkArea* prac0 = nullptr;
};

}  // namespace

TEST_F(LevySummaries, RowsNamedThroughPrac0AndColumnTotals)
{
    employee(1, 30000);
    employee(2, 25000);
    employee(7, -100);  // a correction month: negative amounts print with their sign
    const struct {
        const char* layout;
        const char* title;
        std::vector<const char*> columns;  // in the order the row prints them
    } cases[] = {
        {"R0SOUHRN", "Souhrn odvodů",
         {"HRUBA", "ZAKLD", "ZAKLS", "ZAKLZ", "SPN", "ZPN", "SPM", "ZPM", "NEZDAN", "SPNO", "ZPNO", "SPMO", "ZPMO", "DP",
          "DPO", "DPS", "DPOS", "DP_BONUS"}},
        {"R1SOUHRN", "Souhrn záloh na daň z příjmů",
         {"HRUBA", "AUTO", "NEZDAN", "ZAKLD", "ZAKLS", "ZAKLZ", "SPN", "ZPN", "SPM", "ZPM", "ND", "SPNO", "ZPNO", "SPMO",
          "ZPMO", "DP", "DPO", "DPS", "DPOS", "DAN_ZV", "DP_SLEVA", "DP_BONUS"}},
    };
    auto cents = [](const char* col) {
        for (int i = 0; i < int(std::size(kColumns)); ++i)
            if (qstrcmp(kColumns[i], col) == 0)
                return i;
        return -1;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        pom->goTop();
        auto pages = run(c.layout, pom);
        ASSERT_TRUE(pages);
        ASSERT_EQ(pages->pageCount(), 1);
        const QStringList t = pages->pages[0].texts();
        EXPECT_EQ(t.mid(0, 2), (QStringList{c.title, "Období: 2025/03"})) << joined(t);

        // A row: number and name, then the first line of amounts, then the second line.
        const int row = int(t.indexOf("Šťastný Petr"));
        ASSERT_GT(row, 0) << joined(t);
        EXPECT_EQ(t[row - 1].trimmed(), "7");
        QStringList amounts, totals;
        for (const char* col : c.columns) {
            const int k = cents(col);
            amounts << QStringLiteral("-99,%1").arg(100 - k, 2, 10, QChar('0'));
            totals << QStringLiteral("54 900,%1").arg(3 * k, 2, 10, QChar('0'));
        }
        amounts.replace(0, "-100,00");  // HRUBA: base with no cents
        QStringList printed;
        for (int i = 0; i < int(c.columns.size()); ++i)
            printed << t[row + 1 + i].trimmed();
        EXPECT_EQ(printed, amounts) << joined(t);

        const int sum = int(t.indexOf("Celkem"));
        ASSERT_GT(sum, row) << joined(t);
        QStringList summed;
        for (int i = 0; i < int(c.columns.size()) + 2; ++i)
            summed << t[sum + 1 + i].trimmed();
        // The count sits on the second line, left of its amounts.
        QStringList expected = totals;
        const int perLine = (int(c.columns.size()) + 1) / 2;
        expected.insert(perLine, "Počet zaměstnanců:");
        expected.insert(perLine + 1, "3");
        EXPECT_EQ(summed, expected) << joined(t);
        EXPECT_EQ(t.last(), "Strana 1 z 1");
    }
}

TEST_F(LevySummaries, ManyEmployeesBreakPagesWithHeadersAndOneTotal)
{
    for (int i = 1; i <= 60; ++i)
        employee(i, 1000);
    pom->goTop();
    auto pages = run("R0SOUHRN", pom);
    ASSERT_TRUE(pages);
    ASSERT_GE(pages->pageCount(), 2);
    int rows = 0;
    for (int p = 0; p < pages->pageCount(); ++p) {
        const QStringList t = pages->pages[size_t(p)].texts();
        EXPECT_TRUE(t.contains("Hrubá mzda")) << "the column headings on every page, page " << p + 1;
        EXPECT_EQ(t.contains("Celkem"), p == pages->pageCount() - 1) << "page " << p + 1;
        EXPECT_EQ(t.last(), QStringLiteral("Strana %1 z %2").arg(p + 1).arg(pages->pageCount()));
        for (const QString& s : t)
            rows += s.trimmed() == "1 000,00";  // HRUBA of each row
    }
    EXPECT_EQ(rows, 60);
    EXPECT_EQ(following(pages->pages.back(), "Celkem", 1), QStringList{"60 000,00"});
}
