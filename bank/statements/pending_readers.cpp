// Readers whose layouts are not read yet.
#include "bank/statements/z_banky.h"

namespace dufo::bank {

#define DUFO_PENDING(name) \
    bool z_banky::name() { return fail(QStringLiteral("Tento formát výpisu zatím nelze načíst.")); }
DUFO_PENDING(kb_xls)

}  // namespace dufo::bank
