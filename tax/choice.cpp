// The choice of the settlement (FMDANE).
#include "tax/choice.h"

#include "payroll/compute/rates.h"
#include "tax/settlement.h"

#include <algorithm>

namespace dufo::tax {

bool zajistiSlozky(AppState& app, DataSession& session)
{
    (void)app;
    (void)session;
    return true;
}

int navrhRoku(int dobdz) { return std::min(dobdz / 100 - 1, rates::kSettlementLastYear); }

QString rozmeziRoku()
{
    return QStringLiteral("Přípustné rozmezí %1 - %2").arg(rates::kSettlementFirstYear).arg(rates::kSettlementLastYear);
}

bool rokPovolen(int year) { return year >= rates::kSettlementFirstYear && year <= rates::kSettlementLastYear; }

QString kontrolaVypoctu(AppState& app, DataSession& session, qint64 ccis, int year)
{
    (void)app;
    (void)session;
    (void)ccis;
    return member(year);
}

}  // namespace dufo::tax
