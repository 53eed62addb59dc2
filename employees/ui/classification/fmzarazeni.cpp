#include "employees/ui/classification/fmzarazeni.h"

#include "employees/classification/classification.h"
#include "vq_class/ui/grid/vq_grid.h"

namespace dufo::employees {

namespace {

codelists::NameListSetup zarazeniSetup()
{
    codelists::NameListSetup s;
    codelists::WindowSetup& w = s.window;
    w.title = QStringLiteral("Pracovní zařazení");
    w.helpTopic = 540;
    w.tables = {QStringLiteral("DOD"), QStringLiteral("SLM"), QStringLiteral("ZARAZENI")};
    w.list = zarazeniList();
    w.codeTag = QStringLiteral("CISLO");
    w.nameTag = QStringLiteral("POPIS");
    w.newCaption = QStringLiteral("Číslo nového zarazeni");
    w.newMask = QStringLiteral("99999");
    w.deleteWord = QStringLiteral("zařazeni");
    w.printLayout = QStringLiteral("r0zarazeni");
    w.forwardTip = QStringLiteral("Zpět");
    s.codeCaption = QStringLiteral("Číslo dle CZ-ISCO:");
    s.nameCaption = QStringLiteral("Název:");
    s.codeHeader = QStringLiteral("Číslo CZ-ISCO");
    s.nameHeader = QStringLiteral("Popis zařazeni");
    s.nameLength = 50;
    return s;
}

}  // namespace

fmzarazeni::fmzarazeni(forms::Desktop& desktop) : NameListWindow(desktop, zarazeniSetup())
{
    resize(560, 380);
}

void fmzarazeni::columns(vq_grid& grid)
{
    grid.setColumnCount(2);
    grid.setColumn(1, {QStringLiteral("CISLO"), QStringLiteral("Číslo CZ-ISCO"), 110, 3, true, true, QStringLiteral("99999"), {}});
    grid.setColumn(2, {QStringLiteral("POPIS"), QStringLiteral("Popis zařazeni"), 380, 0, true, true, {}, {}});
}

}  // namespace dufo::employees
