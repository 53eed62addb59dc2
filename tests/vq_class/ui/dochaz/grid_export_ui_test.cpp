// The attendance grid's export as its window calls it: what the grid shows now, in the order
// and with the columns the user left it.

#include "platform/table/engine/session.h"
#include "platform/ui/modal.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/dochaz/grid_export_ui.h"
#include "vq_class/ui/dochaz/vq_grid.h"
#include "vq_class/vq_proc.h"

#include "ui_application.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace dufo;

namespace {

// Holds a three-row PRAC cursor, a captioned window and a grid over them. The grid belongs to the
// window, so the pointer is valid only until TearDown resets it, which happens while app still
// exists.
struct GridExportWindow : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    std::unique_ptr<QWidget> window;
    dochaz::vq_grid* grid = nullptr;
    WorkArea* prac = nullptr;

    void SetUp() override
    {
        test::application();
        app.dialogs = &dialogs;
        DataSession& s = app.sessions->create(SessionSettings::window());
        // The grid finds its data through this session number, so it is set before the grid is
        // made.
        app.shared_datasession = s.id();
        prac = s.createCursor(QStringLiteral("PRAC"), {{"CCIS", 'N', 10, 0}, {"CPRI", 'C', 30, 0}, {"MZDA", 'N', 10, 2}});
        ASSERT_NE(prac, nullptr);
        const char* names[] = {"Novák", "Beneš", "Čermák"};
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(prac->append({{0, Value(i + 1)}, {1, Value(QString::fromUtf8(names[i]))},
                                      {2, Value(Decimal(1000 * (i + 1)) + *Decimal::parse(u"0.25"))}}));
        // Hides Beneš, who must then be missing from the exported files.
        ASSERT_TRUE(prac->setFilter(QStringLiteral("CCIS <> 2")));

        window = std::make_unique<QWidget>();
        window->setObjectName(QStringLiteral("fmtest"));
        // The & and the accented letter test the escaping and encoding of the HTML title.
        window->setWindowTitle(QStringLiteral("Mzdy & odměny"));
        window->resize(480, 240);
        grid = new dochaz::vq_grid(app, window.get());
        grid->xx_zakaz_sloupcu = true;  // no saved layout in this test
        grid->laDATA = {{QStringLiteral("CCIS"), QStringLiteral("PRAC"), 60, true, std::nullopt, {}, {}, QStringLiteral("Číslo")},
                        {QStringLiteral("CPRI"), QStringLiteral("PRAC"), 150, true, std::nullopt, {}, {}, QStringLiteral("Příjmení")},
                        {QStringLiteral("MZDA"), QStringLiteral("PRAC"), 80, true, std::nullopt, {}, {}, QStringLiteral("Mzda")}};
        // The columns are built from laDATA, which therefore has to be filled first.
        grid->nastav_data(QStringLiteral("PRAC"));
        window->show();
        QApplication::processEvents();
    }
    void TearDown() override { window.reset(); }

    // An unreadable file gives an empty string, so the comparison with the expected text fails.
    QString read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

}  // namespace

TEST_F(GridExportWindow, WritesTheShownColumnsInDisplayOrderUnderTheFilter)
{
    ASSERT_EQ(grid->columnCount(), 3);
    grid->horizontalHeader()->moveSection(2, 0);  // Mzda first
    // Hiding goes by the column's original index, which moving does not change: 0 is still CCIS.
    // In nahrada columns count from 1, so 2 is CPRI, whose values are exported in capitals.
    grid->setColumnHidden(0, true);               // Číslo hidden
    grid->nahrada = {{2, Value(QStringLiteral("UPPER(CPRI)"))}};

    const QString file = dir.filePath(QStringLiteral("mzdy.txt"));
    QStringList types;
    // The callback stands in for the save dialog: it notes the offered types and returns the path.
    // The .txt name gives tab-separated text although XLSX is the first type.
    const dochaz::ExportOutcome r = dochaz::export_(app, *grid, [&](const QString&, const QString&, const QStringList& t) {
        types = t;
        return file;
    });
    ASSERT_TRUE(r.written);
    EXPECT_EQ(types.first(), QStringLiteral("XLSX"));
    // Mzda comes first, Číslo is absent, and there is no heading line.
    EXPECT_EQ(read(file), QStringLiteral("1000,25\tNOVÁK\r\n3000,25\tČERMÁK\r\n"));

    // the HTML is titled with the window's caption, escaped; the save dialog by default
    const QString html = dir.filePath(QStringLiteral("mzdy.html"));
    {
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto& box = dynamic_cast<QFileDialog&>(d);
            box.selectFile(html);
            // accept() is protected in QFileDialog but public in QDialog, hence the cast.
            static_cast<QDialog&>(box).accept();
        });
        ASSERT_TRUE(dochaz::export_(app, *grid).written);
    }
    EXPECT_TRUE(read(html).contains(QStringLiteral("<title>Mzdy &amp; odměny</title>")));
    EXPECT_TRUE(read(html).contains(QStringLiteral("<td>Mzda</td> <td>Příjmení</td> ")));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Export byl uložen do souboru:") + html);
}
