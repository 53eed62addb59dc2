// The panel's buttons of the payment items: the period loaded, then printed or handed on.

#include "outputs/payments/srazky.h"

#include "outputs/panel/tiskv.h"

namespace dufo::outputs {

void srazky(tiskv& panel, bool prikazy, const PaymentOrderForm& form)
{
    if (panel.vyplaty())
        printPaymentItems(panel, prikazy, form);
}

}  // namespace dufo::outputs
