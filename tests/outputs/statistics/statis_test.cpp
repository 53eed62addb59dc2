// The steps every statistic shares: month labels and the twelve-month window, working days with
// the computed Easter, the guard against periods that are not closed, the employee snapshot as
// of a period, the filters and the file question.

#include "statistics_fixture.h"

#include "outputs/statistics/headcounts.h"

using namespace dufo;
using namespace dufo::test;
using outputs::Okno12;

TEST(StatisticsMonths, LabelsOfTheTwelveMonthWindow)
{
    const Okno12 july = Okno12::od(202407);
    EXPECT_EQ(july.L, 202506);
    EXPECT_EQ(july.popisky(false).join(u','),
              QStringLiteral("Čec 2024,Srp 2024,Zář 2024,Říj 2024,Lis 2024,Pro 2024,Led 2025,Úno 2025,Bře 2025,"
                             "Dub 2025,Kvě 2025,Čen 2025"));
    EXPECT_EQ(july.popisky(true).join(u','),
              QStringLiteral("CEC_2024,SRP_2024,ZAR_2024,RIJ_2024,LIS_2024,PRO_2024,LED_2025,UNO_2025,BRE_2025,"
                             "DUB_2025,KVE_2025,CEN_2025"));
    EXPECT_EQ(outputs::vrat_mesic(202413, true), QStringLiteral("M13_2024"));
    EXPECT_EQ(outputs::vrat_mesic(202413, false), QStringLiteral("M13 2024"));
    EXPECT_EQ(outputs::vrat_mesic(202401, false), QStringLiteral("Led 2024"));

    const struct {
        int F, L, period, index;
        const char* text;
    } windows[] = {
        {202405, 202504, 202501, 9, "za období 2024/05 - 2025/04"},
        {202405, 202504, 202405, 1, "za období 2024/05 - 2025/04"},
        {202405, 202504, 202504, 12, "za období 2024/05 - 2025/04"},
        {202405, 202504, 202505, 0, "za období 2024/05 - 2025/04"},
        {202401, 202412, 202412, 12, "za rok 2024"},
        {202401, 202412, 202413, 0, "za rok 2024"},
    };
    for (const auto& w : windows) {
        const Okno12 o = Okno12::od(w.F);
        EXPECT_EQ(o.L, w.L) << w.F;
        EXPECT_EQ(o.index(w.period), w.index) << w.F << " " << w.period;
        EXPECT_EQ(o.tx_obdobi(), QString::fromUtf8(w.text));
    }
}

// Easter comes from the calendar, not from a list that ends: 2026 has 250 working days.
TEST(StatisticsWorkingDays, YearsCountTheComputedEaster)
{
    const struct {
        int year, days;
    } years[] = {{2015, 251}, {2016, 252}, {2024, 252}, {2025, 251}, {2026, 250}, {2027, 252}};
    for (const auto& y : years)
        EXPECT_EQ(outputs::pracovniDny(QDate(y.year, 1, 1), QDate(y.year, 12, 31)), y.days) << y.year;
    // 7.75 hours a day, 1,000 hours over 250 working days.
    EXPECT_EQ(outputs::prepocet(0, 1000, 0, 250), dec("0.516"));
    EXPECT_EQ(outputs::prepocet(2000, 0, 0, 250), Decimal(1));
    EXPECT_EQ(outputs::prepocet(2000, 0, 0, 0), Decimal(0));  // no working day: no division
}

TEST_F(Statistics, OpenedInJanuaryTheIntervalIsRefused)
{
    // Opened in 2025/01 both periods of the interval are the open one.
    EXPECT_EQ(st->obd1, 202501);
    EXPECT_EQ(st->obd2, 202501);
    EXPECT_EQ(st->obd3, 202501);
    EXPECT_EQ(st->rok, 2025);
    EXPECT_EQ(st->prac2, 9999999999LL);
    EXPECT_FALSE(st->uzavreno());
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Lze vytisknout pouze za uzavřené období."));
    // A start that is closed does not save an end in the open period.
    st->obd1 = 202411;
    EXPECT_FALSE(st->uzavreno());
    st->obd2 = 202412;
    dialogs.clear();
    EXPECT_TRUE(st->uzavreno());
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // After the December close the interval starts in December.
    setPeriod(202413);
    st->Init();
    EXPECT_EQ(st->obd1, 202412);
    EXPECT_EQ(st->obd3, 202401);
    setPeriod(202503);
    st->Init();
    EXPECT_EQ(st->obd1, 202502);
}

// The snapshot of a closed period comes from OPRAC and is kept; a period without snapshots
// falls back to the register and records the current period, so it is built again next time.
TEST_F(Statistics, TheSnapshotOfAPeriod)
{
    put("PRAC", employee(1).with(u"CPRI", Value(QStringLiteral("Dnešní"))));
    snapshot(202411, employee(1).with(u"CPRI", Value(QStringLiteral("Listopadová"))));
    ASSERT_TRUE(st->prac0(202411));
    EXPECT_EQ(st->obdobi_o, 202411);
    EXPECT_EQ(outputs::pracovnici(*s, QStringLiteral("PRAC0")).value(1).cpri.trimmed(), QStringLiteral("Listopadová"));
    WorkArea* first = s->area(QStringLiteral("PRAC0"));
    put("OPRAC", employee(2).with(u"COBDZ", Value(Decimal(202411))));
    ASSERT_TRUE(st->prac0(202411));
    EXPECT_EQ(s->area(QStringLiteral("PRAC0")), first);  // reused, OPRAC not read again
    EXPECT_FALSE(outputs::pracovnici(*s, QStringLiteral("PRAC0")).contains(2));

    ASSERT_TRUE(st->prac0(202406));
    EXPECT_EQ(st->obdobi_o, 202501);
    EXPECT_EQ(outputs::pracovnici(*s, QStringLiteral("PRAC0")).value(1).cpri.trimmed(), QStringLiteral("Dnešní"));
}

TEST_F(Statistics, FiltersOfEmployeesAndState)
{
    st->prac1 = 1;
    st->prac2 = 9999999999LL;
    EXPECT_TRUE(st->vybran(9999999999LL, 2, 3));
    st->vypls = 2;
    st->nakls = 4;
    EXPECT_FALSE(st->vybran(1, 2, 3));
    st->nakls = 3;
    EXPECT_TRUE(st->vybran(1, 2, 3));

    // Retired before the window, retired within it, active.
    const struct {
        int stav;
        bool before, within, active;
        const char* text;
    } states[] = {{1, false, true, true, "VŠE"}, {2, false, false, true, "Aktivní"}, {3, false, true, false, "Vyřazení"}};
    for (const auto& c : states) {
        st->stav_prac = c.stav;
        EXPECT_EQ(st->stav(true, QDate(2024, 4, 30), 202405), c.before) << c.stav;
        EXPECT_EQ(st->stav(true, QDate(2024, 5, 1), 202405), c.within) << c.stav;
        EXPECT_EQ(st->stav(false, QDate(), 202405), c.active) << c.stav;
        EXPECT_EQ(st->tx_stav(), QString::fromUtf8(c.text));
    }
}

// The file question: the types follow the check box; Cancel asks again, No gives up, and a file
// that does not exist is taken without a question.
TEST_F(Statistics, TheExportFileQuestion)
{
    const QString existing = dir.path() + QStringLiteral("/stary.xlsx");
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString fresh = dir.path() + QStringLiteral("/novy.xlsx");
    QStringList asked;
    int calls = 0;
    st->chooseFile = [&](const QString& prompt, const QString& button, const QString& types) {
        asked << prompt + u'|' + button + u'|' + types;
        return ++calls == 1 ? existing : fresh;
    };
    dialogs.answerNext(ui::Answer::Cancel);
    st->vyb_soubor();
    EXPECT_EQ(st->soubor, fresh);
    EXPECT_EQ(asked.value(0), QStringLiteral("Export do souboru XLS|EXPORT|XLS"));
    EXPECT_EQ(dialogs.messages().value(0).box.text, QStringLiteral("Soubor %1\njiž existuje. Přepsat ?").arg(existing));

    calls = 0;
    st->chk_excel = true;
    dialogs.answerNext(ui::Answer::No);
    st->vyb_soubor();
    EXPECT_TRUE(st->soubor.isEmpty());
    EXPECT_EQ(asked.last(), QStringLiteral("Export do souboru XLS|EXPORT|XLSX;XLS"));
}
