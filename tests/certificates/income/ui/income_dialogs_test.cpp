// The certificate dialogs: rows 5 and 8 recomputed when a row they add up is left, the
// declaration controls enabled by the declaration, the labels of the editions, the children grid
// over DETIP and the print padding it.

#include "certificates/income/ui/fmpotvrz_dp.h"
#include "payroll/tables/prac_tables.h"
#include "run_fixture.h"
#include "ui_application.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/vq_pageframe.h"
#include "vq_class/ui/grid/vq_grid.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

using namespace dufo;
using namespace dufo::certificates;
using namespace dufo::test;

namespace {

struct IncomeDialogs : RunFixture {
    void SetUp() override
    {
        application();
        RunFixture::SetUp();
    }
    IncomeFigures figures(int year)
    {
        put("PRAC", employee(1234567890));
        area("PRAC").goTop();
        vytvorDetip(*s, detiPotvrzeni({}, year));
        IncomeFigures f;
        f.qcislo = 1234567890;
        f.qrok = year;
        f.podepsal = 1;
        f.cely_rok = 2;
        f.tx_roko = QString::number(year);
        f.tx_mesiceo = QStringLiteral("1-6");
        app.shared_datasession = s->id();
        return f;
    }
    static void type(QLineEdit* box, const QString& text)
    {
        ASSERT_TRUE(box);
        box->setText(text);
        emit box->editingFinished();
    }
    static QStringList labels(QWidget& w)
    {
        QStringList out;
        for (QLabel* l : w.findChildren<QLabel*>())
            out << l->text();
        return out;
    }
};

}  // namespace

TEST_F(IncomeDialogs, RowsFiveAndEightFollowTheirRows2025)
{
    IncomeFigures f = figures(2025);
    fmpotvrz_dp d(app, f);
    ASSERT_TRUE(d.prepare());
    EXPECT_EQ(d.box(QStringLiteral("cislo"))->text(), QStringLiteral("1234567890"));
    type(d.box(QStringLiteral("pzakl")), QStringLiteral("90000"));
    EXPECT_TRUE(f.zakl_dp.isZero());  // row 1 enters no sum, nor row 2
    type(d.box(QStringLiteral("pzakl1")), QStringLiteral("100000"));
    type(d.box(QStringLiteral("doplatky20")), QStringLiteral("5000"));
    EXPECT_EQ(d.box(QStringLiteral("zakl_dp"))->text(), QStringLiteral("105000,00"));
    type(d.box(QStringLiteral("pdp")), QStringLiteral("15000"));
    type(d.box(QStringLiteral("pdp_r4")), QStringLiteral("750"));
    EXPECT_EQ(f.zaloha_dp, Decimal(15750));
    EXPECT_EQ(d.box(QStringLiteral("zaloha_dp"))->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(d.box(QStringLiteral("tx_15a")));  // 2025: letters b) to e) only
    EXPECT_TRUE(d.box(QStringLiteral("tx_15b")));
    EXPECT_FALSE(d.box(QStringLiteral("pr_dne")));
    EXPECT_EQ(d.pages()->tabText(1), QStringLiteral("Řádky 11-14"));
    EXPECT_TRUE(labels(d).contains(QStringLiteral("Vzor 33 (2025)")));
    EXPECT_TRUE(labels(d).contains(QStringLiteral("2. Z ř.1 vyplacené do 31.ledna roku násled. po skončení")));
    EXPECT_EQ(d.children()->columnCount(), 6);
}

TEST_F(IncomeDialogs, DeclarationControls)
{
    IncomeFigures f = figures(2023);
    fmpotvrz_dp d(app, f);
    ASSERT_TRUE(d.prepare());
    QLineEdit* year = d.box(QStringLiteral("tx_roko"));
    QLineEdit* months = d.box(QStringLiteral("tx_mesiceo"));
    EXPECT_TRUE(d.celyRokGroup()->isEnabled());
    EXPECT_TRUE(months->isEnabled());
    EXPECT_FALSE(year->isEnabled());
    d.podepsalGroup()->setValue(2);
    EXPECT_EQ(f.podepsal, 2);
    EXPECT_FALSE(d.celyRokGroup()->isEnabled());
    EXPECT_FALSE(months->isEnabled());
    EXPECT_EQ(months->text(), QStringLiteral("1-6"));  // disabling clears nothing
    d.podepsalGroup()->setValue(1);
    d.celyRokGroup()->setValue(1);
    EXPECT_TRUE(year->isEnabled());
    EXPECT_FALSE(months->isEnabled());
    EXPECT_TRUE(labels(d).contains(QStringLiteral("13. Příprava na povolání - škola:")));
    EXPECT_EQ(d.pages()->tabText(1), QStringLiteral("Řádky 11-15"));
}

TEST_F(IncomeDialogs, EditionsUpTo2020AndThePrint)
{
    IncomeFigures f = figures(2016);
    fmpotvrz_dp d(app, f);
    ASSERT_TRUE(d.prepare());
    EXPECT_TRUE(labels(d).contains(QStringLiteral("Vzor 24 (2016)")));
    EXPECT_TRUE(labels(d).contains(QStringLiteral("5. Doplatky příjmů zúčt. ve zdaň. obd 2008-2015:")));
    type(d.box(QStringLiteral("pzakl1")), QStringLiteral("100000"));
    type(d.box(QStringLiteral("pojist_r2")), QStringLiteral("34000"));
    type(d.box(QStringLiteral("doplatky08")), QStringLiteral("1000"));
    EXPECT_EQ(f.zakl_dp, Decimal(135000));
    type(d.box(QStringLiteral("pdp_r5")), QStringLiteral("10"));
    EXPECT_EQ(f.zaloha_dp, Decimal(10));
    type(d.box(QStringLiteral("dp_bonus")), QStringLiteral("99"));
    EXPECT_EQ(f.zaloha_dp, Decimal(10));
    EXPECT_EQ(d.pages()->tabText(0), QStringLiteral("Řádky 1-13"));
    EXPECT_FALSE(d.box(QStringLiteral("zakl_sn_15_5")));

    d.tiskButton()->click();
    EXPECT_EQ(area("DETIP").recordCount(), 4u);  // two blank rows padded to four

    IncomeFigures g = figures(2020);
    fmpotvrz_dp d20(app, g);
    ASSERT_TRUE(d20.prepare());
    EXPECT_TRUE(d20.box(QStringLiteral("zakl_sn_15_5")));
}
