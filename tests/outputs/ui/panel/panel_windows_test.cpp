// The print panel's windows on a generated company: fmtiskv opened modally by the hub in the
// hub's session, its controls bound to the panel, its buttons; the picture of the window.

#include "outputs/panel/tiskv.h"
#include "outputs/ui/panel/fmarchiv.h"
#include "outputs/ui/panel/fmtiskv.h"
#include "outputs/ui/panel/panel_buttons.h"
#include "outputs/ui/panel/panel_widget.h"
#include "monthly/ui/hub/fmvyplaty.h"

#include "employees/employees_fixture.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/modal.h"
#include "forms/ui/desktop.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/period_controls.h"
#include "monthly/ui/hub/declarations.h"
#include "outputs/ui/panel/declarations.h"

#include "ui_application.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace dufo {
namespace {

struct PanelWindows : ::testing::Test {
    test::EmployeeCompany c;
    // Declared after the company, whose app it refers to, so it is destroyed before it. TearDown
    // releases it earlier still, while the whole fixture is intact.
    std::unique_ptr<forms::Desktop> desktop;

    void SetUp() override
    {
        test::application();
        c.make(4, 202503);
        // The tables opened while the company was made are closed here, so the windows start from
        // a session with nothing open and the later checks on open areas mean something.
        EXPECT_TRUE(c.app.vq->session().closeAll());
        desktop = std::make_unique<forms::Desktop>(c.app);
        desktop->declare(monthly::fmvyplatyWindow());
        desktop->declare(outputs::fmtiskvWindow());
        desktop->mainWindow()->resize(1280, 760);
        desktop->mainWindow()->show();
        QApplication::processEvents();
    }
    void TearDown() override { desktop.reset(); }
};

TEST_F(PanelWindows, HubOpensThePanelModallyInItsSession)
{
    auto* hub = dynamic_cast<forms::frmparent*>(forms::frm_reg(*desktop, Value(QStringLiteral("FMVYPLATY"))));
    ASSERT_TRUE(hub);
    QApplication::processEvents();
    QAbstractButton* tisk = nullptr;
    for (auto* b : hub->findChildren<QAbstractButton*>())
        if (b->text() == QStringLiteral("Tisk výplat") || b->toolTip() == QStringLiteral("Tisk výplat"))
            tisk = b;
    ASSERT_TRUE(tisk);

    // Set inside the hook and checked after the click, so the test fails if the hub opens nothing.
    // An ASSERT in the hook leaves only the hook, not the test.
    bool shown = false;
    ui::ScopedModalHook hook([&](QDialog& d) {
        auto* w = d.findChild<outputs::fmtiskv*>();
        ASSERT_TRUE(w);
        shown = true;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Tisk výplat za období 2025/03"));
        // The panel works in the hub's session and not in one of its own, so the tables it opens
        // and closes are also seen by the hub. The checks after the dialog rely on this.
        EXPECT_EQ(w->dataSession(), hub->dataSession());
        outputs::tiskv& p = w->panel();
        EXPECT_EQ(p.obdobi, 202503);
        EXPECT_EQ(p.obdobi_o, 0);
        EXPECT_EQ(p.trideni, 1);  // the hub's list by number

        // The range boxes take ten digits.
        outputs::PanelWidget* pw = w->panelWidget();
        pw->prac2()->clear();
        // Twelve digits are typed as key presses so that the box's own limit applies: the last two
        // are dropped and 1234567890 is left, both in the box and in the panel's field.
        QTest::keyClicks(pw->prac2(), QStringLiteral("123456789012"));
        EXPECT_EQ(pw->prac2()->text(), QStringLiteral("1234567890"));
        EXPECT_EQ(p.prac2, 1234567890LL);
        pw->trideni()->setValue(4);
        EXPECT_EQ(p.trideni, 4);

        // Every button of the table is there, under its caption.
        EXPECT_EQ(pw->buttons().size(), int(outputs::panelButtons().size()));

        // The mail question: No leaves a stop message.
        c.dialogs.clear();
        // The answer is queued before the click, because the question is asked and answered while
        // click() is running.
        c.dialogs.answerNext(ui::Answer::No);
        pw->button(QString(), QStringLiteral("Odeslat pásky zaměstnancům e-mailem"))->click();
        // Exactly two messages are expected, the question and then the notice after No. The count
        // is asserted first because both are read by index.
        ASSERT_EQ(c.dialogs.messages().size(), 2);
        EXPECT_EQ(c.dialogs.messages()[0].box.text, QStringLiteral("Odeslat všechny pásky označeným pracovníkům do e-mailu ?"));
        EXPECT_EQ(c.dialogs.messages()[1].box.text, QStringLiteral("Pásky nebyly odeslány."));

        // The open period's payroll is built in the hub's session.
        ASSERT_TRUE(p.vyplaty());
        EXPECT_TRUE(w->session().area(QStringLiteral("PRAC0")));
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    tisk->click();
    QApplication::processEvents();
    EXPECT_TRUE(shown);
    // The hub's hand-over closed the panel's tables and reopened its own.
    EXPECT_FALSE(hub->session().area(QStringLiteral("PRAC0")));
    // These areas would still show here if the panel left them open, since the session is shared.
    // PRAC and MESDATA below must be open again for the hub to go on.
    EXPECT_FALSE(hub->session().area(QStringLiteral("JPLATBY")));
    EXPECT_FALSE(hub->session().area(QStringLiteral("PORADI")));
    EXPECT_TRUE(hub->session().area(QStringLiteral("PRAC")));
    EXPECT_TRUE(hub->session().area(QStringLiteral("MESDATA")));
}

TEST_F(PanelWindows, SortFollowsTheHubsKey)
{
    // In these cases the name flag matters only together with CSTR, where it turns 3 into 4. CCIS
    // with the flag set still gives 1, the same as no key at all.
    const struct {
        QList<Value> params;
        bool byName;
        int trideni;
    } cases[] = {{{}, false, 1},
                 {{Value(QStringLiteral("CSTR"))}, false, 3},
                 {{Value(QStringLiteral("CSTR"))}, true, 4},
                 {{Value(QStringLiteral("CPRI"))}, false, 2},
                 {{Value(QStringLiteral("CCIS"))}, true, 1}};
    for (const auto& k : cases) {
        auto dod = c.table("DOD");
        // The flag is written to the first DOD record before the window opens, and the table
        // handle is released straight after, so the window reads the stored value for its own
        // case.
        ASSERT_TRUE(dod->replace(1, {{dod->fieldIndex(u"A_TRIDIT"), Value(k.byName)}}));
        dod.reset();
        // Reset for each case, so a sort left over from the previous one cannot pass as the
        // result.
        int trideni = -1;
        ui::ScopedModalHook hook([&](QDialog& d) {
            trideni = d.findChild<outputs::fmtiskv*>()->panel().trideni;
            // Rejecting the dialog still lets openModal return true, so its result tells that the
            // window was opened, not how it was closed.
            d.reject();
        });
        ASSERT_TRUE(desktop->openModal(QStringLiteral("FMTISKV"), k.params));
        EXPECT_EQ(trideni, k.trideni) << k.params.size() << k.byName;
    }
}

}  // namespace
}  // namespace dufo

namespace dufo {
namespace {

// The month before January is December of the year before, so 202601 gives 202512, which plain
// subtraction would miss. A thirteenth period is accepted too, and 202513 steps back to 202512.
TEST(PreviousPeriod, MonthBeforeTheOpenPeriod)
{
    EXPECT_EQ(Period(202503).previous(), Period(202502));
    EXPECT_EQ(Period(202601).previous(), Period(202512));
    EXPECT_EQ(Period(202513).previous(), Period(202512));
}

TEST_F(PanelWindows, ArchiveStopsAtTheMonthBeforeTheOpenPeriod)
{
    desktop->declare(outputs::fmarchivWindow());
    // Set before the window opens, because the upper limit is derived from it. January is chosen
    // so that the limit, 202512, falls in the previous year.
    c.app.obdobi = Period(202601);
    auto* w = dynamic_cast<outputs::fmarchiv*>(forms::frm_reg(*desktop, Value(QStringLiteral("FMARCHIV"))));
    ASSERT_TRUE(w);
    QApplication::processEvents();
    EXPECT_EQ(w->caption(), QStringLiteral("Archiv výplat"));
    vq_obdobi* p = w->period();
    EXPECT_EQ(p->maximum(), 202512);
    EXPECT_EQ(p->minimum(), 199001);
    EXPECT_EQ(p->value(), 202512);
    EXPECT_EQ(w->panel().obdobi, 202512);
    // Unlike the panel opened from the hub, the archive has a session of its own, so the period's
    // tables it builds do not appear in the default session.
    EXPECT_NE(w->dataSession(), c.app.sessions->defaultSession().id());

    p->setFocus();
    // The value already stands on the maximum, so a step up changes nothing.
    p->stepBy(1);
    EXPECT_EQ(p->value(), 202512);
    // Steps are months and not units of the number: 12 back from 202512 is 202412, and one forward
    // from there is 202501, not 202413.
    p->stepBy(-12);
    EXPECT_EQ(p->value(), 202412);
    p->stepBy(1);
    EXPECT_EQ(p->value(), 202501);
    EXPECT_EQ(w->panel().obdobi, 202501);
    p->selectAll();
    QTest::keyClicks(p, QStringLiteral("202607"));
    // interpretText makes the spin box take the typed text now, without waiting for Enter or loss
    // of focus. Only the upper limit is checked, since the value left depends on how the digits
    // beyond it were refused.
    p->interpretText();
    EXPECT_LE(p->value(), 202512);

    // The file question of the exports goes through the file dialog.
    {
        const QString file = c.dir.filePath(QStringLiteral("export.xlsx"));
        QString accept;
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto* fd = qobject_cast<QFileDialog*>(&d);
            ASSERT_TRUE(fd);
            accept = fd->labelText(QFileDialog::Accept);
            fd->selectFile(file);
            // QFileDialog declares accept() protected, but it is public in QDialog, hence the
            // cast. The call is virtual, so the file dialog's own version still runs and takes the
            // selected file.
            static_cast<QDialog*>(fd)->accept();
        });
        w->panel().vyb_soubor();
        EXPECT_EQ(accept, QStringLiteral("EXPORT"));
        EXPECT_EQ(QFileInfo(w->panel().soubor).fileName(), QStringLiteral("export.xlsx"));
    }

    // The panel builds the stored rows of the chosen period in the window's own session.
    ASSERT_TRUE(w->panel().vyplaty());
    EXPECT_TRUE(w->session().area(QStringLiteral("VYPLATY")));
    w->release_form();
}

}  // namespace
}  // namespace dufo
