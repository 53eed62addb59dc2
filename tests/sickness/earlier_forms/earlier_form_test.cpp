// The rules of the entry forms before 2009 on a company in 2008/03: which inputs an item lets
// change, the dates corrected on leaving them, the recompute of the average refused for a
// sickness carried over, the basis of the viewer with and without the further base, and the
// refusals at saving.

#include "tests/sickness/sick_fixture.h"

#include "sickness/earlier_forms/earlier_form.h"
#include "sickness/earlier_rules.h"
#include "sickness/session_tables.h"

using namespace dufo;
using namespace dufo::test;
using namespace dufo::sickness;

namespace {

struct EarlierForm : SickFixture {
    const EarlierFormKind nem08 = earlierFormKind(EntryForm::Nem08);
    const EarlierFormKind slozkan = earlierFormKind(EntryForm::Slozkan);
    const EarlierFormKind slozkanm = earlierFormKind(EntryForm::Slozkanm);

    void SetUp() override
    {
        SickFixture::SetUp();
        setPeriod(200803);
        setDod(u"DMAXZ", Value(Decimal(480)));
        setDod(u"DMAXZH", Value(Decimal(690)));
        put("PRAC", employee(7));
        put("PRAC", employee(8, 3));  // an agreement to perform work
    }
    std::unique_ptr<nemoc> item(EntryForm form, int slm = 610)
    {
        auto n = makeEarlierItem(app, *s, form);
        n->n_prac = 7;
        n->n_slm = slm;
        return n;
    }
};

}  // namespace

TEST_F(EarlierForm, WhatAnItemLetsChange)
{
    auto n = item(EntryForm::Nem08);
    EarlierEditable e = nastav(nem08, *n, 200803);
    EXPECT_TRUE(e.prac && e.datod && e.prum && e.ulozit && e.prepocty);
    EXPECT_FALSE(e.castka);  // a computed benefit
    EXPECT_FALSE(e.datzod || e.datzdo || e.pokrd);

    n->n_slm = 620;
    n->n_zaplat = true;
    n->n_pokrac = true;
    e = nastav(nem08, *n, 200803);
    EXPECT_TRUE(e.castka && e.datzod && e.datzdo && e.pokrd);
    n->n_slm = 635;
    EXPECT_TRUE(nastav(nem08, *n, 200803).castka);

    // an item of another period is only looked at
    n->n_obd = 200802;
    e = nastav(nem08, *n, 200803);
    EXPECT_FALSE(e.prac || e.slm || e.datod || e.datdo || e.cislo || e.pokrac || e.hodp || e.prum || e.castka
                 || e.datzapl || e.zaplat || e.ukon || e.datzod || e.datzdo || e.pokrd);
    EXPECT_FALSE(e.prepocty || e.ulozit);
    e = nastav(slozkanm, *n, 200803);
    EXPECT_FALSE(e.prac || e.slm || e.datod || e.datdo || e.cislo || e.ukon || e.ulozit);

    EXPECT_TRUE(inComponentRange(nem08, 610));
    EXPECT_FALSE(inComponentRange(nem08, 645));
    EXPECT_TRUE(inComponentRange(slozkan, 645));
    EXPECT_FALSE(inComponentRange(slozkan, 651));
    EXPECT_EQ(componentLimit(slozkan), QStringLiteral("601-650"));
}

TEST_F(EarlierForm, DatesCorrectedOnLeaving)
{
    // start 15.3., end typed as 10.3.: the 2008 form sets the end back and says so, the 2004
    // form moves the start silently
    for (const EarlierFormKind* kind : {&nem08, &slozkan}) {
        auto n = item(kind->form);
        n->n_datod = d(15, 3, 2008);
        n->n_datdo = d(10, 3, 2008);
        const bool said = opustDatdo(*kind, *n);
        EXPECT_EQ(said, kind->form == EntryForm::Nem08);
        EXPECT_EQ(n->n_datod, kind->form == EntryForm::Nem08 ? d(15, 3, 2008) : d(10, 3, 2008));
        EXPECT_EQ(n->n_datdo, kind->form == EntryForm::Nem08 ? d(15, 3, 2008) : d(10, 3, 2008));
    }
    auto n = item(EntryForm::Nem08);
    n->n_datod = d(20, 3, 2008);
    n->n_datdo = d(18, 3, 2008);
    opustDatod(*n);
    EXPECT_EQ(n->n_datdo, d(20, 3, 2008));

    // paid to 10.3.: the range from 5.3. starts on 11.3.; its end typed as 9.3. takes the start too
    n->n_datzapl = d(10, 3, 2008);
    n->n_datzod = d(5, 3, 2008);
    opustDatzod(*n);
    EXPECT_EQ(n->n_datzod, d(11, 3, 2008));
    n->n_datzdo = d(9, 3, 2008);
    opustDatzdo(*n);
    EXPECT_EQ(n->n_datzod, d(9, 3, 2008));
    EXPECT_EQ(n->n_datzdo, d(9, 3, 2008));
    // an empty range takes the sickness's dates when entered
    n->n_datzod = n->n_datzdo = QDate();
    vstupDatzod(*n);
    vstupDatzdo(*n);
    EXPECT_EQ(n->n_datzod, n->n_datod);
    EXPECT_EQ(n->n_datzdo, n->n_datdo);

    n->n_hodp = 10;
    opustHodp(*n, 8);
    EXPECT_EQ(n->n_hodp, Decimal(8));
    n->n_pokrac = false;
    n->n_pokrd = 12;
    zmenPokrac(*n);
    EXPECT_EQ(n->n_pokrd, 0);
    EXPECT_EQ(calendarMonth(QDate(), 200803), d(1, 3, 2008));
    EXPECT_EQ(calendarMonth(d(17, 2, 2008), 200803), d(1, 2, 2008));
}

TEST_F(EarlierForm, AverageOfASicknessCarriedOverIsKept)
{
    stored(200712, kDaysEmployed, 31, 0);
    stored(200712, sickness::kBase, 0, dec("15500"));
    auto n = item(EntryForm::Nem08);
    n->n_datod = d(20, 2, 2008);
    n->n_prum = dec("250.50");
    EXPECT_FALSE(prepocetPrumeru(app, *n, 200803));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Nemoc začala dříve, pokračuje se se stejným průměrem !")});
    EXPECT_EQ(n->n_prum, dec("250.50"));

    // without an average it is recomputed without asking
    dialogs.clear();
    n->n_prum = 0;
    EXPECT_TRUE(prepocetPrumeru(app, *n, 200803));
    EXPECT_EQ(n->n_prum, Decimal(500));
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // a sickness of this period with an average: asked, No keeps it
    n->n_datod = d(3, 3, 2008);
    n->n_prum = 300;
    dialogs.answerNext(ui::Answer::No);
    EXPECT_FALSE(prepocetPrumeru(app, *n, 200803));
    EXPECT_EQ(messages().last(), QStringLiteral("Přepočítat nový průměr ?"));
    EXPECT_EQ(dialogs.messages().last().box.defaultAnswer, ui::Answer::Yes);
    EXPECT_EQ(n->n_prum, Decimal(300));
}

TEST_F(EarlierForm, BasisOfTheViewerCountsTheFurtherBaseIn2004Only)
{
    // the months before the start's period 2008/02: 2007/02 to 2008/01
    stored(200701, sickness::kBase, 0, 99999);  // outside
    stored(200705, kDaysEmployed, 31);
    stored(200705, kDaysSickness, 3);
    stored(200705, sickness::kBase, 0, 20000);
    stored(200705, kFurtherBase, 0, 4000);
    stored(200801, kDaysEmployed, 31);
    stored(200801, kDaysUnpaid, 1);
    stored(200801, sickness::kBase, 0, 21000);
    for (const EarlierFormKind* kind : {&nem08, &slozkan}) {
        auto n = item(kind->form);
        n->n_datod = d(25, 2, 2008);
        const Basis b = podkladyPrumeru(app, *s, *kind, *n);
        EXPECT_EQ(b.dny, Decimal(58));
        EXPECT_EQ(b.castka, Decimal(kind->furtherBase ? 45000 : 41000));
        WorkArea* prum1 = s->area(QStringLiteral("PRUM1"));
        ASSERT_TRUE(prum1);
        int months = 0;
        for (bool more = prum1->goTop(); more && !prum1->eof(); more = prum1->skip(1))
            ++months;
        EXPECT_EQ(months, 2);  // the rows hold the months' own bases
    }
}

TEST_F(EarlierForm, SaveRefusedWithoutAnEmployeeOrAComponentOrForAnAgreement)
{
    auto n = item(EntryForm::Nem08);
    n->n_prac = 0;
    EXPECT_EQ(ulozPolozku(app, *s, nem08, *n).recnX, 0u);
    EXPECT_EQ(messages().last(), QStringLiteral("Neznámý pracovník."));

    n->n_prac = 8;
    EXPECT_EQ(ulozPolozku(app, *s, nem08, *n).recnX, 0u);
    EXPECT_EQ(messages().last(), QStringLiteral("Pracovní poměr - 'Dohoda o provedení práce' - není nárok na nemocenskou"));

    n->n_prac = 7;
    n->n_slm = 0;
    const SaveResult missing = ulozPolozku(app, *s, nem08, *n);
    EXPECT_TRUE(missing.missingComponent);
    EXPECT_EQ(messages().last(), QStringLiteral("Nemáte vyplněné číslo položky !"));
    EXPECT_TRUE(nemdata().empty());

    // saved: a new row, its number handed back
    n->n_slm = 610;
    n->n_jmp = QStringLiteral("Nováková Eva");
    const SaveResult saved = ulozPolozku(app, *s, nem08, *n);
    ASSERT_EQ(nemdata().size(), 1u);
    EXPECT_EQ(saved.recnX, 1u);

    // the small organisation's form takes an agreement
    auto small = item(EntryForm::Slozkanm);
    small->n_prac = 8;
    EXPECT_EQ(ulozPolozku(app, *s, slozkanm, *small).recnX, 2u);
}
