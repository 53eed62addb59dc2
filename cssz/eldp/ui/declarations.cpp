// The windows of the record sheets.
#include "cssz/eldp/ui/declarations.h"

#include "cssz/eldp/ui/fmeldp.h"
#include "cssz/eldp/ui/fmeldz1.h"

#include "forms/ui/screen_stage.h"

#include <QDate>

namespace dufo::cssz {

forms::WindowDeclaration fmeldz1Window()
{
    const QString code = QStringLiteral("FMELDZ1");
    return forms::registryWindow<fmeldz1>({code, QStringLiteral("Evid.listy důchod.pojištění")}, {forms::frameScreen(code)});
}

forms::WindowDeclaration fmeldpWindow()
{
    const QString code = QStringLiteral("FMELDP");
    forms::RegistryEntry entry{code, QStringLiteral("Evidenční listy "), forms::TitleRule::First, forms::PassedOn::Both, {}, {}};
    // The list of last year, its sheets built from the demo company's pay rows.
    return forms::registryWindow<fmeldp>(std::move(entry),
                                         {forms::mainWindowScreen(code, 10, 10, {}, {Value(QDate::currentDate().year() - 1), Value(true)})});
}

forms::WindowDeclarations eldpWindows() { return {fmeldz1Window(), fmeldpWindow()}; }

}  // namespace dufo::cssz
