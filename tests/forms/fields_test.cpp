/*
 * Controls are bound to the fields of a one-row table in a temporary folder, and results are read
 * back from the work area, not from the controls. load() brings the row into the controls;
 * deferred controls write in store(), the others as soon as they are left or toggled. The last
 * test builds the same kind of controls from nested field lists and checks where they land in the
 * grid.
 */
#include "forms/ui/fields/field_controls.h"
#include "forms/ui/fields/page_layout.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "vq_class/vq_proc.h"

#include "table_rows.h"
#include "ui_application.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dufo;

namespace {

using Shape = FieldControls::Shape;

// One employee row in a buffered PRAC.
struct Fields : ::testing::Test {
    // Comes first because page is a QWidget and needs the application when the fixture is
    // constructed. Members are destroyed in reverse order, so the folder and the dialogs, to which
    // app keeps a pointer, outlast app.
    QApplication& qt = test::application();
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    DataSession* session = nullptr;
    QWidget page;

    void SetUp() override
    {
        app.startFolder = dir.path();
        app.dialogs = &dialogs;
        const QString file = QDir(dir.path()).filePath(QStringLiteral("prac.dbf"));
        // The leading blanks in the name are deliberate input: deferredText shows it without them,
        // while text keeps them.
        test::makeTable(file,
                        {{QStringLiteral("CPRI"), 'C', 20, 0},
                         {QStringLiteral("CZAL"), 'N', 10, 0},
                         {QStringLiteral("PLAT"), 'N', 10, 2},
                         {QStringLiteral("CVYU"), 'L', 1, 0},
                         {QStringLiteral("CDATZ"), 'D', 8, 0}},
                        {}, {{QStringLiteral("  Novák"), Decimal(1500), Decimal::parse(QStringLiteral("30000.5")).value(),
                              Value(true), QDate(2020, 3, 1)}});
        session = &app.sessions->create(SessionSettings::window());
        UseOptions o;
        o.alias = QStringLiteral("PRAC");
        // A failed assertion here ends SetUp and googletest skips the test body, so prac() is not
        // reached without an open table.
        ASSERT_TRUE(session->use(file, o));
        ASSERT_TRUE(prac().setBuffering(Buffering::OptimisticTable));
    }
    // Dereferences the area unchecked, so it may be called only once PRAC is open in the session.
    WorkArea& prac() { return *session->area(QStringLiteral("PRAC")); }
    Value field(const char* name) { return prac().value(QString::fromLatin1(name)).value_or(Value()); }
};

TEST_F(Fields, DeferredControlsShowOnLoadAndWriteOnlyOnStore)
{
    FieldControls f(*session, *app.vq);
    // No width is passed here, unlike with text(); the limit of 20 comes from the CPRI column.
    QLineEdit* name = f.deferredText(&page, QStringLiteral("PRAC"), QStringLiteral("CPRI"));
    QLineEdit* plat = f.deferredNumber(&page, QStringLiteral("PRAC"), QStringLiteral("PLAT"), QStringLiteral("99999.99"));
    QCheckBox* ucet = f.deferredCheck(&page, QStringLiteral("Účet"), QStringLiteral("PRAC"), QStringLiteral("CVYU"));
    vq_datum* dat = f.deferredDate(&page, QStringLiteral("PRAC"), QStringLiteral("CDATZ"));
    EXPECT_EQ(name->maxLength(), 20);  // the field's width
    f.load();
    EXPECT_EQ(name->text(), QStringLiteral("Novák"));
    // The picture gives two decimals and the box shows a decimal comma, so 30000.5 reads 30000,50;
    // store() later turns 31000,25 back into 31000.25.
    EXPECT_EQ(plat->text(), QStringLiteral("30000,50"));
    EXPECT_TRUE(ucet->isChecked());
    EXPECT_EQ(dat->date(), QDate(2020, 3, 1));

    name->setText(QStringLiteral("Nováková"));
    plat->setText(QStringLiteral("31000,25"));
    ucet->setChecked(false);
    // setText does not emit editingFinished, so it is emitted by hand to show that leaving a
    // deferred box writes nothing.
    emit name->editingFinished();
    EXPECT_EQ(field("CPRI").text().trimmed(), QStringLiteral("Novák"));  // not before store()
    EXPECT_TRUE(f.store());
    EXPECT_EQ(field("CPRI").text().trimmed(), QStringLiteral("Nováková"));
    EXPECT_EQ(field("PLAT").number(), Decimal::parse(QStringLiteral("31000.25")).value());
    EXPECT_FALSE(field("CVYU").logical());
    EXPECT_EQ(field("CDATZ").date(), QDate(2020, 3, 1));

    // at the end of the table the boxes keep what they show and nothing is written
    prac().goBottom();
    // goBottom stands on the last record, and one step past it leaves no current row. store()
    // still returns true there, since having nothing to write is no failure.
    prac().skip(1);
    ASSERT_TRUE(prac().eof());
    f.load();
    EXPECT_EQ(name->text(), QStringLiteral("Nováková"));
    EXPECT_TRUE(f.store());
}

TEST_F(Fields, LeftControlsWriteWhenLeftAndRefuseWhatTheCheckRejects)
{
    FieldControls f(*session, *app.vq);
    QLineEdit* name = f.text(&page, QStringLiteral("PRAC"), QStringLiteral("CPRI"), 20, Shape::Upper);
    QLineEdit* zal = f.text(&page, QStringLiteral("PRAC"), QStringLiteral("CZAL"), 10, Shape::Digits);
    QCheckBox* ucet = f.check(&page, QStringLiteral("PRAC"), QStringLiteral("CVYU"), QStringLiteral("Účet"));
    // The check receives the text of the box: 123456 has six characters and is refused with this
    // message, 2000 has four and passes.
    f.setCheck(zal, [](const QString& t) { return t.size() <= 4; }, QStringLiteral("Nejvýše čtyři číslice."));
    f.load();
    EXPECT_EQ(name->text(), QStringLiteral("  Novák"));  // trailing blanks only are dropped
    EXPECT_EQ(zal->text(), QStringLiteral("1500"));

    name->setText(QStringLiteral("dvořák"));
    emit name->editingFinished();
    EXPECT_EQ(field("CPRI").text().trimmed(), QStringLiteral("DVOŘÁK"));
    EXPECT_EQ(name->text(), QStringLiteral("DVOŘÁK"));
    // Changing the state is enough for a check box to write, so no signal is emitted by hand.
    ucet->setChecked(false);
    EXPECT_FALSE(field("CVYU").logical());

    zal->setText(QStringLiteral("123456"));
    // setText clears a line edit's modified flag; setting it again makes the text look typed by
    // the user.
    zal->setModified(true);
    emit zal->editingFinished();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nejvýše čtyři číslice."));
    // The refused text never reached the field, which still holds the value from SetUp.
    EXPECT_EQ(field("CZAL").integer(), 1500);
    zal->setText(QStringLiteral("2000"));
    emit zal->editingFinished();
    EXPECT_EQ(field("CZAL").integer(), 2000);

    // at the end of the table they show nothing
    prac().goBottom();
    prac().skip(1);
    f.load();
    // Unlike the deferred controls, which keep their contents without a row, these are cleared.
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_FALSE(ucet->isChecked());
}

TEST_F(Fields, APageIsLaidOutFromItsFieldLists)
{
    using namespace forms::page;
    FieldControls f(*session, *app.vq);
    // Each innermost list is one grid row, filled from column 0 on. So CPRI follows its label into
    // column 1, at(2) puts CZAL in column 2, and spans(3) stretches the check box over columns 0
    // to 2.
    const forms::PageLayout layout(
        page, f, QStringLiteral("PRAC"),
        {{{{{{label(QStringLiteral("Příjmení:")), text(QStringLiteral("CPRI"), 20)},
             {label(QStringLiteral("Záloha:")), text(QStringLiteral("CZAL"), 10, Shape::Digits).at(2)},
             {check(QStringLiteral("CVYU"), QStringLiteral("Účet")).spans(3).off()}},
            1}}},
          {{{{{label(QStringLiteral("Vpravo")).named(QStringLiteral("vpravo"))}}}}, 2}});

    auto* name = layout.get<QLineEdit>(QStringLiteral("CPRI"));
    auto* zal = layout.get<QLineEdit>(QStringLiteral("CZAL"));
    auto* ucet = layout.get<QCheckBox>(QStringLiteral("CVYU"));
    // Controls are found by their field name; the label is found because named() gave it one.
    ASSERT_TRUE(name && zal && ucet && layout.find(QStringLiteral("vpravo")));
    // PLAT exists in the table but is in no list, so it has no control.
    EXPECT_FALSE(layout.find(QStringLiteral("PLAT")));
    EXPECT_FALSE(ucet->isEnabled());

    auto* grid = qobject_cast<QGridLayout*>(name->parentWidget()->layout());
    ASSERT_TRUE(grid);
    // Gives row, column and column span, leaving out the row span. The widget must lie in this
    // grid, otherwise getItemPosition has no item to describe.
    const auto cell = [grid](QWidget* w) {
        int row, column, rows, columns;
        grid->getItemPosition(grid->indexOf(w), &row, &column, &rows, &columns);
        return QList<int>{row, column, columns};
    };
    EXPECT_EQ(cell(name), (QList<int>{0, 1, 1}));
    EXPECT_EQ(cell(zal), (QList<int>{1, 2, 1}));
    EXPECT_EQ(cell(ucet), (QList<int>{2, 0, 3}));
    EXPECT_EQ(grid->columnStretch(1), 1);
    EXPECT_EQ(grid->verticalSpacing(), 2);
    // Tab goes through the controls in the order of the lists
    EXPECT_EQ(name->nextInFocusChain()->nextInFocusChain(), zal);

    // the controls are bound: they show the row
    f.load();
    EXPECT_EQ(zal->text(), QStringLiteral("1500"));
}

}  // namespace
