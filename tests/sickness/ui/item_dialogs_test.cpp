// The two dialogs the entry form opens over its item: the isolation allowance recomputed as its
// dates are typed, and the end-of-incapacity report with its foreign-case flag, its exclusive
// answers and its "Ulož".

#include "sickness/ui/fmizolacka.h"
#include "sickness/ui/fmpriloha_h20.h"

#include "platform/ui/modal.h"
#include "tests/sickness/sick_fixture.h"
#include "tests/sickness/ui/typing.h"

#include "ui_application.h"

#include <QPushButton>
#include <QTest>

using namespace dufo;
using namespace dufo::test;
using namespace dufo::sickness;

namespace {

struct ItemDialogs : SickFixture {
    void SetUp() override
    {
        test::application();
        SickFixture::SetUp();
        app.shared_datasession = s->id();
    }
    template <class D>
    void drive(D& dialog, const std::function<void(D&)>& steps)
    {
        ui::ScopedModalHook hook([&](QDialog& d) {
            d.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            steps(dialog);
            if (d.isVisible())
                d.reject();
        });
        dialog.run();
    }
};

}  // namespace

TEST_F(ItemDialogs, TheIsolationAllowanceFollowsItsDates)
{
    setLimits(1182, 1773, 3545);
    addEmployee(5, dec("250.00"));
    setPeriod(202103);
    auto item = newItem(5, d(1, 3, 2021), d(12, 3, 2021));
    item->karantena = item->izolacka = true;
    item->prepocet();
    ASSERT_EQ(item->dprum_red, dec("212.055"));
    fmizolacka dialog(app, *item);
    drive<fmizolacka>(dialog, [&](fmizolacka& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Výpočet kompenzace - Izolačka"));
        EXPECT_TRUE(f.hod_iz_p()->isReadOnly());
        typeInto(f.iz_od(), QStringLiteral("01032021"));  // Monday
        EXPECT_EQ(item->iz_do, d(1, 3, 2021));        // one day until the end is typed
        typeInto(f.iz_do(), QStringLiteral("05032021"));
        EXPECT_EQ(item->dnu_iz_p, Decimal(5));
        EXPECT_EQ(item->hod_iz_p, Decimal(40));
        EXPECT_EQ(item->dcast_nah, Decimal(5090));
        EXPECT_EQ(item->dcastiz_90, Decimal(9000));
        EXPECT_EQ(item->iz_den, Decimal(370));
        EXPECT_EQ(f.dcastka_iz()->text(), QStringLiteral("1 850,00"));
        // By hand: the hours open, the days stay.
        f.rucne_iz()->click();
        EXPECT_FALSE(f.hod_iz_p()->isReadOnly());
        typeInto(f.hod_iz_p(), QStringLiteral("8"));
        EXPECT_EQ(item->dnu_iz_p, Decimal(5));
        EXPECT_EQ(item->dcastka_iz, Decimal(782));  // 1800 - 1018, under 370 a day
        f.navrat()->click();
    });
}

TEST_F(ItemDialogs, TheEndReportEditsTheItemAndSaysItWasSaved)
{
    addEmployee(5, dec("250.00"));
    auto item = newItem(5, d(3, 3, 2025), d(14, 3, 2025));
    item->ukon = true;
    item->prace_ne = true;
    item->prace_duv = QStringLiteral("nemoc trvá");
    ASSERT_TRUE(item->pracovnik());
    bool saved = false;
    fmpriloha_h20 report(app, *item, true, saved);
    drive<fmpriloha_h20>(report, [&](fmpriloha_h20& f) {
        EXPECT_EQ(item->zam_ano, Decimal(1));  // an empty kind is the employer's report
        EXPECT_TRUE(item->zahr_ano);            // the attachment's foreign flag
        EXPECT_EQ(f.zam_ano()->value(), 1);
        f.prace_ano()->click();
        EXPECT_FALSE(item->prace_ne);
        EXPECT_TRUE(item->prace_duv.isEmpty());
        EXPECT_TRUE(f.prace_duv()->text().isEmpty());
        dialogs.answerNext(ui::Answer::No);
        f.export_()->click();
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("Export nebyl proveden."));
        f.uloz()->click();
    });
    EXPECT_TRUE(saved);
    EXPECT_TRUE(item->prace_ano);

    // A report made before keeps its own foreign flag; closing without "Ulož" says nothing.
    item->hla_ano = true;
    item->zahr_ano = false;
    bool again = false;
    fmpriloha_h20 second(app, *item, true, again);
    drive<fmpriloha_h20>(second, [](fmpriloha_h20&) {});
    EXPECT_FALSE(item->zahr_ano);
    EXPECT_FALSE(again);
}
