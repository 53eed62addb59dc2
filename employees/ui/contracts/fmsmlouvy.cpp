/*
 * Lists the contract templates of SMLVZORY and lets the user open, add or delete one. usefiles
 * opens the table, unbuffered and in number order, Init binds the grid to it, and the three
 * actions then work on the row where the shared work area stands. Editing happens in another
 * window, which gets only the template's number. The sample contracts for the pictures are also
 * written here, for this list and for both contract editors.
 */
#include "employees/ui/contracts/fmsmlouvy.h"

#include "employees/ui/contracts/declarations.h"

#include "employees/contracts/contracts.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "forms/ui/desktop.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/vq_gtbox.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QToolButton>
#include <QVBoxLayout>

namespace dufo::employees {

namespace {

// The button takes no focus, so a click leaves the keyboard in the grid.
QToolButton* tool(QWidget* parent, const QString& text, const QString& tip)
{
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

fmsmlouvy::fmsmlouvy(forms::Desktop& desktop) : frmchild(desktop)
{
    setWindowTitle(QStringLiteral("Nastavení tiskopisů smluv"));
    setHelpTopic(112);
    grid_ = new vq_grid(app().vq.get(), this);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setStretchLastSection(true);
    // Choosing a row in the grid does the same as the edit button.
    grid_->vyber = [this] { upravit(); };
    grid_->sortOnHeaderClick();
    edit_ = tool(this, QStringLiteral("Upravit"), QStringLiteral("Upravit položku"));
    new_ = tool(this, QStringLiteral("Nová"), QStringLiteral("Nová položka"));
    delete_ = tool(this, QStringLiteral("Odstranit"), QStringLiteral("Odstranit položku"));
    connect(edit_, &QToolButton::clicked, this, &fmsmlouvy::upravit);
    connect(new_, &QToolButton::clicked, this, &fmsmlouvy::nova);
    connect(delete_, &QToolButton::clicked, this, &fmsmlouvy::odstranit);
    auto* strip = new QHBoxLayout;
    strip->addWidget(edit_);
    strip->addWidget(new_);
    strip->addWidget(delete_);
    strip->addStretch(1);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(6, 6, 6, 6);
    box->addLayout(strip);
    box->addWidget(grid_, 1);
    resize(480, 360);
    setMinimumSize(480, 360);
}

bool fmsmlouvy::usefiles()
{
    if (!openTable(app(), QStringLiteral("DOD")) || !openTable(app(), QStringLiteral("SMLVZORY")))
        return false;
    WorkArea* v = session().area(QStringLiteral("SMLVZORY"));
    // Without buffering, an added or deleted template goes straight to the table; this window has
    // no save step that would write it later.
    v->setBuffering(Buffering::None);
    // The order is set before goTop, so the list starts at the lowest number and not at the first
    // record stored.
    v->setOrder(QStringLiteral("CISLO"));
    v->goTop();
    return true;
}

bool fmsmlouvy::Init(const QList<Value>&)
{
    // usefiles has to come first: it opens the area that is bound here.
    grid_->setRecordSource(session().area(QStringLiteral("SMLVZORY")));
    grid_->setColumnCount(2);
    grid_->setColumn(1, {QStringLiteral("CISLO"), QStringLiteral("Číslo"), 60, 3, true, true, QStringLiteral("999"), {}});
    grid_->setColumn(2, {QStringLiteral("POPIS"), QStringLiteral("Popis smlouvy"), 320, 0, true, true, {}, {}});
    // A search moves the work area, so the grid is refreshed afterwards to follow it.
    grid_->onSearch = gridSearch(app().vq.get(), [this] { grid_->refresh(); });
    grid_->refresh();
    return true;
}

void fmsmlouvy::upravit()
{
    WorkArea* v = session().area(QStringLiteral("SMLVZORY"));
    // The focus is set before the editor opens, so that the list does not ask for it back
    // afterwards.
    grid_->setFocus();
    if (!v || v->eof())
        return;
    // Passes the number and not the record: fmsmlouva::Init seeks it again in the CISLO order.
    // With the pointer on template 2, the editor gets 2.
    forms::frm_reg(desktop(), Value(QStringLiteral("FMSMLOUVA")), Value(v->value(QStringLiteral("CISLO")).value_or(Value(0)).number()));
}

void fmsmlouvy::nova()
{
    // novyVzor adds the record and says whether it did. Only then has the set of rows changed, so
    // the model is reloaded before the grid is refreshed.
    if (WorkArea* v = session().area(QStringLiteral("SMLVZORY")); v && novyVzor(*app().vq, app().msgcap, *v)) {
        grid_->gridModel().reload();
        grid_->refresh();
    }
    grid_->setFocus();
}

void fmsmlouvy::odstranit()
{
    WorkArea* v = session().area(QStringLiteral("SMLVZORY"));
    if (v && !v->eof()) {
        // The description is read before the deletion, because the question quotes it.
        const QString popis = v->value(QStringLiteral("POPIS")).value_or(Value()).text().trimmed();
        const ui::Answer a = app().vq->zprava({QStringLiteral("Opravdu chcete odstranit položku ") + popis, QStringLiteral("Dotaz"),
                                               ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes});
        if (a == ui::Answer::Yes && v->deleteRecord()) {
            // The pointer still stands on the deleted record, so it moves to the next one. Of
            // templates 1, 2 and 3, deleting 2 leads to 3; deleting 3 runs into the end, and
            // goBottom goes to the last row instead.
            v->skip(1);
            if (v->eof())
                v->goBottom();
            grid_->gridModel().reload();
            grid_->refresh();
        }
    }
    grid_->setFocus();
}

bool contractSamples(forms::ScreenStage& s)
{
    AppState& app = s.app();
    for (const char* t : {"SMLVZORY", "SMLOUVY"})
        if (!openTable(app, QString::fromLatin1(t)))
            return false;
    DataSession& d = app.vq->session();
    Table& v = d.area(QStringLiteral("SMLVZORY"))->table();
    // Each table is checked on its own and filled only when empty, so repeated calls add no second
    // set.
    if (v.recordCount() == 0) {
        Contract c;
        c.cislo = 1;
        c.druh = 1;
        c.popis = QStringLiteral("Pracovní smlouva na dobu neurčitou");
        c.nadpis = QStringLiteral("PRACOVNÍ SMLOUVA");
        c.text1 = QStringLiteral("*Druh práce\nZaměstnanec bude vykonávat práci účetní.\n*Místo výkonu práce\nPraha");
        c.text2 = QStringLiteral("**Mzda\nMzda je sjednána ve mzdovém výměru.");
        v.append(contractValues(v, c));
        // The same object is reused, so template 2 keeps the text1 and text2 of template 1; only
        // the number, kind, description and heading change.
        c.cislo = 2;
        c.druh = 2;
        c.popis = QStringLiteral("Dodatek - změna mzdy");
        c.nadpis = QStringLiteral("DODATEK K PRACOVNÍ SMLOUVĚ");
        v.append(contractValues(v, c));
    }
    Table& sm = d.area(QStringLiteral("SMLOUVY"))->table();
    if (sm.recordCount() == 0)
        zalozSmlouvu(sm, 1, contractFromTemplate(v, 1, QDate(2025, 1, 2)));
    bool closed = true;
    // close stands before && so that it runs for both tables: if SMLVZORY fails to close, SMLOUVY
    // is still closed and the result stays false.
    for (const char* t : {"SMLVZORY", "SMLOUVY"})
        closed = d.close(QString::fromLatin1(t)) && closed;
    return closed;
}

forms::WindowDeclaration fmsmlouvyWindow()
{
    const QString code = QStringLiteral("FMSMLOUVY");
    return forms::registryWindow<fmsmlouvy>({code, QStringLiteral("Nastavení tiskopisů smluv")},
                                            {forms::mainWindowScreen(code, 10, 10, contractSamples)});
}

}  // namespace dufo::employees
