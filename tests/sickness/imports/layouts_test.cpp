// The reports of the two imports over XML_DATA as the imports make it.
#include "rep/layout_fixture.h"
#include "sickness/imports/dzdpn.h"
#include "sickness/imports/dzdpn25.h"
#include "sickness/imports/xml_data.h"

namespace dufo::sickness {
namespace {

// Each test makes its set with the import's own create function, appends rows, goes to the top and
// runs a layout by name, so a column that the layout and the set disagree on shows up here.
struct NotificationLayouts : testing::LayoutFixture {
    QStringList texts(const report::PageList& pages)
    {
        QStringList out;
        // Reads the first page only, which must exist. Trimming lets the tests compare whole texts
        // without regard to padding.
        for (const QString& t : pages.pages.at(0).texts())
            out << t.trimmed();
        return out;
    }
};

TEST_F(NotificationLayouts, SickNotesWithTheirRemarks)
{
    WorkArea* set = createSickNoteSet(session());
    ASSERT_TRUE(set);
    SickNoteRow start;
    start.tagg = 2;
    start.notifikace = QStringLiteral("VznikDpnInfo");
    start.cislo_r = QStringLiteral("EN-2025-0001");
    start.jmeno = QStringLiteral("Jan");
    start.prijmeni = QStringLiteral("Novák");
    start.dat_nar = QDate(1980, 5, 17);
    start.nemoc_od = QDate(2025, 11, 3);
    start.kod_n = QStringLiteral("N");
    start.poznamka = QStringLiteral("Ošetřující lékař: MUDr. Čermák");
    // A copy, so the two rows differ only in surname, start date, the nezpr mark and the remark.
    SickNoteRow late = start;
    late.prijmeni = QStringLiteral("Adámek");
    late.nemoc_od = QDate(2025, 10, 27);
    late.nezpr = true;
    late.pozn = sickNotePeriodRemark(2, 202511);
    // Appended against surname order, so that finding Adámek first shows the report sorts.
    ASSERT_TRUE(appendRow(*set, start));
    ASSERT_TRUE(appendRow(*set, late));
    set->goTop();
    const auto pages = run(QStringLiteral("notifikace20"), set);
    ASSERT_TRUE(pages);
    const QStringList t = texts(*pages);
    EXPECT_EQ(t.value(0), QStringLiteral("Notifikace DPN z portálu ČSSZ")) << testing::join(t);
    // by surname: Adámek first, his remark beside him
    const int adamek = t.indexOf(QStringLiteral("Adámek Jan"));
    const int novak = t.indexOf(QStringLiteral("Novák Jan"));
    // indexOf gives -1 for a missing text, which would pass the comparison below; this check rules
    // that out.
    ASSERT_GE(adamek, 0) << testing::join(t);
    EXPECT_LT(adamek, novak);
    EXPECT_TRUE(t.contains(QStringLiteral("Notifikace INFORMACE nepatří do období:202511 - NEULOŽENA !"))) << testing::join(t);
    EXPECT_TRUE(t.contains(QStringLiteral("03.11.2025"))) << testing::join(t);
    EXPECT_TRUE(t.contains(QStringLiteral("Notifikací celkem: 2")));
    // Only the row with nezpr set is counted here, while the total above takes both.
    EXPECT_TRUE(t.contains(QStringLiteral("Nepatří do období (neuloží se): 1")));
}

TEST_F(NotificationLayouts, BenefitsWithTheEmployeeAndTheCaredForPerson)
{
    WorkArea* set = createBenefitSet(session());
    ASSERT_TRUE(set);
    BenefitRow care;
    care.tagg = QStringLiteral("OSE");
    care.podani = QStringLiteral("OSE-Vznik");
    care.cislo_r = QStringLiteral("OSE-2025-0001");
    // Printed in front of the name, hence "12 Novák Jan" below; the second row has no number and
    // prints as the bare name.
    care.ccis = 12;
    care.jmeno = QStringLiteral("Jan");
    care.prijmeni = QStringLiteral("Novák");
    care.datum_od = QDate(2025, 11, 3);
    care.os_jmeno = QStringLiteral("Anna");
    care.os_prijmeni = QStringLiteral("Nováková");
    care.karantena = QStringLiteral("A");
    BenefitRow mother;
    mother.tagg = QStringLiteral("PPM");
    mother.podani = QStringLiteral("PPM-potvrzeni");
    mother.jmeno = QStringLiteral("Eva");
    mother.prijmeni = QStringLiteral("Dvořáková");
    mother.datum_pp = QDate(2025, 12, 20);
    mother.nezpr = true;
    mother.pozn = benefitPeriodRemark(mother.podani, 202511);
    ASSERT_TRUE(appendRow(*set, care));
    ASSERT_TRUE(appendRow(*set, mother));
    set->goTop();
    const auto pages = run(QStringLiteral("notifikace25"), set);
    ASSERT_TRUE(pages);
    const QStringList t = texts(*pages);
    const int first = t.indexOf(QStringLiteral("12 Novák Jan"));
    ASSERT_GE(first, 0) << testing::join(t);
    // Not surname order: Novák comes before Dvořáková. The rows were appended this way round, and
    // OSE also sorts before PPM, so the test does not tell which of the two decides. A missing
    // Dvořáková gives -1 and fails as well.
    EXPECT_LT(first, t.indexOf(QStringLiteral("Dvořáková Eva")));
    EXPECT_TRUE(t.contains(QStringLiteral("Nováková Anna")));
    EXPECT_TRUE(t.contains(QStringLiteral("PPM-potvrzeni")));
    EXPECT_TRUE(t.contains(QStringLiteral("karanténa")));
    EXPECT_TRUE(t.contains(QStringLiteral("20.12.2025")));
    // The remark spells the kind with a capital P and has no spaces around the dash, unlike podani
    // and the sick-note remark, so the text must match exactly.
    EXPECT_TRUE(t.contains(QStringLiteral("Notifikace PPM-Potvrzeni nepatří do období:202511-NEULOŽENA !"))) << testing::join(t);
}

}  // namespace
}  // namespace dufo::sickness
