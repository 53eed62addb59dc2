/*
 * Drives the grid widget over a real table, checking both what its model returns and what mouse
 * and keyboard do to it. A test first calls open, which makes the table and its area, may then
 * delete rows or set a filter, and calls makeGrid last, since the grid takes the area as its
 * record source. Grid and area share one record pointer: selecting a row moves it, and refresh
 * brings the grid to wherever code has moved it. Edits pass through the area's row buffer unless a
 * cell writer is set. Messages are read back from the scripted dialogs.
 */
#include "vq_class/ui/grid/icolumn.h"
#include "vq_class/ui/grid/vq_grid.h"

#include "grid_fixture.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include "ui_application.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTabWidget>
#include <QStyledItemDelegate>
#include <QTest>
#include <gtest/gtest.h>

using namespace dufo;

namespace {

using dufo::test::application;

// A window's grid over PRAC: Číslo (cpri), Středisko (prac.cstr), Příjmení, Aktivní (L), Mzda.
struct GridFixture : ::testing::Test {
    QTemporaryDir dir;
    // Declared before app, which keeps a pointer to it, and so destroyed after it.
    ui::ScriptedDialogs dialogs;
    AppState app;
    WorkArea* area = nullptr;
    // Declared after app, so the window and the grid inside it are destroyed while app and its
    // sessions still exist.
    std::unique_ptr<QWidget> window;
    // Owned by its Qt parent, at first the window, and not deleted here.
    vq_grid* grid = nullptr;

    // The application object has to exist before a widget is created.
    void SetUp() override { application(); app.dialogs = &dialogs; }

    // Returns void because the ASSERT macros need that. The default order is by CPRI, so for row
    // counts that share no factor with 37 the grid shows 1000, 1001 and so on from the top.
    void open(int rows, const QString& order = QStringLiteral("CPRI"))
    {
        const QString path = QDir(dir.path()).filePath(QStringLiteral("prac.dbf"));
        ASSERT_TRUE(gridtest::makeTable(path, rows));
        DataSession& s = app.sessions->create(SessionSettings::window());
        ASSERT_TRUE(app.vq->nastavds(Value(s.id())));
        UseOptions o;
        o.alias = QStringLiteral("PRAC");
        o.order = order;
        area = s.use(path, o);
        ASSERT_TRUE(area);
        area->goTop();
    }

    // Needs open to have run. The area is taken with the filter, order and deletions it has at
    // this point.
    void makeGrid()
    {
        window = std::make_unique<QWidget>();
        window->resize(520, 300);
        grid = new vq_grid(app.vq.get(), window.get());
        grid->move(6, 6);
        grid->setRecordSource(area);
        // The columns must exist before nastav sets them up. nastav counts them from 1, the model
        // from 0, so column 5 here is column 4 in the checks.
        grid->setColumnCount(5);
        icolumn col;
        col.grid = grid;
        // After the width come the alignment, enabled and read-only. Číslo and Středisko are
        // read-only, the other three can be edited.
        col.nastav(1, "cpri", QStringLiteral("Číslo"), 60, 3, true, true);
        col.nastav(2, "prac.cstr", QStringLiteral("Středisko"), 80, 3, true, true);
        col.nastav(3, "prac.prijmeni", QStringLiteral("Příjmení"), 150, 0, true, false);
        col.nastav(4, "prac.aktiv", QStringLiteral("Aktivní"), 60, 2, true, false);
        col.nastav(5, "prac.mzda", QStringLiteral("Mzda"), 90, 3, true, false);
        // Fits the grid to the window less its position and a margin of 6: 520 - 6 - 6 = 508 wide
        // and 300 - 6 - 6 = 288 high.
        grid->frm_resize();
        window->show();
        // Lets Qt deal with the show and layout events, so that positions and visible rows are
        // settled before a test uses them.
        QApplication::processEvents();
    }

    QString cell(int row, int column)
    {
        return grid->model()->index(row, column).data().toString();
    }
    // Selects as a user would, through the current index, which also moves the area's record
    // pointer.
    void select(int row) { grid->setCurrentIndex(grid->model()->index(row, 0)); }
    // Gives an invalid value as long as the grid has not been sorted.
    QVariant headerColour(int column)
    {
        return grid->model()->headerData(column, Qt::Horizontal, Qt::BackgroundRole);
    }
};

TEST_F(GridFixture, ShowsRowsInTagOrderUnderFilterWithoutDeletedRows)
{
    open(40);
    // rows 1 and 2 deleted; only cost centres above 3
    ASSERT_TRUE(area->go(1) && area->deleteRecord() && area->go(2) && area->deleteRecord());
    ASSERT_TRUE(area->write().ok());
    ASSERT_TRUE(area->setFilter(QStringLiteral("CSTR > 3")));
    area->goTop();
    makeGrid();

    std::vector<std::pair<int, int>> expected;  // cpri, recno
    // Starts at 3 because records 1 and 2 are deleted. Record 40 comes first in the grid: its CSTR
    // is 280 % 11 = 5 and its CPRI 1000 + 1480 % 40 = 1000.
    for (int r = 3; r <= 40; ++r)
        if (gridtest::cstrOf(r) > 3)
            expected.push_back({gridtest::cpriOf(r, 40), r});
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(grid->model()->rowCount(), int(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(cell(int(i), 0), QString::number(expected[i].first)) << i;
        EXPECT_EQ(cell(int(i), 1), QString::number(gridtest::cstrOf(expected[i].second)));
    }
    // Amounts are shown with a decimal comma and two places; record 40 gives 20040,00.
    EXPECT_EQ(cell(0, 4), QStringLiteral("%1,00").arg(20000 + expected[0].second));
    EXPECT_EQ(grid->model()->index(0, 2).data().toString(),
              gridtest::kSurnames[expected[0].second % 7]);
    // a source that is no field of the area: an expression of the session
    icolumn col;
    col.grid = grid;
    col.nastav(3, "upper(prac.prijmeni) + str(cpri, 6)", QStringLiteral("Příjmení a číslo"), 150, 0);
    // PRIJMENI is 20 characters wide and keeps its padding inside an expression, so the name is
    // filled up to 20 before the number, which str sets to the right in 6.
    EXPECT_EQ(cell(1, 2), gridtest::kSurnames[expected[1].second % 7].toUpper().leftJustified(20)
                              + QStringLiteral("%1").arg(expected[1].first, 6));
}

TEST_F(GridFixture, CurrentRowAndRecordPointerFollowEachOther)
{
    // With 200 rows in CPRI order, row i shows 1000 + i, so the 1150 sought below is in row 150,
    // outside the first screen.
    open(200);
    makeGrid();
    select(5);
    EXPECT_EQ(cell(5, 0), QString::number(area->value(QStringLiteral("CPRI"))->integer()));

    // moved from code to a row far below the first screen, then shown by refresh
    ASSERT_TRUE(area->seek(Value(1150)));
    const qint64 rec = area->recno();
    grid->refresh();
    ASSERT_TRUE(grid->currentIndex().isValid());
    EXPECT_EQ(cell(grid->currentIndex().row(), 0), QStringLiteral("1150"));
    EXPECT_EQ(area->recno(), rec);
    // The row must lie between the first and last visible ones: refresh has to scroll to it and
    // not just make it current.
    EXPECT_GE(grid->currentIndex().row(), grid->rowAt(0));
    EXPECT_LE(grid->currentIndex().row(), grid->rowAt(grid->viewport()->height() - 1));

    // painting rows never leaves the pointer elsewhere
    grid->scrollToBottom();
    // repaint paints at once, so the rows have really been read before the pointer is checked.
    grid->viewport()->repaint();
    EXPECT_EQ(area->recno(), rec);
}

TEST_F(GridFixture, ReorderKeepsTheRecordOnItsScreenRowAndGreysTheHeader)
{
    open(300);
    makeGrid();
    // The scroll bar counts rows, so row 100 is at the top and row 105 is the sixth on screen,
    // relative row 5.
    grid->verticalScrollBar()->setValue(100);
    select(105);
    const qint64 rec = area->recno();
    ASSERT_EQ(grid->relativeRow(), 5);
    EXPECT_FALSE(headerColour(0).isValid());

    // Clicks on the header sort only after this call.
    grid->sortOnHeaderClick();
    // The click goes to the header's viewport, 20 pixels into the second section, whose position
    // is asked for because it shifts with horizontal scrolling.
    QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(grid->horizontalHeader()->sectionViewportPosition(1) + 20, 5));
    EXPECT_EQ(area->order(), QStringLiteral("CSTR"));
    EXPECT_FALSE(area->isDescending());
    EXPECT_EQ(area->recno(), rec);
    // The order has changed, so the record has a new row number. The current index must point at
    // that one, with the scroll position adjusted to keep relative row 5.
    EXPECT_EQ(grid->gridModel().recnoAt(grid->currentIndex().row()), rec);
    EXPECT_EQ(grid->relativeRow(), 5);
    // The sorted column gets the darker grey and the others the lighter one, where before the
    // first sort there was no colour at all.
    EXPECT_EQ(headerColour(1).value<QColor>(), QColor(192, 192, 192));
    EXPECT_EQ(headerColour(0).value<QColor>(), QColor(224, 223, 227));
    EXPECT_EQ(headerColour(4).value<QColor>(), QColor(224, 223, 227));
    // rows now by cost centre
    for (int r = 1; r < 300; r += 37)
        EXPECT_LE(cell(r - 1, 1).toInt(), cell(r, 1).toInt()) << r;

    // near the top the grid cannot scroll up far enough: the record stays current
    ASSERT_TRUE(area->setOrder(QStringLiteral("CPRI")));
    // The order was set behind the grid's back, so the grid must find its rows again before one is
    // selected by number.
    grid->refresh();
    select(2);
    grid->verticalScrollBar()->setValue(0);
    const qint64 top = area->recno();
    // reorder counts columns from 0, so 1 is Středisko, and false asks for descending order.
    grid->reorder(1, false);
    EXPECT_TRUE(area->isDescending());
    EXPECT_EQ(area->recno(), top);
    EXPECT_EQ(grid->gridModel().recnoAt(grid->currentIndex().row()), top);
    EXPECT_TRUE(dialogs.waitTexts().isEmpty());
}

TEST_F(GridFixture, ColumnWithoutABareFieldTagOrAnEmptyTableChangesNothing)
{
    open(30);
    makeGrid();
    select(3);
    const qint64 rec = area->recno();
    grid->reorder(2, true);  // surname: only in surname + first name
    EXPECT_EQ(dialogs.waitTexts(), QStringList{QStringLiteral("Data nelze přetřídit ... ")});
    EXPECT_EQ(area->order(), QStringLiteral("CPRI"));
    EXPECT_EQ(area->recno(), rec);
    EXPECT_FALSE(headerColour(2).isValid());

    // Removes the first message, so that the next check sees only what the empty table causes.
    dialogs.clear();
    // CPRI starts at 1000, so this filter leaves no row.
    ASSERT_TRUE(area->setFilter(QStringLiteral("CPRI < 0")));
    area->goTop();
    grid->refresh();
    EXPECT_EQ(grid->model()->rowCount(), 0);
    // Středisko does have a tag of its own, so the refusal here is due to the empty table alone.
    // The order and the header colours stay as they were.
    grid->reorder(1, true);
    EXPECT_EQ(dialogs.waitTexts(), QStringList{QStringLiteral("Tabulka neobsahuje záznamy ... ")});
    EXPECT_EQ(area->order(), QStringLiteral("CPRI"));
    EXPECT_FALSE(headerColour(1).isValid());
}

TEST_F(GridFixture, ColumnSetUpAlignmentAndEditing)
{
    open(10);
    makeGrid();
    GridModel& m = grid->gridModel();
    // five arguments, the fifth logical: automatic alignment, disabled, not read-only
    icolumn col;
    col.grid = grid;
    // A logical fifth argument is taken as enabled and not as an alignment. Here it is true, yet
    // the column ends up disabled.
    col.nastav(5, "prac.mzda", QStringLiteral("Mzda"), 90, true);
    EXPECT_EQ(m.column(4).alignment, 3);
    EXPECT_FALSE(m.column(4).enabled);
    EXPECT_FALSE(m.column(4).readOnly);
    EXPECT_EQ(grid->columnWidth(4), 90);
    // The role also holds the vertical alignment, which is masked out so that only the horizontal
    // part is compared.
    const auto align = [&](int c) { return m.index(0, c).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask; };
    EXPECT_EQ(align(4), Qt::AlignRight);    // automatic: a number to the right
    EXPECT_EQ(align(2), Qt::AlignLeft);
    EXPECT_EQ(align(3), Qt::AlignHCenter);
    EXPECT_FALSE(m.flags(m.index(0, 4)) & Qt::ItemIsEditable);  // disabled
    EXPECT_FALSE(m.flags(m.index(0, 0)) & Qt::ItemIsEditable);  // read-only
    EXPECT_TRUE(m.flags(m.index(0, 2)) & Qt::ItemIsEditable);

    // a text cell is written into the row buffer, not yet to the table
    grid->viewport()->repaint();
    // Puts the area on the row to be edited; the buffer holds one row at a time.
    select(1);
    const qint64 rec = area->recno();
    ASSERT_TRUE(m.setData(m.index(1, 2), QStringLiteral("Nováková"), Qt::EditRole));
    // value reads the row buffer and curValue the stored row. They differ until the row is
    // written, and the cell shows the buffered text.
    EXPECT_EQ(area->value(QStringLiteral("PRIJMENI"))->text().trimmed(), QStringLiteral("Nováková"));
    EXPECT_NE(area->curValue(2)->text().trimmed(), QStringLiteral("Nováková"));
    EXPECT_TRUE(area->hasChanges());
    EXPECT_EQ(cell(1, 2), QStringLiteral("Nováková"));
    EXPECT_EQ(area->recno(), rec);
    // a refresh with the row unwritten keeps it buffered and the other rows shown
    const QString other = cell(6, 2);
    grid->refresh();
    EXPECT_TRUE(area->hasChanges());
    EXPECT_EQ(cell(6, 2), other);
    EXPECT_FALSE(other.isEmpty());
    EXPECT_EQ(grid->currentIndex().row(), 1);

    // the check box of an L field toggles it
    const bool was = area->value(QStringLiteral("AKTIV"))->logical();
    ASSERT_TRUE(m.flags(m.index(1, 3)) & Qt::ItemIsUserCheckable);
    EXPECT_EQ(m.index(1, 3).data(Qt::CheckStateRole).toInt(), was ? Qt::Checked : Qt::Unchecked);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(m.index(1, 3)).center());
    EXPECT_EQ(area->value(QStringLiteral("AKTIV"))->logical(), !was);
    EXPECT_EQ(m.index(1, 3).data(Qt::CheckStateRole).toInt(), was ? Qt::Unchecked : Qt::Checked);

    // leaving the row writes it
    select(4);
    EXPECT_FALSE(area->hasChanges());
    // Selecting another row moved the pointer, so the edited record is visited again to see what
    // was stored.
    ASSERT_TRUE(area->go(rec));
    EXPECT_EQ(area->curValue(2)->text().trimmed(), QStringLiteral("Nováková"));
}

// A window that writes its cells itself (under its own lock, with its own message): the writer
// gets the column and the value with the area on the cell's row; what it refuses stays as stored.
TEST_F(GridFixture, ACellWriterTakesThePlaceOfTheAreasReplace)
{
    // Ordered by surname, so that changing the surname also moves the row.
    open(10, QStringLiteral("PRIJ"));
    makeGrid();
    GridModel& m = grid->gridModel();
    QList<std::pair<int, qint64>> calls;
    // Returning false refuses the edit. True is returned only when both the replace and the write
    // succeed, so an accepted value is in the table and not left in the buffer.
    m.setCellWriter([&](int column, const Value& v) {
        calls << std::pair{column, area->recno()};
        if (v.text().trimmed().isEmpty())
            return false;
        // Stores capitals and not the text typed, so the cell is right only if it is read again
        // from the area.
        return area->replace(2, Value(v.text().toUpper())) && area->write(false).ok();
    });
    const int row = 3;
    const auto rec = m.recnoAt(row);
    ASSERT_TRUE(rec);
    const QString before = cell(row, 2);

    EXPECT_FALSE(m.setData(m.index(row, 2), QStringLiteral("  "), Qt::EditRole));
    EXPECT_EQ(cell(row, 2), before);
    ASSERT_TRUE(m.setData(m.index(row, 2), QStringLiteral("Adámková"), Qt::EditRole));
    // The refused edit reached the writer as well: two calls, both with column 2, counted from 0,
    // and the record of row 3.
    EXPECT_EQ(calls, (QList<std::pair<int, qint64>>{{2, *rec}, {2, *rec}}));
    EXPECT_FALSE(area->hasChanges());
    ASSERT_TRUE(area->go(*rec));
    EXPECT_EQ(area->curValue(2)->text().trimmed(), QStringLiteral("ADÁMKOVÁ"));
    // the rows are found again: the renamed row is first in surname order now
    EXPECT_EQ(m.recnoAt(0), rec);
    // ADÁMKOVÁ sorts ahead of Beneš, the first surname until then, so the edited record has moved
    // from row 3 to row 0.
    EXPECT_EQ(cell(0, 2), QStringLiteral("ADÁMKOVÁ"));

    // a literal column shows its text and is never editable
    icolumn literal{grid};
    // Enabled is true and read-only false, so it is the quoted text as source that keeps the
    // column from being edited.
    literal.nastav(3, "'**********'", QStringLiteral("Heslo"), 90, 0, true, false);
    EXPECT_EQ(cell(5, 2), QStringLiteral("**********"));
    EXPECT_FALSE(m.flags(m.index(5, 2)) & Qt::ItemIsEditable);
}

TEST_F(GridFixture, RowColoursSearchAndChoice)
{
    open(12);
    makeGrid();
    const QColor pink(255, 192, 203);
    // The function is called with the area on the row being coloured. Empty colours leave the row
    // as it is, so the four records of twelve with AKTIV false turn pink.
    grid->setRowColours([&](WorkArea& a) {
        return a.value(QStringLiteral("AKTIV"))->logical() ? GridRowColours{} : GridRowColours{pink, Qt::black};
    });
    for (int r = 0; r < 12; ++r) {
        const bool aktiv = grid->model()->index(r, 3).data(Qt::CheckStateRole).toInt() == Qt::Checked;
        EXPECT_EQ(grid->model()->index(r, 0).data(Qt::BackgroundRole).value<QColor>(), aktiv ? QColor() : pink);
    }

    QStringList searched;
    // A right click hands over the field, its type and the alias separately: the source prac.cstr
    // arrives as CSTR, N and PRAC.
    grid->onSearch = [&](const QString& field, const QString& type, const QString&, const QString&,
                         const QString& alias) { searched << field << type << alias; };
    const QRect r = grid->visualRect(grid->model()->index(3, 1));
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, r.center());
    EXPECT_EQ(searched, (QStringList{QStringLiteral("CSTR"), QStringLiteral("N"), QStringLiteral("PRAC")}));
    EXPECT_EQ(grid->currentIndex().row(), 3);  // the clicked row became current

    int chosen = 0;
    grid->vyber = [&] { ++chosen; };
    // Enter and a double click both choose the row, and each must call vyber exactly once to make
    // two.
    QTest::keyClick(grid, Qt::Key_Return);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(chosen, 2);
}

TEST_F(GridFixture, FollowsItsPageOrWindowDownToTheLimit)
{
    open(5);
    makeGrid();
    grid->move(10, 20);
    // Position and margin are taken off: 400 - 10 - 6 = 384 wide and 300 - 20 - 6 = 274 high.
    window->resize(400, 300);
    grid->frm_resize();
    EXPECT_EQ(grid->size(), QSize(400 - 10 - 6, 300 - 20 - 6));
    // Just enough room for 34 by 34 pixels, the smallest size the grid shrinks to.
    window->resize(10 + 34 + 6, 20 + 34 + 6);
    grid->frm_resize();
    EXPECT_EQ(grid->size(), QSize(34, 34));

    // on a page: the page's size, not the window's
    QTabWidget tabs(window.get());
    tabs.resize(300, 200);
    auto* page = new QWidget;
    tabs.addTab(page, QStringLiteral("Seznam"));
    tabs.show();
    // The page gets its size from the tab widget's layout, so the pending events are handled
    // before that size is used.
    QApplication::processEvents();
    // Changing the parent hands the grid over to the page, which dies with tabs at the end of the
    // test. It also resets the position, so move has to follow.
    grid->setParent(page);
    grid->move(4, 4);
    // Replaces only the bottom margin; the right one stays 6, as the expected size shows.
    grid->ods_dole = 28;
    window->resize(800, 600);
    grid->frm_resize();
    EXPECT_EQ(grid->size(), QSize(page->width() - 4 - 6, page->height() - 4 - 28));
    // The tab bar takes part of the 200 pixels, so a grid measured against the tab widget would
    // have failed the check above.
    EXPECT_LT(page->height(), 200);
}

TEST_F(GridFixture, LargeTableOpensWithoutReadingEveryRow)
{
    open(100000);
    // Counts the rows read through a filter that hides none.
    int visits = 0;
    area->setFilter([&](WorkArea&) { ++visits; return true; });
    area->goTop();
    // Counting starts after goTop, so only what creating and showing the grid costs is measured.
    visits = 0;
    makeGrid();
    // The end has not been reached, so the row count is an estimate and is checked only roughly.
    EXPECT_GT(grid->model()->rowCount(), 99000);
    EXPECT_LT(visits, 2000);
    // CPRI 1000 belongs to the last record, 100000, so the first row has to come from the tag and
    // not from reading the table in record order.
    EXPECT_EQ(cell(0, 0), QStringLiteral("1000"));
}

}  // namespace

// A cell measures as the style measures it, whatever cells of the same text were measured
// before: with the grid's font and with a larger one.
TEST_F(GridFixture, CellSizesAreTheStylesOwn)
{
    open(40);
    makeGrid();
    // The delegate that comes with Qt serves as the measure for the grid's own.
    QStyledItemDelegate plain;
    QStyleOptionViewItem option;
    // The delegate takes the style from this widget, so both measure with the grid's style.
    option.widget = grid;
    option.font = grid->font();
    option.rect = QRect(0, 0, 100, 20);
    // 0 keeps the grid's font. The second pass measures the same texts at 16 points, so a size
    // remembered by text alone would come out wrong.
    for (const int size : {0, 16}) {
        if (size)
            option.font.setPointSize(size);
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            for (int c = 0; c < grid->model()->columnCount(); ++c) {
                const QModelIndex i = grid->model()->index(r, c);
                EXPECT_EQ(grid->itemDelegate()->sizeHint(option, i), plain.sizeHint(option, i)) << r << " " << c << " " << size;
            }
    }
}
