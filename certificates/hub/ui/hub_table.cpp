#include "certificates/hub/ui/hub_table.h"

#include "certificates/earnings/earnings.h"
#include "certificates/earnings/ui/earnings_ui.h"
#include "certificates/hub/hub.h"
#include "certificates/hub/ui/fmpotvrz.h"
#include "certificates/hub/ui/fmzapoc.h"
#include "certificates/income/income_certificate.h"
#include "certificates/income/ui/fmpotvrz_dp.h"
#include "certificates/withholding/potvrz_dpp.h"
#include "certificates/withholding/ui/fmpotvrz_dpp.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "platform/table/engine/session.h"

namespace dufo::certificates {

namespace {

// The hub's state as the earnings certificates take it; the focus goes back to the hub's
// employee number.
HubState hubState(fmpotvrz_logic& hub, QWidget* parent)
{
    return {hub.app(), hub.session(), hub.prac(), hub.cprac, hub.obd1, hub.obd2, hub.rok, [parent] {
                if (auto* w = dynamic_cast<fmpotvrz*>(parent))
                    w->tprac()->setFocus();
            }};
}

// An earnings certificate over the hub's state.
template <class F>
HubOperation earnings(F f)
{
    return [f](fmpotvrz_logic& hub, QWidget* parent) {
        HubState s = hubState(hub, parent);
        f(s);
    };
}

// The taxable-income certificate of the hub's employee and year, with its dialog of the year.
void zdanitelne(fmpotvrz_logic& hub, QWidget* parent)
{
    potvrzeniDp(hub.app(), hub.session(), hub.prac(), hub.cprac, hub.rok, fmpotvrzDpRunner(hub.app(), parent));
}

// The withholding-tax certificate of agreements of the hub's employee and year, by the member of
// its years.
template <class F>
HubOperation srazkova(F member)
{
    return [member](fmpotvrz_logic& hub, QWidget* parent) {
        member(hub, fmpotvrz_dppRunner(hub.app(), hub.session().id(), parent));
    };
}

}  // namespace

const std::vector<HubEntry>& hubTable()
{
    static const std::vector<HubEntry> table = {
        // the taxable-income certificate
        {Kind::Zdanitelne, 2012, 2014, QStringLiteral("potvrz09"), &zdanitelne},
        {Kind::Zdanitelne, 2015, 2020, QStringLiteral("potvrz09"), &zdanitelne},
        {Kind::Zdanitelne, 2021, 2022, QStringLiteral("potvrz21"), &zdanitelne},
        {Kind::Zdanitelne, 2023, 2023, QStringLiteral("potvrz23"), &zdanitelne},
        {Kind::Zdanitelne, 2024, 2024, QStringLiteral("potvrz24"), &zdanitelne},
        {Kind::Zdanitelne, 2025, kAnyYear, QStringLiteral("potvrz25"), &zdanitelne},
        // the withholding-tax certificate of agreements
        {Kind::Srazkova, 2014, 2017, QStringLiteral("potvrz_dpp"),
         srazkova([](fmpotvrz_logic& h, const DppDialog& d) { potvrz_dpp(h.prac(), h.cprac, h.rok, d); })},
        {Kind::Srazkova, 2018, 2020, QStringLiteral("potvrz_dpp18"),
         srazkova([](fmpotvrz_logic& h, const DppDialog& d) { potvrz_dpp18(h.prac(), h.cprac, h.rok, d); })},
        {Kind::Srazkova, 2021, 2022, QStringLiteral("potvrz_dpp21"),
         srazkova([](fmpotvrz_logic& h, const DppDialog& d) { potvrz_dpp21(h.prac(), h.cprac, h.rok, d); })},
        {Kind::Srazkova, 2023, 2024, QStringLiteral("potvrz_dpp23"),
         srazkova([](fmpotvrz_logic& h, const DppDialog& d) { potvrz_dpp23(h.prac(), h.cprac, h.rok, d); })},
        {Kind::Srazkova, 2025, kAnyYear, QStringLiteral("potvrz_dpp25"),
         srazkova([](fmpotvrz_logic& h, const DppDialog& d) { potvrz_dpp25(h.prac(), h.cprac, h.rok, d, &h.lnPole); })},
        // the labour office
        {Kind::UradPrace, 0, 2018, QStringLiteral("up_2012"), earnings([](HubState& s) { up_2012(s); })},
        {Kind::UradPrace, 2019, kAnyYear, QStringLiteral("up_2020"), earnings([](HubState& s) { up_2020(s); })},
        // the earnings and the other confirmations, whatever the year
        {Kind::Cisty, 0, kAnyYear, QStringLiteral("cisty_vydelek"), earnings([](HubState& s) { cisty_vydelek(s); })},
        {Kind::Prumerny, 0, kAnyYear, QStringLiteral("prumerny_vydelek"), earnings([](HubState& s) { prumerny_vydelek(s); })},
        {Kind::ExekuceCssz, 0, kAnyYear, QStringLiteral("potvrcssz"), earnings([](HubState& s) { potvrcssz(s); })},
        {Kind::Zapocet, 0, kAnyYear, QStringLiteral("zapocet"), &zapocet},
    };
    return table;
}

}  // namespace dufo::certificates
