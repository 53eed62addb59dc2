// The payment-order window's logic: choosing, the file names, the printed sheets, the bank file
// with its number and counter, the accounting table read back by an independent dBase reader, and
// the refusals: nothing to pay, a fault in an item, an unknown bank, a file that was not written.

#include "order_fixture.h"

#include "bank/bank_formats.h"
#include "vq_class/export/authority/checked_write.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <cerrno>

using namespace dufo;
using namespace dufo::test;
using ui::Answer;

namespace {

// A file that cannot be opened gives an empty list. Callers read with value(), which then returns
// an empty string, so the comparison fails without an index out of range.
QStringList lines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return decode(f.readAll(), CodePage::Windows1250).split(QStringLiteral("\r\n"));
}

}  // namespace

// The short name becomes part of a file name, so it is reduced first: "../Á b*" loses the dots,
// the slash and the star, Á becomes A and the space an underscore, which leaves "A_b". An empty
// short name also drops its separator. Layouts 0 and 8 have no format and must give kNoBankFile
// with the export disabled.
TEST_F(OrderFixture, FileNamesTakeTheSafeShortNameThePeriodAndTheLayoutsExtension)
{
    const struct {
        const char* zkr;
        int banka;
        QString file;
    } cases[] = {
        {"ABC", 1, "PRIKAZ_MZDY_ABC_202512.KPC"}, {"", 1, "PRIKAZ_MZDY_202512.KPC"}, {"ABC", 2, "PRIKAZ_MZDY_ABC_202512.IKM"},
        {"ABC", 5, "PRIKAZ_MZDY_ABC_202512.IMP"}, {"ABC", 7, "PRIKAZ_MZDY_ABC_202512.CFD"},
        {"../Á b*", 3, "PRIKAZ_MZDY_A_b_202512.KPC"}, {"ABC", 0, bank::kNoBankFile}, {"ABC", 8, bank::kNoBankFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // The settings go in before open(), so that every case gets a new order built from its own
        // short name and layout.
        settings({{"ZKR_FM", Value(QString::fromUtf8(c.zkr))}, {"DBANKA", Value(Decimal(c.banka))}});
        bank::PaymentOrder& o = open();
        EXPECT_EQ(QFileInfo(o.exp_soubor).fileName(), c.file);
        EXPECT_EQ(o.exportEnabled, c.file != bank::kNoBankFile);
        // The caption is fixed for layout 1 and for the layouts without a format. For the other
        // known layouts the value is compared with itself, which leaves their wording open.
        EXPECT_EQ(o.exportCaption, c.banka == 1 ? QStringLiteral("Do KB (ABO)") : bank::bankFormat(c.banka) ? o.exportCaption : bank::kNoBankCaption);
    }
    EXPECT_EQ(bank::pkbFilePath(QString(), QString()), "MZDY.PKB");
    EXPECT_EQ(bank::pkbFilePath(QStringLiteral("/x"), QStringLiteral(" AB/C ")), "/x/MZDY_ABC.PKB");
}

// Follows the running total through every way of choosing. It is adjusted step by step, so each
// check depends on the state left by the calls before it.
TEST_F(OrderFixture, ChoosingKeepsTheTotal)
{
    item("A", "100");
    item("B", "20.50");
    item("C", "3");
    bank::PaymentOrder& o = open();
    // oznac() and odznac() step to the next item after their work: 100 + 20.50 = 120.50, and the
    // third call moves past C without subtracting its 3.
    o.oznac();  // A, then on B
    o.oznac();  // B, then on C
    o.odznac(); // C was not chosen
    EXPECT_EQ(o.celkem, money("120.50"));
    EXPECT_FALSE(o.hasCurrent()) << "past the last item";
    o.vse();
    EXPECT_EQ(o.celkem, money("120.50")) << "without a current item nothing happens";
    pomss1->goTop();
    // -1 in TISK is the mark of an item already paid out. vse() passes over it, so only B and C
    // count: 20.50 + 3 = 23.50.
    ASSERT_TRUE(pomss1->replace(u"TISK", Value(Decimal(-1))));  // A printed before
    o.nic();
    o.vse();
    EXPECT_EQ(o.celkem, money("23.50")) << "a printed item is skipped";
    // nic() and vse() leave the current item where it was, on A, so vyber() adds its 100. An
    // explicit choice is allowed even for a marked item.
    o.vyber();  // A by hand
    EXPECT_EQ(o.celkem, money("123.50"));
    // Changing the amount of a chosen item moves the total by the difference: 123.50 - 100 + 10 =
    // 33.50.
    EXPECT_TRUE(o.setAmount(money("10")));
    EXPECT_EQ(o.celkem, money("33.50"));

    ASSERT_TRUE(jplatby->append({{0, Value("Nájem")}, {1, Value("19-2000145399/0800")}, {2, Value(money("5000"))},
                                 {3, Value(Decimal(7))}, {4, Value(Decimal(308))}}));
    int picked = 0;
    // The callback stands for the picker. True takes the current JPLATBY row as a new, already
    // chosen item, 33.50 + 5000 = 5033.50; false, in the second call, adds nothing.
    o.jinePlatby([&] { ++picked; return true; });
    o.jinePlatby([&] { return false; });
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(o.celkem, money("5033.50"));
    ASSERT_TRUE(pomss1->goBottom());
    EXPECT_TRUE(o.chosen());
    EXPECT_EQ(pomss1->value(u"KONS")->number(), Decimal(308));
}

// Sixteen items are one more than a sheet holds, the smallest set that needs a second sheet.
TEST_F(OrderFixture, SixteenItemsPrintOnSheetsOfFifteenAndOne)
{
    // The temporary byte array lives until the end of the whole call, so item() can read its
    // constData().
    for (int i = 1; i <= 16; ++i)
        item(QStringLiteral("Položka %1").arg(i, 2, 10, QLatin1Char('0')).toUtf8().constData(), "10");
    bank::PaymentOrder& o = open();
    // The cancelled run comes first: it must leave the choice and the total of 16 x 10 = 160 as
    // they are, so that the next tisk() prints the same items.
    printing.cancel = true;
    o.vse();
    o.tisk();
    EXPECT_EQ(printing.jobs, 0);
    EXPECT_TRUE(texts().isEmpty()) << "a cancelled print asks nothing";
    EXPECT_EQ(o.celkem, Decimal(160));

    printing.cancel = false;
    o.tisk();
    EXPECT_EQ(printing.layout, "r0prikaz");
    // Sheets are filled up to 15 rows, so 16 items give 2 x 15 = 30 rows, the last 14 of them with
    // a zero amount.
    ASSERT_EQ(printing.rows.size(), 30);
    EXPECT_EQ(printing.rows.filter(QRegularExpression("^1\\|10\\|")).size(), 15);
    EXPECT_EQ(printing.rows[15], "2|10|Položka 16");
    EXPECT_EQ(printing.rows.filter("2|0|").size(), 14);
    // One POMSP row per sheet with the sum of that sheet: 15 x 10 = 150, then the remaining 10.
    EXPECT_EQ(printing.sheets, (QStringList{"1|150", "2|10"}));
    EXPECT_EQ(texts(), QStringList{"Označit položky jako vytištěné ?"});
    EXPECT_EQ(o.celkem, Decimal(0));
    // Both print cursors must be closed afterwards.
    EXPECT_FALSE(session().area("POMSS10") || session().area("POMSP"));
}

// DBUCIS holds the number for the next file. It moves on only when a file was really written, so
// the three exports below go 1, refused, 2.
TEST_F(OrderFixture, EachBankFileTakesTheNextNumberAndReplacesOnlyWhenAsked)
{
    // A counter of 0 means that no file was made yet, and the first number is 1.
    settings({{"DBSOUB", Value(folder("banka"))}, {"DBUCIS", Value(Decimal(0))}});
    item("Sociální pojištění", "12345.67", "19-2000145399/0800", 1234567890);
    bank::PaymentOrder& o = open();
    EXPECT_EQ(o.exp_cislo, 1);
    o.vse();
    o.exportBanka();
    const QString path = dir.filePath("banka/PRIKAZ_MZDY_ABC_202512.KPC");
    // The second line carries the order number in its third group: 001000 for the first file,
    // 002000 for the second.
    EXPECT_EQ(lines(path).value(1), "1 1501 001000 0100");
    EXPECT_EQ(setting("DBUCIS").number(), Decimal(2));
    EXPECT_EQ(texts(), (QStringList{"Označit položky jako exportované ?", "Vytvořil jsem exportní soubor " + QDir::toNativeSeparators(path)}));
    EXPECT_EQ(pomss1->value(u"TISK")->number(), Decimal(-1));

    dialogs.clear();
    // The export marked the item and took it out of the choice, so it has to be chosen again by
    // hand.
    o.vyber();
    // Refusing ends the export after this one question: file, counter and choice stay, which is
    // why the next export needs no new vyber().
    dialogs.answerNext(Answer::No);  // keep the file
    o.exportBanka();
    EXPECT_EQ(texts().size(), 1);
    EXPECT_EQ(lines(path).value(1), "1 1501 001000 0100");
    EXPECT_EQ(setting("DBUCIS").number(), Decimal(2));

    dialogs.clear();
    dialogs.answerNext(Answer::Yes);
    o.exportBanka();
    EXPECT_TRUE(texts().value(0).startsWith("Soubor ")) << texts().join("|").toStdString();
    EXPECT_EQ(lines(path).value(1), "1 1501 002000 0100");
    EXPECT_EQ(setting("DBUCIS").number(), Decimal(3));
    EXPECT_EQ(o.exp_cislo, 3);
}

// The same item goes to two outputs with different limits: the bank text keeps 30 characters, the
// accounting table the whole description.
TEST_F(OrderFixture, ALongDescriptionIsCutForTheBankAndKeptInTheAccountingTable)
{
    const QString popis = QStringLiteral("Srážka Nováková Jana – exekuce 12"); // 34 characters
    settings({{"DBANKA", Value(Decimal(6))}, {"DBSOUB", Value(folder("banka"))}, {"DUSOUB", Value(folder("ucto"))},
              {"ZKR_FM", Value("")}});
    item((popis + "X").toUtf8().constData(), "1500.5", "19-2000145399/0800", 42);
    item("Výplata Šťastný Karel", "2000", "2000145399/0800", 7);
    bank::PaymentOrder& o = open();
    o.vse();
    o.exportBanka();
    const QStringList bank = lines(dir.filePath("banka/PRIKAZ_MZDY_202512.KPC"));
    ASSERT_GE(bank.size(), 5);
    // The amount is written in hundredths, 1500.5 as 150050, and the bank code 0800 stands
    // directly before the constant symbol 0558. The cut removes " 12X" from the description.
    EXPECT_EQ(bank[3], "19-2000145399 150050 42 08000558 0 AV:" + (popis + "X").left(30) + "   ");

    // The export marked both items, so vse() passes over them and each is chosen with vyber(),
    // which does not step on by itself; hence the skip().
    o.vse();  // the marked items again, by hand
    pomss1->goTop();
    o.vyber();
    pomss1->skip();
    o.vyber();
    o.doUcetnictvi();
    const QString pkb = dir.filePath("ucto/MZDY.PKB");
    // Needs python3 at this path with the dbfread module. The code page is given explicitly, so
    // the check covers the bytes of the text and not the header's code page mark.
    QProcess py;
    py.start("/usr/bin/python3", {"-c", "import sys,dbfread\n"
                                        "for r in dbfread.DBF(sys.argv[1], encoding='cp1250'):\n"
                                        "  print('|'.join(str(r[k]) for k in ('VYBER','UCTFA','CISFA','KONFA','SPEFA','ZBYFA','AD1FA')))",
                                  pkb});
    ASSERT_TRUE(py.waitForFinished(30000));
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(py.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
              (QStringList{"True|19-2000145399/0800|42|558|0|1500.5|" + popis + "X",
                           "True|2000145399/0800|7|558|0|2000.0|Výplata Šťastný Karel"}));
}

// The faulty item comes second, after a good one, so the message has to count rows and the good
// item must not be put out alone. The last account fails modulo 11: the weighted digits of
// 2000145399 add up to 121 = 11 x 11, those of 2000145398 only to 120.
TEST_F(OrderFixture, AnItemThatCannotBePaidStopsEveryOutputAndNamesItsRow)
{
    settings({{"DBSOUB", Value(folder("banka"))}, {"DUSOUB", Value(folder("ucto"))}});
    const struct {
        const char* amount;
        const char* ucet;
        const char* fault;
    } cases[] = {
        {"0", "2000145399/0800", "chybí částka"},
        {"100", "", "chybí číslo účtu"},
        {"100", "0/0000", "není úplné"},
        {"100", "2000145399/08", "nemá kód banky"},
        {"100", "2000145398/0800", "kontrole modulo 11"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // Without emptying the table the items of the previous case would remain and the faulty
        // one would no longer be row 2.
        pomss1->table().zap();
        item("Dobrá", "10");
        item("Jiná platba", c.amount, c.ucet);
        bank::PaymentOrder& o = open();
        o.vse();
        for (auto output : {&bank::PaymentOrder::exportBanka, &bank::PaymentOrder::doUcetnictvi, &bank::PaymentOrder::tisk}) {
            dialogs.clear();
            (o.*output)();
            // One message only: no question about marking may follow. The assertion also guards
            // the texts()[0] below.
            ASSERT_EQ(texts().size(), 1);
            EXPECT_TRUE(texts()[0].startsWith("Položku č. 2 „Jiná platba“ nelze zadat k úhradě: ")) << texts()[0].toStdString();
            EXPECT_TRUE(texts()[0].contains(QString::fromUtf8(c.fault))) << texts()[0].toStdString();
        }
        EXPECT_EQ(printing.jobs, 0);
        EXPECT_TRUE(QDir(folder("banka")).isEmpty() && QDir(folder("ucto")).isEmpty());
        EXPECT_EQ(setting("DBUCIS").number(), Decimal(0));
    }
    // Nothing chosen.
    dialogs.clear();
    // The loop's reference is out of scope, but the fixture still holds the order of the last
    // case.
    order->nic();
    order->exportBanka();
    EXPECT_EQ(texts(), QStringList{"Nejprve vyberte položky k úhradě !"});
}

// Counter, mark and message all depend on a completed write. An older file is put in place first,
// because it could otherwise be taken for the new order after the failure.
TEST_F(OrderFixture, AFileThatWasNotWrittenIsNeitherReportedNorCountedNorMarked)
{
    settings({{"DBSOUB", Value(folder("banka"))}, {"DBUCIS", Value(Decimal(5))}});
    item("A", "10");
    bank::PaymentOrder& o = open();
    const QString path = dir.filePath("banka/PRIKAZ_MZDY_ABC_202512.KPC");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an earlier file\r\n");
    old.close();

    o.vse();
    dialogs.answerNext(Answer::Yes);  // replace it
    // Every write now fails as on a full disk, after the user has agreed to the replacement.
    authority::setWriteCall([](int, const void*, size_t) -> ssize_t { errno = ENOSPC; return -1; });
    o.exportBanka();
    // The replaced call is set outside the fixture and would stay in force for later tests, so it
    // is put back before the first check.
    authority::setWriteCall({});
    EXPECT_FALSE(QFile::exists(path)) << "the earlier file would pass for the new one";
    EXPECT_EQ(setting("DBUCIS").number(), Decimal(5));
    EXPECT_FALSE(texts().contains("Označit položky jako exportované ?"));
    EXPECT_FALSE(texts().filter("Vytvořil jsem").size());
    // The item is still chosen, so the export can be repeated once there is space.
    EXPECT_TRUE(o.chosen());

    // The layout changed on another workstation to one that does not exist.
    dialogs.clear();
    // Changed after open(): the export has to read the layout from DOD again instead of trusting
    // what the order loaded at the start.
    settings({{"DBANKA", Value(Decimal(9))}});
    o.exportBanka();
    EXPECT_EQ(texts(), QStringList{"Neznámá banka"});
    EXPECT_EQ(setting("DBUCIS").number(), Decimal(5));
}
