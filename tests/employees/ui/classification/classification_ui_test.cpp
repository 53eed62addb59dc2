// The job-classification catalogue and picker on a demo company: a new code through the number
// dialog gets its row and an ID, a deleted code comes back with a new ID; the picker starts on
// the employee's classification, Escape chooses, and the table is left in description order.

#include "employees/ui/card_fixture.h"

#include "employees/classification/classification.h"
#include "employees/ui/classification/fmvyzar.h"
#include "employees/ui/classification/fmzarazeni.h"
#include "platform/ui/modal.h"
#include "forms/ui/pickers/fmnew.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "employees/ui/classification/declarations.h"

#include <QPushButton>
#include <QTest>

using namespace dufo;
using namespace dufo::employees;

namespace {

// Runs the classification catalogue and its picker with hooks answering the modal dialogs, which
// would otherwise block the test. The catalogue test adds, deletes and re-adds one code through
// the window's own work area. The picker test appends rows to the table opened by card() and reads
// the row the picker stands on.
struct Classifications : test::CardFixture {
    static ui::ScopedModalHook newCode(const QString& typed, QString* caption)
    {
        // typed is copied because the hook outlives this call; caption is a bare pointer, so its
        // target must outlive the hook.
        return ui::ScopedModalHook([typed, caption](QDialog& d) {
            auto* f = dynamic_cast<fmnew*>(&d);
            ASSERT_TRUE(f);
            *caption = f->windowTitle();
            // A number already offered in the box would otherwise mix with the typed one.
            f->cislo()->clear();
            QTest::keyClicks(f->cislo(), typed);
            f->zalozit()->click();
        });
    }
};

}  // namespace

TEST_F(Classifications, CatalogueNewAndRestoredCodes)
{
    desktop->declare(fmzarazeniWindow());
    auto* w = dynamic_cast<fmzarazeni*>(forms::frm_reg(*desktop, Value(QStringLiteral("FMZARAZENI"))));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->caption(), QStringLiteral("Pracovní zařazení"));
    WorkArea* z = w->area();
    QString caption;
    {
        auto hook = newCode(QStringLiteral("2411"), &caption);
        w->nova();
    }
    EXPECT_EQ(caption, QStringLiteral("Číslo nového zarazeni"));
    EXPECT_EQ(z->value(QStringLiteral("CISLO")).value_or(Value()).number(), Decimal(2411));
    const QString id = text(z, "ID");
    EXPECT_TRUE(id.startsWith(u'_'));
    EXPECT_TRUE(w->onDetail());

    // The deletion is written before 2411 is entered again, so nova() meets a deleted row to
    // restore.
    ASSERT_TRUE(z->deleteRecord());
    ASSERT_TRUE(z->write());
    {
        auto hook = newCode(QStringLiteral("2411"), &caption);
        w->nova();
    }
    EXPECT_TRUE(dialogs.waitTexts().contains(QStringLiteral("Obnovená položka")));
    // A failed read counts as deleted, so it can't pass for a restored row.
    EXPECT_FALSE(z->isDeleted().value_or(true));
    EXPECT_NE(text(z, "ID"), id);
    w->release_form();
}

TEST_F(Classifications, PickerChoosesTheCurrentRow)
{
    card();
    WorkArea* z = area("zarazeni");
    Table& t = z->table();
    for (auto [n, name] : {std::pair{5, "Uklízeč"}, std::pair{2411, "Účetní"}, std::pair{9, "Bagrista"}})
        ASSERT_TRUE(t.append({{t.fieldIndex(u"CISLO"), Value(Decimal(n))}, {t.fieldIndex(u"POPIS"), Value(QString::fromUtf8(name))}}));
    // Points the picker at the session where card() opened the tables.
    app.shared_datasession = session().id();
    QString chosen;
    ui::ScopedModalHook hook([&](QDialog& d) {
        auto* f = dynamic_cast<fmvyzar*>(&d);
        ASSERT_TRUE(f);
        // Noted before Escape, so it proves where the picker started, not just where it ended.
        chosen = text(z, "POPIS");
        QTest::keyClick(f, Qt::Key_Escape);
    });
    ASSERT_TRUE(vyberZarazeni(app, QStringLiteral("Účetní")));
    EXPECT_EQ(chosen, QStringLiteral("Účetní"));
    EXPECT_EQ(text(z, "POPIS"), QStringLiteral("Účetní"));
    EXPECT_EQ(z->order(), QStringLiteral("POPIS"));
    // The code is padded to five digits: 2411 becomes 02411.
    EXPECT_EQ(vybraneZarazeni(*z).isCzisco, QStringLiteral("02411"));
}
