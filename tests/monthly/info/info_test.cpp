// The month information, the checks and the fill to the fund.
#include "monthly/info/checks.h"
#include "monthly/info/month_info.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::info;

namespace {

// Dereferences the parse result without a test, so only valid decimal text may be passed.
Decimal d(const char* text)
{
    return *Decimal::parse(QString::fromLatin1(text));
}

// Turns flag positions into day numbers, so index 0 is day 1. Comparing whole lists also catches
// days flagged by mistake, which a plain count could hide.
std::vector<int> flagged(const std::array<bool, 31>& f)
{
    std::vector<int> out;
    for (int i = 0; i < 31; ++i)
        if (f[static_cast<std::size_t>(i)])
            out.push_back(i + 1);
    return out;
}

// Both ends are included; range(3, 7) is five days.
std::vector<int> range(int a, int b)
{
    std::vector<int> out;
    for (int i = a; i <= b; ++i)
        out.push_back(i);
    return out;
}

// Full-time worker with 8 hours a day and 40 a week, employed since 2020 and without an end date,
// so a whole month counts unless a test changes it.
rec::PRAC worker()
{
    rec::PRAC e;
    e.ccis = 1;
    e.chodd = 8;
    e.chodt = 40;
    e.cdatz = QDate(2020, 1, 1);
    return e;
}

}  // namespace

TEST(SickDays, FlagsOfNotes)
{
    const struct {
        const char* what;
        std::vector<SickNote> notes;
        // Expected days of March 2025. An open note ignores its end date, so 10 to 12 March
        // becomes 10 to 31, but with no end date at all nothing is flagged.
        std::vector<int> days;
    } cases[] = {
        {"ended inside the month", {{QDate(2025, 3, 3), QDate(2025, 3, 7), true}}, range(3, 7)},
        {"not ended: to the month's end though its end date is earlier",
         {{QDate(2025, 3, 10), QDate(2025, 3, 12), false}}, range(10, 31)},
        {"from the previous month", {{QDate(2025, 2, 20), QDate(2025, 3, 4), true}}, range(1, 4)},
        {"ended before the month", {{QDate(2025, 2, 1), QDate(2025, 2, 28), true}}, {}},
        {"no end date", {{QDate(2025, 3, 3), QDate(), false}}, {}},
        {"overlapping notes count a day once",
         {{QDate(2025, 3, 3), QDate(2025, 3, 10), true}, {QDate(2025, 3, 8), QDate(2025, 3, 12), true}}, range(3, 12)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(flagged(sickDayFlags(202503, c.notes)), c.days) << c.what;
}

TEST(MonthInfo, FundDaysFollowTheEmploymentAndTheCalendar)
{
    // April 2025: 30 days, 22 weekdays, Good Friday 18.4. and Easter Monday 21.4. among them.
    const struct {
        const char* what;
        QDate entry, end;
        // Weekdays within the employment, with holidays left in. From Tuesday the 15th: 4 + 5 + 3
        // = 12. Up to Thursday the 10th: 4 + 4 = 8.
        int fundDays;
    } cases[] = {
        {"whole month, weekday holidays included", QDate(2020, 1, 1), QDate(), 22},
        {"entry on the 15th", QDate(2025, 4, 15), QDate(), 12},
        {"left on the 10th", QDate(2020, 1, 1), QDate(2025, 4, 10), 8},
    };
    for (const auto& c : cases) {
        MonthInput in;
        in.period = 202504;
        in.prac = worker();
        in.prac.cdatz = c.entry;
        in.prac.cdatk = c.end;
        const MonthInfo m = texty(in);
        EXPECT_EQ(m.fond_dnu, Decimal(c.fundDays)) << c.what;
        EXPECT_EQ(m.fond_hod, Decimal(c.fundDays * 8)) << c.what;
    }
    MonthInput in;
    in.period = 202504;
    in.prac = worker();
    const MonthInfo m = texty(in);
    // There are 31 cells whatever the month, and the cell of day n is at n - 1. April has no 31st,
    // so the last cell shows X instead of a number.
    EXPECT_EQ(m.days[30].text, QStringLiteral("X"));
    EXPECT_EQ(m.days[30].kind, DayCell::Beyond);
    // A holiday on a Friday: it is coloured as a holiday although the fund above counts it as a
    // weekday.
    EXPECT_EQ(m.days[17].kind, DayCell::Holiday);  // 18.4.
    EXPECT_EQ(m.days[18].kind, DayCell::Weekend);  // 19.4.
    EXPECT_EQ(m.days[0].kind, DayCell::Weekday);
    EXPECT_EQ(m.days[0].text, QStringLiteral("1"));
}

TEST(MonthInfo, SickDaysLeaveTheFundAndCountAsSickWorkingDaysOnWeekdaysOnly)
{
    MonthInput in;
    in.period = 202503;  // 21 weekdays; 8.3. and 9.3. a weekend
    in.prac = worker();
    // The second note lies inside the first, so it must add nothing.
    in.notes = {{QDate(2025, 3, 6), QDate(2025, 3, 11), true}, {QDate(2025, 3, 10), QDate(2025, 3, 11), true}};
    const MonthInfo m = texty(in);
    // 6 to 11 March is 6 calendar days, of which Thursday, Friday, Monday and Tuesday are the 4
    // working ones. Only these leave the fund: 21 - 4 = 17.
    EXPECT_EQ(m.sickDays, 6);
    EXPECT_EQ(m.sickWorkingDays, 4);
    EXPECT_EQ(m.dnunem, QStringLiteral("6"));
    EXPECT_EQ(m.fond_dnu, Decimal(17));
    EXPECT_EQ(m.hod_nemocxxx, Decimal(32));
    // Sick hours are included here, 17 × 8 + 4 × 8 = 168, so the guaranteed wage can take them off
    // later.
    EXPECT_EQ(m.hod_pracexxx, Decimal(17 * 8 + 32));
    // 8 March is a Saturday. It is still marked sick, though it takes nothing from the fund.
    EXPECT_TRUE(m.days[7].sick);
}

TEST(MonthInfo, EnteredTimeAgainstTheFund)
{
    CompanySettings dod;
    dod.dpres = ComponentList::parse(QStringLiteral("320"));
    dod.ddovp = 155;
    MonthInput in;
    in.period = 202503;
    in.prac = worker();
    in.dod = &dod;
    // Each row is component, days, hours. The totals take 100 and 150 in full, 20 + 3 = 23 days,
    // and the hours of 210 as well, 160 + 24 + 6 = 190. Components 320, 155 and 310 stay out of
    // both.
    in.rows = {{100, 20, 160}, {150, 3, 24}, {155, 5, 40}, {320, 0, 10}, {210, 0, 6}, {310, 9, 9}};
    const MonthInfo m = texty(in);
    EXPECT_EQ(m.celk_dnu, Decimal(23));
    EXPECT_EQ(m.celk_hod, Decimal(190));
    EXPECT_EQ(m.hod_nahradyxxx, Decimal(6));
    // Fund first, entered second, then the difference in words. When both are equal, as in the
    // last case, the bracket is left out.
    EXPECT_EQ(m.tpocdnu, QStringLiteral("21,00 / 23,00 (více o: 2,00)"));
    EXPECT_EQ(m.tpochod, QStringLiteral("168,00 / 190,00 (více o: 22,00)"));

    in.rows = {{100, 20, 160}};
    EXPECT_EQ(texty(in).tpocdnu, QStringLiteral("21,00 / 20,00 (chybí: 1,00)"));
    in.rows = {{100, 21, 168}};
    EXPECT_EQ(texty(in).tpochod, QStringLiteral("168,00 / 168,00"));
}

TEST(MonthInfo, GuaranteedWageByWeeklyHours)
{
    CompanySettings dod;
    dod.a_zarucena = true;
    // The array starts at 0, so group 3 is found at index 2.
    dod.dmzar[2] = 20801;
    dod.dmzarh[2] = d("124.40");
    MonthInput in;
    in.period = 202503;
    in.dod = &dod;
    in.prac = worker();
    in.prac.zarm_sk = 3;

    // Half of 40 weekly hours halves the monthly wage, 20801 × 20 / 40 = 10400.50, while the
    // hourly wage stays as it is.
    in.prac.chodt = 20;
    MonthInfo m = texty(in);
    EXPECT_EQ(m.m_zarmzda, Decimal(10401));  // 10 400,50 rounded up
    EXPECT_EQ(m.m_zarmzdah, d("124.40"));
    EXPECT_EQ(m.zarucena, QStringLiteral("Zaručená mzda    10401,00kč/měs,  124,40kč/hod"));

    // At 37.5 hours it is the other way round: the monthly wage stays whole and the hourly one
    // rises.
    in.prac.chodt = d("37.5");
    m = texty(in);
    EXPECT_EQ(m.m_zarmzda, Decimal(20801));
    EXPECT_EQ(m.m_zarmzdah, d("132.69"));  // 124.40 × 40 / 37.5 = 132.6933

    in.prac.zarm_sk = 0;
    EXPECT_EQ(texty(in).zarucena, QStringLiteral("Není zadaná skupina zaručené mzdy, zadejte v kartě pracovníka !"));
    // The same missing group gives no text here, so the request to fill it in is not shown for
    // this cpom. The value is set on the employee's record, not on the input's own cpom.
    in.prac.cpom = 3;
    EXPECT_TRUE(texty(in).zarucena.isEmpty());
}

TEST(MonthInfo, LeaveAverageAndAgreementHours)
{
    MonthInput in;
    in.period = 202505;
    in.prac = worker();
    // May lies in the second quarter, so this is the average that has to be picked up.
    in.prac.cpruh2 = d("1234.5");
    in.prac.cdovol = 160;
    in.prac.cdovolz = 16;
    in.prac.cdovolv = 40;
    in.prac.cdovolm = 8;
    in.prac.cdovolp = 4;
    MonthInfo m = texty(in);
    EXPECT_EQ(m.pruh, d("1234.5"));
    EXPECT_EQ(m.hodpru, QStringLiteral("1 234,50"));
    // 160 + 16 - 40 - 8 - 4 = 124 hours.
    EXPECT_EQ(m.tdovzbyt, QStringLiteral("124,00 hod."));
    EXPECT_FALSE(m.dppShown);
    EXPECT_EQ(quarterAverageField(202505), QStringLiteral("CPRUH2"));
    EXPECT_EQ(quarterAverageField(202512), QStringLiteral("CPRUH4"));

    // Set on the input itself, apart from the field of that name in the employee's record; this
    // one brings up the yearly hours line.
    in.cpom = 3;
    in.prac.k_hod_dpp = 290;
    in.prac.cdovolp = 0;
    in.rows = {{110, 0, 15}};
    m = texty(in);
    EXPECT_TRUE(m.dppShown);
    // 290 hours so far plus 15 in this month make 305 and turn the line red. With 10 the sum is
    // exactly 300, which is still allowed.
    EXPECT_TRUE(m.dppRed);
    EXPECT_EQ(m.lab_dpp, QStringLiteral("DPP - počet hodin v roce: 305,00"));
    in.rows = {{110, 0, 10}};
    EXPECT_FALSE(texty(in).dppRed);
}

namespace {

// The input points at dod and month of the fixture, so a test may change them after SetUp and the
// next check sees the new values. Dialogs are scripted, so messages are recorded instead of shown.
struct Checks : ::testing::Test {
    ui::ScriptedDialogs dialogs;
    AppState app;
    CompanySettings dod;
    MonthInfo month;
    CheckInput in;

    void SetUp() override
    {
        app.dialogs = &dialogs;
        dod.prum_mzda = 46557;
        in.period = 202503;
        in.prac = worker();
        // Only addresses are kept; both objects have to outlive every call that uses the input.
        in.dod = &dod;
        in.month = &month;
    }

    QStringList texts() const
    {
        QStringList out;
        for (const auto& s : dialogs.messages())
            out << s.box.text;
        return out;
    }
};

}  // namespace

// Breaks all the limits at once and expects the messages in a fixed order, then repeats the check
// to see which of them appear only once.
TEST_F(Checks, DiscountNoticeOncePerEmployeeAndItsLimits)
{
    in.prac.cpzamslsp = true;
    in.prac.cdatslod = QDate(2025, 4, 1);
    in.prac.cdatsldo = QDate(2025, 2, 28);
    in.prac.chodt = 40;
    in.sleva_sp = 500;
    // Above 1.5 × 46557 = 69835.50. Setting it to 0 further down silences both the base and the
    // hourly wage message.
    in.s400 = 90000;
    month.celk_hod = 150;
    month.fond_hod = 168;
    // Passed by reference and kept by the caller. The first check sets it, and as long as it stays
    // true the general notice is not repeated.
    bool semafor = false;
    kontr_zar(*app.vq, in, semafor);
    EXPECT_TRUE(semafor);
    const QStringList first = texts();
    // Has to stop the test on a wrong count, because the next lines index into the list.
    ASSERT_EQ(first.size(), 7);
    EXPECT_TRUE(first[0].startsWith(QStringLiteral("Sleva na SP, omezení:")));
    EXPECT_EQ(first.mid(1), (QStringList{
                                QStringLiteral("Datum uplat. slevy na SP je vetší než platné období!"),
                                QStringLiteral("Datum skončení slevy na SP je menší než platné období!"),
                                QStringLiteral("Úhr vym. základu je vetší nez 1.5 prům. mzdy!"),
                                QStringLiteral("Hodinová mzda je vetší než 1.15% prům. mzdy!"),
                                QStringLiteral("odpracovaná doba musí být v rozmezí 8-30 hod. týdně!"),
                                QStringLiteral("odpracovaná doba musí být max 138 hodin/měsíc!"),
                            }));
    dialogs.clear();
    kontr_zar(*app.vq, in, semafor);
    EXPECT_EQ(texts().size(), 6);  // the notice not again

    // Group G: neither the weekly nor the monthly hours; 21 years reached.
    dialogs.clear();
    // Weekly hours are still 40 and the month's hours 150, yet no message about hours comes for
    // this group.
    in.prac.sl_okruh = QStringLiteral("G");
    // Turns 21 on 15 March 2025, inside the checked period, which is enough for the age message.
    in.prac.cnar = QDate(2004, 3, 15);
    // An empty start date has a message of its own instead of the comparison with the period.
    in.prac.cdatslod = QDate();
    in.s400 = 0;
    kontr_zar(*app.vq, in, semafor);
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Není zadán datum uplat. slevy na SP!"),
                                    QStringLiteral("Datum skončení slevy na SP je menší než platné období!"),
                                    QStringLiteral("Pracovník v tomto období dosáhne věku 21 let nebo je již překročil!")}));
}

TEST_F(Checks, GuaranteedWage)
{
    dod.a_zarucena = true;
    month.guaranteedGroup = true;
    month.m_zarmzda = 20800;
    month.m_zarmzdah = d("124.40");
    // Above the guaranteed 124.40, so the first part raises no question about the average.
    month.pruh = 130;
    month.hod_pracexxx = 168;
    month.hod_nemocxxx = 16;
    month.hod_nahradyxxx = 8;
    // 20800 / 168 × 144 = 17828.57 -> 17829 due.
    EXPECT_EQ(guaranteedDue(month), Decimal(17829));
    // 17829 - 17000 = 829, the shortfall named in the message.
    in.dacastka_zar = 17000;
    bool semafor = false;
    CheckResult r = kontr_zar(*app.vq, in, semafor);
    EXPECT_EQ(r.m_zarmzdavyp, Decimal(17829));
    EXPECT_FALSE(r.raisedAverage);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Mzda nedosahuje zaručené mzdy o částku: 829kč, prosím opravte si to!")});

    // An average below the guaranteed hourly wage: raised on Yes.
    dialogs.clear();
    month.pruh = 100;
    // Now above the amount due, so the shortfall of 829 no longer applies.
    in.dacastka_zar = 20000;
    // The answer has to be queued before the call, since kontr_zar asks while it runs.
    dialogs.answerNext(ui::Answer::Yes);
    r = kontr_zar(*app.vq, in, semafor);
    // Set only when the user agreed. It is an ASSERT because the next line reads the value.
    ASSERT_TRUE(r.raisedAverage);
    EXPECT_EQ(*r.raisedAverage, d("124.40"));
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.messages()[0].box.text,
              QStringLiteral("Hodinový průměr 100,00kč/hod je menší než zaručená \nhodinová mzda  124,40kč/hod\n\n"
                             "Opravit průměr na zaručený ?"));
    EXPECT_EQ(dialogs.messages()[0].box.defaultAnswer, ui::Answer::Yes);

    // No working hours: nothing due, no division.
    month.hod_pracexxx = 0;
    EXPECT_EQ(guaranteedDue(month), Decimal(0));
}

namespace {

// Builds MESDATAP and SLM as bare cursors, with no company behind them. doplnit works on the
// current row and leaves the pointer on the row it filled, and the tests read that row with at.
struct Fill : ::testing::Test {
    AppState app;
    DataSession* s = nullptr;
    WorkArea* rows = nullptr;
    WorkArea* slm = nullptr;
    MonthInfo month;
    FillInput in;

    void SetUp() override
    {
        s = &app.sessions->create(SessionSettings::window());
        // The order of these fields matters, because row() stores by position: hours are at 2 and
        // days at 3, the reverse of its parameters.
        rows = s->createCursor(QStringLiteral("MESDATAP"),
                               {{QStringLiteral("DPRAC"), 'N', 10, 0}, {QStringLiteral("DSLM"), 'N', 3, 0},
                                {QStringLiteral("DHOD"), 'N', 7, 2}, {QStringLiteral("DDNU"), 'N', 6, 1},
                                {QStringLiteral("DPROC"), 'N', 6, 2}, {QStringLiteral("DCENA"), 'N', 10, 2},
                                {QStringLiteral("DCASTKA"), 'N', 12, 2}, {QStringLiteral("DSLN"), 'C', 25, 0},
                                {QStringLiteral("DTYP"), 'C', 1, 0}, {QStringLiteral("DSKU"), 'N', 1, 0},
                                {QStringLiteral("DPOR"), 'N', 3, 0}});
        slm = s->createCursor(QStringLiteral("SLM"), {{QStringLiteral("LCIS"), 'N', 3, 0},
                                                      {QStringLiteral("LNAZ"), 'C', 40, 0},
                                                      {QStringLiteral("LTYP"), 'C', 1, 0},
                                                      {QStringLiteral("LSKU"), 'N', 1, 0}});
        slm->table().createTag(TagDef{QStringLiteral("LCIS"), QStringLiteral("LCIS"), {}, false, false});
        // The rows themselves are added without a kind, so doplnit has to find it here by
        // component number.
        for (auto [n, kind] : {std::pair{100, "M"}, {110, "H"}, {120, "D"}, {130, "S"}, {150, "N"}})
            slm->append({{0, Value(Decimal(n))}, {1, Value(QStringLiteral("Složka %1").arg(n))},
                         {2, Value(QString::fromLatin1(kind))}});
        month.fond_dnu = 21;
        month.fond_hod = 168;
        in.month = &month;
        in.chodd = 8;
        in.dnum = 21;
    }

    // Each row starts with a percent of 5, so a test can see whether the fill clears it. The
    // appended row becomes the current one, so some tests call doplnit straight away.
    void row(int dpor, int dslm, const Decimal& days, const Decimal& hours, const Decimal& rate,
             const Decimal& amount = 0)
    {
        rows->append({{1, Value(Decimal(dslm))}, {2, Value(hours)}, {3, Value(days)}, {5, Value(rate)},
                      {6, Value(amount)}, {4, Value(Decimal(5))}, {10, Value(Decimal(dpor))}});
    }
    Decimal at(const char* field) { return rows->value(QString::fromLatin1(field)).value_or(Value()).number(); }
};

}  // namespace

TEST_F(Fill, AmountByKindOfTheCurrentBasicRow)
{
    const struct {
        // The fill takes the fund, less what is entered, plus the row's own share. For 100 that is
        // 21 - 10 + 10 = 21 days and 168 - 80 + 80 = 168 hours. Then 110 pays 200 × 168 = 33600
        // and 120 pays 1500 × 21 = 31500.
        int dslm;
        Decimal rate, days, hours, amount;
        Decimal wantDays, wantHours, wantRate, wantAmount;
    } cases[] = {
        {100, 30000, 10, 80, 0, 21, 168, 30000, 30000},
        {110, 200, 0, 0, 0, 21, 168, 200, 33600},
        {120, 1500, 0, 0, 0, 21, 168, 1500, 31500},
        {130, 800, 1, 1, 999, 21, 168, 0, 999},  // kind S: rate cleared, amount kept
    };
    for (const auto& c : cases) {
        rows->table().zap();
        // The month's totals have to contain the row's own time, because the fill adds that time
        // back.
        month.celk_dnu = c.days;
        month.celk_hod = c.hours;
        row(1, c.dslm, c.days, c.hours, c.rate, c.amount);
        ASSERT_TRUE(doplnit(*rows, slm, in)) << c.dslm;
        EXPECT_EQ(at("DDNU"), c.wantDays) << c.dslm;
        EXPECT_EQ(at("DHOD"), c.wantHours) << c.dslm;
        EXPECT_EQ(at("DCENA"), c.wantRate) << c.dslm;
        EXPECT_EQ(at("DCASTKA"), c.wantAmount) << c.dslm;
        EXPECT_EQ(at("DPROC"), Decimal(0)) << c.dslm;
    }
}

TEST_F(Fill, MonthlyWageByHoursWhenShortOfDays)
{
    // 21 days but only 84 hours: the wage by hours, 30000 / 168 × 84.
    // Fund 168 - entered 84 + own 0 = 84 hours, and 21 days.
    month.celk_hod = 84;
    // The day total stays at 0, so the days are filled to the full 21. Going by days would pay all
    // 30000; the missing hours must halve it.
    row(1, 100, 0, 0, 30000);
    ASSERT_TRUE(doplnit(*rows, slm, in));
    EXPECT_EQ(at("DHOD"), Decimal(84));
    EXPECT_EQ(at("DCASTKA"), Decimal(15000));
}

TEST_F(Fill, NeverBelowZero)
{
    // More entered than the fund: 21 - 23 + 1 days and 168 - 184 + 8 hours would be negative.
    row(1, 100, 1, 8, 30000);
    month.celk_dnu = 23;
    month.celk_hod = 184;
    rows->goTop();
    ASSERT_TRUE(doplnit(*rows, slm, in));
    EXPECT_EQ(at("DDNU"), Decimal(0));
    EXPECT_EQ(at("DHOD"), Decimal(0));
    // Zero hours give a zero wage; a negative time would have turned into a deduction.
    EXPECT_EQ(at("DCASTKA"), Decimal(0));
}

TEST_F(Fill, ChoosesOrInsertsTheRow)
{
    // The current row is no basic wage: the first 100-199 row is taken.
    row(1, 320, 0, 0, 0, 500);
    // Comes before component 100 in the rows and is therefore taken, although 100 would fit as
    // well: 200 × 168 = 33600.
    row(2, 110, 0, 0, 200);
    row(3, 100, 0, 0, 30000);
    rows->goTop();
    ASSERT_TRUE(doplnit(*rows, slm, in));
    EXPECT_EQ(at("DSLM"), Decimal(110));
    EXPECT_EQ(at("DCASTKA"), Decimal(33600));

    // None: component 100 at the top with the attendance rate, the others one lower.
    rows->table().zap();
    row(1, 320, 0, 0, 0, 500);
    row(2, 330, 0, 0, 0, 700);
    rows->goTop();
    // The rate for the inserted row. Nothing is entered yet, so the whole fund is filled and the
    // amount equals the rate.
    in.doch_cast = 25000;
    ASSERT_TRUE(doplnit(*rows, slm, in));
    EXPECT_EQ(at("DSLM"), Decimal(100));
    EXPECT_EQ(at("DPOR"), Decimal(1));
    EXPECT_EQ(at("DCENA"), Decimal(25000));
    EXPECT_EQ(at("DCASTKA"), Decimal(25000));
    std::vector<int> positions;
    // Walks the rows as stored: 320 and 330 have moved to 2 and 3, and the new row is last in the
    // table with position 1. The top is reached by renumbering, not by moving records.
    for (bool more = rows->goTop(); more && !rows->eof(); more = rows->skip(1))
        positions.push_back(at("DPOR").toInt());
    EXPECT_EQ(positions, (std::vector<int>{2, 3, 1}));

    // An attendance component: its row, or a new one with it.
    rows->table().zap();
    row(1, 100, 0, 0, 30000);
    rows->goTop();
    // Steps past the only row, so doplnit starts without a current one.
    rows->skip(1);  // no current row
    // The attendance component decides here: row 100 is a basic wage too, but it is passed over
    // and a row for 120 is added, 1000 × 21 days = 21000.
    in.doch_slm = 120;
    in.doch_cast = 1000;
    ASSERT_TRUE(doplnit(*rows, slm, in));
    EXPECT_EQ(at("DSLM"), Decimal(120));
    EXPECT_EQ(at("DCASTKA"), Decimal(21000));
}
