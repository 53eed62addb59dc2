#pragma once
// A window's declaration: what the registry knows of its code (the widget-free part: code, title,
// title rule, arguments passed on, rights), how the desktop makes the window, and how each of its
// pictures is staged (forms/ui/screen_stage.h). A window is declared beside its class, in its own
// ui library:
//     forms::WindowDeclaration fmpracWindow()
//     {
//         const QString code = QStringLiteral("FMPRAC");
//         return forms::registryWindow<fmprac>({code, QStringLiteral("Pracovníci")}, {forms::frameScreen(code)});
//     }
// Each ui library lists its declarations in one function of its declarations.h, and the program
// collects those with one line per library (shell/ui/program/program_table.cpp). The registry,
// the desktop's window factories and the table of pictures are all made from the declarations.

#include "forms/registry.h"

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace dufo::forms {

class Desktop;
class frmparent;
class ScreenStage;

// Makes the window (not yet opened) on a desktop.
using WindowFactory = std::function<frmparent*(Desktop&)>;

template <class W>
WindowFactory factoryOf()
{
    return [](Desktop& d) -> frmparent* { return new W(d); };
}

// One picture of a window: the PNG's name (a window code or class, with "-2" ... for further
// states) and how the window is staged for it; the widget returned is grabbed (null: the picture
// cannot be taken).
struct Screen {
    QString name;
    std::function<QWidget*(ScreenStage&)> show;
};

// The pictures of a window on its pages 1 to `pages`, named "CODE", "CODE-2" ... "CODE-n".
std::vector<Screen> pageScreens(const QString& code, int pages, std::function<QWidget*(ScreenStage&, int page)> show);

// How the program reaches a declared window.
enum class Reach {
    Registry,  // by its code through frm_reg; the registry holds the entry
    Code,      // by its code as a modal (Desktop::openModal); not in the registry
    Pictures,  // made by the windows that use it (a dialog, a window not wired yet): pictures only
};

struct WindowDeclaration {
    RegistryEntry entry;  // the code (a dialog's class name for Reach::Pictures), title, rules, rights
    Reach reach = Reach::Registry;
    WindowFactory factory;        // null: the window is not built yet, or its users make it
    std::vector<Screen> screens;  // its pictures
};
using WindowDeclarations = std::vector<WindowDeclaration>;

// A window opened through the registry: made by `factory`, or by its class's constructor.
WindowDeclaration registryWindow(RegistryEntry entry, WindowFactory factory, std::vector<Screen> screens = {});
template <class W>
WindowDeclaration registryWindow(RegistryEntry entry, std::vector<Screen> screens = {})
{
    return registryWindow(std::move(entry), factoryOf<W>(), std::move(screens));
}

// A window that its callers open by its code as a modal.
WindowDeclaration codeWindow(RegistryEntry entry, WindowFactory factory, std::vector<Screen> screens = {});

// The pictures of a dialog (or a window) that its users make themselves.
WindowDeclaration pictures(const QString& name, std::vector<Screen> screens);
// ... with one picture of the same name.
WindowDeclaration pictures(const QString& name, std::function<QWidget*(ScreenStage&)> show);

// Registry codes without a window yet: their entries only.
WindowDeclarations titleOnly(const std::vector<RegistryEntry>& entries);

// Appends a library's declarations.
void append(WindowDeclarations& to, WindowDeclarations more);

// The registry of the declarations that the registry reaches.
WindowRegistry registryOf(const WindowDeclarations& windows);

// Every picture of the declarations, in their order.
std::vector<Screen> screensOf(const WindowDeclarations& windows);

}  // namespace dufo::forms
