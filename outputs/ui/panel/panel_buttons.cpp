/*
 * Ties each button of the print panel to the routine that produces its output. The table is shared
 * by all panels and keeps no panel state: an action gets its tiskv and a parent widget at the
 * click, and reads the session id from that panel then. Small wrappers build the actions that need
 * a question, a file name or a dialog first. PanelWidget walks the rows in order to create the
 * controls, so the order of the table is also the layout.
 */
#include "outputs/ui/panel/panel_buttons.h"

#include "outputs/cash/cash.h"
#include "outputs/levies/levies.h"
#include "outputs/labels/samolepky.h"
#include "outputs/linecosts/nakl_linek.h"
#include "outputs/panel/sick_lists.h"
#include "outputs/payments/srazky.h"
#include "bank/ui/fmvypr.h"
#include "cssz/overviews/sp_members.h"
#include "cssz/overviews/ui/fmprehlsp.h"
#include "cssz/agreements/t0soupdpp.h"
#include "cssz/agreements/ui/fmvpdpp24.h"
#include "cssz/health/ui/fmvypoj.h"
#include "cssz/health/zp_overview.h"
#include "cssz/overviews/ui/fmprehlsp_old.h"
#include "tax/bonus/ui/fu_bonus1.h"
#include "outputs/posting/posting_report.h"
#include "outputs/panel/tiskv.h"
#include "outputs/ui/recap/fmtisk_rek.h"
#include "outputs/payslips/payslips.h"
#include "outputs/ui/payslips/fmpasky_mapi.h"
#include "platform/table/engine/session.h"
#include "forms/ui/pickers/fmdatum.h"
#include "tax/pension/duch_spor.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/save_dialog.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"


namespace dufo::outputs {

namespace {

using Action = std::function<void(tiskv&, QWidget*)>;

// The mail button: the question first; Yes mails the payslips.
Action mailPayslips(Action yes)
{
    // The wrapped action is moved into the returned function, which therefore owns it for as long
    // as the button table lives. Only Answer::Yes runs it; any other answer ends in the message
    // that the payslips were not sent.
    return [yes = std::move(yes)](tiskv& p, QWidget* parent) {
        if (p.app.vq->zprava({QStringLiteral("Odeslat všechny pásky označeným pracovníkům do e-mailu ?"), p.app.msgcap,
                              ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No})
            == ui::Answer::Yes) {
            yes(p, parent);
            return;
        }
        p.app.vq->zprava({QStringLiteral("Pásky nebyly odeslány."), p.app.msgcap, ui::Icon::Stop, ui::Buttons::Ok,
                          ui::Answer::Ok});
    };
}

// An export row: the panel's file question gets the system's file dialog when its host gave it
// none (the overwrite question is the panel's own).
Action withFileDialog(Action action)
{
    return [action = std::move(action)](tiskv& p, QWidget* parent) {
        // PanelWidget installs its own chooseFile, so this one serves a panel used without that
        // widget. It stays in the panel after the action and refers to both parent and p, so both
        // must still exist whenever the panel asks for a file again.
        if (!p.chooseFile)
            p.chooseFile = [parent, &p](const QString& prompt, const QString&, const QString& type) {
                // The button text offered by the panel is dropped here and an empty one is passed
                // on, while PanelWidget's version forwards it.
                return ui::exportFileName(parent, prompt, QString(), type, p.app.startFolder);
            };
        action(p, parent);
    };
}

// The social-insurance overview with its confirmation dialog in the panel's data session.
Action socialOverview(bool sestava, bool xml)
{
    // The two flags are fixed when the table is built, the session id is read at each click. The
    // table uses three pairs: neither flag for the overview, xml for the file and sestava for the
    // list.
    return [sestava, xml](tiskv& p, QWidget*) {
        cssz::t0sousp(p, sestava, xml, cssz::spDialogy(p.app, p.session.id()));
    };
}

// The health-insurance overview with its window in the panel's data session.
Action healthOverview(bool sestava)
{
    return [sestava](tiskv& p, QWidget*) {
        // The window is handed over as a callback, so t0souzp decides if and when it runs and with
        // which list flag and period. The callback refers to the panel and does not copy it.
        cssz::t0souzp(p, sestava, [&p](bool list, int obdobi) { cssz::runFmvypoj(p.app, p.session.id(), list, obdobi); });
    };
}

// The tax-bonus refund request with its dialog in the panel's data session.
Action taxBonus(bool soubor)
{
    // The runner is made anew for each click, because the panel, its session and the parent widget
    // are known only then.
    return [soubor](tiskv& p, QWidget* parent) { tax::fu_bonus(p, soubor, tax::fu_bonus1Runner(p.app, p.session.id(), parent)); };
}

constexpr auto kXls = QStyle::SP_DialogSaveButton;
constexpr auto kMail = QStyle::SP_ArrowRight;
// Marks a row without a picture and equals the default in PanelButton. PanelWidget looks at the
// picture only when the caption is empty, so every row with kNone needs a caption.
constexpr auto kNone = QStyle::SP_CustomBase;

}  // namespace

// The table is a static built on the first call, so the reference stays valid and later calls cost
// next to nothing. As the rows outlive this call, their functions must not capture local variables
// by reference.
const std::vector<PanelButton>& panelButtons()
{
    // PanelWidget uses the tool tip of a picture button as its object name too. A change of this
    // text therefore also changes the name by which PanelWidget::button finds the export buttons.
    const QString xls = QStringLiteral("Export do XLS");
    // Consecutive rows with the same group share a box, so moving a row can split a box or join
    // two. Mind the flags, whose sense differs between routines: vyplatnice takes true for
    // "Záloha", but the first flag of mincovka is true for "Dobírka", and its second one selects
    // the "Celkem:" rows. The first flag of nemoc_tisk is true for "Výpočet náhrady:" and false
    // for "Dočasné prac. neschopnosti:". The row "Následné" has no action; its pointer to
    // chk_nasledne makes it a check box.
    static const std::vector<PanelButton> table = {
        {{}, QStringLiteral("Pásky"), kNone, {}, [](tiskv& p, QWidget*) { pasky_tisk(p); }},
        {{}, {}, kXls, xls, [](tiskv& p, QWidget*) { pasky_tisk(p, true); }},
        {{}, {}, kMail, QStringLiteral("Odeslat pásky zaměstnancům e-mailem"), mailPayslips([](tiskv& p, QWidget* w) { pasky_tisk(p, false, true, batchWindow(p.app, p.session.id(), w)); })},
        {{}, QStringLiteral("Přehled"), kNone, {}, [](tiskv& p, QWidget*) { pasky_prehled(p); }},
        {{}, {}, kXls, xls, [](tiskv& p, QWidget*) { pasky_prehled(p, true); }},
        {QStringLiteral("Výplatnice:"), QStringLiteral("Dobírka"), kNone, {}, [](tiskv& p, QWidget*) { vyplatnice(p, false); }},
        {QStringLiteral("Výplatnice:"), QStringLiteral("Záloha"), kNone, {}, [](tiskv& p, QWidget*) { vyplatnice(p, true); }},
        {QStringLiteral("Mincovky:"), QStringLiteral("Dobírka"), kNone, {}, [](tiskv& p, QWidget*) { mincovka(p, true, false); }},
        {QStringLiteral("Mincovky:"), QStringLiteral("Záloha"), kNone, {}, [](tiskv& p, QWidget*) { mincovka(p, false, false); }},
        {QStringLiteral("Celkem:"), QStringLiteral("Dobírka"), kNone, {}, [](tiskv& p, QWidget*) { mincovka(p, true, true); }},
        {QStringLiteral("Celkem:"), QStringLiteral("Záloha"), kNone, {}, [](tiskv& p, QWidget*) { mincovka(p, false, true); }},
        {QStringLiteral("Odvody:"), QStringLiteral("Celkové"), kNone, {}, [](tiskv& p, QWidget*) { t0souce(p); }},
        {QStringLiteral("Odvody:"), QStringLiteral("Zálohy na DP"), kNone, {}, [](tiskv& p, QWidget*) { t0soudp(p); }},
        {{}, QStringLiteral("Ž.bon."), kNone, QStringLiteral("Žádost o poukázání chybějící částky vyplaceného daňového bonusu"), taxBonus(false)},
        {{}, QStringLiteral("Odeslání"), kNone, QStringLiteral("Výtvoření XML souboru"), taxBonus(true)},
        {QStringLiteral("Sociální pojištění"), QStringLiteral("Přehled"), kNone, {}, socialOverview(false, false)},
        {QStringLiteral("Sociální pojištění"), QStringLiteral("Odeslání"), kNone, QStringLiteral("Vytvoření souboru XML"), socialOverview(false, true)},
        {QStringLiteral("Sociální pojištění"), QStringLiteral("Sestava"), kNone, {}, socialOverview(true, false)},
        {QStringLiteral("Důchodové spoření"), QStringLiteral("Tisk"), kNone, {},
         [](tiskv& p, QWidget*) {
             // The print row supplies a question for the report date, which duch_spor can call
             // when it needs it. The export row below passes no such function.
             tax::pension::duch_spor(p, false, [&p] {
                 // The picker is given today's date along with its prompt.
                 return pickers::fmdatum(p.app, QStringLiteral("Zadejte datum hlášení"), QDate::currentDate());
             });
         }},
        {QStringLiteral("Důchodové spoření"), QStringLiteral("Odeslání"), kNone, QStringLiteral("Vytvoření souboru XML"),
         [](tiskv& p, QWidget*) { tax::pension::duch_spor(p, true); }},
        {QStringLiteral("Důchodové spoření"), QStringLiteral("Následné"), kNone, QStringLiteral("Následné hlášení"), {},
         &tiskv::chk_nasledne},
        {QStringLiteral("Výkaz příjmů DPP"), QStringLiteral("Odeslání"), kNone, {},
         [](tiskv& p, QWidget* parent) { cssz::t0soupdpp(p, cssz::fmvpdpp24Runner(p.app, p.session.id(), parent)); }},
        {QStringLiteral("Zdravotní pojištění"), QStringLiteral("Přehledy"), kNone, {}, healthOverview(false)},
        {QStringLiteral("Zdravotní pojištění"), QStringLiteral("Sestava"), kNone, {}, healthOverview(true)},
        {QStringLiteral("Srážky příkazem k úhradě:"), QStringLiteral("Tisk"), kNone, {}, [](tiskv& p, QWidget*) { srazky(p, false); }},
        {QStringLiteral("Srážky příkazem k úhradě:"), QStringLiteral("Příkazy"), kNone, {}, [](tiskv& p, QWidget* parent) { srazky(p, true, [&p, parent](WorkArea&) { bank::fmvypr(p.app, parent).run(); }); }},
        {{}, QStringLiteral("Samolepky"), kNone, QStringLiteral("Vytiskne samolepky s adresami (8x3)"), [](tiskv& p, QWidget*) { samolepky(p); }},
        {QStringLiteral("Výpočet náhrady:"), QStringLiteral("Tisk"), kNone, {}, [](tiskv& p, QWidget*) { nemoc_tisk(p, true); }},
        {QStringLiteral("Dočasné prac. neschopnosti:"), QStringLiteral("Tisk"), kNone, {}, [](tiskv& p, QWidget*) { nemoc_tisk(p, false); }},
        {QStringLiteral("Mzdové náklady linek:"), QStringLiteral("Tisk"), kNone, {}, [](tiskv& p, QWidget*) { nakl_linek(p, false); }},
        {QStringLiteral("Mzdové náklady linek:"), {}, kXls, xls, withFileDialog([](tiskv& p, QWidget*) { nakl_linek(p, true); })},
        {QStringLiteral("Rekapitulace podle složek mezd:"), QStringLiteral("Tisk"), kNone, {}, [](tiskv& p, QWidget* parent) { rekapitulace(p, parent); }},
        {{}, QStringLiteral("Zaúčtování 1"), kNone, QStringLiteral("Zaúčtování podle účetních případů"),
         [](tiskv& p, QWidget*) { zauctovani(p, false); }},
        {{}, QStringLiteral("Zaúčtování 2"), kNone, QStringLiteral("Zaúčtování podle plateb"),
         [](tiskv& p, QWidget*) { zauctovani(p, true); }},
    };
    return table;
}

}  // namespace dufo::outputs
