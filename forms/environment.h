#pragma once
// The common environment of a window's data session, and the main toolbar's lock while a modal
// dialog is open.

namespace dufo {
class DataSession;
struct AppState;
}

namespace dufo::forms {

// Exact comparison, deleted rows hidden, Czech collation, DD.MM.YYYY, 3 lock attempts 300 ms
// apart, several record locks, tables shared. A document window's session also gets optimistic
// row buffering; a dialog keeps its caller's buffering (withBuffering false).
void applyWindowEnvironment(DataSession& session, bool withBuffering = true);

// Disables the main toolbar when the form manager holds one and it is enabled, and enables it
// again (with its own rules) when it goes. A lock taken while the toolbar was already disabled
// (a dialog opened from a dialog) leaves it alone.
class ToolbarLock {
public:
    explicit ToolbarLock(AppState& app);
    ~ToolbarLock();
    ToolbarLock(const ToolbarLock&) = delete;
    ToolbarLock& operator=(const ToolbarLock&) = delete;

    // True when this lock disabled the toolbar (the dialog's tool_enabled).
    bool disabledIt() const { return disabled_; }

private:
    AppState& app_;
    bool disabled_ = false;
};

}  // namespace dufo::forms
