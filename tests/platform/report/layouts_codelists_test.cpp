// The printed code lists: components, insurers, cost centres, over the tables' real fields.

#include "layout_run_fixture.h"

using namespace dufo;
using namespace dufo::testing;

namespace {
using LayoutsCodeLists = LayoutRun;
}

// Prints four code lists from cursors built with the dictionary's field definitions, so the
// layouts meet real names, types and widths. Each test appends a few rows, sets an order where one
// is wanted, goes to the top and runs the layout. Expected texts are listed in one run from the
// last column heading to the total, which catches missing, extra and misplaced values together.
// Blank texts are skipped, so empty fields take no place in those lists.
TEST_F(LayoutsCodeLists, ComponentListInTheTablesOrder)
{
    WorkArea* slm = dictionaryCursor("SLM", "SLM");
    add(slm, {{"LCIS", 400}, {"LNAZ", "Hrubá mzda"}, {"LTYP", "S"}});
    add(slm, {{"LCIS", 100}, {"LNAZ", "Základní mzda"}, {"LTYP", "M"}, {"LUMDA", 521000}, {"LUDAL", 331000}});
    add(slm, {{"LCIS", 110}, {"LNAZ", "Hodinová mzda"}, {"LTYP", "H"}, {"LCAS", dec("185.5")}, {"JEDNOTKA", "hod"},
              {"LNETISK", true}});
    // Rows were appended as 400, 100, 110; the tag makes them print as 100, 110, 400. The order is
    // set before going to the top, so that the top is the lowest number.
    ASSERT_TRUE(slm->table().createTag({"LCIS", "LCIS", QString(), false, false}));
    ASSERT_TRUE(slm->setOrder("LCIS"));
    slm->goTop();
    auto pages = run("r0slm", slm);
    ASSERT_TRUE(pages);
    const report::Page& page = pages->pages[0];
    EXPECT_EQ(page.texts().value(0), "Seznam složek mzdy");
    // Sixteen texts: five for 100, six for 110, three for 400 and two for the count. The number
    // 185.5 prints with a comma and two decimals, and a true LNETISK prints as "ano".
    EXPECT_EQ(following(page, "Netisk.", 16),
              (QStringList{"100", "Základní mzda", "M", "521000", "331000", "110", "Hodinová mzda", "H", "185,50", "hod",
                           "ano", "400", "Hrubá mzda", "S", "Počet složek:", "3"}))
        << joined(page.texts());
}

TEST_F(LayoutsCodeLists, InsurerListWithKindAndAddress)
{
    WorkArea* poj = dictionaryCursor("POJ", "POJ");
    // Neither JDPP nor DUCH_SP is set here, which gives the kind "zdravotní"; the next two rows
    // set one flag each and get their own kind.
    add(poj, {{"JCIS", 1}, {"JNAZ", "VZP"}, {"JKOD", 111}, {"JUCT", "1234567/0710"}, {"JVAR", 12345}, {"JKON", 3558},
              {"JNAZEV1", "Všeobecná zdravotní"}, {"JNAZEV2", "pojišťovna"}, {"JULICE", "Orlická 4"}, {"JPSC", 13000},
              {"JMESTO", "Praha 3"}, {"JTELEFON", "952 222 222"}});
    add(poj, {{"JCIS", 2}, {"JNAZ", "Penzijní fond"}, {"JDPP", true}, {"JMESTO", "Brno"}});
    add(poj, {{"JCIS", 3}, {"JNAZ", "Spořitelna"}, {"DUCH_SP", true}});
    poj->goTop();
    auto pages = run("r0poj", poj);
    ASSERT_TRUE(pages);
    const report::Page& page = pages->pages[0];
    // The postcode 13000 prints as "130 00". The second insurer has only a town, so its address is
    // "Brno" with no stray commas or zero postcode.
    EXPECT_EQ(following(page, "E-mail", 19),
              (QStringList{"1", "VZP", "111", "1234567/0710", "12345", "3558", "zdravotní",
                           "Všeobecná zdravotní pojišťovna, Orlická 4, 130 00 Praha 3", "952 222 222", "2",
                           "Penzijní fond", "penz. připoj.", "Brno", "3", "Spořitelna", "důch. spoření",
                           "Počet pojišťoven:", "3", "Strana 1 z 1"}))
        << joined(page.texts());
}

TEST_F(LayoutsCodeLists, CentreListBreaksPagesAndCountsOnce)
{
    WorkArea* str = dictionaryCursor("STR", "STR");
    // Enough rows to overflow one page, which the repeated headings and the single total need.
    for (int i = 1; i <= 80; ++i)
        add(str, {{"SCIS", i}, {"SNAZ", Value(QStringLiteral("Středisko č. %1").arg(i))}});
    add(str, {{"SCIS", 81}});  // a centre without a name
    str->goTop();
    auto pages = run("r0stred", str);
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 2);
    const QStringList p1 = pages->pages[0].texts(), p2 = pages->pages[1].texts();
    // These texts are compared untrimmed, so centre 1 carries the two leading spaces of a
    // three-character number.
    EXPECT_EQ(p1.mid(0, 4), (QStringList{"Seznam středisek", "Číslo", "Název střediska", "  1"})) << joined(p1);
    EXPECT_EQ(p2.mid(0, 2), (QStringList{"Číslo", "Název střediska"})) << "headings repeat on the next page";
    EXPECT_FALSE(p1.contains("Počet středisek:"));
    // The first 81 is the number of the nameless centre, the second is the count, so a row without
    // a name still prints and is counted.
    EXPECT_EQ(following(pages->pages[1], "Středisko č. 80", 4), (QStringList{"81", "Počet středisek:", "81", "Strana 2 z 2"}));
}

TEST_F(LayoutsCodeLists, RiskFactorsInCodeOrderWithCount)
{
    WorkArea* r = dictionaryCursor("RIZIKA", "RIZIKA");
    add(r, {{"KOD", "P"}, {"NAZEV", "Prašnost pracovního prostředí"}});
    add(r, {{"KOD", "H"}, {"NAZEV", "Hluk"}});
    add(r, {{"KOD", "C"}});  // a factor without a name
    ASSERT_TRUE(r->table().createTag({"KOD", "KOD", QString(), false, false}));
    ASSERT_TRUE(r->setOrder("KOD"));
    r->goTop();
    auto pages = run("r0rizika", r);
    ASSERT_TRUE(pages);
    const report::Page& page = pages->pages[0];
    EXPECT_EQ(page.texts().mid(0, 3), (QStringList{"Rizikové faktory", "Kód", "Název rizika"})) << joined(page.texts());
    // C is followed directly by H because its missing name is blank and skipped, yet the count
    // still includes it.
    EXPECT_EQ(following(page, "Název rizika", 8),
              (QStringList{"C", "H", "Hluk", "P", "Prašnost pracovního prostředí", "Počet rizik:", "3",
                           "Strana 1 z 1"}))
        << joined(page.texts());
}
