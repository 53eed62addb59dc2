#pragma once
// What the form manager sees of a registered document window and of the main toolbar. The Qt
// windows and the toolbar implement these; tests use fakes.

#include "platform/value/value.h"

#include <QString>

namespace dufo::forms {

class RegisteredWindow {
public:
    virtual ~RegisteredWindow() = default;

    virtual QString caption() const = 0;
    // The registry title becomes the caption (and the window takes the application's icon).
    virtual void setCaption(const QString& title) = 0;
    // The number of the window's data session.
    virtual int dataSession() const = 0;
    // Closes the window from code; false when it stays open.
    virtual bool release_form() = 0;
    // Shown and made the active window (a minimised window stays minimised).
    virtual void bringForward() = 0;
    virtual void restore() = 0;
    virtual void minimise() = 0;
    virtual bool isMinimised() const = 0;
    // The help topic the toolbar's help button opens (0: the start page).
    virtual int helpTopic() const { return 0; }
    // The wage calculator switches to this employee; other windows ignore it.
    virtual void iprac(const Value& employee) { Q_UNUSED(employee); }
};

// The main toolbar as the form manager drives it: the window list combo1 and the enabling rules.
class WindowList {
public:
    virtual ~WindowList() = default;

    // Appends a title to the window list and selects it.
    virtual void addTitle(const QString& title) = 0;
    // Removes the first entry equal to the title and selects the last entry (none when empty).
    virtual void removeTitle(const QString& title) = 0;
    // Selects the first entry equal to the title.
    virtual void selectTitle(const QString& title) = 0;
    // Replaces the first entry equal to `from` (a window that changed its own title).
    virtual void renameTitle(const QString& from, const QString& to) = 0;
    // Enables the window-list controls by the number of registered windows.
    virtual void Refresh() = 0;
    // Every control off or on; enabled() tells the last setting.
    virtual void setall(bool enabled) = 0;
    virtual bool enabled() const = 0;
    // Re-applies the toolbar's own rules after setall(true).
    virtual void nastav() = 0;
};

}  // namespace dufo::forms
