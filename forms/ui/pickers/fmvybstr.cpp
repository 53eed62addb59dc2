// The two-column picker.
#include "forms/ui/pickers/fmvybstr.h"

#include "forms/ui/escape.h"
#include "forms/ui/pickers/declarations.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "forms/pickers/list_pickers.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QHeaderView>
#include <QVBoxLayout>

namespace dufo {

// Shows two columns of a work area that the caller already has open and lets the area's current
// row be the answer, so no result value is set. Init finds the area, moves it to the wanted code
// and binds the grid, or reports that the alias is not open and refuses. Esc and the grid's own
// choice both accept, and done unbinds the grid.
fmvybstr::fmvybstr(AppState& app, QWidget* parent) : frmmodal(app, parent)
{
    // no cancel: Esc closes on the current row as Enter does
    forms::onEscape(*this, [this] { accept(); });
    setWindowTitle(QStringLiteral("Výběr"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    grid_ = new vq_grid(app.vq.get(), this);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->vyber = [this] { accept(); };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(grid_, 1);
    pickers::keepFirstSize(*this, 420, 340);
}

bool fmvybstr::Init(const QList<Value>& params)
{
    // A missing or non-text parameter reads as an empty text, so a call without an alias ends in
    // the same message as one with an alias that is not open.
    auto text = [&](int i) {
        return params.size() > i && params.at(i).type() == Value::Type::Text ? params.at(i).text().trimmed() : QString();
    };
    const QString alias = text(0);
    WorkArea* area = alias.isEmpty() ? nullptr : session().area(alias);
    if (!area) {
        app().vq->oznam(QStringLiteral("Soubor ") + alias.toUpper() + QStringLiteral(" není otevřen."));
        return false;
    }
    const QString code = text(1), name = text(2);
    // The area is positioned before the grid is bound, so the first refresh already finds it on
    // the wanted row. Without a fourth parameter an empty Value is passed.
    pickers::najdiPrvni(*area, code, params.size() > 3 ? params.at(3) : Value());
    grid_->setRecordSource(area);
    grid_->setColumnCount(2);
    grid_->setColumn(1, {code, QStringLiteral("Číslo"), 70, 3, true, true, {}, {}});
    grid_->setColumn(2, {name, QStringLiteral("Název"), 290, 0, true, true, {}, {}});
    grid_->refresh();
    grid_->setFocus();
    return true;
}

void fmvybstr::done(int r)
{
    // The area is the caller's and outlives the dialog, so it is only detached here, not closed as
    // the private list of fmvyber is.
    grid_->setRecordSource(nullptr);
    frmmodal::done(r);
}

namespace pickers {

bool fmvybstr(AppState& app, const QString& alias, const QString& codeExpr, const QString& nameExpr,
              const Value& first)
{
    dufo::fmvybstr dialog(app);
    // Only the presence of a result counts, not its content; the caller reads the choice from the
    // alias.
    return dialog.run({Value(alias), Value(codeExpr), Value(nameExpr), first}).has_value();
}

}  // namespace pickers

forms::WindowDeclaration fmvybstrWindow()
{
    return forms::pictures(QStringLiteral("fmvybstr"), [](forms::ScreenStage& s) {
        // Just three parameters are given, so Init searches with an empty Value.
        return forms::dialogOnCompany<fmvybstr>(
            s, {Value(QStringLiteral("poj")), Value(QStringLiteral("jcis")), Value(QStringLiteral("jnaz"))});
    });
}

}  // namespace dufo
