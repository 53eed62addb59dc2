// The base controls' own behaviours, the page frame and the dialog buttons.
#include "gui.h"

#include "platform/ui/modal.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/dialog_buttons.h"
#include "vq_class/ui/controls/vq_nastform.h"
#include "vq_class/ui/controls/vq_pageframe.h"

#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace dufo;

namespace {

struct Controls : ::testing::Test {
    // Qt needs a QApplication before the first widget is constructed; binding the reference here
    // sees to that before a test body runs.
    QApplication& qapp = test::application();
};

}  // namespace

TEST_F(Controls, TextBoxSelectsOnEntryCheckBoxesStayOutOfTabAndEnter)
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* first = new QLineEdit;
    auto* check = new vq_cbx(QStringLiteral("Zapnuto"));
    auto* box = new vq_tbox;
    auto* list = new vq_combobox;
    for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(check), static_cast<QWidget*>(box),
                       static_cast<QWidget*>(list)})
        layout->addWidget(w);
    box->setText(QStringLiteral("Novák"));
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);  // passes over the check box
    EXPECT_TRUE(box->hasFocus());
    // Delivers pending events first, so a selection made by a posted event after the focus change
    // is counted too.
    QCoreApplication::processEvents();
    EXPECT_EQ(box->selectedText(), QStringLiteral("Novák"));

    EXPECT_FALSE(check->isChecked());
    // Focus set from code still works though Tab passes the box by; Return and Enter then neither
    // toggle it nor move on, while Space does toggle.
    check->setFocus();
    QTest::keyClick(check, Qt::Key_Return);
    QTest::keyClick(check, Qt::Key_Enter);
    EXPECT_FALSE(check->isChecked());
    EXPECT_TRUE(check->hasFocus());
    QTest::keyClick(check, Qt::Key_Space);
    EXPECT_TRUE(check->isChecked());

    EXPECT_FALSE(list->isEditable());
}

TEST_F(Controls, OptionGroupCountsOptionsFromOne)
{
    vq_optiongroup g;
    g.addOption(QStringLiteral("měsíčně"));
    g.addOption(QStringLiteral("hodinově"));
    // 0 means that no option is chosen, and setting 0 clears the choice again.
    EXPECT_EQ(g.value(), 0);
    g.setValue(2);
    EXPECT_EQ(g.value(), 2);
    g.setValue(0);
    EXPECT_EQ(g.value(), 0);
}

TEST_F(Controls, PageFrameFollowsItsWindow)
{
    QWidget window;
    window.resize(800, 600);
    auto* frame = new vq_pageframe(&window);
    frame->move(10, 20);
    frame->frm_resize();
    // The frame fills the window from its own position less 6 pixels: 800 - 10 - 6 = 784 and 600 -
    // 20 - 6 = 574.
    EXPECT_EQ(frame->size(), QSize(784, 574));
    frame->move(760, 510);
    frame->frm_resize();
    // The width follows the same sum, 800 - 760 - 6 = 34, but the height does not: that would give
    // 84, where 80 is expected.
    EXPECT_EQ(frame->size(), QSize(34, 80));
}

TEST_F(Controls, YesNoPairWritesTheAnswerAndEscIsNo)
{
    struct Case { const char* what; int expected; };
    for (const Case c : {Case{"ano", 1}, Case{"ne", 2}, Case{"esc", 2}, Case{"frame", 7}}) {
        // 7 is a value neither button writes, so finding it afterwards shows that closing by the
        // frame leaves the answer alone. The pair writes into this variable, which is declared
        // before the dialog and so outlives it.
        int volba = 7;
        QDialog d;
        auto* layout = new QVBoxLayout(&d);
        auto* field = new QLineEdit;
        layout->addWidget(field);
        auto* pair = new ano_ne(volba);
        layout->addWidget(pair);
        EXPECT_EQ(pair->tisk->text(), QStringLiteral(" ano"));
        EXPECT_EQ(pair->konec->text(), QStringLiteral(" ne"));
        EXPECT_EQ(pair->tisk->toolTip(), QStringLiteral("Souhlas s volbou"));
        EXPECT_EQ(pair->konec->toolTip(), QStringLiteral("Nesouhlas s volbou"));
        const std::string what = c.what;
        // runModal blocks until the dialog closes, so the hook has to be in place beforehand to
        // act inside it. Focus goes to the edit field to show that Esc works from another control.
        ui::ScopedModalHook hook([&](QDialog& dlg) {
            field->setFocus();
            if (what == "ano")
                pair->tisk->click();
            else if (what == "ne")
                pair->konec->click();
            else if (what == "esc")
                QTest::keyClick(field, Qt::Key_Escape);
            else
                dlg.close();
        });
        ui::runModal(d);
        EXPECT_FALSE(d.isVisible()) << c.what;
        EXPECT_EQ(volba, c.expected) << c.what;
    }
}

TEST_F(Controls, CloseButtonAndEscCloseTheDialog)
{
    QDialog d;
    auto* layout = new QVBoxLayout(&d);
    auto* field = new QLineEdit;
    auto* konec = new vq_konec;
    layout->addWidget(field);
    layout->addWidget(konec);
    EXPECT_EQ(konec->text(), QStringLiteral("K O N E C"));
    EXPECT_EQ(konec->toolTip(), QStringLiteral("Návrat do hlavního menu."));
    bool closed = false;
    // Esc alone would also end a QDialog with Rejected, so this flag is what shows that the button
    // itself was clicked.
    QObject::connect(konec, &QPushButton::clicked, [&] { closed = true; });
    ui::ScopedModalHook hook([&](QDialog&) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Escape);
    });
    EXPECT_EQ(ui::runModal(d), QDialog::Rejected);
    EXPECT_TRUE(closed);
}

TEST_F(Controls, DialogSetUpMakesAModelessDialogModalCentredAndOnTop)
{
    QDialog d;
    // The dialog starts modeless and in the corner, so that the modal state and the centring have
    // to come from vq_nastform.
    d.setModal(false);
    d.resize(300, 120);
    d.move(0, 0);
    QIcon icon(QPixmap(16, 16));
    vq_nastform(d, icon);
    EXPECT_TRUE(d.isModal());
    EXPECT_TRUE(d.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(d.windowIcon().isNull());
    const QPoint centre = d.screen()->availableGeometry().center();
    // Halving odd sizes rounds to whole pixels, so the centres may differ by a pixel each way.
    EXPECT_LE((d.frameGeometry().center() - centre).manhattanLength(), 2);
}
