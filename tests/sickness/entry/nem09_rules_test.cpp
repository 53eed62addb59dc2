// The entry form's rules without a window: which inputs of the item it opens (an item of another
// period is read-only), and when the closing asks about a changed amount.

#include "sickness/entry/nem09_rules.h"
#include "sickness/entry/plh.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/record.h"

#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::sickness;

namespace {

rec::NEMDATA item(int dobd, int dslm)
{
    rec::NEMDATA r;
    r.dobd = dobd;
    r.dslm = dslm;
    return r;
}

}  // namespace

TEST(Nem09Rules, AnItemOfAnotherPeriodIsReadOnly)
{
    rec::NEMDATA r = item(202503, 641);
    Editable e = editable(r, 202503);
    EXPECT_TRUE(e.dprac && e.dslm && e.datod && e.datdo && e.dcislo && e.ukon && e.ulozit);
    EXPECT_FALSE(e.dcastka || e.dcastka_iz || e.vypocet_iz);
    // The amount is typed only when corrected by hand; the allowance by hand as well, behind
    // the isolation flag that also opens its button.
    r.rucne = r.izolacka = true;
    e = editable(r, 202503);
    EXPECT_TRUE(e.dcastka && e.vypocet_iz);
    EXPECT_FALSE(e.dcastka_iz);
    r.rucne_iz = true;
    EXPECT_TRUE(editable(r, 202503).dcastka_iz);

    // The same item in an earlier period, and one in a later: nothing of the item, no save, no
    // amount by hand; the isolation button stays.
    for (int dobd : {202502, 202504}) {
        r.dobd = dobd;
        e = editable(r, 202503);
        EXPECT_FALSE(e.dprac || e.dslm || e.datod || e.datdo || e.dcislo || e.ukon || e.ulozit || e.dcastka) << dobd;
        EXPECT_TRUE(e.vypocet_iz);
    }

    // A care item has no amount of the employer.
    r = item(202503, 642);
    r.rucne = r.rucne_iz = r.izolacka = true;
    e = editable(r, 202503);
    EXPECT_TRUE(e.ulozit);
    EXPECT_FALSE(e.dcastka || e.dcastka_iz);
}

TEST(Nem09Rules, ClosingAsksOnlyForTheSavedSicknessRowWithAnotherAmount)
{
    DataSessions sessions;
    DataSession& s = sessions.defaultSession();
    WorkArea* nem = s.createCursor(QStringLiteral("NEMDATA"), rec::tableFields<rec::NEMDATA>());
    ASSERT_TRUE(nem);
    rec::NEMDATA row = item(202503, 641);
    row.id = QStringLiteral("_A1B2C3D4E");
    row.dcastka = Decimal(1200);
    ASSERT_TRUE(rec::append(*nem, row));

    rec::NEMDATA r = row;
    EXPECT_FALSE(amountChanged(r, 202503, *nem));  // same amount
    r.dcastka = Decimal(1250);
    EXPECT_TRUE(amountChanged(r, 202503, *nem));
    EXPECT_FALSE(amountChanged(r, 202504, *nem));  // a row of another period keeps its amounts
    r.id = QStringLiteral("_OTHER0000");
    EXPECT_FALSE(amountChanged(r, 202503, *nem));  // the table stands on another item
    r.id.clear();
    EXPECT_FALSE(amountChanged(r, 202503, *nem));  // never saved
    r.id = row.id;
    ASSERT_TRUE(nem->replace(u"DSLM", Value(Decimal(642))));
    EXPECT_FALSE(amountChanged(r, 202503, *nem));  // not a sickness row
}

TEST(Nem09Rules, PlhShowsADaysHoursAndWhetherItIsPaidNow)
{
    rec::NEMDATA r;
    r.hod01 = Decimal::fromMantissa(825, 2);
    r.plac01 = 1;
    r.hod22 = 8;
    r.plac22 = 2;
    EXPECT_EQ(plh(r, 1), QStringLiteral("8,25 P"));
    EXPECT_EQ(plh(r, 22), QStringLiteral("8,00  "));  // paid earlier
    EXPECT_EQ(plh(r, 2), QStringLiteral("0,00  "));
    EXPECT_EQ(plh(r, 23), QString());
}
