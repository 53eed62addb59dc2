/*
 * Works on the current record of the companies list, which its functions share as the selection.
 * standOnActiveCompany derives that record from aktiv_f; vyberFirmu and smazFirmu act on the row
 * it is on, after companyOrRefuse has tested it. The list must already be open under FIRMY,
 * because nothing here opens it.
 */
#include "settings/companies/company_list.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/firmy.h"
#include "settings/companies/company.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo {

using FirmyF = rec::FIRMY::F;

namespace {

QString currentName(WorkArea& list)
{
    return rec::get(list, FirmyF::nazev).trimmed();
}

}  // namespace

WorkArea* openCompanyList(AppState& app)
{
    return app.vq->session().area(kCompanyListAlias);
}

bool standsOnCompany(WorkArea& list)
{
    // A deletion mark that cannot be read counts as deleted, so such a row is never offered as a
    // company.
    return !list.eof() && !list.bof() && list.recno() > 0 && !list.isDeleted().value_or(true);
}

void standOnActiveCompany(AppState& app)
{
    WorkArea* list = openCompanyList(app);
    if (!list)
        return;
    app.vq->session().select(kCompanyListAlias);
    const QString wanted = app.aktiv_f.trimmed();
    // Remembers the first live row during the search, as the fallback when no live row bears the
    // wanted name.
    qint64 first = 0;
    for (list->goTop(); !list->eof(); list->skip()) {
        if (list->isDeleted().value_or(true))
            continue;
        if (currentName(*list) == wanted)
            return;
        if (first == 0)
            first = list->recno();
    }
    if (first > 0)
        list->go(first);
    else
        list->goTop();
}

bool companyOrRefuse(AppState& app)
{
    WorkArea* list = openCompanyList(app);
    if (list && standsOnCompany(*list))
        return true;
    app.vq->zprava({QStringLiteral("Není zavedena žádná firma."), app.msgcap, ui::Icon::Stop, ui::Buttons::Ok,
                    ui::Answer::Ok});
    return false;
}

bool vyberFirmu(AppState& app)
{
    if (!companyOrRefuse(app))
        return false;
    // companyOrRefuse has just found the list open, so the pointer is not null here.
    app.aktiv_f = currentName(*openCompanyList(app));
    return true;
}

bool smazFirmu(AppState& app)
{
    if (!companyOrRefuse(app))
        return false;
    WorkArea* list = openCompanyList(app);
    const QString name = currentName(*list);
    if (!app.vq->ask(QStringLiteral("Přejete si smazat firmu '") + name + QLatin1Char('\''), QStringLiteral("Dotaz")))
        return false;
    if (!app.vq->ask(QStringLiteral("Opravdu si přejete smazat firmu '") + name + QLatin1Char('\''),
                     QStringLiteral("Dotaz")))
        return false;
    if (!list->deleteRecord())
        return false;
    // If the deleted row was the one named by aktiv_f, no live row may match any more and the
    // first live one is taken; aktiv_f keeps its value.
    standOnActiveCompany(app);
    return true;
}

bool ukoncitProgram(AppState& app)
{
    if (app.vq->zprava({QStringLiteral("Ukončit program VIROr ?"), app.msgcap, ui::Icon::Question,
                        ui::Buttons::YesNo, ui::Answer::No})
        != ui::Answer::Yes)
        return false;
    app.ikonec = true;
    return true;
}

}  // namespace dufo
