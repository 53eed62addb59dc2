#include "employees/ui/classification/fmzarazeni.h"

#include "employees/classification/classification.h"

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

}  // namespace dufo::employees
