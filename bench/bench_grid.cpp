// Grid benchmark: a table of 100,000 rows shown in a grid offscreen. Prints the time to open the
// grid, to scroll to the end (scrollToBottom and paint) and back, to jump to the middle, and to
// reorder by a column.
//
//   bench_grid [--rows N] [--deleted K]   (--deleted K: every K-th row deleted, hidden by the session)
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "vq_class/ui/grid/icolumn.h"
#include "vq_class/ui/grid/vq_grid.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <cstdlib>

using namespace dufo;

namespace {

// Makes the table with records numbered from 1 and closes it, so that main can open it through a
// session. The first failed append or delete ends it with false. A deletedEvery of 0 or less
// deletes nothing.
bool makeTable(const QString& path, int rows, int deletedEvery)
{
    const QList<FieldDef> fields = {{QStringLiteral("CPRI"), 'N', 6, 0},
                                    {QStringLiteral("PRIJMENI"), 'C', 20, 0},
                                    {QStringLiteral("JMENO"), 'C', 15, 0},
                                    {QStringLiteral("CSTR"), 'N', 4, 0},
                                    {QStringLiteral("AKTIV"), 'L', 0, 0},
                                    {QStringLiteral("MZDA"), 'N', 10, 2}};
    TableCreateOptions o;
    // Both tags are needed later: CPRI is the order the table is opened with, PRIJMENI serves the
    // reorder by surname.
    o.tags = {{QStringLiteral("CPRI"), QStringLiteral("CPRI")},
              {QStringLiteral("PRIJMENI"), QStringLiteral("PRIJMENI")}};
    auto t = Table::create(path, fields, o);
    if (!t)
        return false;
    const char* names[] = {"Novák", "Svoboda", "Novotný", "Dvořák", "Černý", "Procházka", "Kučera",
                           "Veselý", "Horák", "Němec", "Pokorný", "Marek", "Pospíšil", "Hájek"};
    for (int i = 1; i <= rows; ++i) {
        // 7919 leaves 9 when divided by 14, and 9 shares no factor with 14, so 14 rows in sequence
        // take 14 different surnames. Row 1 gets names[9], "Němec 1". Neighbouring records
        // therefore lie far apart in surname order.
        FieldValues v = {{0, Value(i)},
                         {1, Value(QStringLiteral("%1 %2").arg(QString::fromUtf8(names[(i * 7919) % 14])).arg(i % 997))},
                         {2, Value(QStringLiteral("Jan"))},
                         {3, Value(i % 50)},
                         {4, Value(i % 3 != 0)},
                         {5, Value(Decimal(20000 + i % 5000))}};
        auto r = t->append(v);
        // The append result holds the record number that setDeleted needs, so it is tested first.
        // The test for deletedEvery > 0 must stand before the modulo, which would otherwise divide
        // by zero. With --deleted 3, records 3, 6, 9 and so on are deleted.
        if (!r || (deletedEvery > 0 && i % deletedEvery == 0 && !t->setDeleted(*r, true)))
            return false;
    }
    return t->close();
}

// Reads the timer without restarting it; each measurement needs its own restart beforehand.
double ms(QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// Pending events are handled first, so that layout and scrolling are settled, and repaint then
// draws at once instead of queueing a paint. Without both, part of the work would fall outside the
// measured time.
void paint(vq_grid& grid)
{
    QApplication::processEvents();
    grid.viewport()->repaint();
}

}  // namespace

int main(int argc, char** argv)
{
    int rows = 100000, deletedEvery = 0;
    // An option takes the next argument as its value and skips over it. An option standing last
    // without a value is ignored.
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--rows") && i + 1 < argc)
            rows = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--deleted") && i + 1 < argc)
            deletedEvery = std::atoi(argv[++i]);
    }
    // Qt reads the platform when QApplication is constructed, so this must come before it. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));

    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("prac.dbf"));
    QElapsedTimer t;
    t.start();
    if (!makeTable(path, rows, deletedEvery)) {
        std::fprintf(stderr, "bench_grid: the table could not be made\n");
        return 1;
    }
    std::printf("table of %d rows made in %.1f ms%s\n", rows, ms(t),
                deletedEvery ? " (with deleted rows)" : "");

    // Declared before the window, so on return the window and its grid are destroyed first, while
    // the record source still exists.
    DataSessions sessions;
    DataSession& s = sessions.create(SessionSettings::window());
    UseOptions o;
    o.alias = QStringLiteral("PRAC");
    o.order = QStringLiteral("CPRI");
    WorkArea* area = s.use(path, o);
    if (!area) {
        std::fprintf(stderr, "bench_grid: %s\n", qPrintable(s.lastError()));
        return 1;
    }
    area->goTop();

    QWidget window;
    window.resize(640, 480);
    t.restart();
    // The window is the parent and deletes the grid.
    auto* grid = new vq_grid(nullptr, &window);
    grid->move(6, 6);
    grid->setRecordSource(area);
    grid->setColumnCount(5);
    icolumn col;
    col.grid = grid;
    col.nastav(1, "prac.cpri", QStringLiteral("Číslo"), 60, 3, true, true);
    col.nastav(2, "prac.prijmeni", QStringLiteral("Příjmení"), 180, 0, true, true);
    col.nastav(3, "prac.cstr", QStringLiteral("Středisko"), 70, 3, true, true);
    col.nastav(4, "prac.aktiv", QStringLiteral("Aktivní"), 60, 2, true, true);
    col.nastav(5, "prac.mzda", QStringLiteral("Mzda"), 90, 3, true, true);
    grid->frm_resize();
    window.show();
    paint(*grid);
    std::printf("open grid and first paint      %9.2f ms  (rows shown: %d)\n", ms(t),
                grid->model()->rowCount());

    t.restart();
    grid->scrollToBottom();
    paint(*grid);
    paint(*grid);  // a count that became exact adjusts the rows once
    // The first paints may have changed the number of rows and with it the end of the scroll
    // range, so the grid is sent to the end once more before the time is read.
    grid->scrollToBottom();
    paint(*grid);
    std::printf("scroll to the end and paint    %9.2f ms  (rows: %d)\n", ms(t), grid->model()->rowCount());

    t.restart();
    grid->scrollToTop();
    paint(*grid);
    std::printf("scroll back to the top         %9.2f ms\n", ms(t));

    t.restart();
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum() / 2);
    paint(*grid);
    std::printf("jump to the middle and paint   %9.2f ms\n", ms(t));

    t.restart();
    grid->scrollToBottom();
    paint(*grid);
    std::printf("scroll to the end again        %9.2f ms\n", ms(t));

    grid->scrollToTop();
    // Makes the fourth row current before the timer restarts, so that the reorder has a chosen
    // record; the last line printed tells which record is current afterwards and on which screen
    // row.
    grid->setCurrentIndex(grid->model()->index(3, 0));
    paint(*grid);
    t.restart();
    grid->reorder(1, true);
    paint(*grid);
    std::printf("reorder by surname and paint   %9.2f ms  (record %lld on screen row %d)\n", ms(t),
                static_cast<long long>(area->recno()), grid->relativeRow());
    return 0;
}
