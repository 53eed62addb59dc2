// The sick-pay entry form on a generated company.

#include "sickness/ui/fmnem09.h"

#include "employees/employees_fixture.h"
#include "forms/ui/desktop.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/modal.h"
#include "records/record.h"
#include "vq_class/ui/grid/vq_grid.h"

#include "ui_application.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::sickness;

namespace {

struct EntryForm : ::testing::Test {
    test::EmployeeCompany co;
    std::unique_ptr<forms::Desktop> desktop;
    qint64 ccis = 0;

    void SetUp() override
    {
        test::application();
        co.make(1, 202503);
        co.app.obdobi = Period(202503);
        co.app.uz_datum = QDate(2025, 3, 20);
        {
            auto prac = co.table("PRAC");
            ccis = prac->value(1, prac->fieldIndex(u"CCIS"))->integer();
        }
        desktop = std::make_unique<forms::Desktop>(co.app);
    }
    void TearDown() override { desktop.reset(); }
    DataSession& session() { return co.app.vq->session(); }

    void openTables()
    {
        EXPECT_TRUE(session().closeAll());
        for (const char* t : {"DOD", "PRAC", "PRAC_CSSZ", "SLM", "NEMDATA", "NEM_PRIL", "TRVDATA", "ROKDATA"})
            ASSERT_TRUE(co.app.vq->use(QString::fromLatin1(t), QString::fromLatin1(t)));
    }
    // An item of the employee in NEMDATA, the table left on it.
    void addItem(int dobd, const QDate& od, const QDate& to, int dslm = 641)
    {
        WorkArea* nem = session().area(QStringLiteral("NEMDATA"));
        rec::NEMDATA r;
        r.id = QStringLiteral("_T%1").arg(dobd);
        r.dobd = dobd;
        r.dprac = Decimal(ccis);
        r.dslm = dslm;
        r.datod = od;
        r.datdo = to;
        ASSERT_TRUE(rec::append(*nem, r));
    }
};

}  // namespace

TEST_F(EntryForm, AnItemOfAnEarlierPeriodOpensReadOnly)
{
    openTables();
    addItem(202502, QDate(2025, 2, 10), QDate(2025, 2, 20));
    bool seen = false;
    ui::ScopedModalHook hook([&](QDialog& d) {
        auto* f = dynamic_cast<fmnem09*>(&d);
        ASSERT_TRUE(f);
        seen = true;
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Nemocenská dávka - složka mzdy"));
        EXPECT_FALSE(f->ulozit()->isEnabled());
        EXPECT_FALSE(f->dprac()->isEnabled());
        EXPECT_FALSE(f->datod()->isEnabled());
        EXPECT_FALSE(f->ukon()->isEnabled());
        f->konec()->click();
    });
    EXPECT_EQ(runFmnem09(co.app, session(), {}), 0);
    EXPECT_TRUE(seen);
}
