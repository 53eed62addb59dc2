// The panel's sick-pay layouts over PNEMD: the compensation list and the item list with its
// totals by component.

#include "tests/platform/report/layout_run_fixture.h"

using namespace dufo;
using namespace dufo::testing;

namespace {

// The day counts are handed in with each row, not computed, so only what the layouts read, print
// and total is tested here. A test adds its rows with item(), then calls relateAll() and run().
class SickLayouts : public LayoutRun {
protected:
    void SetUp() override
    {
        prac0 = cursor("PRAC0", {{"CCIS", 'N', 10, 0}, {"CPRI", 'C', 30, 0}, {"CJME", 'C', 15, 0}},
                       {{Value(1), "Novák", "Jan"}, {Value(2345678901LL), "Dvořáková", "Eva"}});
        QList<FieldDef> f;
        // PNEMD takes its columns from the NEMDATA layout, without memo fields, and gets the four
        // fields below on top of them.
        for (const layouts::Row& r : layouts::rawLayout(u"NEMDATA"))
            if (r.type != 'M')
                f.push_back({QString::fromLatin1(r.name).trimmed(), r.type, r.width, r.decimals});
        f.push_back({"POCET_DNU", 'N', 8, 2});
        f.push_back({"PP_DNU", 'N', 8, 2});
        f.push_back({"JMENO", 'C', 30, 0});
        f.push_back({"POC_TISK", 'N', 4, 0});
        pnemd = cursor("PNEMD", f, {});
        slm = cursor("SLM", {{"LCIS", 'N', 3, 0}, {"LNAZ", 'C', 40, 0}},
                     {{Value(641), "Náhrada mzdy při DPN"}, {Value(610), "Nemocenské"}});
        scope.set("qobd1", Value(202503));
        scope.set("qobd2", Value(202503));
        scope.set("obdobiX", Value(202503));
    }
    // Inside this method slm is the component number and hides the work area of the same name.
    // DEN01 and DPRUM are fixed, which is why a printed line can be expected to show 13.03.2025
    // and 1 250,40.
    void item(int slm, qint64 prac, QDate od, QDate doo, bool ukon, const char* kal, const char* pp, int poc,
              const char* castka, const char* jmeno)
    {
        add(pnemd, {{"DSLM", slm}, {"DOBD", 202503}, {"DPRAC", prac}, {"DATOD", od}, {"DATDO", doo}, {"UKON", ukon},
                    {"DEN01", QDate(2025, 3, 13)}, {"POCET_DNU", dec(kal)}, {"PP_DNU", dec(pp)}, {"POC_TISK", poc},
                    {"DPRUM", dec("1250.40")}, {"DCASTKA", dec(castka)}, {"JMENO", jmeno}, {"DCISLO", "ENP123456"}});
    }
    void relateAll()
    {
        relate(pnemd, "DPRAC", prac0, "CCIS");
        relate(pnemd, "DSLM", slm, "LCIS");
        // Done after both relations are set, so the print starts on the first row with PRAC0 and
        // SLM already tied to PNEMD.
        pnemd->goTop();
    }
    WorkArea* prac0 = nullptr;
    WorkArea* pnemd = nullptr;
    WorkArea* slm = nullptr;
};

}  // namespace

TEST_F(SickLayouts, CompensationListWithDaysFromTheFirstDayAndTotals)
{
    item(641, 1, QDate(2025, 3, 10), QDate(2025, 3, 20), false, "22", "16", 19, "4500.50", "Novák Jan");
    // 2345678901 is above 2147483647, so it would not fit a 32-bit integer.
    item(641, 2345678901LL, QDate(2025, 3, 10), QDate(2025, 3, 20), true, "11", "9", 8, "2100", "");
    relateAll();
    auto pages = run("r0nem_nahr", pnemd);
    ASSERT_TRUE(pages);
    const report::Page& page = pages->pages[0];
    const QStringList t = page.texts();
    EXPECT_EQ(t.mid(0, 2), (QStringList{"Výpočet náhrady mzdy při dočasné pracovní neschopnosti", "Období: 2025/03"}))
        << joined(t);
    EXPECT_EQ(following(page, "Novák Jan", 8),
              (QStringList{"10.03.2025", "20.03.2025", "13.03.2025", "19", "22,00", "16,00", "1 250,40", "4 500,50"}))
        << joined(t);
    // The name comes from PRAC0 when the row has none; ten-digit numbers fit.
    EXPECT_EQ(following(page, "2345678901", 1), QStringList{"Dvořáková Eva"}) << joined(t);
    // 22 + 11 days, 16 + 9 working days and 4500.50 + 2100; the number in brackets counts the
    // rows.
    EXPECT_EQ(following(page, "Celkem (2)", 3), (QStringList{"33,00", "25,00", "6 600,50"})) << joined(t);
}

TEST_F(SickLayouts, ItemListByComponent)
{
    item(610, 2345678901LL, QDate(2025, 3, 1), QDate(), false, "31", "21", 0, "0", "");
    item(641, 1, QDate(2025, 3, 10), QDate(2025, 3, 20), true, "11", "9", 8, "2100", "Novák Jan");
    relateAll();
    auto pages = run("r0nemoc", pnemd);
    ASSERT_TRUE(pages);
    const report::Page& page = pages->pages[0];
    const QStringList t = page.texts();
    EXPECT_EQ(t.mid(0, 2), (QStringList{"Přehled dočasných pracovních neschopností", "Období: 2025/03"})) << joined(t);
    // Seven texts follow, not ten: the empty DATDO and the false UKON leave nothing between the
    // start date and the days, and the zero amount is not compared.
    EXPECT_EQ(following(page, "610  Nemocenské", 7),
              (QStringList{"2025/03", "2345678901", "Dvořáková Eva", "ENP123456", "01.03.2025", "31,00", "21,00"}))
        << "an open item has no end date: " << joined(t);
    EXPECT_EQ(following(page, "641  Náhrada mzdy při DPN", 10),
              (QStringList{"2025/03", "1", "Novák Jan", "ENP123456", "10.03.2025", "20.03.2025", "ano", "11,00", "9,00",
                           "2 100,00"}))
        << joined(t);
    // Each component has one item, so this caption is printed twice; the expected values are those
    // of 641, the second group.
    EXPECT_EQ(following(page, "Celkem za složku (1)", 3, 1), (QStringList{"11,00", "9,00", "2 100,00"})) << joined(t);
    // Both groups together: 31 + 11, 21 + 9 and 0 + 2100.
    EXPECT_EQ(following(page, "Celkem (2)", 3), (QStringList{"42,00", "30,00", "2 100,00"})) << joined(t);
}
