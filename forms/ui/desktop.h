#pragma once
// The host of the document windows: the main window with its MDI area, the main toolbar, the
// form manager, and the registry and window factories of the windows declared to it. The
// program's main and the tests make one.
//
// The program declares every window (forms/ui/window_declaration.h); a test declares the windows
// it needs. A registry code without a factory opens a notice that its window is not available
// yet.

#include "forms/frm_admin.h"
#include "forms/registry.h"
#include "forms/ui/frmparent.h"
#include "forms/ui/window_declaration.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>

class QMainWindow;
class QMdiArea;
class QMdiSubWindow;

namespace dufo {
struct AppState;
}

namespace dufo::forms {

class tlbhlavni;

// What the program plugs into the toolbar (the company switch and the help are built elsewhere).
struct DesktopHooks {
    std::function<void()> nast_fm;            // the company switch (button "Firmy")
    std::function<void(int topic)> help;      // the help at a topic (0: start page)
    std::function<bool()> icfmul;             // multi-company mode
    std::function<bool()> cfg_keru_ma;        // the company's switch for the line-costing window
};

class Desktop : public QObject, public WindowMaker {
    Q_OBJECT
public:
    using Factory = WindowFactory;

    // With no main window given, the desktop makes its own.
    explicit Desktop(AppState& app, DesktopHooks hooks = {}, QMainWindow* main = nullptr);
    ~Desktop() override;

    AppState& app() { return app_; }
    const AppState& app() const { return app_; }
    frm_admin& forms() { return forms_; }
    QMainWindow* mainWindow() const { return main_; }
    QMdiArea* mdiArea() const { return mdi_; }
    tlbhlavni* toolbar() const { return tool_; }
    const DesktopHooks& hooks() const { return hooks_; }
    DesktopHooks& hooks() { return hooks_; }
    bool multiCompany() const { return hooks_.icfmul && hooks_.icfmul(); }

    // --- the windows it knows
    // The registry takes the window's entry (when the registry reaches it), the desktop its
    // factory; a code declared again replaces the earlier declaration. Pictures only are no
    // business of the desktop.
    void declare(const WindowDeclaration& window);
    void declare(const WindowDeclarations& windows);
    // Another factory for a declared code (a stand-in in tests).
    void registerWindow(const QString& code, Factory factory);
    template <typename W>
    void registerWindow(const QString& code)
    {
        registerWindow(code, factoryOf<W>());
    }
    const WindowRegistry& registry() const { return registry_; }
    bool hasWindow(const QString& code) const;
    // Runs the window of `code` as a modal dialog over `parent` (frmparent::openModal) and
    // returns once it has closed; false when the code has no window or the window did not open.
    bool openModal(const QString& code, const QList<Value>& params = {}, QWidget* parent = nullptr);
    // The registry's codes that have no factory yet, in the registry's order.
    QStringList unbuiltCodes() const;

    // WindowMaker
    RegisteredWindow* create(const RegistryEntry& entry, const QString& title,
                             const QList<Value>& arguments) override;
    void holdUpdates(bool hold) override;

    // --- what the window classes call
    // Puts an opened window into the MDI area, shows it and makes it the active one.
    void show(frmparent* window);
    // Moves (and if need be shrinks) a document window into the visible MDI area.
    void keepInside(QMdiSubWindow* sub);
    // The window became the active one (from the MDI area or from code).
    void activate(frmparent* window);
    // The window is going.
    void forget(frmparent* window);

private:
    void subWindowActivated(QMdiSubWindow* sub);

    AppState& app_;
    DesktopHooks hooks_;
    std::unique_ptr<QMainWindow> ownMain_;
    QMainWindow* main_ = nullptr;
    QMdiArea* mdi_ = nullptr;
    tlbhlavni* tool_ = nullptr;
    frm_admin forms_;
    WindowRegistry registry_;
    std::map<QString, Factory> factories_;
    QPointer<frmparent> current_;
    int held_ = 0;
};

// The registry over a desktop: frm_reg(code, first, second).
RegisteredWindow* frm_reg(Desktop& desktop, const Value& code, const Value& first = Value(),
                          const Value& second = Value());

}  // namespace dufo::forms
