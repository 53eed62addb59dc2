#pragma once
// The company of the sick-pay tests with the tables of the attachment windows open and shared
// with them, an employee paid to an account with a year of stored bases before 2025/03, and his
// attachment prepared as the item window prepares a new one. drive() opens a window modally and
// runs the test's steps in it.

#include "tests/sickness/sick_fixture.h"

#include "platform/ui/modal.h"
#include "sickness/attachments/nem_pril.h"
#include "sickness/attachments/ui/declarations.h"
#include "tests/table_rows.h"
#include "vq_class/print/print_fixture.h"

#include "ui_application.h"

#include <QDialog>
#include <QTest>

#include <functional>

namespace dufo::test {

struct AttachmentFixture : SickFixture {
    std::unique_ptr<sickness::nem_pril> pril;
    FakeOutput output;
    PrintAtOnce runner;

    void SetUp() override
    {
        application();
        SickFixture::SetUp();
        for (const char* t : {"NEM_PRIL", "PRAC_CSSZ"})
            ASSERT_TRUE(openTable(app, QString::fromLatin1(t), {.inCompanyFolder = true}));
        put("PRAC", employee(7)
                        .with(u"CPRI", Value(QStringLiteral("Šťastná")))
                        .with(u"CRODC", Value(QStringLiteral("855612/1234")))
                        .with(u"CNAR", Value(QDate(1985, 6, 12)))
                        .with(u"CDATZ", Value(QDate(2015, 1, 1)))
                        .with(u"CVYU", Value(true))
                        .with(u"CUCT", Value(QStringLiteral("35-1234567/0100")))
                        .with(u"CSPE", Value(Decimal(555))));
        for (int p = 202403; p <= 202502; p = period::next(p)) {
            stored(p, -10, period::daysIn(p));
            stored(p, 495, 0, Decimal(30000 + p % 100));
        }
        setDod(u"OSSZ_DEP", Value(Decimal(111)));
        setDod(u"DICO", Value(QStringLiteral("12345678")));
        setDod(u"DVARS", Value(Decimal(1234567890)));
        setDod(u"ZKR_FM", Value(QStringLiteral("ABC")));
        app.shared_datasession = s->id();
        app.reportOutput = &output;
        app.tiskwDialog = &runner;
        prepare(1);
    }
    void TearDown() override
    {
        app.reportOutput = nullptr;
        app.tiskwDialog = nullptr;
    }

    // A new attachment of `druh` for the item of 3 to 14 March 2025 (or of the dates given).
    void prepare(int druh, const QDate& od = QDate(2025, 3, 3), const QDate& to = QDate(2025, 3, 14))
    {
        pril = sickness::preparedAttachment(app, *s, 7, od, to, druh, QStringLiteral("ABC123"));
        ASSERT_TRUE(pril);
    }

    // Opens `dialog` modally and runs `steps` in it; closes it when the steps left it open.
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

}  // namespace dufo::test
