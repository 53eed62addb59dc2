// The wage calculator window on a small company: an employee's month, the backward search from
// a typed net, the gross typed back, the picker for an unknown number and the registry's call.

#include "monthly/ui/calculator/fmkalkul.h"
#include "payroll/run/payroll_run.h"
#include "payroll/run_fixture.h"
#include "platform/ui/modal.h"
#include "forms/ui/desktop.h"
#include "forms/pickers/new_number.h"
#include "forms/ui/pickers/fmvyprac.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "monthly/ui/calculator/declarations.h"

#include "ui_application.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>

using namespace dufo;
using namespace dufo::monthly;
using namespace dufo::test;

namespace {

Value n(qint64 v) { return Value(Decimal(v)); }

struct CalculatorWindow : RunFixture {
    std::unique_ptr<forms::Desktop> desktop;
    std::map<int, Decimal> first;

    void SetUp() override
    {
        application();
        RunFixture::SetUp();
        put("PRAC", employee(1));
        put("PRAC", employee(2).with(u"CPRI", Value(QStringLiteral("Dvořák"))).with(u"CJME", Value(QStringLiteral("Petr"))));
        put("MESDATA", wage(1, 200, 30000));
        put("MESDATA", wage(2, 200, 41000));
        ASSERT_TRUE(vyplaty(app, *s, app.obdobi, {}, {}, VyplatyOptions{true}));
        first = resultOf(1);
        dialogs.clear();
        desktop = std::make_unique<forms::Desktop>(app);
        desktop->declare(fmkalkulWindow());
        desktop->mainWindow()->resize(1200, 800);
        desktop->mainWindow()->show();
        QApplication::setActiveWindow(desktop->mainWindow());
        QApplication::processEvents();
    }
    void TearDown() override { desktop.reset(); }

    fmkalkul* open(const Value& param)
    {
        auto* w = dynamic_cast<fmkalkul*>(forms::frm_reg(*desktop, Value(QStringLiteral("FMKALKUL")), param));
        QApplication::processEvents();
        return w;
    }

    // Types into a box and leaves it by Tab (or ends it with Enter).
    static void typeAndLeave(KalkulBox* box, const QString& text, Qt::Key key = Qt::Key_Tab)
    {
        QApplication::setActiveWindow(box->window());
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), box) << box->objectName().toStdString();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, key);
        QApplication::processEvents();
    }
};

}  // namespace

TEST_F(CalculatorWindow, FromANetBackToTheGrossAndForwardAgain)
{
    fmkalkul* w = open(n(1));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->tjmeno()->text(), QStringLiteral("Nováková Eva"));
    EXPECT_EQ(w->txt()->text(), QStringLiteral("Březen - 31 dnů"));
    EXPECT_EQ(w->tpom()->currentText(), QStringLiteral("Hlavní pracovní poměr"));
    EXPECT_EQ(w->tzdaneni()->currentText(), QStringLiteral("Podepsal prohlášení"));
    EXPECT_EQ(w->box(QStringLiteral("s400p"))->value(), first.at(400));
    EXPECT_EQ(w->box(QStringLiteral("s600p"))->value(), first.at(600));
    EXPECT_TRUE(w->box(QStringLiteral("todpoc"))->isEnabled());

    // a net typed: the question, Yes, the search
    dialogs.answerNext(ui::Answer::Yes);
    typeAndLeave(w->box(QStringLiteral("tt600")), QStringLiteral("20000"));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Vypočítat hrubou mzdu podle zadané částky ?"));
    EXPECT_EQ(dialogs.messages().first().box.caption, QStringLiteral("Zpětný výpočet"));
    EXPECT_TRUE(w->check(QStringLiteral("vyp_hrubou"))->isChecked());
    const Decimal net = w->box(QStringLiteral("s600p"))->value();
    const Decimal gross = w->box(QStringLiteral("s400p"))->value();
    EXPECT_LT((net - Decimal(20000)).abs(), Decimal(1)) << net;
    EXPECT_GT(gross, Decimal(20000));
    EXPECT_LT(gross, first.at(400));
    EXPECT_EQ(w->box(QStringLiteral("tzaklad"))->value(), gross);
    EXPECT_EQ(QApplication::focusWidget(), w->box(QStringLiteral("tt600")));

    // the gross found, typed into the gross box: the mode goes off, the same net
    dialogs.clear();
    typeAndLeave(w->box(QStringLiteral("tzaklad")), gross.toString(0));
    EXPECT_FALSE(w->check(QStringLiteral("vyp_hrubou"))->isChecked());
    EXPECT_EQ(w->box(QStringLiteral("s600p"))->value(), net);
    // the net box left unchanged asks nothing
    typeAndLeave(w->box(QStringLiteral("tt600")), net.toString(0));
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // a gross typed: the run's net of that gross
    typeAndLeave(w->box(QStringLiteral("tzaklad")), QStringLiteral("30000"), Qt::Key_Return);
    EXPECT_EQ(w->box(QStringLiteral("s600p"))->value(), first.at(600));
    EXPECT_EQ(QApplication::focusWidget(), w->box(QStringLiteral("tzaklad")));

    // No keeps the forward mode: the net typed is replaced by the computed one
    dialogs.answerNext(ui::Answer::No);
    typeAndLeave(w->box(QStringLiteral("tt600")), QStringLiteral("12345"));
    EXPECT_EQ(w->box(QStringLiteral("tt600"))->value(), first.at(600));

    w->storno()->click();
    QApplication::processEvents();
    EXPECT_TRUE(desktop->mdiArea()->subWindowList().isEmpty());
}

TEST_F(CalculatorWindow, TheEmployeeByNumberByPickerAndByTheRegistry)
{
    fmkalkul* w = open(n(777));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->tjmeno()->text().isEmpty());
    EXPECT_EQ(w->box(QStringLiteral("tcis"))->value(), Decimal(0));
    EXPECT_FALSE(w->box(QStringLiteral("todpoc"))->isEnabled());
    EXPECT_FALSE(w->check(QStringLiteral("cmb_m_rozsah"))->isEnabled());
    EXPECT_EQ(w->tpom()->currentText(), QStringLiteral("Hlavní pracovní poměr"));

    // the second kind enables "MR"
    w->tpom()->setCurrentIndex(1);
    emit w->tpom()->activated(1);
    EXPECT_TRUE(w->check(QStringLiteral("cmb_m_rozsah"))->isEnabled());

    // a number no employee has: the picker, on whose row the box lands
    int shown = 0;
    {
        ui::ScopedModalHook hook([&](QDialog& d) {
            ++shown;
            auto& picker = dynamic_cast<fmvyprac&>(d);
            WorkArea* p = picker.session().area(QStringLiteral("PRAC"));
            const auto row = pickers::radekCisla(p->table(), 2);
            ASSERT_TRUE(row.has_value());
            p->go(*row);
            picker.vyber()->click();
        });
        typeAndLeave(w->box(QStringLiteral("tcis")), QStringLiteral("55"));
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(w->box(QStringLiteral("tcis"))->value(), Decimal(2));
    EXPECT_EQ(w->tjmeno()->text(), QStringLiteral("Dvořák Petr"));
    const Decimal second = w->box(QStringLiteral("s600p"))->value();

    // the registry: the same window, the other employee
    EXPECT_EQ(open(n(1)), w);
    EXPECT_EQ(desktop->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(w->box(QStringLiteral("tcis"))->value(), Decimal(1));
    EXPECT_EQ(w->box(QStringLiteral("s600p"))->value(), first.at(600));
    EXPECT_NE(second, first.at(600));
    // a number typed that some employee has loads him without the picker
    typeAndLeave(w->box(QStringLiteral("tcis")), QStringLiteral("2"));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(w->box(QStringLiteral("s600p"))->value(), second);
}
