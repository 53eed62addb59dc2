// The history of a permanent deduction: the closed periods' rows of one identifier, with the
// employee, the component and the editor's record in the heading and the total deducted.

#include "tests/platform/report/layout_run_fixture.h"

using namespace dufo;
using namespace dufo::testing;

namespace {
// The layout takes its heading from two places: the tx_ variables in scope give the employee and
// the component, while props stands for the record open in the editor. Neither comes from the
// printed rows, so the heading can be filled even when there are none.
struct DeductionHistory : LayoutRun {
    void SetUp() override
    {
        scope.set("tx_ccis", Value(Decimal(12)));
        scope.set("tx_jmeno", Value(QStringLiteral("Novák Jan")));
        scope.set("tx_cslm", Value(Decimal(761)));
        scope.set("tx_nslm", Value(QStringLiteral("Výživné")));
        props.set("POPIS", Value(QStringLiteral("Výživné na dceru")));
        props.set("VERITEL", Value(QStringLiteral("Jana Nováková")));
        props.set("TITUL", Value(QStringLiteral("Rozsudek")));
        props.set("CISLO_J", Value(QStringLiteral("12 C 34/2024")));
    }
};
}  // namespace

TEST_F(DeductionHistory, RowsByPeriodWithTheirTotal)
{
    WorkArea* opis = dictionaryCursor("opis_trv", "ROKDATA");
    add(opis, {{"DOBD", 202501}, {"DPRAC", 12}, {"DSLM", 761}, {"DCASTKA", dec("3000")}, {"TRV_ID", "T_ABCDEFGHI"}});
    add(opis, {{"DOBD", 202502}, {"DPRAC", 12}, {"DSLM", 761}, {"DCASTKA", dec("2500.50")}, {"TRV_ID", "T_ABCDEFGHI"}});
    // Adding leaves the cursor past the first period, so it is moved back before the run.
    opis->goTop();
    auto pages = run("r0opis_trv", opis);
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 1);
    const report::Page& page = pages->pages[0];
    EXPECT_EQ(following(page, "Pracovník:", 1), QStringList{"12  Novák Jan"}) << joined(page.texts());
    EXPECT_EQ(following(page, "Složka:", 1), QStringList{"761  Výživné"});
    EXPECT_EQ(following(page, "Popis srážky:", 1), QStringList{"Výživné na dceru"});
    // The title and the reference number are two properties printed as one text, with two blanks
    // between them.
    EXPECT_EQ(following(page, "Titul, popis:", 1), QStringList{"Rozsudek  12 C 34/2024"});
    // Six texts after the column heading cover the four of the first row and the first two of the
    // second. Period 202501 is printed as 2025/01.
    EXPECT_EQ(following(page, "Částka", 6),
              (QStringList{"2025/01", "761", "0,00", "3 000,00", "2025/02", "761"}))
        << joined(page.texts());
    // The total is the sum of DCASTKA over the rows: 3000 + 2500.50 = 5500.50.
    EXPECT_EQ(following(page, "Celkem sraženo:", 1), QStringList{"5 500,50"});
}

TEST_F(DeductionHistory, NoClosedPeriods)
{
    WorkArea* opis = dictionaryCursor("opis_trv", "ROKDATA");
    auto pages = run("r0opis_trv", opis);
    ASSERT_TRUE(pages);
    // Without rows the report still gives a page, and its total is printed as zero instead of
    // being left out.
    EXPECT_EQ(following(pages->pages[0], "Celkem sraženo:", 1), QStringList{"0,00"});
}
