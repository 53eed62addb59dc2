#include "certificates/hub/ui/hub_table.h"

#include "certificates/hub/ui/fmzapoc.h"

namespace dufo::certificates {

const std::vector<HubEntry>& hubTable()
{
    static const std::vector<HubEntry> table = {
        // the taxable-income certificate
        {Kind::Zdanitelne, 2012, 2020, QStringLiteral("potvrz09"), {}},
        {Kind::Zdanitelne, 2021, 2022, QStringLiteral("potvrz21"), {}},
        {Kind::Zdanitelne, 2023, 2023, QStringLiteral("potvrz23"), {}},
        {Kind::Zdanitelne, 2024, 2024, QStringLiteral("potvrz24"), {}},
        {Kind::Zdanitelne, 2025, kAnyYear, QStringLiteral("potvrz25"), {}},
        // the withholding-tax certificate of agreements
        {Kind::Srazkova, 2014, 2017, QStringLiteral("potvrz_dpp"), {}},
        {Kind::Srazkova, 2018, 2020, QStringLiteral("potvrz_dpp18"), {}},
        {Kind::Srazkova, 2021, 2022, QStringLiteral("potvrz_dpp21"), {}},
        {Kind::Srazkova, 2023, 2024, QStringLiteral("potvrz_dpp23"), {}},
        {Kind::Srazkova, 2025, kAnyYear, QStringLiteral("potvrz_dpp25"), {}},
        // the labour office
        {Kind::UradPrace, 0, 2018, QStringLiteral("up_2012"), {}},
        {Kind::UradPrace, 2019, kAnyYear, QStringLiteral("up_2020"), {}},
        // the earnings and the other confirmations, whatever the year
        {Kind::Cisty, 0, kAnyYear, QStringLiteral("cisty_vydelek"), {}},
        {Kind::Prumerny, 0, kAnyYear, QStringLiteral("prumerny_vydelek"), {}},
        {Kind::ExekuceCssz, 0, kAnyYear, QStringLiteral("potvrcssz"), {}},
        {Kind::Zapocet, 0, kAnyYear, QStringLiteral("zapocet"), &zapocet},
    };
    return table;
}

}  // namespace dufo::certificates
