// The sick-pay entry form driven as the clerk uses it: an item of an earlier period shown
// read-only, a new item refused without an employee, a new item typed and saved, the
// continuation and the hand correction of the amount.

#include "sickness/ui/fmnem09.h"

#include "platform/ui/modal.h"
#include "tests/sickness/entry_fixture.h"
#include "tests/sickness/ui/typing.h"
#include "vq_class/ui/grid/vq_grid.h"

#include "ui_application.h"

#include <QPushButton>
#include <QTest>
#include <functional>

using namespace dufo;
using namespace dufo::test;
using namespace dufo::sickness;

namespace {

struct EntryForm : SickFixture {
    QStringList opened;
    void SetUp() override
    {
        test::application();
        SickFixture::SetUp();
        for (const char* t : {"NEM_PRIL", "PRAC_CSSZ"})
            ASSERT_TRUE(openTable(app, QString::fromLatin1(t), {.inCompanyFolder = true}));
        setLimits(1552, 2328, 4656);
        addEmployee(5, dec("300.00"));
        app.uz_datum = d(20, 3, 2025);
    }

    // Runs the form with `drive` while it is open; recnX.
    qint64 run(const Nem09Call& call, const std::function<void(fmnem09&)>& drive)
    {
        bool seen = false;
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto* f = dynamic_cast<fmnem09*>(&d);
            if (!f) {
                opened << d.windowTitle();  // a dialog the form opened: closed at once
                d.reject();
                return;
            }
            seen = true;
            f->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(f));
            drive(*f);
            if (f->isVisible())
                f->konec()->click();
        });
        const qint64 recn = runFmnem09(app, *s, call);
        EXPECT_TRUE(seen);
        return recn;
    }

    static void save(fmnem09& f) { QTest::keyClick(&f, Qt::Key_Return, Qt::ControlModifier); }
};

}  // namespace

TEST_F(EntryForm, AnItemOfAnEarlierPeriodOpensReadOnly)
{
    put("NEMDATA", FieldRow()
                       .with(u"ID", Value(QStringLiteral("_EARLIER01")))
                       .with(u"DOBD", Value(Decimal(202502)))
                       .with(u"DPRAC", Value(Decimal(5)))
                       .with(u"DSLM", Value(Decimal(641)))
                       .with(u"DATOD", Value(d(10, 2, 2025)))
                       .with(u"DATDO", Value(d(20, 2, 2025)))
                       .with(u"DCASTKA", Value(Decimal(900))));
    area("NEMDATA").goBottom();
    const qint64 recn = run({}, [](fmnem09& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Nemocenská dávka - složka mzdy"));
        for (QWidget* w : std::initializer_list<QWidget*>{f.ulozit(), f.dprac(), f.dslm(), f.datod(), f.datdo(),
                                                           f.dcislo(), f.ukon(), f.rucne(), f.dcastka()})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_EQ(f.dcastka()->text(), QStringLiteral("900,00"));  // as paid in its period
        save(f);
        EXPECT_TRUE(f.isVisible());
    });
    EXPECT_EQ(recn, 0);
    EXPECT_TRUE(dialogs.messages().isEmpty());  // neither saved nor asked about the amount
    EXPECT_EQ(nemdata().back().num(u"DCASTKA"), Decimal(900));
}

TEST_F(EntryForm, ANewItemWithoutAnEmployeeIsNotSaved)
{
    const qint64 recn = run({true, 0, false, {}}, [&](fmnem09& f) {
        EXPECT_EQ(f.item().dobd, Decimal(202503));
        EXPECT_EQ(f.datod()->date(), d(1, 3, 2025));
        EXPECT_EQ(f.dslm()->currentText(), QStringLiteral("Nemocenská"));
        save(f);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("Neznámý pracovník."));
    });
    EXPECT_EQ(recn, 0);
    EXPECT_TRUE(nemdata().empty());
}

TEST_F(EntryForm, ANewItemTypedAndSaved)
{
    const qint64 recn = run({true, 5, false, {}}, [&](fmnem09& f) {
        EXPECT_EQ(f.item().djmp, QStringLiteral("Nováková Eva"));
        typeInto(f.datod(), QStringLiteral("03032025"));
        typeInto(f.datdo(), QStringLiteral("14032025"));
        f.dzaplat()->click();
        EXPECT_TRUE(f.datzod()->isEnabled());
        EXPECT_EQ(f.datzod()->date(), d(3, 3, 2025));
        EXPECT_EQ(f.datzdo()->date(), d(14, 3, 2025));
        EXPECT_EQ(f.hod_celkem()->text(), QStringLiteral("80,00"));
        EXPECT_EQ(f.dcastka()->text(), QStringLiteral("12 552,00"));
        EXPECT_EQ(f.plan()->gridModel().rowCount(), 12);

        // Continuation: its counts open and the first-day hours close; then undone.
        f.dpokrac()->click();
        EXPECT_TRUE(f.dpokrd()->isEnabled());
        EXPECT_FALSE(f.dhodp()->isEnabled());
        f.dpokrac()->click();
        EXPECT_FALSE(f.dpokrd()->isEnabled());
        typeInto(f.dhodp(), QStringLiteral("12"));  // above the daily hours
        EXPECT_EQ(f.item().dhodp, Decimal(8));

        // An amount corrected by hand survives the recompute until the tick is cleared.
        f.rucne()->click();
        ASSERT_TRUE(f.dcastka()->isEnabled());
        typeInto(f.dcastka(), QStringLiteral("9000"));
        f.karantena()->click();
        EXPECT_EQ(f.item().dcastka, Decimal(9000));
        f.rucne()->click();
        EXPECT_EQ(f.item().dcastka, f.item().dcastkav);
        save(f);
        EXPECT_FALSE(f.isVisible());
    });
    ASSERT_EQ(nemdata().size(), 1u);
    EXPECT_EQ(recn, 1);
    const FieldRow row = nemdata().front();
    EXPECT_EQ(row.date(u"DATDO"), d(14, 3, 2025));
    EXPECT_TRUE(row.logical(u"KARANTENA"));
    EXPECT_EQ(row.num(u"DCASTKA"), row.num(u"DCASTKAV"));
}

TEST_F(EntryForm, TakenDownWhileABoxHoldsATypedValue)
{
    // A shown form deleted with a changed box in focus: the box loses the focus after the form's
    // item is gone, and hands nothing over.
    app.shared_datasession = s->id();
    auto* f = new fmnem09(app);
    ASSERT_TRUE(f->prepare({Value(true), Value(Decimal(5)), Value(false), Value(QString())}));
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    f->dhodp()->setFocus();
    QTest::keyClicks(f->dhodp(), QStringLiteral("4"));
    delete f;
    EXPECT_TRUE(nemdata().empty());
}
