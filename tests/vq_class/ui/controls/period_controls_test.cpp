// The year and period spinners and the pair, driven by keys and steps.
#include "gui.h"

#include "vq_class/ui/controls/period_controls.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace dufo;

namespace {

struct Spinners : ::testing::Test {
    QApplication& qapp = test::application();
    QWidget form;
    QVBoxLayout* layout = new QVBoxLayout(&form);
    void show()
    {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    // Types into a spinner as a user would: the whole text replaced.
    static void type(QAbstractSpinBox* s, const QString& text)
    {
        s->setFocus();
        QTest::keyClick(s, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(s, text);
    }
};

}  // namespace

TEST_F(Spinners, YearArrowsMoveTheFocusAndStepOnlyWithShiftOrCtrl)
{
    auto* before = new QLineEdit;
    auto* r = new rok;
    auto* after = new QLineEdit;
    for (QWidget* w : {static_cast<QWidget*>(before), static_cast<QWidget*>(r), static_cast<QWidget*>(after)})
        layout->addWidget(w);
    show();
    r->setValue(2024);
    r->setFocus();
    QTest::keyClick(r, Qt::Key_Down);
    EXPECT_TRUE(after->hasFocus());
    EXPECT_EQ(r->value(), 2024);
    r->setFocus();
    QTest::keyClick(r, Qt::Key_Up);
    EXPECT_TRUE(before->hasFocus());
    r->setFocus();
    QTest::keyClick(r, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(r->value(), 2023);
    QTest::keyClick(r, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(r, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(r->value(), 2025);
    r->setValue(1990);
    QTest::keyClick(r, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(r->value(), 1990);
}

TEST_F(Spinners, PlainPeriodStepsByOneShownAsYearSlashMonth)
{
    auto* p = new obdobi;
    layout->addWidget(p);
    show();
    p->setValue(202512);
    EXPECT_EQ(p->text(), QStringLiteral("2025/12"));
    p->stepBy(1);
    EXPECT_EQ(p->value(), 202513);
    p->setValue(199001);
    p->stepBy(-1);
    EXPECT_EQ(p->value(), 199001);
    type(p, QStringLiteral("2024/07"));
    QTest::keyClick(p, Qt::Key_Return);
    EXPECT_EQ(p->value(), 202407);
}

TEST_F(Spinners, MonthPeriodStepsFromItsWorkingValueAcrossYears)
{
    auto* before = new QLineEdit;
    auto* p = new vq_obdobi;
    layout->addWidget(before);
    layout->addWidget(p);
    show();
    p->setValue(202412);
    p->setFocus();
    QTest::keyClick(p, Qt::Key_Up);
    EXPECT_EQ(p->value(), 202501);
    QTest::keyClick(p, Qt::Key_Down);
    EXPECT_EQ(p->value(), 202412);

    // Typed after the control got the focus: the step starts from hodnota (202412), not 202407.
    type(p, QStringLiteral("202407"));
    QTest::keyClick(p, Qt::Key_Up);
    EXPECT_EQ(p->value(), 202501);

    // Typed before it gets the focus: 202413 steps down to 202412, month 00 up to January.
    before->setFocus();
    p->setValue(202413);
    p->setFocus();
    QTest::keyClick(p, Qt::Key_Down);
    EXPECT_EQ(p->value(), 202412);
    before->setFocus();
    p->setValue(202400);
    p->setFocus();
    QTest::keyClick(p, Qt::Key_Up);
    EXPECT_EQ(p->value(), 202401);
}

TEST_F(Spinners, PairMovesTheOtherPeriodAlong)
{
    auto* pair = new vq_2obdobi;
    auto* other = new QLineEdit;
    layout->addWidget(other);
    layout->addWidget(pair);
    pair->vq_obdobi1->setValue(202411);
    pair->vq_obdobi2->setValue(202412);
    show();
    EXPECT_EQ(pair->label->text(), QStringLiteral("-"));

    // Stepping the first past the last moves the last along at each step.
    pair->vq_obdobi1->setFocus();
    QTest::keyClick(pair->vq_obdobi1, Qt::Key_Up);
    QTest::keyClick(pair->vq_obdobi1, Qt::Key_Up);
    EXPECT_EQ(pair->vq_obdobi1->value(), 202501);
    EXPECT_EQ(pair->vq_obdobi2->value(), 202501);
    QTest::keyClick(pair->vq_obdobi1, Qt::Key_Up);
    EXPECT_EQ(pair->vq_obdobi2->value(), 202502);

    // Stepping the last below the first moves the first along.
    pair->vq_obdobi2->setFocus();
    QTest::keyClick(pair->vq_obdobi2, Qt::Key_Down);
    EXPECT_EQ(pair->vq_obdobi1->value(), 202501);
    EXPECT_EQ(pair->vq_obdobi2->value(), 202501);

    // A last period typed lower than the first lowers the first when it is left.
    type(pair->vq_obdobi2, QStringLiteral("202406"));
    EXPECT_EQ(pair->vq_obdobi1->value(), 202501);
    other->setFocus();
    EXPECT_EQ(pair->vq_obdobi2->value(), 202406);
    EXPECT_EQ(pair->vq_obdobi1->value(), 202406);

    // A refresh raises the last to the first when they are out of order.
    pair->vq_obdobi1->blockSignals(true);
    pair->vq_obdobi1->setValue(202409);
    pair->vq_obdobi1->blockSignals(false);
    pair->refresh();
    EXPECT_EQ(pair->vq_obdobi2->value(), 202409);
}
