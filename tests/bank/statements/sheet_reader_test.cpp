// The spreadsheet statement: a workbook written by the program's own sheet writer (numeric account
// cells, date cells, a sheet not called "List1"), cut into one statement per booking date.

#include "statement_fixture.h"

#include "platform/sheet/sheet.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/xlsx/sheet_writer.h"

using namespace dufo;
using namespace dufo::bank;
using namespace dufo::bank::test;

namespace {

// Writes a workbook through the program's own cursor and sheet writer, reads it back as kb_xls and
// checks how the movements are grouped into statements. The reader puts a header row before the
// first movement and again when the booking date moves on. The sheet has no statement number or
// opening balance, so the askSheetStart callback can give them. The amounts are written without a
// sign, and the direction text decides it.
struct SheetRow {
    QDate date;
    const char* amount;
    const char* direction;
    qint64 vs = 0;
};

struct SheetReader : StatementFiles {
    // Columns 1 to 48 as a bank's list of movements has them; the first row holds the titles.
    QString workbook(const QList<SheetRow>& movements)
    {
        QList<FieldDef> fields;
        for (int c = 1; c <= 48; ++c) {
            const QString name = QStringLiteral("S%1").arg(c);
            // Both account columns are numeric, so leading zeros are lost and the reader has to
            // find prefix and number from the digits that remain.
            if (c == 1 || c == 47)
                fields << FieldDef{name, 'N', 16, 0};
            else if (c == 4)
                fields << FieldDef{name, 'D', 8, 0};
            else if (c == 7)
                fields << FieldDef{name, 'N', 12, 2};
            else if (c == 45 || c == 46 || c == 48)
                fields << FieldDef{name, 'N', 10, 0};
            else
                fields << FieldDef{name, 'C', 20, 0};
        }
        DataSessions sessions;
        WorkArea* area = sessions.defaultSession().createCursor("POHYBY", fields);
        // The ASSERT_ macros of GoogleTest need a function returning void, so the checks in this
        // one are EXPECT_.
        EXPECT_NE(area, nullptr);
        for (const SheetRow& m : movements) {
            FieldValues v;
            // Positions here count from 0 and columns from 1, so position 46 is column 47, the
            // counter-account.
            v.emplace_back(0, Value(Decimal(1234567890)));       // 0000001234567890 without its zeros
            v.emplace_back(3, Value(m.date));
            v.emplace_back(6, Value(*Decimal::parse(QString::fromLatin1(m.amount))));
            v.emplace_back(8, Value(QString::fromUtf8(m.direction)));
            v.emplace_back(9, Value(QStringLiteral("CZK")));
            v.emplace_back(26, Value(QStringLiteral("Odběratel")));
            v.emplace_back(44, Value(Decimal(12308)));
            v.emplace_back(45, Value(Decimal(m.vs)));
            v.emplace_back(46, Value(Decimal(190000000123ll)));
            v.emplace_back(47, Value(Decimal(800)));
            EXPECT_TRUE(area->append(v));
        }
        const QString path = QDir(dir.path()).filePath("pohyby.xlsx");
        xlsx::SheetOptions options;
        options.sheetName = QStringLiteral("Pohyby");
        const xlsx::SheetResult written = xlsx::writeSheet(*area, path, options);
        EXPECT_TRUE(written.ok) << written.error.toStdString();
        return path;
    }
};

}  // namespace

TEST_F(SheetReader, CutsStatementsByDateFromTheDialogsStart)
{
    // The last movement is dated before the others on purpose, to show that an earlier date does
    // not open a new statement.
    const QString path = workbook({{QDate(2025, 5, 3), "100.50", "příchozí", 11},
                                   {QDate(2025, 5, 3), "20", "odchozí", 12},
                                   {QDate(2025, 5, 4), "5", "příchozí", 13},
                                   {QDate(2025, 5, 2), "1", "odchozí", 14}});
    StatementHost host;
    int asked = 0;
    // The dialog comes once for the whole file, with number 1 proposed. The values set here become
    // the number and opening balance of the first header, and the next statement counts on from 7
    // to 8.
    host.askSheetStart = [&](SheetStart& s) {
        ++asked;
        EXPECT_EQ(s.lnCisloV, 1);
        s.lnCisloV = 7;
        s.lnPocatek = 1000;
    };
    const StatementResult r = readStatement(StatementFormat::kb_xls, path, host);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(r.rows.size(), 6);
    EXPECT_TRUE(r.rows[0].hlavicka);
    EXPECT_EQ(r.rows[0].c_vypisu, 7);
    EXPECT_EQ(r.rows[0].pocatek, Decimal(1000));
    EXPECT_EQ(r.rows[0].kl_predc, 0);
    EXPECT_EQ(r.rows[0].kl_nucet, 1234567890);   // the numeric cell's leading zeros kept
    EXPECT_EQ(r.rows[0].kl_ucet, "1234567-890/0100");
    EXPECT_EQ(r.rows[1].castka, Decimal::fromMantissa(10050, 2));
    EXPECT_EQ(r.rows[1].c_vypisu, 7);
    EXPECT_EQ(r.rows[1].d_vypisu, QDate(2025, 5, 3));
    // The cell holds 190000000123: the last ten digits are the number, the 19 before them the
    // prefix.
    EXPECT_EQ(r.rows[1].ps_predc, 19);
    EXPECT_EQ(r.rows[1].ps_nucet, 123);
    EXPECT_EQ(r.rows[1].ps_banka, 800);
    // Of 12308 in the cell the last four digits are kept.
    EXPECT_EQ(r.rows[1].ks, 2308);
    EXPECT_EQ(r.rows[1].vs, 11);
    EXPECT_EQ(r.rows[1].text1, "Odběratel");
    EXPECT_EQ(r.rows[2].castka, Decimal(-20));
    EXPECT_EQ(r.rows[2].c_vypisu, 7);
    EXPECT_TRUE(r.rows[3].hlavicka);
    EXPECT_EQ(r.rows[3].c_vypisu, 8);
    // The second statement opens with the running balance of the first: 1000 + 100,50 - 20 =
    // 1080,50.
    EXPECT_EQ(r.rows[3].pocatek, Decimal::fromMantissa(108050, 2));
    EXPECT_EQ(r.rows[4].c_vypisu, 8);
    EXPECT_EQ(r.rows[5].d_vypisu, QDate(2025, 5, 2));   // an earlier date stays in its statement
    EXPECT_EQ(r.rows[5].c_vypisu, 8);
    EXPECT_FALSE(r.rows[5].hlavicka);
}

TEST_F(SheetReader, ReadsEveryRowAndRefusesAnUnknownDirection)
{
    QList<SheetRow> many;
    // One shared date gives a single header, hence 3101 rows. The last vs, 3099, shows that the
    // end of the sheet was reached.
    for (int i = 0; i < 3100; ++i)
        many << SheetRow{QDate(2025, 5, 3), "1", "příchozí", i};
    StatementResult r = readStatement(StatementFormat::kb_xls, workbook(many));
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.rows.size(), 3101);
    EXPECT_EQ(r.rows.last().vs, 3099);

    // The titles are row 1, so the second movement, the one with the empty direction, is row 3.
    r = readStatement(StatementFormat::kb_xls, workbook({{QDate(2025, 5, 3), "1", "příchozí"}, {QDate(2025, 5, 3), "1", ""}}));
    EXPECT_EQ(r.error, "Soubor pohyby.xlsx, řádek 3: směr platby „“ není příchozí ani odchozí.");
    // The .xlsx ending does not help a plain text file; the content decides.
    EXPECT_EQ(readStatement(StatementFormat::kb_xls, write("x.xlsx", {"no"})).error,
              "Soubor x.xlsx není čitelný sešit XLS ani XLSX.");
}
