// The benefit windows and their buttons are the attendance library's classes.

#include "employees/benefits/drawings.h"
#include "employees/ui/benefits/fmbenlimpr.h"
#include "employees/ui/benefits/fmbenprac.h"
#include "employees/ui/benefits/fmtiskben.h"
#include "employees/ui/list/fmprac.h"
#include "forms/ui/desktop.h"
#include "employees/ui/benefits/declarations.h"
#include "employees/ui/list/declarations.h"
#include "tests/employees/employees_fixture.h"
#include "vq_class/ui/dochaz/buttons.h"
#include "vq_class/ui/dochaz/windows.h"
#include "vq_class/vq_proc.h"

#include "ui_application.h"

#include <QApplication>
#include <QMainWindow>
#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::employees;

namespace {

// The captions of a window's library buttons, each with its picture.
QStringList libraryButtons(QWidget& w)
{
    QStringList out;
    // The search goes through nested containers as well. A button of some other class is not
    // found, so its caption would be missing from the lists compared below.
    for (auto* b : w.findChildren<dochaz::cmdbutton*>()) {
        EXPECT_FALSE(b->icon().isNull()) << b->text().toStdString();
        // This direction puts the picture to the left of the text.
        EXPECT_EQ(b->layoutDirection(), Qt::LeftToRight);
        out << b->text();
    }
    // Sorted, so the expected lists below are in text order and not in the order on the window;
    // the captions keep their leading space.
    out.sort();
    return out;
}

}  // namespace

TEST(BenefitLibrary, WindowsAndButtonsAreTheLibrarysClasses)
{
    test::application();
    test::EmployeeCompany company;
    company.make(2);
    AppState& app = company.app;
    EXPECT_TRUE(app.vq->session().closeAll());
    // Declared after company, the desktop is destroyed before the data its windows use.
    forms::Desktop desktop(app);
    desktop.declare(fmpracWindow());
    desktop.declare(fmbenlimprWindow());
    desktop.declare(fmtiskbenWindow());
    desktop.mainWindow()->show();

    // Gives null when no window was opened, which the checks below catch before the pointer is
    // used.
    const auto open = [&](const char* code) {
        auto* w = dynamic_cast<QWidget*>(forms::frm_reg(desktop, Value(QString::fromLatin1(code))));
        QApplication::processEvents();
        return w;
    };
    QWidget* limits = open("FMBENLIMPR");
    ASSERT_TRUE(dynamic_cast<dochaz::frmchild*>(limits));
    EXPECT_EQ(libraryButtons(*limits), (QStringList{u" Načíst benefity z minulého roku"_qs, u" Tiskové sestavy"_qs, u" Zobrazit"_qs}));
    QWidget* print = open("FMTISKBEN");
    ASSERT_TRUE(dynamic_cast<dochaz::frmchild*>(print));
    EXPECT_EQ(libraryButtons(*print), QStringList{u" Tisk"_qs});
    QWidget* list = open("FMPRAC");
    ASSERT_TRUE(list);
    EXPECT_EQ(libraryButtons(*list), QStringList{u" Benefit"_qs});

    // The dialog is given both variables, so they are declared before it and outlive it.
    benefits::Drawing drawing;
    bool saved = false;
    // The dialog is built but not run: its class and buttons can be checked without a modal loop.
    fmbenprac entry(app, drawing, saved);
    EXPECT_TRUE(dynamic_cast<dochaz::frmmodal*>(&entry));
    EXPECT_EQ(libraryButtons(entry), (QStringList{u" Konec bez uložení"_qs, u" Uložení"_qs}));
}
