// The settlement dialog of 2024 opened for one employee in a company of 1,000 employees whose
// year 2024 is closed: the dialog made, its figures gathered and shown (what the clerk waits for
// after "Výpočet"). The goal is below 200 ms.
//   bench_tax_dialog [--employees 1000]

#include "bench/cpu_clock.h"
#include "bench/tax_year_company.h"
#include "forms/ui/desktop.h"
#include "tax/settlement/ui/declarations.h"
#include "tax/settlement/ui/fmdan.h"

#include <QApplication>

#include <cstring>

using namespace dufo;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const int employees = bench::employeesArg(argc, argv);

    QTemporaryDir tmp;
    ui::ScriptedDialogs dialogs;
    AppState app;
    std::vector<qint64> numbers;
    if (!bench::closedYearCompany(app, dialogs, tmp, employees, numbers))
        return 1;
    forms::Desktop desktop(app);
    desktop.declare(tax::settlementDialogs());
    app.shared_datasession = app.vq->vratds();
    const qint64 who = numbers[numbers.size() / 2] - numbers[numbers.size() / 2] % 3;  // one with a child
    std::printf("bench_tax_dialog: %d employees with a closed year 2024\n", employees);
    bool ok = true;
    std::vector<forms::frmparent*> open;
    for (int run = 1; run <= 3; ++run) {
        QElapsedTimer t;
        const double cpu0 = bench::cpuSeconds();
        t.start();
        auto* w = static_cast<tax::fmdan*>(tax::fmdan::create(desktop, QStringLiteral("FMDAN2024")));
        const bool opened = w->open({Value(Decimal(who)), Value(Decimal(2024))});
        QApplication::processEvents();
        const double ms = t.nsecsElapsed() / 1e6;
        ok = opened && ok;
        std::printf("  FMDAN2024 of employee %lld opened with its figures, run %d: %7.1f ms wall, %7.1f ms CPU "
                    "(line 32 a) %s)\n",
                    who, run, ms, (bench::cpuSeconds() - cpu0) * 1e3,
                    opened ? qPrintable(w->box(QStringLiteral("prepl_dp"))->text()) : "-");
        open.push_back(w);  // left open: closing the last window of the session closes its tables
    }
    return ok ? 0 : 1;
}
