/*
 * Runs the employee and children selections against small PRAC, DETI and OPRAC tables and compares
 * the rows, their order, the subtitle text, the layout name and the exported workbook. Every test
 * starts from the five employees stored in SetUp, each built to be caught or dropped by a
 * different condition. A selection leaves its result in a named work area, PRAC0P for employees
 * and DETIP1 for children, which the tests walk from goTop to eof. The helpers for employees and
 * plain children lists close that area after reading it, so each call starts without the previous
 * result.
 */
#include "employees/lists/children_lists.h"
#include "employees/lists/employee_lists.h"
#include "tests/payroll/run_fixture.h"
#include "tests/platform/xlsx/xlsx_peer.h"

using namespace dufo;
using namespace dufo::employees;

namespace {

// Holds the shared employees. Changing a field here can move a row in or out of several expected
// lists, so check every test before editing a record.
struct Lists : test::RunFixture {
    void SetUp() override
    {
        RunFixture::SetUp();
        put("PRAC", employee(300).with(u"CPRI", Value(QStringLiteral("Čermák"))).with(u"CSTR", Value(Decimal(1)))
                        .with(u"CPOJ", Value(Decimal(11))).with(u"CZDAN", Value(Decimal(0)))
                        .with(u"CNAR", Value(QDate(1980, 5, 17))).with(u"CSTATP", Value(QStringLiteral("SK"))));
        // Stored after 300 though its number is lower, so a list in number order cannot pass
        // merely by keeping the stored order. Its CSTR of 9 against 1 for 300 gives the opposite
        // order by pay centre.
        put("PRAC", employee(100, 3).with(u"CPRI", Value(QStringLiteral("Adámek"))).with(u"CDURC", Value(true))
                        .with(u"CSTR", Value(Decimal(9))).with(u"CZDAN", Value(Decimal(2)))
                        .with(u"CSTATP", Value(QStringLiteral("CZ"))).with(u"CDATZ", Value(QDate(2025, 2, 1))));
        put("PRAC", employee(200).with(u"CPRI", Value(QStringLiteral("Bílá"))).with(u"CVYR", Value(true))
                        .with(u"CDATK", Value(QDate(2024, 12, 31))));
        put("PRAC", employee(250).with(u"AGENTURA", Value(true)));
        put("PRAC", employee(123456));
    }
    // Returns the CCIS values in the order the selection delivers them, so comparisons check both
    // membership and sorting. The close must succeed, which also proves that the result was opened
    // as PRAC0P.
    QList<qint64> numbers(const EmployeeFilter& f)
    {
        QList<qint64> out;
        WorkArea* a = selectEmployees(*s, f);
        EXPECT_NE(a, nullptr);
        for (bool more = a->goTop(); more && !a->eof(); more = a->skip(1))
            out << a->value(u"CCIS")->integer();
        EXPECT_TRUE(s->close(QStringLiteral("PRAC0P")));
        return out;
    }
};

}  // namespace

TEST_F(Lists, SelectionByStatusRefinementDatesAndOrder)
{
    EmployeeFilter f;
    EXPECT_EQ(numbers(f), (QList<qint64>{100, 300}));  // no retired, no agency, nothing above 99999
    f.order = QStringLiteral("CPRI");
    EXPECT_EQ(numbers(f), (QList<qint64>{100, 300}));  // Adámek before Čermák
    // The order by CPRI is still set from the step before, yet sestava 5 wins: 300 has CSTR 1 and
    // 100 has CSTR 9.
    f.sestava = 5;
    EXPECT_EQ(numbers(f), (QList<qint64>{300, 100}));  // by pay centre
    f = {};
    // Each of the three settings lets in one more employee: aktivni 3 the retired 200, bez_agentur
    // false the agency worker 250, and the raised prac2 the number 123456.
    f.aktivni = 3;
    f.bez_agentur = false;
    f.prac2 = 9999999;
    EXPECT_EQ(numbers(f), (QList<qint64>{100, 200, 250, 300, 123456}));
    f.aktivni = 2;
    EXPECT_EQ(numbers(f), (QList<qint64>{200}));

    f = {};
    f.vyber = 7;
    f.stobcan = QStringLiteral("SK");
    EXPECT_EQ(numbers(f), (QList<qint64>{300}));
    // stobcan still holds SK, but 100 with CSTATP CZ is returned, so this choice does not look at
    // it.
    f.vyber = 5;
    EXPECT_EQ(numbers(f), (QList<qint64>{100}));
    f.vyber = 6;
    EXPECT_EQ(numbers(f), (QList<qint64>{300}));

    f = {};
    f.vyber = 2;
    // With qdat 3 the range is tested against the start date: 100 began on 01.02.2025, inside the
    // quarter. The subtitle joins the text of the choice and that of the dates with an ampersand.
    f.qdat = 3;
    f.qdat1 = QDate(2025, 1, 1);
    f.qdat2 = QDate(2025, 3, 31);
    EXPECT_EQ(numbers(f), (QList<qint64>{100}));
    EXPECT_EQ(txpodm(f), QStringLiteral("Smlouvy na dobu určitou & Nastoupili 01.01.2025-31.03.2025"));
    f.vyber = 1;
    f.qdat = 2;  // an empty end date counts as still working
    EXPECT_EQ(numbers(f), (QList<qint64>{100, 300}));
    // Employee 200 is marked retired, so the default status would hide the very row that the end
    // date test looks for. Its CDATK of 31.12.2024 equals qdat2, which shows that the upper bound
    // belongs to the range. The subtitle now has the date part alone, as vyber 1 adds no text.
    f.aktivni = 3;
    f.qdat = 4;
    f.qdat1 = QDate(2024, 12, 1);
    f.qdat2 = QDate(2024, 12, 31);
    EXPECT_EQ(numbers(f), (QList<qint64>{200}));
    EXPECT_EQ(txpodm(f), QStringLiteral("Ukončili 01.12.2024-31.12.2024"));
}

TEST_F(Lists, LayoutOfEachChoice)
{
    EmployeeFilter f;
    const char* expected[] = {"r3prac", "r1prac", "r0prac", "r1prac_adr", "r1pracs", "r1pracn", "r1prac_e"};
    // sestava counts from 1 and the array from 0, hence i - 1; sestava 4, for example, must give
    // expected[3], r1prac_adr.
    for (int i = 1; i <= 7; ++i) {
        f.sestava = i;
        EXPECT_EQ(employeeListLayout(f), QString::fromLatin1(expected[i - 1]));
    }
    // Only the layout of sestava 3 is tried with another status: r0prac under the default aktivni
    // becomes r0pracv once retired employees can be listed.
    f.sestava = 3;
    for (int a : {2, 3}) {
        f.aktivni = a;
        EXPECT_EQ(employeeListLayout(f), QStringLiteral("r0pracv"));
    }
}

TEST_F(Lists, ExportHas25TypedColumnsInNumberOrder)
{
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("prac.xlsx"));
    EmployeeFilter f;
    f.sestava = 5;  // the export ignores the list's order
    const CopyToXlsResult r = exportEmployees(app, *s, f, file);
    ASSERT_TRUE(r.saved);
    // The export must close both its own area and the selection it was made from, or their names
    // would stay occupied in the session.
    EXPECT_FALSE(s->area(QStringLiteral("PRAC_EXP")));
    EXPECT_FALSE(s->area(QStringLiteral("PRAC0P")));

    QByteArray err;
    const QJsonArray rows = test::readWorkbook(file, {}, &err);
    // One header row and employees 100 and 300. This is an assertion because the cell checks below
    // rely on those rows.
    ASSERT_EQ(rows.size(), 3) << err.toStdString();
    QStringList header;
    for (const QJsonValue& c : rows.at(0).toArray())
        header << c.toObject()["v"].toString();
    EXPECT_EQ(header, (QStringList{"CISLO", "PRIJMENI", "JMENO", "TITUL", "POZICE", "DAT_NAR", "RC", "ULICE", "CP",
                                   "PSC", "MESTO", "EMAIL", "TELEFON", "HODINY", "NASTUP", "KONEC", "CPOMERU",
                                   "M_ROZSAH", "POMER", "CPOJ", "POJIST", "PROHL", "POH_SLOZKA", "ST_NAKLADO",
                                   "ST_VYPLATN"}));
    // Cells are addressed by row and column from zero, with the header as row 0. Row 1 is
    // therefore employee 100, and column 21 is PROHL, the 22nd name in the header; inserting a
    // column shifts the checks after it.
    EXPECT_EQ(test::cellAt(rows, 1, 0)["v"].toInt(), 100);
    EXPECT_EQ(test::cellAt(rows, 2, 0)["v"].toInt(), 300);
    EXPECT_EQ(test::cellAt(rows, 1, 0)["t"].toString(), QStringLiteral("n"));
    EXPECT_TRUE(test::cellAt(rows, 2, 5)["d"].toBool());  // birth date as a date
    EXPECT_TRUE(test::cellAt(rows, 2, 5)["v"].toString().startsWith(QStringLiteral("1980-05-17")));
    EXPECT_EQ(test::cellAt(rows, 2, 13)["v"].toDouble(), 8.0);
    EXPECT_EQ(test::cellAt(rows, 1, 21)["v"].toString().trimmed(), QStringLiteral("NE"));   // CZDAN 2
    EXPECT_EQ(test::cellAt(rows, 2, 21)["v"].toString().trimmed(), QStringLiteral("ANO"));  // CZDAN 0
    EXPECT_FALSE(test::cellAt(rows, 2, 20)["v"].toString().trimmed().isEmpty());  // insurer 11's name
    EXPECT_EQ(test::cellAt(rows, 1, 24)["v"].toInt(), 9);
}

TEST_F(Lists, ChildrenListsByPeriodStatusAndCredit)
{
    // Builds one DETI row; from and to are months written as yyyymm, so 202401 is January 2024.
    // All children share one birth date, which leaves the period, spouse flag, amount and employee
    // to decide the outcome.
    auto child = [](qint64 dcis, const char* name, int from, int to, bool spouse = false, int amount = 0) {
        return FieldRow()
            .with(u"DCIS", Value(Decimal(dcis)))
            .with(u"DJME", Value(QString::fromUtf8(name)))
            .with(u"DNAR", Value(QDate(2015, 3, 1)))
            .with(u"DOOD", Value(Decimal(from)))
            .with(u"DODO", Value(Decimal(to)))
            .with(u"DMANZ", Value(spouse))
            .with(u"DCASTKA", Value(Decimal(amount)));
    };
    put("DETI", child(300, "Ema", 202401, 202512, false, 1267));
    put("DETI", child(100, "Manželka", 202001, 209912, true));
    put("DETI", child(200, "Dítě vyřazeného", 202001, 209912, false, 1267));
    put("DETI", child(100, "Ota", 202601, 202612));
    put("DETI", child(0, "Bez pracovníka", 202001, 209912));
    put("DETI", child(300, "", 202001, 209912));  // neither name nor birth number

    auto names = [&](ChildList which, int period) {
        QStringList out;
        WorkArea* a = selectChildren(*s, which, period, QDate(2025, 2, 28));
        EXPECT_NE(a, nullptr);
        for (bool more = a->goTop(); more && !a->eof(); more = a->skip(1))
            out << a->value(u"DJME")->text().trimmed();
        EXPECT_TRUE(s->close(QStringLiteral("DETIP1")));
        return out;
    };
    // Rows come by employee number: 100, 200, 300. Ota is missing because his period starts in
    // 202601, after 202503. The row without an employee and the one without a name appear in none
    // of the lists.
    EXPECT_EQ(names(ChildList::ValidInPeriod, 202503), (QStringList{"Manželka", "Dítě vyřazeného", "Ema"}));
    // Period 0 switches the period test off, so Ota appears as well.
    EXPECT_EQ(names(ChildList::ValidInPeriod, 0), (QStringList{"Manželka", "Ota", "Dítě vyřazeného", "Ema"}));
    // This list leaves out the spouse and the child of retired employee 200. Ota stays in although
    // his period begins after the 28.02.2025 passed as the date.
    EXPECT_EQ(names(ChildList::Current, 0), (QStringList{"Ota", "Ema"}));
    // Ema has an amount of 1267 while Ota has 0. The child of 200 also has 1267, but its employee
    // is retired.
    EXPECT_EQ(names(ChildList::Claimed, 0), (QStringList{"Ema"}));

    WorkArea* a = selectChildren(*s, ChildList::Claimed, 0, QDate(2025, 2, 28));
    ASSERT_NE(a, nullptr);
    // Born on 01.03.2015, Ema is one day short of ten on 28.02.2025. The value is read without
    // goTop, so the selection has to leave the area on its first row.
    EXPECT_EQ(a->value(u"VEK")->integer(), 9);
    EXPECT_TRUE(s->close(QStringLiteral("DETIP1")));
    EXPECT_EQ(ageOn(QDate(2015, 3, 1), QDate(2025, 3, 1)), 10);
    // A birthday on 29 February is not yet reached on 28 February of a common year: 2025 - 2016
    // gives 9, less one.
    EXPECT_EQ(ageOn(QDate(2016, 2, 29), QDate(2025, 2, 28)), 8);
}

TEST_F(Lists, CreditOverviewTakesTheSnapshotsOfTheYear)
{
    put("DETI", FieldRow().with(u"DCIS", Value(Decimal(300))).with(u"DJME", Value(QStringLiteral("Ema")))
                    .with(u"DNAR", Value(QDate(2012, 4, 2))).with(u"DODO", Value(Decimal(202512)))
                    .with(u"PORADI", Value(Decimal(2))).with(u"ZTPP", Value(true)));
    put("DETI", FieldRow().with(u"DCIS", Value(Decimal(300))).with(u"DJME", Value(QStringLiteral("Jan")))
                    .with(u"DNAR", Value(QDate(1995, 1, 1))).with(u"DODO", Value(Decimal(202412))));
    put("DETI", FieldRow().with(u"DCIS", Value(Decimal(200))).with(u"DJME", Value(QStringLiteral("Dítě vyřazeného")))
                    .with(u"DODO", Value(Decimal(202512))).with(u"PORADI", Value(Decimal(1))));
    // The 202412 amount belongs to the year before the requested 202503 and must not reach any
    // month column checked below.
    for (const auto& [period, amount] : {std::pair{202501, 1267}, {202502, 2000}, {202412, 999}})
        put("OPRAC", FieldRow().with(u"COBDZ", Value(Decimal(period))).with(u"CCIS", Value(Decimal(300)))
                         .with(u"CDAN_ZV", Value(Decimal(amount))));

    // Unlike the helper of the children lists, this one leaves DETIP1 open. The test reads the
    // month columns from it afterwards, and the next call has to replace an area that is still
    // open.
    auto rows = [&](const CreditOverviewOptions& o) {
        QStringList out;
        WorkArea* a = selectCreditOverview(*s, 202503, o);
        EXPECT_NE(a, nullptr);
        for (bool more = a->goTop(); more && !a->eof(); more = a->skip(1))
            out << a->value(u"DJME")->text().trimmed();
        return out;
    };
    EXPECT_EQ(rows({}), (QStringList{"Ema", "Jan"}));  // the employee who left in 2024 is not listed
    WorkArea* a = s->area(QStringLiteral("DETIP1"));
    a->goTop();
    EXPECT_EQ(a->value(u"CPRI")->text().trimmed(), QStringLiteral("Čermák"));
    // The month of COBDZ picks the column: 202501 goes to CDAN_ZV01 and 202502 to CDAN_ZV02.
    EXPECT_EQ(a->value(u"CDAN_ZV01")->number(), Decimal(1267));
    EXPECT_EQ(a->value(u"CDAN_ZV02")->number(), Decimal(2000));
    EXPECT_TRUE(a->value(u"CDAN_ZV03")->number().isZero());  // no snapshot
    EXPECT_EQ(a->value(u"POR03")->integer(), 2);
    EXPECT_TRUE(a->value(u"ZTPP03")->logical());
    a->skip(1);
    EXPECT_EQ(a->value(u"POR03")->integer(), 0);  // its credit ended before the period

    CreditOverviewOptions claimed;
    claimed.onlyClaimed = true;
    EXPECT_EQ(rows(claimed), QStringList{"Ema"});
    // A fresh set of options, since Jan is dropped by onlyClaimed and keeping that flag would
    // leave the list empty.
    CreditOverviewOptions born;
    born.bornUpTo = true;
    born.bornYear = 2000;
    EXPECT_EQ(rows(born), QStringList{"Jan"});
    EXPECT_TRUE(s->close(QStringLiteral("DETIP1")));
}
