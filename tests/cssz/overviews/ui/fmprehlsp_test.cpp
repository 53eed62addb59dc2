// The confirmation dialogs of the overview and the panel's buttons of "Sociální pojištění": the
// values shown read-only through their masks, the date kept whichever button closes the dialog,
// and each button's call (the form, the file, the per-employee list).

#include "cssz/overviews/ui/fmprehlsp.h"
#include "outputs/ui/panel/panel_buttons.h"
#include "platform/ui/modal.h"
#include "tests/cssz/overviews/overview_fixture.h"
#include "tests/ui_application.h"
#include "vq_class/ui/controls/dialog_buttons.h"
#include "vq_class/ui/controls/vq_datum.h"

#include <QDialog>
#include <QLabel>

using namespace dufo;
using namespace dufo::cssz;
using namespace dufo::test;

namespace {

// Tests the real dialog windows instead of the recording callbacks: a modal hook presses their
// buttons, and the panel's own button table starts the calls.
struct Fmprehlsp : OverviewFixture {
    // The application object comes first, because Qt widgets cannot be created without one.
    void SetUp() override
    {
        application();
        OverviewFixture::SetUp();
    }
    // Runs the button's action directly, without showing the panel. Group and caption must both
    // match exactly; a renamed button is reported as a failure instead of being passed over.
    void press(const QString& group, const QString& caption)
    {
        for (const outputs::PanelButton& b : outputs::panelButtons())
            if (b.group == group && b.caption == caption) {
                b.action(*panel, nullptr);
                return;
            }
        ADD_FAILURE() << caption.toStdString();
    }
    // findChildren searches the nested widgets too, so the position of a label in the layout does
    // not matter.
    static QStringList labels(QWidget& w)
    {
        QStringList out;
        for (QLabel* l : w.findChildren<QLabel*>())
            out << l->text();
        return out;
    }
};

TEST_F(Fmprehlsp, valuesThroughTheirMasksAndTheDateKeptEitherWay)
{
    // One pass closes the dialog with tisk, the other with konec; the date has to reach h in both.
    for (const bool ano : {true, false}) {
        SpHodnoty h;
        h.rok = 2025;
        h.sp23_09 = 20002;
        h.sp23_08 = 2;
        h.sp25_04 = 1005;
        h.sp23_datum = QDate(2025, 4, 8);
        fmprehlsp dialog(app, h);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Doplnění údajů pro tisk přehledu..."));
        // The masks differ by field: amounts get grouped thousands and two decimals, the count in
        // sp23_08 gets none.
        EXPECT_EQ(dialog.shown(QStringLiteral("sp23_09")).trimmed(), QStringLiteral("20 002,00"));
        EXPECT_EQ(dialog.shown(QStringLiteral("sp23_08")).trimmed(), QStringLiteral("2"));
        EXPECT_EQ(dialog.shown(QStringLiteral("sp25_04")).trimmed(), QStringLiteral("1 005,00"));
        EXPECT_TRUE(labels(dialog).contains(QStringLiteral("C. Úhrn vyměřovacých základů zaměstnavatele 26.8 %")));
        // The hook acts on the open modal dialog; without its click run() would wait for a user.
        // The cast holds because fmprehlsp is the only dialog opened here.
        ui::ScopedModalHook hook([ano](QDialog& d) {
            auto* f = static_cast<fmprehlsp*>(&d);
            f->datum()->setDate(QDate(2025, 4, 10));
            (ano ? f->tlacitka()->tisk : f->tlacitka()->konec)->click();
        });
        dialog.run();
        EXPECT_EQ(h.sp23_datum, QDate(2025, 4, 10)) << ano;
    }
    SpHodnoty h;
    h.rok = 2023;
    fmprehlsp d23(app, h);
    EXPECT_TRUE(labels(d23).contains(QStringLiteral("10. Sleva na pojistném")));
    EXPECT_FALSE(labels(d23).contains(QStringLiteral("C. Úhrn vyměřovacých základů zaměstnavatele 26.8 %")));
    // rok chooses the lines: a field that the 2023 dialog does not have gives a null string, not
    // an empty amount.
    EXPECT_TRUE(d23.shown(QStringLiteral("sp25_04")).isNull());
}

TEST_F(Fmprehlsp, thePanelsButtons)
{
    discountEmployee(1, "Bílá", "B", "20", "600501/1234");
    row(1, 497, 10001);
    row(1, 501, 501);
    int dialogs_shown = 0;
    // Both the form and the file open the dialog, so the hook confirms each time and counts.
    ui::ScopedModalHook hook([&](QDialog& d) {
        ++dialogs_shown;
        static_cast<fmprehlsp*>(&d)->tlacitka()->tisk->click();
    });
    const QString group = QStringLiteral("Sociální pojištění");
    press(group, QStringLiteral("Přehled"));
    ASSERT_EQ(printing.jobs.size(), 1);
    EXPECT_EQ(printing.jobs[0].layout, QStringLiteral("prehl_sp25"));

    const QString file = dir.filePath(QStringLiteral("prehled.xml"));
    // Queued before the press, as the action asks for the name before it returns.
    dialogs.fileNext(file);
    press(group, QStringLiteral("Odeslání"));
    EXPECT_EQ(schemaErrors(file, kPvpoj25Schema).toStdString(), "");
    EXPECT_EQ(dialogs_shown, 2);

    press(group, QStringLiteral("Sestava"));
    // The second job is the list: writing the file in between printed nothing.
    ASSERT_EQ(printing.jobs.size(), 2);
    EXPECT_EQ(printing.jobs[1].layout, QStringLiteral("R2SOUHRN25"));
    EXPECT_EQ(dialogs_shown, 2);  // the list has no dialog
}

}  // namespace
