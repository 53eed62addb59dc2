// The variant editor's window and the layout designer driven as a user would: a variant is
// opened for editing, an object moved by mouse and keys, its expression edited (one in error
// refused), the variant saved, and the print dialog then prints it.
#include "../print/print_fixture.h"
#include "ui_application.h"

#include "platform/report/layout.h"
#include "platform/report/ui/designer.h"
#include "platform/ui/modal.h"
#include "forms/ui/desktop.h"
#include "vq_class/print/variants.h"
#include "vq_class/ui/variants/fmreporty.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <ostream>

// Lets failed comparisons print readable text. It stands in the global namespace because
// GoogleTest finds it through the namespace of QString.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace dufo;
using namespace dufo::variants;

namespace {

// Takes the place of the print dialog: the script acts on the dialog's logic as a user would, and
// without a script the dialog ends with nothing done.
struct Runner : print::PrintDialogRunner {
    std::function<void(print::fm_tiskw_logic&)> script;
    void run(print::fm_tiskw_logic& d) override
    {
        if (script)
            script(d);
    }
};

// A layout with one field in the detail band and one caption in the page header, without groups.
// The tests rely on these figures: x 4000, width 20000, height 1700, and a detail band just as
// high as its field.
report::Layout sample()
{
    report::Layout l;
    l.name = QStringLiteral("seznam");
    l.detail.height = 1700;
    report::Object name;
    name.kind = report::ObjectKind::Field;
    name.x = 4000;
    name.width = 20000;
    name.height = 1700;
    name.text = QStringLiteral("CPRI");
    l.detail.objects.push_back(name);
    report::Object caption;
    caption.x = 4000;
    caption.width = 20000;
    caption.height = 1700;
    caption.text = QStringLiteral("Seznam pracovníků");
    l.pageHeader.height = 1700;
    l.pageHeader.objects.push_back(caption);
    return l;
}

// Prepares the files the editor works with: a table PRAC with one person, a list of reports with
// "seznam", the layout SEZ_A and a row that makes it a variant of SEZNAM. The desktop comes last
// because it is built on app.
struct Designer : test::PrintFixture {
    QApplication& qapp = test::application();
    std::unique_ptr<forms::Desktop> desktop;

    void SetUp() override
    {
        PrintFixture::SetUp();
        auto prac = DbfFile::create(path(QStringLiteral("PRAC.DBF")),
                                    {{QStringLiteral("CCIS"), 'N', 10}, {QStringLiteral("CPRI"), 'C', 20}});
        ASSERT_TRUE(prac);
        ASSERT_TRUE(prac->append({{0, Value(Decimal(7))}, {1, Value(QStringLiteral("Novák"))}}));
        // Closes the table so that the code under test opens a finished file.
        prac.reset();
        QFile f(path(QStringLiteral("reporty.json")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"format": 1, "reports": [{"kod": 1, "report": "seznam", "table": "PRAC", "popis": "Seznam"}]})");
        f.close();
        ASSERT_TRUE(sample().save(path(QStringLiteral("rep/SEZ_A.json"))));
        ureporty({{"SEZNAM", 0, "SEZ_A", "Moje úprava", true}});
        desktop = std::make_unique<forms::Desktop>(app);
        desktop->mainWindow()->resize(1000, 640);
        desktop->mainWindow()->show();
    }
    // The desktop was built on app, so it is destroyed while app still exists.
    void TearDown() override { desktop.reset(); }
};

}  // namespace

TEST_F(Designer, MovesAnObjectEditsItsExpressionAndSavesTheVariantThatIsThenPrinted)
{
    auto* w = new fmreporty(*desktop, path(QStringLiteral("reporty.json")));
    ASSERT_TRUE(w->open());
    ASSERT_EQ(w->grid()->model()->rowCount(), 1);
    EXPECT_EQ(w->grid()->model()->index(0, 2).data().toString(), QStringLiteral("SEZ_A"));

    QStringList refused;
    // Set inside the hook and asserted afterwards; otherwise the test could pass without the
    // designer ever opening and its checks ever running.
    bool shown = false;
    {
        ui::ScopedModalHook hook([&](QDialog& dialog) {
            auto* d = dynamic_cast<report::LayoutDesigner*>(&dialog);
            ASSERT_TRUE(d);
            shown = true;
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Editace tiskové sestavy - SEZ_A"));
            // The detail band's field: clicked, dragged right by about half an inch, then two
            // steps down with the arrow key and one step wider with Shift.
            report::DesignerCanvas* c = d->canvas();
            // Bands are counted from the top: 0 is the title, 1 the page header and, as there is
            // no group yet, 2 the detail.
            const int detail = 2;
            const QRect r = c->objectRect(detail, 0);
            QTest::mousePress(c, Qt::LeftButton, {}, r.center());
            EXPECT_EQ(d->selectedBand(), detail);
            EXPECT_EQ(d->selectedObject(), 0);
            // Converts 5000 layout units to screen pixels. The field should move from 4000 to
            // about 9000; the tolerance of 150 covers the rounding to whole pixels.
            const int dx = int(5000 * c->scale());
            // Two moves within one drag: the shift must be taken from where the button was
            // pressed. Adding up both moves would give 4000 + 2500 + 5000 = 11500.
            QTest::mouseMove(c, r.center() + QPoint(dx / 2, 0));
            QTest::mouseMove(c, r.center() + QPoint(dx, 0));
            QTest::mouseRelease(c, Qt::LeftButton, {}, r.center() + QPoint(dx, 0));
            EXPECT_NEAR(d->selected()->x, 9000, 150);
            QTest::keyClick(c, Qt::Key_Down);
            QTest::keyClick(c, Qt::Key_Down);
            QTest::keyClick(c, Qt::Key_Right, Qt::ShiftModifier);
            // One key step is 100 units: two steps down give y 200, and one with Shift widens
            // 20000 to 20100. The field now ends at 200 + 1700 = 1900, so the band had to grow
            // from 1700.
            EXPECT_EQ(d->selected()->y, 200);
            EXPECT_EQ(d->selected()->width, 20100);
            EXPECT_GE(d->layout().detail.height, 1900);

            QLineEdit* e = d->expressionEdit();
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, QStringLiteral("ALLTRIM(CPRI) +"));
            QTest::keyClick(e, Qt::Key_Return);
            // Copied at this moment, so the list holds the message for the typed expression and
            // not the outcome of the unknown field tried next.
            for (const auto& m : dialogs.messages())
                refused << m.box.text;
            EXPECT_EQ(d->selected()->text, QStringLiteral("CPRI"));
            // Correct in form, but the name is not known to the layout's table, so it is refused
            // as well and the old expression stays.
            EXPECT_FALSE(d->setExpression(QStringLiteral("NEZNAMA_POLE")));
            EXPECT_EQ(d->selected()->text, QStringLiteral("CPRI"));

            // Selecting everything makes the typing replace whatever the box holds after the
            // refusal.
            e->selectAll();
            QTest::keyClicks(e, QStringLiteral("ALLTRIM(CPRI) + ' *'"));
            QTest::keyClick(e, Qt::Key_Return);
            EXPECT_EQ(d->selected()->text, QStringLiteral("ALLTRIM(CPRI) + ' *'"));
            for (auto* b : d->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("Uložit"))
                    b->click();
            d->reject();
        });
        // The designer opens within this click, so the hook has finished by the time it returns.
        w->findChild<QToolButton*>(QStringLiteral("Oprava sestavy"))->click();
    }
    ASSERT_TRUE(shown);
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].startsWith(QStringLiteral("Chyba ve výrazu \"ALLTRIM(CPRI) +\" na pozici "))) << refused[0].toStdString();

    auto saved = report::Layout::load(path(QStringLiteral("rep/SEZ_A.json")));
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->detail.objects.size(), 1u);
    const report::Object& o = saved->detail.objects[0];
    EXPECT_EQ(o.text, QStringLiteral("ALLTRIM(CPRI) + ' *'"));
    EXPECT_NEAR(o.x, 9000, 150);
    EXPECT_EQ(o.y, 200);
    // The edits touched the detail band; the page header has to survive saving and loading without
    // a change.
    EXPECT_EQ(saved->pageHeader, sample().pageHeader);

    // The print dialog offers the saved variant as the main one and prints its file.
    Runner runner;
    // app gets a pointer to a local object, so runner has to outlive the tiskw call.
    app.tiskwDialog = &runner;
    QString chosen;
    runner.script = [&](print::fm_tiskw_logic& d) {
        chosen = d.report();
        d.print();
    };
    QFile base(path(QStringLiteral("seznam.json")));
    ASSERT_TRUE(base.open(QIODevice::WriteOnly));
    // The base report holds just an empty object. The job must name the variant's file rather than
    // this one.
    base.write("{}");
    base.close();
    EXPECT_TRUE(print::tiskw(app, QStringLiteral("seznam")));
    EXPECT_EQ(chosen, QStringLiteral("SEZ_A"));
    ASSERT_EQ(output.calls.size(), 1);
    EXPECT_EQ(output.calls[0].what, QStringLiteral("print"));
    EXPECT_EQ(output.calls[0].job.layoutFile, path(QStringLiteral("rep/SEZ_A.json")));
}

TEST_F(Designer, TheEditorClosesOnEscapeWithoutSaving)
{
    auto* w = new fmreporty(*desktop, path(QStringLiteral("reporty.json")));
    ASSERT_TRUE(w->open());
    // Flags the row in the window's own data; the file would change on saving, which Escape must
    // not do. The rows are therefore read back through a new LayoutFinder.
    w->logic().toggleDelete(0);
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(w->isReleased());
    print::LayoutFinder finder(app, output);
    const auto rows = finder.variants(QStringLiteral("SEZNAM"));
    ASSERT_EQ(rows.size(), 1);  // the row flagged for deletion is still stored
    EXPECT_EQ(rows[0].ureport, QStringLiteral("SEZ_A"));
}

TEST_F(Designer, BandsAndObjectsAreAddedAndDeletedAndConditionsChecked)
{
    QStringList told;
    // Used without being shown: the methods are called directly and messages go to the list
    // instead of a box on the screen.
    report::LayoutDesigner d(sample(), path(QStringLiteral("rep/SEZ_A.json")), QStringLiteral("Návrh"),
                             [&](const ui::MessageBox& box) { told << box.text; });
    // Checks against the layout with an empty RunInput, so the valid expressions below use
    // constants and _PAGENO, not table fields.
    d.setExpressionCheck([](const QString& text, const report::Layout& l, report::ReportError* e) {
        return report::checkExpression(text, l, report::RunInput{}, e);
    });
    d.addGroup();  // selects the new group's header
    // The group header takes position 2, between the page header and the detail, which moves to 3.
    EXPECT_EQ(d.selectedBand(), 2);
    EXPECT_FALSE(d.setGroupExpression(QStringLiteral("LEFT(")));
    EXPECT_TRUE(d.setGroupExpression(QStringLiteral("LEFT('AB', 1)")));
    // The object goes to the selected band, here the group header, and becomes the selected object
    // that setPrintWhen then changes.
    d.addObject(report::ObjectKind::Field);
    ASSERT_EQ(d.layout().groups.size(), 1u);
    EXPECT_EQ(d.layout().groups[0].header.objects.size(), 1u);
    EXPECT_FALSE(d.setPrintWhen(QStringLiteral("1 +")));
    EXPECT_TRUE(d.setPrintWhen(QStringLiteral("_PAGENO > 1")));
    EXPECT_EQ(d.selected()->printWhen, QStringLiteral("_PAGENO > 1"));
    // One message for each refused expression, "LEFT(" and "1 +"; the accepted ones say nothing.
    EXPECT_EQ(told.size(), 2);

    d.select(1, 0);  // the page header's text
    d.deleteSelected();
    EXPECT_TRUE(d.layout().pageHeader.objects.empty());
    // An object index of -1 selects the band itself. Deleting the header band removes the whole
    // group, including the field added to it.
    d.select(2, -1);
    d.deleteBand();
    EXPECT_TRUE(d.layout().groups.empty());
    ASSERT_TRUE(d.save());
    auto saved = report::Layout::load(path(QStringLiteral("rep/SEZ_A.json")));
    ASSERT_TRUE(saved);
    // Compares the whole layout, so an addition or deletion that save() did not write would show
    // here.
    EXPECT_EQ(*saved, d.layout());
}

TEST_F(Designer, TheGroupPanelSetsTheRepeatedHeaderAndSavesIt)
{
    report::LayoutDesigner d(sample(), path(QStringLiteral("rep/SEZ_A.json")), QStringLiteral("Návrh"),
                             [](const ui::MessageBox&) {});
    QCheckBox* repeat = d.repeatHeaderBox();
    // Starts from a band outside any group to show that the box is disabled there and becomes
    // usable with a group band.
    d.select(1, -1);  // the page header: no group
    EXPECT_FALSE(repeat->isEnabled());
    d.addGroup();
    d.select(d.selectedBand(), -1);
    ASSERT_TRUE(repeat->isEnabled());
    EXPECT_FALSE(repeat->isChecked());
    // A click rather than a setter, so the path from the box to the layout and its modified mark
    // is covered.
    repeat->click();
    EXPECT_TRUE(d.layout().groups[0].repeatHeader);
    EXPECT_TRUE(d.modified());
    // The group's footer shows the same group's setting.
    d.select(4, -1);  // title, page header, group header, detail, group footer
    EXPECT_TRUE(repeat->isEnabled() && repeat->isChecked());
    ASSERT_TRUE(d.save());
    auto saved = report::Layout::load(path(QStringLiteral("rep/SEZ_A.json")));
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->groups[0].repeatHeader);
}
