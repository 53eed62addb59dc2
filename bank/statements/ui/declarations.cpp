// The picture of the spreadsheet statement's dialog with its presets.
#include "bank/statements/ui/declarations.h"

#include "bank/statements/ui/fmibank_xls.h"
#include "forms/ui/screen_stage.h"

namespace dufo::bank {

forms::WindowDeclaration fmibank_xlsWindow()
{
    return forms::pictures(QStringLiteral("fmibank_xls"), [](forms::ScreenStage& s) -> QWidget* {
        static SheetStart start;
        return forms::dialogOnCompany<fmibank_xls>(s, {}, start);
    });
}

forms::WindowDeclarations statementWindows() { return {fmibank_xlsWindow()}; }

}  // namespace dufo::bank
