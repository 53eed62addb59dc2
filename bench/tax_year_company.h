/*
 * Makes a sample company in a temporary folder, opens it and appends a whole year of payroll
 * history to its tables, so that a benchmark can begin with its own work. The rows go through the
 * session that hangs on the caller's AppState, and the employees' numbers come back in a vector
 * for the caller to loop over. The AppState keeps a pointer to the dialogs and the company lives
 * in the temporary folder, so both must outlive its use.
 */
#pragma once
// For the benchmarks of the annual tax settlement: a generated company of 2025/03 whose year 2024
// is closed (12 snapshots and 9 stored rows a month for every employee, a child for every third
// one), its tables and DETI_R open in the service object's session.

#include "shell/demo/sample_company.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace dufo::bench {

// The number after "--employees", else 1000.
inline int employeesArg(int argc, char** argv)
{
    // The loop stops one short of the end so that a value follows the option; a trailing
    // "--employees" gives 1000. Text that is no number reads as 0 and is raised to 1.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--employees") == 0)
            return std::max(1, std::atoi(argv[i + 1]));
    return 1000;
}

// The employees' numbers in `numbers`; false (with a note on stderr) when the company cannot be made.
inline bool closedYearCompany(AppState& app, ui::ScriptedDialogs& dialogs, QTemporaryDir& tmp, int employees,
                              std::vector<qint64>& numbers)
{
    app.dialogs = &dialogs;
    sample::CompanyOptions o;
    o.employees = employees;
    o.period = 202503;
    QString error;
    // Each step needs the one before it, and the chain stops at the first that fails.
    if (!sample::prepareInstallation(app, tmp.path()) || !sample::makeCompany(app, o, nullptr, &error)
        || !sample::openCompany(app, &error) || !openTable(app, QStringLiteral("DETI_R"), {.inCompanyFolder = true})) {
        std::fprintf(stderr, "company: %s\n", qPrintable(error));
        return false;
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

    // Numbers are added to the vector without clearing it, and the loop below makes rows for each
    // entry, so it should arrive empty.
    for (prac->goTop(); !prac->eof(); prac->skip())
        numbers.push_back(prac->value(u"CCIS")->integer());
    int rows = 0;
    // Times only the appended history, not the making of the company.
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
            // Must match the nine pairs listed above; one employee adds 108 rows a year.
            rows += 9;
        }
        // Goes by the employee's number, not the position: 3, 6 and 9 get a child.
        if (c % 3 == 0) {
            FieldValues child = {{dC, Value(Decimal(c))}, {dR, Value(Decimal(2024))}};
            // Sets the twelve fields POR01 to POR12 to 1; the month is padded to two digits to
            // form the name.
            for (int m = 1; m <= 12; ++m)
                child.push_back({deti->fieldIndex(QStringLiteral("POR%1").arg(m, 2, 10, QLatin1Char('0'))), Value(Decimal(1))});
            deti->append(child);
        }
    }
    std::printf("bench_tax: %d employees, %d stored rows and %d snapshots of 2024 (made in %.2f s)\n", employees,
                rows, employees * 12, fill.nsecsElapsed() / 1e9);

    return true;
}

}  // namespace dufo::bench
