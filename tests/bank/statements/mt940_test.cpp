// The MT940 readers: signs of every debit, credit and reversal mark, the details' sub-fields, the
// order of the rows, what is refused; and the same file read by an independent MT940 importer.

#include "statement_fixture.h"

#include <QProcess>
#include <QStandardPaths>

using namespace dufo;
using namespace dufo::bank;
using namespace dufo::bank::test;

namespace {

struct Mt940 : StatementFiles {
    // One statement of `movements` (":61:" with its ":86:" lines), opening and closing balance.
    QString statement(const QStringList& movements, const QString& currency = "CZK")
    {
        QStringList lines{":20:STMT1", ":25:2010/1234567890", ":28C:00012/001", ":60F:C150401" + currency + "10000,00"};
        lines += movements;
        lines << ":62F:C150402" + currency + "7000,00";
        return write("vypis.sta", lines);
    }
};

}  // namespace

TEST_F(Mt940, SignsOfDebitsCreditsAndReversals)
{
    struct Case { const char* line; const char* currency; qint64 hundredths; bool storno; };
    // The mark follows one or two dates. An R before C or D means a reversal and turns the sign,
    // while a letter after the mark changes nothing: CR1500,00 is a plain credit of 1500,
    // RC1500,00 is -1500 with storno set. A zero amount still gives a row.
    const Case cases[] = {
        {":61:1504020402DK1500,00NTRFNONREF", "CZK", -150000, false},
        {":61:1504020402CR1500,00NTRFNONREF", "CZK", 150000, false},
        {":61:150402D1500,00NTRFNONREF", "CZK", -150000, false},   // no entry date, no funds code
        {":61:150402C1500,00NTRFNONREF", "CZK", 150000, false},
        {":61:1504020402D250,5NTRF", "USD", -25050, false},
        {":61:1504020402RCK1500,00NTRFNONREF", "CZK", -150000, true},
        {":61:1504020402RC1500,00NTRFNONREF", "CZK", -150000, true},
        {":61:1504020402RD1500,00NTRFNONREF", "CZK", 150000, true},
        {":61:1504020402C0,00NTRFNONREF", "CZK", 0, false},
    };
    for (const Case& c : cases) {
        const StatementResult r = readStatement(StatementFormat::oberbank_sta, statement({c.line}, c.currency));
        ASSERT_TRUE(r.ok()) << c.line << ": " << r.error.toStdString();
        // The rows are movements alone; the opening balance makes no header row.
        ASSERT_EQ(r.rows.size(), 1) << c.line;
        EXPECT_EQ(r.rows[0].castka, Decimal::fromMantissa(c.hundredths, 2)) << c.line;
        EXPECT_EQ(r.rows[0].storno, c.storno) << c.line;
        EXPECT_EQ(r.rows[0].mena, QString::fromLatin1(c.currency)) << c.line;
        EXPECT_EQ(r.rows[0].d_vypisu, QDate(2015, 4, 2)) << c.line;
        EXPECT_EQ(r.rows[0].c_vypisu, 12);
        // In :25: the bank comes first, 2010/1234567890. The text turns this round and sets a dash
        // before the last three digits.
        EXPECT_EQ(r.rows[0].kl_ucet, "1234567-890/2010");
    }
}

TEST_F(Mt940, DetailsSubFields)
{
    // A sub-field starts with ~ and a two-digit key. The key does not settle the meaning, since
    // ~21 carries VS in one place and SS in another, so the labels VS:, SS: and KS: decide. Of two
    // VS in one movement the later one, 456, counts.
    const QString path = statement({
        ":61:1504020402DK1500,00NTRF",
        ":86:~20KS:0308~21VS:123~22VS:456~21SS:77~300800~31000019-0000000123~32Dodavatel",
        ":61:1504020402CR10,00NTRF",
        ":86:~21VS:123~32Platba za",
        " fakturu",   // a continuation, joined without a blank
        ":61:1504020402CR20,00NTRF",
        ":86:~32První",
        ":86:~22VS:9",
    });
    const StatementResult r = readStatement(StatementFormat::oberbank_sta, path);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    ASSERT_EQ(r.rows.size(), 3);
    EXPECT_EQ(r.rows[0].vs, 456);
    EXPECT_EQ(r.rows[0].ks, 308);
    EXPECT_EQ(r.rows[0].ss, 77);
    EXPECT_EQ(r.rows[0].ps_banka, 800);
    EXPECT_EQ(r.rows[0].ps_predc, 19);
    EXPECT_EQ(r.rows[0].ps_nucet, 123);
    // The dash before the last three digits is set even when nothing stands in front of them, so
    // 123 is written 0-123.
    EXPECT_EQ(r.rows[0].ps_ucet, "19-0-123/0800");
    EXPECT_EQ(r.rows[0].text1, "Dodavatel");
    EXPECT_EQ(r.rows[1].vs, 123);
    EXPECT_EQ(r.rows[1].text1, "Platba za fakturu");
    EXPECT_EQ(r.rows[2].text1, "První");
    EXPECT_EQ(r.rows[2].vs, 9);   // both details lines

    const StatementResult earlier = readStatement(StatementFormat::oberbank_puvodni, path);
    ASSERT_TRUE(earlier.ok());
    EXPECT_EQ(earlier.rows[2].vs, 0);   // the earlier variant reads the first details line only
    EXPECT_EQ(earlier.rows[0].vs, 0);   // and knows other keys
}

TEST_F(Mt940, RowsInDateOrderAcrossCalls)
{
    // One z_banky keeps its rows from call to call and holds them in date order: 5 and 3 April are
    // read first, then 4 April has to land between them. The amounts repeat the day.
    z_banky z;
    z.imp_soubor = statement({":61:1504050405C5,00", ":61:1504030403C3,00"});
    ASSERT_TRUE(z.oberbank_sta());
    z.imp_soubor = statement({":61:1504040404C4,00"});
    ASSERT_TRUE(z.oberbank_sta());
    ASSERT_EQ(z.rows().size(), 3);
    EXPECT_EQ(z.rows()[0].castka, Decimal(3));
    EXPECT_EQ(z.rows()[1].castka, Decimal(4));
    EXPECT_EQ(z.rows()[2].castka, Decimal(5));
}

TEST_F(Mt940, RefusesWhatDoesNotRead)
{
    EXPECT_EQ(readStatement(StatementFormat::oberbank_sta, statement({":61:1504020402X1500,00NTRF"})).error,
              "Soubor vypis.sta, řádek 5: pohyb nemá označení debetu ani kreditu (C, D, RC, RD).");
    // A whole amount still needs its decimal comma, as in 1500,00; without it the movement is
    // refused rather than read as 1500.
    EXPECT_EQ(readStatement(StatementFormat::oberbank_sta, statement({":61:1504020402D1500NTRF"})).error,
              "Soubor vypis.sta, řádek 5: částka pohybu „1500NTRF“ nemá platný tvar.");
    EXPECT_EQ(readStatement(StatementFormat::oberbank_sta, statement({":61:1513020402D1,00"})).error,
              "Soubor vypis.sta, řádek 5: datum pohybu „151302“ není platné.");
    const QString cut = write("cut.sta", {":20:S", ":25:2010/1234567890", ":28C:1", ":60F:C150401CZK1,00",
                                          ":61:1504020402D1,00", ":86:~32x"});
    EXPECT_EQ(readStatement(StatementFormat::oberbank_sta, cut).error,
              "Soubor cut.sta, řádek 5: výpis končí bez konečného zůstatku :62: (soubor je neúplný).");
    EXPECT_EQ(readStatement(StatementFormat::oberbank_sta, write("a.gpc", {abo075(item(1, '1'))})).error,
              "Soubor a.gpc není výpis ve formátu MT940.");
}

// aqbanking's SWIFT importer reads the same statement: the same dates and signed amounts.
TEST_F(Mt940, IndependentImporterReadsTheSameMovements)
{
    const QString cli = QStandardPaths::findExecutable("aqbanking-cli");
    if (cli.isEmpty())
        GTEST_SKIP() << "aqbanking-cli (Debian's aqbanking-tools) is not installed; the MT940 peer check is skipped";
    const QString path = statement({
        ":61:1504020402DK1500,00NTRFNONREF", ":86:~21VS:123~22VS:456",
        ":61:1504020402CR1500,00NTRFNONREF",
        ":61:1504020402D250,50NTRFNONREF",
        ":61:1504020402RCK1500,00NTRFNONREF",
        ":61:1504020402RC99,00NTRFNONREF",
    });
    const StatementResult ours = readStatement(StatementFormat::oberbank_sta, path);
    ASSERT_TRUE(ours.ok()) << ours.error.toStdString();

    // The settings and the imported data go into the test's own folder, away from the user's. The
    // second command lists what the first one stored in ctx, so their order matters.
    const QString cfg = QDir(dir.path()).filePath("aqcfg"), ctx = QDir(dir.path()).filePath("ctx");
    QProcess p;
    p.start(cli, {"-D", cfg, "import", "--importer=swift", "--profile=SWIFT-MT940", "-f", path, "-c", ctx});
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    p.start(cli, {"-D", cfg, "listtrans", "-c", ctx});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // The two sides are paired by index below. The five movements share one date, so this works
    // only while both keep the file's order for equal dates.
    ASSERT_EQ(lines.size(), ours.rows.size());
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(u'\t');
        ASSERT_GE(f.size(), 2);
        EXPECT_EQ(QDate::fromString(f[0], "dd.MM.yyyy"), ours.rows[i].d_vypisu) << lines[i].toStdString();
        EXPECT_EQ(*Decimal::parse(f[1]), ours.rows[i].castka) << lines[i].toStdString();
    }
}
