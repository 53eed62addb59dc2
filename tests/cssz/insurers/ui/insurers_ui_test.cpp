// The two windows of the insurers' notices on a company of 2025/03: fmpozp's filter and button
// states, its added row and "Odznačit vše"; the employee list's button that opens it; and the
// collective list FMHROMO with its rebuild question.

#include "cssz/insurers/ui/declarations.h"
#include "cssz/insurers/ui/fmhromo.h"
#include "cssz/insurers/ui/fmpozp.h"
#include "cssz/insurers/zp_notices.h"
#include "employees/ui/list/declarations.h"
#include "tests/payroll/run_fixture.h"
#include "tests/ui_application.h"

#include "forms/registry.h"
#include "forms/ui/desktop.h"
#include "platform/ui/modal.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/grid/vq_grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

using namespace dufo;
using namespace dufo::cssz;

namespace {

struct InsurersUi : test::RunFixture {
    void SetUp() override
    {
        test::application();
        RunFixture::SetUp();
        WorkArea& poj = area("POJ");
        for (bool more = poj.goTop(); more && !poj.eof(); more = poj.skip(1))
            if (poj.value(u"JCIS")->number().toInt() == 11)
                ASSERT_TRUE(poj.replace(u"JKOD", Value(Decimal(111))));
        const auto person = [&](qint64 ccis, const char* pri, int cpoj, const QDate& start, const QDate& end) {
            put("PRAC", employee(ccis)
                            .with(u"CPRI", Value(QString::fromUtf8(pri)))
                            .with(u"CPOJ", Value(Decimal(cpoj)))
                            .with(u"CRODC", Value(QStringLiteral("80010112%1").arg(ccis, 2, 10, QLatin1Char('0'))))
                            .with(u"CDATZ", Value(start))
                            .with(u"CDATK", Value(end)));
        };
        person(1, "Adamová", 11, QDate(2025, 3, 3), QDate(2025, 3, 20));
        person(2, "Bílý", 13, QDate(2025, 3, 10), {});
        person(3, "Černá", 11, QDate(2010, 1, 1), {});
        app.shared_datasession = s->id();
    }
};

TEST_F(InsurersUi, fmpozpFiltersAndSetsItsButtonsByTheInsurer)
{
    fmpozp d(app);
    ASSERT_TRUE(d.prepare());
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Přihlášky a odhlášky zaměstnanců - zdravotní pojištění"));
    EXPECT_FALSE(d.tisk()->isEnabled());
    EXPECT_FALSE(d.exportButton()->isEnabled());
    EXPECT_TRUE(d.zmeny()->isChecked());
    EXPECT_EQ(d.tmesic()->text(), QStringLiteral("03/2025"));
    EXPECT_EQ(d.pojistovna()->itemText(0), QStringLiteral("Všechny"));
    // only the ticked rows: Adamová twice, Bílý
    EXPECT_EQ(d.grid()->model()->rowCount(), 3);

    const int vzp = d.pojistovna()->findData(11);
    const int vozp = d.pojistovna()->findData(13);
    d.pojistovna()->setCurrentIndex(vzp);
    EXPECT_EQ(d.grid()->model()->rowCount(), 2);
    EXPECT_TRUE(d.tisk()->isEnabled());
    EXPECT_TRUE(d.exportButton()->isEnabled());
    d.zmeny()->setChecked(false);
    EXPECT_EQ(d.grid()->model()->rowCount(), 3);  // Černá too
    EXPECT_TRUE(d.tisk()->isEnabled());
    d.pojistovna()->setCurrentIndex(vozp);  // known, without a code of its own
    EXPECT_FALSE(d.exportButton()->isEnabled());
    d.pojistovna()->setCurrentIndex(0);
    EXPECT_FALSE(d.tisk()->isEnabled());  // all insurers, every row
    EXPECT_FALSE(d.exportButton()->isEnabled());
    EXPECT_EQ(d.grid()->model()->rowCount(), 4);

    // a copied row, then everything shown unticked: with "only changes" the coded rows stay
    d.addRow();
    EXPECT_EQ(d.list()->recordCount(), 5u);
    d.zmeny()->setChecked(true);
    EXPECT_TRUE(d.tisk()->isEnabled());
    d.untickAll();
    EXPECT_EQ(d.grid()->model()->rowCount(), 4);  // coded rows, and the copy of Adamová's first
    WorkArea* sel = buildZpPrac1(d.session(), *d.list(), 0, true, false);
    EXPECT_EQ(sel->recordCount(), 0u);
}

TEST_F(InsurersUi, theEmployeeListsButtonOpensTheDialogInItsSession)
{
    EXPECT_TRUE(app.vq->session().closeAll());
    forms::Desktop desktop(app);
    desktop.declare(employees::fmpracWindow());
    desktop.mainWindow()->show();
    auto* list = dynamic_cast<forms::frmparent*>(forms::frm_reg(desktop, Value(QStringLiteral("FMPRAC"))));
    ASSERT_TRUE(list);
    QApplication::processEvents();
    QAbstractButton* button = nullptr;
    for (QAbstractButton* b : list->findChildren<QAbstractButton*>())
        if (b->toolTip() == QStringLiteral("Přihlášky / odhlášky zaměstnance k zdravotnímu pojištění"))
            button = b;
    ASSERT_TRUE(button);
    int rows = -1, session = 0;
    QString title;
    {
        ui::ScopedModalHook hook([&](QDialog& dialog) {
            title = dialog.windowTitle();
            if (auto* d = dynamic_cast<fmpozp*>(&dialog)) {
                rows = d->grid()->model()->rowCount();
                session = d->dataSession();
            }
            dialog.reject();
        });
        button->click();
    }
    EXPECT_EQ(title, QStringLiteral("Přihlášky a odhlášky zaměstnanců - zdravotní pojištění"));
    EXPECT_EQ(session, list->dataSession());
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(list->session().current()->alias(), QStringLiteral("PRAC"));
    list->release_form();
}

TEST_F(InsurersUi, collectiveListRebuildsOnlyWhenAsked)
{
    EXPECT_TRUE(app.vq->session().closeAll());
    forms::Desktop desktop(app);
    for (const auto& w : insurerWindows())
        desktop.declare(w);
    desktop.mainWindow()->show();
    auto* w = dynamic_cast<fmhromo*>(forms::frm_reg(desktop, Value(QStringLiteral("FMHROMO"))));
    ASSERT_TRUE(w);
    QApplication::processEvents();
    EXPECT_EQ(w->caption(), QStringLiteral("Hromadné oznámení ZP"));
    EXPECT_EQ(w->list()->recordCount(), 1u);  // one blank row at opening

    w->pojistovna()->setText(QStringLiteral("11"));
    w->takeInsurer(false);
    EXPECT_EQ(w->nazev()->text(), QStringLiteral("VZP ČR"));
    EXPECT_EQ(w->old_poj, 11);
    EXPECT_EQ(w->list()->recordCount(), 2u);  // Adamová: P and O

    // another insurer: No keeps the list, the insurer is remembered
    dialogs.answerNext(ui::Answer::No);
    w->pojistovna()->setText(QStringLiteral("13"));
    w->takeInsurer(false);
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last().box.text, QStringLiteral("Vytvořit nový seznam pracovníků"));
    EXPECT_EQ(dialogs.messages().last().box.caption, QStringLiteral("Změna pojišťovny"));
    EXPECT_EQ(w->list()->recordCount(), 2u);
    EXPECT_EQ(w->old_poj, 13);
    // back to 11 with Yes: rebuilt
    dialogs.answerNext(ui::Answer::Yes);
    w->pojistovna()->setText(QStringLiteral("11"));
    w->takeInsurer(false);
    EXPECT_EQ(w->list()->recordCount(), 2u);

    // a number POJ lacks opens the insurer picker; cancelled, nothing changes
    QString picker;
    {
        ui::ScopedModalHook hook([&](QDialog& dialog) {
            picker = dialog.windowTitle();
            dialog.reject();
        });
        w->pojistovna()->setText(QStringLiteral("55"));
        w->takeInsurer(false);
    }
    EXPECT_EQ(picker, QStringLiteral("Výběr"));
    EXPECT_EQ(w->old_poj, 11);
    EXPECT_EQ(w->nazev()->text(), QStringLiteral("VZP ČR"));

    // typing an employee into a row: the name and insured's number follow
    WorkArea* pzp = w->list();
    pzp->goBottom();
    pzp->appendBlank();
    EXPECT_TRUE(w->takeEmployee(3, false));
    EXPECT_EQ(pzp->value(u"ZPJME")->text().trimmed(), QStringLiteral("Černá Eva"));
    EXPECT_EQ(pzp->value(u"ZPRC")->text().trimmed(), QStringLiteral("8001011203"));
    // an employee PRAC lacks opens the employee picker, which answers with the employee it stands on
    bool opened = false;
    {
        ui::ScopedModalHook hook([&](QDialog& dialog) {
            opened = true;
            dialog.reject();
        });
        EXPECT_TRUE(w->takeEmployee(77, false));
    }
    EXPECT_TRUE(opened);
    WorkArea* prac = w->session().area(QStringLiteral("PRAC"));
    EXPECT_EQ(pzp->value(u"ZPCIS")->number(), prac->value(u"CCIS")->number());
    EXPECT_NE(pzp->value(u"ZPCIS")->number().toInt(), 77);
    w->release_form();
}

}  // namespace
