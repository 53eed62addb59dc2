/*
 * Builds the 2025 window for sickness benefit and the compensatory allowance, then has the record
 * write the matching document. The constructor adds its five pages one by one instead of calling
 * stranky25 as the care, paternity and maternity windows do, so the page order is set here. Only
 * the questionnaire is put together in this class; the other pages come from the frame with this
 * window's captions and flags.
 */
#include "sickness/attachments/ui/fmpriloha_n25.h"

#include "sickness/attachments/nem_pril.h"
#include "sickness/attachments/ui/otazky.h"
#include "sickness/attachments/ui/priloha_windows.h"

#include <QVBoxLayout>

namespace dufo::sickness {

fmpriloha_n25::fmpriloha_n25(AppState& app, nem_pril& p, bool& priloha_ano, QWidget* parent)
    : priloha_frame(app, p, priloha_ano, PrilohaOkno::n25, parent)
{
    setWindowTitle(kOznameni25);
    addPage(zakladniStranka(QStringLiteral("Zahraniční / ošetřovné při uzavření zařízení "), true, false),
            QStringLiteral("Základní informace"));
    addPage(zakladyStranka25(QStringLiteral("V den vzniku sociální udalosti zaměstnance pracoval")),
            QStringLiteral("Vyměř. základy"));
    addPage(dotaznik(), QStringLiteral("Dotazník"));
    addPage(bankaStranka25(), QStringLiteral("Banka"));
    addPage(stackedPage({sdeleniGroup(nullptr, true)}), QStringLiteral("Další sdělení"));
}

QWidget* fmpriloha_n25::dotaznik()
{
    RecordControls& c = controls();
    nem_pril& p = priloha;
    // These are the shared question blocks, bound to the same record as the other pages.
    // otazky::materstvi is a free function, not the private member of that name in fmpriloha_n20.
    return stackedPage({otazky::duchod(c, p, nullptr), otazky::student(c, p, nullptr), otazky::jenNaDovolenou(c, p, nullptr),
                        otazky::volno(c, p, nullptr), otazky::exekuce(c, p, nullptr), otazky::insolvence(c, p, nullptr),
                        otazky::bezNahrady(c, p, nullptr), otazky::materstvi(c, p, nullptr), otazky::prevedena(c, p, nullptr)});
}

bool fmpriloha_n25::zapis()
{
    return priloha.gen_xml_n25();
}

bool runFmpriloha_n25(AppState& app, nem_pril& priloha)
{
    return runPrilohaDialog<fmpriloha_n25>(app, priloha);
}

}  // namespace dufo::sickness
