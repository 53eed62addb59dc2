/*
 * Provides a PRAC table on disk, a session with it open and a grid in a window, built in steps
 * that the tests call themselves. SetUp only prepares the application state and writes five rows.
 * A test may call makeTable() again with another count before openArea(), and makeGrid() comes
 * after openArea(). After window.reset() makeGrid() can be called again over the same area, which
 * shows what a closed window left in the saved layout.
 */
#pragma once
// A small PRAC for the attendance grid: CCIS N(10), CPRI C(30), CSTR N(3), AKTIV L with the
// tags CCIS and CPRI; the grid of the window "fmtest" built from laDATA over it.

#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/dochaz/vq_grid.h"
#include "vq_class/vq_proc.h"

#include "ui_application.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace dochaztest {

using namespace dufo;

struct GridFixture : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    int sessionId = 0;
    WorkArea* area = nullptr;
    std::unique_ptr<QWidget> window;
    // Owned by window: it dangles after window.reset() until makeGrid() sets it again.
    dochaz::vq_grid* grid = nullptr;

    void SetUp() override
    {
        test::application();
        app.dialogs = &dialogs;
        app.startFolder = dir.path();
        app.searchPath = {dir.path()};
        // The company folder and the user number together name the layout file, DATA/7.INI, so the
        // folder is created below.
        app.ccfcis = QStringLiteral("DATA\\");
        app.uz_cislo = 7;
        QDir(dir.path()).mkpath(QStringLiteral("DATA"));
        makeTable(5);
    }
    void TearDown() override { window.reset(); }

    void makeTable(int rows)
    {
        const QString path = QDir(dir.path()).filePath(QStringLiteral("prac.dbf"));
        TableCreateOptions o;
        o.replace = true;
        o.tags = {{QStringLiteral("CCIS"), QStringLiteral("ccis"), {}}, {QStringLiteral("CPRI"), QStringLiteral("cpri"), {}}};
        auto t = Table::create(path,
                               {{QStringLiteral("CCIS"), 'N', 10, 0},
                                {QStringLiteral("CPRI"), 'C', 30, 0},
                                {QStringLiteral("CSTR"), 'N', 3, 0},
                                {QStringLiteral("AKTIV"), 'L', 1, 0}},
                               o);
        ASSERT_TRUE(t);
        const char* names[] = {"Novák", "Beneš", "Čermák", "Adámek", "Zelenka"};
        for (int i = 1; i <= rows; ++i)
            ASSERT_TRUE(t->append({{0, Value(i)}, {1, Value(QString::fromUtf8(names[(i - 1) % 5]))},
                                   {2, Value(i == 3 ? 400 : i * 10)}, {3, Value(i % 2 == 1)}}));
        ASSERT_TRUE(t->close());
    }

    void openArea()
    {
        DataSession& s = app.sessions->create(SessionSettings::window());
        sessionId = s.id();
        app.shared_datasession = sessionId;
        // The new session is made the working one before use(), so that PRAC opens in it.
        ASSERT_TRUE(app.vq->nastavds(Value(sessionId)));
        ASSERT_TRUE(app.vq->use(QStringLiteral("PRAC"), QStringLiteral("PRAC")));
        area = s.area(QStringLiteral("PRAC"));
        area->goTop();
    }

    // The grid of fmtest: Číslo, Příjmení, Středisko, AKTIV.
    void makeGrid()
    {
        window = std::make_unique<QWidget>();
        window->setObjectName(QStringLiteral("fmtest"));
        window->resize(520, 300);
        grid = new dochaz::vq_grid(app, window.get());
        // The names of the window and the grid are the section and key under which the layout is
        // saved.
        grid->setObjectName(QStringLiteral("grid1"));
        grid->move(6, 6);
        // The false makes CSTR the one column that is not read-only.
        grid->laDATA = {{QStringLiteral("CCIS"), QStringLiteral("PRAC"), 60},
                        {QStringLiteral("CPRI"), QStringLiteral("PRAC"), 150},
                        {QStringLiteral("CSTR"), QStringLiteral("PRAC"), 70, false},
                        {QStringLiteral("AKTIV"), QStringLiteral("PRAC"), 50}};
        grid->nastav_data(QStringLiteral("PRAC"));
        grid->Init();
        grid->frm_resize();
        window->show();
        QApplication::processEvents();
    }

    // Takes the column's original index, so moved columns do not change the result; a cell outside
    // the model gives an empty string.
    QString cell(int row, int column) { return grid->model()->index(row, column).data().toString(); }
};

}  // namespace dochaztest
