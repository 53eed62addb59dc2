// The row "Mzdové náklady linek:" on a company: the print of the open period and the export
// read back by an independent spreadsheet reader.

#include "outputs/linecosts/nakl_linek.h"
#include "period_print_fixture.h"

using namespace dufo;
using namespace dufo::test;

namespace {

struct LinePrint : PeriodPrint {
    void SetUp() override
    {
        PeriodPrint::SetUp();
        ASSERT_TRUE(vquse(app, "LINKY", "LINKY"));
        ASSERT_TRUE(vquse(app, "NAST_SEST", "NAST_SEST"));
        ASSERT_TRUE(area("LINKY").append({{0, Value(Decimal(7))}, {1, Value(QStringLiteral("Lisovna"))}}));
        WorkArea& n = area("NAST_SEST");
        ASSERT_TRUE(n.append({{n.fieldIndex(u"ID"), Value(Decimal(3))},
                              {n.fieldIndex(u"POPIS"), Value(QStringLiteral("Mzda"))},
                              {n.fieldIndex(u"CSL1"), Value(QStringLiteral("100"))},
                              {n.fieldIndex(u"NSL1A"), Value(QStringLiteral("Základní"))},
                              {n.fieldIndex(u"NSL1B"), Value(QStringLiteral("mzda"))}}));
        put("PRAC", employee(1).with(u"CLINKY", Value(Decimal(7))));
        put("PRAC", employee(2).with(u"CLINKY", Value(Decimal(7))));
        put("PRAC", employee(1234567890));
        for (qint64 c : {1, 2, 1234567890})
            put("MESDATA", wage(c, 100, Decimal(30000), Decimal(160)));
        // Selects the NAST_SEST row with ID 3, whose CSL1 puts component 100 into the first user
        // column.
        panel->id_sestava = 3;
    }
};

}  // namespace

TEST_F(LinePrint, ThePreliminaryCostsOfTheOpenPeriodArePrinted)
{
    ASSERT_TRUE(outputs::nakl_linek(*panel, false));
    ASSERT_EQ(output.calls.size(), 1);
    EXPECT_EQ(output.calls[0].job.layout, "rvykstr");
    const QString text = pdfText("rvykstr");
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("PŘEDBĚŽNĚ Období: 2025/03"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Lisovna"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Základní"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("90 000,00"))) << "gross pay of all three in the total\n" << text.toStdString();
}

TEST_F(LinePrint, TheExportWritesOneRowPerLineAfterTheFileQuestion)
{
    const QString file = dir.path() + QStringLiteral("/linky.xlsx");
    // An empty name stands for a cancelled file dialog.
    panel->chooseFile = [](const QString&, const QString&, const QString&) { return QString(); };
    EXPECT_FALSE(outputs::nakl_linek(*panel, true)) << "no file chosen: nothing done";
    EXPECT_EQ(panel->obdobi_v, -1) << "the period is not even loaded";

    panel->chooseFile = [&](const QString&, const QString&, const QString&) { return file; };
    ASSERT_TRUE(outputs::nakl_linek(*panel, true));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Data byla uložena do souboru ") + file + u'.');
    QProcess py;
    // Needs python3 at this path with openpyxl installed; the script prints one text line per
    // sheet row, with empty cells as empty text so that the positions hold.
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"),
              QStringLiteral("import openpyxl,sys\n"
                             "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                             "for r in ws.iter_rows(values_only=True):\n"
                             "    print('|'.join('' if v is None else str(v) for v in r))\n"),
              file});
    ASSERT_TRUE(py.waitForFinished(30000));
    const QStringList lines = QString::fromUtf8(py.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << QString::fromUtf8(py.readAllStandardError()).toStdString();
    EXPECT_EQ(lines[0].toUpper(), QStringLiteral("CLINKY|POCET|HODINY|HRUBA|SOCPOJ|SOCPOJ_S|ZDRPOJ|SHRUBA|CISTA|KC1|KC2|KC3|KC4|NAZLINKY"));
    const QStringList line0 = lines[1].split(u'|'), line7 = lines[2].split(u'|');
    EXPECT_EQ(line0.value(0), "0");
    EXPECT_EQ(line0.value(1), "1");
    EXPECT_EQ(line7.value(0), "7");
    EXPECT_EQ(line7.value(1), "2");
    // Two employees at 30000 each; comparing as Decimal keeps the way Python writes the number out
    // of it.
    EXPECT_EQ(Decimal::parse(line7.value(3)), Decimal(60000));
    EXPECT_EQ(Decimal::parse(line7.value(9)), Decimal(60000)) << "component 100 in the user's first column";
    EXPECT_EQ(line7.value(13).trimmed(), QStringLiteral("Lisovna"));
}
