// The discount notice dialog on the card's session: the received type shown, nothing editable,
// and its export marking the employee's row in the card's buffer.

#include "cssz/discount/ui/fmsl_sp.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/modal.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include "ui_application.h"

#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::cssz;

// Runs the real dialog modally: the hook acts as the user while otevri_fmsl_sp() is on the stack,
// and the row is inspected after it returns.
TEST(DiscountDialog, ExportOfTheReceivedTypeMarksTheCardsRow)
{
    // Comes first because Qt widgets need an application object before they are constructed.
    test::application();
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    app.startFolder = dir.path();
    app.dialogs = &dialogs;
    DataSession& s = app.vq->session();
    WorkArea* dod = s.createCursor(QStringLiteral("DOD"), {{"OSSZ_DEP", 'N', 3, 0}, {"DVARS", 'N', 10, 0}, {"DNA1", 'C', 30, 0},
                                                           {"DICO", 'C', 10, 0}});
    ASSERT_TRUE(dod->append({{0, Value(Decimal(111))}, {1, Value(Decimal(1234567890))}, {2, Value(QStringLiteral("Dílna"))}, {3, Value(QStringLiteral("12345678"))}}));
    // Only the columns a type 2 notice uses are here: the end date and the flag CPSK_SL, but no
    // CDATSLOD and no flags of the other types.
    WorkArea* prac = s.createCursor(QStringLiteral("PRAC"), {{"CCIS", 'N', 10, 0}, {"CTITL", 'C', 15, 0}, {"CJME", 'C', 15, 0},
                                                             {"CPRI", 'C', 30, 0}, {"CNAR", 'D', 8, 0}, {"CRODC", 'C', 12, 0},
                                                             {"CDATSLDO", 'D', 8, 0}, {"CPSK_SL", 'L', 1, 0}});
    ASSERT_TRUE(prac->append({{0, Value(Decimal(7))}, {1, Value(QStringLiteral("Ing."))}, {2, Value(QStringLiteral("Jana"))},
                              {3, Value(QStringLiteral("Nová"))}, {4, Value(QDate(1990, 5, 2))},
                              {5, Value(QStringLiteral("905502/1234"))}, {6, Value(QDate(2025, 6, 30))}}));
    // Hands the dialog the session that holds the DOD and PRAC cursors above, so it works on the
    // card's own rows and not on a fresh copy.
    app.shared_datasession = s.id();
    // Queued before the dialog opens, since the export click inside the hook asks for the file at
    // once.
    dialogs.fileNext(dir.filePath(QStringLiteral("n.xml")));
    // If the hook never ran, none of the checks inside it would run either and the test would pass
    // emptily; shown rules that out.
    bool shown = false;
    ui::ScopedModalHook hook([&](QDialog& d) {
        auto* f = dynamic_cast<fmsl_sp*>(&d);
        ASSERT_TRUE(f);
        shown = true;
        EXPECT_TRUE(f->typButton(2)->isChecked());
        // The type is fixed by the caller, so its button shows the choice but cannot be changed.
        EXPECT_FALSE(f->typButton(2)->isEnabled());
        f->exportButton()->click();
        // The dialog is closed as rejected after the export, and the mark must survive that.
        d.reject();
    });
    otevri_fmsl_sp(app, 2, nullptr);
    EXPECT_TRUE(shown);
    // Read through the pointer created at the start, which proves the mark reached this very work
    // area.
    EXPECT_TRUE(prac->value(u"CPSK_SL").value_or(Value()).logical());
    EXPECT_TRUE(dialogs.lastText().startsWith(QStringLiteral("Byl uložen soubor:"))) << dialogs.lastText().toStdString();
}
