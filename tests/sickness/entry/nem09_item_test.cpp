// The entry form without its window: an item filled from each kind of notification, the save
// refused without a component or a known employee, the sick note's end kept, and the closing
// question asked once and only for a row of the open period.

#include "sickness/entry/nem09_item.h"

#include "platform/value/runtime.h"
#include "tests/sickness/entry_fixture.h"

using namespace dufo;
using namespace dufo::test;
using namespace dufo::sickness;

namespace {

struct EntryLogic : EntryFixture {
    // Opens the form's logic as the window would and recomputes at once, so the tests see finished
    // values. The call gives, in order, whether the item is new, its employee, whether XML_DATA
    // holds a notification, and the kind of benefit. An existing item is read from the current row
    // of NEMDATA.
    std::unique_ptr<Nem09Item> open(const Nem09Call& call)
    {
        auto f = Nem09Item::create(app, *s);
        EXPECT_TRUE(f);
        if (f) {
            f->open(call);
            f->recompute();
        }
        return f;
    }

    // XML_DATA with one e-sick-note notification.
    void sickNote(const FieldRow& row)
    {
        // TAGG is a number here and tells the stage of the sick note; in the benefit's table below
        // it is a three-character text. The two cursors share a name, so a test fills one or the
        // other.
        ASSERT_TRUE(s->createCursor(QStringLiteral("XML_DATA"),
                                    {{"TAGG", 'N', 1}, {"CISLO_R", 'C', 20}, {"NEMOC_OD", 'D', 8}, {"TRVANI", 'D', 8},
                                     {"NEMOC_DO", 'D', 8}, {"KOD_N", 'C', 3}, {"POZNAMKA", 'C', 60}, {"URAZ", 'C', 1},
                                     {"URAZ_JO", 'C', 1}, {"URAZ_ALK", 'C', 1}}));
        put("XML_DATA", row);
    }
    // XML_DATA with one notification of a care allowance or a maternity benefit.
    void benefit(const FieldRow& row)
    {
        ASSERT_TRUE(s->createCursor(
            QStringLiteral("XML_DATA"),
            {{"TAGG", 'C', 3}, {"CISLO_R", 'C', 20}, {"JMENO", 'C', 30}, {"PRIJMENI", 'C', 30}, {"CCIS", 'N', 10},
             {"DATUM_V", 'D', 8}, {"DATUM_T", 'D', 8}, {"DATUM_OD", 'D', 8}, {"DATUM_DO", 'D', 8},
             {"OS_JMENO", 'C', 30}, {"OS_PRIJMEN", 'C', 30}, {"OS_RDC", 'C', 12}, {"OS_DAT_NAR", 'D', 8},
             {"ONEMOCNELA", 'C', 1}, {"KARANTENA", 'C', 1}, {"NEMUZE", 'C', 1}, {"POZNAMKA", 'C', 60},
             {"DATUM_P", 'D', 8}, {"DATUM_PP", 'D', 8}}));
        put("XML_DATA", row);
    }
    // A stored sick-pay item of employee 5, NEMDATA left on it.
    void stored(int dobd, const QDate& od, const QDate& to, const FieldRow& more = {})
    {
        // The ID is built from the last three digits of the period: 202503 gives _STORED503. Two
        // rows of one period therefore share an ID, and a test that links by ID should store just
        // one of them.
        FieldRow r = FieldRow(more)
                         .with(u"ID", Value(QStringLiteral("_STORED%1").arg(dobd % 1000)))
                         .with(u"DOBD", Value(Decimal(dobd)))
                         .with(u"DPRAC", Value(Decimal(5)))
                         .with(u"DSLM", Value(Decimal(641)))
                         .with(u"DATOD", Value(od))
                         .with(u"DATDO", Value(to));
        put("NEMDATA", r);
        // open() takes an existing item from the current row, so the pointer must stand on the row
        // just added. Any later move in NEMDATA has to be followed by another goBottom().
        area("NEMDATA").goBottom();
    }
};

TEST_F(EntryLogic, ANewItemFromAnESickNoteStartNotification)
{
    sickNote(FieldRow()
                 .with(u"TAGG", Value(Decimal(1)))
                 .with(u"CISLO_R", Value(QStringLiteral("E12345678")))
                 .with(u"NEMOC_OD", Value(d(10, 3, 2025)))
                 .with(u"KOD_N", Value(QStringLiteral("J06")))
                 .with(u"POZNAMKA", Value(QStringLiteral("Vystaveno lékařem")))
                 .with(u"URAZ", Value(QStringLiteral("A")))
                 .with(u"URAZ_ALK", Value(QStringLiteral("N"))));
    auto f = open({true, 5, true, {}});
    const nemoc2009& n = f->nemoc();
    EXPECT_EQ(n.dslm, Decimal(641));
    EXPECT_EQ(n.dobd, Decimal(202503));
    EXPECT_EQ(n.dcislo, QStringLiteral("E12345678"));
    EXPECT_EQ(n.datod, d(10, 3, 2025));
    // The start notification brings no end, so the item ends on the day it starts until a later
    // notification or the clerk moves it.
    EXPECT_EQ(n.datdo, d(10, 3, 2025));
    EXPECT_EQ(n.pozn_cssz, QStringLiteral("Vystaveno lékařem"));
    EXPECT_EQ(n.kod_n, QStringLiteral("J06"));
    // The name of the notification is followed by the code from KOD_N.
    EXPECT_EQ(n.notifikace, QStringLiteral("VznikDPNOznam J06"));
    EXPECT_TRUE(n.pr_uraz);
    // One flag was sent as N and the other was not sent at all; both must read as false.
    EXPECT_FALSE(n.pr_uraz_jo || n.pr_uraz_al);
    EXPECT_EQ(n.dprac, Decimal(5));
    EXPECT_EQ(n.djmp, QStringLiteral("Nováková Eva"));
}

TEST_F(EntryLogic, AnExistingItemTakesTheNotificationsOfItsCourse)
{
    // An invalid date in od, trvani or to means that the notification does not carry it. The last
    // two fields are the item's dates expected afterwards.
    struct Case {
        int tagg;
        QDate od, trvani, to;
        QString notifikace, poznamka;
        QDate wantOd, wantTo;
    };
    // The stored item runs from 3.3. to 7.3. An end notification moves the end to 21.3., a
    // confirmation of duration moves it to 14.3. and notes that in the remark, and a change moves
    // the start to 4.3. and keeps the end.
    const Case cases[] = {
        {4, {}, {}, d(21, 3, 2025), QStringLiteral("UkonceniDpnInfo J06"), QString(), d(3, 3, 2025), d(21, 3, 2025)},
        {3, {}, d(14, 3, 2025), {}, QStringLiteral("TrvaniDpnInfo J06"),
         QStringLiteral("Datum vystavení (trvání) 14.03.2025"), d(3, 3, 2025), d(14, 3, 2025)},
        {5, d(4, 3, 2025), {}, {}, QStringLiteral("ZmenaDPNInfo J06"), QString(), d(4, 3, 2025), d(7, 3, 2025)},
    };
    for (const Case& c : cases) {
        // Each pass adds one more row, and the item opened is the newest. The code J06 is given
        // only here, not in the notification, so its presence in `notifikace` shows that it was
        // taken from the stored item.
        stored(202503, d(3, 3, 2025), d(7, 3, 2025), FieldRow().with(u"KOD_N", Value(QStringLiteral("J06"))));
        sickNote(FieldRow()
                     .with(u"TAGG", Value(Decimal(c.tagg)))
                     .with(u"NEMOC_OD", Value(c.od))
                     .with(u"TRVANI", Value(c.trvani))
                     .with(u"NEMOC_DO", Value(c.to))
                     .with(u"POZNAMKA", Value(QStringLiteral("z portálu"))));
        auto f = open({false, 0, true, {}});
        const nemoc2009& n = f->nemoc();
        EXPECT_EQ(n.notifikace, c.notifikace) << c.tagg;
        EXPECT_EQ(n.pozn_cssz, QStringLiteral("z portálu")) << c.tagg;
        EXPECT_EQ(rt::alltrim(n.poznamka), c.poznamka) << c.tagg;
        EXPECT_EQ(n.datod, c.wantOd) << c.tagg;
        EXPECT_EQ(n.datdo, c.wantTo) << c.tagg;
        EXPECT_FALSE(n.ukon) << c.tagg;  // an end notification leaves "Ukončena" to the clerk
    }
}

TEST_F(EntryLogic, ANewCareItemCarriesTheCaredPersonAndNoWorkingDate)
{
    benefit(FieldRow()
                .with(u"TAGG", Value(QStringLiteral("OSE")))
                .with(u"CISLO_R", Value(QStringLiteral("R-77")))
                .with(u"JMENO", Value(QStringLiteral("Eva")))
                .with(u"PRIJMENI", Value(QStringLiteral("Nováková")))
                .with(u"CCIS", Value(Decimal(5)))
                .with(u"DATUM_V", Value(d(11, 3, 2025)))
                .with(u"DATUM_OD", Value(d(10, 3, 2025)))
                .with(u"OS_JMENO", Value(QStringLiteral("Jan")))
                .with(u"OS_PRIJMEN", Value(QStringLiteral("Novák")))
                .with(u"OS_RDC", Value(QStringLiteral("1503101234")))
                .with(u"OS_DAT_NAR", Value(d(10, 3, 2015)))
                .with(u"KARANTENA", Value(QStringLiteral("A")))
                .with(u"POZNAMKA", Value(QStringLiteral("/PodaniRpop1"))));
    // The call names no employee; 5 has to come from CCIS of the notification.
    auto f = open({true, 0, true, QStringLiteral("OSE")});
    const nemoc2009& n = f->nemoc();
    EXPECT_EQ(n.dslm, Decimal(642));
    EXPECT_EQ(n.dobd, Decimal(202503));
    EXPECT_EQ(n.dprac, Decimal(5));
    EXPECT_EQ(n.djmp, QStringLiteral("Nováková Eva"));
    EXPECT_EQ(n.datod, d(10, 3, 2025));
    // Unlike a sick note, care without an end date stays open instead of ending on its first day.
    EXPECT_TRUE(n.datdo.isNull());
    // The remark of the notification and its date DATUM_V are joined into one text.
    EXPECT_EQ(n.notifikace, QStringLiteral("/PodaniRpop1 11.03.2025"));
    EXPECT_EQ(n.pozn_cssz, QStringLiteral("Oš.osoba: Novák Jan"));
    EXPECT_EQ(n.os_jme, QStringLiteral("Jan"));
    EXPECT_EQ(n.os_pri, QStringLiteral("Novák"));
    EXPECT_EQ(n.os_rodc, QStringLiteral("1503101234"));
    EXPECT_EQ(n.os_datna, d(10, 3, 2015));
    EXPECT_EQ(n.poznamka, QStringLiteral("Karantena=Ano"));
    EXPECT_EQ(n.os_druh_n, Decimal(2));
    EXPECT_TRUE(n.os_v);
    EXPECT_FALSE(n.os_u);
    // Component 642 has no plan of days, so recompute() must leave it empty.
    EXPECT_TRUE(f->plan().days().empty());
    // Nothing of the user's working date: no paid-until, no isolation, no days worked.
    EXPECT_TRUE(n.datzapl.isNull() && n.iz_od.isNull() && n.prace_od.isNull() && n.prace_od0.isNull()
                && n.os_datna != app.uz_datum);
}

TEST_F(EntryLogic, ANewMaternityItemKeepsTheBirthDatesInItsRemark)
{
    benefit(FieldRow()
                .with(u"TAGG", Value(QStringLiteral("PPM")))
                .with(u"CISLO_R", Value(QStringLiteral("M-1")))
                .with(u"JMENO", Value(QStringLiteral("Eva")))
                .with(u"PRIJMENI", Value(QStringLiteral("Nováková")))
                .with(u"CCIS", Value(Decimal(5)))
                .with(u"DATUM_OD", Value(d(1, 3, 2025)))
                .with(u"DATUM_P", Value(d(2, 3, 2025)))
                .with(u"DATUM_PP", Value(d(9, 3, 2025)))
                .with(u"POZNAMKA", Value(QStringLiteral("/PodaniPdp"))));
    auto f = open({true, 0, true, QStringLiteral("PPM")});
    nemoc2009& n = f->nemoc();
    EXPECT_EQ(n.dslm, Decimal(643));
    EXPECT_TRUE(n.datdo.isNull());
    EXPECT_EQ(n.pozn_cssz, QStringLiteral("Pen.pomoc pro: Nováková Eva"));
    // In memory the remark is 45 characters long: a lead-in of 24, two dates of 10 and a blank
    // between them. Stored in 35, it keeps the first date and loses the second.
    EXPECT_EQ(n.poznamka, QStringLiteral("D.porodu (před. datum): 02.03.2025 09.03.2025"));
    ASSERT_EQ(f->save(), Nem09Item::Saved::Yes);
    // The remark is stored in its 35 characters.
    EXPECT_EQ(nemdata().back().text(u"POZNAMKA"), QStringLiteral("D.porodu (před. datum): 02.03.2025 "));
}

TEST_F(EntryLogic, SavingIsRefusedWithoutAComponentOrAKnownEmployee)
{
    auto f = open({true, 0, false, {}});
    // A new item comes with a component already set, so it has to be cleared to reach this
    // refusal.
    f->nemoc().dslm = 0;
    // The employee is missing as well, yet the component is reported: it is checked first. The
    // result differs from Refused, so the caller can tell the two cases apart.
    EXPECT_EQ(f->save(), Nem09Item::Saved::NoComponent);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nemáte vyplněné číslo položky !"));
    f->nemoc().dslm = 641;
    EXPECT_EQ(f->save(), Nem09Item::Saved::Refused);  // employee 0
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Neznámý pracovník."));
    EXPECT_TRUE(nemdata().empty());
    // No row was written by either attempt, so there is no record number to hand back.
    EXPECT_EQ(f->recnX(), 0);
}

TEST_F(EntryLogic, AnEndedNoteKeepsItsEndInTheNextMonth)
{
    auto f = open({true, 5, false, {}});
    nemoc2009& n = f->nemoc();
    n.datod = d(20, 3, 2025);
    n.datdo = d(10, 4, 2025);
    // The end lies beyond the open period 2025/03 and is to be kept because the sickness is marked
    // as ended.
    n.ukon = true;
    n.dzaplat = true;
    f->recompute(u"DATDO");
    ASSERT_EQ(f->save(), Nem09Item::Saved::Yes);
    const FieldRow row = nemdata().back();
    EXPECT_EQ(row.date(u"DATDO"), d(10, 4, 2025));
    // The whole sickness has 22 days, but the 10 days of April do not count in this period.
    EXPECT_EQ(row.num(u"DDNU"), Decimal(12));  // 20. to 31.3. in this period
    // The item was new, so its row is the last one and its number equals the count of rows.
    EXPECT_EQ(f->recnX(), qint64(area("NEMDATA").recordCount()));
}

TEST_F(EntryLogic, TheClosingQuestionIsAskedOnceForARowOfTheOpenPeriod)
{
    // The stored amount of 100 is deliberately far from what the recompute gives, so closing the
    // form has a difference to ask about.
    stored(202503, d(3, 3, 2025), d(7, 3, 2025), FieldRow().with(u"DCASTKA", Value(Decimal(100))).with(u"DZAPLAT", Value(true)));
    auto f = open({false, 0, false, {}});
    // The five working days of 8 hours give 6275.52, which is rounded to whole crowns.
    ASSERT_EQ(f->nemoc().dcastka, Decimal(6276));  // recomputed: 40 hours at 156.888
    dialogs.answerNext(ui::Answer::No);
    f->closing();
    // The answer No left the stored amount at 100, so the difference is still there; the second
    // call must stay silent because the question was already asked.
    f->closing();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages().at(0).box.text, QStringLiteral("Došlo ke změně dat v částce, uložit ?"));
    EXPECT_EQ(dialogs.messages().at(0).box.caption, QStringLiteral("Dotaz"));
    EXPECT_EQ(nemdata().back().num(u"DCASTKA"), Decimal(100));

    area("NEMDATA").goBottom();
    // A fresh item on the same row asks again, since having asked is remembered by the item and
    // not by the row. The changed amount below proves that the answer Yes was used.
    auto g = open({false, 0, false, {}});
    dialogs.answerNext(ui::Answer::Yes);
    g->closing();
    EXPECT_EQ(nemdata().back().num(u"DCASTKA"), g->nemoc().dcastka);
    // The reduced average is computed with more decimals than the row stores, so it is rounded to
    // two before comparing.
    EXPECT_EQ(nemdata().back().num(u"DPRUM_RED"), g->nemoc().dprum_red.round(2));

    // An item of the period before is shown as it was paid: nothing to ask.
    dialogs.clear();
    stored(202502, d(3, 2, 2025), d(7, 2, 2025), FieldRow().with(u"DCASTKA", Value(Decimal(100))));
    auto h = open({false, 0, false, {}});
    h->closing();
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // The open() helper did call recompute(), but the amount of an earlier period stays as stored,
    // which leaves no difference to ask about.
    EXPECT_EQ(h->nemoc().dcastka, Decimal(100));
}

TEST_F(EntryLogic, AnExistingItemFindsItsStoredAttachment)
{
    stored(202503, d(3, 3, 2025), d(7, 3, 2025));
    // ID_NEM ties the attachment to the item stored above, whose ID for 2025/03 is _STORED503.
    put("NEM_PRIL", FieldRow().with(u"ID", Value(QStringLiteral("_PRIL00001"))).with(u"ID_NEM", Value(QStringLiteral("_STORED503"))));
    area("NEMDATA").goBottom();
    auto f = open({false, 0, false, {}});
    // The stored row was given no mark of its own, so the item learns of the attachment from
    // NEM_PRIL, along with the ID under which it can be opened again.
    EXPECT_TRUE(f->nemoc().pril_ano);
    EXPECT_EQ(f->id_prilohy, QStringLiteral("_PRIL00001"));
}

}  // namespace
