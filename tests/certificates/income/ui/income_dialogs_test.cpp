// The certificate dialogs: rows 5 and 8 recomputed when a row they add up is left, the
// declaration controls enabled by the declaration, the labels of the editions, the children grid
// over DETIP and the print padding it; up to 2014 rows 8 and 12, the print of the year's form
// and closing without a print.

#include "certificates/income/ui/fmpotvrz_dp.h"
#include "payroll/tables/prac_tables.h"
#include "platform/ui/modal.h"
#include "run_fixture.h"
#include "ui_application.h"
#include "vq_class/print/print_fixture.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/vq_pageframe.h"
#include "vq_class/ui/grid/vq_grid.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace dufo;
using namespace dufo::certificates;
using namespace dufo::test;

namespace {

// Opens the real dialogs without a clerk. figures() prepares the tables and a set of figures,
// type() acts as someone filling in a row and leaving it, and the dialog works on the test's own
// figures, so a change can be checked both in the box and in f.
struct IncomeDialogs : RunFixture {
    void SetUp() override
    {
        // Qt needs its application object before any widget is made, so this comes first.
        application();
        RunFixture::SetUp();
    }
    // Does by hand what the certificate does before it opens the dialog: the employee's row is
    // current, DETIP exists and the session is shared. The sums are not computed, so they stay
    // zero until a row is left or the test calls prepocet().
    IncomeFigures figures(int year)
    {
        put("PRAC", employee(1234567890));
        area("PRAC").goTop();
        // With no children the table still gets two blank rows.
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
        // Setting the text from code does not make Qt report the end of editing, and the sums are
        // recomputed only on that signal, so it is sent here.
        emit box->editingFinished();
    }
    static QStringList labels(QWidget& w)
    {
        QStringList out;
        // The search goes through all nested widgets, so labels on the pages not in front are
        // found as well.
        for (QLabel* l : w.findChildren<QLabel*>())
            out << l->text();
        return out;
    }
};

}  // namespace

// The base is 100,000 + 5,000 = 105,000 and the advances are 15,000 + 750 = 15,750. Each sum is
// checked after its addends are left one by one, as a clerk would enter them.
TEST_F(IncomeDialogs, RowsFiveAndEightFollowTheirRows2025)
{
    IncomeFigures f = figures(2025);
    fmpotvrz_dp d(app, f);
    // The controls are asked for only after prepare() has succeeded.
    ASSERT_TRUE(d.prepare());
    EXPECT_EQ(d.box(QStringLiteral("cislo"))->text(), QStringLiteral("1234567890"));
    type(d.box(QStringLiteral("pzakl")), QStringLiteral("90000"));
    EXPECT_TRUE(f.zakl_dp.isZero());  // row 1 enters no sum, nor row 2
    type(d.box(QStringLiteral("pzakl1")), QStringLiteral("100000"));
    type(d.box(QStringLiteral("doplatky20")), QStringLiteral("5000"));
    // The boxes show amounts without the gaps between thousands that the printed form has.
    EXPECT_EQ(d.box(QStringLiteral("zakl_dp"))->text(), QStringLiteral("105000,00"));
    type(d.box(QStringLiteral("pdp")), QStringLiteral("15000"));
    type(d.box(QStringLiteral("pdp_r4")), QStringLiteral("750"));
    EXPECT_EQ(f.zaloha_dp, Decimal(15750));
    // A computed row takes no focus, so the clerk cannot step into it and overwrite the sum.
    EXPECT_EQ(d.box(QStringLiteral("zaloha_dp"))->focusPolicy(), Qt::NoFocus);
    // box() gives null for a row that the year's edition does not have; the tests use this to tell
    // the editions apart.
    EXPECT_FALSE(d.box(QStringLiteral("tx_15a")));  // 2025: letters b) to e) only
    EXPECT_TRUE(d.box(QStringLiteral("tx_15b")));
    EXPECT_FALSE(d.box(QStringLiteral("pr_dne")));
    EXPECT_EQ(d.pages()->tabText(1), QStringLiteral("Řádky 11-14"));
    EXPECT_TRUE(labels(d).contains(QStringLiteral("Vzor 33 (2025)")));
    EXPECT_TRUE(labels(d).contains(QStringLiteral("2. Z ř.1 vyplacené do 31.ledna roku násled. po skončení")));
    EXPECT_EQ(d.children()->columnCount(), 6);
}

// The first group decides over the second, and the second picks one of two boxes: with podepsal 1,
// cely_rok 2 opens the months and 1 opens the year. With podepsal 2 the group and the months are
// both closed.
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
    // Signing again opens the group, and the switch to the whole year then moves access from the
    // months to the year.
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
    // Up to 2020 the premium is an addend too: 100,000 + 34,000 + 1,000 = 135,000.
    EXPECT_EQ(f.zakl_dp, Decimal(135000));
    type(d.box(QStringLiteral("pdp_r5")), QStringLiteral("10"));
    EXPECT_EQ(f.zaloha_dp, Decimal(10));
    // The bonus has a box of its own but is no part of the advances, so the total must stay at 10.
    type(d.box(QStringLiteral("dp_bonus")), QStringLiteral("99"));
    EXPECT_EQ(f.zaloha_dp, Decimal(10));
    EXPECT_EQ(d.pages()->tabText(0), QStringLiteral("Řádky 1-13"));
    EXPECT_FALSE(d.box(QStringLiteral("zakl_sn_15_5")));

    d.tiskButton()->click();
    EXPECT_EQ(area("DETIP").recordCount(), 4u);  // two blank rows padded to four

    IncomeFigures g = figures(2020);
    fmpotvrz_dp d20(app, g);
    ASSERT_TRUE(d20.prepare());
    // The same box was missing for 2016, so the two checks together show that the row depends on
    // the year.
    EXPECT_TRUE(d20.box(QStringLiteral("zakl_sn_15_5")));
}

namespace {

// Makes n children who differ in name, birth number and order. Their dates run from 2010 to 2030,
// so they count in all months of the years tested. The index fills one digit of the birth number,
// which keeps its length for up to ten children.
std::vector<ChildInput> children(int n)
{
    std::vector<ChildInput> out;
    for (int i = 0; i < n; ++i) {
        ChildInput c;
        c.djme = QStringLiteral("Dítě %1").arg(i + 1);
        c.drodc = QStringLiteral("15520%1/1234").arg(i);
        c.dood = 201001;
        c.dodo = 203012;
        c.por.fill(i + 1);
        out.push_back(c);
    }
    return out;
}

}  // namespace

// The base starts at 330,000 + 112,200 = 442,200 and follows the premium to 442,300; the advances
// go from 33,000 to 33,050. Severance pay, entered last, must reach f and change neither sum.
TEST_F(IncomeDialogs, UpTo2014TheBaseAndTheAdvancesFollowTheirRows)
{
    IncomeFigures f = figures(2013);
    // Replaces the table without children that figures() has just made; the dialog reads DETIP, so
    // this has to come before it is built.
    vytvorDetip(*s, detiPotvrzeni(children(3), 2013));
    f.pzakl = f.pzakl1 = Decimal(330000);
    f.pojist_r2 = Decimal(112200);
    f.pdp = Decimal(33000);
    // Without this the dialog would open with empty sums, and the check after row 1 could not tell
    // an unchanged base from one never computed.
    f.prepocet();
    fmpotvrz_dp d(app, f);
    ASSERT_TRUE(d.prepare());
    const QStringList l = labels(d);
    for (const char* caption : {"Vzor 21 (2013)", "2. Z ř.1 vyplacené do 31.1.2014:",
                                "5. Doplatky příjmů zúčt. ve zdaň. obd 2008-2012:",
                                "15. Sleva na poplatníka poskytnuta v měsících:", "16. Děti uplatňované jako vyživované:",
                                "20. Úhrn pojistného podle §38j odst.10, který je povinen platit poplatník uvedený v §2 odst.3:"})
        EXPECT_TRUE(l.contains(QString::fromUtf8(caption))) << caption;
    EXPECT_EQ(d.pages()->tabText(0), QStringLiteral("Řádky 1-11"));
    EXPECT_EQ(d.pages()->tabText(1), QStringLiteral("Řádky 14-20"));
    EXPECT_TRUE(d.box(QStringLiteral("tx_sleva")));
    EXPECT_FALSE(d.box(QStringLiteral("tx_zivpoj")));
    // The older form has one combined text for a child, so the grid is narrower than the six
    // columns of 2025.
    EXPECT_EQ(d.children()->columnCount(), 2);
    EXPECT_EQ(area("DETIP").recordCount(), 4u);  // three children and a blank row

    type(d.box(QStringLiteral("pzakl")), QStringLiteral("1"));
    EXPECT_EQ(f.zakl_dp, Decimal(442200));  // row 8 sums row 2, not row 1
    type(d.box(QStringLiteral("pojist_r2")), QStringLiteral("112300"));
    EXPECT_EQ(d.box(QStringLiteral("zakl_dp"))->text(), QStringLiteral("442300,00"));
    type(d.box(QStringLiteral("pdp_r4")), QStringLiteral("50"));
    EXPECT_EQ(d.box(QStringLiteral("zaloha_dp"))->text(), QStringLiteral("33050,00"));
    type(d.box(QStringLiteral("odstupne")), QStringLiteral("5000"));
    EXPECT_EQ(f.odstupne, Decimal(5000));
    EXPECT_EQ(f.zakl_dp, Decimal(442300));
    EXPECT_EQ(f.zaloha_dp, Decimal(33050));

    IncomeFigures g = figures(2012);
    fmpotvrz_dp d12(app, g);
    ASSERT_TRUE(d12.prepare());
    EXPECT_TRUE(labels(d12).contains(QStringLiteral("Vzor 20 (2012)")));
    EXPECT_TRUE(labels(d12).contains(QStringLiteral("5. Doplatky příjmů zúčt. ve zdaň. obd 2008-2011:")));
}

TEST_F(IncomeDialogs, UpTo2014TiskPrintsTheYearsFormAndClosingPrintsNothing)
{
    // The first stands in for the print dialog and the second records each job instead of printing
    // it. Both are declared ahead of the loop because app keeps only their addresses.
    PrintAtOnce runner;
    FakeOutput output;
    app.reportOutput = &output;
    app.tiskwDialog = &runner;
    const struct {
        int year;
        const char* layout;
    } years[] = {{2012, "potvrz19"}, {2013, "potvrz21"}, {2014, "potvrz22"}};
    for (const auto& c : years) {
        // Each year starts from an empty record, so calls 0 and 1 below belong to the year in
        // hand.
        output.calls.clear();
        IncomeFigures f = figures(c.year);
        vytvorDetip(*s, detiPotvrzeni(children(3), c.year));
        f.pzakl1 = Decimal(100000);
        f.prepocet();
        {
            // The runner blocks until its dialog closes, so the clerk's steps are given in advance
            // and carried out once it is open. The block around them removes the hook before the
            // results are checked.
            ui::ScopedModalHook hook([&](QDialog& dialog) {
                auto& d = dynamic_cast<fmpotvrz_dp&>(dialog);
                d.tiskButton()->click();
                // Three children and a blank row make four; the first print adds the fifth and the
                // second finds nothing to add.
                EXPECT_EQ(area("DETIP").recordCount(), 5u);
                type(d.box(QStringLiteral("pzakl1")), QStringLiteral("120000"));
                d.tiskButton()->click();  // the corrected figures again, no further rows
                EXPECT_EQ(area("DETIP").recordCount(), 5u);
                // Tisk leaves the dialog open, so it has to be closed here or the runner would not
                // return.
                d.reject();
            });
            fmpotvrzDpRunner(app, nullptr)(f);
        }
        ASSERT_EQ(output.calls.size(), 2) << c.year;
        EXPECT_EQ(output.calls[0].job.layout, QString::fromLatin1(c.layout));
        // Each job keeps the values of its own moment: the first still has 100,000 although the
        // row was changed to 120,000 before the second.
        EXPECT_EQ(output.calls[0].job.variables->find(QStringLiteral("zakl_dp"))->number(), Decimal(100000));
        EXPECT_EQ(output.calls[1].job.variables->find(QStringLiteral("zakl_dp"))->number(), Decimal(120000));
    }

    // Konec or Esc without Tisk: nothing printed, the figures the clerk changed are the
    // caller's only until it drops them.
    output.calls.clear();
    IncomeFigures f = figures(2013);
    vytvorDetip(*s, detiPotvrzeni(children(6), 2013));
    // 0 stands for a click on Konec, so both ways of closing go through the same steps.
    for (int key : {0, int(Qt::Key_Escape)}) {
        ui::ScopedModalHook hook([&](QDialog& dialog) {
            auto& d = dynamic_cast<fmpotvrz_dp&>(dialog);
            type(d.box(QStringLiteral("pdp")), QStringLiteral("999"));
            if (key)
                QTest::keyClick(&d, Qt::Key(key));
            else
                d.konecButton()->click();
        });
        fmpotvrzDpRunner(app, nullptr)(f);
    }
    EXPECT_TRUE(output.calls.isEmpty());
    EXPECT_EQ(area("DETIP").recordCount(), 7u);
    tiskPotvrzeniDp(app, *s, f);  // six children: the print adds no row
    EXPECT_EQ(area("DETIP").recordCount(), 7u);
    // One recorded job shows that the output was connected all along, so the empty record above
    // really means that closing printed nothing.
    ASSERT_EQ(output.calls.size(), 1);
}
