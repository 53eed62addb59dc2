// The statistics window on a small company: what it starts with, the twelve-month spinner across
// years, the inputs shared by two pages, and a button that reaches its statistic.

#include "outputs/statistics/ui/fmstatis.h"

#include "forms/desktop_fixture.h"
#include "outputs/statistics/statis.h"
#include "outputs/statistics/ui/declarations.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "vq_class/ui/controls/period_controls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

using namespace dufo;
using namespace dufo::test;

namespace {

struct StatisWindow : DesktopFixture {
    void SetUp() override
    {
        DesktopFixture::SetUp();
        showDesktop({outputs::fmstatisWindow()}, QSize(900, 650));
    }
    outputs::fmstatis* open() { return DesktopFixture::open<outputs::fmstatis>(QStringLiteral("FMSTATIS")); }
};

}  // namespace

TEST_F(StatisWindow, OpensOnTheMonthBeforeTheCurrentPeriod)
{
    auto* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->caption(), QStringLiteral("Statistiky"));
    QTabWidget* pages = w->pages();
    ASSERT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->tabText(0), QStringLiteral("Interval období"));
    EXPECT_EQ(pages->tabText(2), QStringLiteral("12 měsíců"));
    auto* interval = w->findChild<vq_2obdobi*>();
    ASSERT_TRUE(interval);
    EXPECT_EQ(interval->vq_obdobi1->value(), 202502);
    EXPECT_EQ(interval->vq_obdobi2->maximum(), 202502);  // nothing later can be typed
    auto* obd3 = w->findChild<outputs::obdobi12*>();
    ASSERT_TRUE(obd3);
    EXPECT_EQ(obd3->value(), 202501);
    obd3->stepBy(-1);
    EXPECT_EQ(obd3->value(), 202412);
    obd3->stepBy(1);
    EXPECT_EQ(obd3->value(), 202501);
    auto* sestavy = w->findChild<QComboBox*>(QStringLiteral("sestavy"));
    ASSERT_TRUE(sestavy);
    EXPECT_EQ(sestavy->count(), 1);
    EXPECT_EQ(sestavy->itemText(0), QStringLiteral("Žádné údaje"));
    for (const char* name : {"odvody_celkem", "odvody_celkem_xls", "prum_poc2", "poc_prac", "prum_poc", "slozka3_xls",
                             "dovol", "dovol22_xls", "dovol_v_kc"})
        EXPECT_TRUE(w->button(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(w->button(QStringLiteral("prum_poc2_xls")));  // the headcounts print only
    EXPECT_EQ(w->button(QStringLiteral("odvody_celkem_xls"))->toolTip(),
              QStringLiteral("Export přehledu odvodů po pracovnících za vybrané období celkem do XLS"));
}

// The range typed on "Rok" stands on "12 měsíců" when that page is activated; the overtime
// button runs its statistic, which stops on the empty overtime list.
TEST_F(StatisWindow, PagesShareTheRangeAndAButtonRunsItsStatistic)
{
    auto* w = open();
    ASSERT_TRUE(w);
    w->pages()->setCurrentIndex(1);
    auto boxes = w->pages()->widget(1)->findChildren<pickers::MaskBox*>();
    ASSERT_EQ(boxes.size(), 2);
    boxes[0]->setText(QStringLiteral("5"));
    boxes[1]->setText(QStringLiteral("1234567890"));
    w->pages()->setCurrentIndex(2);
    EXPECT_EQ(w->logic().prac2, 1234567890LL);
    auto mesice = w->pages()->widget(2)->findChildren<pickers::MaskBox*>();
    ASSERT_EQ(mesice.size(), 2);
    EXPECT_EQ(mesice[0]->text(), QStringLiteral("5"));
    EXPECT_EQ(mesice[1]->text(), QStringLiteral("1234567890"));

    dialogs.clear();
    w->button(QStringLiteral("presc"))->click();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nejsou vyplněny údaje o přesčasech v informacích o firmě!"));
}
