// The host of the document windows.
#include "forms/ui/desktop.h"

#include "forms/ui/frmparent.h"
#include "forms/ui/placement.h"
#include "forms/ui/tlbhlavni.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace dufo::forms {

Desktop::Desktop(AppState& app, DesktopHooks hooks, QMainWindow* main)
    : app_(app), hooks_(std::move(hooks)), forms_(app)
{
    // A main window passed in stays the caller's; one made here is held by ownMain_. The
    // destructor tells the two cases apart by that pointer.
    if (!main) {
        ownMain_ = std::make_unique<QMainWindow>();
        main = ownMain_.get();
    }
    main_ = main;
    mdi_ = new QMdiArea(main_);
    mdi_->setObjectName(QStringLiteral("mdi"));
    main_->setCentralWidget(mdi_);
    tool_ = new tlbhlavni(*this, main_);
    main_->addToolBar(Qt::TopToolBarArea, tool_);
    forms_.tool = tool_;
    connect(mdi_, &QMdiArea::subWindowActivated, this, &Desktop::subWindowActivated);
}

Desktop::~Desktop()
{
    // Cleared first, so that the form manager no longer has the toolbar at hand while the windows
    // are deleted.
    forms_.tool = nullptr;
    // The windows go before the form manager they are registered with.
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        delete sub;
    // A main window that the program owns keeps no control that reaches this desktop.
    if (!ownMain_) {
        // In the other case both are children of ownMain_ and are deleted together with it.
        delete tool_;
        delete mdi_;
    }
}

void Desktop::declare(const WindowDeclaration& window)
{
    if (window.reach == Reach::Pictures)
        return;
    // Only this reach enters the registry. A window of another reach can still get a factory
    // below, and is then opened through openModal and not through frm_reg.
    if (window.reach == Reach::Registry)
        registry_.add(window.entry);
    if (window.factory)
        registerWindow(window.entry.code, window.factory);
    else
        factories_.erase(window.entry.code.trimmed().toUpper());
}

void Desktop::declare(const WindowDeclarations& windows)
{
    for (const WindowDeclaration& w : windows)
        declare(w);
}

void Desktop::registerWindow(const QString& code, Factory factory)
{
    // The code is trimmed and put in upper case as in WindowRegistry::add, so that a registry
    // entry's code finds its factory.
    factories_[code.trimmed().toUpper()] = std::move(factory);
}

bool Desktop::hasWindow(const QString& code) const
{
    return factories_.count(code.trimmed().toUpper()) > 0;
}

bool Desktop::openModal(const QString& code, const QList<Value>& params, QWidget* parent)
{
    const auto it = factories_.find(code.trimmed().toUpper());
    if (it == factories_.end() || !it->second)
        return false;
    frmparent* window = it->second(*this);
    if (!window)
        return false;
    // A window that did not open is still ours and is deleted here. After a success this method no
    // longer touches it.
    if (!window->openModal(params, parent)) {
        delete window;
        return false;
    }
    return true;
}

QStringList Desktop::unbuiltCodes() const
{
    QStringList out;
    for (const RegistryEntry& e : registry_.entries())
        if (!hasWindow(e.code))
            out << e.code;
    return out;
}

RegisteredWindow* Desktop::create(const RegistryEntry& entry, const QString& title, const QList<Value>& arguments)
{
    // The entry's code is used as it is, because the registry has already brought it to the form
    // of the factory keys.
    const auto it = factories_.find(entry.code);
    if (it == factories_.end() || !it->second) {
        app_.vq->zprava({QStringLiteral("Okno „%1“ (%2) zatím není k dispozici.").arg(title, entry.code), title,
                         ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok});
        return nullptr;
    }
    frmparent* window = it->second(*this);
    if (!window)
        return nullptr;
    // The opening steps refused, so the window is deleted, and the null keeps frm_reg from
    // registering it.
    if (!window->open(arguments)) {
        delete window;
        return nullptr;
    }
    return window;
}

void Desktop::holdUpdates(bool hold)
{
    // Holds nest: after two holds and one release the count is 1 and painting stays off, and the
    // second release brings it to 0 and turns painting on.
    held_ += hold ? 1 : -1;
    main_->setUpdatesEnabled(held_ <= 0);
    // A release without a hold would leave -1, and the next hold would then only reach 0 and not
    // stop the painting.
    if (held_ < 0)
        held_ = 0;
}

void Desktop::show(frmparent* window)
{
    QMdiSubWindow* sub = mdi_->addSubWindow(window, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                                        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Closing the subwindow deletes it together with the window inside, so pointers to either must
    // be dropped by then.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(QApplication::windowIcon());
    window->host_ = sub;
    // The size the window asked for (or its size hint), with the title bar and frame around it.
    const QSize content = window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint();
    sub->adjustSize();
    // The difference of the two size hints is the room for title bar and frame. With hints of
    // 412x330 and 400x300 it is 12x30, so a content of 600x400 needs a subwindow of 612x430;
    // expandedTo never makes it smaller than it already is.
    const QSize frame = sub->sizeHint() - window->sizeHint();
    sub->resize(sub->size().expandedTo(content + frame));
    sub->show();
    keepInside(sub);
    mdi_->setActiveSubWindow(sub);
    // Making the subwindow active may already have come back through subWindowActivated. In that
    // case current_ is this window and the call does nothing; otherwise the activation step runs
    // here.
    activate(window);
}

void Desktop::keepInside(QMdiSubWindow* sub)
{
    // The MDI area cascades new windows; past its edges they would open unreachable.
    if (sub && mdi_->isVisible())
        forms::keepInside(*sub, mdi_->viewport()->rect());
}

void Desktop::activate(frmparent* window)
{
    if (!window || window == current_ || window->released_)
        return;
    // The old window's step runs while it is still current_, and before the new window's step. A
    // released window gets neither.
    if (current_ && !current_->released_)
        current_->deactivateStep();
    // Set before activateStep, so that an activation signal raised during the step finds the
    // window current and does not run the step again.
    current_ = window;
    window->activateStep();
}

void Desktop::forget(frmparent* window)
{
    // Without this, the next activate would call deactivateStep on a window that is gone. When
    // another window is current, it stays so.
    if (current_ == window)
        current_ = nullptr;
}

void Desktop::subWindowActivated(QMdiSubWindow* sub)
{
    // Null when the main window loses the focus (a dialog, another program): nothing changes.
    if (!sub)
        return;
    // The cast gives null for a subwindow that holds some other widget, and activate ignores null.
    activate(qobject_cast<frmparent*>(sub->widget()));
}

RegisteredWindow* frm_reg(Desktop& desktop, const Value& code, const Value& first, const Value& second)
{
    // The desktop is passed a second time as the WindowMaker, so the general frm_reg calls back
    // into create and holdUpdates here.
    return frm_reg(desktop.app(), desktop.forms(), desktop.registry(), desktop, code, first, second);
}

}  // namespace dufo::forms
