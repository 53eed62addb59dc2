// The sick-note list on a generated company in 2025/03: one window of everyone and one per
// employee, the filter, deleting an item of an earlier period refused from the window, the
// imports closing an employee's list for the list of everyone, an item opened in its entry form,
// and the employee list's and the main toolbar's buttons that open the list and the averages.

#include "sickness/ui/fmnemdata.h"

#include "tests/sickness/ui/sick_windows.h"

#include "employees/ui/list/declarations.h"
#include "employees/ui/list/fmprac.h"
#include "forms/frm_admin.h"
#include "forms/ui/tlbhlavni.h"
#include "platform/table/engine/workarea.h"
#include "sickness/list/nemdata_list.h"
#include "sickness/ui/fmnem09.h"
#include "platform/ui/modal.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/grid/vq_grid.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::sickness;

namespace {

struct SickListWindow : test::SickWindows {
    void SetUp() override
    {
        SickWindows::SetUp();
        item(5, 202502, QDate(2025, 2, 20));
        item(5, 202503, QDate(2025, 2, 20));
        item(6, 202503, QDate(2025, 3, 3));
    }
    fmnemdata* open(const Value& ccis = Value()) { return SickWindows::open<fmnemdata>("FMNEMDATA", ccis); }
    static int rows(fmnemdata* w) { return w->grid()->gridModel().rowCount(); }
};

}  // namespace

TEST_F(SickListWindow, EveryonesListAndEachEmployeesAreWindowsOfTheirOwn)
{
    fmnemdata* all = open();
    ASSERT_TRUE(all);
    EXPECT_EQ(all->caption(), QStringLiteral("Dočasné prac. neschopnosti"));
    EXPECT_TRUE(all->jmeno()->text().isEmpty());
    EXPECT_TRUE(all->importDpnButton()->isVisibleTo(all));
    EXPECT_EQ(all->filtr()->currentText(), QStringLiteral("Aktuální"));
    EXPECT_EQ(rows(all), 2);  // the item of 2025/02 is hidden

    fmnemdata* hers = open(Value(Decimal(5)));
    ASSERT_TRUE(hers);
    EXPECT_NE(hers, all);
    EXPECT_EQ(hers->caption(), QStringLiteral("Dočasné prac. neschopnosti pracovníka 5"));
    EXPECT_EQ(hers->jmeno()->text(), QStringLiteral("Šťastná  Eva"));
    EXPECT_FALSE(hers->importDpnButton()->isVisibleTo(hers));
    EXPECT_TRUE(hers->importDpn25Button()->isVisibleTo(hers));
    EXPECT_EQ(rows(hers), 1);

    // asked again: brought forward
    EXPECT_EQ(open(Value(Decimal(5))), hers);
    EXPECT_TRUE(dialogs.waitTexts().contains(QStringLiteral("Formulář existuje.")));

    // "Vše" shows the earlier item too, "Aktuální" hides it again
    hers->filtr()->setCurrentIndex(1);
    emit hers->filtr()->activated(1);
    EXPECT_EQ(rows(hers), 2);
    hers->filtr()->setCurrentIndex(0);
    emit hers->filtr()->activated(0);
    EXPECT_EQ(rows(hers), 1);
}

TEST_F(SickListWindow, DeleteKeyOnAnEarlierItemIsRefused)
{
    fmnemdata* w = open(Value(Decimal(5)));
    ASSERT_TRUE(w);
    w->filtr()->setCurrentIndex(1);
    emit w->filtr()->activated(1);
    ASSERT_EQ(rows(w), 2);
    w->grid()->setCurrentIndex(w->grid()->gridModel().index(0, 0));
    ASSERT_EQ(w->list()->value(kPrecn)->number(), Decimal(1));
    QTest::keyClick(w->grid(), Qt::Key_Delete);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nemůžete mazat neschopnosti dřívějších období !"));
    EXPECT_EQ(rows(w), 2);
    EXPECT_FALSE(company.table("NEMDATA")->isDeleted(1).value());
}

TEST_F(SickListWindow, AnImportClosesTheEmployeesListForEveryones)
{
    fmnemdata* hers = open(Value(Decimal(5)));
    ASSERT_TRUE(hers);
    hers->importDpn25Button()->click();
    QApplication::processEvents();
    // the company has no folder of the notifications: the import says so and ends
    EXPECT_TRUE(dialogs.lastText().startsWith(QStringLiteral("Nemáte nastavenu cestu pro import oznámení DPN25")))
        << dialogs.lastText().toStdString();
    EXPECT_EQ(captions(), QStringList{QStringLiteral("Dočasné prac. neschopnosti")});
}

TEST_F(SickListWindow, EnterOpensTheItemInItsFormAndStornoLeavesTheList)
{
    fmnemdata* hers = open(Value(Decimal(5)));
    ASSERT_TRUE(hers);
    ASSERT_EQ(rows(hers), 1);
    int shown = 0;
    {
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto* f = dynamic_cast<fmnem09*>(&d);
            ASSERT_TRUE(f);
            ++shown;
            // the item of 2025/03 under the cursor (row 2 of NEMDATA)
            EXPECT_EQ(f->item().dobd, Decimal(202503));
            EXPECT_EQ(f->item().datod, QDate(2025, 2, 20));
            f->konec()->click();
        });
        QTest::keyClick(hers->grid(), Qt::Key_Return);
        QApplication::processEvents();
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(rows(hers), 1);
    EXPECT_EQ(hers->list()->value(kPrecn)->number(), Decimal(2));
}

TEST_F(SickListWindow, TheEmployeeListAndTheToolbarOpenTheSickNotesAndTheAverages)
{
    desktop->declare(employees::fmpracWindow());
    auto* prac = dynamic_cast<employees::fmprac*>(forms::frm_reg(*desktop, Value(QStringLiteral("FMPRAC"))));
    ASSERT_TRUE(prac);
    QApplication::processEvents();
    prac->grid()->setFocus();
    prac->button(QStringLiteral("Zadání průměrů pracovníka pro nemocenské"))->click();
    prac->button(QStringLiteral("Nemocenské dávky"))->click();
    desktop->toolbar()->nemoci->click();
    QApplication::processEvents();
    EXPECT_TRUE(captions().contains(QStringLiteral("Zadání podkladů pro půměry pracovníka 5")));
    EXPECT_TRUE(captions().contains(QStringLiteral("Dočasné prac. neschopnosti pracovníka 5")));
    EXPECT_TRUE(captions().contains(QStringLiteral("Dočasné prac. neschopnosti")));
}
