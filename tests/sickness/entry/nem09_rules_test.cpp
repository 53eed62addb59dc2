// The entry form's rules without a window: which inputs an item opens (an item of an earlier
// period is read-only but keeps the compensation inputs of a sickness item; a benefit item has
// none of them), and when the closing asks about a changed amount.

#include "sickness/entry/nem09_rules.h"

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

TEST(Nem09Rules, WhatAnItemOpens)
{
    // A sickness item of the current period with nothing ticked.
    Editable e = editable(item(202503, 641), 202503);
    EXPECT_TRUE(e.dprac && e.dslm && e.datod && e.datdo && e.dcislo && e.ukon && e.ulozit);
    EXPECT_TRUE(e.pr_uraz && e.karantena && e.dpokrac && e.dhodp && e.dzaplat && e.datzapl && e.rucne);
    EXPECT_FALSE(e.dpokrd || e.datzod || e.dcastka || e.dcastka_iz || e.vypocet_iz);

    // The ticks open what hangs on them: continuation its counts (and closes the first-day
    // hours), paying this month the range, the hand correction the amount, the allowance its button.
    rec::NEMDATA r = item(202503, 641);
    r.dpokrac = r.dzaplat = r.rucne = r.izolacka = true;
    e = editable(r, 202503);
    EXPECT_TRUE(e.dpokrd && e.datzod && e.dcastka && e.vypocet_iz);
    EXPECT_FALSE(e.dhodp || e.dcastka_iz);
    r.rucne_iz = true;
    EXPECT_TRUE(editable(r, 202503).dcastka_iz);

    // The same item in an earlier period: nothing of the item itself, no save, no hand correction,
    // but the compensation inputs stay for a recompute.
    r.dobd = 202502;
    e = editable(r, 202503);
    EXPECT_FALSE(e.dprac || e.dslm || e.datod || e.datdo || e.dcislo || e.ukon || e.ulozit || e.rucne || e.dcastka);
    EXPECT_TRUE(e.dpokrac && e.dpokrd && e.dzaplat && e.datzod && e.karantena && e.datzapl);

    // A care item: the item is editable, the compensation is not.
    r = item(202503, 642);
    r.dzaplat = r.rucne = true;
    e = editable(r, 202503);
    EXPECT_TRUE(e.dprac && e.ulozit);
    EXPECT_FALSE(e.pr_uraz || e.karantena || e.dpokrac || e.dhodp || e.dzaplat || e.datzod || e.datzapl || e.rucne
                 || e.dcastka);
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
    EXPECT_FALSE(amountChanged(r, *nem));  // same amount
    r.dcastka = Decimal(1250);
    EXPECT_TRUE(amountChanged(r, *nem));
    r.id = QStringLiteral("_OTHER0000");
    EXPECT_FALSE(amountChanged(r, *nem));  // the table stands on another item
    r.id.clear();
    EXPECT_FALSE(amountChanged(r, *nem));  // never saved
    r.id = row.id;
    ASSERT_TRUE(nem->replace(u"DSLM", Value(Decimal(642))));
    EXPECT_FALSE(amountChanged(r, *nem));  // not a sickness row
}
