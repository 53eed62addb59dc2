#pragma once
// The window registry frm_reg: window code -> title and the arguments handed to the window. The
// title is the window's key with the form manager, so a title is open at most once.
//
// The registry's table is made from the windows' declarations (forms/ui/window_declaration.h);
// the windows themselves are made by a WindowMaker (the desktop; a fake in tests), which runs the
// window's opening steps and returns null when the window did not open.

#include "platform/value/value.h"
#include "vq_class/users/sprava.h"

#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace dufo {
struct AppState;
}

namespace dufo::forms {

class RegisteredWindow;
class frm_admin;

// Which of the caller's two arguments reach the window.
enum class PassedOn {
    Nothing,
    First,           // the first argument (when given)
    FirstWhenGiven,  // the first argument unless it is missing, 0 or empty
    Both,
};

enum class TitleRule {
    Fixed,            // the title alone
    First,            // title + n
    FirstWhenGiven,   // title + n; without n (missing, 0 or empty) `alternative`
    FirstSecond,      // title + n + " (" + p + ")"
    EmployeePeriod,   // title + n (five characters, trimmed) + " za období " + p as "9999/99"
};

// What the registry knows of a window code: the widget-free part of the window's declaration.
struct RegistryEntry {
    QString code;
    QString title;
    TitleRule rule = TitleRule::Fixed;
    PassedOn passed = PassedOn::Nothing;
    QString alternative;  // FirstWhenGiven: the title without n
    // The administrator's action the window is: only an administrator opens it (none: everyone).
    std::optional<Sprava> admin;

    friend bool operator==(const RegistryEntry&, const RegistryEntry&) = default;
};

// The registry's table: one entry per code, in the order they were added.
class WindowRegistry {
public:
    WindowRegistry() = default;
    explicit WindowRegistry(const std::vector<RegistryEntry>& entries);

    // Adds the entry of a code; an entry of the same code is replaced in its place.
    void add(const RegistryEntry& entry);
    // The entry of a code (trimmed, any case); null when the registry does not hold it.
    const RegistryEntry* find(const QString& code) const;
    const std::vector<RegistryEntry>& entries() const { return entries_; }

private:
    std::vector<RegistryEntry> entries_;
};

// The registry codes whose windows are not built yet: their titles and rules only.
const std::vector<RegistryEntry>& unbuiltWindows();
// The window's title for these arguments (null values stand for arguments left out).
QString registryTitle(const RegistryEntry& entry, const Value& first, const Value& second);
// The arguments that the window gets.
QList<Value> registryArguments(const RegistryEntry& entry, const Value& first, const Value& second);

// "" for a missing value; a number without leading blanks (as STR of the runtime); a text trimmed.
QString titleNumber(const Value& v);

class WindowMaker {
public:
    virtual ~WindowMaker() = default;
    // Creates and opens the window of the code (Load, usefiles, Init, shown). Null when it did
    // not open; the maker has then told the user why.
    virtual RegisteredWindow* create(const RegistryEntry& entry, const QString& title,
                                     const QList<Value>& arguments) = 0;
    // The main window stops painting (true) and paints again (false).
    virtual void holdUpdates(bool hold) { Q_UNUSED(hold); }
};

// frm_reg(code, first, second): opens the window of the code, or brings the open window of its
// title forward with the wait text "Formulář existuje.". `code` must be a text that `registry`
// holds; an administrator's window is refused to anyone else. The caller's exact-comparison
// setting is put back on every way out. Returns the window opened or brought forward, null when
// none.
RegisteredWindow* frm_reg(AppState& app, frm_admin& forms, const WindowRegistry& registry, WindowMaker& maker,
                          const Value& code, const Value& first = Value(), const Value& second = Value());

}  // namespace dufo::forms
