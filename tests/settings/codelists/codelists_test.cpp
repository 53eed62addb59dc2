// The code lists' shared rules (new code, restore, delete, moving), the component editor's
// detail and recalculation, and the insurer's save.

#include "codelists_fixture.h"

#include "settings/codelists/codelist.h"
#include "settings/codelists/pojistovny.h"
#include "settings/codelists/slozky.h"

using namespace dufo;
using namespace dufo::codelists;
using dufo::test::num;

namespace {

// Exercises the shared code-list operations and the component and insurer saves directly on table
// areas, without opening a window. The three component rows 100, 110 and 300 are the common
// starting point, and a CodeList value tells novaPolozka which table, key and name field it works
// with and what a new row starts with. The operations answer through their return value, the row
// they leave current and the scripted dialogs, so the checks read all three. Position carries over
// between calls: novaPolozka leaves the area on its row, and the following read, save or delete
// acts on that row. The recalculation tests add a month table to the same setup.
struct CodeLists : test::CodeListsFixture {
    // Belongs to the session and is not deleted here; the base TearDown closes the areas, so the
    // pointer is of use only while SLM is open.
    WorkArea* slm = nullptr;

    void SetUp() override
    {
        // Has to run first: table() opens SLM in the session of app, and the base sets that
        // session's settings and the scripted dialogs.
        CodeListsFixture::SetUp();
        // LCIS is the first tag, so the area opens in number order with 100 as the current row.
        // Row 300 carries a type, a rate, an account and a unit so that a restore can be told from
        // a freshly filled row.
        slm = table("SLM", {QStringLiteral("LCIS"), QStringLiteral("LNAZ")},
                    {{{"LCIS", num("100")}, {"LNAZ", Value(QStringLiteral("Mzda"))}, {"LTYP", Value(QStringLiteral("M"))}},
                     {{"LCIS", num("110")}, {"LNAZ", Value(QStringLiteral("Hodinová"))}, {"LTYP", Value(QStringLiteral("H"))},
                      {"LCAS", num("120")}, {"SL_OTAZKA", Value(true)}},
                     {{"LCIS", num("300")}, {"LNAZ", Value(QStringLiteral("Prémie"))}, {"LTYP", Value(QStringLiteral("P"))},
                      {"LCAS", num("10")}, {"LUMDA", num("521000")}, {"JEDNOTKA", Value(QStringLiteral("ks"))}}});
    }

    // The last member lists the values a newly added row receives. LTYP = S applies to an added
    // number such as 450, while a restored 300 keeps its own P.
    CodeList slmList() const
    {
        return {QStringLiteral("SLM"), QStringLiteral("LCIS"), QStringLiteral("LNAZ"),
                {{QStringLiteral("LTYP"), Value(QStringLiteral("S"))}}};
    }
    // Searches by the area's current order, so it finds a number only while LCIS is the order;
    // after a switch to LNAZ the same call would compare against names.
    bool seekCode(WorkArea* a, int n) { return a->seek(Value(Decimal(n))); }
};

}  // namespace

// Zero and blank text both mean that nothing was typed and give no code, so a caller has to test
// the result before reading it. Numbers pass unchanged, text comes back in capitals.
TEST_F(CodeLists, TypedCodes)
{
    EXPECT_FALSE(typedCode(Value(Decimal(0))));
    EXPECT_FALSE(typedCode(Value(QStringLiteral(" "))));
    EXPECT_EQ(typedCode(Value(Decimal(7)))->number(), Decimal(7));
    EXPECT_EQ(typedCode(Value(QStringLiteral("a")))->text(), QStringLiteral("A"));
}

// An existing number positions on its row and adds nothing; a deleted number comes back with
// all its old values; a new number gets a row with type S.
TEST_F(CodeLists, NewCodeExistingRestoredAdded)
{
    // Deletes 300 and then moves to the top, so that the later calls have to find their rows
    // themselves instead of profiting from the current position.
    ASSERT_TRUE(seekCode(slm, 300));
    ASSERT_TRUE(slm->deleteRecord());
    slm->goTop();

    // The current row is 100 here, so reading the name of 110 afterwards proves that the call
    // moved the area. The count of 3 includes the deleted 300, because recordCount counts deleted
    // rows too.
    EXPECT_EQ(novaPolozka(*app.vq, *slm, slmList(), Value(Decimal(110))), NewOutcome::Existing);
    EXPECT_EQ(text(slm, "LNAZ"), QStringLiteral("Hodinová"));
    EXPECT_EQ(slm->recordCount(), 3u);

    // The count stays at 3 because the deleted row itself is revived and no second one is
    // appended. Type P must survive: if the list's starting values were applied here as well, it
    // would turn into S.
    EXPECT_EQ(novaPolozka(*app.vq, *slm, slmList(), Value(Decimal(300))), NewOutcome::Restored);
    EXPECT_EQ(slm->recordCount(), 3u);
    EXPECT_FALSE(*slm->isDeleted());
    EXPECT_EQ(text(slm, "LNAZ"), QStringLiteral("Prémie"));
    EXPECT_EQ(text(slm, "LTYP"), QStringLiteral("P"));
    EXPECT_EQ(number(slm, "LUMDA"), Decimal(521000));
    EXPECT_EQ(text(slm, "JEDNOTKA"), QStringLiteral("ks"));

    // 450 exists neither live nor deleted, so this is the one call that raises the count, from 3
    // to 4. The list's starting values supply the type; the name stays empty for the user to fill
    // in.
    EXPECT_EQ(novaPolozka(*app.vq, *slm, slmList(), Value(Decimal(450))), NewOutcome::Added);
    EXPECT_EQ(slm->recordCount(), 4u);
    EXPECT_EQ(number(slm, "LCIS"), Decimal(450));
    EXPECT_EQ(text(slm, "LTYP"), QStringLiteral("S"));
    EXPECT_EQ(text(slm, "LNAZ"), QString());

    // One notice per outcome, in the order of the three calls above.
    EXPECT_EQ(dialogs.waitTexts(), (QStringList{QStringLiteral("Položka je již zavedena"), QStringLiteral("Obnovená položka"),
                                                QStringLiteral("Nová položka")}));
    // The revived 300 is visible again, and 450 takes its place by number because the area is
    // still ordered by LCIS.
    EXPECT_EQ(column(slm, "LCIS"), (QStringList{"100", "110", "300", "450"}));
}

// A live row of a code is found before a deleted one of the same code, which stays deleted.
TEST_F(CodeLists, LiveRowWinsOverDeletedTwin)
{
    // Makes two rows with number 100: record 1 deleted, record 4 live under another name. The
    // names differ so that the check can tell which of them was chosen.
    ASSERT_TRUE(seekCode(slm, 100));
    ASSERT_TRUE(slm->deleteRecord());
    ASSERT_TRUE(slm->append({{0, Value(Decimal(100))}, {1, Value(QStringLiteral("Nová mzda"))}}));
    ASSERT_TRUE(slm->write());
    EXPECT_EQ(novaPolozka(*app.vq, *slm, slmList(), Value(Decimal(100))), NewOutcome::Existing);
    EXPECT_EQ(text(slm, "LNAZ"), QStringLiteral("Nová mzda"));
    // Asks the table by record number, since the area itself now stands on the live row. Restoring
    // record 1 would leave two visible rows with the same code.
    EXPECT_TRUE(*slm->table().isDeleted(1));
}

// A text code: typed in lower case, stored in capitals; a deleted code restores its name.
TEST_F(CodeLists, RiskCodesInCapitals)
{
    // table() leaves the area on its first row, so the deletion below hits H without a search.
    WorkArea* r = table("RIZIKA", {QStringLiteral("KOD"), QStringLiteral("NAZEV")},
                        {{{"KOD", Value(QStringLiteral("H"))}, {"NAZEV", Value(QStringLiteral("Hluk"))}}});
    // Text codes run through the same rules as numbers; the empty last member means that a new row
    // gets no starting values beyond its code.
    const CodeList list{QStringLiteral("RIZIKA"), QStringLiteral("KOD"), QStringLiteral("NAZEV"), {}};
    ASSERT_TRUE(r->deleteRecord());
    ASSERT_TRUE(r->write());
    // typedCode has to come before novaPolozka: it turns "h" into "H", the form in which the
    // deleted row is stored.
    EXPECT_EQ(novaPolozka(*app.vq, *r, list, *typedCode(Value(QStringLiteral("h")))), NewOutcome::Restored);
    EXPECT_EQ(text(r, "NAZEV"), QStringLiteral("Hluk"));
    EXPECT_EQ(novaPolozka(*app.vq, *r, list, *typedCode(Value(QStringLiteral("p")))), NewOutcome::Added);
    EXPECT_EQ(column(r, "KOD"), (QStringList{"H", "P"}));
}

// The question names the number and the trimmed name; No keeps the row, Yes hides it; at the
// end of the table nothing is asked.
TEST_F(CodeLists, DeleteAsksWithNoAsDefault)
{
    // vyradit takes no code, it deletes the current row, so the area must be positioned before the
    // question is built and asked.
    ASSERT_TRUE(seekCode(slm, 110));
    // The spaces appended to the name imitate the padding of a fixed-width field; the expected
    // text shows that they are cut before the line break.
    const QString q = otazkaVyrazeni(QStringLiteral("složku mzdy"), codeText(*slm, QStringLiteral("LCIS")),
                                     text(slm, "LNAZ") + QStringLiteral("   "));
    EXPECT_EQ(q, QStringLiteral("Vyřadit složku mzdy:  110 Hodinová\nze seznamu ?"));

    // An answer is queued before the call that asks for it. No comes first, so the row is still
    // there for the second call to delete.
    dialogs.answerNext(ui::Answer::No);
    EXPECT_FALSE(vyradit(*app.vq, *slm, q));
    dialogs.answerNext(ui::Answer::Yes);
    EXPECT_TRUE(vyradit(*app.vq, *slm, q));
    ASSERT_EQ(dialogs.messages().size(), 2);
    const ui::MessageBox& box = dialogs.messages().first().box;
    EXPECT_EQ(box.caption, QStringLiteral("Dotaz"));
    EXPECT_EQ(box.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(box.defaultAnswer, ui::Answer::No);
    EXPECT_EQ(box.icon, ui::Icon::Exclamation);
    EXPECT_EQ(column(slm, "LCIS"), (QStringList{"100", "300"}));

    // Stepping past the last row puts the area at its end, where there is no row to delete. The
    // message count staying at 2 proves that the call returns before asking.
    slm->goBottom();
    slm->skip(1);
    EXPECT_FALSE(vyradit(*app.vq, *slm, q));
    EXPECT_EQ(dialogs.messages().size(), 2);
}

// Forward and backward follow the current order and stay at the ends.
TEST_F(CodeLists, MovingFollowsTheOrderAndStopsAtTheEnds)
{
    // The name order differs from the number order: it starts with Hodinová (110), while by number
    // the first row would be Mzda (100). A move that ignored the current order would show up in
    // the list.
    ASSERT_TRUE(slm->setOrder(QStringLiteral("LNAZ")));
    slm->goTop();
    QStringList seen{text(slm, "LNAZ")};
    // Three moves over three rows are one more than needed, so the last name appears twice in the
    // expected list: the surplus step stays on Prémie instead of running to the end of the table.
    for (int i = 0; i < 3; ++i) {
        dalsi(*slm);
        seen << text(slm, "LNAZ");
    }
    EXPECT_EQ(seen, (QStringList{"Hodinová", "Mzda", "Prémie", "Prémie"}));
    // Again one step more than there are rows to cross: Prémie to Mzda, Mzda to Hodinová, and the
    // third stays on Hodinová.
    predchozi(*slm);
    predchozi(*slm);
    predchozi(*slm);
    EXPECT_EQ(text(slm, "LNAZ"), QStringLiteral("Hodinová"));
    EXPECT_FALSE(slm->eof());
}

// nastav works from the component number and the type option alone, without a table, so the state
// of the detail page can be checked as a plain function of these two values.
TEST_F(CodeLists, ComponentDetailState)
{
    // The two inputs, followed by the state expected from them: the unit text, which controls
    // apply and the label of the second account.
    struct Case {
        int lcis;
        int option;
        const char* unit;
        bool procenta, otazka, ucty2;
        const char* label;
        bool priznaky, odmena;
    };
    // The option alone does not decide the state. Option 2 gives %ČM for 700, %ZM for 250 and %HM
    // for 450, and of these three 250 alone turns procenta on. In the same way option 1 brings a
    // different label for 500 than for 641.
    const Case cases[] = {
        {700, 2, "%ČM", false, false, false, "", false, false},
        {250, 2, "%ZM", true, false, false, "", false, true},
        {450, 2, "%HM", false, false, false, "", false, false},
        {110, 3, "Kč/H", false, true, false, "", false, false},
        {500, 1, "Kč", false, false, true, "Jen důch.poj.", false, false},
        {550, 4, "Kč/D", false, false, true, "Jen důch.poj.", false, false},
        {641, 1, "Kč", false, false, true, "1/2 odeč.náhrady", false, false},
        {402, 5, "Kč/M", false, false, false, "", true, false},
        {429, 6, "prům", false, false, false, "", true, false},
        {399, 7, "Kč/F", false, false, false, "", false, true},
    };
    for (const Case& c : cases) {
        const SlozkaStav s = nastav(c.lcis, c.option);
        SCOPED_TRACE(c.lcis);
        // Units and labels contain Czech letters, so they are read as UTF-8; fromLatin1, good
        // enough for the field names, would garble Č.
        EXPECT_EQ(s.jednotka, QString::fromUtf8(c.unit));
        EXPECT_EQ(s.procenta, c.procenta);
        EXPECT_EQ(s.otazka, c.otazka);
        EXPECT_EQ(s.ucty2, c.ucty2);
        EXPECT_EQ(s.ucty2Label, QString::fromUtf8(c.label));
        EXPECT_EQ(s.priznaky, c.priznaky);
        EXPECT_EQ(s.odmena, c.odmena);
    }
    // A blank or unknown letter falls back to option 1, the same as S, so a row with no usable
    // type still gets a valid option.
    for (const auto& [letter, option] : {std::pair{"S", 1}, {"P", 2}, {"H", 3}, {"D", 4}, {"M", 5}, {"N", 6}, {"F", 7},
                                         {" ", 1}, {"X", 1}}) {
        EXPECT_EQ(typOption(QString::fromLatin1(letter)), option) << letter;
        // The way back is checked for options 2 to 7, where letter and option correspond one to
        // one. Several letters lead to option 1, so the blank and X could not come back as
        // themselves.
        if (QString::fromLatin1(letter).trimmed().size() == 1 && option > 1)
            EXPECT_EQ(typLetter(option), QString::fromLatin1(letter));
    }
}

// What does not apply to the number is written as it shows: 0 and false.
TEST_F(CodeLists, SaveWritesDisabledFieldsAsShown)
{
    // A number and type with the values expected in the table after the save; ucet2 stands for
    // both second accounts and priznak for all four flags.
    struct Case {
        int lcis;
        const char* typ;
        Decimal lsku, ucet2, odmena;
        bool priznak;
    };
    // The same filled-in record is saved for all these numbers, so the columns show what the
    // number lets through. 250 keeps group 2 and bonus 3, 260 keeps the bonus alone, 641 the
    // accounts, 410 the flags, and 700 and 600 none of them.
    const Case cases[] = {
        {700, "P", Decimal(0), Decimal(0), Decimal(0), false},
        {250, "P", Decimal(2), Decimal(0), Decimal(3), false},
        {260, "S", Decimal(0), Decimal(0), Decimal(3), false},
        {641, "S", Decimal(0), Decimal(331000), Decimal(0), false},
        {600, "S", Decimal(0), Decimal(0), Decimal(0), false},
        {410, "S", Decimal(0), Decimal(0), Decimal(0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lcis);
        // The numbers are not among the three starting rows, so each call appends a row and leaves
        // the area on it; ulozSlozku then writes to that row.
        ASSERT_EQ(novaPolozka(*app.vq, *slm, slmList(), Value(Decimal(c.lcis))), NewOutcome::Added);
        // The dependent fields all get a non-zero or true value, so a zero or false read back
        // comes from the rules of the save and not from the input.
        rec::SLM shown;
        shown.lcis = Decimal(c.lcis);
        shown.lnaz = QStringLiteral("Složka");
        shown.ltyp = QString::fromLatin1(c.typ);
        shown.lsku = Decimal(2);
        shown.lumda2 = shown.ludal2 = Decimal(331000);
        shown.sl_natp = shown.sl_dp = shown.sl_sp = shown.sl_zp = true;
        shown.odmena_obd = Decimal(3);
        // The null argument means there is no month table to recalculate, and the check after the
        // loop confirms that no question was asked.
        ASSERT_TRUE(ulozSlozku(*app.vq, *slm, nullptr, shown));
        EXPECT_EQ(text(slm, "LTYP"), QString::fromLatin1(c.typ));
        EXPECT_EQ(number(slm, "LSKU"), c.lsku);
        EXPECT_EQ(number(slm, "LUMDA2"), c.ucet2);
        EXPECT_EQ(number(slm, "LUDAL2"), c.ucet2);
        EXPECT_EQ(number(slm, "ODMENA_OBD"), c.odmena);
        for (const char* f : {"SL_NATP", "SL_DP", "SL_SP", "SL_ZP"})
            EXPECT_EQ(get(slm, f).logical(), c.priznak) << f;
        const rec::SLM again = nactiSlozku(*slm);
        EXPECT_EQ(again.lsku, c.lsku);
    }
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

namespace {

// Adds month rows that refer to the components and leaves SLM on component 110, which is hourly,
// has the rate 120 and carries the SL_OTAZKA flag.
struct Recalculation : CodeLists {
    WorkArea* mes = nullptr;

    void SetUp() override
    {
        CodeLists::SetUp();
        // Row 1 uses the component's rate (7.5 × 120 = 900), row 2 its own (8 × 150.5 = 1204). Row
        // 4 has the same hours, price and amount as row 1, so nothing but DSLM protects it from
        // being recalculated.
        mes = table("MESDATA", {},
                    {// an hourly row on the component's rate
                     {{"DPRAC", num("1")}, {"DSLM", num("110")}, {"DHOD", num("7.5")}, {"DCENA", num("120")}, {"DCASTKA", num("900")}},
                     // an hourly row at the employee's own rate
                     {{"DPRAC", num("2")}, {"DSLM", num("110")}, {"DHOD", num("8")}, {"DCENA", num("150.5")}, {"DCASTKA", num("1204")}},
                     // an amount without hours
                     {{"DPRAC", num("3")}, {"DSLM", num("110")}, {"DCASTKA", num("500")}},
                     // another component
                     {{"DPRAC", num("1")}, {"DSLM", num("100")}, {"DHOD", num("7.5")}, {"DCENA", num("120")}, {"DCASTKA", num("900")}}});
        // Both shownWithRate and ulozSlozku work on the current SLM row; without this search they
        // would take component 100.
        ASSERT_TRUE(seekCode(slm, 110));
    }

    // Starts from the stored row, so SL_OTAZKA and the other fields keep their values and just the
    // rate and type differ. The rate text must be a valid number, since the parse result is used
    // unchecked.
    rec::SLM shownWithRate(const char* rate, const char* type = "H")
    {
        rec::SLM r = nactiSlozku(*slm);
        r.lcas = *Decimal::parse(QString::fromLatin1(rate));
        r.ltyp = QString::fromLatin1(type);
        return r;
    }
    // MESDATA has no tags, so the values come in the order in which the rows were appended, and
    // list positions match the rows of SetUp.
    QStringList rows(const char* field) { return column(mes, field); }
};

}  // namespace

// 7.5 hours at the new rate 133.33 is 999.975, rounded to 1000; the employee's own rate stays
// (its amount recomputed with it), an amount without hours and other components stay.
TEST_F(Recalculation, HourlyRowsTakeTheNewRateOwnRatesStay)
{
    dialogs.answerNext(ui::Answer::Yes);
    ASSERT_TRUE(ulozSlozku(*app.vq, *slm, mes, shownWithRate("133.33")));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].box.text, QStringLiteral("Přepočítat složku mzdy v aktuálním měsíci?"));
    EXPECT_EQ(dialogs.messages()[0].box.icon, ui::Icon::Question);
    // Row 1 is recognised by its price of 120, equal to the component's rate before the save. Row
    // 4 also holds 120 but belongs to component 100 and keeps it.
    EXPECT_EQ(rows("DCENA"), (QStringList{"133.33", "150.50", "0.00", "120.00"}));
    // Rounding 999.975 to two decimals would give 999.98, so 1000.00 shows that the amount is
    // rounded more coarsely than the field can hold. Row 3 keeps 500.00; hours times price would
    // have wiped it to zero.
    EXPECT_EQ(rows("DCASTKA"), (QStringList{"1000.00", "1204.00", "500.00", "900.00"}));
    EXPECT_EQ(number(slm, "LCAS"), *Decimal::parse(u"133.33"));
}

// A component that is no longer hourly is not recalculated, though its flag stays stored; No
// leaves the rows as they are.
TEST_F(Recalculation, OnlyHourlyComponentsAndOnlyOnYes)
{
    // Type D is saved together with a changed rate and the flag still set, so the type alone is
    // what suppresses the question.
    ASSERT_TRUE(ulozSlozku(*app.vq, *slm, mes, shownWithRate("133.33", "D")));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_TRUE(get(slm, "SL_OTAZKA").logical());
    EXPECT_EQ(rows("DCASTKA"), (QStringList{"900.00", "1204.00", "500.00", "900.00"}));

    dialogs.answerNext(ui::Answer::No);
    ASSERT_TRUE(ulozSlozku(*app.vq, *slm, mes, shownWithRate("140", "H")));
    // The count covers both saves: none from the first and one from the second, which turns the
    // component back to hourly.
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(rows("DCENA"), (QStringList{"120.00", "150.50", "0.00", "120.00"}));
    EXPECT_EQ(rows("DCASTKA"), (QStringList{"900.00", "1204.00", "500.00", "900.00"}));
}

// Save writes the insurer's fields but neither its number nor its export folder.
TEST_F(CodeLists, InsurerSaveKeepsNumberAndExportFolder)
{
    WorkArea* poj = table("POJ", {QStringLiteral("JCIS"), QStringLiteral("JNAZ")},
                          {{{"JCIS", num("11")}, {"JNAZ", Value(QStringLiteral("VZP"))},
                            {"EXSOUB", Value(QStringLiteral("EXPORT\\VZP"))}}});
    // The number 99 and the folder JINAM differ from the stored 11 and EXPORT\VZP on purpose: if
    // the save wrote them, the first two checks below would notice.
    rec::POJ r;
    r.jcis = Decimal(99);
    r.jnaz = QStringLiteral("Fond");
    r.jvar = Decimal(1234567890);
    r.jdpp = true;
    r.jpsc = Decimal(13000);
    r.josoba = QStringLiteral("Jana Nováková");
    r.exsoub = QStringLiteral("JINAM");
    ASSERT_TRUE(ulozPojistovnu(*poj, r));
    EXPECT_EQ(number(poj, "JCIS"), Decimal(11));
    EXPECT_EQ(text(poj, "EXSOUB"), QStringLiteral("EXPORT\\VZP"));
    EXPECT_EQ(text(poj, "JNAZ"), QStringLiteral("Fond"));
    EXPECT_EQ(number(poj, "JVAR"), Decimal(1234567890));
    EXPECT_TRUE(get(poj, "JDPP").logical());
    EXPECT_EQ(number(poj, "JPSC"), Decimal(13000));
    EXPECT_EQ(text(poj, "JOSOBA"), QStringLiteral("Jana Nováková"));

    // The symbols are enabled when neither flag is set; one flag is enough to disable them.
    // zvyraznena is the exact opposite in all four combinations.
    for (const auto& [jdpp, duch, on] : {std::tuple{false, false, true}, {true, false, false}, {false, true, false},
                                         {true, true, false}}) {
        EXPECT_EQ(symbolyPovoleny(jdpp, duch), on);
        EXPECT_EQ(zvyraznena(jdpp, duch), !on);
    }
}
