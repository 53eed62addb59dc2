#pragma once
// What a picture is taken on: the demo installation with the program's state, the main window
// and the Qt dialogs, made afresh for every picture and dropped after it.

#include "forms/ui/screen_stage.h"
#include "platform/ui/qt_dialogs.h"
#include "vq_class/app_state.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QMainWindow;

namespace dufo::screens {

class Stage : public forms::ScreenStage {
public:
    // demoFolder: the start folder of a demo installation.
    explicit Stage(const QString& demoFolder);
    ~Stage() override;
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    AppState& app() override { return app_; }
    QMainWindow& mainWindow() override;
    ui::QtDialogs& dialogs() override;
    bool openCompany() override;
    // The program's desktop: every window of the program declared to it.
    forms::Desktop& desktop() override;

protected:
    void keep(QObject* object) override;

private:
    AppState app_;
    std::unique_ptr<QMainWindow> main_;
    std::unique_ptr<ui::QtDialogs> dialogs_;
    std::vector<std::unique_ptr<QObject>> owned_;
    forms::Desktop* desktop_ = nullptr;
};

}  // namespace dufo::screens
