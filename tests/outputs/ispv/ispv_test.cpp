// The quarterly earnings survey export on a company whose December 2025 is closed: the head-counts of
// the calendar, the employee rows and their adjustments, the cumulation over the quarters, the
// sick hours of items that end in a later month or not at all, the refusal of an open quarter,
// and MI.DBF / MP.DBF read back by an independent reader.

#include "outputs/ispv/ispv.h"
#include "tests/payroll/run_fixture.h"

#include "platform/table/file/dbf.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

using namespace dufo;
using namespace dufo::test;

namespace {

Decimal dec(const char* text) { return *Decimal::parse(QString::fromLatin1(text)); }

TEST(IspvCalendar, WorkingDaysOfAQuarterFollowTheComputedEaster)
{
    const struct {
        int rok, q, days;
    } cases[] = {{2025, 1, 63}, {2025, 2, 61}, {2026, 2, 61}, {2026, 4, 62}, {2016, 1, 62}, {2030, 2, 61}};
    for (const auto& c : cases)
        EXPECT_EQ(outputs::ispvWorkingDays(outputs::ispvQuarter(c.rok, c.q)), c.days) << c.rok << "/" << c.q;
    EXPECT_EQ(outputs::ispvDaysText(63), QStringLiteral("Počet prac dnů:         63  hodin:        504"));
    // the hourly minimum wage of the year; a year the program does not hold takes the settings'
    EXPECT_EQ(outputs::ispvHourlyFloor(2025, dec("1")), dec("124.40"));
    EXPECT_EQ(outputs::ispvHourlyFloor(2021, dec("1")), dec("90.50"));
    EXPECT_EQ(outputs::ispvHourlyFloor(2031, dec("150.00")), dec("150.00"));
}

struct Ispv : RunFixture {
    std::unique_ptr<outputs::fmispv_logic> ispv;
    QString target;

    void SetUp() override
    {
        makeCompany(0, 202512);
        WorkArea& dod = area("DOD");
        dod.goTop();
        ASSERT_TRUE(dod.replace(u"DOBDZ", Value(Decimal(202513))));  // December closed
        ASSERT_TRUE(dod.replace(u"DPRES", Value(QStringLiteral("305, 307"))));
        ASSERT_TRUE(dod.replace(u"DPONEPRAV", Value(QStringLiteral("330"))));
        ASSERT_TRUE(dod.replace(u"DDOV", Value(Decimal(200))));
        ASSERT_TRUE(dod.replace(u"DICO", Value(QStringLiteral("12345678"))));
        ASSERT_TRUE(dod.replace(u"DNA1", Value(QStringLiteral("Strojírny Žďár"))));
        ASSERT_TRUE(dod.replace(u"DNA2", Value(QStringLiteral("a.s."))));
        ASSERT_TRUE(dod.replace(u"IS_NUTS4", Value(QStringLiteral("CZ0635"))));
        ispv = std::make_unique<outputs::fmispv_logic>(app);
        ASSERT_TRUE(ispv->usefiles());
        ispv->Init();
        ispv->rok = 2025;
        target = dir.path() + QStringLiteral("/cil");
        QDir().mkpath(target);
    }

    // An employee of the whole year with a snapshot of 8 hours a day at each quarter's end.
    void person(qint64 ccis, int cpom = 0, const QDate& start = QDate(2020, 1, 1))
    {
        put("PRAC", employee(ccis, cpom)
                        .with(u"CDATZ", Value(start))
                        .with(u"CNAR", Value(QDate(1980, 5, 4)))
                        .with(u"CZAR", Value(QStringLiteral("Soustružník")))
                        .with(u"IS_POHLAVI", Value(QStringLiteral("Z")))
                        .with(u"IS_VED", Value(QStringLiteral("A")))
                        .with(u"CPRUH2", Value(dec("100.00")))
                        .with(u"CPRUH1", Value(dec("250.55"))));
        for (int p : {202503, 202506, 202509, 202512})
            put("OPRAC", employee(ccis, cpom).with(u"COBDZ", Value(Decimal(p))).with(u"CHODD", Value(Decimal(8))));
    }
    void stored(int period, qint64 ccis, int component, const char* amount, const char* hours = "0", const char* days = "0")
    {
        put("ROKDATA", yearRow(period, ccis, component, dec(amount), dec(hours), dec(days)));
    }
    void sick(int period, qint64 ccis, int component, const QDate& from, const QDate& to, bool ended)
    {
        put("NEMDATA", FieldRow()
                           .with(u"DOBD", Value(Decimal(period)))
                           .with(u"DPRAC", Value(Decimal(ccis)))
                           .with(u"DSLM", Value(Decimal(component)))
                           .with(u"DATOD", Value(from))
                           .with(u"DATDO", Value(to))
                           .with(u"UKON", Value(ended)));
    }
    // A month of work: worked hours, gross wage, 20 days in employment.
    void month(int period, qint64 ccis, const char* gross, const char* hours = "160")
    {
        stored(period, ccis, -5, "0", hours);
        stored(period, ccis, -10, "0", "0", "20");
        stored(period, ccis, 400, gross);
    }
    bool run(int quarter, const QString& folder)
    {
        ispv->ctvrtleti = quarter;
        return ispv->exportuj([folder](const QString&) { return folder; });
    }
    // The rows of a table as dbfread reads them, with its field list.
    QJsonObject readBack(const QString& file)
    {
        const QString script = QStringLiteral(
            "import json, sys\nfrom dbfread import DBF\nt = DBF(sys.argv[1], encoding='cp1250')\n"
            "raw = open(sys.argv[1], 'rb').read(32)\n"
            "print(json.dumps({'version': raw[0], 'codepage': raw[29],"
            " 'fields': [[f.name, f.type, f.length, f.decimal_count] for f in t.fields],"
            " 'rows': [{k: (str(v) if v is not None else None) for k, v in r.items()} for r in t]}))\n");
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, file});
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    }
};

// Quarter 1 of 2025: 63 working days and 504 hours shown; the stated fund of an 8-hour employee
// of the whole quarter is 64 weekdays x 8 = 512 hours, so 60 overtime hours are cut to 51 and the
// worked hours lose the 9 cut off; the average below the year's hourly minimum wage is raised.
TEST_F(Ispv, QuarterOneFundOvertimeCutAndTheFilesReadBack)
{
    person(9999999999);
    person(5);
    for (int p : {202501, 202502, 202503}) {
        month(p, 9999999999, "40000", "180");
        month(p, 5, "30000");
        stored(p, 5, 200, "2000", "8");  // leave: a compensation
    }
    stored(202502, 9999999999, 305, "3000", "60");
    stored(202503, 5, 330, "5000");       // an irregular bonus
    put("PRAC", employee(7, 2).with(u"CDATZ", Value(QDate(2024, 1, 1))));  // an agreement: MI only
    stored(202501, 7, 400, "4000");
    stored(202501, 7, -5, "0", "40");

    ASSERT_TRUE(run(1, target)) << dialogs.lastText().toStdString();
    EXPECT_TRUE(dialogs.waitTexts().contains(QStringLiteral("Počet prac dnů:         63  hodin:        504")));
    const QString quarterBox = QStringLiteral("Čtvrtletí :2025/01\n\nPRACOVNÍCI - Celková absence ve čtvrtletí: ");
    bool boxShown = false;
    for (const auto& m : dialogs.messages())
        boxShown = boxShown || m.box.text.startsWith(quarterBox);
    EXPECT_TRUE(boxShown);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Byly vytvořeny soubory:\n") + target + QStringLiteral("/MI.DBF\n") + target
                                      + QStringLiteral("/MP.DBF"));

    const QJsonObject mp = readBack(target + QStringLiteral("/MP.DBF"));
    EXPECT_EQ(mp[u"version"].toInt(), 0x03);
    EXPECT_EQ(mp[u"codepage"].toInt(), 0xC8);
    QJsonArray expected;
    for (const auto& f : outputs::mpFields())
        expected.append(QJsonArray({f.name, QString(QLatin1Char(f.type)), f.width, f.decimals}));
    EXPECT_EQ(mp[u"fields"].toArray(), expected);
    EXPECT_EQ(mp[u"fields"].toArray().size(), 37);
    EXPECT_EQ(mp[u"fields"].toArray()[13].toArray(), QJsonArray({"NAZPOZ", "C", 254, 0}));
    const QJsonArray rows = mp[u"rows"].toArray();
    ASSERT_EQ(rows.size(), 2);  // kinds 0 and 1 only, ascending CCIS
    const QJsonObject a = rows[0].toObject(), b = rows[1].toObject();
    EXPECT_EQ(a[u"CCIS"].toString(), "5");
    EXPECT_EQ(b[u"CCIS"].toString(), "9999999999");
    EXPECT_EQ(a[u"IDZAM"].toString(), "000005");
    EXPECT_EQ(b[u"IDZAM"].toString(), "9999999999");
    EXPECT_EQ(b[u"FONDSTA"].toString(), "512.0");
    EXPECT_EQ(b[u"PRESCAS"].toString(), "51.0");
    EXPECT_EQ(b[u"ODPRACD"].toString(), "531.0");  // 540 worked less the 9 hours cut off
    EXPECT_EQ(b[u"PRIPPCAS"].toString(), "3000");
    EXPECT_EQ(b[u"NAZPOZ"].toString(), QStringLiteral("Soustružník"));
    EXPECT_EQ(b[u"VEDOUCI"].toString(), "A");
    EXPECT_EQ(b[u"KONTOPD"].toString(), "N");
    EXPECT_EQ(b[u"INVALD"].toString(), "Z");
    EXPECT_EQ(b[u"ROKNAR"].toString(), "1980");
    EXPECT_EQ(b[u"DOBAZAM"].toString(), "5.25");  // January 2020 to March 2025: 63 months
    EXPECT_EQ(b[u"EVIDDNY"].toString(), "60");
    EXPECT_EQ(b[u"PRUMVYD"].toString(), "124.4");  // 100.00 raised to the hourly minimum wage
    EXPECT_EQ(b[u"POHOTOV"].toString(), "0");
    EXPECT_EQ(a[u"MZDA"].toString(), "84000");  // 90000 less the leave
    EXPECT_EQ(a[u"NAHRADY"].toString(), "6000");
    EXPECT_EQ(a[u"ABSDOVOL"].toString(), "24.0");
    EXPECT_EQ(a[u"PONEPRAV"].toString(), "5000");

    const QJsonObject mi = readBack(target + QStringLiteral("/MI.DBF"));
    EXPECT_EQ(mi[u"version"].toInt(), 0x03);
    EXPECT_EQ(mi[u"codepage"].toInt(), 0xC8);
    QJsonArray miExpected;
    for (const auto& f : outputs::miFields())
        miExpected.append(QJsonArray({f.name, QString(QLatin1Char(f.type)), f.width, f.decimals}));
    EXPECT_EQ(mi[u"fields"].toArray(), miExpected);
    EXPECT_EQ(mi[u"fields"].toArray()[12].toArray(), QJsonArray({"POCFYZQ", "N", 9, 2}));
    ASSERT_EQ(mi[u"rows"].toArray().size(), 1);
    const QJsonObject m = mi[u"rows"].toArray()[0].toObject();
    EXPECT_EQ(m[u"NAZEV"].toString(), QStringLiteral("Strojírny Žďár a.s."));
    EXPECT_EQ(m[u"LAU1"].toString(), "CZ0635");
    EXPECT_EQ(m[u"HRMZDYQ"].toString(), "210000");  // the compensations included
    EXPECT_EQ(m[u"PONEQ"].toString(), "5000");
    EXPECT_EQ(m[u"PRESCASQ"].toString(), "51");
    EXPECT_EQ(m[u"POCFYZQ"].toString(), "2.0");
    EXPECT_EQ(m[u"ODMDPCQ"].toString(), "4000");
    EXPECT_EQ(m[u"HODDPCQ"].toString(), "40");
    EXPECT_EQ(m[u"OONQ"].toString(), "4000");
}

// Quarter 4: MP sums the four quarters while MI holds the fourth alone; a later starter adds
// zeros for the quarters before his start.
TEST_F(Ispv, QuarterFourCumulatesTheYearInMpWhileMiHoldsTheQuarter)
{
    person(1);
    person(2, 1, QDate(2025, 7, 1));
    for (int p = 202501; p <= 202512; ++p) {
        month(p, 1, "30000");
        if (p >= 202507)
            month(p, 2, "20000");
    }
    ASSERT_TRUE(run(4, target)) << dialogs.lastText().toStdString();
    const QJsonArray rows = readBack(target + QStringLiteral("/MP.DBF"))[u"rows"].toArray();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toObject()[u"MZDA"].toString(), "360000");
    EXPECT_EQ(rows[0].toObject()[u"ODPRACD"].toString(), "1920.0");
    EXPECT_EQ(rows[0].toObject()[u"PRUMVYD"].toString(), "250.55");  // quarter 4 takes CPRUH1
    EXPECT_EQ(rows[1].toObject()[u"MZDA"].toString(), "120000");
    EXPECT_EQ(rows[1].toObject()[u"EVIDDNY"].toString(), "120");
    const QJsonObject mi = readBack(target + QStringLiteral("/MI.DBF"))[u"rows"].toArray()[0].toObject();
    EXPECT_EQ(mi[u"HRMZDYQ"].toString(), "150000");
    EXPECT_EQ(mi[u"ODPRACDQ"].toString(), "960");
    int boxes = 0;
    for (const auto& m : dialogs.messages())
        boxes += m.box.text.startsWith(QStringLiteral("Čtvrtletí :"));
    EXPECT_EQ(boxes, 4);  // one per cumulated quarter
}

// Sick hours count every item of the quarter's periods: one that is still open (no end date) and
// one that is not ended in its period and runs on into January; the days stay within each
// item's own period and a day covered twice counts once.
TEST_F(Ispv, SickItemsThatEndLaterOrNotAtAllKeepTheirHours)
{
    person(1);
    for (int p : {202510, 202511, 202512})
        month(p, 1, "30000", "100");
    sick(202511, 1, 641, QDate(2025, 11, 24), QDate(), false);                  // open: 24.-28.11.
    sick(202512, 1, 641, QDate(2025, 12, 29), QDate(2026, 1, 9), false);        // on into January
    sick(202512, 1, 641, QDate(2025, 12, 30), QDate(2025, 12, 31), true);       // the same days again
    sick(202510, 1, 642, QDate(2025, 10, 6), QDate(2025, 10, 7), true);         // care: 2 days
    QList<outputs::IspvRow> quarter;
    std::map<qint64, outputs::IspvRow> mp;
    ispv->ctvrtleti = 4;
    ASSERT_TRUE(ispv->compute(&quarter, &mp));
    ASSERT_EQ(quarter.size(), 1);
    // 24.-28.11. five days, 29.-31.12. three days: 64 hours; care 16 hours
    EXPECT_EQ(quarter[0].absnemoc, Decimal(64));
    EXPECT_EQ(quarter[0].abscelk, Decimal(80));
}

// An open quarter is refused before anything is asked; a cancelled folder writes nothing; a
// failed write names the file and is not reported as done.
TEST_F(Ispv, OpenQuarterCancelledFolderAndFailedWrite)
{
    person(1);
    month(202501, 1, "30000");
    WorkArea& dod = area("DOD");
    dod.goTop();
    ASSERT_TRUE(dod.replace(u"DOBDZ", Value(Decimal(202512))));
    bool asked = false;
    ispv->ctvrtleti = 4;
    EXPECT_FALSE(ispv->exportuj([&](const QString&) {
        asked = true;
        return target;
    }));
    EXPECT_FALSE(asked);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Lze vytisknout pouze za uzavřené období."));

    ASSERT_TRUE(dod.replace(u"DOBDZ", Value(Decimal(202513))));
    EXPECT_FALSE(run(1, QString()));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Exportní soubory nebyly vytvořeny."));
    EXPECT_FALSE(QFile::exists(target + QStringLiteral("/MI.DBF")));

    const QString missing = dir.path() + QStringLiteral("/neni/tu");
    EXPECT_FALSE(run(1, missing));
    EXPECT_TRUE(dialogs.lastText().startsWith(QStringLiteral("Soubor ") + missing + QStringLiteral("/MI.DBF se nepodařilo uložit.")))
        << dialogs.lastText().toStdString();

    // the same export twice gives the same files
    ASSERT_TRUE(run(1, target));
    QFile first(target + QStringLiteral("/MP.DBF"));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    const QByteArray once = first.readAll();
    first.close();
    ASSERT_TRUE(run(1, target));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll().mid(32), once.mid(32));  // the header's change stamp aside
}

}  // namespace
