// The choice of the settlement (FMDANE).
#include "tax/choice.h"

#include "payroll/compute/rates.h"
#include "payroll/tables/table_rows.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "tax/settlement.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <algorithm>

namespace dufo::tax {

namespace {

// The wage component whose positive amount in a month of 2013 shows that the solidarity increase
// applied.
constexpr int kSolidarityBase = 493;

// Looks the component up by LCIS. A row found keeps its other fields; a new one gets the number as
// well as the name and kind. A failed write is reported here, so the caller needs no message of
// its own.
bool zapisSlozku(AppState& app, WorkArea& slm, int lcis, const QString& name)
{
    const FieldValues values = {{slm.fieldIndex(u"LNAZ"), Value(name)}, {slm.fieldIndex(u"LTYP"), Value(QStringLiteral("S"))}};
    bool ok = false;
    if (seekInTag(slm, QStringLiteral("LCIS"), Value(Decimal(lcis))))
        ok = slm.replace(values);
    else {
        FieldValues row = values;
        row.push_back({slm.fieldIndex(u"LCIS"), Value(Decimal(lcis))});
        ok = slm.append(row);
    }
    if (!ok)
        app.vq->chyba(1108, slm.lastError(), QStringLiteral("FMDANE"), true);
    return ok;
}

// A missing field and a value of another type both count as false.
bool logicalOf(WorkArea& area, QStringView field)
{
    const std::optional<Value> v = area.value(field);
    return v && v->type() == Value::Type::Logical && v->logical();
}

}  // namespace

bool zajistiSlozky(AppState& app, DataSession& session)
{
    WorkArea* slm = session.area(QStringLiteral("SLM"));
    if (!slm)
        return false;
    // Both results are taken before they are combined; calling the second inside the && would skip
    // it when the first write fails.
    const bool a = zapisSlozku(app, *slm, kDoplatekBonusu, QStringLiteral("Doplatek daň.bonusu"));
    const bool b = zapisSlozku(app, *slm, kPreplatekDp, QStringLiteral("Přeplatek na DP"));
    return a && b;
}

// Period 202504 proposes 2024. Period 202701 would give 2026 and is held at the last year, 2025.
// There is no lower limit here; rokPovolen() tests both ends, which are themselves allowed.
int navrhRoku(int dobdz) { return std::min(dobdz / 100 - 1, rates::kSettlementLastYear); }

QString rozmeziRoku()
{
    return QStringLiteral("Přípustné rozmezí %1 - %2").arg(rates::kSettlementFirstYear).arg(rates::kSettlementLastYear);
}

bool rokPovolen(int year) { return year >= rates::kSettlementFirstYear && year <= rates::kSettlementLastYear; }

QString kontrolaVypoctu(AppState& app, DataSession& session, qint64 ccis, int year)
{
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    // The seek also puts PRAC on the employee, and the flags CVYUCTD and CPOM_SD below are read
    // from that row, so it has to come first. A zero number or a closed PRAC is refused before any
    // seek.
    if (ccis == 0 || !prac || !seekInTag(*prac, QStringLiteral("CCIS"), Value(Decimal(ccis)))) {
        app.vq->stop(QStringLiteral("Nejprve vyberte pracovníka (např. dvojklikem myši)."));
        return {};
    }
    // This is the one check the user can override: any answer but Yes ends without a further
    // message.
    if (!logicalOf(*prac, u"CVYUCTD")) {
        const ui::Answer a = app.vq->zprava({QStringLiteral("Pracovník nepožaduje výpočet daně!\nPokračovat ve výpočtu ?"),
                                             QStringLiteral("Dotaz"), ui::Icon::Question, ui::Buttons::YesNo,
                                             ui::Answer::Yes});
        if (a != ui::Answer::Yes)
            return {};
    }
    if (year == 2013) {
        bool solidarity = false;
        if (WorkArea* rokdata = session.area(QStringLiteral("ROKDATA"))) {
            Table& t = rokdata->table();
            const FieldSet f(t, {"DOBD", "DSLM", "DCASTKA"});
            // One row is enough: period 201305 / 100 gives 2013, and component 493 with an amount
            // above zero sets the flag. If ROKDATA is not open, the check finds nothing and the
            // settlement goes on.
            scanRowsOf(t, u"DPRAC", ccis, [&](std::uint32_t, const RecordView& v) {
                if (v.integer(f[0]) / 100 == 2013 && v.integer(f[1]) == kSolidarityBase && v.num(f[2]) > 0)
                    solidarity = true;
            });
        }
        if (solidarity) {
            app.vq->stop(QStringLiteral("Pracovník měl v tomto roce u zálohy solidární zvýšení daně.\n"
                                        "Tento pracovník si musí přiznání k DP FO podat sám."));
            return {};
        }
    }
    if (logicalOf(*prac, u"CPOM_SD")) {
        app.vq->stop(QStringLiteral("Pracovník je daňový nerezident. Tento pracovník\n si musí přiznání k DP FO podat sám."));
        return {};
    }
    // An empty code is both the reason for the message and the refusal returned, so one return
    // serves both outcomes.
    const QString code = member(year);
    if (code.isEmpty())
        app.vq->stop(QStringLiteral("Daň za toto období nelze vypočítat."));
    return code;
}

}  // namespace dufo::tax
