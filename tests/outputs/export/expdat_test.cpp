// The data export on a company: one figure a stored row, sums by period and employee or by
// employee, the span, and the file read back by an independent spreadsheet reader.

#include "outputs/export/expdat.h"
#include "tests/payroll/run_fixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

using namespace dufo;
using namespace dufo::test;

namespace {

// Exports stored payroll rows to a spreadsheet and compares what an outside reader finds there
// with figures worked out by hand. The fixture picks ROKDATA rows so that rounding, overtime
// components, a missing employee and the span each leave a mark in the result. expdat_export
// writes the file, readBack turns its active sheet into JSON, and text flattens a row into one
// string to compare. Reading back needs /usr/bin/python3 with openpyxl installed.
Decimal dec(const char* text) { return *Decimal::parse(QString::fromLatin1(text)); }

struct Export : RunFixture {
    void SetUp() override
    {
        // The base set-up comes first because the lines below already use the company's tables.
        RunFixture::SetUp();
        WorkArea& dod = area("DOD");
        dod.goTop();
        // DPRES lists the components whose hours count as overtime; the rows of 310 and 400 below
        // depend on it.
        ASSERT_TRUE(dod.replace(u"DPRES", Value(QStringLiteral("310,400"))));
        put("PRAC", employee(1).with(u"CPRI", Value(QStringLiteral("Dvořák"))).with(u"CJME", Value(QStringLiteral("Jiří"))));
        put("PRAC", employee(1234567890));
        // Both months hold the same rows for employee 1, so a yearly figure is twice the monthly
        // one, rounding included.
        for (int p : {202501, 202502}) {
            row(p, 1, -5, "0", "160.6", "0");
            row(p, 1, -4, "2.5", "0", "0");
            row(p, 1, -9, "3", "0", "0");
            row(p, 1, -3, "1", "0", "0");
            // The 4.4 hours are exported as 4 hours of overtime, and the 900 must not turn up in
            // the gross column.
            row(p, 1, 310, "0", "4.4", "900");
            row(p, 1, 400, "0", "0", "30000");  // also an overtime component: hours, not gross
            row(p, 1, 600, "0", "0", "23000.50");
            row(p, 1, 110, "0", "160", "30000");  // a row of zeros
        }
        row(202502, 1234567890, 600, "0", "0", "1000");
        row(202502, 77, 600, "0", "0", "500");  // no longer in PRAC
        // Were this row taken in, it would add a line for 202412 and raise the yearly net of
        // employee 1 by 99999.
        row(202412, 1, 600, "0", "0", "99999");  // outside the span
    }
    void row(int period, qint64 ccis, int component, const char* days, const char* hours, const char* amount)
    {
        put("ROKDATA", FieldRow()
                           .with(u"DOBD", Value(Decimal(period)))
                           .with(u"DPRAC", Value(Decimal(ccis)))
                           .with(u"DSLM", Value(Decimal(component)))
                           .with(u"DDNU", Value(dec(days)))
                           .with(u"DHOD", Value(dec(hours)))
                           .with(u"DCASTKA", Value(dec(amount))));
    }
    // When the script fails it prints no JSON, the array comes back empty and the caller's check
    // of the row count fails.
    QJsonArray readBack(const QString& file)
    {
        QProcess read;
        read.start(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral("-c"),
                    QStringLiteral("import json,sys,openpyxl\n"
                                   "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
                                   "print(json.dumps([list(r) for r in ws.iter_rows(values_only=True)]))"),
                    file});
        EXPECT_TRUE(read.waitForFinished(30000));
        return QJsonDocument::fromJson(read.readAllStandardOutput()).array();
    }
    // Numbers get two decimals whatever they mean, so a period reads 202501.00 and an employee
    // 1.00; an empty cell would read 0.00.
    static QString text(const QJsonArray& row)
    {
        QStringList out;
        for (const auto& v : row)
            out << (v.isString() ? v.toString().trimmed() : QString::number(v.toDouble(), 'f', 2));
        return out.join(u'|');
    }
};

}  // namespace

TEST(ExportSpan, FromJanuaryToTheOpenPeriod)
{
    EXPECT_EQ(outputs::expdatSpan(202503), std::make_pair(202501, 202503));
    // A period 13 after December is cut back to 12, the last month with data to export.
    EXPECT_EQ(outputs::expdatSpan(202513), std::make_pair(202501, 202512));
}

TEST_F(Export, MonthlyRowsAndTotalsAreReadBack)
{
    const QString file = dir.path() + QStringLiteral("/export.xlsx");
    ASSERT_TRUE(outputs::expdat_export(app, *s, 202501, 202503, file, false));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Expot byl ukončen"));
    EXPECT_EQ(dialogs.messages().last().box.caption, QStringLiteral("Informace"));
    QJsonArray rows = readBack(file);
    // The heading, employee 1 in two periods, then 77 and 1234567890 in the second.
    ASSERT_EQ(rows.size(), 5);
    QStringList header;
    for (const auto& v : rows[0].toArray())
        header << v.toString().toUpper();
    EXPECT_EQ(header.join(u','), QStringLiteral("OBDOBI,PRAC,JMENO,HODINY,DOVOLENA,NEMOC,PRESCAS,SVATKY,HRUBA,CISTA"));
    // 160.6 hours and 2.5 days whole; 310 and 400 overtime hours; 400 no gross.
    EXPECT_EQ(text(rows[1].toArray()), QStringLiteral("202501.00|1.00|Dvořák Jiří|161.00|3.00|3.00|4.00|1.00|0.00|23000.50"));
    // Employees go by number: 77 comes before 1234567890, while as text it would come after.
    EXPECT_EQ(text(rows[3].toArray()), QStringLiteral("202502.00|77.00|???|0.00|0.00|0.00|0.00|0.00|0.00|500.00"));
    EXPECT_EQ(text(rows[4].toArray()), QStringLiteral("202502.00|1234567890.00|Nováková Eva|0.00|0.00|0.00|0.00|0.00|0.00|1000.00"));

    ASSERT_TRUE(outputs::expdat_export(app, *s, 202501, 202503, file, true));
    rows = readBack(file);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].toArray()[0].toString().toUpper(), QStringLiteral("PRAC"));
    // Rounding is done on each stored row before adding: 161 + 161 gives 322 where 321.2 would
    // give 321, and 4 + 4 gives 8 where 8.8 would give 9.
    EXPECT_EQ(text(rows[1].toArray()), QStringLiteral("1.00|Dvořák Jiří|322.00|6.00|6.00|8.00|2.00|0.00|46001.00"));

    // A span whose first period follows its last: the heading alone.
    ASSERT_TRUE(outputs::expdat_export(app, *s, 202503, 202501, file, false));
    // The file held four rows from the export before, so a single row also proves that it was
    // replaced.
    EXPECT_EQ(readBack(file).size(), 1);
}

TEST_F(Export, AFileThatCannotBeOpenedIsRefusedAndAFailedWriteIsReported)
{
    // A target that exists but cannot be opened for writing (here a folder of that name).
    const QString file = dir.path() + QStringLiteral("/export.xlsx");
    ASSERT_TRUE(QDir().mkpath(file));
    EXPECT_FALSE(outputs::expdat_export(app, *s, 202501, 202503, file, false));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Soubor je již otevřen v jiném programu!"));
    EXPECT_EQ(dialogs.messages().size(), 1);
    // Here the folder itself is missing, which gives a different message from a target that is
    // there but cannot be opened.
    EXPECT_FALSE(outputs::expdat_export(app, *s, 202501, 202503, dir.path() + QStringLiteral("/chybi/x.xlsx"), false));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Export nebyl proveden"));
    EXPECT_EQ(dialogs.messages().last().box.icon, ui::Icon::Exclamation);
}
