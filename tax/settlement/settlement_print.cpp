/*
 * Prints the settlement through the year's layout, with DOD put on its first row before and after.
 */
#include "tax/settlement/settlement_print.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/print/tiskw.h"

namespace dufo::tax {

QString sestavaVypoctu(int year)
{
    return QStringLiteral("r0vyp%1").arg(year, 4, 10, QLatin1Char('0'));
}

void tiskVypoctu(AppState& app, DataSession& session, const Settlement& r)
{
    const QString dod = QStringLiteral("DOD");
    auto top = [&] {
        session.select(dod);
        if (WorkArea* a = session.area(dod))
            a->goTop();
    };
    top();
    // SettlementObject keeps a reference to r, not a copy, so r must outlive every use of the
    // object.
    print::tiskw(app, sestavaVypoctu(r.qrok), {nullptr, std::make_shared<SettlementObject>(r)});
    top();
}

}  // namespace dufo::tax
