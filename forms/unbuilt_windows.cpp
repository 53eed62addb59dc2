// The registry codes whose windows are not built yet. A code keeps its title, its rules and its
// rights here until its window is built; then its declaration moves beside the window's class.
// Every window of the program is built now: the list is empty.
#include "forms/registry.h"

namespace dufo::forms {

const std::vector<RegistryEntry>& unbuiltWindows()
{
    static const std::vector<RegistryEntry> table;
    return table;
}

}  // namespace dufo::forms
