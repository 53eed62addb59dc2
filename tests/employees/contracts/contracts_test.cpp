// Contract numbers (deleted rows count), contracts made from templates, the template list and
// the chapters of a printed contract.

#include "employees/contracts/contract_print.h"
#include "employees/contracts/contracts.h"
#include "employees/employee_tables.h"

using namespace dufo;
using namespace dufo::employees;
using dufo::test::Cells;

namespace {

// Two templates that differ where the tests need it: the first is of kind 1 and has no date, the
// second is of kind 2 with a date of its own. SMLOUVY starts empty, so its numbers begin at 1.
struct Contracts : test::EmployeeTables {
    WorkArea* vzory = nullptr;
    WorkArea* smlouvy = nullptr;
    void SetUp() override
    {
        // The base goes first: it sets the folder, the dialogs and the session's settings that the
        // tables opened below depend on.
        EmployeeTables::SetUp();
        vzory = table("SMLVZORY", {tag("CISLO"), tag("POPIS")},
                      {{{"CISLO", Value(Decimal(1))}, {"DRUH", Value(Decimal(1))}, {"POPIS", Value(QStringLiteral("Pracovní smlouva"))},
                        {"NADPIS", Value(QStringLiteral("PRACOVNÍ SMLOUVA"))}, {"TEXT1", Value(QStringLiteral("*Druh práce\r\núčetní"))},
                        {"PODPIS_NE", Value(true)}},
                       {{"CISLO", Value(Decimal(2))}, {"DRUH", Value(Decimal(2))}, {"POPIS", Value(QStringLiteral("Dodatek mzdový"))},
                        {"DAT", Value(QDate(2024, 12, 1))}}});
        smlouvy = table("SMLOUVY", {tag("ID"), tag("PRAC")}, {});
    }
};

}  // namespace

// New numbers count deleted rows: after deleting the highest, it is not given again.
TEST_F(Contracts, NumbersCountDeletedRows)
{
    Table& t = smlouvy->table();
    EXPECT_EQ(nextNumber(t, QStringLiteral("ID")), 1);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(zalozSmlouvu(t, 7, blankContract(app.datum)));
    // setDeleted takes a record number. Rows were only appended, so record 3 is also contract 3,
    // the highest one; the next contract gets 4, not 3 again.
    ASSERT_TRUE(t.setDeleted(3, true));
    EXPECT_EQ(zalozSmlouvu(t, 7, blankContract(app.datum)), 4);

    // templates 1 to 5, 5 deleted: the next is 6 "Nový tiskopis" of kind 1
    Table& v = vzory->table();
    // Templates 3 to 5 land in records 3 to 5, after the two from SetUp, so deleting record 5
    // below deletes template 5.
    for (int c = 3; c <= 5; ++c)
        ASSERT_TRUE(v.append({{v.fieldIndex(u"CISLO"), Value(Decimal(c))}}));
    ASSERT_TRUE(v.setDeleted(5, true));
    dialogs.answerNext(ui::Answer::No);
    // After the answer No nothing is returned and nothing is appended; the record count of 5
    // includes the deleted row.
    EXPECT_FALSE(novyVzor(*app.vq, app.msgcap, *vzory));
    EXPECT_EQ(v.recordCount(), 5u);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Přidat nový tiskopis smlouvy ?"));
    EXPECT_EQ(dialogs.messages().last().box.defaultAnswer, ui::Answer::Yes);
    EXPECT_EQ(novyVzor(*app.vq, app.msgcap, *vzory), 6);
    // The area stands on the new template after the call, so these reads of the current row see
    // what was just added.
    EXPECT_EQ(text(vzory, "POPIS"), QStringLiteral("Nový tiskopis"));
    EXPECT_EQ(number(vzory, "DRUH"), 1);
    EXPECT_EQ(number(vzory, "CISLO"), 6);
}

// A contract copies its template (the template's date, or the date at program start); number 0
// or a missing template gives the blank contract.
TEST_F(Contracts, ContractFromTemplate)
{
    Table& v = vzory->table();
    const Contract a = contractFromTemplate(v, 1, app.datum);
    EXPECT_EQ(a.cislo, 1);
    EXPECT_EQ(a.druh, 1);
    EXPECT_EQ(a.popis, QStringLiteral("Pracovní smlouva"));
    EXPECT_EQ(a.text1, QStringLiteral("*Druh práce\r\núčetní"));
    EXPECT_TRUE(a.podpisNe);
    // Template 1 has no date, so the contract takes app.datum, 1 March 2025; template 2 keeps its
    // own 1 December 2024.
    EXPECT_EQ(a.dat, app.datum);
    EXPECT_EQ(contractFromTemplate(v, 2, app.datum).dat, QDate(2024, 12, 1));
    // Neither number has a template: 0 stands for no choice and 9 is not in the table. Both give
    // the same blank contract with number and kind 0.
    for (int none : {0, 9}) {
        const Contract b = contractFromTemplate(v, none, app.datum);
        EXPECT_EQ(b.popis, QStringLiteral("Nová smlouva"));
        EXPECT_EQ(b.nadpis, QStringLiteral("Smlouva"));
        EXPECT_EQ(b.cislo + b.druh, 0);
        EXPECT_EQ(b.dat, app.datum);
    }
    Table& s = smlouvy->table();
    const auto id = zalozSmlouvu(s, 42, a);
    // The number comes from SMLOUVY, which is empty, and not from the template's number, though
    // both are 1 here. It also serves as the record number in the reads below.
    ASSERT_EQ(id, 1);
    EXPECT_EQ(stored(s, 1, "PRAC").number(), Decimal(42));
    EXPECT_EQ(stored(s, 1, "TEXT1").text(), a.text1);
    EXPECT_TRUE(stored(s, 1, "PODPIS_NE").logical());
}

TEST_F(Contracts, TemplateListByDescription)
{
    const auto list = templateChoices(vzory->table());
    ASSERT_EQ(list.size(), 2);
    // The list is sorted by description, so template 2 comes before template 1 although it was
    // stored later.
    EXPECT_EQ(list[0].popis, QStringLiteral("Dodatek mzdový"));
    EXPECT_EQ(list[0].cislo, 2);
    // With every template deleted the list still has one entry to show. Its number 0 is the one
    // contractFromTemplate answers with a blank contract.
    ASSERT_TRUE(vzory->table().setDeleted(1, true) && vzory->table().setDeleted(2, true));
    const auto none = templateChoices(vzory->table());
    ASSERT_EQ(none.size(), 1);
    EXPECT_EQ(none[0].popis, QStringLiteral("Není zaveden žádný vzor"));
    EXPECT_EQ(none[0].cislo, 0);
}

TEST_F(Contracts, Chapters)
{
    struct Case {
        const char* name;
        QString text1, text2;
        std::vector<Chapter> expected;
    };
    // A line starting with * opens a chapter, and ** also starts a new page. Text before the first
    // heading is chapter 0 on page 1, and even empty input gives that one chapter. Blanks before
    // the stars are skipped while those after them stay in the heading. Each body line ends in a
    // single \n, also where the input had \r\n or no line end. Numbering runs on from TEXT1 into
    // TEXT2, so Mzda is chapter 2 on page 2.
    const Case cases[] = {
        {"no heading", QStringLiteral("a\r\nb"), QString(), {{1, 0, QString(), QStringLiteral("a\nb\n")}}},
        {"empty", QString(), QString(), {{1, 0, QString(), QString()}}},
        {"body before the first heading", QStringLiteral("úvod\n*Doba\nurčitá"), QString(),
         {{1, 0, QString(), QStringLiteral("úvod\n")}, {1, 1, QStringLiteral("Doba"), QStringLiteral("určitá\n")}}},
        {"blanks kept, new page, TEXT2 continues", QStringLiteral("*  Doba\nx"), QStringLiteral("  **Mzda\n20 000 Kč"),
         {{1, 1, QStringLiteral("  Doba"), QStringLiteral("x\n")}, {2, 2, QStringLiteral("Mzda"), QStringLiteral("20 000 Kč\n")}}},
    };
    for (const Case& c : cases) {
        const auto got = chapters(c.text1, c.text2);
        // A differing count must stop the test here, because the loop indexes both lists by the
        // size of one.
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].strana, c.expected[i].strana) << c.name << i;
            EXPECT_EQ(got[i].kapitola, c.expected[i].kapitola) << c.name << i;
            EXPECT_EQ(got[i].nadpis, c.expected[i].nadpis) << c.name << i;
            EXPECT_EQ(got[i].text, c.expected[i].text) << c.name << i;
        }
    }
    // A heading is cut to 100 characters; the star does not count among them.
    EXPECT_EQ(chapters(QStringLiteral("*") + QString(120, u'x'), QString())[0].nadpis.size(), 100);
}

TEST_F(Contracts, LayoutByKind)
{
    EXPECT_EQ(contractLayout(2), QStringLiteral("rsml_dod"));
    EXPECT_EQ(contractLayout(1), QStringLiteral("rsml_sml"));
    // Kind 0, which a blank contract carries, prints with the same layout as kind 1.
    EXPECT_EQ(contractLayout(0), QStringLiteral("rsml_sml"));
}

// The card's working list holds the employee's stored contracts and takes later changes of the
// stored row; the employee object is the row's values, or empty ones for a template's print.
TEST_F(Contracts, WorkingListAndEmployeeObject)
{
    Table& s = smlouvy->table();
    ASSERT_TRUE(zalozSmlouvu(s, 7, contractFromTemplate(vzory->table(), 1, app.datum)));
    ASSERT_TRUE(zalozSmlouvu(s, 8, blankContract(app.datum)));
    ASSERT_TRUE(zalozSmlouvu(s, 7, blankContract(app.datum)));
    // Contracts 1 and 3 belong to employee 7 and contract 2 to employee 8, so the list has two
    // rows and starts on contract 1.
    WorkArea* w = smlprac(session(), s, 7);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->recordCount(), 2u);
    EXPECT_EQ(number(w, "ID"), 1);
    EXPECT_EQ(text(w, "POPIS"), QStringLiteral("Pracovní smlouva"));
    ASSERT_TRUE(s.replace(1, {{s.fieldIndex(u"POPIS"), Value(QStringLiteral("Upravená"))}, {s.fieldIndex(u"DATUM_NE"), Value(true)}}));
    // The list is a copy, brought up to date by this call. The reads that follow use its current
    // row, so the refresh has to leave it on contract 1.
    refreshSmlprac(*w, s);
    EXPECT_EQ(text(w, "POPIS"), QStringLiteral("Upravená"));
    EXPECT_TRUE(get(w, "DATUM_NE").logical());
    ASSERT_TRUE(s.setDeleted(1, true));
    refreshSmlprac(*w, s);  // a contract no longer stored keeps its copy
    EXPECT_EQ(text(w, "POPIS"), QStringLiteral("Upravená"));

    // Contract 1 was deleted above and is passed over, so the first row by ID is contract 2, of
    // employee 8.
    smlouvy->goTop();
    // Passing false keeps the fields of the table but leaves out the row's values: numbers read as
    // 0 and texts as empty.
    const RowObject loaded(*smlouvy), empty(*smlouvy, false);
    // Property names match in either case: prac finds the field PRAC.
    EXPECT_EQ(loaded.property(QStringLiteral("prac"))->number(), Decimal(8));
    EXPECT_EQ(empty.property(QStringLiteral("PRAC"))->number(), Decimal(0));
    EXPECT_TRUE(empty.property(QStringLiteral("POPIS"))->text().isEmpty());
    // An unknown name gives no value at all, which differs from the empty value of a field that
    // exists.
    EXPECT_FALSE(empty.property(QStringLiteral("NEEXISTUJE")));
}
