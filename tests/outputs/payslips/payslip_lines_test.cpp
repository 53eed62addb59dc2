// The printed payslips' selection, the spreadsheet of payslip lines and the overview.
#include "payslips_fixture.h"

#include "outputs/payslips/payslip_lines.h"
#include "outputs/payslips/payslips.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace dufo;

namespace {

// Runs the payslip outputs over a few employees chosen so that each rule of selection shows in who
// is left: 7 is marked for mail and has an address, 16 is marked but has none, 12 is of centre 2,
// 15 has a hidden line and 99 has a line but no PRAC0 record. The base SetUp must run first, since
// it makes the tables these rows go into. The tests then set fields of the panel, call an output
// and compare the employees recorded at the print, the rows read back from the saved spreadsheet
// or the rows of the overview table.
struct PayslipLinesTest : test::PayslipPanel {
    void SetUp() override
    {
        PayslipPanel::SetUp();
        for (const Person& p : {Person{7, "Nováková", "Jana", 1, true, "jana@example.cz", "x"},
                                Person{12, "Adámek", "Petr", 2, false, "", ""},
                                Person{15, "Černý", "Karel", 1, false, "", ""},
                                Person{16, "Dušek", "Jan", 1, true, "", ""}})
            person(p);
        // payslip() writes items 1, 400 and 900: for 7 a wage and gross of 7000.50 and a pay of
        // 5766.50, amounts which the spreadsheet and overview tests compare exactly.
        payslip(7);
        payslip(12);
        line(15, 400, Decimal(1000));
        line(15, 800, Decimal(50));  // not printed, yet content
        line(16, 400, Decimal(1000));
        // With gross and item 0 only, 16 counts as empty: the case that leaves out empty payslips
        // drops him.
        line(16, 0, Decimal(5));
        // Item 901 has no record in SLM and its amount is zero, yet the spreadsheet must list it,
        // under the name expected below.
        line(15, 901, Decimal(0));
        line(99, 1, Decimal(700));  // not in PRAC0
    }
};

}  // namespace

TEST_F(PayslipLinesTest, ThePrintTakesTheRangeCentreSortAndRemovals)
{
    const struct {
        const char* what;
        int sort;
        qint64 from, to;
        int centre;
        bool withoutMailed, withoutEmpty;
        QList<qint64> printed;
    } cases[] = {
        {"all", 1, 0, 9999999999LL, 0, false, false, {7, 12, 15, 16, 99}},
        {"mailed left out (16 has no address)", 1, 0, 9999999999LL, 0, true, false, {12, 15, 16, 99}},
        {"empty left out (a hidden line is content)", 1, 0, 9999999999LL, 0, false, true, {7, 12, 15, 99}},
        {"by centre", 3, 0, 9999999999LL, 0, false, false, {99, 7, 15, 16, 12}},
        {"by surname, 99 unknown first", 2, 0, 9999999999LL, 0, false, false, {99, 12, 15, 16, 7}},
        {"by centre and surname", 4, 0, 9999999999LL, 0, false, false, {99, 15, 16, 7, 12}},
        {"range", 1, 10, 15, 0, false, false, {12, 15}},
        {"centre 2", 1, 0, 9999999999LL, 2, false, false, {12}},
    };
    for (const auto& c : cases) {
        // 1 sorts by number, 2 by surname in Czech order, 3 by centre and then number, 4 by centre
        // and then surname. Within centre 1 the last turns 7, 15, 16 into 15, 16, 7 (Černý, Dušek,
        // Nováková).
        panel->trideni = c.sort;
        // Both ends belong to the range: 10 to 15 keeps 12 and 15 and drops 7 and 16.
        panel->prac1 = c.from;
        panel->prac2 = c.to;
        // 0 takes all centres. A chosen centre drops 99 from the print, while the overview further
        // down keeps him.
        panel->qstr = c.centre;
        panel->tisk_bez_eml = c.withoutMailed;
        panel->bez_prazdnych = c.withoutEmpty;
        // Without this the size check would also count the prints of the earlier cases.
        output.printed.clear();
        EXPECT_TRUE(outputs::pasky_tisk(*panel)) << c.what;
        ASSERT_EQ(output.printed.size(), 1) << c.what;
        EXPECT_EQ(output.printed[0].layout, QStringLiteral("R2PASKY")) << c.what;
        EXPECT_EQ(output.printed[0].employees, c.printed) << c.what;
    }
    // The pay centre and insurer of each row come from PRAC0.
    for (bool more = vyplaty->goTop(); more && !vyplaty->eof(); more = vyplaty->skip(1)) {
        // The fixture adds the rows without centre and insurer, so what is found here was filled
        // in by the printing. For 99 there is no record to take them from and both stay 0.
        const qint64 who = vyplaty->value(u"DPRAC")->integer();
        EXPECT_EQ(vyplaty->value(u"DSTR")->integer(), who == 12 ? 2 : who == 99 ? 0 : 1) << who;
        EXPECT_EQ(vyplaty->value(u"DPOJ")->integer(), who == 99 ? 0 : 11) << who;
    }
    // POM is gone once the print is over, which is why RecordingOutput collects the employees
    // inside print().
    EXPECT_FALSE(session().area(QStringLiteral("POM")));
}

TEST_F(PayslipLinesTest, TheSpreadsheetHoldsThePrintableLinesWithNames)
{
    panel->chooseFile = [this](const QString&, const QString&, const QString&) { return path(QStringLiteral("pasky.xlsx")); };
    panel->trideni = 2;
    ASSERT_TRUE(outputs::pasky_tisk(*panel, true));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Data byla uložena do souboru %1.").arg(panel->soubor));
    // The workbook is read back by openpyxl, not by the program's own code. Texts lose their
    // trailing blanks, numbers and empty cells stay as they are, and other values become text so
    // that JSON can hold them.
    const test::Tool read = test::runTool(QStringLiteral("/usr/bin/python3"),
                                          {QStringLiteral("-c"),
                                           QStringLiteral("import json,sys,openpyxl\n"
                                                          "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
                                                          "print(json.dumps([[c.rstrip() if isinstance(c,str) else c if isinstance(c,(int,float)) or c is None else str(c) for c in r] for r in ws.iter_rows(values_only=True)]))"),
                                           panel->soubor});
    ASSERT_EQ(read.code, 0) << read.out.toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(read.out.toUtf8()).array();
    ASSERT_FALSE(rows.isEmpty());
    QStringList header;
    for (const auto& v : rows[0].toArray())
        header << v.toString();
    EXPECT_EQ(header, outputs::exportColumns());
    // By name: Adámek, Černý, Dušek, Nováková, then 99 without a name first of all (empty).
    QStringList seen;
    // Row 0 is the header, checked above.
    for (int i = 1; i < rows.size(); ++i) {
        const QJsonArray r = rows[i].toArray();
        seen << QStringLiteral("%1 %2 %3").arg(r[0].toInt()).arg(r[5].toInt()).arg(r[6].toString());
    }
    // Two added lines must be absent: the hidden item 800 of 15 and item 0 of 16. Ten rows remain.
    const QStringList expected{"99 1 Základní mzda", "12 1 Základní mzda", "12 400 Hrubá mzda", "12 900 K výplatě",
                               "15 400 Hrubá mzda", "15 901 Částka k výplatě z účtu", "16 400 Hrubá mzda",
                               "7 1 Základní mzda", "7 400 Hrubá mzda", "7 900 K výplatě"};
    EXPECT_EQ(seen.join(QLatin1Char('|')).toStdString(), expected.join(QLatin1Char('|')).toStdString());
    // After the header come one row of 99, three of 12, two of 15 and one of 16, so the first row
    // of 7 has index 8.
    const QJsonArray first7 = rows[8].toArray();  // 7 1
    EXPECT_EQ(first7[1].toString(), QStringLiteral("Nováková Jana"));
    EXPECT_EQ(first7[13].toDouble(), 7000.5);
}

TEST_F(PayslipLinesTest, TheOverviewHasALineAnEmployeeWithTenDigitNumbers)
{
    person({1234567890, "Zelený", "Ota", 1, false, "", ""});
    line(1234567890, 400, Decimal(2000));
    line(1234567890, 900, Decimal(1500));
    line(1234567890, 1, Decimal(2000));  // no column of its own
    panel->qstr = 1;
    WorkArea* pom = outputs::makeOverview(*panel);
    ASSERT_TRUE(pom);
    EXPECT_EQ(pom->fields()[0].name, QStringLiteral("CCIS"));
    EXPECT_EQ(pom->fields()[0].width, 10);
    // Number, name and centre, then the columns of amounts such as S400 and S900.
    EXPECT_EQ(pom->fieldCount(), 3 + 16);
    QStringList lines;
    // An item the employee lacks reads 0.00: 15 has no item 900, and the only line of 99 is item
    // 1, which has no column, so both of his amounts are zero.
    for (bool more = pom->goTop(); more && !pom->eof(); more = pom->skip(1))
        lines << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(pom->value(u"CCIS")->integer())
                     .arg(pom->value(u"CNAZ")->text().trimmed())
                     .arg(pom->value(u"CSTR")->integer())
                     .arg(pom->value(u"S400")->number().toString())
                     .arg(pom->value(u"S900")->number().toString());
    // 12 is of centre 2; 99 is not in PRAC0 and stays whatever the centre.
    EXPECT_EQ(lines, (QStringList{"7|Nováková Jana|1|7000.50|5766.50", "15|Černý Karel|1|1000.00|0.00",
                                  "16|Dušek Jan|1|1000.00|0.00", "99||0|0.00|0.00",
                                  "1234567890|Zelený Ota|1|2000.00|1500.00"}));
    output.printed.clear();
    EXPECT_TRUE(outputs::pasky_prehled(*panel));
    ASSERT_EQ(output.printed.size(), 1);
    EXPECT_EQ(output.printed[0].layout, QStringLiteral("R1PASKY"));
}
