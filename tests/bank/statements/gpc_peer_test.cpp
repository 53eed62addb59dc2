// The GPC file read by an independent GPC parser (Debian's ofxstatement plugin): the same
// movements, dates, signed amounts and symbols as our reader gives.

#include "statement_fixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace dufo;
using namespace dufo::bank;
using namespace dufo::bank::test;

namespace {
struct GpcPeer : StatementFiles {};
}  // namespace

// Compares our rows with the peer's OFX output in file order. Both sides get the same bytes, so a
// misreading of the layout that the fixture's own expectations might share would show up as a
// difference.
TEST_F(GpcPeer, IndependentParserReadsTheSameMovements)
{
    const QString tool = QStandardPaths::findExecutable("ofxstatement");
    if (tool.isEmpty())
        GTEST_SKIP() << "ofxstatement (Debian's ofxstatement-plugins) is not installed; the GPC peer check is skipped";
    // The peer knows only debits and credits (codes 1 and 2), so the fixture holds those.
    Item debit = item(150000, '1', "Nájemné");
    debit.own = "0000002900123456", debit.vs = 2025001, debit.bank = 2010, debit.ks = 308, debit.ss = 77;
    Item credit = item(25050, '2', "Příjem");
    credit.own = debit.own, credit.vs = 456, credit.bank = 2010, credit.date = "030425";
    // The header also carries the debit and credit turnovers, 150000 and 25050. They match the
    // items and the closing balance of 200000 - 150000 + 25050 = 75050.
    const QString path = write("fio.gpc", {abo074("0000002900123456", "FIO účet", 200000, 200000 - 150000 + 25050, 12, "030425",
                                                  150000, 25050),
                                           abo075(debit), abo075(credit)});
    const StatementResult ours = readStatement(StatementFormat::fio_gpc, path);
    ASSERT_TRUE(ours.ok()) << ours.error.toStdString();
    ASSERT_EQ(ours.rows.size(), 3);

    const QString out = QDir(dir.path()).filePath("fio.ofx");
    QProcess p;
    p.start(tool, {"convert", "-t", "gpc", path, out});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString ofx = QString::fromUtf8(f.readAll());
    // A block spans several lines, so the dot must match line ends; the lazy quantifier stops at
    // the first closing tag instead of joining all movements into one.
    const QRegularExpression trn("<STMTTRN>(.*?)</STMTTRN>", QRegularExpression::DotMatchesEverythingOption);
    // A value ends at the next tag or at the line end, so this works whether or not the element is
    // closed.
    auto tag = [](const QString& block, const QString& name) {
        const QRegularExpression re("<" + name + ">([^<\\r\\n]*)");
        return re.match(block).captured(1).trimmed();
    };
    // Starts at 1 because rows[0] is our header row, which has no counterpart among the movements.
    int i = 1;
    for (auto it = trn.globalMatch(ofx); it.hasNext(); ++i) {
        const QString block = it.next().captured(1);
        // Stops before the index below if the peer finds more movements than we do.
        ASSERT_LT(i, ours.rows.size());
        const ZBankyRow& row = ours.rows[i];
        EXPECT_EQ(*Decimal::parse(tag(block, "TRNAMT")), row.castka);
        // The first eight characters are the date; a time after them is ignored.
        EXPECT_EQ(QDate::fromString(tag(block, "DTPOSTED").left(8), "yyyyMMdd"), row.d_vypisu);
        EXPECT_TRUE(tag(block, "MEMO").contains("VS: " + QString::number(row.vs))) << tag(block, "MEMO").toStdString();
    }
    // Two movements take i from 1 to 3. If the peer found fewer, or none, the loop would pass
    // silently and only this check would fail.
    EXPECT_EQ(i, ours.rows.size());
}
