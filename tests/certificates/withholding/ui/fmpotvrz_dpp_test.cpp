// The dialogs of the withholding-tax certificate: the edition, rows and residency choices of each
// year, corrections that stay in the figures, and closing.

#include "certificates/withholding/ui/fmpotvrz_dpp.h"

#include "forms/desktop_fixture.h"
#include "platform/ui/modal.h"
#include "vq_class/print/print_fixture.h"
#include "vq_class/ui/controls/base_controls.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace dufo;
using namespace dufo::test;
using namespace dufo::certificates;

namespace {

// Runs the certificate dialog modally for the tests and hands it to a callback. open() writes the
// year into values, installs a hook for the dialog and starts fmpotvrz_dppRunner on those same
// values. Each callback has to close the dialog itself, by konec or Esc, because open() returns
// after the modal run ends. Results are then read from values or from the recorded print calls.
// values lives as long as the test, so repeated open() calls share it and reset nothing but qrok.
struct WithholdingDialog : DesktopFixture {
    PotvrzDpp values;
    void open(int year, const std::function<void(fmpotvrz_dpp&)>& how)
    {
        values.qrok = year;
        // The cast is to a reference, so a modal dialog of another type throws std::bad_cast
        // instead of being driven by mistake.
        ui::ScopedModalHook hook([&](QDialog& d) { how(dynamic_cast<fmpotvrz_dpp&>(d)); });
        fmpotvrz_dppRunner(app, 1, nullptr)(values);
    }
};

}  // namespace

TEST_F(WithholdingDialog, RowsAndResidencyOfEachEdition)
{
    struct Case {
        int year;
        const char *vzor, *row2;
        bool pupoj;
        int options;
    };
    // Up to 2023 row two names 31 January of the following year, so 2019 gives 31.1.2020. The text
    // for 2025 and 2026 names no year, and both years share one edition with two residency
    // choices.
    const Case cases[] = {
        {2014, "Vzor 1(2014)", "2. Z ř.1 vyplacené do 31.1.2015:", false, 3},
        {2015, "Vzor 4 (2017)", "2. Z ř.1 vyplacené do 31.1.2016:", false, 3},
        {2019, "Vzor  6 (2019)", "2. Z ř.1 vyplacené do 31.1.2020:", true, 3},
        {2023, "Vzor 10 (2023)", "2. Z ř.1 vyplacené do 31.1.2024:", false, 3},
        {2025, "Vzor 12 (2025)", "2. Z ř.1 vyplacené do 31. ledna roku následujícího po skončení\nzdaňovacího období (§ 5 odst. 4 zákona)", false, 2},
        {2026, "Vzor 12 (2025)", "2. Z ř.1 vyplacené do 31. ledna roku následujícího po skončení\nzdaňovacího období (§ 5 odst. 4 zákona)", false, 2},
    };
    for (const Case& c : cases)
        open(c.year, [&](fmpotvrz_dpp& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Potvrzení o zdanitelných příjmech - srážková daň z DPP"));
            EXPECT_EQ(d.vzor()->text(), QString::fromUtf8(c.vzor)) << c.year;
            EXPECT_EQ(d.row2Label()->text(), QString::fromUtf8(c.row2)) << c.year;
            // row() gives null for a row that the edition does not have; of these years only 2019
            // shows pupoj.
            EXPECT_EQ(d.row(QStringLiteral("pupoj")) != nullptr, c.pupoj) << c.year;
            EXPECT_EQ(d.rezident()->findChildren<QRadioButton*>().size(), c.options) << c.year;
            EXPECT_EQ(d.rezident()->value(), 1);
            // Pictures of each year's layout are saved only when the variable names a folder; a
            // normal run skips this.
            const QString png = qEnvironmentVariable("DUFO_LAYOUT_PNG");
            if (!png.isEmpty())
                d.grab().save(png + QStringLiteral("/fmpotvrz_dpp_%1.png").arg(c.year));
            d.konec()->click();
        });
}

TEST_F(WithholdingDialog, CorrectionOfRowOneLeavesRowTwoAndEscCloses)
{
    values.pzakl = values.pzakl1 = Decimal(9000);
    open(2025, [&](fmpotvrz_dpp& d) {
        vq_tbox* r1 = d.row(QStringLiteral("pzakl"));
        ASSERT_TRUE(r1);
        r1->setFocus();
        // With the old amount selected, the typed digits replace 9000 instead of being inserted
        // into it.
        r1->selectAll();
        QTest::keyClicks(r1, QStringLiteral("9500"));
        // The focus leaves row one before Esc, so the typed 9500 is a finished entry when the
        // dialog closes.
        d.row(QStringLiteral("pdp"))->setFocus();
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    // Both amounts began at 9000; typing 9500 into pzakl must not carry over to pzakl1.
    EXPECT_EQ(values.pzakl1, Decimal(9000));
}

TEST_F(WithholdingDialog, TiskPrintsTheYearsLayoutOverOneRowEachTime)
{
    dufo::test::PrintAtOnce runner;
    dufo::test::FakeOutput output;
    // The fakes are attached before open() because printing happens inside the callback, and they
    // outlive it so the calls can be read afterwards.
    app.reportOutput = &output;
    app.tiskwDialog = &runner;
    values.pzakl = values.pzakl1 = Decimal(9000);
    open(2026, [&](fmpotvrz_dpp& d) {
        d.rezident()->setValue(2);
        d.tisk()->click();
        d.tisk()->click();
        // Neither print may leave its POM_TISK work area open in the dialog's session.
        EXPECT_FALSE(d.session().area(QStringLiteral("POM_TISK")));
        d.konec()->click();
    });
    ASSERT_EQ(output.calls.size(), 2);
    EXPECT_EQ(output.calls[0].job.layout, "potvrz_dpp12");
    // The second call is read, so the choice of 2 made before the first print must still reach a
    // repeated one.
    const Value* rez = output.calls[1].job.variables->find(QStringLiteral("qrezident"));
    ASSERT_TRUE(rez);
    EXPECT_EQ(rez->integer(), 2);
}
