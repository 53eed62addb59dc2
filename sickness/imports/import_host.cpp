/*
 * Prints the named layout through tiskw unless a host overrides this.
 */
#include "sickness/imports/import_host.h"

#include "vq_class/print/tiskw.h"

namespace dufo::sickness {

void ImportHost::printReport(AppState& app, const QString& layout)
{
    print::tiskw(app, layout);
}

}  // namespace dufo::sickness
