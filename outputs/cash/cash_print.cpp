// The pay lists and coin breakdowns printed through the print dialog, in the panel's session.

#include "outputs/cash/cash.h"

#include "outputs/panel/tiskv.h"
#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

namespace dufo::outputs {

namespace {

// Builds the result sets of the pay lists and coin breakdowns, prints them in the panel's session
// and closes them again. Both public functions hand printIn an alias and a layout; it switches to
// the panel's session and selects that area first, since tiskw receives no table. A result set
// that could not be built is reported through failed, and nothing is printed.
bool printIn(tiskv& panel, const QString& alias, const QString& layout,
             std::shared_ptr<const expr::Variables> variables)
{
    tiskv::InSession in(panel);
    panel.session.select(alias);
    return print::tiskw(panel.app, layout, {std::move(variables), nullptr});
}

void failed(tiskv& panel)
{
    panel.app.vq->chyba(0, panel.session.lastError(), QStringLiteral("TISKV"));
}

}  // namespace

void printPayList(tiskv& panel, bool zaloha)
{
    WorkArea* rows = payListRows(panel, zaloha);
    if (!rows) {
        failed(panel);
        return;
    }
    // The alias is copied while the work area exists; printing and closing then go by name.
    const QString alias = rows->alias();
    printIn(panel, alias, zaloha ? QStringLiteral("r1vyplat") : QStringLiteral("r0vyplat"),
                 panel.variables());
    panel.app.vq->closeReported(panel.session, alias, QStringLiteral("TISKV"));
}

void printCoins(tiskv& panel, bool dobirka, bool celkem)
{
    const Denominations d = panelDenominations(panel);
    // MINC has to come first because the totals are summed from it; the || skips them when it
    // could not be built.
    if (!coinRows(panel, dobirka, d) || (celkem && !coinTotals(panel, d))) {
        failed(panel);
        panel.app.vq->closeReported(panel.session, QStringLiteral("MINC"), QStringLiteral("TISKV"));
        return;
    }
    auto vars = panel.variables();
    vars->set(QStringLiteral("napis1"), Value(coinCaption(dobirka)));
    if (celkem) {
        printIn(panel, QStringLiteral("MINCC"), QStringLiteral("r1minc"), vars);
        panel.app.vq->closeReported(panel.session, QStringLiteral("MINCC"), QStringLiteral("TISKV"));
    } else {
        // Column headings are numbered from 1 with two digits: slot 0 becomes minc01, slot 9
        // minc10.
        for (int i = 0; i < Denominations::kSlots; ++i)
            vars->set(QStringLiteral("minc%1").arg(i + 1, 2, 10, QLatin1Char('0')), Value(d.heading(i)));
        printIn(panel, QStringLiteral("MINC"), QStringLiteral("r0minc"), vars);
    }
    panel.app.vq->closeReported(panel.session, QStringLiteral("MINC"), QStringLiteral("TISKV"));
}

}  // namespace dufo::outputs
