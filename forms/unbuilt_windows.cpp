// The registry codes whose windows are not built yet. A code keeps its title, its rules and its
// rights here until its window is built; then its declaration moves beside the window's class.
#include "forms/registry.h"

namespace dufo::forms {

namespace {

RegistryEntry fixed(const char* code, const char* title, std::optional<Sprava> admin = std::nullopt)
{
    return {QString::fromUtf8(code), QString::fromUtf8(title), TitleRule::Fixed, PassedOn::Nothing, {}, admin};
}

RegistryEntry entry(const char* code, const char* title, TitleRule rule, PassedOn passed)
{
    return {QString::fromUtf8(code), QString::fromUtf8(title), rule, passed, {}, std::nullopt};
}

}  // namespace

const std::vector<RegistryEntry>& unbuiltWindows()
{
    using R = TitleRule;
    using P = PassedOn;
    static const std::vector<RegistryEntry> table = {
        fixed("FMSTATIS", "Statistiky"),
        fixed("FMPOVRUC", "Výpočet zákonného pojištění"),
        fixed("FMDPP", "Příspěvky na penzijní připojištění"),
        fixed("FMISPV", "Export dat pro ISPV"),
        fixed("FMKERU", "KERU - výkony po linkách"),
    };
    return table;
}

}  // namespace dufo::forms
