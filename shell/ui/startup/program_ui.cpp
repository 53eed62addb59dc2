/*
 * Runs the program's windows for the start-up sequence and serves as the target of the main menu.
 * createDesktop has to come before showBackground and before any window is opened by code, as both
 * do nothing without a desktop. Every way out passes through closeWindows, which lets the main
 * window close only after the form manager has agreed.
 */
#include "shell/ui/startup/program_ui.h"

#include "forms/ui/desktop.h"
#include "shell/ui/startup/fmcesty.h"
#include "shell/ui/startup/fmpozadi.h"
#include "vq_class/app_state.h"
#include "vq_class/users/sprava.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>

namespace dufo {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frm_app"));
    setStatusBar(new QStatusBar(this));
    setWindowTitle(QStringLiteral("VQ-dufo 2025"));
    setWindowIcon(QIcon(QStringLiteral("VIROR.ICO")));
    resize(1024, 700);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (closing)
        event->accept();
    else
        event->ignore();
}

// Both callbacks capture this object and are stored in the application state, which can outlive
// it; the destructor takes them out again.
ProgramStartupUi::ProgramStartupUi(AppState& app, StartupHooks hooks)
    : app_(app), hooks_(std::move(hooks)), window_(std::make_unique<MainWindow>())
{
    app_.applyMainCaption = [this] { window_->setWindowTitle(app_.mainCaption); };
    app_.konec = [this] { return closeWindows(); };
}

ProgramStartupUi::~ProgramStartupUi()
{
    // The background lies in the desktop's MDI area, so it goes first. The QPointer is null if Qt
    // has already deleted the widget, and deleting null does nothing.
    delete background_;
    desktop_.reset();
    app_.applyMainCaption = nullptr;
    app_.showCompanyOnBackground = nullptr;
    app_.konec = nullptr;
}

int ProgramStartupUi::folderDialog(AppState& app)
{
    return runFolderDialog(app);
}

bool ProgramStartupUi::signIn(AppState& app)
{
    return hooks_.signIn ? hooks_.signIn(app) : true;
}

void ProgramStartupUi::restoreRights(AppState& app)
{
    if (hooks_.restoreRights)
        hooks_.restoreRights(app);
}

void ProgramStartupUi::restoreParameters(AppState& app)
{
    if (hooks_.restoreParameters)
        hooks_.restoreParameters(app);
}

bool ProgramStartupUi::updateWindow(AppState& app)
{
    return hooks_.updateWindow ? hooks_.updateWindow(app) : false;
}

void ProgramStartupUi::chooseCompany(AppState& app)
{
    if (hooks_.chooseCompany)
        hooks_.chooseCompany(app);
}

QMdiArea* ProgramStartupUi::mdiArea() const
{
    return desktop_ ? desktop_->mdiArea() : nullptr;
}

void ProgramStartupUi::createDesktop(AppState& app)
{
    forms::DesktopHooks hooks;
    // The form manager's request takes the same path as a menu choice, through the runProgram
    // hook.
    hooks.nast_fm = [this] { runProgram(QStringLiteral("nast_fm"), QString()); };
    hooks.icfmul = [&app] { return app.icfmul; };
    hooks.cfg_keru_ma = [&app] { return app.cfg_keru_ma; };
    desktop_ = std::make_unique<forms::Desktop>(app, std::move(hooks), window_.get());
    desktop_->mdiArea()->setBackground(QColor(181, 219, 219));
    // The window factories are registered before the menu exists, so no menu choice can come ahead
    // of them.
    if (hooks_.registerWindows)
        hooks_.registerWindows(*desktop_);
    menudufo(*window_->menuBar(), app, *this);
    window_->showMaximized();
}

void ProgramStartupUi::showBackground(AppState& app)
{
    if (!desktop_)
        return;
    background_ = new fmpozadi(app);
    background_->installIn(*desktop_->mdiArea());
}

void ProgramStartupUi::runEventLoop(AppState&)
{
    QApplication::exec();
}

void ProgramStartupUi::saveParameters(AppState& app)
{
    if (hooks_.saveParameters)
        hooks_.saveParameters(app);
}

void ProgramStartupUi::frm_reg(const QString& code)
{
    if (desktop_)
        forms::frm_reg(*desktop_, Value(code));
}

void ProgramStartupUi::runProgram(const QString& name, const QString& argument)
{
    // "konec" is handled here and never reaches the hook, so quitting works even with no program
    // hook set.
    if (name == QStringLiteral("konec")) {
        konec();
        return;
    }
    if (hooks_.runProgram)
        hooks_.runProgram(name, argument);
}

void ProgramStartupUi::serviceOperation(const QString& name)
{
    if (hooks_.serviceOperation)
        hooks_.serviceOperation(name);
}

bool ProgramStartupUi::spravce()
{
    return je_admin(app_);
}

bool ProgramStartupUi::closeWindows()
{
    // A refusal returns before `closing` is set, so the main window keeps ignoring its close box
    // and the program runs on.
    if (desktop_ && !desktop_->forms().konec())
        return false;
    window_->closing = true;
    return true;
}

void ProgramStartupUi::konec()
{
    // Only this function ends the event loop. The callback in the application state calls
    // closeWindows alone and leaves the exit to its caller.
    if (closeWindows())
        QCoreApplication::exit(0);
}

}  // namespace dufo
