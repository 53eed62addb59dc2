// The check of the stored quarterly averages on a company: the quarter's months, the print beside
// the stored values, the spreadsheet read back by an independent reader, and the repair that
// writes each record once and names the records it could not write.

#include "outputs/averages/konpru.h"
#include "period_print_fixture.h"

#include "platform/table/engine/table.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace dufo;
using namespace dufo::test;

namespace {

Decimal dec(const char* text) { return *Decimal::parse(QString::fromLatin1(text)); }

struct Averages : PeriodPrint {
    std::unique_ptr<outputs::konpru> check;

    void SetUp() override
    {
        PeriodPrint::SetUp();
        // Employee 1 worked the first quarter of 2025, 2 did not, 3 has left, 9999999999 has ten
        // digits; each keeps an old second-quarter average.
        put("PRAC", employee(1).with(u"CZAR", Value(QStringLiteral("Soustružník"))).with(u"CPRUH2", Value(dec("11.11"))));
        put("PRAC", employee(2).with(u"CPRUH2", Value(dec("22.22"))));
        put("PRAC", employee(3)
                        .with(u"CVYR", Value(true))
                        .with(u"CDATK", Value(QDate(2025, 12, 31)))
                        .with(u"CPRUH2", Value(dec("33.33"))));
        put("PRAC", employee(9999999999).with(u"CPRUH2", Value(dec("44.44"))));
        for (int p : {202501, 202502, 202503})
            for (qint64 c : {qint64(1), qint64(3), qint64(9999999999)}) {
                stored(p, c, 400, 2000, 0);
                stored(p, c, 110, 2000, 80);
            }
        stored(202412, 2, 400, 5000, 0);  // the quarter before
        stored(202412, 2, 110, 5000, 100);
        check = std::make_unique<outputs::konpru>(app, *s);
        check->rok = 2025;
        check->qart = 2;
    }
    void stored(int period, qint64 ccis, int component, int amount, int hours)
    {
        put("ROKDATA", FieldRow()
                           .with(u"DOBD", Value(Decimal(period)))
                           .with(u"DPRAC", Value(Decimal(ccis)))
                           .with(u"DSLM", Value(Decimal(component)))
                           .with(u"DCASTKA", Value(Decimal(amount)))
                           .with(u"DHOD", Value(Decimal(hours))));
    }
    Decimal average(qint64 ccis)
    {
        WorkArea& p = area("PRAC");
        p.setOrder(QStringLiteral("CCIS"));
        EXPECT_TRUE(p.seek(Value(Decimal(ccis))));
        return p.value(u"CPRUH2")->number();
    }
    std::uint32_t recnoOf(qint64 ccis)
    {
        average(ccis);
        return std::uint32_t(area("PRAC").recno());
    }
};

}  // namespace

TEST(AverageQuarter, TheLastMonthOfTheComputation)
{
    const struct {
        int qart, qqobd;
        const char* field;
    } cases[] = {{1, 202412, "CPRUH1"}, {2, 202503, "CPRUH2"}, {3, 202506, "CPRUH3"}, {4, 202509, "CPRUH4"}};
    for (const auto& c : cases) {
        EXPECT_EQ(outputs::prumQqobd(2025, c.qart), c.qqobd) << c.qart;
        EXPECT_EQ(outputs::prumField(c.qart), QString::fromLatin1(c.field));
    }
}

TEST_F(Averages, QuarterOneIsComputedFromTheLastQuarterOfThePreviousYear)
{
    check->qart = 1;
    ASSERT_TRUE(check->vypocet());
    EXPECT_EQ(check->obd1, 202410);
    EXPECT_EQ(check->obd2, 202411);
    EXPECT_EQ(check->obd3, 202412);
    WorkArea& pom = area("POMPRUM");
    ASSERT_TRUE(pom.seek(Value(Decimal(2))));
    EXPECT_EQ(pom.value(u"CPRUH")->number(), Decimal(50));
    ASSERT_TRUE(pom.seek(Value(Decimal(1))));
    EXPECT_EQ(pom.value(u"CPRUH")->number(), Decimal(0));  // worked only from January
    check->zavri();
    EXPECT_EQ(s->area(QStringLiteral("PRAC0")), nullptr);
}

// The print lists the active employees of the range with the stored average beside the new one.
TEST_F(Averages, ThePrintShowsTheStoredAverageBesideTheRecomputedOne)
{
    ASSERT_TRUE(check->tisk());
    ASSERT_EQ(output.calls.size(), 1);
    EXPECT_EQ(output.calls[0].job.layout, "r0prum");
    const QString text = pdfText(QStringLiteral("r0prum"));
    EXPECT_TRUE(text.contains(QStringLiteral("Kontrola hodinových průměrů"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Výpočet z období 01/2025, 02/2025, 03/2025")));
    EXPECT_TRUE(text.contains(QStringLiteral("9999999999")));
    EXPECT_TRUE(text.contains(QStringLiteral("11,11")));
    EXPECT_TRUE(text.contains(QStringLiteral("25,00")));
    EXPECT_FALSE(text.contains(QStringLiteral("33,33")));  // left, not listed as active
    EXPECT_EQ(s->area(QStringLiteral("POMPRUM")), nullptr);
}

// The spreadsheet holds one row per recomputed employee of the range; a failed save says nothing
// of saved data; Cancel in the overwrite question asks for the file again.
TEST_F(Averages, TheExportIsReadBackAndAFailedSaveIsNotReportedAsSaved)
{
    const QString file = dir.path() + QStringLiteral("/prumery.xlsx");
    check->vsichni = true;
    check->prac2 = 9999999999LL;
    check->chooseFile = [&](const QString& prompt, const QString& button, const QString&) {
        EXPECT_EQ(prompt, QStringLiteral("Export do souboru XLSx"));
        EXPECT_EQ(button, QStringLiteral("EXPORT"));
        return file;
    };
    ASSERT_TRUE(check->exportXls());
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Data byla uložena do souboru %1.").arg(file));
    QProcess read;
    read.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral("-c"),
                QStringLiteral("import json,sys,openpyxl\n"
                               "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
                               "print(json.dumps([[c if isinstance(c,(int,float,str)) or c is None else str(c)[:10] for c in r]"
                               " for r in ws.iter_rows(values_only=True)]))"),
                file});
    ASSERT_TRUE(read.waitForFinished(30000));
    const QJsonArray rows = QJsonDocument::fromJson(read.readAllStandardOutput()).array();
    ASSERT_EQ(rows.size(), 5);
    QStringList header;
    for (const auto& v : rows[0].toArray())
        header << v.toString().toUpper();
    EXPECT_EQ(header.join(u','), QStringLiteral("CISLO,PRIJMENI,JMENO,ZARAZENI,ZACATEK,KONEC,PRUMER"));
    const QJsonArray first = rows[1].toArray();
    EXPECT_EQ(first[0].toDouble(), 1);
    EXPECT_EQ(first[1].toString().trimmed(), QStringLiteral("Nováková"));
    EXPECT_EQ(first[3].toString().trimmed(), QStringLiteral("Soustružník"));
    EXPECT_EQ(first[4].toString(), QStringLiteral("2020-01-01"));
    EXPECT_EQ(first[6].toDouble(), 25.0);
    EXPECT_EQ(rows[2].toArray()[0].toDouble(), 2);
    EXPECT_EQ(rows[2].toArray()[6].toDouble(), 0.0);  // no hours in the quarter
    EXPECT_EQ(rows[3].toArray()[0].toDouble(), 3);    // left, listed under "Všichni"
    EXPECT_EQ(rows[4].toArray()[0].toDouble(), 9999999999.0);

    // Cancel returns to the file question; the second answer is a folder that does not exist.
    int asked = 0;
    const QString bad = dir.path() + QStringLiteral("/chybi/prumery.xlsx");
    check->chooseFile = [&](const QString&, const QString&, const QString&) { return ++asked == 1 ? file : bad; };
    dialogs.clear();
    dialogs.answerNext(ui::Answer::Cancel);
    EXPECT_FALSE(check->exportXls());
    EXPECT_EQ(asked, 2);
    for (const auto& m : dialogs.messages())
        EXPECT_FALSE(m.box.text.startsWith(QStringLiteral("Data byla uložena"))) << m.box.text.toStdString();
}

// "opravit" writes each listed record of the range once: the new average, 0 without one; a record
// locked elsewhere keeps its old value and is named, and success is not claimed.
TEST_F(Averages, TheRepairWritesEachRecordOnceAndNamesTheLockedOnes)
{
    check->prac2 = 9999999999LL;
    auto other = Table::open(area("PRAC").table().path());
    ASSERT_TRUE(other);
    ASSERT_TRUE(other->lockRecord(recnoOf(9999999999), {1, 0}));
    area("PRAC").table().setLockOptions({1, 0});

    dialogs.answerNext(ui::Answer::Yes);
    outputs::PrumOprava done;
    EXPECT_FALSE(check->opravit(&done));
    EXPECT_EQ(done.written, 2);
    EXPECT_EQ(done.failed, QList<qint64>{9999999999});
    EXPECT_EQ(average(1), Decimal(25));
    EXPECT_EQ(average(2), Decimal(0));              // no hours in the quarter
    EXPECT_EQ(average(3), dec("33.33"));            // left: not listed as active
    EXPECT_EQ(average(9999999999), dec("44.44"));   // locked: untouched, not zeroed
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("9999999999")));
    EXPECT_NE(dialogs.lastText(), QStringLiteral("Průměry byly přepočítány"));

    other->unlockRecord(recnoOf(9999999999));
    dialogs.answerNext(ui::Answer::Yes);
    EXPECT_TRUE(check->opravit());
    EXPECT_EQ(average(9999999999), Decimal(25));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Průměry byly přepočítány"));

    dialogs.answerNext(ui::Answer::No);
    EXPECT_FALSE(check->opravit());
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Průměry nebyly přepočítány."));
}
