// The certificate hub on a small company: what it starts on, the employee number of ten digits,
// the mass print of the forms (its year rule, and the Tab out of the check box that must never
// print by itself), the year table's notices, and the year dialog of the child-benefit
// confirmation. DUFO_LAYOUT_PNG=<folder> writes the windows' pictures there.

#include "certificates/hub/ui/declarations.h"
#include "certificates/hub/ui/fmobd_58.h"
#include "certificates/hub/ui/fmpotvrz.h"
#include "certificates/income/ui/fmpotvrz_dp.h"

#include "forms/desktop_fixture.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "vq_class/print/print_fixture.h"
#include "platform/ui/modal.h"
#include "vq_class/ui/controls/period_controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace dufo;
using namespace dufo::test;

namespace {

struct HubWindow : DesktopFixture {
    PrintAtOnce runner;
    FakeOutput output;

    void SetUp() override
    {
        DesktopFixture::SetUp();
        app.reportOutput = &output;
        app.tiskwDialog = &runner;
        put("PRAC", employee(1234567890LL).with(u"CPRI", Value("Šťastná")));
        put("PRAC", employee(2));
        put("PRAC", employee(3).with(u"CVYR", Value(true)));
    }
    certificates::fmpotvrz* open()
    {
        showDesktop(certificates::hubWindows(), QSize(900, 700));
        return DesktopFixture::open<certificates::fmpotvrz>(QStringLiteral("FMPOTVRZ"));
    }
    int questions() const
    {
        int n = 0;
        for (const auto& m : dialogs.messages())
            n += m.box.buttons == ui::Buttons::YesNo;
        return n;
    }
};

}  // namespace

TEST_F(HubWindow, StartsOnThePastYearWithTheFocusOnTheCheckBox)
{
    auto* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->caption(), QStringLiteral("Potvrzení"));
    EXPECT_EQ(w->helpTopic(), 240);
    EXPECT_EQ(w->rok()->value(), app.obdobi.year() - 1);
    EXPECT_EQ(w->obdobi()->vq_obdobi1->value(), app.obdobi.toInt() - 1);  // the company is in 2025/03
    EXPECT_FALSE(w->automat()->isChecked());
    EXPECT_TRUE(w->automat()->hasFocus());
    EXPECT_EQ(w->automat()->text(), QStringLiteral("Atomatický tisk všech aktivních"));

    // a ten-digit number is kept whole and its name shown
    w->tprac()->setFocus();
    w->tprac()->setText(QStringLiteral("1234567890"));
    w->tpracLeft();
    EXPECT_EQ(w->tprac()->number(), 1234567890LL);
    EXPECT_EQ(w->tnprac()->text(), QStringLiteral("Šťastná Eva"));

    const QString png = qEnvironmentVariable("DUFO_LAYOUT_PNG");
    if (!png.isEmpty())
        w->host()->grab().save(png + QStringLiteral("/FMPOTVRZ.png"));
}

TEST_F(HubWindow, TabOutOfTheCheckBoxNeverPrintsForEveryone)
{
    auto* w = open();
    ASSERT_TRUE(w && w->automat()->hasFocus());
    // leaving the empty number box opens the picker: closed without a choice
    int pickers = 0;
    ui::ScopedModalHook hook([&pickers](QDialog& d) {
        ++pickers;
        d.reject();
    });
    QTest::keyClick(w->automat(), Qt::Key_Tab);
    EXPECT_FALSE(w->automat()->isChecked());
    EXPECT_FALSE(w->automat()->hasFocus());
    // no employee and no mass mode: the request asks for the employee and prints nothing
    w->button(QStringLiteral("zadost"))->click();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nejprve vyberte pracovníka (např. dvojklikem myši)."));
    EXPECT_TRUE(output.calls.isEmpty());

    // the box ticked with the space bar, then left with Tab: still ticked, and Tisk asks first
    w->automat()->setFocus();
    QTest::keyClick(w->automat(), Qt::Key_Space);
    QTest::keyClick(w->automat(), Qt::Key_Tab);
    EXPECT_TRUE(w->automat()->isChecked());
    dialogs.answerNext(ui::Answer::No);
    w->button(QStringLiteral("zadost"))->click();
    EXPECT_EQ(questions(), 1);
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("pro všechny aktivní pracovníky")));
    EXPECT_TRUE(output.calls.isEmpty());

    // yes: every active employee, straight to the printer
    dialogs.answerNext(ui::Answer::Yes);
    w->button(QStringLiteral("zadost"))->click();
    ASSERT_EQ(output.calls.size(), 2);
    EXPECT_EQ(output.calls[0].job.variables->find(QStringLiteral("qrok"))->number(), Decimal(2024));
}

TEST_F(HubWindow, MassPrintKeepsTheYearsOfTheSinglePrint)
{
    auto* w = open();
    ASSERT_TRUE(w);
    w->automat()->setChecked(true);
    w->rok()->setValue(2017);
    w->button(QStringLiteral("zadost"))->click();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Žádost za toto období nelze vytisknout."));
    w->rok()->setValue(2026);
    w->button(QStringLiteral("prohlaseni"))->click();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Prohášení za toto období nelze vytisknout."));
    EXPECT_EQ(questions(), 0);
    EXPECT_TRUE(output.calls.isEmpty());
    // one message a year, not one per employee
    EXPECT_EQ(dialogs.messages().size(), 2);
}

TEST_F(HubWindow, CertificatesByTheYearTable)
{
    auto* w = open();
    ASSERT_TRUE(w);
    w->tprac()->setText(QStringLiteral("2"));
    w->tpracLeft();
    w->rok()->setValue(2011);
    w->button(QStringLiteral("zdanitelne"))->click();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Potvrzení za toto období nelze vytisknout."));
    w->rok()->setValue(2013);
    w->button(QStringLiteral("srazkova"))->click();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Potvrzení za toto období nelze vytisknout."));
    // 2012 to 2014: the certificate of the year in its dialog, its edition by the year
    for (int year : {2012, 2014}) {
        w->rok()->setValue(year);
        QString shown;
        {
            ui::ScopedModalHook hook([&](QDialog& d) {
                auto& dialog = dynamic_cast<certificates::fmpotvrz_dp&>(d);
                for (QLabel* l : dialog.findChildren<QLabel*>())
                    if (l->text().startsWith(QStringLiteral("Vzor")))
                        shown = l->text();
                dialog.konecButton()->click();
            });
            w->button(QStringLiteral("zdanitelne"))->click();
        }
        EXPECT_EQ(shown, QStringLiteral("Vzor %1 (%2)").arg(year - 1992).arg(year));
    }
    EXPECT_TRUE(output.calls.isEmpty());
}

TEST(ChildBenefitYear, OffersThePastYearAndHandsBackOnlyATisk)
{
    application();
    AppState app;
    ui::ScriptedDialogs dialogs;
    app.dialogs = &dialogs;
    app.obdobi = Period(202503);
    {
        ui::ScopedModalHook hook([](QDialog& d) {
            auto& y = dynamic_cast<certificates::fmobd_58&>(d);
            EXPECT_EQ(y.rok()->value(), 2024);
            y.rok()->setValue(2023);
            y.tisk()->click();
        });
        EXPECT_EQ(certificates::rokPotvrzeni(app, 1, nullptr), 2023);
    }
    {
        ui::ScopedModalHook hook([](QDialog& d) { d.reject(); });
        EXPECT_EQ(certificates::rokPotvrzeni(app, 1, nullptr), std::nullopt);
    }
}
