// The page "Ost. údaje (ONZ)" on a demo employee: its values reach the buffered rows, a notice
// takes what the page shows, and a notice built from edits that the card then drops is removed
// while one built from saved values stays.

#include "employees/ui/card_fixture.h"

#include "employees/ui/registration/page_onz.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using namespace dufo;
using namespace dufo::employees;

namespace {
using OnzPage = test::CardFixture;
}

TEST_F(OnzPage, NoticesFromSavedAndDroppedEdits)
{
    CardContext& c = card();
    page_onz page(c);
    page.inputdat = [](const QString&, const QDate& preset) { return preset; };
    page.load();
    EXPECT_EQ(page.button(3)->toolTip(), QStringLiteral("Přidá zZMĚNU do rozpracovaného hlášení"));
    EXPECT_EQ(page.button(1)->focusPolicy(), Qt::NoFocus);

    // saved values: the notice stays when a later edit is dropped
    WorkArea* prac = area("PRAC");
    WorkArea* cssz = area("PRAC_CSSZ");
    ASSERT_TRUE(prac->write());
    ASSERT_TRUE(cssz->write());
    page.button(1)->click();
    Table& notices = area("CSSZP")->table();
    ASSERT_EQ(notices.recordCount(), 1u);
    EXPECT_TRUE(dialogs.lastText().startsWith(QStringLiteral("Hlášení bylo uloženo do dávky č.: 1")));
    page.afterSave(false);
    EXPECT_FALSE(notices.isDeleted(1).value_or(true));

    // the batch leaves preparation; a change typed on the page goes into the next notice
    Table& batches = area("CSSZ")->table();
    ASSERT_TRUE(batches.replace(1, {{batches.fieldIndex(u"STAV"), Value(Decimal(1))}}));
    auto* per = page.findChild<QLineEdit*>(QStringLiteral("JB_PER"));
    ASSERT_TRUE(per);
    per->clear();
    QTest::keyClicks(per, QStringLiteral("sk"));
    page.button(3)->click();
    ASSERT_EQ(notices.recordCount(), 2u);
    EXPECT_EQ(notices.value(2, notices.fieldIndex(u"JB_PER")).value_or(Value()).text(), QStringLiteral("SK"));
    EXPECT_EQ(notices.value(2, notices.fieldIndex(u"DAVKA")).value_or(Value()).number(), Decimal(2));
    EXPECT_EQ(notices.value(2, notices.fieldIndex(u"FRO")).value_or(Value()).date(), app.uz_datum);
    cssz->revert();
    page.afterSave(false);
    EXPECT_TRUE(notices.isDeleted(2).value_or(false));
    EXPECT_FALSE(notices.isDeleted(1).value_or(true));
}

TEST_F(OnzPage, ValuesIntoTheBufferedRows)
{
    CardContext& c = card();
    ASSERT_TRUE(area("PRAC_CSSZ")->replace(u"JB_DAY", Value(*Decimal::parse(u"2.5"))));
    page_onz page(c);
    page.load();
    picture(page, "page_onz");
    auto* stav = page.findChild<QComboBox*>(QStringLiteral("CSTAV"));
    ASSERT_TRUE(stav);
    EXPECT_EQ(stav->count(), 9);
    stav->setCurrentText(QStringLiteral("vdova"));
    auto* day = page.findChild<QLineEdit*>(QStringLiteral("JB_DAY"));
    EXPECT_EQ(day->text(), QStringLiteral("2,50")) << "a decimal comma";
    day->clear();
    QTest::keyClicks(day, QStringLiteral("4,5"));
    auto* ona = page.findChild<QLineEdit*>(QStringLiteral("CLN_ONA"));
    EXPECT_EQ(ona->maxLength(), 60);
    page.beforeSave();
    EXPECT_EQ(text(area("PRAC"), "CSTAV"), QStringLiteral("vdova"));
    EXPECT_EQ(area("PRAC_CSSZ")->value(QStringLiteral("JB_DAY")).value_or(Value()).number(), *Decimal::parse(u"4.5"));
    EXPECT_TRUE(area("PRAC_CSSZ")->hasChanges());
}
