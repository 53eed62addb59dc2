// The form manager.
#include "forms/frm_admin.h"

#include "platform/value/runtime.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::forms {

frm_admin::frm_admin(AppState& app) : app_(app)
{
    app_.frm_app = this;
}

frm_admin::~frm_admin()
{
    // Clears the pointer only while it is still this manager, so one that registered itself later
    // is kept.
    if (app_.frm_app == this)
        app_.frm_app = nullptr;
}

RegisteredWindow* frm_admin::form(int slot) const
{
    return slot >= 1 && slot <= posledni_ ? aForm_.at(slot - 1) : nullptr;
}

int frm_admin::slotOf(const RegisteredWindow* window) const
{
    if (!window)
        return 0;
    // The loop is bounded by posledni_, not by the list size, because an empty manager still holds
    // one null element.
    for (int i = 0; i < posledni_; ++i)
        if (aForm_.at(i) == window)
            return i + 1;
    return 0;
}

int frm_admin::index(const QString& title) const
{
    for (int i = 0; i < posledni_; ++i)
        if (aForm_.at(i)->caption() == title)
            return i + 1;
    return 0;
}

void frm_admin::login(RegisteredWindow* window, const QString& title)
{
    if (!window || slotOf(window))
        return;
    // Drops the empty placeholder element so that the first window lands in slot 1.
    if (posledni_ == 0) {
        aForm_.clear();
        aCapt_.clear();
    }
    aForm_ << window;
    aCapt_ << title;
    ++posledni_;
    // The first window becomes its own previous one: with nothing active both slots end up as 1.
    pre_ = active_ == 0 ? 1 : active_;
    active_ = posledni_;
    window->setCaption(title);
    if (tool) {
        tool->addTitle(title);
        tool->Refresh();
    }
}

void frm_admin::release(RegisteredWindow* window)
{
    const int k = slotOf(window);
    if (!k)
        return;
    // The title is copied before its element is removed, as the toolbar finds its entry by title.
    const QString title = aCapt_.at(k - 1);
    aForm_.removeAt(k - 1);
    aCapt_.removeAt(k - 1);
    --posledni_;
    if (posledni_ == 0) {
        aForm_ = {nullptr};
        aCapt_ = {QString()};
    }
    // The active and previous slots keep pointing at their windows: a slot above the removed
    // one moves down with it. When the active window itself goes, the window active before it
    // takes its place until the next window becomes active.
    const auto follow = [k](int slot) { return slot > k ? slot - 1 : (slot == k ? 0 : slot); };
    // With slots 1 to 3, active 3 and previous 1, releasing slot 1 gives active 2 and previous 0;
    // releasing slot 3 gives active 1 and previous 0.
    int active = follow(active_);
    int pre = follow(pre_);
    if (active_ == k) {
        // Without a previous window the last remaining slot takes over; posledni_ is already
        // reduced, so this is 0 when the list is empty.
        active = pre != 0 ? pre : posledni_;
        pre = 0;
    }
    active_ = active;
    pre_ = pre;
    if (tool) {
        tool->removeTitle(title);
        tool->Refresh();
    }
}

void frm_admin::retitle(RegisteredWindow* window, const QString& title)
{
    const int k = slotOf(window);
    if (!k)
        return;
    // The toolbar needs the old title to find the entry it renames.
    const QString old = aCapt_.at(k - 1);
    aCapt_[k - 1] = title;
    window->setCaption(title);
    if (tool)
        tool->renameTitle(old, title);
}

void frm_admin::activated(RegisteredWindow* window)
{
    if (!window)
        return;
    const int k = index(window->caption());
    // A window that is already the active one (focus back from a dialog) changes nothing.
    if (k == 0 || k != active_) {
        // For a window that is not in the list, the previous slot becomes the active one and the
        // active slot stays as it was.
        pre_ = active_;
        if (k != 0)
            active_ = k;
    }
    if (tool)
        tool->selectTitle(window->caption());
    // Done even when the slots did not change, so that vq works in the session of the window that
    // has the focus.
    app_.vq->nastavds(Value(window->dataSession()));
}

void frm_admin::deactivated(RegisteredWindow* window)
{
    // A window that has left the list leaves the previous slot alone.
    if (const int k = slotOf(window))
        pre_ = k;
}

QString frm_admin::vrat_pole(const Value& text, const Value& n, const Value& separator)
{
    // An empty separator is refused before the split, which would otherwise cut between single
    // characters.
    if (text.type() != Value::Type::Text || !n.isNumeric() || separator.type() != Value::Type::Text
        || separator.text().isEmpty())
        return QString();
    const Decimal k = n.number();
    if (k != k.trunc() || k < Decimal(1))
        return QString();
    const QStringList fields = text.text().split(separator.text());
    const qint64 i = k.toInt64();
    // With the text "A; B ;C", separator ";" and n = 2 the result is "B"; n = 4 is past the end
    // and gives an empty text.
    return i <= fields.size() ? rt::alltrim(fields.at(i - 1)) : QString();
}

int frm_admin::sessionUsers(int session) const
{
    int n = 0;
    for (int i = 0; i < posledni_; ++i)
        if (aForm_.at(i)->dataSession() == session)
            ++n;
    return n;
}

bool frm_admin::konec()
{
    // Going downwards keeps the numbers of the slots still to be visited valid when a closing
    // window leaves the list.
    for (int slot = posledni_; slot >= 1; --slot) {
        RegisteredWindow* w = form(slot);
        if (!w)
            continue;
        app_.vq->nastavds(Value(w->dataSession()));
        // A refusal ends the round, but windows that closed before it stay closed.
        if (!w->release_form())
            return false;
    }
    // A window that agreed to close but is still registered also makes the result false.
    return posledni_ == 0;
}

void frm_admin::closeActive()
{
    if (RegisteredWindow* w = form(active_))
        w->release_form();
}

bool frm_admin::preForm()
{
    // Slot 0 gives no window, which covers the case without a previous one.
    RegisteredWindow* w = form(pre_);
    if (!w)
        return false;
    if (w->isMinimised())
        w->restore();
    w->bringForward();
    return true;
}

void frm_admin::minAll()
{
    for (int i = 0; i < posledni_; ++i)
        aForm_.at(i)->minimise();
}

bool frm_admin::activateTitle(const QString& title)
{
    for (int i = 0; i < posledni_; ++i) {
        RegisteredWindow* w = aForm_.at(i);
        if (w->caption() == title) {
            if (w->isMinimised())
                w->restore();
            // The active slot is not set here; that is the work of activated.
            w->bringForward();
            if (tool)
                tool->Refresh();
            return true;
        }
    }
    return false;
}

}  // namespace dufo::forms
