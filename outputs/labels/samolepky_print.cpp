// The button "Samolepky".
#include "outputs/labels/samolepky.h"

#include "outputs/panel/tiskv.h"
#include "platform/expr/context.h"
#include "platform/value/period.h"
#include "platform/table/engine/session.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <QDate>

namespace dufo::outputs {

// Loads the period first, because samolepky_pom reads the VYPLATY and PRAC0 of the panel's
// session.
bool samolepky(tiskv& panel)
{
    if (!panel.vyplaty())
        return false;
    tiskv::InSession in(panel);
    if (!samolepky_pom(panel))
        return false;
    const Period period(panel.obdobi);
    const QDate first(period.year(), period.month(), 1);
    auto variables = panel.variables();
    variables->set(QStringLiteral("dat1"), Value(first));
    // The last day is the day before the first of the next month, so February 2024 gives the 29th.
    // An invalid period leaves an empty date.
    variables->set(QStringLiteral("dat2"), Value(first.isValid() ? first.addMonths(1).addDays(-1) : QDate()));
    panel.session.select(QStringLiteral("POM"));
    const bool printed = print::tiskw(panel.app, samolepkyLayout(panel.app), {variables, nullptr});
    // The close stands before the && so that POM is closed even when printing failed.
    return panel.app.vq->closeReported(panel.session, QStringLiteral("POM"), QStringLiteral("TISKV")) && printed;
}

}  // namespace dufo::outputs
