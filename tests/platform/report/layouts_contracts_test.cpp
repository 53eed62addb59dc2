// The printed contract (chapters, a heading on a new page, the date and signatures as the flags
// say, the employee and the company) and the list of job classifications.

#include "layout_run_fixture.h"

using namespace dufo;
using namespace dufo::testing;

namespace {

// Prints contracts and amendments from a shared set of chapters, and a plain list of job
// classifications. The chapters cursor drives the contract layouts; the company comes from the DOD
// cursor, the title, date and flags from scope variables, and the employee from the input
// properties. The helper has to run before the layout, since it fills these sources and leaves
// both cursors on their first row. The contract test later reuses the same cursors with changed
// flags.
struct LayoutsContracts : LayoutRun {
    WorkArea* chapters()
    {
        WorkArea* t = cursor("tisk_sml", {{"STRANA", 'N', 3}, {"KAPITOLA", 'N', 3}, {"SML_KAP", 'C', 100}, {"SML_TEXT", 'M', 0}}, {});
        // Chapter 0 has no heading, only an opening text. STRANA is 1, 1 and 2 over the three
        // rows, which is what the two expected pages follow.
        add(t, {{"STRANA", 1}, {"KAPITOLA", 0}, {"SML_TEXT", "Smluvní strany se dohodly takto.\n"}});
        add(t, {{"STRANA", 1}, {"KAPITOLA", 1}, {"SML_KAP", "Druh práce"}, {"SML_TEXT", "účetní\n"}});
        add(t, {{"STRANA", 2}, {"KAPITOLA", 2}, {"SML_KAP", "Mzda"}, {"SML_TEXT", "podle mzdového výměru\n"}});
        t->goTop();
        WorkArea* dod = cursor("DOD", {{"DNA1", 'C', 30}, {"DNA2", 'C', 30}, {"DULI", 'C', 20}, {"DULIC", 'C', 10},
                                       {"DOBE", 'C', 20}, {"DICO", 'C', 8}, {"ZAPIS_OR", 'C', 80}, {"ZASTUPCE", 'C', 50}},
                               {});
        add(dod, {{"DNA1", "Strojírny Vrbno"}, {"DOBE", "Vrbno"}, {"ZASTUPCE", "Ing. Karel Malý, jednatel"}});
        dod->goTop();
        scope.set("sml_dat", Value(QDate(2025, 3, 3)));
        scope.set("sml_nadpis", Value("PRACOVNÍ SMLOUVA"));
        scope.set("podpis_ne", Value(false));
        scope.set("datum_ne", Value(false));
        // Gives each of these properties an empty value first; the lines below replace some of
        // them. The title and address parts stay empty, so they exist for the layout without
        // printing anything.
        for (const char* p : {"CTITL", "CJME", "CPRI", "CULI", "CULIC", "COBE", "SML_OZN"})
            props.set(p, Value(QString()));
        props.set("CNAR", Value(QDate(1990, 5, 1)));
        props.set("CJME", Value("Jana"));
        props.set("CPRI", Value("Nováková"));
        props.set("SML_OZN", Value("PS 12/2024"));
        return t;
    }
};

}  // namespace

TEST_F(LayoutsContracts, ContractChaptersPagesAndSignatures)
{
    auto pages = run("rsml_sml", chapters());
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 2);
    const QStringList p1 = pages->pages[0].texts(), p2 = pages->pages[1].texts();
    EXPECT_EQ(p1.value(0), "PRACOVNÍ SMLOUVA") << joined(p1);
    EXPECT_TRUE(p1.contains("Jana Nováková")) << joined(p1);
    EXPECT_TRUE(p1.contains("zastoupený: Ing. Karel Malý, jednatel")) << joined(p1);
    EXPECT_TRUE(p1.contains("Druh práce")) << joined(p1);
    // The list is searched for a whole text equal to "Mzda", so this looks for the chapter heading
    // and not for the word inside a longer text.
    EXPECT_FALSE(p1.contains("Mzda"));
    EXPECT_TRUE(p2.contains("Mzda")) << joined(p2);
    // The place is the company's DOBE and the date is sml_dat, printed as day, month and year.
    EXPECT_TRUE(p2.contains("V Vrbno dne 03.03.2025")) << joined(p2);
    EXPECT_TRUE(p2.contains("zaměstnanec")) << joined(p2);

    // Both flags are negative: true leaves out the signatures and the line with place and date.
    scope.set("podpis_ne", Value(true));
    scope.set("datum_ne", Value(true));
    // The first run has read through this cursor, so it is put back on the first chapter before it
    // drives the second run.
    session().area("tisk_sml")->goTop();
    auto bare = run("rsml_sml", session().area("tisk_sml"));
    ASSERT_TRUE(bare);
    const QStringList last = bare->pages.back().texts();
    EXPECT_FALSE(last.contains("zaměstnanec")) << joined(last);
    EXPECT_FALSE(last.contains("V Vrbno dne 03.03.2025")) << joined(last);
}

TEST_F(LayoutsContracts, AmendmentNamesTheContract)
{
    auto pages = run("rsml_dod", chapters());
    ASSERT_TRUE(pages);
    // The contract number reaches the amendment's heading from the SML_OZN property, not from a
    // cursor.
    EXPECT_TRUE(pages->pages[0].texts().contains("k pracovní smlouvě PS 12/2024")) << joined(pages->pages[0].texts());
}

TEST_F(LayoutsContracts, JobClassificationsWithCount)
{
    WorkArea* z = dictionaryCursor("ZARAZENI", "ZARAZENI");
    add(z, {{"CISLO", 2411}, {"POPIS", "Specialista v oblasti účetnictví"}});
    add(z, {{"CISLO", 5}, {"POPIS", "Uklízeč"}});
    z->goTop();
    auto pages = run("r0zarazeni", z);
    ASSERT_TRUE(pages);
    const report::Page& page = pages->pages[0];
    EXPECT_EQ(page.texts().value(0), "Pracovní zařazení");
    // Numbers are padded to five digits, so 5 prints as 00005. No order is set, and the rows come
    // out as they were appended, 2411 before 5.
    EXPECT_EQ(following(page, "Popis zařazení", 6),
              (QStringList{"02411", "Specialista v oblasti účetnictví", "00005", "Uklízeč", "Počet zařazení:", "2"}))
        << joined(page.texts());
}
