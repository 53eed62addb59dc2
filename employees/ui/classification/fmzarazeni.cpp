/*
 * Configures the general code-list window for the ZARAZENI catalogue and supplies sample rows for
 * its pictures. The window has little code of its own: zarazeniSetup hands the base class its
 * tables, captions and masks, and columns lays out the grid. classificationSamples also serves the
 * picker's declaration, so it leaves the table closed for whoever opens it next.
 */
#include "employees/ui/classification/fmzarazeni.h"

#include "employees/ui/classification/declarations.h"

#include "employees/classification/classification.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "forms/ui/screen_stage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::employees {

namespace {

// w refers to the window part inside s, so filling it fills the returned setup.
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
    // The headings repeat codeHeader and nameHeader of the setup and the number mask repeats
    // newMask, so a change to one belongs in both places.
    grid.setColumnCount(2);
    grid.setColumn(1, {QStringLiteral("CISLO"), QStringLiteral("Číslo CZ-ISCO"), 110, 3, true, true, QStringLiteral("99999"), {}});
    grid.setColumn(2, {QStringLiteral("POPIS"), QStringLiteral("Popis zařazeni"), 380, 0, true, true, {}, {}});
}

bool classificationSamples(forms::ScreenStage& s)
{
    AppState& app = s.app();
    // On failure nothing has been written, and the false stops the callers' pictures.
    if (!openTable(app, QStringLiteral("ZARAZENI")))
        return false;
    DataSession& d = app.vq->session();
    Table& z = d.area(QStringLiteral("ZARAZENI"))->table();
    // Only an empty table is filled, so a second call adds nothing and existing rows stay as they
    // are.
    if (z.recordCount() == 0) {
        const std::pair<int, const char*> rows[] = {{2411, "Specialista v oblasti účetnictví"},
                                                    {4311, "Úředník v oblasti účetnictví"},
                                                    {5223, "Prodavač v prodejně"},
                                                    {9112, "Uklízeč a pomocník v kancelářích"}};
        int n = 0;
        // Values go in by field position, so the numbers 0, 1 and 2 depend on the table's field
        // order. The first row gets the key "_SCREEN1", the number 2411 and its text; the counter
        // makes the next key "_SCREEN2".
        for (const auto& [cislo, popis] : rows)
            z.append({{0, Value(QStringLiteral("_SCREEN%1").arg(++n))}, {1, Value(Decimal(cislo))},
                      {2, Value(QString::fromUtf8(popis))}});
    }
    // A failed close counts as a failure of the whole step, even when the rows were appended.
    return d.close(QStringLiteral("ZARAZENI"));
}

forms::WindowDeclaration fmzarazeniWindow()
{
    const QString code = QStringLiteral("FMZARAZENI");
    return forms::registryWindow<fmzarazeni>({code, QStringLiteral("Pracovní zařazení")},
                                             {forms::mainWindowScreen(code, 10, 10, classificationSamples)});
}

}  // namespace dufo::employees
