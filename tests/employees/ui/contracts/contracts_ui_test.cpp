// The contract windows and the card's pages "Smlouvy " and "ISPV" on a small demo company: the
// template list and its editors (one per template, numbered), a template printed with its unsaved
// text, the contract editor, a contract made on the card and printed by its kind, and the
// ISPV codes in capitals.

#include "employees/ui/card_fixture.h"

#include "employees/contracts/contracts.h"
#include "employees/ui/contracts/contract_editor.h"
#include "employees/ui/contracts/fmsmlouvy.h"
#include "employees/ui/contracts/page_ispv.h"
#include "employees/ui/contracts/page_smlouvy.h"
#include "forms/registry.h"
#include "forms/ui/buttons.h"
#include "shell/ui/program/program_table.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/grid/vq_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

using namespace dufo;
using namespace dufo::employees;

namespace {

// Extends the card fixture with a visible desktop on which the program's windows are registered,
// so that a test opens them by code as the program does. Windows opened through reg() work in
// sessions of their own, which is why the tests read tables through a window's session() there and
// through area() for the card's pages.
struct ContractWindows : test::CardFixture {
    void SetUp() override
    {
        CardFixture::SetUp();
        registerProgramWindows(*desktop);
        desktop->mainWindow()->show();
        QApplication::processEvents();
    }
    // Returns null when the window refuses to open, a result ContractEditor relies on. Pending
    // events are processed first, so the new subwindow is in place when the caller looks at it.
    forms::RegisteredWindow* reg(const char* code, const Value& a = Value(), const Value& b = Value())
    {
        auto* w = forms::frm_reg(*desktop, Value(QString::fromLatin1(code)), a, b);
        QApplication::processEvents();
        return w;
    }
    template <class W> W* byCaption(const QString& caption)
    {
        // Class and caption must both match: the editors of two templates share one class and
        // differ only in the number that ends their caption.
        for (QMdiSubWindow* sub : desktop->mdiArea()->subWindowList())
            if (auto* w = dynamic_cast<W*>(sub->widget()); w && w->caption() == caption)
                return w;
        return nullptr;
    }
    // Stores a template and a contract of employee `prac` made from it.
    qint64 storeContract(qint64 prac)
    {
        EXPECT_TRUE(vquse(app, QStringLiteral("SMLOUVY"), QStringLiteral("SMLOUVY")));
        EXPECT_TRUE(vquse(app, QStringLiteral("SMLVZORY"), QStringLiteral("SMLVZORY")));
        Table& v = area("SMLVZORY")->table();
        Contract c;
        c.cislo = 1;
        c.druh = 2;
        c.popis = QStringLiteral("Dodatek");
        c.text1 = QStringLiteral("*Mzda\n30 000 Kč");
        v.append(contractValues(v, c));
        // A failed store becomes 0, which the callers' assertions on the ID reject.
        const qint64 id = zalozSmlouvu(area("SMLOUVY")->table(), prac, c).value_or(0);
        // Everything is closed again, so a caller that needs SMLOUVY afterwards has to open it
        // anew, and a window or card under test opens its own tables.
        EXPECT_TRUE(session().closeAll());
        return id;
    }
};

}  // namespace

TEST_F(ContractWindows, TemplateListOpensOneEditorPerTemplate)
{
    // The cast of a null pointer is null as well, so the assertion below catches both a window
    // that did not open and one of another class.
    auto* list = dynamic_cast<fmsmlouvy*>(reg("FMSMLOUVY"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->caption(), QStringLiteral("Nastavení tiskopisů smluv"));
    list->nova();  // Yes, the default
    list->nova();
    WorkArea* v = list->session().area(QStringLiteral("SMLVZORY"));
    EXPECT_EQ(v->recordCount(), 2u);
    // upravit() edits the template on which the list's SMLVZORY stands, so moving the record
    // pointer chooses the editor: the top record gives number 1, the bottom one number 2.
    v->goTop();
    list->upravit();
    auto* first = byCaption<fmsmlouva>(QStringLiteral("Nastavení tiskopisu smlouvy 1"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->popis()->text(), QStringLiteral("Nový tiskopis"));

    // the second template opens an editor of its own
    v->goBottom();
    list->upravit();
    auto* second = byCaption<fmsmlouva>(QStringLiteral("Nastavení tiskopisu smlouvy 2"));
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    // The list itself and its two editors.
    EXPECT_EQ(desktop->mdiArea()->subWindowList().size(), 3);

    // printed with its unsaved text, then cancelled: the stored template is unchanged
    second->text1()->setPlainText(QStringLiteral("úvod\n**Mzda\n20 000 Kč"));
    second->druh()->setValue(2);
    second->tisk();
    EXPECT_EQ(printing.printed.value(0), QStringLiteral("rsml_dod"));
    EXPECT_EQ(printing.headings, (QStringList{QString(), QStringLiteral("Mzda")}));
    // The answer is queued before the click, because a question raised during the click takes its
    // answer from the queue at once.
    dialogs.answerNext(ui::Answer::Yes);
    second->Cmdbutton2->click();
    QApplication::processEvents();
    // The record pointer was last moved to the second template, so this reads the row whose editor
    // was cancelled: the text is still empty and the kind still 1, not the 2 that was printed.
    EXPECT_EQ(readContract(*v).text1, QString());
    EXPECT_EQ(readContract(*v).druh, 1);

    // the delete question names the template; No keeps it
    dialogs.answerNext(ui::Answer::No);
    list->odstranit();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Opravdu chcete odstranit položku Nový tiskopis"));
    EXPECT_EQ(dialogs.messages().last().box.caption, QStringLiteral("Dotaz"));
    EXPECT_EQ(v->recordCount(), 2u);
    // An unreadable mark counts as deleted here, so a failed read fails the test instead of
    // passing it.
    EXPECT_FALSE(v->isDeleted().value_or(true));
}

TEST_F(ContractWindows, ContractEditor)
{
    const qint64 id = storeContract(1);
    ASSERT_EQ(id, 1);
    // Only contract 1 is stored. An unknown ID gives no window and, as the next line checks, no
    // message either.
    EXPECT_FALSE(reg("FMSMLOUVAPR", Value(Decimal(1)), Value(Decimal(99))));
    EXPECT_TRUE(dialogs.messages().isEmpty());

    auto* w = dynamic_cast<fmsmlouvapr*>(reg("FMSMLOUVAPR", Value(Decimal(1)), Value(Decimal(id))));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->caption(), QStringLiteral("Oprava smlouvy pracovníka 1 (1)"));
    EXPECT_TRUE(w->employee()->text().startsWith(QStringLiteral("1 ")));
    EXPECT_EQ(w->druh()->value(), 2);
    w->popis()->setText(QStringLiteral("Dodatek č. 1"));
    w->ulozeni_dat(1);
    WorkArea* s = w->session().area(QStringLiteral("SMLOUVY"));
    // Read from the stored first record, not from the editor's box; trimmed() removes the padding
    // of the character field.
    EXPECT_EQ(s->table().value(1, s->fieldIndex(u"POPIS")).value_or(Value()).text().trimmed(), QStringLiteral("Dodatek č. 1"));
}

// No template: the blank contract dated at program start; it is stored at once, listed and
// printed with the contract layout; " Otevřít" hands over the employee and the ID.
TEST_F(ContractWindows, SmlouvyPage)
{
    CardContext& c = card();
    page_smlouvy page(c);
    page.load();
    EXPECT_EQ(page.templates()->currentText(), QStringLiteral("Není zaveden žádný vzor"));

    // Without a contract both actions stop, each in its own way: opening shows a message, printing
    // just sends nothing to the printer.
    page.otevrit();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nejprve založte novou smlouvu podle vzoru !"));
    page.tisk();
    EXPECT_TRUE(printing.printed.isEmpty());

    page.zalozit();
    Table& s = area("SMLOUVY")->table();
    ASSERT_EQ(s.recordCount(), 1u);
    EXPECT_EQ(s.value(1, s.fieldIndex(u"POPIS")).value_or(Value()).text().trimmed(), QStringLiteral("Nová smlouva"));
    EXPECT_EQ(s.value(1, s.fieldIndex(u"PRAC")).value_or(Value()).number(), Decimal(c.employee));
    EXPECT_EQ(page.nadpis()->text(), QStringLiteral("Smlouva"));
    EXPECT_EQ(page.datum()->text(), QStringLiteral("03.03.2025"));
    // Making a contract works in SMLOUVY, yet the employees' table has to be the selected one
    // again afterwards.
    EXPECT_EQ(session().current()->alias(), QStringLiteral("PRAC"));

    qint64 opened = 0;
    // The page does not open the window itself but calls this function, so the test can catch the
    // two numbers without a desktop window.
    page.openContract = [&](qint64 prac, qint64 id) {
        EXPECT_EQ(prac, c.employee);
        opened = id;
    };
    page.otevrit();
    EXPECT_EQ(opened, 1);

    // a change made in the contract window shows when the page is activated again
    ASSERT_TRUE(s.replace(1, {{s.fieldIndex(u"PODPIS_NE"), Value(true)}, {s.fieldIndex(u"DRUH"), Value(Decimal(2))}}));
    page.activated();
    EXPECT_TRUE(page.podpisNe()->isChecked());
    picture(page, "page_smlouvy");
    page.tisk();
    EXPECT_EQ(printing.printed, (QStringList{QStringLiteral("rsml_dod")}));
}

TEST_F(ContractWindows, ChoosingAnotherContractShowsIt)
{
    CardContext& c = card();
    // The employee's number is copied first, since closing the session takes away the tables the
    // first card had opened.
    const qint64 prac = c.employee;
    EXPECT_TRUE(session().closeAll());
    ASSERT_GT(storeContract(prac), 0);
    ASSERT_TRUE(vquse(app, QStringLiteral("SMLOUVY"), QStringLiteral("SMLOUVY")));
    Contract second = blankContract(QDate(2025, 4, 1));
    second.popis = QStringLiteral("Druhá");
    second.nadpis = QStringLiteral("Dohoda o provedení práce");
    second.text1 = QStringLiteral("Druhý text");
    ASSERT_TRUE(zalozSmlouvu(area("SMLOUVY")->table(), prac, second));
    EXPECT_TRUE(session().closeAll());

    CardContext& fresh = card();
    page_smlouvy page(fresh);
    page.load();
    page.load();  // as for the next employee: still one refresh per change of row
    QAbstractItemModel* model = page.grid()->model();
    ASSERT_EQ(model->rowCount(), 2);
    const QStringList texts{QStringLiteral("*Mzda\n30 000 Kč"), QStringLiteral("Druhý text")};
    // Going to the second row, back and there again shows that the text follows the row in both
    // directions. Ending on row 1 leaves the second contract on the page for the two checks after
    // the loop.
    for (int row : {1, 0, 1}) {
        page.grid()->setCurrentIndex(model->index(row, 0));
        QApplication::processEvents();
        EXPECT_EQ(page.text1()->toPlainText(), texts[row]) << row;
    }
    EXPECT_EQ(page.nadpis()->text(), QStringLiteral("Dohoda o provedení práce"));
    EXPECT_EQ(page.datum()->text(), QStringLiteral("01.04.2025"));
}

TEST_F(ContractWindows, IspvCodesInCapitals)
{
    CardContext& c = card();
    page_ispv page(c);
    page.load();
    picture(page, "page_ispv");
    auto* box = page.findChild<QLineEdit*>(QStringLiteral("IS_INVALD"));
    ASSERT_TRUE(box);
    box->clear();
    // Typed by keys because setText would not emit textEdited; the small x has to arrive in the
    // row as X.
    QTest::keyClicks(box, QStringLiteral("x"));
    auto* obor = page.findChild<QLineEdit*>(QStringLiteral("IS_OBORVZD"));
    obor->insert(QStringLiteral("strojírenství"));
    page.beforeSave();
    WorkArea* prac = area("PRAC");
    EXPECT_EQ(text(prac, "IS_INVALD"), QStringLiteral("X"));
    // The field of study keeps its small letters, unlike the code above. Only the last 13
    // characters, the length of the inserted word, are compared, so text already in the box does
    // not matter.
    EXPECT_EQ(text(prac, "IS_OBORVZD").right(13), QStringLiteral("strojírenství"));
    // beforeSave() fills the buffered row only; the changes still wait for the card's own save.
    EXPECT_TRUE(prac->hasChanges());
}
