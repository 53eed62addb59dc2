// Saving a sick-pay item with its recomputation, as the entry form's "Uložit" does it: the day
// plan recomputed (prepoc_hod, which recomputes the item), then the item stored with its plan
// (uloz), on generated companies of 1,000 and 10,000 employees with their sick-pay items. Each
// round saves a new item and then changes and saves it again; the figure is the time per save,
// the median and the worst of the rounds. The goal is below 20 ms a save.
//   bench_sick [--quick] [--rounds 200]

#include "sickness/day_plan.h"
#include "sickness/nemoc2009.h"
#include "shell/demo/sample_company.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace dufo;

namespace {

struct Figures {
    int employees = 0;
    int items = 0;
    double median = 0, worst = 0;
};

bool measure(int employees, int rounds, Figures& f)
{
    QTemporaryDir tmp;
    ui::ScriptedDialogs dialogs;
    AppState app;
    app.dialogs = &dialogs;
    if (!sample::prepareInstallation(app, tmp.path()))
        return false;
    sample::CompanyOptions o;
    o.employees = employees;
    o.period = 202503;
    QString error;
    if (!sample::makeCompany(app, o, nullptr, &error) || !sample::openCompany(app, &error)) {
        std::fprintf(stderr, "company of %d: %s\n", employees, qPrintable(error));
        return false;
    }
    DataSession& s = app.vq->session();
    WorkArea* prac = s.area(QStringLiteral("PRAC"));
    prac->goTop();
    const qint64 ccis = prac->value(u"CCIS")->integer();
    f.employees = employees;
    f.items = int(s.area(QStringLiteral("NEMDATA"))->recordCount());

    sickness::DayPlan plan(app, s);
    std::vector<double> ms;
    QElapsedTimer clock;
    for (int i = 0; i < rounds; ++i) {
        auto item = sickness::nemoc2009::create(app, s);
        item->nova();
        item->dprac = ccis;
        item->datod = QDate(2025, 3, 3).addDays(i % 14);
        item->datdo = QDate(2025, 3, 31);
        item->dzaplat = true;
        for (int change = 0; change < 2; ++change) {
            if (change)
                item->dhodp = 2;
            clock.start();
            plan.prepoc_hod(*item);
            const bool saved = item->uloz();
            ms.push_back(double(clock.nsecsElapsed()) / 1e6);
            if (!saved) {
                std::fprintf(stderr, "the save failed: %s\n", qPrintable(dialogs.lastText()));
                return false;
            }
        }
        dialogs.clear();
    }
    std::sort(ms.begin(), ms.end());
    f.median = ms[ms.size() / 2];
    f.worst = ms.back();
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication qapp(argc, argv);
    bool quick = false;
    int rounds = 200;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--quick"))
            quick = true;
        else if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
    }
    const std::vector<int> sizes = quick ? std::vector<int>{100, 1000} : std::vector<int>{1000, 10000};
    if (quick)
        rounds = std::min(rounds, 20);
    std::printf("saving a sick-pay item with its recomputation (goal below 20 ms a save)\n");
    std::printf("%-10s %12s %8s %11s %10s\n", "employees", "sick items", "saves", "median ms", "worst ms");
    for (int n : sizes) {
        Figures f;
        if (!measure(n, rounds, f))
            return 1;
        std::printf("%-10d %12d %8d %11.2f %10.2f\n", f.employees, f.items, rounds * 2, f.median, f.worst);
    }
    return 0;
}
