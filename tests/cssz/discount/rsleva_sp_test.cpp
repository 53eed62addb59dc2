// The printed sample of the discount notice (rsleva_sp) over DOD, the employee's PRAC row and
// TYP_P: the notice type, its one date and the numbered lines of the form.

#include "rep/layout_fixture.h"

using namespace dufo;
using namespace dufo::testing;

// The form is run over cursors made here with a handful of fields, so the test needs no company
// tables. Values are appended by field position, so the order of each field list matters.
TEST_F(LayoutFixture, DiscountNoticeSampleShowsTheTypeAndItsDate)
{
    WorkArea* dod = cursor(QStringLiteral("DOD"), {{"DNA1", 'C', 30, 0}, {"DICO", 'C', 10, 0}, {"DVARS", 'N', 10, 0},
                                                   {"OSSZ_DEP", 'N', 3, 0}, {"DJME_JM", 'C', 15, 0}, {"DJME", 'C', 30, 0},
                                                   {"DTEL", 'C', 20, 0}, {"DEMAIL", 'C', 40, 0}});
    ASSERT_TRUE(dod->append({{0, Value(QStringLiteral("Dílna s.r.o."))}, {1, Value(QStringLiteral("12345678"))},
                             {2, Value(Decimal(1234567890))}, {3, Value(Decimal(111))}, {4, Value(QStringLiteral("Eva"))},
                             {5, Value(QStringLiteral("Mzdová"))}}));
    WorkArea* prac = cursor(QStringLiteral("PRAC"), {{"CJME", 'C', 15, 0}, {"CPRI", 'C', 30, 0}, {"CNAR", 'D', 8, 0},
                                                     {"CRODC", 'C', 12, 0}, {"CRODC_ZP", 'C', 12, 0},
                                                     {"CDATSLOD", 'D', 8, 0}, {"CDATSLDO", 'D', 8, 0}});
    // Position 3, CRODC, is skipped. The number printed must therefore come from CRODC_ZP, and
    // 905502/9999 appears without its slash as 9055029999.
    ASSERT_TRUE(prac->append({{0, Value(QStringLiteral("Jana"))}, {1, Value(QStringLiteral("Šťastná"))},
                              {2, Value(QDate(1990, 5, 2))}, {4, Value(QStringLiteral("905502/9999"))},
                              {5, Value(QDate(2025, 2, 1))}, {6, Value(QDate(2025, 6, 30))}}));
    WorkArea* typ = cursor(QStringLiteral("TYP_P"), {{"TYP_PODANI", 'N', 1, 0}});
    // Type 2 announces the end of the discount, so of the two dates in PRAC the form prints
    // CDATSLDO, 30.06.2025.
    ASSERT_TRUE(typ->append({{0, Value(Decimal(2))}}));
    auto pages = run(QStringLiteral("rsleva_sp"), dod);
    // The result must be checked before it is dereferenced below.
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pages.size(), 1u);
    const QStringList t = pages->pages[0].texts();
    // Each text must match a whole printed item, not part of one; "15." is the number of a form
    // line.
    for (const char* s : {"Oznámení zaměstnavatele o záměru uplatňovat slevu na pojistném", "2 – skončení záměru",
                          "30.06.2025", "1234567890", "Šťastná", "9055029999", "Eva", "15."})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << join(t);
    EXPECT_FALSE(t.contains(QStringLiteral("01.02.2025"))) << join(t);  // type 2: no date from
}
