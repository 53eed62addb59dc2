// The annual tax settlement of one employee in a company of 1,000 employees whose year 2024 is
// closed (12 snapshots and about 100 stored rows a year each, a child for every third employee):
// the figures the settlement dialog computes when it opens (the year by months, the sums, the
// children, the premiums, the credits and the rules). The goal is well below 200 ms.
//   bench_tax [--employees 1000]

#include "bench/cpu_clock.h"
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
    int employees = 1000;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--employees") == 0 && i + 1 < argc)
            employees = std::max(1, std::atoi(argv[++i]));

    QTemporaryDir tmp;
    ui::ScriptedDialogs dialogs;
    AppState app;
    app.dialogs = &dialogs;
    sample::CompanyOptions o;
    o.employees = employees;
    o.period = 202503;
    QString error;
    if (!sample::prepareInstallation(app, tmp.path()) || !sample::makeCompany(app, o, nullptr, &error)
        || !sample::openCompany(app, &error) || !openTable(app, QStringLiteral("DETI_R"), {.inCompanyFolder = true})) {
        std::fprintf(stderr, "company: %s\n", qPrintable(error));
        return 1;
    }
    DataSession& s = app.vq->session();
    WorkArea* prac = s.area(QStringLiteral("PRAC"));
    WorkArea* oprac = s.area(QStringLiteral("OPRAC"));
    WorkArea* rok = s.area(QStringLiteral("ROKDATA"));
    WorkArea* deti = s.area(QStringLiteral("DETI_R"));
    s.area(QStringLiteral("DOD"))->replace(u"DMZDAR", Value(Decimal(18900)));
    const int fP = rok->fieldIndex(u"DPRAC"), fO = rok->fieldIndex(u"DOBD"), fS = rok->fieldIndex(u"DSLM"),
              fC = rok->fieldIndex(u"DCASTKA");
    const int oO = oprac->fieldIndex(u"COBDZ"), oC = oprac->fieldIndex(u"CCIS"), oZ = oprac->fieldIndex(u"CZDAN");
    const int dC = deti->fieldIndex(u"DCIS"), dR = deti->fieldIndex(u"ROK");

    std::vector<qint64> numbers;
    for (prac->goTop(); !prac->eof(); prac->skip())
        numbers.push_back(prac->value(u"CCIS")->integer());
    int rows = 0;
    QElapsedTimer fill;
    fill.start();
    for (qint64 c : numbers) {
        for (int m = 1; m <= 12; ++m) {
            const int period = 202400 + m;
            oprac->append({{oO, Value(Decimal(period))}, {oC, Value(Decimal(c))}, {oZ, Value(Decimal(0))}});
            for (const auto& [slm, amount] : {std::pair{400, 40000}, std::pair{495, 40000}, std::pair{496, 40000},
                                              std::pair{497, 40000}, std::pair{498, 40000}, std::pair{500, 9920},
                                              std::pair{510, 3600}, std::pair{550, 2840}, std::pair{560, 1800}})
                rok->append({{fP, Value(Decimal(c))}, {fO, Value(Decimal(period))}, {fS, Value(Decimal(slm))},
                             {fC, Value(Decimal(amount))}});
            rows += 9;
        }
        if (c % 3 == 0) {
            FieldValues child = {{dC, Value(Decimal(c))}, {dR, Value(Decimal(2024))}};
            for (int m = 1; m <= 12; ++m)
                child.push_back({deti->fieldIndex(QStringLiteral("POR%1").arg(m, 2, 10, QLatin1Char('0'))), Value(Decimal(1))});
            deti->append(child);
        }
    }
    std::printf("bench_tax: %d employees, %d stored rows and %d snapshots of 2024 (made in %.2f s)\n", employees,
                rows, employees * 12, fill.nsecsElapsed() / 1e9);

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
