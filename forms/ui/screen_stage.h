#pragma once
// What a window's picture is staged on: the demo installation with the program's state, the main
// window and the Qt dialogs, made afresh for every picture and dropped after it. The program's
// picture tool provides it; the windows' declarations stage their pictures on it.

#include "forms/ui/window_declaration.h"
#include "platform/value/value.h"

#include <QList>
#include <QMainWindow>
#include <QObject>
#include <QString>

#include <utility>

namespace dufo {
struct AppState;
class WorkArea;
}

namespace dufo::ui {
class QtDialogs;
}

namespace dufo::forms {

class Desktop;
class frmparent;

class ScreenStage {
public:
    virtual ~ScreenStage() = default;

    // The program's state on the demo: its folders, the company folder, the period and the
    // signed-in administrator; the user is reached through dialogs().
    virtual AppState& app() = 0;
    // The main window as the program builds it, shown maximised (made on first use).
    virtual QMainWindow& mainWindow() = 0;
    // The Qt dialogs on the main window.
    virtual ui::QtDialogs& dialogs() = 0;
    // Opens the company's tables in the service object's data session. False with a note on
    // stderr.
    virtual bool openCompany() = 0;
    // A desktop on the main window that knows every window of the program (made on first use).
    virtual Desktop& desktop() = 0;

    // Keeps a widget (or any object) until the picture is taken; returns it.
    template <class T>
    T* own(T* object)
    {
        keep(object);
        return object;
    }

protected:
    virtual void keep(QObject* object) = 0;
};

// Opens the window of `code` through the registry of the stage's desktop; null when it did not
// open.
frmparent* openRegistered(ScreenStage& s, const QString& code, const Value& first = Value(),
                          const Value& second = Value());

// Makes a window on the stage's desktop and opens it; null (and the window gone) when it did not
// open.
frmparent* openOnStage(ScreenStage& s, const WindowFactory& factory, const QList<Value>& params = {});
template <class W>
W* openOnStage(ScreenStage& s, const QList<Value>& params = {})
{
    return static_cast<W*>(openOnStage(s, factoryOf<W>(), params));
}

// The window moved to (x, y) in the MDI area: the picture is the whole main window.
QWidget* onMainWindow(ScreenStage& s, frmparent* window, int x, int y);
// The window's frame moved to the MDI area's corner: the picture is the frame alone.
QWidget* frameOf(frmparent* window);
// ... and at the size it asks for.
QWidget* fittedFrameOf(frmparent* window);
// The window's frame where it stands (the window itself when it has none).
QWidget* frameOrWindow(frmparent* window);

// Writes the rows a picture shows into the demo company; false when it could not.
using Samples = std::function<bool(ScreenStage&)>;

// The picture (named by the code) of the window of `code` opened through the registry on the
// demo company (after `samples`, with the arguments given): at (x, y) on the main window, or its
// frame alone, or its frame at the size it asks for.
Screen mainWindowScreen(const QString& code, int x, int y, Samples samples = {}, QList<Value> arguments = {});
Screen frameScreen(const QString& code);
Screen fittedFrameScreen(const QString& code);

// The picture (named by the code) of a window of class W made and opened on the stage's desktop
// without the registry and without the demo company: its frame where it stands.
template <class W>
Screen directFrameScreen(const QString& code)
{
    return {code, [](ScreenStage& s) { return frameOrWindow(openOnStage<W>(s)); }};
}

// The employee (DPRAC) of the first row of `rows`; 1 when it has none, 0 without the table.
qint64 firstEmployeeIn(WorkArea* rows);
// ... of the table, opened under its own name in the stage's session.
qint64 firstEmployeeOf(ScreenStage& s, const QString& table);

// The dialog prepared with `params` and shown; null when it would not open.
template <class D>
QWidget* showPrepared(D* dialog, const QList<Value>& params = {})
{
    if (!dialog->prepare(params))
        return nullptr;
    dialog->show();
    return dialog;
}

// A dialog made on the main window, prepared with `params` on the demo company and shown.
template <class D, class... Args>
QWidget* dialogOnCompany(ScreenStage& s, const QList<Value>& params, Args&&... args)
{
    if (!s.openCompany())
        return nullptr;
    return showPrepared(s.own(new D(s.app(), std::forward<Args>(args)..., &s.mainWindow())), params);
}

// The callers' data session of the dialogs that join it: the service object's.
void shareServiceSession(ScreenStage& s);

// A dialog that joins its caller's data session, made on the main window on the demo company.
template <class D>
QWidget* sharedSessionDialog(ScreenStage& s)
{
    if (!s.openCompany())
        return nullptr;
    shareServiceSession(s);
    return showPrepared(s.own(new D(s.app(), &s.mainWindow())));
}

}  // namespace dufo::forms
