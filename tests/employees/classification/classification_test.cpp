// Job classifications: a new code gets an ID (a restored row a new one), the picker's start
// row, and what the card stores of the choice.

#include "employees/classification/classification.h"
#include "employees/employee_tables.h"

using namespace dufo;
using namespace dufo::employees;

namespace {

// The rows are stored out of number order on purpose: by record they run 41101, 5, 2411, by the
// CISLO tag 5, 2411, 41101. A test can thus tell the first row by number from the first record.
struct Classification : test::EmployeeTables {
    WorkArea* zar = nullptr;
    void SetUp() override
    {
        EmployeeTables::SetUp();
        zar = table("ZARAZENI", {tag("CISLO"), tag("POPIS"), tag("ID")},
                    {{{"ID", Value(QStringLiteral("_A1"))}, {"CISLO", Value(Decimal(41101))}, {"POPIS", Value(QStringLiteral("Účetní"))}},
                     {{"ID", Value(QStringLiteral("_A2"))}, {"CISLO", Value(Decimal(5))}, {"POPIS", Value(QStringLiteral("Uklízečka"))}},
                     {{"ID", Value(QStringLiteral("_A3"))}, {"CISLO", Value(Decimal(2411))},
                      {"POPIS", Value(QStringLiteral("Specialista v oblasti účetnictví a daní"))}}});
    }
};

}  // namespace

TEST_F(Classification, NewAndRestoredRowsGetAnId)
{
    // Seeking by number works because table() opens the area ordered by its first tag, CISLO.
    ASSERT_TRUE(zar->seek(Value(Decimal(2411))));
    ASSERT_TRUE(zar->deleteRecord());
    using codelists::NewOutcome;
    EXPECT_EQ(codelists::novaPolozka(*app.vq, *zar, zarazeniList(), Value(Decimal(2411))), NewOutcome::Restored);
    EXPECT_TRUE(text(zar, "ID").startsWith(u'_'));
    // The restored row keeps its description but not its old identifier, so anything still holding
    // _A3 does not come to mean the restored row.
    EXPECT_NE(text(zar, "ID"), QStringLiteral("_A3"));
    EXPECT_EQ(text(zar, "POPIS"), QStringLiteral("Specialista v oblasti účetnictví a daní"));
    EXPECT_EQ(codelists::novaPolozka(*app.vq, *zar, zarazeniList(), Value(Decimal(7))), NewOutcome::Added);
    // A generated identifier has 10 characters, unlike the short ones written by hand in SetUp.
    EXPECT_EQ(text(zar, "ID").size(), 10);
    // For a code already in the list nothing is added; the area is left on that row, which is why
    // its identifier can be read next.
    EXPECT_EQ(codelists::novaPolozka(*app.vq, *zar, zarazeniList(), Value(Decimal(5))), NewOutcome::Existing);
    EXPECT_EQ(text(zar, "ID"), QStringLiteral("_A2"));
}

TEST_F(Classification, PickerStartsOnTheStoredText)
{
    // Blanks after the text do not matter, as "Účetní  " still finds 41101. Empty or unknown text
    // falls back to 5, the lowest number.
    struct Case {
        QString text;
        int cislo;
    } cases[] = {
        {QString(), 5},
        {QStringLiteral("Účetní  "), 41101},
        {QStringLiteral("neznámé"), 5},
        // a description cut to 30 characters no longer matches its row
        {QStringLiteral("Specialista v oblasti účetnictví a daní").left(30), 5},
    };
    for (const Case& c : cases) {
        // Each case starts in another order and on the last row, so the result shows that
        // najdiZarazeni itself sets the CISLO order and moves the area.
        zar->setOrder(QStringLiteral("POPIS"));
        zar->goBottom();
        najdiZarazeni(*zar, c.text);
        EXPECT_EQ(number(zar, "CISLO"), c.cislo) << c.text.toStdString();
        EXPECT_EQ(zar->order(), QStringLiteral("CISLO"));
    }
}

TEST_F(Classification, ChoiceStoredOnTheCard)
{
    najdiZarazeni(*zar, QString());
    // The code is stored as text filled with zeros to five digits: 5 becomes 00005 and 2411
    // becomes 02411.
    EXPECT_EQ(vybraneZarazeni(*zar).isCzisco, QStringLiteral("00005"));
    najdiZarazeni(*zar, QStringLiteral("Specialista v oblasti účetnictví a daní"));
    const Zarazeni z = vybraneZarazeni(*zar);
    // The card keeps 30 characters of the description. This is the cut text that the picker test
    // above can no longer match, so such a card starts the picker on 5.
    EXPECT_EQ(z.czar, QStringLiteral("Specialista v oblasti účetnict"));
    EXPECT_EQ(z.czar.size(), 30);
    EXPECT_EQ(z.isCzisco, QStringLiteral("02411"));
}
