/*
 * Reads field properties and relations of the database container in the shared data session. The
 * property lookup switches the service object to that session, borrows or opens the table, asks
 * the container and closes only what it opened. A scope guard undoes the switch on each return
 * path.
 */
#include "vq_class/dochaz/frm_admin.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/container/container.h"
#include "vq_class/vq_proc.h"

namespace dufo::dochaz {

namespace {

// Puts the service object's data session and that session's selected area back.
class SessionScope {
public:
    explicit SessionScope(vq_proc& vq) : vq_(vq), datses_(vq.datses) {}
    ~SessionScope()
    {
        // Null when the switch of session failed before remember() was called; then there is no
        // selection to restore.
        if (session_)
            session_->select(slot_);
        vq_.nastavds(Value(datses_));
    }
    SessionScope(const SessionScope&) = delete;
    SessionScope& operator=(const SessionScope&) = delete;

    void remember(DataSession& session)
    {
        session_ = &session;
        slot_ = session.currentSlot();
    }

private:
    vq_proc& vq_;
    int datses_;
    DataSession* session_ = nullptr;
    int slot_ = 0;
};

}  // namespace

// app.frm_app is read here, before the base constructor runs, so the constructor body can put the
// same pointer back afterwards.
frm_admin::frm_admin(AppState& app) : frm_admin(app, app.frm_app) {}

frm_admin::frm_admin(AppState& app, forms::frm_admin* previous) : forms::frm_admin(app), app_(app)
{
    app.frm_app = previous;
}

QString frm_admin::vrat_vl_pol(const QString& table, const QString& field, const QString& property)
{
    vq_proc& vq = *app_.vq;
    SessionScope scope(vq);
    const auto refuse = [&](const QString& text) {
        vq.zprava({text, QStringLiteral("Upozornění ... "), ui::Icon::Stop});
        return QString();
    };
    if (table.trimmed().isEmpty())
        return refuse(QStringLiteral("Musíte zadat název tabulky jako první parametr při volání metody FRM_ADMIN.VRAT_VL_POL() !!!"));
    if (field.trimmed().isEmpty())
        return refuse(QStringLiteral("Musíte zadat název položky jako druhý parametr při volání metody FRM_ADMIN.VRAT_VL_POL() !!!"));
    if (!vq.nastavds(Value(app_.shared_datasession)))
        return {};
    DataSession& session = vq.session();
    scope.remember(session);
    const QString name = table.trimmed();
    const QString tab = QStringLiteral("TAB_VL");
    // True means this call owns the area and must close it; an area found open stays open for
    // whoever uses it.
    const bool opened = !session.area(name);
    if (opened && !vq.use(tab, name, true, false, false, true))
        return {};
    QString text = container::property(name.toUpper(), field.trimmed().toUpper(), property);
    // A failing close discards the text already read.
    if (opened && !vq.closeReported(session, tab, QStringLiteral("FRM_ADMIN")))
        return {};
    return text;
}

WorkArea* frm_admin::zjisti_relace()
{
    DataSession* session = app_.sessions->session(app_.shared_datasession);
    return session ? container::zjisti_relace(*session) : nullptr;
}

}  // namespace dufo::dochaz
