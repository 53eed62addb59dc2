// The bakery punches as day rows: shifts, breaks, midnight, the range's edges, holidays and
// weekends; and the time arithmetic.

#include "linecosting/attendance/vyr_doch.h"

#include "../foreign_tables.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::linecosting;

namespace {

// Drives the attendance reader and the clock arithmetic with known inputs. Each reader test writes
// punches to a DBF file, opens it read-only as xDOCH beside a DOD cursor with the holiday list,
// has NactiDochazkuPoDnech build the day rows in xDOCH1, and compares them as plain structs. The
// punches must be open before read() is called, because VYR_DOCH::create fails without xDOCH. The
// tests of CAS at the end need no tables.
const QString kFields = QStringLiteral("ID C(10); ID_LINKA C(10); ID_POZICE C(10); CISLO_PR N(10,0); CAS_OD T; CAS_DO T; MINUTY N(10,0)");

// One day row of xDOCH1, reduced to what the tests compare. Clock times are whole numbers in hours
// and minutes, so 558 is 5:58 and 2400 is the end of the day, while the other numbers are minutes.
// The defaulted comparison lets whole vectors be checked in one EXPECT_EQ.
struct Row {
    QString datum;
    int od, do_, minuty, vik, svatek, obed1, obed2;
    QString obed1Od;
    friend bool operator==(const Row&, const Row&) = default;
};

// GoogleTest finds this through the namespace of Row and uses it to print readable rows when a
// comparison fails, so it has to stay in the same namespace as Row.
void PrintTo(const Row& r, std::ostream* os)
{
    *os << r.datum.toStdString() << ' ' << r.od << '-' << r.do_ << " min " << r.minuty << " vik " << r.vik << " sv "
        << r.svatek << " obed " << r.obed1 << '/' << r.obed2 << ' ' << r.obed1Od.toStdString();
}

struct Reader : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;

    // The scripted dialogs record messages instead of showing them; RecordObjectNeedsTheTable
    // reads them back.
    void SetUp() override { app.dialogs = &dialogs; }
    DataSession& s() { return app.vq->session(); }

    // The punches (Python tuples) as the bakery program's VYR_DOCH, open under xDOCH; DOD with
    // the holidays `dsvat`.
    void punches(const QStringList& rows, const QString& dsvat = QStringLiteral("0101,0805"))
    {
        const QString path = QDir(dir.path()).filePath(QStringLiteral("VYR_DOCH.DBF"));
        test::writeForeignTable(path, kFields, rows);
        UseOptions o;
        o.alias = QStringLiteral("xDOCH");
        o.readOnly = true;
        ASSERT_TRUE(s().use(path, o));
        // DSVAT lists holidays as day and month without a year: 0805 is 8 May. The May test also
        // passes a list with a blank after the comma.
        WorkArea* dod = s().createCursor(QStringLiteral("DOD"), {{QStringLiteral("DSVAT"), 'C', 100}});
        ASSERT_TRUE(dod->append({{0, Value(dsvat)}}));
    }

    // Worker 0 reads the punches of all workers. The shift ids are appended to `shifts` in row
    // order, so shifts[i] belongs to the i-th returned row; the list is not emptied first.
    std::vector<Row> read(QDate from, QDate to, qint64 worker = 0, QStringList* shifts = nullptr)
    {
        auto r = VYR_DOCH::create(*app.vq, s());
        // GoogleTest's ASSERT macros need a void function, so a failure is recorded with EXPECT
        // and the function returns early by hand.
        EXPECT_TRUE(r);
        if (!r)
            return {};
        r->NactiDochazkuPoDnech(from, to, worker, QStringLiteral("xDOCH1"));
        std::vector<Row> out;
        WorkArea* a = s().area(QStringLiteral("xDOCH1"));
        EXPECT_TRUE(a);
        for (a->goTop(); a && !a->eof(); a->skip(1)) {
            const auto n = [a](const char* f) { return int(a->value(QString::fromLatin1(f))->number().toInt64()); };
            // A row without a first break has no valid OBED1_OD and gives an empty string. The
            // second row of 4 March is such a case: it holds only the second break.
            const QDateTime o1 = a->value(u"OBED1_OD")->dateTime();
            out.push_back({a->value(u"DATUM")->date().toString(QStringLiteral("d.M.")), n("CAS_OD"), n("CAS_DO"),
                           n("MINUTY"), n("VIK_MIN"), n("SVATKY_MIN"), n("OBED1_MIN"), n("OBED2_MIN"),
                           o1.isValid() ? o1.toString(QStringLiteral("d.M. H:mm")) : QString()});
            if (shifts)
                *shifts << a->value(u"ID_SMENA")->text();
        }
        return out;
    }
};

TEST_F(Reader, WorkedExampleOfMarch)
{
    // Punch 4 starts before the range and punch 5 lies wholly outside it. Punch 3 crosses midnight
    // inside the range and must come out as two rows.
    punches({
        "('1', 'L1', 'P', 7, T(2025,3,4,5,58,0), T(2025,3,4,10,0,0), 242)",
        "('2', 'L1', 'P', 7, T(2025,3,4,10,1,0), T(2025,3,4,16,30,0), 389)",
        "('3', 'L1', 'P', 7, T(2025,3,7,22,0,0), T(2025,3,8,6,30,0), 510)",
        "('4', 'L1', 'P', 7, T(2025,2,28,22,0,0), T(2025,3,1,6,0,0), 480)",
        "('5', 'L1', 'P', 7, T(2025,2,20,8,0,0), T(2025,2,20,9,0,0), 60)",
    });
    QStringList shifts;
    const std::vector<Row> rows = read(QDate(2025, 3, 1), QDate(2025, 3, 31), 0, &shifts);
    // A shift's first break starts four hours after its first punch and takes 30 minutes off the
    // row that holds it: 5:58 to 10:00 is 242 minutes, less 30 gives 212. For the night of 28
    // February only the part from midnight is in the range, yet its break is still counted from
    // 22:00 and falls at 2:00; 360 less 30 leaves 330, all weekend minutes because 1 March 2025 is
    // a Saturday.
    const std::vector<Row> expected{
        {"1.3.", 0, 600, 330, 330, 0, 30, 0, "1.3. 2:00"},
        {"4.3.", 558, 1000, 212, 0, 0, 30, 0, "4.3. 9:58"},
        {"4.3.", 1001, 1630, 359, 0, 0, 0, 30, ""},
        {"7.3.", 2200, 2400, 120, 0, 0, 0, 0, ""},
        {"8.3.", 0, 630, 360, 360, 0, 30, 0, "8.3. 2:00"},
    };
    EXPECT_EQ(rows, expected);
    // The size is asserted first because the checks below index the list directly.
    ASSERT_EQ(shifts.size(), 5);
    EXPECT_EQ(shifts[1], shifts[2]);  // 60 seconds apart: one shift
    EXPECT_NE(shifts[0], shifts[1]);
    EXPECT_EQ(shifts[3], shifts[4]);  // both halves of the night
    EXPECT_NE(shifts[2], shifts[3]);
    for (const QString& id : shifts)
        EXPECT_EQ(id.size(), 10);
    // The second break of the shift of 4 March starts ten hours after 5:58.
    WorkArea* a = s().area(QStringLiteral("xDOCH1"));
    // The result set stays open after read(), so the fields that Row leaves out can be checked
    // here. Two rows past the top is the punch from 10:01 to 16:30.
    a->goTop();
    a->skip(2);
    EXPECT_EQ(a->value(u"OBED2_OD")->dateTime(), QDateTime(QDate(2025, 3, 4), QTime(15, 58)));
    EXPECT_EQ(a->value(u"OBED2_DO")->dateTime(), QDateTime(QDate(2025, 3, 4), QTime(16, 28)));
}

TEST_F(Reader, ShiftsBreaksAndDays)
{
    punches({
        // 120 seconds apart: one shift; exactly 240 minutes get no break, the next row does.
        "('a1', 'L1', 'P', 1, T(2025,5,5,8,0,0), T(2025,5,5,12,0,0), 240)",
        "('a2', 'L1', 'P', 1, T(2025,5,5,12,2,0), T(2025,5,5,12,12,0), 10)",
        // 121 seconds after: a new shift of its own.
        "('a3', 'L1', 'P', 1, T(2025,5,5,12,14,1), T(2025,5,5,17,14,1), 300)",
        // Over 600 minutes in one punch: both breaks; 8 May is a holiday (Thursday).
        "('b1', 'L2', 'P', 2, T(2025,5,8,6,0,0), T(2025,5,8,17,0,0), 660)",
        // A holiday on a Saturday fills both columns.
        "('b2', 'L2', 'P', 2, T(2025,5,10,6,0,0), T(2025,5,10,7,0,0), 60)",
        // A punch ending at midnight counts its day up to 2400.
        "('b3', 'L2', 'P', 2, T(2025,5,12,20,0,0), T(2025,5,13,0,0,0), 240)",
    }, QStringLiteral("0805, 1005"));
    QStringList shifts;
    const std::vector<Row> rows = read(QDate(2025, 5, 1), QDate(2025, 5, 31), 0, &shifts);
    // The second row goes negative: with a1 the shift reaches 250 minutes, so the whole 30-minute
    // break is charged to the 10-minute punch, giving -20, even though the break's start at 12:00
    // lies before that punch. On 8 May both breaks come off, 660 less 60 is 600, and the net time
    // is what counts as holiday minutes.
    const std::vector<Row> expected{
        {"5.5.", 800, 1200, 240, 0, 0, 0, 0, ""},
        {"5.5.", 1202, 1212, -20, 0, 0, 30, 0, "5.5. 12:00"},
        {"5.5.", 1214, 1714, 270, 0, 0, 30, 0, "5.5. 16:14"},
        {"8.5.", 600, 1700, 600, 0, 600, 30, 30, "8.5. 10:00"},
        {"10.5.", 600, 700, 60, 60, 60, 0, 0, ""},
        {"12.5.", 2000, 2400, 240, 0, 0, 0, 0, ""},
    };
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(shifts[0], shifts[1]);
    EXPECT_NE(shifts[1], shifts[2]);
    EXPECT_NE(shifts[2], shifts[3]);  // another worker, another shift

    // One worker only; a range without punches still makes the (empty) result set anew.
    EXPECT_EQ(read(QDate(2025, 5, 1), QDate(2025, 5, 31), 2).size(), 3u);
    EXPECT_TRUE(read(QDate(2025, 7, 1), QDate(2025, 7, 31)).empty());
}

TEST_F(Reader, RecordObjectNeedsTheTable)
{
    // Nothing has opened xDOCH yet, so creation yields no object and shows exactly one message.
    EXPECT_FALSE(VYR_DOCH::create(*app.vq, s()));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].box.text, QStringLiteral("Není otevřena tabulka xDOCH.DBF !!!"));
    punches({"('p9', 'L1', 'P', 5, T(2025,5,5,8,0,0), T(2025,5,5,9,0,0), 60)"});
    auto r = VYR_DOCH::create(*app.vq, s(), QStringLiteral("p9"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->properties.value(QStringLiteral("MINUTY")).number().toInt64(), 60);
    // Nacti succeeds even when the ID is not found; it then leaves blank properties, so the 60
    // minutes of p9 must not linger.
    EXPECT_TRUE(r->Nacti(QStringLiteral("none")));
    EXPECT_EQ(r->properties.value(QStringLiteral("MINUTY")).number().toInt64(), 0);
    EXPECT_EQ(r->properties.value(QStringLiteral("ID")).text(), QString());
}

// Builds a numeric Value from text, which allows fractions such as 7.5. The text must be a valid
// number, since the parse result is dereferenced unchecked.
Value n(const char* v) { return Value(*Decimal::parse(QString::fromLatin1(v))); }

// Most of these functions take or return clock times as whole numbers, 830 for 8:30, so ordinary
// addition would go wrong at the hour: 1050 plus 10 minutes has to be 1100, not 1060.
TEST(Cas, Examples)
{
    // Hours and minutes are limited separately: in 2575 both are too large and become 23 and 59,
    // while 1860 keeps its hour.
    EXPECT_EQ(CAS::KontrolaCasu(2575), 2359);
    EXPECT_EQ(CAS::KontrolaCasu(1860), 1859);
    // `dec` reads the number as decimal hours, so 7.5 is 450 minutes; `unl` lifts the limit of 24
    // hours, so 2500 gives 1500 instead of 1440. Minutes above 59 are cut to 59, which turns 875
    // into 8:59 or 539, and negatives give 0.
    struct M { const char* t; bool dec, unl; int r; };
    for (const M& m : {M{"830", false, false, 510}, M{"875", false, false, 539}, M{"2400", false, false, 1440},
                       M{"2500", false, false, 1440}, M{"2500", false, true, 1500}, M{"7.5", true, false, 450},
                       M{"-30", false, false, 0}})
        EXPECT_EQ(CAS::Minuty(n(m.t), m.dec, m.unl), m.r) << m.t;
    EXPECT_EQ(CAS::Minuty(Value(QStringLiteral("x"))), 0);
    // The result is in minutes unless the third argument asks for clock form: 480 or 800 for the
    // same eight hours. An end earlier than the start is taken as the next day, so 2200 to 600 is
    // also 480.
    EXPECT_EQ(CAS::Odecti_Casy(n("800"), n("1600")), 480);
    EXPECT_EQ(CAS::Odecti_Casy(n("800"), n("1600"), true), 800);
    EXPECT_EQ(CAS::Odecti_Casy(n("2200"), n("600")), 480);
    EXPECT_EQ(CAS::Odecti_Casy(n("1600"), n("800"), true), 1600);
    // A date-time is accepted as well, and its seconds are dropped: 8:00:40 counts as 8:00, giving
    // 60 minutes.
    EXPECT_EQ(CAS::Odecti_Casy(Value(QDateTime(QDate(2025, 1, 1), QTime(8, 0, 40))), n("900")), 60);
    EXPECT_EQ(CAS::Secti_Casy(n("1050"), Decimal(10)), 1100);
    EXPECT_EQ(CAS::Secti_Casy(n("800"), Decimal(90)), 930);
    // Sums past midnight wrap: 23:00 plus 2:30 is 1:30. A sum of exactly 24 hours gives 0, or 2400
    // when the last argument is true.
    EXPECT_EQ(CAS::Secti_Casy(n("2300"), Decimal(150)), 130);
    EXPECT_EQ(CAS::Secti_Casy(n("2330"), Decimal(30)), 0);
    EXPECT_EQ(CAS::Secti_Casy(n("2330"), Decimal(30), true), 2400);
    EXPECT_EQ(CAS::OdectiMinuty(1000, 90), 830);
    // Subtraction wraps backwards in the same way: 0:30 less 45 minutes is 23:45 of the day
    // before.
    EXPECT_EQ(CAS::OdectiMinuty(30, 45), 2345);
    EXPECT_EQ(CAS::OdectiMinuty(100, 60), 0);
    EXPECT_EQ(CAS::OdectiMinuty(0, 1), 2359);
    EXPECT_EQ(CAS::Prevod_Minuty_Hodiny(Decimal(1425)), 2345);
    EXPECT_EQ(CAS::Prevod_Minuty_Hodiny(Decimal(90)), 130);
    EXPECT_EQ(CAS::Prevod_Minuty_Hodiny(Decimal(1440)), 2400);
    // Half a minute rounds up.
    EXPECT_EQ(CAS::Prevod_Minuty_Hodiny(*Decimal::parse(u"30.5")), 31);
    // With true the number is a count of minutes and may exceed a day; with false it is a clock
    // time, so 805 reads as 8:05.
    EXPECT_EQ(CAS::Popis_Cas(90, true), QStringLiteral("1:30"));
    EXPECT_EQ(CAS::Popis_Cas(1500, true), QStringLiteral("25:00"));
    EXPECT_EQ(CAS::Popis_Cas(805, false), QStringLiteral("8:05"));
    EXPECT_EQ(CAS::Popis_Cas(0, false), QStringLiteral("0:00"));
}

}  // namespace
