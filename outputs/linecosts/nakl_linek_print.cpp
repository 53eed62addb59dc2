// The row "Mzdové náklady linek:": print and export.
#include "outputs/linecosts/nakl_linek.h"

#include "outputs/panel/tiskv.h"
#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "vq_class/app_state.h"
#include "vq_class/export/copytoxls.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

namespace dufo::outputs {

bool nakl_linek(tiskv& panel, bool _export)
{
    if (_export) {
        panel.vyb_soubor();
        if (panel.soubor.isEmpty())
            return false;
    }
    // Read before the period is computed; with id_sestava 0 all four lists are empty and the user
    // columns stay 0.
    const SestavaColumns columns = sestavaColumns(panel.session, panel.id_sestava);
    if (!panel.vyplaty())
        return false;
    tiskv::InSession in(panel);
    if (!nakl_linek_data(panel, columns))
        return false;
    // The spreadsheet call below names no table, so NAKLS has to be the current work area by then.
    panel.session.select(QStringLiteral("NAKLS"));
    bool done = false;
    if (_export) {
        const CopyToXlsResult saved = copytoxls(panel.app, panel.soubor);
        done = oznamulozeni(panel.app, saved);
    } else {
        auto v = panel.variables();
        v->set(QStringLiteral("lcNADPIS"), Value(naklNadpis(panel.obdobi, panel.app.obdobi.toInt())));
        // Both ends of the interval are the same, since the panel prints a single period here.
        v->set(QStringLiteral("qobd1"), Value(Decimal(panel.obdobi)));
        v->set(QStringLiteral("qobd2"), Value(Decimal(panel.obdobi)));
        // Sets nazsl1a, nazsl1b and so on up to nazsl4b, the two heading lines of each user
        // column.
        for (int i = 0; i < 4; ++i) {
            const QString n = QStringLiteral("nazsl") + QString::number(i + 1);
            v->set(n + u'a', Value(columns.nadpisA[size_t(i)]));
            v->set(n + u'b', Value(columns.nadpisB[size_t(i)]));
        }
        done = print::tiskw(panel.app, QStringLiteral("rvykstr"), {v, nullptr});
    }
    // The close stands first in the condition so that NAKLS is closed even when nothing was
    // printed or saved.
    return panel.app.vq->closeReported(panel.session, QStringLiteral("NAKLS"), QStringLiteral("TISKV")) && done;
}

}  // namespace dufo::outputs
