// The window of the yearly pension-savings statement on a small company: what it starts with,
// " vybrat" filling both pages, a correction typed into a grid reaching the file of " XML", and the
// print panel's controls of the monthly report.

#include "tax/pension/ui/fmvyuct_ds.h"

#include "forms/desktop_fixture.h"
#include "outputs/panel/tiskv.h"
#include "outputs/ui/panel/panel_widget.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/ui/controls/period_controls.h"
#include "vq_class/ui/controls/vq_pageframe.h"
#include "vq_class/ui/grid/vq_grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>

using namespace dufo;
using namespace dufo::test;

namespace {

Value num(qint64 n) { return Value(Decimal(n)); }

struct StatementWindow : DesktopFixture {
    // One employee with savings in January and February 2015. The rows are stored before the
    // desktop is shown, and each test opens the window itself.
    void SetUp() override
    {
        DesktopFixture::SetUp();
        put("PRAC", employee(7).with(u"CPRI", Value(QStringLiteral("Dvořák"))).with(u"CJME", Value(QStringLiteral("Petr")))
                        .with(u"DUCH_SML", Value(QStringLiteral("7007"))).with(u"DUCH_SPOR", Value(true)));
        // 201500 + m gives the periods 201501 and 201502. Each has a flagged snapshot, 600 under
        // item 555, which comes out as the premium, and 12000 under item 497.
        for (int m : {1, 2}) {
            put("OPRAC", employee(7).with(u"COBDZ", num(201500 + m)).with(u"DUCH_SPOR", Value(true)));
            put("ROKDATA", wage(7, 555, Decimal(600)).with(u"DOBD", num(201500 + m)));
            put("ROKDATA", wage(7, 497, Decimal(12000)).with(u"DOBD", num(201500 + m)));
        }
        showDesktop({tax::pension::pensionWindows()}, QSize(1000, 650));
    }
    // This function hides the template of the same name in the base, so the call has to be
    // qualified.
    tax::pension::fmvyuct_ds* open() { return DesktopFixture::open<tax::pension::fmvyuct_ds>(QStringLiteral("FMVYUCT_DS")); }
    // Reads the captions from the model, in the model's column order, so moving columns in the
    // view would not change the result.
    static QStringList headers(vq_grid* g)
    {
        QStringList h;
        for (int c = 0; c < g->model()->columnCount(); ++c)
            h << g->model()->headerData(c, Qt::Horizontal).toString();
        return h;
    }
    // Gives the displayed text of a cell without the blanks around it, so a padded character field
    // compares equal to the plain name.
    static QString cell(vq_grid* g, int row, int column)
    {
        return g->model()->data(g->model()->index(row, column)).toString().trimmed();
    }
    // Does nothing unless DUFO_LAYOUT_PNG is set. The folder must already exist, since saving a
    // picture does not create it, and a failed save does not fail the test.
    void picture(QWidget* w, const QString& name)
    {
        const QString png = qEnvironmentVariable("DUFO_LAYOUT_PNG");
        if (!png.isEmpty())
            w->grab().save(png + u'/' + name + QStringLiteral(".png"));
    }
};

}  // namespace

TEST_F(StatementWindow, StartsOnTheLastYearOfferedWithABlankRow)
{
    auto* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->caption(), QStringLiteral("Vyúčtování pojistného na důchodové spoření"));
    EXPECT_EQ(w->helpTopic(), 300);
    // the current year 2025 less 1 lies beyond the years offered: the last one, 2019
    EXPECT_EQ(w->rok1()->minimum(), 2010);
    EXPECT_EQ(w->rok1()->maximum(), 2019);
    EXPECT_EQ(w->rok1()->value(), 2019);
    // The leading blank belongs to the caption, here and on the other buttons.
    EXPECT_EQ(w->button("vybrat")->text(), " vybrat");
    EXPECT_EQ(w->button("tisk")->text(), " tisk");
    EXPECT_EQ(w->button("xml")->text(), " XML");
    EXPECT_EQ(w->button("xml")->toolTip(), "Uložit soubor ve tvaru XML");
    EXPECT_EQ(w->button("konec")->text(), " konec");
    EXPECT_EQ(w->stranky()->tabText(0), "Pracovníci");
    EXPECT_EQ(w->stranky()->tabText(1), "Období");
    EXPECT_EQ(headers(w->gridPracovnici()),
              (QStringList{"Č.prac.", "Příjmení", "Jméno", "Č.smlouvy", "Zálohy", "Dodatečné"}));
    EXPECT_EQ(headers(w->gridObdobi()), (QStringList{"Měsíc", "Zálohy", "Dodatečné"}));
    // Before any gathering the employee page holds one blank row, while the month page already has
    // a row for each of the twelve months.
    EXPECT_EQ(w->gridPracovnici()->model()->rowCount(), 1);
    EXPECT_EQ(w->gridObdobi()->model()->rowCount(), 12);
    // the number and the month are read-only, the figures editable
    const auto editable = [](vq_grid* g, int c) { return bool(g->model()->flags(g->model()->index(0, c)) & Qt::ItemIsEditable); };
    EXPECT_FALSE(editable(w->gridPracovnici(), 0));
    // Column 4 is "Zálohy" on the employee page; on the month page the same figure is column 1, as
    // no names stand before it.
    EXPECT_TRUE(editable(w->gridPracovnici(), 4));
    EXPECT_FALSE(editable(w->gridObdobi(), 0));
    EXPECT_TRUE(editable(w->gridObdobi(), 1));
}

TEST_F(StatementWindow, GatheredFiguresAndACorrectionReachTheFile)
{
    auto* w = open();
    ASSERT_TRUE(w);
    // The window starts on 2019, for which the set-up has no rows, so the year must be changed
    // before the button is clicked.
    w->rok1()->setValue(2015);
    w->button("vybrat")->click();
    QApplication::processEvents();
    vq_grid* g1 = w->gridPracovnici();
    // The cells of row 0 are read below, so the test stops here if the row is missing.
    ASSERT_EQ(g1->model()->rowCount(), 1);
    EXPECT_EQ(cell(g1, 0, 0), "7");
    EXPECT_EQ(cell(g1, 0, 1), "Dvořák");
    EXPECT_EQ(cell(g1, 0, 3), "7007");
    // The two months of 600 are added up: 600 + 600 = 1200.
    EXPECT_EQ(cell(g1, 0, 4), "1200");
    EXPECT_EQ(w->stranky()->currentIndex(), 0);
    // Rows count from 0, so row 1 is February, with its own 600.
    EXPECT_EQ(cell(w->gridObdobi(), 1, 1), "600");
    picture(w->host(), QStringLiteral("FMVYUCT_DS"));
    // The second page is brought to the front for its picture, then the first is restored before
    // the correction.
    w->stranky()->setCurrentIndex(1);
    QApplication::processEvents();
    picture(w->host(), QStringLiteral("FMVYUCT_DS-2"));
    w->stranky()->setCurrentIndex(0);

    // The edit goes through the model with the edit role, as a grid editor would do it, and lowers
    // the sum from 1200 to 1100.
    ASSERT_TRUE(g1->model()->setData(g1->model()->index(0, 4), QStringLiteral("1100"), Qt::EditRole));
    const QString target = dir.filePath(QStringLiteral("pdsvd1.xml"));
    // The answer to the save dialog has to be ready before the click, because the file is read
    // straight after it.
    dialogs.fileNext(target);
    w->button("xml")->click();
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The file is in windows-1250, so the name is compared as bytes: \xF8 is "ř" and \xE1 is "á".
    // The premium is the typed 1100, not the gathered 1200; January and February are "A", March is
    // "N".
    EXPECT_TRUE(bytes.contains("<VetaC c_popl=\"7007\" prijmeni=\"Dvo\xF8\xE1k\" jmeno=\"Petr\" kc_pojzaloha=\"1100\" zal_obd_1=\"A\" "
                               "zal_obd_2=\"A\" zal_obd_3=\"N\""))
        << bytes.toStdString();
    // the month page keeps its own figures
    EXPECT_TRUE(bytes.contains("<VetaS mesic=\"1\" kc_pojcelk=\"600\" kc_poslzaloha=\"600\"/>\n<VetaS mesic=\"2\""));
}

TEST_F(StatementWindow, ThePrintPanelOffersTheMonthlyReport)
{
    // The widget works on this panel object, so the panel is declared first and destroyed last.
    outputs::tiskv panel(app, *s);
    outputs::PanelWidget widget(panel);
    QGroupBox* box = nullptr;
    // The group is looked up by its title at any depth of the widget; without a match the pointer
    // stays null and the check below stops the test.
    for (QGroupBox* g : widget.findChildren<QGroupBox*>())
        if (g->title() == QStringLiteral("Důchodové spoření"))
            box = g;
    ASSERT_TRUE(box);
    EXPECT_TRUE(widget.button(QStringLiteral("Důchodové spoření"), QStringLiteral("Tisk")));
    QAbstractButton* file = widget.button(QStringLiteral("Důchodové spoření"), QStringLiteral("Odeslání"));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->toolTip(), QStringLiteral("Vytvoření souboru XML"));
    // The cast gives null for a missing button and also for one that is not a check box, so the
    // next check covers both.
    auto* next = qobject_cast<QCheckBox*>(widget.button(QStringLiteral("Důchodové spoření"), QStringLiteral("Následné")));
    ASSERT_TRUE(next);
    EXPECT_FALSE(panel.chk_nasledne);
    // Ticking the box changes the panel's field at once. In the other direction the field is set
    // first and refresh() carries it to the box.
    next->setChecked(true);
    EXPECT_TRUE(panel.chk_nasledne);
    panel.chk_nasledne = false;
    widget.refresh();
    EXPECT_FALSE(next->isChecked());
}
