/*
 * Runs grid exports end to end into a temporary folder and reads the results back, the workbook,
 * CSV, HTML and XML through outside tools and the plain text directly. The fixture builds one
 * filtered table and a grid over it; `exportTo` then stands in for the user, answering the file
 * question with a prepared path and clearing the recorded dialogs first, so that each check sees
 * the messages of one export. Two tests need no table: they check how captions become column names
 * and how grid columns become export fields. The rest depend on the table and on the row made
 * current in `SetUp`.
 */
#include "platform/table/engine/session.h"
#include "platform/xlsx/xlsx_peer.h"
#include "vq_class/app_state.h"
#include "vq_class/dochaz/export_writers.h"
#include "vq_class/dochaz/grid_export.h"
#include "vq_class/vq_proc.h"

#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::dochaz;
using dufo::test::named;
using dufo::test::runPython;

namespace {

// `number` is the identity that substitutions refer to, `order` the place on screen. The two
// differ on purpose in the tables below, so a mix-up of them shows.
GridColumn col(int number, int order, bool visible, const QString& caption, const QString& source)
{
    GridColumn c;
    c.number = number;
    c.order = order;
    c.visible = visible;
    c.caption = caption;
    c.source = source;
    return c;
}

// Joins name and expression into one string per field, so a single list comparison checks count,
// order, names and expressions together.
QStringList namesOf(const QList<ExportField>& fields)
{
    QStringList out;
    for (const ExportField& f : fields)
        out << f.name + QLatin1Char('=') + f.expression;
    return out;
}

// Gives a null string when the file can't be opened, so a missing file fails the caller's text
// checks.
QString readText(const QString& path)
{
    QFile f(path);
    // Opened without `QIODevice::Text`, so CR LF pairs arrive unchanged; several checks compare or
    // count them.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A small attendance-like table shown by the grid, with a filter hiding its third row.
struct GridExportTest : ::testing::Test {
    QTemporaryDir dir;
    // Declared before `app`, which keeps a plain pointer to it: members are destroyed in reverse
    // order, so the dialogs outlive the state that points at them.
    ui::ScriptedDialogs dialogs;
    AppState app;
    WorkArea* prac = nullptr;
    GridExport grid;
    // The path the file question will answer with. `exportTo` sets it, an empty one plays a
    // cancelled question, and tests read it back to find the file.
    QString chosen;
    // What the last file question was asked with: the prompt, the proposed name, then the file
    // types in their order.
    QStringList offered;

    void SetUp() override
    {
        app.dialogs = &dialogs;
        // One field of each kind that the writers have to format: numbers with and without
        // decimals, text, date, logical, date with time, and a memo.
        prac = app.vq->session().createCursor(
            QStringLiteral("PRAC"), {{"OSC", 'N', 5, 0}, {"JMENO", 'C', 30, 0}, {"MZDA", 'N', 10, 2}, {"NAST", 'D', 0, 0},
                                     {"AKT", 'L', 0, 0}, {"ZMENA", 'T', 0, 0}, {"POZN", 'M', 0, 0}});
        ASSERT_NE(prac, nullptr);
        // Fills every field, with a comma inside the name so that CSV has something to quote. The
        // memo belongs to a hidden column and must not turn up in an export.
        ASSERT_TRUE(prac->append(named(*prac, {{"OSC", 1}, {"JMENO", QStringLiteral("Novák, Jan")},
                                               {"MZDA", *Decimal::parse(u"1234.56")}, {"NAST", QDate(2025, 3, 7)},
                                               {"AKT", true}, {"ZMENA", QDateTime(QDate(2025, 3, 7), QTime(14, 5))},
                                               {"POZN", QStringLiteral("skrytá")}})));
        // Leaves the date, logical, date-time and memo unset to show how empty values are written.
        // The name holds quotes, an ampersand and angle brackets for the escaping in CSV, HTML and
        // XML.
        ASSERT_TRUE(prac->append(named(*prac, {{"OSC", 2}, {"JMENO", QStringLiteral("Dvořák \"Áda\" & <spol>")},
                                               {"MZDA", *Decimal::parse(u"-0.5")}})));
        ASSERT_TRUE(prac->append(named(*prac, {{"OSC", 3}, {"JMENO", QStringLiteral("Mimo filtr")}})));
        // The third row stays in the table but is filtered out, so the exports must hold two data
        // rows.
        ASSERT_TRUE(prac->setFilter(QStringLiteral("OSC <> 3")));
        // Puts the area on a known row; the spreadsheet test checks that the export comes back to
        // it.
        ASSERT_TRUE(prac->go(2));

        grid.source = prac;
        // Contains markup characters, since the HTML export shows the title both in its head and
        // as a heading.
        grid.title = QStringLiteral("Docházka <březen> & \"duben\"");
        // Columns 1 and 2 have their display orders swapped, so the number comes before the name
        // in each export. Sources are written with and without the alias and in different case,
        // all of which must find their field. Column 4 is hidden.
        grid.columns = {col(1, 2, true, QStringLiteral("Jméno, příjmení"), QStringLiteral("prac.jmeno")),
                        col(2, 1, true, QStringLiteral("Os. číslo"), QStringLiteral("osc")),
                        col(3, 3, true, QStringLiteral("Mzda (Kč)"), QStringLiteral("MZDA")),
                        col(4, 4, false, QStringLiteral("Poznámka"), QStringLiteral("pozn")),
                        col(5, 5, true, QStringLiteral("Nástup"), QStringLiteral("nast")),
                        col(6, 6, true, QStringLiteral("Aktivní"), QStringLiteral("akt")),
                        col(7, 7, true, QStringLiteral("Změna"), QStringLiteral("zmena"))};
    }

    // Runs one export as if the user had picked `name` in the test's folder; an empty name plays a
    // cancelled question. Changes a test makes to `grid` or to the filter stay in force for its
    // later calls.
    ExportOutcome exportTo(const QString& name)
    {
        chosen = name.isEmpty() ? QString() : dir.filePath(name);
        // Drops the messages of an earlier export in the same test, so the exact list comparisons
        // hold for this run alone.
        dialogs.clear();
        return exportGrid(app, grid, [this](const QString& prompt, const QString& proposed, const QStringList& types) {
            offered = QStringList{prompt, proposed} + types;
            return chosen;
        });
    }
    QStringList texts() const
    {
        QStringList t;
        for (const auto& m : dialogs.messages())
            t << m.box.text;
        return t;
    }
};

}  // namespace

// Each pair is a caption and the name made of it. In "1. den odpracováno hodin:" the dot and the
// colon go, the blanks turn into "_", and the leading number 1, not being zero, gets a "_" in
// front: "_1_den_odpracováno_hodin". Outer blanks are trimmed. A caption of nothing but
// punctuation gives an empty name, for which the caller needs a replacement.
TEST(UpravHead, CaptionsBecomeColumnNames)
{
    const struct {
        const char* caption;
        const char* name;
    } cases[] = {
        {"1. den odpracováno hodin:", "_1_den_odpracováno_hodin"},
        {"  Příjmení a jméno ", "Příjmení_a_jméno"},
        {"Částka (Kč)", "Částka_Kč"},
        {"00 ab", "00_ab"},       // digits all zero: no "_" in front
        {"05 x", "_05_x"},
        {"0", "0"},
        {"ŠšŤťŽžŹźŚśżŔŕĹĺŘřŮůÄäÖöÜüßĚěŇňĎďŐőŰű", "ŠšŤťŽžŹźŚśżŔŕĹĺŘřŮůÄäÖöÜüßĚěŇňĎďŐőŰű"},
        {"aŻbąc", "abc"},  // the code page has them, but below 191
        {"a×b÷c€d˙eŁfg", "abcdefg"},  // outside the kept letters of the code page
        {"", ""},
        {".:;-/", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(uprav_head(QString::fromUtf8(c.caption)), QString::fromUtf8(c.name)) << c.caption;
}

// Column 2 has order 1 and so comes first; column 3 is hidden and column 6 has no source, so
// neither gives a field. Names must be unique regardless of case: "jméno" meets the earlier
// "Jméno" and becomes "jméno_2". The captions ":::" and the empty one leave no name, so they get
// "x" and then "x_2".
TEST(ExportFields, DisplayOrderVisibilitySubstitutionsAndNames)
{
    const QList<GridColumn> columns{
        col(1, 3, true, QStringLiteral("Jméno"), QStringLiteral("prac.jmeno")),
        col(2, 1, true, QStringLiteral("Číslo"), QStringLiteral("osc")),
        col(3, 2, false, QStringLiteral("Skrytý"), QStringLiteral("pozn")),      // hidden
        col(4, 4, true, QStringLiteral("Nahrazený"), QStringLiteral("mzda")),    // text substitute
        col(5, 5, true, QStringLiteral("Vypuštěný"), QStringLiteral("mzda")),    // substitute not text
        col(6, 6, true, QStringLiteral("Bez zdroje"), QString()),
        col(7, 9, true, QStringLiteral("Mimo pořadí"), QStringLiteral("osc")),   // no position 9 of 10
        col(8, 7, true, QStringLiteral("jméno"), QStringLiteral("jmeno")),       // same name, other case
        col(9, 8, true, QStringLiteral(":::"), QStringLiteral("osc")),
        col(10, 10, true, QString(), QStringLiteral("mzda")),
    };
    // Keyed by column number, not by order. A text value replaces the column's expression, so
    // column 4 exports mzda*2; the number given for column 5 removes that column from the export.
    const QList<GridSubstitution> nahrada{{4, Value(QStringLiteral("mzda*2"))}, {5, Value(Decimal(5))}};
    EXPECT_EQ(namesOf(exportFields(columns, nahrada)),
              (QStringList{QStringLiteral("Číslo=osc"), QStringLiteral("Jméno=prac.jmeno"),
                           QStringLiteral("Nahrazený=mzda*2"), QStringLiteral("jméno_2=jmeno"), QStringLiteral("x=osc"),
                           QStringLiteral("Mimo_pořadí=osc"), QStringLiteral("x_2=mzda")}));
}

TEST_F(GridExportTest, SpreadsheetReadBackByOpenpyxl)
{
    // The extension is matched without regard to case, and an old-style one gets an "x" appended
    // with the rest left as typed: "dochazka.XLS" is saved as "dochazka.XLSx".
    const ExportOutcome r = exportTo(QStringLiteral("dochazka.XLS"));
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Exportní soubor"), QStringLiteral("EXPORT"), QStringLiteral("XLSX"),
                                    QStringLiteral("CSV"), QStringLiteral("HTM"), QStringLiteral("HTML"),
                                    QStringLiteral("XML"), QStringLiteral("TXT")}));
    ASSERT_TRUE(r.written);
    const QString file = dir.filePath(QStringLiteral("dochazka.XLSx"));
    EXPECT_EQ(r.file, file);
    // Two progress texts, then an empty one, in exactly this order.
    EXPECT_EQ(dialogs.waitTexts(), (QStringList{QStringLiteral("Připravuji data"), QStringLiteral("Exportuji data"), QString()}));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Export byl uložen do souboru:") + file});
    EXPECT_EQ(dialogs.messages().last().box.icon, ui::Icon::Information);
    EXPECT_EQ(dialogs.messages().last().box.caption, app.msgcap);

    QByteArray err;
    // `err` collects the reader's error output, shown if the row count below is wrong.
    const QJsonArray rows = dufo::test::readWorkbook(file, {}, &err);
    // The header and the two rows that pass the filter. This has to stop the test, because the
    // lines below index into the rows.
    ASSERT_EQ(rows.size(), 3) << err.toStdString();
    QStringList head;
    for (const auto& c : rows[0].toArray())
        head << c.toObject()[QStringLiteral("v")].toString();
    EXPECT_EQ(head, (QStringList{QStringLiteral("Os_číslo"), QStringLiteral("Jméno_příjmení"), QStringLiteral("Mzda_Kč"),
                                 QStringLiteral("Nástup"), QStringLiteral("Aktivní"), QStringLiteral("Změna")}));
    // The workbook keeps the character field at its full width of 30, blanks included, whereas the
    // CSV test expects the same name without them.
    EXPECT_EQ(dufo::test::cellAt(rows, 1, 1)[QStringLiteral("v")].toString(), QStringLiteral("Novák, Jan").leftJustified(30));
    EXPECT_EQ(dufo::test::cellAt(rows, 1, 2)[QStringLiteral("v")].toDouble(), 1234.56);
    EXPECT_EQ(dufo::test::cellAt(rows, 2, 2)[QStringLiteral("v")].toDouble(), -0.5);
    EXPECT_TRUE(dufo::test::cellAt(rows, 1, 3)[QStringLiteral("d")].toBool());

    // expX stays open; the grid's area is current again, on its row
    WorkArea* expx = app.vq->session().area(kExportAlias);
    ASSERT_NE(expx, nullptr);
    // The work table holds just the filtered rows, so the third employee was not copied.
    EXPECT_EQ(expx->recordCount(), 2u);
    EXPECT_EQ(app.vq->session().current(), prac);
    EXPECT_EQ(prac->recno(), 2);
}

// Python's reader undoes the quoting, so the comparison is on the values and would catch a comma
// or quote written without protection.
TEST_F(GridExportTest, CsvQuotedAndReadBackByPythonsCsvModule)
{
    ASSERT_TRUE(exportTo(QStringLiteral("dochazka.csv")).written);
    // `utf-8-sig` swallows a byte order mark if there is one, so it can't stick to the first
    // header. `newline=""` leaves the line ends to the csv module, and `ensure_ascii` keeps the
    // printed JSON independent of the console's encoding.
    const dufo::test::PeerRun p = runPython(QStringLiteral(R"PY(
import csv, json, sys
with open(sys.argv[1], newline="", encoding="utf-8-sig") as f:
    print(json.dumps(list(csv.reader(f)), ensure_ascii=True))
)PY"), {dir.filePath(QStringLiteral("dochazka.csv"))});
    ASSERT_EQ(p.exitCode, 0) << p.err.toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(p.out).array();
    ASSERT_EQ(rows.size(), 3);
    const auto row = [&](int i) {
        QStringList out;
        for (const auto& v : rows[i].toArray())
            out << v.toString();
        return out;
    };
    EXPECT_EQ(row(0), (QStringList{QStringLiteral("Os_číslo"), QStringLiteral("Jméno_příjmení"), QStringLiteral("Mzda_Kč"),
                                   QStringLiteral("Nástup"), QStringLiteral("Aktivní"), QStringLiteral("Změna")}));
    // Amounts take a decimal comma, which is also the separator, so 1234,56 comes back as one
    // value only if it was quoted.
    EXPECT_EQ(row(1), (QStringList{QStringLiteral("1"), QStringLiteral("Novák, Jan"), QStringLiteral("1234,56"),
                                   QStringLiteral("07.03.2025"), QStringLiteral("ANO"),
                                   QStringLiteral("07.03.2025 14:05:00")}));
    // An unset date or date-time becomes an empty field and an unset logical NE. The amount -0.5
    // is filled up to the two decimals of its field.
    EXPECT_EQ(row(2), (QStringList{QStringLiteral("2"), QStringLiteral("Dvořák \"Áda\" & <spol>"), QStringLiteral("-0,50"),
                                   QString(), QStringLiteral("NE"), QString()}));
}

TEST_F(GridExportTest, HtmlEscapedWithItsCharsetAndReadBackByXmllint)
{
    ASSERT_TRUE(exportTo(QStringLiteral("dochazka.Htm")).written);
    const QString file = dir.filePath(QStringLiteral("dochazka.Htm"));
    const QString html = readText(file);
    EXPECT_TRUE(html.startsWith(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td align=\"right\">1234,56</td> ")));  // the decimals kept
    EXPECT_TRUE(html.contains(QStringLiteral("<td>ANO</td> <td>\?\?\?</td> \r\n</tr>")));
    EXPECT_FALSE(html.contains(QStringLiteral("<spol>")));

    QProcess x;
    // The expression takes the title, the heading, the name in the second data row and the second
    // column header. Row 1 is the header, so the second data row is `tr[3]`. xmllint resolves the
    // entities, so the result must equal the unescaped texts.
    x.start(QStringLiteral("xmllint"), {QStringLiteral("--html"), QStringLiteral("--xpath"),
                                        QStringLiteral("concat(//title, '|', //h1, '|', //tr[3]/td[2], '|', //tr[1]/td[2])"),
                                        file});
    ASSERT_TRUE(x.waitForFinished());
    EXPECT_EQ(x.exitCode(), 0) << x.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(x.readAllStandardOutput()).trimmed(),
              grid.title + QStringLiteral("|") + grid.title + QStringLiteral("|Dvořák \"Áda\" & <spol>|Jméno_příjmení"));
}

TEST_F(GridExportTest, XmlAndTxt)
{
    ASSERT_TRUE(exportTo(QStringLiteral("dochazka.xml")).written);
    const QString xml = dir.filePath(QStringLiteral("dochazka.xml"));
    QProcess x;
    // Each row is an element called `expx` under `data`, with one child per column named after its
    // caption. Unlike the CSV, amounts have a decimal point and dates are in year-month-day form.
    x.start(QStringLiteral("xmllint"), {QStringLiteral("--xpath"),
                                        QStringLiteral("concat(count(/data/expx), '|', /data/expx[2]/Jméno_příjmení, '|', "
                                                       "/data/expx[1]/Mzda_Kč, '|', /data/expx[1]/Nástup)"),
                                        xml});
    ASSERT_TRUE(x.waitForFinished());
    EXPECT_EQ(x.exitCode(), 0) << x.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(x.readAllStandardOutput()).trimmed(),
              QStringLiteral("2|Dvořák \"Áda\" & <spol>|1234.56|2025-03-07"));
    EXPECT_TRUE(readText(xml).startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n")));
    EXPECT_TRUE(readText(xml).endsWith(QStringLiteral("</data>\r\n")));

    // a caption in the grid's substitution: text; a number of it: the column's decimals kept
    grid.nahrada = {{1, Value(QStringLiteral("UPPER(jmeno)"))}, {3, Value(QStringLiteral("mzda * 2"))}};
    ASSERT_TRUE(exportTo(QStringLiteral("dochazka.TXT")).written);
    // No header line; fields are separated by tabs and every row ends in CR LF. 1234.56 * 2 gives
    // 2469,12 and -0.5 * 2 gives -1,00. Empty values keep their tabs, so the second row has two in
    // a row for the missing date and ends with one for the missing time.
    EXPECT_EQ(readText(dir.filePath(QStringLiteral("dochazka.TXT"))),
              QStringLiteral("1\tNOVÁK, JAN\t2469,12\t07.03.2025\tANO\t07.03.2025 14:05:00\r\n"
                             "2\tDVOŘÁK \"ÁDA\" & <SPOL>\t-1,00\t\tNE\t\r\n"));
}

TEST_F(GridExportTest, NothingChosenNoRowsUnknownTypeAndAFileThatCannotBeMade)
{
    // A cancelled question leaves a wait text behind but opens no message box.
    exportTo(QString());
    EXPECT_EQ(dialogs.waitTexts(), QStringList{QStringLiteral("Export nebyl proveden")});
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // The outcome names the chosen file even though its type is unknown; the check further down
    // shows that nothing was created.
    ASSERT_TRUE(exportTo(QStringLiteral("a.doc")).file.endsWith(QStringLiteral("a.doc")));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Neznámý typ souboru.")});
    EXPECT_EQ(dialogs.messages().last().box.icon, ui::Icon::Stop);
    EXPECT_EQ(dialogs.waitTexts().last(), QString());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("a.doc"))));

    // The folder "chybi" doesn't exist, so the file can't be created. One name per kind of writer
    // checks that each reports this alike. "a.xlsx" already has the new extension and gets no
    // second "x", so the message names exactly the chosen path.
    for (const char* name : {"chybi/a.csv", "chybi/a.xlsx", "chybi/a.html"}) {
        const ExportOutcome r = exportTo(QString::fromLatin1(name));
        EXPECT_FALSE(r.written) << name;
        EXPECT_EQ(texts(), QStringList{QStringLiteral("Exportní soubor %1 se nepodařilo vytvořit.").arg(chosen)}) << name;
    }

    // a file of that name is replaced, and with no row nothing is written over it
    ASSERT_TRUE(exportTo(QStringLiteral("b.txt")).written);
    ASSERT_TRUE(prac->setFilter(QStringLiteral("OSC = 1")));
    ASSERT_TRUE(exportTo(QStringLiteral("b.txt")).written);
    EXPECT_TRUE(readText(chosen).startsWith(QStringLiteral("1\t")));
    // The earlier export wrote two lines to this file; a single line now shows it was replaced,
    // not appended to.
    EXPECT_EQ(readText(chosen).count(QStringLiteral("\r\n")), 1);
    // No employee has a number above 5, so the export ends before the file is touched and the
    // one-line content from the previous export must still be there.
    ASSERT_TRUE(prac->setFilter(QStringLiteral("OSC > 5")));
    const ExportOutcome none = exportTo(QStringLiteral("b.txt"));
    EXPECT_FALSE(none.written);
    EXPECT_EQ(dialogs.waitTexts(), (QStringList{QStringLiteral("Připravuji data"), QStringLiteral("Žádná data nebyla exportována")}));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(readText(chosen).count(QStringLiteral("\r\n")), 1);
}
