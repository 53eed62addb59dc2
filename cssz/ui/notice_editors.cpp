/*
 * Picks the notice dialog for a batch layout and runs it modally; the answer is read from the
 * dialog's dotaz after run() returns, and prac reaches only the fmcssz3p branch.
 */
#include "cssz/ui/notice_editors.h"

#include "cssz/ui/fmcssz1p.h"
#include "cssz/ui/fmcssz2p.h"
#include "cssz/ui/fmcssz3p.h"

namespace dufo::cssz {

bool editNotice(AppState& app, int verze, onz::cssz& zaznam, PracTables* prac, QWidget* parent)
{
    if (verze == 0) {
        fmcssz1p d(app, zaznam, parent);
        d.run();
        return d.dotaz == QStringLiteral("A");
    }
    if (verze == 2) {
        fmcssz2p d(app, zaznam, parent);
        d.run();
        return d.dotaz == QStringLiteral("A");
    }
    fmcssz3p d(app, zaznam, prac, parent);
    d.run();
    return d.dotaz == QStringLiteral("A");
}

}  // namespace dufo::cssz
