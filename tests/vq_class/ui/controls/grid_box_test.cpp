// The grid text boxes: the search on a right click and the pick on Enter or a double click.
#include "gui.h"

#include "platform/table/engine/session.h"
#include "vq_class/app_state.h"
#include "vq_class/search/hledej.h"
#include "vq_class/ui/controls/vq_gtbox.h"
#include "vq_class/ui/grid/icolumn.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace dufo;

namespace {

struct ScriptedPrompt : search::Prompt {
    QList<search::Request> asked;
    // Given to every request until a test changes it; left at its default it has no direction and
    // cancels.
    search::Answer next;
    search::Answer ask(AppState&, const search::Request& r) override
    {
        asked << r;
        return next;
    }
};

// A table view whose columns edit through grid text boxes, as the grid sets them up.
class BoxDelegate : public QStyledItemDelegate {
public:
    BoxDelegate(vq_proc* vq, QObject* parent) : QStyledItemDelegate(parent), vq_(vq) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        auto* box = new vq_gtbox(vq_, parent);
        // Column 0 is the number field and the other is text. The column triple below is field,
        // mask and format, and the text column has an empty mask.
        box->fieldtype = index.column() == 0 ? QStringLiteral("N") : QStringLiteral("C");
        box->column = vq_gtbox::Column{index.column() == 0 ? QStringLiteral("prac.cpri") : QStringLiteral("prac.prijmeni"),
                                       index.column() == 0 ? QStringLiteral("999999") : QString(),
                                       QStringLiteral("Z")};
        lastBox = box;
        return box;
    }
    // Mutable because createEditor is const. It points at the newest editor, which belongs to the
    // view, and gives the tests something to click.
    mutable vq_gtbox* lastBox = nullptr;

private:
    vq_proc* vq_;
};

// A window that implements VyberTarget, so the picker box inside it can find it and call vyber;
// picks counts the calls.
struct Picker : QWidget, VyberTarget {
    int picks = 0;
    void vyber() override { ++picks; }
};

struct GridBox : ::testing::Test {
    QApplication& qapp = test::application();
    ui::ScriptedDialogs dialogs;
    AppState app;
    ScriptedPrompt prompt;
    WorkArea* prac = nullptr;

    void SetUp() override
    {
        app.dialogs = &dialogs;
        app.vq->hledejDialog = &prompt;
        prac = app.vq->session().createCursor(QStringLiteral("PRAC"), {{QStringLiteral("CPRI"), 'N', 6, 0},
                                                                      {QStringLiteral("PRIJMENI"), 'C', 20, 0}});
        // recordCount() + 1 gives CPRI 1, 2 and 3, equal to the record numbers.
        for (const char* name : {"Novák", "Svoboda", "Dvořák"})
            ASSERT_TRUE(prac->append({{0, Value(Decimal(int(prac->recordCount()) + 1))}, {1, Value(QString::fromUtf8(name))}}));
        ASSERT_TRUE(prac->go(1));
    }
};

}  // namespace

TEST_F(GridBox, RightClickInAColumnSearchesTheColumnsField)
{
    QTableView view;
    // The model has only empty cells: what the search offers and finds comes from PRAC through the
    // box's column, not from the view.
    QStandardItemModel model(3, 2);
    view.setModel(&model);
    auto* delegate = new BoxDelegate(app.vq.get(), &view);
    view.setItemDelegate(delegate);
    view.resize(400, 200);
    view.show();
    // Makes the delegate create the box for column 1, so lastBox is set after this call.
    view.openPersistentEditor(model.index(0, 1));
    ASSERT_NE(delegate->lastBox, nullptr);
    int refreshed = 0;
    // Bound to the text column's box alone; the number column's box created later is another
    // object.
    QObject::connect(delegate->lastBox, &vq_gtbox::searched, &view, [&] { ++refreshed; });

    prompt.next = {search::Direction::FromTop, Value(QStringLiteral("svo"))};
    QTest::mouseClick(delegate->lastBox, Qt::RightButton);
    ASSERT_EQ(prompt.asked.size(), 1);
    EXPECT_EQ(prompt.asked[0].start, Value(QStringLiteral("Novák")));
    EXPECT_EQ(prompt.asked[0].label, QString());
    EXPECT_EQ(prompt.asked[0].format, QStringLiteral("ZK"));
    EXPECT_EQ(app.vq->hlpole, QStringLiteral("prac.prijmeni"));
    EXPECT_EQ(prac->recno(), 2);
    EXPECT_EQ(refreshed, 1);

    // The number column passes its type and mask.
    view.openPersistentEditor(model.index(0, 0));
    prompt.next = {search::Direction::FromTop, Value(Decimal(3))};
    QTest::mouseClick(delegate->lastBox, Qt::RightButton);
    ASSERT_EQ(prompt.asked.size(), 2);
    EXPECT_EQ(prompt.asked[1].mask, QStringLiteral("999999"));
    // The first search left the pointer on record 2, so its number is offered before 3 is found.
    EXPECT_EQ(prompt.asked[1].start, Value(Decimal(2)));
    EXPECT_EQ(prac->recno(), 3);
}

TEST_F(GridBox, BoxWithoutAFieldOrAServiceObjectSearchesNothing)
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    // Three boxes: one without a field, one with a field but a null vq, and one with both. Only
    // the last reaches the prompt.
    auto* loose = new vq_gtbox(app.vq.get());
    auto* noVq = new vq_gtbox(nullptr);
    noVq->controlSource = QStringLiteral("prac.prijmeni");
    auto* own = new vq_gtbox(app.vq.get());
    own->controlSource = QStringLiteral("prijmeni");
    for (QWidget* w : {static_cast<QWidget*>(loose), static_cast<QWidget*>(noVq), static_cast<QWidget*>(own)})
        layout->addWidget(w);
    form.show();
    QTest::mouseClick(loose, Qt::RightButton);
    QTest::mouseClick(noVq, Qt::RightButton);
    EXPECT_TRUE(prompt.asked.isEmpty());
    QTest::mouseClick(own, Qt::RightButton);
    ASSERT_EQ(prompt.asked.size(), 1);
    // Outside a column with no mask or format of its own: a single blank, so twelve capitals.
    EXPECT_EQ(prompt.asked[0].mask, QStringLiteral("!!!!!!!!!!!!"));
    EXPECT_EQ(prompt.asked[0].format, QStringLiteral("K"));
}

TEST_F(GridBox, PickerBoxCallsTheWindowsVyberOnEnterAndDoubleClick)
{
    Picker picker;
    auto* layout = new QVBoxLayout(&picker);
    auto* box = new vq_gtboxv(app.vq.get());
    layout->addWidget(box);
    picker.show();
    picker.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&picker));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QTest::mouseDClick(box, Qt::LeftButton);
    EXPECT_EQ(picker.picks, 2);
    int own = 0;
    // A handler set on the box takes the place of the window's vyber, so picks stays at 2.
    box->vyber = [&] { ++own; };
    QTest::keyClick(box, Qt::Key_Enter);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(picker.picks, 2);
}

TEST_F(GridBox, GridsRightClickSearchesTheClickedColumnAndShowsTheRecordFound)
{
    vq_grid grid(app.vq.get());
    grid.setRecordSource(prac);
    grid.setColumnCount(2);
    icolumn col{&grid};
    // nastav counts columns from 1, while the model index used for the click counts from 0: column
    // 2 here is index 1 there.
    col.nastav(1, QStringLiteral("prac.cpri"), QStringLiteral("Číslo"), 50, 1, true, true);
    col.nastav(2, QStringLiteral("prac.prijmeni"), QStringLiteral("Příjmení"), 150, 0, true, true);
    int refreshed = 0;
    // The callback runs after the search; refresh brings the grid's current row to the record the
    // search left the pointer on.
    grid.onSearch = gridSearch(app.vq.get(), [&] {
        ++refreshed;
        grid.refresh();
    });
    grid.resize(300, 200);
    grid.show();

    prompt.next = {search::Direction::Next, Value(QStringLiteral("dvo"))};
    // An item view gets its mouse events on the viewport, and visualRect is in viewport
    // coordinates. The click is on the first row, whose record gives the start value Novák.
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, grid.visualRect(grid.model()->index(0, 1)).center());
    ASSERT_EQ(prompt.asked.size(), 1);
    EXPECT_EQ(prompt.asked[0].start, Value(QStringLiteral("Novák")));
    EXPECT_EQ(prac->recno(), 3);
    EXPECT_EQ(refreshed, 1);
    // Rows count from 0 and records from 1, so row 2 is record 3.
    EXPECT_EQ(grid.currentIndex().row(), 2);
}
