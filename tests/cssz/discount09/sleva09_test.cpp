// The 2009 extraordinary discount list of a small period: the discount of a person's qualifying
// total, which employments count towards it, where it is claimed, the refusal before 2009, the
// spreadsheet export read back, and the layout R_SLEVASP rendered from the list.
// DUFO_LAYOUT_PNG=<folder> writes its page.

#include "cssz/discount09/sleva09.h"
#include "platform/report/render.h"
#include "platform/report/runner.h"
#include "tests/outputs/panel_fixture.h"
#include "tests/platform/report/layout_run_fixture.h"

#include <QProcess>

using namespace dufo;
using namespace dufo::cssz;
using test::money;

namespace {

// Keeps two records per employee, because the list takes some facts from the state of the period
// and others from the current PRAC. A test picks a period, adds people with person() and compares
// the result of slevy().
struct Sleva09List : test::PanelFixture {
    WorkArea* prac = nullptr;

    void SetUp() override
    {
        PanelFixture::SetUp();
        prac = table("PRAC", "PRAC", "CCIS");
        period(200909);
    }
    // An employee as of the period and now (PRAC0 and PRAC), with his base 497 of the period.
    void person(qint64 ccis, const char* cpri, const char* base, std::initializer_list<std::pair<const char*, Value>> more = {},
                std::initializer_list<std::pair<const char*, Value>> now = {})
    {
        // The extra fields in more go to the period's record, those in now only to the PRAC row
        // built below. A test can therefore make the two records disagree.
        employee(ccis, cpri, "Jan", more);
        FieldRow r = FieldRow().with(u"CCIS", Value(Decimal(ccis))).with(u"CPRI", Value(QString::fromUtf8(cpri)));
        for (const auto& [name, value] : now)
            r.with(QString::fromLatin1(name), value);
        ASSERT_TRUE(appendRow(*prac, r));
        // An empty base adds no pay rows at all, which differs from rows with a zero amount: such
        // a person can be absent from the list.
        if (*base) {
            row(ccis, 400, money(base));
            row(ccis, 497, money(base));
        }
    }
    // Switches the period, recalculates and gives each row as text in the column order named here:
    // main number, own number, own base, qualifying total, difference, discount, whether it is
    // claimed, and the claimed amount. A failed calculation gives an empty list, so the comparison
    // fails without touching a null cursor.
    QStringList slevy(int obdobi)
    {
        period(obdobi);
        WorkArea* s = vypocet_slevy(*panel);
        EXPECT_TRUE(s) << session().lastError().toStdString();
        return s ? rowsOf(*s, {"CCISH", "PRAC", "ZAKLS", "CELK_ZAKL", "ROZDIL", "SLEVA", "UPLATNIT", "UPLATNENO"}) : QStringList{};
    }
};

TEST(Sleva09, theDiscountOfAQualifyingTotal)
{
    // Columns are total, difference and discount. The difference is what the total lacks to 27100,
    // and the discounts match 3.3 % of it rounded up: 20000 leaves 7100, 3.3 % is 234.3, so 235.
    // For 1000 that would be 861.3, but 250 is expected, a quarter of the total. Pairs such as
    // 27099.40 and 27099.60 show the total being rounded to whole crowns first, leaving 1 and 0.
    const char* cases[][3] = {{"20000", "7100", "235"},   {"15000", "12100", "400"}, {"1000", "26100", "250"},
                              {"27100", "0", "0"},        {"30000", "0", "0"},       {"27099.40", "1", "1"},
                              {"27099.60", "0", "0"},     {"26100", "1000", "33"},   {"0", "27100", "0"}};
    for (const auto& c : cases) {
        const Sleva09 s = sleva09(money(c[0]));
        EXPECT_EQ(s.rozdil, money(c[1])) << c[0];
        EXPECT_EQ(s.sleva, money(c[2])) << c[0];
    }
}

TEST_F(Sleva09List, whoCountsAndWhereItIsClaimed)
{
    // A main employment with a further one; a further one of small scope; a further one whose
    // current record forbids the discount; a main one of kind 3; a start on the second day; an
    // agency worker with and one without rows; one who left before the period.
    person(1, "Adam", "15000");
    // CCISH points to the main employment 1, so the two bases are joined: 15000 + 5000 = 20000 on
    // the main row, while this row gets zeros and claims nothing.
    person(2, "Adam", "5000", {{"CCISH", Value(Decimal(1))}, {"CPOM", Value(Decimal(1))}});
    person(3, "Bureš", "15000");
    // Small scope keeps the 5000 out of the sum, so the main row stays at 15000 and its discount
    // at 400.
    person(4, "Bureš", "5000", {{"CCISH", Value(Decimal(3))}, {"CPOM", Value(Decimal(1))}, {"M_ROZSAH", Value(true)}});
    person(5, "Cibulka", "15000");
    // The ban is given in the last argument, so only the current PRAC row has it. It still takes
    // the 5000 out, as 200909 is later than its start 200901.
    person(6, "Cibulka", "5000", {{"CCISH", Value(Decimal(5))}, {"CPOM", Value(Decimal(1))}},
           {{"SP09_NE", Value(true)}, {"SP09_OBD", Value(Decimal(200901))}});
    person(7, "Dušek", "4000", {{"CPOM", Value(Decimal(3))}});
    // Employment must cover the first day of the month: from 2 September the 235 is worked out but
    // not claimed, from 1 September it is.
    person(8, "Fiala", "20000", {{"CDATZ", Value(QDate(2009, 9, 2))}});
    person(9, "Gregor", "20000", {{"CDATZ", Value(QDate(2009, 9, 1))}});
    person(10, "Hora", "20000", {{"AGENTURA", Value(true)}});
    person(11, "Hrubý", "", {{"AGENTURA", Value(true)}});
    person(12, "Janda", "", {{"CVYR", Value(true)}, {"CDATK", Value(QDate(2009, 8, 31))}});
    // Numbers 11 and 12 are missing because they have no pay rows. Number 7 is listed with its
    // base of 4000, yet none of it qualifies, so the difference is the full 27100 and the discount
    // 0.
    EXPECT_EQ(slevy(200909), (QStringList{"1|1|15000|20000|7100|235|true|235", "1|2|5000|0|0|0|false|0",
                                          "3|3|15000|15000|12100|400|true|400", "3|4|5000|0|0|0|false|0",
                                          "5|5|15000|15000|12100|400|true|400", "5|6|5000|0|0|0|false|0",
                                          "7|7|4000|0|27100|0|false|0", "8|8|20000|20000|7100|235|false|0",
                                          "9|9|20000|20000|7100|235|true|235", "10|10|20000|20000|7100|235|true|235"}));
    WorkArea* s = session().area("SLEVY");
    ASSERT_TRUE(s && s->goTop());
    // Picks rows 5 and 6 of the list, the Cibulka pair, to show that the ban and its starting
    // period are printed beside the further employment only.
    EXPECT_EQ(rowsOf(*s, {"JMENO", "POMER_TX", "SP_NE", "SP_NE_OD"}).mid(4, 2),
              (QStringList{"Cibulka Jan|HLAVNÍ|false|0", "Cibulka Jan|DALŠÍ|true|200901"}));
}

TEST_F(Sleva09List, theBanFromAPeriodAndTheEndDates)
{
    person(1, "Adam", "10000", {{"SP09_NE", Value(true)}, {"SP09_OBD", Value(Decimal(200909))}});
    // The end dates are given only in the current record, around the two limits that matter: 31
    // August, 1 September and 30 September.
    person(2, "Beneš", "20000", {}, {{"CDATK", Value(QDate(2009, 8, 31))}});
    person(3, "Cach", "20000", {}, {{"CDATK", Value(QDate(2009, 9, 1))}});
    person(4, "Doubek", "20000", {}, {{"CDATK", Value(QDate(2009, 9, 30))}});
    // August: the ban does not apply yet; an end on the period's last day cancels the claim
    EXPECT_EQ(slevy(200908), (QStringList{"1|1|10000|10000|17100|565|true|565", "2|2|20000|20000|7100|235|false|0",
                                          "3|3|20000|20000|7100|235|true|235", "4|4|20000|20000|7100|235|true|235"}));
    // July: an end by 31.08.2009 cancels the claim, 01.09.2009 does not
    EXPECT_EQ(slevy(200907).mid(1, 2), (QStringList{"2|2|20000|20000|7100|235|false|0", "3|3|20000|20000|7100|235|true|235"}));
    // September: the ban applies; an end on the period's last day cancels
    EXPECT_EQ(slevy(200909), (QStringList{"1|1|10000|0|27100|0|true|0", "2|2|20000|20000|7100|235|false|0",
                                          "3|3|20000|20000|7100|235|false|0", "4|4|20000|20000|7100|235|false|0"}));
}

// The second argument of t0sp_sleva() selects the output: false prints, true exports to a
// spreadsheet. One test walks through both, with the refused period between them.
TEST_F(Sleva09List, printRefusalAndExport)
{
    person(1, "Adam", "15000");
    person(2, "Adam", "5000", {{"CCISH", Value(Decimal(1))}, {"CPOM", Value(Decimal(1))}});
    t0sp_sleva(*panel, false);
    ASSERT_EQ(printing.jobs.size(), 1);
    EXPECT_EQ(printing.jobs[0].layout, "R_SLEVASP");
    EXPECT_EQ(printing.jobs[0].rows.size(), 2u);
    // The working cursor must be closed after printing, so that the next run can create it again.
    EXPECT_FALSE(session().area("SLEVY"));

    period(200812);
    t0sp_sleva(*panel, false);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Mimořádná sleva se poskytuje jen od ledna 2009."));
    // The job count still stands at 1 from the first run, so the refused period printed nothing.
    EXPECT_EQ(printing.jobs.size(), 1);

    period(200909);
    const QString file = dir.filePath("sleva.xlsx");
    // Replaces the file question with a fixed answer; the three texts it is given do not matter
    // here.
    panel->chooseFile = [&](const QString&, const QString&, const QString&) { return file; };
    t0sp_sleva(*panel, true);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Data byla uložena do souboru ") + file + ".");
    QProcess py;
    // Reads the file back with a separate library, so the check does not lean on the writer's own
    // idea of the format. Empty cells are printed as nothing, which keeps the column positions.
    py.start("/usr/bin/python3", {"-c", "import openpyxl,sys\nws=openpyxl.load_workbook(sys.argv[1]).active\n"
                                        "for r in ws.iter_rows(values_only=True): print('|'.join('' if v is None else str(v) for v in r))",
                                  file});
    ASSERT_TRUE(py.waitForFinished(30000));
    QStringList rows = QString::fromUtf8(py.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    for (QString& r : rows) {  // text cells keep the padding of their fields
        QStringList cells = r.split('|');
        for (QString& c : cells)
            c = c.trimmed();
        r = cells.join('|');
    }
    // One heading row and two employees. If Python or openpyxl is not available the count is wrong
    // and its error text is shown.
    ASSERT_EQ(rows.size(), 3) << py.readAllStandardError().toStdString();
    EXPECT_EQ(rows[0], "CCISH|PRAC|JMENO|SP_NE|SP_NE_OD|CDATZ|CDATK|POMER_TX|M_ROZSAH|HRUBA|ZAKLS|CELK_ZAKL|ROZDIL|SLEVA|UPLATNIT|UPLATNENO");
    // The empty places before HLAVNÍ are CDATZ and CDATK, which neither employee has filled in.
    EXPECT_TRUE(rows[1].startsWith("1|1|Adam Jan|False|0|||HLAVNÍ|")) << rows[1].toStdString();
    EXPECT_TRUE(rows[1].endsWith("|HLAVNÍ|False|15000|15000|20000|7100|235|True|235")) << rows[1].toStdString();
    EXPECT_TRUE(rows[2].startsWith("1|2|Adam Jan|False|0|||DALŠÍ|False|5000|5000|0|0|0|False|0")) << rows[2].toStdString();
}

TEST_F(Sleva09List, theLayout)
{
    person(1, "Adam", "15000");
    person(2, "Adam", "5000", {{"CCISH", Value(Decimal(1))}, {"CPOM", Value(Decimal(1))}});
    // The start date is set for this person alone, so that the layout is seen both with and
    // without a date. The base of 26100 leaves 1000 to 27100, which gives the discount of 33.
    person(3, "Bureš", "26100", {{"CDATZ", Value(QDate(2005, 3, 1))}});
    WorkArea* s = vypocet_slevy(*panel);
    ASSERT_TRUE(s);
    QString error;
    auto layout = report::Layout::load(QStringLiteral(DUFO_SOURCE_DIR "/rep/R_SLEVASP.json"), &error);
    ASSERT_TRUE(layout) << error.toStdString();
    report::RunInput in;
    in.session = &session();
    in.driving = s;
    // The scope receives a bare pointer, so vars has to live until runReport() has finished.
    auto vars = panel->variables();
    in.scope = vars.get();
    report::ReportError err;
    auto pages = report::runReport(*layout, in, &err);
    ASSERT_TRUE(pages) << err.toString().toStdString();
    dufo::testing::writePages(*pages, "R_SLEVASP");
    // Blank texts are removed after trimming, so an empty cell leaves no gap in the list. That is
    // why Adam is followed by seven texts and Bureš, who has a start date, by eight.
    const QStringList t = [&] {
        QStringList l = pages->pages[0].texts();
        for (QString& x : l)
            x = x.trimmed();
        l.removeAll(QString());
        return l;
    }();
    EXPECT_TRUE(t.contains("Období: 09/2009")) << dufo::testing::joined(t);
    // Takes the n texts after the first occurrence of the label. An absent label gives index -1,
    // so the slice starts at the beginning of the page and the comparison fails.
    const auto after = [&](const char* label, int n) { return t.mid(t.indexOf(QString::fromUtf8(label)) + 1, n); };
    EXPECT_EQ(after("Adam Jan", 7).size(), 7) << dufo::testing::joined(t);
    EXPECT_EQ(after("Adam Jan", 7), (QStringList{"HLAVNÍ", "15 000,00", "15 000,00", "20 000,00", "7 100", "235", "ano"}));
    EXPECT_EQ(after("Bureš Jan", 8), (QStringList{"HLAVNÍ", "01.03.2005", "26 100,00", "26 100,00", "26 100,00", "1 000", "33", "ano"}));
    // The totals add every row, including Adam's further employment: 15000 + 5000 + 26100 = 46100
    // for the gross and for the qualifying totals 20000 + 26100. The discount is 235 + 33 = 268,
    // all of it claimed.
    EXPECT_EQ(after("Celkem", 4), (QStringList{"46 100,00", "46 100,00", "268", "268"}));
}

}  // namespace
