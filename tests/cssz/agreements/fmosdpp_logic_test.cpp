// The manual report's rules: the checks of the action boxes, saving a row twice for one worker,
// and a removed row leaving its number unused in the file.

#include "cssz/agreements/fmosdpp_logic.h"
#include "cssz/agreements/vpdpp.h"
#include "rep/layout_fixture.h"

#include "platform/table/engine/workarea.h"

using namespace dufo;
using namespace dufo::cssz;
using namespace dufo::testing;

namespace {

// Builds dates in day, month, year order, with 2025 as the default year, for two groups of checks.
// The first passes one row through kontrola_akce for the period 1 to 31 March and changes its
// dates and flags between calls, so each step depends on what the earlier ones left in the row.
// The second saves rows into the POM_DPP area, updates one, deletes one and generates the file
// text from the rest.
QDate d(int day, int month, int year = 2025) { return QDate(year, month, day); }

}  // namespace

TEST(ManualBoxes, ChecksOfTheTickedBox)
{
    const QDate f = d(1, 3), l = d(31, 3);
    DppRow r;
    r.cdatz = d(1, 1);
    EXPECT_EQ(kontrola_akce(DppBox::Nastup, r, f, l).messages,
              QStringList{"Je zadána akce nástup s výkazem,ale datum začátku není v obdobi!"});
    r.cdatz = d(5, 3);
    EXPECT_FALSE(kontrola_akce(DppBox::Nastup, r, f, l).untick);
    // cdatk has not been set yet, so ticking the end box is refused.
    EXPECT_TRUE(kontrola_akce(DppBox::Skonceni, r, f, l).untick);  // no end date

    r.hruba = dec("250");
    // Storno corrects the row instead of refusing the tick: the message is given, hruba drops from
    // 250 to 0 and the box stays ticked.
    const BoxCheck storno = kontrola_akce(DppBox::Storno, r, f, l);
    EXPECT_EQ(storno.messages, QStringList{"Pokud je akce storno musí být příjem 0"});
    EXPECT_FALSE(storno.untick);
    EXPECT_EQ(r.hruba, dec("0"));

    // income after the end: one message per reason, in order
    r.v_dpp = r.o_dpp = r.nv_dpp = true;
    r.cdatk = {};
    const BoxCheck po = kontrola_akce(DppBox::PoSkonceni, r, f, l);
    EXPECT_TRUE(po.untick);
    EXPECT_EQ(po.messages,
              (QStringList{"Je zadána akce výkaz příjmů a příjem po skoncení, ale není zadán konec prac.poměru!",
                           "Je zadána akce oprava a příjem po skoncení,ale není zadán konec prac.poměru!",
                           "Je zadána akce nastup - nelze použít!"}));
    // o_dpp stays set from above, so just the correction's message can appear from here on.
    r.v_dpp = r.nv_dpp = false;
    r.cdatk = d(1, 3);  // not before the first day
    EXPECT_EQ(kontrola_akce(DppBox::PoSkonceni, r, f, l).messages,
              QStringList{"Je zadána akce oprava a příjem po skoncení, ale konec prac.poměru není menší než první den období!"});
    // The end must lie strictly before the period: 1 March is still refused, 28 February passes.
    r.cdatk = d(28, 2);
    EXPECT_FALSE(kontrola_akce(DppBox::PoSkonceni, r, f, l).untick);
}

TEST_F(LayoutFixture, ManualRowsUpdatedByWorkerAndRemovedRowsLeaveGaps)
{
    WorkArea* pom = vytvor_pom_dpp(session(), {});
    ASSERT_TRUE(pom);
    DppRow r;
    // A fresh row has worker number 0; the empty answer means that nothing was stored.
    EXPECT_EQ(uloz_radek(*pom, r), QString());  // worker number 0: nothing
    for (qint64 n : {5, 6, 7}) {
        r.prac = n;
        r.prijmeni = QStringLiteral("Pracovník %1").arg(n);
        r.cpojz = 111;
        r.o_dpp = true;
        r.ozn = true;
        EXPECT_EQ(uloz_radek(*pom, r), QStringLiteral("Pracovník byl uložen do záznamu:"));
    }
    // The row still holds the surname of worker 7, yet record 2 is updated, because the match is
    // by worker number alone.
    r.prac = 6;
    r.hruba = dec("100");
    EXPECT_EQ(uloz_radek(*pom, r), QStringLiteral("Pracovník byl aktualizován:"));
    EXPECT_EQ(pom->recordCount(), 3u);
    ASSERT_TRUE(pom->go(2));
    EXPECT_FALSE(pomDppRow(*pom).ozn);  // a manual row never counts as reported
    EXPECT_EQ(pomDppRow(*pom).hruba, dec("100"));
    // The two other records keep their numbers 1 and 3, which the generated forms carry as
    // poradoveCislo.
    ASSERT_TRUE(pom->deleteRecord());

    const auto rows = radky_pom_dpp(*pom);
    ASSERT_EQ(rows.size(), 2u);
    const QString text = generuj_vpzzdpp(rows, "3", "2025", {});
    EXPECT_TRUE(text.contains("poradoveCislo=\"1\""));
    EXPECT_FALSE(text.contains("poradoveCislo=\"2\""));
    EXPECT_TRUE(text.contains("poradoveCislo=\"3\""));
    // Both remaining rows have o_dpp as their one action flag, which is written as action 4.
    EXPECT_EQ(text.count("<akce>4</akce>"), 2);
}
