// The children page's print sets and the layouts that print them.
#include "employees/children/child_prints.h"
#include "employees/children/children.h"
#include "tests/employees/card_fixture.h"
#include "tests/rep/layout_fixture.h"

namespace dufo::test {
namespace {

using employees::kTiskDeti;

// The tests put rows into DETI, open the lists on them and pass the list of children to a print
// function; column() then reads back the print table that the function filled. The lists work on
// copies, so a later change in DETI shows only after another open.
struct ChildPrintsTest : CardFixture {
    std::unique_ptr<employees::ChildrenLists> lists;
    void open(int period = 202505)
    {
        // A second open replaces the object, and list pointers taken from the earlier one must not
        // be used any more.
        lists = std::make_unique<employees::ChildrenLists>(*s, area("PRAC"), area("DETI"), *app.vq);
        // The credits for the first, second and third child are the same amounts that CardFixture
        // writes to DOD.
        lists->setCredit({1267, 1860, 2320}, period);
        ASSERT_TRUE(lists->open(kEmployee));
    }
    // Reads one field over the whole print table, numbers as integers and the rest as trimmed
    // text. The field must exist in that table, because its value is dereferenced directly.
    QStringList column(const char* field)
    {
        QStringList out;
        WorkArea& t = *s->area(kTiskDeti);
        for (bool more = t.goTop(); more && !t.eof(); more = t.skip(1))
        {
            const Value v = *t.value(QString::fromLatin1(field));
            out << (v.isNumeric() ? QString::number(v.integer()) : v.text().trimmed());
        }
        return out;
    }
};

// TRIDIT is A for a child with an order and N for one without, and it sorts ahead of PORADI. By
// PORADI alone the child with 0 would come first.
TEST_F(ChildPrintsTest, ConfirmationPutsChildrenWithAnOrderFirst)
{
    child(kEmployee, "D_A", "Bez pořadí", 0);
    child(kEmployee, "D_B", "Druhé", 2);
    child(kEmployee, "D_C", "První", 1);
    open();
    EXPECT_TRUE(employees::tiskDeti(*s, *lists->detip()));
    EXPECT_EQ(column("DJME"), (QStringList{"První", "Druhé", "Bez pořadí"}));
    EXPECT_EQ(column("TRIDIT"), (QStringList{"A", "A", "N"}));

    WorkArea& d = area("DETI");
    for (bool more = d.goTop(); more && !d.eof(); more = d.skip(1))
        d.deleteRecord();
    // The deleted rows are still in the earlier copy, so the lists are opened anew before
    // printing.
    open();
    // False means that there were no children, yet the table is still filled for the blank form.
    EXPECT_FALSE(employees::tiskDeti(*s, *lists->detip()));
    EXPECT_EQ(column("DJME"), QStringList{QString()});  // one blank row: the blank form
}

// Closed months take the credit from the employee's OPRAC rows, and the current month takes it
// from the last argument. A month with neither, such as April here, stays 0.
TEST_F(ChildPrintsTest, YearOverviewTakesTheClosedMonthsAndTheCurrentOne)
{
    child(kEmployee, "D_A", "Celý rok", 1);
    child(kEmployee, "D_B", "Do dubna", 2, false, 202501, 202504);
    // The amounts 3001 to 3003 differ by month, so a value in the wrong column would be noticed.
    for (int m = 1; m <= 3; ++m)
        put("OPRAC", employee(kEmployee).with(u"COBDZ", Value(202500 + m)).with(u"CDAN_ZV", Value(3000 + m)));
    put("OPRAC", employee(kEmployee + 1).with(u"COBDZ", Value(202502)).with(u"CDAN_ZV", Value(9)));
    open(202505);
    ASSERT_TRUE(employees::prehledDeti(*s, *lists->detip(), &area("OPRAC"), kEmployee, 202505, Decimal(1267)));
    EXPECT_EQ(column("DJME"), (QStringList{"Celý rok", "Do dubna"}));
    // The credit belongs to the employee and not to one child. It stands in the first row, with 0
    // in the second, so that a total over the rows counts it once.
    EXPECT_EQ(column("CDAN_ZV01"), (QStringList{"3001", "0"}));
    EXPECT_EQ(column("CDAN_ZV03"), (QStringList{"3003", "0"}));
    EXPECT_EQ(column("CDAN_ZV04"), (QStringList{"0", "0"}));
    // The 1267 passed in lands in column 05 because the period is 202505.
    EXPECT_EQ(column("CDAN_ZV05"), (QStringList{"1267", "0"}));
    EXPECT_EQ(column("POR05"), (QStringList{"1", "0"}));  // the child that ended keeps May as loaded

    // no children: nothing to print
    WorkArea& d = *lists->detip();
    // The rows are deleted from the opened list itself this time, so no new open is needed.
    for (bool more = d.goTop(); more && !d.eof(); more = d.skip(1))
        d.deleteRecord();
    EXPECT_FALSE(employees::prehledDeti(*s, d, &area("OPRAC"), kEmployee, 202505, 0));
}

// Runs the print layouts on hand-made cursors, without ChildrenLists. The aliases and field names
// must therefore match those that the layouts refer to.
struct ChildLayoutsTest : dufo::testing::LayoutFixture {
    // Builds the print table with Anna and Bedřich; the overview variant also has a credit column
    // for each month.
    WorkArea* tisk(bool overview)
    {
        // The appends below address fields by position, for example 5 for PORADI and 7 for
        // DCASTKA. New fields belong after these eight, or the positions must be changed too.
        QList<FieldDef> f = {{"DJME", 'C', 25, 0}, {"DNAR", 'D', 8, 0}, {"DRODC", 'C', 12, 0}, {"DOOD", 'N', 6, 0},
                             {"DODO", 'N', 6, 0},  {"PORADI", 'N', 2, 0}, {"ZTPP", 'L', 1, 0}, {"DCASTKA", 'N', 6, 0}};
        for (int m = 1; m <= 12; ++m) {
            // The month is padded to two digits, so 1 gives POR01 and 12 gives POR12.
            f.append({QStringLiteral("POR%1").arg(m, 2, 10, QLatin1Char('0')), 'N', 2, 0});
            f.append({QStringLiteral("ZTPP%1").arg(m, 2, 10, QLatin1Char('0')), 'L', 1, 0});
            if (overview)
                f.append({QStringLiteral("CDAN_ZV%1").arg(m, 2, 10, QLatin1Char('0')), 'N', 6, 0});
        }
        WorkArea* t = cursor(QStringLiteral("TISK_DETI"), f);
        t->append({{0, Value(QStringLiteral("Anna"))}, {1, Value(QDate(2015, 6, 1))}, {3, Value(202501)},
                   {4, Value(202512)}, {5, Value(1)}, {7, Value(1267)}});
        // With ZTPP set, the second child's 1860 is doubled to 3720.
        t->append({{0, Value(QStringLiteral("Bedřich"))}, {3, Value(202501)}, {4, Value(202512)}, {5, Value(2)},
                   {6, Value(true)}, {7, Value(3720)}});
        if (overview) {
            // The appends moved on to the last row, so this returns to Anna, whose row carries the
            // month's total: 1267 + 3720 = 4987.
            t->goTop();
            t->replace(u"CDAN_ZV01", Value(4987));
            t->replace(u"POR01", Value(1));
        }
        t->goTop();
        return t;
    }
    void company()
    {
        WorkArea* dod = cursor(QStringLiteral("DOD"), {{"DNA1", 'C', 30, 0}, {"DNA2", 'C', 30, 0},
                                                       {"DICO", 'C', 10, 0}, {"DDIC", 'C', 14, 0}});
        dod->append({{0, Value(QStringLiteral("Firma s.r.o."))}, {2, Value(QStringLiteral("12345678"))}});
        WorkArea* prac = cursor(QStringLiteral("PRAC"), {{"CCIS", 'N', 10, 0}, {"CPRI", 'C', 30, 0}, {"CJME", 'C', 15, 0}});
        prac->append({{0, Value(7)}, {1, Value(QStringLiteral("Nováková"))}, {2, Value(QStringLiteral("Eva"))}});
    }
};

TEST_F(ChildLayoutsTest, Confirmations)
{
    company();
    // The year that potvrz_deti3 prints in its heading; the other two layouts run with the same
    // variable but do not show that text.
    scope.set(QStringLiteral("_rok58"), Value(2025));
    for (const char* name : {"potvrz_deti", "potvrz_deti2", "potvrz_deti3"}) {
        SCOPED_TRACE(name);
        auto pages = run(QString::fromLatin1(name), tisk(false));
        ASSERT_TRUE(pages);
        // Joined into one string, so the checks below look for parts of a text; a period such as
        // 202512 has to appear as 2025/12.
        const QString t = pages->pages[0].texts().join(QLatin1Char('|'));
        EXPECT_TRUE(t.contains(QStringLiteral("Zaměstnanec: Nováková Eva"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("Bedřich"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("2025/12"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("3720"))) << t.toStdString();
        // Comparing the two booleans demands the heading in potvrz_deti3 and its absence in the
        // other two.
        EXPECT_EQ(t.contains(QStringLiteral("Za rok 2025")), std::string(name) == "potvrz_deti3");
    }
}

TEST_F(ChildLayoutsTest, YearOverviewSumsTheMonths)
{
    company();
    auto pages = run(QStringLiteral("prehl_deti"), tisk(true));
    ASSERT_TRUE(pages);
    // Kept as a list here, so contains and count compare whole texts and the 1 inside a longer
    // number is not counted.
    const QStringList t = pages->pages[0].texts();
    EXPECT_TRUE(t.contains(QStringLiteral("4987"))) << dufo::testing::join(t);
    EXPECT_EQ(t.count(QStringLiteral("1")), 1) << dufo::testing::join(t);  // Anna's January order
}

}  // namespace
}  // namespace dufo::test
