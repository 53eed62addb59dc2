// The ledger export: EXPORTHK.DBF in both variants read back by an independent reader, the rows
// of one period only, the proposed period, and the refusals.

#include "ledger_fixture.h"

#include "payroll/ledger/ledger_export.h"
#include "platform/codepage/codepage.h"

using namespace dufo;
using namespace dufo::test;

namespace {

// The three March postings balance, 32000.00 = 24100.25 + 7899.75, and the February one may appear
// only when 202502 is exported. The Czech letters make the two code pages distinguishable in the
// file.
struct Export : LedgerFixture {
    void SetUp() override
    {
        LedgerFixture::SetUp();
        post({{202502, 521100, 2, "1500.50", "0", "MZDY-2025/02-SP-Náklady"},
              {202503, 521100, 2, "32000.00", "0", "MZDY-2025/03-SP-Náklady"},
              {202503, 331000, 0, "0", "24100.25", "MZDY-2025/03-Čistá mzda"},
              {202503, 336100, 0, "0", "7899.75", "MZDY-2025/03-Pojištění"}});
    }
    QString file() const { return dir.path() + QStringLiteral("/EXPORT/EXPORTHK.DBF"); }
};

TEST_F(Export, BothVariantsHoldThePeriodsRowsInTheirCodePage)
{
    struct Case {
        bool dos;
        std::uint8_t version, mark;
        const char* encoding;
        char a;  // the byte of "á"
    };
    // Kept to show at the end that neither export writes to the ledger, not even to its EXPORT
    // flags.
    const QByteArray uctoBefore = bytes(table("UCTO"));
    // The first header byte gives the table version, the one at offset 29 the code page mark. The
    // letter á is E1 in cp1250 and A0 in cp852, so a text written in the wrong code page fails the
    // raw search below.
    for (const Case c : {Case{false, 0x30, 0xC8, "cp1250", char(0xE1)}, Case{true, 0x03, 0x64, "cp852", char(0xA0)}}) {
        SCOPED_TRACE(c.encoding);
        fmexport_logic w(app);
        ASSERT_TRUE(w.usefiles());
        w.Init();
        w.dos = c.dos;
        // Init proposes February, so March has to be set by hand before the export.
        EXPECT_EQ(w.obdobi, 202502);
        w.obdobi = 202503;
        ASSERT_TRUE(w.exportTo(dir.path() + QStringLiteral("/EXPORT")));
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("Export byl proveden do souboru ") + dir.path() +
                                          QStringLiteral("/EXPORT/EXPORTHK.DBF !"));
        EXPECT_EQ(dialogs.waitTexts().first(), QStringLiteral("Probíhá export dat ..."));

        const QByteArray raw = bytes(file());
        EXPECT_EQ(std::uint8_t(raw[0]), c.version);
        EXPECT_EQ(std::uint8_t(raw[29]), c.mark);
        EXPECT_TRUE(raw.contains(QByteArray("MZDY-2025/03-SP-N") + c.a + "klady"));
        // No memo file may appear beside the table: POZN has to be held in the records themselves.
        EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/EXPORT/EXPORTHK.FPT")));

        const QJsonObject t = dbfread(file(), QString::fromLatin1(c.encoding));
        EXPECT_EQ(t["fields"].toArray(),
                  QJsonArray({"DAT", "OBDOBI", "UCET", "STR", "MD", "DAL", "POZN", "EXPORT"}));
        const QJsonArray rows = t["rows"].toArray();
        ASSERT_EQ(rows.size(), 3);
        // The date is compared as text because the fixture's reader turns dates into strings for
        // JSON.
        EXPECT_EQ(rows[0].toArray(), QJsonArray({"2025-04-02", 202503, 521100, 2, 32000.0, 0.0,
                                                 QString::fromUtf8("MZDY-2025/03-SP-Náklady"), false}));
        EXPECT_EQ(rows[1].toArray()[6].toString(), QString::fromUtf8("MZDY-2025/03-Čistá mzda"));
        EXPECT_EQ(rows[2].toArray()[5].toDouble(), 7899.75);
        // Closes what this pass opened, so that usefiles starts afresh for the other variant.
        EXPECT_TRUE(app.vq->session().closeAll());
    }
    EXPECT_EQ(bytes(table("UCTO")), uctoBefore);
}

TEST_F(Export, ASecondExportOverwritesTheFile)
{
    fmexport_logic w(app);
    ASSERT_TRUE(w.usefiles());
    w.Init();
    w.obdobi = 202503;
    // The folder ends with a slash here and without one in the other tests; both forms have to
    // lead to the same file.
    ASSERT_TRUE(w.exportTo(dir.path() + QStringLiteral("/EXPORT/")));
    w.obdobi = 202502;
    ASSERT_TRUE(w.exportTo(dir.path() + QStringLiteral("/EXPORT/")));
    const QJsonArray rows = dbfread(file(), QStringLiteral("cp1250"))["rows"].toArray();
    // One row, the February posting. If the second export were appended to the first, there would
    // be 3 + 1 = 4.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toArray()[1].toInt(), 202502);
}

TEST_F(Export, APeriodWithoutPostingsWritesNothing)
{
    fmexport_logic w(app);
    ASSERT_TRUE(w.usefiles());
    w.Init();
    w.obdobi = 202501;
    EXPECT_FALSE(w.exportTo(dir.path() + QStringLiteral("/EXPORT")));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Za zvolené období nejsou žádné pohyby."));
    EXPECT_FALSE(QFile::exists(file()));
    // a cancelled folder choice does nothing at all
    dialogs.clear();
    EXPECT_FALSE(w.exportTo(QString()));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_TRUE(dialogs.waitTexts().isEmpty());
}

TEST_F(Export, TheDriveTargetIsTheExportFolderAfterTheDisketteNotice)
{
    fmexport_logic w(app);
    ASSERT_TRUE(w.usefiles());
    w.Init();
    w.obdobi = 202503;
    ASSERT_TRUE(w.exportToDrive());
    // The diskette notice comes first and the result of the export second.
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.messages()[0].box.text, QStringLiteral("Založte disketu pro export a stiskněte OK !"));
    EXPECT_TRUE(QFile::exists(file()));
}

TEST_F(Export, AFolderThatCannotTakeTheFileIsAnExportError)
{
    fmexport_logic w(app);
    ASSERT_TRUE(w.usefiles());
    w.Init();
    w.obdobi = 202503;
    // NENI is not among the folders that SetUp makes, so the file cannot be created there.
    EXPECT_FALSE(w.exportTo(dir.path() + QStringLiteral("/NENI")));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Chyba při exportu, export nebyl uskutečněn !"));
    EXPECT_EQ(dialogs.messages().last().box.icon, ui::Icon::Exclamation);
}

TEST_F(Export, TheWindowRefusesWhenTheLastPostingIsExported)
{
    // Appended after the four postings of SetUp, which are not marked as exported. The refusal
    // therefore hangs on the last posting alone, not on whether unexported ones exist.
    post({{202503, 1, 0, "1", "0", "x", true}});
    fmexport_logic w(app);
    EXPECT_FALSE(w.usefiles());
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Od posledního exportu neproběhly žádné pohyby"));
    EXPECT_EQ(dialogs.messages().last().box.caption, QStringLiteral("Informace"));
    // A refused window must leave neither table open in the session.
    EXPECT_FALSE(app.vq->session().area(QStringLiteral("UCTO")));
    EXPECT_FALSE(app.vq->session().area(QStringLiteral("DOD")));
}

TEST(LedgerPeriod, TheProposedPeriodIsTheOneBeforeExceptInJanuary)
{
    // The month goes down by one, also from a month 13 to 12. January stays as it is: it does not
    // go back to the year before, and a plain subtraction would give 202500, which is no period.
    for (const auto& [current, proposed] : {std::pair{202503, 202502}, {202501, 202501}, {202413, 202412}, {202412, 202411}})
        EXPECT_EQ(ledgerLastPeriod(current), proposed) << current;
}

}  // namespace
