// The live recomputation of the monthly data window over generated companies of 100, 1,000 and
// 10,000 employees (about 30 wage rows each): for a sample of employees spread over the company,
// the time of one save with its recomputation (uloz: the rows written, nacti_fiktz, napln_vp, the
// PRAC fields, the checks), of the recomputation alone (vypocet) and of nacti_fiktz of one
// employee; median and maximum in milliseconds.
//   bench_mesdata [--quick] [--sizes 100,1000,10000] [--sample 25] [--keep DIR]
// --keep DIR makes each company in DIR/<size> once and uses it again in later runs, so that the
// largest size is quick to set up after the first run.

#include "monthly/mesdata/monthly_data.h"
#include "payroll/tables/payroll_tables.h"
#include "payroll/tables/prac_tables.h"
#include "shell/demo/sample_company.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/paths.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace dufo;

namespace {

struct Times {
    std::vector<double> ms;
    void add(const QElapsedTimer& t) { ms.push_back(double(t.nsecsElapsed()) * 1e-6); }
    double median()
    {
        if (ms.empty())
            return 0;
        std::sort(ms.begin(), ms.end());
        return ms[ms.size() / 2];
    }
    double max() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

bool measure(int employees, int sample, const QString& keep)
{
    QTemporaryDir tmp;
    const QString root = keep.isEmpty() ? tmp.path() : keep + QStringLiteral("/%1").arg(employees);
    QDir().mkpath(root);
    ui::ScriptedDialogs dialogs;
    AppState app;
    sample::prepareInstallation(app, root);
    app.dialogs = &dialogs;
    sample::CompanyOptions o;
    o.employees = employees;
    QElapsedTimer clock;
    clock.start();
    const bool again = !keep.isEmpty()
                       && paths::resolveExisting(app.ccfcis + QStringLiteral("DOD"), {}, QStringLiteral("dbf")).has_value();
    QString error;
    if (again)
        app.obdobi = Period(o.period);
    else if (!sample::makeCompany(app, o, nullptr, &error)) {
        std::fprintf(stderr, "company of %d: %s\n", employees, qPrintable(error));
        return false;
    }
    const double made = double(clock.nsecsElapsed()) * 1e-9;

    DataSession& s = app.sessions->create(SessionSettings::window());
    app.vq->nastavds(Value(Decimal(s.id())));
    mesdata::MonthlyData w(app, s);
    if (!w.usefiles()) {
        std::fprintf(stderr, "tables of %d: %s\n", employees, qPrintable(dialogs.lastText()));
        return false;
    }
    // Employees spread over the company, those with rows.
    std::vector<qint64> numbers;
    WorkArea* prac = s.area(QStringLiteral("PRAC"));
    for (bool more = prac->goTop(); more && !prac->eof(); more = prac->skip(1))
        numbers.push_back(prac->value(u"CCIS")->number().toInt64());
    std::vector<qint64> chosen;
    const std::size_t step = std::max<std::size_t>(1, numbers.size() / std::size_t(sample));
    for (std::size_t i = step / 2; i < numbers.size() && chosen.size() < std::size_t(sample); i += step)
        chosen.push_back(numbers[i]);

    Times load, save, compute, notional;
    for (qint64 ccis : chosen) {
        clock.restart();
        w.nacti_prac(ccis);
        load.add(clock);
        WorkArea* rows = w.rows();
        rows->goTop();
        if (!rows->eof())
            rows->replace(u"DCASTKA", Value(rows->value(u"DCASTKA")->number() + Decimal(1)));
        clock.restart();
        w.uloz();
        save.add(clock);
        clock.restart();
        w.vypocet();
        compute.add(clock);
        clock.restart();
        nacti_fiktz(app, s, ccis);
        notional.add(clock);
    }
    std::printf("%-10d %10zu %10.2f %10.2f %10.2f %10.2f %10.2f %10.2f %10.2f\n", int(numbers.size()), chosen.size(),
                made, load.median(), save.median(), save.max(), compute.median(), compute.max(), notional.median());
    std::fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication qapp(argc, argv);
    std::vector<int> sizes = {100, 1000, 10000};
    int sample = 25;
    QString keep;
    const QStringList args = qapp.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--quick")) {
            sizes = {100, 1000};
            sample = 5;
        } else if (args[i] == QLatin1String("--sample") && i + 1 < args.size()) {
            sample = std::max(1, args[++i].toInt());
        } else if (args[i] == QLatin1String("--keep") && i + 1 < args.size()) {
            keep = args[++i];
        } else if (args[i] == QLatin1String("--sizes") && i + 1 < args.size()) {
            sizes.clear();
            for (const QString& part : args[++i].split(QLatin1Char(',')))
                sizes.push_back(part.toInt());
        }
    }
    std::printf("%-10s %10s %10s %10s %10s %10s %10s %10s %10s\n", "employees", "sample", "make s", "load ms",
                "save ms", "save max", "comp. ms", "comp. max", "fiktz ms");
    for (int n : sizes)
        if (!measure(n, sample, keep))
            return 1;
    return 0;
}
