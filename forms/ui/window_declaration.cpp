// Window declarations.
#include "forms/ui/window_declaration.h"

namespace dufo::forms {

// Three pages of FMPRAC give FMPRAC, FMPRAC-2 and FMPRAC-3; zero pages give an empty list. Each
// closure holds its own copy of show and page, since it is called after this function has
// returned.
std::vector<Screen> pageScreens(const QString& code, int pages, std::function<QWidget*(ScreenStage&, int page)> show)
{
    std::vector<Screen> out;
    for (int page = 1; page <= pages; ++page)
        out.push_back({page == 1 ? code : code + QStringLiteral("-%1").arg(page),
                       [show, page](ScreenStage& s) { return show(s, page); }});
    return out;
}

WindowDeclaration registryWindow(RegistryEntry entry, WindowFactory factory, std::vector<Screen> screens)
{
    return {std::move(entry), Reach::Registry, std::move(factory), std::move(screens)};
}

WindowDeclaration codeWindow(RegistryEntry entry, WindowFactory factory, std::vector<Screen> screens)
{
    return {std::move(entry), Reach::Code, std::move(factory), std::move(screens)};
}

// Only the code of the entry is filled in, and the factory stays null.
WindowDeclaration pictures(const QString& name, std::vector<Screen> screens)
{
    RegistryEntry entry;
    entry.code = name;
    return {std::move(entry), Reach::Pictures, {}, std::move(screens)};
}

WindowDeclaration pictures(const QString& name, std::function<QWidget*(ScreenStage&)> show)
{
    return pictures(name, std::vector<Screen>{{name, std::move(show)}});
}

// These entries carry Reach::Registry, so registryOf takes them in although no factory can make
// their window.
WindowDeclarations titleOnly(const std::vector<RegistryEntry>& entries)
{
    WindowDeclarations out;
    for (const RegistryEntry& e : entries)
        out.push_back({e, Reach::Registry, {}, {}});
    return out;
}

// The list is taken by value, so its declarations can be moved out without touching the caller's
// copy.
void append(WindowDeclarations& to, WindowDeclarations more)
{
    for (WindowDeclaration& d : more)
        to.push_back(std::move(d));
}

WindowRegistry registryOf(const WindowDeclarations& windows)
{
    WindowRegistry registry;
    for (const WindowDeclaration& d : windows)
        if (d.reach == Reach::Registry)
            registry.add(d.entry);
    return registry;
}

// Copies the pictures, so the declarations stay whole for registryOf and the factories.
std::vector<Screen> screensOf(const WindowDeclarations& windows)
{
    std::vector<Screen> out;
    for (const WindowDeclaration& d : windows)
        out.insert(out.end(), d.screens.begin(), d.screens.end());
    return out;
}

}  // namespace dufo::forms
