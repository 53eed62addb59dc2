// The costing run whole on a company: the payroll run of the open period, the accounting
// program's and the bakery program's tables written by python3-dbf (the accounting program's
// second posting book missing), the print of rlinky1 and the spreadsheet read back by openpyxl.

#include "linecosting/costing/fmkeru_logic.h"
#include "period_print_fixture.h"

#include "../foreign_tables.h"
#include "tests/platform/xlsx/xlsx_peer.h"

using namespace dufo;
using namespace dufo::test;

namespace {

struct CostingPrint : PeriodPrint {
    std::unique_ptr<linecosting::fmkeru_logic> k;

    QString folder(const char* name) const { return dir.path() + u'/' + QString::fromLatin1(name); }

    void SetUp() override
    {
        PeriodPrint::SetUp();
        for (const char* f : {"orva", "zirw/data", "zirw/dbfs"})
            ASSERT_TRUE(QDir().mkpath(folder(f)));
        ASSERT_TRUE(openTable(app, QStringLiteral("D_CESTY")));
        WorkArea& cesty = area("D_CESTY");
        // replace() below needs a current record, so an empty table first gets a blank one.
        if (cesty.recordCount() == 0)
            ASSERT_TRUE(cesty.appendBlank());
        ASSERT_TRUE(cesty.goTop());
        // Paths are stored in upper case with backslashes, while the folders on disk are lower
        // case with forward slashes. The costing has to find its files in spite of that.
        const auto stored = [&](const char* f) { return Value(QString(folder(f)).replace(u'/', u'\\').toUpper()); };
        ASSERT_TRUE(cesty.replace({{cesty.fieldIndex(u"ORVA"), stored("orva")},
                                   {cesty.fieldIndex(u"P_DATA"), stored("zirw/data")},
                                   {cesty.fieldIndex(u"P_DBFS"), stored("zirw/dbfs")}}));
        // The short circuit matters: write() is called only when the table is buffered, and then
        // it must succeed before the costing reads the paths.
        ASSERT_TRUE(cesty.buffering() == Buffering::None || cesty.write(true, true).ok());
        ASSERT_TRUE(openTable(app, QStringLiteral("LINKY")));
        ASSERT_TRUE(area("LINKY").append({{0, Value(Decimal(5))}, {1, Value(QStringLiteral("Rohlíky"))},
                                          {area("LINKY").fieldIndex(u"U_VYNOSY"), Value(QStringLiteral("602"))}}));
        put("PRAC", employee(1).with(u"CLINKY", Value(Decimal(5))));
        put("PRAC", employee(2).with(u"CLINKY", Value(Decimal(5))));
        // A wage row for each of the two employees, in the open period.
        for (qint64 c : {1, 2})
            put("MESDATA", wage(c, 100, Decimal(30000), Decimal(160)));

        // The accounting program without its second posting book (code page 852).
        writeForeignTable(folder("orva") + "/DOD.DBF", "DPAU N(1,0); NAZEV C(30)", {"(3, 'Pekárna Žitná')"}, "cp852", "db3");
        // A revenue posting of 25000 that must not reach the result, because the second book is
        // absent; the export test expects the bakery's revenue only.
        writeForeignTable(folder("orva") + "/kniha.dbf", "UCET N(8,0); STR N(3,0); OBDOBI N(6,0); MD N(14,2); DAL N(14,2)",
                          {"(602100, 1, 202503, 0, 25000)"}, "cp852", "db3");
        // The bakery program (code page 1250).
        writeForeignTable(folder("zirw/data") + "/CENIK.DBF", "CCIS N(10,0); CNAZ C(30); CJME C(5)", {"(11, 'Rohlík tukový', 'ks')"});
        writeForeignTable(folder("zirw/data") + "/VYR_LINKY.DBF", "ID C(10); CISLO N(4,0); POPIS C(50)", {"('L1', 1, 'Pečivo')"});
        // Product 11 brings 180000 less 30000 tax, that is 150000, for 30000 pieces. Product 12 is
        // in neither the price list above nor ZIR_CEN below, which makes it the one new product.
        writeForeignTable(folder("zirw/dbfs") + "/ARCHMES.DBF",
                          "MOBD N(6,0); MCIS N(10,0); MMNO N(12,3); MCAS N(14,2); MDAN N(14,2); CAST_SL N(14,2); DAN_SL N(14,2)",
                          {"(202503, 11, 30000, 180000, 30000, 0, 0)", "(202503, 12, 10, 500, 0, 0, 0)"});

        k = std::make_unique<linecosting::fmkeru_logic>(app, *s);
        // The order counts: the paths and foreign files must exist before usefiles(), and ZIR_CEN
        // and ZIR_AGENT are filled only afterwards, since nothing earlier in this method opens
        // them.
        ASSERT_TRUE(k->usefiles());
        k->Init();
        ASSERT_TRUE(area("ZIR_CEN").append({{0, Value(Decimal(11))}, {3, Value(Decimal(5))}}));
        ASSERT_TRUE(area("ZIR_AGENT").append({{0, Value(Decimal(202503))}, {1, Value(Decimal(5))}, {2, Value(Decimal(1000000))},
                                              {3, Value(Decimal(200))}, {4, Value(Decimal(100))}, {5, Value(Decimal(20000))}}));
        // Messages from the set-up must not count in the tests, one of which expects none at all.
        dialogs.clear();
    }

    QStringList texts() const
    {
        QStringList out;
        for (const auto& m : dialogs.messages())
            out << m.box.text;
        return out;
    }
};

}  // namespace

TEST_F(CostingPrint, TheMonthPrintsWithoutTheMissingLedgerBook)
{
    // The period comes from the payroll's open month; the test never sets it.
    EXPECT_EQ(k->obdobi, 202503);
    // Before the first calculation the list of reports holds just a placeholder entry.
    EXPECT_EQ(k->sestavy.value(0).first, QStringLiteral("Žádné údaje"));
    ASSERT_TRUE(k->naklady_linek(false));
    const QStringList t = texts();
    // The message quotes the folder in upper case, as D_CESTY stores it, but with forward slashes.
    const QString orva = QString(folder("orva")).toUpper();
    EXPECT_TRUE(t.contains(QStringLiteral("Nenašel jsem soubory z účetnictví. Sestava bude bez dat z účetnictví.\nChybí: ") + orva
                           + QStringLiteral("/HLAKNIF.DBF")))
        << t.join(u'|').toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Přibylo 1 výrobků - doplňte si linky."))) << t.join(u'|').toStdString();
    // The product list is printed before the cost report. The count is asserted first because the
    // calls are indexed next.
    ASSERT_EQ(output.calls.size(), 2);
    EXPECT_EQ(output.calls[0].job.layout, "zirw_vyr");
    EXPECT_EQ(output.calls[1].job.layout, "rlinky1");
    const QString text = pdfText("rlinky1");
    // Text taken from a PDF can have uneven spacing; simplified() folds each run of blanks into
    // one.
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("PŘEDBĚŽNĚ Období: 2025/03"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Rohlíky"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("150 000,00")) && text.contains(QStringLiteral("30 000"))) << text.toStdString();
    EXPECT_EQ(k->obdobi_v(), 202503);
}

TEST_F(CostingPrint, TheExportIsReadBackByAnotherSpreadsheetReader)
{
    const QString file = dir.path() + QStringLiteral("/vykony.xlsx");
    // An empty file name stands for a cancelled file dialog. The export must stop before
    // calculating, so obdobi_v() stays at -1 and no message appears.
    k->chooseFile = [](const QString&, const QString&, const QString&) { return QString(); };
    EXPECT_FALSE(k->naklady_linek(true));
    EXPECT_EQ(k->obdobi_v(), -1) << "no file: nothing computed";
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // Answers with a file only when the dialog's button is EXPORT; a request with another caption
    // would count as cancelled.
    k->chooseFile = [&](const QString&, const QString& button, const QString&) { return button == "EXPORT" ? file : QString(); };
    // Answers are taken in the order queued, so the No has to stay third to meet the question
    // about the product list.
    dialogs.answerNext(ui::Answer::Ok);
    dialogs.answerNext(ui::Answer::Ok);
    dialogs.answerNext(ui::Answer::No);  // no product list
    ASSERT_TRUE(k->naklady_linek(true));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Data byla uložena do souboru ") + file + u'.');
    QByteArray err;
    const QJsonArray rows = readWorkbook(file, {}, &err);
    // The three rows are the heading and two lines. The assertion also guards the row access
    // below.
    ASSERT_EQ(rows.size(), 3) << "lines 5 and 198 (the new product)\n" << err.toStdString();
    const auto cells = [&](int r) {
        QStringList out;
        for (const QJsonValue& c : rows.at(r).toArray())
            out << c.toObject().value(QStringLiteral("v")).toVariant().toString();
        return out;
    };
    // Joining and splitting puts all headings in upper case in one go; it relies on no heading
    // containing the separator.
    const QStringList head = cells(0).join(u'|').toUpper().split(u'|');
    // Only the first four and the last six headings are pinned by position; the columns between
    // them are looked up by name.
    EXPECT_EQ(head.mid(0, 4), (QStringList{"MSOUCET", "CLINKY", "POCET", "HODINY"}));
    EXPECT_EQ(head.mid(24), (QStringList{"NAZLINKY", "NAKL_CELK", "FAKT_NAKL", "NAKL_FAKT", "NAKL_KS", "SUM_KC"}));
    const QStringList row = cells(1);
    // Finds a cell by its heading, so these checks do not depend on column order. For an index
    // outside the list, value() returns an empty string instead of failing.
    const auto at = [&](const char* name) { return Decimal::parse(row.value(int(head.indexOf(QString::fromLatin1(name))))); };
    EXPECT_EQ(at("CLINKY"), Decimal(5));
    // Employees 1 and 2.
    EXPECT_EQ(at("POCET"), Decimal(2));
    EXPECT_EQ(at("MSOUCET"), Decimal(1));
    EXPECT_EQ(at("FA_CASTKA"), Decimal(20000));
    EXPECT_EQ(at("VYNOS_KC"), Decimal(150000)) << "the bakery's alone: the ledger lacks its second book";
    EXPECT_EQ(at("VYNOS_POC"), Decimal(30000));
    // The wage cost is taken from the sheet itself, so the check covers the sum and not the
    // payroll's own figure.
    EXPECT_EQ(at("NAKL_CELK"), *at("SHRUBA") + Decimal(20000));
    EXPECT_EQ(cells(2).mid(0, 2), (QStringList{"2", "198"}));
    EXPECT_EQ(row.value(int(head.indexOf("NAZLINKY"))).trimmed(), QStringLiteral("Rohlíky"));
}
