// The printed report on agreements (rvpzzdpp) over the rows of POM_DPP: the form's numbered
// lines with each worker's figures, the period and the employer, the totals.

#include "cssz/agreements/pom_dpp.h"
#include "rep/layout_fixture.h"

using namespace dufo;
using namespace dufo::cssz;
using namespace dufo::testing;

namespace {

// Prints the rvpzzdpp layout over two agreement rows and checks the texts on the page. SetUp()
// supplies what the layout reads besides the rows: a DOD cursor with the employer and the variable
// obdobix. The test then fills POM_DPP through vytvor_pom_dpp and runs the layout on that area.
// The base SetUp() has to come first, because the cursor and the scope belong to it.
struct ReportLayout : LayoutFixture {
    void SetUp() override
    {
        LayoutFixture::SetUp();
        WorkArea* dod = cursor(QStringLiteral("DOD"), {{"DNA1", 'C', 30, 0}, {"DICO", 'C', 10, 0}, {"DVARS", 'N', 10, 0},
                                                       {"OSSZ_DEP", 'N', 3, 0}});
        // Values are given by column position, so their order must follow the column list above.
        ASSERT_TRUE(dod->append({{0, Value(QStringLiteral("Dílna & syn s.r.o."))}, {1, Value(QStringLiteral("12345678"))},
                                 {2, Value(Decimal(1234567890))}, {3, Value(Decimal(111))}}));
        // The period is year times 100 plus month; 202503 is printed as 03/2025.
        scope.set(QStringLiteral("obdobix"), Value(Decimal(202503)));
    }
};

}  // namespace

TEST_F(ReportLayout, FormLinesOfEachWorkerAndTheTotal)
{
    DppRow a;
    a.prac = 41;
    a.prijmeni = QStringLiteral("Dvořáková");
    a.jmeno = QStringLiteral("Kateřina");
    a.crodc = QStringLiteral("905512/1234");
    a.cnar = QDate(1990, 5, 12);
    a.cpojz = 111;
    a.cdatz = QDate(2025, 3, 3);
    a.cdatk = QDate(2025, 3, 20);
    a.nv_dpp = a.sv_dpp = true;
    a.hruba = dec("1500.5");
    // The copy keeps the dates, birth number and insurer of the first worker, so its start and end
    // flags must be cleared before v_dpp is set.
    DppRow b = a;
    b.prac = 42;
    b.prijmeni = QStringLiteral("Šimek");
    b.nv_dpp = b.sv_dpp = false;
    b.v_dpp = true;
    b.ckod_dpp = QStringLiteral("U");
    b.hruba = dec("4000");
    WorkArea* pom = vytvor_pom_dpp(session(), {a, b});
    ASSERT_TRUE(pom);
    auto pages = run(QStringLiteral("rvpzzdpp"), pom);
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pages.size(), 1u);
    QStringList t;
    for (const QString& s : pages->pages[0].texts())
        t << s.trimmed();  // the amounts stand right-aligned in their boxes
    // Each entry must equal a whole trimmed text. The first worker's start and end give action 2,
    // the second's plain report gives 1, and the total is 1500.50 + 4000.00 = 5500.50.
    for (const char* s : {"Výkaz příjmů zúčtovaných zaměstnavatelem zaměstnancům na DPP", "za období 03/2025",
                          "Dílna & syn s.r.o.", "1234567890", "111", "Dvořáková", "9055121234", "12.05.1990", "2",
                          "20.03.2025", "Šimek", "1", "U", "1 500,50", "4 000,00", "5 500,50", "Počet formulářů: 2"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << join(t);
    EXPECT_TRUE(t.contains(QStringLiteral("19."))) << join(t);
}
