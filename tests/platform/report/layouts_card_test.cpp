// The employee card printout r0karta over tisk_prac1, with the employee's row and the four names.

#include "layout_run_fixture.h"

using namespace dufo;
using namespace dufo::testing;

namespace {
using LayoutsCard = LayoutRun;
}

// Prints one employee card from two cursors that are not related to each other. The driving cursor
// supplies the detail rows, while the PRAC cursor stays on its single row and supplies the heading
// data. The names of the insurer and the centres come from scope variables, which must be set
// before the run. The checks then look up a printed caption or value and compare the texts that
// follow it.
TEST_F(LayoutsCard, EmployeeDataNamesAndRows)
{
    WorkArea* prac = dictionaryCursor("PRAC", "PRAC");
    // Values are matched by field name, so their order here is free, and a misspelt name fails the
    // test at once.
    add(prac, {{"CCIS", 42}, {"CTITL", "Ing."}, {"CPRI", "Dvořáková"}, {"CJME", "Jana"}, {"CNAR", QDate(1985, 3, 5)},
               {"CRODC", "855305/1234"}, {"CULI", "Na Výsluní"}, {"CULIC", "12"}, {"COBE", "Rožnov pod Radhoštěm"},
               {"CPOM_TX", "HLAVNÍ"}, {"CDATZ", QDate(2024, 2, 1)}});
    prac->goTop();
    // Values in a row go to the fields by position. The first row stops after six of the twelve,
    // up to DODO; the second has to fill the unused places with blanks and zeros to reach DCASTKA
    // at the end.
    WorkArea* t = cursor("tisk_prac1",
                         {{"TYP", 'C', 10}, {"JMENO", 'C', 40}, {"NAR", 'D', 8}, {"RC", 'C', 12}, {"DOOD", 'N', 6},
                          {"DODO", 'N', 6}, {"DSLM", 'N', 3}, {"DSLN", 'C', 20}, {"DTYP", 'C', 1}, {"DCENA", 'N', 12, 2},
                          {"DPROC", 'N', 5, 2}, {"DCASTKA", 'C', 15}},
                         {{Value(QStringLiteral("Dítě")), Value(QStringLiteral("Anna")), Value(QDate(2015, 4, 1)),
                           Value(QStringLiteral("155401/0001")), Value(Decimal(202501)), Value(Decimal(202512))},
                          {Value(QStringLiteral("TR.SRÁŽKY")), Value(QStringLiteral("Půjčka  (S)")), Value(QDate()), Value(QString()),
                           Value(Decimal(0)), Value(Decimal(0)), Value(Decimal(751)), Value(QString()), Value(QString()),
                           Value(Decimal(0)), Value(Decimal(0)), Value(QStringLiteral("     1500.00"))}});
    scope.set(QStringLiteral("naz_poj"), Value(QStringLiteral("VZP ČR")));
    // Set although empty, unlike the other three names, so the card is also printed with one name
    // blank.
    scope.set(QStringLiteral("naz_pen_poj"), Value(QString()));
    scope.set(QStringLiteral("naz_vyp_str"), Value(QStringLiteral("Výroba")));
    scope.set(QStringLiteral("naz_nak_str"), Value(QStringLiteral("Sklad")));
    auto pages = run("r0karta", t);
    ASSERT_TRUE(pages);
    const report::Page& page = pages->pages[0];
    const QStringList texts = page.texts();
    EXPECT_EQ(texts.value(0), QStringLiteral("Karta pracovníka")) << joined(texts);
    EXPECT_EQ(following(page, "Příjmení, jméno:", 1), QStringList{QStringLiteral("Ing. Dvořáková Jana")}) << joined(texts);
    EXPECT_EQ(following(page, "Zdravotní pojišťovna:", 1), QStringList{QStringLiteral("VZP ČR")});
    EXPECT_EQ(following(page, "Výplatní středisko:", 1), QStringList{QStringLiteral("Výroba")});
    // Street and house number are joined by a space and the town follows a comma, from three
    // separate fields.
    EXPECT_EQ(following(page, "Adresa:", 1), QStringList{QStringLiteral("Na Výsluní 12, Rožnov pod Radhoštěm")});
    // The fifth text already belongs to the next row. As blanks are skipped, this shows that the
    // unfilled fields of the child's row print nothing, not even a zero.
    EXPECT_EQ(following(page, "Anna", 5),
              (QStringList{QStringLiteral("01.04.2015"), QStringLiteral("155401/0001"), QStringLiteral("202501"),
                           QStringLiteral("202512"), QStringLiteral("TR.SRÁŽKY")}))
        << joined(texts);
    // Nothing stands between 751 and the amount, so the zero price and percentage stay blank.
    // DCASTKA is a character field: it keeps its decimal point, and its leading spaces are trimmed
    // by the lookup.
    EXPECT_EQ(following(page, "Půjčka  (S)", 2), (QStringList{QStringLiteral("751"), QStringLiteral("1500.00")}));
}
