// The search dialog driven as a user would, through the modal hook.
#include "vq_class/ui/search/fm_hledej.h"

#include "platform/table/engine/session.h"
#include "platform/ui/modal.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"
#include "../controls/gui.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace dufo;

namespace {

// Searches run over a small cursor of four records, and each test compares the record it ends on.
struct SearchDialog : ::testing::Test {
    QApplication& qapp = test::application();
    ui::ScriptedDialogs dialogs;
    AppState app;
    WorkArea* prac = nullptr;

    void SetUp() override
    {
        app.dialogs = &dialogs;
        // Prepares the dialog that hledej opens, so it comes before any search.
        ensureSearchDialog(*app.vq);
        prac = app.vq->session().createCursor(QStringLiteral("PRAC"), {{QStringLiteral("CPRI"), 'N', 6, 0},
                                                                      {QStringLiteral("PRIJMENI"), 'C', 20, 0}});
        // The number is the record count plus one, so CPRI runs from 1 to 4 and equals the record
        // number.
        for (const char* name : {"Novák", "Svoboda", "Nováková", "Dvořák"})
            ASSERT_TRUE(prac->append({{0, Value(Decimal(int(prac->recordCount()) + 1))}, {1, Value(QString::fromUtf8(name))}}));
        // Appending moves the record pointer, so it is set back to Novák, whose values the dialog
        // offers first.
        ASSERT_TRUE(prac->go(1));
    }
};

}  // namespace

TEST_F(SearchDialog, ShowsTheCurrentValueSelectedAndSearchesWithTheButtonPressed)
{
    QString caption, shown, selected, najit;
    QStringList tips;
    {
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto& f = static_cast<fm_hledej&>(d);
            caption = f.windowTitle();
            najit = f.lblNajit->text();
            shown = f.txtHodnota->text();
            selected = f.txtHodnota->selectedText();
            tips = {f.txtHodnota->toolTip(), f.cmdOdZacatku->toolTip(), f.cmdDalsi->toolTip(), f.cmdZpet->toolTip(),
                    f.cmdKonec->toolTip()};
            EXPECT_TRUE(f.cmdKonec->text().isEmpty());
            EXPECT_FALSE(f.cmdKonec->icon().isNull());
            EXPECT_TRUE(f.isModal());
            EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
            // The whole value is selected, so the typed letters replace it.
            QTest::keyClicks(f.txtHodnota, QStringLiteral("nov"));
            EXPECT_EQ(f.txtHodnota->text(), QStringLiteral("NOV"));  // the capitals mask
            // The search goes down from record 1 and does not count that record itself: Svoboda
            // does not fit, and Nováková in record 3 does.
            f.cmdDalsi->click();
        });
        hledej(*app.vq, QStringLiteral("C"), QStringLiteral("prijmeni"), QString(), QString(), QString());
    }
    EXPECT_EQ(caption, QStringLiteral("Hledání podle podmínky"));
    EXPECT_EQ(najit, QStringLiteral("Najít:"));
    // The capitals mask shows the value in capitals, wholly selected.
    EXPECT_EQ(shown, QStringLiteral("NOVÁK"));
    EXPECT_EQ(selected, QStringLiteral("NOVÁK"));
    EXPECT_EQ(tips, (QStringList{QStringLiteral("Vložte hledanou hodnotu"),
                                 QStringLiteral("Hledání od začátku k souboru směrem dolů"),
                                 QStringLiteral("Hledání od aktuální pozice dolů"),
                                 QStringLiteral("Hledání od aktuální pozice směrem nahoru"),
                                 QStringLiteral("Konec bez hledání")}));
    EXPECT_EQ(prac->recno(), 3);
    EXPECT_EQ(app.vq->hlhodnota, Value(QStringLiteral("NOV")));

    // The next search of the column offers "NOV"; "zpět" goes up; Esc searches nothing.
    {
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto& f = static_cast<fm_hledej&>(d);
            shown = f.txtHodnota->text();
            // Going up from record 3, Svoboda is passed over and Novák in record 1 is found.
            f.cmdZpet->click();
        });
        hledej(*app.vq, QStringLiteral("C"), QStringLiteral("prijmeni"), QString(), QString(), QString());
    }
    EXPECT_EQ(shown, QStringLiteral("NOV"));
    EXPECT_EQ(prac->recno(), 1);
    {
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto& f = static_cast<fm_hledej&>(d);
            QTest::keyClicks(f.txtHodnota, QStringLiteral("SVO"));
            // Escape leaves the record where it was, yet the typed SVO is still remembered as the
            // last searched value.
            QTest::keyClick(&f, Qt::Key_Escape);
        });
        hledej(*app.vq, QStringLiteral("C"), QStringLiteral("prijmeni"), QString(), QString(), QString());
    }
    EXPECT_EQ(prac->recno(), 1);
    EXPECT_EQ(app.vq->hlhodnota, Value(QStringLiteral("SVO")));
}

TEST_F(SearchDialog, NumberColumnIsSearchedByTheTypedNumber)
{
    ui::ScopedModalHook hook([&](QDialog& d) {
        auto& f = static_cast<fm_hledej&>(d);
        EXPECT_EQ(f.txtHodnota->text(), QStringLiteral("1"));
        f.txtHodnota->selectAll();
        // The box takes digits here, so the x is dropped and 4 remains.
        QTest::keyClicks(f.txtHodnota, QStringLiteral("4x"));
        EXPECT_EQ(f.txtHodnota->text(), QStringLiteral("4"));
        // The search runs from the first record whatever the current one is. The number 4 is in
        // the last record, so the whole cursor is passed.
        f.cmdOdZacatku->click();
    });
    hledej(*app.vq, QStringLiteral("N"), QStringLiteral("cpri"), QString(), QStringLiteral("999999"), QString());
    EXPECT_EQ(prac->recno(), 4);
    EXPECT_TRUE(app.vq->hledani_nasel);
}
