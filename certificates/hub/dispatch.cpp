/*
 * Finds the first table entry whose kind matches and whose year span includes the year; null
 * leaves the caller to show refusal(), whose text is the same for every kind.
 */
#include "certificates/hub/dispatch.h"

namespace dufo::certificates {

const HubEntry* entryFor(const std::vector<HubEntry>& table, Kind kind, int year)
{
    for (const HubEntry& e : table)
        if (e.kind == kind && year >= e.firstYear && year <= e.lastYear)
            return &e;
    return nullptr;
}

QString refusal(Kind)
{
    return QStringLiteral("Potvrzení za toto období nelze vytisknout.");
}

bool needsEmployee(Kind kind) { return kind != Kind::UradPrace; }

QString notBuilt(const HubEntry& entry)
{
    return QStringLiteral("Tisk „%1“ zatím není v programu k dispozici.").arg(entry.name);
}

}  // namespace dufo::certificates
