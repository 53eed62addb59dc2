#pragma once
// The program's start-up windows: the main window with its MDI area, menu and status bar, the
// background window, the folder dialog and the event loop. The parts that other areas of the
// shell supply (sign-in, rights and parameters of the user, the update window, the companies
// list, the programs of the menu) come in as hooks; an unset hook passes its step over (an unset
// sign-in lets the user 0 in). The desktop is the form manager's, with its registry.

#include "shell/startup/startup.h"
#include "shell/ui/startup/fmpozadi.h"
#include "shell/ui/startup/menudufo.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class QMdiArea;

namespace dufo::forms {
class Desktop;
}

namespace dufo {

class fmpozadi;

// The application window: maximised, its close box does nothing until konec lets it close.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    bool closing = false;

protected:
    void closeEvent(QCloseEvent* event) override;
};

struct StartupHooks {
    std::function<bool(AppState&)> signIn;
    std::function<void(AppState&)> restoreRights;
    std::function<void(AppState&)> restoreParameters;
    std::function<void(AppState&)> saveParameters;
    std::function<bool(AppState&)> updateWindow;
    std::function<void(AppState&)> chooseCompany;
    // Sets up the desktop's window factories once it exists.
    std::function<void(forms::Desktop&)> registerWindows;
    std::function<void(const QString& name, const QString& argument)> runProgram;
    std::function<void(const QString& name)> serviceOperation;
};

class ProgramStartupUi : public StartupUi, public MenuActions {
public:
    ProgramStartupUi(AppState& app, StartupHooks hooks = {});
    ~ProgramStartupUi() override;

    MainWindow& mainWindow() { return *window_; }
    // The form manager's desktop (null before createDesktop).
    forms::Desktop* desktop() const { return desktop_.get(); }
    QMdiArea* mdiArea() const;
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
    bool spravce() override;

    // Asks every registered window to close, the last first; a refusal keeps the program
    // running. Otherwise ends the event loop.
    void konec();
    // The windows' part of konec: true when every registered window closed; the main window may
    // then close. The error window's end goes through it (AppState::konec).
    bool closeWindows();

private:
    AppState& app_;
    StartupHooks hooks_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<forms::Desktop> desktop_;
    QPointer<fmpozadi> background_;
};

}  // namespace dufo
