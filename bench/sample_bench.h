#pragma once
// The sample company a benchmark works in.
#include "shell/demo/sample_company.h"

#include "platform/table/engine/session.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QString>

#include <cstdio>
#include <initializer_list>

namespace dufo::bench {

// A sample company of `employees` in the period `period`, made in `folder` and opened in `app`,
// with `tables` of the company folder opened as well. False when any of that fails (the reason of
// a failed company on stderr).
inline bool openSampleCompany(AppState& app, const QString& folder, int employees, int period,
                              std::initializer_list<const char*> tables = {})
{
    sample::CompanyOptions o;
    o.employees = employees;
    o.period = period;
    QString error;
    if (!sample::prepareInstallation(app, folder) || !sample::makeCompany(app, o, nullptr, &error)
        || !sample::openCompany(app, &error)) {
        std::fprintf(stderr, "company: %s\n", qPrintable(error));
        return false;
    }
    for (const char* t : tables)
        if (!openTable(app, QString::fromLatin1(t), {.inCompanyFolder = true}))
            return false;
    return true;
}

}  // namespace dufo::bench
