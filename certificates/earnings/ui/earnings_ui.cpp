/*
 * Opens the earnings dialogs in two ways. For the hub, the hand-over values are computed first,
 * and a modal dialog then works on them by reference until it closes; when no values come back, no
 * dialog opens. For pictures, pictureHub builds a hub over the demo company, and the values and
 * the hub are kept in static storage, because the dialog is still on show after the function that
 * made it has returned.
 */
#include "certificates/earnings/ui/earnings_ui.h"

#include "certificates/earnings/ui/fmexcssz.h"
#include "certificates/earnings/ui/fmup.h"
#include "forms/ui/screen_stage.h"
#include "payroll/tables/prac_tables.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::certificates {

namespace {

void openUp(HubState& hub, int verze)
{
    std::optional<UpValues> values = upHodnoty(hub, verze);
    if (!values)
        return;
    // The session id is stored before the dialog is constructed, and values is declared before
    // dialog so that it outlives the reference the dialog holds.
    hub.app.shared_datasession = hub.session.id();
    fmup dialog(hub.app, *values, verze);
    dialog.run();
}

// The hub of a picture: the demo company's tables in the service object's session and the first
// employee with rows in `rowsOf`.
struct PictureHub {
    std::unique_ptr<PracTables> prac;
    std::unique_ptr<HubState> hub;
};

HubState* pictureHub(forms::ScreenStage& s, const QString& rowsOf)
{
    static PictureHub held;
    // The previous picture's hub is dropped before the company is opened again, so a pointer
    // returned earlier is no longer valid after this call.
    held = {};
    if (!s.openCompany())
        return nullptr;
    AppState& app = s.app();
    for (const char* t : {"STR", "SLM", "DETI", "DOD", "POJ", "ROKDATA", "NEMDATA", "TRVDATA", "PRAC"})
        if (!openTable(app, QString::fromLatin1(t)))
            return nullptr;
    DataSession& session = app.vq->session();
    session.area(QStringLiteral("PRAC"))->setOrder(QStringLiteral("CCIS"));
    const qint64 employee = forms::firstEmployeeOf(s, rowsOf);
    held.prac = std::make_unique<PracTables>(app, session);
    held.hub = std::make_unique<HubState>(HubState{app, session, *held.prac, employee, 0, 0, app.obdobi.year(), {}});
    forms::shareServiceSession(s);
    return held.hub.get();
}

forms::Screen upScreen(const QString& name, int verze)
{
    return {name, [verze](forms::ScreenStage& s) -> QWidget* {
                HubState* hub = pictureHub(s, QStringLiteral("ROKDATA"));
                if (!hub)
                    return nullptr;
                // The dialog keeps a reference to these values. Both fmup pictures run this same
                // lambda and so share the one slot, which is refilled for each picture.
                static std::optional<UpValues> values;
                values = upHodnoty(*hub, verze);
                if (!values)
                    return nullptr;
                return forms::showPrepared(s.own(new fmup(s.app(), *values, verze, &s.mainWindow())));
            }};
}

}  // namespace

void up_2012(HubState& hub) { openUp(hub, 2012); }
// The value passed is 2019, the threshold that fmup compares verze with, although the function
// name says 2020.
void up_2020(HubState& hub) { openUp(hub, 2019); }
void up_rok(HubState& hub)
{
    // A hub year of 2018 opens the 2012 form, 2019 and later the other one.
    if (hub.rok < 2019)
        up_2012(hub);
    else
        up_2020(hub);
}

void potvrcssz(HubState& hub)
{
    hub.app.vq->wait(QStringLiteral("Připravuji data ..."));
    std::optional<CsszValues> values = potvCssz(hub);
    // The waiting text is reset before the result is tested, so that the early return passes
    // through it too.
    hub.app.vq->wait(QString());
    if (!values)
        return;
    hub.app.shared_datasession = hub.session.id();
    fmexcssz dialog(hub.app, *values);
    dialog.run();
}

forms::WindowDeclarations earningsWindows()
{
    forms::WindowDeclarations out;
    out.push_back(forms::pictures(QStringLiteral("fmup_2012"), {upScreen(QStringLiteral("fmup_2012"), 2012)}));
    out.push_back(forms::pictures(QStringLiteral("fmup_2019"), {upScreen(QStringLiteral("fmup_2019"), 2019)}));
    out.push_back(forms::pictures(QStringLiteral("fmexcssz"), [](forms::ScreenStage& s) -> QWidget* {
        HubState* hub = pictureHub(s, QStringLiteral("TRVDATA"));
        if (!hub)
            return nullptr;
        static std::optional<CsszValues> values;
        values = potvCssz(*hub);
        if (!values)
            return nullptr;
        auto* dialog = new fmexcssz(s.app(), *values, &s.mainWindow());
        // Init fills the claim table and reads announce there, so the flag has to be cleared
        // before the dialog is prepared for showing.
        dialog->announce = false;
        return forms::showPrepared(s.own(dialog));
    }));
    return out;
}

}  // namespace dufo::certificates
