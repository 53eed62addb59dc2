// The windows of the rules before 2009 on a generated company: the list opening each item in the
// form of its rules (an item of another period read-only), a new item saved from an employee's
// list and shown in it, the stored bases of the averages typed and checked in FMPRNEM, and the
// viewer of an average's months.

#include "forms/frm_admin.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/modal.h"
#include "sickness/average_inputs.h"
#include "sickness/list/nemdata_list.h"
#include "sickness/ui/fmnem08.h"
#include "sickness/ui/fmnemdata.h"
#include "sickness/ui/fmprnem.h"
#include "sickness/ui/fmvypprum.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include "tests/sickness/ui/sick_windows.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::sickness;

namespace {

// Each test sets the period first, adds its items next and opens a window last. The helpers work
// on the company's tables and on the running application together, so a window opened afterwards
// meets both in the same state.
struct EarlierWindows : test::SickWindows {
    // Stores the period and the DMALA flag in record 1 of DOD, then sets the same period in the
    // application. Changing just one of the two would leave the table and app.obdobi disagreeing.
    // A call without `mala` writes false, so it also resets an earlier true.
    void period(int dobdz, bool mala = false)
    {
        auto dod = company.table("DOD");
        ASSERT_TRUE(dod->replace(1, {{dod->fieldIndex(u"DOBDZ"), Value(Decimal(dobdz))},
                                     {dod->fieldIndex(u"DMALA"), Value(mala)}}));
        ASSERT_TRUE(dod->close());
        app.obdobi = Period(dobdz);
        dialogs.clear();
    }
    // Hides the base method of the same name, hence the qualified call. The base ends the item
    // four days after its start: 20.12.2008 gives 24.12.2008.
    void item(int dobd, QDate datod) { SickWindows::item(5, dobd, datod, 610, "Nemocenská"); }
    // The form that Enter on row `row` of the list (all its items shown) opens, closed by `close`.
    EntryForm formOfRow(fmnemdata* list, int row, const std::function<void(fmnem08&)>& close = {})
    {
        // In Qt, setCurrentIndex does not emit activated, which is sent when the user picks an
        // entry. The signal is therefore emitted by hand so that the list reacts to the new
        // filter.
        list->filtr()->setCurrentIndex(1);
        emit list->filtr()->activated(1);
        list->grid()->setCurrentIndex(list->grid()->gridModel().index(row, 0));
        std::optional<EntryForm> seen;
        // The hook must exist before Enter is pressed, because the form is modal and is driven
        // from inside it. Any dialog other than fmnem08 is rejected, so it cannot block the test,
        // and `seen` then stays empty.
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto* f = dynamic_cast<fmnem08*>(&d);
            if (!f) {
                d.reject();
                return;
            }
            seen = f->kind().form;
            if (close)
                close(*f);
            // `close` may already have closed the form, so the button is clicked only on one still
            // visible.
            if (f->isVisible())
                f->konec()->click();
        });
        QTest::keyClick(list->grid(), Qt::Key_Return);
        QApplication::processEvents();
        // Nem09 stands for "no earlier form opened". No test here expects it, so a missing form
        // shows as a mismatch.
        return seen.value_or(EntryForm::Nem09);
    }
};

}  // namespace

TEST_F(EarlierWindows, EachItemOpensInTheFormOfItsRules)
{
    period(200901);
    item(200901, QDate(2008, 12, 20));  // a sickness of 2008 carried into 2009
    item(200801, QDate(2007, 11, 5));   // of 2007, in an earlier period
    fmnemdata* list = open<fmnemdata>("FMNEMDATA", Value(Decimal(5)));
    ASSERT_TRUE(list);
    // The start of the sickness decides the form: the item of period 2009/01 that began in
    // December 2008 gets Nem08, the one begun in 2007 gets Slozkan.
    EXPECT_EQ(formOfRow(list, 0), EntryForm::Nem08);
    EXPECT_EQ(formOfRow(list, 1,
                        [](fmnem08& f) {
                            EXPECT_FALSE(f.ulozit()->isEnabled());
                            EXPECT_FALSE(f.tprepocpru()->isEnabled());
                            EXPECT_TRUE(f.n_prac()->isReadOnly());
                            QTest::keyClick(&f, Qt::Key_Return, Qt::ControlModifier);  // saves nothing
                            EXPECT_TRUE(f.isVisible());
                        }),
              EntryForm::Slozkan);
    EXPECT_EQ(company.table("NEMDATA")->recordCount(), 2u);
    // The list has to go before the period changes: asking again for the same employee's window
    // would bring the open one forward instead of building a new one.
    list->release_form();
    QApplication::processEvents();

    // a small organisation keeps every earlier item in its own form
    period(200901, true);
    list = open<fmnemdata>("FMNEMDATA", Value(Decimal(5)));
    ASSERT_TRUE(list);
    EXPECT_EQ(formOfRow(list, 0), EntryForm::Slozkanm);
    EXPECT_EQ(formOfRow(list, 1), EntryForm::Slozkanm);
}

TEST_F(EarlierWindows, ANewItemSavedFromTheEmployeesListShowsInIt)
{
    period(200803);
    fmnemdata* list = open<fmnemdata>("FMNEMDATA", Value(Decimal(5)));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->grid()->gridModel().rowCount(), 0);
    int shown = 0;
    {
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto* f = dynamic_cast<fmnem08*>(&d);
            ASSERT_TRUE(f);
            // A failed ASSERT inside the hook leaves only the lambda, and a hook that never runs
            // fails nothing. The count checked after the block catches the second case.
            ++shown;
            EXPECT_EQ(f->kind().form, EntryForm::Nem08);
            EXPECT_EQ(f->n_prac()->text(), QStringLiteral("5"));
            EXPECT_EQ(f->n_jmp()->text(), QStringLiteral("Šťastná Eva"));
            EXPECT_EQ(f->n_obd()->text(), QStringLiteral("2008/03"));
            // The first save has no component number: it must be refused with the form still open,
            // so that the same form can be completed and saved below.
            f->ulozit()->click();
            EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nemáte vyplněné číslo položky !"));
            ASSERT_TRUE(f->isVisible());
            f->n_slm()->setText(QStringLiteral("610"));
            f->vyber(false);  // in the range and in SLM: no picker
            EXPECT_EQ(f->n_sln()->text(), QStringLiteral("Nemocenská"));
            f->ulozit()->click();
        });
        QTest::keyClick(list->grid(), Qt::Key_F3);
        QApplication::processEvents();
    }
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(list->grid()->gridModel().rowCount(), 1);
    WorkArea* rows = list->list();
    rows->goTop();
    EXPECT_EQ(rows->value(kPrecn)->number(), Decimal(1));
    EXPECT_EQ(rows->value(u"DSLM")->number(), Decimal(610));
    EXPECT_EQ(rows->value(u"DJMP")->text().trimmed(), QStringLiteral("Šťastná Eva"));
    EXPECT_EQ(company.rowsOf("NEMDATA", "DPRAC", 5, "DOBD"), QList<Value>{Value(Decimal(200803))});
}

TEST_F(EarlierWindows, StoredBasesCheckedAndStored)
{
    // Stored before the window opens, so that its 29 days are already in the row of 2024/02 when
    // the months are loaded.
    company.append("ROKDATA", {{"DOBD", Value(Decimal(202402))},
                               {"DPRAC", Value(Decimal(5))},
                               {"DSLM", Value(Decimal(-10))},
                               {"DDNU", Value(Decimal(29))}});
    period(202503);
    auto* w = open<fmprnem>("FMPRNEM", Value(Decimal(5)));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->caption(), QStringLiteral("Zadání podkladů pro půměry pracovníka 5"));
    EXPECT_TRUE(w->hlavicka()->text().startsWith(QStringLiteral("    5 Šťastná Eva")));  // the name as stored
    EXPECT_EQ(w->grid()->gridModel().rowCount(), 14);  // 2024/01 to 2025/02
    WorkArea* months = w->inputs()->area();
    // The rows start at 2024/01, so record 2 is February and record 3 is March 2024.
    ASSERT_TRUE(months->go(2));
    EXPECT_EQ(months->value(u"DNY_CELK")->number(), Decimal(29));

    // 32 days in March: refused, the window stays
    ASSERT_TRUE(months->go(3));
    ASSERT_TRUE(months->replace(u"DNY_CELK", Value(Decimal(32))));
    // The answer is queued before the click, since the save asks its question while the click is
    // being handled.
    dialogs.answerNext(ui::Answer::Yes);
    w->ulozitButton()->click();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Celkový počet dnů je větší než počet dnů v měsíci."));
    EXPECT_FALSE(w->isReleased());

    // 31 is the largest count March accepts, one below the refused value.
    ASSERT_TRUE(months->replace(u"DNY_CELK", Value(Decimal(31))));
    ASSERT_TRUE(months->replace(u"ZAKLAD", Value(Decimal(30000))));
    dialogs.answerNext(ui::Answer::Yes);
    w->ulozitButton()->click();
    QApplication::processEvents();
    // No open window carries the word from the caption any more, so the accepted save has closed
    // it.
    EXPECT_EQ(app.frm_app->aCapt().filter(QStringLiteral("půměry")).size(), 0);
    // March adds two rows, one for its days and one for its base. With the February row, which is
    // not doubled, that makes three.
    EXPECT_EQ(company.rowsOf("ROKDATA", "DPRAC", 5, "DCASTKA").size(), 3);  // 29 days, 31 days, 30 000
}

TEST_F(EarlierWindows, ViewerOfAnAveragesMonths)
{
    DataSession& s = app.vq->session();
    WorkArea* prum1 = s.createCursor(QStringLiteral("PRUM1"), {{QStringLiteral("OBDOBI"), 'N', 6, 0},
                                                               {QStringLiteral("CELKDNY"), 'N', 5, 0},
                                                               {QStringLiteral("NEMOCDNY"), 'N', 5, 0},
                                                               {QStringLiteral("DNY"), 'N', 5, 0},
                                                               {QStringLiteral("ZAKLAD"), 'N', 12, 2}});
    ASSERT_TRUE(prum1);
    ASSERT_TRUE(prum1->append({{0, Value(Decimal(200705))}, {1, Value(Decimal(31))}, {4, Value(Decimal(20000))}}));
    ASSERT_TRUE(prum1->append({{0, Value(Decimal(200801))}, {1, Value(Decimal(31))}, {4, Value(Decimal(21000))}}));
    prum1->goTop();
    // The viewer is given no cursor, only the days and the sum, so the session holding PRUM1 is
    // handed over through this id.
    app.shared_datasession = s.id();
    // 41000 / 58 = 706.896..., shown as 706,90. The months hold 62 days in total, so the divisor
    // is the argument. Zero days must show 0,00 rather than divide by zero.
    for (const auto& [dny, average] : {std::pair{58, "706,90"}, std::pair{0, "0,00"}}) {
        // `average` is a structured binding, which a lambda could not capture by reference before
        // C++20, so it is copied under the same name.
        ui::ScopedModalHook hook([&, average = average](QDialog& d) {
            auto* v = dynamic_cast<fmvypprum*>(&d);
            ASSERT_TRUE(v);
            EXPECT_EQ(v->windowTitle(), QStringLiteral("Podklady pro výpočet průměru"));
            EXPECT_EQ(v->grid()->gridModel().rowCount(), 2);
            EXPECT_EQ(v->castka()->text(), QStringLiteral("41.000,00"));
            EXPECT_EQ(v->prumer()->text(), QString::fromUtf8(average));
            d.accept();
        });
        fmvypprum(app).run({Value(Decimal(dny)), Value(Decimal(41000))});
    }
}
