/*
 * Runs the employee picker over one surname and gives back the number of the row it closes on.
 * Init finds the employee table by alias, has openSurnamePicker prepare it and binds the grid to
 * it; done reads the number and then calls closeSurnamePicker on the same table. Between the two
 * prac_ is set, and the sort handler and done go by that pointer.
 */
#include "sickness/imports/ui/fmvypracdpn.h"

#include "forms/ui/pickers/picker_widgets.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/prac.h"
#include "records/record.h"
#include "sickness/imports/benefit_dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include <QCheckBox>
#include <QHeaderView>

namespace dufo::sickness {

fmvypracdpn::fmvypracdpn(AppState& app, QWidget* parent) : fmvyprac(app, parent)
{
    // only the employees not retired are offered
    vcetneVyrazenych()->hide();
    // the first four columns sort where a tag serves; the kind of employment does not
    connect(grid()->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        // Qt counts sections from 0 but setColumn counts from 1: sections 0 to 3 are columns 1 to
        // 4, and a click on section 4, the fifth column, does nothing.
        if (prac_ && section < 4)
            grid()->reorder(section, true);
    });
    pickers::keepFirstSize(*this, 560, 300);
}

bool fmvypracdpn::Init(const QList<Value>& params)
{
    // A missing or mistyped number becomes 0 and a missing or mistyped alias becomes "prac", so
    // neither stops the picker.
    const qint64 first = !params.isEmpty() && params.at(0).isNumeric() ? params.at(0).number().toInt64() : 0;
    const QString alias = params.size() > 1 && params.at(1).type() == Value::Type::Text ? params.at(1).text().trimmed()
                                                                                         : QStringLiteral("prac");
    const QString surname = params.size() > 2 ? params.at(2).text() : QString();
    prac_ = session().area(alias);
    if (!prac_) {
        app().vq->oznam(QStringLiteral("Soubor ") + alias.toUpper() + QStringLiteral(" není otevřen."));
        return false;
    }
    openSurnamePicker(*prac_, first, surname);
    vq_grid* g = grid();
    g->setRecordSource(prac_);
    const QString a = prac_->alias().toLower() + QLatin1Char('.');
    g->setColumnCount(5);
    g->setColumn(1, {a + QStringLiteral("ccis"), QStringLiteral("Číslo"), 60, 1, true, true, QStringLiteral("99999"), {}});
    g->setColumn(2, {a + QStringLiteral("cpri"), QStringLiteral("Příjmení"), 150, 0, true, true, {}, {}});
    g->setColumn(3, {a + QStringLiteral("cjme"), QStringLiteral("Jméno"), 110, 0, true, true, {}, {}});
    g->setColumn(4, {a + QStringLiteral("cstr"), QStringLiteral("Stř."), 50, 1, true, true, QStringLiteral("99999"), {}});
    g->setColumn(5, {a + QStringLiteral("cpom_tx"), QStringLiteral("Prac. poměr"), 100, 0, true, true, {}, {}});
    g->refresh();
    g->setFocus();
    return true;
}

void fmvypracdpn::done(int r)
{
    // The number must be read before closeSurnamePicker, while the table still stands on the
    // chosen row. `r` plays no part in it, so a cancelled picker yields a number too. Clearing
    // prac_ keeps a second call from closing the table again.
    if (prac_) {
        grid()->setRecordSource(nullptr);
        vysledek = Value(prac_->eof() ? qint64(0) : rec::get(*prac_, rec::PRAC::F::ccis).toInt64());
        closeSurnamePicker(*prac_);
        prac_ = nullptr;
    }
    fmvyprac::done(r);
}

qint64 pickEmployeeOfSurname(AppState& app, qint64 first, const QString& surname, const QString& alias)
{
    fmvypracdpn dialog(app);
    const std::optional<Value> chosen = dialog.run({Value(first), Value(alias), Value(surname)});
    // 0 also comes back when the picker closed at end of file.
    return chosen ? chosen->integer() : 0;
}

}  // namespace dufo::sickness
