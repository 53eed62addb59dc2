/*
 * Builds the notice for a function that is not available and shows it through vq with a single OK
 * button.
 */
#include "forms/not_yet.h"

#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo {

QString notYetText(const QString& name)
{
    return QStringLiteral("Funkce „%1“ zatím není k dispozici.").arg(name);
}

void notYet(AppState& app, const QString& name)
{
    app.vq->zprava({notYetText(name), app.msgcap, ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok});
}

}  // namespace dufo
