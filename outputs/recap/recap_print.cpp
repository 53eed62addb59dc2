// The panel's recapitulation: the choice, then the print or the export.
#include "outputs/recap/recap.h"

#include "outputs/panel/tiskv.h"
#include "outputs/posting/posting_report.h"
#include "platform/table/engine/session.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/export/copytoxls.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

namespace dufo::outputs {

namespace {

// Shown by both recapitulations once their data are built and before they are printed or exported;
// silent when the period has no row in SLEVY_SP.
void reducedBaseNotice(tiskv& panel)
{
    if (reducedEmployerBase(panel.session, panel.obdobi))
        panel.app.vq->zprava({QStringLiteral("Uplatňujete snížení vyměřovacího zakl. zaměstnavatele (Antivirus C), SP  z "
                                             "nákladu je vypočítano v původní výši bez této slevy !"),
                              QStringLiteral("Informace"), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok});
}

// The file of an export, asked before anything is loaded; empty: given up.
QString exportFile(tiskv& panel)
{
    // The question leaves its answer in the panel. Trimmed, so a name made of spaces also means
    // given up.
    panel.vyb_soubor();
    return panel.soubor.trimmed();
}

// Prints when `file` is empty and exports otherwise. The callers return early when an export got
// no file, so an empty name here means a print.
bool deliver(tiskv& panel, const QString& file, const QString& layout, std::shared_ptr<expr::Variables> vars)
{
    bool done = false;
    tiskv::InSession in(panel);
    if (file.isEmpty()) {
        done = print::tiskw(panel.app, layout, {std::move(vars), nullptr});
    } else {
        // copytoxls is given no table, so POM has to be the selected one. `vars` and `layout`
        // serve only the print.
        panel.session.select(QStringLiteral("POM"));
        const CopyToXlsResult saved = copytoxls(panel.app, file);
        done = oznamulozeni(panel.app, saved);
    }
    // Both closes stand left of &&, so they run after a failed print or export too. POCPRAC comes
    // only from rek_str, but is closed here for both reports.
    done = panel.app.vq->closeReported(panel.session, QStringLiteral("POM"), QStringLiteral("TISKV")) && done;
    return panel.app.vq->closeReported(panel.session, QStringLiteral("POCPRAC"), QStringLiteral("TISKV")) && done;
}

std::shared_ptr<expr::Variables> periodVariables(const tiskv& panel, int vyber)
{
    auto vars = panel.variables();
    // The same period twice, because the report covers just one.
    vars->set(QStringLiteral("qobd1"), Value(Decimal(panel.obdobi)));
    vars->set(QStringLiteral("qobd2"), Value(Decimal(panel.obdobi)));
    vars->set(QStringLiteral("tx_pomer"), Value(tx_pomer(vyber)));
    return vars;
}

}  // namespace

bool rek_celk(tiskv& panel, bool exportXls, int vyber)
{
    QString file;
    // The short circuit means that the file question appears only for an export; a print leaves
    // `file` empty, which deliver relies on.
    if (exportXls && (file = exportFile(panel)).isEmpty())
        return false;
    if (!panel.vyplaty())
        return false;
    const CompanyRecap recap = buildCompanyRecap(panel.session, panel.obdobi, vyber);
    if (!recap.pom) {
        panel.app.vq->chyba(0, panel.session.lastError(), QStringLiteral("TISKV"));
        return false;
    }
    reducedBaseNotice(panel);
    auto vars = periodVariables(panel, vyber);
    // The company layout gets its head count as a variable; rek_str needs none, since POCPRAC
    // holds a count per centre.
    vars->set(QStringLiteral("pompocp"), Value(Decimal(recap.pompocp)));
    return deliver(panel, file, QStringLiteral("r0slozky"), std::move(vars));
}

// The same steps as rek_celk, but failure shows as a null work area, and the sums stay reachable
// through the session under the name POM.
bool rek_str(tiskv& panel, bool exportXls, int vyber)
{
    QString file;
    if (exportXls && (file = exportFile(panel)).isEmpty())
        return false;
    if (!panel.vyplaty())
        return false;
    if (!buildCentreRecap(panel.session, vyber)) {
        panel.app.vq->chyba(0, panel.session.lastError(), QStringLiteral("TISKV"));
        return false;
    }
    reducedBaseNotice(panel);
    return deliver(panel, file, QStringLiteral("r0slozks"), periodVariables(panel, vyber));
}

bool rekapitulace(tiskv& panel, const std::function<void(RecapChoice&)>& dialog)
{
    RecapChoice choice;
    // Set before the dialog opens, so that it works in the panel's data session.
    panel.app.shared_datasession = panel.session.id();
    if (dialog)
        dialog(choice);
    // The initial "N" also ends here, so a missing dialog or one closed without a choice does
    // nothing.
    if (choice.volba != QStringLiteral("A") && choice.volba != QStringLiteral("E"))
        return false;
    const bool exportXls = choice.volba == QStringLiteral("E");
    // Any `sestava` other than 1 gives the report per centre.
    return choice.sestava == 1 ? rek_celk(panel, exportXls, choice.vyber) : rek_str(panel, exportXls, choice.vyber);
}

}  // namespace dufo::outputs
