// Production lines and report layouts: the number lists, the saves that stop at a wrong list,
// the number of a new layout, and the printed lists of lines.

#include "linecosting/layouts/sestavy.h"
#include "linecosting/lines/linky.h"

#include "tests/platform/report/layout_run_fixture.h"
#include "tests/settings/codelists/codelists_fixture.h"

using namespace dufo;
using namespace dufo::linecosting;

namespace {

// Checks the rules for number lists first by themselves and then through the saves that depend on
// them. ciselnySeznam decides what a valid list is; ulozLinku and ulozSestavu refuse a record with
// a wrong list and report which one it was. Each save test starts from a row with old values, so a
// field that should have stayed untouched can be recognised. The last test prints two layouts from
// one cursor of lines and compares the texts that follow a heading.
TEST(NumberList, StrictCommaSeparatedNumbers)
{
    struct C { const char* text; bool valid; QList<qint64> numbers; };
    // An empty or blank text is a valid list without numbers, but an empty item between or after
    // commas is an error. Blanks around a number are accepted. A minus sign is allowed when it
    // touches its digits, a plus sign is not.
    for (const C& c : {C{"", true, {}}, C{"   ", true, {}}, C{"101,102,105", true, {101, 102, 105}},
                       C{"100, 200 ,300", true, {100, 200, 300}}, C{"-5,7", true, {-5, 7}},
                       C{"101;102", false, {}}, C{"101,,", false, {}}, C{"101,,102", false, {}}, C{"101,", false, {}},
                       C{"10a", false, {}}, C{"1.5", false, {}}, C{"+5", false, {}}, C{"- 5", false, {}}}) {
        const auto r = ciselnySeznam(QString::fromUtf8(c.text));
        EXPECT_EQ(r.has_value(), c.valid) << c.text;
        if (r)
            EXPECT_EQ(*r, c.numbers) << c.text;
    }
}

using Lines = test::CodeListsFixture;

TEST_F(Lines, SaveStopsAtTheFirstWrongSumList)
{
    WorkArea* linky = table("LINKY", {"CISLO"},
                            {{{"CISLO", Value(Decimal(101))}, {"NAZEV", Value(QStringLiteral("Staré"))},
                              {"SUMA_LINEK", Value(QStringLiteral("1,2"))}, {"U_NAKLADY", Value(QStringLiteral("501"))}}});
    LinkaUdaje u;
    u.nazev = QStringLiteral("Rohlíky");
    u.u_vynosy = QStringLiteral("602");
    u.suma_linek = QStringLiteral("101,102");
    u.agentura = true;
    // Each of the three is wrong in its own way, by separator, by an empty item and by a letter;
    // the stored row has to look the same after all of them.
    for (const char* wrong : {"101;102", "101,,", "10a"}) {
        u.suma_nakl = QString::fromLatin1(wrong);
        EXPECT_EQ(ulozLinku(*linky, u, true), UlozeniLinky::SpatnaSumaNakl) << wrong;
        // The name is written, no module field is.
        EXPECT_EQ(text(linky, "NAZEV"), QStringLiteral("Rohlíky"));
        EXPECT_EQ(text(linky, "SUMA_LINEK"), QStringLiteral("1,2"));
        EXPECT_EQ(text(linky, "U_VYNOSY"), QString());
    }
    u.suma_linek = QStringLiteral("5;6");
    // The cost list still holds 10a from the loop, so both lists are wrong now and the result
    // shows that SUMA_LINEK is checked first.
    EXPECT_EQ(ulozLinku(*linky, u, true), UlozeniLinky::SpatnaSumaLinek);
    EXPECT_EQ(spatnyVycet(), QStringLiteral("Špatně zadaný výčet středisek !"));

    u.suma_linek = QStringLiteral("101, 102");
    // A blank list is valid, so clearing the field does not block the save.
    u.suma_nakl = QString();
    ASSERT_EQ(ulozLinku(*linky, u, true), UlozeniLinky::Ulozeno);
    // The list is stored as typed, with its inner blank, and not rebuilt from the parsed numbers.
    EXPECT_EQ(text(linky, "SUMA_LINEK"), QStringLiteral("101, 102"));
    EXPECT_EQ(text(linky, "U_VYNOSY"), QStringLiteral("602"));
    EXPECT_TRUE(get(linky, "AGENTURA").logical());

    // Without the module only the name is written.
    u.nazev = QStringLiteral("Pečivo");
    // Would be refused with the module on; with it off the list is neither checked nor written, so
    // the save goes through.
    u.suma_linek = QStringLiteral("x");
    u.agentura = false;
    ASSERT_EQ(ulozLinku(*linky, u, false), UlozeniLinky::Ulozeno);
    EXPECT_EQ(text(linky, "NAZEV"), QStringLiteral("Pečivo"));
    EXPECT_EQ(text(linky, "SUMA_LINEK"), QStringLiteral("101, 102"));
    EXPECT_TRUE(get(linky, "AGENTURA").logical());
    // Nothing here sets this field in the record to be saved, and the old value comes through both
    // the full save and the one limited to the name.
    EXPECT_EQ(text(linky, "U_NAKLADY"), QStringLiteral("501"));
}

TEST_F(Lines, LayoutSaveChecksEveryListFirst)
{
    WorkArea* nast = table("NAST_SEST", {"ID"}, {{{"ID", Value(qint64(1))}, {"POPIS", Value(QStringLiteral("Stará"))}}});
    SestavaUdaje u;
    u.popis = QStringLiteral("Nová");
    u.csl = {QStringLiteral("100,200,300"), QString(), QStringLiteral("100;200"), QString()};
    // The return value is the zero-based index of the first wrong list, here the third one, and -1
    // means saved. The check comes before any writing, so even the new name is held back, unlike
    // with the lines.
    EXPECT_EQ(ulozSestavu(*nast, u), 2);
    EXPECT_EQ(text(nast, "POPIS"), QStringLiteral("Stará"));  // nothing written
    EXPECT_EQ(text(nast, "CSL1"), QString());
    EXPECT_EQ(kontrolaZprava(), QStringLiteral("Zadejte seznam mzdových složek oddělených čárkami!"));
    u.csl[2] = QStringLiteral(" -5, 641 ");
    u.nsla[0] = QStringLiteral(" Příplatky ");
    EXPECT_EQ(ulozSestavu(*nast, u), -1);
    EXPECT_EQ(text(nast, "CSL1"), QStringLiteral("100,200,300"));
    // Outer blanks are cut and the one after the comma stays. A negative component number is
    // accepted.
    EXPECT_EQ(text(nast, "CSL3"), QStringLiteral("-5, 641"));
    EXPECT_EQ(text(nast, "NSL1A"), QStringLiteral("Příplatky"));
}

TEST_F(Lines, NewLayoutNumberCountsDeletedRows)
{
    WorkArea* nast = table("NAST_SEST", {"ID"}, {});
    EXPECT_EQ(noveId(*nast), 1);
    for (qint64 id : {1, 2})
        ASSERT_TRUE(nast->append({{0, Value(id)}}) && nast->write());
    // The highest is deleted.
    ASSERT_TRUE(nast->deleteRecord() && nast->write());
    // The next number is one above the highest ever stored. Counting just the live rows would give
    // 2 again, the number of the deleted layout.
    EXPECT_EQ(noveId(*nast), 3);
}

using LinesPrinted = dufo::testing::LayoutRun;

TEST_F(LinesPrinted, ListAndCostingList)
{
    WorkArea* linky = dictionaryCursor("LINKY", "LINKY");
    add(linky, {{"CISLO", 101}, {"NAZEV", "Rohlíky a pečivo"}, {"U_VYNOSY", "602"}, {"P_VYNOSY", 3},
                {"AGENTURA", true}, {"SUMA_LINEK", "101,102"}});
    add(linky, {{"CISLO", 198}, {"NAZEV", "Výrobky bez linky"}, {"SUMA_NAKL", "101, 198"}, {"O_VZDROJ", "T"}});
    linky->goTop();
    auto plain = run("r0linky", linky);
    ASSERT_TRUE(plain);
    EXPECT_EQ(following(plain->pages[0], "Název výrobní linky", 7),
              (QStringList{"101", "Rohlíky a pečivo", "198", "Výrobky bez linky", "Počet linek:", "2", "Strana 1 z 1"}))
        << dufo::testing::joined(plain->pages[0].texts());
    // Both layouts print from the same cursor, so it is set back to the first line before the
    // second run.
    linky->goTop();
    auto full = run("r0linkym", linky);
    ASSERT_TRUE(full);
    EXPECT_EQ(following(full->pages[0], "Součet linek - náklady", 14),
              (QStringList{"101", "Rohlíky a pečivo", "602", "3", "0", "ano", "101,102", "198", "Výrobky bez linky", "0", "0",
                           "T", "101, 198", "Počet linek:"}))
        << dufo::testing::joined(full->pages[0].texts());
}

}  // namespace
