// The attendance controls as widgets: typing into the time boxes, the pair over midnight, the
// condition's boxes, the reasons list, the employee box with its picker, and the toolbar.

#include "dictionary/repair.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/modal.h"
#include "forms/frm_admin.h"
#include "forms/ui/desktop.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/dochaz/employee_controls.h"
#include "vq_class/ui/dochaz/small_controls.h"
#include "vq_class/ui/dochaz/time_controls.h"
#include "vq_class/ui/dochaz/tlbhlavni.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/users/security.h"
#include "vq_class/vq_proc.h"

#include "ui_application.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::dochaz;

namespace {

// One employee for prac(), its members in the order of PRAC's columns; the texts are UTF-8 and are
// decoded as such there.
struct Emp {
    int ccis;
    const char* cpri;
    const char* cjme;
    bool cvyr;
    int cstr;
};

// Tests build their controls on the stack with host as parent. They are destroyed at the end of
// the test body and so leave host before host itself goes, which keeps Qt from deleting them a
// second time.
struct ControlsUi : ::testing::Test {
    QApplication& qapp = test::application();  // before the widgets of the fixture
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    QWidget host;

    void SetUp() override
    {
        app.dialogs = &dialogs;
        app.startFolder = dir.path();
        app.searchPath = {dir.path()};
        host.resize(400, 200);
    }
    // The tables are files in dir, so they are closed while the folder still exists; a close that
    // fails also fails the test.
    void TearDown() override { EXPECT_TRUE(s().closeAll()); }

    DataSession& s() { return app.vq->session(); }

    // Writes a table file and opens it through the session, so that the test and the controls read
    // and write the same work area. Rows give fields by zero-based position and may leave some
    // out. The order names the tag to open with.
    WorkArea* make(const char* file, const QList<FieldDef>& fields, std::vector<TagDef> tags,
                   const std::vector<FieldValues>& rows, const char* order = "")
    {
        TableCreateOptions o;
        o.replace = true;
        o.tags = std::move(tags);
        const QString path = dir.filePath(QString::fromLatin1(file));
        auto t = Table::create(path, fields, o);
        // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
        EXPECT_TRUE(t);
        for (const FieldValues& r : rows)
            EXPECT_TRUE(t->append(r));
        // The file is closed here because use() below opens the same path again.
        EXPECT_TRUE(t->close());
        UseOptions u;
        u.order = QString::fromLatin1(order);
        return s().use(path, u);
    }

    // PRAC is opened by number (CCIS), not by surname, so that a later order of CPRI can only come
    // from the picker. The CPRI tag sorts by surname and then by first name.
    WorkArea* prac(const std::vector<Emp>& emps)
    {
        std::vector<FieldValues> rows;
        for (const Emp& e : emps)
            rows.push_back({{0, Value(Decimal(e.ccis))}, {1, Value(QString::fromUtf8(e.cpri))},
                            {2, Value(QString::fromUtf8(e.cjme))}, {3, Value(e.cvyr)}, {4, Value(Decimal(e.cstr))}});
        return make("prac.dbf", {{"CCIS", 'N', 10}, {"CPRI", 'C', 30}, {"CJME", 'C', 15}, {"CVYR", 'L'}, {"CSTR", 'N', 5}},
                    {{"CCIS", "CCIS", ""}, {"CPRI", "CPRI+CJME", ""}}, rows, "CCIS");
    }

    // Both helpers read the area's current record, so the caller has to place it first.
    static int field(WorkArea* a, const char16_t* name) { return a->value(name)->number().toInt(); }
    static qint64 ccis(WorkArea* a) { return a->value(u"CCIS")->number().toInt64(); }

    // Types into a box and leaves it.
    static void type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        // Moving the cursor drops the selection, so the keys go in from position 0 instead of
        // replacing the whole text. Tests that need an empty start call clear() first.
        box->setCursorPosition(0);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
};

}  // namespace

// Each case types digits, leaves the box and checks both the text and the stored number, which is
// hours * 100 + minutes. Minutes over 59 give the next full hour: 2375 becomes 24:00, not 24:15. A
// time below xpocatek belongs to the next day and is stored with 10000 added: with 600, 0530 is
// stored as 10530 while 0700 stays 700.
TEST_F(ControlsUi, TimeBoxTypedAndStored)
{
    WorkArea* d = make("den.dbf", {{"PRICHOD", 'N', 5}}, {}, {{{0, Value(Decimal(0))}}});
    ASSERT_TRUE(d);
    d->goTop();
    tx_cas box(app, &host);
    box.xsource = QStringLiteral("den.prichod");
    const struct {
        const char* keys;
        int xpocatek;
        const char* shown;
        int stored;
    } cases[] = {
        {"8", 0, "08:00", 800},    {"0005", 0, "00:05", 5},     {"2375", 0, "24:00", 2400},
        {"2430", 0, "24:30", 2430}, {"0530", 600, "05:30", 10530}, {"0700", 600, "07:00", 700},
    };
    for (const auto& c : cases) {
        box.xpocatek = c.xpocatek;
        // Without this the digits of the previous case would still stand behind a shorter entry.
        box.clear();
        type(&box, QString::fromLatin1(c.keys));
        EXPECT_EQ(box.text(), QString::fromLatin1(c.shown)) << c.keys;
        EXPECT_EQ(field(d, u"PRICHOD"), c.stored) << c.keys;
    }

    // The same rule with four digits for the hours and no table behind the box: 0005 and 75
    // minutes become 0006:00.
    tx_hhmm hours(&host);
    hours.clear();
    type(&hours, QStringLiteral("000575"));
    EXPECT_EQ(hours.text(), QStringLiteral("0006:00"));
}

// DO starts as 10130, which is 01:30 of the next day. From 22:00 that makes 2 hours to midnight
// and 1:30 after it, 210 minutes; an end of 06:00 makes 480 and is stored as 10600.
TEST_F(ControlsUi, PairOverMidnight)
{
    WorkArea* d = make("den.dbf", {{"OD", 'N', 5}, {"DO", 'N', 5}}, {},
                       {{{0, Value(Decimal(0))}, {1, Value(Decimal(10130))}}});
    ASSERT_TRUE(d);
    d->goTop();
    casy pair(app, &host);
    pair.xalias = QStringLiteral("den");
    pair.xsource1 = QStringLiteral("OD");
    pair.xsource2 = QStringLiteral("DO");
    int recomputed = 0;
    pair.prepocet = [&] { ++recomputed; };
    // Init() comes after the sources and the callback are set; the checks below expect the stored
    // times in the boxes before anything is typed.
    pair.Init();
    host.show();
    EXPECT_EQ(pair.cas_do->text(), QStringLiteral("01:30"));
    EXPECT_EQ(pair.value2, 10130);
    // The nd mark is still hidden here although DO already holds a next-day value; it appears once
    // the start is typed.
    EXPECT_FALSE(pair.nd->isVisibleTo(&host));

    type(pair.cas_od, QStringLiteral("2200"));
    EXPECT_TRUE(pair.nd->isVisibleTo(&host));
    EXPECT_EQ(pair.minuty, 210);
    EXPECT_EQ(field(d, u"OD"), 2200);
    EXPECT_EQ(field(d, u"DO"), 10130);

    type(pair.cas_do, QStringLiteral("0600"));
    EXPECT_EQ(pair.minuty, 480);
    EXPECT_EQ(field(d, u"DO"), 10600);

    // An end of 05:00 against a start of 06:00 is not read as the next day: the end is raised to
    // the start, so the length is 0, DO loses its 10000 and the nd mark goes away.
    type(pair.cas_od, QStringLiteral("0600"));
    type(pair.cas_do, QStringLiteral("0500"));
    EXPECT_EQ(pair.cas_do->text(), QStringLiteral("06:00"));
    EXPECT_EQ(pair.minuty, 0);
    EXPECT_EQ(field(d, u"DO"), 600);
    EXPECT_FALSE(pair.nd->isVisibleTo(&host));
    // Four times were typed; the lower bound allows for more than one call per entry.
    EXPECT_GE(recomputed, 4);
}

TEST_F(ControlsUi, ConditionBoxes)
{
    // tx_pocet and tx_width are set before Init(), which lays out the boxes by them. The text
    // boxes stay disabled until check1 is ticked.
    vq_podm podm(&host);
    podm.tx_pocet = 2;
    podm.tx_width = 60;
    podm.Init();
    host.show();
    EXPECT_FALSE(podm.text1->isEnabled());
    EXPECT_FALSE(podm.text2->isEnabled());
    EXPECT_EQ(podm.text1->width(), 60);
    podm.check1->click();
    ASSERT_TRUE(podm.text1->isEnabled());
    type(podm.text2, QStringLiteral("20"));
    type(podm.text1, QStringLiteral("35"));
    // Moving the focus makes sure text1 has been left. The upper box held 20, below the 35 of the
    // lower one, and is raised to 35.
    podm.text2->setFocus();
    EXPECT_EQ(podm.text2->text(), QStringLiteral("35"));
    podm.setEnabled(false);
    EXPECT_FALSE(podm.check1->isEnabled());
    EXPECT_FALSE(podm.text1->isEnabled());
    // The tick survives disabling the whole control, so text1 comes back enabled with it.
    podm.setEnabled(true);
    EXPECT_TRUE(podm.text1->isEnabled());

    vq_podm one(&host);
    one.tx_pocet = 1;
    one.Init();
    // This control is never shown itself, as it was made after host.show(). isVisibleTo() asks
    // only whether the box would appear together with it; isVisible() would be false for all
    // three.
    EXPECT_TRUE(one.text1->isVisibleTo(&one));
    EXPECT_FALSE(one.text2->isVisibleTo(&one));
    EXPECT_FALSE(one.label1->isVisibleTo(&one));
}

TEST_F(ControlsUi, ReasonsListWithoutAttendanceReasons)
{
    make("DUVODY.dbf", tableFields(u"DUVODY"), {}, {{{1, Value(QStringLiteral("Oprava"))}, {2, Value(false)}}});
    // Closed again so that the list starts with DUVODY not open in the session.
    EXPECT_TRUE(s().close(QStringLiteral("DUVODY")));
    cmbduvodyzmen list(app, &host);
    list.Init();
    // The only reason in the table has its third field false and does not appear: the two entries
    // are the fixed first text and a separator, which QComboBox marks through the accessible
    // description role.
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.itemText(0), QStringLiteral("Bez výběrů"));
    EXPECT_TRUE(list.itemData(1, Qt::AccessibleDescriptionRole).toString() == QStringLiteral("separator"));
    EXPECT_EQ(list.value(), 1);
}

// The box: 0 with povol_nulu is everyone without the picker; a number that is missing opens the
// picker on the next higher one; " Konec" takes the highlighted employee, the close box none and
// prepocet runs after both. The picker's filter and order stay on PRAC (by surname, A_TRIDIT);
// the caller's selected table and shared_datasession are given back.
TEST_F(ControlsUi, EmployeeBoxAndPicker)
{
    WorkArea* other = make("dod.dbf", {{"A_TRIDIT", 'L'}}, {}, {{{0, Value(true)}}});
    WorkArea* p = prac({{1, "Novák", "Jan", false, 10}, {3, "Cibulka", "Eva", false, 20},
                        {6, "Adamec", "Petr", false, 10}, {8, "Bartoš", "Ota", true, 10}});
    ASSERT_TRUE(other && p);
    // A table other than PRAC is selected, and the session number set to a value the picker does
    // not use, so that giving both back can be checked.
    s().select(other->slot());
    app.shared_datasession = 7;

    cprac box(app, &host);
    int recomputed = 0;
    box.prepocet = [&] { ++recomputed; };
    QList<qint64> shownFirst;
    QString step;
    // Runs inside leave() or vyberPrac() while the picker is open. It reads step at that moment,
    // so each part of the test sets step before it calls the box.
    ui::ScopedModalHook hook([&](QDialog& d) {
        auto& f = dynamic_cast<fmvybprac&>(d);
        // Taken before any key is sent, so this is the record the picker opened on.
        shownFirst << ccis(p);
        EXPECT_EQ(app.shared_datasession, 1);
        EXPECT_EQ(s().current(), p);
        // Three of the four employees have CVYR false; the condition CSTR = 20 leaves only
        // Cibulka.
        EXPECT_EQ(f.grid()->model()->rowCount(), box.lcfiltrlinky.isEmpty() ? 3 : 1) << step.toStdString();
        if (step == u"close") {
            f.close();
            return;
        }
        if (step == u"toggle") {
            // Ticking adds Bartoš, whose CVYR is true, which makes 4 rows.
            f.vcetneVyrazenych()->click();
            EXPECT_EQ(f.grid()->model()->rowCount(), 4);
            f.vcetneVyrazenych()->click();
            EXPECT_EQ(f.grid()->model()->rowCount(), 3);  // without the caller's condition
        }
        // Down goes to the next row by surname, so the employee taken differs from the one first
        // highlighted wherever there is a next row.
        QTest::keyClick(f.grid(), Qt::Key_Down);
        f.cmdKonec()->click();
    });

    box.povol_nulu = true;
    box.setNumber(0);
    box.leave();
    EXPECT_EQ(box.jmeno, QStringLiteral("Všichni"));
    EXPECT_EQ(box.id_prac, 0);
    EXPECT_TRUE(shownFirst.isEmpty());
    EXPECT_EQ(recomputed, 1);

    step = QStringLiteral("konec");
    // There is no 5, so the picker opens on 6, Adamec.
    box.setNumber(5);
    box.leave();
    ASSERT_EQ(shownFirst, (QList<qint64>{6}));
    EXPECT_EQ(box.number(), 3);  // Adamec, then Cibulka by surname
    EXPECT_EQ(box.jmeno, QStringLiteral("Cibulka Eva"));
    EXPECT_EQ(box.id_prac, 3);
    EXPECT_EQ(recomputed, 2);
    EXPECT_EQ(s().current(), other);
    EXPECT_EQ(app.shared_datasession, 7);
    EXPECT_EQ(p->order(), QStringLiteral("CPRI"));
    // The filter left on PRAC does not lower recordCount(), which still counts Bartoš.
    EXPECT_EQ(p->recordCount(), 4u);

    step = QStringLiteral("close");
    box.povol_nulu = false;
    // Without povol_nulu a 0 opens the picker, and on the first surname (6), not on the next
    // higher number, which would be 1.
    box.setNumber(0);
    box.leave();
    ASSERT_EQ(shownFirst.size(), 2);
    EXPECT_EQ(shownFirst.last(), 6);  // the first by surname
    EXPECT_EQ(box.number(), 0);
    EXPECT_EQ(box.id_prac, 3);         // nobody chosen: the box keeps what it had
    EXPECT_EQ(recomputed, 3);

    step = QStringLiteral("filtered");
    box.lcfiltrlinky = QStringLiteral("CSTR = 20");
    box.setNumber(1);
    // vyberPrac() opens the picker although 1 exists. Novák fails the condition, so Cibulka is
    // highlighted, and with a single row Down has nowhere to go.
    box.vyberPrac();
    EXPECT_EQ(shownFirst.last(), 3);
    EXPECT_EQ(box.number(), 3);

    step = QStringLiteral("toggle");
    // Adamec does not meet the condition still set on the box, so the picker opens on 3. The two
    // clicks drop the condition, and Down from Cibulka then reaches Novák, number 1.
    box.setNumber(6);
    box.vyberPrac();
    EXPECT_EQ(shownFirst.last(), 3);
    EXPECT_EQ(box.number(), 1);
    EXPECT_EQ(box.jmeno, QStringLiteral("Novák Jan"));
    // what the picker left on PRAC: employees whose employment has not ended
    QList<qint64> left;
    // The walk follows the order and filter still set on PRAC: by surname and without number 8.
    for (bool more = p->goTop(); more && !p->eof(); more = p->skip(1))
        left << ccis(p);
    EXPECT_EQ(left, (QList<qint64>{6, 3, 1}));
}

TEST_F(ControlsUi, ToolbarRightsDeveloperButtonsAndCodes)
{
    // Opening for writing creates an empty file, and the temporary QFile closes it at the end of
    // the statement. Its presence in the start folder turns the developer buttons on.
    QFile(dir.filePath(QStringLiteral("kvoz.pjx"))).open(QIODevice::WriteOnly);
    app.osecurity = std::make_shared<security>(500);
    // Level 1 leaves a button disabled and level 2 enables it. No level is set here for DOCHAZKA,
    // which stays disabled.
    app.osecurity->aPrava[9].level = 1;   // Pracovníci
    app.osecurity->aPrava[15].level = 2;  // Stav
    forms::Desktop desktop(app);
    tlbhlavni bar(desktop);
    EXPECT_FALSE(bar.pracovnici->isEnabled());
    EXPECT_TRUE(bar.stav->isEnabled());
    EXPECT_FALSE(bar.DOCHAZKA->isEnabled());
    EXPECT_EQ(bar.mesic->text(), QStringLiteral("Měsíc"));
    EXPECT_EQ(bar.TISKY->toolTip(), QStringLiteral("Tisky sestav"));
    EXPECT_TRUE(bar.vyvojShown());
    // A widget added to a QToolBar is shown and hidden through its action, so the action is asked,
    // which also works while the bar itself is not shown. A widget without an action counts as
    // hidden.
    const auto visible = [&](QWidget* w) {
        for (QAction* a : bar.actions())
            if (bar.widgetForAction(a) == w)
                return a->isVisible();
        return false;
    };
    EXPECT_TRUE(visible(bar.vyvoj.at(0)));
    EXPECT_FALSE(visible(bar.vyplaty));
    EXPECT_FALSE(visible(bar.firmy));
    EXPECT_TRUE(visible(bar.stav));

    // FMSTAV is not a registered form here, so the click ends in a message that the scripted
    // dialogs record.
    bar.stav->click();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Neznámý název registrovaného formuláře: FMSTAV"));
    bar.setall(false);
    EXPECT_FALSE(bar.stav->isEnabled());
    // setall(true) gives back only what the rights allow: pracovnici, at level 1, stays disabled.
    bar.setall(true);
    EXPECT_TRUE(bar.stav->isEnabled());
    EXPECT_FALSE(bar.pracovnici->isEnabled());

    QFile::remove(dir.filePath(QStringLiteral("kvoz.pjx")));
    // A second bar is built once the file is gone, to compare with the one built while it was
    // there.
    tlbhlavni plain(desktop);
    EXPECT_FALSE(plain.vyvojShown());
    for (QAction* a : plain.actions()) {
        if (plain.widgetForAction(a) == plain.vyvoj.at(0)) {
            EXPECT_FALSE(a->isVisible());
        }
    }
}

// Covers three small controls in turn. The two ZAD_DNY rows differ only in their third field:
// where it is true the day is closed and a click does not leave the box ticked.
TEST_F(ControlsUi, GridCheckBoxTimerAndStamps)
{
    make("ZAD_DNY.dbf", tableFields(u"ZAD_DNY"), {},
         {{{2, Value(true)}, {3, Value(true)}}, {{2, Value(false)}, {3, Value(true)}}});
    WorkArea* z = s().area(QStringLiteral("ZAD_DNY"));
    ASSERT_TRUE(z);
    z->goTop();
    chk_grid check(app, &host);
    check.click();
    EXPECT_FALSE(check.isChecked());  // a closed day
    z->skip(1);
    check.click();
    EXPECT_TRUE(check.isChecked());

    auto_timer timer(app);
    EXPECT_EQ(timer.interval(), 0);
    timer.setInterval(5);
    // qWait() runs the event loop, without which no timer would fire; 40 ms leaves room for
    // several ticks of 5 ms.
    QTest::qWait(40);
    timer.setInterval(0);
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().first().box.text, QStringLiteral("Timer."));

    barva colour(&host);
    colour.green->setValue(16);
    // The colour is one number with red in the lowest byte and green in the next: green 16 gives
    // 4096, and 255 splits back into red 255 and green 0.
    EXPECT_EQ(colour.hodnota, 16 * 256);
    colour.setHodnota(255);
    EXPECT_EQ(colour.red->value(), 255);
    EXPECT_EQ(colour.green->value(), 0);
}
