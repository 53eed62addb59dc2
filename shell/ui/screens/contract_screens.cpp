/*
 * Opens the contract windows and the job-classification picker for their pictures, over tables
 * that are given sample rows first. Both screens start with openCompany() and then sampleRows(),
 * which fills only empty tables and closes them again, so that each window starts from closed
 * tables. The contract windows come from a desktop by their code, while the picker is constructed
 * directly and needs ZARAZENI reopened for it.
 */
#include "shell/ui/screens/contract_screens.h"

#include "employees/contracts/contracts.h"
#include "employees/ui/classification/fmvyzar.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "forms/ui/desktop.h"
#include "shell/ui/program/program_table.h"
#include "shell/ui/screens/stage.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QMainWindow>

namespace dufo::screens {

namespace {

// Rows are added only where a table has none, so a second picture on the same company adds no
// duplicates. Gives false when a table does not open or close.
bool sampleRows(Stage& s)
{
    AppState& app = s.app();
    for (const char* t : {"SMLVZORY", "SMLOUVY", "ZARAZENI"})
        if (!openTable(app, QString::fromLatin1(t)))
            return false;
    DataSession& d = app.vq->session();
    Table& v = d.area(QStringLiteral("SMLVZORY"))->table();
    if (v.recordCount() == 0) {
        employees::Contract c;
        c.cislo = 1;
        c.druh = 1;
        c.popis = QStringLiteral("Pracovní smlouva na dobu neurčitou");
        c.nadpis = QStringLiteral("PRACOVNÍ SMLOUVA");
        c.text1 = QStringLiteral("*Druh práce\nZaměstnanec bude vykonávat práci účetní.\n*Místo výkonu práce\nPraha");
        c.text2 = QStringLiteral("**Mzda\nMzda je sjednána ve mzdovém výměru.");
        v.append(employees::contractValues(v, c));
        c.cislo = 2;
        c.druh = 2;
        c.popis = QStringLiteral("Dodatek - změna mzdy");
        c.nadpis = QStringLiteral("DODATEK K PRACOVNÍ SMLOUVĚ");
        v.append(employees::contractValues(v, c));
    }
    Table& sm = d.area(QStringLiteral("SMLOUVY"))->table();
    // The contract is made from template 1, so the templates above have to be filled before it.
    if (sm.recordCount() == 0)
        employees::zalozSmlouvu(sm, 1, employees::contractFromTemplate(v, 1, QDate(2025, 1, 2)));
    Table& z = d.area(QStringLiteral("ZARAZENI"))->table();
    if (z.recordCount() == 0) {
        const std::pair<int, const char*> rows[] = {{2411, "Specialista v oblasti účetnictví"}, {4311, "Úředník v oblasti účetnictví"},
                                                    {5223, "Prodavač v prodejně"}, {9112, "Uklízeč a pomocník v kancelářích"}};
        int n = 0;
        // n is raised before use, so the keys run from _SCREEN1 to _SCREEN4.
        for (const auto& [cislo, popis] : rows)
            z.append({{0, Value(QStringLiteral("_SCREEN%1").arg(++n))}, {1, Value(Decimal(cislo))}, {2, Value(QString::fromUtf8(popis))}});
    }
    bool closed = true;
    // close() stands before && so that it is called for all three tables even after one has
    // failed; the other way round, the first failure would skip the rest.
    for (const char* t : {"SMLVZORY", "SMLOUVY", "ZARAZENI"})
        closed = d.close(QString::fromLatin1(t)) && closed;
    return closed;
}

}  // namespace

QWidget* contractScreen(Stage& s, const char* code)
{
    if (!s.openCompany() || !sampleRows(s))
        return nullptr;
    auto* desktop = s.own(new forms::Desktop(s.app(), {}, &s.mainWindow()));
    registerProgramWindows(*desktop);
    const QString c = QString::fromLatin1(code);
    // Both stay empty for the codes that need no parameter; FMSMLOUVA gets one number and
    // FMSMLOUVAPR two.
    Value first, second;
    if (c == QStringLiteral("FMSMLOUVA"))
        first = Value(Decimal(1));
    if (c == QStringLiteral("FMSMLOUVAPR")) {
        first = Value(Decimal(1));
        second = Value(Decimal(1));
    }
    auto* w = dynamic_cast<forms::frmparent*>(forms::frm_reg(*desktop, Value(c), first, second));
    if (!w)
        return nullptr;
    w->host()->move(10, 10);
    return &s.mainWindow();
}

QWidget* vyzarScreen(Stage& s)
{
    // The tests run from left to right: sampleRows() leaves ZARAZENI closed, so it is opened again
    // afterwards, under the alias given to prepare() below.
    if (!s.openCompany() || !sampleRows(s) || !openTable(s.app(), QStringLiteral("ZARAZENI"), {.alias = QStringLiteral("zarazeni")}))
        return nullptr;
    auto* d = s.own(new employees::fmvyzar(s.app(), &s.mainWindow()));
    // The text is that of the third sample row, 5223.
    if (!d->prepare({Value(QStringLiteral("Prodavač v prodejně")), Value(QStringLiteral("zarazeni"))}))
        return nullptr;
    d->show();
    return d;
}

}  // namespace dufo::screens
