// The period export: the stored rows of one period with DNAKL taken from DSTR, read back by an
// independent reader; an empty period; a target held open elsewhere.

#include "ledger_fixture.h"

#include "payroll/ledger/period_export.h"
#include "platform/table/file/dbf.h"

using namespace dufo;
using namespace dufo::test;

namespace {

// Puts rows into ROKDATA before the window opens its files. The first has DSTR 2 and DNAKL 5,
// which tells the two columns apart in the export; the second has 1 in both. The third belongs to
// another period and the fourth is deleted, so neither may come out for 202502.
struct PeriodExport : LedgerFixture {
    void SetUp() override
    {
        LedgerFixture::SetUp();
        QString err;
        auto t = Table::open(table("ROKDATA"), {}, &err);
        ASSERT_TRUE(t) << err.toStdString();
        // Columns are looked up by name here, since only six of the table's many fields are
        // filled.
        const int dobd = t->fieldIndex(u"DOBD"), dprac = t->fieldIndex(u"DPRAC"), dstr = t->fieldIndex(u"DSTR"),
                  dslm = t->fieldIndex(u"DSLM"), dnakl = t->fieldIndex(u"DNAKL"), dcastka = t->fieldIndex(u"DCASTKA");
        struct Row {
            int dobd, dprac, dstr, dnakl;
            const char* castka;
            bool deleted;
        };
        for (const Row& r : {Row{202502, 1, 2, 5, "25000.00", false}, Row{202502, 2, 1, 1, "18000.50", false},
                             Row{202501, 1, 2, 5, "24000.00", false}, Row{202502, 3, 3, 3, "99.00", true}}) {
            // append gives back the new record's number, which setDeleted needs to mark that same
            // row.
            const auto n = t->append({{dobd, Value(Decimal(r.dobd))}, {dprac, Value(Decimal(r.dprac))},
                                      {dstr, Value(Decimal(r.dstr))}, {dslm, Value(Decimal(100))},
                                      {dnakl, Value(Decimal(r.dnakl))}, {dcastka, Value(dec(r.castka))}});
            ASSERT_TRUE(n);
            if (r.deleted)
                ASSERT_TRUE(t->setDeleted(*n, true));
        }
        // Hides deleted rows in the session; with them visible, the fourth row would belong to
        // 202502 as well.
        app.vq->session().settings().deletedHidden = true;
        ASSERT_TRUE(w.usefiles());
        w.Init();
    }
    fmexpobd_logic w{app};
};

TEST_F(PeriodExport, ThePeriodsRowsWithTheCostCentreAsDnakl)
{
    EXPECT_EQ(w.obd, 202502);
    EXPECT_EQ(w.soubor, dir.path() + QStringLiteral("/EXPORT/rokdata.dbf"));
    const QByteArray before = bytes(table("ROKDATA"));
    ASSERT_TRUE(w.exportuj());
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Export byl ukončen"));
    EXPECT_EQ(dialogs.waitTexts().first(), QStringLiteral("Připravuji data ..."));
    EXPECT_EQ(bytes(table("ROKDATA")), before);
    // The working copy xrd.dbf stays in PRAC after the export.
    EXPECT_TRUE(QFile::exists(dir.path() + QStringLiteral("/PRAC/xrd.dbf")));

    const QJsonObject t = dbfread(w.soubor, QStringLiteral("cp1250"));
    const QJsonArray fields = t["fields"].toArray();
    EXPECT_EQ(fields.size(), 26);
    // The position of each column is taken from the field list, because rows come as plain arrays
    // without names.
    const int dnakl = int(fields.toVariantList().indexOf(QStringLiteral("DNAKL")));
    const int dstr = int(fields.toVariantList().indexOf(QStringLiteral("DSTR")));
    const int dcastka = int(fields.toVariantList().indexOf(QStringLiteral("DCASTKA")));
    const QJsonArray rows = t["rows"].toArray();
    ASSERT_EQ(rows.size(), 2);  // the deleted row and the other period stay behind
    // The stored DNAKL is 5; the 2 comes from DSTR. The source table keeps its 5, as the byte
    // comparison above shows.
    EXPECT_EQ(rows[0].toArray()[dnakl].toInt(), 2);
    EXPECT_EQ(rows[0].toArray()[dstr].toInt(), 2);
    EXPECT_EQ(rows[1].toArray()[dnakl].toInt(), 1);
    EXPECT_EQ(rows[1].toArray()[dcastka].toDouble(), 18000.5);
    // Offset 29 of the header holds the code page mark, here the one for cp1250.
    EXPECT_EQ(std::uint8_t(bytes(w.soubor)[29]), 0xC8);
}

TEST_F(PeriodExport, AnEmptyPeriodGivesAnEmptyTableWithTheWholeLayout)
{
    w.obd = 202412;
    // Only the folder changes; the file name rokdata.dbf is kept.
    w.zmenitCil(dir.path());
    EXPECT_EQ(w.soubor, dir.path() + QStringLiteral("/rokdata.dbf"));
    ASSERT_TRUE(w.exportuj());
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Export byl ukončen"));
    const QJsonObject t = dbfread(w.soubor, QStringLiteral("cp1250"));
    EXPECT_EQ(t["fields"].toArray().size(), 26);  // ROKDATA with the closing marks of the deductions
    EXPECT_TRUE(t["rows"].toArray().isEmpty());
}

TEST_F(PeriodExport, ATargetHeldOpenIsRefusedBeforeAnythingIsWritten)
{
    // A first export has to succeed, so that there is a file to hold open and contents to compare
    // with.
    ASSERT_TRUE(w.exportuj());
    const QByteArray first = bytes(w.soubor);
    {
        auto held = DbfFile::open(w.soubor);
        ASSERT_TRUE(held);
        // Another period, so that an overwritten target would differ from the first export: 202501
        // has one row where 202502 has two.
        w.obd = 202501;
        dialogs.clear();
        EXPECT_FALSE(w.exportuj());
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("Soubor je již otevřen v jiném programu!"));
        EXPECT_EQ(dialogs.messages().last().box.icon, ui::Icon::Exclamation);
    }
    // Compared after the block has ended and held is gone. The refused export must have left the
    // target byte for byte as it was.
    EXPECT_EQ(bytes(w.soubor), first);
    // The working table must not stay open in the session after a refusal either.
    EXPECT_FALSE(app.vq->session().area(QStringLiteral("xrd")));
    // a folder that is not there
    w.soubor = dir.path() + QStringLiteral("/NENI/rokdata.dbf");
    // A missing folder is reported with a different message from a target in use.
    EXPECT_FALSE(w.exportuj());
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Export nebyl proveden."));
}

}  // namespace
