#include "grid_fixture.h"

#include "platform/ui/modal.h"
#include "forms/ui/buttons.h"
#include "vq_class/dochaz/profile_ini.h"
#include "vq_class/ui/dochaz/fmgrid.h"
#include "vq_class/ui/dochaz/vq_header.h"

#include <QFile>
#include <QTest>

using namespace dufo;
using dochaztest::GridFixture;

namespace {

// The application before any fixture of this binary makes its widgets.
[[maybe_unused]] auto* const kApplication = ::testing::AddGlobalTestEnvironment(new test::ApplicationEnvironment);

QStringList headers(const dochaz::vq_grid& g)
{
    QStringList out;
    for (int n = 0; n < g.columnCount(); ++n)
        out << g.headerText(n);
    return out;
}

// The text a cell shows.
QString drawn(dochaz::vq_grid& g, int row, int column)
{
    return g.cellText(g.model()->index(row, column));
}

}  // namespace

TEST_F(GridFixture, ColumnsFromTheDescription)
{
    openArea();
    makeGrid();
    ASSERT_EQ(grid->columnCount(), 4);
    EXPECT_TRUE(grid->xx_vq_header);
    // captions from the container (a field it lacks by its name); the tag columns sort
    EXPECT_EQ(headers(*grid), (QStringList{u"Číslo     "_qs, u"Příjmení     "_qs, u"Výplatní středisko"_qs, u"AKTIV"_qs}));
    EXPECT_TRUE(grid->header().section(0).bold);
    EXPECT_EQ(grid->header().section(1).foreground, QColor(0, 0, 255));
    EXPECT_FALSE(grid->header().section(2).bold);
    EXPECT_EQ(grid->info(2).background, QColor(255, 255, 128));  // not read-only
    EXPECT_FALSE(grid->info(0).background.isValid());

    // masks: N(3,0) has three nines and shows 400
    EXPECT_EQ(grid->mask(0), QString(10, u'9'));
    EXPECT_EQ(grid->mask(1), QString(30, u'X'));
    EXPECT_EQ(grid->mask(2), u"999"_qs);
    EXPECT_EQ(drawn(*grid, 2, 2), u"400"_qs);
    EXPECT_EQ(cell(0, 1), u"Novák"_qs);

    // what the export reads
    const QList<dochaz::GridColumn> cols = grid->exportColumns();
    ASSERT_EQ(cols.size(), 4);
    EXPECT_EQ(cols[1].number, 2);
    EXPECT_EQ(cols[1].order, 2);
    EXPECT_EQ(cols[1].caption, u"Příjmení"_qs);
    EXPECT_EQ(cols[1].source, u"PRAC.CPRI"_qs);
    EXPECT_EQ(cols[2].type, u'N');
    EXPECT_EQ(cols[2].fieldWidth, 3);
    EXPECT_EQ(cols[3].type, u'L');

    // a column added by name: caption through the form manager, the field's mask
    grid->pridej_sloupec(u"cstr"_qs, u"PRAC"_qs);
    ASSERT_EQ(grid->columnCount(), 5);
    EXPECT_EQ(grid->caption(4), u"Výplatní středisko"_qs);
    EXPECT_EQ(grid->mask(4), u"999"_qs);
    EXPECT_EQ(drawn(*grid, 2, 4), u"400"_qs);
    EXPECT_EQ(app.vq->datses, sessionId);
}

TEST_F(GridFixture, SortingTogglesTheDirectionAndMarksOneHeader)
{
    openArea();
    makeGrid();
    grid->reorder(u"CPRI"_qs, 1);
    EXPECT_EQ(area->order(), u"CPRI"_qs);
    EXPECT_FALSE(area->isDescending());
    EXPECT_EQ(cell(0, 1), u"Adámek"_qs);
    EXPECT_EQ(grid->headerText(1), u"< Příjmení     "_qs);
    EXPECT_EQ(grid->header().section(1).background, QColor(192, 192, 192));
    EXPECT_TRUE(grid->header().section(1).underline);

    grid->reorder(u"cpri"_qs, 1);
    EXPECT_TRUE(area->isDescending());
    EXPECT_EQ(cell(0, 1), u"Zelenka"_qs);
    EXPECT_EQ(grid->headerText(1), u"> Příjmení     "_qs);
    grid->reorder(u"CPRI"_qs, 1);
    EXPECT_FALSE(area->isDescending());

    // another tag: ascending, and only its header carries an indicator
    grid->reorder(u"CPRI"_qs, 1);
    grid->reorder(u"CCIS"_qs, 0);
    EXPECT_EQ(area->order(), u"CCIS"_qs);
    EXPECT_FALSE(grid->vq_order_desc);
    EXPECT_EQ(headers(*grid), (QStringList{u"< Číslo     "_qs, u"Příjmení     "_qs, u"Výplatní středisko"_qs, u"AKTIV"_qs}));
    EXPECT_EQ(grid->header().section(1).background, QColor(212, 208, 200));
    EXPECT_FALSE(grid->header().section(1).underline);
    EXPECT_EQ(grid->exportColumns()[0].caption, u"Číslo"_qs);

    // the current record stays current
    grid->setCurrentIndex(grid->model()->index(3, 0));
    const qint64 recno = area->recno();
    grid->reorder(u"CPRI"_qs, 1);
    EXPECT_EQ(area->recno(), recno);
    EXPECT_EQ(grid->vq_recno, recno);
}

TEST_F(GridFixture, OneRecordKeepsTheOrderButShowsTheIndicator)
{
    makeTable(1);
    openArea();
    makeGrid();
    grid->vq_order_desc = true;
    grid->reorder(u"CPRI"_qs, 1);
    EXPECT_TRUE(grid->vq_order.isEmpty());
    EXPECT_TRUE(area->order().isEmpty());
    EXPECT_EQ(grid->headerText(1), u"> Příjmení     "_qs);
}

TEST_F(GridFixture, LayoutIsKeptPerUser)
{
    openArea();
    makeGrid();
    const QString file = dochaz::profileFile(app);
    EXPECT_EQ(file, QDir(dir.path()).filePath(u"DATA/7.INI"_qs));
    grid->header().moveSection(2, 0);  // Středisko first
    grid->setColumnWidth(1, 210);
    grid->setColumnHidden(3, true);
    const QString value = grid->save();
    EXPECT_EQ(value.count(u'#'), 12);
    EXPECT_EQ(dochaz::readProfileEntry(file, u"fmtest"_qs, u"grid1"_qs), value);
    window.reset();

    // the same user: the layout is back (written once more when the window went)
    makeGrid();
    EXPECT_EQ(grid->header().logicalIndex(0), 2);
    EXPECT_EQ(grid->header().visualIndex(0), 1);
    EXPECT_EQ(grid->columnWidth(1), 210);
    EXPECT_TRUE(grid->isColumnHidden(3));
    EXPECT_EQ(grid->exportColumns()[2].order, 1);
    window.reset();

    // another user of the company: the window's own layout
    app.uz_cislo = 8;
    makeGrid();
    EXPECT_EQ(grid->header().logicalIndex(0), 0);
    EXPECT_EQ(grid->columnWidth(1), 150);
    EXPECT_FALSE(grid->isColumnHidden(3));
    window.reset();
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(u"DATA/8.INI"_qs)));

    // column changes forbidden: nothing read, nothing written
    app.uz_cislo = 9;
    makeGrid();
    grid->xx_zakaz_sloupcu = true;
    EXPECT_EQ(grid->save(), QString());
    window.reset();
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(u"DATA/9.INI"_qs)));
    app.uz_cislo = 7;
    app.vq->xx_vyvoj_pr = true;
    makeGrid();
    EXPECT_EQ(grid->header().logicalIndex(0), 0);
}

TEST_F(GridFixture, ChooserShowsAndHidesColumnsInTheCallersSession)
{
    openArea();
    makeGrid();
    grid->header().moveSection(3, 0);  // AKTIV first on screen
    area->go(4);
    grid->refresh();
    DataSession& s = *app.sessions->session(sessionId);
    const int selected = s.currentSlot();

    // everything unticked: the first column of the display order stays
    int shown = 0;
    {
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto* f = dynamic_cast<dochaz::fmgrid*>(&d);
            ASSERT_TRUE(f);
            ++shown;
            EXPECT_EQ(f->windowTitle(), u"Nastavení mřížky"_qs);
            WorkArea* rows = s.area(u"VQ_GRID"_qs);
            ASSERT_TRUE(rows);
            EXPECT_EQ(rows->recordCount(), 4u);
            rows->goTop();
            EXPECT_EQ(rows->value(u"POPIS")->text().trimmed(), u"AKTIV"_qs);
            EXPECT_EQ(rows->value(u"SLOUPEC")->number().toInt(), 4);
            for (bool ok = rows->goTop(); ok && !rows->eof(); ok = rows->skip(1))
                rows->replace(0, Value(false));
            f->potvrdit()->click();
        });
        grid->prave_tl(1);
    }
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(grid->isColumnHidden(3));
    for (int n = 0; n < 3; ++n)
        EXPECT_TRUE(grid->isColumnHidden(n)) << n;
    // the caller's session as it was, VQ_GRID left open there
    EXPECT_EQ(s.currentSlot(), selected);
    EXPECT_EQ(app.vq->datses, sessionId);
    EXPECT_EQ(area->recno(), 4);
    EXPECT_TRUE(s.area(u"VQ_GRID"_qs));

    // "all columns", then closed by the close box: nothing changes
    {
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto* f = dynamic_cast<dochaz::fmgrid*>(&d);
            f->vsechny()->click();
            WorkArea* rows = s.area(u"VQ_GRID"_qs);
            for (bool ok = rows->goTop(); ok && !rows->eof(); ok = rows->skip(1))
                EXPECT_TRUE(rows->value(0)->logical());
            d.close();
        });
        grid->prave_tl();
    }
    EXPECT_TRUE(grid->isColumnHidden(0));

    // "all columns" confirmed; a header right-click opens the chooser
    {
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto* f = dynamic_cast<dochaz::fmgrid*>(&d);
            f->vsechny()->click();
            f->potvrdit()->click();
        });
        emit grid->header().rightClicked(0);
    }
    for (int n = 0; n < 4; ++n)
        EXPECT_FALSE(grid->isColumnHidden(n)) << n;

    // forbidden: no dialog
    grid->xx_zakaz_sloupcu = true;
    shown = 0;
    ui::ScopedModalHook hook([&](QDialog& d) {
        ++shown;
        d.reject();
    });
    grid->prave_tl(0);
    EXPECT_EQ(shown, 0);
}
