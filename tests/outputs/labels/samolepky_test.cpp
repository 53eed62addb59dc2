// Address labels: who gets one, which address, the order and the rows of three.

#include "outputs/labels/samolepky.h"
#include "period_rows_fixture.h"
#include "vq_class/print/print_fixture.h"

#include <QDir>

using namespace dufo;
using namespace dufo::testing;

namespace {

// Fills PRAC0 and VYPLATY by hand, has outputs::samolepky_pom build the result set POM from them,
// and compares POM with the labels expected. One row of POM holds three labels side by side, their
// fields told apart by the suffixes 1 to 3. The choice of employees and the order come from fields
// of the panel, which a test sets before the call and which stay in force for its later calls.
// PRAC0 gives the name and address, VYPLATY decides who is considered, so a test that needs the
// two to disagree writes to VYPLATY directly.
class Labels : public PeriodRows {
protected:
    void SetUp() override
    {
        PeriodRows::SetUp();
        prac0 = table("PRAC0", "PRAC", "CCIS");
        vyplaty = cursor("VYPLATY", {{"DPRAC", 'N', 10, 0}, {"DSLM", 'N', 3, 0}, {"DCASTKA", 'N', 12, 2}});
    }
    // An employee of the period with his rows in VYPLATY; `extra` fields of PRAC0.
    void employee(qint64 ccis, const char* cpri, const char* cjme, Named extra = {})
    {
        add(prac0, {{"CCIS", num(ccis)}, {"CPRI", cpri}, {"CJME", cjme}, {"CULI", "Dlouhá"}, {"CULIC", "12"},
                    {"CPSC", num(11000)}, {"COBE", "Praha 1"}});
        // These values land on the row just added, so they override the defaults above: {"CULIC",
        // ""} takes the house number 12 away again.
        for (const auto& [name, value] : extra)
            ASSERT_TRUE(prac0->replace(QString::fromLatin1(name), value)) << name;
        // Two rows per employee, yet the tests expect one label each: the rows of VYPLATY have to
        // be reduced to distinct employees.
        for (int slm : {400, 600})
            add(vyplaty, {{"DPRAC", num(ccis)}, {"DSLM", slm}, {"DCASTKA", num(1000)}});
    }
    QList<QStringList> numbers()
    {
        // A place without an employee reads as 0, so seven employees end with the row 7, 0, 0.
        return rows(session().area("POM"), {"CISLO1", "CISLO2", "CISLO3"});
    }
    WorkArea* prac0 = nullptr;
    WorkArea* vyplaty = nullptr;
};

}  // namespace

TEST(LabelPostcode, FiveDigitsWithABlankAfterTheThird)
{
    // The number is padded to five digits before the blank goes in, so 1234 gives 012 34; 0 stands
    // for no postcode and gives an empty text.
    const std::pair<qint64, const char*> cases[] = {{11000, "110 00"}, {60200, "602 00"}, {1234, "012 34"}, {0, ""}};
    for (const auto& [psc, text] : cases)
        EXPECT_EQ(outputs::pscText(psc), QString::fromUtf8(text)) << psc;
}

TEST_F(Labels, SevenEmployeesFillThreeRowsAcrossAndPrintOnOneSheet)
{
    const char* names[] = {"Adámek", "Bílá", "Cibulka", "Čermák", "Dvořák", "Eliáš", "Fiala"};
    // Added from number 7 (Fiala) down to 1 (Adámek), so the ascending order expected below cannot
    // come from the order of entry.
    for (int i = 0; i < 7; ++i)
        employee(7 - i, names[6 - i], "Jan");
    ASSERT_TRUE(outputs::samolepky_pom(*panel));
    EXPECT_EQ(numbers(), (QList<QStringList>{{"1", "2", "3"}, {"4", "5", "6"}, {"7", "0", "0"}}));
    WorkArea* pom = session().area("POM");
    // value() reads the current row, so the first one is made current before its fields are
    // checked.
    pom->goTop();
    EXPECT_EQ(pom->value(u"JMENO1")->text().trimmed(), QStringLiteral("Adámek Jan"));
    EXPECT_EQ(pom->value(u"ULICE1")->text().trimmed(), QStringLiteral("Dlouhá 12"));
    EXPECT_EQ(pom->value(u"PSC1")->text(), QStringLiteral("110 00"));
    EXPECT_EQ(pom->value(u"MESTO1")->text().trimmed(), QStringLiteral("Praha 1"));

    // The layout prints these two variables as the pay period on each label, so they are set
    // before the run.
    scope.set("dat1", Value(QDate(2025, 3, 1)));
    scope.set("dat2", Value(QDate(2025, 3, 31)));
    auto pages = run("R1SAMOLEPKY", pom);
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 1);
    const QStringList t = pages->pages[0].texts();
    EXPECT_EQ(t.count("Dlouhá 12"), 7) << join(t);
    EXPECT_EQ(t.count("110 00  Praha 1"), 7) << join(t);
    // Three rows have nine places, but the text appears seven times: the two empty places print no
    // period line.
    EXPECT_EQ(t.count("Výplata za 01.03.2025 - 31.03.2025"), 7) << join(t);
    // Texts come out line by line across the sheet: the three names of the first row, then its
    // first street.
    EXPECT_EQ(t.mid(0, 4), (QStringList{"Adámek Jan", "Bílá Jan", "Cibulka Jan", "Dlouhá 12"})) << join(t);
}

TEST_F(Labels, TheTemporaryAddressOnlyWithItsTown)
{
    employee(1, "Malá", "Eva", {{"PRECH_ANO", true}, {"PRECH_ULI", "Krátká 5"}, {"PRECH_PSC", num(60200)},
                                {"PRECH_OBE", "Brno"}});
    // A blank town rejects the temporary address as a whole: the street Krátká 5 is filled in, but
    // the label still shows Dlouhá 12 with the permanent postcode and town.
    employee(2, "Velký", "Petr", {{"PRECH_ANO", true}, {"PRECH_ULI", "Krátká 5"}, {"PRECH_OBE", "  "}});
    // Here the town is filled in but PRECH_ANO is false, so the permanent address stays; without a
    // house number the street stands alone.
    employee(3, "Nový", "Ivan", {{"PRECH_ANO", false}, {"PRECH_OBE", "Brno"}, {"CULIC", ""}});
    ASSERT_TRUE(outputs::samolepky_pom(*panel));
    EXPECT_EQ(rows(session().area("POM"), {"ULICE1", "PSC1", "MESTO1", "ULICE2", "PSC2", "MESTO2", "ULICE3", "MESTO3"}),
              (QList<QStringList>{{"Krátká 5", "602 00", "Brno", "Dlouhá 12", "110 00", "Praha 1", "Dlouhá", "Praha 1"}}));
}

TEST_F(Labels, RangePayCentreAndPayslipsByMailLeaveEmployeesOut)
{
    employee(1, "A", "a", {{"CSTR", 2}});
    employee(2, "B", "b", {{"CSTR", 1}, {"PASKY_EML", true}, {"EMAIL", "b@firma.cz"}});
    employee(3, "C", "c", {{"CSTR", 1}, {"PASKY_EML", true}, {"EMAIL", "   "}});
    employee(4, "D", "d", {{"CSTR", 1}, {"PASKY_EML", true}, {"EMAIL", "a@x.cz, b@y.cz"}});
    employee(5, "E", "e", {{"CSTR", 1}, {"PASKY_EML", false}, {"EMAIL", "e@firma.cz"}});
    // ten-digit numbers keep their number on the label
    employee(1234567890, "F", "f", {{"CSTR", 1}});
    employee(9999999999LL, "G", "g", {{"CSTR", 1}});
    ASSERT_TRUE(outputs::samolepky_pom(*panel));
    EXPECT_EQ(numbers(), (QList<QStringList>{{"1", "2", "3"}, {"4", "5", "1234567890"}, {"9999999999", "0", "0"}}));

    // Each setting drops someone else: the upper limit is one below 9999999999, qstr drops
    // employee 1 of centre 2, and tisk_bez_eml drops employee 2, who has a single mail address.
    panel->prac2 = 9999999998LL;
    panel->qstr = 1;
    panel->tisk_bez_eml = true;
    // Mail goes to one plain address only: whom the mail passes over gets a label.
    ASSERT_TRUE(outputs::samolepky_pom(*panel));
    EXPECT_EQ(numbers(), (QList<QStringList>{{"3", "4", "5"}, {"1234567890", "0", "0"}}));
    // Both ends of the range belong to it, and the centre and mail settings from above still
    // apply.
    panel->prac1 = 3;
    panel->prac2 = 4;
    ASSERT_TRUE(outputs::samolepky_pom(*panel));
    EXPECT_EQ(numbers(), (QList<QStringList>{{"3", "4", "0"}}));
    // Employees left out by the settings cause no message, unlike those missing from PRAC0.
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(Labels, AnEmployeeMissingFromTheRecordsIsNamedAndSkipped)
{
    employee(1, "A", "a");
    // A row in VYPLATY without a record in PRAC0: the output still succeeds, with one message for
    // the number.
    add(vyplaty, {{"DPRAC", num(8)}, {"DSLM", 400}, {"DCASTKA", num(1)}});
    ASSERT_TRUE(outputs::samolepky_pom(*panel));
    EXPECT_EQ(numbers(), (QList<QStringList>{{"1", "0", "0"}}));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].box.text, QStringLiteral("Pracovník číslo 8 nebude vytištěn."));
    EXPECT_EQ(dialogs.messages()[0].box.icon, ui::Icon::Information);
}

TEST_F(Labels, SortsByNameAndByPayCentre)
{
    employee(1, "Čermák", "Jan", {{"CSTR", 2}});
    employee(2, "Cibulka", "Jan", {{"CSTR", 1}});
    employee(3, "Chalupa", "Jan", {{"CSTR", 2}});
    employee(4, "Hrubý", "Jan", {{"CSTR", 1}});
    // 1 sorts by number and 2 by name; 3 and 4 put centre 1 (employees 2 and 4) before centre 2 (1
    // and 3).
    const std::pair<int, QStringList> cases[] = {{1, {"1", "2", "3", "4"}},
                                                 {2, {"2", "1", "4", "3"}},  // c < č < h < ch
                                                 {3, {"2", "4", "1", "3"}},
                                                 {4, {"2", "4", "1", "3"}}};
    for (const auto& [trideni, order] : cases) {
        panel->trideni = trideni;
        ASSERT_TRUE(outputs::samolepky_pom(*panel));
        QStringList got;
        for (const QStringList& r : numbers())
            got << r;
        // Four employees take two rows, so two zeros from the empty places have to go before
        // comparing.
        got.removeAll("0");
        EXPECT_EQ(got, order) << trideni;
    }
}

TEST_F(Labels, TheUsersOwnLayoutWhenItIsThere)
{
    test::FakeOutput output;
    app.reportOutput = &output;
    QDir(dir.path()).mkpath("PRAC");
    app.searchPath = {dir.path() + "/PRAC"};
    EXPECT_EQ(outputs::samolepkyLayout(app), "R1SAMOLEPKY");
    QFile f(dir.path() + "/PRAC/samolepky.json");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The content plays no part here: the presence of the file in the search path changes the name
    // returned.
    f.write("{}");
    f.close();
    EXPECT_EQ(outputs::samolepkyLayout(app), "SAMOLEPKY");
    // The output is local to this test, so app must let go of the pointer before it is destroyed.
    app.reportOutput = nullptr;
}

TEST_F(Labels, TheSortByNameFollowsThePanelsOrder)
{
    employee(1, "Adámek", "Jan");
    employee(2, "Bílá", "Eva");
    // The VYPLATY from SetUp has no PORADI, so it is closed and made anew; the employees' records
    // in PRAC0 stay.
    EXPECT_TRUE(session().close("VYPLATY"));
    vyplaty = cursor("VYPLATY", {{"DPRAC", 'N', 10, 0}, {"PORADI", 'N', 10, 0}});
    // PORADI runs against the alphabet: Adámek gets 2 and Bílá 1, so the result 2, 1 shows that
    // the stored place decides, not the surname.
    add(vyplaty, {{"DPRAC", num(1)}, {"PORADI", num(2)}});
    add(vyplaty, {{"DPRAC", num(2)}, {"PORADI", num(1)}});
    panel->trideni = 2;
    ASSERT_TRUE(outputs::samolepky_pom(*panel));
    EXPECT_EQ(numbers(), (QList<QStringList>{{"2", "1", "0"}}));
}
