// The filter and view windows driven as a user would, on a generated company.

#include "tests/vq_class/filters/filters_fixture.h"

#include "platform/table/engine/workarea.h"
#include "platform/ui/modal.h"
#include "forms/ui/desktop.h"
#include "ui_application.h"
#include "vq_class/ui/filters/fmfiltr1.h"
#include "vq_class/ui/filters/fmpohl1.h"
#include "vq_class/ui/filters/fmzpr_pohl.h"
#include "vq_class/ui/filters/saved_list_window.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/ui/filters/declarations.h"

#include <QComboBox>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace dufo;
using namespace dufo::filters;
using namespace dufo::test;

namespace {

// The desktop refers to the app held by the FilterCompany base. As a member of the derived struct
// it is destroyed before that base, so its windows never outlive the data they work on.
struct FilterWindows : ::testing::Test, FilterCompany {
    std::unique_ptr<forms::Desktop> desktop;

    void SetUp() override
    {
        application();
        makeWithUsers();
        // Three workers in two centres: 1 Novák and 11 Veselý in centre 1, 2 Dvořák in centre 2.
        // The row counts and names expected by the tests below come from these rows, so a worker
        // added here changes them.
        append("PRAC", {{"CCIS", num(1)}, {"CPRI", Value(QStringLiteral("Novák"))}, {"CSTR", num(1)}});
        append("PRAC", {{"CCIS", num(2)}, {"CPRI", Value(QStringLiteral("Dvořák"))}, {"CSTR", num(2)}});
        append("PRAC", {{"CCIS", num(11)}, {"CPRI", Value(QStringLiteral("Veselý"))}, {"CSTR", num(1)}});
        desktop = std::make_unique<forms::Desktop>(app);
        // The two editors are declared because the desktop has to know them when a list opens one.
        // The windows that the tests open themselves go through open<W>() instead.
        desktop->declare(fmfiltr1Window());
        desktop->declare(fmpohl1Window());
    }
    // Builds a window on the desktop and opens it with the given parameters. A window that refuses
    // to open is deleted here and the caller gets null, so tests check the pointer before using
    // it; the bracket test ends by expecting exactly that null.
    template <class W>
    W* open(QList<Value> params = {})
    {
        auto* w = new W(*desktop);
        if (!w->open(params)) {
            delete w;
            return nullptr;
        }
        return w;
    }
    // Reads the record back through a new SavedList, so a test compares what was written to the
    // table and not what an editor still holds. The result is empty when the files cannot be used.
    std::optional<Saved> stored(Kind kind, qint64 id)
    {
        SavedList list(app, kind);
        return list.usefiles() ? list.read(id) : std::nullopt;
    }
};

TEST_F(FilterWindows, TheListOpensTheEditorWhoseBracketCheckGuardsTheSave)
{
    saved("FILTRY", 1, 7, "PRAC", "S", "Střediska");
    auto* list = open<fmfiltry>();
    ASSERT_TRUE(list);
    // The table is picked by its data and not by its caption or position, so the order of the
    // combo box does not matter.
    list->tables()->setCurrentIndex(list->tables()->findData(QStringLiteral("PRAC")));
    ASSERT_EQ(list->grid()->rowCount(), 1);
    EXPECT_EQ(list->grid()->item(0, 0)->text(), QStringLiteral("Soukromý"));
    EXPECT_EQ(list->grid()->item(0, 1)->text(), QStringLiteral("Novák"));

    list->otevrit();
    // otevrit() does not hand the editor back, so it is fetched as the desktop's active window.
    // The cast gives null if another window came up.
    auto* editor = dynamic_cast<fmfiltr1*>(desktop->forms().activeWindow());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->filterId(), 1);
    EXPECT_EQ(editor->caption(), QStringLiteral("Filtr Střediska (1)"));

    // Two conditions on CSTR, the first with an opening bracket never closed.
    const auto cstr = editor->fieldList()->findItems(QStringLiteral("PRAC.CSTR"), Qt::MatchExactly);
    ASSERT_EQ(cstr.size(), 1);
    editor->fieldList()->setCurrentItem(cstr.first());
    // Both calls take the field still selected in the list, which gives two lines on PRAC.CSTR.
    editor->pridat();
    editor->pridat();
    ASSERT_EQ(editor->work().count(), 2);
    // The first condition has nothing before it to join to, so its cell is plain and empty. From
    // the second line on the cell holds a combo box with the joining word, as used below.
    EXPECT_EQ(editor->grid()->item(0, fmfiltr1::Podm)->text(), QString());
    editor->grid()->item(0, fmfiltr1::Hodnota1)->setText(QStringLiteral("1"));
    editor->grid()->item(1, fmfiltr1::Hodnota1)->setText(QStringLiteral("2"));
    qobject_cast<QComboBox*>(editor->grid()->cellWidget(1, fmfiltr1::Podm))->setCurrentText(QStringLiteral("OR"));
    qobject_cast<QComboBox*>(editor->grid()->cellWidget(0, fmfiltr1::Zav1))->setCurrentText(QStringLiteral("("));
    // One bracket is opened and none closed, so the save is refused and the stored filter stays
    // empty, as it was before the editor opened.
    EXPECT_FALSE(editor->ulozit());
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Chyba v závorkách - neuzavřená poslední závorka."));
    EXPECT_TRUE(stored(Kind::Filter, 1)->filtr.isEmpty());

    // The bracket closed on the second line balances the one opened on the first: (CSTR 1 OR CSTR
    // 2).
    qobject_cast<QComboBox*>(editor->grid()->cellWidget(1, fmfiltr1::Zav2))->setCurrentText(QStringLiteral(")"));
    editor->nameBox()->setText(QStringLiteral("Střediska 1 a 2"));
    editor->kindBox()->setCurrentText(QStringLiteral("Veřejný"));
    EXPECT_TRUE(editor->ulozit());
    const std::optional<Saved> s = stored(Kind::Filter, 1);
    EXPECT_EQ(s->nazev, QStringLiteral("Střediska 1 a 2"));
    // The kind is chosen by its caption but stored as a letter: Veřejný becomes V, as the S of the
    // prepared record was shown as Soukromý.
    EXPECT_EQ(s->typ, QStringLiteral("V"));
    const QList<FilterLine> lines = readLines(s->filtr);
    ASSERT_EQ(lines.size(), 2);
    // The second line carries the joining word first and the closing bracket last; the empty
    // members are the parts that were not filled in.
    EXPECT_EQ(lines[1], (FilterLine{QStringLiteral("OR"), {}, QStringLiteral("PRAC.CSTR"), 1, QStringLiteral("2"), {}, QStringLiteral(")")}));

    // Back in the list, the new name and kind show.
    list->aktualizovat();
    EXPECT_EQ(list->grid()->item(0, 2)->text(), QStringLiteral("Střediska 1 a 2"));
    EXPECT_EQ(list->grid()->item(0, 0)->text(), QStringLiteral("Veřejný"));

    // A number that FILTRY does not hold keeps the editor closed.
    EXPECT_FALSE(open<fmfiltr1>({Value(QStringLiteral("x")), Value(Decimal(99))}));
}

TEST_F(FilterWindows, TheViewEditorRefusesToDropASortColumnAndSavesBothLists)
{
    // Lists of columns are stored as one text in which every name, the last one too, ends with a
    // carriage return.
    saved("POHLEDY", 1, 7, "PRAC", "S", "Seznam", "VYBER", QStringLiteral("PRAC.CCIS\rPRAC.CPRI\r"));
    {
        auto t = table("POHLEDY");
        // saved() was given just the chosen columns, so the sort list is written straight into the
        // record. The table is closed again before the editor opens it.
        ASSERT_TRUE(t->replace(1, {{t->fieldIndex(QStringLiteral("TRIDIT")), Value(QStringLiteral("PRAC.CPRI\r"))}}));
        EXPECT_TRUE(t->close());
    }
    auto* w = open<fmpohl1>({Value(QStringLiteral("Seznam")), Value(Decimal(1))});
    ASSERT_TRUE(w);
    ASSERT_EQ(w->chosenList()->count(), 2);
    // Row 1 is PRAC.CPRI, the one column in the sort list, so removing it must be refused and both
    // columns stay.
    w->chosenList()->setCurrentRow(1);
    w->odstranitVyber();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nelze vyřadit třídící znak"));
    EXPECT_EQ(w->chosenList()->count(), 2);
    // Ctrl+Up moves the selected column up.
    QTest::keyClick(w->chosenList(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(w->chosenList()->item(0)->text(), QStringLiteral("PRAC.CPRI"));
    // After the move row 1 is PRAC.CCIS. Adding it to the sort list puts it behind PRAC.CPRI, so
    // both stored lists end up in the same order.
    w->chosenList()->setCurrentRow(1);
    w->pridatTrideni();
    w->ulozit();
    const std::optional<Saved> s = stored(Kind::View, 1);
    EXPECT_EQ(s->vyber, QStringLiteral("PRAC.CPRI\rPRAC.CCIS\r"));
    EXPECT_EQ(s->tridit, QStringLiteral("PRAC.CPRI\rPRAC.CCIS\r"));
}

TEST_F(FilterWindows, TheQueryWindowAsksWithoutAFilterAndShowsTheRowsOrSaysThereAreNone)
{
    // The view takes columns from two tables, so the result has to find the centre's name for each
    // worker.
    saved("POHLEDY", 1, 7, "PRAC", "V", "Seznam", "VYBER", QStringLiteral("PRAC.CPRI\rSTR.SNAZ\r"));
    saved("FILTRY", 1, 7, "PRAC", "V", "Jedna", "FILTR",
          writeLines({{QString(), {}, QStringLiteral("PRAC.CCIS"), 1, QStringLiteral("1"), {}, {}}}));
    saved("FILTRY", 2, 7, "PRAC", "V", "Nikdo", "FILTR",
          writeLines({{QString(), {}, QStringLiteral("PRAC.CPRI"), 1, QStringLiteral("nikdo"), {}, {}}}));
    auto* w = open<fmzpr_pohl>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->views()->currentText(), QStringLiteral("Seznam - PRAC"));
    EXPECT_EQ(w->filters()->count(), 2);

    // Nothing has been queried yet, so the export stops with a message.
    w->exportovat(true);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nejprve proveďte výběr."));

    w->filters()->setCurrentIndex(w->filters()->findText(QStringLiteral("Jedna")));
    w->provest();
    ASSERT_TRUE(w->result().xdata);
    // The filter asks for number 1 and must not pick up worker 11 as well.
    EXPECT_EQ(w->result().rows, 1);
    EXPECT_FALSE(w->grid()->isHidden());
    EXPECT_TRUE(w->exportButton()->isEnabled());
    EXPECT_EQ(w->grid()->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Příjmení"));
    EXPECT_EQ(w->grid()->model()->data(w->grid()->model()->index(0, 1)).toString().trimmed(), QStringLiteral("Středisko 1"));

    w->filters()->setCurrentIndex(w->filters()->findText(QStringLiteral("Nikdo")));
    // The query that finds nothing must also undo what the previous one left: the grid is hidden
    // again and the export button disabled.
    w->provest();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Zadaným podmínkám nevyhovují žádná data."));
    EXPECT_TRUE(w->grid()->isHidden());
    EXPECT_FALSE(w->exportButton()->isEnabled());
}

TEST_F(FilterWindows, TheQueryExportsThroughTheSaveDialogByTheChosenType)
{
    saved("POHLEDY", 1, 7, "PRAC", "V", "Seznam", "VYBER", QStringLiteral("PRAC.CPRI\rSTR.SNAZ\r"));
    auto* w = open<fmzpr_pohl>();
    ASSERT_TRUE(w);
    // No filter is saved in this test, so the query asks before it shows everything, and the
    // answer has to be waiting.
    dialogs.answerNext(ui::Answer::Yes);  // every row
    w->provest();
    ASSERT_EQ(w->result().rows, 3);

    QTemporaryDir dir;
    QStringList offered;
    {
        // The hook lives just for this block, so that the cancelling hook further down meets its
        // own dialog alone.
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto& box = dynamic_cast<QFileDialog&>(d);
            offered = box.nameFilters();
            box.selectNameFilter(QStringLiteral("CSV (*.csv)"));
            box.selectFile(dir.filePath(QStringLiteral("seznam")));  // no extension: the chosen type's
            // QFileDialog declares accept() as protected while QDialog has it public. The call is
            // virtual, so the file dialog's own version still runs.
            static_cast<QDialog&>(box).accept();
        });
        w->exportButton()->click();
    }
    EXPECT_EQ(offered, (QStringList{QStringLiteral("XLSX (*.xlsx)"), QStringLiteral("CSV (*.csv)"),
                                    QStringLiteral("HTM (*.htm)"), QStringLiteral("HTML (*.html)"),
                                    QStringLiteral("XML (*.xml)"), QStringLiteral("TXT (*.txt)")}));
    const QString file = dir.filePath(QStringLiteral("seznam.csv"));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Export byl uložen do souboru:") + file) << dialogs.lastText().toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The byte order mark is removed first, otherwise it would stick to the first heading and the
    // comparison below would fail. The text ends with a line break, so the split leaves an empty
    // fifth part.
    const QStringList lines = QString::fromUtf8(f.readAll()).remove(QChar(0xFEFF)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 5);  // the names, three rows and the end
    EXPECT_EQ(lines[0].split(u',').first(), QStringLiteral("Příjmení"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Dvořák,Středisko 2"))) << lines.join(u'|').toStdString();

    // the dialog cancelled: nothing written, the note in the wait window
    {
        ui::ScopedModalHook hook([](QDialog& d) { d.reject(); });
        w->exportButton()->click();
    }
    EXPECT_EQ(dialogs.waitTexts().last(), QStringLiteral("Export nebyl proveden"));
}

TEST_F(FilterWindows, AQuestionInTheFilterIsAnsweredInAnInputBoxEachTimeTheQueryRuns)
{
    saved("POHLEDY", 1, 7, "PRAC", "V", "Seznam", "VYBER", QStringLiteral("PRAC.CCIS\r"));
    // A value that begins with a question mark is not compared as it stands; the text behind it is
    // what the user is asked for.
    saved("FILTRY", 1, 7, "PRAC", "V", "Dotaz", "FILTR",
          writeLines({{QString(), {}, QStringLiteral("PRAC.CPRI"), 1, QStringLiteral("?Příjmení"), {}, {}}}));
    auto* w = open<fmzpr_pohl>();
    ASSERT_TRUE(w);
    QStringList asked;
    // The answers are in small letters while the table holds Dvořák and Veselý, so a hit also
    // shows that the comparison ignores case.
    for (const char* answer : {"dvořák", "veselý"}) {
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto& box = dynamic_cast<QInputDialog&>(d);
            asked << box.windowTitle() + u'|' + box.labelText();
            box.setTextValue(QString::fromUtf8(answer));
            box.accept();
        });
        w->provest();
        ASSERT_TRUE(w->result().xdata);
        EXPECT_EQ(w->result().rows, 1);
    }
    // Two identical entries show that the second run asked again and did not reuse the first
    // answer.
    EXPECT_EQ(asked, QStringList(2, QStringLiteral("Doplnění hodnoty filtru:|?Příjmení")));
    w->result().xdata->goTop();
    // The last answer was veselý, and the view's single column is CCIS, so the row found holds 11.
    EXPECT_EQ(w->result().xdata->value(0)->integer(), 11);
}

TEST_F(FilterWindows, WithoutFiltersTheQueryAsksBeforeShowingEveryRow)
{
    // A view saved without a list of columns shows every field of its table, which the last check
    // compares with the table's definition.
    saved("POHLEDY", 1, 7, "PRAC", "V", "Vše", nullptr);
    auto* w = open<fmzpr_pohl>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->filters()->currentText(), QStringLiteral("Není zadán filtr"));
    dialogs.answerNext(ui::Answer::No);
    w->provest();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Není zadán filtr do tabulky ! Přejete si zobrazit všechny položky ?"));
    // After the answer No the query has not run, so there is no result at all, not an empty one.
    EXPECT_FALSE(w->result().xdata);
    dialogs.answerNext(ui::Answer::Yes);
    w->provest();
    ASSERT_TRUE(w->result().xdata);
    EXPECT_EQ(w->result().rows, 3);
    EXPECT_EQ(w->result().columns.size(), qsizetype(soubory(u"PRAC")->fields.size()));
}

}  // namespace
