// The shape of a list window.
#include "forms/ui/shapes/list_window.h"

#include "forms/ui/escape.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace dufo::forms {

// Lays out a list window and routes its keys. layOut makes the grid and installs the window as an
// event filter on the application, so eventFilter sees a key before the focused control does and
// looks it up in the key table. The strip exists from construction, while the grid exists only
// after layOut.
bool notTyping(QWidget* target, const QKeyEvent&)
{
    return !qobject_cast<QLineEdit*>(target);
}

ListWindow::ListWindow(Desktop& desktop, QWidget* parent) : frmchild(desktop, parent), strip_(new QHBoxLayout) {}

ListWindow::~ListWindow()
{
    // Matches the installation in layOut; removing a filter that was not installed is harmless.
    qApp->removeEventFilter(this);
}

void ListWindow::layOut(const QString& keysLine)
{
    grid_ = new vq_grid(app().vq.get(), this);
    keysLine_ = new QLabel(keysLine, this);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(6, 6, 6, 6);
    box->addLayout(strip_);
    box->addWidget(grid_, 1);
    box->addWidget(keysLine_);
    qApp->installEventFilter(this);
    onEscape(*this, [this] { release_form(); }, EscapeOrder::WindowFirst);
}

void ListWindow::setWindowSize(const WindowSize& size)
{
    resize(size.size);
    // Read after the resize: with a size of 900 x 360 and no minimum given, the window cannot
    // shrink below what it has just been given.
    const QSize least = size.minimum.isEmpty() ? this->size() : size.minimum;
    setMinimumSize(size.coverControls ? least.expandedTo(minimumSizeHint()) : least);
}

bool ListWindow::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* w = keyTarget(watched, event);
    if (!w)
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    for (const ListKey& k : keys_)
        if (k.key == key.key()) {
            // The first entry for a key decides: if its condition refuses, the key goes on to the
            // control and later entries for the same key are not tried.
            if (k.when && !k.when(w, key))
                return false;
            k.action();
            // True consumes the key, so the control does not act on it as well.
            return true;
        }
    return false;
}

}  // namespace dufo::forms
