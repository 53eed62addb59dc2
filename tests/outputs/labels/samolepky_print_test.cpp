// The button "Samolepky" on a company: the run of the open period, the labels and their print.

#include "outputs/labels/samolepky.h"
#include "period_print_fixture.h"

using namespace dufo;
using namespace dufo::test;

// Runs the label button for seven employees and looks for their data in the text of the printed
// PDF. Each gets a PRAC record with an address and one wage row in MESDATA; samolepky collects
// them in POM and prints that table. The order of the labels is not checked.
TEST_F(PeriodPrint, LabelsOfTheOpenPeriodArePrinted)
{
    const char* names[] = {"Adámek", "Bílá", "Cibulka", "Čermák", "Dvořák", "Eliáš", "Fiala"};
    for (int i = 0; i < 7; ++i) {
        put("PRAC", employee(i + 1)
                        .with(u"CPRI", Value(QString::fromUtf8(names[i])))
                        .with(u"CULI", Value(QStringLiteral("Dlouhá")))
                        .with(u"CULIC", Value(QString::number(i + 1)))
                        .with(u"CPSC", Value(Decimal(11000)))
                        .with(u"COBE", Value(QStringLiteral("Praha 1"))));
        put("MESDATA", wage(i + 1, 200, Decimal(20000)));
    }
    ASSERT_TRUE(outputs::samolepky(*panel));
    ASSERT_EQ(output.calls.size(), 1);
    EXPECT_EQ(output.calls[0].job.layout, "R1SAMOLEPKY");
    EXPECT_EQ(output.calls[0].job.alias, "POM");
    const QString text = pdfText("R1SAMOLEPKY");
    for (const char* n : names)
        EXPECT_TRUE(text.contains(QString::fromUtf8(n) + QStringLiteral(" Eva"))) << n << "\n" << text.toStdString();
    // The postcode is stored as the number 11000 and printed as 110 00; seven hits mean one for
    // each employee.
    EXPECT_EQ(text.count(QStringLiteral("110 00")), 7) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Praha 1")), 7) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Výplata za 01.03.2025 - 31.03.2025"))) << text.toStdString();
    // The table behind the labels must be closed once printing is over.
    EXPECT_EQ(s->area(QStringLiteral("POM")), nullptr);
}
