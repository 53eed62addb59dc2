// The window registry.
#include "forms/registry.h"

#include "platform/table/engine/session.h"
#include "platform/value/runtime.h"
#include "forms/frm_admin.h"
#include "forms/registered_window.h"
#include "vq_class/app_state.h"
#include "vq_class/users/sprava.h"
#include "vq_class/vq_proc.h"

namespace dufo::forms {

namespace {

const QString kCaption = QStringLiteral("ZO-zizodo: FRM_REG");

// Decides for the FirstWhenGiven rules whether an argument counts. Null, empty, the number 0 and
// logical false do not; the text "0" does, since only numeric values are compared with zero.
bool given(const Value& v)
{
    if (v.isNull() || v.isEmpty())
        return false;
    if (v.isNumeric())
        return v.number() != Decimal(0);
    if (v.type() == Value::Type::Logical)
        return v.logical();
    return true;
}

// Puts the caller's exact setting back, in the caller's session, on every way out.
class ExactGuard {
public:
    // The session is remembered by its number and not by reference, because opening a window runs
    // other code before the guard ends.
    explicit ExactGuard(AppState& app) : app_(app), session_(app.vq->session().id())
    {
        DataSession& s = app.vq->session();
        exact_ = s.settings().exact;
        s.settings().exact = true;
    }
    ~ExactGuard()
    {
        // Looked up again by number: if the session has gone in the meantime, there is no setting
        // left to put back.
        if (DataSession* s = app_.sessions->session(session_))
            s->settings().exact = exact_;
    }

private:
    AppState& app_;
    int session_;
    bool exact_ = false;
};

// Ties the release to the end of the scope, so the main window paints again even if making the
// window throws.
class UpdateHold {
public:
    explicit UpdateHold(WindowMaker& maker) : maker_(maker) { maker_.holdUpdates(true); }
    ~UpdateHold() { maker_.holdUpdates(false); }

private:
    WindowMaker& maker_;
};

}  // namespace

WindowRegistry::WindowRegistry(const std::vector<RegistryEntry>& entries)
{
    for (const RegistryEntry& e : entries)
        add(e);
}

void WindowRegistry::add(const RegistryEntry& entry)
{
    RegistryEntry e = entry;
    // Codes are stored trimmed and in upper case because find() brings its key to the same form
    // and then compares exactly. Changing one side alone would make entries unreachable.
    e.code = rt::alltrim(e.code).toUpper();
    for (RegistryEntry& held : entries_)
        if (held.code == e.code) {
            held = std::move(e);
            return;
        }
    // Growing the vector can move the entries, so a pointer obtained from find() must not be kept
    // across an add().
    entries_.push_back(std::move(e));
}

const RegistryEntry* WindowRegistry::find(const QString& code) const
{
    const QString key = rt::alltrim(code).toUpper();
    for (const RegistryEntry& e : entries_)
        if (e.code == key)
            return &e;
    return nullptr;
}

QString titleNumber(const Value& v)
{
    if (v.isNull())
        return QString();
    if (v.isNumeric())
        return rt::alltrim(rt::str(v.number()));
    return rt::alltrim(v.toText());
}

QString registryTitle(const RegistryEntry& e, const Value& first, const Value& second)
{
    switch (e.rule) {
    case TitleRule::Fixed:
        return e.title;
    case TitleRule::First:
        return e.title + titleNumber(first);
    case TitleRule::FirstWhenGiven:
        return given(first) ? e.title + titleNumber(first) : e.alternative;
    case TitleRule::FirstSecond:
        return e.title + titleNumber(first) + QStringLiteral(" (") + titleNumber(second) + QLatin1Char(')');
    case TitleRule::EmployeePeriod: {
        // A numeric employee is formatted in five characters and then trimmed: 123 becomes two
        // blanks and "123", and the title gets "123".
        const QString n = first.isNumeric() ? rt::alltrim(rt::str(first.number(), 5)) : titleNumber(first);
        return e.title + n + QStringLiteral(" za období ") + rt::transform(second, QStringLiteral("9999/99"));
    }
    }
    return e.title;
}

QList<Value> registryArguments(const RegistryEntry& e, const Value& first, const Value& second)
{
    switch (e.passed) {
    case PassedOn::Nothing:
        return {};
    case PassedOn::First:
        // A null argument is left out, so the window receives an empty list and not a list holding
        // a null.
        return first.isNull() ? QList<Value>{} : QList<Value>{first};
    case PassedOn::FirstWhenGiven:
        return given(first) ? QList<Value>{first} : QList<Value>{};
    case PassedOn::Both:
        // Both are passed even when null, so that the second argument keeps its position.
        return {first, second};
    }
    return {};
}

RegisteredWindow* frm_reg(AppState& app, frm_admin& forms, const WindowRegistry& registry, WindowMaker& maker,
                          const Value& code, const Value& first, const Value& second)
{
    // Stands before the first check, so the early returns below put the setting back too.
    ExactGuard exact(app);
    if (code.type() != Value::Type::Text) {
        app.vq->stop(QStringLiteral("Název registrovaného formuláře není text"), kCaption);
        return nullptr;
    }
    const QString key = rt::alltrim(code.text()).toUpper();
    const RegistryEntry* e = registry.find(key);
    if (!e) {
        app.vq->stop(QStringLiteral("Neznámý název registrovaného formuláře: ") + key, kCaption);
        return nullptr;
    }
    // The administrator's windows: refused here, whoever calls.
    if (e->admin && !smi_spravovat(app, *e->admin))
        return nullptr;
    // The title is worked out before a window exists, since it is the key for finding an open one.
    // One code with different arguments can therefore have several windows open, if its rule puts
    // the arguments into the title.
    const QString title = registryTitle(*e, first, second);
    // index() gives 0 for a title that is not open, so real slots are nonzero.
    if (const int slot = forms.index(title)) {
        RegisteredWindow* open = forms.form(slot);
        // The open calculator is not created again and would miss the new argument, so the
        // employee is handed to it here.
        if (e->code == QLatin1String("FMKALKUL"))
            open->iprac(first);
        open->bringForward();
        app.vq->wait(QStringLiteral("Formulář existuje."), 2000);
        return open;
    }
    RegisteredWindow* window = nullptr;
    {
        // The inner block ends the hold before login, so painting is allowed again by the time the
        // window is registered.
        UpdateHold hold(maker);
        window = maker.create(*e, title, registryArguments(*e, first, second));
    }
    // Only a window that opened is registered. For null the maker has already told the user why.
    if (window)
        forms.login(window, title);
    return window;
}

}  // namespace dufo::forms
