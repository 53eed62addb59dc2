// The employee register's table work and rules: the number proposal, the display texts, the
// retirement's rows, the standing components into the month, the birth number, the corrections
// before a save and the card printout's result set.
#include "employees/card/card_print.h"
#include "employees/card/card_rules.h"
#include "employees/list/employee_list.h"
#include "platform/table/engine/workarea.h"

#include "employees_fixture.h"

using namespace dufo;
using namespace dufo::employees;
using dufo::test::num;

namespace {

// The session is taken from app only after make has run. Rows written by employee and company go
// in through separate table handles, so tests add them before open, or close and reopen the area
// as the printout test does.
struct EmployeeRules : ::testing::Test {
    test::EmployeeCompany company;
    AppState& app = company.app;
    DataSession* s = nullptr;

    void SetUp() override
    {
        company.make();
        s = &app.vq->session();
    }
    WorkArea* open(const char* alias)
    {
        const QString a = QString::fromLatin1(alias);
        EXPECT_TRUE(vquse(app, a, a));
        return s->area(a);
    }
    // Insurer 11 is one that the generated POJ table knows; the tests use 55 as a code it does not
    // know.
    void employee(qint64 ccis, const char* surname, bool retired = false, int cpoj = 11)
    {
        company.append("PRAC", {{"CCIS", num(ccis)}, {"CPRI", Value(QString::fromUtf8(surname))},
                                {"CJME", Value(QStringLiteral("Eva"))}, {"CVYR", Value(retired)}, {"CPOJ", num(cpoj)}});
    }
};

// An empty register gives 0, which means no proposal. The next number is the highest plus one up
// to 99999; once 99999 or more is in use there is nothing left to propose, so the result is 0
// again.
TEST(NewNumber, ProposalFromTheHighestNumber)
{
    const std::pair<std::optional<qint64>, qint64> cases[] = {
        {std::nullopt, 0}, {1, 2}, {99997, 99998}, {99998, 99999}, {99999, 0}, {123456, 0}};
    for (const auto& [highest, proposal] : cases)
        EXPECT_EQ(navrhCisla(highest), proposal) << (highest ? *highest : -1);
}

TEST_F(EmployeeRules, HighestNumberCountsRetiredRowsButNotDeletedOnesAndKeepsTheFilter)
{
    employee(12, "Malá");
    employee(40, "Velký", true);
    employee(90, "Smazaný");
    // Three rows are set against each other: 90 is the highest but gets deleted, 40 is retired and
    // hidden by the filter, and 12 is all the filter shows. The answer must be 40, which means
    // looking past the filter but not at deleted rows.
    WorkArea* prac = open("PRAC");
    prac->goTop();
    while (!prac->eof() && prac->value(u"CCIS")->integer() != 90)
        prac->skip(1);
    ASSERT_TRUE(prac->deleteRecord());
    prac->setFilter([](WorkArea& a) { return !a.value(u"CVYR")->logical(); });
    prac->goTop();
    // The search has to move through the table, so the position is noted to show that it is
    // restored along with the filter.
    const qint64 at = prac->recno();
    EXPECT_EQ(nejvyssiCislo(*prac), 40);
    EXPECT_EQ(prac->recno(), at);
    prac->goTop();
    EXPECT_EQ(prac->value(u"CCIS")->integer(), 12);
    prac->skip(1);
    EXPECT_NE(prac->value(u"CCIS")->integer(), 40) << "the filter still hides the retired row";
}

TEST_F(EmployeeRules, DisplayTextsFollowTypeDeclarationAndInsurer)
{
    employee(1, "Malá", false, 11);
    // CPOM_TX starts with a text that does not fit type 3, so the refresh must overwrite an old
    // text and not merely fill empty ones.
    company.append("PRAC", {{"CCIS", num(2)}, {"CPOM", num(3)}, {"CZDAN", num(1)}, {"CPOJ", num(55)},
                            {"CPOM_TX", Value(QStringLiteral("HLAVNÍ"))}});
    employee(3, "Malý", false, 11);  // the insurer of an earlier row again
    employee(4, "Smazaný", false, 11);
    WorkArea* prac = open("PRAC");
    WorkArea* poj = open("POJ");
    prac->goTop();
    while (!prac->eof() && prac->value(u"CCIS")->integer() != 4)
        prac->skip(1);
    ASSERT_TRUE(prac->deleteRecord());
    ASSERT_TRUE(obnovTexty(*prac, *poj));
    EXPECT_EQ(company.rowsOf("PRAC", "CCIS", 1, "CPOJ_TX").value(0).text().trimmed(), QStringLiteral("VZP ČR"));
    EXPECT_EQ(company.rowsOf("PRAC", "CCIS", 3, "CPOJ_TX").value(0).text().trimmed(), QStringLiteral("VZP ČR"));
    // The tax code reads the other way round from what one might expect: 0 stands for a signed
    // declaration and 1 for none.
    EXPECT_EQ(company.rowsOf("PRAC", "CCIS", 1, "CZDAN_TX").value(0).text().trimmed(), QStringLiteral("ANO-prohl"));
    EXPECT_EQ(company.rowsOf("PRAC", "CCIS", 1, "CPOM_TX").value(0).text().trimmed(), QStringLiteral("HLAVNÍ"));
    EXPECT_EQ(company.rowsOf("PRAC", "CCIS", 2, "CPOJ_TX").value(0).text().trimmed(), QStringLiteral("???"));
    EXPECT_EQ(company.rowsOf("PRAC", "CCIS", 2, "CZDAN_TX").value(0).text().trimmed(), QStringLiteral("NE-prohl"));
    EXPECT_EQ(company.rowsOf("PRAC", "CCIS", 2, "CPOM_TX").value(0).text().trimmed(), QStringLiteral("D.PROV.PR."));
    // rowsOf passes over deleted rows, so the deleted employee has to be looked up by going
    // through the records directly.
    auto t = company.table("PRAC");
    const int ccis = t->fieldIndex(u"CCIS"), tx = t->fieldIndex(u"CPOJ_TX");
    for (std::uint32_t r = 1; r <= t->recordCount(); ++r)
        if (t->value(r, ccis)->integer() == 4)
            EXPECT_TRUE(t->value(r, tx)->text().trimmed().isEmpty()) << "a deleted row is left alone";
}

// A buffered edit of a row's code counts: the text follows the edited code, and both are stored.
TEST_F(EmployeeRules, DisplayTextsFollowBufferedCodes)
{
    employee(1, "Malá", false, 11);
    employee(2, "Velký", false, 11);
    WorkArea* prac = open("PRAC");
    WorkArea* poj = open("POJ");
    // With row buffering the replaced code stays in memory until the row is written, so a refresh
    // that read only the stored table would still see insurer 11.
    ASSERT_TRUE(prac->setBuffering(Buffering::OptimisticRow));
    prac->goTop();
    while (!prac->eof() && prac->value(u"CCIS")->integer() != 2)
        prac->skip(1);
    ASSERT_TRUE(prac->replace(u"CPOJ", num(55)));
    ASSERT_TRUE(obnovTexty(*prac, *poj));
    // The refresh must leave no edit pending; the two checks on employee 2 then read the code and
    // its text through a separate handle to show that both were stored.
    EXPECT_FALSE(prac->hasChanges());
    EXPECT_EQ(company.rowsOf("PRAC", "CCIS", 1, "CPOJ_TX").value(0).text().trimmed(), QStringLiteral("VZP ČR"));
    EXPECT_EQ(company.rowsOf("PRAC", "CCIS", 2, "CPOJ").value(0).integer(), 55);
    EXPECT_EQ(company.rowsOf("PRAC", "CCIS", 2, "CPOJ_TX").value(0).text().trimmed(), QStringLiteral("???"));
}

// The retirement removes the standing components only; the deductions stay valid while the
// leaving month is open and become invalid once it is closed; the month's wage rows stay.
TEST_F(EmployeeRules, RetirementKeepsDeductionsAndWageRows)
{
    // Both employees get the same three rows, so each call also shows that the other employee's
    // rows are left alone.
    for (qint64 n : {5, 6}) {
        employee(n, "Malá");
        company.append("ZALDATA", {{"DPRAC", num(n)}, {"DSLM", num(100)}, {"DCENA", num(30000)}});
        company.append("TRVDATA", {{"DPRAC", num(n)}, {"DSLM", num(751)}, {"TRV_ID", Value(QStringLiteral("T_a%1").arg(n))}});
        company.append("MESDATA", {{"DPRAC", num(n)}, {"DSLM", num(100)}, {"DCASTKA", num(30000)}});
    }
    RetiredRows done;
    // Leaving within the open period 2025/03.
    ASSERT_TRUE(vyraditRadky(app, *s, 5, QDate(2025, 3, 20), 202503, &done));
    EXPECT_EQ(done.standing, 1);
    EXPECT_EQ(done.invalid, 0);
    EXPECT_TRUE(company.rowsOf("ZALDATA", "DPRAC", 5, "DSLM").isEmpty());
    EXPECT_EQ(company.rowsOf("ZALDATA", "DPRAC", 6, "DSLM").size(), 1);
    EXPECT_EQ(company.rowsOf("TRVDATA", "DPRAC", 5, "NEPLAT"), QList<Value>{Value(false)});
    EXPECT_EQ(company.rowsOf("MESDATA", "DPRAC", 5, "DCASTKA").size(), 1);
    EXPECT_EQ(s->area(QStringLiteral("ZALDATA")), nullptr) << "opened for the work and closed again";

    // Leaving in February, a closed month: the deductions are marked invalid, not deleted.
    ASSERT_TRUE(vyraditRadky(app, *s, 6, QDate(2025, 2, 28), 202503, &done));
    EXPECT_EQ(done.invalid, 1);
    EXPECT_EQ(company.rowsOf("TRVDATA", "DPRAC", 6, "NEPLAT"), QList<Value>{Value(true)});
    EXPECT_EQ(company.rowsOf("TRVDATA", "DPRAC", 5, "NEPLAT"), QList<Value>{Value(false)});
    EXPECT_EQ(company.rowsOf("MESDATA", "DPRAC", 6, "DCASTKA").size(), 1);
}

// The month's existing rows are thrown away and rebuilt from ZALDATA, so the 110 row with 999 must
// disappear even though no standing component replaces it.
TEST_F(EmployeeRules, StandingComponentsReplaceTheMonth)
{
    employee(5, "Malá");
    employee(6, "Velký", true);
    company.append("MESDATA", {{"DPRAC", num(5)}, {"DSLM", num(110)}, {"DCASTKA", num(999)}});
    company.append("ZALDATA", {{"DPRAC", num(5)}, {"DSLM", num(100)}, {"DCENA", num(500)}, {"DDNU", num(3)},
                               {"DATOD", Value(QDate(2025, 1, 1))}});
    company.append("ZALDATA", {{"DPRAC", num(6)}, {"DSLM", num(330)}, {"DCASTKA", num(1200)}, {"DDNU", num(2)}});
    open("DOD");
    ASSERT_TRUE(stalDoMesicnich(app, *s));
    EXPECT_EQ(company.rowsOf("MESDATA", "DPRAC", 5, "DSLM"), QList<Value>{num(100)});
    EXPECT_EQ(company.rowsOf("MESDATA", "DPRAC", 5, "DCASTKA").value(0).number(), Decimal(500));
    // Component 100 takes its amount from DCENA, 500, and its days from the month and not from the
    // row: March 2025 has 21 days from Monday to Friday, against the 3 stored in ZALDATA.
    EXPECT_EQ(company.rowsOf("MESDATA", "DPRAC", 5, "DDNU").value(0).number(), Decimal(21));
    EXPECT_FALSE(company.rowsOf("MESDATA", "DPRAC", 5, "DATOD").value(0).date().isValid());
    // A component of another kind keeps its amount and days; a retired employee's rows come too.
    EXPECT_EQ(company.rowsOf("MESDATA", "DPRAC", 6, "DCASTKA").value(0).number(), Decimal(1200));
    EXPECT_EQ(company.rowsOf("MESDATA", "DPRAC", 6, "DDNU").value(0).number(), Decimal(2));
    // recordCount includes rows that are only marked as deleted, so a count of 2 shows that the
    // old row was physically removed.
    EXPECT_EQ(company.table("MESDATA")->recordCount(), 2u) << "the old rows are gone for good";
}

// The number starts with year, month and day, and 50 is added to the month for a woman: 5 March
// 1985 gives 850305 or 855305. A given sex decides; without one the ending of the surname does, in
// upper or lower case, so "Nováková" with M is still 850305.
TEST(BirthNumber, StartFromTheDateAndTheSex)
{
    const QDate d(1985, 3, 5);
    const struct {
        const char* surname;
        const char* sex;
        const char* start;
    } cases[] = {{"Novák", "", "850305/"},   {"Nováková", "", "855305/"}, {"NOVÁKOVÁ", "", "855305/"},
                 {"Hrdá", "M", "850305/"},   {"Smith", "Z", "855305/"},   {"Nováková", "M", "850305/"}};
    for (const auto& c : cases)
        EXPECT_EQ(zacatekRodnehoCisla(d, QString::fromUtf8(c.surname), QString::fromLatin1(c.sex)), QString::fromLatin1(c.start))
            << c.surname << " " << c.sex;
    // The addition also holds for two-digit months: 12 + 50 = 62.
    EXPECT_EQ(zacatekRodnehoCisla(QDate(2001, 12, 31), QStringLiteral("Malá"), {}), QStringLiteral("016231/"));
    EXPECT_TRUE(zacatekRodnehoCisla(QDate(), QStringLiteral("Malá"), {}).isEmpty());
}

TEST(EmploymentType, OptionsAndEnabledBoxes)
{
    // Each option must come back from its type unchanged, so no two options may share a type.
    // Options 10 and 11 give types 10 and 9, so number and option are not simply equal.
    for (int option = 1; option <= 11; ++option)
        EXPECT_EQ(moznostZTypu(typZMoznosti(option)), option);
    EXPECT_EQ(typZMoznosti(10), 10);
    EXPECT_EQ(typZMoznosti(11), 9);
    EXPECT_FALSE(povoleniTypu(0).hlavniPomer);
    EXPECT_TRUE(povoleniTypu(4).hlavniPomer);
    EXPECT_TRUE(povoleniTypu(8).malyRozsah);
    EXPECT_FALSE(povoleniTypu(4).malyRozsah);
    EXPECT_TRUE(povoleniTypu(10).zahranici);
    EXPECT_TRUE(povoleniTypu(3).kodDpp);
}

// Every row starts with all three flags set, so the test shows which ones a type is allowed to
// keep: small scope for types 4 and 2, the two insurance flags for 7 and 10, and none for 0.
TEST_F(EmployeeRules, CorrectionsBeforeSaveByType)
{
    const struct {
        int cpom;
        bool small, social;
    } cases[] = {{4, true, false}, {0, false, false}, {7, false, true}, {2, true, false}, {10, false, true}};
    qint64 n = 1;
    for (const auto& c : cases)
        company.append("PRAC", {{"CCIS", num(n++)}, {"CPOM", num(c.cpom)}, {"M_ROZSAH", Value(true)},
                                {"CPOM_SP", Value(true)}, {"CPOM_ZP", Value(true)}});
    WorkArea* prac = open("PRAC");
    n = 1;
    // Only the first row gets a note to store. The correction must leave the record pointer where
    // it is, or this loop would miss rows.
    for (prac->goTop(); !prac->eof(); prac->skip(1))
        ASSERT_TRUE(opravyPredUlozenim(*prac, n++ == 1 ? QStringLiteral("změna adresy") : QString()));
    n = 1;
    for (const auto& c : cases) {
        EXPECT_EQ(company.rowsOf("PRAC", "CCIS", n, "M_ROZSAH").value(0).logical(), c.small) << c.cpom;
        EXPECT_EQ(company.rowsOf("PRAC", "CCIS", n, "CPOM_SP").value(0).logical(), c.social) << c.cpom;
        EXPECT_EQ(company.rowsOf("PRAC", "CCIS", n, "CPOM_ZP").value(0).logical(), c.social) << c.cpom;
        ++n;
    }
    EXPECT_EQ(company.rowsOf("PRAC", "CCIS", 1, "TXT_DOCH").value(0).text().trimmed(), QStringLiteral("změna adresy"));
}

TEST_F(EmployeeRules, CardPrintoutRows)
{
    employee(5, "Malá");
    open("DETI");
    open("TRVDATA");
    open("ZALDATA");
    open("SLM");
    // Nothing to print: one blank row.
    WorkArea* t = naplnTiskPrac1(*s, 5, true);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->recordCount(), 1u);

    company.append("DETI", {{"DCIS", num(5)}, {"DMANZ", Value(true)}, {"DJME", Value(QStringLiteral("Petr Malý"))}});
    company.append("DETI", {{"DCIS", num(5)}, {"DJME", Value(QStringLiteral("Anna"))}, {"DNAR", Value(QDate(2015, 4, 1))},
                            {"DOOD", num(202501)}, {"DODO", num(202512)}});
    // A row with neither a name nor a date must not appear as a blank line on the card.
    company.append("DETI", {{"DCIS", num(5)}});  // nothing in it: left out
    company.append("DETI", {{"DCIS", num(6)}, {"DJME", Value(QStringLiteral("Cizí"))}});
    company.append("TRVDATA", {{"DPRAC", num(5)}, {"DSLM", num(100)}, {"POPIS", Value(QStringLiteral("Půjčka"))},
                               {"DCASTKA", num(1500)}});
    company.append("ZALDATA", {{"DPRAC", num(5)}, {"DSLM", num(100)}, {"DCENA", num(30000)}, {"DCASTKA", num(30000)}});
    // The rows were appended through other handles, so the areas are closed and opened again to
    // make the session read the tables afresh.
    EXPECT_TRUE(s->close(QStringLiteral("DETI")));
    EXPECT_TRUE(s->close(QStringLiteral("TRVDATA")));
    EXPECT_TRUE(s->close(QStringLiteral("ZALDATA")));
    open("DETI");
    open("TRVDATA");
    open("ZALDATA");
    // The result set is filled anew by each call; take the pointer returned here and not the
    // earlier one.
    t = naplnTiskPrac1(*s, 5, true);
    ASSERT_TRUE(t);
    QStringList rows;
    for (t->goTop(); !t->eof(); t->skip(1))
        rows << (t->value(u"TYP")->text().trimmed() + u'|' + t->value(u"JMENO")->text().trimmed() + u'|' +
                 t->value(u"DCASTKA")->text().trimmed());
    // The child comes before the spouse although the spouse was stored first. Each block of
    // components has its own heading row and an empty row stands between the blocks. The deduction
    // prints its own POPIS, while the standing component has none and shows the name of component
    // 100.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Dítě|Anna|"), QStringLiteral("Manžel(ka)|Petr Malý|"),
                                 QStringLiteral("|popis/složka mzdy|Částka"), QStringLiteral("TR.SRÁŽKY|Půjčka  (M)|1500.00"),
                                 QStringLiteral("||"), QStringLiteral("|popis/složka mzdy|Částka"),
                                 QStringLiteral("ST.SRÁŽKY|Měsíční mzda  (M)|30000.00")}));
    // Without SL_ANO only the people.
    t = naplnTiskPrac1(*s, 5, false);
    // The two people are the child and the spouse; the headings and the separating row go away
    // together with the components.
    EXPECT_EQ(t->recordCount(), 2u);
}

}  // namespace
