// The payment items printed or handed to the payment-order form, in the panel's session.

#include "outputs/payments/srazky.h"

#include "outputs/panel/tiskv.h"
#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

namespace dufo::outputs {

void printPaymentItems(tiskv& panel, bool prikazy, const PaymentOrderForm& form)
{
    DataSession& s = panel.session;
    const auto items = paymentItems(panel);
    // A missing item list and a cursor that could not be made both leave pom null, so the one
    // branch below reports either case.
    WorkArea* pom = items ? pomss1(panel, *items, prikazy) : nullptr;
    if (!pom) {
        panel.app.vq->chyba(0, s.lastError(), QStringLiteral("TISKV"));
        return;
    }
    if (!prikazy) {
        // The guard lives for this block, so it is gone before POMSS1 is closed at the end.
        tiskv::InSession in(panel);
        s.select(pom->alias());
        print::tiskw(panel.app, QStringLiteral("r0srazky"), {panel.variables(), nullptr});
    } else if (form) {
        // shared_datasession names the panel's session just while the form runs; the earlier
        // number is put back so that later code does not go on in this one.
        const int before = panel.app.shared_datasession;
        panel.app.shared_datasession = s.id();
        s.select(pom->alias());
        form(*pom);
        panel.app.shared_datasession = before;
    }
    panel.app.vq->closeReported(s, QStringLiteral("POMSS1"), QStringLiteral("TISKV"));
}

}  // namespace dufo::outputs
