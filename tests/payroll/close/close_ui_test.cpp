// The day-count dialog, and a month of the demo company closed through the menu, returned and
// closed again.
#include "payroll/ui/close/fmuzavm.h"

#include "close_fixture.h"
#include "shell/demo/demo.h"
#include "shell/installation.h"
#include "shell/ui/program/program_table.h"
#include "ui_application.h"

#include "platform/ui/modal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace dufo::test {
namespace {

// dialogs is declared before app, so it is destroyed after app and the pointer set in SetUp stays
// valid for as long as app exists.
struct DayCountDialogTest : ::testing::Test {
    ui::ScriptedDialogs dialogs;
    AppState app;
    void SetUp() override
    {
        application();
        app.dialogs = &dialogs;
    }
};

TEST_F(DayCountDialogTest, ClosesOnlyOnValidCounts)
{
    // The third member chooses the title: false gives the month wording checked next, true the
    // year wording checked on the last line of the test.
    fmuzavm dialog(app, {Period(202504), {22, 2}, false});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Závěrka měsíce - doplnění údajů"));
    EXPECT_EQ(dialog.obdobi()->text(), QStringLiteral("Nové účetní období 2025/04"));
    EXPECT_EQ(dialog.counts(), (DayCounts{22, 2}));
    int shown = 0;
    // The lambda does the typing while run() has the dialog open, so it must be installed before
    // run() is called. It also has to end with a close that is accepted, as the checks after run()
    // expect a hidden dialog.
    ui::ScopedModalHook hook([&](QDialog& d) {
        ++shown;
        auto& f = static_cast<fmuzavm&>(d);
        // Both pairs are refused, and each refusal adds one message. The second pair is left in
        // the fields, so the Escape after the loop is judged on 20/20 and adds the third message.
        for (const auto& [dnum, dnus] : {std::pair{"24", "1"}, std::pair{"20", "20"}}) {
            f.dnum()->setText(QString::fromLatin1(dnum));
            f.dnus()->setText(QString::fromLatin1(dnus));
            QTest::mouseClick(f.ok(), Qt::LeftButton);
            EXPECT_TRUE(f.isVisible()) << dnum << "/" << dnus;
        }
        QTest::keyClick(&f, Qt::Key_Escape);  // Esc is OK too: still invalid
        EXPECT_TRUE(f.isVisible());
        f.dnum()->setText(QStringLiteral("21"));
        f.dnus()->setText(QStringLiteral("1"));
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    dialog.run();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.counts(), (DayCounts{21, 1}));
    // ASSERT rather than EXPECT, because the next line indexes the list. The three messages are
    // 24/1 by click, 20/20 by click and 20/20 by Escape; the accepted 21/1 adds none.
    ASSERT_EQ(dialogs.messages().size(), 3);
    EXPECT_EQ(dialogs.messages()[0].box.text, dayCountsError({24, 1}));
    EXPECT_EQ(fmuzavm(app, {Period(202501), {22, 1}, true}).windowTitle(), QStringLiteral("Uzávěrka roku - doplnění údajů"));
}

// The rows are taken by value, so the erasing works on a copy and the caller's rows keep their
// fields.
std::vector<StoredRow> without(std::vector<StoredRow> rows, std::initializer_list<const char*> fields)
{
    for (StoredRow& r : rows)
        for (const char* f : fields)
            r.erase(QString::fromLatin1(f));
    return rows;
}

// The period goes from 202511 to 202512, back to 202511 and forward again. The rows are read from
// disk after each close, and the two readings must agree.
TEST(DemoCompanyClose, ClosedReturnedAndClosedAgainStoresTheSameRows)
{
    application();
    QTemporaryDir dir;
    const QString start = dir.filePath(QStringLiteral("demo"));
    demo::DemoOptions options;
    options.employees = 30;
    QString error;
    ASSERT_TRUE(demo::ensureDemo(start, options, &error)) << error.toStdString();
    Answering answering;
    AppState app;
    app.dialogs = &answering;
    app.startFolder = start;
    // Both folder strings end in a slash because file names are appended to them directly below.
    app.ccfnas = Installation{start}.settingsFolder() + u'/';
    app.ccfcis = start + u'/' + demo::companyFolderName() + u'/';
    app.searchPath = {Installation{start}.workFolder(), app.ccfcis};
    app.obdobi = Period(options.period);

    MenuPrograms programs;
    addProgramActions(app, programs, nullptr);
    int dialogs = 0;
    ui::ScopedModalHook hook([&](QDialog& d) {
        ++dialogs;
        // The ASSERT leaves only this lambda, not the test. A dialog of another type is therefore
        // reported and counted but not clicked.
        auto* f = dynamic_cast<fmuzavm*>(&d);
        ASSERT_TRUE(f);
        QTest::mouseClick(f->ok(), Qt::LeftButton);
    });
    // What the close stores: ROKDATA, OPRAC and UCTO without its date column. The notional
    // gross of the snapshot counts the wage rows the run does not take (an hourly row without
    // hours), which the close does not store and the return therefore cannot bring back.
    auto stored = [&] {
        // The files are read anew at each call. The tuple order matters to the comparisons at the
        // end: 0 is ROKDATA, 1 is OPRAC, 2 is UCTO.
        return std::make_tuple(storedRows(app.ccfcis + QStringLiteral("ROKDATA.DBF")),
                               without(storedRows(app.ccfcis + QStringLiteral("OPRAC.DBF")),
                                       {"HRUBA", "FIKTZ_SP", "FIKTZ_ZP"}),
                               without(storedRows(app.ccfcis + QStringLiteral("UCTO.DBF")), {"DAT"}));
    };

    ASSERT_TRUE(runMenuProgram(app, QStringLiteral("puzav"), QString(), programs))
        << answering.texts().join(" | ").toStdString();
    EXPECT_EQ(app.obdobi.toInt(), 202512);
    const auto first = stored();
    // Without this check two closes that both stored nothing in ROKDATA would compare as equal.
    EXPECT_FALSE(std::get<0>(first).empty());
    ASSERT_TRUE(runMenuProgram(app, QStringLiteral("pvratm"), QString(), programs))
        << answering.texts().join(" | ").toStdString();
    EXPECT_EQ(app.obdobi.toInt(), 202511);
    // The return must empty OPRAC. This proves that the rows compared at the end were written by
    // the second close and are not left over from the first.
    EXPECT_TRUE(storedRows(app.ccfcis + QStringLiteral("OPRAC.DBF")).empty());
    ASSERT_TRUE(runMenuProgram(app, QStringLiteral("puzav"), QString(), programs));
    // The hook counts over all three program runs: close, return, close.
    EXPECT_EQ(dialogs, 3);
    const auto again = stored();
    EXPECT_TRUE(sameRows(std::get<0>(again), std::get<0>(first)));
    EXPECT_TRUE(sameRows(std::get<1>(again), std::get<1>(first)));
    EXPECT_TRUE(sameRows(std::get<2>(again), std::get<2>(first)));
}

}  // namespace
}  // namespace dufo::test
