// The year overview of insured months r0eldz over the rows the overview builds.
#include "tests/platform/report/layout_run_fixture.h"

using namespace dufo;
using namespace dufo::testing;

// Fills a POM4 cursor with two employees, runs the r0eldz layout over it and compares the page's
// texts with the title, both employee lines and the totals. The row helper appends to the cursor,
// the scope supplies the year and the number range, and run takes the cursor rewound to its first
// record. The expected totals are the count 2 and 101 + 412345 = 412 446.
TEST_F(LayoutRun, YearOverviewOfInsuredMonths)
{
    QList<FieldDef> f{{"PRAC", 'N', 10, 0}, {"JMENO", 'C', 30, 0}, {"CPOM", 'N', 2, 0},
                      {"DNY", 'N', 6, 0},   {"VYLDOBY", 'N', 6, 0}, {"VYMZAKL", 'N', 10, 0}};
    for (int m = 1; m <= 13; ++m)
        f.push_back({QStringLiteral("M%1").arg(m, 2, 10, QLatin1Char('0')), 'C', 1, 0});
    WorkArea* pom4 = cursor("POM4", f, {});
    const auto row = [&](qint64 prac, const char* jmeno, int dny, int vyl, int zaklad, const char* mesice) {
        FieldValues v{{0, Value(prac)}, {1, Value(QString::fromUtf8(jmeno))}, {2, Value(0)}, {3, Value(dny)}, {4, Value(vyl)},
                      {5, Value(zaklad)}};
        // The fixed fields take positions 0 to 5, so character m of the string goes to field 6 +
        // m: the first lands in M01, the thirteenth in M13.
        for (int m = 0; m < 13; ++m)
            v.push_back({6 + m, Value(mesice[m] == 'X' ? QStringLiteral("X") : QString())});
        ASSERT_TRUE(pom4->append(v));
    };
    row(1, "Novák Jan", 292, 0, 101, "XX..XXXXXXXX.");
    // This number is above prac2 and too big for a signed 32-bit integer, yet its line is expected
    // in print and in the count.
    row(2345678901LL, "Dvořáková Eva", 366, 12, 412345, "............X");
    pom4->goTop();
    scope.set("qrok", Value(2024));
    scope.set("prac1", Value(1));
    scope.set("prac2", Value(99999));
    auto pages = run("r0eldz", pom4);
    ASSERT_TRUE(pages);
    const report::Page& page = pages->pages[0];
    const QStringList t = page.texts();
    EXPECT_EQ(t.value(0), u"Evidenční listy důchodového pojištění - přehled pojištěných měsíců za rok 2024"_qs) << joined(t);
    EXPECT_EQ(following(page, "Novák Jan", 6), (QStringList{"0", "292", "0", "101", "X", "X"})) << joined(t);
    EXPECT_EQ(following(page, "2345678901", 7), (QStringList{"Dvořáková Eva", "0", "366", "12", "412 345", "X", "Počet pracovníků:"}))
        << joined(t);
    EXPECT_EQ(following(page, "Počet pracovníků:", 3), (QStringList{"2", "Vyměřovací základy celkem:", "412 446"})) << joined(t);
}
