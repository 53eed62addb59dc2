/*
 * Lets the user pick a row of an already open classification table in a modal dialog. Init finds
 * the table by its alias, moves it to the row for the passed text and binds the grid to that same
 * work area, so the choice is the position the area is left on and not a returned value. done
 * unbinds the grid and sets the order before the dialog ends.
 */
#include "employees/ui/classification/fmvyzar.h"

#include "employees/ui/classification/declarations.h"

#include "employees/classification/classification.h"
#include "forms/ui/escape.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::employees {

fmvyzar::fmvyzar(AppState& app, QWidget* parent) : frmmodal(app, parent)
{
    // Escape presses " vyber"
    forms::onEscape(*this, [this] { accept(); });
    setWindowTitle(QStringLiteral("Výběr pracovního zařazení"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    grid_ = new vq_grid(app.vq.get(), this);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->vyber = [this] { accept(); };
    grid_->sortOnHeaderClick();
    auto* choose = new QPushButton(QStringLiteral(" vyber"), this);
    // An auto-default button in a QDialog takes Enter as a click, whichever widget has the focus.
    choose->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(grid_, 1);
    layout->addWidget(choose, 0, Qt::AlignRight);
    pickers::keepFirstSize(*this, 520, 360);
}

bool fmvyzar::Init(const QList<Value>& params)
{
    const QString text = !params.isEmpty() ? params.at(0).text() : QString();
    alias_ = params.size() > 1 ? params.at(1).text().trimmed() : QStringLiteral("zarazeni");
    // The table is not opened here: without an open area under the alias the user gets a message
    // and Init refuses.
    WorkArea* area = session().area(alias_);
    if (!area) {
        app().vq->oznam(QStringLiteral("Soubor ") + alias_.toUpper() + QStringLiteral(" není otevřen."));
        return false;
    }
    // Positions the area before the grid is bound to it, so the grid starts from the found row.
    najdiZarazeni(*area, text);
    grid_->setRecordSource(area);
    grid_->setColumnCount(2);
    grid_->setColumn(1, {QStringLiteral("CISLO"), QStringLiteral("Číslo zařazení"), 100, 3, true, true, QStringLiteral("99999"), {}});
    grid_->setColumn(2, {QStringLiteral("POPIS"), QStringLiteral("Popis zařazení"), 360, 0, true, true, {}, {}});
    grid_->refresh();
    grid_->setFocus();
    return true;
}

void fmvyzar::done(int r)
{
    // The area belongs to the session and outlives the dialog, so the grid lets go of it before
    // the order changes.
    grid_->setRecordSource(nullptr);
    if (WorkArea* a = session().area(alias_))
        a->setOrder(QStringLiteral("POPIS"));
    frmmodal::done(r);
}

bool vyberZarazeni(AppState& app, const QString& czar, const QString& alias)
{
    // The result says only whether run gave a value; the chosen classification is read from the
    // area.
    fmvyzar dialog(app);
    return dialog.run({Value(czar), Value(alias)}).has_value();
}

// The choice over the sample classifications, on a shop assistant.
forms::WindowDeclaration fmvyzarWindow()
{
    return forms::pictures(QStringLiteral("fmvyzar"), [](forms::ScreenStage& s) -> QWidget* {
        // classificationSamples closes ZARAZENI again, so the table is opened after it, under the
        // alias Init is given below.
        if (!s.openCompany() || !classificationSamples(s)
            || !openTable(s.app(), QStringLiteral("ZARAZENI"), {.alias = QStringLiteral("zarazeni")}))
            return nullptr;
        return forms::showPrepared(s.own(new fmvyzar(s.app(), &s.mainWindow())),
                                   {Value(QStringLiteral("Prodavač v prodejně")), Value(QStringLiteral("zarazeni"))});
    });
}

}  // namespace dufo::employees
