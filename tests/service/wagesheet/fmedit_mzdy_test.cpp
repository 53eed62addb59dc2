// The wage-sheet editor's window on a small company: loading, recomputation through its buttons,
// the colours of its rows, the save, and the refusal when a table is in use.

#include "service/ui/wagesheet/fmedit_mzdy.h"

#include "dictionary/soubory.h"
#include "dictionary/repair.h"
#include "platform/table/engine/table.h"
#include "forms/ui/desktop.h"
#include "ui_application.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/vq_proc.h"

#include <QBrush>
#include <QDir>
#include <QMainWindow>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dufo;

namespace {

const auto* const kApplication = ::testing::AddGlobalTestEnvironment(new test::ApplicationEnvironment);

QList<FieldDef> layout(const char* key)
{
    return tableFields(QString::fromLatin1(key));
}

struct WageSheetWindow : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    std::unique_ptr<forms::Desktop> desktop;

    QString path(const QString& rel) const { return QDir(dir.path()).filePath(rel); }
    void SetUp() override
    {
        QDir(dir.path()).mkpath(QStringLiteral("DATA"));
        app.startFolder = dir.path();
        app.dialogs = &dialogs;
        app.ccfcis = path(QStringLiteral("DATA")) + QLatin1Char('/');
        app.searchPath = {app.ccfcis};
        auto prac = Table::create(path(QStringLiteral("DATA/prac.dbf")), layout("PRAC"));
        ASSERT_TRUE(prac);
        prac->append({{prac->fieldIndex(u"CCIS"), Value(Decimal(5))}, {prac->fieldIndex(u"CPRI"), Value(QStringLiteral("Nováková"))},
                      {prac->fieldIndex(u"CJME"), Value(QStringLiteral("Jana"))}});
        ASSERT_TRUE(Table::create(path(QStringLiteral("DATA/oprac.dbf")), layout("OPRAC")));
        auto slm = Table::create(path(QStringLiteral("DATA/slm.dbf")), layout("SLM"));
        ASSERT_TRUE(slm);
        slm->append({{slm->fieldIndex(u"LCIS"), Value(Decimal(100))}, {slm->fieldIndex(u"LNAZ"), Value(QStringLiteral("Mzda"))},
                     {slm->fieldIndex(u"LTYP"), Value(QStringLiteral("C"))}});
        auto rok = Table::create(path(QStringLiteral("DATA/rokdata.dbf")), layout("ROKDATA"));
        ASSERT_TRUE(rok);
        rok->append({{rok->fieldIndex(u"DOBD"), Value(Decimal(202401))}, {rok->fieldIndex(u"DPRAC"), Value(Decimal(5))},
                     {rok->fieldIndex(u"DSLM"), Value(Decimal(100))}, {rok->fieldIndex(u"DCASTKA"), Value(Decimal(25333))}});
        desktop = std::make_unique<forms::Desktop>(app);
        desktop->mainWindow()->resize(1100, 700);
        desktop->mainWindow()->show();
    }
    void TearDown() override
    {
        desktop.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QVariant cell(fmedit_mzdy& w, int dslm, int column, int role = Qt::DisplayRole)
    {
        const int row = w.sheet()->find(dslm);
        return w.grid()->model()->data(w.grid()->model()->index(row, column), role);
    }
};

}  // namespace

TEST_F(WageSheetWindow, RecomputesShowsAndSavesTheSheet)
{
    auto* w = new fmedit_mzdy(*desktop);
    ASSERT_TRUE(w->open({Value(Decimal(5)), Value(Decimal(202401))}));
    EXPECT_EQ(cell(*w, 100, 1).toString(), QStringLiteral("Mzda"));
    EXPECT_EQ(cell(*w, 100, 2).toString(), QStringLiteral("C"));
    EXPECT_EQ(cell(*w, 510, 1).toString(), QStringLiteral("???"));

    w->button(QStringLiteral("přepočítat"))->click();
    EXPECT_EQ(cell(*w, 581, 9).toString(), QStringLiteral("3810,00"));
    EXPECT_EQ(cell(*w, 560, 9).toString(), QStringLiteral("1140,00"));
    // ticked rows light green, unticked light red; computable rows' button green
    EXPECT_EQ(cell(*w, 400, 0, Qt::BackgroundRole).value<QBrush>().color(), QColor(212, 255, 212));
    EXPECT_EQ(cell(*w, 590, 9, Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 212, 212));
    EXPECT_EQ(cell(*w, 100, 11, Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::white));

    // typing an amount over a cell and recomputing the row with "kalk"
    QAbstractItemModel* m = w->grid()->model();
    ASSERT_TRUE(m->setData(m->index(w->sheet()->find(100), 9), QStringLiteral("30 000,00")));
    w->grid()->setCurrentIndex(m->index(w->sheet()->find(560), 0));
    w->spocti();
    EXPECT_EQ(cell(*w, 560, 9).toString(), QStringLiteral("1140,00"));  // reads 498, not yet recomputed
    w->grid()->setCurrentIndex(m->index(w->sheet()->find(100), 0));
    w->spocti();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Tuto hodnotu zadejte ručně."));
    w->grid()->setCurrentIndex(m->index(w->sheet()->find(480), 0));
    w->smazatPolozku();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nelze smazat."));

    dialogs.answerNext(ui::Answer::Yes);
    w->button(QStringLiteral("uložit změny"))->click();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Změny byly uloženy."));
    w->release_form();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    auto rok = Table::open(path(QStringLiteral("DATA/rokdata.dbf")));
    ASSERT_TRUE(rok);
    bool found581 = false;
    for (std::uint32_t r = 1; r <= rok->recordCount(); ++r)
        if (rok->value(r, rok->fieldIndex(u"DSLM"))->number() == Decimal(581)) {
            found581 = true;
            EXPECT_EQ(rok->value(r, rok->fieldIndex(u"DCASTKA"))->number(), Decimal(3810));
            EXPECT_EQ(rok->value(r, rok->fieldIndex(u"DPRAC"))->number(), Decimal(5));
            EXPECT_EQ(rok->value(r, rok->fieldIndex(u"DOBD"))->number(), Decimal(202401));
        }
    EXPECT_TRUE(found581);
}

TEST_F(WageSheetWindow, ATableInUseKeepsTheWindowClosed)
{
    auto held = Table::open(path(QStringLiteral("DATA/rokdata.dbf")));
    ASSERT_TRUE(held);
    auto* w = new fmedit_mzdy(*desktop);
    EXPECT_FALSE(w->open({Value(Decimal(5)), Value(Decimal(202401))}));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nepodařilo se otevřít soubory s výhradním přístupem."));
    delete w;
}
