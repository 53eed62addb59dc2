// The annual tax settlement of one employee in a company of 1,000 employees whose year 2024 is
// closed (12 snapshots and about 100 stored rows a year each, a child for every third employee):
// the figures the settlement dialog computes when it opens (the year by months, the sums, the
// children, the premiums, the credits and the rules). The goal is well below 200 ms.
//   bench_tax [--employees 1000]

#include "bench/cpu_clock.h"
#include "bench/tax_year_company.h"
#include "shell/demo/sample_company.h"
#include "tax/opening.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <vector>

using namespace dufo;

int main(int argc, char** argv)
{
    QCoreApplication qapp(argc, argv);
    const int employees = bench::employeesArg(argc, argv);

    QTemporaryDir tmp;
    ui::ScriptedDialogs dialogs;
    AppState app;
    std::vector<qint64> numbers;
    if (!bench::closedYearCompany(app, dialogs, tmp, employees, numbers))
        return 1;
    DataSession& s = app.vq->session();
    const qint64 who = numbers[numbers.size() / 2] - numbers[numbers.size() / 2] % 3;  // one with a child
    bool ok = true;
    for (int run = 1; run <= 3; ++run) {
        tax::Settlement r;
        QElapsedTimer t;
        const double cpu0 = bench::cpuSeconds();
        t.start();
        ok = tax::otevri(app, s, who, 2024, r) && ok;
        std::printf("  settlement figures of employee %lld, run %d: %7.1f ms wall, %7.1f ms CPU "
                    "(income %s, advances %s, child credit %s)\n",
                    who, run, t.nsecsElapsed() / 1e6, (bench::cpuSeconds() - cpu0) * 1e3,
                    qPrintable(r.prij_celk.toString(2)), qPrintable(r.sdp.toString(2)),
                    qPrintable(r.DZV_580.toString(2)));
    }
    return ok ? 0 : 1;
}
