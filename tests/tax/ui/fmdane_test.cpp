// The choice window of the annual tax settlement: what it starts with, the year's range, the
// refusal without an employee and the dialog of the year opened in its data session.

#include "tax/ui/fmdane.h"

#include "forms/desktop_fixture.h"
#include "forms/ui/frmparent.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/modal.h"
#include "tax/ui/declarations.h"
#include "vq_class/ui/controls/period_controls.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace dufo;
using namespace dufo::test;

namespace {

// The dialog of the year as the choice sees it: what it was opened with.
struct Opened {
    // Stays empty until the dialog is opened, which is how a test tells a refused computation from
    // a started one.
    QList<Value> params;
    int session = 0;
};
// The desktop builds the Probe through a factory, so the test has no object to ask; the result
// travels through this pointer. It must be set before a Probe is initialised, since Init writes
// through it unchecked.
Opened* opened = nullptr;

// Takes the place of the year's real dialog, so the tests see what the choice hands over without
// running the settlement.
class Probe : public forms::frmparent {
public:
    explicit Probe(forms::Desktop& d) : frmparent(d) {}

protected:
    bool Init(const QList<Value>& params) override
    {
        // Copied into the fixture's record before Init returns false, so the values do not depend
        // on how long the window lives.
        opened->params = params;
        opened->session = app().shared_datasession;
        return false;
    }
};

struct DaneWindow : DesktopFixture {
    Opened probe;
    void SetUp() override
    {
        DesktopFixture::SetUp();
        // Each test gets a fresh fixture and so an empty record.
        opened = &probe;
        put("PRAC", employee(7)
                        .with(u"CPRI", Value(QStringLiteral("Dvořák")))
                        .with(u"CJME", Value(QStringLiteral("Petr")))
                        .with(u"CVYUCTD", Value(true)));
        // The Probe is registered under FMDAN2024, the dialog for the year the window starts on. A
        // test that computes another year would need a window registered for it.
        showDesktop({tax::fmdaneWindow(),
                     forms::codeWindow({QStringLiteral("FMDAN2024"), QStringLiteral("Výpočet daně - pracovník")},
                                       forms::factoryOf<Probe>())},
                    QSize(900, 600));
    }
    void TearDown() override
    {
        opened = nullptr;
        DesktopFixture::TearDown();
    }
    tax::fmdane* open() { return DesktopFixture::open<tax::fmdane>(QStringLiteral("FMDANE")); }
};

}  // namespace

TEST_F(DaneWindow, StartsWithoutEmployeeOnTheYearBefore)
{
    auto* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->caption(), QStringLiteral("Výpočet daně z příjmů FO"));
    EXPECT_EQ(w->helpTopic(), 290);
    // A number of 0 with an empty name means that no employee is chosen.
    EXPECT_EQ(w->prac()->text(), QStringLiteral("0"));
    EXPECT_TRUE(w->jmeno()->text().isEmpty());
    EXPECT_EQ(w->rok()->value(), 2024);  // the company is in 202503
    // The components of the settlement are in SLM.
    WorkArea* slm = w->session().area(QStringLiteral("SLM"));
    ASSERT_TRUE(slm);
    // The search places SLM on the component whose name is read next, so a miss has to end the
    // test.
    ASSERT_TRUE(seekInTag(*slm, QStringLiteral("LCIS"), Value(Decimal(897))));
    EXPECT_EQ(slm->value(u"LNAZ")->text().trimmed(), QStringLiteral("Doplatek daň.bonusu"));

    const QString png = qEnvironmentVariable("DUFO_LAYOUT_PNG");
    if (!png.isEmpty())
        w->host()->grab().save(png + QStringLiteral("/FMDANE.png"));
}

TEST_F(DaneWindow, YearOutsideTheRangeIsRefused)
{
    auto* w = open();
    ASSERT_TRUE(w);
    // The years just outside both limits. The box itself accepts them; the check runs on leaving
    // it and puts back 2024.
    for (int year : {2011, 2026}) {
        w->rok()->setValue(year);
        w->rokLeft();
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("Přípustné rozmezí 2012 - 2025"));
        EXPECT_EQ(w->rok()->value(), 2024);
    }
    // Drops the two refusals above, otherwise the check for no messages would fail. 2012 is the
    // lower limit and still allowed.
    dialogs.clear();
    w->rok()->setValue(2012);
    w->rokLeft();
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(w->rok()->value(), 2012);
}

TEST_F(DaneWindow, ComputeChecksThenOpensTheDialogOfTheYear)
{
    auto* w = open();
    ASSERT_TRUE(w);
    QTest::mouseClick(w->vypocet(), Qt::LeftButton);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nejprve vyberte pracovníka (např. dvojklikem myši)."));
    // The refusal must come before the dialog is opened, not only be shown beside it.
    EXPECT_TRUE(probe.params.isEmpty());

    // An unknown number opens the picker; the box takes the employee chosen there.
    PickedEmployee picked;
    {
        // The hook answers the modal picker with employee 7, so it must be in force while pracLeft
        // runs. Pending events are handled inside the same scope.
        ui::ScopedModalHook hook(choosingEmployee(picked, QStringLiteral("PRAC"), 7));
        w->prac()->setText(QStringLiteral("55"));
        w->pracLeft();
        QApplication::processEvents();
    }
    EXPECT_EQ(picked.shown, 1);
    EXPECT_EQ(w->prac()->text(), QStringLiteral("7"));
    EXPECT_EQ(w->jmeno()->text(), QStringLiteral("Dvořák Petr"));
    QTest::mouseClick(w->vypocet(), Qt::LeftButton);
    // The dialog gets the employee's number first and the year second; the size is asserted
    // because both are indexed below.
    ASSERT_EQ(probe.params.size(), 2) << dialogs.lastText().toStdString();
    EXPECT_EQ(probe.params[0].number(), Decimal(7));
    EXPECT_EQ(probe.params[1].number(), Decimal(2024));
    // The dialog has to work in the data session of the choice window, not in one of its own.
    EXPECT_EQ(probe.session, w->dataSession());
}
