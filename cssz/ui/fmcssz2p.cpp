/*
 * Runs fmcssz3p in its Onz2009 layout with no PracTables, which vyp_cisty alone reads.
 */
#include "cssz/ui/fmcssz2p.h"

namespace dufo::cssz {

fmcssz2p::fmcssz2p(AppState& app, onz::cssz& zaznam, QWidget* parent)
    : fmcssz3p(app, zaznam, nullptr, parent, Layout::Onz2009)
{
}

}  // namespace dufo::cssz
