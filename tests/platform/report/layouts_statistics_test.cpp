// Line costs, sick-pay items and the contributions overviews per employee.

#include "layout_run_fixture.h"

using namespace dufo;
using namespace dufo::testing;

namespace {

// Provides the PRAC0 cursor of employees and leaves the driving cursor to each test. A test builds
// its rows, sets the period and heading variables in the scope, runs a layout by name and compares
// the texts in page order. The sick-pay test reaches PRAC0 through a relation, while the line
// costs and the contributions carry their names in their own rows.
class Statistics : public LayoutRun {
protected:
    void SetUp() override
    {
        // Employee 3 of the sick-pay items is missing here, and that item is expected to print
        // without a name.
        prac0 = cursor("PRAC0", {{"CCIS", 'N', 10, 0}, {"CPRI", 'C', 30, 0}, {"CJME", 'C', 15, 0}},
                       {{Value(1), "Novák", "Jan"}, {Value(2), "Dvořáková", "Eva"}});
    }
    WorkArea* prac0 = nullptr;
};

}  // namespace

// Two lines are enough to check the columns and their totals. SHRUBA is the sum of the four
// columns before it: 1000 + 248 + 0 + 90 = 1338, and 60000 + 14880 - 3000 + 5400 = 77280.
TEST_F(Statistics, LineCostsWithUserColumnHeadingsAndTotals)
{
    // The rows below are filled by position, so the order built here matters: three leading
    // columns, ten amounts, then the name of the line, 14 values per row.
    QList<FieldDef> f{{"CLINKY", 'N', 4, 0}, {"POCET", 'N', 5, 0}, {"HODINY", 'N', 12, 2}};
    for (const char* c : {"HRUBA", "SOCPOJ", "SOCPOJ_S", "ZDRPOJ", "SHRUBA", "CISTA", "KC1", "KC2", "KC3", "KC4"})
        f.push_back({c, 'N', 13, 2});
    f.push_back({"NAZLINKY", 'C', 30, 0});
    WorkArea* nakls = cursor("NAKLS", f,
                             {{Value(0), Value(1), dec("8"), dec("1000"), dec("248"), dec("0"), dec("90"), dec("1338"),
                               dec("800"), dec("1248"), dec("0"), dec("0"), dec("0"), ""},
                              {Value(7), Value(2), dec("320"), dec("60000"), dec("14880"), dec("-3000"), dec("5400"),
                               dec("77280"), dec("46000"), dec("74880"), dec("500"), dec("0"), dec("0"), "Lisovna"}});
    scope.set("lcNADPIS", Value("PŘEDBĚŽNĚ"));
    scope.set("qobd1", Value(202503));
    scope.set("qobd2", Value(202503));
    // The heading of the first user column comes in two parts, which print as two separate texts.
    // KC1 holds matching data, gross pay plus SOCPOJ: 1000 + 248 = 1248.
    scope.set("nazsl1a", Value("Hrubá+SP"));
    scope.set("nazsl1b", Value("navíc"));
    scope.set("nazsl2a", Value("Prémie"));
    for (const char* n : {"nazsl2b", "nazsl3a", "nazsl3b", "nazsl4a", "nazsl4b"})
        scope.set(n, Value(""));
    auto pages = run("rvykstr", nakls);
    ASSERT_TRUE(pages);
    const report::Page& page = pages->pages[0];
    const QStringList t = page.texts();
    EXPECT_EQ(t.mid(0, 2), (QStringList{"Mzdové náklady po linkách", "PŘEDBĚŽNĚ   Období: 2025/03"})) << joined(t);
    EXPECT_TRUE(t.contains("Hrubá+SP") && t.contains("navíc") && t.contains("Prémie")) << joined(t);
    // Line 0 collects employees without a line and has no name; the discount prints with its sign.
    EXPECT_EQ(following(page, "navíc", 24),
              (QStringList{"0", "1", "8,00", "1 000,00", "248,00", "90,00", "1 338,00", "800,00", "1 248,00", "7",
                           "Lisovna", "2", "320,00", "60 000,00", "14 880,00", "-3 000,00", "5 400,00", "77 280,00",
                           "46 000,00", "74 880,00", "500,00", "Celkem", "3", "328,00"}))
        << joined(t);
    // 328,00 is the total of hours, 8 + 320, and serves as the anchor for the rest of the total
    // row. The negative amount goes into its total with its sign, and KC1 gives 1248 + 74880 =
    // 76128.
    EXPECT_EQ(following(page, "328,00", 8),
              (QStringList{"61 000,00", "15 128,00", "-3 000,00", "5 490,00", "78 618,00", "46 800,00", "76 128,00",
                           "500,00"}));
}

// Four items cover an illness running over two periods, an open item, and an item whose employee
// and component are both missing from the lookups.
TEST_F(Statistics, SickPayItemsGroupedByComponentWithDayAndAmountTotals)
{
    // The cursor takes its columns from the NEMDATA layout, leaving out the memo fields (type M),
    // and then adds three columns which the report needs besides. Field names are trimmed before
    // use.
    QList<FieldDef> f;
    for (const layouts::Row& r : layouts::rawLayout(u"NEMDATA"))
        if (r.type != 'M')
            f.push_back({QString::fromLatin1(r.name).trimmed(), r.type, r.width, r.decimals});
    f.push_back({"POCET_DNU", 'N', 8, 2});
    f.push_back({"PP_DNU", 'N', 8, 2});
    f.push_back({"JMENO", 'C', 30, 0});
    WorkArea* pnemd = cursor("PNEMD", f, {});
    // Values are given by field name, so the columns taken from NEMDATA may change their order
    // without touching the items. Amounts come in as text and are turned into decimals by dec().
    auto item = [&](int slm, int obd, int prac, QDate od, QDate doo, bool ukon, const char* kal, const char* pp,
                    const char* castka, const char* jmeno = "") {
        add(pnemd, {{"DSLM", slm}, {"DOBD", obd}, {"DPRAC", prac}, {"DATOD", od}, {"DATDO", doo}, {"UKON", ukon},
                    {"POCET_DNU", dec(kal)}, {"PP_DNU", dec(pp)}, {"DCASTKA", dec(castka)}, {"JMENO", jmeno},
                    {"DSLN", "nemoc"}});
    };
    item(610, 202502, 1, QDate(2025, 2, 20), QDate(2025, 3, 5), true, "9", "7", "3150.50");
    item(610, 202503, 1, QDate(2025, 2, 20), QDate(2025, 3, 5), true, "5", "3", "1200");
    // A null QDate stands for an item that is still open. UKON is false to match.
    item(610, 202503, 2, QDate(2025, 3, 10), QDate(), false, "22", "16", "8000", "Dvořáková Eva");
    item(641, 202503, 3, QDate(2025, 3, 3), QDate(2025, 3, 7), true, "5", "5", "2500");  // not in PRAC0
    // 641 is left out so that its heading has to use the DSLN text of the item.
    WorkArea* slm = cursor("SLM", {{"LCIS", 'N', 3, 0}, {"LNAZ", 'C', 40, 0}}, {{Value(610), "Náhrada mzdy při DPN"}});
    relate(pnemd, "DPRAC", prac0, "CCIS");
    relate(pnemd, "DSLM", slm, "LCIS");
    scope.set("qobd1", Value(202502));
    scope.set("qobd2", Value(202503));
    pnemd->goTop();
    auto pages = run("r0nemocm", pnemd);
    ASSERT_TRUE(pages);
    const report::Page& page = pages->pages[0];
    const QStringList t = page.texts();
    EXPECT_EQ(t.mid(0, 2), (QStringList{"Přehled dočasných pracovních neschopností", "Období: 2025/02 - 2025/03"}))
        << joined(t);
    // The group heading joins the number and name of the component. The employee's name prints
    // surname first, although PRAC0 keeps the two parts in separate columns.
    EXPECT_EQ(following(page, "610  Náhrada mzdy při DPN", 8),
              (QStringList{"2025/02", "1", "Novák Jan", "20.02.2025", "05.03.2025", "ano", "9,00", "7,00"}))
        << joined(t);
    EXPECT_EQ(following(page, "Dvořáková Eva", 4), (QStringList{"10.03.2025", "22,00", "16,00", "8 000,00"}))
        << "an open item has no end date";
    // The number in brackets counts the items of the group. Calendar days are 9 + 5 + 22 = 36, the
    // second day column 7 + 3 + 16 = 26, the amounts 3150.50 + 1200 + 8000 = 12350.50.
    EXPECT_EQ(following(page, "Celkem za složku (3)", 3), (QStringList{"36,00", "26,00", "12 350,50"}));
    // A component missing from SLM is named by the item.
    EXPECT_EQ(following(page, "641  nemoc", 4), (QStringList{"2025/03", "3", "03.03.2025", "07.03.2025"}));
    EXPECT_EQ(following(page, "Celkem za složku (1)", 3), (QStringList{"5,00", "5,00", "2 500,00"}));
    // The grand total adds the two groups: 36 + 5 days, 26 + 5 days and 12350.50 + 2500.
    EXPECT_EQ(following(page, "Celkem", 3), (QStringList{"41,00", "31,00", "14 850,50"}));
}

namespace {

// Shared by the yearly and the monthly test data. month() returns its values by position, so both
// have to keep the same 13 columns in the same order.
const QList<FieldDef> kOdvodyFields{{"PRAC", 'N', 10, 0},    {"JMENO", 'C', 30, 0},    {"OBD", 'N', 6, 0},
                                    {"ZAKL", 'N', 12, 2},    {"SPN", 'N', 12, 2},      {"ZPN", 'N', 12, 2},
                                    {"SPM", 'N', 12, 2},     {"ZPM", 'N', 12, 2},      {"DP_ZAL", 'N', 12, 2},
                                    {"DP_SR", 'N', 12, 2},   {"CISTA", 'N', 12, 2},    {"DP_SLEVA", 'N', 12, 2},
                                    {"DP_BONUS", 'N', 12, 2}};

// A month of one employee: gross pay g and the usual contributions and tax from it.
std::vector<Value> month(int prac, const char* name, int obd, int g)
{
    const Decimal gross(g);
    // The rate is parsed from text and multiplied as a decimal, which avoids binary rounding, then
    // rounded to whole units: 120000 * 0.248 = 29760. The result of parse is dereferenced
    // unchecked, so a rate has to be a valid number.
    auto pct = [&](const char* rate) { return Value((gross * *Decimal::parse(QString::fromLatin1(rate))).round(0)); };
    // The net rate is what remains after the employee's parts and the tax: 1 - 0.071 - 0.045 -
    // 0.15 = 0.734.
    return {Value(prac), Value(name), Value(obd), Value(gross), pct("0.248"), pct("0.09"), pct("0.071"),
            pct("0.045"), pct("0.15"), dec("0"), pct("0.734"), dec("0"), dec("0")};
}

}  // namespace

TEST_F(Statistics, ContributionsPerEmployeeTotalsAndByMonth)
{
    // The text begins with a space because it is appended straight after "za" in the title.
    scope.set("tx_obdobi", Value(" rok 2025"));
    // These rows hold totals for the whole period, one per employee, so their period is 0.
    WorkArea* totals = cursor("POM", kOdvodyFields,
                              {month(1, "Novák Jan", 0, 120000), month(2, "Dvořáková Eva", 0, 90000),
                               month(9, " ", 0, 1000)});
    auto pages = run("r0mlistr", totals);
    ASSERT_TRUE(pages);
    const report::Page& p = pages->pages[0];
    EXPECT_EQ(p.texts().value(0), "Přehled odvodů pojištění a daní za rok 2025");
    EXPECT_EQ(following(p, "Novák Jan", 10),
              (QStringList{"120 000,00", "29 760,00", "10 800,00", "8 520,00", "5 400,00", "18 000,00", "88 080,00", "2",
                           "Dvořáková Eva", "90 000,00"}))
        << joined(p.texts()) << " (zero columns stay blank)";
    // The employee count and the sums cover the three rows, for example 29760 + 22320 + 248 =
    // 52328. A column that adds up to zero prints 0,00 here, unlike the blank zeros in the rows.
    EXPECT_EQ(following(p, "Celkem", 8),
              (QStringList{"pracovníků: 3", "211 000,00", "52 328,00", "18 990,00", "14 981,00", "9 495,00", "31 650,00",
                           "0,00"}))
        << joined(p.texts());

    scope.set("tx_obdobi", Value(" období 2025/01 - 2025/02"));
    // Employee 2 stands before employee 1. The expected totals follow this order, so the groups
    // come out as the rows lie and not sorted by number.
    WorkArea* months = cursor("POMM", kOdvodyFields,
                              {month(2, "Dvořáková Eva", 202501, 30000), month(2, "Dvořáková Eva", 202502, 32000),
                               month(1, "Novák Jan", 202502, 40000)});
    pages = run("r0mlist", months);
    ASSERT_TRUE(pages);
    const report::Page& m = pages->pages[0];
    EXPECT_EQ(m.texts().value(0), "Přehled odvodů pojištění a daní za období 2025/01 - 2025/02 po měsících");
    EXPECT_EQ(following(m, "2  Dvořáková Eva", 3), (QStringList{"2025/01", "30 000,00", "7 440,00"})) << joined(m.texts());
    // 30000 + 32000 = 62000, and the contributions are 7440 + 7936 = 15376. Occurrence 0 belongs
    // to the employee whose rows come first.
    EXPECT_EQ(following(m, "Celkem za pracovníka", 2, 0), (QStringList{"62 000,00", "15 376,00"}));
    EXPECT_EQ(following(m, "1  Novák Jan", 2), (QStringList{"2025/02", "40 000,00"}));
    EXPECT_EQ(following(m, "Celkem za pracovníka", 2, 1), (QStringList{"40 000,00", "9 920,00"}));
    // The sum of both employees: 62000 + 40000 and 15376 + 9920.
    EXPECT_EQ(following(m, "Celkem", 2), (QStringList{"102 000,00", "25 296,00"}));
}
