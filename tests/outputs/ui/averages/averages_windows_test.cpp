// The averages overview, its check dialog and the data export window on a small company: what
// they open with, the active or all employees, an average edited in the grid, the values the
// dialog starts with, and the target folder of the export.

#include "outputs/ui/averages/fmkonpru.h"
#include "outputs/ui/averages/fmprum.h"
#include "outputs/ui/export/fmexpdat.h"
#include "forms/desktop_fixture.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/modal.h"
#include "forms/ui/desktop.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "vq_class/ui/controls/period_controls.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "outputs/ui/averages/declarations.h"
#include "outputs/ui/export/declarations.h"

#include "ui_application.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSpinBox>

using namespace dufo;
using namespace dufo::test;

namespace {

// Three employees are enough to tell the two lists apart: number 2 carries CVYR and is missing
// from the first list, while 1 and 1234567890 stay in it. The tests depend on these records being
// written before the windows are declared and opened.
struct AverageWindows : DesktopFixture {
    void SetUp() override
    {
        DesktopFixture::SetUp();
        put("PRAC", employee(1).with(u"CPRUH2", Value(Decimal(120))));
        put("PRAC", employee(2).with(u"CVYR", Value(true)));
        put("PRAC", employee(1234567890));
        showDesktop({outputs::fmprumWindow(), outputs::fmexpdatWindow()});
    }
};

}  // namespace

TEST_F(AverageWindows, TheOverviewListsEditsAndOpensTheCheck)
{
    auto* w = open<outputs::fmprum>("FMPRUM");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->caption(), QStringLiteral("Hodinové průměry"));
    GridModel& m = w->grid()->gridModel();
    EXPECT_EQ(m.rowCount(), 2);  // the active ones
    // Entry 1 of the filter adds the employee with CVYR, so the same model grows from 2 rows to 3
    // without the window being reopened.
    w->filtr()->setCurrentIndex(1);
    EXPECT_EQ(m.rowCount(), 3);
    EXPECT_EQ(m.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("1.Q"));
    // Column 1 refuses editing while column 4 of the same row accepts it, so editing is granted by
    // column and not for the whole grid.
    EXPECT_FALSE(m.flags(m.index(0, 1)) & Qt::ItemIsEditable);

    // An average edited in place is in the record.
    ASSERT_TRUE(m.flags(m.index(0, 4)) & Qt::ItemIsEditable);
    // The text goes in with a decimal comma, as a user would type it, and the model has to turn it
    // into a number.
    ASSERT_TRUE(m.setData(m.index(0, 4), QStringLiteral("135,50"), Qt::EditRole));
    WorkArea* prac = w->session().area(QStringLiteral("PRAC"));
    ASSERT_TRUE(prac->go(1));
    // 13550 divided by 100 at two decimals gives exactly 135.50, so the comparison does not pass
    // through a binary floating-point value.
    EXPECT_EQ(prac->value(u"CPRUH2")->number(), Decimal(13550).divide(100, 2));

    // The checks on the dialog run inside the hook. Without this flag the test would also pass if
    // the click on tisk opened no dialog.
    bool shown = false;
    ui::ScopedModalHook hook([&](QDialog& d) {
        auto* k = dynamic_cast<outputs::fmkonpru*>(&d);
        ASSERT_TRUE(k);
        shown = true;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Kontrola hodinových průměrů"));
        EXPECT_EQ(k->prac1()->text(), QStringLiteral("0"));
        EXPECT_EQ(k->prac2()->text(), QStringLiteral("9999999999"));
        EXPECT_EQ(k->qart()->value(), 1);
        EXPECT_EQ(k->rok()->text(), QStringLiteral("2025"));
        EXPECT_TRUE(k->rok()->isReadOnly());
        EXPECT_EQ(k->logic().vsichni, true);
        EXPECT_EQ(k->logic().prac2, 9999999999LL);
        // The hook has to close the dialog itself, because the click on tisk below waits until the
        // modal dialog ends.
        k->konec()->click();
    });
    w->tisk()->click();
    EXPECT_TRUE(shown);
}

TEST_F(AverageWindows, TheExportStartsWithTheYearAndTakesAChosenFolder)
{
    auto* w = open<outputs::fmexpdat>("FMEXPDAT");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->caption(), QStringLiteral("Export dat do XLS"));
    EXPECT_EQ(w->od()->value(), 202501);
    EXPECT_EQ(w->do_()->value(), 202503);
    EXPECT_TRUE(w->cil()->text().endsWith(QStringLiteral("/export.xlsx")));
    QString title;
    // The replaced callback answers in place of a folder dialog and keeps the title it was asked
    // with. It must be set before the click on zmenit.
    w->chooseFolder = [&](const QString& t) {
        title = t;
        return dir.path();
    };
    w->zmenit()->click();
    EXPECT_EQ(title, QStringLiteral("Vyber zařízení"));
    // Only the folder changes: the file name export.xlsx stays from the path the window opened
    // with.
    EXPECT_EQ(w->cil()->text(), dir.path() + QStringLiteral("/export.xlsx"));
    w->exportButton()->click();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Expot byl ukončen"));
    EXPECT_TRUE(QFileInfo::exists(dir.path() + QStringLiteral("/export.xlsx")));
}
