/*
 * Joins folder paths safely by adding a slash only when missing.
 */
#include "payroll/ledger/ledger_files.h"

namespace dufo {

QString withSlash(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

}  // namespace dufo
