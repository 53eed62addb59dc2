#pragma once
// What a picture is taken on: the demo installation with the program's state, the main window
// and the Qt dialogs, made afresh for every picture and dropped after it.

#include "platform/ui/qt_dialogs.h"
#include "vq_class/app_state.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QMainWindow;

namespace dufo::screens {

class Stage {
public:
    // demoFolder: the start folder of a demo installation.
    explicit Stage(const QString& demoFolder);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // The program's state on the demo: its folders, the company folder, the period and the
    // signed-in administrator; the user is reached through dialogs().
    AppState& app() { return app_; }
    // The main window as the program builds it, shown maximised (made on first use).
    QMainWindow& mainWindow();
    // The Qt dialogs on the main window.
    ui::QtDialogs& dialogs();
    // Opens the company's tables in the service object's data session. False with a note on
    // stderr.
    bool openCompany();

    // Keeps a widget (or any object) until the picture is taken; returns it.
    template <class T>
    T* own(T* object)
    {
        owned_.emplace_back(object);
        return object;
    }

private:
    AppState app_;
    std::unique_ptr<QMainWindow> main_;
    std::unique_ptr<ui::QtDialogs> dialogs_;
    std::vector<std::unique_ptr<QObject>> owned_;
};

}  // namespace dufo::screens
