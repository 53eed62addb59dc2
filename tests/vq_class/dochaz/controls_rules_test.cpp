// The rules of the attendance controls: time boxes, the from-to pair, bounds, colour, the grid
// check box, record stamps, toolbar rights, the reasons list and the employee box.

#include "dictionary/repair.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/dochaz/control_rules.h"
#include "vq_class/dochaz/employee_box.h"
#include "vq_class/dochaz/reasons.h"
#include "vq_class/dochaz/time_rules.h"
#include "vq_class/users/security.h"
#include "vq_class/vq_proc.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::dochaz;

namespace {

// Times are numbers with hours times 100 plus minutes. The shown value is what the box displays;
// the stored one has 10000 added when the time belongs to the next day. The start of the day,
// xpocatek, decides which it is.
struct TxCase {
    const char* typed;
    int xpocatek;
    int shown;
    int stored;
};

}  // namespace

// A bare number of up to two digits is whole hours; a time typed with minutes is taken as it
// stands, so 00:05 to 00:12 stay minutes past midnight.
TEST(TimeRules, TxCasLeaving)
{
    // With a day start of 600, 05:30 lies before it and is stored as 10530, while 06:00 equals it
    // and stays 600. Minutes above 59 go up to the next full hour, so 08:75 gives 900 and not 915.
    // 24:30 is left standing but 25:10 is cut to 2400. A single minute digit counts as tens: 8:3
    // is 830.
    const TxCase cases[] = {
        {"8", 0, 800, 800},         {"8:", 0, 800, 800},         {"8 :  ", 0, 800, 800},
        {"12", 0, 1200, 1200},      {"0", 0, 0, 0},              {"23:75", 0, 2400, 2400},
        {"25:10", 0, 2400, 2400},   {"24:30", 0, 2430, 2430},    {"08:75", 0, 900, 900},
        {"00:05", 0, 5, 5},         {"00:12", 0, 12, 12},        {"0012", 0, 12, 12},
        {"830", 0, 830, 830},       {"05:30", 600, 530, 10530},  {"07:00", 600, 700, 700},
        {"5", 600, 500, 10500},     {"06:00", 600, 600, 600},    {"8:3", 0, 830, 830},
    };
    for (const TxCase& c : cases) {
        // The typed text is parsed separately because its form carries meaning that a number would
        // lose: 12 is twelve hours, but 0012 is twelve minutes.
        const TxCasResult r = leaveTxCas(parseTypedTime(QString::fromLatin1(c.typed)), c.xpocatek);
        EXPECT_EQ(r.shown, c.shown) << c.typed;
        EXPECT_EQ(r.stored, c.stored) << c.typed;
    }
    // The flag tells whether leaving the box altered the time: 24:30 stands as typed, while 8
    // turns into 800.
    EXPECT_FALSE(leaveTxCas(parseTypedTime(QStringLiteral("24:30")), 0).changed);
    EXPECT_TRUE(leaveTxCas(parseTypedTime(QStringLiteral("8")), 0).changed);
    // The time text drops the next-day 10000, whereas the duration text keeps every hour digit, so
    // 12345 reads as 123 hours 45 minutes.
    EXPECT_EQ(timeText(10130), QStringLiteral("01:30"));
    EXPECT_EQ(durationText(12345), QStringLiteral("0123:45"));
}

TEST(TimeRules, DurationsAndMinutes)
{
    // Durations may exceed 24 hours. 575 rolls up to 600, but at the top, where rolling up would
    // need a fifth hour digit, 999975 stops at 999959.
    EXPECT_EQ(leaveTxHhmm(575), 600);
    EXPECT_EQ(leaveTxHhmm(12359), 12359);
    EXPECT_EQ(leaveTxHhmm(999975), 999959);

    // An end earlier than the start is taken as the next day: 2 hours to midnight plus 6 after it
    // make 480 minutes. Equal times count as 0, not as a full day.
    EXPECT_EQ(spocti_minuty(2200, 600), 480);
    EXPECT_EQ(spocti_minuty(800, 1630), 510);
    EXPECT_EQ(spocti_minuty(730, 730), 0);
    EXPECT_EQ(spocti_minuty(2330, 15), 45);

    // These limits cut and do not carry: 1275 becomes 1259, where the duration rule above would go
    // up to 1300. Hours past 24 become 2400 and negative input becomes 0.
    EXPECT_EQ(limitCasyTime(2575), 2400);
    EXPECT_EQ(limitCasyTime(1275), 1259);
    EXPECT_EQ(limitCasyTime(-5), 0);
}

namespace {

// The box values od and do_ go in, and wantDo is the end the box must show afterwards. The stored
// pair, value1 and value2, has 10000 added for a time on the next day, and nd says whether the end
// is marked as such.
struct CasyCase {
    const char* what;
    bool endBox;  // which box is left
    int od, do_;
    CasySettings settings;
    int wantDo, minuty, value1, value2;
    bool nd;
};

}  // namespace

TEST(TimeRules, CasyLeaving)
{
    // The first setting is the start of the day, 0 or 600. The last one decides about an end of 0:
    // when false it is replaced by the start, when true it stays 0.
    const CasySettings plain{0, 16, false};
    const CasySettings dayAt6{600, 16, false};
    const CasySettings zero{600, 16, true};
    // For the end 530 with a day start of 600, the stored end is 10530 and the length is 120 + 330
    // = 450 minutes. A start of 530 moves to the next day in the same way, but then nd stays
    // false. The 23-hour span collapses to an empty pair at the start, while the last case keeps
    // its 960 minutes, which is 16 hours. A start of 0 is stored as 0 even below the day start,
    // and its length is 0.
    const CasyCase cases[] = {
        {"night shift, end left", true, 2200, 600, plain, 600, 480, 2200, 10600, true},
        {"night shift, start left", false, 2200, 600, plain, 600, 480, 2200, 10600, true},
        {"23 hours: end set to the start", true, 600, 500, plain, 600, 0, 600, 600, false},
        {"23 hours from the start box", false, 600, 500, plain, 600, 0, 600, 600, false},
        {"a day shift", true, 800, 1630, plain, 1630, 510, 800, 1630, false},
        {"a zero end takes the start", false, 800, 0, plain, 800, 0, 800, 800, false},
        {"an end before the day start", true, 2200, 530, dayAt6, 530, 450, 2200, 10530, true},
        {"a start before the day start", false, 530, 1400, dayAt6, 1400, 510, 10530, 1400, false},
        {"a zero end stays zero", false, 800, 0, zero, 0, 0, 800, 0, false},
        {"a zero end left stays zero", true, 800, 0, zero, 0, 0, 800, 0, false},
        {"a zero start is stored as 0", false, 0, 1400, zero, 1400, 0, 0, 1400, false},
        {"limits when leaving", true, 800, 2575, plain, 2400, 960, 800, 2400, false},
    };
    for (const CasyCase& c : cases) {
        CasyState s;
        s.od = c.od;
        s.do_ = c.do_;
        // The boxes are set without stored values, so one leaving call has to work out both stored
        // values, the length and the flag, whichever box it was.
        const CasyState r = c.endBox ? leaveCasDo(s, c.settings) : leaveCasOd(s, c.settings);
        EXPECT_EQ(r.do_, c.wantDo) << c.what;
        EXPECT_EQ(r.minuty, c.minuty) << c.what;
        EXPECT_EQ(r.value1, c.value1) << c.what;
        EXPECT_EQ(r.value2, c.value2) << c.what;
        EXPECT_EQ(r.nd, c.nd) << c.what;
    }
}

// The end typed before the start: the start box moves the stored end onto the next day too, so
// the stored pair agrees with what the boxes show.
TEST(TimeRules, CasyEndTypedFirst)
{
    const CasySettings c{0, 16, false};
    // The end box is first left while both boxes are still 0, and the resulting state is carried
    // on, as it would be in a form.
    CasyState s = leaveCasDo(CasyState{}, c);
    s.do_ = 600;
    s = leaveCasDo(s, c);
    // The start is still 0, so an end of 600 is not before it and stays on the same day.
    EXPECT_EQ(s.value2, 600);
    s.od = 2200;
    // Now 600 lies before 2200, and although the start box is the one left, the stored end must
    // become 10600.
    s = leaveCasOd(s, c);
    EXPECT_EQ(s.value1, 2200);
    EXPECT_EQ(s.value2, 10600);
    EXPECT_EQ(s.minuty, 480);

    // Showing goes the other way: 10130 splits into 130 and the next-day flag. An end of 0 is not
    // marked as the next day, even though it is below the start.
    const CasyState shown = showCasy(2200, 10130);
    EXPECT_EQ(shown.do_, 130);
    EXPECT_TRUE(shown.nd);
    EXPECT_FALSE(showCasy(800, 0).nd);
}

TEST(ControlRules, BoundsColourAndStampTexts)
{
    QString upper = QStringLiteral("3");
    // The second argument is corrected in place when it falls below the first; otherwise it is
    // left alone.
    lowerLeft(QStringLiteral("5"), upper);
    EXPECT_EQ(upper, QStringLiteral("5"));
    upper = QStringLiteral("10");
    lowerLeft(QStringLiteral("9"), upper);  // by value, not as text
    EXPECT_EQ(upper, QStringLiteral("10"));
    upper = QStringLiteral("15.01.2025");
    // Both texts are compared as dates. As text, 15.01.2025 would come after 01.02.2025 and the
    // bound would not move.
    lowerLeft(QStringLiteral("01.02.2025"), upper);
    EXPECT_EQ(upper, QStringLiteral("01.02.2025"));
    QString lower = QStringLiteral("7,5");
    // The decimal comma is understood: 7,5 is more than 7,25, so the lower bound comes down to
    // meet the upper.
    upperLeft(lower, QStringLiteral("7,25"));
    EXPECT_EQ(lower, QStringLiteral("7,25"));
    lower = QStringLiteral("A");
    upperLeft(lower, QStringLiteral("B"));
    EXPECT_EQ(lower, QStringLiteral("A"));

    // Red is the lowest byte, green counts 256 and blue 65536, so pure blue is 255 * 65536 =
    // 16711680. Parts outside 0 to 255 are cut to that range before they are combined.
    EXPECT_EQ(barvaHodnota(255, 0, 0), 255);
    EXPECT_EQ(barvaHodnota(0, 0, 255), 16711680);
    EXPECT_EQ(barvaHodnota(300, -1, 16), 255 + 256 * 0 + 65536 * 16);
    // The parentheses keep the macro from splitting the braced value at its commas.
    EXPECT_EQ(barvaRgb(barvaHodnota(10, 20, 30)), (Rgb{10, 20, 30}));

    // User 0 gives an empty text even when a name is supplied. Padding after a name is dropped,
    // and a user without a name is shown by number with question marks.
    EXPECT_EQ(stampUserText(0, QStringLiteral("Nikdo")), QString());
    EXPECT_EQ(stampUserText(5, QStringLiteral("Novák   ")), QStringLiteral("5 Novák"));
    EXPECT_EQ(stampUserText(77, std::nullopt), QStringLiteral("77 ?????"));
}

TEST(ControlRules, ToolbarRights)
{
    security rights(500);
    // Rows count from 1 and the array from 0, so row 10 is element 9. Level 1 is not enough to
    // allow a button, while level 2 is.
    rights.aPrava[9].level = 1;   // row 10
    rights.aPrava[15].level = 2;  // row 16
    EXPECT_FALSE(buttonAllowed(&rights, 10));
    EXPECT_TRUE(buttonAllowed(&rights, 16));
    // Missing rights refuse the button, and so does a row past the 500 that were set up.
    EXPECT_FALSE(buttonAllowed(nullptr, 16));
    EXPECT_FALSE(buttonAllowed(&rights, 501));
    QStringList codes;
    for (const ToolbarButton& b : attendanceButtons())
        codes << QString::fromLatin1(b.code);
    EXPECT_EQ(codes, (QStringList{"FMPRAC", "FMSTAV", "FMDOCH", "FMPRESCASY", "FMTISKY"}));
}

namespace {

// One row for prac.dbf. The members stand in the order of the table's fields, and prac() relies on
// that order when it fills the field numbers 0 to 4.
struct Emp {
    int ccis;
    const char* cpri;
    const char* cjme;
    bool cvyr;
    int cstr;
};

// Gives each test an empty folder, scripted dialogs and an application state whose session opens
// the tables. The tests write real table files there and hand the open work area to the rules.
struct Tables : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;

    void SetUp() override
    {
        app.dialogs = &dialogs;
        app.startFolder = dir.path();
        app.searchPath = {dir.path()};
        // The name has no extension; the stamps test later creates UZIVATEL.dbf at this place.
        app.cappuziv = dir.filePath(QStringLiteral("UZIVATEL"));
        // The settings are read, changed in one point and written back, so the others keep their
        // values. Czech collation is needed for the sort order the reasons test expects, with Č
        // between C and D.
        SessionSettings czech = s().settings();
        czech.collation = SessionCollation::Czech;
        s().setSettings(czech);
    }
    // The tables are closed while the temporary folder still exists, since members are destroyed
    // after this call.
    void TearDown() override { EXPECT_TRUE(s().closeAll()); }

    DataSession& s() { return app.vq->session(); }

    // Returns the table still open. The callers close it at once so that the rule under test can
    // open the file itself.
    std::unique_ptr<Table> create(const char* file, const QList<FieldDef>& fields, std::vector<TagDef> tags,
                                  const std::vector<FieldValues>& rows)
    {
        TableCreateOptions o;
        // Allows one test to write the same file twice, as the reasons test does.
        o.replace = true;
        o.tags = std::move(tags);
        auto t = Table::create(dir.filePath(QString::fromLatin1(file)), fields, o);
        EXPECT_TRUE(t);
        for (const FieldValues& r : rows)
            EXPECT_TRUE(t->append(r));
        return t;
    }

    WorkArea* use(const char* file, const char* order = "")
    {
        UseOptions u;
        u.order = QString::fromLatin1(order);
        return s().use(dir.filePath(QString::fromLatin1(file)), u);
    }

    // The tag CPRI sorts by surname and first name together, and CCIS by number. The area is
    // returned in CCIS order, so a test that wants the surname order has to set it.
    WorkArea* prac(const std::vector<Emp>& emps)
    {
        std::vector<FieldValues> rows;
        for (const Emp& e : emps)
            rows.push_back({{0, Value(Decimal(e.ccis))}, {1, Value(QString::fromUtf8(e.cpri))},
                            {2, Value(QString::fromUtf8(e.cjme))}, {3, Value(e.cvyr)}, {4, Value(Decimal(e.cstr))}});
        EXPECT_TRUE(create("prac.dbf", {{"CCIS", 'N', 10}, {"CPRI", 'C', 30}, {"CJME", 'C', 15}, {"CVYR", 'L'}, {"CSTR", 'N', 5}},
                           {{"CCIS", "CCIS", ""}, {"CPRI", "CPRI+CJME", ""}}, rows)->close());
        return use("prac.dbf", "CCIS");
    }

    static qint64 ccis(WorkArea* a) { return a->value(u"CCIS")->number().toInt64(); }
};

}  // namespace

// Creator 0 gives an empty box, an updater missing from UZIVATEL "N ?????"; a known user "N name".
// UZIVATEL is opened for the lookup and closed again; the row's area stays selected.
TEST_F(Tables, StampsOfTheCurrentRow)
{
    const QList<FieldDef> users = tableFields(u"UZIVATEL");
    // The field layout of UZIVATEL comes from the dictionary, so positions are looked up by name.
    // An unknown name gives -1.
    const auto at = [&](const char* name) {
        for (int i = 0; i < users.size(); ++i)
            if (users.at(i).name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    EXPECT_TRUE(create("UZIVATEL.dbf", users, {},
                       {{{at("JM_CISLO"), Value(Decimal(3))}, {at("JM_UZIV"), Value(QStringLiteral("Marie Dvořáková"))}}})->close());
    const QDateTime zal(QDate(2025, 3, 7), QTime(14, 5, 9));
    // The first row leaves DATAKT out and the second DATZAL, so an unset date is met as well; it
    // has to give an empty text.
    EXPECT_TRUE(create("zaz.dbf", {{"UZIVZAL", 'N', 10}, {"DATZAL", 'T'}, {"UZIVAKT", 'N', 10}, {"DATAKT", 'T'}}, {},
                       {{{0, Value(Decimal(0))}, {1, Value(zal)}, {2, Value(Decimal(42))}},
                        {{0, Value(Decimal(3))}, {2, Value(Decimal(3))}, {3, Value(zal)}}})->close());
    WorkArea* z = use("zaz.dbf");
    ASSERT_TRUE(z);
    z->goTop();
    StampTexts t = nactiStamps(app, QStringLiteral("zaz"));
    EXPECT_EQ(t.uzivzal, QString());
    EXPECT_EQ(t.datzal, QStringLiteral("07.03.2025 14:05:09"));
    EXPECT_EQ(t.uzivakt, QStringLiteral("42 ?????"));
    EXPECT_EQ(t.datakt, QString());
    // The lookup must not leave its table behind, or later code could find UZIVATEL open without
    // having asked for it.
    EXPECT_FALSE(s().area(QStringLiteral("UZIVATEL")));
    EXPECT_EQ(s().current(), z);

    z->skip(1);
    // With an empty alias the stamps are read from the selected area, which is still zaz after the
    // first call.
    t = nactiStamps(app, QString());
    EXPECT_EQ(t.uzivzal, QStringLiteral("3 Marie Dvořáková"));
    EXPECT_EQ(t.uzivakt, QStringLiteral("3 Marie Dvořáková"));
    EXPECT_EQ(t.datakt, QStringLiteral("07.03.2025 14:05:09"));
}

TEST_F(Tables, ReasonsList)
{
    const QList<FieldDef> fields = tableFields(u"DUVODY");
    // Field 1 is the text and field 2 the flag that admits a row to the list. The one row here has
    // the flag off, so just the two fixed entries remain.
    EXPECT_TRUE(create("DUVODY.dbf", fields, {},
                       {{{1, Value(QStringLiteral("Služební cesta"))}, {2, Value(false)}}})->close());
    EXPECT_EQ(duvodyEntries(app), (QStringList{kBezVyberu, kSeparator}));
    EXPECT_FALSE(s().area(QStringLiteral("DUVODY")));

    // The new file can replace the old one because the list has closed DUVODY again. Of the five
    // rows, the blank text and the one with the flag off drop out; the others are trimmed and
    // sorted.
    EXPECT_TRUE(create("DUVODY.dbf", fields, {},
                       {{{1, Value(QStringLiteral("Dovolená"))}, {2, Value(true)}},
                        {{1, Value(QStringLiteral("  Čekání "))}, {2, Value(true)}},
                        {{1, Value(QStringLiteral("   "))}, {2, Value(true)}},
                        {{1, Value(QStringLiteral("Cesta"))}, {2, Value(true)}},
                        {{1, Value(QStringLiteral("Oprava mzdy"))}, {2, Value(false)}}})->close());
    WorkArea* d = use("DUVODY.dbf");
    ASSERT_TRUE(d);
    // The pointer is put in the middle so that a list which read the table and did not return
    // would be noticed.
    d->go(2);
    EXPECT_EQ(duvodyEntries(app),
              (QStringList{kBezVyberu, kSeparator, QStringLiteral("Cesta"), QStringLiteral("Čekání"),
                           QStringLiteral("Dovolená")}));
    // an open DUVODY stays open, on its row
    ASSERT_EQ(s().area(QStringLiteral("DUVODY")), d);
    EXPECT_EQ(d->recno(), 2);
}

TEST_F(Tables, EmployeeBoxLeavingAndPosition)
{
    WorkArea* p = prac({{1, "Novák", "Jan", false, 10}, {3, "Cibulka", "Eva", false, 20},
                        {6, "Adamec", "Petr", true, 10}, {8, "Bartoš", "Ota", false, 10}});
    ASSERT_TRUE(p);
    // Number 0 stands for all employees and is accepted only if the last argument permits it;
    // without that the result is empty.
    const auto all = cpracLeave(*p, 0, true);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->id, 0);
    EXPECT_EQ(all->jmeno, QStringLiteral("Všichni"));
    EXPECT_FALSE(cpracLeave(*p, 0, false));

    // The search goes by number, so the surname order is set first to show that the call finds
    // number 3 all the same and then restores the order it met.
    p->setOrder(QStringLiteral("CPRI"));
    const auto eva = cpracLeave(*p, 3, false);
    ASSERT_TRUE(eva);
    EXPECT_EQ(eva->id, 3);
    EXPECT_EQ(eva->jmeno, QStringLiteral("Cibulka Eva"));
    EXPECT_EQ(ccis(p), 3);
    EXPECT_EQ(p->order(), QStringLiteral("CPRI"));
    // No employee has number 5. The result is empty and the pointer stays on number 3, not on the
    // nearest row.
    EXPECT_FALSE(cpracLeave(*p, 5, true));
    EXPECT_EQ(ccis(p), 3);

    // Positioning is more lenient than leaving: where number 5 is missing, it goes on to 6.
    cpracPosition(*p, 5, true);
    EXPECT_EQ(ccis(p), 6);  // the next by number
    cpracPosition(*p, 0, true);
    EXPECT_EQ(p->order(), QStringLiteral("CPRI"));
    EXPECT_EQ(ccis(p), 6);  // Adamec first by surname
    // The last argument picks the order in which the first row is sought: by surname that is
    // Adamec, by number it is 1.
    cpracPosition(*p, 0, false);
    EXPECT_EQ(ccis(p), 1);
}

// The picker's filter: the employment first, the caller's condition beside it; all employees
// when asked; back to the employment alone (without the condition) when the box is cleared.
TEST_F(Tables, PickerFilter)
{
    WorkArea* p = prac({{1, "Novák", "Jan", false, 10}, {3, "Cibulka", "Eva", false, 20},
                        {6, "Adamec", "Petr", true, 10}, {8, "Bartoš", "Ota", false, 10}});
    ASSERT_TRUE(p);
    // Walks the rows the filter lets through, in number order, and leaves the pointer at the end
    // of the table. Each later check of the current row therefore needs a new move first.
    const auto shown = [&] {
        QList<qint64> out;
        for (bool more = p->goTop(); more && !p->eof(); more = p->skip(1))
            out << ccis(p);
        return out;
    };
    // Record 3 holds number 6, the row the filter is about to hide.
    p->go(3);
    // Both conditions must hold: number 3 has CSTR 20 and number 6 is discharged, which leaves 1
    // and 8.
    ASSERT_TRUE(vybpracFilter(*p, false, QStringLiteral("CSTR = 10")));
    EXPECT_EQ(ccis(p), 1);  // the discharged row is left for the first
    EXPECT_EQ(shown(), (QList<qint64>{1, 8}));
    ASSERT_TRUE(vybpracFilter(*p, true));
    EXPECT_EQ(shown(), (QList<qint64>{1, 3, 6, 8}));
    // Record 2 holds number 3, which stays visible under the new filter, so the pointer must not
    // move.
    p->go(2);
    ASSERT_TRUE(vybpracFilter(*p, false));
    EXPECT_EQ(ccis(p), 3);
    EXPECT_EQ(shown(), (QList<qint64>{1, 3, 8}));
    // A condition that names an unknown field is refused, and the filter set before stays in
    // force.
    EXPECT_FALSE(vybpracFilter(*p, false, QStringLiteral("NEZNAMA = 1")));
    EXPECT_EQ(shown(), (QList<qint64>{1, 3, 8}));

    EXPECT_TRUE(create("dod.dbf", {{"A_TRIDIT", 'L'}}, {}, {{{0, Value(true)}}})->close());
    // The setting is read from DOD in the same session, so DOD has to be closed and the employee
    // area selected again afterwards.
    EXPECT_TRUE(aTridit(app, s()));
    EXPECT_FALSE(s().area(QStringLiteral("DOD")));
    EXPECT_EQ(s().current(), p);
}

TEST_F(Tables, GridCheckBoxFollowsTheDay)
{
    const QList<FieldDef> fields = tableFields(u"ZAD_DNY");
    // The three rows cover the combinations that matter: the box can be edited when field 2 is
    // false and field 3 is true, and either one alone is enough to refuse it.
    EXPECT_TRUE(create("ZAD_DNY.dbf", fields, {},
                       {{{2, Value(false)}, {3, Value(true)}},
                        {{2, Value(true)}, {3, Value(true)}},
                        {{2, Value(false)}, {3, Value(false)}}})->close());
    WorkArea* z = use("ZAD_DNY.dbf");
    ASSERT_TRUE(z);
    const bool want[] = {true, false, false};
    z->goTop();
    for (bool w : want) {
        EXPECT_EQ(chkGridEditable(z), w) << z->recno();
        // The last skip goes past the final row, and the check after the loop depends on that
        // position.
        z->skip(1);
    }
    EXPECT_FALSE(chkGridEditable(z));  // end of the table
    // A grid without a table gives a refusal, just like the end of the table.
    EXPECT_FALSE(chkGridEditable(nullptr));
}
