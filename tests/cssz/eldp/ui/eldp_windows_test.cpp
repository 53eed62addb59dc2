// The windows of the record sheets on a small company: the year overview hands the year and the
// range to the sheet list, which builds the sheets, refuses a wrong year and marks its sheets.
#include "cssz/eldp/eldp_rok.h"
#include "cssz/eldp/ui/declarations.h"
#include "cssz/eldp/ui/fmeldp.h"
#include "cssz/eldp/ui/fmeldz1.h"

#include "forms/desktop_fixture.h"
#include "forms/frm_admin.h"
#include "forms/ui/desktop.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace dufo;
using namespace dufo::test;

namespace {

// Sets up a small company whose employees fall on either side of the list's range and filter, then
// works through the year overview and the sheet list as a user would. Employee 7 has wages in
// March 2025, employee 8 has an ended employment and employee 200 lies above the range set in the
// first test. The tables are opened and filled before showDesktop brings up the windows. Answers
// are queued in dialogs ahead of the click that raises the question.
struct EldpWindows : DesktopFixture {
    void SetUp() override
    {
        DesktopFixture::SetUp();
        for (const char* t : {"PRAC_CSSZ", "ELDP", "ROKDATA"})
            ASSERT_TRUE(openTable(app, QString::fromLatin1(t), {.inCompanyFolder = true})) << t;
        put("PRAC", employee(7).with(u"CPRI", Value(QStringLiteral("Dvořák"))).with(u"CDATZ", Value(QDate(2025, 3, 15))));
        put("PRAC", employee(8).with(u"CPRI", Value(QStringLiteral("Bývalý"))).with(u"CVYR", Value(true)).with(u"CDATK", Value(QDate(2025, 6, 30))));
        put("PRAC", employee(200));
        put("ROKDATA", FieldRow()
                           .with(u"DOBD", Value(Decimal(202503)))
                           .with(u"DPRAC", Value(Decimal(7)))
                           .with(u"DSLM", Value(Decimal(495)))
                           .with(u"DCASTKA", Value(Decimal(30000))));
        showDesktop(cssz::eldpWindows(), QSize(1150, 650));
    }
};

}  // namespace

TEST_F(EldpWindows, OverviewOpensTheSheetListOfItsYearAndRange)
{
    auto* w = open<cssz::fmeldz1>(QStringLiteral("FMELDZ1"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->rokBox()->value(), 2025);
    EXPECT_EQ(w->prac1Box()->value(), 1);
    EXPECT_EQ(w->prac2Box()->value(), 99999);
    w->prac2Box()->setValue(100);
    // Cancel is answered first to check the question itself; the export is then started again with
    // Yes.
    dialogs.answerNext(ui::Answer::Cancel);
    w->exportButton()->click();
    EXPECT_EQ(dialogs.lastText(), u"Aktualizovat vyměřovací základy podle mzdových listů ?"_qs);

    dialogs.answerNext(ui::Answer::Yes);
    w->exportButton()->click();
    QApplication::processEvents();
    auto* list = dynamic_cast<cssz::fmeldp*>(forms::frm_reg(*desktop, Value(QStringLiteral("FMELDP")), Value(2025)));
    ASSERT_TRUE(list) << dialogs.lastText().toStdString();
    EXPECT_EQ(list->caption(), u"Evidenční listy 2025"_qs);
    // This test does not set aParam itself, so the 100 can only have come from the overview's box.
    EXPECT_EQ(list->prac2(), 100);
    EXPECT_EQ(desktop->forms().aParam, QList<Value>{Value(false)});
    // Employee 200 lies outside the range; the ended employment of 8 is not listed at first.
    EXPECT_EQ(list->seznam().radky().size(), 1);
    EXPECT_EQ(list->filtrBox()->currentText(), u"Aktuální"_qs);
    WorkArea* e = list->eldp();
    e->goTop();
    EXPECT_EQ(e->value(u"VYMZAK1")->number(), Decimal(30000));
    // The employment starts on 15 March: 17 days of March and 275 from April to December make 292.
    EXPECT_EQ(e->value(u"DNI1")->number(), Decimal(292));

    list->filtrBox()->setCurrentIndex(1);
    // This filter lets in the ended employment of employee 8, so the list grows from 1 row to 2.
    list->filtr(1);
    EXPECT_EQ(list->seznam().radky().size(), 2);
    dialogs.answerNext(ui::Answer::Yes);
    list->oznacButton()->click();
    EXPECT_EQ(dialogs.lastText(), u"Označit všechny pracovníky pro export ?"_qs);
    EXPECT_EQ(list->pocitadlo()->text(), u"2"_qs);
    // Going back to the first filter hides employee 8 and takes off the mark, so the counter drops
    // from 2 to 1.
    list->filtr(0);
    EXPECT_EQ(list->pocitadlo()->text(), u"1"_qs) << "the ended employment is unmarked";
}

TEST_F(EldpWindows, ListRefusesAYearBefore2004AndExportsNothingUnmarked)
{
    // aParam carries the year and the first and last employee number. It is filled again before
    // the second try below, since opening the list can leave other values in it, as the first test
    // shows.
    desktop->forms().aParam = {Value(2003), Value(1), Value(99999)};
    EXPECT_FALSE(forms::frm_reg(*desktop, Value(QStringLiteral("FMELDP")), Value(2003)));
    EXPECT_EQ(dialogs.lastText(), u"Chybný rok: 2003 (menší jak 2004)"_qs);
    EXPECT_EQ(dialogs.messages().last().box.caption, u"Chybně zadaný rok pro ELDP"_qs);

    desktop->forms().aParam = {Value(2025), Value(1), Value(99999)};
    auto* list = dynamic_cast<cssz::fmeldp*>(forms::frm_reg(*desktop, Value(QStringLiteral("FMELDP")), Value(2025)));
    ASSERT_TRUE(list);
    // No employee is marked yet, so the button ends in a message and no file name is asked for.
    list->exportButton()->click();
    EXPECT_EQ(dialogs.messages().last().box.caption, u"Není vybraný žádný pracovník"_qs);
    EXPECT_TRUE(dialogs.saveQuestions().isEmpty());
}
