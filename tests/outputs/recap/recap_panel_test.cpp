// The panel's recapitulation: printed with its variables, exported to a spreadsheet that
// openpyxl reads back, the reduced-base notice once, and a file question given up.

#include "outputs/panel_outputs_fixture.h"

#include "outputs/recap/recap.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

using namespace dufo;
using namespace dufo::testing;

namespace {

// Presses the panel's recapitulation buttons for a company of two employees, one paid to an
// account and one holding an agreement, and checks the prints, the spreadsheet and the messages.
// SetUp stores snapshots and components; printed rows are read from the runner, while exported
// ones go through a real file that sheet() loads back. The file lives in a temporary directory
// that is removed with the fixture.
struct RecapButtons : PanelOutputs {
    void SetUp() override
    {
        PanelOutputs::SetUp();
        snapshot(employee(1).with(u"CVYU", Value(true)));
        // The 3 makes this the agreement (DPP) that choice 3 selects, and CNAKL 4 is the cost
        // centre its rows are grouped under.
        snapshot(employee(2, 3).with(u"CNAKL", Value(Decimal(4))));
        // The last argument puts centre 9 on the row itself, which must not win over the
        // employee's own centre 3.
        stored(1, 100, "20000", 9);
        stored(1, 497, "20000");
        stored(1, 500, "4960");
        stored(1, 900, "15000");
        stored(2, 100, "3000");
        stored(2, 900, "2700");
    }
    // The cells of the first sheet, row by row, as openpyxl reads them.
    static QJsonArray sheet(const QString& file)
    {
        QProcess p;
        // The script strips padding from texts and turns whole floats into integers, so a cell of
        // 20000.0 compares equal to 20000. It prints the sheet as JSON on standard output.
        p.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"),
                 QStringLiteral("import json, sys, openpyxl\n"
                                "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                                "def v(c):\n"
                                "    if isinstance(c, str): return c.strip()\n"
                                "    return int(c) if isinstance(c, float) and c.is_integer() else c\n"
                                "print(json.dumps([[v(c) for c in r] for r in ws.iter_rows(values_only=True)]))\n"),
                 file});
        // A failed or timed-out run is reported without stopping here; the output then parses to
        // an empty array, which the callers' own checks have to catch.
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    }
    QTemporaryDir out;
};

TEST_F(RecapButtons, PrintsBothVariantsWithTheirVariables)
{
    // Choice 3 keeps employee 2 alone, hence a headcount of 1.
    EXPECT_TRUE(outputs::rek_celk(*panel, false, 3));
    EXPECT_EQ(variable("tx_pomer"), "jen DPP");
    EXPECT_EQ(variable("pompocp"), "1");
    EXPECT_EQ(variable("qobd1"), "202502");
    EXPECT_EQ(variable("qobd2"), "202502");
    EXPECT_TRUE(outputs::rek_str(*panel, false, 1));
    EXPECT_EQ(runner.reports, (QStringList{"r0slozky", "r0slozks"}));
    ASSERT_EQ(runner.rows.size(), 2);
    // the agreement holder's rows
    EXPECT_EQ(runner.rows[0], (QStringList{"100|Měsíční mzda|0|0|3000", "900|K výplatě|0|0|2700"}));
    // employee 1 wholly under his cost centre 3 whatever centre his rows carry; 900 to an account is 901
    EXPECT_EQ(runner.rows[1],
              (QStringList{"3|Středisko 3|100|Měsíční mzda|0|0|20000", "3|Středisko 3|497|Základ SP (po krácení MVZ)|0|0|20000",
                           "3|Středisko 3|500|SP zaměstnavatel|0|0|4960", "3|Středisko 3|901|Částka k výplatě z účtu|0|0|15000",
                           "4|Středisko 4|100|Měsíční mzda|0|0|3000", "4|Středisko 4|900|K výplatě|0|0|2700"}));
    // A work area that has been closed is no longer found by its alias, so both temporary result
    // sets must be gone after the prints.
    EXPECT_FALSE(s->area(QStringLiteral("POM")));
    EXPECT_FALSE(s->area(QStringLiteral("POCPRAC")));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(RecapButtons, ExportsTheRowsAndSaysWhere)
{
    // This row for the period is what brings up the reduced-base notice; the test above has no
    // such row and expects no messages.
    put("SLEVY_SP", FieldRow().with(u"ID", Value(QStringLiteral("1"))).with(u"OBDOBI", Value(Decimal(period))));
    const QString file = out.filePath(QStringLiteral("rekap.xlsx"));
    panel->chooseFile = [&](const QString&, const QString&, const QString&) { return file; };
    ASSERT_TRUE(outputs::rek_celk(*panel, true, 1));
    const QJsonArray rows = sheet(file);
    ASSERT_GE(rows.size(), 2);
    QStringList lines;
    for (const QJsonValue& r : rows)
        lines << QString::fromUtf8(QJsonDocument(r.toArray()).toJson(QJsonDocument::Compact));
    // line 500 is the company's share, up(20 000 × 24.8 %)
    EXPECT_EQ(lines, (QStringList{"[\"DSLM\",\"DNAZ\",\"DHOD\",\"DDNU\",\"DCASTKA\"]", "[100,\"Měsíční mzda\",0,0,23000]",
                                  "[497,\"Základ SP (po krácení MVZ)\",0,0,20000]", "[500,\"SP zaměstnavatel\",0,0,4960]",
                                  "[900,\"K výplatě\",0,0,2700]", "[901,\"Částka k výplatě z účtu\",0,0,15000]"}));
    // The notice comes first and the saved-file message second; a notice shown twice would make
    // this three.
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.messages()[0].box.text,
              QStringLiteral("Uplatňujete snížení vyměřovacího zakl. zaměstnavatele (Antivirus C), SP  z nákladu je "
                             "vypočítano v původní výši bez této slevy !"));
    EXPECT_EQ(dialogs.messages()[0].box.caption, QStringLiteral("Informace"));
    EXPECT_EQ(dialogs.messages()[1].box.text, QStringLiteral("Data byla uložena do souboru ") + file + QStringLiteral("."));

    // Given up at the file question, or not overwriting it: no export and no message.
    dialogs.clear();
    // An empty path stands for a cancelled file question.
    panel->chooseFile = [](const QString&, const QString&, const QString&) { return QString(); };
    EXPECT_FALSE(outputs::rek_str(*panel, true, 1));
    panel->chooseFile = [&](const QString&, const QString&, const QString&) { return file; };
    // The file exists from the export above, so the overwrite question comes up and is answered
    // with No.
    dialogs.answerNext(ui::Answer::No);
    EXPECT_FALSE(outputs::rek_str(*panel, true, 1));
    ASSERT_EQ(dialogs.messages().size(), 1);  // the overwrite question alone
    EXPECT_TRUE(dialogs.messages()[0].box.text.endsWith(QStringLiteral("již existuje. Přepsat ?")));
    // The centre variant has two more columns, number and name of the centre, so five columns show
    // that the file was not replaced.
    EXPECT_EQ(sheet(file)[0].toArray().size(), 5);  // the company export stays
}

}  // namespace
