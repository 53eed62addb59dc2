// The twelve-month overviews on a company: leave with its balance, overtime rounded to tenths,
// one component with its average and heading, the prints and the spreadsheets read back.

#include "statistics_fixture.h"

#include "outputs/statistics/overviews.h"

using namespace dufo;
using namespace dufo::test;

namespace {

struct Overviews : Statistics {
    void SetUp() override
    {
        Statistics::SetUp();
        // 1 active, 2 retired in 2024/03 (before a window of 2024/05), 9999999999 ten digits.
        const auto leave = [](FieldRow r) {
            return r.with(u"CDOVOL", Value(Decimal(25))).with(u"CDOVOLZ", Value(Decimal(3))).with(u"CDOVOLV", Value(Decimal(12)));
        };
        put("PRAC", leave(employee(1)));
        put("PRAC", employee(2).with(u"CVYR", Value(true)).with(u"CDATK", Value(QDate(2024, 3, 15))));
        put("PRAC", employee(9999999999LL).with(u"CPRI", Value(QStringLiteral("Adámek"))));
        for (int p = 202401; p <= 202412; ++p) {
            snapshot(p, leave(employee(1)));
            snapshot(p, employee(2).with(u"CVYR", Value(true)).with(u"CDATK", Value(QDate(2024, 3, 15))));
            snapshot(p, employee(9999999999LL).with(u"CPRI", Value(QStringLiteral("Adámek"))));
        }
        st->obd3 = 202401;
    }
    QString printed(const char* layout)
    {
        EXPECT_EQ(output.calls.size(), 1);
        if (output.calls.isEmpty())
            return {};
        EXPECT_EQ(output.calls[0].job.layout, QString::fromLatin1(layout));
        return pdfText(QString::fromLatin1(layout));
    }
};

}  // namespace

// Calendar year 2024 with the December snapshot: remaining = carried in + entitlement - drawn
// - December's leave - December's paid-out days; every filtered employee has a row.
TEST_F(Overviews, LeaveOfACalendarYear)
{
    stored(202402, 1, 150, 0, 16, 2);
    stored(202412, 1, 150, 0, 8, 1);
    stored(202412, 1, 155, 0, 0, dec("1.5"));  // paid out in month 12
    stored(202412, 7, 150, 0, 8, 1);           // not an employee of the snapshot
    ASSERT_TRUE(outputs::dovol(*st, false));
    const QString text = printed("r0dovol");
    EXPECT_TRUE(text.contains(QStringLiteral("Přehled čerpání dovolené ve dnech za rok 2024"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("9999999999")));
    EXPECT_TRUE(text.contains(QStringLiteral("Adámek")));
    // 3 + 25 - 12 - 1 - 1.5
    EXPECT_TRUE(text.contains(QStringLiteral("13,50"))) << text.toStdString();
    EXPECT_EQ(s->area(QStringLiteral("POM4")), nullptr);
}

// A window from 2024/05: no balance, drawn = the months plus the paid-out days; the retired
// employee left before the window is gone; the spreadsheet carries the month labels, ordered by
// number, with names from the register.
TEST_F(Overviews, LeaveOfAShiftedWindowExported)
{
    for (int p = 202501; p <= 202504; ++p)
        snapshot(p, employee(1).with(u"CDOVOL", Value(Decimal(20))));
    setPeriod(202505);
    st->obd3 = 202405;
    stored(202501, 1, 150, 0, 16, 2);  // month 9
    stored(202504, 1, 155, 0, 0, 3);   // paid out in month 12
    const QString file = dir.path() + QStringLiteral("/dovolena.xlsx");
    st->chooseFile = [&](const QString&, const QString&, const QString&) { return file; };
    ASSERT_TRUE(outputs::dovol(*st, true));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Data byla uložena do souboru %1.").arg(file));
    const QJsonArray rows = readXlsx(file);
    ASSERT_EQ(rows.size(), 2);  // the header and 1: 2 left before the window, 9999999999 is not in the snapshot
    EXPECT_EQ(texts(rows[0].toArray()).join(u','),
              QStringLiteral("PRAC,JMENO,ZMINULA,NAROK,KVE_2024,CEN_2024,CEC_2024,SRP_2024,ZAR_2024,RIJ_2024,LIS_2024,"
                             "PRO_2024,LED_2025,UNO_2025,BRE_2025,DUB_2025,PROPLAC,VYCERP,ZBYTEK"));
    EXPECT_EQ(texts(rows[1].toArray()).join(u','), QStringLiteral("1,Nováková Eva,0,0,0,0,0,0,0,0,0,0,2,0,0,0,3,5,0"));

    ASSERT_TRUE(outputs::dovol(*st, false));
    const QString text = printed("r0dovol2");
    EXPECT_TRUE(text.contains(QStringLiteral("za období 2024/05 - 2025/04"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Kvě 2024")));
    EXPECT_TRUE(text.contains(QStringLiteral("Dub 2025")));
}

// Overtime months are rounded to tenths before the total; an empty overtime list stops after
// the file has been chosen.
TEST_F(Overviews, OvertimeRoundedBeforeTheTotal)
{
    const QString file = dir.path() + QStringLiteral("/prescasy.xlsx");
    int asked = 0;
    st->chooseFile = [&](const QString&, const QString&, const QString&) {
        ++asked;
        return file;
    };
    EXPECT_FALSE(outputs::presc(*st, true));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nejsou vyplněny údaje o přesčasech v informacích o firmě!"));

    setDod("DPRES", Value(QStringLiteral("305, 307")));
    stored(202403, 1, 305, 0, dec("10.04"));
    stored(202404, 1, 307, 0, dec("10.04"));
    stored(202404, 1, 308, 0, 50);  // not overtime
    ASSERT_TRUE(outputs::presc(*st, true));
    const QJsonArray rows = readXlsx(file);
    ASSERT_EQ(rows.size(), 4);  // 1, 2 (left within the window), 9999999999
    EXPECT_EQ(texts(rows[0].toArray()).last(), QStringLiteral("CELKEM"));
    EXPECT_EQ(texts(rows[3].toArray()).join(u','), QStringLiteral("9999999999,Adámek Eva,0,0,0,0,0,0,0,0,0,0,0,0,0"));
    EXPECT_EQ(texts(rows[1].toArray()).join(u','), QStringLiteral("1,Nováková Eva,0,0,10,10,0,0,0,0,0,0,0,0,20"));

    ASSERT_TRUE(outputs::presc(*st, false));
    const QString text = printed("r0presc");
    EXPECT_TRUE(text.contains(QStringLiteral("Přehled přesčasových hodin za rok 2024"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Bře 2024")));
    EXPECT_TRUE(text.contains(QStringLiteral("20,0")));
}

// Only employees with a used row; the average divides by the months that are not zero.
TEST_F(Overviews, OneComponentWithItsAverage)
{
    stored(202402, 1, 777, 5000);
    stored(202405, 1, 777, 10000);
    stored(202409, 1, 777, 15000);
    stored(202402, 2, 777, 1234);  // retired
    put("SLM", FieldRow().with(u"LCIS", Value(Decimal(777))).with(u"LNAZ", Value(QStringLiteral("Prémie"))));
    st->stav_prac = 2;
    ASSERT_TRUE(outputs::slozka3(*st, 777, false));
    const QString text = printed("r0prehled");
    EXPECT_TRUE(text.contains(QStringLiteral("Aktivní- Přehled za složku 777 - Prémie - za rok 2024 v Kč"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("30 000")));
    EXPECT_TRUE(text.contains(QStringLiteral("10 000")));
    EXPECT_FALSE(text.contains(QStringLiteral("1 234")));  // retired, not active
    EXPECT_FALSE(text.contains(QStringLiteral("Adámek")));  // no row of the component

    output.calls.clear();
    stored(202402, 1, 777, 0, dec("12.5"));
    st->stav_prehl3 = 2;
    ASSERT_TRUE(outputs::slozka3(*st, 777, false));
    const QString hours = printed("r0prehled2");
    EXPECT_TRUE(hours.contains(QStringLiteral("v hodinách"))) << hours.toStdString();
    EXPECT_TRUE(hours.contains(QStringLiteral("12,50")));

    const outputs::Okno12 year = outputs::Okno12::od(202401), shifted = outputs::Okno12::od(202405);
    const struct {
        int component, stav;
        const outputs::Okno12* okno;
        const char* heading;
    } headings[] = {
        {400, 2, &year, "VŠE- Přehled hrubých mezd pracovníků za rok 2024 v hodinách"},
        {600, 3, &shifted, "VŠE- Přehled čistých mezd pracovníků za 2024/05-2025/04 ve dnech"},
        {5, 1, &year, "VŠE- Přehled za složku   5 -  - za rok 2024 v Kč"},
    };
    for (const auto& h : headings)
        EXPECT_EQ(outputs::slozka3Heading(QStringLiteral("VŠE"), h.component, h.stav, *h.okno, QString()),
                  QString::fromUtf8(h.heading));
}
