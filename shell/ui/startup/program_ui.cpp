#include "shell/ui/startup/program_ui.h"

#include "shell/ui/startup/fmcesty.h"
#include "shell/ui/startup/fmpozadi.h"
#include "vq_class/app_state.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>

namespace dufo {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), mdi_(new QMdiArea(this))
{
    setObjectName(QStringLiteral("frm_app"));
    mdi_->setBackground(QColor(181, 219, 219));
    setCentralWidget(mdi_);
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

ProgramStartupUi::ProgramStartupUi(AppState& app, StartupHooks hooks)
    : app_(app), hooks_(std::move(hooks)), window_(std::make_unique<MainWindow>())
{
    app_.applyMainCaption = [this] { window_->setWindowTitle(app_.mainCaption); };
}

ProgramStartupUi::~ProgramStartupUi()
{
    app_.applyMainCaption = nullptr;
    app_.showCompanyOnBackground = nullptr;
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

void ProgramStartupUi::createDesktop(AppState& app)
{
    menudufo(*window_->menuBar(), app, *this);
    window_->showMaximized();
}

void ProgramStartupUi::showBackground(AppState& app)
{
    background_ = new fmpozadi(app);
    background_->installIn(*window_->mdi());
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
    if (hooks_.frm_reg)
        hooks_.frm_reg(code);
}

void ProgramStartupUi::runProgram(const QString& name, const QString& argument)
{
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

void ProgramStartupUi::konec()
{
    const QList<QMdiSubWindow*> windows = window_->mdi()->subWindowList(QMdiArea::CreationOrder);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (!(*it)->close())
            return;
    window_->closing = true;
    QCoreApplication::exit(0);
}

}  // namespace dufo
