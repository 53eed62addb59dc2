// The attendance import window on a small company: the preview, a DBF file read and saved into
// MESDATA (or the save declined), and the two settings dialogs writing only what they may.
#include "../../attendance/attendance_fixture.h"

#include "monthly/ui/attendance/fmimp_doch.h"
#include "monthly/ui/attendance/fmimp_doch1.h"
#include "monthly/ui/attendance/fmimp_doch2.h"
#include "platform/ui/modal.h"
#include "forms/ui/desktop.h"
#include "vq_class/ui/controls/vq_pageframe.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "monthly/ui/attendance/declarations.h"

#include "ui_application.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>

namespace dufo::test {
namespace {

using attendance::fmimp_doch;

// Drives the import window on a company of three employees and two monthly rows. The tests get the
// window from the registry call in open() and work it through its accessors. Dialogs are answered
// from inside by modal hooks, and questions by answers queued beforehand. A save needs a file read
// first: attendanceFile() builds one with command line tools and read() passes it to the file
// dialog. Results are checked both in the window's rows and in the tables.
struct ImportWindow : ::testing::Test, AttendanceCompany {
    std::unique_ptr<forms::Desktop> desktop;

    // The application comes first because Qt widgets cannot exist without it. Employee 3 has no
    // type, so the preview must leave him out. The monthly row 102 with 999 is there to be
    // replaced by the import, and the row 305 to survive it.
    void SetUp() override
    {
        test::application();
        makeAttendance();
        employee(1, "H", "200", 102, 103);
        employee(2, "M", "30000", 101, 0);
        employee(3, "", "0", 0, 0);
        monthly(1, 102, "999");
        monthly(2, 305, "50");
        desktop = std::make_unique<forms::Desktop>(app);
        desktop->declare(attendance::fmimp_dochWindow());
        desktop->mainWindow()->resize(1000, 700);
        desktop->mainWindow()->show();
        QApplication::processEvents();
    }
    void TearDown() override { desktop.reset(); }

    // The cast gives null when the registry returns no window of this type, so callers assert the
    // result before using it.
    fmimp_doch* open()
    {
        auto* w = dynamic_cast<fmimp_doch*>(forms::frm_reg(*desktop, Value(QStringLiteral("FMIMP_DOCH"))));
        QApplication::processEvents();
        return w;
    }
    QString attendanceFile()
    {
        const QString path = dir.filePath(QStringLiteral("dochazka.dbf"));
        QStringList create{path, QStringLiteral("-n"), QStringLiteral("CCIS"), QStringLiteral("10"), QStringLiteral("0")};
        for (const char* f : {"PLACENO", "D_ODPRAC", "D_DOVOL", "D_SVATEK", "HM_SVATEK2", "P_ODPOL", "P_NOCNI", "P_SOBOTA",
                              "P_NEDELE", "P_SVATEK", "HM_PPRESC", "HM_JNAHR", "STRAV_POC", "STRAV_ZAM", "STRAV_FIR",
                              "STRAV_POC1", "STRAV_ZAM1", "STRAV_FIR1", "OBED_KC"})
            create << QStringLiteral("-n") << QString::fromLatin1(f) << QStringLiteral("10") << QStringLiteral("2");
        // execute() waits for the program to end, so the file exists before dbfadd runs. It
        // returns a negative number when the tool cannot be started, which fails here as well.
        EXPECT_EQ(QProcess::execute(QStringLiteral("dbfcreate"), create), 0);
        QStringList row{path, QStringLiteral("1"), QStringLiteral("9600"), QStringLiteral("20")};  // 160 hours, 20 days
        // The list holds the path and one value for each of the 20 columns, CCIS and the 19 named
        // above. A column added there needs a higher limit here.
        while (row.size() < 21)
            row << QStringLiteral("0");
        EXPECT_EQ(QProcess::execute(QStringLiteral("dbfadd"), row), 0);
        return path;
    }
    // Reads `file` through the window's button, the file dialog answered.
    void read(fmimp_doch* w, const QString& file)
    {
        // The hook has to be in place before the click, which returns only after the file dialog
        // has closed.
        ui::ScopedModalHook hook([&](QDialog& d) {
            static_cast<QFileDialog&>(d).selectFile(file);
            d.done(QDialog::Accepted);
        });
        w->button(QStringLiteral("import"))->click();
    }
};

TEST_F(ImportWindow, PreviewThenAFileSavedIntoTheMonthlyRows)
{
    fmimp_doch* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Import dat z docházky"));
    EXPECT_EQ(w->pages()->tabText(1), QStringLiteral("Nastavení pracovníků"));
    EXPECT_FALSE(w->button(QStringLiteral("import"))->isHidden());
    EXPECT_TRUE(w->button(QStringLiteral("tolben"))->isHidden());
    EXPECT_EQ(rowTexts(w->rows()), (QStringList{"102/0/0/0/0/0", "101/0/0/0/0/0"}));  // types H and M only
    // The settings grid lists employee 3 too, as this is where his missing type could be set.
    EXPECT_EQ(w->grid2()->gridModel().rowCount(), 3);

    // With no file read, saving ends in a message.
    w->ulozit();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nejprve načtěte soubor docházky."));

    read(w, attendanceFile());
    ASSERT_TRUE(w->nacetl_doch()) << dialogs.lastText().toStdString();
    // The file counts time in minutes: 9600 / 60 = 160 hours, and 160 × 200 = 32000.
    EXPECT_EQ(rowText(w->rows().first()), QStringLiteral("102/20/160/200/32000/0"));

    // The answer is queued first because the question comes up inside ulozit().
    dialogs.answerNext(ui::Answer::No);
    w->ulozit();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Data nebyla uložena."));
    EXPECT_TRUE(mesdata().isEmpty());  // held exclusively from the reading to the save: no one else opens it

    dialogs.answerNext(ui::Answer::Yes);
    w->ulozit();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Data z docházky byla uložena do měsíčních dat."));
    QApplication::processEvents();
    // Employee 1's old 999 is gone, replaced under the same component 102. Employee 2 has no row
    // in the file, so his 305 stays and his preview row 101 adds nothing.
    EXPECT_EQ(mesdata(), (QStringList{"1/102/20/160/200/32000/0", "2/305/0/0/0/50/0"}));
}

TEST_F(ImportWindow, SettingsDialogsWriteOnlyAcceptedComponents)
{
    fmimp_doch* w = open();
    ASSERT_TRUE(w);
    w->pages()->setCurrentIndex(1);
    w->grid2()->recordSource()->goTop();  // employee 1
    // Fills the dialog the same way on each call; only the component and the closing button
    // differ, so a changed table can be traced to the button pressed.
    const auto edit = [&](const char* above, bool save) {
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto& e = static_cast<attendance::fmimp_doch1&>(d);
            EXPECT_EQ(e.windowTitle(), QStringLiteral("Oprava nastavení importu z docházky"));
            e.typ()->setCurrentIndex(2);
            e.castka()->setText(QStringLiteral("31000"));
            e.slozkaPres()->setText(QString::fromLatin1(above));
            (save ? e.ulozit() : e.zpet())->click();
        });
        w->oprava();
    };
    edit("150", false);  // back: nothing
    EXPECT_EQ(rowsOf("PRAC", "CCIS", 1, "DOCH_TYPM"), QList<Value>{Value(QStringLiteral("H"))});
    edit("500", true);  // a computed component is refused
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("Složku 500 nelze importovat")));
    // The refusal keeps the stored 103, so the 150 found later can come only from the accepted
    // edit.
    EXPECT_EQ(rowsOf("PRAC", "CCIS", 1, "DOCH_SLMP"), QList<Value>{num(103)});
    edit("150", true);
    EXPECT_EQ(rowsOf("PRAC", "CCIS", 1, "DOCH_TYPM"), QList<Value>{Value(QStringLiteral("M"))});
    EXPECT_EQ(rowsOf("PRAC", "CCIS", 1, "DOCH_SLMP"), QList<Value>{num(150)});
    // The grid's own record source must show the new value too, not just the table.
    EXPECT_EQ(w->grid2()->recordSource()->value(u"DOCH_SLMP").value_or(Value()).integer(), 150);

    {
        ui::ScopedModalHook hook([](QDialog& d) { static_cast<attendance::fmimp_doch2&>(d).zpet()->click(); });
        w->nastaveniSl();
    }
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nastavení nebylo uloženo."));
    {
        ui::ScopedModalHook hook([](QDialog& d) {
            auto& c = static_cast<attendance::fmimp_doch2&>(d);
            c.box(QStringLiteral("D_NOCNI"))->setText(QStringLiteral("302"));
            c.ulozit()->click();
        });
        w->nastaveniSl();
    }
    // The typed component lands in the DOD row of period 202501.
    EXPECT_EQ(rowsOf("DOD", "DOBDZ", 202501, "D_NOCNI"), QList<Value>{num(302)});
}

}  // namespace
}  // namespace dufo::test
