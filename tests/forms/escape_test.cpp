/*
 * Key clicks are sent to widgets of a shown dialog, and counters raised by lambdas tell who
 * handled them: the installed action, the button or the dialog's own reject. The tables build a
 * new window for each row, so counts start at zero and no handler carries over from the row
 * before.
 */
#include "forms/ui/escape.h"

#include "ui_application.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace dufo::forms;

namespace {

// A control that keeps Esc for itself, as an open cell editor does.
class KeepsEscape : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // Accepting the event stops Qt from passing it on to the parent widget, so the dialog gets
        // this Esc only if something takes it before the control does.
        if (e->key() == Qt::Key_Escape)
            e->accept();
        else
            QLineEdit::keyPressEvent(e);
    }
};

// Being a base, it is constructed before the members of a derived struct, so the QApplication
// exists when the first widget is created.
struct Application {
    Application() { dufo::test::application(); }
};

struct Window : Application {
    // Declared first because the pointers below name it as parent; it also deletes those children.
    QDialog dialog;
    QLineEdit* field = new QLineEdit(&dialog);
    KeepsEscape* keeper = new KeepsEscape(&dialog);
    QPushButton* button = new QPushButton(QStringLiteral("Konec"), &dialog);
    int actions = 0, clicks = 0, rejects = 0;

    Window()
    {
        auto* box = new QVBoxLayout(&dialog);
        box->addWidget(field);
        box->addWidget(keeper);
        box->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, &dialog, [this] { ++clicks; });
        QObject::connect(&dialog, &QDialog::rejected, &dialog, [this] { ++rejects; });
        dialog.show();
    }
};

TEST(Escape, ControlsFirstTakesWhatTheControlLeavesWindowFirstTakesItBefore)
{
    // Only one pairing leaves the action out: with ControlsFirst and the key sent to keeper, the
    // control accepts Esc and the count stays 0.
    const struct {
        EscapeOrder order;
        bool toKeeper;
        int actions;
    } cases[] = {
        {EscapeOrder::ControlsFirst, false, 1},
        {EscapeOrder::ControlsFirst, true, 0},
        {EscapeOrder::WindowFirst, false, 1},
        {EscapeOrder::WindowFirst, true, 1},
    };
    for (const auto& c : cases) {
        Window w;
        onEscape(w.dialog, [&w] { ++w.actions; }, c.order);
        QTest::keyClick(c.toKeeper ? static_cast<QWidget*>(w.keeper) : w.field, Qt::Key_Escape);
        EXPECT_EQ(w.actions, c.actions) << int(c.order) << c.toKeeper;
        // the window's action replaces the dialog's own cancel
        EXPECT_EQ(w.rejects, 0);
    }
}

TEST(Escape, WindowFirstLeavesKeysOfOtherWindowsAndOfADialogOverIt)
{
    Window w;
    onEscape(w.dialog, [&w] { ++w.actions; }, EscapeOrder::WindowFirst);
    QLineEdit elsewhere;
    elsewhere.show();
    QTest::keyClick(&elsewhere, Qt::Key_Escape);
    EXPECT_EQ(w.actions, 0);

    QDialog over;
    over.setWindowModality(Qt::ApplicationModal);
    over.show();
    // The key goes straight to keeper, yet the action must wait while the modal dialog is shown.
    // After hide() the same key raises the count to 1, so the handler was held back, not lost.
    QTest::keyClick(w.keeper, Qt::Key_Escape);
    EXPECT_EQ(w.actions, 0);
    over.hide();
    QTest::keyClick(w.keeper, Qt::Key_Escape);
    EXPECT_EQ(w.actions, 1);
}

TEST(Escape, ClicksTheButtonAsItsShortcutWould)
{
    const struct {
        const char* name;
        Qt::KeyboardModifiers modifiers;
        bool enabled, visible;
        // Shift+Esc does not match the dialog's cancel key either, hence 0 and 0. A disabled or
        // hidden button leaves plain Esc to the dialog, which rejects once.
        int clicks, rejects;  // otherwise the dialog's own Esc
    } cases[] = {
        {"plain", Qt::NoModifier, true, true, 1, 0},
        {"shift", Qt::ShiftModifier, true, true, 0, 0},
        {"disabled", Qt::NoModifier, false, true, 0, 1},
        {"hidden", Qt::NoModifier, true, false, 0, 1},
    };
    for (const auto& c : cases) {
        Window w;
        escapeClicks(w.dialog, *w.button);
        // The state changes after escapeClicks, so the button has to be judged when the key
        // arrives, not when the handler is installed.
        w.button->setEnabled(c.enabled);
        w.button->setVisible(c.visible);
        QTest::keyClick(w.field, Qt::Key_Escape, c.modifiers);
        EXPECT_EQ(w.clicks, c.clicks) << c.name;
        EXPECT_EQ(w.rejects, c.rejects) << c.name;
    }
}

}  // namespace
