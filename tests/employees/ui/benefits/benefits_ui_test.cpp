// The card's benefits page and the drawing dialog on a small fixture.

#include "employees/benefits/benefits_fixture.h"
#include "employees/ui/benefits/fmbenprac.h"
#include "employees/ui/benefits/page_benefity.h"
#include "platform/ui/modal.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "vq_class/ui/grid/vq_grid.h"

#include "ui_application.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace dufo::test {
namespace {

using namespace employees;

// Drives the benefits page of employee 7 and its modal drawing dialog over three small tables. A
// test sets up a hook with fill() or queues an answer, clicks a button of the page, and then reads
// the page's areas POM_BENLIM and POM_BENPR through limits() and drawings(). The hook has to exist
// before the click, because the dialog runs inside it. The page is built on the context, so the
// context is made first, and load() has to run before the areas are read.
struct BenefitsPage : BenefitsFixture {
    std::unique_ptr<CardContext> ctx;
    std::unique_ptr<page_benefity> page;

    void SetUp() override
    {
        application();
        BenefitsFixture::SetUp();
        // _K2 is retired and _K4 deleted, which leaves _K1 and _K3 to be offered for a new
        // drawing.
        table("BENEFITY", {{{"ID", "_K1"}, {"CISLO", 1}, {"POPIS", "Stravenky"}},
                           {{"ID", "_K2"}, {"CISLO", 2}, {"POPIS", "Sport"}, {"VYRAZENO", true}},
                           {{"ID", "_K3"}, {"CISLO", 3}, {"POPIS", "Kultura"}},
                           {{"ID", "_K4"}, {"CISLO", 4}, {"POPIS", "Zrušený"}, {"DELETED", true}}});
        // With the drawings below, 2025 is used up (3000 - 2000 - 1000 = 0), while 2026 still has
        // its whole 800.
        table("BENLIM_PR", {{{"ID", "_L1"}, {"BCIS", 7}, {"ROK", 2025}, {"BENEFIT", 3000}},
                            {{"ID", "_L2"}, {"BCIS", 7}, {"ROK", 2026}, {"BENEFIT", 800}}});
        table("BEN_PRAC", {{{"ID", "_D1"}, {"ID_BEN", "_K1"}, {"CISP", 7}, {"DATUM", QDate(2025, 1, 10)}, {"CASTKA", 2000}, {"DOKLAD", "A1"}},
                           {{"ID", "_D2"}, {"ID_BEN", "_K3"}, {"CISP", 7}, {"DATUM", QDate(2025, 2, 10)}, {"CASTKA", 1000}, {"DOKLAD", "A2"}}});
        ctx = std::make_unique<CardContext>(CardContext{app, session(), 7});
        page.reset(new page_benefity(*ctx));
        page->resize(900, 300);
        page->load();
    }
    void TearDown() override
    {
        // The page goes before the base fixture takes down what the page works on.
        page.reset();
        BenefitsFixture::TearDown();
    }
    QStringList limits() { return rows(session().area(QStringLiteral("POM_BENLIM")), {"ROK", "ZBYVA"}); }
    QStringList drawings()
    {
        return rows(session().area(QStringLiteral("POM_BENPR")), {"DATUM", "BEN_POPIS", "CASTKA", "DOKLAD"});
    }
};

// Fills the dialog and presses " Uložení"; returns what it showed.
struct Filled {
    QString title, remaining;
    QStringList kinds;
};

// An invalid date and a negative kind leave what the dialog itself proposes; otherwise kind is the
// index in the list, where 0 is the blank entry. The arguments are copied into the hook, but seen
// is held by reference and must outlive it.
ui::ScopedModalHook fill(Filled& seen, QDate date, QString amount, QString doklad, int kind, bool alsoRetry = false,
                         QString retryAmount = {})
{
    return ui::ScopedModalHook([=, &seen](QDialog& d) {
        auto* f = dynamic_cast<fmbenprac*>(&d);
        ASSERT_TRUE(f);
        seen.title = f->windowTitle();
        for (int i = 0; i < f->benefit()->count(); ++i)
            seen.kinds << f->benefit()->itemText(i);
        if (date.isValid()) {
            f->datum()->setDate(date);
        }
        // Read after the date is set, because the limit shown is that of the date's year.
        seen.remaining = f->zbyva()->text();
        if (kind >= 0)
            f->benefit()->setCurrentIndex(kind);
        f->castka()->setText(amount);
        f->doklad()->setText(doklad);
        f->ulozeni()->click();
        // A dialog still visible after the save was refused, and it takes the second amount
        // without being opened again.
        if (alsoRetry && f->isVisible()) {
            f->castka()->setText(retryAmount);
            f->ulozeni()->click();
        }
        // A dialog left open would keep its modal loop running, and the click that opened it would
        // not return.
        if (f->isVisible())
            f->konec()->click();
    });
}

TEST_F(BenefitsPage, ListsLimitsAndDrawings)
{
    EXPECT_EQ(limits(), QStringList({"2025|0", "2026|800"}));
    // The newest drawing comes first, although _D1 was stored before _D2.
    EXPECT_EQ(drawings(), QStringList({"2025-02-10|Kultura|1000|A2", "2025-01-10|Stravenky|2000|A1"}));
    EXPECT_EQ(page->limity()->gridModel().rowCount(), 2);
    EXPECT_EQ(page->cerpani()->gridModel().headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Častka"));
}

TEST_F(BenefitsPage, NewDrawingAgainstTheRemainingLimit)
{
    Filled seen;
    {
        // 2026: 800 remain; 800.01 is refused, then 800 passes
        auto hook = fill(seen, QDate(2026, 5, 1), QStringLiteral("800,01"), QStringLiteral("N1"), 1, true,
                         QStringLiteral("800,00"));
        page->novy()->click();
    }
    EXPECT_EQ(seen.title, QStringLiteral("Nový benefit"));
    // The kinds are in order of their text, not of their numbers, so the index 1 given to fill()
    // means Kultura.
    EXPECT_EQ(seen.kinds, QStringList({"", "Kultura", "Stravenky"}));  // no retired or deleted kind
    EXPECT_EQ(seen.remaining, QStringLiteral("Zbývající limit: 800,00 Kč"));
    // The single message comes from 800,01; the second try with exactly the remaining 800 passes
    // in silence.
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Zadaná částka benefitu je vyšší než zbývající částka benefitů na rok 2026."));
    EXPECT_EQ(dialogs.messages().last().box.caption, QStringLiteral("Upozornění ..."));
    EXPECT_EQ(limits(), QStringList({"2025|0", "2026|0"}));
    EXPECT_EQ(drawings().first(), QStringLiteral("2026-05-01|Kultura|800|N1"));

    // the working date's year is fully drawn: nothing is stored
    Filled again;
    {
        auto hook = fill(again, QDate(), QStringLiteral("1"), QStringLiteral("N2"), 0);
        page->novy()->click();
    }
    EXPECT_EQ(again.remaining, QStringLiteral("Zbývající limit: 0,00 Kč"));
    // The two drawings of the fixture and N1; the refused N2 is not among them.
    EXPECT_EQ(drawings().size(), 3);
}

TEST_F(BenefitsPage, EditingADrawingOfAFullyDrawnYearKeepsItsAmount)
{
    // The edit button works on the row where POM_BENPR stands, and the top row is the newest
    // drawing.
    session().area(QStringLiteral("POM_BENPR"))->goTop();  // 1000 of 10 February
    page->cerpani()->refresh();
    Filled seen;
    {
        auto hook = fill(seen, QDate(), QStringLiteral("1000"), QStringLiteral("A2-opr"), -1);
        page->editace()->click();
    }
    EXPECT_EQ(seen.title, QStringLiteral("Editace benefitu"));
    // The edited drawing's own amount is not counted against it: 3000 - 2000 leaves 1000, though
    // limits() shows 0 for the year. Without this, saving the unchanged amount would be refused.
    EXPECT_EQ(seen.remaining, QStringLiteral("Zbývající limit: 1.000,00 Kč"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(drawings(), QStringList({"2025-02-10|Kultura|1000|A2-opr", "2025-01-10|Stravenky|2000|A1"}));
}

TEST_F(BenefitsPage, DeleteAsksFirst)
{
    session().area(QStringLiteral("POM_BENPR"))->goTop();
    dialogs.answerNext(ui::Answer::No);
    page->smazani()->click();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Opravdu chcete smazat benefit: Kultura ze dne 10.02.2025?"));
    EXPECT_EQ(dialogs.messages().last().box.defaultAnswer, ui::Answer::No);
    EXPECT_EQ(drawings().size(), 2);

    // The area is put back on the top row, so that the second attempt again concerns the Kultura
    // drawing.
    session().area(QStringLiteral("POM_BENPR"))->goTop();
    dialogs.answerNext(ui::Answer::Yes);
    page->smazani()->click();
    EXPECT_EQ(drawings(), QStringList({"2025-01-10|Stravenky|2000|A1"}));
    // Deleting the 1000 gives it back to the year: 3000 - 2000 = 1000.
    EXPECT_EQ(limits(), QStringList({"2025|1000", "2026|800"}));
}

TEST_F(BenefitsPage, CheckMessagesKeepTheDialogOpen)
{
    Filled seen;
    {
        auto hook = fill(seen, QDate(2025, 3, 1), QStringLiteral("0"), QString(), 0);
        page->novy()->click();
    }
    // The kind is blank and the document empty too, yet the amount's message is the only one. The
    // hook then closes the dialog without saving.
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Musíte zadat částku benefitu."));
    EXPECT_EQ(drawings().size(), 2);
}

}  // namespace
}  // namespace dufo::test
