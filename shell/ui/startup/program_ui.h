#pragma once
// The program's start-up windows: the main window with its MDI area, menu and status bar, the
// background window, the folder dialog and the event loop. The parts that other areas of the
// shell supply (sign-in, rights and parameters of the user, the update window, the companies
// list, the window registry, the programs of the menu) come in as hooks; an unset hook passes
// its step over (an unset sign-in lets the user 0 in).

#include "shell/startup/startup.h"
#include "shell/ui/startup/menudufo.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QMdiArea;

namespace dufo {

class fmpozadi;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    QMdiArea* mdi() const { return mdi_; }
    bool closing = false;   // set by konec: the close box does nothing otherwise

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QMdiArea* mdi_;
};

struct StartupHooks {
    std::function<bool(AppState&)> signIn;
    std::function<void(AppState&)> restoreRights;
    std::function<void(AppState&)> restoreParameters;
    std::function<void(AppState&)> saveParameters;
    std::function<bool(AppState&)> updateWindow;
    std::function<void(AppState&)> chooseCompany;
    std::function<void(const QString& code)> frm_reg;
    std::function<void(const QString& name, const QString& argument)> runProgram;
    std::function<void(const QString& name)> serviceOperation;
};

class ProgramStartupUi : public StartupUi, public MenuActions {
public:
    ProgramStartupUi(AppState& app, StartupHooks hooks = {});
    ~ProgramStartupUi() override;

    MainWindow& mainWindow() { return *window_; }
    fmpozadi* background() const { return background_; }

    int folderDialog(AppState& app) override;
    bool signIn(AppState& app) override;
    void restoreRights(AppState& app) override;
    void restoreParameters(AppState& app) override;
    bool updateWindow(AppState& app) override;
    void chooseCompany(AppState& app) override;
    void createDesktop(AppState& app) override;
    void showBackground(AppState& app) override;
    void runEventLoop(AppState& app) override;
    void saveParameters(AppState& app) override;

    void frm_reg(const QString& code) override;
    void runProgram(const QString& name, const QString& argument) override;
    void serviceOperation(const QString& name) override;

    // Closes every sub-window, the last first; a refusal keeps the program running. Otherwise
    // ends the event loop.
    void konec();

private:
    AppState& app_;
    StartupHooks hooks_;
    std::unique_ptr<MainWindow> window_;
    fmpozadi* background_ = nullptr;
};

}  // namespace dufo
