/*
 * Drives the picker dialogs through real widgets with keys, clicks and emitted signals, and checks
 * both what they show and what they leave in the tables. A picker call blocks in its modal loop,
 * so each test first installs a hook that receives the opened dialog, acts on it and closes it;
 * the expectations after the call check the result. The fixture gives each test its own folder,
 * application state and scripted message boxes. The last test differs: it builds a window without
 * showing it and follows the life of its private session.
 */
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/modal.h"
#include "forms/frm_admin.h"
#include "forms/ui/pickers/fmdatum.h"
#include "forms/ui/pickers/fmdats.h"
#include "forms/ui/pickers/fmkalendar.h"
#include "forms/ui/pickers/fmnew.h"
#include "forms/ui/pickers/fmvyber.h"
#include "forms/ui/pickers/fmvybstr.h"
#include "forms/ui/pickers/fmvyprac.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "vq_class/app_state.h"
#include "vq_class/search/hledej.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include "ui_application.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include "vq_class/ui/controls/vq_datum.h"
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace dufo;

namespace {

using dufo::test::application;

// Keys and focus changes reach a widget reliably once its window is active, so the event loop gets
// a moment to settle before the hook goes on.
void activate(QDialog& d)
{
    d.activateWindow();
    QApplication::setActiveWindow(&d);
    QTest::qWait(10);
}

// The search dialog's answers as a test gives them.
struct ScriptedPrompt : search::Prompt {
    // The answer given to each request until a test sets another; asked keeps the requests so that
    // their start value can be checked.
    search::Answer next;
    QList<search::Request> asked;
    search::Answer ask(AppState&, const search::Request& request) override
    {
        asked << request;
        return next;
    }
};

struct Emp {
    int ccis;
    const char* cpri;
    const char* cjme;
    bool cvyr;
};

// The folder and the scripted dialogs are declared before app, so they outlive it: app keeps a
// pointer to the dialogs and has its tables open in the folder.
struct PickersUi : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;

    // The QApplication must exist before a widget is created, so it comes first. Start folder and
    // search path both point to the temporary folder.
    void SetUp() override
    {
        application();
        app.dialogs = &dialogs;
        app.startFolder = dir.path();
        app.searchPath = {dir.path()};
    }
    // Closes the tables while the folder still exists, and fails the test if one cannot be closed.
    void TearDown() override { EXPECT_TRUE(app.vq->session().closeAll()); }

    // Asks vq each time instead of keeping a reference, because vq can be switched to another
    // session; the helpers below then work in whichever one is current.
    DataSession& s() { return app.vq->session(); }

    // Writes the rows, closes the table and reopens it in the current session. No alias is set, so
    // the area goes by the file's name, as the lookups of "prac" and "poj" expect. Nothing is
    // closed beforehand, so a test makes a given file once per session.
    WorkArea* make(const char* file, const QList<FieldDef>& fields, std::vector<TagDef> tags,
                   const std::vector<FieldValues>& rows, const char* order)
    {
        TableCreateOptions o;
        o.replace = true;
        o.tags = std::move(tags);
        const QString path = dir.filePath(QString::fromLatin1(file));
        auto t = Table::create(path, fields, o);
        EXPECT_TRUE(t);
        for (const FieldValues& r : rows)
            EXPECT_TRUE(t->append(r));
        EXPECT_TRUE(t->close());
        UseOptions u;
        u.order = QString::fromLatin1(order);
        return s().use(path, u);
    }

    // Names count down as numbers go up: 100 is "Složka 900" and 899 is "Složka 101". Ordering by
    // name therefore reverses the rows, and a wrong order cannot pass unnoticed.
    WorkArea* slm(const std::vector<int>& numbers)
    {
        std::vector<FieldValues> rows;
        for (int n : numbers)
            rows.push_back({{0, Value(Decimal(n))}, {1, Value(QStringLiteral("Složka %1").arg(1000 - n))},
                            {2, Value(QStringLiteral("S"))}});
        return make("slm.dbf", {{"LCIS", 'N', 3}, {"LNAZ", 'C', 40}, {"LTYP", 'C', 1}},
                    {{"LCIS", "LCIS", ""}, {"LNAZ", "LNAZ", ""}}, rows, "LCIS");
    }

    // Three tags, one for each header the employee picker can order by. The surname tag adds the
    // first name to its key.
    WorkArea* prac(const std::vector<Emp>& emps)
    {
        std::vector<FieldValues> rows;
        for (const Emp& e : emps)
            rows.push_back({{0, Value(Decimal(e.ccis))}, {1, Value(QString::fromUtf8(e.cpri))},
                            {2, Value(QString::fromUtf8(e.cjme))}, {3, Value(Decimal(10))}, {4, Value(e.cvyr)}});
        return make("prac.dbf",
                    {{"CCIS", 'N', 10}, {"CPRI", 'C', 30}, {"CJME", 'C', 15}, {"CSTR", 'N', 5}, {"CVYR", 'L'}},
                    {{"CCIS", "CCIS", ""}, {"CPRI", "CPRI+CJME", ""}, {"CJME", "CJME", ""}}, rows, "CCIS");
    }

    // One row whose flag chooses the employee picker's opening order; true means by surname. It
    // must exist before the picker opens.
    void dod(bool byName)
    {
        make("dod.dbf", {{"A_TRIDIT", 'L'}}, {}, {{{0, Value(byName)}}}, "");
    }

    static qint64 number(WorkArea* a, const char16_t* field)
    {
        return a->value(field)->number().toInt64();
    }
};

}  // namespace

// The condition is taken once: the second opening lists every component; a first number the
// condition leaves out starts on the first row; Esc chooses the current row, the close box
// nothing; a header click orders by name and makes that header bold.
TEST_F(PickersUi, ComponentPickerConditionChoiceAndOrder)
{
    // The picker is called with app alone but takes its condition from this manager's aParam, so
    // the manager has to live through all three openings.
    forms::frm_admin manager(app);
    ScriptedPrompt prompt;
    // Searches started from the grid now get the scripted answer instead of opening a dialog that
    // would wait for input.
    app.vq->hledejDialog = &prompt;
    WorkArea* a = slm({100, 470, 472, 500, 701, 899});
    ASSERT_TRUE(a);
    a->goTop();
    manager.aParam[0] = Value(QStringLiteral("470-474,701-899"));

    int round = 0;
    // Called once for each opening, with round telling them apart. The picker call does not return
    // until its dialog closes, so each round must end by closing it: Esc, then Enter, then the
    // close box.
    ui::ScopedModalHook hook([&](QDialog& d) {
        auto& f = dynamic_cast<fmvyber&>(d);
        activate(f);
        WorkArea* list = s().area(QStringLiteral("slmp"));
        ASSERT_NE(list, nullptr);
        ++round;
        if (round == 1) {
            EXPECT_EQ(manager.aParam[0], Value(false));  // reset at once
            // 470, 472, 701 and 899 remain; 100 and 500 are outside the ranges.
            EXPECT_EQ(f.grid()->model()->rowCount(), 4);
            EXPECT_EQ(number(list, u"LCIS"), 470);        // 100 is not listed
            EXPECT_EQ(f.header()->boldSection(), 0);
            QTest::keyClick(f.grid(), Qt::Key_Down);
            EXPECT_EQ(number(list, u"LCIS"), 472);
            // by name: the names run backwards, 472 keeps its row and the name header is bold
            QTest::mouseClick(f.header()->viewport(), Qt::LeftButton, {},
                              QPoint(f.header()->sectionViewportPosition(1) + 10, 5));
            EXPECT_EQ(f.header()->boldSection(), 1);
            EXPECT_EQ(list->order(), QStringLiteral("LNAZ"));
            EXPECT_EQ(number(list, u"LCIS"), 472);
            list->goTop();
            // "Složka 101" is the lowest name and belongs to 899.
            EXPECT_EQ(number(list, u"LCIS"), 899);
            // goTop moved the list behind the grid's back, so the grid is brought up to date
            // before a key acts on its current row.
            f.grid()->refresh();
            QTest::keyClick(f.grid(), Qt::Key_Escape);
            return;
        }
        // The condition was used up by the first opening, so all six components are listed and 500
        // can be found.
        EXPECT_EQ(f.grid()->model()->rowCount(), 6);
        EXPECT_EQ(number(list, u"LCIS"), 500);
        if (round == 2) {
            // a right click in the name column searches that column
            prompt.next = {search::Direction::FromTop, Value(QStringLiteral("299"))};
            QAbstractItemView* v = f.grid();
            // Row 2 in number order (100, 470, 472) is 472, and column 1 holds its name, "Složka
            // 528" by 1000 - 472.
            QTest::mouseClick(v->viewport(), Qt::RightButton, {}, v->visualRect(v->model()->index(2, 1)).center());
            ASSERT_EQ(prompt.asked.size(), 1);
            EXPECT_EQ(prompt.asked[0].start, Value(QStringLiteral("Složka 528")));  // the row clicked: 472
            // The text "299" occurs in "Složka 299", which is 701. No number contains it, so a
            // search of the number column would not have landed here.
            EXPECT_EQ(number(list, u"LCIS"), 701);
            QTest::keyClick(f.grid(), Qt::Key_Return);
            return;
        }
        // Moves the list from 500 to 701 first, so that the close box has a changed row to
        // discard.
        QTest::keyClick(f.grid(), Qt::Key_Down);
        f.close();  // the close box
    });
    EXPECT_TRUE(pickers::fmvyber(app, 100));
    // Esc in the first round accepted the row under the cursor, and SLM itself was moved to it.
    EXPECT_EQ(number(a, u"LCIS"), 899);
    EXPECT_EQ(s().area(QStringLiteral("slmp")), nullptr);
    EXPECT_TRUE(pickers::fmvyber(app, 500));
    EXPECT_EQ(number(a, u"LCIS"), 701);
    // Puts SLM on 100, away from both 500 and 701, so that a picker that moved it in spite of the
    // close box would be noticed.
    a->goTop();
    EXPECT_FALSE(pickers::fmvyber(app, 500));
    EXPECT_EQ(number(a, u"LCIS"), 100);
    EXPECT_EQ(s().area(QStringLiteral("slmp")), nullptr);
    EXPECT_EQ(round, 3);
}

// Discharged employees are left out until "Včetně vyřazených" is ticked, and shown pink; a
// header click reorders; every way out leaves the alias on the current row in number order.
TEST_F(PickersUi, EmployeePickerFilterColoursAndOrder)
{
    dod(true);
    // By surname the rows run Adamec (2, discharged), Bartoš (4), Cibulka (3), Novák (1). By first
    // name the employees still shown run Eva, Jan, Ota.
    WorkArea* p = prac({{1, "Novák", "Jan", false}, {2, "Adamec", "Petr", true}, {3, "Cibulka", "Eva", false},
                        {4, "Bartoš", "Ota", false}});
    ASSERT_TRUE(p);
    const QColor pink(255, 192, 192);
    int round = 0;
    ui::ScopedModalHook hook([&](QDialog& d) {
        auto& f = dynamic_cast<fmvyprac&>(d);
        activate(f);
        QAbstractItemModel* m = f.grid()->model();
        ++round;
        if (round == 1) {
            // number 2 is discharged: the first row instead, in surname order (A_TRIDIT)
            EXPECT_EQ(p->order(), QStringLiteral("CPRI"));
            EXPECT_EQ(m->rowCount(), 3);
            EXPECT_EQ(number(p, u"CCIS"), 4);
            EXPECT_FALSE(f.vcetneVyrazenych()->isChecked());
            f.vcetneVyrazenych()->click();
            // A fatal check, because the cells of rows 0 and 1 are read next.
            ASSERT_EQ(m->rowCount(), 4);
            EXPECT_EQ(number(p, u"CCIS"), 4);  // the row is kept
            // Adamec sorts first once shown, so row 0 is the pink one and Bartoš in row 1 stays
            // white.
            EXPECT_EQ(m->data(m->index(0, 1), Qt::BackgroundRole).value<QColor>(), pink);
            EXPECT_EQ(m->data(m->index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("Adamec"));
            EXPECT_EQ(m->data(m->index(1, 1), Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
            f.vcetneVyrazenych()->click();
            EXPECT_EQ(m->rowCount(), 3);
            // by surname (its tag keys the first name too), by number, by first name
            f.grid()->horizontalHeader()->sectionClicked(0);
            EXPECT_EQ(p->order(), QStringLiteral("CCIS"));
            EXPECT_EQ(m->data(m->index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("Novák"));
            // Emits the header's signal directly, with no mouse position involved. Columns 0, 1
            // and 2 stand for number, surname and first name.
            f.grid()->horizontalHeader()->sectionClicked(1);
            EXPECT_EQ(p->order(), QStringLiteral("CPRI"));
            EXPECT_EQ(m->data(m->index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("Bartoš"));
            EXPECT_TRUE(dialogs.waitTexts().isEmpty());
            f.grid()->horizontalHeader()->sectionClicked(2);
            EXPECT_EQ(p->order(), QStringLiteral("CJME"));
            // Reordering keeps the employee: Bartoš is still current, now as the last row because
            // Ota sorts after Eva and Jan.
            EXPECT_EQ(number(p, u"CCIS"), 4);
            QTest::keyClick(f.grid(), Qt::Key_Up);  // Ota -> Jan
            EXPECT_EQ(number(p, u"CCIS"), 1);
            QTest::keyClick(f.grid(), Qt::Key_Escape);
            return;
        }
        // Cibulka is not discharged, so this time the requested number itself is current.
        EXPECT_EQ(number(p, u"CCIS"), 3);
        QTest::keyClick(f.grid(), Qt::Key_Up);  // Bartoš
        // Unlike the component picker, this one works on the alias itself, so even the close box
        // keeps the row reached, and the call still returns true.
        f.close();
    });
    EXPECT_TRUE(pickers::fmvyprac(app, 2, QStringLiteral("prac")));
    EXPECT_EQ(number(p, u"CCIS"), 1);
    EXPECT_EQ(p->order(), QStringLiteral("CCIS"));
    // The alias is accepted in either case: "prac" before, "PRAC" here.
    EXPECT_TRUE(pickers::fmvyprac(app, 3, QStringLiteral("PRAC")));
    EXPECT_EQ(number(p, u"CCIS"), 4);
    EXPECT_EQ(p->order(), QStringLiteral("CCIS"));
    EXPECT_EQ(round, 2);
    // an alias that is not open: no dialog
    EXPECT_FALSE(pickers::fmvyprac(app, 0, QStringLiteral("prac0")));
    // An unchanged count proves that the hook never ran for the unknown alias.
    EXPECT_EQ(round, 2);
}

// The two-column picker keeps the alias's order and filter and starts on the matching code.
TEST_F(PickersUi, CodeListPickerStartsOnTheCodeAndKeepsTheFilter)
{
    WorkArea* poj = make("poj.dbf", {{"JCIS", 'N', 3}, {"JNAZ", 'C', 20}, {"JDPS", 'L'}}, {{"JCIS", "JCIS", ""}},
                         {{{0, Value(Decimal(111))}, {1, Value(QStringLiteral("VZP"))}, {2, Value(false)}},
                          {{0, Value(Decimal(201))}, {1, Value(QStringLiteral("VoZP"))}, {2, Value(true)}},
                          {{0, Value(Decimal(205))}, {1, Value(QStringLiteral("ČPZP"))}, {2, Value(true)}}},
                         "JCIS");
    ASSERT_TRUE(poj);
    // Leaves 201 and 205; 111 has the flag false and is used below as a code that cannot be found.
    ASSERT_TRUE(poj->setFilter(QStringLiteral("JDPS")));
    int round = 0;
    ui::ScopedModalHook hook([&](QDialog& d) {
        auto& f = dynamic_cast<fmvybstr&>(d);
        activate(f);
        QAbstractItemModel* m = f.grid()->model();
        EXPECT_EQ(m->rowCount(), 2);
        // The headings are the picker's own texts, not the field names it was given.
        EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Číslo"));
        EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Název"));
        // The increment is part of this check: the first opening compares with 205 and leaves
        // round at 1, which the test below takes as the first opening. The second compares with
        // 201.
        EXPECT_EQ(number(poj, u"JCIS"), round++ == 0 ? 205 : 201);
        if (round == 1)
            QTest::keyClick(f.grid(), Qt::Key_Escape);
        else
            QTest::keyClick(f.grid(), Qt::Key_Return);
    });
    EXPECT_TRUE(pickers::fmvybstr(app, QStringLiteral("poj"), QStringLiteral("jcis"), QStringLiteral("jnaz"),
                                  Value(Decimal(205))));
    // Esc accepted the current row here just as Enter does in the second opening.
    EXPECT_EQ(number(poj, u"JCIS"), 205);
    // 111 is filtered out: the first row
    EXPECT_TRUE(pickers::fmvybstr(app, QStringLiteral("poj"), QStringLiteral("jcis"), QStringLiteral("jnaz"),
                                  Value(Decimal(111))));
    EXPECT_EQ(number(poj, u"JCIS"), 201);
    EXPECT_EQ(poj->filterText(), QStringLiteral("JDPS"));
}

// A taken number typed and the box left: the next free number in the box and the wait text;
// 0 takes the last employee's number and moves on; "Storno" empties the variable, 0 or "".
TEST_F(PickersUi, NewNumberOffersTheNextFreeOneAndStornoEmpties)
{
    // 3, 4 and 5 are visible and 9 is discharged. Typing 4 passes 5 and stops at 6; typing 0
    // starts from 9, hidden or not, and gives 10.
    WorkArea* p = prac({{3, "A", "A", false}, {4, "B", "B", false}, {5, "C", "C", false}, {9, "D", "D", true}});
    ASSERT_TRUE(p);
    p->setFilter(QStringLiteral("!CVYR"));
    // A null wait means that no wait text may appear, as for 7, which is free and stays as typed.
    struct Case {
        const char* typed;
        qint64 result;
        const char* wait;
    } cases[] = {{"4", 6, "Další volné číslo je 6"}, {"0", 10, "Další volné číslo je 10"}, {"7", 7, nullptr}};
    for (const Case& c : cases) {
        // The recorded wait texts would otherwise add up from case to case and spoil the
        // comparison of the whole list.
        dialogs.clear();
        Value cisX(Decimal(99));
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto& f = dynamic_cast<fmnew&>(d);
            activate(f);
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Číslo nového pracovníka"));
            EXPECT_EQ(f.cislo()->text(), QStringLiteral("99"));
            // Typing then replaces the 99 that the box took from the variable instead of adding
            // digits to it.
            f.cislo()->selectAll();
            QTest::keyClicks(f.cislo(), QString::fromLatin1(c.typed));
            // Leaving the box is what triggers the check, so the corrected number must be there
            // before any button is pressed.
            QTest::keyClick(f.cislo(), Qt::Key_Tab);  // leaves the box
            EXPECT_EQ(f.cislo()->text(), QString::number(c.result));
            // Correcting the number must not close the dialog; the user still has to confirm it.
            EXPECT_TRUE(f.isVisible());
            QTest::mouseClick(f.zalozit(), Qt::LeftButton);
        });
        EXPECT_TRUE(pickers::fmnew(app, true, QStringLiteral("Číslo nového pracovníka"), QStringLiteral("9999999999"), cisX))
            << c.typed;
        EXPECT_EQ(cisX, Value(Decimal(c.result))) << c.typed;
        EXPECT_EQ(dialogs.waitTexts(), c.wait ? QStringList{QString::fromUtf8(c.wait)} : QStringList{}) << c.typed;
        // The search for a free number sees discharged employees, yet the caller's filter has to
        // survive it.
        EXPECT_EQ(p->filterText(), QStringLiteral("!CVYR"));
    }

    // Storno, Esc: emptied as the variable's kind is
    for (const char* mask : {"999", "!"}) {
        // The letter mask goes with a text variable and the digit mask with a number. The two
        // passes also cover both ways out: the button for text, Esc for the number.
        const bool text = mask[0] == '!';
        Value cisX = text ? Value(QStringLiteral("X")) : Value(Decimal(12));
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto& f = dynamic_cast<fmnew&>(d);
            activate(f);
            QTest::keyClicks(f.cislo(), QStringLiteral("4"));
            if (text)
                f.storno()->click();
            else
                QTest::keyClick(f.cislo(), Qt::Key_Escape);
        });
        EXPECT_FALSE(pickers::fmnew(app, false, QStringLiteral("Nové riziko"), QString::fromLatin1(mask), cisX));
        // Neither the starting value nor the typed 4 survives: text ends as "" and the number as
        // 0.
        EXPECT_EQ(cisX, text ? Value(QString()) : Value(Decimal(0))) << mask;
    }

    // a letter mask takes one capital letter
    Value risk(QStringLiteral("X"));
    ui::ScopedModalHook hook([&](QDialog& d) {
        auto& f = dynamic_cast<fmnew&>(d);
        activate(f);
        EXPECT_EQ(f.cislo()->text(), QStringLiteral("X"));
        f.cislo()->selectAll();
        // The mask has one place: "b" is turned into "B" and "q" finds no room.
        QTest::keyClicks(f.cislo(), QStringLiteral("bq"));
        f.zalozit()->click();
    });
    EXPECT_TRUE(pickers::fmnew(app, false, QStringLiteral("Nové riziko"), QStringLiteral("!"), risk));
    EXPECT_EQ(risk, Value(QStringLiteral("B")));
}

// Restricted to 31 January's month: the neighbours' days disabled, the lists off, OK with no day
// selected gives the preselected date. December 2100: a January day is refused and the month
// stays. "Prázdné" gives the empty date; a day clicked and OK gives that day.
TEST_F(PickersUi, CalendarResultsAndRefusedMove)
{
    // Passed in as today's date, so the button text and the results do not depend on the day the
    // test runs.
    const QDate today(2025, 3, 3);
    {
        fmkalendar k(app, today);
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto& f = dynamic_cast<fmkalendar&>(d);
            activate(f);
            EXPECT_EQ(f.windowTitle(), QStringLiteral(" Kalednář"));
            // 1 January 2025 is a Wednesday, so the grid begins on Monday 30 December. 31 January
            // is then button 32 and 1 February button 33.
            EXPECT_EQ(f.den(0)->text(), QStringLiteral("30"));
            EXPECT_FALSE(f.den(0)->isEnabled());   // 30 December
            EXPECT_FALSE(f.den(33)->isEnabled());  // 1 February
            EXPECT_TRUE(f.den(32)->isEnabled());   // 31 January
            EXPECT_FALSE(f.mesic()->isEnabled());
            EXPECT_FALSE(f.rok()->isEnabled());
            EXPECT_FALSE(f.dnes()->isEnabled());
            EXPECT_EQ(f.dnes()->text(), QStringLiteral("Dnes 03.03.2025"));
            // The preselected 15 March is not among the 42 days shown, so no button may look
            // chosen.
            for (int i = 0; i < 42; ++i)
                EXPECT_FALSE(f.den(i)->isChecked());
            // Enter on the dialog acts as OK, which falls back to the preselected date.
            QTest::keyClick(&f, Qt::Key_Return);
        });
        // The first date picks the month shown, the second is the preselected day, and the last
        // flag restricts the choice to that month.
        const auto r = k.run({Value(QDate(2025, 1, 31)), Value(QDate(2025, 3, 15)), Value(false), Value(true)});
        ASSERT_TRUE(r);
        EXPECT_EQ(r->date(), QDate(2025, 3, 15));
    }
    {
        fmkalendar k(app, today);
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto& f = dynamic_cast<fmkalendar&>(d);
            activate(f);
            // The December 2100 view begins on Monday 29 November, so button 41 is 41 days later,
            // 9 January 2101. One-digit days are padded with a space.
            EXPECT_EQ(f.den(41)->text(), QStringLiteral(" 9"));  // 9 January 2101
            f.den(41)->click();
            ASSERT_EQ(dialogs.messages().size(), 1);
            const ui::MessageBox& box = dialogs.messages().first().box;
            EXPECT_EQ(box.text, QStringLiteral("Nelze zadat rok větší jak 2100"));
            EXPECT_EQ(box.caption, QStringLiteral("Informace"));
            EXPECT_EQ(box.icon, ui::Icon::Exclamation);
            EXPECT_EQ(f.mesic()->currentText(), QStringLiteral("Prosinec"));
            EXPECT_EQ(f.rok()->currentText(), QStringLiteral("2100"));
            f.den(1)->click();  // 30 November 2100: that month, the day selected
            EXPECT_EQ(f.mesic()->currentText(), QStringLiteral("Listopad"));
            // 1 November 2100 is a Monday, so the new view starts with it and the 30th is button
            // 29. Button 1, the one clicked, now stands for 2 November.
            EXPECT_EQ(f.picker()->selected(), 29);
            EXPECT_TRUE(f.den(29)->isChecked());
            EXPECT_FALSE(f.den(1)->isChecked());
            f.ok()->click();
        });
        const auto r = k.run({Value(QDate(2100, 12, 1)), Value(QDate()), Value(false), Value(false)});
        ASSERT_TRUE(r);
        EXPECT_EQ(r->date(), QDate(2100, 11, 30));
    }
    {
        fmkalendar k(app, today);
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto& f = dynamic_cast<fmkalendar&>(d);
            activate(f);
            f.prazdne()->click();
        });
        const auto r = k.run({Value(QDate(2025, 5, 1)), Value(QDate(2025, 5, 20)), Value(true), Value(false)});
        // A result is present but holds an empty date, which differs from getting no result at
        // all.
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->date().isValid());
    }
}

// " ne" gives the empty date even after a date was typed; " ano" the date in the box.
TEST_F(PickersUi, DateDialogAnswers)
{
    for (bool yes : {false, true}) {
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto& f = dynamic_cast<fmdatum&>(d);
            activate(f);
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Zadání datumu"));
            EXPECT_EQ(f.vyzva()->text(), QStringLiteral("Datum platby"));
            EXPECT_EQ(f.datum()->date(), QDate(2025, 4, 15));
            f.datum()->setFocus();
            // From the start of the box the digits overwrite the day: "15.04.2025" becomes
            // "20.04.2025".
            f.datum()->setCursorPosition(0);
            QTest::keyClicks(f.datum(), QStringLiteral("20"));
            EXPECT_EQ(f.datum()->text(), QStringLiteral("20.04.2025"));
            (yes ? f.ano() : f.ne())->click();  // the box still has the focus
        });
        // The typed day must count although the box never lost the focus before the button was
        // clicked.
        EXPECT_EQ(pickers::fmdatum(app, QStringLiteral("Datum platby"), QDate(2025, 4, 15)),
                  yes ? QDate(2025, 4, 20) : QDate());
    }
}

// fmdats: a session of its own with the window environment, released with the window; the
// caller's session and the toolbar are left alone.
TEST_F(PickersUi, PrivateSessionWindow)
{
    // Session 1 is the caller's; the window must get another one and vq must be back on 1 at the
    // end.
    app.shared_datasession = 1;
    int id = 0;
    {
        fmdats w(app, Value(QStringLiteral("Změna hesla")));
        id = w.dataSession();
        EXPECT_NE(id, 1);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Změna hesla"));
        // Constructing the window is enough to create its session; it is never shown here.
        EXPECT_FALSE(w.isVisible());
        ASSERT_NE(app.sessions->session(id), nullptr);
        EXPECT_TRUE(w.session().settings().exact);
        EXPECT_EQ(w.session().settings().locks.attempts, 3);
        // The table helpers follow vq, so it is switched to the window's session first; otherwise
        // prac would open in the caller's.
        ASSERT_TRUE(app.vq->nastavds(Value(id)));
        prac({{1, "A", "A", false}});
        EXPECT_EQ(w.session().areas().size(), 1u);
        // Closes the tables but keeps the session, which can still be asked for its areas.
        w.closedata();
        EXPECT_TRUE(w.session().areas().empty());
    }
    // The window left scope at the end of the block and took its session with it.
    EXPECT_EQ(app.sessions->session(id), nullptr);
    EXPECT_EQ(app.vq->datses, 1);
}
